// VRAKO2 run headless in a suite folder made by suite-setup, on a position of project 1 handed
// over in "arbi" as the batch list leaves it: an error-free run writes ARB8 and the protocol and
// asks for the listing program VRAKO3; a run whose calculation fails hands back to "STAPEL"; a
// position that another user holds is not calculated. The program folder of the run holds only
// VRAKO2, the batch program's stand-in and one for VRAKO3 that records its call and ends, so that
// what the chain asked to start shows in the stand-ins' log.
//
// By hand: suite-setup DIR --programs BIN, put the position's ARB1 as W1/D1/dat0001.001, write
// VRAKO/arbi and VRAKO/stap as below, then in DIR/c/KORVANE/VRAKO:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless BIN/VRAKO2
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

const std::string kDone = " .............BEARBEITUNG BEENDET.............";
const std::string kFailed = " ........... BEARBEITUNG MIT FEHLER .......";

std::string LastLine(const fs::path& path) {
    std::istringstream in(Read(path));
    std::string line, last;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) last = line;
    }
    return last;
}

class Vrako2Program : public SuiteFolderTest {
protected:
    void SetUp() override {
        MakeSuiteFolder("vrako2", {"VRAKO2", "STAPEL"});
        Write(programs / "VRAKO3", "#!/bin/sh\necho VRAKO3 \"$@\" >> \"$KORVANE_STANDIN_LOG\"\n");
        fs::permissions(programs / "VRAKO3", fs::perms::owner_all);
        WriteHandOver();
        WriteBatchList();
    }

    // "arbi" for position 1 "STUETZE 1" of project 1, written by the input program's batch list.
    void WriteHandOver() { Write(work / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1")); }

    // "stap": the position as the batch's only, taken into work.
    void WriteBatchList() { Write(work / "stap", BatchListBytes("K.731")); }

    int RunVrako2(const std::string& script = "") { return RunProgram("VRAKO2", script); }

    // The stand-ins' log once it holds a line with the text (the stand-in runs on its own).
    std::string WaitForLog(const std::string& text) {
        for (int k = 0; k < 200 && Read(log).find(text) == std::string::npos; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Read(log);
    }

    std::string Err() { return Read(root / "err.txt"); }
};

TEST_F(Vrako2Program, ErrorFreeRunWritesResultsAndAsksForTheListingProgram) {
    const fs::path golden = fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "golden" / "ARB1";
    fs::copy_file(golden, data / "dat0001.001", fs::copy_options::overwrite_existing);
    const std::string handOver = Read(work / "arbi");

    ASSERT_EQ(RunVrako2(), 0) << Err();

    // The work file, the calculation's files and "PROINF".
    EXPECT_EQ(Read(work / "arb1"), Read(golden));
    EXPECT_EQ(Read(work / "PROINF"), "ARB1\r\n");
    EXPECT_EQ(LastLine(work / "ARB8.LST"), kDone);
    // ARB8 as the calculation writes it for the same input on its own.
    const fs::path alone = root / "alone";
    fs::create_directories(alone);
    fs::copy_file(golden, alone / "ARB1");
    ASSERT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/rc-calc '" + alone.string() + "' > /dev/null"),
              0);
    ASSERT_TRUE(fs::exists(work / "ARB8"));
    EXPECT_EQ(Read(work / "ARB8"), Read(alone / "ARB8"));

    // The chain asked for VRAKO3, not for the batch program.
    EXPECT_NE(WaitForLog("VRAKO3").find("VRAKO3"), std::string::npos) << Err();
    EXPECT_EQ(Read(log).find("STAPEL"), std::string::npos) << Read(log);
    // "arbi" and the lock are left for the listing program.
    EXPECT_EQ(Read(work / "arbi"), handOver);
    EXPECT_TRUE(fs::exists(data / "pos0001.lck"));
}

TEST_F(Vrako2Program, FailedCalculationHandsBackToTheBatchProgram) {
    const fs::path input =
        fs::path(KORVANE_SOURCE_DIR) / "rc" / "calc" / "tests" / "data" / "no_section_values.dat";
    ASSERT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/rc-keyed '" + input.string() + "' '" +
                    (data / "dat0001.001").string() + "'"),
              0);
    Write(work / "ARB8", "results of an earlier run");

    ASSERT_EQ(RunVrako2(), 0) << Err();

    EXPECT_EQ(LastLine(work / "ARB8.LST").rfind(kFailed, 0), 0u) << LastLine(work / "ARB8.LST");
    EXPECT_FALSE(fs::exists(work / "ARB8"));
    EXPECT_NE(WaitForLog("STAPEL").find("STAPEL"), std::string::npos);
    EXPECT_EQ(Err().find("VRAKO3"), std::string::npos) << Err();
    EXPECT_TRUE(fs::exists(data / "pos0001.lck")) << "the position stays locked by this run";
}

TEST_F(Vrako2Program, PositionHeldByAnotherUserIsNotCalculated) {
    fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "golden" / "ARB1",
                  data / "dat0001.001", fs::copy_options::overwrite_existing);
    Write(data / "pos0001.lck", "user=somebody else\r\nhost=elsewhere\r\nprocess=1\r\n");

    ASSERT_EQ(RunVrako2(), 2) << "a refused program ends with a code other than 0\n" << Err();

    EXPECT_NE(WaitForLog("STAPEL").find("STAPEL"), std::string::npos);
    EXPECT_FALSE(fs::exists(work / "arb1"));
    EXPECT_FALSE(fs::exists(work / "ARB8"));
    EXPECT_FALSE(fs::exists(work / "ARB8.LST"));
    EXPECT_NE(Read(data / "pos0001.lck").find("somebody else"), std::string::npos);
}

// VRAKO2 calculates without waiting for the user, headless as in the window: a close box or the
// menu's End command sent as it starts finds no wait to end, the calculation runs to its end and
// the program ends with its own exit code, not by force.
TEST_F(Vrako2Program, CloseBoxAndEndCommandLeaveTheCalculationWhole) {
    for (const char* script : {"close\n", "menu 108\n"}) {
        TearDown();
        SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "golden" / "ARB1",
                      data / "dat0001.001", fs::copy_options::overwrite_existing);
        ASSERT_EQ(RunVrako2(script), 0) << script << Err();
        EXPECT_EQ(LastLine(work / "ARB8.LST"), kDone) << script;
        const std::string runLog = Read(root / "run.log");
        EXPECT_EQ(runLog.find("ended by force"), std::string::npos) << script << runLog;
        EXPECT_NE(WaitForLog("VRAKO3").find("VRAKO3"), std::string::npos) << Err();
    }
}

}  // namespace
