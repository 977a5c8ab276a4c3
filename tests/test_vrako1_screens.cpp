// What VRAKO1 shows, held against the position it shows, run headless from the header mask in a
// suite folder made by suite-setup: the cut drawing of the reinforcement step keeps the
// proportions of the section and draws a bar that lies outside its section where it lies,
// marked, while the step's leaving check names it; the steps' buttons, counters, legends and
// headings stand whole and say what they are. Each test writes its screens (text and PNG) and
// the front end's log into tests/screens/<test name> of the build folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "program_test_support.h"
#include "screen_png.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kBlack = 0x000000, kMarkRed = 0x800000;

// The example position POS1 through the header mask, its description and the edit menu: the
// step of the given item follows.
std::string IntoPos1(int step) {
    return "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
           "type " +
           std::to_string(step) + "\n";
}

// One bar of kind "E" at "y z" (cm) with the lower design area given, upper area 50 cm2,
// steel 1, the rank given, no mirror.
std::string Bar(const std::string& y, const std::string& z, const char* area, const char* rank) {
    return "type 1\nkey Enter\ntype E\nkey Enter\ntype " + y + "\nkey Enter\ntype " + z +
           "\nkey Enter\ntype " + area + "\nkey Enter\ntype 50\nkey Enter\ntype 1\nkey Enter\n" +
           "type " + rank + "\nkey Enter\ntype N\nkey Enter\n";
}

// A new position NAME: a rectangle 30/50 cm, cut 1 with the design row My = 150 kNm, a bottom
// bar at (15, 45) cm and a top bar at (15, 5) cm, the output options left as proposed; saved,
// and the header mask is shown again.
std::string RectangleWithTwoBars(const std::string& name) {
    return "key Enter\ntype " + name +
           "\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\n"
           "type R\nkey Enter\ntype 30\nkey Enter\ntype 50\nkey Enter\nkey Enter\n"
           "key PgDn\nkey PgDn\n"
           "type 1\nkey Enter\ntype 1\nkey Enter\ntype LF 1\nkey Enter\ntype B\nkey Enter\n"
           "type 1\nkey Enter\ntype 0\nkey Enter\ntype 150\nkey Enter\ntype 0\nkey Enter\n"
           "type 0\nkey Enter\ntype 0\nkey Enter\ntype 0\nkey Enter\nkey PgDn\nkey PgDn\n" +
           Bar("15", "45", "1", "1") + Bar("15", "5", "0.5", "2") +
           "key PgDn\nkey PgDn\nkey PgDn\n";
}

class Vrako1Screens : public ::testing::Test {
protected:
    fs::path root, programs, work, screens;

    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() /
               ("korvane-vrako1-screens-" + std::to_string(::getpid()) + "-" + test);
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
        work = root / "c" / "KORVANE" / "VRAKO";
        screens =
            fs::absolute(fs::path(KORVANE_BIN_DIR).parent_path() / "tests" / "screens" / test);
        fs::remove_all(screens);
        fs::create_directories(screens);
    }
    void TearDown() override { RemoveSuiteFolder(root); }

    void Run(const std::string& script) {
        Write(screens / "run.script", script + "key Esc\nkey Esc\nkey Esc\nkey Esc\nkey Esc\n");
        ASSERT_EQ(Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
                        "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" +
                        screens.string() + "/run.script' KORVANE_OUTPUT='" + screens.string() +
                        "' '" + programs.string() + "/VRAKO1' > '" + root.string() +
                        "/out.txt' 2> '" + root.string() + "/err.txt'"),
                  0)
            << Read(root / "err.txt");
    }
    // Line `row` (1 to 25) of a written screen.
    std::string Row(const std::string& name, int row) {
        std::istringstream in(Read(screens / (name + ".txt")));
        std::string line;
        for (int i = 1; i <= row && std::getline(in, line); ++i) {}
        return line;
    }
    Png Picture(const std::string& name) { return ReadPng(screens / (name + ".png")); }
};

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
TEST_F(Vrako1Screens, TheCutDrawingKeepsTheSectionsProportions) {
    Run(IntoPos1(4) + "click 20 45\nscreen drawing\nkey Enter\n");
    ASSERT_NE(Read(screens / "drawing.txt").find("Querschnitt und Bewehrung von Schnitt  1"),
              std::string::npos);
    const Box r = HeavyOutline(Picture("drawing"), 100);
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
TEST_F(Vrako1Screens, ABarOutsideItsCircleIsDrawnMarkedAndNamed) {
    Run(RectangleWithTwoBars("KREIS") +
        "type 2\nkey Enter\ntype KREIS\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
        "type 2\ntype K\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey PgDn\nkey PgDn\n"
        "screen bars\nclick 9 5\nclick 20 45\nscreen drawing\nkey Enter\nkey PgDn\nkey PgDn\n"
        "screen named\nkey Enter\n");
    EXPECT_NE(Row("bars", 9).find("1 K E             15.0  45.0"), std::string::npos)
        << Row("bars", 9);
    const Png png = Picture("drawing");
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
TEST_F(Vrako1Screens, ButtonsAndCountersOfTheStepsSayWhatTheyAre) {
    Run(IntoPos1(2) +
        "screen sections\nkey PgDn\nkey PgDn\nscreen cuts\nkey PgDn\nkey PgDn\nscreen bars\n");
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
TEST_F(Vrako1Screens, TheTypeLegendHoldsTheTenTypesInOrderOnTwoRows) {
    Run(IntoPos1(2) + "screen sections\n");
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
TEST_F(Vrako1Screens, TheCutsSectionLineHasAHeadingOverEveryValue) {
    Run(IntoPos1(3) + "screen cuts\n");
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
TEST_F(Vrako1Screens, TheBarListsHaveTheirKeyLettersInOneColumn) {
    // Entry 1 of POS1 from its cut field, past its values to the steel list and the mirror
    // list; Down twice and Enter make it "y". Then, in a second run, the kind list from its cut
    // field; Down twice and Enter make it "Z".
    Run(IntoPos1(4) +
        "type 1\nkey Enter\nkey Enter\nkey Down\nkey Down\nkey Down\nkey Down\n"
        "screen steels\nkey Enter\nkey Down\nscreen mirrors\nkey Down\nkey Down\nkey Enter\n"
        "screen mirrorY\n");
    Run(IntoPos1(4) + "type 1\nkey Enter\nscreen kinds\nkey Down\nkey Down\nkey Enter\n" +
        "screen kindZ\n");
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
