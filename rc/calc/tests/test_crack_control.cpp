// Crack control of the service state of the rectangle 0.3 x 0.5 m with one bar of 10 cm2 at
// z = -0.2 (B25: FCTM below 2500; BSt 420, DIN).
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/comm1.h"
#include "rc/calc/crack_control.h"
#include "rc/calc/service_stress.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

const Bar kBottom[1] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1}};

bool HasError(int code) {
    for (int e = 0; e < comm1.NFEHL; ++e)
        if (comm1.IFEHL[e][0] == code) return true;
    return false;
}

TEST(CrackControl, LimitDiameterAndSpacingOfACrackedSection) {
    LoadRectangle(kBottom, 1);
    comm1.SMY = 100.0f;
    comm1.WKZUL = 0.3f;
    Rsbsps3();
    const Comm1& c = comm1;
    // Zone h_ef = 2.5 x 0.05 below z = -0.125 holds the bar: rho = 0.001 / 0.0375; the concrete
    // stress of the acting moment is 8000 at the edge; f_ct = 2500; s_sr / s_s = 2500 / 8000.
    EXPECT_NEAR(c.PNEFF, -0.125f, 1e-4f);
    const float r = 0.001f / 0.0375f, q = 2500.0f / 8000.0f;
    const float zf = 0.5f * q * q;
    const float d1 = (0.3f / ((1.0f - zf) * c.EPSSM * 0.0017f) - 50.0f) * 4.0f * r / (0.8f * 0.5f);
    EXPECT_NEAR(c.DSG, d1, 0.01f);
    EXPECT_NEAR(c.DSG, 29.1f, 0.5f);
    EXPECT_NEAR(c.RSG, d1 * d1 * 3.1415925f / (40000.0f * 0.125f * r), 0.01f);
    // The compressed area is that of the neutral axis again.
    EXPECT_NEAR(c.ZC[0], c.PN, 1e-5f);
}

TEST(CrackControl, StressChecks) {
    struct Case {
        float my;
        bool e168, e169, e171;
    } cases[] = {
        {100.0f, false, false, false},
        {147.2f, true, false, true},  // steel about 360000: DIN limit only; concrete above FCD
        {180.0f, true, true, true},   // steel above its design strength
    };
    for (const Case& k : cases) {
        LoadRectangle(kBottom, 1);
        comm1.SMY = k.my;
        comm1.WKZUL = 0.3f;
        Rsbsps3();
        EXPECT_EQ(HasError(168), k.e168) << k.my;
        EXPECT_EQ(HasError(169), k.e169) << k.my;
        EXPECT_EQ(HasError(171), k.e171) << k.my;
    }
}

TEST(CrackControl, SmallSteelStressOrNoCrackWidth) {
    // A steel stress below f_ct / 3 needs no formula.
    LoadRectangle(kBottom, 1);
    comm1.SMY = 0.3f;
    comm1.WKZUL = 0.3f;
    Rsbsps3();
    EXPECT_LT(comm1.RSSMA, 2500.0f / 3.0f);
    EXPECT_FLOAT_EQ(comm1.DSG, 40.0f);
    EXPECT_FLOAT_EQ(comm1.RSG, 25.0f);
    // Without an admissible crack width (a service row while crack widths are not asked) the
    // limits come from the DIN table for the service steel stress, here between 240 and 280
    // MN/m2: diameter 28 to 25 mm, spacing 25 to 20 cm, interpolated; never negative.
    for (float width : {0.0f, -0.1f}) {
        LoadRectangle(kBottom, 1);
        comm1.SMY = 100.0f;
        comm1.WKZUL = width;
        Rsbsps3();
        const float s = comm1.RSSMA;
        ASSERT_GT(s, 240000.0f);
        ASSERT_LT(s, 280000.0f);
        EXPECT_NEAR(comm1.DSG, 28.0f - 3.0f * (s - 240000.0f) / 40000.0f, 0.01f) << width;
        EXPECT_NEAR(comm1.RSG, 25.0f - 5.0f * (s - 240000.0f) / 40000.0f, 0.01f) << width;
    }
}

TEST(CrackControl, ZoneGeometryCountsBarsAndLinePartsBelowTheLine) {
    const float y[5] = {-0.15f, 0.15f, 0.15f, -0.15f, -0.15f};
    const float z[5] = {-0.25f, -0.25f, 0.25f, 0.25f, -0.25f};
    const float as[2] = {0.001f, 0.002f}, ybar[2] = {0.0f, 0.0f}, zbar[2] = {-0.2f, 0.2f};
    float yl[40] = {}, zl[40] = {};
    const float ts[1] = {0.001f};
    // A vertical line from z = -0.2 to 0.0: 0.075 m of it lies below z = -0.125.
    yl[0] = yl[20] = 0.1f;
    zl[0] = -0.2f;
    zl[20] = 0.0f;
    static float yc[20], zc[20], yt[20], zt[20];
    int npc = 0, npt = 0;
    float act = 0, ast = 0;
    CrackZoneGeometry(4, y, z, npc, yc, zc, npt, yt, zt, 2, as, ybar, zbar, 1, ts, yl, zl, -0.125f,
                      1.5707963f, act, ast);
    EXPECT_NEAR(act, 0.0375f, 1e-6f);
    EXPECT_NEAR(ast, 0.001f + 0.001f * 0.075f, 1e-7f);
}

}  // namespace
