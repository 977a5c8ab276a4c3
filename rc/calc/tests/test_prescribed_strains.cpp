// Forces for prescribed strains on the rectangle 0.3 x 0.5 m (B25, BSt 420, factor 1.0).
#include <gtest/gtest.h>

#include "calc2_section_fixture.h"
#include "rc/calc/comm1.h"
#include "rc/calc/prescribed_strains.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

TEST(PrescribedStrains, PlaneThroughTheEdgeStrains) {
    const float y[4] = {-0.15f, 0.15f, 0.15f, -0.15f}, z[4] = {-0.25f, -0.25f, 0.25f, 0.25f};
    struct Case {
        float e1, e2, top, bottom, curvature;
    } cases[] = {
        {-3.5f, 5.0f, -3.5f, 5.0f, -17.0f},
        {0.005f, 2.0f, -0.01f, 2.0f, -4.02f},        // below 0.01 in size: -0.01
        {1.0f, 1.005f, 0.995f, 1.01005f, -0.0301f},  // tension, spread apart
        {-2.0f, -2.0f, -1.995f, -1.99f, 0.0f},       // uniform: curvature 0
    };
    for (const Case& k : cases) {
        float pn = 0, kk = 0, e0 = 0;
        ASSERT_TRUE(Rsbhhh(4, y, z, k.e1, k.e2, 1.5707963f, pn, kk, e0));
        EXPECT_NEAR(kk, k.curvature, 1e-4f) << k.e1;
        // The spread strains lie at the edges: strain at v is k (v - PN).
        const float slope = (k.top - k.bottom) / 0.5f;
        EXPECT_NEAR(e0, -pn * slope, 1e-3f) << k.e1;
        EXPECT_NEAR(slope * (0.25f - pn), k.top, 1e-3f) << k.e1;
    }
    float pn = 0, kk = 0, e0 = 0;
    const float flat[4] = {0, 0, 0, 0};
    EXPECT_FALSE(Rsbhhh(4, y, flat, -1.0f, 1.0f, 1.5707963f, pn, kk, e0));
}

TEST(PrescribedStrains, ForcesOfTheBalancedPlane) {
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1}, {0.0f, 0.20f, 0, 0.004f, 0.001f, 1}};
    LoadRectangle(bars, 2, 0);
    comm1.EPS1 = -3.5f;
    comm1.EPS2 = 5.0f;
    comm1.PHI = 1.5707963f;
    Rsbszd();
    const Comm1& c = comm1;
    // x = 0.5 x 3.5 / 8.5; concrete -(17/21) fcd b x at 0.416 x below the top; both bars yield.
    const float x = 0.5f * 3.5f / 8.5f;
    const float nc = -17.0f / 21.0f * 17500.0f * 0.3f * x;
    EXPECT_NEAR(c.NXU, nc, 2.0f);
    EXPECT_NEAR(c.MYU, -nc * (0.25f - 0.415966f * x) + 2.0f * 420.0f * 0.2f, 1.5f);
    EXPECT_FLOAT_EQ(c.SN, c.NXU);
    EXPECT_FLOAT_EQ(c.SMY, c.MYU);
    EXPECT_FLOAT_EQ(c.EPSK, -17.0f);
    EXPECT_EQ(c.NFEHL, 0);
}

TEST(PrescribedStrains, UniformCompressionCarriesTheStrainAtTheOrigin) {
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1}, {0.0f, 0.20f, 0, 0.004f, 0.001f, 1}};
    LoadRectangle(bars, 2, 0);
    comm1.EPS1 = comm1.EPS2 = -2.0f;
    comm1.PHI = 1.5707963f;
    Rsbszd();
    const Comm1& c = comm1;
    const float e = -1.9925f;  // the middle of -1.995 and -1.99
    EXPECT_FLOAT_EQ(c.EPSK, 0.0f);
    EXPECT_NEAR(c.EPSUR, e, 1e-4f);
    const float eta = e / -2.0f;
    const float concrete = -0.15f * 17500.0f * (2.0f * eta - eta * eta);
    EXPECT_NEAR(c.NXU, concrete + 0.002f * 210000.0f * e, 1.0f);
    EXPECT_NEAR(c.MYU, 0.0f, 0.01f);
}

}  // namespace
