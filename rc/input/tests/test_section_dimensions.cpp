// The dimensions of the section list: field checks, the proposals of a new section and the
// completeness rules of each type in both masks.
#include <gtest/gtest.h>

#include "rc/input/section_dimensions.h"
#include "rc/section/sbcom.h"

namespace {

CrossSection& Typed(int i, int type, std::initializer_list<float> dims, float e1 = 0,
                    float e2 = 0) {
    CrossSection& s = sbcom.section(i);
    s.sectionType() = static_cast<float>(type);
    int k = 1;
    for (float d : dims) s.dim(k++) = d;
    s.extra1() = e1;
    s.extra2() = e2;
    return s;
}

TEST(SectionDimensions, FieldChecks) {
    struct Case {
        int group;
        float value;
        bool accepted;
    };
    const Case cases[] = {
        {1, 30.0F, true}, {2, 0.0F, false},  {3, -1.0F, false}, {4, 0.01F, true},
        {5, 5.0F, false}, {5, 6.0F, true},   {5, 49.0F, true},  {5, 50.0F, false},
        {6, 89.9F, true}, {6, -89.9F, true}, {6, 90.0F, false}, {6, -90.0F, false},
        {6, 0.0F, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DimensionValueAccepted(c.group, c.value), c.accepted)
            << c.group << " " << c.value;
}

TEST(SectionDimensions, FieldSetsByType) {
    // Rectangle: dim1, dim2, dim6 and openings; ring dim1 and dim2; polygon, I and box none here.
    EXPECT_EQ(SectionFieldSet(2), 1 | 2 | 32 | 64);
    EXPECT_EQ(SectionFieldSet(6), 1 | 2);
    EXPECT_EQ(SectionFieldSet(9), 2 | 16 | 32);
    EXPECT_EQ(SectionFieldSet(5), 2 | 64);
    EXPECT_EQ(SectionFieldSet(7), 0);
    EXPECT_EQ(SectionFieldSet(10), 0);
    EXPECT_EQ(SectionFieldSet(0), 0);
}

TEST(SectionDimensions, NewSectionProposals) {
    sbcom = Sbcom{};
    CrossSection& first = Typed(1, 3, {0.3F, 0.6F, 0.15F, 1.2F, 0.0F, 0.0F});
    first.openingsOn() = 1.0F;
    first.openingCount() = 2.0F;
    sbcom.sectionCount = 1;

    // The same type as the section before: its dimensions; the openings are not proposed.
    CrossSection& second = Typed(2, 3, {9, 9, 9, 9, 9, 9});
    second.S(105) = 3.0F;
    second.O(1, 2) = 0.7F;
    ClearSectionGeometry(2, 3);
    for (int k = 2; k <= 104; ++k) EXPECT_EQ(second.S(k), 0.0F) << k;
    EXPECT_EQ(second.S(105), 3.0F);
    EXPECT_EQ(second.O(1, 2), 0.7F);
    EXPECT_EQ(SectionProposal(2), 0.0F);
    EXPECT_EQ(SectionProposal(3), 0.0F);
    EXPECT_FLOAT_EQ(SectionProposal(4), 0.3F);
    EXPECT_FLOAT_EQ(SectionProposal(7), 1.2F);

    // Another type: 10 cm, 10 cm, 5 cm, 20 cm, 6 corners, 0 degrees.
    ClearSectionGeometry(2, 2);
    const float builtIn[6] = {0.1F, 0.1F, 0.05F, 0.2F, 6.0F, 0.0F};
    for (int k = 4; k <= 9; ++k) EXPECT_FLOAT_EQ(SectionProposal(k), builtIn[k - 4]) << k;

    // Types whose dimensions are entered elsewhere keep the proposals they had.
    SectionProposal(4) = 0.77F;
    ClearSectionGeometry(2, 10);
    EXPECT_FLOAT_EQ(SectionProposal(4), 0.77F);
}

TEST(SectionDimensions, CompletenessInTheList) {
    struct Case {
        int type;
        std::initializer_list<float> dims;
        bool complete;
    };
    const Case cases[] = {
        {2, {0.3F, 0.5F}, true},
        {2, {0.3F, 0.0F}, false},
        {3, {0.3F, 0.6F, 0.15F, 1.2F}, true},
        {3, {0.3F, 0.6F, 0.15F, 0.3F}, false},  // flange not wider than the web
        {4, {0.3F, 0.6F, 0.6F, 1.2F}, false},   // flange as thick as the section is high
        {6, {0.1F, 0.5F}, true},
        {6, {0.25F, 0.5F}, false},  // wall as thick as half the diameter
        {9, {0.0F, 0.5F, 0.0F, 0.0F, 6.0F, 59.0F}, true},
        {9, {0.0F, 0.5F, 0.0F, 0.0F, 6.0F, 75.0F}, false},  // passes the field, not 360 / 6
        {9, {0.0F, 0.5F, 0.0F, 0.0F, 0.0F, 0.0F}, false},   // no corner count yet
        // A strip or a circle without its dimension has no area for the calculation.
        {1, {0.0F, 0.0F}, false},
        {1, {0.0F, 0.2F}, true},
        {5, {0.0F, 0.0F}, false},
        {5, {0.0F, 0.4F}, true},
        {7, {}, true},
        {10, {}, true},
    };
    for (const Case& c : cases) {
        sbcom = Sbcom{};
        Typed(1, c.type, c.dims);
        EXPECT_EQ(SectionDataComplete(1, 0), c.complete) << "type " << c.type;
    }
}

TEST(SectionDimensions, CompletenessOfTypes7And8) {
    struct Case {
        int type;
        std::initializer_list<float> dims;
        float e1, e2;
        bool complete;
    };
    const Case cases[] = {
        {7, {0.4F, 0.3F, 0.8F, 0.1F, 0.1F, 0.05F}, 0, 0, true},
        {7, {0.4F, 0.3F, 0.8F, 0.1F, 0.1F, 0.3F}, 0, 0, false},   // web not narrower than a flange
        {7, {0.4F, 0.3F, 0.8F, 0.4F, 0.4F, 0.05F}, 0, 0, false},  // flanges fill the height
        {7, {0.4F, 0.3F, 0.8F, 0.1F, 0.0F, 0.05F}, 0, 0, false},  // a dimension missing
        {8, {0.6F, 0.6F, 1.0F, 0.1F, 0.1F, 0.1F}, 0.1F, 0.1F, true},
        {8, {0.6F, 0.6F, 1.0F, 0.1F, 0.1F, 0.1F}, 0.2F, 0.1F, false},  // first extra too wide
        {8, {0.6F, 0.6F, 1.0F, 0.1F, 0.1F, 0.3F}, 0.0F, 0.0F, false},  // walls fill the width
        {2, {0.0F, 0.0F}, 0, 0, true},
    };
    for (const Case& c : cases) {
        sbcom = Sbcom{};
        Typed(1, c.type, c.dims, c.e1, c.e2);
        EXPECT_EQ(SectionDataComplete(1, 1), c.complete) << "type " << c.type;
    }
}

}  // namespace
