// The reinforced-concrete family's main job as a user does it, headless in a suite folder made
// by suite-setup: a position entered in VRAKO1, then calculated by VRAKO2 and listed by VRAKO3
// through the batch list. Two scripts, both examples a user can run: data/examples/vrako/
// new_position.script types a new position "BALKEN 1" from the header mask on (a description, the
// proposed B 25 and BSt 420 S, a rectangle 30/50 cm, one design row with My = 150 kNm, a bottom
// bar 5 cm above the lower edge and a top bar, the detailed output); cuts_and_bars.script gives the
// example position POS1 (the same rectangle and materials) the same row and bars through the edit
// menu.
//
// The required bottom reinforcement, worked out by hand from the design rules (parabola-
// rectangle diagram, steel strain limited to 5 per mille, safety factor 1.75 while the steel
// strain is at least 3 per mille): d = 0.45 m, b = 0.30 m, beta_R = 17.5 MN/m2, beta_S = 420
// MN/m2, Ms = 1.75 x 150 = 262.5 kNm. With the steel at 5 per mille and the concrete edge at
// e (2 <= e <= 3.5): x = e / (e + 5) d, alpha = (3e - 2) / (3e), k = (e (3e - 4) + 2) /
// (2e (3e - 2)), M(e) = alpha beta_R b x (d - k x). M(3.0) = 263.01 and M(2.99) = 262.34 kNm,
// so e = 2.9924, x = 0.16848 m, alpha = 0.77722 and the compression D = 687.5 kN = Z; the
// steel yields (5 > 2 per mille), so As = Z / beta_S = 687.5 / 42 = 16.37 cm2. (A numerical
// integration of the stress block over 20000 strips, solved for M = 262.5 kNm by bisection,
// gives the same: e = 2.9924, D = 687.47 kN, As = 16.368 cm2.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

// The value of cell `cell` of the element with the key in an arbdump listing, or -1.
double CellOf(const std::string& dump, const std::string& key, int cell) {
    const std::size_t at = dump.find("key " + key);
    if (at == std::string::npos) return -1;
    std::istringstream lines(dump.substr(at));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("element", 0) != 0) {
        std::istringstream words(line);
        int n = 0;
        double v = 0;
        if (words >> n >> v && n == cell) return v;
    }
    return -1;
}

class VrakoCutsJob : public ::testing::Test {
protected:
    fs::path root, programs, work, data, screens;

    void SetUp() override {
        root = fs::temp_directory_path() / ("korvane-cuts-job-" + std::to_string(::getpid()));
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* p : {"VRAKO1", "VRAKO2", "VRAKO3", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / p, programs / p);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        work = root / "c" / "KORVANE" / "VRAKO";
        data = root / "c" / "KORVANE" / "W1" / "D1";
        screens = root / "screens";
        fs::create_directories(screens);
    }
    void TearDown() override { RemoveSuiteFolder(root); }

    // VRAKO1 on the example script `name`; the calculation and the listing run on their own
    // after it, and the listing ends in the text viewer (its stand-in's log is returned).
    std::string RunJob(const std::string& name) {
        return RunScript(fs::path(KORVANE_SOURCE_DIR) / "data/examples/vrako" / name);
    }
    std::string RunScript(const fs::path& script) {
        EXPECT_EQ(Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                        "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + script.string() +
                        "' KORVANE_OUTPUT='" + screens.string() + "' KORVANE_STANDIN_LOG='" +
                        root.string() + "/standins.log' '" + programs.string() + "/VRAKO1' > '" +
                        root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'"),
                  0)
            << Read(root / "err.txt");
        for (int i = 0;
             i < 600 && Read(root / "standins.log").find("Nvedit32") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Read(root / "standins.log");
    }

    // The required area in cm2 of the bars of rank `rank` of cut 1 in the design's bar results
    // of ARB8 (cells 2 and 3: ranks 1 and 2, in m2).
    double RequiredArea(int rank) {
        if (!fs::exists(work / "ARB8")) return -1;
        Shell(std::string(KORVANE_BIN_DIR) + "/arbdump '" + (work / "ARB8").string() + "' > '" +
              root.string() + "/arb8.txt'");
        return CellOf(Read(root / "arb8.txt"), "(0, 0, 0, 1, 0, 26, 9, 1)", rank + 1) * 1.0e4;
    }
};

// The whole job from a new position: what the user typed is on the screens, the position is
// saved and listed, and the required bottom reinforcement is the hand calculation's 16.37 cm2.
TEST_F(VrakoCutsJob, NewPositionTypedInIsCalculatedAndListed) {
    const std::string listing = RunJob("new_position.script");

    EXPECT_NE(Read(screens / "position.txt").find("BALKEN 1"), std::string::npos);
    EXPECT_NE(Read(screens / "description.txt").find("Balken 30/50 cm, Bemessung unter My"),
              std::string::npos)
        << Read(screens / "description.txt");
    const std::string materials = Read(screens / "materials.txt");
    EXPECT_NE(materials.find("B 25"), std::string::npos) << materials;
    EXPECT_NE(materials.find("BSt 420 S"), std::string::npos) << materials;
    EXPECT_NE(Read(screens / "sections.txt").find(" 1   R     30.0    50.0"), std::string::npos)
        << Read(screens / "sections.txt");
    const std::string cuts = Read(screens / "cuts.txt");
    EXPECT_NE(cuts.find("SCHNITTE UND SCHNITTGR"), std::string::npos) << cuts;
    EXPECT_NE(cuts.find("   1  1 1 LF 1       B        1     0.0  150.0    0.0"), std::string::npos)
        << cuts;
    const std::string bars = Read(screens / "bars.txt");
    EXPECT_NE(bars.find("1 R E             15.0  45.0               1.00   50.00          1 1  N"),
              std::string::npos)
        << bars;
    EXPECT_NE(bars.find("1 R E             15.0   5.0               0.50   50.00          1 2  N"),
              std::string::npos)
        << bars;
    EXPECT_NE(Read(screens / "options.txt").find("AUSGABEOPTIONEN"), std::string::npos);
    EXPECT_NE(Read(screens / "saved.txt").find("PROJEKT UND AKTION"), std::string::npos);
    EXPECT_NE(Read(screens / "batch.txt").find("BALKEN 1"), std::string::npos);
    // Saved as the project's third position (after the example section and the example column).
    EXPECT_TRUE(fs::exists(data / "dat0003.001"));
    EXPECT_NE(Read(data / "PLANN").find("BALKEN 1"), std::string::npos);

    // The listing of the new position shows what was typed.
    EXPECT_NE(listing.find("\"/pos\" \"BALKEN 1\""), std::string::npos) << listing;
    EXPECT_NE(listing.find("| Balken 30/50 cm, Bemessung unter My"), std::string::npos) << listing;
    EXPECT_NE(listing.find(" 1 Rechteck       30.0   50.0"), std::string::npos) << listing;
    EXPECT_NE(listing.find("LF 1      B           0.0  150.0    0.0"), std::string::npos)
        << listing;

    EXPECT_NEAR(RequiredArea(1), 16.37, 0.01 * 16.37) << Read(root / "arb8.txt");
    // The top bar is not needed in compression.
    EXPECT_NEAR(RequiredArea(2), 0.0, 1e-5);
}

// The example position changed through the edit menu: the same row and bars, the same result.
TEST_F(VrakoCutsJob, DesignRowAndBarsTypedInAreCalculatedAndListed) {
    const std::string listing = RunJob("cuts_and_bars.script");

    // What the user saw: the row with its forces, the two bars, and the saved position.
    const std::string cuts = Read(screens / "cuts.txt");
    EXPECT_NE(cuts.find("LF 1       B        1     0.0  150.0    0.0"), std::string::npos) << cuts;
    const std::string bars = Read(screens / "bars.txt");
    EXPECT_NE(bars.find("1 R E             15.0  45.0               1.00   50.00          1 1  N"),
              std::string::npos)
        << bars;
    EXPECT_NE(bars.find("1 R E             15.0   5.0               0.50   50.00          1 2  N"),
              std::string::npos)
        << bars;
    EXPECT_NE(Read(screens / "saved.txt").find("PROJEKT UND AKTION"), std::string::npos);

    // The listing shows the row as saved.
    EXPECT_NE(listing.find("LF 1      B           0.0  150.0    0.0"), std::string::npos)
        << listing;

    // The required area of the bottom bar (rank 1) in the design's bar results, in m2.
    ASSERT_TRUE(fs::exists(work / "ARB8")) << Read(work / "ARB8.LST");
    ASSERT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/arbdump '" + (work / "ARB8").string() +
                    "' > '" + root.string() + "/arb8.txt'"),
              0);
    const std::string dump = Read(root / "arb8.txt");
    const double bottom = CellOf(dump, "(0, 0, 0, 1, 0, 26, 9, 1)", 2) * 1.0e4;
    EXPECT_NEAR(bottom, 16.37, 0.01 * 16.37) << dump;
    // The top bar is not needed in compression.
    EXPECT_NEAR(CellOf(dump, "(0, 0, 0, 1, 0, 26, 9, 1)", 3), 0.0, 1e-9);
}

// A design that no reinforcement within its maxima carries, typed in and run through the chain:
// the 25/40 beam under My = 400 kNm with its two bars of at most 10 cm2. By hand (B 25, BSt 420
// S, parabola-rectangle diagram, the bottom bar at the limit strain of 5 per mille and
// yielding): with both bars at their maxima the top bar and the concrete balance the bottom
// bar's 420 kN at a top strain of -1.64 per mille, and the section carries Mu = 136.2 kNm,
// Mu / 1.75 = 77.8 kNm, 0.1945 of the 400 kNm. The listing refuses the design in its bar lines
// and says why: message 154 with that ratio and message 152, the forces out of reach within the
// maximum ratio 2 x 10 / 1000 = 2.0 %; no number of thousands anywhere in the exponent form.
TEST_F(VrakoCutsJob, RefusedDesignIsListedWithItsReason) {
    const std::string viewer =
        RunScript(fs::path(KORVANE_SOURCE_DIR) / "tests/data/refused_beam.script");
    ASSERT_NE(viewer.find("\"/pos\" \"BALKEN 2\""), std::string::npos) << viewer;
    const std::string listing = Read(data / "dat0003.003");
    ASSERT_FALSE(listing.empty());
    // The bar lines of the design table: the two bars at their coordinates, refused.
    EXPECT_NE(listing.find(" 1  1  1    E             12.5    36.0    Kein Ergebnis: As > max"),
              std::string::npos)
        << listing;
    // The messages of the row, in the listing's code page.
    const std::size_t out = listing.find(
        "Die Schnittgr\x94\xe1"
        "en sind mit der H\x94"
        "chstbewehrung nicht erreichbar.");
    ASSERT_NE(out, std::string::npos) << listing;
    std::istringstream after(listing.substr(out));
    std::string line, label, values;
    std::getline(after, line);
    std::getline(after, label);
    std::getline(after, values);
    EXPECT_EQ(label.rfind("H\x94"
                          "chstbewehrung (% der Betonfl\x84"
                          "che), Tragf\x84higkeit / Einwirkung:",
                          0),
              0u)
        << label;
    double most = 0, ratio = 0;
    std::istringstream(values) >> most >> ratio;
    EXPECT_NEAR(most, 2.0, 0.001) << values;
    EXPECT_NEAR(ratio, 0.1945, 0.01 * 0.1945) << values;
    EXPECT_NE(listing.find("Verh\x84ltnis Tragf\x84higkeit / Einwirkung:"), std::string::npos);
    EXPECT_EQ(listing.find("Die erforderliche Bewehrung"), std::string::npos) << listing;
    for (const char* big : {"E+03", "E+04", "E+05"})
        EXPECT_EQ(listing.find(big), std::string::npos) << big << "\n" << listing;
    // The bars keep their maxima in the results.
    EXPECT_NEAR(RequiredArea(1), 10.0, 1e-3);
    EXPECT_NEAR(RequiredArea(2), 10.0, 1e-3);
}

}  // namespace
