// Ultimate strain rule, safety factor and the plane evaluation of the rectangle 0.3 x 0.5 m.
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/strain_plane.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

TEST(StrainPlane, UltimateStrainRule) {
    struct Case {
        float kx, e1, e2;
    } cases[] = {
        {0.4117647f, -3.5f, 5.0f},   // balanced: both at their limits
        {0.0f, 0.0f, 5.0f},          // axis at the compressed edge
        {0.2f, -1.25f, 5.0f},        // steel at its limit
        {0.5f, -3.5f, 3.5f},         // concrete at its limit
        {-0.5f, 5.0f / 3.0f, 5.0f},  // whole section in tension
    };
    for (const Case& c : cases) {
        float e1 = 0, e2 = 0;
        Rsbdeh(c.kx, e1, e2, 5.0f, -3.5f, -2.0f, 0.45f, 0.5f);
        EXPECT_NEAR(e1, c.e1, 1e-5f) << c.kx;
        EXPECT_NEAR(e2, c.e2, 1e-5f) << c.kx;
    }
}

TEST(StrainPlane, AxisOutsideTheSectionKeepsEpsc2AtThreeSeventhsOfTheDepth) {
    float e1 = 0, e2 = 0;
    const float d = 0.45f, h = 0.5f, kx = 3.0f;
    Rsbdeh(kx, e1, e2, 5.0f, -3.5f, -2.0f, d, h);
    // Strain at the depth u d with u = 3/7 h / d equals EPSC2.
    const float u = 3.0f / 7.0f * h / d;
    const float x = kx * d;
    EXPECT_NEAR(e1 * (x - u * d) / x, -2.0f, 1e-5f);
}

// The rectangle with one bar at the bottom (z = -0.20, d = 0.45) under a horizontal axis.
class PlaneEvaluation : public ::testing::Test {
protected:
    void SetUp() override {
        const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0.002f, 1}, {0.0f, 0.20f, 0, 0.004f, 0, 2}};
        LoadRectangle(bars, 2);
        Comm1& c = comm1;
        c.NBARI = 1;
        c.SNORM[0] = c.A * c.FCD;
        c.SNORM[1] = 2.0f * c.FCD * c.RIY / 0.5f;
        c.SNORM[2] = 2.0f * c.FCD * c.RIZ / 0.3f;
        c.FBIAX = 1.0f;
        c.PHI = 1.5707963f;
    }
    // Neutral axis at x = kx d below the top edge.
    void At(float kx) {
        comm1.PN = 0.25f - kx * 0.45f;
        Rsbsgr();
    }
};

TEST_F(PlaneEvaluation, DinSafetyFactorFollowsTheDepthOfTheCompressionZone) {
    struct Case {
        float kx, gammae;
    } cases[] = {{0.5f, 1.75f}, {0.8f, 1.9979167f}, {1.2f, 2.1f}, {0.3f, 1.75f}};
    for (const Case& k : cases) {
        At(k.kx);
        EXPECT_NEAR(comm1.KX, k.kx, 1e-5f);
        EXPECT_NEAR(comm1.GAMMAE, k.gammae, 1e-5f) << k.kx;
    }
    comm1.IBEW = 0;
    comm1.NBAR = comm1.NBARI = 0;
    At(0.5f);
    EXPECT_FLOAT_EQ(comm1.GAMMAE, 2.1f);
}

TEST_F(PlaneEvaluation, FixedFactorsForTheOtherNorms) {
    const int norms[] = {0, 2, -1, -2};
    const float gammae[] = {1.0f, 1.0f, 1.75f, 2.1f};
    for (int i = 0; i < 4; ++i) {
        comm1.NORM = norms[i];
        At(0.8f);
        EXPECT_FLOAT_EQ(comm1.GAMMAE, gammae[i]);
    }
}

TEST_F(PlaneEvaluation, InnerForcesOfABalancedPlane) {
    At(0.4117647f);
    const Comm1& c = comm1;
    // Steel at 5 per mille: 20 cm2 x 420000 = 840 kN; concrete 17/21 x 17500 x 0.3 x x.
    const float x = 0.4117647f * 0.45f;
    const float concrete = -17.0f / 21.0f * 17500.0f * 0.3f * x;
    EXPECT_NEAR(c.FSTA[0], 840.0f, 0.01f);
    EXPECT_NEAR(c.FBET[0], concrete, 0.5f);
    EXPECT_NEAR(c.NXU, (concrete + 840.0f) / 1.75f, 0.3f);
    EXPECT_NEAR(c.EPSK * 0.25f + c.EPSUR, -3.5f, 1e-4f);
    EXPECT_NEAR(c.EPSK * -0.20f + c.EPSUR, 5.0f, 1e-4f);
    // The steel force at z = -0.2 gives My = +168 kNm about the origin.
    EXPECT_NEAR(c.FSTA[1], 168.0f, 0.01f);
}

TEST_F(PlaneEvaluation, AngleIsFoldedBeforeUse) {
    comm1.PHI = 4.0f;
    comm1.PN = 0.0f;
    Rsbsgr();
    EXPECT_FLOAT_EQ(comm1.PHI, 4.0f - 6.283185f);
}

TEST_F(PlaneEvaluation, ResidualOfTheMomentDirectionIsWrapped) {
    comm1.WINK[0] = -3.5f + 0.0f;  // the inner moment direction is 0 (My > 0, Mz = 0)
    At(0.3f);
    ASSERT_NEAR(comm1.WINK[1], 0.0f, 1e-6f);
    EXPECT_NEAR(comm1.FX[0], 2.7831853f, 1e-6f);
}

TEST_F(PlaneEvaluation, WholeSectionInTensionHasNoConcreteForce) {
    At(-0.5f);
    EXPECT_EQ(comm1.NPC, 0);
    EXPECT_FLOAT_EQ(comm1.FBET[0], 0.0f);
    EXPECT_GT(comm1.FSTA[0], 0.0f);
    comm1.SN = 100.0f;
    comm1.SMY = 0.0f;
    Rsbaus();
    EXPECT_FLOAT_EQ(comm1.AC, 0.0f);
}

TEST_F(PlaneEvaluation, EvaluationOfTheAcceptedPlane) {
    comm1.SN = 0.0f;
    comm1.SMY = 100.0f;
    At(0.4117647f);
    CheckTakeDegenerate();
    Rsbaus();
    const Comm1& c = comm1;
    EXPECT_FALSE(CheckTakeDegenerate());
    EXPECT_NEAR(c.EPS1, -3.5f, 1e-4f);
    EXPECT_NEAR(c.EPS2, 5.0f + 0.05f * 8.5f / 0.45f, 1e-4f);
    EXPECT_NEAR(c.EPSSM, 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(c.ASGES, 0.002f);
    EXPECT_FLOAT_EQ(c.ASC, 0.0f);
    EXPECT_NEAR(c.ZRES[0], 840.0f / 1.75f, 0.01f);
    EXPECT_NEAR(c.ZT, -0.20f, 1e-5f);
    EXPECT_NEAR(c.YT, 0.0f, 1e-5f);
    EXPECT_NEAR(c.AC, 0.3f * 0.4117647f * 0.45f, 1e-5f);
    EXPECT_NEAR(c.ZP, 0.25f - 0.416f * 0.4117647f * 0.45f, 1e-3f);
    // Service stress 420000 x 0.7 / 1.75 = 168000 in the DIN table; the bar's cover raises
    // the diameter by h / (10 (h - d)) = 1.
    EXPECT_NEAR(c.RSSMA, 168000.0f, 1.0f);
    EXPECT_NEAR(c.DSG, 36.0f, 1e-4f);
    EXPECT_NEAR(c.RSG, 25.0f, 1e-4f);
    EXPECT_EQ(c.NFEHL, 0);
}

TEST(StrainPlaneSteel, LineForceMatchesItsBars) {
    // A vertical line from z = -0.2 to 0.2 of 10 cm2/m under a plane that yields part of it.
    const float yl[40] = {0.1f};
    float zl[40] = {};
    zl[0] = -0.2f;
    zl[20] = 0.2f;
    float yl2[40] = {};
    yl2[0] = yl[0];
    yl2[20] = 0.1f;
    const float es = 2.1e8f, ey = 2.0f, eu = 5.0f, fyd = 420000.0f, ts = 0.001f;
    float res[3];
    const float EPSK = -20.0f, EPSUR = 0.5f;  // strain 4.5 at the bottom, -3.5 at the top
    Rsbssf(res, 1, yl2, zl, &eu, &ey, &fyd, 1.5707963f, EPSK, EPSUR, &es, &ts);
    // Numerical integration along the line.
    double n = 0, my = 0, mz = 0;
    const int steps = 40000;
    for (int i = 0; i < steps; ++i) {
        const float z = -0.2f + 0.4f * (i + 0.5f) / steps;
        const float f = SteelStress(EPSUR + EPSK * z, es, ey, eu, fyd) * ts * 0.4f / steps;
        n += f;
        my -= f * z;
        mz += f * 0.1f;
    }
    EXPECT_NEAR(res[0], n, 0.01);
    EXPECT_NEAR(res[1], my, 0.01);
    EXPECT_NEAR(res[2], mz, 0.01);
}

}  // namespace
