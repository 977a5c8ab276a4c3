// Units: opening by status, form and access, records of every form, names through the drive map.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
#include "runtime/unformatted.h"
#include "runtime/units.h"

namespace {

namespace fs = std::filesystem;

class Units : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rt_units_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "d");
        rt::set_drive_map({{'D', dir_ / "d"}});
    }
    void TearDown() override {
        rt::close_all_units();
        rt::clear_drive_map();
        fs::permissions(dir_ / "d", fs::perms::owner_all);
        fs::remove_all(dir_);
    }
    std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    std::string name(const char* leaf) { return (dir_ / leaf).string(); }
    fs::path dir_;
};

rt::OpenOptions opts(rt::OpenStatus st, rt::Form form, rt::Access acc, int recl = 0) {
    rt::OpenOptions o;
    o.status = st;
    o.form = form;
    o.access = acc;
    o.recordLength = recl;
    return o;
}

TEST_F(Units, StatusRules) {
    using S = rt::OpenStatus;
    const auto text = [](S s) { return opts(s, rt::Form::Formatted, rt::Access::Sequential); };
    EXPECT_EQ(rt::open_unit(10, name("a"), text(S::Old)), rt::kIoFileNotFound);
    EXPECT_FALSE(rt::is_unit_open(10));
    EXPECT_EQ(rt::open_unit(10, name("a"), text(S::New)), rt::kIoOk);
    EXPECT_TRUE(rt::is_unit_open(10));
    EXPECT_EQ(rt::close_unit(10), rt::kIoOk);
    EXPECT_EQ(rt::open_unit(10, name("a"), text(S::New)), rt::kIoFileExists);
    EXPECT_EQ(rt::open_unit(10, name("a"), text(S::Old)), rt::kIoOk);
    EXPECT_EQ(rt::close_unit(10, false), rt::kIoOk);  // close and delete
    EXPECT_FALSE(fs::exists(dir_ / "a"));
    EXPECT_EQ(rt::close_unit(10), rt::kIoOk);  // not open: no error
    EXPECT_EQ(rt::open_unit(10, name("a"), text(S::Scratch)), rt::kIoOk);
    EXPECT_EQ(rt::write_line(10, "x"), rt::kIoOk);
    EXPECT_EQ(rt::open_unit(-1, name("a"), text(S::Unknown)), rt::kIoBadUnit);
    EXPECT_EQ(rt::write_line(11, "x"), rt::kIoNotOpen);
    EXPECT_EQ(rt::open_unit(10, "Q:\\x", text(S::Unknown)), rt::kIoNoDrive);
}

TEST_F(Units, TextLinesCrLfAndCtrlZ) {
    auto o = opts(rt::OpenStatus::Unknown, rt::Form::Formatted, rt::Access::Sequential);
    ASSERT_EQ(rt::open_unit(1, name("t"), o), rt::kIoOk);
    rt::write_line(1, "one");
    rt::write_formatted(1, "(I3,/,F5.1)", {7, 2.5});
    // Lines of every length about the one that still goes out with its end in one write.
    std::string expected = "one\r\n  7\r\n  2.5\r\n";
    for (std::size_t n = 250; n <= 260; ++n) {
        const std::string long_line(n, static_cast<char>('a' + n % 26));
        rt::write_line(1, long_line);
        expected += long_line + "\r\n";
    }
    rt::write_line(1, "");
    expected += "\r\n";
    rt::close_unit(1);
    EXPECT_EQ(bytes(dir_ / "t"), expected);

    put(dir_ / "lf", "a\nb\r\nlast");
    ASSERT_EQ(rt::open_unit(1, name("lf"), o), rt::kIoOk);
    std::string line;
    std::vector<std::string> got;
    while (rt::read_line(1, line) == rt::kIoOk) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "last"}));
    EXPECT_EQ(rt::read_line(1, line), rt::kIoEndOfFile);
    ASSERT_EQ(rt::backspace_unit(1), rt::kIoOk);
    ASSERT_EQ(rt::read_line(1, line), rt::kIoOk);
    EXPECT_EQ(line, "last");
    ASSERT_EQ(rt::rewind_unit(1), rt::kIoOk);
    int v = 0;
    EXPECT_EQ(rt::read_formatted(1, "(I1)", {v}), rt::kIoBadData);  // "a" is no number
    rt::close_unit(1);

    put(dir_ / "dos", "x\r\ny\x1Agarbage\r\n");
    o.ctrlZEndsFile = true;
    ASSERT_EQ(rt::open_unit(1, name("dos"), o), rt::kIoOk);
    got.clear();
    while (rt::read_line(1, line) == rt::kIoOk) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(rt::at_end_of_file(1));
}

TEST_F(Units, SequentialWriteCutsTheRest) {
    put(dir_ / "t", "1\r\n2\r\n3\r\n");
    ASSERT_EQ(rt::open_unit(1, name("t"),
                            opts(rt::OpenStatus::Old, rt::Form::Formatted, rt::Access::Sequential)),
              rt::kIoOk);
    std::string line;
    rt::read_line(1, line);
    rt::write_line(1, "x");
    rt::close_unit(1);
    EXPECT_EQ(bytes(dir_ / "t"), "1\r\nx\r\n");
    ASSERT_EQ(rt::open_unit(1, name("t"),
                            opts(rt::OpenStatus::Old, rt::Form::Formatted, rt::Access::Append)),
              rt::kIoOk);
    rt::write_line(1, "y");
    rt::close_unit(1);
    EXPECT_EQ(bytes(dir_ / "t"), "1\r\nx\r\ny\r\n");
}

TEST_F(Units, UnformattedRecordsOnDisk) {
    const auto o = opts(rt::OpenStatus::Unknown, rt::Form::Unformatted, rt::Access::Sequential);
    ASSERT_EQ(rt::open_unit(2, name("VRAKO1.DFT"), o), rt::kIoOk);
    const std::int32_t word = 40450;
    ASSERT_EQ(rt::write_record(2, &word, 4), rt::kIoOk);
    rt::close_unit(2);
    EXPECT_EQ(bytes(dir_ / "VRAKO1.DFT"), std::string("\x4B\x04\x02\x9E\x00\x00\x04\x82", 8));

    rt::Record big(300);
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i);
    ASSERT_EQ(rt::open_unit(2, name("VRAKO1.DFT"),
                            opts(rt::OpenStatus::Old, rt::Form::Unformatted, rt::Access::Append)),
              rt::kIoOk);
    ASSERT_EQ(rt::write_record(2, big), rt::kIoOk);
    ASSERT_EQ(rt::write_record(2, rt::Record{9}), rt::kIoOk);
    ASSERT_EQ(rt::rewind_unit(2), rt::kIoOk);
    rt::Record r;
    ASSERT_EQ(rt::read_record(2, r), rt::kIoOk);
    EXPECT_EQ(r.size(), 4u);
    ASSERT_EQ(rt::read_record(2, r), rt::kIoOk);
    EXPECT_EQ(r, big);
    ASSERT_EQ(rt::read_record(2, r), rt::kIoOk);
    EXPECT_EQ(r, rt::Record{9});
    EXPECT_EQ(rt::read_record(2, r), rt::kIoEndOfFile);
    ASSERT_EQ(rt::backspace_unit(2), rt::kIoOk);
    ASSERT_EQ(rt::backspace_unit(2), rt::kIoOk);
    ASSERT_EQ(rt::read_record(2, r), rt::kIoOk);
    EXPECT_EQ(r, big);  // backspace walked over the three segments
    rt::close_unit(2);
    EXPECT_EQ(fs::file_size(dir_ / "VRAKO1.DFT"), 8 + 300 + 6 + 3u);

    put(dir_ / "bad", "not framed");
    EXPECT_EQ(rt::open_unit(2, name("bad"), o), rt::kIoBadFraming);
}

TEST_F(Units, DirectRecords) {
    // Record 6 of a 52-byte control file starts at byte 260.
    const auto o = opts(rt::OpenStatus::Unknown, rt::Form::Formatted, rt::Access::Direct, 52);
    ASSERT_EQ(rt::open_unit(3, name("RECHNEN"), o), rt::kIoOk);
    ASSERT_EQ(rt::write_direct(3, 6, "C:\\KORVANE\\W1\\D1\\"), rt::kIoOk);
    EXPECT_EQ(rt::write_direct(3, 1, std::string(53, 'x')), rt::kIoBadRecord);
    EXPECT_EQ(rt::write_direct(3, 0, "x"), rt::kIoBadRecord);
    std::string rec;
    ASSERT_EQ(rt::read_direct(3, 6, rec), rt::kIoOk);
    EXPECT_EQ(rec.size(), 52u);
    EXPECT_EQ(rec.substr(0, 18), "C:\\KORVANE\\W1\\D1\\ ");
    ASSERT_EQ(rt::read_direct(3, 2, rec), rt::kIoOk);
    EXPECT_EQ(rec, std::string(52, ' '));  // records skipped over are blank
    EXPECT_EQ(rt::read_direct(3, 7, rec), rt::kIoEndOfFile);
    rt::close_unit(3);
    const std::string all = bytes(dir_ / "RECHNEN");
    ASSERT_EQ(all.size(), 6 * 52u);
    EXPECT_EQ(all.substr(260, 3), "C:\\");

    // One record as long as the whole file.
    put(dir_ / "whole", "0123456789");
    ASSERT_EQ(
        rt::open_unit(4, name("whole"),
                      opts(rt::OpenStatus::Old, rt::Form::Unformatted, rt::Access::Direct, 10)),
        rt::kIoOk);
    std::vector<std::uint8_t> b;
    ASSERT_EQ(rt::read_direct(4, 1, b), rt::kIoOk);
    EXPECT_EQ(std::string(b.begin(), b.end()), "0123456789");
    EXPECT_EQ(rt::read_direct(4, 2, b), rt::kIoEndOfFile);
    ASSERT_EQ(rt::write_direct(4, 2, std::vector<std::uint8_t>{1, 2}), rt::kIoOk);
    rt::close_unit(4);
    EXPECT_EQ(bytes(dir_ / "whole"), std::string("0123456789\x01\x02", 12) + std::string(8, '\0'));
}

// A direct read takes the record as the file holds it at that moment: what another unit or
// another program wrote since is read, a record cut by the file's end is padded, and a record at
// or beyond the end is the end of the file.
TEST_F(Units, ADirectReadTakesTheRecordAsTheFileHoldsItNow) {
    put(dir_ / "shared", "AAAABBBBCC");
    const auto o = opts(rt::OpenStatus::Old, rt::Form::Formatted, rt::Access::Direct, 4);
    auto reading = o;
    reading.action = rt::Action::Read;
    ASSERT_EQ(rt::open_unit(1, name("shared"), o), rt::kIoOk);
    ASSERT_EQ(rt::open_unit(2, name("shared"), reading), rt::kIoOk);
    std::string rec;
    const auto record = [&](int r) {
        rec = "?";
        const int st = rt::read_direct(2, r, rec);
        return st == rt::kIoOk ? rec : st == rt::kIoEndOfFile ? "end:" + rec : "status";
    };
    EXPECT_EQ(record(1), "AAAA");
    EXPECT_EQ(record(3), "CC  ");
    EXPECT_EQ(record(4), "end:");
    ASSERT_EQ(rt::write_direct(1, 1, "XXXX"), rt::kIoOk);
    EXPECT_EQ(record(1), "XXXX");
    ASSERT_EQ(rt::write_direct(1, 4, "DDDD"), rt::kIoOk);  // the gap to it is blanks
    EXPECT_EQ(record(4), "DDDD");
    EXPECT_EQ(record(3), "CC  ");
    {
        std::fstream other(dir_ / "shared", std::ios::in | std::ios::out | std::ios::binary);
        other.seekp(4);
        other << "YYYY";
    }
    EXPECT_EQ(record(2), "YYYY");
    EXPECT_EQ(record(5), "end:");
    rt::close_unit(2);
    rt::close_unit(1);
    EXPECT_EQ(bytes(dir_ / "shared"), "XXXXYYYYCC  DDDD");
    // Unformatted records are padded with zero bytes.
    put(dir_ / "bytes", "abcdef");
    ASSERT_EQ(
        rt::open_unit(3, name("bytes"),
                      opts(rt::OpenStatus::Old, rt::Form::Unformatted, rt::Access::Direct, 4)),
        rt::kIoOk);
    std::vector<std::uint8_t> b;
    ASSERT_EQ(rt::read_direct(3, 2, b), rt::kIoOk);
    EXPECT_EQ(std::string(b.begin(), b.end()), std::string("ef\0\0", 4));
    rt::close_unit(3);
}

TEST_F(Units, BinaryStream) {
    const auto o = opts(rt::OpenStatus::New, rt::Form::Binary, rt::Access::Sequential);
    ASSERT_EQ(rt::open_unit(5, name("b"), o), rt::kIoOk);
    ASSERT_EQ(rt::write_bytes(5, "abcdef", 6), rt::kIoOk);
    ASSERT_EQ(rt::seek_bytes(5, 2), rt::kIoOk);
    char buf[8] = {};
    std::size_t got = 0;
    ASSERT_EQ(rt::read_bytes(5, buf, 3, got), rt::kIoOk);
    EXPECT_EQ(std::string(buf, 3), "cde");
    EXPECT_EQ(rt::read_bytes(5, buf, 3, got), rt::kIoEndOfFile);
    EXPECT_EQ(got, 1u);
    std::string line;
    EXPECT_EQ(rt::read_line(5, line), rt::kIoWrongMode);
}

TEST_F(Units, DriveLetterAndCaseInsensitiveNames) {
    fs::create_directories(dir_ / "d" / "korvane" / "w3" / "d1");
    put(dir_ / "d" / "korvane" / "w3" / "d1" / "plann", "plan\r\n");
    ASSERT_EQ(rt::open_unit(6, "D:\\KORVANE\\W3\\D1\\PLANN   ",
                            opts(rt::OpenStatus::Old, rt::Form::Formatted, rt::Access::Sequential)),
              rt::kIoOk);
    EXPECT_EQ(rt::unit_path(6), dir_ / "d" / "korvane" / "w3" / "d1" / "plann");
    std::string line;
    ASSERT_EQ(rt::read_line(6, line), rt::kIoOk);
    EXPECT_EQ(line, "plan");
    // A new file is created under the name as written, in the existing folders.
    ASSERT_EQ(rt::open_unit(7, "d:/Korvane/W3/D1/NeuDatei",
                            opts(rt::OpenStatus::New, rt::Form::Formatted, rt::Access::Sequential)),
              rt::kIoOk);
    EXPECT_EQ(rt::unit_path(7), dir_ / "d" / "korvane" / "w3" / "d1" / "NeuDatei");
}

TEST_F(Units, ReadOnlyFileOrFolderCannotBeOpenedForWriting) {
    // Decided by the permission bits, so root is refused too.
    put(dir_ / "d" / "LPOSN", "1\r\n");
    fs::permissions(dir_ / "d" / "LPOSN", fs::perms::owner_read | fs::perms::group_read);
    const auto o = opts(rt::OpenStatus::Unknown, rt::Form::Formatted, rt::Access::Sequential);
    EXPECT_EQ(rt::open_unit(8, "D:\\LPOSN", o), rt::kIoCannotWrite);
    auto ro = o;
    ro.action = rt::Action::Read;
    ASSERT_EQ(rt::open_unit(8, "D:\\lposn", ro), rt::kIoOk);
    EXPECT_EQ(rt::write_line(8, "2"), rt::kIoCannotWrite);
    rt::close_unit(8);
    fs::permissions(dir_ / "d", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(rt::open_unit(8, "D:\\NEU", o), rt::kIoCannotWrite);
}

TEST_F(Units, ProgramEndClosesUnitsAndRunsHooks) {
    rt::set_end_program_throws(true);
    std::vector<int> order;
    const int a = rt::add_end_hook([&] { order.push_back(1); });
    const int b = rt::add_end_hook([&] { order.push_back(2); });
    ASSERT_EQ(
        rt::open_unit(9, name("e"),
                      opts(rt::OpenStatus::Unknown, rt::Form::Formatted, rt::Access::Sequential)),
        rt::kIoOk);
    try {
        rt::end_program(3);
        FAIL() << "end_program returned";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 3);
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
    EXPECT_FALSE(rt::is_unit_open(9));
    rt::remove_end_hook(a);
    rt::remove_end_hook(b);
    rt::set_end_program_throws(false);
}

// A replacing unit writes beside the named file: the named file is replaced whole when the unit
// is closed, and stays as it was when the run fails before the close or the close deletes.
TEST_F(Units, ReplacingUnitPutsItsFileInPlaceOnlyAtItsClose) {
    rt::set_end_program_throws(true);
    const fs::path listing = dir_ / "dat0001.003";
    rt::OpenOptions o = opts(rt::OpenStatus::Unknown, rt::Form::Formatted, rt::Access::Sequential);
    o.replacing = true;
    const struct {
        const char* name;
        int end;  // 0 close, 1 close deleting, 2 failed run, 3 normal end, 4 close of all units
        bool replaced;
    } cases[] = {
        {"closed", 0, true},          {"closed deleting", 1, false}, {"failed run", 2, false},
        {"normal end", 3, true},      {"all units closed", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(listing, "old listing\r\n");
        ASSERT_EQ(rt::open_unit(7, listing.string(), o), rt::kIoOk);
        EXPECT_EQ(rt::unit_path(7), listing);
        ASSERT_EQ(rt::write_line(7, "new listing"), rt::kIoOk);
        EXPECT_EQ(bytes(listing), "old listing\r\n") << "the old listing stays while it is written";
        if (c.end == 0 || c.end == 1) {
            EXPECT_EQ(rt::close_unit(7, c.end == 0), rt::kIoOk);
        } else if (c.end == 4) {
            rt::close_all_units();
        } else {
            EXPECT_THROW(rt::end_program(c.end == 2 ? 1 : 0), rt::ProgramEnded);
        }
        EXPECT_FALSE(rt::is_unit_open(7));
        EXPECT_EQ(bytes(listing), c.replaced ? "new listing\r\n" : "old listing\r\n");
        int files = 0;
        for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
        EXPECT_EQ(files, 1) << "no new file is left beside the listing";
    }
    // A listing that was not there appears only at the close.
    fs::remove(listing);
    ASSERT_EQ(rt::open_unit(7, listing.string(), o), rt::kIoOk);
    EXPECT_FALSE(fs::exists(listing));
    rt::close_unit(7);
    EXPECT_EQ(bytes(listing), "");
    rt::set_end_program_throws(false);
}

// A write that fails (here: above a file-size limit, in a child process of its own) leaves the
// named file as it was and no new file beside it, returns kIoWriteError and notes the file and
// the system's error, for every way of writing a whole file: a replacing unit (the failure met
// by one of the stream's own flushes or by the close), an atomic write, a piece-by-piece file.
TEST_F(Units, AFailedWriteKeepsTheFileAndNotesTheReason) {
    const fs::path listing = dir_ / "dat0001.003";
    const struct {
        const char* name;
        std::size_t bytes;  // written, in one go or in lines of 100
        int way;            // 0 replacing unit, 1 atomic write, 2 piece by piece
    } cases[] = {
        {"replacing unit, full at a flush of its own", 20000, 0},
        {"replacing unit, full at its close", 3000, 0},
        {"atomic write", 3000, 1},
        {"piece by piece", 3000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(listing, "old listing\r\n");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{2048, 2048};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
            const std::string line(98, 'x');
            int status = rt::kIoOk;
            if (c.way == 0) {
                rt::OpenOptions o =
                    opts(rt::OpenStatus::Unknown, rt::Form::Formatted, rt::Access::Sequential);
                o.replacing = true;
                if (rt::open_unit(7, listing.string(), o) != rt::kIoOk) _exit(11);
                for (std::size_t n = 0; n < c.bytes; n += 100) rt::write_line(7, line);
                status = rt::close_unit(7);
            } else if (c.way == 1) {
                status = rt::write_file_atomic(listing, std::string(c.bytes, 'x'));
            } else {
                rt::AtomicFile file(listing);
                for (std::size_t n = 0; n < c.bytes; n += 100) file.write(line + "\r\n");
                status = file.commit();
            }
            const rt::WriteFailure failure = rt::last_write_failure();
            if (status != rt::kIoWriteError) _exit(12);
            if (failure.file != listing) _exit(13);
            if (failure.error != EFBIG) _exit(14);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "10 limit, 11 open, 12 status, 13 file, 14 error";
        EXPECT_EQ(bytes(listing), "old listing\r\n");
        int files = 0;
        for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
        EXPECT_EQ(files, 1) << "no new file is left beside the listing";
    }
    EXPECT_EQ(rt::write_failure_reason(ENOSPC), "Datenträger voll");
    EXPECT_EQ(rt::write_failure_reason(EFBIG), "Datei zu groß");
}

// The new files that killed writes left beside a file go with the next write of that file; a
// live process's new file and other files stay. A folder is listed at the first write into it
// in a run: each way of writing gets a folder of its own, and a second file of the folder loses
// its leftover at its own first write.
TEST_F(Units, NewFilesOfEndedWritersGoWithTheNextWrite) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);  // a process id that no longer runs
    const std::string dead = ".new" + std::to_string(child);
    const std::string live = ".new" + std::to_string(getppid());
    const std::vector<std::string> kept = {"PLANN" + live, "PLANN.new", "PLANN.newer",
                                           "PLANN2" + dead, "dat0001.001" + dead};
    for (bool replacingUnit : {false, true}) {
        SCOPED_TRACE(replacingUnit ? "replacing unit" : "atomic write");
        const fs::path folder = dir_ / (replacingUnit ? "unit" : "atomic");
        fs::create_directories(folder);
        const fs::path plan = folder / "PLANN";
        put(folder / ("PLANN" + dead), "half a plan");
        for (const std::string& n : kept) put(folder / n, "x");
        if (replacingUnit) {
            rt::OpenOptions o = opts(rt::OpenStatus::Unknown, rt::Form::Formatted,
                                     rt::Access::Sequential);
            o.replacing = true;
            ASSERT_EQ(rt::open_unit(7, plan.string(), o), rt::kIoOk);
            rt::close_unit(7);
        } else {
            ASSERT_EQ(rt::write_file_atomic(plan, "plan"), rt::kIoOk);
        }
        EXPECT_FALSE(fs::exists(folder / ("PLANN" + dead)));
        for (const std::string& n : kept) EXPECT_TRUE(fs::exists(folder / n)) << n;
        ASSERT_EQ(rt::write_file_atomic(folder / "PLANN2", "plan 2"), rt::kIoOk);
        EXPECT_FALSE(fs::exists(folder / ("PLANN2" + dead)));
        EXPECT_TRUE(fs::exists(folder / ("dat0001.001" + dead)));
        EXPECT_TRUE(fs::exists(folder / ("PLANN" + live)));
    }
}

}  // namespace
