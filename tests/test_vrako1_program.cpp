// VRAKO1 run headless in a suite folder made by suite-setup: the header mask shows and Esc ends
// the program with the project manager brought to the front; a new position passes the
// materials and cross-section steps and stops at the cuts step until it has a row (an existing
// position entered and saved through the cuts and reinforcement steps is the whole job of
// test_vrako_cuts_job); a new position without the defaults file "VRAKO1.DFT" ends the program
// with the open error.
// suite-setup installs the program's mask file "SB.MSK" and a defaults file into the work folder.
//
// By hand: suite-setup DIR --programs BIN, write a script (see Run below), then in
// DIR/c/KORVANE/VRAKO:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_SCRIPT=script BIN/VRAKO1
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

// The defaults file: one unformatted record of the option word.
std::string DefaultsFile(std::uint32_t word) {
    std::string bytes = "\x4b\x04";
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((word >> (8 * k)) & 0xFF);
    return bytes + "\x04\x82";
}

// A new position "POS2": action 1, its name, the description's two pages, PgDn past the
// materials, one rectangle 30/50 in the section list and PgDn twice (the page-end question):
// the wizard then shows the cuts step.
const std::string kNewPosition =
    "key Enter\ntype POS2\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\n"
    "type R\nkey Enter\ntype 30\nkey Enter\ntype 50\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n";

// The cuts step: cut 1 of section 1 with the design row N = 0, My = 150 kNm, Mz = 0; the
// reinforcement step: a bottom bar (z = 45 cm, rank 1) and a top bar (z = 5 cm, rank 2); both
// left with PgDn and the page-end question.
const std::string kCutAndBars =
    "type 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype B\nkey Enter\ntype 1\n"
    "key Enter\ntype 0\nkey Enter\ntype 150\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Enter\n"
    "type 0\nkey Enter\ntype 0\nkey Enter\nscreen cuts\nkey PgDn\nkey PgDn\n"
    "type 1\nkey Enter\ntype E\nkey Enter\ntype 15\nkey Enter\ntype 45\nkey Enter\ntype 1\n"
    "key Enter\ntype 50\nkey Enter\ntype 1\nkey Enter\ntype 1\nkey Enter\ntype N\nkey Enter\n"
    "type 1\nkey Enter\ntype E\nkey Enter\ntype 15\nkey Enter\ntype 5\nkey Enter\ntype 0.5\n"
    "key Enter\ntype 50\nkey Enter\ntype 1\nkey Enter\ntype 2\nkey Enter\ntype N\nkey Enter\n"
    "screen bars\nkey PgDn\nkey PgDn\n";

class Vrako1Program : public SuiteFolderTest {
protected:
    void SetUp() override {
        MakeSuiteFolder("vrako1", {"VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"});
    }

    int Run(const std::string& script) { return RunProgram("VRAKO1", script); }

    std::string Err() { return Read(root / "err.txt"); }
    std::string Log() { return Read(root / "run.log"); }
};

TEST_F(Vrako1Program, HeaderMaskShowsAndEscEnds) {
    ASSERT_EQ(Run("screen start\nkey Esc\n"), 0) << Err() << Log();

    const std::string screen = Read(root / "start.txt");
    EXPECT_NE(screen.find("PROJEKT UND AKTION"), std::string::npos) << screen;
    EXPECT_NE(screen.find("BEISPIELPROJEKT"), std::string::npos) << screen;
    EXPECT_NE(Err().find("project manager: to the front"), std::string::npos) << Err();
    EXPECT_FALSE(fs::exists(work / "ARB1"));
}

TEST_F(Vrako1Program, NewPositionStopsAtTheCutsStepUntilItHasRows) {
    Write(work / "VRAKO1.DFT", DefaultsFile(40578));

    // After the materials and the section, the cuts step shows its empty table with
    // the new row proposed for cut 1, section 1 and a design with the flag set, and refuses to
    // be left forward (PgDn and the page-end question) without a row: message 15.
    ASSERT_EQ(
        Run(kNewPosition + "screen cuts\nkey PgDn\nkey PgDn\nscreen again\nkey Esc\nkey Esc\n"), 0)
        << Err() << Log();

    const std::string cuts = Read(root / "cuts.txt");
    EXPECT_NE(cuts.find("SCHNITTE UND SCHNITTGR"), std::string::npos) << cuts;
    EXPECT_NE(cuts.find("   1  1 1            B        1     0.0    0.0"), std::string::npos)
        << cuts;
    EXPECT_NE(Log().find("noch nichts eingegeben"), std::string::npos) << Log();
    EXPECT_NE(Read(root / "again.txt").find("SCHNITTE UND SCHNITTGR"), std::string::npos);
}

TEST_F(Vrako1Program, NewPositionThroughTheWizardIsSavedWithItsWorkFile) {
    Write(work / "VRAKO1.DFT", DefaultsFile(40578));
    const std::string planBefore = Read(data / "PLANN");

    ASSERT_EQ(Run(kNewPosition + kCutAndBars + "screen options\nkey PgDn\nscreen again\nkey Esc\n"),
              0)
        << Err() << Log();

    // The options step was shown on the way, and the header mask came back after the save.
    EXPECT_NE(Read(root / "options.txt").find("AUSGABEOPTIONEN"), std::string::npos)
        << Read(root / "options.txt");
    EXPECT_NE(Read(root / "again.txt").find("PROJEKT UND AKTION"), std::string::npos)
        << Read(root / "again.txt");
    // The work file written by the wizard, saved as the new position's file 1.
    ASSERT_TRUE(fs::exists(work / "ARB1"));
    EXPECT_GT(fs::file_size(work / "ARB1"), 0u);
    // The plan holds the new position in the first free slot, behind the two example positions.
    ASSERT_TRUE(fs::exists(data / "dat0003.001"));
    EXPECT_EQ(Read(data / "dat0003.001"), Read(work / "ARB1"));
    const std::string plan = Read(data / "PLANN");
    EXPECT_EQ(plan.size(), planBefore.size() + 400);
    EXPECT_NE(plan.find("POS2"), std::string::npos);
    EXPECT_NE(Err().find("project manager: to the front"), std::string::npos) << Err();
}

TEST_F(Vrako1Program, NewPositionWithoutDefaultsFileEndsWithTheOpenError) {
    fs::remove(work / "VRAKO1.DFT");  // suite-setup installs one
    Run(kNewPosition);

    EXPECT_NE(Log().find("VRAKO1.DFT"), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(work / "ARB1"));
    EXPECT_FALSE(fs::exists(data / "dat0003.001"));
}

}  // namespace
