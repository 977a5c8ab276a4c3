// The sign with tolerance, bits, the rounded comparison, number pictures, the turned vector,
// the signed line distance and the relation of two polygons.
#include "steel/section/drawing_routines.h"
#include "steel/section/kor_inc.h"
#include "steel/section/number_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

// Checks the numeric, text and plane-geometry helpers of the section code against fixed values.
// The tests use no fixture and do not build on one another. Where many inputs share one check, a
// table of cases is looped over and the input is added to the failure message. Results computed
// through roots or trigonometry are compared with a tolerance, while signs, bits, texts and
// relation codes must match exactly.
TEST(NumberRoutines, SignWithTolerance) {
    struct Case {
        float x;
        int sign;
    };
    // The limit itself already has a sign: 0.00001 gives 1, while 0.000009 still counts as zero.
    const Case cases[] = {{0.000009f, 0}, {-0.000009f, 0}, {-0.00001f, -1},
                          {0.00001f, 1},  {0, 0},          {3, 1}};
    for (const Case& c : cases) EXPECT_EQ(Ird(c.x), c.sign) << c.x;
    EXPECT_EQ(SignWithToleranceDouble(0.0000009), 0);
    // The double version is finer: 0.000002 has a sign here but would be zero for Ird.
    EXPECT_EQ(SignWithToleranceDouble(-0.000002), -1);
}

// Both values are scaled by a power of ten and rounded before the comparison, so the digit count
// decides the outcome: 1.004 against 1.001 is 100 against 100 with two digits, but 1004 against
// 1001 with three.
TEST(NumberRoutines, RoundedComparisonMarksExceededUtilisation) {
    EXPECT_FALSE(L_u(1.004f, 1.001f, 2));  // both 100
    EXPECT_TRUE(L_u(1.004f, 1.001f, 3));
    EXPECT_TRUE(L_u(1.0006f, 1.0f, 3));   // 1001 against 1000: exceeded
    EXPECT_FALSE(L_u(1.0004f, 1.0f, 3));  // 1000 against 1000
    EXPECT_FALSE(L_u(-2.5f, -2.4f, 0));   // -3 against -2: half away from zero
    EXPECT_TRUE(L_u(-2.4f, -2.5f, 0));
    // A negative exponent gives 1 and not a fraction.
    EXPECT_FLOAT_EQ(PowerOfTen(-1), 1);
    EXPECT_FLOAT_EQ(PowerOfTen(3), 1000);
}

TEST(NumberRoutines, Bits) {
    EXPECT_EQ(BitIsSet(0x10, 4), 1);
    EXPECT_EQ(BitIsSet(0x10, 36), 1);  // modulo 32
    EXPECT_EQ(BitIsClear(0x10, 3), 1);
    // Bit 31 is the sign bit of the signed argument and must still be reported as 1.
    EXPECT_EQ(BitIsSet(static_cast<int32_t>(0x80000000u), 31), 1);
    // Bit 13 has the value 0x2000; clearing it in 0x2001 below leaves just bit 0.
    EXPECT_EQ(SetBitTo(0, 1, 13), 0x2000);
    EXPECT_EQ(SetBitTo(0x2001, 0, 13), 1);
    EXPECT_EQ(SetBitTo(0x2001, 2, 0), 0x2000);  // any flag but 1 clears
}

TEST(NumberRoutines, NumberPictures) {
    std::string picture;
    // The width includes the point: four places, the point and two decimals make seven. Without
    // decimals the point is left out too.
    Susing(picture, "F7.2");
    EXPECT_EQ(picture, "####.##");
    Susing(picture, "I5.0");
    EXPECT_EQ(picture, "#####");

    struct Case {
        const char* text;
        float value;
        const char* shown;
    };
    // Numbers are right-aligned in the field and rounded to its decimals. "123.0" needs five
    // characters, so the four of "##.#" fill with asterisks, and a text without a field stays as
    // it is.
    const Case cases[] = {
        {"A=####.## m", -0.5f, "A=  -0.50 m"},
        {"A=####.## m", 0.25f, "A=   0.25 m"},
        {"A=####.## m", 12.345f, "A=  12.35 m"},
        {"n= ### x", 41.6f, "n=  42 x"},
        {"v=##.#", 123.0f, "v=****"},
        {"no field", 1.0f, "no field"},
    };
    for (const Case& c : cases) {
        // Using writes into the buffer it is given, so each case works on a copy of its literal.
        std::string text = c.text;
        Using(static_cast<int32_t>(text.size()), text.data(), c.value);
        EXPECT_EQ(text, c.shown) << c.text << " " << c.value;
    }
}

// The first code of the format block is F7.2: seven characters with two decimals.
TEST(NumberRoutines, FormatByTheFirstCode) {
    const struct {
        float value;
        const char* shown;
    } cases[] = {{-0.5f, "  -0.50"}, {0.814f, "   0.81"}, {1234.567f, "1234.57"}};
    for (const auto& c : cases) {
        std::string text;
        FormatByCode(text, c.value);
        EXPECT_EQ(text, c.shown) << c.value;
    }
}

TEST(NumberRoutines, ConstantBlock) {
    // The block has to be filled by this call before its entries are read; entry i then holds i
    // itself.
    InitKorInc();
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(kor_inc.k[i], i);
}

TEST(NumberRoutines, PolarOffsetAndLineDistance) {
    float x = 0, y = 0;
    PolarOffset(0, 2, x, y, 0);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 2, 1e-6);
    // Turning is counter-clockwise: (-1, 0) by a quarter turn ends at (0, -1), and (1, 1) by an
    // eighth turn ends on the vertical axis at its full length.
    PolarOffset(-1, 0, x, y, 3.1415927f / 2);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, -1, 1e-6);
    PolarOffset(1, 1, x, y, 3.1415927f / 4);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, std::sqrt(2.0f), 1e-6);

    EXPECT_FLOAT_EQ(SignedLineDistance(1, 0, 1, 5, 3, 2), -2);  // vertical line: x1 - px
    // Points left of the direction from the first to the second line point are positive, points to
    // the right negative.
    EXPECT_NEAR(SignedLineDistance(0, 0, 1, 1, 0, 1), std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(SignedLineDistance(0, 0, 1, 1, 1, 0), -std::sqrt(0.5f), 1e-6);
}

TEST(NumberRoutines, PolygonRelation) {
    // Polygons are x, y pairs with the first corner repeated at the end, so a square has five
    // points, and the count passed is the 10 numbers.
    const float big[] = {0, 0, 4, 0, 4, 4, 0, 4, 0, 0};
    const float small[] = {1, 1, 2, 1, 2, 2, 1, 2, 1, 1};
    const float beside[] = {5, 0, 7, 0, 7, 2, 5, 2, 5, 0};
    const float across[] = {3, 1, 6, 1, 6, 2, 3, 2, 3, 1};
    const float touching[] = {1, 0, 2, 0, 2, 2, 1, 2, 1, 0};  // one edge on the big square's edge
    // Identical outlines return the same code as crossing edges, not the one for containment.
    EXPECT_EQ(Prienik(big, 10, big, 10), 1);
    EXPECT_EQ(Prienik(big, 10, beside, 10), 0);
    EXPECT_EQ(Prienik(big, 10, small, 10), 3);
    // Containment gives 3 whichever polygon is named first.
    EXPECT_EQ(Prienik(small, 10, big, 10), 3);
    EXPECT_EQ(Prienik(big, 10, across, 10), 1);  // edges cross
    // The inner square shares part of an edge, which is told apart from plain containment by code
    // 4.
    EXPECT_EQ(Prienik(big, 10, touching, 10), 4);
}

TEST(NumberRoutines, DrawingWindowHoldsTheOrigin) {
    float xmin = 2, xmax = 5, ymin = 1, ymax = 2;
    SetDrawingWindow(xmin, xmax, ymin, ymax, 0);
    // The limits are changed in place: a window from 2 to 5 is extended to -1, one unit beyond the
    // origin, while limits already past it stay.
    EXPECT_FLOAT_EQ(xmin, -1);
    EXPECT_FLOAT_EQ(xmax, 5);
    EXPECT_FLOAT_EQ(ymin, -1);
    EXPECT_FLOAT_EQ(ymax, 2);
    xmin = -5, xmax = -2, ymin = 1, ymax = 2;
    SetDrawingWindow(xmin, xmax, ymin, ymax, 3);
    // With 3 as last argument a further margin is added: the right limit first rises from -2 to 1,
    // then both x limits move out by 0.15 and the lower y limit by 0.05.
    EXPECT_FLOAT_EQ(xmin, -5 - 0.15f);
    EXPECT_FLOAT_EQ(xmax, 1 + 0.15f);
    EXPECT_FLOAT_EQ(ymin, -1 - 0.05f);
}
