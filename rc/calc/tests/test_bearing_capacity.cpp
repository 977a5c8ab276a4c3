// Bearing-capacity check of the rectangle 0.3 x 0.5 m (B25, BSt 420, DIN).
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/bearing_capacity.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

const Bar kFourBars[4] = {{-0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                          {0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                          {0.10f, 0.20f, 0, 0.003f, 0.0005f, 1},
                          {-0.10f, 0.20f, 0, 0.003f, 0.0005f, 1}};

TEST(BearingCapacity, CentricCompression) {
    LoadRectangle(kFourBars, 4);
    comm1.SN = -1000.0f;
    Rsbbew();
    const Comm1& c = comm1;
    // (0.15 x 17500 + 20 cm2 x 420000) / 2.1
    EXPECT_NEAR(c.NXU, -1650.0f, 0.01f);
    EXPECT_NEAR(c.ERFAS, 1.65f, 1e-5f);
    EXPECT_FLOAT_EQ(c.GAMMAE, 2.1f);
    EXPECT_FLOAT_EQ(c.PHI, 1.5707963f);
    EXPECT_EQ(c.NPC, 4);
    EXPECT_EQ(c.NFEHL, 0);
    EXPECT_FLOAT_EQ(c.SN, -1000.0f);
}

TEST(BearingCapacity, CentricTensionCarriedByTheSteel) {
    LoadRectangle(kFourBars, 4);
    comm1.SN = 400.0f;
    Rsbbew();
    EXPECT_NEAR(comm1.NXU, 0.002f * 420000.0f / 1.75f, 0.01f);
    EXPECT_FLOAT_EQ(comm1.GAMMAE, 1.75f);
    EXPECT_EQ(comm1.NPC, 0);
    EXPECT_NEAR(comm1.ERFAS, 480.0f / 400.0f, 1e-5f);
}

TEST(BearingCapacity, BendingAboutOneAxisFindsTheCarriedMoment) {
    // 10 cm2 at the bottom, 10 cm2 at the top under My = 80 kNm.
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.003f, 0.001f, 1}, {0.0f, 0.20f, 0, 0.003f, 0.001f, 1}};
    LoadRectangle(bars, 2);
    comm1.SMY = 80.0f;
    Rsbbew();
    const Comm1& c = comm1;
    EXPECT_FLOAT_EQ(c.FBIAX, -1.0f);
    // The axial force vanishes within the angle tolerance of the distance search.
    EXPECT_NEAR(c.NXU / (0.15f * 17500.0f), 0.0f, 0.017f * 0.45f);
    // 420 kN on a lever arm of about 0.4 m (the top bar in compression), divided by 1.75.
    EXPECT_GT(c.MYU, 90.0f);
    EXPECT_LT(c.MYU, 105.0f);
    EXPECT_NEAR(c.ERFAS, c.MYU / 80.0f, 0.01f);
    EXPECT_FLOAT_EQ(c.GAMMAE, 1.75f);
    EXPECT_EQ(c.NFEHL, 0);
}

TEST(BearingCapacity, BiaxialBendingFollowsTheMomentDirection) {
    LoadRectangle(kFourBars, 4);
    comm1.SN = -200.0f;
    comm1.SMY = 60.0f;
    comm1.SMZ = 30.0f;
    Rsbbew();
    const Comm1& c = comm1;
    EXPECT_LT(std::fabs(c.FX[0]), 0.0175f);
    EXPECT_LT(std::fabs(c.FX[1]), 0.0175f);
    // Inner forces proportional to the acting ones.
    EXPECT_NEAR(c.MYU / c.SMY, c.NXU / c.SN, 0.05f);
    EXPECT_NEAR(c.MZU / c.SMZ, c.NXU / c.SN, 0.05f);
    EXPECT_GT(c.ERFAS, 1.0f);
}

TEST(BearingCapacity, PlainConcreteInTensionIsRefused) {
    LoadRectangle(nullptr, 0);
    comm1.SN = -100.0f;
    comm1.SMY = 30.0f;  // eccentricity 0.3 m: tension at the bottom edge
    Rsbbew();
    bool found = false;
    for (int e = 0; e < comm1.NFEHL; ++e) found = found || comm1.IFEHL[e][0] == 153;
    EXPECT_TRUE(found);
}

TEST(BearingCapacity, SectionWithoutAreaEndsWithItsError) {
    LoadRectangle(kFourBars, 4);
    for (int i = 0; i <= 4; ++i) comm1.Z[i] = 0.0f;  // the outline collapses to a line
    comm1.SN = -1000.0f;
    Rsbbew();
    ASSERT_EQ(comm1.NFEHL, 1);
    EXPECT_EQ(comm1.IFEHL[0][0], kErrDegenerate);
    EXPECT_TRUE(std::isfinite(comm1.NXU));
    EXPECT_TRUE(std::isfinite(comm1.ERFAS));
}

}  // namespace
