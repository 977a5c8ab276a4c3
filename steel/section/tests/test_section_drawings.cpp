// Section drawings into a plot metafile: a rolled IPE 300 with a flange hole compared with the
// expected file, the fillets of parallel and tapered flanges, hole rectangles, a plate section in
// box mode, the axis arrows of a section beside the z axis, and the window of a flat box.
#include "section_fixture.h"

#include "steel/section/profile_outlines.h"
#include "steel/section/drawing_window.h"
#include "steel/section/section_drawings.h"
#include "steel/section/number_routines.h"
#include "steel/section/section_geometry.h"

#include <algorithm>
#include <sstream>

class SectionDrawings : public SectionFixture {
protected:
    static constexpr int kPlot = 21;

    // Opens the metafile "sect.met" on the box of the slot in the upper twelve text rows.
    void OpenDrawing(int boxMode) {
        Winini(0, 0, 13, 0, 2);
        float xmax = 0, ymax = 0, xmin = 0, ymin = 0;
        int32_t m = boxMode;
        SectionBoundingBox(1, xmax, ymax, xmin, ymin, m);
        int32_t unit = kPlot;
        Fenster("sect.met", 8, unit, 0, xmin, xmax, ymin, ymax);
        ASSERT_EQ(unit, kPlot);
    }

    std::string Close() {
        Metend();
        return ReadFile(work / "sect.met");
    }

    // Number of records with the given record number: its number on a line of its own, written
    // "(I2)" (the colour record 140 and the text lines never read as such).
    static int Records(const std::string& metafile, int number) {
        const std::string mark = "\n" + rt::format_one("(I2)", number) + "\r\n";
        int n = 0;
        for (std::size_t at = metafile.find(mark); at != std::string::npos;
             at = metafile.find(mark, at + 1))
            ++n;
        return n;
    }
};

TEST_F(SectionDrawings, RolledProfileWithAHoleMatchesTheExpectedMetafile) {
    Slot().kind[0] = 'W';
    SetIpe300();
    Pr_tmp(36, 1, 1);
    VmxElement& e = Slot().element(1);
    e.kindCode = 1;
    e.holeCount = 1;
    e.holes[0] = {1, 0.04f, 0.022f};  // upper flange, 40 mm right of the web
    OpenDrawing(1);
    Vmx_wzei(1, 2, 0);
    const std::string got = Close();
    const std::string expected = ReadFile(fs::path(KORVANE_TEST_DIR) / "data/ipe300.met");
    EXPECT_EQ(got, expected);
    if (got != expected) WriteFile(fs::path(KORVANE_TEST_DIR) / "data/ipe300.got.met", got);
}

TEST_F(SectionDrawings, FilletsOfParallelAndTaperedFlanges) {
    // Parallel flanges: only the four root fillets; a tapered flange adds the four toe fillets.
    Mwscal(-1, 1, -1, 1, 0, 240, 0, 180, 0);
    Metini(kPlot, "a.met", 5, 0, 0, 0, 0);
    DrawIOutline(0.15f, 0.3f, 0.0071f, 0.0107f, 0.015f, 0, 0, 120, 90, 0);
    Metend();
    EXPECT_EQ(Records(ReadFile(work / "a.met"), 15), 4);
    Metini(kPlot, "b.met", 5, 0, 0, 0, 0);
    DrawIOutline(0.1f, 0.2f, 0.0075f, 0.0113f, 0.0075f, 0.0045f, 0.14f, 120, 90, 0);
    Metend();
    EXPECT_EQ(Records(ReadFile(work / "b.met"), 15), 8);
    // A channel has toe fillets also with parallel flanges.
    Metini(kPlot, "c.met", 5, 0, 0, 0, 0);
    DrawChannelOutline(0.02f, 0.075f, 0.2f, 0.0085f, 0.0115f, 0.0115f, 0.006f, 0.0375f, 0, 120, 90,
                       0);
    Metend();
    EXPECT_EQ(Records(ReadFile(work / "c.met"), 15), 4);
}

TEST_F(SectionDrawings, HoleRectangles) {
    // b = 0.2, h = 0.3, s = 0.01, t = 0.02, flange slope 14 %.
    struct Case {
        int shape, code;
        float pos, len;
        float cx, cy, w, h;
    };
    const float gfI = 0.05f * 0.14f + 0.02f;
    const Case cases[] = {
        {1, 1, 0, 0.05f, 0.1f, 0.3f - gfI / 2, 0.05f, gfI},
        {1, 2, 0.03f, 0.04f, 0.1f, 0.12f, 0.01f, 0.04f},
        {3, 2, 0.1f, 0.02f, 0.005f, 0.2f, 0.01f, 0.02f},
        {5, 4, 0, 0.02f, 0.195f, 0.15f, 0.01f, 0.02f},
        {7, 3, 0.01f, 0.02f, 0.4f - 0.2f + 0.01f, 0.01f, 0.02f, 0.02f},
    };
    for (const Case& c : cases) {
        float x = 0, y = 0, w = 0, hh = 0;
        HoleRectangle(c.shape, 0.195f, 0.2f, 0.3f, 0.01f, 0.02f, 0, 0.14f, 0, 0.4f, c.code, c.pos,
                      c.len, x, y, w, hh);
        EXPECT_NEAR(x + w / 2, c.cx, 1e-6) << c.shape << "/" << c.code;
        EXPECT_NEAR(y + hh / 2, c.cy, 1e-6) << c.shape << "/" << c.code;
        EXPECT_NEAR(w, c.w, 1e-6);
        EXPECT_NEAR(hh, c.h, 1e-6);
    }
    // A code the shape does not have: an empty rectangle.
    float x = 0, y = 0, w = 1, hh = 1;
    HoleRectangle(3, 0, 0.2f, 0.3f, 0.01f, 0.02f, 0, 0, 0, 0.2f, 4, 0, 0.02f, x, y, w, hh);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(hh, 0);
}

TEST_F(SectionDrawings, PlateSections) {
    Slot().kind[0] = 'S';
    Slot().plateCount = 2;
    // Wholly right of the z axis: no axis arrows, but the centroid mark.
    SetPlate(Slot().element(2), 0.2f, 0.01f, 0.3f, 0, 0);
    SetPlate(Slot().element(3), 0.2f, 0.01f, 0.4f, 0.1f, 90);
    Slot().element(3).holeCount = 1;
    Slot().element(3).holes[0] = {0, 0.02f, 0.03f};
    OpenDrawing(2);
    Vmx_szei(1, 1, 0);  // box only: nothing drawn
    std::string met = Close();
    EXPECT_EQ(Records(met, 4) + Records(met, 5) + Records(met, 15), 0);

    OpenDrawing(2);
    Vmx_szei(1, 2, 0);
    met = Close();
    EXPECT_EQ(Records(met, 8), 1);   // only the "s" of the centroid mark, no axis letters
    EXPECT_EQ(Records(met, 15), 1);  // the centroid circle
    // Two plates and one hole: three boxes of four steps each.
    EXPECT_EQ(Records(met, 5), 12);
    // Colour records: the centroid mark's two, and the hole's colour and colour 1 again.
    int colours = 0;
    for (std::size_t at = met.find(" 140\r\n"); at != std::string::npos;
         at = met.find(" 140\r\n", at + 1))
        ++colours;
    EXPECT_EQ(colours, 4);
}

TEST_F(SectionDrawings, WindowOfAFlatBox) {
    Winini(0, 0, 13, 0, 2);
    int32_t unit = kPlot;
    Fenster("flat.met", 8, unit, 0, -1, 1, 0, 0);
    EXPECT_EQ(unit, kPlot);
    // The height becomes a tenth of the width; the window grows by 10 % of each on each side.
    EXPECT_FLOAT_EQ(metcom.page[5], -1.2f);
    EXPECT_FLOAT_EQ(metcom.page[6], 1.2f);
    EXPECT_FLOAT_EQ(metcom.page[7], -0.02f);
    EXPECT_FLOAT_EQ(metcom.page[8], 0.02f);
    Metend();
    unit = kPlot;
    Fenster("none.met", 8, unit, 0, 0, 0, 0, 0);
    EXPECT_EQ(unit, -1);
    Metend();
}

// A dimension label: the dimension line through Mmasli, then its label as a text of its own
// length; a label longer than three characters is cut to three.
TEST_F(SectionDrawings, DimensionLabelsOfTheHelpDrawing) {
    Winini(0, 0, 13, 0, 2);
    int32_t unit = kPlot;
    Fenster("sect.met", 8, unit, 0, 0, 0.2f, 0, 0.2f);
    ASSERT_EQ(unit, kPlot);
    DimensionLabel(0.1f, 0, 0, 0, -3, 0, 2, "b1");
    DimensionLabel(0.2f, 0, 0, -3, 0, 1, 5, "h/2xx");
    const std::string metafile = Close();
    EXPECT_NE(metafile.find("\r\nb1\r\n"), std::string::npos) << metafile;
    EXPECT_NE(metafile.find("\r\nh/2\r\n"), std::string::npos) << metafile;
    EXPECT_EQ(metafile.find("h/2x"), std::string::npos) << metafile;
}

// The polygon form of the outlines: the rectangle of shape 0 with its edge midpoints, turned
// about its point; the circular hollow section as two circles of 25 points; an I section closed
// and lying over itself.
TEST(PolygonOutlines, RectangleCirclesAndISection) {
    float c[2 * 204];
    int32_t n = 0;
    const float none[28] = {};
    Pr_koor(0, none, 1, 2, 0, 204, c, n, 0.2f, 0.1f);
    ASSERT_EQ(n, 9);  // four corners, four midpoints, the first corner again
    const float want[9][2] = {{0.9f, 1.95f}, {1.0f, 1.95f}, {1.1f, 1.95f},
                              {1.1f, 2.0f},  {1.1f, 2.05f}, {1.0f, 2.05f},
                              {0.9f, 2.05f}, {0.9f, 2.0f},  {0.9f, 1.95f}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(c[2 * i], want[i][0], 1e-6) << i;
        EXPECT_NEAR(c[2 * i + 1], want[i][1], 1e-6) << i;
    }
    // A quarter turn: the corner (-0.1, -0.05) from the point goes to (0.05, -0.1).
    Pr_koor(0, none, 0, 0, 1.5707964f, 204, c, n, 0.2f, 0.1f);
    EXPECT_NEAR(c[0], 0.05f, 1e-6);
    EXPECT_NEAR(c[1], -0.1f, 1e-6);
    // Fewer places than points: the list stops there, the rest keeps the point.
    Pr_koor(0, none, 3, 4, 0, 3, c, n, 0.2f, 0.1f);
    EXPECT_EQ(n, 3);

    float tube[28] = {};
    tube[12] = 0.2f;   // d (value 13)
    tube[14] = 0.01f;  // s (value 15)
    Pr_koor(4, tube, 0, 0, 0, 204, c, n, 0, 0);
    ASSERT_EQ(n, 50);
    EXPECT_NEAR(c[0], 0.1f, 1e-6);
    EXPECT_NEAR(c[2 * 6 + 1], 0.1f, 1e-6);  // 90 degrees: the sixth step of 15
    EXPECT_NEAR(c[2 * 24], 0.1f, 1e-6);     // the outer circle closed
    EXPECT_NEAR(c[2 * 25], 0.09f, 1e-6);    // the inner one starts at d/2 - s

    float ipe[28] = {};
    ipe[12] = 0.15f, ipe[13] = 0.3f, ipe[14] = 0.0071f, ipe[15] = 0.0107f, ipe[16] = 0.015f;
    Pr_koor(1, ipe, 0, 0, 0, 204, c, n, 0, 0);
    ASSERT_EQ(n, 33);  // 16 corners, 16 midpoints, closed
    EXPECT_FLOAT_EQ(c[0], c[2 * 32]);
    EXPECT_FLOAT_EQ(c[1], c[2 * 32 + 1]);
    EXPECT_EQ(Prienik(c, 2 * n, c, 2 * n), 1);
}

// The dimension-help drawing of an IPE 300 from the profile table: its name in row 4 and its
// values 11 to 21 that are not 0 from row 8 on (lengths in mm), written with the help text
// file's FORMATs.
TEST_F(SectionDrawings, DimensionHelpOfARolledProfile) {
    SetIpe300();
    Pr_tmp(36, 1, 1);
    vmx::profil = Profil{};
    std::string mask = "#\r\n    9\r\n    0*\r\n0 0 14 80\r\n(' Profil ',A16)\r\n";
    for (int v = 10; v <= 21; ++v) mask += "(' Wert " + std::to_string(v) + "',F10.1)\r\n";
    mask += "(' b1',F10.1)\r\n#\r\n";
    WriteFile(work / "help.msk", mask);
    Pr_help("pr_tmp.tmp", 1, 36, "help.msk    ");
    const auto rows = korvane::window::programWindow().surface().screenText();
    EXPECT_NE(rows[3].find("Profil IPE 300"), std::string::npos) << rows[3];
    EXPECT_NE(rows[7].find("Wert 11      75.0"), std::string::npos) << rows[7];    // ys = b/2
    EXPECT_NE(rows[9].find("Wert 13     150.0"), std::string::npos) << rows[9];    // b
    EXPECT_NE(rows[13].find("Wert 17      15.0"), std::string::npos) << rows[13];  // r1
    EXPECT_EQ(rows[14].find("Wert"), std::string::npos) << rows[14];               // 18 to 21 are 0
}

// The screen view of the rolled profile in `profil` with the holes of an element: the frame and
// the outline drawn, the holes in their own colour and nothing of them outside the frame.
TEST_F(SectionDrawings, ScreenViewOfAProfileWithItsHoles) {
    auto& s = korvane::window::programWindow().surface();
    auto count = [&](int colour, bool inside) {
        int n = 0;
        const int cw = 8, ch = 14;  // 640 x 350: cells of 8 x 14 pixels
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; ++x) {
                const bool in = x >= 20 * cw && x < 62 * cw && y >= 2 * ch && y < 23 * ch;
                if (in == inside && s.getPixel(x, y) == colour) ++n;
            }
        return n;
    };
    const struct {
        int holes;
        bool holeColour;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        s.resize(640, 350, 0);
        SetIpe300();
        VmxElement& e = Slot().element(1);
        e = VmxElement{};
        e.kindCode = 1;
        e.angle = 30;  // the view is drawn unturned
        e.holeCount = c.holes;
        e.holes[0] = {1, 0.04f, 0.022f};
        Vmx_wzlo(1, 1);
        // Colour 6 of the mask colour table, the holes' colour, is palette index 1 here; the
        // outline is drawn in index 0 on the frame's grey (7).
        EXPECT_EQ(count(1, true) > 0, c.holeColour) << c.holes;
        EXPECT_EQ(count(1, false), 0) << c.holes;
        EXPECT_GT(count(0, true), 1000) << c.holes;
        EXPECT_GT(count(7, true), 80000) << c.holes;
    }
}

// A section drawn straight onto the program window keeps its proportions in the window's square
// pixels, whatever aspect value the settings hold for the screen class (1.042 for the 960 x 750
// window): a square plate of 20 x 20 cm is as wide as it is high, and a plate of 10 x 30 cm three
// times as high as wide.
TEST_F(SectionDrawings, ASectionDrawnOnTheWindowKeepsItsProportions) {
    std::string bconf;
    for (int l = 1; l <= 35; ++l) {
        std::string line = "0";
        if (l == 1) line = "24 18.75";
        if (l == 2) line = "0 749 959 0";
        if (l == 3) line = "   1.042";
        if (l == 4) line = "1 24 80 2 25 80";
        if (l == 13) line = "1 1 0 0 0 0";
        if (l == 19) line = "0 7 15 1 15 1 15 8 15 8 8 4 14 0 7 0 0 11 0";
        bconf += line + "\r\n";
    }
    WriteFile(work / "bconf", bconf);
    const struct {
        float b, t;  // the plate's width along y and its height along z, m
    } cases[] = {{0.2f, 0.2f}, {0.1f, 0.3f}};
    for (const auto& c : cases) {
        Screen().resize(960, 750, 0);
        Slot().kind[0] = 'S';
        Slot().plateCount = 1;
        SetPlate(Slot().element(2), c.b, c.t, 0, 0, 0);
        Winini(0, 0, 1, 1, 0);
        Vmx_szei(1, 0, 1);
        Metend();
        int x1 = 960, x2 = -1, y1 = 750, y2 = -1;
        for (int y = 0; y < 750; ++y)
            for (int x = 0; x < 960; ++x)
                if (Screen().getPixel(x, y) != 0) {
                    x1 = std::min(x1, x), x2 = std::max(x2, x);
                    y1 = std::min(y1, y), y2 = std::max(y2, y);
                }
        ASSERT_GE(x2, x1) << "nothing drawn";
        const double width = x2 - x1, height = y2 - y1;
        EXPECT_NEAR(height / width, c.t / c.b, 0.01) << c.b << " x " << c.t << ": " << width
                                                     << " x " << height << " pixels";
    }
}
