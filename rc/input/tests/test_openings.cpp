// The openings check: every opening inside the section's outline (a border counts as outside,
// except on a circle), and no two overlapping.
#include <gtest/gtest.h>

#include "rc/input/openings.h"
#include "rc/section/sbcom.h"

namespace {

struct Hole {
    int kind;
    float y, z, w, h, angle;
};

// Section 1 of the given type and dimensions with its openings switched on.
void Section(int type, std::initializer_list<float> dims, std::initializer_list<Hole> holes) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 1;
    CrossSection& s = sbcom.section(1);
    s.sectionType() = static_cast<float>(type);
    s.openingsOn() = 1.0F;
    int k = 1;
    for (float d : dims) s.dim(k++) = d;
    int j = 1;
    for (const Hole& h : holes) {
        s.O(j, 1) = static_cast<float>(h.kind);
        s.O(j, 2) = h.y;
        s.O(j, 3) = h.z;
        s.O(j, 4) = h.w;
        s.O(j, 5) = h.h;
        s.O(j, 6) = h.angle;
        ++j;
    }
    s.openingCount() = static_cast<float>(j - 1);
}

// The check on the openings of section 1: 0 passed, -n n openings outside, 10 k + m overlap.
int Check() {
    int first = -1, second = -1;
    const int count = RoundCode(sbcom.section(1).openingCount());
    if (CheckSectionOpenings(1, count, first, second)) return 0;
    return second == 0 ? -first : 10 * first + second;
}

TEST(Openings, InsideASection) {
    struct Case {
        const char* what;
        int type;
        std::initializer_list<float> dims;
        Hole hole;
        int result;
    };
    const std::initializer_list<float> rect = {0.3F, 0.5F};
    const std::initializer_list<float> tee = {0.2F, 0.6F, 0.1F, 0.8F};
    const std::initializer_list<float> circle = {0.0F, 10.0F};
    const Case cases[] = {
        {"rectangle well inside", 2, rect, {1, 0.05F, 0.05F, 0.1F, 0.1F, 0}, 0},
        {"rectangle on the left edge", 2, rect, {1, 0.0F, 0.05F, 0.1F, 0.1F, 0}, -1},
        {"turned rectangle leaving the section",
         2,
         rect,
         {1, 0.05F, 0.05F, 0.1F, 0.1F, 135.0F},
         -1},
        {"circle over the left edge", 2, rect, {2, 0.04F, 0.25F, 0, 0.1F, 0}, -1},
        {"circle inside", 2, rect, {2, 0.06F, 0.25F, 0, 0.1F, 0}, 0},
        {"no height", 2, rect, {2, 0.1F, 0.25F, 0, 0.0F, 0}, -1},
        {"rectangle without width", 2, rect, {1, 0.1F, 0.1F, 0.0F, 0.1F, 0}, -1},
        {"rectangle in the flange", 3, tee, {1, 0.05F, 0.02F, 0.1F, 0.05F, 0}, 0},
        {"rectangle in the web", 3, tee, {1, 0.32F, 0.2F, 0.1F, 0.2F, 0}, 0},
        // Corners in flange and web, but the inner corner at (0.3, 0.1) is covered.
        {"rectangle over the inner corner", 3, tee, {1, 0.25F, 0.05F, 0.1F, 0.1F, 0}, -1},
        {"circle in the web", 3, tee, {2, 0.4F, 0.4F, 0, 0.1F, 0}, 0},
        {"rectangle in the far flange", 4, tee, {1, -0.2F, 0.52F, 0.5F, 0.05F, 0}, 0},
        {"rectangle over the inner corner of type 4",
         4,
         tee,
         {1, -0.05F, 0.45F, 0.1F, 0.1F, 0},
         -1},
        // A circle of 5 m radius: the border counts as inside (3-4-5 triangles keep it exact).
        {"corners on the circle", 5, circle, {1, -3.0F, -4.0F, 6.0F, 8.0F, 0}, 0},
        {"corners beyond the circle", 5, circle, {1, -3.0F, -4.0F, 6.01F, 8.0F, 0}, -1},
        {"circle touching the circle from inside", 5, circle, {2, 3.0F, 0.0F, 0, 4.0F, 0}, 0},
        {"circle beyond the circle", 5, circle, {2, 3.01F, 0.0F, 0, 4.0F, 0}, -1},
    };
    for (const Case& c : cases) {
        Section(c.type, c.dims, {c.hole});
        EXPECT_EQ(Check(), c.result) << c.what;
    }
}

TEST(Openings, OutsideOnesAreAllListed) {
    Section(2, {0.3F, 0.5F},
            {{1, 0.05F, 0.05F, 0.1F, 0.1F, 0},
             {2, 0.0F, 0.2F, 0, 0.1F, 0},
             {1, 0.1F, 0.45F, 0.1F, 0.1F, 0}});
    EXPECT_EQ(Check(), -2);
    EXPECT_EQ(OpeningsOutside()[0], 2);
    EXPECT_EQ(OpeningsOutside()[1], 3);
    EXPECT_EQ(OpeningsOutside()[2], 0);
}

TEST(Openings, Overlaps) {
    struct Case {
        const char* what;
        Hole a, b;
        int result;
    };
    const Case cases[] = {
        {"apart", {1, 0.02F, 0.02F, 0.1F, 0.1F, 0}, {1, 0.15F, 0.02F, 0.1F, 0.1F, 0}, 0},
        {"identical", {1, 0.05F, 0.05F, 0.1F, 0.1F, 0}, {1, 0.05F, 0.05F, 0.1F, 0.1F, 0}, 12},
        {"corner inside", {1, 0.05F, 0.05F, 0.1F, 0.1F, 0}, {1, 0.1F, 0.1F, 0.1F, 0.1F, 0}, 12},
        // A plus sign: no corner of either inside the other, yet they share the square
        // y 0.14..0.16, z 0.2..0.22, which the calculation would deduct twice.
        {"crossing", {1, 0.1F, 0.2F, 0.1F, 0.02F, 0}, {1, 0.14F, 0.15F, 0.02F, 0.1F, 0}, 12},
        // The same cross with the upright bar entered turned by 90 degrees from its corner
        // (0.16, 0.15): corners (0.16, 0.15), (0.16, 0.25), (0.14, 0.25), (0.14, 0.15).
        {"crossing turned",
         {1, 0.1F, 0.2F, 0.1F, 0.02F, 0},
         {1, 0.16F, 0.15F, 0.1F, 0.02F, 90},
         12},
        // Side by side, sharing the edge y = 0.12: no area in common.
        {"edges touching", {1, 0.02F, 0.02F, 0.1F, 0.1F, 0}, {1, 0.12F, 0.02F, 0.1F, 0.1F, 0}, 0},
        // A square turned by 45 degrees beside another, apart along the diagonal only.
        {"turned apart",
         {1, 0.02F, 0.02F, 0.05F, 0.05F, 0},
         {1, 0.15F, 0.02F, 0.05F, 0.05F, 45},
         0},
        {"circle near the corner",
         {1, 0.1F, 0.1F, 0.1F, 0.1F, 0},
         {2, 0.07F, 0.07F, 0, 0.08F, 0},
         12},
        {"circle beyond the grown box",
         {1, 0.1F, 0.1F, 0.1F, 0.1F, 0},
         {2, 0.05F, 0.25F, 0, 0.08F, 0},
         0},
        {"circles touching", {2, 0.1F, 0.25F, 0, 0.1F, 0}, {2, 0.2F, 0.25F, 0, 0.1F, 0}, 0},
        {"circles overlapping", {2, 0.1F, 0.25F, 0, 0.1F, 0}, {2, 0.19F, 0.25F, 0, 0.1F, 0}, 12},
    };
    for (const Case& c : cases) {
        Section(2, {0.3F, 0.5F}, {c.a, c.b});
        EXPECT_EQ(Check(), c.result) << c.what;
    }
    // The first overlapping pair is reported.
    Section(2, {0.3F, 0.5F},
            {{1, 0.02F, 0.02F, 0.05F, 0.05F, 0},
             {1, 0.1F, 0.1F, 0.1F, 0.1F, 0},
             {1, 0.15F, 0.15F, 0.1F, 0.1F, 0}});
    EXPECT_EQ(Check(), 23);
}

TEST(Openings, NothingToCheck) {
    Section(2, {0.3F, 0.5F}, {{1, 0.0F, 0.0F, 1.0F, 1.0F, 0}});
    sbcom.section(1).openingsOn() = 0.0F;
    EXPECT_EQ(Check(), 0);
    Section(6, {0.1F, 0.5F}, {{1, 0.0F, 0.0F, 1.0F, 1.0F, 0}});
    EXPECT_EQ(Check(), 0);
    EXPECT_TRUE(PointInOpenBox(0.5F, 0.5F, 0, 0, 1, 1));
    EXPECT_FALSE(PointInOpenBox(0.0F, 0.5F, 0, 0, 1, 1));
    EXPECT_FALSE(PointInOpenBox(0.5F, 1.0F, 0, 0, 1, 1));
}

}  // namespace
