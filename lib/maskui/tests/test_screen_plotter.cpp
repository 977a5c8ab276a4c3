// The screen plotter and the stroke font: the aspect fit of the world window, the clipping of
// pixel segments, pen weights, texts with backspace and partial clipping, arcs outside the
// window, the font read through the run time's framing, and the sample drawing in direct mode
// on the headless window (written as PNG and checked by sampled pixels).
#include "plot_fixture.h"

#include "lib/maskui/screen_plotter.h"
#include "lib/maskui/stroke_font.h"
#include "runtime/unformatted.h"

#include <cmath>

namespace {

class ScreenPlotter : public PlotFixture {
protected:
    // A plotter on a 640 x 480 viewport with the world 0..240 x 0..180 and square pixels; y of
    // the screen runs downward (bottom 479, top 0); lines in mask colour 3 (white).
    void Plotter() {
        Screen().resize(640, 480, 0);
        metcom.screen[0] = 0;
        metcom.screen[1] = 479;
        metcom.screen[2] = 639;
        metcom.screen[3] = 0;
        metcom.pixelFactor = 1;
        metcom.colour = 3;
        metcom.pen = 1;
        metcom.lineType = 1;
        Oinioli(0, 640, 0, 480);
        Oscale(0, 240, 0, 180);
    }
};

TEST_F(ScreenPlotter, AspectFitOfTheWorldWindow) {
    Plotter();
    EXPECT_FLOAT_EQ(olicom.xmin, 0);
    EXPECT_FLOAT_EQ(olicom.xmax, 240);
    EXPECT_FLOAT_EQ(olicom.ymin, 0);
    EXPECT_FLOAT_EQ(olicom.ymax, 180);
    EXPECT_FLOAT_EQ(olicom.scale, 640.0f / 240.0f);
    // A tall window widens x about its centre; a degenerate one changes nothing.
    Oscale(0, 10, 0, 30);
    EXPECT_FLOAT_EQ(olicom.xmin, -15);
    EXPECT_FLOAT_EQ(olicom.xmax, 25);
    Oscale(5, 5, 0, 30);
    EXPECT_FLOAT_EQ(olicom.xmin, -15);
}

TEST_F(ScreenPlotter, ClippingOfPixelSegments) {
    Plotter();
    struct Case {
        float in[4];
        int visible;
        float out[4];
    } cases[] = {
        {{10, 10, 100, 50}, 1, {10, 10, 100, 50}},      // inside
        {{-50, 10, -5, 400}, -1, {}},                   // wholly left
        {{100, -20, 100, 600}, 1, {100, 0, 100, 480}},  // vertical, cut at both ends
        {{-10, 30, 700, 30}, 1, {0, 30, 640, 30}},      // horizontal
        {{-100, -100, 700, 700}, 1, {0, 0, 480, 480}},  // diagonal through a corner
        {{-100, 500, 100, 700}, -1, {}},                // above, across the left edge
    };
    for (const Case& c : cases) {
        float x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        int visible = 0;
        Ochkvec(x1, y1, x2, y2, visible);
        EXPECT_EQ(visible, c.visible) << c.in[0] << "," << c.in[1];
        EXPECT_EQ(chvcom.visible, c.visible);
        if (c.visible == 1) {
            EXPECT_NEAR(x1, c.out[0], 1e-3);
            EXPECT_NEAR(y1, c.out[1], 1e-3);
            EXPECT_NEAR(x2, c.out[2], 1e-3);
            EXPECT_NEAR(y2, c.out[3], 1e-3);
        }
    }
}

TEST_F(ScreenPlotter, LineOutsideMovesTheCurrentPoint) {
    Plotter();
    Omove(-50, 10);
    Oplot(-10, 100);
    EXPECT_FLOAT_EQ(olicom.x, -10);
    EXPECT_FLOAT_EQ(olicom.y, 100);
    EXPECT_EQ(Lit(0, 0, 639, 479), 0);
}

TEST_F(ScreenPlotter, PenWeightsDrawParallelLines) {
    Plotter();
    struct Case {
        int pen;
        int lines;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}};
    for (const Case& c : cases) {
        Screen().fillRect(0, 0, 639, 479, 0);
        metcom.pen = c.pen;
        Omove(30, 90);
        Oplot(210, 90);  // pixel row 479 - 240 = 239
        int rows = 0;
        for (int y = 230; y <= 250; ++y) rows += Screen().getPixel(320, y) == 15;
        EXPECT_EQ(rows, c.lines) << "pen " << c.pen;
    }
}

TEST_F(ScreenPlotter, LineTypesSetTheStyleMaskAndBackToSolid) {
    struct Case {
        int type;
        int mask;
    } cases[] = {{1, 0xFFFF}, {2, 0xCCCC}, {3, 0xFFF0}, {4, 0xFF00},
                 {5, 0xC7F8}, {0, 0xFFFF}, {9, 0xFFFF}};
    for (const Case& c : cases) EXPECT_EQ(LineStyleMask(c.type), c.mask) << c.type;
    Plotter();
    metcom.lineType = 2;
    Omove(30, 90);
    Oplot(210, 90);
    EXPECT_EQ(Screen().lineStyle(), 0xFFFF);
    const int drawn = Count(80, 239, 559, 239, 15);
    EXPECT_GT(drawn, 200);
    EXPECT_LT(drawn, 300);  // half the pixels of a 0xCCCC line
}

TEST_F(ScreenPlotter, BackspaceOverprintsAndClippedTextIsCut) {
    Plotter();
    LoadStrokeFont();
    Ocsize(10, 10, 0);
    Omove(20, 20);
    int n = 3;
    Ocplot(n, "A\bB");
    const std::vector<std::uint8_t> overprint = Screen().pixels();
    Screen().fillRect(0, 0, 639, 479, 0);
    n = 1;
    Ocplot(n, "A");
    n = 1;
    Ocplot(n, "B");
    EXPECT_EQ(Screen().pixels(), overprint);
    EXPECT_FLOAT_EQ(olicom.x, 20);  // the current point does not move

    // A text across the right edge: its strokes end at the edge.
    Screen().fillRect(0, 0, 639, 479, 0);
    Omove(225, 100);
    n = 4;
    Ocplot(n, "HHHH");
    EXPECT_GT(Lit(600, 0, 639, 479), 0);
    // n = -1 draws one character, clipped stroke by stroke, and reports 1.
    n = -1;
    Omove(100, 100);
    Ocplot(n, "HX");
    EXPECT_EQ(n, 1);
}

TEST_F(ScreenPlotter, ArcFarOutsideDrawsNothing) {
    Plotter();
    int drawn = -1;
    Omove(1000, 1000);
    Okreis(10, 1000, 1000, 5, 5, 0, 6.2831855f, 0, drawn);
    EXPECT_EQ(drawn, 0);
    // Centre outside, but the right edge's line meets the ellipse.
    Okreis(10, 250, 90, 20, 20, 0, 6.2831855f, 0, drawn);
    EXPECT_EQ(drawn, 1);
    EXPECT_GT(Lit(600, 0, 639, 479), 0);
    Okreis(10, 120, 90, 20, 10, 0, 3.1415927f, 0.3f, drawn);
    EXPECT_EQ(drawn, 1);
}

TEST_F(ScreenPlotter, QuadraticAndEllipseIntersections) {
    struct Case {
        float a, b, c;
        int none;
        float r1, r2;
    } cases[] = {
        {1, -3, 2, 0, 2, 1}, {1, 2, 1, 0, -1, -1}, {1, 0, 1, 1, 0, 0},
        {0, 2, -4, 0, 2, 2}, {0, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        float r1 = 0, r2 = 0;
        int none = -1;
        Ozquad(r1, r2, c.a, c.b, c.c, none);
        EXPECT_EQ(none, c.none);
        if (!none) {
            EXPECT_FLOAT_EQ(r1, c.r1);
            EXPECT_FLOAT_EQ(r2, c.r2);
        }
    }
    // The vertical line x = 3 through a circle of radius 5 about the origin.
    float x1, y1, x2, y2;
    int none = -1;
    Ozschn2(x1, y1, x2, y2, 3, -10, 3, 10, 0, 0, 5, 5, 0, none);
    EXPECT_EQ(none, 0);
    EXPECT_NEAR(std::fabs(y1), 4, 1e-4);
    EXPECT_NEAR(x2, 3, 1e-4);
    Ozschn2(x1, y1, x2, y2, 6, -10, 6.001f, 10, 0, 0, 5, 5, 0, none);
    EXPECT_EQ(none, 1);
}

TEST_F(ScreenPlotter, StrokeFontReadThroughTheFraming) {
    LoadStrokeFont();
    std::vector<rt::Record> records;
    std::ifstream in(work / "ZGRA.DAT", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    ASSERT_EQ(rt::decode_unformatted(bytes, records), rt::kIoOk);
    rt::RecordReader strokes(records[2]);
    for (int i = 0; i < kFontStrokes; ++i) ASSERT_EQ(ogracom.strokes[i], strokes.i16()) << i;
    // "A" begins with a move and advances by one character width.
    const int a = 'A' - 1;
    EXPECT_EQ(StrokePen(ogracom.strokes[ogracom.first[a] - 1]), 0);
    EXPECT_EQ(StrokeX(ogracom.strokes[ogracom.last[a] - 1]), 60);
    EXPECT_FALSE(rt::is_unit_open(1));
}

TEST_F(ScreenPlotter, MissingOrShortFontEndsTheProgram) {
    fs::remove(work / "ZGRA.DAT");
    EXPECT_THROW(LoadStrokeFont(), rt::ProgramEnded);
    WriteFile(work / "ZGRA.DAT",
              std::string(reinterpret_cast<const char*>(
                              rt::encode_unformatted({rt::Record(510, 1)}).data()),
                          514));
    try {
        LoadStrokeFont();
        ADD_FAILURE() << "a short font must end the program";
    } catch (const rt::ProgramEnded& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_NE(ReadLog().find("Lesefehler in ZGRA.DAT"), std::string::npos);
}

TEST_F(ScreenPlotter, SampleDrawingInDirectMode) {
    maske.colours[14] = 15;  // mask colour 15, the drawing colour of direct mode: white
    Metini(kUnit, "", 0, 0, 0, 0, 0);
    EXPECT_EQ(metcom.direct, 1);
    SampleDrawing();
    Metend();
    const fs::path png = work / "plot_direct.png";
    ASSERT_TRUE(Screen().writePng(png));
    EXPECT_GT(fs::file_size(png), 100u);

    // Page (x, y) on the 640 x 350 screen: the world 0..240 x 0..180 widened to the aspect.
    const float aspect = 349.0f / 639.0f, half = 180.0f / aspect / 2, scale = 639.0f / (2 * half);
    auto px = [&](float x) { return static_cast<int>(std::lround((x - (120 - half)) * scale)); };
    auto py = [&](float y) { return 349 - static_cast<int>(std::lround(y * scale)); };
    EXPECT_GT(Lit(0, 0, 639, 349), 500);
    // The solid line is whole; the dashed ones are broken.
    EXPECT_EQ(Count(px(25), py(20), px(215), py(20), 15), px(215) - px(25) + 1);
    for (int t = 2; t <= 5; ++t) {
        const int y = py(20.0f + 10.0f * static_cast<float>(t));
        const int n = Count(px(25), y, px(215), y, 15), all = px(215) - px(25) + 1;
        EXPECT_GT(n, all / 3) << "type " << t;
        EXPECT_LT(n, all) << "type " << t;
    }
    // Pen 3 draws two columns, pen 5 three.
    EXPECT_EQ(Count(px(30) - 3, py(120), px(30) + 3, py(120), 15), 2);
    EXPECT_EQ(Count(px(40) - 3, py(120), px(40) + 3, py(120), 15), 3);
    // The ellipse's rightmost point, the text, the hatching; nothing in the empty corner.
    EXPECT_GT(Lit(px(180) - 2, py(120) - 2, px(180) + 2, py(120) + 2), 0);
    EXPECT_GT(Lit(px(60), py(148), px(90), py(140)), 10);
    EXPECT_GT(Lit(px(180), py(170), px(230), py(130)), 40);
    EXPECT_EQ(Lit(px(0), py(5), px(15), py(0)), 0);
}

}  // namespace
