// File names, wildcards, the settings folder and profile files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/file_names.h"
#include "runtime/profile.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

namespace {

namespace fs = std::filesystem;

class Names : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rt_names_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "settings");
        fs::create_directories(dir_ / "c" / "korvane" / "w1" / "d1");
        rt::set_settings_folder(dir_ / "settings");
    }
    void TearDown() override {
        rt::set_settings_folder({});
        rt::clear_drive_map();
        fs::remove_all(dir_);
    }
    void put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    fs::path dir_;
};

TEST_F(Names, DriveMapFromTheSettingsFile) {
    put(dir_ / "settings" / "korvane.ini", "[Drives]\r\nC=" + (dir_ / "c").string() + "\r\n");
    fs::path p;
    ASSERT_EQ(rt::host_path("C:\\KORVANE\\W1\\D1\\PLANN", p), rt::kIoOk);
    EXPECT_EQ(p, dir_ / "c" / "korvane" / "w1" / "d1" / "PLANN");
    EXPECT_EQ(rt::host_path("E:\\X", p), rt::kIoNoDrive);
    EXPECT_EQ(rt::host_path("   ", p), rt::kIoBadName);
    rt::set_drive_map({{'e', dir_}});  // the in-process map replaces the file's
    ASSERT_EQ(rt::host_path("e:C\\Korvane", p), rt::kIoOk);
    EXPECT_EQ(p, dir_ / "c" / "korvane");
    EXPECT_EQ(rt::host_path("C:\\X", p), rt::kIoNoDrive);
}

// A folder from a file or a user lies on the drive map only when it names a mapped drive's
// folder, or one relative to a current folder inside a drive, and never climbs above its drive's
// root; names that no file name may be are told by their fault.
TEST_F(Names, FoldersAndNamesOnTheDriveMap) {
    fs::create_directories(dir_ / "c" / "korvane" / "vrako");
    rt::set_drive_map({{'C', dir_ / "c"}});
    const fs::path before = fs::current_path();
    fs::current_path(dir_ / "c" / "korvane" / "vrako");  // two folders below drive C's root
    using P = rt::DrivePlace;
    const std::pair<const char*, P> folders[] = {
        {"C:\\KORVANE\\W1\\D1\\", P::OnDrive},
        {"c:korvane/w1/d1/", P::OnDrive},
        {"C:\\KORVANE\\W1\\..\\W2\\D1\\", P::OnDrive},
        {"C:\\..\\escape\\", P::ClimbsOut},
        {"C:\\KORVANE\\..\\..\\escape\\", P::ClimbsOut},
        {"\\KORVANE\\W1\\D1\\", P::OnDrive},
        {"\\..\\escape\\", P::ClimbsOut},
        {"..\\W1\\D1\\", P::OnDrive},
        {"..\\..\\esc\\", P::OnDrive},  // drive C's root itself
        {"..\\..\\..\\esc\\", P::ClimbsOut},
        {"W1\\..\\..\\..\\..\\esc\\", P::ClimbsOut},
        {"/tmp/esc/", P::HostPath},
        {"E:\\KORVANE\\", P::NoDrive},
        {"   ", P::Empty},
    };
    for (const auto& [name, place] : folders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rt::drive_place(name), place);
    }
    // A name ends at its first zero: a folder with zeros inside a component is judged by what
    // comes before them, which is what it resolves to.
    const std::string zeros("\\..\0\0w\\", 7);  // one component "..<zero><zero>w"
    EXPECT_EQ(rt::drive_place(zeros), P::ClimbsOut);
    fs::path resolved;
    ASSERT_EQ(rt::host_path(std::string("C:\\KORVANE\0\\..\\..\\x", 19), resolved), rt::kIoOk);
    EXPECT_EQ(resolved, dir_ / "c" / "korvane");
    // Off every drive, a relative name lies on none.
    fs::current_path(dir_);
    EXPECT_EQ(rt::drive_place("c\\korvane\\"), P::HostPath);
    fs::current_path(before);

    using F = rt::NameFault;
    const std::tuple<std::string, F, char> names[] = {
        {"POS1            ", F::None, 0},
        {"Tr\x84ger \x94\x81\xE1 1", F::None, 0},  // umlauts, sharp s and a blank (850)
        {"..x", F::None, 0},
        {"a.b", F::None, 0},
        {std::string(16, ' '), F::Blank, 0},
        {std::string(16, '\0'), F::Blank, 0},
        {".               ", F::DotName, 0},
        {"..", F::DotName, 0},
        {"a/b", F::Forbidden, '/'},
        {"a\\b", F::Forbidden, '\\'},
        {"C:", F::Forbidden, ':'},
        {"POS*", F::Forbidden, '*'},
        {"?", F::Forbidden, '?'},
        {"\"a\"", F::Forbidden, '"'},
        {"<a>", F::Forbidden, '<'},
        {"a|b", F::Forbidden, '|'},
        {"a\tb", F::Control, '\t'},
        {std::string("a\0b", 3), F::Control, '\0'},
        {"a\x7f", F::Control, '\x7f'},
    };
    for (const auto& [name, fault, character] : names) {
        SCOPED_TRACE(name);
        const rt::NameCheck check = rt::name_fault(name);
        EXPECT_EQ(check.fault, fault);
        EXPECT_EQ(check.character, character);
    }
}

TEST_F(Names, LeadingBackslashIsTheRootOfTheCurrentDrive) {
    fs::create_directories(dir_ / "d" / "korvane" / "p1w");
    rt::set_drive_map({{'C', dir_ / "c"}, {'D', dir_ / "d"}});
    const fs::path before = fs::current_path();
    fs::path p;
    fs::current_path(dir_ / "d" / "korvane");  // the current folder lies on drive D
    ASSERT_EQ(rt::host_path("\\KORVANE\\P1W\\nampr.txt", p), rt::kIoOk);
    EXPECT_EQ(p, dir_ / "d" / "korvane" / "p1w" / "nampr.txt");
    fs::current_path(dir_);  // on no drive: drive C
    ASSERT_EQ(rt::host_path("\\KORVANE\\W1", p), rt::kIoOk);
    EXPECT_EQ(p, dir_ / "c" / "korvane" / "w1");
    ASSERT_EQ(rt::host_path("/tmp", p), rt::kIoOk);  // a host path stays one
    EXPECT_EQ(p, fs::path("/tmp"));
    fs::current_path(before);
}

// ".." stops at the root of a drive, as "C:\.." is "C:\": no name of a drive leaves the drive's
// folder, however many ".." it holds; within the drive ".." takes back the folder before it. A
// relative name climbs from the current folder as before.
TEST_F(Names, DotDotStopsAtTheDrivesRoot) {
    fs::create_directories(dir_ / "escape");
    rt::set_drive_map({{'C', dir_ / "c"}});
    struct Case {
        const char* name;
        fs::path expected;
    } cases[] = {
        {"C:\\..\\escape\\", dir_ / "c" / "escape"},
        {"C:\\..\\..\\..\\..\\escape\\pos0001.lck", dir_ / "c" / "escape" / "pos0001.lck"},
        {"C:..\\KORVANE\\W1", dir_ / "c" / "korvane" / "w1"},
        {"C:\\KORVANE\\..\\..\\W1", dir_ / "c" / "W1"},
        {"C:\\KORVANE\\W1\\..\\W1\\D1\\PLANN", dir_ / "c" / "korvane" / "w1" / "d1" / "PLANN"},
        {"\\..\\..\\KORVANE", dir_ / "c" / "korvane"},
    };
    const fs::path before = fs::current_path();
    fs::current_path(dir_);  // on no drive: a leading backslash is drive C's root
    for (const Case& c : cases) {
        fs::path p;
        ASSERT_EQ(rt::host_path(c.name, p), rt::kIoOk) << c.name;
        EXPECT_EQ(p, c.expected) << c.name;
    }
    fs::current_path(dir_ / "c" / "korvane");
    fs::path p;
    ASSERT_EQ(rt::host_path("..\\x", p), rt::kIoOk);
    EXPECT_EQ(fs::weakly_canonical(p), fs::weakly_canonical(dir_ / "c" / "x"));
    fs::current_path(before);
}

TEST_F(Names, NameInsideFolder) {
    const fs::path base = dir_ / "c" / "korvane";
    fs::path p;
    ASSERT_EQ(rt::host_path_in_folder(base, "W1\\D1\\x", p), rt::kIoOk);
    EXPECT_EQ(p, base / "w1" / "d1" / "x");
    for (const char* bad : {"..\\x", "W1\\..\\..\\x", "\\etc\\passwd", "/etc/passwd", "C:x", ""}) {
        EXPECT_EQ(rt::host_path_in_folder(base, bad, p), rt::kIoBadName) << bad;
    }
    EXPECT_TRUE(rt::is_plain_file_name("dat0012.*"));
    EXPECT_FALSE(rt::is_plain_file_name("a\\b"));
    EXPECT_FALSE(rt::is_plain_file_name(".."));
}

TEST_F(Names, WildcardMatch) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"dat0012.*", "DAT0012.001", true},
        {"dat0012.*", "dat0012.", true},
        {"dat0012.*", "dat0013.001", false},
        {"*.LST", "pos.lst", true},
        {"?at*", "dat", true},
        {"?at", "at", false},
        {"a*b*c", "aXbYbc", true},
        {"*", "", true},
        {"a", "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(Names, WildcardDeleteSkipsReadOnlyHiddenAndFolders) {
    rt::set_drive_map({{'C', dir_ / "c"}});
    const fs::path d = dir_ / "c" / "korvane" / "w1" / "d1";
    for (const char* f :
         {"dat0012.001", "DAT0012.002", "dat0012.ro", ".dat0012.hid", "dat0013.001"})
        put(d / f, "x");
    fs::create_directories(d / "dat0012.dir");
    fs::permissions(d / "dat0012.ro", fs::perms::owner_read);
    std::vector<fs::path> files;
    ASSERT_EQ(rt::enumerate_matching("C:\\KORVANE\\W1\\D1\\dat0012.*", files), rt::kIoOk);
    EXPECT_EQ(files, (std::vector<fs::path>{d / "DAT0012.002", d / "dat0012.001"}));
    int deleted = 0;
    ASSERT_EQ(rt::delete_matching("C:\\KORVANE\\W1\\D1\\dat0012.*", &deleted), rt::kIoOk);
    EXPECT_EQ(deleted, 2);
    for (const char* f : {"dat0012.ro", ".dat0012.hid", "dat0013.001", "dat0012.dir"})
        EXPECT_TRUE(fs::exists(d / f)) << f;
    EXPECT_FALSE(fs::exists(d / "dat0012.001"));
    EXPECT_EQ(rt::delete_matching("C:\\KORVANE\\NOWHERE\\*", &deleted), rt::kIoOk);
    EXPECT_EQ(deleted, 0);
}

TEST_F(Names, ExistsSizeTimeCopy) {
    rt::set_drive_map({{'C', dir_ / "c"}});
    put(dir_ / "c" / "korvane" / "Bconf", "12345");
    EXPECT_TRUE(rt::file_exists("C:\\KORVANE\\BCONF"));
    EXPECT_FALSE(rt::file_exists("C:\\KORVANE\\W1"));
    EXPECT_TRUE(rt::folder_exists("C:\\KORVANE\\W1"));
    EXPECT_EQ(rt::file_size("c:\\korvane\\bconf"), 5);
    EXPECT_EQ(rt::file_size("c:\\korvane\\none"), -1);
    std::time_t t = 0;
    ASSERT_EQ(rt::modification_time("C:\\KORVANE\\BCONF", t), rt::kIoOk);
    EXPECT_GT(t, 0);
    ASSERT_EQ(rt::copy_file("C:\\KORVANE\\BCONF", "C:\\KORVANE\\W1\\bconf.bak"), rt::kIoOk);
    EXPECT_EQ(bytes(dir_ / "c" / "korvane" / "w1" / "bconf.bak"), "12345");
    EXPECT_EQ(rt::copy_file("C:\\KORVANE\\NONE", "C:\\KORVANE\\x"), rt::kIoFileNotFound);
    ASSERT_EQ(rt::delete_file("C:\\KORVANE\\W1\\BCONF.BAK"), rt::kIoOk);
    EXPECT_FALSE(fs::exists(dir_ / "c" / "korvane" / "w1" / "bconf.bak"));
}

// A host path named for the user's messages by the drive that holds it (the drive of the
// longest folder when drives nest); a path outside every drive stays as it is.
TEST_F(Names, SystemNameOfAHostPath) {
    rt::set_drive_map({{'C', dir_ / "c"}, {'D', dir_ / "c" / "korvane" / "w1"}});
    EXPECT_EQ(rt::system_name(dir_ / "c" / "korvane" / "bconf"), "C:\\korvane\\bconf");
    EXPECT_EQ(rt::system_name(dir_ / "c" / "korvane" / "w1" / "d1" / "dat0001.003"),
              "D:\\d1\\dat0001.003");
    EXPECT_EQ(rt::system_name(dir_ / "elsewhere" / "f"), (dir_ / "elsewhere" / "f").string());
}

TEST_F(Names, ProfileGetAndWrite) {
    const fs::path ini = dir_ / "settings" / "korvanqx.ini";
    put(ini, "; settings\r\n[Screen]\r\nClass = 2\r\nName=abc\r\n\r\n[Other]\nClass=9\n");
    EXPECT_EQ(rt::profile_get_int("KORVANQX.INI", "screen", "CLASS", -1), 2);
    EXPECT_EQ(rt::profile_get_string("korvanqx.ini", "SCREEN", "name", "def"), "abc");
    EXPECT_EQ(rt::profile_get_string("korvanqx.ini", "Screen", "missing", "def"), "def");
    EXPECT_EQ(rt::profile_get_int("korvanqx.ini", "Screen", "Name", 7), 7);  // not a number
    EXPECT_EQ(rt::profile_get_int("nofile.ini", "Screen", "Class", 5), 5);
    EXPECT_EQ(rt::profile_get_int("korvanqx.ini", "Other", "Class", 0), 9);

    ASSERT_EQ(rt::profile_write_string("korvanqx.ini", "screen", "NAME", "xyz"), rt::kIoOk);
    ASSERT_EQ(rt::profile_write_int("korvanqx.ini", "Screen", "Font", 3), rt::kIoOk);
    ASSERT_EQ(rt::profile_write_string("korvanqx.ini", "New", "Key", "v"), rt::kIoOk);
    EXPECT_EQ(
        bytes(ini),
        "; settings\r\n[Screen]\r\nClass = 2\r\nName=xyz\r\nFont=3\r\n\r\n[Other]\r\nClass=9\r\n"
        "\r\n[New]\r\nKey=v\r\n");
    ASSERT_EQ(rt::profile_delete_key("korvanqx.ini", "Screen", "Font"), rt::kIoOk);
    EXPECT_EQ(rt::profile_get_int("korvanqx.ini", "Screen", "Font", -1), -1);
    // A profile given with a folder is a system name; a new file is created.
    const std::string other = (dir_ / "helpkorv.ini").string();
    ASSERT_EQ(rt::profile_write_string(other, "Help", "File", "a.hlp"), rt::kIoOk);
    EXPECT_EQ(rt::profile_get_string(other, "help", "file", ""), "a.hlp");
    // No new file was left beside the profile.
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir_ / "settings")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    fs::permissions(ini, fs::perms::owner_read);
    EXPECT_EQ(rt::profile_write_string("korvanqx.ini", "Screen", "Name", "q"), rt::kIoCannotWrite);
}

// How often a file was opened while `run` ran (inotify's open events of the file; the close events
// are watched too, as the queue merges like events that follow each other).
template <typename Run>
int opens_during(const fs::path& file, Run&& run) {
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0) return -1;
    const int watch = ::inotify_add_watch(fd, file.c_str(), IN_OPEN | IN_CLOSE);
    if (watch < 0) {
        ::close(fd);
        return -1;
    }
    run();
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            opens += (event->mask & IN_OPEN) != 0;
            at += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    return opens;
}

// Sets a file's access and modification time to a moment long past: 2026-01-01 00:00:00 UTC and
// `seconds` more.
void age(const fs::path& file, int seconds = 0) {
    const timespec times[2] = {{1767225600 + seconds, 0}, {1767225600 + seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST_F(Names, SettingsAreReadOnceWhileTheFileStaysAsItWas) {
    const fs::path ini = dir_ / "settings" / "korvane.ini";
    put(ini, "[Graphic]\r\nRes=2\r\nx=640\r\n[Drives]\r\nC=" + (dir_ / "c").string() + "\r\n");
    age(ini);
    fs::path p;
    const int opens = opens_during(ini, [&] {
        for (int k = 0; k < 50; ++k) {
            EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", 0), 2);
            EXPECT_EQ(rt::profile_get_int("KORVANE.INI", "graphic", "X", 0), 640);
            EXPECT_EQ(rt::host_path("C:\\KORVANE\\W1", p), rt::kIoOk);
        }
    });
    EXPECT_EQ(p, dir_ / "c" / "korvane" / "w1");
    // The first lookup reads the file; none reads it again.
    EXPECT_EQ(opens, 1);
}

// Every way the file can change after a lookup: each lookup after it gives the new value.
TEST_F(Names, SettingsChangedAfterALookupAreReadAgain) {
    const fs::path ini = dir_ / "settings" / "korvane.ini";
    // A file that has not changed for a while, read once: its lines are kept.
    int moment = 0;  // each case's file its own time
    const auto first = [&] {
        put(ini, "[Graphic]\r\nRes=2\r\n");
        age(ini, ++moment);
        EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", 0), 2);
        EXPECT_EQ(opens_during(ini, [] { rt::profile_get_int("korvane.ini", "Graphic", "Res", 0); }),
                  0);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        int expected;
    };
    const std::vector<Case> cases = {
        {"rewritten in place, same size", [&] { put(ini, "[Graphic]\r\nRes=3\r\n"); }, 3},
        {"rewritten in place, same size, its modification time put back",
         [&] {
             put(ini, "[Graphic]\r\nRes=6\r\n");
             age(ini, moment);
         },
         6},
        {"replaced by another file of the same size and time",
         [&] {
             const fs::path fresh = dir_ / "settings" / "fresh";
             put(fresh, "[Graphic]\r\nRes=4\r\n");
             age(fresh, moment);
             fs::rename(fresh, ini);
         },
         4},
        {"a longer file", [&] { put(ini, "[Graphic]\r\nRes=15\r\n"); }, 15},
        {"written by this process",
         [&] { ASSERT_EQ(rt::profile_write_int("korvane.ini", "Graphic", "Res", 5), rt::kIoOk); },
         5},
        {"removed", [&] { fs::remove(ini); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        first();
        c.change();
        EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), c.expected);
        EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), c.expected);
    }
    // A file written a moment ago may change again within the same tick of the file times: each
    // lookup reads it, so that changes of the same size with the same times are seen.
    for (int k = 0; k < 20; ++k) {
        put(ini, "[Graphic]\r\nRes=" + std::to_string(k % 10) + "\r\n");
        EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), k % 10);
    }
}

// A settings file that is a link: the file it leads to is the one whose changes are seen, and
// another file put behind the link is read.
TEST_F(Names, ASettingsFileBehindALinkIsReadAsItIsNow) {
    const fs::path ini = dir_ / "settings" / "korvane.ini";
    const fs::path one = dir_ / "one.ini";
    const fs::path two = dir_ / "two.ini";
    put(one, "[Graphic]\r\nRes=1\r\n");
    put(two, "[Graphic]\r\nRes=2\r\n");
    age(one);
    age(two);
    fs::create_symlink(one, ini);
    EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), 1);
    EXPECT_EQ(opens_during(one, [] { rt::profile_get_int("korvane.ini", "Graphic", "Res", -1); }),
              0);
    put(one, "[Graphic]\r\nRes=3\r\n");  // in place, same size, its time put back
    age(one);
    EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), 3);
    fs::remove(ini);
    fs::create_symlink(two, ini);
    EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), 2);
    fs::remove(ini);
    fs::create_symlink(dir_ / "nothing.ini", ini);  // a link that leads nowhere
    EXPECT_EQ(rt::profile_get_int("korvane.ini", "Graphic", "Res", -1), -1);
}

// A file written whole and renamed into place that is a symbolic link stays a link: the file it
// leads to (through a relative or an absolute link, a link to a link, or a link to a file not
// there yet) gets the new bytes, written in that file's own folder, and no new file is left in
// either folder. Every way of writing a whole file does so.
TEST_F(Names, AFileWrittenWholeThroughALinkKeepsTheLink) {
    const struct {
        const char* name;
        std::function<int(const fs::path&)> write;  // writes "new" (a line, for text files)
        std::string written;
    } ways[] = {
        {"atomic write", [](const fs::path& p) { return rt::write_file_atomic(p, "new"); }, "new"},
        {"text file", [](const fs::path& p) { return rt::write_text_file(p, {"new"}); },
         "new\r\n"},
        {"replacing unit",
         [](const fs::path& p) {
             rt::OpenOptions o;
             o.status = rt::OpenStatus::Unknown;
             o.replacing = true;
             if (const int st = rt::open_unit(7, p.string(), o); st != rt::kIoOk) return st;
             rt::write_line(7, "new");
             return rt::close_unit(7);
         },
         "new\r\n"},
        {"settings", [](const fs::path& p) {
             return rt::profile_write_string(p.string(), "S", "k", "new");
         },
         "[S]\r\nk=new\r\n"},
    };
    const fs::path links = dir_ / "links", files = dir_ / "files";
    for (const auto& way : ways) {
        const struct {
            const char* name;
            fs::path link;    // what the link (links/f) names
            fs::path middle;  // a second link on the way (empty: none)
            bool there;       // the file is there before the write
        } kinds[] = {
            {"absolute link", files / "f", {}, true},
            {"relative link", "../files/f", {}, true},
            {"link to a link", "../links/g", "../files/f", true},
            {"link to a file not there yet", "../files/f", {}, false},
        };
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(way.name) + ", " + kind.name);
            fs::remove_all(links);
            fs::remove_all(files);
            fs::create_directories(links);
            fs::create_directories(files);
            if (kind.there) put(files / "f", "[S]\r\nk=old\r\n");
            fs::create_symlink(kind.link, links / "f");
            if (!kind.middle.empty()) fs::create_symlink(kind.middle, links / "g");
            ASSERT_EQ(way.write(links / "f"), rt::kIoOk);
            EXPECT_TRUE(fs::is_symlink(links / "f"));
            EXPECT_EQ(fs::read_symlink(links / "f"), kind.link);
            EXPECT_EQ(bytes(files / "f"), way.written);
            int entries = 0;
            for (const fs::path& folder : {links, files})
                for (const auto& e : fs::directory_iterator(folder)) {
                    ++entries;
                    EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos)
                        << e.path();
                }
            EXPECT_EQ(entries, kind.middle.empty() ? 2 : 3);
        }
    }
}

// Two programs that change one settings file at the same moment, each 200 keys of its own, keep
// all 400: a change reads, changes and renames the file under an exclusive lock.
TEST_F(Names, TwoProgramsChangingOneSettingsFileKeepEveryKey) {
    const std::string ini = (dir_ / "settings" / "shared.ini").string();
    put(ini, "[S]\r\n");
    constexpr int kKeys = 200;
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            char c;
            if (::read(go[0], &c, 1) != 1) _exit(2);  // both start when the pipe is closed
            int failed = 0;
            for (int k = 0; k < kKeys; ++k)
                failed += rt::profile_write_string(ini, "S",
                                                   "W" + std::to_string(w) + "K" + std::to_string(k),
                                                   std::to_string(k)) != rt::kIoOk;
            _exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(child);
    }
    ::close(go[0]);
    const char start[2] = {'x', 'x'};
    ASSERT_EQ(::write(go[1], start, 2), 2);
    ::close(go[1]);
    for (const pid_t child : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    int kept = 0;
    for (int w = 0; w < 2; ++w)
        for (int k = 0; k < kKeys; ++k)
            kept += rt::profile_get_string(ini, "S", "W" + std::to_string(w) + "K" + std::to_string(k),
                                           "") == std::to_string(k);
    EXPECT_EQ(kept, 2 * kKeys);
}

// The judgement of folders takes the drive map once a run: a change of korvane.ini's drives
// while a program runs leaves it as it was taken (the judgement does not look at the map again
// for each folder), while a change the process makes itself (a tool's or a test's map, another
// settings folder) and a change of the current folder are judged anew.
TEST_F(Names, TheDriveMapIsJudgedOnceARun) {
    using P = rt::DrivePlace;
    fs::create_directories(dir_ / "c" / "korvane" / "vrako");
    fs::create_directories(dir_ / "d");
    const fs::path ini = dir_ / "settings" / "korvane.ini";
    put(ini, "[Drives]\r\nC=" + (dir_ / "c").string() + "\r\n");
    rt::set_settings_folder(dir_ / "settings");  // the map of korvane.ini from here on
    const fs::path before = fs::current_path();
    fs::current_path(dir_ / "c" / "korvane" / "vrako");
    EXPECT_EQ(rt::drive_place("C:\\KORVANE\\W1\\"), P::OnDrive);
    EXPECT_EQ(rt::drive_place("..\\..\\x\\"), P::OnDrive);
    EXPECT_EQ(rt::drive_place("D:\\x\\"), P::NoDrive);

    // korvane.ini changed meanwhile, a second later (so that no look could take it as the same):
    // C is gone, D is there. The resolution of names sees it; the judgement keeps the map it took.
    put(ini, "[Drives]\r\nD=" + (dir_ / "d").string() + "\r\n");
    fs::last_write_time(ini, fs::last_write_time(ini) + std::chrono::seconds(1));
    fs::path host;
    EXPECT_EQ(rt::host_path("C:\\KORVANE\\", host), rt::kIoNoDrive);
    EXPECT_EQ(rt::drive_place("C:\\KORVANE\\W1\\"), P::OnDrive);
    EXPECT_EQ(rt::drive_place("..\\..\\x\\"), P::OnDrive);
    EXPECT_EQ(rt::drive_place("D:\\x\\"), P::NoDrive);

    // Another current folder: where it lies is judged anew (two folders higher, on drive C of
    // the map as it was taken).
    fs::current_path(dir_ / "c");
    EXPECT_EQ(rt::drive_place("..\\x\\"), P::ClimbsOut);
    EXPECT_EQ(rt::drive_place("x\\"), P::OnDrive);

    // The process sets its settings folder again: the map is taken again, with D and without C.
    rt::set_settings_folder(dir_ / "settings");
    EXPECT_EQ(rt::drive_place("C:\\KORVANE\\W1\\"), P::NoDrive);
    EXPECT_EQ(rt::drive_place("D:\\x\\"), P::OnDrive);
    EXPECT_EQ(rt::drive_place("x\\"), P::HostPath) << "the current folder lies on no drive now";
    // And a map of its own.
    rt::set_drive_map({{'C', dir_ / "c"}});
    EXPECT_EQ(rt::drive_place("C:\\KORVANE\\W1\\"), P::OnDrive);
    EXPECT_EQ(rt::drive_place("D:\\x\\"), P::NoDrive);
    fs::current_path(before);
}

// Eight programs that write their first keys into a settings folder that is not there yet, each
// 30 keys of its own at the same moment, keep all 240: the folder is made before its lock is
// taken, so that the first changes are made under the lock too. Each round starts from a folder
// that does not exist.
TEST_F(Names, ProgramsWritingIntoANewSettingsFolderKeepEveryKey) {
    constexpr int kWriters = 8;
    constexpr int kKeys = 30;
    constexpr int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path folder = dir_ / ("new" + std::to_string(round)) / "settings";
        ASSERT_FALSE(fs::exists(folder.parent_path()));
        rt::set_settings_folder(folder);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> writers;
        for (int w = 0; w < kWriters; ++w) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                char c;
                while (::read(go[0], &c, 1) > 0) {}  // all start when the pipe is closed
                int failed = 0;
                for (int k = 0; k < kKeys; ++k)
                    failed += rt::profile_write_string(
                                  "fresh.ini", "S", "W" + std::to_string(w) + "K" + std::to_string(k),
                                  std::to_string(k)) != rt::kIoOk;
                _exit(failed == 0 ? 0 : 1);
            }
            writers.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t child : writers) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        std::vector<std::string> lost;
        for (int w = 0; w < kWriters; ++w)
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = "W" + std::to_string(w) + "K" + std::to_string(k);
                if (rt::profile_get_string("fresh.ini", "S", key, "") != std::to_string(k))
                    lost.push_back(key);
            }
        EXPECT_TRUE(lost.empty()) << "round " << round << ": " << lost.size() << " keys lost, "
                                  << lost.front() << " the first";
    }
}

// Which line a lookup finds: the first section of its name, the first line of its key there,
// names compared without regard to case (850 letters too) and to blanks around them. A file
// kept from an earlier read answers as one read anew.
TEST_F(Names, SettingsLookupsFindTheFirstSectionAndKeyOfTheirName) {
    const fs::path ini = dir_ / "settings" / "korvane.ini";
    const std::string text =
        "Res=0\r\n"  // before any section: in none
        "[Graphic]\r\n"
        "; Res=1\r\n"  // a comment
        "#Res=1\r\n"
        "  Res =  2  \r\n"
        "RES=3\r\n"  // a second line of the key: not read
        "X\t=\t640\r\n"
        "Empty=\r\n"
        "[ Gr\204fik ]\r\n"  // 850 a umlaut
        "Farbe=rot\r\n"
        "[GRAPHIC]\r\n"  // a second section of the name: not read
        "Res=4\r\n"
        "Y=480\r\n"
        "[Drives]\r\n"
        "c=C-Ordner\r\n";
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Graphic", "Res", "2"},      {"graphic", "res", "2"},  {" GRAPHIC ", "Res  ", "2"},
        {"Graphic", "X", "640"},      {"Graphic", "Empty", ""}, {"Graphic", "Y", "none"},
        {"Graphic", "; Res", "none"}, {"", "Res", "none"},      {"GR\216FIK", "farbe", "rot"},
        {"Drives", "C", "C-Ordner"},  {"Drives", "D", "none"},  {"Other", "Res", "none"},
    };
    const auto lookups = [&](const char* how) {
        for (const Case& c : cases) {
            EXPECT_EQ(rt::profile_get_string("korvane.ini", c.section, c.key, "none"), c.expected)
                << how << ": [" << c.section << "] " << c.key;
        }
        // Several keys from one look at the file give what one lookup each gives.
        const std::string_view keys[] = {"Res", "X", "Y", "Empty"};
        std::string values[4];
        rt::profile_get_strings("korvane.ini", " graphic", keys, 4, "none", values);
        EXPECT_EQ(std::vector<std::string>(values, values + 4),
                  (std::vector<std::string>{"2", "640", "none", ""}))
            << how;
    };
    put(ini, text);
    lookups("written a moment ago, read at each lookup");
    age(ini);
    lookups("read once, then kept");
    EXPECT_EQ(opens_during(ini, [&] { lookups("kept"); }), 0);
}

// The drive map is a part of the settings: a change of it between two names is seen by the
// next name, by drive letter and by the current drive's root alike.
TEST_F(Names, ADriveMapChangedBetweenTwoNamesIsSeen) {
    const fs::path ini = dir_ / "settings" / "korvane.ini";
    fs::create_directories(dir_ / "e" / "korvane");
    const fs::path before = fs::current_path();
    fs::current_path(dir_);  // on no drive: a leading backslash is drive C's root
    const auto map = [&](const std::string& c, int moment) {
        put(ini, "[Drives]\r\nC=" + (dir_ / c).string() + "\r\n");
        age(ini, moment);
    };
    const auto both = [&](const fs::path& expected) {
        fs::path p;
        ASSERT_EQ(rt::host_path("\\KORVANE", p), rt::kIoOk);
        EXPECT_EQ(p, expected / "korvane");
        ASSERT_EQ(rt::host_path("C:\\KORVANE", p), rt::kIoOk);
        EXPECT_EQ(p, expected / "korvane");
    };
    map("c", 1);
    both(dir_ / "c");
    both(dir_ / "c");
    map("e", 1);  // another file of the same size and time
    both(dir_ / "e");
    ASSERT_EQ(rt::profile_write_string("korvane.ini", "Drives", "C", (dir_ / "c").string()),
              rt::kIoOk);
    both(dir_ / "c");
    ASSERT_EQ(rt::profile_delete_key("korvane.ini", "Drives", "C"), rt::kIoOk);
    fs::path p;
    EXPECT_EQ(rt::host_path("\\KORVANE", p), rt::kIoNoDrive);
    EXPECT_EQ(rt::host_path("C:\\KORVANE", p), rt::kIoNoDrive);
    fs::current_path(before);
}

// A name is resolved once for an open or a test: the host path with the status of what is
// there, as a look at the path gives it (links followed).
TEST_F(Names, AResolvedNameCarriesTheStatusOfWhatIsThere) {
    const fs::path c = dir_ / "c";
    const fs::path d1 = c / "korvane" / "w1" / "d1";
    rt::set_drive_map({{'C', c}});
    put(d1 / "plann", "p");
    put(d1 / "PLANN", "P");
    put(d1 / "ro", "r");
    fs::permissions(d1 / "ro", fs::perms::owner_read | fs::perms::group_read);
    fs::create_symlink(d1 / "plann", d1 / "link");
    fs::create_symlink(d1 / "nothing", d1 / "dangling");
    struct Case {
        const char* name;
        fs::path host;
    };
    const Case cases[] = {
        {"C:\\KORVANE\\W1\\D1\\plann", d1 / "plann"},  // folders in another case
        {"C:\\korvane\\w1\\d1\\plann", d1 / "plann"},  // exactly as written
        {"C:\\korvane\\w1\\d1\\PLANN", d1 / "PLANN"},
        {"C:\\korvane\\w1\\d1\\Plann", d1 / "PLANN"},  // two in other cases: the first by name
        {"c:korvane/w1/d1/RO", d1 / "ro"},
        {"C:\\korvane\\w1\\d1\\neu", d1 / "neu"},
        {"C:\\korvane\\w9\\d1\\neu", c / "korvane" / "w9" / "d1" / "neu"},
        {"C:\\KORVANE\\W1\\D1", d1},
        {"C:\\korvane\\w1\\d1\\LINK", d1 / "link"},
        {"C:\\korvane\\w1\\d1\\dangling", d1 / "dangling"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const rt::ResolvedName r = rt::resolve_name(k.name);
        ASSERT_EQ(r.status, rt::kIoOk);
        EXPECT_EQ(r.host, k.host);
        std::error_code ec;
        const fs::file_status there = fs::status(k.host, ec);
        EXPECT_EQ(r.file.type(), there.type());
        if (fs::exists(there)) {
            EXPECT_EQ(r.file.permissions(), there.permissions());
        }
        fs::path p;
        ASSERT_EQ(rt::host_path(k.name, p), rt::kIoOk);
        EXPECT_EQ(p, k.host);
    }
    EXPECT_EQ(rt::resolve_name("E:\\X").status, rt::kIoNoDrive);
    EXPECT_EQ(rt::resolve_name("  ").status, rt::kIoBadName);
    // A name that was not there is found once it is made, in whatever case.
    EXPECT_FALSE(rt::file_exists("C:\\KORVANE\\W1\\D1\\NEU"));
    put(d1 / "Neu", "n");
    EXPECT_TRUE(rt::file_exists("C:\\KORVANE\\W1\\D1\\NEU"));
    EXPECT_EQ(rt::resolve_name("C:\\KORVANE\\W1\\D1\\NEU").host, d1 / "Neu");
    // A relative name: from the current folder.
    const fs::path before = fs::current_path();
    fs::current_path(d1);
    const rt::ResolvedName relative = rt::resolve_name("NEU");
    EXPECT_EQ(relative.host, fs::path("Neu"));
    EXPECT_TRUE(fs::is_regular_file(relative.file));
    EXPECT_EQ(rt::resolve_name("other").file.type(), fs::file_type::not_found);
    fs::current_path(before);
}

// A name written in another case than the file is found from the folder's listing, which is
// kept while the folder stays as it was: every change of the folder is seen by the next name.
TEST_F(Names, ANameInAnotherCaseSeesEveryChangeOfItsFolder) {
    const fs::path d1 = dir_ / "c" / "korvane" / "w1" / "d1";
    rt::set_drive_map({{'C', dir_ / "c"}});
    const auto host = [](const char* name) { return rt::resolve_name(name).host; };
    const auto exists = [](const char* name) { return rt::file_exists(name); };
    put(d1 / "PLANN", "p");
    age(d1);  // a folder that has not changed for a while: its listing is kept

    // Listed once; the same folder again is not listed while it is unchanged.
    EXPECT_EQ(host("C:\\KORVANE\\W1\\D1\\plann"), d1 / "PLANN");
    EXPECT_EQ(opens_during(d1, [&] {
                  EXPECT_EQ(host("C:\\KORVANE\\W1\\D1\\Plann"), d1 / "PLANN");
                  EXPECT_FALSE(exists("C:\\KORVANE\\W1\\D1\\neu"));
              }),
              0);

    struct Case {
        const char* what;
        std::function<void()> change;
        const char* name;        // looked for after the change
        const char* found;       // the entry it finds, or nullptr: nothing there
    };
    const std::vector<Case> cases = {
        {"a file made by another program", [&] { put(d1 / "Neu", "n"); }, "NEU", "Neu"},
        {"made, and the folder's modification time put back",
         [&] {
             put(d1 / "LPOSN", "1");
             age(d1);
         },
         "lposn", "LPOSN"},
        {"renamed", [&] { fs::rename(d1 / "PLANN", d1 / "Plan2"); }, "plann", nullptr},
        {"renamed, time put back",
         [&] {
             fs::rename(d1 / "Plan2", d1 / "Plan3");
             age(d1);
         },
         "PLAN2", nullptr},
        {"removed, time put back",
         [&] {
             fs::remove(d1 / "Neu");
             age(d1);
         },
         "neu", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        age(d1);
        rt::resolve_name(std::string("C:\\KORVANE\\W1\\D1\\") + c.name);  // the listing kept
        c.change();
        const rt::ResolvedName r = rt::resolve_name(std::string("C:\\KORVANE\\W1\\D1\\") + c.name);
        if (c.found) {
            EXPECT_EQ(r.host, d1 / c.found);
            EXPECT_TRUE(fs::is_regular_file(r.file));
        } else {
            EXPECT_EQ(r.host, d1 / c.name);  // a new file would get the name as written
            EXPECT_EQ(r.file.type(), fs::file_type::not_found);
        }
    }
    // The folders on the way are matched in other cases from kept listings too.
    EXPECT_EQ(host("c:\\Korvane\\w1\\D1\\plan3"), d1 / "Plan3");
    put(d1 / "Plan4", "4");
    EXPECT_EQ(host("c:\\Korvane\\w1\\D1\\PLAN4"), d1 / "Plan4");
}

// A folder changed a moment ago may change again within the same tick of the file times and keep
// its times: its listing is not trusted, so a file made right after a lookup is found, in every
// round (each round a new file within microseconds of the lookup before it).
TEST_F(Names, AFileMadeRightAfterALookupInAFreshFolderIsFound) {
    const fs::path d1 = dir_ / "c" / "korvane" / "w1" / "d1";
    rt::set_drive_map({{'C', dir_ / "c"}});
    for (int k = 0; k < 50; ++k) {
        const std::string name = "DAT" + std::to_string(k);
        const std::string lower = "C:\\KORVANE\\W1\\D1\\dat" + std::to_string(k);
        ASSERT_FALSE(rt::file_exists(lower)) << k;
        put(d1 / name, "d");
        ASSERT_TRUE(rt::file_exists(lower)) << k;
        EXPECT_EQ(rt::resolve_name(lower).host, d1 / name);
        fs::remove(d1 / name);
        ASSERT_FALSE(rt::file_exists(lower)) << k;
    }
    // On a system whose file times have a coarse tick, a file made within the tick of the
    // folder's last change leaves its times as they were: each lookup lists the fresh folder.
    put(d1 / "FRISCH", "f");
    EXPECT_EQ(opens_during(d1, [&] {
                  EXPECT_TRUE(rt::file_exists("C:\\KORVANE\\W1\\D1\\frisch"));
                  EXPECT_TRUE(rt::file_exists("C:\\KORVANE\\W1\\D1\\Frisch"));
              }),
              2);
    // The same for the names of a pattern.
    std::vector<fs::path> files;
    for (int k = 0; k < 20; ++k) {
        ASSERT_EQ(rt::enumerate_matching("C:\\KORVANE\\W1\\D1\\*.lst", files), rt::kIoOk);
        ASSERT_EQ(files.size(), static_cast<std::size_t>(k)) << k;
        put(d1 / ("L" + std::to_string(k) + ".LST"), "l");
    }
}

// A file to be made in a folder is refused by the folder's bits as they are now, also when its
// folder's listing was kept before they changed.
TEST_F(Names, ACreatedFileFollowsTheFolderBitsOfNow) {
    const fs::path d1 = dir_ / "c" / "korvane" / "w1" / "d1";
    rt::set_drive_map({{'C', dir_ / "c"}});
    age(d1);
    EXPECT_TRUE(rt::is_writable_target(rt::resolve_name("C:\\KORVANE\\W1\\D1\\neu")));
    EXPECT_TRUE(rt::is_writable_target(rt::resolve_name("C:\\korvane\\w1\\d1\\NEU")));
    fs::permissions(d1, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(rt::is_writable_target(rt::resolve_name("C:\\KORVANE\\W1\\D1\\neu")));
    EXPECT_FALSE(rt::is_writable_target(rt::resolve_name("C:\\korvane\\w1\\d1\\NEU")));
    fs::permissions(d1, fs::perms::owner_all);
}

TEST_F(Names, TextFileHelpers) {
    EXPECT_EQ(rt::cut_at_ctrl_z("abc\x1A"
                                "def"),
              "abc");
    EXPECT_EQ(rt::split_lines("a\r\nb\n\nc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(rt::split_lines("a\r\n\x1Ajunk", true), (std::vector<std::string>{"a"}));
    const fs::path f = dir_ / "t.txt";
    ASSERT_EQ(rt::write_text_file(f, {"x", "y"}), 0);
    EXPECT_EQ(bytes(f), "x\r\ny\r\n");
    std::vector<std::string> lines;
    ASSERT_EQ(rt::read_text_file(f, lines), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(rt::read_text_file(dir_ / "none", lines), rt::kIoFileNotFound);
}

// The last line of a file read from its end: every way a file can end, and last lines that
// reach over the blocks it is read in.
TEST_F(Names, LastLineOfATextFile) {
    const std::string longLine(10000, 'x');
    const std::string atBlock = std::string(4095, 'a') + "\n" + "tail";  // a line end at 4096
    const struct {
        std::string contents;
        std::string last;
    } cases[] = {
        {"", ""},
        {"\n", ""},
        {"\r\n", ""},
        {"one", "one"},
        {"one\r\n", "one"},
        {"one\ntwo", "two"},
        {"one\r\ntwo\r\n", "two"},
        {"one\r\ntwo\r\n\r\n", ""},
        {"one\r\r\n", "one\r"},  // one CR goes with the line end
        {"head\r\n" + longLine + "\r\n", longLine},
        {longLine, longLine},
        {atBlock, "tail"},
        {std::string(4096, 'b') + "\n", std::string(4096, 'b')},
        {std::string(8190, 'c') + "\r\n" + "d\r\n", "d"},
    };
    const fs::path f = dir_ / "last.txt";
    for (const auto& c : cases) {
        {
            std::ofstream out(f, std::ios::binary | std::ios::trunc);
            out << c.contents;
        }
        std::string line = "stale";
        ASSERT_EQ(rt::read_last_line(f, line), rt::kIoOk) << c.contents.size();
        EXPECT_EQ(line, c.last) << c.contents.substr(0, 40);
    }
    std::string line;
    EXPECT_EQ(rt::read_last_line(dir_ / "none", line), rt::kIoFileNotFound);
}

}  // namespace
