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

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// The words of a line with the columns they take (0-based, inclusive).
struct Span {
    std::string text;
    std::size_t first, last;
};
std::vector<Span> Spans(const std::string& line) {
    std::vector<Span> out;
    for (std::size_t k = 0; k < line.size();) {
        if (line[k] == ' ') {
            ++k;
            continue;
        }
        const std::size_t start = k;
        while (k < line.size() && line[k] != ' ' && line[k] != '\r') ++k;
        out.push_back({line.substr(start, k - start), start, k - 1});
    }
    return out;
}

// The lines of a text from the first line that starts with `start` after the first that holds
// `after` on.
std::vector<std::string> LinesFrom(const std::string& text, const std::string& after,
                                   const std::string& start) {
    std::istringstream in(text.substr(std::min(text.size(), text.find(after))));
    std::vector<std::string> lines;
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        found = found || line.rfind(start, 0) == 0;
        if (found) lines.push_back(line);
    }
    return lines;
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

// A circular column under nearly centric forces, typed in and run through the chain. By hand (B 35:
// betaR 23 MN/m2; BSt 500 S, which under centric compression stands at the concrete's strain of
// -2 per mille, 210000 x 0.002 = 420 MN/m2; the circle of 40 cm as the calculation's 36-gon,
// A = 18 x 0.2^2 x sin(10 deg) = 0.125027 m2): with the 40 cm2 of the ring the section carries
// Nu = (0.125027 x 23000 + 0.004 x 420000) / 2.1 = 2169.3 kN. The eccentricities 10 / 2000 and
// 20 / 4500 m are below 0.015 of the depth 0.4 m, so both rows are centric:
// - the bearing-capacity row N = -2000 kN: Nu / N = 2169.3 / 2000 = 1.0847;
// - the design row N = -4500 kN needs a steel force of 4500 - 0.125027 x 23000 / 2.1 = 3130.7 kN,
//   3130.7 x 2.1 / 420000 = 156.5 cm2, 12.52 % of the section, where the ring gives at most
//   40 / 1250.27 = 3.199 %: the design is refused, and with the ring at its maximum the section
//   carries 2169.3 / 4500 = 0.4821 of the load.
TEST_F(VrakoCutsJob, NearlyCentricCircleListsNuOverN) {
    const std::string viewer =
        RunScript(fs::path(KORVANE_SOURCE_DIR) / "tests/data/centric_circle.script");
    ASSERT_NE(viewer.find("\"/pos\" \"STUETZE K\""), std::string::npos) << viewer;
    const std::string listing = Read(data / "dat0003.003");
    ASSERT_FALSE(listing.empty());
    EXPECT_NE(listing.find("Klasse     B 35"), std::string::npos) << listing;

    // The bearing-capacity table: N, My, Mz, Nu, Myu, Mzu, gamma and Nu / N of cut 1, row 1.
    const std::vector<std::string> capacity =
        LinesFrom(listing, "NACHWEIS DER TRAGF\x8eHIGKEIT", " 1   1  1");
    ASSERT_FALSE(capacity.empty()) << listing;
    std::istringstream row(capacity[0].substr(9));
    double n = 0, my = 0, mz = 0, nu = 0, myu = 0, mzu = 0, gamma = 0, ratio = 0;
    row >> n >> my >> mz >> nu >> myu >> mzu >> gamma >> ratio;
    EXPECT_NEAR(n, -2.0, 1e-9) << capacity[0];
    EXPECT_NEAR(nu, -2.169, 0.0005) << capacity[0];
    EXPECT_NEAR(gamma, 2.1, 1e-9) << capacity[0];
    EXPECT_NEAR(ratio, 1.085, 0.0005) << capacity[0];
    EXPECT_NEAR(ratio, nu / n, 0.001) << capacity[0];

    // The refused design of cut 2: the capacity ratio at the maxima, the required and the
    // largest ratio.
    const std::size_t low = listing.find("Verh\x84ltnis Tragf\x84higkeit / Einwirkung:");
    ASSERT_NE(low, std::string::npos) << listing;
    std::istringstream after(listing.substr(low));
    std::string line;
    std::getline(after, line);
    double share = 0;
    after >> share;
    EXPECT_NEAR(share, 0.4821, 0.00005) << listing.substr(low, 200);
    const std::size_t steel =
        listing.find("Bewehrungsgrad erforderlich und h\x94" "chstens (% der Betonfl\x84" "che):");
    ASSERT_NE(steel, std::string::npos) << listing;
    std::istringstream ratios(listing.substr(steel));
    std::getline(ratios, line);
    double required = 0, most = 0;
    ratios >> required >> most;
    EXPECT_NEAR(required, 12.52, 0.005);
    EXPECT_NEAR(most, 3.199, 0.0005);
}

// A T-beam whose compression flange needs connecting bars, typed in and run through the chain.
// By hand (B 25: betaR 17.5 MN/m2, tau02 1.8 MN/m2; BSt 500 S): under Ms = 1.75 x 150 = 262.5
// kNm the compression zone stays in the 80 cm wide flange, and with the bar at d = 55 cm at its
// limit strain of 5 per mille the parabola-rectangle diagram gives (bisection on the moment, and
// the same from 20000 strips) a top strain of -0.967 per mille, x = 8.91 cm and the lever arm
// z = 51.89 cm. The overhang a = (80 - 30) / 2 = 25 cm of the compression flange takes a / b =
// 25 / 80 of the flange's force, whose change is Q / z along the beam: at its root, over the
// flange thickness hc = 15 cm, tau = Q a / (z hc b) = 0.1778 x 0.25 / (0.5189 x 0.15 x 0.80) =
// 0.714 MN/m2; in shear range 2 the connection is covered by max(tau^2 / tau02, 0.4 tau) =
// 0.2856 MN/m2, as = hc x 0.2856 x 1.75 / 500 = 1.50 cm2/m. The beam has no tension flange: 0.
// The table names the compression flange over those values, the tension flange over the zeros.
TEST_F(VrakoCutsJob, FlangeConnectionNamesTheCompressionFlange) {
    const std::string viewer =
        RunScript(fs::path(KORVANE_SOURCE_DIR) / "tests/data/flange_connection.script");
    ASSERT_NE(viewer.find("\"/pos\" \"PLATTENBALKEN\""), std::string::npos) << viewer;
    const std::string listing = Read(data / "dat0003.003");
    const std::vector<std::string> table = LinesFrom(listing, "ANSCHLUSS DER GURTE", "Sc");
    ASSERT_GE(table.size(), 3u) << listing;
    // The flanges over each column (the head line), the quantities over the pairs of columns
    // (the line above it), the units and the row of cut 1.
    const std::vector<std::string> above = LinesFrom(listing, "ANSCHLUSS DER GURTE", " ");
    ASSERT_FALSE(above.empty()) << listing;
    const std::string &pairs = above[0], &flanges = table[0];
    const auto unitLine = std::find_if(table.begin(), table.end(), [](const std::string& l) {
        return l.find("(kN)") != std::string::npos;
    });
    const auto rowLine = std::find_if(table.begin(), table.end(), [](const std::string& l) {
        return l.rfind(" 1   1  1", 0) == 0;
    });
    ASSERT_NE(unitLine, table.end()) << listing;
    ASSERT_NE(rowLine, table.end()) << listing;
    const std::string &units = *unitLine, &values = *rowLine;
    EXPECT_NE(pairs.find("Schubspannung im Anschnitt"), std::string::npos) << pairs;
    EXPECT_EQ(flanges.rfind("Sc  Qu Zl         Q", 0), 0u) << flanges;
    EXPECT_NE(values.find("177.8"), std::string::npos) << values;
    struct Column {
        const char* value;
        const char* flange;
        const char* quantity;
        const char* unit;
    };
    const Column columns[] = {{"0.000", "Zuggurt", "Schubspannung im Anschnitt", "(MN/m2)"},
                              {"0.714", "Druckgurt", "Schubspannung im Anschnitt", "(MN/m2)"},
                              {"0.00", "Zuggurt", "Anschlussbewehrung", "(cm2/m)"},
                              {"1.50", "Druckgurt", "Anschlussbewehrung", "(cm2/m)"}};
    auto over = [](const std::string& line, const Span& v) {
        std::string words;
        for (const Span& w : Spans(line))
            if (w.first <= v.last && w.last >= v.first) words += (words.empty() ? "" : " ") + w.text;
        return words;
    };
    for (const Column& c : columns) {
        const std::vector<Span> row = Spans(values);
        const auto v = std::find_if(row.begin(), row.end(),
                                    [&](const Span& w) { return w.text == c.value; });
        ASSERT_NE(v, row.end()) << c.value << "\n" << values;
        EXPECT_EQ(over(flanges, *v), c.flange) << c.value << "\n" << flanges << "\n" << values;
        EXPECT_EQ(over(units, *v), c.unit) << c.value << "\n" << units << "\n" << values;
        const std::size_t q = pairs.find(c.quantity);
        ASSERT_NE(q, std::string::npos) << c.quantity << "\n" << pairs;
        EXPECT_TRUE(q <= v->first && v->last <= q + std::strlen(c.quantity) - 1)
            << c.quantity << " over " << c.value << "\n" << pairs << "\n" << values;
    }
}

}  // namespace
