// VRAKO1's materials and cross-section steps run headless from the header mask in a suite
// folder made by suite-setup: a new position with a rectangle 30/50 cm of B 25 and BSt 420 S is
// saved and its work file holds what was typed; the grade and steel editors with their user
// materials; the section list's proposals, refusals and unit switch; the openings window; the
// polygon table; what the later steps show, against the position: the cut drawing, the buttons,
// counters, legend, section line and pick lists. Each test writes its screens (text and PNG)
// and the front end's log into tests/screens/<test name> of the build folder, so that a reader
// can look at them.
//
// By hand: suite-setup DIR --programs BIN, write a script, then in DIR/c/KORVANE/VRAKO:
//   KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless KORVANE_SCRIPT=script BIN/VRAKO1
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "program_test_support.h"
#include "screen_png.h"

namespace fs = std::filesystem;

namespace {

// Action 1 (new position), its name, the description's two pages: the materials step follows.
std::string NewPosition(const std::string& name) {
    return "key Enter\ntype " + name + "\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n";
}

// One rectangle 30/50 cm typed into the new line of the section list.
const std::string kRectangle =
    "type R\nkey Enter\ntype 30\nkey Enter\ntype 50\nkey Enter\nkey Enter\n";

// A T-section 30/60 cm with a flange 15 cm thick and 100 cm wide as the only section, and its
// cut 1 with the design row N = 0, My = 150 kNm, Mz = 0, each step left with PgDn and the
// page-end question: the reinforcement step follows with its empty table.
const std::string kTSectionAndCut =
    "key PgDn\ntype O\nkey Enter\ntype 30\nkey Enter\ntype 60\nkey Enter\ntype 15\n"
    "key Enter\ntype 100\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n"
    "type 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype B\nkey Enter\n"
    "type 1\nkey Enter\ntype 0\nkey Enter\ntype 150\nkey Enter\ntype 0\nkey Enter\n"
    "type 0\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Enter\nkey PgDn\nkey PgDn\n";

// The cuts and reinforcement steps of a position with one section, each left with PgDn and
// the page-end question: cut 1 of section 1 with the design row N = 0, My = 150 kNm, Mz = 0;
// a bottom bar (rank 1) and a top bar (rank 2), each "y z" in cm in the section's own
// coordinates. The output options follow.
std::string CutAndBars(const std::string& bottom = "15 45", const std::string& top = "15 5") {
    auto bar = [](const std::string& at, const char* area, const char* rank) {
        std::istringstream in(at);
        std::string y, z;
        in >> y >> z;
        return "type 1\nkey Enter\ntype E\nkey Enter\ntype " + y + "\nkey Enter\ntype " + z +
               "\nkey Enter\ntype " + area +
               "\nkey Enter\ntype 50\nkey Enter\ntype 1\nkey Enter\ntype " + rank +
               "\nkey Enter\ntype N\nkey Enter\n";
    };
    return "type 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype B\nkey Enter\n"
           "type 1\nkey Enter\ntype 0\nkey Enter\ntype 150\nkey Enter\ntype 0\nkey Enter\n"
           "type 0\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Enter\nkey PgDn\nkey PgDn\n" +
           bar(bottom, "1", "1") + bar(top, "0.5", "2") + "key PgDn\nkey PgDn\n";
}

class Vrako1InputSteps : public ::testing::Test {
protected:
    fs::path root, programs, data, work, screens;

    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() /
               ("korvane-vrako1-steps-" + std::to_string(::getpid()) + "-" + test);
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
        screens =
            fs::absolute(fs::path(KORVANE_BIN_DIR).parent_path() / "tests" / "screens" / test);
        fs::remove_all(screens);
        fs::create_directories(screens);
    }

    void TearDown() override { RemoveSuiteFolder(root); }

    int Run(const std::string& script) {
        Write(screens / "run.script", script);
        return Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + screens.string() +
                     "/run.script' KORVANE_OUTPUT='" + screens.string() +
                     "' KORVANE_STANDIN_LOG='" + root.string() + "/standins.log' '" +
                     programs.string() + "/VRAKO1' > '" + root.string() + "/out.txt' 2> '" +
                     root.string() + "/err.txt'");
    }

    std::string Screen(const std::string& name) { return Read(screens / (name + ".txt")); }
    std::string Log() { return Read(screens / "run.log"); }
    // Line `row` (1 to 25) of a written screen.
    std::string Row(const std::string& name, int row) {
        std::istringstream in(Screen(name));
        std::string line;
        for (int i = 1; i <= row && std::getline(in, line); ++i) {}
        return line;
    }
    // How often the message log shows the help and message entry whose first text line starts
    // with `text`.
    int Shown(const std::string& text) {
        const std::string log = Log(), key = "1100=\"" + text;
        int n = 0;
        for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
            ++n;
        return n;
    }

    // The cells of the first element of the work file with element type `type`, by arbdump.
    std::map<int, double> Element(int type) {
        const fs::path dump = root / "arb1.txt";
        Shell(std::string(KORVANE_BIN_DIR) + "/arbdump '" + (work / "ARB1").string() + "' > '" +
              dump.string() + "'");
        std::istringstream in(Read(dump));
        const std::string key = "key (0, 0, 0, 1, 0, " + std::to_string(type) + ",";
        std::map<int, double> cells;
        std::string line;
        bool inside = false;
        while (std::getline(in, line)) {
            if (line.rfind("element", 0) == 0) {
                if (inside) break;
                inside = line.find(key) != std::string::npos;
                continue;
            }
            if (!inside) continue;
            std::istringstream l(line);
            int cell = 0;
            double value = 0;
            if (l >> cell >> value) cells[cell] = value;
        }
        return cells;
    }
};

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::fmax(1.0, std::fabs(b)); }

// The main run: a rectangle 30/50 cm of B 25 with BSt 420 S, entered from the header mask and
// saved; the work file's input elements hold exactly that.
TEST_F(Vrako1InputSteps, NewRectangleOfB25WithBSt420IsSavedAsTyped) {
    const std::string script = NewPosition("RECHTECK") +
                               // Materials: the grade editor confirms B 25, the steel editor of
                               // reinforcement 1 confirms BSt 420 S.
                               "screen materials\nkey Alt+b\nscreen grades\nkey PgDn\n"
                               "key Alt+s\nscreen steels\nkey PgDn\nscreen chosen\nkey PgDn\n"
                               // Sections: the rectangle, then PgDn and the page-end question.
                               "screen list\n" +
                               kRectangle + "screen sections\nkey PgDn\nkey PgDn\n" +
                               // A cut with its bars; the output options, then saved.
                               CutAndBars() + "screen options\nkey PgDn\nscreen header\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Row("materials", 6).find("B 25"), std::string::npos) << Screen("materials");
    EXPECT_NE(Row("materials", 6).find("BSt 420 S"), std::string::npos);
    EXPECT_NE(Row("chosen", 6).find("B 25"), std::string::npos) << Screen("chosen");
    EXPECT_NE(Screen("grades").find("B 55"), std::string::npos) << Screen("grades");
    EXPECT_NE(Screen("steels").find("BSt 500 S"), std::string::npos) << Screen("steels");
    const std::string row1 = Row("sections", 10);
    EXPECT_NE(row1.find(" 1   R     30.0    50.0"), std::string::npos) << Screen("sections");
    EXPECT_NE(Screen("options").find("AUSGABEOPTIONEN"), std::string::npos);
    EXPECT_NE(Screen("header").find("PROJEKT UND AKTION"), std::string::npos);

    // Saved as the new position's file 1.
    ASSERT_TRUE(fs::exists(work / "ARB1"));
    EXPECT_EQ(Read(data / "dat0003.001"), Read(work / "ARB1"));

    // Geometry: one rectangle (kind 2, six cells) of 0.30 x 0.50 m, its corner at minus half of
    // each side from the reference point, not turned.
    const auto geometry = Element(4);
    ASSERT_EQ(geometry.size(), 6u);
    EXPECT_TRUE(Near(geometry.at(2), -0.15) && Near(geometry.at(3), -0.25)) << geometry.at(2);
    EXPECT_TRUE(Near(geometry.at(4), 0.0));
    EXPECT_TRUE(Near(geometry.at(5), 0.30) && Near(geometry.at(6), 0.50));
    // Concrete B 25: class 25, betaR 17.5 MN/m2 and E 30000 MN/m2 in kN/m2.
    const auto concrete = Element(5);
    EXPECT_TRUE(Near(concrete.at(1), 25.0)) << concrete.at(1);
    EXPECT_TRUE(Near(concrete.at(6), 17500.0)) << concrete.at(6);
    EXPECT_TRUE(Near(concrete.at(8), 3.0e7)) << concrete.at(8);
    // Steel 1 BSt 420 S: Es 210000 MN/m2, fyk 420 MN/m2, fyk / 1.75 = 240 MN/m2; steel 2 BSt 500 S.
    const auto steel = Element(7);
    EXPECT_TRUE(Near(steel.at(6), 2.1e8) && Near(steel.at(7), 420000.0)) << steel.at(7);
    EXPECT_TRUE(Near(steel.at(8), 240000.0)) << steel.at(8);
    EXPECT_TRUE(Near(steel.at(18), 500000.0)) << steel.at(18);
}

// A new position shows grade 2 and the steels 2, 3, 3. The grade editor: up from grade 1 goes
// to grade 6, which without its window filled cannot be confirmed (message 9); its window starts
// from grade 5's values with the name "Sonderbeton"; the bilinear law sets value 5 to -1.35;
// value 4 equal to value 5 is accepted.
TEST_F(Vrako1InputSteps, GradeEditorAndUserConcrete) {
    const std::string script =
        NewPosition("BETON6") +
        "screen materials\nkey Alt+b\nkey Up\nkey Up\nscreen six\n"
        "key PgDn\nkey Enter\nscreen window\nkey Alt+i\nscreen bilinear\n"
        // The law's hotkey left the cursor in the law field: down to value 4.
        "key Down\ntype -1.35\nkey Enter\n"
        "key Enter\nscreen equal\nkey PgDn\nkey PgDn\nscreen panel\n"
        // On through a rectangle and the output options: the position is saved.
        "key PgDn\n" +
        kRectangle + "key PgDn\nkey PgDn\n" + CutAndBars() + "key PgDn\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    // Grade 2 (B 25): 30000, 17.5, law 1, -3.5, -2.0 and the five shear limits.
    const std::string m = Screen("materials");
    for (const char* text : {"30000.", "17.5", "Parabel-Rechteck", "-3.50", "-2.00", "0.35", "0.50",
                             "0.75", "1.80", "3.00"})
        EXPECT_NE(m.find(text), std::string::npos) << text << "\n" << m;
    EXPECT_NE(Row("materials", 6).find("BSt 420 S"), std::string::npos) << m;
    EXPECT_NE(Row("materials", 6).find("BSt 500 S"), std::string::npos) << m;
    EXPECT_NE(Row("materials", 15).find("BSt 500 S"), std::string::npos) << m;

    EXPECT_EQ(Shown("Der Sonderwerkstoff ist noch nicht beschrieben."), 1) << Log();
    // The window: grade 5's values (6 was tentative) and the name.
    const std::string w = Screen("window");
    EXPECT_NE(w.find("Sonderbeton"), std::string::npos) << w;
    EXPECT_NE(w.find("39000"), std::string::npos) << w;
    EXPECT_NE(w.find("30.0"), std::string::npos) << w;
    // The law switch: value 5 at row 8 + 8 = 16 becomes -1.35 at once.
    EXPECT_NE(Row("bilinear", 16).find("-1.35"), std::string::npos) << Screen("bilinear");
    EXPECT_EQ(Shown("Der eingegebene Wert liegt außerhalb"), 0) << Log();
    EXPECT_NE(Row("equal", 15).find("-1.35"), std::string::npos) << Screen("equal");
    // The panel: the user concrete with its law and both strains.
    const std::string p = Screen("panel");
    EXPECT_NE(Row("panel", 6).find("Sonderbeton"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 12).find("Bilinear"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 14).find("-1.35"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 15).find("-1.35"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 8).find("39000."), std::string::npos) << p;

    // The concrete element: class 0 for the user concrete, betaR 30 MN/m2 and E 39000 MN/m2 in
    // kN/m2; the ultimate strain (value 4, typed -1.35) in word 9, word 10 the fixed -2.0, and
    // the bilinear law (2) puts value 5 (-1.35) into word 9 + 2.
    const auto concrete = Element(5);
    ASSERT_FALSE(concrete.empty());
    EXPECT_TRUE(Near(concrete.at(1), 0.0)) << concrete.at(1);
    EXPECT_TRUE(Near(concrete.at(6), 30000.0)) << concrete.at(6);
    EXPECT_TRUE(Near(concrete.at(8), 3.9e7)) << concrete.at(8);
    EXPECT_TRUE(Near(concrete.at(9), -1.35)) << concrete.at(9);
    EXPECT_TRUE(Near(concrete.at(10), -2.0)) << concrete.at(10);
    EXPECT_TRUE(Near(concrete.at(11), -1.35)) << concrete.at(11);
}

// The user steel of reinforcement 1 starts from the tentative steel 2; a yield strength of 0 is
// refused, a higher one taken; reinforcement 2 keeps its own steel.
TEST_F(Vrako1InputSteps, UserSteelOfReinforcement1) {
    const std::string script = NewPosition("STAHL4") +
                               "key Alt+s\nkey Alt+o\nscreen window\nkey Down\nkey Down\n"
                               "type 0\nkey Enter\ntype 1450\nkey Enter\nkey PgDn\nkey PgDn\n"
                               "screen panel\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    const std::string w = Screen("window");
    EXPECT_NE(w.find("Sonderstahl"), std::string::npos) << w;
    EXPECT_NE(w.find("420.0"), std::string::npos) << w;
    EXPECT_EQ(Shown("Der eingegebene Wert liegt außerhalb"), 1) << Log();
    const std::string p = Screen("panel");
    EXPECT_NE(Row("panel", 6).find("Sonderstahl"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 10).find("1450.0"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 15).find("BSt 500 S"), std::string::npos) << p;
    EXPECT_NE(Row("panel", 19).find("500.0"), std::string::npos) << p;
}

// The section list: the empty list proposes a rectangle and refuses PgDn (message 15); a T whose
// flange is not wider than its web is incomplete (43); a hexagon's corner count 5 is refused (1)
// and 6 taken; the unit m shows the stored 0.30 m as 0.30; PgUp goes back to the materials
// without the checks on leaving.
TEST_F(Vrako1InputSteps, SectionListProposalsRefusalsAndUnits) {
    const std::string script =
        NewPosition("LISTE") + "key PgDn\nscreen empty\nkey PgDn\nkey PgDn\n" + kRectangle +
        "type O\nkey Enter\ntype 30\nkey Enter\ntype 60\nkey Enter\ntype 15\nkey Enter\n"
        "type 30\nkey Enter\nscreen tee\n"
        // From the T's first field up to its type field: the hexagon instead.
        "key Up\ntype N\nkey Enter\ntype 40\nkey Enter\ntype 5\n"
        "key Enter\ntype 6\nkey Enter\nkey Enter\nscreen hexagon\nkey Alt+m\nscreen metres\n"
        "key PgUp\nscreen back\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Row("empty", 10).find("=>   R"), std::string::npos) << Screen("empty");
    EXPECT_EQ(Shown("Es wurde noch nichts eingegeben."), 1) << Log();
    EXPECT_EQ(Shown("Die Abmessungen sind unvollständig"), 1) << Log();
    EXPECT_EQ(Shown("Der eingegebene Wert liegt außerhalb"), 1) << Log();
    EXPECT_NE(Row("hexagon", 11).find(" 2   N             40.0                    6     0.0"),
              std::string::npos)
        << Screen("hexagon");
    EXPECT_NE(Row("metres", 10).find("0.30    0.50"), std::string::npos) << Screen("metres");
    EXPECT_NE(Row("metres", 11).find("0.40"), std::string::npos) << Screen("metres");
    EXPECT_NE(Screen("back").find("BETON"), std::string::npos) << Screen("back");
}

// Two rectangular openings that cross like a plus sign are refused with message 50.
TEST_F(Vrako1InputSteps, CrossingOpeningsAreRefused) {
    const std::string script =
        NewPosition("OEFFNUNG") + "key PgDn\n" + kRectangle +
        // Row 1's openings switch on (from its last field), then the openings window.
        "key Up\nkey Alt+i\nkey Up\nkey Alt+f\nscreen window\n"
        "type R\nkey Enter\ntype 10\nkey Enter\ntype 20\nkey Enter\ntype 10\nkey Enter\n"
        "type 2\nkey Enter\nkey Enter\n"
        "type R\nkey Enter\ntype 14\nkey Enter\ntype 15\nkey Enter\ntype 2\nkey Enter\n"
        "type 10\nkey Enter\nkey Enter\nscreen entered\nkey PgDn\nkey PgDn\nscreen refused\n"
        "key Esc\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Screen("window").find("Querschnitt 1"), std::string::npos) << Screen("window");
    EXPECT_EQ(Shown("Zwei Öffnungen (markiert mit <=) überschneiden sich."), 1) << Log();
    EXPECT_NE(Screen("refused").find("Querschnitt 1"), std::string::npos) << Screen("refused");
}

// A polygon section: the point table refuses too few corners (34) and crossing edges (46).
TEST_F(Vrako1InputSteps, PolygonWithCrossingEdgesIsRefused) {
    std::string points;
    for (const char* p : {"0 10", "20 0", "0 0", "20 40", "20 30", "30 20", "0 10"}) {
        std::istringstream in(p);
        std::string y, z;
        in >> y >> z;
        points += "type " + y + "\nkey Enter\ntype " + z + "\nkey Enter\n";
    }
    const std::string script = NewPosition("POLYGON") +
                               "key PgDn\ntype Y\nkey Enter\n"
                               "key PgDn\nkey PgDn\nscreen table\nkey PgDn\nkey PgDn\n" +
                               points + "screen outline\nkey PgDn\nkey PgDn\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Screen("table").find("Polygonquerschnitt Nr. 1"), std::string::npos)
        << Screen("table");
    EXPECT_EQ(Shown("Das Polygon braucht mindestens drei Ecken"), 1) << Log();
    EXPECT_EQ(Shown("Zwei Kanten des Polygons schneiden sich."), 1) << Log();
    EXPECT_NE(Screen("outline").find(" 7->50"), std::string::npos) << Screen("outline");
}

// Sections of types 7 and 8 get their dimensions in a table of their own after the list: a
// type-8 row whose first inclined wall leaves no room (60 / 2 = 30 is not above 10 + 20) is
// incomplete (43), and leaving forward names it (42); once corrected the wizard goes on to the
// cuts.
TEST_F(Vrako1InputSteps, FurtherDimensionsOfTypes7And8) {
    auto row = [](std::initializer_list<const char*> values) {
        std::string keys;
        for (const char* v : values) keys += std::string("type ") + v + "\nkey Enter\n";
        return keys;
    };
    const std::string script = NewPosition("KASTEN") + "key PgDn\ntype I\nkey Enter\n" +
                               "type H\nkey Enter\nkey PgDn\nkey PgDn\nscreen table\n" +
                               row({"40", "30", "80", "10", "10", "5"}) +
                               row({"60", "60", "100", "10", "10", "10", "20", "10"}) +
                               "screen incomplete\nkey PgDn\nkey PgDn\nscreen named\nkey Enter\n" +
                               row({"60", "60", "100", "10", "10", "10", "10", "10"}) +
                               // The last Enter ends the table: the page-end question follows.
                               "screen corrected\nkey PgDn\nscreen cuts\nkey Esc\nkey Esc\n"
                               "key Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Screen("table").find("WEITERE ABMESSUNGEN"), std::string::npos) << Screen("table");
    // The I-section's row has no columns c1 and c2.
    EXPECT_NE(Row("incomplete", 8).find("1   I     40.0    30.0    80.0    10.0    10.0     5.0"),
              std::string::npos)
        << Screen("incomplete");
    // dim6 ends in column 53 + 5 = 58; nothing follows it.
    EXPECT_EQ(Row("incomplete", 8).size(), 58u) << Screen("incomplete");
    EXPECT_EQ(Shown("Die Abmessungen sind unvollständig"), 1) << Log();
    {
        // The message names the section: its number follows "Querschnitt Nr.".
        const std::string named = Row("named", 22);
        const std::size_t at = named.find("Querschnitt Nr.");
        ASSERT_NE(at, std::string::npos) << Screen("named");
        std::istringstream rest(named.substr(at + 15));
        int number = 0;
        EXPECT_TRUE(rest >> number) << named;
        EXPECT_EQ(number, 2) << named;
    }
    EXPECT_NE(Row("corrected", 9).find("10.0    10.0"), std::string::npos) << Screen("corrected");
    // The next step, the cuts, follows.
    EXPECT_NE(Screen("cuts").find("SCHNITTE UND SCHNITTGR"), std::string::npos) << Screen("cuts");
}

// An existing position: its description, then the edit menu, whose entry 2 opens the section
// list with the stored rectangle; PgUp goes back to the materials.
TEST_F(Vrako1InputSteps, EditMenuOpensTheSectionListOfAnExistingPosition) {
    const std::string script =
        "key Down\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\n"
        "screen menu\ntype 2\nkey Enter\nscreen list\nkey PgUp\nscreen materials\nkey Esc\n"
        "key Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Screen("menu").find("Querschnitte"), std::string::npos) << Screen("menu");
    EXPECT_NE(Row("list", 10).find(" 1   R     30.0    50.0"), std::string::npos) << Screen("list");
    EXPECT_NE(Row("materials", 6).find("B 25"), std::string::npos) << Screen("materials");
}

// The list holds at most two polygon sections: a third row of type 10 is refused (98) and keeps
// its type. Copying is refused from 8 sections on, so that eight slabs stay eight.
TEST_F(Vrako1InputSteps, ThirdPolygonAndCopyOfAnEighthSectionAreRefused) {
    std::string slabs;
    for (int i = 0; i < 5; ++i) slabs += "type P\nkey Enter\ntype 20\nkey Enter\n";
    const std::string script = NewPosition("GRENZEN") + "key PgDn\n" +
                               "type Y\nkey Enter\ntype Y\nkey Enter\ntype Y\nkey Enter\n"
                               "screen polygons\ntype P\nkey Enter\ntype 20\nkey Enter\n" +
                               slabs +
                               "screen eight\nkey Up\nkey Up\nkey Alt+k\nscreen copy\n"
                               "key Esc\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_EQ(Shown("Es sind höchstens zwei Polygonquerschnitte möglich."), 1) << Log();
    // Two sections of type 10, the counter at 2 of 9 and 2 of 2; the new line still a polygon
    // proposal, not stored.
    EXPECT_NE(Row("polygons", 19).find(" 2-> 9  2->2"), std::string::npos) << Screen("polygons");
    EXPECT_NE(Row("eight", 19).find(" 8-> 9  2->2"), std::string::npos) << Screen("eight");
    EXPECT_NE(Row("copy", 19).find(" 8-> 9  2->2"), std::string::npos) << Screen("copy");
}

// A square entered the other way round is reversed after message 64 and passes when the table
// is left once more; with a cut and two bars inside the square the position is saved, the section
// model writing it as a polygon of four corners.
TEST_F(Vrako1InputSteps, PolygonEnteredTheOtherWayRoundIsReversed) {
    std::string points;
    for (const char* p : {"0 0", "40 0", "40 40", "0 40", "0 0"}) {
        std::istringstream in(p);
        std::string y, z;
        in >> y >> z;
        points += "type " + y + "\nkey Enter\ntype " + z + "\nkey Enter\n";
    }
    const std::string script = NewPosition("QUADRAT") +
                               "key PgDn\ntype Y\nkey Enter\n"
                               "key PgDn\nkey PgDn\n" +
                               points +
                               "key PgDn\nkey PgDn\nscreen reversed\nkey PgDn\nkey PgDn\n" +
                               CutAndBars("20 35", "20 5") + "screen options\nkey PgDn\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_EQ(Shown("Das Polygon war im falschen Drehsinn eingegeben."), 1) << Log();
    // Points 2 and 4 exchanged: (0, 40) second, (40, 0) fourth; the closing point kept.
    EXPECT_NE(Row("reversed", 9).find(" 2      0.0    40.0"), std::string::npos)
        << Screen("reversed");
    EXPECT_NE(Row("reversed", 11).find(" 4     40.0     0.0"), std::string::npos);
    // The outline drawing (columns 3 to 52 of rows 5 to 22, y to the right and z downwards)
    // numbers its corners as the table does: 1 at (0, 0) top left, 2 at (0, 40) below it, 3 at
    // (40, 40) bottom right, 4 at (40, 0) top right.
    std::map<char, std::pair<int, int>> at;  // number -> (row, column)
    for (int r = 5; r <= 22; ++r) {
        const std::string line = Row("reversed", r);
        for (int c = 3; c <= 52 && c <= static_cast<int>(line.size()); ++c) {
            const char ch = line[static_cast<std::size_t>(c - 1)];
            const bool alone =
                (c == 3 || line[static_cast<std::size_t>(c - 2)] == ' ') &&
                (c == static_cast<int>(line.size()) || line[static_cast<std::size_t>(c)] == ' ');
            if (ch >= '1' && ch <= '4' && alone) at[ch] = {r, c};
        }
    }
    ASSERT_EQ(at.size(), 4u) << Screen("reversed");
    EXPECT_LT(at['1'].first, at['2'].first) << Screen("reversed");    // 2 below 1
    EXPECT_EQ(at['3'].first, at['2'].first) << Screen("reversed");    // 3 beside 2
    EXPECT_EQ(at['4'].first, at['1'].first) << Screen("reversed");    // 4 beside 1
    EXPECT_LT(at['1'].second, at['4'].second) << Screen("reversed");  // 4 right of 1
    EXPECT_EQ(at['2'].second, at['1'].second) << Screen("reversed");
    EXPECT_EQ(at['3'].second, at['4'].second) << Screen("reversed");
    EXPECT_NE(Screen("options").find("AUSGABEOPTIONEN"), std::string::npos) << Screen("options");
    // Geometry: one polygon (kind 1) of four corner pairs, 2 x 4 + 1 cells.
    EXPECT_EQ(Element(4).size(), 9u);
}

// The type legend under the list serves as its pick list: a click on the circle's entry
// ("K Kreis", row 22 from column 67) makes the new line a circle, whose only dimension is its
// diameter.
TEST_F(Vrako1InputSteps, ClickOnATypePictureChoosesTheType) {
    const std::string script = NewPosition("KREIS") +
                               "key PgDn\nclick 22 70\nscreen clicked\ntype 40\nkey Enter\n"
                               "key Enter\nscreen circle\nkey Esc\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Row("clicked", 10).find("=>   K"), std::string::npos) << Screen("clicked");
    EXPECT_NE(Row("circle", 10).find(" 1   K             40.0"), std::string::npos)
        << Screen("circle");
}

// An opening accepted by the window is saved as a hole of the rectangle; a second one added
// later and left with Esc is dropped again, the count staying at 1.
TEST_F(Vrako1InputSteps, OpeningIsSavedAndEscDropsTheOneAddedLater) {
    const std::string script =
        NewPosition("LOCH") + "key PgDn\n" + kRectangle +
        "key Up\nkey Alt+i\nkey Up\nkey Alt+f\n"
        // A square opening of 10 cm with its corner at (5, 5) cm.
        "type R\nkey Enter\ntype 5\nkey Enter\ntype 5\nkey Enter\ntype 10\nkey Enter\n"
        "type 10\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nscreen one\n"
        // Again: through opening 1 unchanged, a circle as opening 2, then Esc.
        "key Alt+f\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
        "type K\nkey Enter\ntype 20\nkey Enter\ntype 35\nkey Enter\ntype 8\nkey Enter\n"
        "screen two\nkey Esc\nscreen dropped\nkey PgDn\nkey PgDn\n" +
        CutAndBars("15 45", "25 5") + "key PgDn\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Row("two", 11).find(" 2   K     20.0    35.0             8.0"), std::string::npos)
        << Screen("two");
    EXPECT_EQ(Shown("Der eingegebene Wert liegt außerhalb"), 0) << Log();
    // The work file: the rectangle (six cells) and one hole of kind -2 (six cells), both moved
    // to the centroid of the section with its hole (the position refers to the centroid): area
    // 0.15 - 0.01 = 0.14 m2, y = (0.15 x 0.15 - 0.01 x 0.10) / 0.14 = 0.153571 m,
    // z = (0.15 x 0.25 - 0.01 x 0.10) / 0.14 = 0.260714 m.
    const auto geometry = Element(4);
    ASSERT_EQ(geometry.size(), 12u) << Read(root / "arb1.txt");
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-5; };
    EXPECT_TRUE(near(geometry.at(2), -0.153571) && near(geometry.at(3), -0.260714))
        << Read(root / "arb1.txt");
    EXPECT_TRUE(near(geometry.at(8), 0.05 - 0.153571) && near(geometry.at(9), 0.05 - 0.260714));
    EXPECT_TRUE(Near(geometry.at(10), 0.0));
    EXPECT_TRUE(near(geometry.at(11), 0.10) && near(geometry.at(12), 0.10)) << geometry.at(11);
}

// A row of bars between two points is inside the section only as a whole: on the rectangle 30/50
// cm with the opening 10 x 10 cm at (5, 5) cm, a row from (2, 10) to (28, 10) cm has both ends in
// the concrete but runs through the opening (y 5 to 15, z 5 to 15 cm): it is outside, and the
// step says so with message 48 as for any bar outside; the same row at z = 25 cm is taken.
TEST_F(Vrako1InputSteps, ARowThroughAnOpeningIsOutside) {
    const std::string outside = "Der Stab oder ein Teil der Stabreihe liegt außerhalb";
    for (const auto& [z, refused] : {std::pair<const char*, int>{"10", 1}, {"25", 0}}) {
        const std::string script =
            NewPosition("LOCHREIHE") + "key PgDn\n" + kRectangle +
            "key Up\nkey Alt+i\nkey Up\nkey Alt+f\n"
            "type R\nkey Enter\ntype 5\nkey Enter\ntype 5\nkey Enter\ntype 10\nkey Enter\n"
            "type 10\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\nkey PgDn\n"
            "type 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype B\nkey Enter\n"
            "type 1\nkey Enter\ntype 0\nkey Enter\ntype 150\nkey Enter\ntype 0\nkey Enter\n"
            "type 0\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Enter\nkey PgDn\nkey PgDn\n"
            "type 1\nkey Enter\ntype Z\nkey Enter\ntype 2\nkey Enter\ntype " +
            std::string(z) + "\nkey Enter\ntype 28\nkey Enter\ntype " + z +
            "\nkey Enter\ntype 1\nkey Enter\ntype 10\nkey Enter\ntype 1\nkey Enter\n"
            "type 1\nkey Enter\ntype N\nkey Enter\nscreen row\nkey Esc\nkey Esc\n";
        ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();
        EXPECT_NE(Row("row", 9).find("1 R Z              2.0  " + std::string(z) + ".0  28.0  " + z +
                                     ".0   1.00   10.00"),
                  std::string::npos)
            << Screen("row");
        EXPECT_EQ(Shown(outside), refused) << z << "\n" << Log();
        TearDown();
        SetUp();
    }
}

// Five openings fill the window: after the fifth the page-end question follows at once, PgDn
// accepts them, and the work file holds the rectangle and five holes of six cells each.
TEST_F(Vrako1InputSteps, FifthOpeningEndsTheWindow) {
    std::string openings;
    for (const char* corner : {"2 2", "10 2", "18 2", "2 10", "10 10"}) {
        std::istringstream in(corner);
        std::string y, z;
        in >> y >> z;
        openings += "type R\nkey Enter\ntype " + y + "\nkey Enter\ntype " + z +
                    "\nkey Enter\ntype 4\nkey Enter\ntype 4\nkey Enter\nkey Enter\n";
    }
    const std::string script = NewPosition("FUENF") + "key PgDn\n" + kRectangle +
                               "key Up\nkey Alt+i\nkey Up\nkey Alt+f\n" + openings +
                               "screen five\nkey PgDn\nscreen closed\nkey PgDn\nkey PgDn\n" +
                               CutAndBars("15 45", "25 5") + "key PgDn\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Row("five", 14).find(" 5   R     10.0    10.0     4.0     4.0"), std::string::npos)
        << Screen("five");
    EXPECT_EQ(Screen("closed").find("Querschnitt 1"), std::string::npos) << Screen("closed");
    EXPECT_EQ(Element(4).size(), 36u);
}

// Bars all round (kind G) do not belong to a T-section: the kind list shows G greyed, and
// choosing it with its letter and Enter is refused with a beep and message 1, so that the user
// knows; the single bar E is then taken.
TEST_F(Vrako1InputSteps, GreyedBarKindOnATSectionIsRefusedWithMessageOne) {
    const std::string script = NewPosition("TBALKEN") + kTSectionAndCut +
                               "type 1\nkey Enter\ntype G\nkey Enter\nscreen greyed\n"
                               "type E\nkey Enter\nscreen single\nkey Esc\nkey Esc\nkey Esc\n"
                               "key Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_EQ(Shown("Der eingegebene Wert liegt außerhalb"), 1) << Log();
    // The list is still open on the greyed kind; then E is the row's kind.
    EXPECT_NE(Screen("greyed").find("G Reihen an allen Kanten"), std::string::npos)
        << Screen("greyed");
    EXPECT_NE(Row("single", 9).find("1 O E"), std::string::npos) << Screen("single");
}

// A click or hotkey on a button of the reinforcement step while the kind or mirror list of a
// row is open: the keys that follow go on where the user was. On a T-section's empty table the
// kind list of the new row (entry 1) is open; copy, delete, insert and the drawing only beep
// there, the inside-check switch acts; after each the list is open again, and a kind letter and
// Enter choose that kind (L, then Z: the edge distance or y1 is the next field, and Up goes
// back to the kind). Then the example position: the mirror list of its entry 1, the drawing
// shown by a click and by its hotkey, and the switch; after each a mirror letter and Enter store
// that mirror (Up from the new row goes back to it). Last, with two entries, the kind list of
// entry 2 and a copy, an insertion and a deletion: the edit goes on at entry 2 (its cut, then
// its kind), not at entry 1.
TEST_F(Vrako1InputSteps, ButtonsWhileAKindOrMirrorListIsOpenGiveTheListBack) {
    // The buttons under the table (row 20), by a click on their cell or by their hotkey, and
    // the letter typed after each; a shown drawing is closed with Enter first.
    struct Step {
        const char *name, *action, *letter;
    };
    const Step kindSteps[] = {{"copy", "click 20 4", "L"},      {"copyKey", "key Alt+k", "Z"},
                              {"delete", "click 20 12", "L"},   {"insert", "click 20 18", "Z"},
                              {"insertKey", "key Alt+e", "L"},  {"drawing", "click 20 45", "Z"},
                              {"drawingKey", "key Alt+g", "L"}, {"inside", "click 20 60", "Z"},
                              {"insideKey", "key Alt+i", "L"}};
    const Step mirrorSteps[] = {{"mirrorDrawing", "click 20 45\nkey Enter", "y"},
                                {"mirrorDrawingKey", "key Alt+g\nkey Enter", "z"},
                                {"mirrorInside", "click 20 60", "y"}};
    const Step rowSteps[] = {{"rowCopy", "click 20 4", "L"},
                             {"rowInsert", "key Alt+e", "Z"},
                             {"rowDelete", "click 20 12", "L"}};
    auto steps = [](const auto& table) {
        std::string script;
        for (const Step& s : table)
            script += std::string(s.action) + "\ntype " + s.letter + "\nkey Enter\nscreen " +
                      s.name + "\nkey Up\n";
        return script;
    };
    const std::string leave = "key Esc\nkey Esc\nkey Esc\nkey Esc\n";

    ASSERT_EQ(Run(NewPosition("TLISTE") + kTSectionAndCut + "type 1\nkey Enter\n" +
                  steps(kindSteps) + leave),
              0)
        << Read(root / "err.txt") << Log();
    for (const Step& s : kindSteps)
        EXPECT_NE(Row(s.name, 9).find(std::string("1 O ") + s.letter), std::string::npos)
            << s.name << "\n"
            << Screen(s.name);

    // Entry 2's kind list opened by a click on its kind.
    std::string rows;
    for (const Step& s : rowSteps)
        rows += "click 10 8\n" + std::string(s.action) + "\ntype 1\nkey Enter\ntype " + s.letter +
                "\nkey Enter\nscreen " + s.name + "\n";
    ASSERT_EQ(Run("type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\n"
                  "key Enter\ntype 4\nclick 9 74\n" +
                  steps(mirrorSteps) + "click 20 4\n" + rows + leave),
              0)
        << Read(root / "err.txt") << Log();
    for (const Step& s : mirrorSteps) {
        const std::string row = Row(s.name, 9);
        EXPECT_EQ(row.substr(row.find_last_not_of(' ')), s.letter) << s.name << "\n"
                                                                   << Screen(s.name);
    }
    for (const Step& s : rowSteps) {
        EXPECT_NE(Row(s.name, 9).find("1 R E"), std::string::npos) << s.name << "\n"
                                                                   << Screen(s.name);
        EXPECT_NE(Row(s.name, 10).find(std::string("1 R ") + s.letter), std::string::npos)
            << s.name << "\n"
            << Screen(s.name);
    }
}

// The regular-design switch clicked on the empty section list is switched on, and the keys that
// follow type the first section as they would without the click: the rectangle 30/50 lands in
// its own fields, and being designed in the regular form it has no openings switch.
TEST_F(Vrako1InputSteps, RegularDesignSwitchOnAnEmptyListLosesNoKey) {
    const std::string script = NewPosition("REGEL") + "key PgDn\nclick 3 60\n" + kRectangle +
                               "screen typed\nkey Esc\nkey Esc\nkey Esc\nkey Esc\n";
    ASSERT_EQ(Run(script), 0) << Read(root / "err.txt") << Log();

    EXPECT_NE(Row("typed", 10).find(" 1   R     30.0    50.0"), std::string::npos)
        << Screen("typed");
    EXPECT_EQ(Row("typed", 10).find("ffn."), std::string::npos) << Screen("typed");
}

}  // namespace

namespace {

// The example position's reinforcement step, from the header mask's edit menu: entry 1 (a
// single bar of cut 1) and the new row.
const std::string kPos1Reinforcement =
    "clock 2026-01-01 10:00:00\ntype 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\n"
    "key PgDn\nkey Enter\ntype 4\n";
const std::string kLeaveFourMasks = "key Esc\nkey Esc\nkey Esc\nkey Esc\n";

// The mirror letter at the end of a table row of the reinforcement step.
std::string LastLetter(const std::string& row) {
    const std::size_t at = row.find_last_not_of(' ');
    return at == std::string::npos ? "" : row.substr(at);
}

}  // namespace

// The drawing of a cut (opened by a click on its button or by its hotkey, from entry 1's kind
// list) is closed by any key or click: a blank, a letter, a digit, Enter, Esc or a click in the
// picture. The key that closes it is not typed into the kind list that comes back: Enter there
// keeps the single bar E (a kind letter L or G passed on would make it a line of bars). The
// next click then is the user's: a click on entry 1's mirror field opens its list, and the
// letter typed there is the entry's mirror.
TEST_F(Vrako1InputSteps, AnyKeyOrClickClosesTheDrawingAndTheNextClickActs) {
    struct Step {
        const char *name, *open, *close, *mirror;
    };
    const Step steps[] = {{"space", "click 20 45", "key Space", "S"},
                          {"letter", "key Alt+g", "type L", "y"},
                          {"digit", "click 20 45", "type 7", "z"},
                          {"enter", "key Alt+g", "key Enter", "S"},
                          {"esc", "click 20 45", "key Esc", "N"},
                          {"click", "key Alt+g", "click 12 30", "y"},
                          {"kindLetter", "click 20 45", "type G", "z"}};
    std::string script = kPos1Reinforcement;
    for (const Step& s : steps)
        script += std::string("click 9 8\n") + s.open + "\nscreen " + s.name + "Open\n" +
                  s.close + "\nscreen " + s.name + "Closed\nkey Enter\nscreen " + s.name +
                  "Kind\nclick 9 74\ntype " + s.mirror + "\nkey Enter\nscreen " + s.name + "\n";
    ASSERT_EQ(Run(script + kLeaveFourMasks), 0) << Read(root / "err.txt") << Log();
    for (const Step& s : steps) {
        const std::string name = s.name;
        EXPECT_NE(Screen(name + "Open").find("Querschnitt und Bewehrung von Schnitt  1"),
                  std::string::npos)
            << name << "\n"
            << Screen(name + "Open");
        EXPECT_EQ(Screen(name + "Closed").find("Querschnitt und Bewehrung von Schnitt"),
                  std::string::npos)
            << name << "\n"
            << Screen(name + "Closed");
        // Entry 1 is still the single bar it was, and its mirror is the letter typed.
        EXPECT_NE(Row(name + "Kind", 9).find("1 R E "), std::string::npos)
            << name << "\n"
            << Screen(name + "Kind");
        EXPECT_EQ(LastLetter(Row(name, 9)), s.mirror) << name << "\n" << Screen(name);
    }
}

// A typed key letter chooses the mirror item whose key it is, in either case, even where
// another item's label begins with that letter ("S" is "S beide Achsen", not "Spiegelung an
// z-Achse").
TEST_F(Vrako1InputSteps, TypedKeyLetterChoosesItsMirrorItem) {
    const struct {
        const char *typed, *stored;
    } cases[] = {{"S", "S"}, {"z", "z"}, {"s", "S"}, {"y", "y"},
                 {"N", "N"}, {"Z", "z"}, {"S", "S"}, {"n", "N"}};
    std::string script = kPos1Reinforcement;
    int n = 0;
    for (const auto& c : cases)
        script += "click 9 74\ntype " + std::string(c.typed) + "\nkey Enter\nscreen typed" +
                  std::to_string(++n) + "\n";
    ASSERT_EQ(Run(script + kLeaveFourMasks), 0) << Read(root / "err.txt") << Log();
    n = 0;
    for (const auto& c : cases) {
        const std::string name = "typed" + std::to_string(++n);
        EXPECT_EQ(LastLetter(Row(name, 9)), c.stored) << c.typed << "\n" << Screen(name);
    }
}

// The mirror list lies over its own field. Entry 1 mirrored about both axes ("S", chosen by a
// click on its item) keeps its mirror when the user comes back to the field and confirms it
// with Enter: by Up from the new row, by a click on the field, by Enter after Enter from the
// entry's z1. Neither the item under the field's cell nor the item whose label begins with "S"
// is taken for it. The list opens on "S beide Achsen": Up from there chooses the item above it,
// "y". The steel list lies over its field too: steel 2, chosen by a click on its item, stays
// when the field is clicked again and confirmed with Enter.
TEST_F(Vrako1InputSteps, EnterOnAFieldUnderItsListKeepsItsValue) {
    const struct {
        const char *name, *keys;
    } steps[] = {{"up", "key Up\nkey Enter"},
                 {"click", "click 9 74\nkey Enter"},
                 {"fromZ1", "click 9 34\nkey Enter\nkey Enter\nkey Enter\nkey Enter"}};
    std::string script = kPos1Reinforcement + "click 9 74\nclick 12 60\nscreen chosen\n";
    for (const auto& s : steps) script += std::string(s.keys) + "\nscreen " + s.name + "\n";
    script += "click 9 74\nkey Up\nkey Enter\nscreen above\n"
              "click 9 69\nclick 10 62\nscreen steelChosen\nclick 9 69\nkey Enter\nscreen steel\n";
    ASSERT_EQ(Run(script + kLeaveFourMasks), 0) << Read(root / "err.txt") << Log();
    EXPECT_EQ(LastLetter(Row("above", 9)), "y") << Screen("above");
    for (const char* name : {"steelChosen", "steel"})
        EXPECT_NE(Row(name, 9).find("20.00          2 1  y"), std::string::npos)
            << name << "\n"
            << Screen(name);
    EXPECT_EQ(LastLetter(Row("chosen", 9)), "S") << Screen("chosen");
    for (const auto& s : steps) {
        EXPECT_EQ(LastLetter(Row(s.name, 9)), "S") << s.name << "\n" << Screen(s.name);
        EXPECT_NE(Row(s.name, 9).find("5.0  45.0               0.00   20.00"), std::string::npos)
            << s.name << "\n"
            << Screen(s.name);
    }
}

// Leaving the reinforcement step with an inserted entry whose areas are still 0 names the entry
// in the framed window over the buttons. Any key or click takes the window away, and the key
// is not typed into the entry's cut field: entry 1 keeps cut 1, and the buttons are back.
TEST_F(Vrako1InputSteps, AnyKeyTakesTheFramedMessageAwayAndIsNotTyped) {
    const struct {
        const char *name, *dismiss;
    } steps[] = {{"digit", "type 5"}, {"letter", "type L"}, {"click", "click 15 30"},
                 {"enter", "key Enter"}};
    std::string script = kPos1Reinforcement + "key Alt+e\n";
    for (const auto& s : steps)
        script += std::string("key PgDn\nkey PgDn\nscreen ") + s.name + "Shown\n" + s.dismiss +
                  "\nscreen " + s.name + "\n";
    ASSERT_EQ(Run(script + kLeaveFourMasks), 0) << Read(root / "err.txt") << Log();
    for (const auto& s : steps) {
        const std::string name = s.name;
        EXPECT_NE(Row(name + "Shown", 20).find("Zeile  1"), std::string::npos)
            << name << "\n"
            << Screen(name + "Shown");
        EXPECT_EQ(Row(name, 9).rfind("   1 R E", 0), 0u) << name << "\n" << Screen(name);
        EXPECT_NE(Row(name, 20).find("Kopie  Entf   Einfg"), std::string::npos)
            << name << "\n"
            << Screen(name);
    }
}

namespace {

// What VRAKO1 shows, held against the position it shows: the cut drawing of the reinforcement
// step keeps the proportions of the section and draws a bar that lies outside its section where
// it lies, marked, while the step's leaving check names it; the steps' buttons, counters, legends
// and headings stand whole and say what they are.

constexpr std::uint32_t kBlack = 0x000000, kMarkRed = 0x800000;
const std::string kLeaveSteps = "key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Esc\n";

// The example position POS1 through the header mask, its description and the edit menu: the
// step of the given item follows.
std::string IntoPos1(int step) {
    return "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
           "type " +
           std::to_string(step) + "\n";
}

// The pixels of the drawing window of the reinforcement step (columns 3 to 74, rows 6 to 21:
// below its title).
struct Box {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    bool Empty() const { return x2 < x1; }
    void Add(int x, int y) {
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
};
Box DrawingWindow(const Png& png) {
    return {2 * png.CellWidth(), 5 * png.CellHeight(), 74 * png.CellWidth() - 1,
            21 * png.CellHeight() - 1};
}

// The outline of a section is drawn with the heavy pen, two pixels wide; the dimension lines and
// the axes with the thin one. The extent of the outline: the black runs longer than `least`
// pixels that lie on two neighbouring pixel rows (columns) with the same ends.
Box HeavyOutline(const Png& png, int least) {
    const Box w = DrawingWindow(png);
    Box out;
    auto longest = [&](bool across, int line, int& first, int& last) {
        int run = 0, best = 0;
        first = last = 0;
        const int from = across ? w.x1 : w.y1, to = across ? w.x2 : w.y2;
        for (int k = from; k <= to; ++k) {
            const bool black = (across ? png.At(k, line) : png.At(line, k)) == kBlack;
            run = black ? run + 1 : 0;
            if (run > best) best = run, first = k - run + 1, last = k;
        }
        return best;
    };
    for (int y = w.y1; y < w.y2; ++y) {
        int a1, a2, b1, b2;
        if (longest(true, y, a1, a2) > least && longest(true, y + 1, b1, b2) > least && a1 == b1 &&
            a2 == b2)
            out.Add(a1, y), out.Add(a2, y + 1);
    }
    for (int x = w.x1; x < w.x2; ++x) {
        int a1, a2, b1, b2;
        if (longest(false, x, a1, a2) > least && longest(false, x + 1, b1, b2) > least &&
            a1 == b1 && a2 == b2)
            out.Add(x, a1), out.Add(x + 1, a2);
    }
    return out;
}

// The cut drawing of POS1's rectangle 30/50 cm is 50/30 times as high as it is wide, at one
// scale across and down the window's square pixels (the pixel aspect of the screen class in the
// settings once made it 209 x 362 pixels, 4 per cent too narrow).
TEST_F(Vrako1InputSteps, TheCutDrawingKeepsTheSectionsProportions) {
    ASSERT_EQ(Run(IntoPos1(4) + "click 20 45\nscreen drawing\nkey Enter\n" + kLeaveSteps), 0)
        << Read(root / "err.txt");
    ASSERT_NE(Screen("drawing").find("Querschnitt und Bewehrung von Schnitt  1"),
              std::string::npos);
    const Box r = HeavyOutline(ReadPng(screens / "drawing.png"), 100);
    ASSERT_FALSE(r.Empty());
    // From the middle of one two-pixel edge to the middle of the other.
    const double width = r.x2 - r.x1 - 1, height = r.y2 - r.y1 - 1;
    EXPECT_GT(width, 150) << width << " x " << height;
    // Within two pixels of the 218 or so across.
    EXPECT_NEAR(height / width, 50.0 / 30.0, 0.012) << width << " x " << height;
}

// A rectangle 30/50 cm with a bar at (15, 45) cm made a circle: the circle's diameter is the
// rectangle's height, 50 cm, and the bar lies 47 cm from its centre, outside it. The drawing
// takes the bar in and marks it (a ring in the marks' dark red, round bar 1 only, below the
// circle); leaving the step forward, the inside check names the entry in its framed message.
TEST_F(Vrako1InputSteps, ABarOutsideItsCircleIsDrawnMarkedAndNamed) {
    ASSERT_EQ(
        Run(NewPosition("KREIS") + "key PgDn\n" + kRectangle + "key PgDn\nkey PgDn\n" +
            CutAndBars() + "key PgDn\n" +
            "type 2\nkey Enter\ntype KREIS\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
            "type 2\ntype K\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\nkey PgDn\n"
            "screen bars\nclick 9 5\nclick 20 45\nscreen drawing\nkey Enter\nkey PgDn\nkey PgDn\n"
            "screen named\nkey Enter\n" +
            kLeaveSteps),
        0)
        << Read(root / "err.txt");
    EXPECT_NE(Row("bars", 9).find("1 K E             15.0  45.0"), std::string::npos)
        << Row("bars", 9);
    const Png png = ReadPng(screens / "drawing.png");
    const Box w = DrawingWindow(png);
    Box ring;
    for (int y = w.y1; y <= w.y2; ++y)
        for (int x = w.x1; x <= w.x2; ++x)
            if (png.At(x, y) == kMarkRed) ring.Add(x, y);
    ASSERT_FALSE(ring.Empty()) << "no bar is marked";
    EXPECT_LT(ring.x2 - ring.x1, 40) << "more than one bar marked";
    EXPECT_LT(ring.y2 - ring.y1, 40) << "more than one bar marked";
    // Below everything black of the picture in its columns but its own bar: the circle's lower
    // edge and bar 2 lie above it.
    int lowest = 0;
    for (int x = ring.x1; x <= ring.x2; ++x)
        for (int y = w.y1; y < ring.y1; ++y)
            if (png.At(x, y) == kBlack) lowest = std::max(lowest, y);
    EXPECT_GT(lowest, 0);
    EXPECT_GT(ring.y1, lowest + 20) << lowest;
    EXPECT_NE(Row("named", 22).find("Stab in der Zeile 1  liegt außerhalb des Querschnitts"),
              std::string::npos)
        << Row("named", 22);
}

// The cells of a screen line from a column (1 to 80) over a length, the line being UTF-8 with
// one character a cell.
std::string Cells(const std::string& line, int column, int length) {
    std::string out;
    int col = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if ((c & 0xC0) != 0x80) ++col;
        if (col >= column && col < column + length) out += line[i];
    }
    const int shown = col >= column ? std::min(col - column + 1, length) : 0;
    return out + std::string(static_cast<std::size_t>(length - std::max(shown, 0)), ' ');
}
std::string Trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// POS1's sections, cuts and reinforcement steps, one after the other. Each step's buttons hold
// their labels whole in the widths they have (the delete and insert buttons once showed "Lösch"
// and "Einfüg"); each counter box keeps its place and says under each count what it counts
// (the sections and the polygon sections of at most 9 and 2, the cuts and the sections in them
// of at most 9 and 5, the single bars and the bar rows of at most 50 and 20).
TEST_F(Vrako1InputSteps, ButtonsAndCountersOfTheStepsSayWhatTheyAre) {
    ASSERT_EQ(
        Run(IntoPos1(2) +
            "screen sections\nkey PgDn\nkey PgDn\nscreen cuts\nkey PgDn\nkey PgDn\nscreen bars\n" +
            kLeaveSteps),
        0)
        << Read(root / "err.txt");
    const struct {
        const char* screen;
        int row, column, width;
        const char* shown;
    } cells[] = {
        // Buttons: delete and copy of the sections; copy, delete and insert of the others.
        {"sections", 19, 3, 6, "Entf"},
        {"sections", 19, 9, 7, "Kopie"},
        {"cuts", 18, 3, 7, "Kopie"},
        {"cuts", 18, 10, 6, "Entf"},
        {"cuts", 18, 16, 7, "Einfg"},
        {"bars", 20, 3, 7, "Kopie"},
        {"bars", 20, 10, 6, "Entf"},
        {"bars", 20, 16, 7, "Einfg"},
        // The counter boxes where they were: POS1 has one section, one cut, one bar.
        {"sections", 19, 17, 15, "1-> 9  0->2"},
        {"cuts", 18, 24, 14, "1->9  1->5"},
        {"bars", 20, 24, 15, "1->50  0->20"},
        // The names of the counts, the first one ending under its limit, the second one
        // starting under its count.
        {"sections", 20, 12, 12, "Querschnitte"},
        {"sections", 20, 25, 8, "Polygone"},
        {"cuts", 19, 22, 8, "Schnitte"},
        {"cuts", 19, 31, 12, "Querschnitte"},
        {"bars", 21, 25, 5, "Stäbe"},
        {"bars", 21, 32, 6, "Reihen"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(Trimmed(Cells(Row(c.screen, c.row), c.column, c.width)), c.shown)
            << c.screen << " row " << c.row << " column " << c.column << "\n"
            << Row(c.screen, c.row);
}

// The type legend of the sections step: the ten types in their order on two rows, five to a
// row in columns of 16 from column 3, each its key letter and its name (it was spread over
// four rows, with "(Typ 2)" beside nothing).
TEST_F(Vrako1InputSteps, TheTypeLegendHoldsTheTenTypesInOrderOnTwoRows) {
    ASSERT_EQ(Run(IntoPos1(2) + "screen sections\n" + kLeaveSteps), 0) << Read(root / "err.txt");
    const char* names[10] = {"P Platte", "R Rechteck", "O T oben", "U T unten", "K Kreis",
                             "E Ring",   "I Doppel-T", "H Kasten", "N n-Eck",   "Y Polygon"};
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(Trimmed(Cells(Row("sections", 22 + t / 5), 3 + 16 * (t % 5), 16)), names[t])
            << t + 1 << "\n"
            << Row("sections", 22 + t / 5);
    for (int row : {20, 21, 24})
        EXPECT_EQ(Trimmed(Cells(Row("sections", row), 34, 47)), "") << Row("sections", row);
}

// The cuts step's section line: every value of the section stands under a heading, and every
// heading over a value: the number and type letter, and for the rectangle of POS1 its six values
// (b, h, the angle, and "----" for the three it does not use), not eight values under six
// headings.
TEST_F(Vrako1InputSteps, TheCutsSectionLineHasAHeadingOverEveryValue) {
    ASSERT_EQ(Run(IntoPos1(3) + "screen cuts\n" + kLeaveSteps), 0) << Read(root / "err.txt");
    const std::string heading = Row("cuts", 20), values = Row("cuts", 23);
    EXPECT_EQ(Trimmed(Cells(heading, 8, 2)), "QS") << heading;
    EXPECT_EQ(Trimmed(Cells(values, 8, 2)), "1") << values;
    EXPECT_EQ(Trimmed(Cells(heading, 12, 3)), "Typ") << heading;
    EXPECT_EQ(Trimmed(Cells(values, 12, 3)), "R") << values;
    int shown = 0;
    for (int b = 1; b <= 8; ++b) {
        const int column = 16 + 7 * (b - 1);
        const bool head = !Trimmed(Cells(heading, column, 6)).empty(),
                   value = !Trimmed(Cells(values, column, 6)).empty();
        EXPECT_EQ(head, value) << "column " << b << "\n" << heading << "\n" << values;
        shown += value ? 1 : 0;
    }
    EXPECT_EQ(shown, 6) << values;
    EXPECT_EQ(Trimmed(Cells(values, 16, 6)), "30.0");
    EXPECT_EQ(Trimmed(Cells(values, 23, 6)), "50.0");
    EXPECT_EQ(Trimmed(Cells(values, 51, 6)), "0.0");
    EXPECT_NE(Cells(heading, 51, 6).find("Winkel"), std::string::npos) << heading;
}

// The pick lists of the reinforcement step: the kind list and the mirror list have their key
// letters one below the other in the column after the list's edge (the kind list had them in
// four different columns), the item picked by the arrow keys gives its own letter, and the
// mirror and steel lists stand beside their fields, whose cells cover none of their items.
TEST_F(Vrako1InputSteps, TheBarListsHaveTheirKeyLettersInOneColumn) {
    // Entry 1 of POS1 from its cut field, past its values to the steel list and the mirror
    // list; Down twice and Enter make it "y". Then, in a second run, the kind list from its cut
    // field; Down twice and Enter make it "Z".
    ASSERT_EQ(
        Run(IntoPos1(4) +
            "type 1\nkey Enter\nkey Enter\nkey Down\nkey Down\nkey Down\nkey Down\n"
            "screen steels\nkey Enter\nkey Down\nscreen mirrors\nkey Down\nkey Down\nkey Enter\n"
            "screen mirrorY\n" +
            kLeaveSteps),
        0)
        << Read(root / "err.txt");
    ASSERT_EQ(Run(IntoPos1(4) + "type 1\nkey Enter\nscreen kinds\nkey Down\nkey Down\nkey Enter\n" +
                  "screen kindZ\n" + kLeaveSteps),
              0)
        << Read(root / "err.txt");
    const std::string kinds = "ELZGRFcm";
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Cells(Row("kinds", 9 + k), 11, 2), std::string(1, kinds[k]) + " ")
            << Row("kinds", 9 + k);
    EXPECT_EQ(Cells(Row("kindZ", 9), 8, 1), "Z") << Row("kindZ", 9);
    const std::string mirrors = "NzyS";
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Cells(Row("mirrors", 9 + k), 50, 2), std::string(1, mirrors[k]) + " ")
            << Row("mirrors", 9 + k);
    EXPECT_EQ(Trimmed(Cells(Row("mirrors", 9), 52, 20)), "keine Spiegelung") << Row("mirrors", 9);
    EXPECT_EQ(Cells(Row("mirrors", 9), 74, 1), "N") << Row("mirrors", 9);
    EXPECT_EQ(Cells(Row("mirrorY", 9), 74, 1), "y") << Row("mirrorY", 9);
    // The steel list: its first item, name and key, then the field with the steel number.
    EXPECT_EQ(Trimmed(Cells(Row("steels", 9), 51, 18)), "BSt 420 S      1") << Row("steels", 9);
    EXPECT_EQ(Cells(Row("steels", 9), 69, 1), "1") << Row("steels", 9);
}

}  // namespace

// A warning of the sections step (the change it tells of goes on) comes in a dialog titled
// "Warnung", as the other warnings of the suite: the type of POS1's section changed while its
// reinforcement refers to it, and the section deleted while a force row uses it. The field help
// shown after either keeps the message display's own title ("Hilfe", the template's).
TEST_F(Vrako1InputSteps, AWarningOfTheSectionsStepIsTitledAsAWarning) {
    const struct {
        const char* what;
        const char* keys;
        const char* message;  // the message's first line
    } cases[] = {
        {"type change", "type K\nkey Enter\n", "Achtung: Zu diesem Querschnitt gibt es Bewehrungen."},
        {"deletion", "click 19 5\n", "Achtung: Schnittgrößenzeilen verwenden diesen Querschnitt."},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        ASSERT_EQ(Run(IntoPos1(2) + c.keys + "key F1\n" + kLeaveSteps), 0)
            << c.what << "\n" << Read(root / "err.txt");
        // The dialogs of the message display: its templates 116 (a message) and 109 (a help).
        std::istringstream log(Log());
        std::vector<std::string> dialogs;
        for (std::string line; std::getline(log, line);)
            if (line.rfind("dialog 116", 0) == 0 || line.rfind("dialog 109", 0) == 0)
                dialogs.push_back(line);
        ASSERT_EQ(dialogs.size(), 2u) << c.what << "\n" << Log();
        EXPECT_EQ(dialogs[0].rfind(std::string("dialog 116 Warnung | 1100=\"") + c.message, 0), 0u)
            << c.what << "\n" << dialogs[0];
        EXPECT_EQ(dialogs[1].rfind("dialog 109 | 1100=", 0), 0u) << c.what << "\n" << dialogs[1];
    }
}

// The materials step's three steel panels label their yield strength alike, the name, a blank
// and the unit, each label whole before its value: reinforcement 1 and 2 from column 30, the
// stirrups from column 57 (they read "Streckgr.MN/m²").
TEST_F(Vrako1InputSteps, TheSteelPanelsLabelTheirYieldStrengthAlike) {
    ASSERT_EQ(Run(NewPosition("STAEHLE") + "screen materials\n" + kLeaveSteps), 0)
        << Read(root / "err.txt");
    const struct {
        const char* panel;
        int row, column;
        const char* value;  // the steel's yield strength as the panel shows it
    } labels[] = {
        {"reinforcement 1", 10, 30, "420.0"},
        {"reinforcement 2", 19, 30, "500.0"},
        {"stirrups", 10, 57, "500.0"},
    };
    for (const auto& l : labels) {
        const std::string line = Row("materials", l.row);
        EXPECT_EQ(Cells(line, l.column, 16), "Streckgr. MN/m² ") << l.panel << "\n" << line;
        EXPECT_EQ(Trimmed(Cells(line, l.column + 16, 7)), l.value) << l.panel << "\n" << line;
    }
}
