// Materials, section measures, outline corners, inset points and the point-in-polygon test.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/window/headless.h"
#include "platform/window/program_window.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "section_fixture.h"

namespace {

TEST(Materials, BuiltInAndUserValues) {
    ClearPosition();
    float v[10];
    Get(3, v);
    EXPECT_EQ(v[0], 34000.0f);
    EXPECT_EQ(v[9], 4.0f);
    // Grade 6 gives the user values unchanged, also when they are zero.
    Get(6, v);
    for (float x : v) EXPECT_EQ(x, 0.0f);
    sbcom.userConcreteValues[1] = 12.5f;
    Get(6, v);
    EXPECT_EQ(v[1], 12.5f);

    // The arrays count from 0: user steel 2 sits in row 1 and the shear steel in row 2. The last
    // argument of GetSteelValues picks the row for grade 4, with 0 meaning the shear steel.
    sbcom.userSteelValues[1][1] = 333.0f;  // user steel 2
    sbcom.userSteelValues[2][1] = 444.0f;  // user shear steel
    float s[3];
    GetSteelValues(4, s, 2);
    EXPECT_EQ(s[1], 333.0f);
    GetSteelValues(4, s, 0);
    EXPECT_EQ(s[1], 444.0f);
    // The user values set above must not leak into a built-in grade, so grade 2 still gives 420.
    GetSteelValues(2, s, 0);
    EXPECT_EQ(s[1], 420.0f);
    EXPECT_EQ(RoundCode(2.9999f), 3);
    // Halves round away from zero: a plain cast or adding 0.5 and truncating would give 0 here.
    EXPECT_EQ(RoundCode(-0.5f), -1);
}

TEST(SectionGeometry, RectangleAreaCentroidAndCorners) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    EXPECT_FLOAT_EQ(SectionArea(1), 0.15f);
    float y, z;
    SectionCentroid(1, y, z);
    // The centroid comes back with its sign turned: corner coordinates are positive from corner 1,
    // so half of 0.3 appears as -0.15 and half of 0.5 as -0.25.
    EXPECT_FLOAT_EQ(y, -0.15f);
    EXPECT_FLOAT_EQ(z, -0.25f);
    int n = 0;
    SectionOutlinePoints(1, 2, n);
    ASSERT_EQ(n, 4);
    // Pairs of y and z with z downward, first down the left side; the first corner is not repeated
    // at the end, so n is 4.
    const float want[8] = {0, 0, 0, 0.5f, 0.3f, 0.5f, 0.3f, 0};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(sbcom.outlinePoints[k], want[k], 1e-7) << k;

    // Centroid flag 0: the reference corner is the origin.
    sbcom.centroidReference = 0;
    SectionCentroid(1, y, z);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);

    // One opening of 0.1 x 0.2 takes 13.3 %: the area is marked negative.
    CrossSection& s = sbcom.section(1);
    // Word 2 switches the openings on and word 3 is their number. The net area is 0.15 - 0.1 * 0.2
    // = 0.13; the minus sign is only the mark, so the size is the absolute value.
    s.S(2) = 1.0f;
    s.S(3) = 1.0f;
    s.O(1, 1) = 1.0f;
    s.O(1, 4) = 0.1f;
    s.O(1, 5) = 0.2f;
    EXPECT_NEAR(SectionArea(1), -0.13f, 1e-6);
}

TEST(SectionGeometry, AreasByType) {
    struct Case {
        int type;
        std::initializer_list<float> dims;
        float area;
    };
    // Worked by hand: a slab strip counts per metre of width; the T is its web below the flange,
    // 0.45 x 0.3, plus the flange 1.0 x 0.15; the ring is mean diameter 0.4 times wall 0.1 times
    // pi; the double-T is two flanges of 0.03 and a web of 0.4 x 0.05; the hexagon is six
    // triangles with sides of 0.5, each 0.125 times the sine of 60 degrees.
    const Case cases[] = {
        {1, {0.0f, 0.2f}, 0.2f},
        {3, {0.3f, 0.6f, 0.15f, 1.0f}, 0.45f * 0.3f + 0.15f},
        {5, {0.0f, 0.4f}, 0.4f * 0.4f * 0.7853982f},
        {6, {0.1f, 0.5f}, 0.4f * 0.1f * 3.1415927f},
        {7, {0.3f, 0.3f, 0.6f, 0.1f, 0.1f, 0.05f}, 0.03f + 0.03f + 0.02f},
        {9, {0.0f, 1.0f, 0.0f, 0.0f, 6.0f, 0.0f}, std::sin(6.2831855f / 6.0f) * 6.0f * 0.125f},
    };
    for (const Case& c : cases) {
        ClearPosition();
        SetSection(1, c.type, c.dims);
        EXPECT_NEAR(SectionArea(1), c.area, 1e-6) << "type " << c.type;
    }
}

TEST(SectionGeometry, PolygonInEitherSense) {
    // A rectangle 0.4 x 0.2 entered in both senses: area, centroid and reference offsets do
    // not depend on the sense.
    const float ccw[] = {0, 0, 0.4f, 0, 0.4f, 0.2f, 0, 0.2f, 0, 0};
    const float cw[] = {0, 0, 0, 0.2f, 0.4f, 0.2f, 0.4f, 0, 0, 0};
    float area[2], cy[2], cz[2], y0[2], z0[2];
    for (int sense = 0; sense < 2; ++sense) {
        ClearPosition();
        // Word 4 counts the points with the repeated first one, so four corners need 5; their y
        // and z pairs start at word 5.
        CrossSection& s = SetSection(1, 10, {5.0f});
        for (int k = 0; k < 10; ++k) s.S(5 + k) = sense == 0 ? ccw[k] : cw[k];
        area[sense] = SectionArea(1);
        SectionCentroid(1, cy[sense], cz[sense]);
        Stbfn1(1, y0[sense], z0[sense]);
    }
    // A plain signed sum over the edges would change sign with the sense, so the same positive
    // area both times shows that the sense is evened out.
    EXPECT_NEAR(area[0], 0.08f, 1e-6);
    EXPECT_NEAR(area[1], 0.08f, 1e-6);
    EXPECT_NEAR(cy[0], -0.2f, 1e-6);
    EXPECT_NEAR(cz[0], -0.1f, 1e-6);
    EXPECT_NEAR(cy[1], -0.2f, 1e-6);
    EXPECT_NEAR(cz[1], -0.1f, 1e-6);
    EXPECT_FLOAT_EQ(y0[0], -0.2f);
    EXPECT_FLOAT_EQ(z0[1], -0.1f);
}

TEST(SectionGeometry, InsetCornerPoint) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    int n = 0;
    // This fills the shared corner list that DAJ3YZ works on, so it must come first.
    SectionOutlinePoints(1, 2, n);
    float y = 1, z = 1;
    DAJ3YZ(1, 0.05f, 0.05f, 2, n, y, z);
    EXPECT_FLOAT_EQ(y, 0.05f);
    EXPECT_FLOAT_EQ(z, 0.05f);
    // Unequal distances show which is which: the first is taken from the edge arriving at the
    // corner, here the bottom (0.5 - 0.05 = 0.45), the second from the edge leaving it, here the
    // right side (0.3 - 0.04 = 0.26).
    DAJ3YZ(3, 0.05f, 0.04f, 2, n, y, z);
    EXPECT_FLOAT_EQ(y, 0.26f);
    EXPECT_FLOAT_EQ(z, 0.45f);

    // A corner on its neighbour shows the message box (OK and Cancel; the answer is not used)
    // and gives (0, 0); so does a corner outside the list.
    namespace kw = korvane::window;
    // The process number keeps test processes running at the same time out of each other's log.
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("korvane-geometry-" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    // Entries 2 and 3 are corner 2; moving it onto corner 1 leaves the edge between them without
    // length or direction.
    sbcom.outlinePoints[2] = 0.0f;
    sbcom.outlinePoints[3] = 0.0f;
    float y2 = 1, z2 = 1;
    // The script holds one answer per expected box, used in order: cancel for the first call, ok
    // for the second.
    auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(
        std::vector<std::string>{"answer cancel", "answer ok"}, out);
    kw::programWindow().reset();
    kw::programWindow().run(
        [&] {
            // All four results are nonzero before the calls, so the zeros checked below must have
            // been written by DAJ3YZ.
            DAJ3YZ(1, 0.05f, 0.05f, 2, n, y, z);
            DAJ3YZ(n + 1, 0.05f, 0.05f, 2, n, y2, z2);
            return 0;
        },
        std::move(frontEnd));
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);
    EXPECT_EQ(y2, 0.0f);
    EXPECT_EQ(z2, 0.0f);
    std::ifstream in(out / "headless.log", std::ios::binary);
    std::vector<std::string> boxes;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("message box: ", 0) == 0) boxes.push_back(line);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0],
              "message box: Matrix | !!! ERROR in DAJ3YZ !!! | ok/cancel | answer cancel (script)");
    EXPECT_EQ(boxes[1],
              "message box: Matrix | !!! ERROR in DAJ3YZ !!! | ok/cancel | answer ok (script)");
    std::filesystem::remove_all(out);
}

TEST(SectionGeometry, PointInPolygon) {
    // The ring is closed by repeating its first point, and the count passed to Lkpoin is of
    // floats, not points: 5 points make 10.
    const float square[] = {0, 0, 0, 0.5f, 0.3f, 0.5f, 0.3f, 0, 0, 0};
    struct Case {
        float y, z;
        int result;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 3},   {0.3f, 0.5f, 3},    // corners
        {0.0f, 0.25f, 2},  {0.15f, 0.5f, 2},   // edges
        {0.15f, 0.25f, 1},                     // inside
        {0.5f, 0.25f, 0},  {0.15f, -0.1f, 0},  // beyond the box
    };
    for (const Case& c : cases) {
        int result = -1;
        Lkpoin(square, 10, c.y, c.z, 0.0001f, result);
        EXPECT_EQ(result, c.result) << c.y << ", " << c.z;
    }
    int result = -1;
    // The point lies inside the square, but a single value makes no polygon, so the answer is 0,
    // outside.
    Lkpoin(square, 1, 0.1f, 0.1f, 0.0001f, result);
    EXPECT_EQ(result, 0);
}

TEST(SectionGeometry, BoxCornerCounts) {
    // Patterns by overhangs and walls: (w10, w11, w5 for vertical or inclined walls).
    struct Case {
        float w5, w10, w11;
        int corners;
    };
    // Each count includes the 4 corners of the cell. Walls are vertical when both slab widths less
    // twice their overhangs agree: 1.4 - 2 * 0.2 = 1.0 matches the top, while 0.8 - 2 * 0.2 = 0.4
    // does not. A wall that runs straight on into a slab's side leaves no corner there, which is
    // why the full outline of 12 shrinks to 10, 8 or 4.
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 8},   // 1: no overhangs, vertical walls
        {0.6f, 0.0f, 0.0f, 12},  // 2: inclined walls
        {1.4f, 0.0f, 0.2f, 12},  // 4: bottom overhang, vertical walls
        {0.8f, 0.0f, 0.2f, 14},  // 8: bottom overhang, inclined walls
        {0.6f, 0.2f, 0.0f, 12},  // 16: top overhang, vertical walls
        {1.2f, 0.2f, 0.0f, 14},  // 32: top overhang, inclined walls
        {1.0f, 0.2f, 0.2f, 16},  // 64: both overhangs
    };
    for (const Case& c : cases) {
        ClearPosition();
        SetSection(1, 8, {1.0f, c.w5, 1.0f, 0.2f, 0.2f, 0.1f, c.w10, c.w11});
        int n = 0;
        SectionOutlinePoints(1, 8, n);
        EXPECT_EQ(n, c.corners) << "w5 " << c.w5 << " w10 " << c.w10 << " w11 " << c.w11;
    }
}

TEST(SectionGeometry, DirectionsMirrorsAndGroups) {
    float a = 7.0f;
    // The 7 lies outside the range of angles, so it can only survive if the call writes nothing.
    Zisuhl(1, 1, 1, 1, a);
    EXPECT_EQ(a, 7.0f);  // a zero-length segment leaves the angle
    Zisuhl(0, 0, 0, 1, a);
    EXPECT_FLOAT_EQ(a, 1.5707964f);
    Zisuhl(0, 0, -1, 0, a);
    EXPECT_FLOAT_EQ(a, 3.1415927f);
    Zisuhl(0, 0, 1, -1, a);
    // Angles run from 0 up to a full turn: where atan2 would give -45 degrees, 315 is expected.
    EXPECT_FLOAT_EQ(a, 3.1415927f * 1.75f);
    Zisuhl(0, 0, -1, -1, a);
    EXPECT_FLOAT_EQ(a, 3.1415927f * 1.25f);

    // Mirroring about the centroid with its turned sign: the new y is 2 * 0.15 - 0.1 = 0.2 for
    // code 2, the new z is 2 * 0.25 - 0.2 = 0.3 for code 3.
    float y = 0.1f, z = 0.2f;
    stbfn3(2, 1, y, z, -0.15f, -0.25f);
    EXPECT_FLOAT_EQ(y, 0.2f);
    stbfn3(3, 0, y, z, -0.15f, -0.25f);
    EXPECT_FLOAT_EQ(z, 0.3f);

    EXPECT_TRUE(SectionClassMatch(1, 2, 1));
    EXPECT_TRUE(SectionClassMatch(4, 2, 2));
    EXPECT_TRUE(SectionClassMatch(5, 6, 3));
    // Only the second argument differs from the accepted (4, 2, 2), so the refusal hangs on it
    // alone.
    EXPECT_FALSE(SectionClassMatch(4, 5, 2));
    EXPECT_TRUE(SectionClassMatch(8, 1, 4));
}

}  // namespace
