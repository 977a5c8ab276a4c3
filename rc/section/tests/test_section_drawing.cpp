// The section picture of the reinforcement mask: the rectangle 0.3 x 0.5 with single bars, a
// row along an edge and both symmetries, drawn straight onto the headless window (written as
// PNG and checked by sampled pixels) and into a metafile compared with an expected file; the
// coordinate table of polygons, angle marks, round sections and openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/tests/plot_fixture.h"
#include "rc/section/section_drawing.h"
#include "rc/section/tests/section_fixture.h"

namespace {

class SectionDrawing : public PlotFixture {
protected:
    void SetUp() override {
        PlotFixture::SetUp();
        ClearPosition();
        // The family's mask file: the title element of mask 42 (row 2, column 3, width 30, the
        // cut number from column 22) and the reinforcement step's mask 41.
        WriteFile(work / "SB.MSK",
                  "Masks of the reinforcement step\r\n#\r\n   41\r\n    0*\r\n2 3 1 "
                  "30\r\nBewehrung\r\n#\r\n"
                  "   42\r\n    0*\r\n2 3 1 30 22\r\nBewehrung im Schnitt\r\n#\r\n");
        maske.colours[0] = 15;   // drawing colour 1: white
        maske.colours[15] = 12;  // colour 16 of the bars: light red
    }

    // The rectangle with a bar mirrored about both axes and a row along the bottom edge
    // mirrored to the top.
    static void RectangleWithBars() {
        SetSection(1, 2, {0.3f, 0.5f, 0, 0, 0, 0});
        sbcom.rowCount = 1;
        sbcom.cutCount = 1;
        sbcom.firstRow[0] = 1;
        sbcom.cutRowCount[0] = 1;
        sbcom.entryCount = 2;
        //                    cut kind B3  B4 B5 B6     B7     B8 B9 B10 B11 B12 B13 B14 B15
        const float bars[2][15] = {{1, 1, 0, 0, 0, 0.05f, 0.45f, 0, 0, 0, 20, 3.14f, 1, 1, 3},
                                   {1, 2, 0.05f, 2, 3, 0, 0, 0, 0, 0, 12, 2.26f, 1, 1, 2}};
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 15; ++k) sbcom.entry(e + 1).B(k + 1) = bars[e][k];
    }

    std::string DrawIntoMetafile(int section, int cut) {
        metcom.pen = 0;
        metcom.lineType = 0;
        Metini(kUnit, "bild.met", 8, 0, 0, 0, 0);
        DrawSectionPicture(section, 1.0f, cut);
        Metend();
        return ReadFile(work / "bild.met");
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> l;
        std::istringstream in(text);
        for (std::string s; std::getline(in, s);) {
            if (!s.empty() && s.back() == '\r') s.pop_back();
            l.push_back(s);
        }
        return l;
    }

    // The texts of a metafile, in order.
    static std::vector<std::string> Texts(const std::string& met) {
        const std::vector<std::string> l = Lines(met);
        std::vector<std::string> t;
        for (std::size_t i = 2; i + 1 < l.size();) {
            if (std::stoi(l[i]) == 8) {
                t.push_back(l[i + 2]);
                i += 3;
            } else {
                i += 2;
            }
        }
        return t;
    }

    // The values lines of one record kind, in order.
    static std::vector<std::string> Values(const std::string& met, int record) {
        const std::vector<std::string> l = Lines(met);
        std::vector<std::string> v;
        for (std::size_t i = 2; i + 1 < l.size();) {
            const int r = std::stoi(l[i]);
            if (r == record) v.push_back(l[i + 1]);
            i += r == 8 ? 3 : 2;
        }
        return v;
    }

    static void ExpectFile(const std::string& actual, const std::string& name) {
        const fs::path expected = fs::path(KORVANE_TEST_DIR) / "data" / name;
        const std::string want = ReadFile(expected);
        if (actual != want)
            std::ofstream(fs::temp_directory_path() / (name + ".actual"), std::ios::binary)
                << actual;
        EXPECT_EQ(actual, want) << "differs from " << expected;
    }
};

TEST_F(SectionDrawing, RectangleWithBarsOnTheHeadlessWindow) {
    RectangleWithBars();
    Sbm4k(1, 1.0f, 1);
    const fs::path png = work / "bewehrung.png";
    ASSERT_TRUE(Screen().writePng(png));
    EXPECT_GT(fs::file_size(png), 100u);

    // The title cell with the cut number.
    EXPECT_NE(Screen().screenText()[1].find("Bewehrung im Schnitt  1"), std::string::npos);

    // Page point to pixel, as the screen plotter maps the drawing page.
    auto px = [](float x) {
        return static_cast<int>(std::lround((x - olicom.xmin) * olicom.scale + olicom.vx1));
    };
    auto py = [](float y) {
        return metcom.screen[1] -
               static_cast<int>(std::lround((y - olicom.ymin) * olicom.scale + olicom.vy1));
    };
    auto near = [&](float x, float y, int c) {
        return Count(px(x) - 2, py(y) - 2, px(x) + 2, py(y) + 2, c);
    };
    // The outline (page 86.1 .. 156.9 by 29 .. 147) in white on all four sides.
    EXPECT_GT(near(120, 147, 15), 0);
    EXPECT_GT(near(120, 29, 15), 0);
    EXPECT_GT(near(86.1f, 90, 15), 0);
    EXPECT_GT(near(156.9f, 90, 15), 0);
    // The bar and its three images, and the row with its image, in the bars' colour.
    for (const auto& [x, y] :
         {std::pair{97.9f, 40.8f}, {145.1f, 40.8f}, {97.9f, 135.2f}, {145.1f, 135.2f}})
        EXPECT_GT(near(x, y, 12), 0) << x << "," << y;
    EXPECT_GT(near(110, 40.8f, 12), 0);
    EXPECT_GT(near(110, 135.2f, 12), 0);
    // Nothing in the middle of the section, nothing of the bars' colour outside it.
    EXPECT_EQ(Lit(px(115), py(95), px(125), py(85)), 0);
    EXPECT_EQ(Count(px(20), py(130), px(80), py(40), 12), 0);
    // The reinforcement step's mask is read again, and the drawing is closed.
    EXPECT_EQ(std::string(rdmskKept.texts[0], 9), "Bewehrung");
    EXPECT_EQ(metcom.pen, 1);
}

TEST_F(SectionDrawing, RectangleWithBarsIntoAMetafile) {
    // Checked by hand: scale 236 page units per metre, the outline from (86.1, 147) clockwise,
    // the bar at (97.9, 40.8) with its images at y 145.1 and z 135.2, the row 0.05 above the
    // bottom edge from 97.9 to 145.1 and its image, the corner numbers outside the corners.
    RectangleWithBars();
    ExpectFile(DrawIntoMetafile(1, 1), "picture_rectangle_bars.met");
}

TEST_F(SectionDrawing, CoordinateTableOfAPolygonInColumnsOf25) {
    const struct {
        int corners;
        int unit;
        int columns;
    } cases[] = {{25, 1, 1}, {26, 1, 2}, {26, 2, 2}};
    for (const auto& c : cases) {
        ClearPosition();
        sbcom.lengthUnit = c.unit;
        sbcom.unitFactor = c.unit == 1 ? 0.01f : 1.0f;
        CrossSection& p = SetSection(1, 10, {static_cast<float>(c.corners + 1)});
        for (int k = 0; k <= c.corners; ++k) {
            const float a =
                6.2831855f * static_cast<float>(k % c.corners) / static_cast<float>(c.corners);
            p.S(2 * (k + 1) + 3) = 0.5f + 0.4f * std::cos(a);
            p.S(2 * (k + 1) + 4) = 0.5f - 0.4f * std::sin(a);
        }
        const std::vector<std::string> t = Texts(DrawIntoMetafile(1, 1));
        int headers = 0, units = 0;
        std::string last;
        for (const std::string& s : t) {
            headers += s == "  i   y(i)   z(i)";
            units += s == (c.unit == 1 ? "      (cm)   (cm)" : "       (m)   (m)");
            if (s.size() == 17 && s[0] == ' ' && s[3] == ' ' && s.find('(') == std::string::npos)
                last = s;
        }
        EXPECT_EQ(headers, c.columns) << c.corners;
        EXPECT_EQ(units, c.columns) << c.corners;
        // The last point listed is the last corner; point 1 at (0.9, 0.5).
        char want[8];
        std::snprintf(want, sizeof want, " %2d ", c.corners);
        EXPECT_EQ(last.substr(0, 4), want) << c.corners;
        const std::string first = c.unit == 1 ? "  1   90.0   50.0" : "  1   0.90   0.50";
        EXPECT_NE(std::find(t.begin(), t.end(), first), t.end()) << c.corners;
        // A polygon gets no dimension lines but its corner numbers, 1 to the last corner.
        EXPECT_NE(std::find(t.begin(), t.end(), " 1"), t.end());
        EXPECT_NE(std::find(t.begin(), t.end(), std::to_string(c.corners)), t.end());
        for (const std::string& v : Values(DrawIntoMetafile(1, 1), 15))
            EXPECT_NE(v.rfind("60. ", 0), 0u) << v;
    }
}

TEST_F(SectionDrawing, AngleMarksOfTurnedSections) {
    const float pi = 3.1415927f;
    const struct {
        int type;
        float angle;
        bool mark;
        float start, span;
    } cases[] = {
        {2, 0.001f, false, 0, 0},
        {2, -30, true, -0.1f, 0.2f + pi / 6},
        {2, 30, true, -0.1f - pi / 6, 0.2f + pi / 6},
        {9, 0.0005f, false, 0, 0},
        {9, -30, true, -pi / 6 - 0.1f, 0.2f + pi / 6},
    };
    for (const auto& c : cases) {
        ClearPosition();
        CrossSection& s =
            c.type == 2 ? SetSection(1, 2, {0.3f, 0.5f}) : SetSection(1, 9, {0, 0.6f});
        s.S(9) = c.angle;
        if (c.type == 9) s.S(8) = 6;
        const std::string met = DrawIntoMetafile(1, 1);
        const std::vector<std::string> t = Texts(met);
        char text[16];
        std::snprintf(text, sizeof text, "ALPHA=%3d grd", static_cast<int>(c.angle));
        EXPECT_EQ(std::find(t.begin(), t.end(), text) != t.end(), c.mark)
            << c.type << " " << c.angle;
        if (!c.mark) continue;
        // The arc of radius L15 - 5 = 10.
        bool found = false;
        for (const std::string& v : Values(met, 15)) {
            std::istringstream in(v);
            float step, x, y, rx, ry, start, span;
            in >> step >> x >> y >> rx >> ry >> start >> span;
            if (std::fabs(rx - 10) < 1e-4f && std::fabs(ry - 10) < 1e-4f) {
                found = true;
                EXPECT_NEAR(start, c.start, 1e-4f) << c.type << " " << c.angle;
                EXPECT_NEAR(span, c.span, 1e-4f) << c.type << " " << c.angle;
            }
        }
        EXPECT_TRUE(found) << c.type << " " << c.angle;
    }
}

TEST_F(SectionDrawing, OpeningsOnlyWhenSwitchedOnAndOfTheirTypes) {
    const struct {
        int type;
        float on;
        int circles;
        float countAfter;
    } cases[] = {
        {2, 1, 1, 1},  // a rectangle shows its opening
        {2, 0, 0, 0},  // switched off: none, and the count is cleared
        {1, 1, 0, 1},  // a slab strip never shows openings
        {7, 1, 0, 1},  // nor a double-T
    };
    for (const auto& c : cases) {
        ClearPosition();
        CrossSection& s = SetSection(1, c.type, {0.3f, 0.5f, 0.3f, 0.1f, 0.1f, 0});
        s.S(2) = c.on;
        s.S(3) = 1;
        s.O(1, 1) = 2;
        s.O(1, 2) = 0.15f;
        s.O(1, 3) = 0.25f;
        s.O(1, 5) = 0.1f;
        int circles = 0;
        for (const std::string& v : Values(DrawIntoMetafile(1, 1), 15))
            circles += v.rfind("2. ", 0) == 0;
        EXPECT_EQ(circles, c.circles) << c.type << " " << c.on;
        EXPECT_FLOAT_EQ(sbcom.section(1).S(3), c.countAfter) << c.type << " " << c.on;
    }
}

TEST_F(SectionDrawing, RoundSectionsHaveNoCornerNumbers) {
    for (int type : {5, 6}) {
        ClearPosition();
        SetSection(1, type, {0.1f, 0.6f});
        const std::vector<std::string> t = Texts(DrawIntoMetafile(1, 1));
        for (const char* number : {" 1", " 2"})
            EXPECT_EQ(std::find(t.begin(), t.end(), number), t.end()) << type;
    }
}

// The reinforcement step shows the picture in its window of rows 4 to 21 and columns 3 to 74:
// every section type, its dimension lines and figures, corner numbers and axes stay inside it,
// and out of the rows of its title cell (rows 4 and 5). Nothing may be lit outside that window.
TEST_F(SectionDrawing, EveryTypeStaysInsideTheStepsWindow) {
    struct Case {
        int type;
        std::vector<float> dims;
    };
    const Case cases[] = {
        {1, {0, 0.2f}},
        {2, {0.3f, 0.5f}},
        {2, {1.2f, 0.2f}},
        {3, {0.3f, 0.6f, 0.15f, 1.0f}},
        {4, {0.3f, 0.6f, 0.15f, 1.0f}},
        {5, {0, 0.5f}},
        {6, {0.1f, 0.5f}},
        {7, {0.4f, 0.3f, 0.8f, 0.1f, 0.1f, 0.12f}},
        {8, {2.0f, 1.6f, 1.2f, 0.2f, 0.2f, 0.25f, 0.2f, 0.2f}},
        {9, {0, 0.6f, 0, 0, 8, 0}},
        {10, {5, 0, 0, 0.4f, 0, 0.4f, 0.6f, 0, 0.6f, 0, 0}},
    };
    // The title of the step's own mask: row 5, columns 18 to 57.
    WriteFile(work / "SB.MSK",
              "Masks of the reinforcement step\r\n#\r\n   41\r\n    0*\r\n2 3 1 "
              "30\r\nBewehrung\r\n#\r\n"
              "   42\r\n    0*\r\n 5 18 1 40 39\r\nQuerschnitt und Bewehrung von Schnitt  "
              " \r\n#\r\n");
    int wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0, x = 0, y = 0, tx1 = 0, tx2 = 0, ty1 = 0, ty2 = 0;
    Lmxypi(3, 72, wx1, wx2, 4, wy1, y);
    Lmxypi(3, 72, x, x, 21, y, wy2);
    // The title cell with its shadow: rows 4 and 5, columns 17 to 60.
    Lmxypi(17, 44, tx1, tx2, 4, ty1, y);
    Lmxypi(17, 44, x, x, 5, y, ty2);
    for (const Case& c : cases) {
        ClearPosition();
        kw::programWindow().surface().resize(640, 350, 0);
        CrossSection& sec = SetSection(1, c.type, {});
        for (std::size_t k = 0; k < c.dims.size(); ++k) sec.S(static_cast<int>(k) + 4) = c.dims[k];
        if (c.type == 10) sec.S(105) = 1;
        const CellWindow window{4, 3, 18, 72};
        Sbm4k(1, 1.0f, 1, &window);
        const int all = Lit(0, 0, 639, 349);
        const int inside = Lit(wx1, wy1, wx2, wy2);
        EXPECT_EQ(all - inside, 0) << "type " << c.type << ": lit outside the window";
        // In the title's rows only the title itself.
        EXPECT_EQ(Lit(wx1, ty1, wx2, ty2) - Lit(tx1, ty1, tx2, ty2), 0)
            << "type " << c.type << ": drawn into the title's rows";
    }
}

}  // namespace
