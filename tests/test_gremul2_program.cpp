// gremul2 run headless in a suite folder made by suite-setup, on a steel-column position of
// project 1 handed over in "arbi": it lists the stored input, rewrites "arb1" as the kernel's
// text, runs the kernel (whose "arb8" must be what the kernel writes for the same text on its
// own), copies "arb8" into the project as position file 8, writes the plan entry and the
// hand-over file for the batch program.
//
// By hand: suite-setup DIR --programs BIN, put the position's ARB1 as W1/D1/dat0001.001, write
// GREMUL/arbi and GREMUL/stap as below, then in DIR/c/KORVANE/GREMUL:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless BIN/gremul2
// The family's header mask the same way: BIN/gremul1 with KORVANE_SCRIPT naming an event script.
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "steel/column/tests/arb1_fixture.h"
#include "steel/section/tests/heading_check.h"

#include "program_test_support.h"
#include "screen_png.h"

namespace fs = std::filesystem;

namespace {

// What a picture PNG shows: its size, the share of inked (not white) pixels, and the longest
// vertical run of inked pixels in a column of pixels (the column's outline and axis are drawn
// over the height of the sketch). Empty (0 x 0) when the file is no PNG.
struct PictureInk {
    int width = 0, height = 0;
    double inked = 0;
    int longestVerticalRun = 0;
};

PictureInk ReadPictureInk(const fs::path& file) {
    PictureInk ink;
    const Png png = ReadPng(file);
    ink.width = png.width;
    ink.height = png.height;
    long count = 0;
    for (int x = 0; x < ink.width; ++x) {
        int run = 0;
        for (int y = 0; y < ink.height; ++y) {
            const bool inked = png.At(x, y) != 0xFFFFFFu;
            count += inked ? 1 : 0;
            run = inked ? run + 1 : 0;
            ink.longestVerticalRun = std::max(ink.longestVerticalRun, run);
        }
    }
    if (ink.width > 0 && ink.height > 0)
        ink.inked = static_cast<double>(count) / (static_cast<double>(ink.width) * ink.height);
    return ink;
}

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
        // The viewer that the listing goes to: a stand-in that records its call and ends (the
        // tests of the header mask's programs link the real one).
        Write(programs / "Nvedit32",
              "#!/bin/sh\necho Nvedit32 \"$@\" >> \"$KORVANE_STANDIN_LOG\"\n");
        fs::permissions(programs / "Nvedit32", fs::perms::owner_all);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "GREMUL";
        ASSERT_TRUE(fs::is_directory(work));
    }

    // The chain's last program (the viewer's stand-in lays out its PDF) may still write into the
    // folder for a moment after the test has seen its call.
    void TearDown() override {
        std::error_code ec;
        for (int k = 0; k < 100; ++k) {
            fs::remove_all(root, ec);
            if (!ec) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }

    // The programs a user meets from the family's header mask: itself, the text viewer and the
    // project manager besides gremul2 and the batch program.
    void LinkHeaderMaskPrograms() {
        for (const char* program : {"gremul1", "Nvedit32", "QXMAN.EXE"}) {
            fs::remove(programs / program);
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        }
    }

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

    // Runs the family's header mask gremul1 in the work folder on the script; the screens and
    // the front end's log go to the suite folder.
    int RunHeaderMask(const std::string& script) {
        Write(root / "run.script", script);
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     root.string() + "/standins.log' '" + programs.string() + "/gremul1' > '" +
                     root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'");
    }

    // The chain's programs run on their own after the header mask has ended: waits until the
    // stand-in log holds the text the given number of times.
    bool WaitForStandIn(const std::string& text, int times = 1) {
        for (int k = 0; k < 1200; ++k) {
            const std::string log = Read(root / "standins.log");
            int n = 0;
            for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
                ++n;
            if (n >= times) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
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

// A stored input that does not hold what its layout promises (cut after 300 bytes, cut inside
// its first record) is told by a message naming the position's file; the run calculates
// nothing, leaves the position's earlier listing and plan entry as they were, lets the position go
// and ends with exit 2.
TEST_F(Gremul2Program, DamagedStoredInputIsToldAndTheListingKept) {
    const std::string whole = arb1_fixture::Bytes(arb1_fixture::PinnedHeb200());
    ASSERT_GT(whole.size(), 300u);
    for (std::size_t cut : {std::size_t{300}, std::size_t{20}}) {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " bytes");
        TearDown();
        SetUp();
        WriteHandOver();
        WriteBatchList();
        Write(data / "dat0001.001", whole.substr(0, cut));
        Write(data / "dat0001.003", "the earlier listing\r\n");
        const std::string plan = Read(data / "PLANN");

        EXPECT_EQ(RunGremul2(), 2) << Err();
        const std::string log = Read(root / "run.log");
        EXPECT_NE(log.find("message box: Fehler | Die Eingabedaten der Position (dat0001.001) sind "
                           "beschädigt"),
                  std::string::npos)
            << log << Err();
        EXPECT_EQ(Read(data / "dat0001.003"), "the earlier listing\r\n");
        EXPECT_EQ(Read(data / "PLANN"), plan);
        EXPECT_FALSE(fs::exists(data / "dat0001.008")) << "nothing was calculated";
        EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << "the position is let go";
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos)
                << e.path().filename();
    }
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
    // The first time the run waits for the user the screen is kept: no mask file is missing
    // (the listing of bound loads reads "..\druft.msk"), so no message stands on it.
    ASSERT_EQ(RunGremul2("screen first\n"), 0) << Err();
    const std::string first = Read(root / "first.txt");
    EXPECT_EQ(first.find("Fehler"), std::string::npos) << first;
    EXPECT_EQ(first.find(".msk"), std::string::npos) << first;

    const std::string listing = Read(data / "dat0002.003");
    const struct {
        const char* what;
        const char* text;
    } expected[] = {
        {"the position", "POS.: STUETZE 1"},
        {"the section values", "A =      78.08 cm2"},
        // The profile table's HEB 200: Iy = 5696 cm4 (above ten times the unit factor, in the
        // exponent format), Wpl,y = 642.5 cm3; the centroid of the symmetric section without
        // the summation's noise.
        {"Iy in the exponent format", "Iy =  0.570E+04 cm4"},
        {"the plastic modulus", "Wpl,y=     642.5"},
        {"the centroid", "ys =       0.00 cm    zs =       0.00 cm"},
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
        // Headless, the picture is also drawn as a PNG beside the metafile: a white page with
        // the column drawn on it, its outline a long vertical line (a third of the page's
        // height at least), neither blank nor filled.
        const PictureInk ink = ReadPictureInk(data / (std::string(picture) + ".png"));
        EXPECT_GT(ink.width, 0) << picture << ".png is no picture";
        EXPECT_GT(ink.inked, 0.002) << picture;
        EXPECT_LT(ink.inked, 0.5) << picture;
        EXPECT_GT(ink.longestVerticalRun, ink.height / 3) << picture;
    }
    // The system sketch's switch texts tell what the kernel does with the switches (they only
    // raise the moment coefficient beta-m to 1), not that the buckling check were left out:
    // the listing above holds it.
    const std::string sketch = Read(data / "dat0002.101");
    EXPECT_EQ(sketch.find("nicht nachgewiesen"), std::string::npos);
    EXPECT_NE(sketch.find("aus Momentenverlauf"), std::string::npos);
    // Calculated: the plan entry of slot 2 is marked; the reactions are there for bound positions.
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 800u);
    EXPECT_EQ(plan[400 + 2], '1');
    EXPECT_TRUE(fs::exists(data / "dat0002.017"));
}

// A base plate of 300 x 300 x 30 mm with four anchor bolts 200 mm apart, its thickness
// checked, listed and drawn.
void SetFourBoltBase(arb1_fixture::Column& c) {
    c.IW(15) = 1;  // a column base, listed and drawn
    c.IW(32) = 1;
    c.IW(37) = 1;
    c.IW(19) = 0;  // the given thickness is checked
    c.IW(21) = 1;  // four anchor bolts
    c.RW(14) = 2.0f;
    c.RW(15) = 100;  // tension and shear capacity of an anchor bolt, kN
    c.RW(16) = 60;
    c.RW(17) = 0.3f;
    c.RW(18) = 0.3f;
    c.RW(19) = 0.03f;
    c.RW(20) = 0.2f;
    c.RW(21) = 0.2f;
    c.RW(23) = 0.06f;
    c.RW(29) = 0.01f;
    c.RW(30) = 24;
}

// The example column on a base plate of 300 x 300 x 30 mm with four anchor bolts: the listing
// draws the column base, and headless its PNG lies beside the metafile.
TEST_F(Gremul2Program, ColumnBaseDrawingHasItsPng) {
    WriteHandOver();
    WriteBatchList();
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    SetFourBoltBase(c);
    Write(data / "dat0001.001", arb1_fixture::Bytes(c));

    ASSERT_EQ(RunGremul2(), 0) << Err();
    const std::string listing = Read(data / "dat0001.003");
    std::vector<std::string> pictures;
    for (auto at = listing.find("\\  25   0  11"); at != std::string::npos;
         at = listing.find("\\  25   0  11", at + 1))
        pictures.push_back(listing.substr(at + 13, 11));
    // The system sketch, the restraint sketch and, last, the column base.
    ASSERT_EQ(pictures.size(), 3u) << listing;
    const PictureInk ink = ReadPictureInk(data / (pictures.back() + ".png"));
    EXPECT_GT(ink.width, 0) << pictures.back() << ".png is no picture";
    EXPECT_GT(ink.inked, 0.002);
    EXPECT_LT(ink.inked, 0.5);
    EXPECT_GT(ink.longestVerticalRun, ink.height / 3) << "the plate's edge in plan and side view";
}

// The text the system sketch's metafile writes first after moving to the world point "X. Y.".
std::string SketchTextAt(const std::string& metafile, const std::string& point) {
    const auto at = metafile.find(" 4\r\n" + point + "\r\n");
    if (at == std::string::npos) return "(no move to " + point + ")";
    const auto text = metafile.find(" 8\r\n", at);
    if (text == std::string::npos) return "(no text)";
    const auto length = metafile.find("\r\n", text + 5);
    const auto end = metafile.find("\r\n", length + 2);
    std::string t = metafile.substr(length + 2, end - length - 2);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    return t;
}

// The system sketch shows the intermediate restraints of each plane as the kernel counts them:
// lateral-torsional buckling (1) in the first view, plane 1 (3, the displacement along Y) in the
// view "Y", plane 2 (2) in the view "Z"; factors the kernel derives (given as 0) read as derived,
// 1.00 for the pinned planes. In the picture the counts ink pixels that the column without
// restraints leaves white.
TEST_F(Gremul2Program, SystemSketchShowsTheRestraintCounts) {
    double inked[2] = {};
    for (int withCounts = 0; withCounts <= 1; ++withCounts) {
        TearDown();
        SetUp();
        WriteHandOver();
        WriteBatchList();
        arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
        if (withCounts) c.IW(49) = 1, c.IW(43) = 3, c.IW(42) = 2;
        Write(data / "dat0001.001", arb1_fixture::Bytes(c));
        ASSERT_EQ(RunGremul2(), 0) << Err();
        const std::string sketch = Read(data / "dat0001.101");
        ASSERT_FALSE(sketch.empty());
        EXPECT_EQ(SketchTextAt(sketch, "0 34."), withCounts ? "1" : "0");
        EXPECT_EQ(SketchTextAt(sketch, "80. 34."), withCounts ? "3" : "0");
        EXPECT_EQ(SketchTextAt(sketch, "165. 34."), withCounts ? "2" : "0");
        EXPECT_EQ(SketchTextAt(sketch, "80. 56."), "1.00");
        EXPECT_EQ(SketchTextAt(sketch, "165. 56."), "1.00");
        inked[withCounts] = ReadPictureInk(data / "dat0001.101.png").inked;
    }
    EXPECT_GT(inked[0], 0.002);
    EXPECT_NE(inked[1], inked[0]) << "the counts change the picture";
}

// The texts and the member lines of a sketch's metafile, in page units: a text from its start
// point over its characters (a character of record 9's size c is c x 2.54 x 2.54 / 24 wide, as
// the drawings' stroke font advances), a member line a vertical line of pen 4.
struct SketchGeometry {
    struct Text {
        double x, y, end;
        std::string text;
    };
    struct Member {
        double x, y1, y2;
    };
    std::vector<Text> texts;
    std::vector<Member> members;
};

SketchGeometry ReadSketchGeometry(const std::string& metafile) {
    SketchGeometry g;
    std::istringstream in(metafile);
    std::string line, values;
    auto next = [&](std::string& l) {
        if (!std::getline(in, l)) return false;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        return true;
    };
    next(line);
    next(line);
    double cx = 0, cy = 0, size = 0;
    int pen = 1;
    while (next(line) && next(values)) {
        const int record = std::atoi(line.c_str());
        std::istringstream v(values);
        double a = 0, b = 0;
        v >> a >> b;
        if (record == 4) cx = a, cy = b;
        if (record == 6) {
            if (pen == 4 && std::abs(a - cx) < 0.01)
                g.members.push_back({a, std::min(b, cy), std::max(b, cy)});
            cx = a, cy = b;
        }
        if (record == 9) size = a;
        if (record == 13) pen = static_cast<int>(a);
        if (record == 8) {
            std::string text;
            next(text);
            const int n = static_cast<int>(a);
            g.texts.push_back({cx, cy, cx + n * size * 2.54 * 2.54 / 24, text});
        }
    }
    return g;
}

// The texts of the system sketch end before the member line of the view to their right, with
// their last character whole: the moment coefficient's "Momentenbeiwert beta-m:" (23
// characters of 3.3 page units from x 80 and 165) would reach 6 units over the member lines at
// 150 and 235, its colon on the line; it is drawn with narrower characters of the same height.
TEST_F(Gremul2Program, SystemSketchTextsEndBeforeTheMemberLines) {
    WriteHandOver();
    WriteBatchList();
    Write(data / "dat0001.001", arb1_fixture::Bytes(arb1_fixture::ExampleColumn()));
    ASSERT_EQ(RunGremul2(), 0) << Err();
    const SketchGeometry g = ReadSketchGeometry(Read(data / "dat0001.101"));
    std::vector<double> members;
    for (const auto& m : g.members) members.push_back(m.x);
    ASSERT_EQ(members, (std::vector<double>{65, 150, 235}));
    int moment = 0;
    for (const auto& t : g.texts) {
        if (t.text == "Momentenbeiwert beta-m:") ++moment;
        for (const auto& m : g.members) {
            if (t.x >= m.x || t.y < m.y1 || t.y > m.y2) continue;
            EXPECT_LE(t.end, m.x - 0.5)
                << "\"" << t.text << "\" from (" << t.x << ", " << t.y << ") reaches the member line at "
                << m.x;
        }
    }
    EXPECT_EQ(moment, 2) << "the moment coefficient's text in the views Y and Z";
}

// The texts of a column with a variable action and a base with the bearing check of its anchor
// bolts stand whole: the kind of a load case beside its actions, the labels of the base input
// beside their values, the bolts' text of the base drawing naming its value and unit.
TEST_F(Gremul2Program, ListingAndBaseDrawingTextsStandWhole) {
    WriteHandOver();
    WriteBatchList();
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    arb1_fixture::Action wind;
    wind.number = 2;
    wind.name = "Wind";
    wind.code = "Q ";
    wind.gamma = 1.5f;
    c.actions.push_back(wind);
    arb1_fixture::Load w;
    w.action = 2;
    w.code = "Q ";
    w.direction = 'Z';
    w.a = 2.5f;
    w.transverse = 5;
    c.loads.push_back(w);
    c.IW(9) = 2;
    c.IW(44) = 2;
    c.cases[0].participation = {1, 1};
    SetFourBoltBase(c);
    c.IW(46) = 24;     // M 24, with the bearing check
    c.RW(28) = 0.05f;  // edge distance of the bolts, m
    Write(data / "dat0001.001", arb1_fixture::Bytes(c));

    ASSERT_EQ(RunGremul2(), 0) << Err();
    const std::string listing = Read(data / "dat0001.003");  // in the listing's code page
    for (const char* text : {"ver\x84nderlich  2", "Randabstand der Ankerschrauben     0.050 m",
                             "Abschertragf\x84higkeit einer Ankerschraube"})
        EXPECT_NE(listing.find(text), std::string::npos) << text << "\n" << listing;
    EXPECT_EQ(listing.find("ver\x84nderlic2"), std::string::npos);
    std::vector<std::string> pictures;
    for (auto at = listing.find("\\  25   0  11"); at != std::string::npos;
         at = listing.find("\\  25   0  11", at + 1))
        pictures.push_back(listing.substr(at + 13, 11));
    ASSERT_FALSE(pictures.empty()) << listing;
    const std::string drawing = Read(data / pictures.back());
    EXPECT_NE(drawing.find("4 Anker M24, Randabstand 0.050 m"), std::string::npos) << drawing;
    EXPECT_EQ(drawing.find("Wert"), std::string::npos);
}

// A column of a rolled channel U 200 (flanges sloped 8 %, root and toe radii 11.5 and 6 mm):
// the run lists the section values of the profile table, A = 32.2 cm2, Iy = 1910 cm4,
// Iz = 148 cm4, and calculates the column.
TEST_F(Gremul2Program, RolledChannelColumnListsTheTableValues) {
    WriteHandOver();
    WriteBatchList();
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    arb1_fixture::ProfileRecord& p = c.profiles[0];
    p.series = "U";
    p.name = "U 200";
    p.typeWords[2] = 2;  // a channel
    const float v[] = {0.00322f, 0,      0,       0,    0.0000191f, 0.00000148f, 0,       0,
                       0,        0,      0.0201f, 0.1f, 0.075f,     0.2f,        0.0085f, 0.0115f,
                       0.0115f,  0.006f, 0.0375f, 8};
    for (float& x : p.values) x = 0;
    for (std::size_t k = 0; k < sizeof v / sizeof v[0]; ++k) p.values[k] = v[k];
    Write(data / "dat0001.001", arb1_fixture::Bytes(c));
    ASSERT_EQ(RunGremul2(), 0) << Err();
    const std::string listing = Read(data / "dat0001.003");
    auto valueAfter = [&](const std::string& label) {
        const auto at = listing.find(label);
        return at == std::string::npos ? 0.0 : std::atof(listing.c_str() + at + label.size());
    };
    EXPECT_NEAR(valueAfter("    A =") / 32.2, 1, 0.005) << listing;
    EXPECT_NEAR(valueAfter("   Iy =") / 1910, 1, 0.005) << listing;
    EXPECT_NEAR(valueAfter("   Iz =") / 148, 1, 0.005) << listing;
    EXPECT_NE(listing.find("BIEGEKNICKEN"), std::string::npos) << listing;
    // The centroid 0.05 mm from the profile's reference point (the table's 20.1 mm against
    // the outline's 20.15 mm) is no noise of the summation: below a ten-thousandth of the unit
    // factor it lists in the exponent format, not rounded to 0.01 cm.
    EXPECT_NE(listing.find("ys =  0.501E-02 cm"), std::string::npos) << listing;
}

// A user reaches the example column from the family's header mask: the batch list (action 3)
// finds "STUETZE*" among the positions of K.385 only, the pick list's entry 1 is started, and
// gremul2 calculates it and lists it into the project; then "Ausgabe" (action 4) hands the
// calculated position's listing to the text viewer.
TEST_F(Gremul2Program, HeaderMaskBatchListAndOutputReachTheExampleColumn) {
    LinkHeaderMaskPrograms();
    fs::remove(work / "STAP");
    // gremul2, started by the chain, would keep the screen of its first wait: it runs through to
    // its listing without waiting, no message of a missing mask file stops it.
    Write(root / "gremul2.script", "screen gremul2first\n");
    ASSERT_EQ(RunHeaderMask("clock 1993-12-22 12:00:00\nscreen header\ntype 3\ntype STUETZE*\n"
                            "key Enter\nscreen batch\ntype 1\nkey Enter\n"),
              0)
        << Err() << Read(root / "run.log");
    // The batch list's output choice at start is the viewer's window: gremul2 ends with it.
    ASSERT_TRUE(WaitForStandIn("Nvedit32")) << Read(root / "standins.log") << Err();

    const std::string header = Read(root / "header.txt");
    EXPECT_NE(header.find("BEISPIELPROJEKT"), std::string::npos) << header;
    const std::string batch = Read(root / "batch.txt");
    EXPECT_NE(batch.find("STUETZE 1"), std::string::npos) << batch;
    EXPECT_EQ(batch.find("POS1"), std::string::npos) << "a position of another family\n" << batch;
    // The batch list held the column alone; gremul2 ran on it.
    const std::string stap = Read(work / "STAP");
    ASSERT_GE(stap.size(), 72u);
    EXPECT_EQ(stap.substr(0, 25), "STUETZE 1       K.385   2");
    EXPECT_EQ(stap.substr(36, 25), std::string(25, 'x'));
    const std::string listing = Read(data / "dat0002.003");
    for (const char* expected : {"POS.: STUETZE 1", "Z   1.062  0.505", "0.814<"})
        EXPECT_NE(listing.find(expected), std::string::npos) << expected << "\n" << listing;
    const std::string chainLog = Read(root / "gremul2.log");
    EXPECT_EQ(Read(root / "gremul2first.txt").find(".msk"), std::string::npos)
        << Read(root / "gremul2first.txt");
    EXPECT_NE(chainLog.find("not run, the program had ended"), std::string::npos) << chainLog;
    EXPECT_EQ(chainLog.find("ended by force"), std::string::npos) << chainLog;
    const std::string plan = Read(data / "PLANN");
    ASSERT_GE(plan.size(), 800u);
    EXPECT_EQ(plan[400 + 2], '1');

    // The output of the calculated column: the viewer is asked for its listing (the pick list's
    // entry 1, the column).
    ASSERT_EQ(RunHeaderMask("clock 1993-12-22 12:00:00\nscreen output\ntype 4\ntype STUETZE*\n"
                            "key Enter\ntype 1\nkey Enter\n"),
              0)
        << Err() << Read(root / "run.log");
    ASSERT_TRUE(WaitForStandIn("Nvedit32", 2)) << Read(root / "standins.log") << Err();
    const std::string log = Read(root / "standins.log");
    const auto second = log.rfind("Nvedit32");
    EXPECT_NE(log.find("\"/pos\" \"STUETZE 1\"", second), std::string::npos) << log;
}

// Choosing a new or an existing position in the family's header mask: the input is not part of
// the suite, the user is told so and comes back to the header mask; the position stays as it
// was and is not left locked.
TEST_F(Gremul2Program, HeaderMaskTellsThatTheColumnInputIsNotHere) {
    LinkHeaderMaskPrograms();
    // Existing position (action 2): the name, the page end, the description accepted.
    ASSERT_EQ(RunHeaderMask("clock 1993-12-22 12:00:00\ntype 2\ntype STUETZE 1\nkey Enter\n"
                            "key PgDn\nkey PgDn\nkey PgDn\nkey Enter\nscreen back\nkey Esc\n"),
              0)
        << Err() << Read(root / "run.log");
    const std::string log = Read(root / "run.log");
    EXPECT_NE(log.find("message box: Bemerkung | Die Eingabe der Stahlstütze"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("not run"), std::string::npos) << log;
    EXPECT_NE(Read(root / "back.txt").find("PROJEKT UND AKTION"), std::string::npos)
        << Read(root / "back.txt");
    EXPECT_FALSE(fs::exists(data / "pos0002.lck"));
    EXPECT_FALSE(fs::exists(data / "dat0002.003")) << "nothing was calculated";
}

// gremul2 runs the kernel without waiting for the user (its messages are boxes the user answers):
// a close box or the menu's End command sent as it starts ends no step early; the program ends
// with its own exit code after the whole run, not by force.
// The listing masks cut or missing: the example column is not listed. The mask reader's message
// stands once (the one wait, which the first close request ends), then the run ends with exit 1:
// the earlier listing stays, no new file is left, the position is let go, nothing goes to the
// viewer.
TEST_F(Gremul2Program, MissingListingMasksEndTheRunAfterOneMessage) {
    const std::string masks = Read(work / "sstaus.msk");
    ASSERT_GT(masks.size(), 3000u);
    const struct {
        const char* name;
        std::size_t bytes;  // npos: no file
    } cases[] = {{"cut to 3000 bytes", 3000}, {"cut to 100 bytes", 100}, {"missing", std::string::npos}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.bytes == std::string::npos)
            fs::remove(work / "sstaus.msk");
        else
            Write(work / "sstaus.msk", masks.substr(0, c.bytes));
        Write(data / "dat0002.003", "the earlier listing\r\n");
        const int code = RunGremul2();
        const std::string log = Read(root / "run.log");
        EXPECT_EQ(code, 1) << Err() << log;
        EXPECT_NE(log.find("close request 1"), std::string::npos) << "one wait" << log;
        EXPECT_EQ(log.find("close request 2"), std::string::npos) << "one wait only" << log;
        EXPECT_EQ(log.find("ended by force"), std::string::npos) << log;
        EXPECT_EQ(Read(data / "dat0002.003"), "the earlier listing\r\n");
        EXPECT_FALSE(fs::exists(data / "pos0002.lck")) << "the position is let go";
        for (const auto& e : fs::directory_iterator(data))
            EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos)
                << e.path().filename();
        EXPECT_EQ(Read(root / "standins.log").find("Nvedit32"), std::string::npos);
    }
}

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

namespace {

// A pinned UPE 300 of St 37, 4 m long, under N = 250 kN and My = 40 kNm at its head (one
// permanent action with the factor 1), listed in m, cm and kN with every result section.
arb1_fixture::Column Upe300Column() {
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    c.RW(7) = 4;
    c.IW(24) = 0;
    arb1_fixture::ProfileRecord& p = c.profiles[0];
    p.series = "UPE";
    p.name = "UPE 300";
    p.typeWords[2] = 2;  // a channel
    const float v[] = {0.00566f, 0,       0,     0,    0.00007823f, 0.00000538f, 0,      0,     0,
                       0,        0.0289f, 0.15f, 0.1f, 0.3f,        0.0095f,     0.015f, 0.015f};
    for (float& x : p.values) x = 0;
    for (std::size_t k = 0; k < sizeof v / sizeof v[0]; ++k) p.values[k] = v[k];
    c.profileName = "UPE 300";
    c.loads[0].axial = 250;
    arb1_fixture::Load m;
    m.direction = 'Y';  // its moment is My: the moment of a load bends about its own axis
    m.fourth = 40;
    c.loads.push_back(m);
    c.IW(9) = 2;
    return c;
}

}  // namespace

// A channel under N + My is checked for lateral-torsional buckling, and the listing shows the
// check (DIN 18800-2, El. 320; worked out by hand in the kernel's tests): the kind "N + My" and
// the utilisation 0.858 above the flexural check's 0.578 about z.
TEST_F(Gremul2Program, ChannelUnderAxialForceAndMomentListsItsLateralTorsionalCheck) {
    WriteHandOver();
    WriteBatchList();
    Write(data / "dat0001.001", arb1_fixture::Bytes(Upe300Column()));
    ASSERT_EQ(RunGremul2(), 0) << Err();
    const std::string listing = Read(data / "dat0001.003");
    EXPECT_NE(listing.find("     N              0.578                                 0.578<"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("BIEGEDRILLKNICKEN"), std::string::npos) << listing;
    EXPECT_NE(listing.find("   1 N + My           0.578     0.281     0.000     0.858<"),
              std::string::npos)
        << listing;
    EXPECT_NE(listing.find("   1.770    248.34  0.734   2.50  0.926"), std::string::npos)
        << listing;
}

namespace {

// The listing's lines, without their line ends and trailing blanks.
std::vector<std::string> ListingLines(const std::string& listing) {
    std::vector<std::string> lines;
    std::istringstream in(listing);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// The index of the first line at or after from that holds every one of the texts; -1 if none.
long LineWith(const std::vector<std::string>& lines, std::initializer_list<const char*> texts,
              long from = 0) {
    for (long k = std::max(from, 0L); k < static_cast<long>(lines.size()); ++k) {
        bool all = true;
        for (const char* t : texts) all = all && lines[k].find(t) != std::string::npos;
        if (all) return k;
    }
    return -1;
}

// The example column with loads, actions and load cases whose listed values are all distinct:
// an axial force, a line load along part of the member and a single transverse force with a
// moment and an eccentricity; two actions of different factors; a case with all five values.
arb1_fixture::Column DistinctValuesColumn() {
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    c.loads[0].axial = 612.5f;
    arb1_fixture::Load line;
    line.direction = 'Z';
    line.position = 'O';
    line.a = 1.25f;
    line.l = 2.5f;
    line.lineStart = 3.25f;
    line.lineEnd = 4.75f;
    arb1_fixture::Load single;
    single.action = 2;
    single.code = "Q ";
    single.direction = 'Y';
    single.position = 'U';
    single.a = 3.5f;
    single.transverse = 7.5f;
    single.fourth = 2.25f;
    single.eccentricity = 6;
    c.loads.push_back(line);
    c.loads.push_back(single);
    c.IW(9) = 3;
    arb1_fixture::Action wind;
    wind.number = 2;
    wind.name = "Wind";
    wind.code = "Q ";
    wind.gamma = 1.5f;
    wind.psi = 0.6f;
    c.actions.push_back(wind);
    c.IW(44) = 2;
    c.cases[0].participation = {1, 1};
    const float values[5] = {1.12f, 0.88f, 0.95f, 1.3f, 1.45f};
    for (int k = 0; k < 5; ++k) c.cases[0].values[k] = values[k];
    return c;
}

}  // namespace

// The tables of the input listing, each heading and unit held against a row whose values are all
// distinct: every label stands over the value it names, and over no other.
TEST_F(Gremul2Program, InputListingTablesHeadOverTheirValues) {
    WriteHandOver();
    WriteBatchList();
    Write(data / "dat0001.001", arb1_fixture::Bytes(DistinctValuesColumn()));
    ASSERT_EQ(RunGremul2(), 0) << Err();
    const auto lines = ListingLines(Read(data / "dat0001.003"));
    using heading_check::ValueUnder;
    struct Under {
        const char* label;
        int nth;  // the label's place in its line, 0 when it stands there once
        long row;
        const char* value;
    };
    auto hold = [&](const char* table, long head, const std::vector<Under>& expected) {
        ASSERT_GE(head, 0) << table;
        for (const Under& u : expected)
            EXPECT_EQ(ValueUnder(lines.at(head), u.label, lines.at(u.row), u.nth), u.value)
                << table << ": " << u.label << "\n"
                << lines.at(head) << "\n"
                << lines.at(u.row);
    };
    // Single loads: labels, then units, then the axial force, the line load, the single force.
    const long loads = LineWith(lines, {" EW R  L       a      l"});
    ASSERT_GE(loads, 0);
    const long x = LineWith(lines, {"612.50"}, loads), line = LineWith(lines, {"4.75"}, loads),
               single = LineWith(lines, {"7.50", "2.25"}, loads);
    ASSERT_GE(std::min({x, line, single}), 0);
    hold("single loads", loads,
         {{"EW", 0, x, "1"},
          {"R", 0, x, "X"},
          {"a", 0, x, "0.00"},
          {"Fx", 0, x, "612.50"},
          {"EW", 0, line, "1"},
          {"R", 0, line, "Z"},
          {"L", 0, line, "O"},
          {"a", 0, line, "1.25"},
          {"l", 0, line, "2.50"},
          {"qa", 0, line, "3.25"},
          {"qe", 0, line, "4.75"},
          {"EW", 0, single, "2"},
          {"R", 0, single, "Y"},
          {"L", 0, single, "U"},
          {"a", 0, single, "3.50"},
          {"Fq", 0, single, "7.50"},
          {"M", 0, single, "2.25"},
          {"e", 0, single, "6"}});
    hold("units of the single loads", loads + 1,
         {{"(m)", 1, line, "1.25"},
          {"(m)", 2, line, "2.50"},
          {"(kN/m)", 1, line, "3.25"},
          {"(kN/m)", 2, line, "4.75"},
          {"(kN)", 1, x, "612.50"},
          {"(kN)", 2, single, "7.50"},
          {"(kNm)", 0, single, "2.25"}});
    // Actions.
    const long actions = LineWith(lines, {"EW", "Bezeichnung", "gamma"});
    const long wind = LineWith(lines, {"Wind"}, actions);
    hold("actions", actions,
         {{"EW", 0, wind, "2"},
          {"Bezeichnung", 0, wind, "Wind"},
          {"Art", 0, wind, "ver\x84nderlich"},
          {"gamma", 0, wind, "1.50"},
          {"psi", 0, wind, "0.60"}});
    // Load cases with their actions by kind.
    const long cases = LineWith(lines, {"LF", "Kombination", "Einwirkungen"});
    const long first = LineWith(lines, {"G1", "st\x84ndig"}, cases);
    ASSERT_GE(first, 0);
    hold("load cases", cases,
         {{"LF", 0, first, "1"},
          {"Kombination", 0, first, "G1"},
          {"Art", 0, first, "st\x84ndig"},
          {"Einwirkungen", 0, first, "1"},
          {"Art", 0, first + 1, "ver\x84nderlich"},
          {"Einwirkungen", 0, first + 1, "2"}});
    // The values given for a load case: the moment coefficients zeta (critical moment), beta-m
    // (flexural buckling) and beta-M (lateral-torsional buckling) of the two axes.
    const long values = LineWith(lines, {"LF", "Komb."});
    const long given = LineWith(lines, {"1.120"}, values);
    ASSERT_GE(given, 0);
    hold("case values", values,
         {{"LF", 0, given, "1"},
          {"Komb.", 0, given, "G1"},
          {"zeta", 0, given, "1.120"},
          {"beta-my", 0, given, "0.880"},
          {"beta-mz", 0, given, "0.950"},
          {"beta-My", 0, given, "1.300"},
          {"beta-Mz", 0, given, "1.450"}});
}

// A welded monosymmetric I (flanges 300 x 20 above, 200 x 15 below, web 400 x 10; St 37, 6 m,
// pinned) under N = 600 kN at the head and My = -150 kNm at the foot as the input gives it: the
// lower, smaller flange is compressed, and the listing gives the critical moment with the
// monosymmetry term, Mki,d = 742.9 kNm (worked out by hand in the kernel's tests), not the
// 946 kNm of a doubly symmetric section, and kappa-M = 0.856.
TEST_F(Gremul2Program, MonosymmetricIListsTheCriticalMomentOfItsCompressedFlange) {
    WriteHandOver();
    WriteBatchList();
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    c.kind = 'S';
    c.plateName = "Schweiss-I";
    arb1_fixture::Plate top, web, bottom;
    top.z = -0.21f, top.b = 0.3f, top.t = 0.02f;
    web.b = 0.4f, web.t = 0.01f, web.direction = 'Z';
    bottom.z = 0.2075f, bottom.b = 0.2f, bottom.t = 0.015f;
    c.plates = {top, web, bottom};
    c.RW(7) = 6;
    c.loads[0].axial = 600;
    arb1_fixture::Load foot;
    foot.direction = 'Y';  // its moment is My
    foot.a = 6;
    foot.fourth = -150;
    c.loads.push_back(foot);
    c.IW(9) = 2;
    Write(data / "dat0001.001", arb1_fixture::Bytes(c));
    ASSERT_EQ(RunGremul2(), 0) << Err();
    const auto lines = ListingLines(Read(data / "dat0001.003"));
    const long head = LineWith(lines, {"Mki,d", "kap-M"});
    ASSERT_GE(head, 0);
    const long row = LineWith(lines, {"   1  "}, head + 2);
    ASSERT_GE(row, 0);
    EXPECT_EQ(heading_check::ValueUnder(lines[head], "Mki,d", lines[row]), "742.89") << lines[row];
    EXPECT_EQ(heading_check::ValueUnder(lines[head], "kap-M", lines[row]), "0.856") << lines[row];
    EXPECT_EQ(heading_check::ValueUnder(lines[head], "n", lines[row]), "2.00") << lines[row];
}

namespace {

// A pinned rolled channel U 260 of St 37 (flanges sloped 8 %, t at b / 2 from the tip, radii 14
// and 7 mm), 4.5 m long, under N, My and Mz at its head (one permanent action with the factor 1),
// listed in m, cm and kN without explanations.
arb1_fixture::Column U260Column(float n, float my, float mz) {
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    c.RW(7) = 4.5f;
    c.IW(24) = 0;
    arb1_fixture::ProfileRecord& p = c.profiles[0];
    p.series = "U";
    p.name = "U 260";
    p.typeWords[2] = 2;  // a channel
    const float v[] = {0.00483f, 0,      0,       0,     0.0000482f, 0.00000317f, 0,      0,
                       0,        0,      0.0236f, 0.13f, 0.09f,      0.26f,       0.010f, 0.014f,
                       0.014f,   0.007f, 0.045f,  8};
    for (float& x : p.values) x = 0;
    for (std::size_t k = 0; k < sizeof v / sizeof v[0]; ++k) p.values[k] = v[k];
    c.profileName = "U 260";
    c.loads[0].axial = n;
    arb1_fixture::Load y, z;
    y.direction = 'Y';  // its moment is My
    y.fourth = my;
    z.direction = 'Z';  // its moment is Mz
    z.fourth = mz;
    c.loads.push_back(y);
    c.loads.push_back(z);
    c.IW(9) = 3;
    return c;
}

// The number that stands under the label of the head in the first row after it that begins with
// the row's text; NaN when there is none.
double NumberUnder(const std::vector<std::string>& lines, const char* headText, const char* label,
                   const char* rowText) {
    const long head = LineWith(lines, {headText});
    if (head < 0) return std::nan("");
    for (long k = head + 1; k < static_cast<long>(lines.size()); ++k)
        if (lines[k].rfind(rowText, 0) == 0)
            return std::atof(heading_check::ValueUnder(lines[head], label, lines[k]).c_str());
    return std::nan("");
}

}  // namespace

// A channel under N, My and Mz at its head, as a user runs it from the batch list: the listing
// shows the lateral-torsional check with both moments (El. 323, "N + My + Mz") beside the
// flexural check (El. 321) it had alone. By hand (steel/column/kernel/tests/
// lateral_torsional_by_hand.py): N 250, My 30, Mz 5 kNm: 1.5175 (flexural 1.398); N 100, My 25,
// Mz 1: 0.7359 (0.702).
TEST_F(Gremul2Program, ChannelUnderBothMomentsListsItsLateralTorsionalCheck) {
    const struct {
        float n, my, mz;
        double el323, el321;
    } cases[] = {{250, 30, 5, 1.5175, 1.398}, {100, 25, 1, 0.7359, 0.702}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        TearDown();
        SetUp();
        WriteHandOver();
        WriteBatchList();
        Write(data / "dat0001.001", arb1_fixture::Bytes(U260Column(c.n, c.my, c.mz)));
        ASSERT_EQ(RunGremul2(), 0) << Err();
        const std::string listing = Read(data / "dat0001.003");
        const auto lines = ListingLines(listing);
        EXPECT_NEAR(NumberUnder(lines, "N-Anteil", "U", "   1 N + My + Mz"), c.el323, 1e-3)
            << listing;
        EXPECT_NEAR(NumberUnder(lines, "       By        Bz", "U", "   1 N+My+Mz"), c.el321, 1e-3)
            << listing;
    }
}

namespace {

// A pinned welded I of St 37, 6 m long, flanges 250 x 16 (at -z, above) and 160 x 12 (at +z),
// web 360 x 8, under N 300 kN at the head and a transverse force of plane 2 at midspan at the
// face of the letter (the input's force; -60 kN gives a positive stored My, which compresses
// the +z flange), listed in m, cm and kN without explanations.
arb1_fixture::Column WeldedIWithMidspanForce(char letter, float force) {
    arb1_fixture::Column c = arb1_fixture::ExampleColumn();
    c.IW(24) = 0;
    c.kind = 'S';
    c.plateName = "Schweiss-I";
    arb1_fixture::Plate top, web, bottom;
    top.z = -0.188f, top.b = 0.25f, top.t = 0.016f;
    web.b = 0.36f, web.t = 0.008f, web.direction = 'Z';
    bottom.z = 0.186f, bottom.b = 0.16f, bottom.t = 0.012f;
    c.plates = {top, web, bottom};
    c.RW(7) = 6;
    c.loads[0].axial = 300;
    arb1_fixture::Load f;
    f.direction = 'Z';  // a force across z: plane 2, My
    f.position = letter;
    f.a = 3;
    f.transverse = force;
    c.loads.push_back(f);
    c.IW(9) = 2;
    return c;
}

}  // namespace

// A transverse force on the compressed flange of a monosymmetric I destabilises, as a user runs
// it from the batch list: the force pointing from the +z face ("U") towards the shear centre
// gives Mki,d = 134.23 kNm, kappa-M 0.446 and El. 320 1.136; at the -z face ("O"), pointing
// away, 270.17, 0.709, 0.875. The listing shows what Mki,d was made of: Nki,z,d 1305.6 kN of the
// weak axis, zp -0.319 or +0.069 m, beta-y -0.223 m (the smaller flange compressed). By hand
// (steel/column/kernel/tests/lateral_torsional_by_hand.py).
TEST_F(Gremul2Program, TransverseForceOnTheCompressedFlangeDestabilises) {
    const struct {
        char letter;
        const char *mki, *kapM, *util, *zp;
    } cases[] = {{'U', "134.23", "0.446", "1.136>", "-0.319"},
                 {'O', "270.17", "0.709", "0.875<", "0.069"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        TearDown();
        SetUp();
        WriteHandOver();
        WriteBatchList();
        Write(data / "dat0001.001", arb1_fixture::Bytes(WeldedIWithMidspanForce(c.letter, -60)));
        ASSERT_EQ(RunGremul2(), 0) << Err();
        const std::string listing = Read(data / "dat0001.003");
        const auto lines = ListingLines(listing);
        using heading_check::ValueUnder;
        const long first = LineWith(lines, {"Mki,d", "kap-M"});
        ASSERT_GE(first, 0) << listing;
        const long row1 = LineWith(lines, {"   1  "}, first + 2);
        ASSERT_GE(row1, 0) << listing;
        EXPECT_EQ(ValueUnder(lines[first], "Mki,d", lines[row1]), c.mki) << listing;
        EXPECT_EQ(ValueUnder(lines[first], "kap-M", lines[row1]), c.kapM) << listing;
        const long made = LineWith(lines, {"  LF        Nki,d       zp   beta-y"});
        ASSERT_GE(made, 0) << listing;
        const long row2 = LineWith(lines, {"   1  "}, made + 2);
        ASSERT_GE(row2, 0) << listing;
        EXPECT_EQ(ValueUnder(lines[made], "Nki,d", lines[row2]), "1305.6") << listing;
        EXPECT_EQ(ValueUnder(lines[made], "zp", lines[row2]), c.zp) << listing;
        EXPECT_EQ(ValueUnder(lines[made], "beta-y", lines[row2]), "-0.223") << listing;
        EXPECT_EQ(ValueUnder(lines[made], "Mki,d", lines[row2]), c.mki) << listing;
        const long third = LineWith(lines, {"N-Anteil", "My-Anteil"});
        ASSERT_GE(third, 0) << listing;
        const long row3 = LineWith(lines, {"   1 N + My"}, third + 1);
        ASSERT_GE(row3, 0) << listing;
        EXPECT_EQ(ValueUnder(lines[third], "U", lines[row3]), c.util) << listing;
    }
}
