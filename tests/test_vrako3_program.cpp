// VRAKO2 and then VRAKO3 run headless in a suite folder made by suite-setup, on the example
// position handed over in "arbi": the calculation hands over to the listing program, which writes
// the position's listing file with the position header and the input listing, marks the listing
// in the plan entry, hands "arbi" on to the batch program with the project's data folder, releases
// the position and starts the text viewer on the listing.
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO2, VRAKO3, STAPEL, Nvedit32), put the
// golden ARB1 as W1/D1/dat0001.001, a description as W1/D1/dat0001.000, data/masks/sberr.msk into
// VRAKO, write VRAKO/arbi and VRAKO/stap as below, then in DIR/c/KORVANE/VRAKO:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_STANDIN_LOG=DIR/log BIN/VRAKO2
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

class Vrako3Program : public ::testing::Test {
protected:
    fs::path root, programs, data, work, log;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-vrako3-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"VRAKO2", "VRAKO3", "STAPEL", "Nvedit32"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "VRAKO";
        log = root / "standins.log";
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "golden" / "ARB1",
                      data / "dat0001.001", fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "masks" / "sberr.msk",
                      work / "sberr.msk", fs::copy_options::overwrite_existing);
        std::string description = Fixed("Stuetze im Erdgeschoss, Achse B/3", 66) + "\r\n";
        for (int k = 2; k <= 25; ++k) description += std::string(66, ' ') + "\r\n";
        Write(data / "dat0001.000", description);
        WriteHandOver();
        WriteBatchList();
    }

    void TearDown() override { fs::remove_all(root); }

    // "arbi" for position 1 "STUETZE 1" of project 1.
    void WriteHandOver() {
        Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1", "    4"));
    }

    void WriteBatchList() { Write(work / "stap", BatchListBytes("K.731")); }

    int RunVrako2() {
        Write(root / "run.script", "");
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     log.string() + "' '" + programs.string() + "/VRAKO2' > '" + root.string() +
                     "/out.txt' 2> '" + root.string() + "/err.txt'");
    }

    // The stand-ins' log once it holds the text (the chain's programs run on their own).
    std::string WaitForLog(const std::string& text) {
        for (int k = 0; k < 600 && Read(log).find(text) == std::string::npos; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Read(log);
    }
};

TEST_F(Vrako3Program, CalculatedPositionIsListedMarkedInThePlanAndShownInTheViewer) {
    ASSERT_EQ(RunVrako2(), 0) << Read(root / "err.txt");
    const std::string viewer = WaitForLog("Nvedit32");
    ASSERT_NE(viewer.find("Nvedit32"), std::string::npos) << viewer << Read(root / "err.txt");
    EXPECT_NE(viewer.find("\"/pos\" \"STUETZE 1\""), std::string::npos) << viewer;
    EXPECT_EQ(viewer.find("STAPEL"), std::string::npos) << "not a batch run: no batch program";

    // The listing file: the position header with its description, then the results' frame.
    const std::vector<std::string> listing = Lines(Read(data / "dat0001.003"));
    ASSERT_GE(listing.size(), 10u);
    EXPECT_EQ(listing[0], "\\   1   0   1 ");
    EXPECT_EQ(listing[1], "\\  30   0  21POSITIONSBESCHREIBUNG");
    EXPECT_EQ(listing[4].rfind("POS.: STUETZE 1   STAHLBETONNACHWEISE-DIN", 0), 0u) << listing[4];
    EXPECT_EQ(listing[8], "Stuetze im Erdgeschoss, Achse B/3");
    const std::string all = Read(data / "dat0001.003");
    const std::size_t results = all.find("\\  23   2   1 ");
    ASSERT_NE(results, std::string::npos) << "the results follow the input";
    EXPECT_EQ(listing.back(), "\\   2   0   1 ");

    // The plan record: the listing file is there, the first status integer is 0.
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 400u);
    EXPECT_EQ(plan.substr(0, 3), "101");
    EXPECT_EQ(plan.substr(20, 5), "    0");

    // "arbi" for the batch program: the data folder and "STAPEL.EXE"; the lock is released.
    const std::vector<std::string> arbi = Lines(Read(work / "arbi"));
    ASSERT_GE(arbi.size(), 20u);
    EXPECT_EQ(arbi[17].rfind("C:\\KORVANE\\W1\\D1\\", 0), 0u) << arbi[17];
    EXPECT_EQ(arbi[18].rfind("STAPEL.EXE", 0), 0u) << arbi[18];
    EXPECT_FALSE(fs::exists(data / "pos0001.lck"));
}

}  // namespace
