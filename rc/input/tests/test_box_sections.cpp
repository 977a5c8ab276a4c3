// Sections of types 7 and 8: finding the n-th of them and the variant of a type-8 outline.
#include <gtest/gtest.h>

#include "rc/input/box_sections.h"
#include "rc/input/cross_section_step.h"
#include "rc/section/sbcom.h"
#include "runtime/program_end.h"

namespace {

TEST(BoxSections, VariantsAndCornerCounts) {
    struct Case {
        float d1, d2, e1, e2;
        int variant, corners;
    };
    const Case cases[] = {
        {0.5F, 0.5F, 0.0F, 0.0F, 1, 9},
        {0.7F, 0.5F, 0.1F, 0.0F, 2, 13},  // (0.7 - 0.5) / 2 - 0.1: symmetric
        {0.5F, 0.7F, 0.0F, 0.1F, 3, 13},
        {0.5F, 0.5F, 0.1F, 0.1F, 4, 15},
        {0.7F, 0.5F, 0.0F, 0.0F, 5, 13},
        {0.7F, 0.5F, 0.2F, 0.0F, 6, 15},
        {0.5F, 0.5F, 0.0F, 0.1F, 7, 17},  // one extra alone is asymmetric
        {0.7F, 0.5F, 0.3F, 0.3F, 7, 17},  // both extras and asymmetric: 7, not 8
        {0.000009F, 0.5F, 0.1F, 0.1F, 0, 0},
    };
    for (const Case& c : cases) {
        sbcom = Sbcom{};
        CrossSection& s = sbcom.section(1);
        s.sectionType() = 8.0F;
        s.dim(1) = c.d1;
        s.dim(2) = c.d2;
        s.extra1() = c.e1;
        s.extra2() = c.e2;
        const int v = SectionVariantCode(1);
        EXPECT_EQ(v, c.variant) << c.d1 << " " << c.d2 << " " << c.e1 << " " << c.e2;
        EXPECT_EQ(VariantCornerCount(v), c.corners);
    }
}

TEST(BoxSections, FindsTheNthSectionOfType7Or8) {
    sbcom = Sbcom{};
    const int types[5] = {2, 7, 10, 8, 7};
    sbcom.sectionCount = 5;
    for (int i = 1; i <= 5; ++i) sbcom.section(i).sectionType() = static_cast<float>(types[i - 1]);
    EXPECT_EQ(BoxSectionCount(), 3);
    int type = 0;
    EXPECT_EQ(NAJDIC(1, type), 2);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(NAJDIC(2, type), 4);
    EXPECT_EQ(type, 8);
    EXPECT_EQ(NAJDIC(3, type), 5);

    rt::set_end_program_throws(true);
    EXPECT_THROW(NAJDIC(4, type), rt::ProgramEnded);
    rt::set_end_program_throws(false);
}

}  // namespace

namespace {

TEST(BoxSections, ChecksOnLeavingForward) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 2;
    CrossSection& i = sbcom.section(1);
    i.sectionType() = 7.0F;
    const float dims[6] = {0.6F, 0.6F, 1.0F, 0.1F, 0.1F, 0.1F};
    for (int k = 1; k <= 6; ++k) i.dim(k) = dims[k - 1];
    CrossSection& box = sbcom.section(2);
    box = i;
    box.sectionType() = 8.0F;
    box.extra2() = 0.1F;  // variant 7, 17 corners
    // Cut 1 on the box section with an edge bar to corner 15.
    sbcom.rowCount = 1;
    sbcom.row(1).R(1) = 2.0F;
    sbcom.cutCount = 1;
    sbcom.firstRow[0] = 1;
    sbcom.entryCount = 1;
    sbcom.entry(1).B(1) = 1.0F;
    sbcom.entry(1).B(2) = 2.0F;
    sbcom.entry(1).B(4) = 15.0F;
    sbcom.entry(1).B(5) = 1.0F;

    int section = -1;
    EXPECT_EQ(CheckBoxSectionsOnLeaving(section), 0);

    // Without the extra the outline has 9 corners: the change is guarded and refused on leaving.
    const int before = SectionVariantCode(2);
    box.extra2() = 0.0F;
    int oldCount = 0, newCount = 0;
    ASSERT_TRUE(BoxVariantCornerCounts(2, before, oldCount, newCount));
    EXPECT_EQ(oldCount, 17);
    EXPECT_EQ(newCount, 9);
    EXPECT_TRUE(CornerBarsBeyondCount(2, newCount));
    EXPECT_EQ(CheckBoxSectionsOnLeaving(section), 8);
    EXPECT_EQ(section, 2);
    EXPECT_FALSE(BoxVariantCornerCounts(2, SectionVariantCode(2), oldCount, newCount));
    EXPECT_FALSE(BoxVariantCornerCounts(1, before, oldCount, newCount));

    // An incomplete I-section is reported first.
    i.dim(6) = 0.7F;
    EXPECT_EQ(CheckBoxSectionsOnLeaving(section), 42);
    EXPECT_EQ(section, 1);
}

}  // namespace
