// Dimension lines of the section pictures: the lines of a rectangle (turned either way) and of a
// circle, the lines that place openings in the listing picture, and the outline drawn edge by
// edge with its doubled edge dashed.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/maskui/metcom.h"
#include "rc/section/dimension_lines.h"
#include "rc/section/tests/section_fixture.h"

namespace {

constexpr float kHalfPi = 1.5707964f;

struct Lines {
    float sx[kMaxDimensionLines] = {}, sy[kMaxDimensionLines] = {}, la[2 * kMaxDimensionLines] = {};
    int count = -1;
    float length(int k) const { return la[k - 1]; }
    float angle(int k) const { return la[kMaxDimensionLines + k - 1]; }
};

// The page outline of a 0.3 x 0.5 rectangle at scale 100 from (50, 100), clockwise from the
// origin corner as the outline routines give it.
void Rectangle(float* X, float* Y) {
    const float x[] = {50, 80, 80, 50, 50}, y[] = {100, 100, 50, 50, 100};
    for (int i = 0; i < 5; ++i) X[i] = x[i], Y[i] = y[i];
}

TEST(DimensionLines, RectangleAtAngleZero) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    float X[50], Y[50], XH[5] = {}, YH[5] = {};
    Rectangle(X, Y);
    Lines l;
    Prko1(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    ASSERT_EQ(l.count, 2);
    // Width below corner 4, height L + 2 right of corner 3, pointing upwards.
    EXPECT_NEAR(l.sx[0], 50, 1e-4);
    EXPECT_NEAR(l.sy[0], 50 - 9, 1e-4);
    EXPECT_NEAR(l.length(1), 30, 1e-4);
    EXPECT_NEAR(l.angle(1), 0, 1e-6);
    EXPECT_NEAR(l.sx[1], 80 + 9, 1e-4);
    EXPECT_NEAR(l.sy[1], 50, 1e-4);
    EXPECT_NEAR(l.length(2), 50, 1e-4);
    EXPECT_NEAR(l.angle(2), kHalfPi, 1e-6);
}

TEST(DimensionLines, RectangleTurnedByANegativeAngleHasItsHeightAtCornerTwo) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f, 0, 0, 0, -30.0f});
    float X[50], Y[50], XH[5] = {}, YH[5] = {};
    Rectangle(X, Y);
    Lines l;
    Prko1(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    ASSERT_EQ(l.count, 2);
    const float theta = 30.0f * 3.1415927f / 180.0f;
    EXPECT_NEAR(l.sx[1], 80 + 9 * std::cos(theta), 1e-3);
    EXPECT_NEAR(l.sy[1], 100 + 9 * std::sin(theta), 1e-3);
    EXPECT_NEAR(l.angle(2), theta + 3 * kHalfPi, 1e-5);
}

TEST(DimensionLines, CircleAndRing) {
    ClearPosition();
    SetSection(1, 5, {0, 0.4f});
    float X[50] = {120, 40, 10}, Y[50] = {90}, XH[5] = {}, YH[5] = {};
    Lines l;
    Prkot(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    ASSERT_EQ(l.count, 1);
    EXPECT_FLOAT_EQ(l.sx[0], 120 + 40 + 14);
    EXPECT_FLOAT_EQ(l.sy[0], 90 - 40);
    EXPECT_FLOAT_EQ(l.length(1), 80);
    EXPECT_FLOAT_EQ(l.angle(1), kHalfPi);

    SetSection(1, 6, {0.1f, 0.4f});
    Prko1(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    ASSERT_EQ(l.count, 3);
    EXPECT_FLOAT_EQ(l.sx[1], 80);
    EXPECT_FLOAT_EQ(l.sy[1], 90 - 40 - 7);
    EXPECT_FLOAT_EQ(l.sx[2], 120 + 40 - 10);
    EXPECT_FLOAT_EQ(l.length(3), 10);
}

TEST(DimensionLines, OpeningsArePlacedOnlyInTheListing) {
    ClearPosition();
    CrossSection& s = SetSection(1, 5, {0, 0.4f});
    s.S(2) = 1;
    s.S(3) = 2;
    s.O(1, 2) = -0.05f;  // y <= 0: the line ends at the centre
    s.O(1, 3) = 0.1f;
    s.O(2, 2) = 0;  // no y line, and it does not count
    s.O(2, 3) = -0.08f;
    float X[50] = {120, 40}, Y[50] = {90}, XH[5] = {}, YH[5] = {};
    Lines screen, list;
    Prko1(X, Y, screen.sx, screen.sy, XH, YH, screen.la, 1, screen.count, 7, 100);
    Prkot(X, Y, list.sx, list.sy, XH, YH, list.la, 1, list.count, 7, 100);
    EXPECT_EQ(screen.count, 1);
    ASSERT_EQ(list.count, 4);
    // y line of opening 1 above the circle, ending at the centre.
    EXPECT_FLOAT_EQ(list.sx[1], 120 - 5);
    EXPECT_FLOAT_EQ(list.sy[1], 90 + 40 + 7);
    EXPECT_FLOAT_EQ(list.length(2), 5);
    EXPECT_FLOAT_EQ(list.angle(2), 0);
    // z lines left of the circle, one slot further out each.
    EXPECT_FLOAT_EQ(list.sx[2], 120 - 40 - 7);
    EXPECT_FLOAT_EQ(list.sy[2], 90 - 10);
    EXPECT_FLOAT_EQ(list.sx[3], 120 - 40 - 14);
    EXPECT_FLOAT_EQ(list.sy[3], 90);
    EXPECT_FLOAT_EQ(list.angle(4), kHalfPi);
}

TEST(DimensionLines, TSectionKeepsSlotsForTheOpeningLinesInTheListing) {
    ClearPosition();
    CrossSection& s = SetSection(1, 3, {1.0f, 0.6f, 0.15f, 0.3f});
    s.S(2) = 1;
    s.S(3) = 1;
    s.O(1, 2) = 0.5f;
    s.O(1, 3) = 0.4f;
    float X[50] = {}, Y[50] = {}, XH[5] = {}, YH[5] = {};
    for (int i = 0; i < 9; ++i) X[i] = 10.0f * i, Y[i] = 100 - 5.0f * i;
    Lines screen, list;
    Prko1(X, Y, screen.sx, screen.sy, XH, YH, screen.la, 1, screen.count, 7, 100);
    Prkot(X, Y, list.sx, list.sy, XH, YH, list.la, 1, list.count, 7, 100);
    ASSERT_EQ(screen.count, 4);
    ASSERT_EQ(list.count, 6);
    EXPECT_FLOAT_EQ(screen.sy[1], Y[0] + 7);  // top width one slot up on the screen
    EXPECT_FLOAT_EQ(list.sy[1], Y[0] + 14);   // two in the listing: the y line below it
    EXPECT_FLOAT_EQ(screen.sx[3], X[7] - 7);
    EXPECT_FLOAT_EQ(list.sx[3], X[7] - 14);
    EXPECT_FLOAT_EQ(list.sy[4], Y[0] + 7);
    EXPECT_FLOAT_EQ(list.sx[5], X[7] - 7);
}

TEST(DimensionLines, PolygonAndBoxSection) {
    ClearPosition();
    SetSection(1, 10, {5});
    float X[50] = {}, Y[50] = {}, XH[5] = {}, YH[5] = {};
    Lines l;
    Prkot(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    EXPECT_EQ(l.count, 0);

    SetSection(1, 8, {1.0f, 0.6f, 0.8f, 0.2f, 0.15f, 0.1f, 0, 0});
    const float xh[] = {30, 40, 70, 80, 30}, yh[] = {80, 30, 30, 80, 80};
    for (int i = 0; i < 5; ++i) XH[i] = xh[i], YH[i] = yh[i];
    X[0] = 0, Y[0] = 100, X[1] = 100, Y[1] = 100;
    Prko1(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    EXPECT_EQ(l.count, 7);
    sbcom.section(1).S(10) = 0.1f;
    sbcom.section(1).S(11) = 0.1f;
    Prko1(X, Y, l.sx, l.sy, XH, YH, l.la, 1, l.count, 7, 100);
    EXPECT_EQ(l.count, 11);
}

}  // namespace
