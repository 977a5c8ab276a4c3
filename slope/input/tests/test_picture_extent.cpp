// The picture extent of the small slope for the mask and listing kinds, degenerate extents,
// the ground-line test Pkonts, Linint and the lower envelope of two polylines.
#include <gtest/gtest.h>

#include "slope/input/picture_extent.h"
#include "small_slope.h"

namespace {

class PictureExtent : public ::testing::Test {
protected:
    void SetUp() override {
        FillSmallSlope();
        // A 640 x 350 window with the picture window of the layer-line mask (row 14, column 40).
        gracom.windowWidth = 640;
        gracom.windowHeight = 350;
        gracom.viewWidth = 326;
        gracom.viewHeight = 151;
    }
};

TEST_F(PictureExtent, ListingFramesAreTheSlopeWithRoomAbove) {
    struct Case {
        int t;
        float xmin, xmax, ymin, ymax;
    } cases[] = {
        {-1, 0, 30, 0, 10},
        {-2, 0, 30, 0, 15},  // half the height above the slope
        {-4, 0, 30, 0, 20},
        {-11, 0, 30, 0, 20},  // up to the grid's upper corner
    };
    tirvcm.GridY[3] = 20;
    for (const Case& c : cases) {
        float xmin, xmax, ymin, ymax;
        Werber(c.t, xmin, xmax, ymin, ymax);
        EXPECT_FLOAT_EQ(xmin, c.xmin) << c.t;
        EXPECT_FLOAT_EQ(xmax, c.xmax) << c.t;
        EXPECT_FLOAT_EQ(ymin, c.ymin) << c.t;
        EXPECT_FLOAT_EQ(ymax, c.ymax) << c.t;
    }
    // Kind 12 starts from the caller's ymax and adds a tenth of the height.
    float xmin, xmax, ymin, ymax = 40;
    Werber(-12, xmin, xmax, ymin, ymax);
    EXPECT_FLOAT_EQ(ymax, 44);
    // Kind 10: up to the highest listed centre.
    tirvcm.CircleCount = 2;
    tirvcm.CircleY[1] = 25;
    tirvcm.CircleY[2] = 18;
    Werber(-10, xmin, xmax, ymin, ymax);
    EXPECT_FLOAT_EQ(ymax, 25);
}

TEST_F(PictureExtent, MaskPictureIsFittedToTheWindow) {
    // f = 13.7/18 x (151/350) x (640/326) = 0.64465; w = 30, h = 11: the width governs,
    // H = f x 30 = 19.339; margins of a tenth.
    float xmin, xmax, ymin, ymax;
    Werber(1, xmin, xmax, ymin, ymax);
    const float f = (13.7f / 18.0f) * (151.0f / 350.0f) * (640.0f / 326.0f);
    EXPECT_FLOAT_EQ(xmin, -3);
    EXPECT_FLOAT_EQ(xmax, 33);
    EXPECT_FLOAT_EQ(ymin, -f * 30 / 10);
    EXPECT_FLOAT_EQ(ymax, -f * 3 + f * 30 * 1.1f);
    EXPECT_NEAR(ymax - ymin, 21.27f, 0.01f);

    // Kind 4 doubles the height: the height governs and the picture widens to the left of the
    // kept right edge.
    Werber(4, xmin, xmax, ymin, ymax);
    const float h = 1.1f * 20, W = h / f;
    EXPECT_FLOAT_EQ(xmax, 30 + W / 10);
    EXPECT_FLOAT_EQ(xmin, 30 - W - W / 10);
    EXPECT_FLOAT_EQ(ymin, -h / 10);
    EXPECT_FLOAT_EQ(ymax, -h / 10 + h * 1.1f);

    // The input listing uses the listing picture's ratio.
    gracom.maskState = 3;
    Werber(1, xmin, xmax, ymin, ymax);
    const float fl = (12.9f / 21.5f) * (151.0f / 350.0f) * (640.0f / 326.0f);
    EXPECT_FLOAT_EQ(ymin, -fl * 3);
}

TEST_F(PictureExtent, SinglePointGivesTwoByTwo) {
    Tirini();
    SetLine(0, {{4, 7}});
    float xmin, xmax, ymin, ymax;
    Werber(-1, xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, 3);
    EXPECT_EQ(xmax, 5);
    EXPECT_EQ(ymin, 6);
    EXPECT_EQ(ymax, 8);
    // A level line gets height 2 only.
    SetLine(0, {{0, 7}, {10, 7}});
    Werber(-1, xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, 0);
    EXPECT_EQ(xmax, 10);
    EXPECT_EQ(ymin, 6);
    EXPECT_EQ(ymax, 8);
}

TEST_F(PictureExtent, PointAgainstTheGroundLine) {
    struct Case {
        float x, y;
        int result;
    } cases[] = {
        {5, 12, 0},                     // above
        {5, 10.00005f, 1},              // on it within 0.0001
        {15, 7.5f, 1},     {15, 7, 2},  // below
        {-1, 0, 0},                     // left of the ground line
        {31, 0, 0},                     // right of it
        {20, 5, 1},                     // on a vertex
        {30, 4, 2},
    };
    for (const Case& c : cases) {
        int result = -1;
        Pkonts(c.x, c.y, result);
        EXPECT_EQ(result, c.result) << c.x << " " << c.y;
    }
    // On a vertex the segment to its left decides: a vertical step at x = 10.
    SetLine(0, {{0, 10}, {10, 10}, {10, 4}, {20, 4}});
    int result = -1;
    Pkonts(10, 6, result);
    EXPECT_EQ(result, 2);
    Pkonts(10, 10, result);
    EXPECT_EQ(result, 1);
}

TEST(Linint, OrdinateOnTheLine) {
    EXPECT_FLOAT_EQ(Linint(4, 2, 10, 0, 5), 3);
    EXPECT_FLOAT_EQ(Linint(4, 2, 10, 0, 15), 5);
    EXPECT_EQ(Linint(4, 2, 3, 3, 3), -1.0e11f);
}

TEST(Minpol, LowerEnvelopeOfTwoPolylines) {
    // A water line crossing a layer line: the envelope follows the lower one and holds the crossing.
    float xa[] = {0, 0, 10};
    float ya[] = {0, 8, 2};
    float xb[kEnvelopePoints + 1] = {0, 0, 10};
    float yb[kEnvelopePoints + 1] = {0, 4, 6};
    int nb = 2;
    Minpol(2, xa, ya, nb, xb, yb);
    ASSERT_EQ(nb, 3);
    EXPECT_FLOAT_EQ(xb[1], 0);
    EXPECT_FLOAT_EQ(yb[1], 4);
    EXPECT_NEAR(xb[2], 5, 1e-5);  // 8 - 0.6x = 4 + 0.2x
    EXPECT_NEAR(yb[2], 5, 1e-5);
    EXPECT_FLOAT_EQ(xb[3], 10);
    EXPECT_FLOAT_EQ(yb[3], 2);

    // A polyline wholly above the other leaves its points.
    float xc[] = {0, 0, 5, 10};
    float yc[] = {0, 9, 9, 9};
    float xd[kEnvelopePoints + 1] = {0, 0, 4, 10};
    float yd[kEnvelopePoints + 1] = {0, 1, 2, 3};
    int nd = 3;
    Minpol(3, xc, yc, nd, xd, yd);
    ASSERT_EQ(nd, 4);
    EXPECT_FLOAT_EQ(xd[2], 4);
    EXPECT_FLOAT_EQ(yd[2], 2);
    EXPECT_FLOAT_EQ(xd[3], 5);
    EXPECT_FLOAT_EQ(yd[3], 2 + 1.0f / 6);
    EXPECT_FLOAT_EQ(xd[4], 10);
    EXPECT_FLOAT_EQ(yd[4], 3);
}

}  // namespace
