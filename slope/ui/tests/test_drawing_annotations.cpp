// Picture annotations: the aspect fit of an extent, the ticks and labels of the axes, the load
// arrows with their labels, and every label placed inside the picture's page window.
#include "drawing_fixture.h"

#include "slope/ui/drawing_primitives.h"
#include "slope/ui/picture_annotations.h"
#include "slope/ui/picture_windows.h"

namespace {

class DrawingAnnotations : public DrawingFixture {
protected:
    // A screen-sized listing picture from column 41 into "a.met", world window as given.
    void Open(float wx1, float wx2, float wy1, float wy2) {
        Grawou(0, "a.met", kUnit, 25, 41);
        Grascl(wx1, wx2, wy1, wy2);
    }
    Drawing Close() {
        Graclo(0);
        return Read("a.met");
    }
    static std::vector<std::string> Texts(const Drawing& d) {
        std::vector<std::string> t;
        for (const PlacedText& p : d.texts) t.push_back(p.text);
        return t;
    }
    static bool Inside(const PlacedText& t) {
        return t.x >= metcom.xmin && t.x <= metcom.xmax && t.y >= metcom.ymin &&
               t.y <= metcom.page[0];
    }
};

TEST_F(DrawingAnnotations, ExtentFittedToTheAspectRatio) {
    struct Case {
        int maskState;
        float in[4], out[4];
    } cases[] = {
        // Exactly the screen picture's ratio: a tenth more on every side only.
        {0, {0, 18, 0, 13.7f}, {-1.8f, 19.8f, -1.37f, 15.07f}},
        // Too high: widened to the left.
        {0, {0, 10, 0, 13.7f}, {-9.8f, 11.8f, -1.37f, 15.07f}},
        // Too wide for the listing picture: raised at the top.
        {3, {0, 21.5f, 0, 5}, {-2.15f, 23.65f, -1.29f, 14.19f}},
    };
    for (const Case& c : cases) {
        gracom.maskState = c.maskState;
        float x1 = c.in[0], x2 = c.in[1], y1 = c.in[2], y2 = c.in[3];
        Gramst(x1, x2, y1, y2);
        EXPECT_NEAR(x1, c.out[0], 1e-3);
        EXPECT_NEAR(x2, c.out[1], 1e-3);
        EXPECT_NEAR(y1, c.out[2], 1e-3);
        EXPECT_NEAR(y2, c.out[3], 1e-3);
        EXPECT_FLOAT_EQ(gracom.wx1, x1);
        EXPECT_FLOAT_EQ(gracom.wy2, y2);
    }
}

TEST_F(DrawingAnnotations, AxisTicksAtRoundValues) {
    // 0 .. 37 in a window less than 50 wide: ex = 1, the step 10 halved to 5, ticks 0 .. 35.
    Open(-4, 44, -10, 40);
    float xmin = 0, ymin = 0;
    graaxe(1, xmin, 37, ymin, 30, 0.5f, 0.5f, 14);
    Drawing d = Close();
    std::vector<std::string> t = Texts(d);
    const std::vector<std::string> x = {"0.0",  "5.0",  "10.0", "15.0",
                                        "20.0", "25.0", "30.0", "35.0"};
    ASSERT_GE(t.size(), x.size());
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 8), x);
    // The x labels stand turned by 90 degrees, the y labels horizontal.
    EXPECT_NEAR(d.texts[0].angle, 3.1415925f / 2, 1e-5);
    EXPECT_NEAR(d.texts.back().angle, 0, 1e-6);
    // The axis positions come back: the y axis at xs - r, the x axis at ys - s.
    EXPECT_FLOAT_EQ(xmin, -0.5f);
    EXPECT_FLOAT_EQ(ymin, -0.5f);
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(Inside(d.texts[i])) << d.texts[i].text;

    // A negative xmin still starts the x ticks at 0; mode 2 draws no y axis.
    Open(-15, 44, -10, 40);
    xmin = -12;
    ymin = 0;
    graaxe(2, xmin, 37, ymin, 30, 0.5f, 0.5f, 14);
    d = Close();
    t = Texts(d);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "0.0");
    for (const PlacedText& p : d.texts) EXPECT_NEAR(p.angle, 3.1415925f / 2, 1e-5);
    EXPECT_FLOAT_EQ(xmin, -12);  // returned only in mode 1

    // A degenerate range comes back: one unit is added to it.
    Open(4, 7, 4, 7);
    xmin = 5;
    ymin = 5;
    graaxe(3, xmin, 5, ymin, 5, 0.1f, 0.1f, 14);
    d = Close();
    EXPECT_FALSE(d.texts.empty());
}

TEST_F(DrawingAnnotations, LoadArrowsAndTheirLabels) {
    // Equal values: one centred horizontal label; a span under 4g gives an arrow at each end.
    Open(0, 40, 0, 30);
    Gralas(1, 10, 5, 13, 5, 10, 10, 0, 1, 0.5f, 6);
    Drawing d = Close();
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"10.00"}));
    EXPECT_NEAR(d.texts[0].angle, 0, 1e-6);
    // Two arrows of shaft and three head strokes, the tail line and the ground line.
    EXPECT_EQ(d.segments.size(), 2u * 4u + 2u);
    const float x10 = Grafbx(10), x13 = Grafbx(13), y5 = Grafby(5);
    EXPECT_GE(Touching(d, x10, y5), 4);
    EXPECT_GE(Touching(d, x13, y5), 4);

    // Different values: two labels turned by 90 degrees; a negative kind writes none.
    Open(0, 40, 0, 30);
    Gralas(1, 10, 5, 20, 5, 4, 8, 0, 1, 0.5f, 6);
    d = Close();
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"4.00", "8.00"}));
    EXPECT_EQ(d.segments.size(), 5u * 4u + 2u);  // (20 - 10) / 2 = 5 arrows
    for (const PlacedText& p : d.texts) EXPECT_TRUE(Inside(p)) << p.text;
    Open(0, 40, 0, 30);
    Gralas(-4, 10, 5, 20, 5, 4, 8, 0.5f, 1, 0.5f, 6);
    d = Close();
    EXPECT_TRUE(d.texts.empty());
    EXPECT_EQ(d.segments.size(), 5u * 4u + 2u);

    // A single arrow, vertical whatever the kind, its label above it.
    Open(0, 40, 0, 30);
    Gralas(4, 10, 5, 10, 5, 6, 6, 0.5f, 1, 0.5f, 6);
    d = Close();
    EXPECT_EQ(d.segments.size(), 4u);
    EXPECT_NEAR(d.segments[0].x1, d.segments[0].x2, 1e-4);
    EXPECT_EQ(Texts(d), (std::vector<std::string>{"6.00"}));

    // A label that would stand outside the picture is left out.
    Open(0, 40, 0, 30);
    Gralas(1, 10, 27, 20, 27, 4, 8, 0, 1, 0.5f, 6);
    d = Close();
    EXPECT_TRUE(d.texts.empty());
}

}  // namespace
