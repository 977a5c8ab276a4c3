// Hand-over files: "stapcom" written and read back, its short form, "steuern", "LPOSN" and the
// program-name table.
#include "start_fixture.h"

#include "lib/project/file_opener.h"
#include "lib/project/handover_files.h"
#include "lib/project/settings.h"
#include "lib/project/text_numbers.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The files this test's process forced to the disk (by the name each descriptor had), as the
// tests ask; every fsync is done as it is asked.
namespace {
bool countSyncs = false;
std::vector<std::string> synced;
}  // namespace

extern "C" int fsync(int fd) {
    if (countSyncs) {
        char name[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t n = ::readlink(link.c_str(), name, sizeof name - 1);
        synced.push_back(n > 0 ? std::string(name, static_cast<std::size_t>(n)) : link);
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

class Handover : public StartFixture {
protected:
    void SetUp() override {
        StartFixture::SetUp();
        // Path entries 1 (stapcom), 2 (project data folder) and 4 (pronamew).
        const char* entries[] = {"C:\\KORVANE\\", "C:\\KORVANE\\W1\\D1\\", "",
                                 "C:\\KORVANE\\VRAKO1\\"};
        for (int i = 0; i < 4; ++i) {
            std::memset(allgpf.pathText[i], ' ', 80);
            std::memcpy(allgpf.pathText[i], entries[i], std::strlen(entries[i]));
            allgpf.pathLength[i] = static_cast<int16_t>(std::strlen(entries[i]));
        }
        fs::create_directories(root / "c" / "KORVANE" / "W1" / "D1");
    }
    void Open(const char* name, int mode, int path) {
        int status = 0;
        Openan(1, status, static_cast<int>(std::strlen(name)), name, mode, kFormFormatted,
               kAccessSequential, 0, path, 10);
    }
};

TEST_F(Handover, BatchControlRoundTrip) {
    BatchControl out;
    out.firstWord = 16;
    for (int k = 0; k < 20; ++k) out.params[k] = k + 1;
    out.actionState = 5;
    out.batchCounter1 = out.batchCounter2 = 1;
    out.positionNumber = 123456;
    out.digit = 12;
    out.realWord = 1.5f;
    out.printWord = 10.0f;
    std::memcpy(out.positionName, "POS 1           ", 16);
    std::memcpy(out.programName, "VRAKO1      ", 12);
    std::memcpy(out.text1, std::string(50, 'T').data(), 50);
    std::memcpy(out.footer1, std::string(80, 'F').data(), 80);
    out.single[3] = 8;
    Open("stapcom", kOpenUnknown, 1);
    WriteBatchControl(out, 1);
    EXPECT_FALSE(rt::is_unit_open(1));

    const std::string text = ReadFile(root / "c" / "KORVANE" / "stapcom");
    const auto lines = [&] {
        std::vector<std::string> l;
        std::size_t at = 0, nl;
        while ((nl = text.find("\r\n", at)) != std::string::npos) {
            l.push_back(text.substr(at, nl - at));
            at = nl + 2;
        }
        return l;
    }();
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[0], "16            ");
    EXPECT_EQ(lines[8], "0             ");  // P(8) is written as 0
    EXPECT_EQ(lines[24], "    123456    ");
    EXPECT_EQ(lines[29], "12            ");
    EXPECT_EQ(lines[30], "  1.500");
    EXPECT_EQ(lines[37], std::string(80, ' '));  // footer lines are written blank

    BatchControl in;
    Open("stapcom", kOpenOld, 1);
    ReadBatchControl(in, 1);
    EXPECT_EQ(in.firstWord, 16);
    EXPECT_EQ(in.params[7], 0);
    EXPECT_EQ(in.params[19], 20);
    EXPECT_EQ(in.actionState, 5);
    EXPECT_EQ(in.positionNumber, 123456);
    EXPECT_EQ(in.digit, 1);  // only the first character of line 30
    EXPECT_FLOAT_EQ(in.realWord, 1.5f);
    EXPECT_FLOAT_EQ(in.printWord, 10.0f);
    EXPECT_EQ(std::string(in.positionName, 16), "POS 1           ");
    EXPECT_EQ(std::string(in.programName, 12), "VRAKO1      ");
    EXPECT_EQ(in.single[3], 8);
}

TEST_F(Handover, ShortBatchControlEndsWithTheOpenerMessage) {
    std::string text;
    for (int k = 0; k < 42; ++k) text += "1\r\n";
    WriteFile(root / "c" / "KORVANE" / "stapcom", text);
    BatchControl in;
    Open("stapcom", kOpenOld, 1);
    try {
        ReadBatchControl(in, 1);
        FAIL() << "a short stapcom was taken";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_NE(e.code, 0);
    }
    EXPECT_NE(MessageLog().find("stapcom"), std::string::npos);
}

// A real of "stapcom" that overflows a 4-byte real, or reads as infinity or NaN, is a conversion
// error: the file is refused as a short one is.
TEST_F(Handover, OverflowingRealInTheBatchControlIsRefused) {
    for (const char* bad : {"1e400", "1e39", "inf", "nan", "-3e38e"}) {
        BatchControl out;
        out.realWord = 1.5f;
        Open("stapcom", kOpenUnknown, 1);
        WriteBatchControl(out, 1);
        const fs::path file = root / "c" / "KORVANE" / "stapcom";
        std::string text = ReadFile(file);
        const std::size_t at = text.find("  1.500");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 7, (std::string(bad) + "       ").substr(0, 7));
        WriteFile(file, text);
        BatchControl in;
        Open("stapcom", kOpenOld, 1);
        try {
            ReadBatchControl(in, 1);
            ADD_FAILURE() << bad << " was taken as " << in.realWord;
        } catch (const rt::ProgramEnded& e) {
            EXPECT_NE(e.code, 0) << bad;
        }
    }
}

TEST_F(Handover, Steuern) {
    WriteFile(root / "c" / "KORVANE" / "W1" / "D1" / "steuern", "12\r\n2\r\n3\r\n4\r\n5\r\n");
    int pages = 0, l2 = 0, s3 = 0, l3 = 0, l4 = 0;
    Open("steuern", kOpenOld, 2);
    Lsteun(pages, l2, s3, l3, l4, 1);
    EXPECT_EQ(pages, 12);
    EXPECT_EQ(l2, 2);
    EXPECT_EQ(l3, 3);
    EXPECT_EQ(l4, 4);
    EXPECT_EQ(s3, 5);
    rt::close_unit(1);

    // A short file keeps the values of the missing lines.
    WriteFile(root / "c" / "KORVANE" / "W1" / "D1" / "steuern", "7\r\n");
    Open("steuern", kOpenOld, 2);
    Lsteun(pages, l2, s3, l3, l4, 1);
    EXPECT_EQ(pages, 7);
    EXPECT_EQ(s3, 5);
    rt::close_unit(1);

    Open("steuern", kOpenUnknown, 2);
    WriteSteuernFile(10, 20, 50, 30, 40, 1);
    rt::end_file_unit(1);
    rt::close_unit(1);
    EXPECT_EQ(ReadFile(root / "c" / "KORVANE" / "W1" / "D1" / "steuern"),
              "10\r\n20\r\n30\r\n40\r\n50\r\n");
}

TEST_F(Handover, LastPosition) {
    const fs::path lposn = root / "c" / "KORVANE" / "W1" / "D1" / "LPOSN";
    char name[16], t1[50], t2[50], form[5];
    int number = 0, status = 0;
    for (const std::string& contents :
         {std::string(), std::string("x"), std::string("3\r\nPOS\r\n")}) {
        // Missing, empty, unreadable or short: made again with number 1 and blank texts.
        if (contents.empty())
            fs::remove(lposn);
        else
            WriteFile(lposn, contents);
        ReadLastPosition(1, status, number, name, t1, t2, form);
        EXPECT_EQ(number, 1) << contents;
        EXPECT_EQ(std::string(name, 16), std::string(16, ' '));
        EXPECT_EQ(ReadFile(lposn), "1             \r\n" + std::string(16, ' ') + "\r\n" +
                                       std::string(50, ' ') + "\r\n" + std::string(50, ' ') +
                                       "\r\n     \r\n");
        EXPECT_FALSE(rt::is_unit_open(1));
    }
    WriteFile(lposn, "42\r\nDECKE 1\r\nErster Text   \r\nZweiter\r\nK.731\r\n");
    ReadLastPosition(1, status, number, name, t1, t2, form);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(std::string(name, 16), "DECKE 1         ");
    EXPECT_EQ(std::string(t1, 50), "Erster Text" + std::string(39, ' '));
    EXPECT_EQ(std::string(form, 5), "K.731");
}

// A program that ends at the last position it started with leaves "LPOSN" untouched (the same
// file, not a copy renamed over it); another position replaces it.
TEST_F(Handover, TheSameLastPositionLeavesTheFileAsItIs) {
    const fs::path lposn = root / "c" / "KORVANE" / "W1" / "D1" / "LPOSN";
    const std::string held = "42            \r\nDECKE 1         \r\n" + std::string(50, 'A') + "\r\n" +
                             std::string(50, ' ') + "\r\nK.731\r\n";
    WriteFile(lposn, held);
    struct stat before{};
    ASSERT_EQ(::stat(lposn.c_str(), &before), 0);
    const std::string blank(50, ' '), a(50, 'A');
    int status = -1;
    WriteLastPosition(1, status, 42, "DECKE 1         ", a.data(), blank.data(), "K.731");
    EXPECT_EQ(status, 0);
    struct stat after{};
    ASSERT_EQ(::stat(lposn.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(ReadFile(lposn), held);
    EXPECT_FALSE(rt::is_unit_open(1));
    // A different position, and the same bytes with more after them: written anew.
    struct Case {
        int number;
        std::string file, expected;
    };
    const Case cases[] = {
        {43, held, "43" + held.substr(2)},
        {42, held + "1\r\n", held},
    };
    for (const Case& c : cases) {
        WriteFile(lposn, c.file);
        WriteLastPosition(1, status, c.number, "DECKE 1         ", a.data(), blank.data(), "K.731");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadFile(lposn), c.expected) << c.number;
    }
}

// The batch control and the settings are written at every end and start, mostly with the bytes
// they hold: such a file is left as it is (inode, bytes and time). A change replaces it whole
// (a new inode, so that a program ended in the middle never leaves half of it) and keeps its
// permission bits.
TEST_F(Handover, TheSameBatchControlOrSettingsLeaveTheFileAsItIs) {
    BatchControl control;
    control.positionNumber = 123456;
    std::memcpy(control.programName, "VRAKO1      ", 12);
    for (int l = 1; l <= kConfigLines; ++l) Uwbcx(l, 0, "");
    Uwbcx(kBconfScreenWindow, 12, "0 749 959 0 ");
    Uwbcx(kBconfPictureWindow, 13, "1 24 80 2 25 ");
    struct Case {
        const char* name;
        fs::path file;
        std::function<void()> write, change;
        // A line of the file before the change and what it is after it.
        std::string line, changedLine;
    };
    const Case cases[] = {
        {"stapcom", root / "c" / "KORVANE" / "stapcom",
         [&] {
             Open("stapcom", kOpenOld, 1);
             WriteBatchControl(control, 1);
         },
         [&] { control.positionNumber = 7; }, "\r\n    123456    \r\n", "\r\n7             \r\n"},
        {"bconf", work / "bconf", [] { WriteConfigLines(1, 0); },
         [] { Uwbcx(kBconfPictureWindow, 14, "3 23 78 14 25 "); }, "\r\n1 24 80 2 25\r\n",
         "\r\n3 23 78 14 25\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.file, "older bytes\r\n");
        c.write();
        const std::string held = ReadFile(c.file);
        ASSERT_NE(held, "older bytes\r\n");
        // An hour old, and readable by the group only.
        const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        fs::last_write_time(c.file, hourAgo);
        fs::permissions(c.file, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read);
        struct stat before{};
        ASSERT_EQ(::stat(c.file.c_str(), &before), 0);

        c.write();
        EXPECT_FALSE(rt::is_unit_open(1));
        struct stat after{};
        ASSERT_EQ(::stat(c.file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(fs::last_write_time(c.file), hourAgo) << "the file was written";
        EXPECT_EQ(ReadFile(c.file), held);

        c.change();
        c.write();
        ASSERT_EQ(::stat(c.file.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << "the file was not replaced whole";
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        std::string expected = held;
        const std::size_t at = expected.find(c.line);
        ASSERT_NE(at, std::string::npos) << held;
        expected.replace(at, c.line.size(), c.changedLine);
        EXPECT_EQ(ReadFile(c.file), expected);
        int files = 0;
        for (const auto& e : fs::directory_iterator(c.file.parent_path()))
            files += e.path().filename().string().find(".new") != std::string::npos;
        EXPECT_EQ(files, 0) << "no new file is left beside it";
    }
}

// "stapcom" and "bconf" that are symbolic links to files of another folder stay links: the file
// each leads to is replaced, in its own folder, with its permission bits.
TEST_F(Handover, BatchControlAndSettingsBehindALinkKeepTheLink) {
    BatchControl control;
    control.positionNumber = 7;
    for (int l = 1; l <= kConfigLines; ++l) Uwbcx(l, 0, "");
    Uwbcx(kBconfScreenWindow, 12, "0 749 959 0 ");
    const fs::path shared = root / "shared";
    fs::create_directories(shared);
    const struct {
        const char* name;
        fs::path link;
        std::function<void()> write;
        const char* holds;  // a line the new file holds
    } cases[] = {
        {"stapcom", root / "c" / "KORVANE" / "stapcom",
         [&] {
             Open("stapcom", kOpenOld, 1);
             WriteBatchControl(control, 1);
         },
         "\r\n7             \r\n"},
        {"bconf", work / "bconf", [] { WriteConfigLines(1, 0); }, "\r\n0 749 959 0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path target = shared / c.name;
        WriteFile(target, "older bytes\r\n");
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::group_write);
        fs::remove(c.link);
        fs::create_symlink(fs::relative(target, c.link.parent_path()), c.link);
        c.write();
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_NE(ReadFile(target).find(c.holds), std::string::npos) << ReadFile(target);
        struct stat st {};
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
        for (const fs::path& folder : {shared, c.link.parent_path()})
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
    }
}

// The body in a child process whose files cannot grow beyond `bytes` (a longer write fails as a
// full disk does, with "Datei zu groß"): the texts of the message boxes it showed, and its exit
// code (the code it ended the program with, or 0).
struct ChildRun {
    std::vector<std::string> shown;
    int code = -1;
};
ChildRun WithFilesOfAtMost(rlim_t bytes, const std::function<void()>& body) {
    ChildRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit {bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        services::SetMessageObserver([&](const korvane::window::MessageBoxRequest& request) {
            const std::string line = request.title + " | " + request.text + "\n";
            if (::write(out[1], line.data(), line.size()) < 0) _exit(90);
        });
        int code = 0;
        try {
            body();
        } catch (const rt::ProgramEnded& end) {
            code = end.code;
        }
        _exit(code);
    }
    ::close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) run.shown.push_back(line);
    return run;
}

// A hand-over file that cannot be written is told with its whole name and the reason. The last
// position and the picture window of the settings only spare the user a choice or follow the
// next picture: a note says what follows, once a run for each file, and the program goes on.
// The batch control is what the next program starts from: the program ends with exit 1 and
// hands nothing over. Each file keeps what it held.
TEST_F(Handover, AFileThatCannotBeWrittenIsTold) {
    const fs::path lposn = root / "c" / "KORVANE" / "W1" / "D1" / "LPOSN";
    const fs::path stapcom = root / "c" / "KORVANE" / "stapcom";
    const fs::path bconf = work / "bconf";
    const std::string blank(50, ' ');
    BatchControl control;
    control.positionNumber = 7;
    for (int l = 1; l <= kConfigLines; ++l) Uwbcx(l, 0, "");
    Uwbcx(kBconfScreenWindow, 12, "0 749 959 0 ");
    struct Case {
        const char* name;
        fs::path file;
        std::function<void()> write;
        int code;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"LPOSN", lposn,
         [&] {
             for (int k = 0; k < 2; ++k) {
                 int status = -1;
                 WriteLastPosition(1, status, 43 + k, "DECKE 2         ", blank.data(),
                                   blank.data(), "K.731");
                 if (status != 0) _exit(80 + k);
             }
         },
         0,
         {rt::oem("Bemerkung | Die Datei C:\\KORVANE\\W1\\D1\\LPOSN kann nicht geschrieben "
                  "werden: Datei zu groß. Beim nächsten Start wird eine frühere Position als "
                  "letzte angeboten.")}},
        {"bconf", bconf,
         [&] {
             for (const char* window : {"3 23 78 14 25 ", "1 23 80 3 25 "}) {
                 Uwbcx(kBconfPictureWindow, 14, window);
                 WriteConfigLines(1, 0);
             }
         },
         0,
         {rt::oem("Bemerkung | Die Datei C:\\KORVANE\\VRAKO1\\bconf kann nicht geschrieben "
                  "werden: Datei zu groß. Die Bildeinstellungen bleiben, wie sie waren.")}},
        {"stapcom", stapcom,
         [&] {
             Open("stapcom", kOpenOld, 1);
             WriteBatchControl(control, 1);
         },
         kOpenFailureExitCode,
         {rt::oem("Fehler | Die Datei C:\\KORVANE\\stapcom kann nicht geschrieben werden: "
                  "Datei zu groß.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string held = "older bytes of " + std::string(c.name) + "\r\n";
        WriteFile(c.file, held);
        const ChildRun run = WithFilesOfAtMost(100, c.write);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.shown, c.shown);
        EXPECT_EQ(ReadFile(c.file), held);
        for (const auto& e : fs::directory_iterator(c.file.parent_path()))
            EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
    }
}

// Whether the file system of the folder writes a file renamed over another before the rename
// takes effect, from the system's own account of the mount (findmnt): ext4 unless mounted
// noauto_da_alloc or data=writeback, ext3 unless data=writeback, btrfs, tmpfs, ramfs.
bool RenamesInOrderByFindmnt(const fs::path& folder) {
    const std::string command =
        "findmnt -n -o FSTYPE,OPTIONS --target '" + folder.string() + "' 2> /dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return false;
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    ::pclose(pipe);
    if (!read) return false;
    std::istringstream in(line);
    std::string type, options;
    in >> type >> options;
    options = "," + options + ",";
    const auto has = [&](const char* option) {
        return options.find("," + std::string(option) + ",") != std::string::npos;
    };
    if (type == "ext4") return !has("noauto_da_alloc") && !has("data=writeback");
    if (type == "ext3") return !has("data=writeback");
    return type == "btrfs" || type == "tmpfs" || type == "ramfs";
}

// What waits for the disk before it takes its name: the batch control, which the next program
// starts from, and every change of the settings but one of the picture cell window alone, which
// each picture sets before it is drawn: that one waits only where the file system does not
// write the new file before the rename. The last position never waits (it is made again after
// a crash).
TEST_F(Handover, TheStartFilesAndRealSettingsChangesWaitForTheDisk) {
    if (::system("findmnt --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "findmnt tells the file system";
    const bool ordered = RenamesInOrderByFindmnt(work);
    EXPECT_EQ(rt::renames_in_order(work), ordered);
    BatchControl control;
    const std::string blank(50, ' ');
    const auto settings = [](int line, const char* text) {
        return [line, text] {
            Uwbcx(line, static_cast<int>(std::strlen(text)), text);
            WriteConfigLines(1, 0);
        };
    };
    struct Case {
        const char* what;
        std::string file;
        std::function<void()> write;
        bool waits;
    };
    const Case cases[] = {
        {"the picture cell window", "bconf", settings(kBconfPictureWindow, "3 23 78 14 25 80 "),
         !ordered},
        {"the picture cell window again", "bconf",
         settings(kBconfPictureWindow, "1 23 80 3 25 80 "), !ordered},
        {"the screen window", "bconf", settings(kBconfScreenWindow, "0 349 639 0 "), true},
        {"the mask colours", "bconf",
         settings(kBconfMaskColours, "0 7 15 1 15 1 15 8 15 8 8 4 14 0 7 0 0 11 0 "), true},
        {"the batch control", "stapcom",
         [&] {
             control.positionNumber += 1;
             Open("stapcom", kOpenOld, 1);
             WriteBatchControl(control, 1);
         },
         true},
        {"the last position", "LPOSN",
         [&] {
             control.positionNumber += 1;
             int status = 0;
             WriteLastPosition(1, status, control.positionNumber, "DECKE 1         ",
                               blank.data(), blank.data(), "K.731");
         },
         false},
    };
    for (int l = 1; l <= kConfigLines; ++l) Uwbcx(l, 0, "");
    WriteFile(work / "bconf", "older bytes\r\n");
    WriteConfigLines(1, 0);
    WriteFile(root / "c" / "KORVANE" / "stapcom", "older bytes\r\n");
    for (const Case& c : cases) {
        synced.clear();
        countSyncs = true;
        c.write();
        countSyncs = false;
        int waited = 0;
        for (const std::string& name : synced)
            waited += name.find("/" + c.file + ".new") != std::string::npos;
        EXPECT_EQ(waited, c.waits ? 1 : 0) << c.what;
    }
}

TEST_F(Handover, ProgramNameTable) {
    std::string table(58 * 667, '\0');
    std::string record =
        std::string("VRAKO1      VRAKO2      ") + "QUERSCHNITTSBEMESSUNG          " + "    ";
    table.replace(58 * 666, 58, record);
    WriteFile(work / "pronamew", table);
    char title[50];
    std::memset(title, '-', sizeof title);
    int status = -1;
    Pronsl(4, status, "K.731", title);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(title, 50), "QUERSCHNITTSBEMESSUNG         " + std::string(20, '-'));
    Pronsl(4, status, "K.7X1", title);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(CatalogueRecord("K.731"), 667);
}

}  // namespace
