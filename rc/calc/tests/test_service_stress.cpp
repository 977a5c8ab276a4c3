// Service stresses of the rectangle 0.3 x 0.5 m (B25: E 30000 MPa; BSt 420: E 210000 MPa).
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/comm1.h"
#include "rc/calc/service_stress.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

// Scans the first NFEHL rows and compares column 0 only, so a code is found even when other errors
// were recorded before it.
bool HasError(int code) {
    for (int e = 0; e < comm1.NFEHL; ++e)
        if (comm1.IFEHL[e][0] == code) return true;
    return false;
}

// One bar of 0.001 m2 at z = -0.20, which is 0.45 m below the compressed edge at z = 0.25.
const Bar kBottom[1] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1}};

TEST(ServiceStress, CrackedRectangleMatchesTheHandSolution) {
    LoadRectangle(kBottom, 1);
    comm1.SMY = 100.0f;
    comm1.WKZUL = 0.3f;
    Rsbsps3();
    const Comm1& c = comm1;
    // n = 7, rho = 10 cm2 / (0.3 x 0.45): xi = 0.2743, x = 0.1234 m, lever d - x / 3.
    const float nr = 7.0f * 0.001f / (0.3f * 0.45f);
    // Positive root of b x^2 / 2 = n As (d - x), the balance of first moments about the zero line
    // with no concrete in tension.
    const float x = 0.45f * (-nr + std::sqrt(nr * nr + 2.0f * nr));
    const float lever = 0.45f - x / 3.0f;
    EXPECT_NEAR(c.PN, 0.25f - x, 0.003f);
    EXPECT_NEAR(c.PHI, 1.5707963f, 0.005f);
    EXPECT_NEAR(c.RSSMA, 100.0f / (0.001f * lever), 2500.0f);
    // The concrete stress is a triangle over x, so M = stress x b x / 2 x lever; 200 / (0.3 x
    // 0.1234 x 0.4089) gives about 13200 kN/m2, negative for compression.
    EXPECT_NEAR(c.BGIST, -200.0f / (0.3f * x * lever), 200.0f);
    EXPECT_NEAR(c.MYU, 100.0f, 0.01f);
    // Pure bending leaves no resultant axial force; the remainder is measured against the concrete
    // compression of about 245 kN, so 2 % allows some 5 kN.
    EXPECT_NEAR(c.NXU / (c.BGIST * 0.3f * x / 2.0f), 0.0f, 0.02f);
    EXPECT_EQ(c.NFEHL, 0);
    // Doubling the forces doubles the stresses and keeps the axis.
    const float pn = c.PN, bg = c.BGIST;
    // c refers to the global comm1, so PN and BGIST had to be copied before this second run
    // overwrites them.
    LoadRectangle(kBottom, 1);
    comm1.SMY = 200.0f;
    comm1.WKZUL = 0.3f;
    Rsbsps3();
    EXPECT_NEAR(comm1.PN, pn, 1e-4f);
    EXPECT_NEAR(comm1.BGIST, 2.0f * bg, std::fabs(bg) * 0.002f);
    EXPECT_NEAR(comm1.MYU, 200.0f, 0.02f);
}

TEST(ServiceStress, WhollyCompressedIsTheIdealSection) {
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1}, {0.0f, 0.20f, 0, 0.004f, 0.001f, 1}};
    LoadRectangle(bars, 2);
    comm1.SN = -1000.0f;
    Rsbsps3();
    const Comm1& c = comm1;
    // Each bar counts n - 1 = 6 times because it displaces concrete already in the 0.15 m2: 0.162
    // m2 in all.
    const float ai = 0.15f + 2.0f * 0.001f * 6.0f;
    // Strains are per mille: -6173 kN/m2 over 30000000 kN/m2 gives -0.206.
    EXPECT_NEAR(c.EPSUR, -1000.0f / ai * 1000.0f / 30000000.0f, 1e-5f);
    EXPECT_NEAR(c.EPSK, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.NXU, -1000.0f);
    EXPECT_EQ(c.NPC, 4);
    EXPECT_FLOAT_EQ(c.DSG, 40.0f);
    EXPECT_FLOAT_EQ(c.RSG, 25.0f);
}

TEST(ServiceStress, WhollyInTensionTheSteelAlone) {
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1}, {0.0f, 0.20f, 0, 0.004f, 0.001f, 1}};
    LoadRectangle(bars, 2);
    comm1.SN = 200.0f;
    comm1.WKZUL = 0.3f;
    Rsbsps3();
    const Comm1& c = comm1;
    EXPECT_FLOAT_EQ(c.BGIST, 0.0f);
    EXPECT_EQ(c.NPC, 0);
    // Dividing kN/m2 by MPa yields per mille directly: 100000 / 210000 = 0.476.
    EXPECT_NEAR(c.EPSS[0], 100.0f / 0.001f / 210000.0f, 1e-4f);  // 100 kN a bar
    EXPECT_NEAR(c.RSSMA, 100000.0f, 10.0f);
}

TEST(ServiceStress, PlainConcrete) {
    // Without reinforcement: N / A and My / W give the edge stresses.
    struct Case {
        float n, my;
        int error;
    } cases[] = {
        {100.0f, 0.0f, 153},       // centric tension
        {-0.525f, 0.08125f, 0},    // -10 and 3: goes on
        {-0.375f, 0.09375f, 172},  // -10 and 5: 5 > 10 / 2.5
    };
    // With A = 0.15 and W = 0.0125, the second case gives -3.5 -+ 6.5; its tension of 3 stays
    // below 10 / 2.5 = 4.
    for (const Case& k : cases) {
        LoadRectangle(nullptr, 0);
        comm1.SN = k.n;
        comm1.SMY = k.my;
        Rsbsps3();
        if (k.error != 0) {
            ASSERT_EQ(comm1.NFEHL, 1) << k.n;
            EXPECT_EQ(comm1.IFEHL[0][0], k.error);
            EXPECT_EQ(comm1.IFEHL[0][1], 0);
        } else {
            // Only the two codes of this check are excluded; other entries would not fail the
            // case.
            EXPECT_FALSE(HasError(153));
            EXPECT_FALSE(HasError(172));
        }
    }
}

TEST(ServiceStress, ElasticStressesOfTheIdealSection) {
    const float y[5] = {-0.15f, 0.15f, 0.15f, -0.15f, -0.15f};
    const float z[5] = {-0.25f, -0.25f, 0.25f, 0.25f, -0.25f};
    float dist, angle, smin, smax, grad, s0;
    // My = 100 on the plain rectangle: +-8000 at the edges, zero line through the centroid.
    Rsbvvv(0.0f, 100.0f, 0.0f, 4, y, z, 0.0f, 0.0f, 0.15f, 0.003125f, 0.001125f, 0.0f, dist, angle,
           smin, smax, grad, s0);
    EXPECT_NEAR(smin, -8000.0f, 0.5f);
    EXPECT_NEAR(smax, 8000.0f, 0.5f);
    EXPECT_NEAR(angle, 1.5707963f, 1e-6f);
    EXPECT_NEAR(dist, 0.0f, 1e-6f);
    // The stress changes by 16000 over the depth of 0.5 m.
    EXPECT_NEAR(grad, -32000.0f, 1.0f);
}

}  // namespace
