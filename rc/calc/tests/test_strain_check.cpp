// Strain check at ultimate load of the rectangle 0.3 x 0.5 m with 10 cm2 at z = -0.2 and +0.2
// (B25, BSt 420, DIN), the load set from the carried moment of the bearing-capacity check.
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/bearing_capacity.h"
#include "rc/calc/comm1.h"
#include "rc/calc/service_stress.h"
#include "rc/calc/strain_check.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

const Bar kBars[2] = {{0.0f, -0.20f, 0, 0.003f, 0.001f, 1}, {0.0f, 0.20f, 0, 0.003f, 0.001f, 1}};

float CarriedMoment() {
    LoadRectangle(kBars, 2);
    comm1.SMY = 80.0f;
    Rsbbew();
    return comm1.MYU;
}

TEST(StrainCheck, WithoutReserveTheFailureStateStands) {
    const float mu = CarriedMoment();
    LoadRectangle(kBars, 2);
    comm1.SMY = mu / 1.02f;
    Rsbbew();
    const float phi = comm1.PHI, pn = comm1.PN, epsk = comm1.EPSK;
    LoadRectangle(kBars, 2);
    comm1.SMY = mu / 1.02f;
    Rsbeps();
    EXPECT_NEAR(comm1.ERFAS, 1.02f, 0.005f);
    EXPECT_FLOAT_EQ(comm1.PHI, phi);
    EXPECT_FLOAT_EQ(comm1.PN, pn);
    EXPECT_FLOAT_EQ(comm1.EPSK, epsk);
}

TEST(StrainCheck, WithReserveTheInnerForcesMatchTheActingOnes) {
    const float mu = CarriedMoment();
    LoadRectangle(kBars, 2);
    const float my = mu / 1.5f;
    comm1.SMY = my;
    Rsbeps();
    const Comm1& c = comm1;
    EXPECT_NEAR(c.MYU, my, 0.01f * my);
    EXPECT_NEAR(c.NXU / (0.15f * 17500.0f), 0.0f, 0.01f);
    EXPECT_LT(std::fabs(c.EPSK), 17.0f);  // less curved than the failure plane
    EXPECT_FLOAT_EQ(c.SMY, my);
    for (int e = 0; e < c.NFEHL; ++e) EXPECT_NE(c.IFEHL[e][0], 157);
}

TEST(StrainCheck, FarFromFailureTheServiceStrainsTimesTheFactor) {
    const float mu = CarriedMoment();
    LoadRectangle(kBars, 2);
    comm1.SMY = mu / 12.0f;
    ServiceStressRun(false);
    const float epsk = comm1.EPSK, epsur = comm1.EPSUR;
    LoadRectangle(kBars, 2);
    comm1.SMY = mu / 12.0f;
    Rsbeps();
    // KX of the service plane is far below 0.538: the DIN factor 1.75.
    EXPECT_FLOAT_EQ(comm1.GAMMAE, 1.75f);
    EXPECT_NEAR(comm1.EPSK, 1.75f * epsk, std::fabs(epsk) * 1e-4f);
    EXPECT_NEAR(comm1.EPSUR, 1.75f * epsur, std::fabs(epsur) * 1e-4f + 1e-6f);
}

TEST(StrainCheck, NearlyCentricRowIsRaisedAndRestored) {
    LoadRectangle(kBars, 2);
    comm1.SN = -1000.0f;
    comm1.SMY = 1.0f;
    Rsbeps();
    const Comm1& c = comm1;
    EXPECT_FLOAT_EQ(std::fabs(c.EPSK), 0.00001f);
    EXPECT_FLOAT_EQ(c.MYU, 1.0f);
    EXPECT_FLOAT_EQ(c.MZU, 0.0f);
    EXPECT_FLOAT_EQ(c.SMY, 1.0f);
}

}  // namespace
