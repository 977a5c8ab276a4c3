// gremul2 run headless in a suite folder made by suite-setup, on a steel-column position of
// project 1 handed over in "arbi": it lists the stored input, rewrites "arb1" as the kernel's
// text, runs the kernel (whose "arb8" must be what the kernel writes for the same text on its
// own), copies "arb8" into the project as position file 8, writes the plan entry and the
// hand-over file for the batch program.
//
// By hand: suite-setup DIR --programs BIN, put the position's ARB1 as W1/D1/dat0001.001, write
// GREMUL/arbi and GREMUL/stap as below, then in DIR/c/KORVANE/GREMUL:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless BIN/gremul2
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "steel/column/tests/arb1_fixture.h"

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

class Gremul2Program : public ::testing::Test {
protected:
    fs::path root, programs, data, work;

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-gremul2-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"gremul2", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "GREMUL";
        ASSERT_TRUE(fs::is_directory(work));
    }

    void TearDown() override { fs::remove_all(root); }

    // "arbi" for position 1 "STUETZE 1" of project 1, family K.385.
    void WriteHandOver() {
        Write(work / "arbi", HandOverText("K.385", "STAHLSTUETZEN", "GREMUL1"));
    }

    void WriteBatchList() { Write(work / "stap", BatchListBytes("K.385")); }

    int RunGremul2(const std::string& script = "") {
        Write(root / "run.script", script);
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     root.string() + "/standins.log' '" + programs.string() + "/gremul2' > '" +
                     root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'");
    }

    std::string Err() { return Read(root / "err.txt"); }
};

TEST_F(Gremul2Program, RunsTheKernelCopiesItsResultsAndListsTheInput) {
    WriteHandOver();
    WriteBatchList();
    Write(data / "dat0001.001", arb1_fixture::Bytes(arb1_fixture::PinnedHeb200()));

    ASSERT_EQ(RunGremul2(), 0) << Err();

    // "arb1" is now the kernel's text; the kernel's result file lies in the work folder and in
    // the project as position file 8.
    const std::string text = Read(work / "arb1");
    ASSERT_NE(text.find("Werkstoff"), std::string::npos) << text;
    ASSERT_TRUE(fs::exists(work / "arb8"));
    EXPECT_EQ(Read(data / "dat0001.008"), Read(work / "arb8"));
    // The kernel alone on the text gives the same results, without an error record.
    const fs::path alone = root / "alone";
    fs::create_directories(alone);
    Write(alone / "arb1", text);
    EXPECT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/steel-kernel '" + alone.string() + "' > '" +
                    (root / "kernel.out").string() + "'"),
              0)
        << Read(root / "kernel.out") << text;
    EXPECT_EQ(Read(alone / "arb8"), Read(work / "arb8"));

    // The input listing in the project's listing file.
    const std::string listing = Read(data / "dat0001.003");
    for (const char* expected : {"POS.: STUETZE 1", "Stahlsorte", "St 37-2", "Einzellasten",
                                 "Einwirkungen", "Auflast", "Lastf", "HEB 200"})
        EXPECT_NE(listing.find(expected), std::string::npos) << expected << "\n" << listing;

    // The plan entry marks the position calculated; "arbi" names the batch program.
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 400u);
    EXPECT_EQ(plan[2], '1');
    EXPECT_NE(Read(work / "arbi").find("STAPEL.EXE"), std::string::npos);
    EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the lock is released";
}

TEST_F(Gremul2Program, FailedCalculationListsTheErrorAndLeavesTheCalculatedMarkOff) {
    WriteHandOver();
    WriteBatchList();
    arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
    c.actions[0].code = "  ";  // no kind of action: the kernel refuses the load
    Write(data / "dat0001.001", arb1_fixture::Bytes(c));
    Write(data / "dat0001.017", "reactions of an earlier run");

    ASSERT_EQ(RunGremul2(), 0) << Err();

    ASSERT_TRUE(fs::exists(work / "arb8"));
    EXPECT_EQ(Read(data / "dat0001.008"), Read(work / "arb8"));
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 400u);
    EXPECT_EQ(plan[2], '0') << "a failed calculation does not mark the position calculated";
    // The listing says why, with the installed message of stage 4, code 2.
    const std::string listing = Read(data / "dat0001.003");
    EXPECT_NE(listing.find("Einwirkung ohne gueltige Art"), std::string::npos) << listing;
    EXPECT_FALSE(fs::exists(data / "dat0001.017"))
        << "no support reactions without results, none of an earlier run either";
    const fs::path alone = root / "alone";
    fs::create_directories(alone);
    Write(alone / "arb1", Read(work / "arb1"));
    EXPECT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/steel-kernel '" + alone.string() + "' > '" +
                    (root / "kernel.out").string() + "'"),
              1);
    EXPECT_EQ(Read(root / "kernel.out"), "4 4 2 0\n");
}

// Without its stored input the position is not calculated, also when the work folder still holds
// the input of an earlier run: the run stops with a message and lists nothing.
TEST_F(Gremul2Program, MissingStoredInputStopsTheRun) {
    WriteHandOver();
    WriteBatchList();
    fs::remove(data / "dat0001.001");  // suite-setup's reinforced-concrete example
    Write(work / "arb1", arb1_fixture::Bytes(arb1_fixture::PinnedHeb200()));  // an earlier run's

    EXPECT_NE(RunGremul2(), 0) << Err();
    EXPECT_NE(Read(root / "run.log").find("Eingabedaten der Position (dat0001.001) fehlen"),
              std::string::npos)
        << Read(root / "run.log");
    EXPECT_FALSE(fs::exists(data / "dat0001.008"));
    EXPECT_FALSE(fs::exists(data / "dat0001.003"));
    EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the lock is released";
}

// A load case with an unknown combination code is an input error of that case, not a case of the
// kind before it: the kernel refuses it and the listing says so.
TEST_F(Gremul2Program, UnknownCombinationCodeIsAnInputError) {
    WriteHandOver();
    WriteBatchList();
    arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
    c.IW(45) = 2;
    c.cases.push_back(c.cases[0]);
    c.cases[1].code = "XX";
    Write(data / "dat0001.001", arb1_fixture::Bytes(c));

    ASSERT_EQ(RunGremul2(), 0) << Err();

    const std::string listing = Read(data / "dat0001.003");
    EXPECT_NE(listing.find("Lastfall: unbekannte Kombination"), std::string::npos) << listing;
    EXPECT_EQ(Read(data / "PLANN").at(2), '0');
}

// A bind file of the load transfer: one load of the position bound to a support reaction of
// the position whose file name is given (same data folder): support 1, load 1, component 1.
std::string BindFile(const std::string& source) {
    auto hex = [](const std::string& bytes) {
        static const char* digits = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 15]};
        return out;
    };
    std::string record(64, '\0');
    auto put = [&](int at, std::int32_t v) { std::memcpy(&record[at], &v, 4); };
    put(0, 1), put(4, 1), put(8, 1);  // its place in the table
    put(12, 1);                       // a transferred load
    const double factor = 1.0;
    std::memcpy(&record[32], &factor, 8);
    return "KORVANE BIND DATA 1 1\r\nE " + hex(record) + " " + hex(source) + "\r\n";
}

// Position 1 binds a load to the reactions of the example column (position 2), which has never
// been calculated: gremul2 on position 1 hands over to position 2 (asking once, the marker
// "Arb_LW" written), position 2 is calculated and hands its reactions to the load transfer, then
// returns to position 1, whose run finds the tree in order, removes the marker and calculates.
TEST_F(Gremul2Program, BoundPositionIsCalculatedFirstAndTheRunReturns) {
    WriteHandOver();
    WriteBatchList();
    Write(data / "dat0001.001", arb1_fixture::Bytes(arb1_fixture::PinnedHeb200()));
    Write(data / "dat0001.016", BindFile("dat0002"));
    ASSERT_FALSE(fs::exists(data / "dat0002.017"));

    ASSERT_EQ(RunGremul2(), 0) << Err();
    // The chain runs on in the programs it starts: wait for the second run of position 1.
    for (int k = 0; k < 300 && !fs::exists(data / "dat0001.008"); ++k) ::usleep(100000);
    for (int k = 0; k < 50 && fs::exists(work / "Arb_LW"); ++k) ::usleep(100000);
    ::usleep(300000);

    EXPECT_TRUE(fs::exists(data / "dat0002.008")) << "position 2 was calculated";
    // Its reactions in the load-transfer data: the foot (support 1) carries the 700 kN of the
    // pinned column's head load as its axial reaction (load 1, component 1, code 1).
    EXPECT_NE(Read(data / "dat0002.017").find("\nC 1 0 0 1 700 "), std::string::npos)
        << Read(data / "dat0002.017");
    EXPECT_TRUE(fs::exists(data / "dat0001.008")) << "position 1 was calculated after it";
    EXPECT_FALSE(fs::exists(data / "dat0002.030")) << "the saved hand-over file went back";
    EXPECT_FALSE(fs::exists(data / "dat0002.031")) << "the return file is used up";
    EXPECT_FALSE(fs::exists(work / "Arb_LW")) << "the chain came back to its start";
    EXPECT_NE(Read(root / "run.log").find("Lastweiterleitung"), std::string::npos)
        << Read(root / "run.log");
}

// The example column that suite-setup installs, handed to gremul2 by the hand-over file and
// batch list of the family's work folder: a pinned HEB 200 of St 37, L = 5 m, Nd = 700 kN.
// By hand (DIN 18800-2, El. 304): A = 78.08 cm2, iy = 8.541 cm, iz = 5.065 cm, lambda_a =
// pi sqrt(210000/240) = 92.93; lambda_z = 500/5.065 = 98.72, bar lambda_z = 1.062; curve c
// (alpha 0.49): k = 0.5 (1 + 0.49 (1.062 - 0.2) + 1.062^2) = 1.2756, kappa_z = 1/(k + sqrt(k^2 -
// 1.062^2)) = 0.505; Npl,d = 78.08 x 24 / 1.1 = 1703.6 kN, N/(kappa_z Npl,d) = 700/860.3 = 0.814.
// About y: bar lambda_y = 0.630, curve b, kappa_y = 0.822, 700/(0.822 x 1703.6) = 0.500.
TEST_F(Gremul2Program, ExampleColumnOfTheSuiteFolderListsItsChecks) {
    ASSERT_EQ(RunGremul2(), 0) << Err();

    const std::string listing = Read(data / "dat0002.003");
    const struct {
        const char* what;
        const char* text;
    } expected[] = {
        {"the position", "POS.: STUETZE 1"},
        {"the section values", "A =      78.08 cm2"},
        {"the design resistance", " 1703.5"},
        {"the foot carries the load", "Fuss     700.00"},
        {"flexural buckling about y", "Y   0.630  0.822"},
        {"flexural buckling about z", "Z   1.062  0.505"},
        {"utilisation about y", "0.500<"},
        {"utilisation about z", "0.814<"},
    };
    for (const auto& e : expected)
        EXPECT_NE(listing.find(e.text), std::string::npos) << e.what << "\n" << listing;
    // The system sketch and the restraint sketch are picture files of the position, announced in
    // the listing.
    for (const char* picture : {"dat0002.101", "dat0002.102"}) {
        EXPECT_NE(listing.find(std::string("\\  25   0  11") + picture), std::string::npos)
            << picture << "\n"
            << listing;
        EXPECT_TRUE(fs::exists(data / picture)) << picture;
    }
    // Calculated: the plan entry of slot 2 is marked; the reactions are there for bound positions.
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 800u);
    EXPECT_EQ(plan[400 + 2], '1');
    EXPECT_TRUE(fs::exists(data / "dat0002.017"));
}

// gremul2 runs the kernel without waiting for the user (its messages are boxes the user answers):
// a close box or the menu's End command sent as it starts ends no step early; the program ends
// with its own exit code after the whole run, not by force.
TEST_F(Gremul2Program, CloseBoxAndEndCommandLeaveTheRunWhole) {
    const struct {
        const char* script;
        bool inputStored;
        bool succeeds;
    } cases[] = {
        {"close\n", true, true},
        {"menu 108\n", true, true},
        {"close\n", false, false},
        {"menu 108\n", false, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        WriteHandOver();
        WriteBatchList();
        if (c.inputStored)
            Write(data / "dat0001.001", arb1_fixture::Bytes(arb1_fixture::PinnedHeb200()));
        else
            fs::remove(data / "dat0001.001");
        const int code = RunGremul2(c.script);
        const std::string runLog = Read(root / "run.log");
        EXPECT_EQ(code == 0, c.succeeds) << c.script << Err() << runLog;
        EXPECT_EQ(fs::exists(data / "dat0001.008"), c.succeeds) << c.script;
        EXPECT_EQ(runLog.find("ended by force"), std::string::npos) << c.script << runLog;
        EXPECT_EQ(runLog.find("fehlen") != std::string::npos, !c.inputStored) << runLog;
        EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the lock is released";
    }
}

}  // namespace
