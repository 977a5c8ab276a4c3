// The drawing primitives and picture windows of the slope pictures: the viewport and window
// slot of the screen and listing pictures, the world-to-page and pixel mappings, the clipped
// line, the circle's chords, the scan-line fills with their vertex rules, and texts.
#include "drawing_fixture.h"

#include "slope/ui/drawing_primitives.h"
#include "slope/ui/picture_windows.h"

namespace {

class DrawingPrimitives : public DrawingFixture {
protected:
    // A listing picture in "p.met" with a world window equal to a page window of 0..64 x 0..32,
    // so that page points of the upper halves are exactly the world points.
    void ExactPage() {
        Grawou(0, "p.met    ", kUnit, 25, 1);
        metcom.xmin = 0;
        metcom.xmax = 64;
        metcom.ymin = 0;
        metcom.page[0] = 32;
        Grascl(0, 64, 0, 32);
    }
    Drawing Close() {
        Graclo(0);
        return Read("p.met");
    }
};

TEST_F(DrawingPrimitives, WindowsViewportsAndScales) {
    struct Probe : PictureHost {
        std::vector<int> calls;
        void Winclr(int w, int r) override { calls.push_back(w * 10 + r); }
        void Winerr(int p, int q) override { calls.push_back(-(p * 10 + q) - 1); }
    } probe;
    SetPictureHost(&probe);

    // Screen picture from column 41: 8 x 14 pixel cells.
    Grawin(25, 41);
    EXPECT_EQ(gracom.viewX0, 321);
    EXPECT_EQ(gracom.viewY0, 15);
    EXPECT_EQ(gracom.viewWidth, 40 * 8 - 2);
    EXPECT_EQ(gracom.viewHeight, 22 * 14 - 3);
    EXPECT_EQ(wincom.firstRow[5], 2);
    EXPECT_EQ(wincom.lastRow[5], 23);
    EXPECT_EQ(wincom.firstColumn[5], 41);
    EXPECT_EQ(wincom.lastColumn[5], 80);
    EXPECT_EQ(metcom.direct, 1);
    EXPECT_FLOAT_EQ(metcom.xmin, 120);  // 40 columns of 3 page units
    EXPECT_FLOAT_EQ(metcom.xmax, 237);
    EXPECT_TRUE(probe.calls.empty());  // only a full-height picture from the left clears
    Graclo(1);
    EXPECT_EQ(probe.calls, (std::vector<int>{-1}));  // the prompt box before closing
    EXPECT_EQ(wincom.lastColumn[5], 0);

    Grawin(25, 1);
    EXPECT_EQ(probe.calls.back(), 50);
    Graclo(0);

    // Listing picture: one column less.
    Grawou(0, "l.met", kUnit, 25, 1);
    EXPECT_EQ(gracom.viewWidth, 79 * 8 - 2);
    EXPECT_EQ(wincom.lastColumn[5], 79);
    EXPECT_EQ(metcom.direct, 0);
    Graclo(0);
    EXPECT_TRUE(fs::exists(work / "l.met"));
    SetPictureHost(nullptr);

    // Reference sizes and the world mappings.
    EXPECT_EQ(Grapix(640), 640);
    EXPECT_EQ(Grapiy(350), 350);
    EXPECT_EQ(Grapix(10), 10);
    gracom.windowWidth = 960;
    gracom.windowHeight = 750;
    EXPECT_EQ(Grapix(640), 960);
    EXPECT_EQ(Grapiy(350), 750);
    EXPECT_EQ(Grapiy(15), 32);  // 32.14 rounded
    gracom.viewX0 = 100;
    gracom.viewY0 = 50;
    gracom.viewWidth = 200;
    gracom.viewHeight = 100;
    Grascl(0, 20, 5, 15);
    EXPECT_FLOAT_EQ(Grafix(100), 0);
    EXPECT_FLOAT_EQ(Grafix(200), 10);
    EXPECT_FLOAT_EQ(Grafiy(150), 5);  // bottom row of the viewport
    EXPECT_FLOAT_EQ(Grafiy(50), 15);
    metcom.xmin = 10;
    metcom.xmax = 50;
    metcom.ymin = 20;
    metcom.page[0] = 40;
    EXPECT_FLOAT_EQ(Grafbx(0), 10);
    EXPECT_FLOAT_EQ(Grafbx(20), 50);
    EXPECT_FLOAT_EQ(Grafby(10), 30);
}

TEST_F(DrawingPrimitives, LinesAreClippedToThePageWindow) {
    // The clip rectangle is 0..64 across and 1..30.9 upward.
    struct Case {
        float from[2], to[2];
        bool drawn;
        float out[4];
    } cases[] = {
        {{40, 20}, {50, 25}, true, {40, 20, 50, 25}},     // inside
        {{-16, 10}, {48, 26}, true, {0, 14, 48, 26}},     // from the left edge crossing
        {{10, 31}, {60, 40}, false, {}},                  // wholly above
        {{70, 5}, {80, 20}, false, {}},                   // wholly right
        {{32, -10}, {32, 50}, true, {32, 1, 32, 30.9f}},  // vertical, clamped
        {{-8, 16}, {80, 16}, true, {0, 16, 64, 16}},      // horizontal, clamped
        {{-20, 28}, {8, 40}, false, {}},                  // past the upper left corner
    };
    const int kept = maske.colours[14];
    for (const Case& c : cases) {
        ExactPage();
        Gramov(c.from[0], c.from[1]);
        Graplt(c.to[0], c.to[1], 14);
        // The end becomes the current point whatever is drawn.
        EXPECT_FLOAT_EQ(gracom.curX, c.to[0]);
        EXPECT_FLOAT_EQ(gracom.curY, c.to[1]);
        const Drawing d = Close();
        ASSERT_EQ(d.segments.size(), c.drawn ? 1u : 0u) << c.from[0] << "," << c.from[1];
        if (c.drawn) {
            const Segment& s = d.segments[0];
            EXPECT_NEAR(s.x1, c.out[0], 1e-3);
            EXPECT_NEAR(s.y1, c.out[1], 1e-3);
            EXPECT_NEAR(s.x2, c.out[2], 1e-3);
            EXPECT_NEAR(s.y2, c.out[3], 1e-3);
            // Drawn in mask colour 15, which has its own value back after the stroke, so
            // that the cells that the mask library draws in it keep their colour.
            EXPECT_EQ(metcom.colour, 15);
            EXPECT_EQ(maske.colours[14], kept);
        }
    }
    // A dotted line sets line type 5 for its segment and 1 again after it.
    ExactPage();
    Gramov(40, 20);
    Grapss(50, 20, 2, 9);
    const Drawing d = Close();
    EXPECT_EQ(d.segments.size(), 1u);
    int lineTypes = 0;
    for (int r : d.records) lineTypes += r == 14;
    EXPECT_GE(lineTypes, 2);
    EXPECT_EQ(metcom.lineType, 1);
}

TEST_F(DrawingPrimitives, CircleHasSeventyTwoChordsAndFillsThePolygon) {
    ExactPage();
    Gracrc(48, 20, 4, 10, 0, 0);
    const Drawing d = Close();
    EXPECT_EQ(d.segments.size(), 72u);
    EXPECT_NEAR(gracom.polyX[72], 52, 1e-3);
    EXPECT_NEAR(gracom.polyY[72], 20, 1e-3);
    EXPECT_NEAR(gracom.polyX[18], 48, 1e-3);  // 90 degrees
    EXPECT_NEAR(gracom.polyY[18], 24, 1e-3);
    EXPECT_NEAR(d.segments[0].x1, 52, 1e-3);  // from (x + r, y)
}

TEST_F(DrawingPrimitives, PolygonFillsAndOutlines) {
    auto square = [] {
        const float x[5] = {0, 36, 60, 60, 36}, y[5] = {0, 16, 16, 24, 24};
        for (int k = 1; k <= 4; ++k) {
            gracom.polyX[k] = x[k];
            gracom.polyY[k] = y[k];
        }
    };
    // Fill modes 0 and 1: the outline only.
    for (int mode : {0, 1}) {
        ExactPage();
        square();
        Grapfl(4, 3, 12, mode);
        EXPECT_EQ(Close().segments.size(), 4u) << mode;
    }
    // Fill mode 11 with no outline: scan lines 0.514 apart from the lowest point up, each across.
    ExactPage();
    square();
    Grapfl(4, -1, 12, 11);
    Drawing d = Close();
    ASSERT_EQ(d.segments.size(), 15u);  // 8 / 0.5142857 truncated
    for (std::size_t i = 0; i < d.segments.size(); ++i) {
        const Segment& s = d.segments[i];
        EXPECT_NEAR(s.y1, 16 + 0.5142857f * static_cast<float>(i + 1), 1e-3);
        EXPECT_FLOAT_EQ(s.y1, s.y2);
        EXPECT_NEAR(s.x1, 36, 1e-3);
        EXPECT_NEAR(s.x2, 60, 1e-3);
    }
    // Hatching (mode 4): short dashes of 0.2 units on the scan lines, none outside the square.
    ExactPage();
    square();
    Grapfl(4, -1, 12, 4);
    d = Close();
    ASSERT_FALSE(d.segments.empty());
    for (const Segment& s : d.segments) {
        EXPECT_NEAR(s.x2 - s.x1, 0.2f, 1e-3);
        EXPECT_GE(s.x1, 36);
        EXPECT_LE(s.x2, 60);
    }
}

TEST_F(DrawingPrimitives, ScanLineThroughAVertex) {
    // The scan line 8 passes exactly through the vertex V of each polygon.
    const float yv = 16.0f + 0.5142857f * 8.0f;
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> points;
        std::vector<std::pair<float, float>> spans;  // what the scan line through V draws
    } cases[] = {
        // The left boundary passes V going on downward: crossed once.
        {"vertex on the way", {{36, 16}, {60, 16}, {60, 24}, {36, 24}, {40, yv}}, {{40, 60}}},
        // A notch in the upper boundary, V its lowest point: crossed twice (both edges).
        {"local minimum",
         {{36, 16}, {60, 16}, {60, 24}, {52, 24}, {48, yv}, {44, 24}, {36, 24}},
         {{36, 48}, {48, 60}}},
    };
    for (const Case& c : cases) {
        ExactPage();
        int k = 0;
        for (const auto& [x, y] : c.points) {
            ++k;
            gracom.polyX[k] = x;
            gracom.polyY[k] = y;
        }
        Grapfl(k, -1, 12, 11);
        const Drawing d = Close();
        std::vector<std::pair<float, float>> spans;
        for (const Segment& s : d.segments)
            if (s.y1 == yv || std::fabs(s.y1 - yv) < 1e-4f) spans.emplace_back(s.x1, s.x2);
        ASSERT_EQ(spans.size(), c.spans.size()) << c.what;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].first, c.spans[i].first, 1e-3) << c.what;
            EXPECT_NEAR(spans[i].second, c.spans[i].second, 1e-3) << c.what;
        }
    }
}

TEST_F(DrawingPrimitives, TextsAtWorldPointsAndPixelOffsets) {
    ExactPage();
    gracom.viewX0 = 1;
    gracom.viewY0 = 15;
    gracom.viewWidth = 638;
    gracom.viewHeight = 319;
    Gratxt(0, 0, 40, 20, 2, std::string("12.5\0rest", 9), 4, 1, 2);
    // Pixel offset: the viewport's top left corner is the world window's upper left.
    Gratxt(0, 0, 0, 0, 1, "Titel", 4, 1, 1);
    const Drawing d = Close();
    ASSERT_EQ(d.texts.size(), 2u);
    EXPECT_EQ(d.texts[0].text, "12.5");  // up to the end mark
    EXPECT_NEAR(d.texts[0].x, 40, 1e-3);
    EXPECT_NEAR(d.texts[0].y, 20, 1e-3);
    EXPECT_NEAR(d.texts[0].angle, 3.1415925f / 2, 1e-5);
    EXPECT_EQ(d.texts[1].text, "Titel");
    EXPECT_NEAR(d.texts[1].x, 0, 1e-3);
    EXPECT_NEAR(d.texts[1].y, 32, 1e-3);
    EXPECT_NEAR(d.texts[1].angle, 0, 1e-6);
    EXPECT_EQ(LabelText("(F12.1)", 35), "35.0");
    EXPECT_EQ(NumberText(7, false), " 7");
    EXPECT_EQ(NumberText(7, true), "7");
}

}  // namespace
