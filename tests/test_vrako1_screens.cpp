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

}  // namespace
