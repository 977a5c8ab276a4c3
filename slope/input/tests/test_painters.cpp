// The slope pictures: the small slope's system picture of the listing against its expected
// metafile and the model's coordinates, the surface-load picture on the headless window (PNG,
// sampled pixels), the highlight and the enlarged margins of the mask pictures, and the
// painters' edge cases (a circle above the ground, an anchor without direction, the layer label).
#include "slope/ui/tests/drawing_fixture.h"

#include "lib/project/allgpf.h"
#include "slope/input/listing_pictures.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/painters.h"
#include "slope/input/picture_extent.h"
#include "slope/ui/drawing_primitives.h"
#include "slope/ui/picture_windows.h"
#include "slope/ui/text_pool.h"
#include "small_slope.h"

namespace {

class Painters : public DrawingFixture {
protected:
    void SetUp() override {
        DrawingFixture::SetUp();
        FillSmallSlope();
        GraphicsState();
        // The program's own text pool, read from the data folder; the settings folder of the
        // drawing ("bconf") is put back afterwards.
        char kept[sizeof allgpf.pathText[7]];
        std::memcpy(kept, allgpf.pathText[7], sizeof kept);
        const std::int16_t keptLength = allgpf.pathLength[7];
        const std::string folder = std::string(KORVANE_SOURCE_DIR) + "/data/slope/";
        std::memset(allgpf.pathText[7], ' ', 80);
        std::memcpy(allgpf.pathText[7], folder.data(), folder.size());
        allgpf.pathLength[7] = static_cast<std::int16_t>(folder.size());
        std::memcpy(txtbrk.shortName, "tirv", 4);
        txtbrk.textLimit = 1400;
        txtbrk.cacheSize = 9800;
        Intxtn();
        std::memcpy(allgpf.pathText[7], kept, sizeof kept);
        allgpf.pathLength[7] = keptLength;
    }

    // The page point of a world point of the current picture.
    static std::pair<float, float> Page(float x, float y) { return {Grafbx(x), Grafby(y)}; }
    // The window pixel of a world point of the current screen picture: the page point as the
    // screen plotter puts it on the 640 x 350 window (pixel rows grow downward).
    static std::pair<int, int> Pixel(float x, float y) {
        const float px = (Grafbx(x) - olicom.xmin) * olicom.scale + olicom.vx1;
        const float py = (Grafby(y) - olicom.ymin) * olicom.scale + olicom.vy1;
        return {static_cast<int>(std::lround(px)), 349 - static_cast<int>(std::lround(py))};
    }
};

TEST_F(Painters, SystemPictureOfTheListing) {
    gracom.maskState = 3;
    Grawou(0, "geoma.met", kUnit, 25, 1);
    Pgeoma();
    // The model's points: ground line, both layer lines, the anchor head, the loaded ground.
    Drawing d = Read("geoma.met");
    const float points[][2] = {{0, 10}, {10, 10}, {20, 5}, {30, 5}, {0, 6},  {15, 4},
                               {30, 2}, {0, 0},   {30, 0}, {22, 5}, {2, 10}, {8, 10}};
    for (const auto& p : points) {
        const auto [px, py] = Page(p[0], p[1]);
        EXPECT_GE(Touching(d, px, py, 0.002f), 1) << p[0] << "," << p[1];
    }
    // Title, layer numbers, the axis labels, the unit and the one label of the even load.
    std::vector<std::string> texts;
    for (const PlacedText& t : d.texts) {
        texts.push_back(t.text);
        EXPECT_TRUE(t.x >= metcom.xmin && t.x <= metcom.xmax && t.y >= metcom.ymin &&
                    t.y <= metcom.page[0])
            << t.text;
    }
    for (const char* want : {"Systembild", "1", "2", "[m]", "10.00", "0.0", "30.0"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
    EXPECT_EQ(gracom.HighlightLine, -1);
    // The slope of the ground line falls 5 m over 10 m: its segment is drawn twice as long
    // across as down in page units, which the viewer and the picture renderer show square.
    const auto [sx1, sy1] = Page(10, 10);
    const auto [sx2, sy2] = Page(20, 5);
    const auto slope = std::find_if(d.segments.begin(), d.segments.end(), [&](const Segment& s) {
        return std::fabs(s.x1 - sx1) < 0.01f && std::fabs(s.y1 - sy1) < 0.01f &&
               std::fabs(s.x2 - sx2) < 0.01f && std::fabs(s.y2 - sy2) < 0.01f;
    });
    ASSERT_NE(slope, d.segments.end());
    EXPECT_NEAR((slope->x2 - slope->x1) / (slope->y1 - slope->y2), 2.0f, 0.002f);

    // Layer 1 is thickest (5.2) at the sample x = 9: ground 10, line 1 4.8 (at 10.5 only 5.15).
    const float ux = (gracom.wx2 - gracom.wx1) / 80, uy = (gracom.wy2 - gracom.wy1) / 40;
    const auto [lx, ly] = Page(9.0f - ux / 2, (10.0f + 4.8f) / 2 - uy / 2);
    const auto one = std::find_if(d.texts.begin(), d.texts.end(),
                                  [](const PlacedText& t) { return t.text == "1"; });
    ASSERT_NE(one, d.texts.end());
    EXPECT_NEAR(one->x, lx, 0.01f);
    EXPECT_NEAR(one->y, ly, 0.01f);

    Graclo(0);
    // KORVANE_WRITE_EXPECTED=1 writes the picture as the new expected file.
    const fs::path expected = fs::path(KORVANE_TEST_DIR) / "data/draw_small_slope.met";
    if (std::getenv("KORVANE_WRITE_EXPECTED"))
        fs::copy_file(work / "geoma.met", expected, fs::copy_options::overwrite_existing);
    EXPECT_EQ(ReadFile(work / "geoma.met"), ReadFile(expected));
}

TEST_F(Painters, SurfaceLoadPictureOnTheScreen) {
    // The picture window of a mask beside its fields: rows 2 to 12, columns 40 to 80.
    Grawin(14, 40);
    Plober();
    EXPECT_EQ(gracom.HighlightLine, -1);
    // Kind 2 leaves half the slope's height above it: the world window reaches above y = 15.
    EXPECT_GT(gracom.wy2, 15);
    Graclo(0);
    const fs::path png = work / "plober.png";
    ASSERT_TRUE(Screen().writePng(png));
    EXPECT_GT(fs::file_size(png), 100u);
    if (const char* keep = std::getenv("KORVANE_KEEP_PNG"))
        fs::copy_file(png, keep, fs::copy_options::overwrite_existing);

    // The ground line in its colour where the model puts it (pen colour 3 = 10), a few pixels
    // of tolerance for the screen plotter's rounding.
    auto near = [&](float x, float y, int colour) {
        const auto [px, py] = Pixel(x, y);
        return Count(px - 3, py - 3, px + 3, py + 3, colour) > 0;
    };
    for (const auto& p : {std::pair{1.0f, 10.0f}, {15.0f, 7.5f}, {25.0f, 5.0f}})
        EXPECT_TRUE(near(p.first, p.second, 10));
    // Load arrows (pen colour 6 = 13) above the crest, none on the mask side of the screen.
    EXPECT_TRUE(near(5, 10, 13));
    EXPECT_EQ(Lit(0, 0, 300, 349), 0);
    EXPECT_EQ(Lit(0, 170, 639, 349), 0);
    EXPECT_GT(Lit(gracom.viewX0, gracom.viewY0, gracom.viewX0 + gracom.viewWidth,
                  gracom.viewY0 + gracom.viewHeight),
              500);
}

TEST_F(Painters, HighlightAndEnlargedMargins) {
    // The layer-line picture draws the edited line in colour 12 with its point numbers.
    gracom.HighlightLine = 1;
    Grawin(14, 40);
    Plschi();
    EXPECT_GT(Count(gracom.viewX0, gracom.viewY0, 639, 349, 12), 20);
    EXPECT_EQ(gracom.HighlightLine, 1);
    // The normal picture leaves an eighth of the width for the axes.
    float xmin, xmax, ymin, ymax;
    Werber(1, xmin, xmax, ymin, ymax);
    EXPECT_NEAR(gracom.wx1, xmin - (xmax - xmin) / 8, 1e-3);
    EXPECT_NEAR(gracom.wy1, ymin - (ymax - ymin) / 4, 1e-3);
    Graclo(0);

    // The load picture never highlights a line.
    Screen().fillRect(0, 0, 639, 349, 0);
    gracom.HighlightLine = 1;
    Grawin(14, 40);
    Planke();
    EXPECT_EQ(Count(0, 0, 639, 349, 12), 0);
    Graclo(0);

    // An enlarged picture (over three quarters of the window's height) gets half the margins.
    Grawin(25, 41);
    Plschi();
    Werber(1, xmin, xmax, ymin, ymax);
    EXPECT_NEAR(gracom.wx1, xmin - (xmax - xmin) / 16, 1e-3);
    EXPECT_NEAR(gracom.wy1, ymin - (ymax - ymin) / 8, 1e-3);
    Graclo(0);
}

// A slope higher than wide, the ground points (0,0), (10,20), (10,40) on the point page of the
// ground line: the top fifth of the picture holds its title and the button that enlarges it, so
// the highest point with its number (a twentieth of the picture high) lies below that band, where
// the y axis is labelled (up to 40 at least); the extent grows to take it in, and the picture
// shows a metre as many pixels long across as down.
TEST_F(Painters, HighPointsStayBelowTheTitleBand) {
    ResetTirvcm();
    std::memcpy(tirvcm.LineName[0], "GOK", 3);
    Tirini();
    SetLine(0, {{0, 0}, {10, 20}, {10, 40}});
    gracom.HighlightLine = 0;
    Grawin(15, 42);
    float xmin, xmax, ymin, ymax;
    Werber(1, xmin, xmax, ymin, ymax);
    Plschi();
    const float height = gracom.wy2 - gracom.wy1;
    EXPECT_GE(gracom.wy2 - height / 5, 40 + height / 20) << gracom.wy1 << " " << gracom.wy2;
    // 10 m across and 40 m down, from the lowest point.
    const auto [x0, y0] = Pixel(0, 0);
    const auto [x10, y40] = Pixel(10, 40);
    EXPECT_GT(x10 - x0, 10);
    EXPECT_LE(std::abs(4 * (x10 - x0) - (y0 - y40)), 2) << x10 - x0 << " across, " << y0 - y40;
    EXPECT_FLOAT_EQ(gracom.wx2, xmax);
    // The point numbers in the highlight colour (12), none in the top fifth of the viewport.
    EXPECT_GT(Count(gracom.viewX0, gracom.viewY0, 639, 349, 12), 20);
    EXPECT_EQ(Count(gracom.viewX0, gracom.viewY0, gracom.viewX0 + gracom.viewWidth,
                    gracom.viewY0 + gracom.viewHeight / 5, 12),
              0);
    Graclo(0);
}

// The numeric texts of a drawing (axis and load labels) whose boxes meet, each pair "a / b": the
// box of a text is the reach of its glyphs at the world point its page point shows.
std::vector<std::string> MeetingNumbers(const Drawing& d) {
    auto world = [](const PlacedText& t) {
        return std::pair{gracom.wx1 + (t.x - metcom.xmin) / (metcom.xmax - metcom.xmin) *
                                          (gracom.wx2 - gracom.wx1),
                         gracom.wy1 + (t.y - metcom.ymin) / (metcom.page[0] - metcom.ymin) *
                                          (gracom.wy2 - gracom.wy1)};
    };
    std::vector<std::pair<WorldBox, std::string>> boxes;
    for (const PlacedText& t : d.texts) {
        if (t.text.find('.') == std::string::npos) continue;
        const auto [x, y] = world(t);
        boxes.push_back({GratxtBox(x, y, t.text, t.angle > 1 ? 2 : 1), t.text});
    }
    std::vector<std::string> meet;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].first.Meets(boxes[j].first))
                meet.push_back(boxes[i].second + " / " + boxes[j].second);
    return meet;
}

// The labels of the two axes do not meet: ground lines that begin a little right of a round x, so
// that the first x label (0.0) stands near the picture's left edge beside the lowest y label. On
// the layer-line picture of the point page, the surface-load picture and the listing's system
// picture, drawn into picture files on the 960 x 750 window; the y axis leaves out the label of
// its tick that would meet an x label (the tick stays). Before, "11.0" stood on "0.0" and so on.
TEST_F(Painters, AxisLabelsDoNotMeet) {
    const struct {
        const char* picture;
        int row, column;
        void (*paint)();
        std::vector<std::pair<float, float>> ground;
    } cases[] = {
        {"layer lines", 15, 42, Plschi, {{2, 13}, {12, 13}, {22, 15}}},
        {"surface loads", 14, 40, Plober, {{3, 13}, {13, 13}, {23, 15}}},
        {"system picture", 23, 2, Pgeoma, {{27, 995}, {327, 995}, {627, 1005}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ResetTirvcm();
        std::memcpy(tirvcm.LineName[0], "GOK", 3);
        tirvcm.PointCount[0] = static_cast<int>(c.ground.size());
        for (std::size_t j = 0; j < c.ground.size(); ++j) {
            tirvcm.LineX[0][j + 1] = c.ground[j].first;
            tirvcm.LineY[0][j + 1] = c.ground[j].second;
        }
        GraphicsState();
        gracom.windowWidth = 960;
        gracom.windowHeight = 750;
        gracom.maskState = c.paint == Pgeoma ? 3 : 0;
        Grawou(0, "axes.met", kUnit, c.row, c.column);
        c.paint();
        Graclo(0);
        const Drawing d = Read("axes.met");
        EXPECT_EQ(MeetingNumbers(d), std::vector<std::string>());
        // Both axes are labelled.
        int turned = 0, level = 0;
        for (const PlacedText& t : d.texts)
            if (t.text.find('.') != std::string::npos) ++(t.angle > 1 ? turned : level);
        EXPECT_GE(turned, 3);
        EXPECT_GE(level, 3);
    }
}

// The load value labels of a picture stand clear of each other and of every line drawn (the
// arrows of their own and of other loads, the lines through the tails): each label's glyph box
// is held against every other label and every segment of the picture file. The three
// loads on HANG1's ground, (0,15) 10 kN/m², (20,40) 5 kN/m² and (25,30) h 1 v 2 kN/m² inside the
// second (its 2.24 stood in the arrows of the 5.00), and 20 loads 1 m wide with the values 1 to
// 20 (their labels ran together), and a traffic load of 12 kN/m² over a surface load of 10, on
// the surface-load picture and on the listing's system picture, which draws both kinds. Some
// labels are written: a label that finds no room is left out, not the others.
TEST_F(Painters, LoadLabelsStandClearOfEachOtherAndOfLines) {
    struct Load {
        float x1, x2, h, v;
    };
    std::vector<Load> narrow;
    for (int i = 0; i < 20; ++i)
        narrow.push_back({static_cast<float>(i), static_cast<float>(i + 1), 0,
                          static_cast<float>(i + 1)});
    const struct {
        const char* loads;
        std::vector<Load> rows;
        std::vector<Load> traffic;  // x1, x2 and q (in v)
        std::size_t written;        // at least
    } sets[] = {
        {"three loads", {{0, 15, 0, 10}, {20, 40, 0, 5}, {25, 30, 1, 2}}, {}, 2},
        {"twenty narrow loads", narrow, {}, 3},
        // The system picture draws traffic loads after the surface loads.
        {"surface and traffic loads", {{0, 15, 0, 10}}, {{2, 14, 0, 12}}, 1},
    };
    const struct {
        const char* picture;
        int row, column;
        void (*paint)();
    } pictures[] = {{"surface loads", 14, 40, Plober}, {"system picture", 23, 2, Pgeoma}};
    for (const auto& set : sets)
        for (const auto& picture : pictures) {
            SCOPED_TRACE(std::string(set.loads) + ", " + picture.picture);
            ResetTirvcm();
            std::memcpy(tirvcm.LineName[0], "GOK", 3);
            SetLine(0, {{0, 0}, {20, 0}, {40, -10}, {50, -10}});
            tirvcm.LineCount = 1;
            SetLine(1, {{0, -20}, {50, -20}});
            tirvcm.Switch[3] = 1;
            tirvcm.SurfLoadCount = static_cast<int>(set.rows.size());
            for (std::size_t r = 0; r < set.rows.size(); ++r)
                for (int e = 1; e <= 2; ++e) {
                    tirvcm.SurfLoadX[r + 1][e] = e == 1 ? set.rows[r].x1 : set.rows[r].x2;
                    tirvcm.SurfLoadH[r + 1][e] = set.rows[r].h;
                    tirvcm.SurfLoadV[r + 1][e] = set.rows[r].v;
                }
            tirvcm.Switch[4] = set.traffic.empty() ? 2 : 1;
            tirvcm.TrafficCount = static_cast<int>(set.traffic.size());
            for (std::size_t r = 0; r < set.traffic.size(); ++r) {
                tirvcm.TrafficX[r + 1][1] = set.traffic[r].x1;
                tirvcm.TrafficX[r + 1][2] = set.traffic[r].x2;
                tirvcm.TrafficQ[r + 1][1] = tirvcm.TrafficQ[r + 1][2] = set.traffic[r].v;
            }
            GraphicsState();
            gracom.windowWidth = 960;
            gracom.windowHeight = 750;
            gracom.maskState = picture.paint == Pgeoma ? 3 : 0;
            Grawou(0, "loads.met", kUnit, picture.row, picture.column);
            picture.paint();
            Graclo(0);
            const Drawing d = Read("loads.met");
            // Page points to world points of the picture.
            auto wx = [](float x) {
                return gracom.wx1 +
                       (x - metcom.xmin) / (metcom.xmax - metcom.xmin) * (gracom.wx2 - gracom.wx1);
            };
            auto wy = [](float y) {
                return gracom.wy1 + (y - metcom.ymin) / (metcom.page[0] - metcom.ymin) *
                                        (gracom.wy2 - gracom.wy1);
            };
            // The load labels: the values with two decimals.
            std::vector<std::pair<WorldBox, std::string>> labels;
            for (const PlacedText& t : d.texts) {
                const std::size_t dot = t.text.find('.');
                if (dot == std::string::npos || t.text.size() != dot + 3) continue;
                labels.push_back(
                    {GratxtBox(wx(t.x), wy(t.y), t.text, t.angle > 1 ? 2 : 1), t.text});
            }
            EXPECT_GE(labels.size(), set.written);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(labels[i].first.Meets(labels[j].first))
                        << labels[i].second << " / " << labels[j].second;
                // No segment of the picture passes through the label's box.
                const WorldBox& b = labels[i].first;
                for (const Segment& seg : d.segments) {
                    const float x1 = wx(seg.x1), y1 = wy(seg.y1), x2 = wx(seg.x2),
                                y2 = wy(seg.y2);
                    // The part of the segment inside the box's x range, then its y range.
                    float t0 = 0, t1 = 1;
                    const float p[4] = {-(x2 - x1), x2 - x1, -(y2 - y1), y2 - y1};
                    const float q[4] = {x1 - b.x1, b.x2 - x1, y1 - b.y1, b.y2 - y1};
                    bool crosses = true;
                    for (int k = 0; k < 4 && crosses; ++k) {
                        if (p[k] == 0) {
                            crosses = q[k] >= 0;
                            continue;
                        }
                        const float t = q[k] / p[k];
                        if (p[k] < 0)
                            t0 = std::max(t0, t);
                        else
                            t1 = std::min(t1, t);
                        crosses = t0 <= t1;
                    }
                    EXPECT_FALSE(crosses) << labels[i].second << " on the line (" << x1 << ","
                                          << y1 << ") (" << x2 << "," << y2 << ")";
                }
            }
        }
}

TEST_F(Painters, CirclesAnchorsAndSegments) {
    auto paint = [&](auto&& painter) {
        Grawou(0, "p.met", kUnit, 25, 1);
        Grascl(-5, 35, -5, 25);
        painter();
        Graclo(0);
        return Read("p.met");
    };
    // A circle whose lower half lies above the ground draws nothing.
    EXPECT_TRUE(paint([] { Gokkrs(15, 20, 3, 2); }).segments.empty());
    // A circle below the ground draws its lower half: 179 chords of one degree.
    EXPECT_EQ(paint([] { Gokkrs(5, 5, 2, 2); }).segments.size(), 179u);
    // A circle that dips below the ground twice is one polyline: its stretches joined by a chord.
    SetLine(0, {{0, 5}, {10, 5}, {10.5f, 0}, {11, 5}, {20, 5}});
    const Drawing twice = paint([] { Gokkrs(10.5f, 6, 4, 2); });
    ASSERT_GT(twice.segments.size(), 2u);
    EXPECT_LT(twice.segments.size(), 179u);
    float longest = 0;
    for (std::size_t i = 0; i < twice.segments.size(); ++i) {
        const Segment& s = twice.segments[i];
        if (i > 0) {
            EXPECT_FLOAT_EQ(s.x1, twice.segments[i - 1].x2);
        }
        longest = std::max(longest, std::hypot(s.x2 - s.x1, s.y2 - s.y1));
    }
    EXPECT_GT(longest, 5 * (Grafbx(4 * 0.0175f) - Grafbx(0)));  // the chord across the notch
    FillSmallSlope();
    GraphicsState();

    // An anchor without direction is not drawn: only the ground line's three segments remain.
    tirvcm.AnchorDir[1][1] = tirvcm.AnchorDir[1][2] = 0;
    EXPECT_EQ(paint([] { Ppanke(13, 10); }).segments.size(), 3u);
    // With its direction: shaft, two barbs, body and four grout circles of 72 chords.
    FillSmallSlope();
    GraphicsState();
    EXPECT_EQ(paint([] { Ppanke(13, 10); }).segments.size(), 3u + 1u + 2u + 1u + 4u * 72u);

    // Vertical segments: two lines a pixel either side of each row's x.
    tirvcm.ZuschnCount = 1;
    tirvcm.ZuschnX[1] = 12;
    tirvcm.ZuschnY[1][1] = 2;
    tirvcm.ZuschnY[1][2] = 8;
    const Drawing z = paint([] { Ppzsch(11); });
    ASSERT_EQ(z.segments.size(), 2u);
    EXPECT_LT(z.segments[0].x1, Grafbx(12));
    EXPECT_GT(z.segments[1].x1, Grafbx(12));
}

}  // namespace
