// VRAKO1 run headless in a suite folder made by suite-setup: the header mask shows and Esc ends
// the program with the project manager brought to the front; a new position entered through
// the wizard (PgDn through the steps) is saved with its work file ARB1 and its plan entry; a
// new position without the defaults file "VRAKO1.DFT" ends the program with the open error.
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
// materials, one rectangle in the section list and PgDn twice (the page-end question), and PgDn
// at the end of the output options (the cuts and reinforcement steps page on by themselves).
const std::string kNewPosition =
    "key Enter\ntype POS2\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\n"
    "type R\nkey Enter\ntype 30\nkey Enter\ntype 50\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n"
    "screen options\nkey PgDn\n";

class Vrako1Program : public ::testing::Test {
protected:
    fs::path root, programs, data, work;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-vrako1-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "VRAKO";
    }

    void TearDown() override { fs::remove_all(root); }

    // Runs VRAKO1 in its work folder on the script; the screens and the front end's log go to
    // the suite folder, the error stream to err.txt.
    int Run(const std::string& script) {
        Write(root / "run.script", script);
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     root.string() + "/standins.log' '" + programs.string() + "/VRAKO1' > '" +
                     root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'");
    }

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

// The window's close box and the menu's End command end the program as Esc does, on the header
// mask and inside a mask of a position (which leads back to the header mask first); the program
// ends on its own, not by force.
TEST_F(Vrako1Program, CloseBoxAndEndCommandEndTheProgram) {
    const struct {
        const char* script;
    } cases[] = {
        {"close\n"},
        {"menu 108\n"},
        {"key Enter\ntype POS2\nkey Enter\nclose\nclose\n"},
        {"key Enter\ntype POS2\nkey Enter\nmenu 108\nmenu 108\n"},
    };
    for (const auto& c : cases) {
        fs::remove(root / "run.log");
        EXPECT_EQ(Run(c.script), 0) << c.script << Err() << Log();
        EXPECT_EQ(Log().find("ended by force"), std::string::npos) << c.script << Log();
        EXPECT_EQ(Log().find("not run"), std::string::npos) << c.script << Log();
        EXPECT_NE(Err().find("project manager: to the front"), std::string::npos) << Err();
    }
}

// A script that runs out ends the program with one close request: no forced stop.
TEST_F(Vrako1Program, ScriptThatRunsOutEndsWithACloseRequest) {
    EXPECT_EQ(Run("screen start\n"), 0) << Err() << Log();
    EXPECT_NE(Log().find("close request 1"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("close request 2"), std::string::npos) << Log();
}

// Menu 119 (and F12) while the header mask waits for the action: dialog 113 shows the current
// project, its change button lists the projects of drive C, the second one is chosen; the
// control file and the name list name its data folder and the header mask shows its name.
TEST_F(Vrako1Program, ProjectChosenFromTheMenuIsStoredAndShown) {
    const fs::path second = root / "c" / "KORVANE" / "W2";
    fs::create_directories(second / "D1");
    Write(second / "$.NAM", "ZWEITES PROJEKT\r\n");
    Write(second / "D1" / "PLANN", "");
    Write(second / "D1" / "steuern", "10\r\n0\r\n0\r\n0\r\n0\r\n");
    Write(second / "D1" / "LPOSN", "1\r\n");
    ASSERT_EQ(Run("screen before\nmenu 119\nanswer 3\ndialog 1010=0 1011=1\nanswer 1\nanswer 1\n"
                  "screen after\nkey Esc\n"),
              0)
        << Err() << Log();
    // Dialog 113 showed the current project before the change.
    EXPECT_NE(Log().find("dialog 113 | 1009=\"BEISPIELPROJEKT\" 1010=\"C:\""), std::string::npos)
        << Log();
    EXPECT_NE(Read(root / "before.txt").find("BEISPIELPROJEKT"), std::string::npos);
    const std::string after = Read(root / "after.txt");
    EXPECT_NE(after.find("ZWEITES PROJEKT"), std::string::npos) << after;
    EXPECT_NE(after.find("PROJEKT UND AKTION"), std::string::npos) << after;
    EXPECT_NE(Read(root / "c" / "KORVANE" / "P1W" / "nampr.txt").find("W2\\D1"), std::string::npos)
        << Read(root / "c" / "KORVANE" / "P1W" / "nampr.txt");
    EXPECT_NE(Read(work / "RECHNEN").find("W2\\D1"), std::string::npos);
}

// The help menu: each command shows its help file of the help root (installed by suite-setup,
// found whatever the case of its name), with its text; F1 on the header mask's action field shows
// the field's help from the library's pair.
TEST_F(Vrako1Program, HelpMenuShowsTheInstalledHelpFiles) {
    ASSERT_EQ(Run("menu 112\nmenu 115\nmenu 124\nmenu 126\nkey F1\nkey Esc\n"), 0)
        << Err() << Log();
    const std::string log = Log();
    for (const char* expected :
         {"help: onld0012.hlp | BEDIENUNG DER PROGRAMME", "help: VRAKO.hlp | STAHLBETONNACHWEISE",
          "help: Onld0104.hlp | LASTÜBERNAHME", "help: onld0011.hlp | ALLGEMEINE HINWEISE",
          "dialog 109 | 1100=\"Aktion: 1 neue Position eingeben"})
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
    EXPECT_EQ(log.find("nicht vorhanden"), std::string::npos) << log;
}

TEST_F(Vrako1Program, NewPositionThroughTheWizardIsSavedWithItsWorkFile) {
    Write(work / "VRAKO1.DFT", DefaultsFile(40578));
    const std::string planBefore = Read(data / "PLANN");

    ASSERT_EQ(Run(kNewPosition + "screen again\nkey Esc\n"), 0) << Err() << Log();

    // The options step was shown on the way, and the header mask came back after the save.
    EXPECT_NE(Read(root / "options.txt").find("AUSGABEOPTIONEN"), std::string::npos);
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
