// Outlines of the fixed types, the outline list of the inside checks, corner number places,
// corner inset points and line intersections.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"
#include "section_fixture.h"

namespace {

constexpr float kPi = 3.1415927f;

struct Xy {
    float x, y;
};

struct Picture {
    float X[kFixedOutlinePoints]{}, Y[kFixedOutlinePoints]{};
    float XH[kInnerOutlinePoints]{}, YH[kInnerOutlinePoints]{};
    int n = -1;
    float x0 = 10, y0 = 20, w = 200, h = 100;
};

Picture Draw(int spacing = 7) {
    Picture p;
    Sbpr1(p.X, p.Y, p.XH, p.YH, spacing, p.n, p.x0, p.y0, p.w, p.h, 1);
    return p;
}

void ExpectOutline(const float* X, const float* Y, int n, const std::vector<Xy>& want,
                   const char* what) {
    ASSERT_EQ(n, static_cast<int>(want.size())) << what;
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(X[k], want[static_cast<std::size_t>(k)].x, 1e-6) << what << " point " << k + 1;
        EXPECT_NEAR(Y[k], want[static_cast<std::size_t>(k)].y, 1e-6) << what << " point " << k + 1;
    }
}

TEST(FixedOutline, PointsOfEachTypeClockwiseFromTheOrigin) {
    struct Case {
        int type;
        std::vector<float> dims;  // words 4 ...
        std::vector<Xy> points;
    };
    const std::vector<Case> cases = {
        {1, {0, 0.2f}, {{0, 0}, {1, 0}, {1, -0.2f}, {0, -0.2f}, {0, 0}}},
        {2, {0.3f, 0.5f}, {{0, 0}, {0.3f, 0}, {0.3f, -0.5f}, {0, -0.5f}, {0, 0}}},
        // T with the flange on top: web 0.3, depth 0.6, flange 0.15 x 0.8.
        {3,
         {0.3f, 0.6f, 0.15f, 0.8f},
         {{0, 0},
          {0.8f, 0},
          {0.8f, -0.15f},
          {0.55f, -0.15f},
          {0.55f, -0.6f},
          {0.25f, -0.6f},
          {0.25f, -0.15f},
          {0, -0.15f},
          {0, 0}}},
        {4,
         {0.3f, 0.6f, 0.15f, 0.8f},
         {{0, 0},
          {0.3f, 0},
          {0.3f, -0.45f},
          {0.55f, -0.45f},
          {0.55f, -0.6f},
          {-0.25f, -0.6f},
          {-0.25f, -0.45f},
          {0, -0.45f},
          {0, 0}}},
        // I: flanges 0.6 x 0.1 and 0.4 x 0.2, depth 1.0, web 0.2.
        {7,
         {0.6f, 0.4f, 1.0f, 0.1f, 0.2f, 0.2f},
         {{0, 0},
          {0.6f, 0},
          {0.6f, -0.1f},
          {0.4f, -0.1f},
          {0.4f, -0.8f},
          {0.5f, -0.8f},
          {0.5f, -1.0f},
          {0.1f, -1.0f},
          {0.1f, -0.8f},
          {0.2f, -0.8f},
          {0.2f, -0.1f},
          {0, -0.1f},
          {0, 0}}},
    };
    for (const Case& c : cases) {
        ClearPosition();
        CrossSection& s = SetSection(1, c.type, {});
        for (std::size_t k = 0; k < c.dims.size(); ++k) s.S(4 + static_cast<int>(k)) = c.dims[k];
        const Picture p = Draw();
        ExpectOutline(p.X, p.Y, p.n, c.points, "type");
    }

    // A rectangle turned by 30 degrees keeps corner 1 at the origin and turns clockwise.
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f, 0, 0, 0, 30.0f});
    const Picture p = Draw();
    ASSERT_EQ(p.n, 5);
    EXPECT_EQ(p.X[0], 0.0f);
    EXPECT_EQ(p.Y[0], 0.0f);
    EXPECT_NEAR(p.X[1], 0.3f * std::cos(kPi / 6), 1e-6);
    EXPECT_NEAR(p.Y[1], -0.3f * std::sin(kPi / 6), 1e-6);
    EXPECT_NEAR(p.X[3], -0.5f * std::sin(kPi / 6), 1e-6);
    EXPECT_NEAR(p.Y[3], -0.5f * std::cos(kPi / 6), 1e-6);
    EXPECT_NEAR(std::hypot(p.X[2] - p.X[1], p.Y[2] - p.Y[1]), 0.5f, 1e-6);
}

TEST(FixedOutline, RoomForDimensionLinesAndTypesWithoutFixedOutline) {
    struct Case {
        int type;
        float s10, s11;
        float x0, y0, w, h;  // after spacing 7 from (10, 20, 200, 100)
    };
    const Case cases[] = {
        {1, 0, 0, 10, 27, 193, 93},       {2, 0, 0, 10, 27, 193, 93}, {3, 0, 0, 17, 27, 186, 86},
        {7, 0, 0, 17, 27, 186, 86},       {8, 0, 0, 17, 27, 186, 86}, {8, 0.1f, 0, 17, 27, 186, 79},
        {8, 0.1f, 0.1f, 17, 34, 186, 72},
    };
    for (const Case& c : cases) {
        ClearPosition();
        SetSection(1, c.type, {0.8f, 0.6f, 1.0f, 0.2f, 0.2f, 0.15f, c.s10, c.s11});
        const Picture p = Draw();
        EXPECT_EQ(p.x0, c.x0) << c.type;
        EXPECT_EQ(p.y0, c.y0) << c.type;
        EXPECT_EQ(p.w, c.w) << c.type;
        EXPECT_EQ(p.h, c.h) << c.type;
    }
    // Circle, ring, regular and general polygon: only point 1, nothing else touched.
    for (int type : {5, 6, 9, 10}) {
        ClearPosition();
        SetSection(1, type, {0.1f, 0.5f, 0, 0, 6.0f});
        Picture p;
        p.X[0] = p.Y[0] = 9.0f;
        p.XH[0] = 4.0f;
        Sbprp(p.X, p.Y, p.XH, p.YH, 7, p.n, p.x0, p.y0, p.w, p.h, 1);
        EXPECT_EQ(p.X[0], 0.0f);
        EXPECT_EQ(p.Y[0], 0.0f);
        EXPECT_EQ(p.n, -1);
        EXPECT_EQ(p.XH[0], 4.0f);
        EXPECT_EQ(p.x0, 10.0f);
        EXPECT_EQ(p.h, 100.0f);
    }
}

TEST(FixedOutline, BoxCornersRemovedAndItsCell) {
    // Box 1.0 / 0.6 wide, 1.0 deep, slabs 0.2, walls 0.15, overhangs 0.1 and 0.05: all 13
    // points and the cell between the inclined walls.
    ClearPosition();
    SetSection(1, 8, {1.0f, 0.6f, 1.0f, 0.2f, 0.2f, 0.15f, 0.1f, 0.05f});
    Picture p = Draw();
    ExpectOutline(p.X, p.Y, p.n,
                  {{0, 0},
                   {1, 0},
                   {1, -0.2f},
                   {0.9f, -0.2f},
                   {0.75f, -0.8f},
                   {0.8f, -0.8f},
                   {0.8f, -1},
                   {0.2f, -1},
                   {0.2f, -0.8f},
                   {0.25f, -0.8f},
                   {0.1f, -0.2f},
                   {0, -0.2f},
                   {0, 0}},
                  "full box");
    const float e = 0.15f / std::sin(std::atan(0.6f / 0.15f));
    ExpectOutline(p.XH, p.YH, 5,
                  {{0.1f + e, -0.2f},
                   {0.25f + e, -0.8f},
                   {0.75f - e, -0.8f},
                   {0.9f - e, -0.2f},
                   {0.1f + e, -0.2f}},
                  "cell");

    // No overhangs and equal slabs: the 5-point rectangle with the rectangular cell inside.
    ClearPosition();
    SetSection(1, 8, {0.8f, 0.8f, 1.0f, 0.2f, 0.25f, 0.15f, 0, 0});
    p = Draw();
    ExpectOutline(p.X, p.Y, p.n, {{0, 0}, {0.8f, 0}, {0.8f, -1}, {0, -1}, {0, 0}}, "rectangle");
    ExpectOutline(
        p.XH, p.YH, 5,
        {{0.15f, -0.2f}, {0.15f, -0.75f}, {0.65f, -0.75f}, {0.65f, -0.2f}, {0.15f, -0.2f}},
        "rectangular cell");

    // No top overhang and walls that continue the top slab's sides straight down: that corner
    // and its mirror corner go, 9 points.
    ClearPosition();
    SetSection(1, 8, {0.6f, 1.0f, 1.0f, 0.2f, 0.2f, 0.15f, 0, 0.2f});
    p = Draw();
    ExpectOutline(p.X, p.Y, p.n,
                  {{0, 0},
                   {0.6f, 0},
                   {0.6f, -0.8f},
                   {0.8f, -0.8f},
                   {0.8f, -1},
                   {-0.2f, -1},
                   {-0.2f, -0.8f},
                   {0, -0.8f},
                   {0, 0}},
                  "straight walls");

    // The same with the bottom: walls that run straight into the bottom slab's sides.
    ClearPosition();
    SetSection(1, 8, {1.0f, 0.6f, 1.0f, 0.2f, 0.2f, 0.15f, 0.2f, 0});
    p = Draw();
    ExpectOutline(p.X, p.Y, p.n,
                  {{0, 0},
                   {1, 0},
                   {1, -0.2f},
                   {0.8f, -0.2f},
                   {0.8f, -1},
                   {0.2f, -1},
                   {0.2f, -0.2f},
                   {0, -0.2f},
                   {0, 0}},
                  "straight walls below");
}

TEST(FixedOutline, BoxCellAgreesWithTheCalculationForWallsLeaningEitherWay) {
    // The cell's top corners lie the horizontal wall width in from the walls' outer faces, as
    // in the calculation's outline, whether the box widens downward or upward.
    for (const float bottom : {1.2f, 0.4f, 0.6f}) {
        ClearPosition();
        SetSection(1, 8, {0.6f, bottom, 1.0f, 0.2f, 0.2f, 0.1f, 0, 0});
        const Picture p = Draw();
        int n = 0;
        SectionOutlinePoints(1, 8, n);
        ASSERT_GE(n, 4);
        // The calculation's cell: (top left, top right, bottom right, bottom left), z down.
        const float* cell = &sbcom.outlinePoints[2 * (n - 4)];
        EXPECT_NEAR(p.XH[0], cell[0], 1e-5) << bottom;
        EXPECT_NEAR(p.YH[0], -cell[1], 1e-5) << bottom;
        EXPECT_NEAR(p.XH[3], cell[2], 1e-5) << bottom;
        EXPECT_NEAR(p.XH[2], cell[4], 1e-5) << bottom;
        EXPECT_NEAR(p.XH[1], cell[6], 1e-5) << bottom;
        EXPECT_NEAR(p.YH[1], -cell[7], 1e-5) << bottom;
    }
}

TEST(OutlineList, CalculationCornersWithZNegatedAndClosed) {
    // For the fixed types and the regular polygon the list is the calculation's corner list
    // with z negated, counter-clockwise from the origin, closed.
    struct Case {
        int type;
        std::vector<float> dims;
    };
    const std::vector<Case> cases = {
        {1, {0, 0.25f}},
        {2, {0.3f, 0.5f}},
        {2, {0.3f, 0.5f, 0, 0, 0, 30.0f}},
        {2, {0.3f, 0.5f, 0, 0, 0, -75.0f}},
        {3, {0.3f, 0.6f, 0.15f, 0.8f}},
        {4, {0.3f, 0.6f, 0.15f, 0.8f}},
        {7, {0.6f, 0.4f, 1.0f, 0.1f, 0.2f, 0.2f}},
        {8, {1.0f, 0.6f, 1.0f, 0.2f, 0.2f, 0.15f, 0.1f, 0.05f}},
        {9, {0, 0.5f, 0, 0, 6.0f, 0}},
        {9, {0, 0.5f, 0, 0, 6.0f, 30.0f}},
        {9, {0, 0.5f, 0, 0, 6.0f, 10.0f}},
        {9, {0, 0.5f, 0, 0, 7.0f, 0}},
        {9, {0, 0.5f, 0, 0, 7.0f, 40.0f}},
        {9, {0, 0.5f, 0, 0, 12.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        ClearPosition();
        CrossSection& s = SetSection(1, c.type, {});
        for (std::size_t k = 0; k < c.dims.size(); ++k) s.S(4 + static_cast<int>(k)) = c.dims[k];
        float list[2 * kOutlineListPoints];
        float iy[kInnerOutlinePoints] = {}, iz[kInnerOutlinePoints] = {};
        int n = -1;
        Sbm4p(list, iy, iz, n, 1);
        int m = 0;
        SectionOutlinePoints(1, c.type, m);
        const int outer = c.type == 8 ? m - 4 : m;
        const std::string what =
            "type " + std::to_string(c.type) + " angle " + std::to_string(s.S(9));
        ASSERT_EQ(n, outer) << what;
        EXPECT_EQ(list[0], 0.0f) << what;
        EXPECT_EQ(list[1], 0.0f) << what;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(list[2 * k], sbcom.outlinePoints[2 * k], 2e-6)
                << what << " corner " << k + 1;
            EXPECT_NEAR(list[2 * k + 1], -sbcom.outlinePoints[2 * k + 1], 2e-6)
                << what << " corner " << k + 1;
        }
        EXPECT_EQ(list[2 * n], list[0]) << what;
        EXPECT_EQ(list[2 * n + 1], list[1]) << what;
        if (c.type == 8) {
            // The cell clockwise: top left, top right, bottom right, bottom left, top left.
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(iy[k], sbcom.outlinePoints[2 * (outer + k)], 1e-5) << k;
                EXPECT_NEAR(iz[k], -sbcom.outlinePoints[2 * (outer + k) + 1], 1e-5) << k;
            }
            EXPECT_EQ(iy[4], iy[0]);
            EXPECT_EQ(iz[4], iz[0]);
        }
    }
}

TEST(OutlineList, PolygonKeepsItsOrderAndCircleHasNoCorners) {
    ClearPosition();
    CrossSection& s = SetSection(1, 10, {4.0f});
    const float pts[] = {0.1f, 0.1f, 0.1f, 0.5f, 0.4f, 0.3f, 0.1f, 0.1f};
    for (int k = 0; k < 8; ++k) s.S(5 + k) = pts[k];
    float list[2 * kOutlineListPoints];
    float iy[kInnerOutlinePoints] = {7}, iz[kInnerOutlinePoints] = {7};
    int n = 0;
    Sbm4p(list, iy, iz, n, 1);
    ASSERT_EQ(n, 3);
    const float want[] = {0.1f, -0.1f, 0.1f, -0.5f, 0.4f, -0.3f, 0.1f, -0.1f};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(list[k], want[k]) << k;
    EXPECT_EQ(iy[0], 7.0f);  // no cell for other types

    for (int type : {5, 6}) {
        SetSection(1, type, {0.1f, 0.5f});
        n = 9;
        Sbm4p(list, iy, iz, n, 1);
        EXPECT_EQ(n, 0);
    }
}

TEST(CornerLabels, SquareLabelsOnTheDiagonalsOutside) {
    // A counter-clockwise unit square; the centre of each two-character label lies on the
    // corner's diagonal, D beyond the corner.
    float X[5] = {0, 1, 1, 0, 0}, Y[5] = {0, 0, 1, 1, 0};
    const float cw = 1.5f, ch = 2.0f;
    const int gap = 2;
    Zibo1(X, Y, cw, ch, gap, 5);
    const float D = std::sqrt(ch * ch + 4 * cw * cw) / 2 + gap;
    const float r = D / std::sqrt(2.0f);
    const Xy want[4] = {{-r, -r}, {1 + r, -r}, {1 + r, 1 + r}, {-r, 1 + r}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(X[k] + 2.54f * cw, want[k].x, 1e-5) << k;
        EXPECT_NEAR(Y[k] + 2.54f * ch / 2, want[k].y, 1e-5) << k;
    }

    // The screen twin gives the same; a re-entrant corner gets its label outside as well.
    float U[7] = {0, 2, 2, 1, 1, 0, 0}, V[7] = {0, 0, 2, 2, 1, 1, 0};
    Zibop(U, V, cw, ch, 0, 7);
    const float d = std::sqrt(ch * ch + 4 * cw * cw) / 2 / std::sqrt(2.0f);
    EXPECT_NEAR(U[4] + 2.54f * cw, 1 - d, 1e-5);  // corner (1, 1), the notch
    EXPECT_NEAR(V[4] + 2.54f * ch / 2, 1 + d, 1e-5);
}

// Distance of (x, y) to the left of the line through a with direction towards b.
float LeftDistance(Xy a, Xy b, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    return (dx * (y - a.y) - dy * (x - a.x)) / std::hypot(dx, dy);
}

TEST(CornerInset, PointAtTheDistanceFromBothEdges) {
    struct Case {
        Xy Q, P, R;
        float d, f;
    };
    const Case cases[] = {
        {{0, 1}, {0, 0}, {1, 0}, 0.05f, 1.0f},        // vertical then horizontal
        {{1, 0}, {1, 1}, {0, 1}, 0.1f, 2.0f},         // vertical then horizontal, doubled
        {{0, 0}, {1, 0}, {1.5f, 1}, 0.1f, 1.0f},      // horizontal then oblique
        {{0.2f, 1}, {0, 0}, {1, 0.3f}, 0.05f, 1.0f},  // oblique then oblique
        {{0.5f, 2}, {0, 0}, {1, 0}, 0.2f, 1.0f},      // oblique then horizontal
        {{1, -1}, {1, 0}, {0.2f, 0.9f}, 0.1f, 1.0f},  // vertical then oblique
        {{0, 0}, {1, 0.6f}, {1, 2}, 0.1f, 1.0f},      // oblique then vertical
        {{0, 0}, {1, 0}, {1, 1}, 0.1f, -1.0f},        // to the right with a negative factor
    };
    for (const Case& c : cases) {
        float x, y;
        Sbpom(c.P.x, c.P.y, c.Q.x, c.Q.y, c.R.x, c.R.y, c.d, c.f, x, y);
        EXPECT_NEAR(LeftDistance(c.Q, c.P, x, y), c.d * c.f, 1e-4) << c.P.x << " " << c.P.y;
        EXPECT_NEAR(LeftDistance(c.P, c.R, x, y), c.d * c.f, 1e-4) << c.P.x << " " << c.P.y;
        float u, v;
        EdgeOffsetPointScreen(c.P.x, c.P.y, c.Q.x, c.Q.y, c.R.x, c.R.y, c.d, c.f, u, v);
        EXPECT_EQ(u, x);
        EXPECT_EQ(v, y);
    }
    // Distance 0 gives the corner; collinear edges give the corner moved off the edge.
    float x, y;
    Sbpom(0.3f, 0.2f, 0, 0, 1, 0.5f, 0, 1, x, y);
    EXPECT_NEAR(x, 0.3f, 1e-6);
    EXPECT_NEAR(y, 0.2f, 1e-6);
    Sbpom(1, 0, 0, 0, 2, 0, 0.1f, 1, x, y);
    EXPECT_NEAR(x, 1.0f, 1e-6);
    EXPECT_NEAR(y, 0.1f, 1e-6);
    Sbpom(1, 1, 1, 0, 1, 2, 0.1f, 1, x, y);
    EXPECT_NEAR(x, 0.9f, 1e-6);
    EXPECT_NEAR(y, 1.0f, 1e-6);
}

TEST(LineIntersection, AxisLinesObliqueLinesAndParallels) {
    float x = 0.2f, y = 0.3f;
    // Through (0.2, 0.3) vertically, and horizontally through the point 0.5 above it.
    LineIntersectionList(x, y, kPi / 2, 0, kPi / 2, 0.5f, x, y);
    EXPECT_NEAR(x, 0.2f, 1e-6);
    EXPECT_NEAR(y, 0.8f, 1e-6);
    // Along 45 degrees from the origin and vertically through (1, 0).
    LineIntersectionScreen(0, 0, kPi / 4, 3 * kPi / 2, 0, 1.0f, x, y);
    EXPECT_NEAR(x, 1.0f, 1e-5);
    EXPECT_NEAR(y, 1.0f, 1e-5);
    // Two oblique lines: y = x and y = -x + 2 through (2, 0).
    LineIntersectionList(0, 0, kPi / 4, 3 * kPi / 4, 0, 2.0f, x, y);
    EXPECT_NEAR(x, 1.0f, 1e-5);
    EXPECT_NEAR(y, 1.0f, 1e-5);
    // Parallel: the moved point.
    LineIntersectionList(0, 0, 0.5f, 0.5f, 0.5f + kPi / 2, 0.3f, x, y);
    EXPECT_NEAR(x, 0.3f * std::cos(0.5f + kPi / 2), 1e-6);
    EXPECT_NEAR(y, 0.3f * std::sin(0.5f + kPi / 2), 1e-6);
}

}  // namespace
