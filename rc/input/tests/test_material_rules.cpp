// The acceptance rules of the user materials' fields, the cyclic preselection of the choice
// windows, and the size of a section's point list as the calculation builds it.
#include <gtest/gtest.h>

#include "rc/input/material_editors.h"
#include "rc/input/section_masks.h"
#include "rc/section/sbcom.h"

namespace {

using rc_input::ConcreteValueAccepted;
using rc_input::SteelValueAccepted;

TEST(MaterialRules, UserConcreteFields) {
    // Values of the window: value 4 (ultimate strain) -3.5, value 5 (end of the curve) -2.0.
    float v[10] = {30000, 17.5F, 1, -3.5F, -2.0F, 0.35F, 0.5F, 0.75F, 1.8F, 3.0F};
    struct Case {
        int field;
        float x;
        bool accepted;
    };
    const Case cases[] = {
        {1, 999999.0F, true}, {1, 1000000.0F, false}, {1, 0.0F, false},
        {2, 9999.9F, true},   {2, 10000.0F, false},   {2, 0.0F, false},
        {4, -3.5F, true},     {4, -2.0F, true},  // equal to value 5
        {4, -1.9F, false},    {4, -100.0F, false},    {4, 0.0F, false},
        {5, -2.0F, true},     {5, -3.5F, true},  // equal to value 4
        {5, -3.6F, false},    {5, 0.0F, false},       {6, 0.01F, true},
        {8, 99.9F, true},     {10, 100.0F, false},    {10, 0.0F, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConcreteValueAccepted(c.field, c.x, v), c.accepted) << c.field << " " << c.x;
}

TEST(MaterialRules, UserSteelFields) {
    struct Case {
        int field;
        float x;
        bool accepted;
    };
    const Case cases[] = {
        {1, 210000.0F, true}, {1, 1000000.0F, false}, {1, 0.0F, false},
        {2, 0.0F, false},     {2, 1.0E7F, true},  // the yield strength has no upper limit
        {3, 5.0F, true},      {3, 100.0F, false},     {3, -1.0F, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteelValueAccepted(c.field, c.x), c.accepted) << c.field << " " << c.x;
}

TEST(MaterialRules, ArrowsGoRoundTheChoices) {
    EXPECT_EQ(rc_input::NextChoice(6, 6), 1);
    EXPECT_EQ(rc_input::PreviousChoice(1, 6), 6);
    EXPECT_EQ(rc_input::NextChoice(2, 6), 3);
    EXPECT_EQ(rc_input::NextChoice(4, 4), 1);
    EXPECT_EQ(rc_input::PreviousChoice(1, 4), 4);
}

TEST(MaterialRules, PointsOfTheCalculation) {
    // Main shape, then per opening a bridge point and its contour closed: a rectangle's four
    // corners and the first again, a circle's 36 points and the first again.
    struct Case {
        const char* what;
        int type;
        int openingsOn;
        int kinds[5];  // 1 rectangle, 2 circle, 0 none
        int points;
    };
    const Case cases[] = {
        {"rectangle", 2, 0, {}, 4},
        {"rectangle with two rectangular openings", 2, 1, {1, 1}, 4 + 2 * 6},
        {"openings switched off", 2, 0, {1, 1}, 4},
        {"circle with five circular openings", 5, 1, {2, 2, 2, 2, 2}, 36 + 5 * 38},
        {"T-section with a circle", 3, 1, {2}, 8 + 38},
        {"ring", 6, 0, {}, 74},
        {"hexagon", 9, 0, {}, 6},
    };
    for (const Case& c : cases) {
        sbcom = Sbcom{};
        CrossSection& s = sbcom.section(1);
        s.sectionType() = static_cast<float>(c.type);
        s.dim(5) = 6.0F;
        s.openingsOn() = static_cast<float>(c.openingsOn);
        int n = 0;
        for (int j = 1; j <= 5; ++j)
            if (c.kinds[j - 1] != 0) {
                s.O(j, 1) = static_cast<float>(c.kinds[j - 1]);
                ++n;
            }
        s.openingCount() = static_cast<float>(n);
        EXPECT_EQ(rc_input::CalculationPointCount(1), c.points) << c.what;
        EXPECT_LT(rc_input::CalculationPointCount(1), rc_input::kCalculationPoints) << c.what;
    }
    // A polygon of 50 points (the last repeating the first) has 49 corners.
    sbcom = Sbcom{};
    sbcom.section(1).sectionType() = 10.0F;
    sbcom.section(1).S(4) = 50.0F;
    EXPECT_EQ(rc_input::CalculationPointCount(1), 49);
}

}  // namespace
