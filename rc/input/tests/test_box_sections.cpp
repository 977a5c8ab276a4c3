// Sections of types 7 and 8: finding the n-th of them and the variant of a type-8 outline.
#include <gtest/gtest.h>

#include "rc/input/box_sections.h"
#include "rc/section/sbcom.h"
#include "runtime/program_end.h"

namespace {

TEST(BoxSections, VariantsAndCornerCounts)
{
    struct Case {
        float d1, d2, e1, e2;
        int variant, corners;
    };
    const Case cases[] = {
        {0.5F, 0.5F, 0.0F, 0.0F, 1, 9},
        {0.7F, 0.5F, 0.1F, 0.0F, 2, 13},   // (0.7 - 0.5) / 2 - 0.1: symmetric
        {0.5F, 0.7F, 0.0F, 0.1F, 3, 13},
        {0.5F, 0.5F, 0.1F, 0.1F, 4, 15},
        {0.7F, 0.5F, 0.0F, 0.0F, 5, 13},
        {0.7F, 0.5F, 0.2F, 0.0F, 6, 15},
        {0.5F, 0.5F, 0.0F, 0.1F, 7, 17},   // one extra alone is asymmetric
        {0.7F, 0.5F, 0.3F, 0.3F, 7, 17},   // both extras and asymmetric: 7, not 8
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

TEST(BoxSections, FindsTheNthSectionOfType7Or8)
{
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
