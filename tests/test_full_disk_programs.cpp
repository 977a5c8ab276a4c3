// VRAKO3 on a disk that fills while it lists: the example position calculated once, then listed
// again with only a few kilobytes left on the drive's file system (a small tmpfs of its own,
// where the test runs as root), or with a limit on the size of any file it writes (RLIMIT_FSIZE,
// which also serves where no file system can be mounted). A write that fails is told with the
// file's name and the system's reason ("Datenträger voll" for a full disk, "Datei zu groß" for a
// file above the limit), and the program ends with exit 1: the earlier listing and the plan stay
// as they were, no new file is left beside them, the position is let go and nothing goes to the
// viewer. A run that had room enough lists whole and ends with exit 0. The limit's signal ends
// no program of the chain: without the shell's help a file above the limit is told the same way,
// and the viewer, which cannot write the listing's PDF, says so and keeps the old PDF.
//
// By hand: suite-setup DIR --programs BIN on a small file system, calculate position 1 with
// VRAKO2 (arbi and stap as below), fill the file system up to a few kilobytes, then in
// DIR/c/KORVANE/VRAKO: KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless BIN/VRAKO3
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

class FullDiskPrograms : public SuiteFolderTest {
protected:
    fs::path mountPoint;
    bool mounted = false;

    void TearDown() override {
        // A suite folder beside the drive of its own is removed as any other.
        const bool inside = !mountPoint.empty() && !root.empty() &&
                            root.string().rfind(mountPoint.string(), 0) == 0;
        if (!inside && !root.empty()) RemoveSuiteFolder(root);
        if (!mounted) {
            std::error_code ec;
            if (!mountPoint.empty()) fs::remove_all(mountPoint, ec);
            return;
        }
        // The viewer's stand-in that a whole run started may still work in the folder.
        bool unmounted = false;
        for (int k = 0; k < 200 && !unmounted; ++k) {
            unmounted = Shell("umount '" + mountPoint.string() + "' 2> /dev/null") == 0;
            if (!unmounted) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!unmounted) Shell("umount -l '" + mountPoint.string() + "'");
        std::error_code ec;
        fs::remove_all(mountPoint, ec);
    }

    // The suite folder in base, with the example position calculated and listed once, then an
    // earlier listing of other text, so that a listing put in place shows.
    void Prepare(const fs::path& base = {}) {
        MakeSuiteFolder("fulldisk", {"VRAKO2", "VRAKO3", "STAPEL", "QXMAN.EXE", "Nvedit32"}, base);
        if (HasFatalFailure()) return;
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / "sberr.msk",
                      work / "sberr.msk", fs::copy_options::overwrite_existing);
        Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
        Write(work / "stap", BatchListBytes("K.731"));
        ASSERT_EQ(RunProgram("VRAKO2", kScript), 0) << Err() << Log();
        // The chain ends with the viewer's stand-in, which writes beside the listing.
        for (int k = 0; k < 600 && Read(log).find("Nvedit32") == std::string::npos; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(fs::exists(work / "ARB8"));
        ASSERT_TRUE(fs::exists(data / "dat0001.003"));
        Write(data / "dat0001.003", "the earlier listing\r\n");
    }

    static constexpr const char* kScript = "clock 2026-01-01 12:00:00\n";
    std::string Log() { return Read(root / "run.log"); }
    std::string Err() { return Read(root / "err.txt"); }

// VRAKO3 on the calculated position, from the files as they were before; "" when the run
    // listed whole, else the file its message names.
    std::string ListAgain(const std::map<std::string, std::string>& dataBefore,
                          const std::map<std::string, std::string>& workBefore,
                          const std::string& reason, const std::function<void()>& squeeze,
                          const std::string& limit = "") {
        fs::remove(root / "filler");
        Restore(data, dataBefore);
        Restore(work, workBefore);
        fs::remove(root / "run.log");
        fs::remove(log);
        squeeze();
        const int code = RunProgram("VRAKO3", kScript, limit);
        fs::remove(root / "filler");
        const std::string log = Log();
        const std::string told = "message box: Fehler | Die Datei ";
        const std::size_t at = log.find(told);
        if (code == 0) {
            EXPECT_EQ(at, std::string::npos) << log;
            EXPECT_NE(Read(data / "dat0001.003"), dataBefore.at("dat0001.003"));
            return "";
        }
        EXPECT_EQ(code, 1) << Err() << log;
        EXPECT_NE(at, std::string::npos) << log;
        if (at == std::string::npos) return "?";
        const std::size_t end = log.find(" kann nicht geschrieben werden: ", at);
        EXPECT_NE(end, std::string::npos) << log;
        if (end == std::string::npos) return "?";
        EXPECT_EQ(log.find(" kann nicht geschrieben werden: " + reason + ". |", end), end) << log;
        EXPECT_EQ(Read(data / "dat0001.003"), dataBefore.at("dat0001.003"))
            << "the earlier listing stays";
        EXPECT_EQ(Read(data / "PLANN"), dataBefore.at("PLANN"));
        EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the position is let go";
        for (const fs::path& folder : {data, work})
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos)
                    << e.path();
        EXPECT_EQ(Read(log).find("Nvedit32"), std::string::npos)
            << "nothing goes to the viewer";
        return log.substr(at + told.size(), end - at - told.size());
    }
};

// A drive of its own, filled up to 8 to 36 kilobytes: every amount that cannot hold the run's
// files ends it with the name of the file that did not fit, the listing's picture (a PNG)
// among them.
TEST_F(FullDiskPrograms, AFullDiskIsToldAndTheListingKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file system of its own needs root";
    mountPoint = fs::temp_directory_path() / ("korvane-fulldisk-" + std::to_string(::getpid()));
    fs::create_directories(mountPoint);
    if (Shell("mount -t tmpfs -o size=4m tmpfs '" + mountPoint.string() + "' 2> /dev/null") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    mounted = true;
    Prepare(mountPoint);
    if (HasFatalFailure()) return;
    const auto dataBefore = RawFiles(data), workBefore = RawFiles(work);

    std::vector<std::string> failed;
    bool whole = false;
    for (int kilobytes = 8; kilobytes <= 36 && !whole; kilobytes += 4) {
        SCOPED_TRACE(std::to_string(kilobytes) + " KB free");
        const std::string file = ListAgain(dataBefore, workBefore, "Datenträger voll", [&] {
            // The free room of the file system, less what is to stay free, taken by one file.
            const fs::space_info space = fs::space(mountPoint);
            const std::uintmax_t keep = static_cast<std::uintmax_t>(kilobytes) * 1024;
            ASSERT_GT(space.available, keep);
            ASSERT_EQ(Shell("fallocate -l " + std::to_string(space.available - keep) + " '" +
                            (root / "filler").string() + "'"),
                          0);
        });
        if (file.empty())
            whole = true;
        else
            failed.push_back(file);
    }
    EXPECT_TRUE(whole) << "a run with room enough lists whole";
    ASSERT_FALSE(failed.empty());
    bool picture = false;
    for (const std::string& f : failed) picture = picture || f.ends_with(".png");
    EXPECT_TRUE(picture) << "the picture's PNG is among the files that did not fit";
}

// Every file the program writes limited to 8 kilobytes: the listing's picture (a PNG of about
// 12 kilobytes) cannot be written whole.
TEST_F(FullDiskPrograms, AFileAboveTheSizeLimitIsToldAndTheListingKept) {
    Prepare();
    if (HasFatalFailure()) return;
    const auto dataBefore = RawFiles(data), workBefore = RawFiles(work);
    // The shell ignores the signal of a file above the limit, so the write fails with EFBIG.
    const std::string file = ListAgain(dataBefore, workBefore, "Datei zu groß", [] {},
                                       "trap '' XFSZ && prlimit --fsize=8192 env");
    EXPECT_TRUE(file.ends_with(".png")) << file;
}

// The limit as a plain shell's "ulimit -f" sets it, its signal not ignored: 3,000 bytes hold
// neither the listing (4.5 KB) nor its picture's PNG (12 KB), and VRAKO3 tells the file; 20,000
// bytes hold all of VRAKO3's files, and the viewer it starts cannot write the PDF (30 KB).
TEST_F(FullDiskPrograms, TheSizeLimitsSignalEndsNoProgramOfTheChain) {
    Prepare();
    if (HasFatalFailure()) return;
    Write(data / "dat0001.003.pdf", "the earlier PDF");
    const auto dataBefore = RawFiles(data), workBefore = RawFiles(work);
    // The shell of the test starts with the signal's own action, whatever the test had.
    struct sigaction standard {}, old {};
    standard.sa_handler = SIG_DFL;
    sigaction(SIGXFSZ, &standard, &old);

    const std::string file =
        ListAgain(dataBefore, workBefore, "Datei zu groß", [] {}, "prlimit --fsize=3000 env");
    EXPECT_TRUE(file.ends_with(".png") || file.ends_with(".003")) << file;

    EXPECT_EQ(ListAgain(dataBefore, workBefore, "", [] {}, "prlimit --fsize=20000 env"), "");
    for (int k = 0; k < 600 && Read(log).find("Nvedit32") == std::string::npos; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(Read(log).find("| PDF not written: " + (data / "dat0001.003.pdf").string() +
                             ": Datei zu groß\n"),
              std::string::npos)
        << Read(log);
    EXPECT_EQ(Read(data / "dat0001.003.pdf"), "the earlier PDF");
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
    sigaction(SIGXFSZ, &old, nullptr);
}

// The plan of the project on a drive of its own that is full (its file a link there, as a user
// may keep it), so that the position's files fit and only the plan cannot be written; without
// root its folder is write-protected instead. A save that cannot write the plan is undone and
// told: VRAKO1 ends with exit 1, saying that the plan cannot be written, why, and that the
// position is not saved; the project's files are as before the save (a new position's files are
// gone, an existing one's files are the old ones), nothing new is left beside them, and the plan
// is unchanged. An existing position is not even taken up: taking it up writes the user into
// its record, and that write is told alike. With room again, the new position is saved under the
// number the failed save had.
TEST_F(FullDiskPrograms, APlanThatCannotBeWrittenUndoesTheSave) {
    MakeSuiteFolder("fullplan", {"VRAKO1", "VRAKO2", "VRAKO3", "STAPEL", "QXMAN.EXE", "Nvedit32"});
    if (HasFatalFailure()) return;
    mountPoint = fs::temp_directory_path() / ("korvane-fullplan-" + std::to_string(::getpid()));
    fs::create_directories(mountPoint);
    const bool asRoot = ::geteuid() == 0;
    std::string reason = "Zugriff verweigert";
    if (asRoot) {
        if (Shell("mount -t tmpfs -o size=64k tmpfs '" + mountPoint.string() + "' 2> /dev/null") !=
            0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        mounted = true;
        reason = "Datenträger voll";
    }
    const fs::path plan = mountPoint / "PLANN";
    fs::copy_file(data / "PLANN", plan);
    fs::remove(data / "PLANN");
    fs::create_symlink(plan, data / "PLANN");
    const std::string planBefore = Read(plan);
    const auto dataBefore = RawFiles(data);
    const auto squeeze = [&] {
        if (asRoot) {
            const fs::space_info space = fs::space(mountPoint);
            if (space.available > 0) {
                ASSERT_EQ(Shell("fallocate -l " + std::to_string(space.available) + " '" +
                                (mountPoint / "filler").string() + "'"),
                          0);
            }
        } else {
            fs::permissions(mountPoint, fs::perms::owner_write | fs::perms::group_write |
                                            fs::perms::others_write,
                            fs::perm_options::remove);
        }
    };
    const auto release = [&] {
        fs::remove(mountPoint / "filler");
        fs::permissions(mountPoint, fs::perms::owner_write, fs::perm_options::add);
    };
    const fs::path examples = fs::path(KORVANE_SOURCE_DIR) / "data" / "examples" / "vrako";
    struct Case {
        const char* script;
        const char* after;  // what the message says after the reason
    } cases[] = {{"new_position.script", ". Die Position \"BALKEN 1\" ist nicht gespeichert; das "
                                         "Projekt ist, wie es vor dem Speichern war. | ok"},
                 {"cuts_and_bars.script", ". | ok"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove(root / "run.log");
        squeeze();
        const int code = RunProgram("VRAKO1", Read(examples / c.script));
        release();
        EXPECT_EQ(code, 1) << Err() << Log();
        const std::string told = std::string("message box: Fehler | Die Datei C:\\KORVANE\\W1\\D1\\") +
                                 "PLANN kann nicht geschrieben werden: " + reason + c.after;
        EXPECT_NE(Log().find(told), std::string::npos) << Log();
        EXPECT_EQ(RawFiles(data), dataBefore) << "the project's files as before the save";
        EXPECT_EQ(Read(plan), planBefore);
        for (const auto& e : fs::directory_iterator(mountPoint))
            EXPECT_EQ(e.path().filename(), "PLANN") << e.path();
        EXPECT_FALSE(fs::exists(data / "pos0001.lck"));
    }
    // With room again: saved, as position 3 (the first free slot, which the failed save had),
    // then put on the batch list, calculated and listed.
    fs::remove(root / "run.log");
    ASSERT_EQ(RunProgram("VRAKO1", Read(examples / "new_position.script")), 0) << Err() << Log();
    for (int k = 0; k < 600 && Read(log).find("Nvedit32") == std::string::npos; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Read(plan).substr(800 + 345, 16), Fixed("BALKEN 1", 16));
    EXPECT_TRUE(fs::exists(data / "dat0003.001"));
    EXPECT_TRUE(fs::is_symlink(data / "PLANN")) << "the user's link stays";
}

// A number whose files are still in the data folder (as a save that ended before it reached the
// plan leaves them) is not given to a new position: BALKEN 1 becomes position 4, and position 3's
// files stay as they were.
TEST_F(FullDiskPrograms, ANewPositionTakesNoNumberWhoseFilesExist) {
    MakeSuiteFolder("numbers", {"VRAKO1", "VRAKO2", "VRAKO3", "STAPEL", "QXMAN.EXE", "Nvedit32"});
    if (HasFatalFailure()) return;
    Write(data / "dat0003.001", "the input of a save that did not reach the plan");
    Write(data / "dat0003.000", "its description");
    const std::string planBefore = Read(data / "PLANN");
    ASSERT_EQ(planBefore.size(), 800u);
    const fs::path examples = fs::path(KORVANE_SOURCE_DIR) / "data" / "examples" / "vrako";
    ASSERT_EQ(RunProgram("VRAKO1", Read(examples / "new_position.script")), 0) << Err() << Log();
    for (int k = 0; k < 600 && Read(log).find("Nvedit32") == std::string::npos; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string plan = Read(data / "PLANN");
    ASSERT_EQ(plan.size(), 1600u);
    EXPECT_EQ(plan.substr(0, 800), planBefore.substr(0, 800));
    EXPECT_EQ(plan.substr(800 + 345, 21), std::string(21, ' ')) << "slot 3 stays free";
    EXPECT_EQ(plan.substr(1200 + 345, 21), Fixed("BALKEN 1", 16) + "K.731");
    EXPECT_EQ(Read(data / "dat0003.001"), "the input of a save that did not reach the plan");
    EXPECT_EQ(Read(data / "dat0003.000"), "its description");
    EXPECT_TRUE(fs::exists(data / "dat0004.001"));
    EXPECT_TRUE(fs::exists(data / "dat0004.003")) << "calculated and listed";
}

// The hand-over files of VRAKO1's header mask on a full disk: each in its turn is a link (as a
// user may make one) to a file on a small file system of its own that is full, and the user
// asks for the output of position POS1. The last position and the settings' picture window only
// spare a choice or follow the next picture: a note names the file and the reason, and the
// output goes to the viewer. The batch control is what the next program starts from: the
// program says so and ends with exit 1, and nothing goes to the viewer. Each file keeps what
// it held.
class FullDiskHandOver : public SuiteFolderTest {
protected:
    fs::path mountPoint;
    bool mounted = false;
    void TearDown() override {
        if (mounted) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (Shell("umount '" + mountPoint.string() + "' 2> /dev/null") != 0)
                Shell("umount -l '" + mountPoint.string() + "'");
        }
        std::error_code ec;
        fs::remove_all(mountPoint, ec);
        if (!root.empty()) RemoveSuiteFolder(root);
    }
};

TEST_F(FullDiskHandOver, AHandOverFileOnAFullDiskIsTold) {
    if (::geteuid() != 0) GTEST_SKIP() << "a file system of its own needs root";
    mountPoint = fs::temp_directory_path() / ("korvane-fullhandover-" + std::to_string(::getpid()));
    fs::create_directories(mountPoint);
    if (Shell("mount -t tmpfs -o size=64k tmpfs '" + mountPoint.string() + "' 2> /dev/null") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    mounted = true;
    struct Case {
        const char* file;   // in the suite folder
        const char* title;  // of the message
        const char* after;  // what follows, as the message says it
        int code;
        bool viewer;
    };
    const Case cases[] = {
        {"c/KORVANE/W1/D1/LPOSN", "Bemerkung",
         " Beim nächsten Start wird eine frühere Position als letzte angeboten.", 0, true},
        {"c/KORVANE/VRAKO/bconf", "Bemerkung", " Die Bildeinstellungen bleiben, wie sie waren.",
         0, true},
        {"c/KORVANE/VRAKO/stapcom", "Fehler", "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MakeSuiteFolder("fullhandover", {"VRAKO1", "QXMAN.EXE", "Nvedit32"});
        if (HasFatalFailure()) return;
        // The file on the full file system, and a link to it in its place.
        const fs::path named = root / c.file;
        const fs::path target = mountPoint / named.filename();
        for (const auto& e : fs::directory_iterator(mountPoint)) fs::remove(e.path());
        fs::copy_file(named, target);
        const std::string held = Read(target);
        fs::remove(named);
        fs::create_symlink(target, named);
        const fs::space_info space = fs::space(mountPoint);
        ASSERT_EQ(Shell("fallocate -l " + std::to_string(space.available) + " '" +
                        (mountPoint / "filler").string() + "' 2> /dev/null || dd if=/dev/zero of='" +
                        (mountPoint / "filler").string() + "' bs=1k 2> /dev/null; true"),
                  0);

        EXPECT_EQ(RunProgram("VRAKO1", "type 4\ntype POS1\nkey Enter\n"), c.code)
            << Read(root / "err.txt");
        const std::string told = "message box: " + std::string(c.title) + " | Die Datei " +
                                 target.string() +
                                 " kann nicht geschrieben werden: Datenträger voll." + c.after +
                                 " |";
        const std::string messages = Read(root / "run.log");
        EXPECT_NE(messages.find(told), std::string::npos) << told << "\n" << messages;
        EXPECT_EQ(Read(target), held) << "the file keeps what it held";
        EXPECT_TRUE(fs::is_symlink(named));
        for (int k = 0; k < 100 && c.viewer && Read(log).find("Nvedit32") == std::string::npos; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(Read(log).find("Nvedit32") != std::string::npos, c.viewer) << Read(log);
        for (const auto& e : fs::directory_iterator(mountPoint))
            EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
        RemoveSuiteFolder(root);
        root.clear();
    }
}

}  // namespace
