// The programs on damaged or hostile input, run headless in a suite folder made by suite-setup:
// - VRAKO2 handed a data folder "C:\..\escape\" refuses it with exit 1: the position beside
//   drive C's folder is neither calculated nor locked, and nothing is written there;
// - VRAKO3 and gremul2 handed a data folder that climbs out of drive C or is a host folder say
//   so, naming "arbi" and the folder, end with exit 1 and write nothing there;
// - VRAKO3 on a position whose work file is damaged says so, naming the file, and ends with
//   exit 1 instead of listing it;
// - VRAKO3 on results that are missing, empty, cut or hold a damaged element says so, naming the
//   file, lets the position go and ends with exit 1, leaving the position's earlier listing and
//   its plan entry as they were;
// - VRAKO3 that ends because a file it needs cannot be opened or is write-protected says so,
//   lets the position go and ends with exit 1, leaving the earlier listing and the plan as they
//   were;
// - VRAKO1 on screen settings outside the screen tells the setting and ends with exit 1;
// - VRAKO1 on an empty plan file shows the header mask and ends normally.
//
// By hand: suite-setup DIR --programs BIN, the files as below, then the program in its work
// folder with KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_SCRIPT=script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "program_test_support.h"
#include "runtime/profile.h"
#include "runtime/unformatted.h"

namespace fs = std::filesystem;

namespace {

class BadInputPrograms : public ::testing::Test {
protected:
    fs::path root, programs, data;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-badinput-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program :
             {"VRAKO1", "VRAKO2", "VRAKO3", "gremul2", "STAPEL", "QXMAN.EXE", "Nvedit32"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        Write(root / "run.script", "screen start\nkey Esc\n");
    }

    void TearDown() override { RemoveSuiteFolder(root); }

    fs::path Work() const { return root / "c" / "KORVANE" / "VRAKO"; }

    int Run(const std::string& program) { return RunIn(Work(), program); }
    int RunIn(const fs::path& work, const std::string& program) {
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     root.string() + "/standins.log' '" + programs.string() + "/" + program +
                     "' > '" + root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'");
    }
    std::string Log() { return Read(root / "run.log"); }
    std::string Err() { return Read(root / "err.txt"); }
};

TEST_F(BadInputPrograms, DataFolderAboveTheDriveIsRefused) {
    // The position in a folder beside drive C's folder.
    const fs::path escape = root / "escape";
    fs::create_directories(escape);
    fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "golden" / "ARB1",
                  escape / "dat0001.001");
    std::string arbi = HandOverText("K.731", "QUERSCHNITTE", "VRAKO1");
    const std::size_t at = arbi.find("C:\\KORVANE\\W1\\D1\\");
    ASSERT_NE(at, std::string::npos);
    arbi.replace(at, 17, "C:\\..\\..\\escape\\");
    Write(Work() / "arbi", arbi);
    Write(Work() / "stap", BatchListBytes("K.731"));

    EXPECT_EQ(Run("VRAKO2"), 1) << Err() << Log();
    EXPECT_NE(Log().find("Der Datenordner \"C:\\..\\..\\escape\\\""), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(escape / "pos0001.lck"));
    EXPECT_FALSE(fs::exists(Work() / "ARB8"));
    int files = 0;
    for (const auto& e : fs::directory_iterator(escape)) {
        ++files;
        EXPECT_EQ(e.path().filename(), "dat0001.001");
    }
    EXPECT_EQ(files, 1);
}

// A hand-over file whose data folder climbs out of drive C, or is a folder of the host, names a
// copy of the project beside the suite: VRAKO3 and gremul2 tell the folder and "arbi", end with
// exit 1 and write nothing there (no lock, no plan, no listing, no picture) nor hand anything to
// the viewer.
TEST_F(BadInputPrograms, HandedOverDataFolderOffTheDriveIsRefused) {
    const fs::path escape = root / "esc";
    fs::copy(data, escape, fs::copy_options::recursive);
    // Results for VRAKO3 in its work folder, so that nothing but the folder stops the listing.
    fs::copy_file(data / "dat0001.001", Work() / "ARB1", fs::copy_options::overwrite_existing);
    ASSERT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/rc-calc '" + Work().string() + "' > '" +
                    root.string() + "/calc.out'"),
              0)
        << Read(root / "calc.out");
    const auto folderState = [&] {
        std::string state;
        for (const auto& e : fs::directory_iterator(escape))
            state += e.path().filename().string() + " " +
                     std::to_string(std::hash<std::string>()(Read(e.path()))) + "\n";
        return state;
    };
    const std::string before = folderState();
    const struct {
        const char* program;
        const char* work;
        const char* family;
        const char* title;
        const char* input;
    } programsRun[] = {{"VRAKO3", "VRAKO", "K.731", "QUERSCHNITTE", "VRAKO1"},
                       {"gremul2", "GREMUL", "K.385", "STAHLSTUETZEN", "GREMUL1"}};
    for (const auto& p : programsRun) {
        const fs::path work = root / "c" / "KORVANE" / p.work;
        for (const std::string& folder : {std::string("..\\..\\..\\esc\\"), escape.string() + "/"}) {
            SCOPED_TRACE(std::string(p.program) + " " + folder);
            fs::remove(root / "run.log");
            fs::remove(root / "standins.log");
            std::string arbi = HandOverText(p.family, p.title, p.input, "    4");
            const std::size_t at = arbi.find("C:\\KORVANE\\W1\\D1\\");
            ASSERT_NE(at, std::string::npos);
            arbi.replace(at, 17, folder);
            Write(work / "arbi", arbi);
            Write(work / "stap", BatchListBytes(p.family));
            EXPECT_EQ(RunIn(work, p.program), 1) << Err() << Log();
            const std::string told = "message box: Fehler | Der Datenordner \"" + folder +
                                     "\" in C:\\KORVANE\\" + p.work + "\\arbi ist ungültig";
            EXPECT_NE(Log().find(told), std::string::npos) << told << "\n" << Log();
            EXPECT_EQ(folderState(), before) << "nothing is written beside the suite";
            EXPECT_EQ(Read(root / "standins.log").find("Nvedit32"), std::string::npos);
        }
    }
}

TEST_F(BadInputPrograms, DamagedWorkFileIsToldAndNotListed) {
    // A work file whose element claims 2000 cells in a store of 9.
    fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "rc" / "section" / "tests" / "data" /
                      "element_beyond_store.arb1",
                  data / "dat0001.001", fs::copy_options::overwrite_existing);
    fs::copy_file(data / "dat0001.001", Work() / "ARB1", fs::copy_options::overwrite_existing);
    Write(Work() / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1"));
    Write(Work() / "stap", BatchListBytes("K.731"));

    EXPECT_EQ(Run("VRAKO3"), 1) << Err() << Log();
    EXPECT_NE(Log().find("Die Eingabe der Position ist beschädigt"), std::string::npos) << Log();
    EXPECT_NE(Log().find("ARB1"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(data / "dat0001.003")) << "no listing of the damaged input";
}

TEST_F(BadInputPrograms, MissingOrDamagedResultsAreToldAndTheListingKept) {
    // The example position calculated and listed once: its listing, its plan entry, its results.
    Write(Work() / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
    Write(Work() / "stap", BatchListBytes("K.731"));
    ASSERT_EQ(Run("VRAKO2"), 0) << Err() << Log();
    for (int k = 0; k < 600 && Read(root / "standins.log").find("Nvedit32") == std::string::npos;
         ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string listing = Read(data / "dat0001.003"), plan = Read(data / "PLANN");
    const std::string results = Read(Work() / "ARB8");
    ASSERT_GT(listing.size(), 1000u) << Log();
    ASSERT_GT(results.size(), 200u);
    ASSERT_EQ(plan.at(2), '1') << "the plan marks the listing";

    const struct {
        const char* name;
        bool present;
        std::size_t bytes;
        const char* told;
    } cases[] = {
        {"missing", false, 0, "Die Ergebnisse der Berechnung fehlen"},
        {"empty", true, 0, "Die Ergebnisse der Berechnung sind beschädigt"},
        {"cut to 100 bytes", true, 100, "Die Ergebnisse der Berechnung sind beschädigt"},
        {"an element's key reaching behind the element", true, std::string::npos,
         "Die Ergebnisse der Berechnung sind beschädigt"},
    };
    // The results with the info word of their second element changed (4 bytes): its key
    // length of 200 cells reaches far behind the element's end.
    std::string damaged;
    {
        std::vector<rt::Record> records;
        ASSERT_EQ(rt::decode_unformatted(std::vector<std::uint8_t>(results.begin(), results.end()),
                                         records),
                  rt::kIoOk);
        ASSERT_EQ(records.size(), 2u);
        rt::Record& cells = records[1];
        const auto half = [&](std::size_t cell, int k) {  // 16-bit integer k (0, 1) of a cell
            const std::size_t at = (cell - 1) * 4 + 2 * static_cast<std::size_t>(k);
            return static_cast<int>(cells.at(at) | (cells.at(at + 1) << 8));
        };
        ASSERT_EQ(half(1, 0), 19) << "an element at cell 1";
        const std::size_t second = 1 + 4 + 2 * half(2, 1) + half(3, 0);  // P + 4 + 2X + L
        ASSERT_EQ(half(second, 0), 19) << "the second element follows the first";
        const std::size_t info = second + 4 + 2 * half(second + 1, 1);
        ASSERT_LT(half(second + 2, 0), 200) << "the element is shorter than the key";
        for (std::uint8_t& b : std::span(cells).subspan((info - 1) * 4, 4)) b = 0;
        cells[(info - 1) * 4] = 200;
        const std::vector<std::uint8_t> bytes = rt::encode_unformatted(records);
        damaged.assign(bytes.begin(), bytes.end());
        ASSERT_EQ(damaged.size(), results.size());
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "run.log");
        fs::remove(Work() / "ARB8");
        if (c.present)
            Write(Work() / "ARB8", c.bytes == std::string::npos ? damaged : results.substr(0, c.bytes));
        Write(Work() / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
        EXPECT_EQ(Run("VRAKO3"), 1) << Err() << Log();
        EXPECT_NE(Log().find(std::string("message box: Fehler | ") + c.told), std::string::npos)
            << Log();
        EXPECT_NE(Log().find("ARB8. Die Position wird nicht gelistet."), std::string::npos)
            << Log();
        EXPECT_EQ(Read(data / "dat0001.003"), listing) << "the earlier listing stays";
        EXPECT_EQ(Read(data / "PLANN"), plan);
        EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the position is let go";
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos)
                << e.path().filename();
    }
}

TEST_F(BadInputPrograms, AFileThatCannotBeOpenedEndsTheListingWithoutItsLock) {
    // An earlier listing of the position, and its plan as suite-setup left it.
    const std::string listing = "earlier listing of position 1\r\n";
    Write(data / "dat0001.003", listing);
    const std::string plan = Read(data / "PLANN");
    ASSERT_FALSE(plan.empty());

    const struct {
        const char* name;
        bool writeProtected;  // else: the position's input is gone, in the project and the work folder
        const char* told;  // in the log of the message shown; the framed message of a
                           // write-protected file is a mask of its own
    } cases[] = {
        {"input missing", false, "kann nicht geöffnet werden"},
        {"input write-protected", true, nullptr},
    };
    const std::string input = Read(data / "dat0001.001");
    ASSERT_FALSE(input.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "run.log");
        fs::remove(Work() / "ARB1");
        fs::remove(data / "dat0001.001");
        if (c.writeProtected) {
            Write(data / "dat0001.001", input);
            fs::permissions(data / "dat0001.001", fs::perms::owner_read | fs::perms::group_read |
                                                      fs::perms::others_read);
        }
        Write(Work() / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
        Write(Work() / "stap", BatchListBytes("K.731"));
        EXPECT_EQ(Run("VRAKO3"), 1) << Err() << Log();
        if (c.told) {
            EXPECT_NE(Log().find(c.told), std::string::npos) << Log();
        }
        EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the position is let go";
        EXPECT_EQ(Read(data / "dat0001.003"), listing) << "the earlier listing stays";
        EXPECT_EQ(Read(data / "PLANN"), plan);
        if (fs::exists(data / "dat0001.001"))
            fs::permissions(data / "dat0001.001", fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(BadInputPrograms, ScreenSettingsOutsideTheScreenAreTold) {
    // Screen class 0, which the display never lowers, so the program reads the window size as
    // the file gives it.
    rt::profile_write_string((root / "settings" / "korvane.ini").string(), "Graphic", "Res", "0");
    rt::profile_write_string((root / "settings" / "korvane.ini").string(), "Graphic", "xpixels",
                             "0");
    EXPECT_EQ(Run("VRAKO1"), 1) << Err() << Log();
    EXPECT_NE(Log().find("korvane.ini: [Graphic] xpixels=0"), std::string::npos) << Log();
}

TEST_F(BadInputPrograms, EmptyPlanFileShowsTheHeaderMask) {
    Write(data / "PLANN", "");
    EXPECT_EQ(Run("VRAKO1"), 0) << Err() << Log();
    EXPECT_NE(Read(root / "start.txt").find("PROJEKT UND AKTION"), std::string::npos);
}

}  // namespace
