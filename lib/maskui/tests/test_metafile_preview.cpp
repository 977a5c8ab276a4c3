// The metafile preview: the scale step, the clipping to the picture window, the records that
// consume further lines, backspace in stroke texts, the name with a leading blank, a whole
// drawing of the writer shown in a picture cell window, and the failures that end the program.
#include "plot_fixture.h"

#include "lib/maskui/screen_grid.h"
#include "lib/maskui/window_setup.h"

#include <functional>

namespace {

class MetafilePreview : public PlotFixture {
protected:
    void WriteMetafile(const std::string& name, const std::vector<std::string>& lines) {
        std::string text = "ANFANG METAFILE\r\n0 0\r\n";
        for (const std::string& l : lines) text += l + "\r\n";
        WriteFile(work / name, text);
    }
    int Preview(const std::string& name) { return BSAUS(name + std::string(1, '\0') + "rest"); }
    // Lit pixels outside the picture window of the current state.
    int LitOutside() {
        return Lit(0, 0, 639, previewState.top - 1) + Lit(0, previewState.bottom + 1, 639, 349) +
               Lit(0, 0, previewState.left - 1, 349) + Lit(previewState.right + 1, 0, 639, 349);
    }
};

TEST_F(MetafilePreview, ScaleStepIsAMultipleOfOneTwentieth) {
    struct Case {
        float s, u;
    } cases[] = {{0.45f, 2.25f}, {1.0f, 1.05f}, {2.0f, 0.55f}, {0.3f, 3.35f}};
    for (const Case& c : cases) EXPECT_NEAR(RoundScaleStep(c.s), c.u, 1e-5) << c.s;
}

TEST_F(MetafilePreview, ClippingToThePictureWindow) {
    previewState.left = 0;
    previewState.right = 100;
    previewState.top = 0;
    previewState.bottom = 100;
    struct Case {
        int in[4];
        int visible;
        int out[4];
    } cases[] = {
        {{10, 10, 90, 50}, 1, {10, 10, 90, 50}},
        {{-50, -50, 150, 150}, 1, {0, 0, 100, 100}},  // diagonal: cut at the window edges
        {{10, -20, 50, -5}, 0, {}},                   // wholly above
        {{50, -20, 50, 120}, 1, {50, 0, 50, 100}},    // vertical: clamped
        {{-20, 40, 300, 40}, 1, {0, 40, 100, 40}},    // horizontal: clamped
        {{-40, 30, 30, -40}, 0, {}},                  // across the corner outside
    };
    for (const Case& c : cases) {
        int x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
        EXPECT_EQ(ClipLineToViewport(x1, y1, x2, y2), c.visible) << c.in[0] << "," << c.in[1];
        if (c.visible == 1) {
            EXPECT_EQ(x1, c.out[0]);
            EXPECT_EQ(y1, c.out[1]);
            EXPECT_EQ(x2, c.out[2]);
            EXPECT_EQ(y2, c.out[3]);
        }
    }
}

TEST_F(MetafilePreview, WriterDrawingShownInThePictureCellWindow) {
    Metini(kUnit, "bild.met", 8, 0, 0, 0, 0);
    SampleDrawing();
    Metend();
    // The caller puts the picture's cell window into "bconf": columns 41 to 80, rows 5 to 20.
    WriteBconf("32 17.5", "41 20 80 5 25 80");
    CSetColour(0);
    const int previous = Screen().setLineStyle(0x1234);
    EXPECT_EQ(Preview(" bild.met"), 0x1234);  // one leading blank dropped; the old style returned
    EXPECT_EQ(Screen().lineStyle(), 0xFFFF);
    (void)previous;
    EXPECT_EQ(previewState.left, 320);
    EXPECT_EQ(previewState.right, 639);
    EXPECT_EQ(previewState.top, 56);
    EXPECT_EQ(previewState.bottom, 279);
    // Drawn in colour 0 on black would be invisible: the picture is drawn in colour 0 unless a
    // record 140 says otherwise, so the test paints the surface white first and counts black.
    Screen().fillRect(0, 0, 639, 349, 15);
    Preview("bild.met");
    const int inside = Count(320, 56, 639, 279, 0);
    EXPECT_GT(inside, 500);
    EXPECT_EQ(Count(0, 0, 639, 55, 0) + Count(0, 280, 639, 349, 0) + Count(0, 0, 319, 349, 0), 0);
    // The solid line of the drawing lies along the bottom of the page: a long run of one row.
    int best = 0;
    for (int y = 200; y <= 279; ++y) best = std::max(best, Count(320, y, 639, y, 0));
    EXPECT_GT(best, 150);
}

TEST_F(MetafilePreview, RecordsConsumeTheirLinesAndUnknownOnesAreSkipped) {
    Screen().fillRect(0, 0, 639, 349, 15);
    WriteMetafile("r.met",
                  {" 1", "94.48819 70.86614", " 2", "0 240. 0 180.", " 0", " 6", "200. 170.",
                   " 6",                                       // three lines skipped
                   "77", "1 2 3",                              // unknown record
                   " 6", "5",                                  // too few values: skipped
                   " 4", "10. 10.", " 6", "200. 10.", "13"});  // truncated: the picture ends
    Preview("r.met");
    EXPECT_GT(Count(0, 0, 639, 349, 0), 100);
    // Nothing went up towards (200, 170): the upper half of the window stays white.
    EXPECT_EQ(Count(0, 0, 639, 150, 0), 0);
}

TEST_F(MetafilePreview, BackspaceDrawsTheSecondLetterOverTheFirst) {
    ASSERT_EQ(ReadScreenConfig(), 0);
    ASSERT_EQ(ReadStrokeFontFile(), 0);
    previewState.left = 0;
    previewState.right = 639;
    previewState.top = 0;
    previewState.bottom = 349;
    previewState.sx = previewState.sy = 1;
    previewState.charWidth = previewState.charHeight = 30;
    previewState.charMode = 0;
    CSetColour(15);
    previewState.curX = previewState.curY = 100;
    DrawStrokeLabel(std::string("A\bB\0C", 5));
    const std::vector<std::uint8_t> overprint = Screen().pixels();
    Screen().fillRect(0, 0, 639, 349, 0);
    for (const char* letter : {"A", "B"}) {
        previewState.curX = previewState.curY = 100;
        DrawStrokeLabel(letter);
    }
    EXPECT_EQ(Screen().pixels(), overprint);
    EXPECT_GT(Lit(0, 0, 639, 349), 20);
}

TEST_F(MetafilePreview, SettingsWithoutPhysicalSizeStillDraw) {
    WriteBconf("0 0", "1 24 80 2 25 80");
    Screen().fillRect(0, 0, 639, 349, 15);
    WriteMetafile("r.met", {" 1", "94.48819 70.86614", " 2", "0 240. 0 180.", "13", " 6", " 8",
                            " 2", "AB", " 4", "10. 10.", " 6", "200. 10."});
    Preview("r.met");
    EXPECT_GT(Count(0, 0, 639, 349, 0), 100);
}

TEST_F(MetafilePreview, FailuresEndTheProgramWithTheirMessage) {
    WriteMetafile("r.met", {" 1", "94.48819 70.86614"});
    struct Case {
        const char* message;
        std::function<void()> breakIt;
        const char* name;
    } cases[] = {
        {"Fehler beim Oeffnen von Metafile!", [] {}, "fehlt.met"},
        {"Lesefehler in ZGRA.DAT", [&] { WriteFile(work / "ZGRA.DAT", std::string(600, '\x10')); },
         "r.met"},
        {"Characterfile kann nicht geoeffnet werden!", [&] { fs::remove(work / "ZGRA.DAT"); },
         "r.met"},
        {"Initialisierungsfile BCONF kann nicht geoeffnet werden!",
         [&] { fs::remove(work / "bconf"); }, "r.met"},
    };
    for (const Case& c : cases) {
        c.breakIt();
        windowModule.resources = 1;
        const std::size_t before = ReadLog().size();
        try {
            Preview(c.name);
            ADD_FAILURE() << c.message;
        } catch (const rt::ProgramEnded& e) {
            EXPECT_EQ(e.code, 1);
        }
        EXPECT_EQ(windowModule.resources, 0);
        const std::string log = ReadLog().substr(before);
        EXPECT_NE(log.find("BSAUS"), std::string::npos) << c.message;
        EXPECT_NE(log.find(c.message), std::string::npos) << c.message;
    }
}

}  // namespace
