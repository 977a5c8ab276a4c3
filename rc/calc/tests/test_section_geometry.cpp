// Point lists of the section shapes, section values, the cut at a line and Rsbget's reinforcement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "lib/project/record_store.h"
#include "rc/calc/angle_cache.h"
#include "rc/calc/comm1.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/section_geometry.h"
#include "rc/calc/section_values.h"

namespace {

float Packed(int a, int b) {
    float c = 0.0f;
    Mseqir(c, a, b);
    return c;
}

// A geometry element built from sub-shapes: header (kind, n) and data words.
struct Geometry {
    std::vector<float> words;
    int count = 0;
    void Add(int kind, int n, std::vector<float> data) {
        words.push_back(Packed(kind, n));
        words.insert(words.end(), data.begin(), data.end());
        ++count;
    }
};

// A section-values record that takes the sub-shapes 1 .. n.
std::vector<float> ValuesRecord(int n) {
    std::vector<float> v(15 + n, 0.0f);
    v[14] = float(n);
    for (int i = 1; i <= n; ++i) v[14 + i] = float(i);
    return v;
}

struct Points {
    float Y[kPolMax] = {}, Z[kPolMax] = {};
    int count = 0, kind = 0, data = 0;
};

Points Build(const Geometry& g) {
    Points p;
    const std::vector<float> v = ValuesRecord(g.count);
    Rsqum(g.words.data(), v.data(), g.count, p.Y, p.Z, p.count, p.kind, p.data);
    return p;
}

TEST(SectionValues, RectangleCounterclockwiseAndClockwise) {
    Geometry g;
    g.Add(2, 6, {0.0f, 0.0f, 0.0f, 0.3f, 0.5f});
    Points p = Build(g);
    ASSERT_EQ(p.count, 4);
    EXPECT_EQ(p.kind, 2);
    const float expY[4] = {0.0f, 0.3f, 0.3f, 0.0f}, expZ[4] = {0.0f, 0.0f, 0.5f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(p.Y[i], expY[i], 1e-7);
        EXPECT_NEAR(p.Z[i], expZ[i], 1e-7);
    }
    float v[14];
    Rsqall(v, p.Y, p.Z, p.count);
    const float expected[14] = {0.15f, 0.0375f,   0.0225f, 0.0125f,   0.005625f, 0.0045f,   0.15f,
                                0.25f, 0.003125f, 0.0f,    0.001125f, 0.003125f, 0.001125f, 0.0f};
    for (int k = 0; k < 14; ++k) EXPECT_NEAR(v[k], expected[k], 2e-7) << "value " << k + 1;

    // Clockwise: every integral changes sign, the centroid stays where it is.
    float ry[5], rz[5];
    for (int i = 0; i < 4; ++i) {
        ry[i] = p.Y[3 - i];
        rz[i] = p.Z[3 - i];
    }
    float w[14];
    Rsqall(w, ry, rz, 4);
    for (int k : {kA, kSY, kSZ, kRIY, kRIYZ, kRIZ, kRIYS, kRIZS})
        EXPECT_NEAR(w[k], -expected[k], 2e-7) << "value " << k + 1;
    EXPECT_NEAR(w[kYQS], 0.15f, 1e-7);
    EXPECT_NEAR(w[kZQS], 0.25f, 1e-7);
}

TEST(SectionValues, CentredRectangleHasItsCentroidAtTheOrigin) {
    Geometry g;
    g.Add(2, 6, {-0.15f, -0.25f, 0.0f, 0.3f, 0.5f});
    Points p = Build(g);
    float v[14];
    Rsqall(v, p.Y, p.Z, p.count);
    EXPECT_NEAR(v[kA], 0.15f, 1e-7);
    EXPECT_NEAR(v[kSY], 0.0f, 1e-7);
    EXPECT_NEAR(v[kSZ], 0.0f, 1e-7);
    EXPECT_NEAR(v[kRIYS], 0.003125f, 1e-7);
    EXPECT_NEAR(v[kRIZS], 0.001125f, 1e-7);
    EXPECT_NEAR(v[kWINK], 0.0f, 1e-7);
}

TEST(SectionGeometry, HolesAndRingsJoinedByBridges) {
    // Rectangle with a circular hole: 4 + bridge + 36 + repeated first hole point.
    Geometry g;
    g.Add(2, 6, {0.0f, 0.0f, 0.0f, 0.3f, 0.5f});
    g.Add(-3, 5, {0.15f, 0.25f, 0.05f, 0.0f});
    Points p = Build(g);
    EXPECT_EQ(p.count, 42);
    EXPECT_EQ(p.kind, 2);
    EXPECT_FLOAT_EQ(p.Y[4], 0.0f);  // bridge back to point 1
    EXPECT_FLOAT_EQ(p.Y[5], p.Y[41]);
    float v[14];
    Rsqall(v, p.Y, p.Z, p.count);
    const float hole = 3.1415927f * 0.05f * 0.05f;
    EXPECT_NEAR(v[kA], 0.15f - hole, 1e-4);  // 36-gon, a little smaller than the circle
    EXPECT_NEAR(v[kZQS], 0.25f, 1e-6);

    // Ring: 36 outer points, bridge, 36 inner points and the repeated first inner point.
    Geometry r;
    r.Add(3, 5, {0.0f, 0.0f, 0.4f, 0.3f});
    Points q = Build(r);
    EXPECT_EQ(q.count, 74);
    EXPECT_EQ(q.kind, 3);
    ResetComm1();
    std::vector<float> values = ValuesRecord(1);
    const float cut[6] = {0.1f, Packed(1, 1), Packed(1, 0), 0, 0, 0};
    float concretes[16] = {};
    concretes[15] = Packed(7, 0);
    const int counts[20] = {1, 1, 1, 1};
    const int starts[10] = {1}, cstarts[2] = {1, 17};
    const int none[30] = {};
    int cpos, ls[kBarMax], bs[kBarMax], cs[kBarMax], rs, kind;
    Rsbget(cut, values.data(), r.words.data(), concretes, r.words.data(), 0, counts, starts,
           cstarts, none, none, none, none, cpos, ls, bs, cs, rs, kind);
    EXPECT_EQ(comm1.NPOL, 74);
    EXPECT_FLOAT_EQ(comm1.RA, 0.4f);
    EXPECT_FLOAT_EQ(comm1.RI, 0.3f);
    EXPECT_EQ(comm1.ART, 1);  // a law code above 4 counts as 1
    EXPECT_EQ(comm1.NPB, 1);
    EXPECT_EQ(comm1.IBEW, 0);
    EXPECT_NE(values[0], 0.0f);  // the section values were computed into the record
}

TEST(SectionGeometry, ShapesOfTheOtherKinds) {
    struct Case {
        int kind, n;
        std::vector<float> data;
        int points;
        float area;
    };
    const Case cases[] = {
        {6, 0, {0.0f, 0.0f, 1.0f, 0.2f}, 4, 0.2f},                            // slab strip
        {4, 0, {0.0f, 0.0f, 1.0f, 0.3f, 0.6f, 0.2f}, 8, 0.2f + 0.3f * 0.4f},  // T, flange below
        {4, 0, {0.0f, 0.0f, 0.3f, 1.0f, 0.6f, 0.2f}, 8, 0.2f + 0.3f * 0.4f},  // turned T
        {7, 0, {0.0f, 0.0f, 0.4f, 0.3f, 0.8f, 0.1f, 0.1f, 0.05f}, 12, 0.04f + 0.03f + 0.03f},
        {8, 6, {1.0f, 0.0f, 0.0f}, 6, 2.598076f},  // hexagon
        // Box: 8 outer points and the cell (bridge + 5); each overhang adds two points.
        {5, 0, {0, 0, 1.0f, 1.0f, 1.0f, 0.2f, 0.2f, 0.2f, 0, 0}, 14, 1.0f - 0.6f * 0.6f},  // box
        {5, 0, {0, 0, 1.4f, 1.4f, 1.0f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 18, 0.0f},  // with overhangs
    };
    for (const Case& c : cases) {
        Geometry g;
        g.Add(c.kind, c.n, c.data);
        Points p = Build(g);
        EXPECT_EQ(p.count, c.points) << "kind " << c.kind;
        float v[14];
        Rsqall(v, p.Y, p.Z, p.count);
        if (c.area > 0.0f)
            EXPECT_NEAR(v[kA], c.area, 1e-5) << "kind " << c.kind;
        else
            EXPECT_GT(v[kA], 0.0f);
    }
}

TEST(SectionGeometry, TurnedTIsTheSameTeeRotatedAboutItsCorner) {
    Geometry up, down;
    up.Add(4, 0, {0.0f, 0.0f, 1.0f, 0.3f, 0.6f, 0.2f});
    down.Add(4, 0, {0.0f, 0.0f, 0.3f, 1.0f, 0.6f, 0.2f});
    Points a = Build(up), b = Build(down);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(b.Y[i], -a.Y[i], 1e-6);
        EXPECT_NEAR(b.Z[i], -a.Z[i], 1e-6);
    }
}

TEST(SectionGeometry, PointListsNeverWrittenPastTheirCapacity) {
    // A polygon of more corners than the list holds: counted, not written.
    Geometry g;
    std::vector<float> d;
    for (int i = 0; i < 400; ++i) {
        d.push_back(std::cos(float(i) * 0.0157f));
        d.push_back(std::sin(float(i) * 0.0157f));
    }
    g.Add(1, 400, d);
    Points p = Build(g);
    EXPECT_EQ(p.count, 400);  // the caller sees that the section does not fit
}

TEST(SectionGeometry, BarCirclesAndSingleBars) {
    // Circle section r = 0.3 with 3 single bars and 2 bar circles: NBAR 27, circle bars 4 to 27.
    Geometry g;
    g.Add(3, 5, {0.0f, 0.0f, 0.3f, 0.0f});
    std::vector<float> work = g.words;
    const int barsPos = int(work.size()) + 1;
    work.push_back(Packed(1, 3));
    for (int i = 0; i < 3; ++i)
        for (float w : {0.1f * float(i), 0.0f, 1e-4f, 2e-4f, 1.5e-4f, Packed(2, 3), 1.0f})
            work.push_back(w);
    const int circlesPos = int(work.size()) + 1;
    work.push_back(Packed(3, 2));
    for (float w :
         {0.25f, 1e-4f, 2e-4f, 3e-4f, Packed(1, 0), 0.2f, 1e-4f, 2e-4f, 6e-4f, Packed(2, 0)})
        work.push_back(w);
    const int ratioPos = int(work.size()) + 1;
    work.push_back(Packed(4, 1));
    for (float w : {0.5f, 2.0f, 1.0f, Packed(2, 0)}) work.push_back(w);

    std::vector<float> values = ValuesRecord(1);
    const float cut[6] = {0.1f, Packed(2, 1), Packed(1, 1), 0, 0, 0};
    float concretes[32] = {};
    concretes[15] = Packed(2, 1);
    const int counts[20] = {1, 1, 1, 1};
    const int starts[10] = {1}, cstarts[2] = {1, 17};
    int bars[30] = {barsPos}, circles[30] = {circlesPos}, none[30] = {}, ratios[30] = {ratioPos};
    int cpos, ls[kBarMax], bs[kBarMax], cs[kBarMax], rs, kind;
    ResetComm1();
    Rsbget(cut, values.data(), work.data(), concretes, work.data(), 0, counts, starts, cstarts,
           bars, none, circles, none, cpos, ls, bs, cs, rs, kind);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(comm1.NBAR, 27);
    EXPECT_EQ(comm1.NKREIS, 2);
    EXPECT_EQ(comm1.IBEW, 1);
    EXPECT_EQ(comm1.ART, 2);
    EXPECT_EQ(comm1.IRGB[0], 3);
    EXPECT_EQ(bs[0], 2);
    for (int j = 3; j < 27; ++j) EXPECT_EQ(comm1.IRGB[j], 1) << j;
    EXPECT_EQ(bs[3], 1);
    EXPECT_EQ(bs[15], 2);
    EXPECT_NEAR(comm1.YBAR[3], 0.25f, 1e-6);  // first bar of circle 1 at angle 0
    EXPECT_NEAR(comm1.YBAR[15], 0.2f, 1e-6);  // first bar of circle 2
    EXPECT_NEAR(comm1.AS[3], 3e-4f * 0.25f * 6.283185f / 12.0f, 1e-9);
    EXPECT_EQ(cs[0], 1);
    EXPECT_EQ(cs[1], 2);

    // Only the ratio record: IBEW 2 with its three values.
    ResetComm1();
    Rsbget(cut, values.data(), work.data(), concretes, work.data(), 0, counts, starts, cstarts,
           none, none, none, ratios, cpos, ls, bs, cs, rs, kind);
    EXPECT_EQ(comm1.IBEW, 2);
    EXPECT_FLOAT_EQ(comm1.BGRAD, 1.0f);
    EXPECT_FLOAT_EQ(comm1.BGMAX, 2.0f);
    EXPECT_EQ(rs, 2);
}

TEST(PolygonClip, RectangleCutAtAHorizontalAxis) {
    float y[5] = {0.0f, 0.3f, 0.3f, 0.0f, 0.0f}, z[5] = {0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
    float yc[11], zc[11], yt[11], zt[11];
    int npc = 0, npt = 0;
    Rszpon(4, y, z, npc, yc, zc, npt, yt, zt, 1.5707963f, 0.25f);
    ASSERT_EQ(npc, 4);
    EXPECT_EQ(npt, 4);
    const float ey[5] = {0.3f, 0.3f, 0.0f, 0.0f, 0.3f}, ez[5] = {0.25f, 0.5f, 0.5f, 0.25f, 0.25f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(yc[i], ey[i], 1e-6) << i;
        EXPECT_NEAR(zc[i], ez[i], 1e-6) << i;
    }
    // A line that misses the section puts every corner on one side.
    Rszpon(4, y, z, npc, yc, zc, npt, yt, zt, 1.5707963f, 2.0f);
    EXPECT_EQ(npc, 0);
    EXPECT_EQ(npt, 4);

    float w = 0.0f;
    Rsbzbr(4, y, z, 0.0f, 0.15f, w);
    EXPECT_NEAR(w, 0.5f, 1e-6);
}

TEST(PolygonClip, SegmentIntersectionCases) {
    struct Case {
        float y1, z1, y2, z2, phi, p;
        int result;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.5f, 0},        // crosses inside
        {0.0f, 0.0f, 1.0f, 0.0f, 1.5707963f, 0.5f, 2},  // horizontal segment, line far off
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 1},        // parallel vertical
        {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 2},        // meets the end (ymin, zmax) only
    };
    for (const Case& c : cases) {
        float y = 0, z = 0;
        int r = -1;
        Rszspk(c.y1, c.z1, c.y2, c.z2, std::cos(c.phi), std::sin(c.phi), -c.p, y, z, r);
        EXPECT_EQ(r, c.result) << c.y1 << "," << c.z1 << " " << c.phi << " " << c.p;
    }
}

TEST(PolygonClip, LinesOnTheTensionSide) {
    float yl[2][20] = {}, zl[2][20] = {};
    yl[0][0] = 0.0f;
    zl[0][0] = 0.05f;
    yl[1][0] = 0.3f;
    zl[1][0] = 0.05f;  // in tension
    yl[0][1] = 0.0f;
    zl[0][1] = 0.45f;
    yl[1][1] = 0.3f;
    zl[1][1] = 0.45f;  // compressed
    yl[0][2] = 0.0f;
    zl[0][2] = 0.0f;
    yl[1][2] = 0.0f;
    zl[1][2] = 0.5f;  // crosses the axis
    int n = 0;
    Rsbzgl(3, yl, zl, n, 1.5707963f, 0.25f);
    EXPECT_EQ(n, 2);
    float ts[20] = {1, 2, 3}, e[20] = {1, 1, 1};
    float tso[20], ylo[2][20], zlo[2][20], a[20], b[20], c[20], d[20];
    Rsbgzl(3, ts, yl, zl, e, e, e, e, n, tso, ylo, zlo, a, b, c, d, 1.5707963f, 0.25f);
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(tso[1], 3.0f);
    EXPECT_NEAR(zlo[1][1], 0.25f, 1e-6);  // the compressed end moved onto the axis
}

TEST(SectionValues, StressesOfCentricAndBendingForces) {
    float y[5] = {0.0f, 0.3f, 0.3f, 0.0f, 0.0f}, z[5] = {0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
    float d, a, lo, hi;
    Rsbvsp(100.0f, -100.0f * 0.25f, 100.0f * 0.15f, 5, y, z, d, a, lo, hi);
    EXPECT_FLOAT_EQ(a, 1.5707963f);
    EXPECT_EQ(d, 1e30f);
    EXPECT_NEAR(lo, 100.0f / 0.15f, 1e-2);
    EXPECT_NEAR(hi, lo, 1e-2);
    Rsbvsp(-100.0f, 100.0f * 0.25f, -100.0f * 0.15f, 5, y, z, d, a, lo, hi);
    EXPECT_EQ(d, -1e30f);
    // Pure positive My: tension at the bottom, compressed side towards +z.
    Rsbvsp(0.0f, 10.0f, 0.0f, 5, y, z, d, a, lo, hi);
    EXPECT_NEAR(a, 1.5707963f, 1e-6);
    EXPECT_NEAR(d, 0.25f, 1e-5);
    EXPECT_LT(lo, 0.0f);
}

}  // namespace

namespace {

TEST(PolygonClip, WebWidthOfTheShearOutline) {
    ResetRsbc14();
    const float y[5] = {0.0f, 0.3f, 0.3f, 0.0f, 0.0f}, z[5] = {0.0f, 0.0f, 0.5f, 0.5f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        rsbc14.YQ[i] = y[i];
        rsbc14.ZQ[i] = z[i];
    }
    rsbc14.NPQ = 5;
    float w = 0.0f;
    Rsbbre(1.5707963f, 0.25f, w);  // across the section at mid-height
    EXPECT_NEAR(w, 0.3f, 1e-6);
    EXPECT_EQ(rsbc14.IQF, 0);
    Rsbbre(1.5707963f, 2.0f, w);  // misses the section
    EXPECT_EQ(rsbc14.IQF, 225);
}

// The cut as the plain rule gives it: every edge intersected with the line, the start corner and
// the intersection point sorted by the side of the corner.
void PlainCut(int n, const float* y, const float* z, int& npc, float* yc, float* zc, int* ic,
              int& npt, float* yt, float* zt, int* it, float phi, float p) {
    const float cg = std::cos(phi), sg = std::sin(phi);
    float nphi = phi, np = p;
    if (np < 0.0f) {
        np = -np;
        nphi = nphi - 3.1415925f;
    }
    const float r = std::cos(nphi), s = std::sin(nphi);
    npc = npt = 0;
    auto toC = [&](float a, float b, int k) {
        yc[npc] = a, zc[npc] = b, ic[npc++] = k;
    };
    auto toT = [&](float a, float b, int k) {
        yt[npt] = a, zt[npt] = b, it[npt++] = k;
    };
    for (int i = 0; i < n; ++i) {
        const float v = y[i] * cg + z[i] * sg;
        float sy = 0.0f, sz = 0.0f;
        int res = 1;
        Rszspk(y[i], z[i], y[i + 1], z[i + 1], r, s, -np, sy, sz, res);
        if (res != 0) {
            if (p >= v)
                toT(y[i], z[i], i + 1);
            else
                toC(y[i], z[i], i + 1);
        } else if (p > v) {
            toC(sy, sz, 0);
            toT(y[i], z[i], i + 1);
            toT(sy, sz, 0);
        } else {
            toC(y[i], z[i], i + 1);
            toC(sy, sz, 0);
            toT(sy, sz, 0);
        }
    }
    if (npc > 0) yc[npc] = yc[0], zc[npc] = zc[0], ic[npc] = ic[0];
    if (npt > 0) yt[npt] = yt[0], zt[npt] = zt[0], it[npt] = it[0];
}

// Rszspk as it was first written: the bounds through the library's fmin and fmax, every
// condition evaluated.
void PlainSegmentCut(float y1, float z1, float y2, float z2, float r, float s, float t, float& y,
                     float& z, int& result) {
    const float ymin = std::fmin(y1, y2), ymax = std::fmax(y1, y2);
    const float zmin = std::fmin(z1, z2), zmax = std::fmax(z1, z2);
    float a, b, c;
    if (std::fabs(y1 - y2) < 0.0001f) {
        a = -1.0f;
        b = 0.0f;
        c = y1;
    } else if (std::fabs(z1 - z2) >= 0.0001f) {
        a = z2 - z1;
        b = y1 - y2;
        c = y2 * z1 - z2 * y1;
    } else {
        a = 0.0f;
        b = -1.0f;
        c = z1;
    }
    const float D = r * b - s * a;
    if (std::fabs(D) < 1e-15f) {
        result = 1;
        return;
    }
    y = (s * c - b * t) / D;
    z = (a * t - c * r) / D;
    const bool inside = ymin < y && y < ymax && zmin < z && z < zmax;
    const bool atLow = std::fabs(y - ymin) < 0.0001f && std::fabs(z - zmin) < 0.0001f;
    const bool atHigh = std::fabs(y - ymax) < 0.0001f && std::fabs(z - zmax) < 0.0001f;
    const bool vertical = ymax - ymin < 0.0001f && zmin < z && z < zmax;
    const bool horizontal = zmax - zmin < 0.0001f && ymin < y && y < ymax;
    result = (inside || atLow || atHigh || vertical || horizontal) ? 0 : 2;
}

// The intersection of a segment with a line, with the bounds worked inline: on random segments
// (near the axis directions, of almost no length, with zeros of both signs and NaN corners) and
// lines through their corners, point and result are those of the first form, bit for bit.
TEST(PolygonClip, SegmentCutAsItsFirstForm) {
    std::mt19937 g(3301);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const float nan = std::nanf("");
    int differing = 0;
    for (int round = 0; round < 500000 && differing < 10; ++round) {
        float c[4];
        for (float& v : c) v = unit(g);
        const unsigned kind = g() % 8;
        if (kind == 0) c[2] = c[0] + unit(g) * 5e-5f;               // almost vertical
        if (kind == 1) c[3] = c[1] + unit(g) * 5e-5f;               // almost horizontal
        if (kind == 2) c[2] = c[0], c[3] = c[1] + unit(g) * 2e-4f;  // almost no length
        if (kind == 3) {                                            // zeros of both signs
            c[g() % 4] = (g() & 1) ? 0.0f : -0.0f;
            c[g() % 4] = (g() & 1) ? 0.0f : -0.0f;
        }
        if (kind == 4) c[g() % 4] = nan;
        const float phi = unit(g) * 3.2f;
        const float r = std::cos(phi), s = std::sin(phi);
        const int k = static_cast<int>(g() % 2);
        float p = unit(g);
        if (g() % 2 == 0) p = c[2 * k] * r + c[2 * k + 1] * s + unit(g) * 2e-4f;
        float y = 7.0f, z = 7.0f, py = 7.0f, pz = 7.0f;
        int res = -1, pres = -1;
        Rszspk(c[0], c[1], c[2], c[3], r, s, -p, y, z, res);
        PlainSegmentCut(c[0], c[1], c[2], c[3], r, s, -p, py, pz, pres);
        // A NaN is a NaN: which operand's sign it carries is the compiler's choice.
        const auto same = [](float a, float b) {
            return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
        };
        if (res != pres || !same(y, py) || !same(z, pz)) {
            ++differing;
            ADD_FAILURE() << "round " << round << ": result " << res << " (" << y << ", " << z
                          << "), the first form " << pres << " (" << py << ", " << pz << ")";
        }
    }
}

// The kept cosines and sines are those of the library for every angle, however the angles
// follow each other (more different ones than are kept, repeats, -0 after +0, NaN).
TEST(PolygonClip, KeptAnglesGiveTheLibraryValues) {
    std::mt19937 g(88);
    std::uniform_real_distribution<float> unit(-4.0f, 4.0f);
    float recent[6] = {0.0f, -0.0f, 1.5707963f, -1.5707963f, 3.1415925f, std::nanf("")};
    for (int k = 0; k < 20000; ++k) {
        const float a = (g() % 3 == 0) ? unit(g) : recent[g() % 6];
        if (g() % 5 == 0) recent[g() % 6] = a;
        const CosSin v = CosSinOf(a);
        const float c = std::cos(a), s = std::sin(a);
        ASSERT_EQ(std::memcmp(&v.c, &c, sizeof c), 0) << a;
        ASSERT_EQ(std::memcmp(&v.s, &s, sizeof s), 0) << a;
    }
}

// The cut passes over edges that lie wholly on one side of the line: on random polygons (small
// and large, with edges near the axis directions and of almost no length) and lines through or
// just beside their corners and edges, every point list is the same as the plain rule's, bit
// for bit; the cut that keeps the compressed part only gives the same compressed list.
TEST(PolygonClip, EdgesBesideTheLineCutAsThePlainRule) {
    std::mt19937 g(5117);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    constexpr int kMax = 40;
    int differing = 0;
    for (int round = 0; round < 200000 && differing < 10; ++round) {
        const int n = 3 + static_cast<int>(g() % 36);
        const float scale = std::pow(10.0f, static_cast<float>(g() % 6) - 2.0f);
        float y[kMax + 1], z[kMax + 1];
        for (int i = 0; i < n; ++i) {
            y[i] = unit(g) * scale;
            z[i] = unit(g) * scale;
            const unsigned kind = g() % 8;
            if (i > 0 && kind == 0) y[i] = y[i - 1] + unit(g) * 5e-5f;  // almost vertical
            if (i > 0 && kind == 1) z[i] = z[i - 1] + unit(g) * 5e-5f;  // almost horizontal
            if (i > 0 && kind == 2) {                                   // almost no length
                y[i] = y[i - 1] + unit(g) * 2e-4f;
                z[i] = z[i - 1] + unit(g) * 2e-4f;
            }
        }
        y[n] = y[0];
        z[n] = z[0];
        const float phi = unit(g) * 3.2f;
        const int k = static_cast<int>(g() % static_cast<unsigned>(n));
        float p = unit(g) * scale;
        switch (g() % 4) {
            case 0:  // through a corner, or a little beside it
                p = y[k] * std::cos(phi) + z[k] * std::sin(phi) + unit(g) * 2e-3f * scale;
                break;
            case 1:  // through the middle of an edge
                p = 0.5f * ((y[k] + y[k + 1]) * std::cos(phi) + (z[k] + z[k + 1]) * std::sin(phi));
                break;
            case 2:  // near the margin of the pass-over
                p = y[k] * std::cos(phi) + z[k] * std::sin(phi) + unit(g) * 1.2e-3f;
                break;
            default:
                break;
        }
        int npc = 0, npt = 0, rpc = 0, rpt = 0;
        float yc[2 * kMax + 1], zc[2 * kMax + 1], yt[2 * kMax + 1], zt[2 * kMax + 1];
        float ryc[2 * kMax + 1], rzc[2 * kMax + 1], ryt[2 * kMax + 1], rzt[2 * kMax + 1];
        int ic[2 * kMax + 1], it[2 * kMax + 1], ric[2 * kMax + 1], rit[2 * kMax + 1];
        Rszpol(n, y, z, npc, yc, zc, ic, npt, yt, zt, it, phi, p);
        PlainCut(n, y, z, rpc, ryc, rzc, ric, rpt, ryt, rzt, rit, phi, p);
        const auto same = [](const float* a, const float* b, int count) {
            return std::memcmp(a, b, sizeof(float) * static_cast<std::size_t>(count)) == 0;
        };
        const auto sameInt = [](const int* a, const int* b, int count) {
            return std::memcmp(a, b, sizeof(int) * static_cast<std::size_t>(count)) == 0;
        };
        const int cc = npc > 0 ? npc + 1 : 0, tc = npt > 0 ? npt + 1 : 0;
        const bool equal = npc == rpc && npt == rpt && same(yc, ryc, cc) && same(zc, rzc, cc) &&
                           same(yt, ryt, tc) && same(zt, rzt, tc) && sameInt(ic, ric, cc) &&
                           sameInt(it, rit, tc);
        // The cut that keeps the compressed part only.
        int opc = -1;
        float oyc[2 * kMax + 1], ozc[2 * kMax + 1];
        Rszpoc(n, y, z, opc, oyc, ozc, phi, p);
        const bool equalC = opc == rpc && same(oyc, ryc, cc) && same(ozc, rzc, cc);
        if (!equal || !equalC) {
            ++differing;
            ADD_FAILURE() << "round " << round << ": " << n << " corners, phi " << phi << ", p "
                          << p << ": " << npc << "/" << npt << " points (compressed only "
                          << opc << "), the plain rule " << rpc << "/" << rpt;
        }
    }
}

}  // namespace
