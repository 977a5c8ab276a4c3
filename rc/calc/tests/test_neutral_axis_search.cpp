// Distance search of the neutral axis at a fixed angle on the rectangle 0.3 x 0.5 m.
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/comm1.h"
#include "rc/calc/neutral_axis_search.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

class DistanceSearch : public ::testing::Test {
protected:
    void SetUp() override {
        const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0.001f, 1},
                             {0.0f, 0.20f, 0, 0.004f, 0.001f, 1}};
        LoadRectangle(bars, 2);
        Comm1& c = comm1;
        c.NBARI = 2;
        c.SNORM[0] = c.A * c.FCD;
        c.SNORM[1] = 2.0f * c.FCD * c.RIY / 0.5f;
        c.SNORM[2] = 2.0f * c.FCD * c.RIZ / 0.3f;
        c.FBIAX = -1.0f;
        c.PHI = 1.5707963f;
        c.TOLFX[1] = 0.017453292f;
        c.SIGMIN = -1.0f;
    }
    bool HasError(int code) const {
        for (int e = 0; e < comm1.NFEHL; ++e)
            if (comm1.IFEHL[e][0] == code) return true;
        return false;
    }
};

TEST_F(DistanceSearch, FindsTheRatioOfAxialForceToMoment) {
    struct Case {
        float n, my, start;
    } cases[] = {{-500.0f, 100.0f, 0.0f},
                 {0.0f, 100.0f, 0.1f},
                 {-500.0f, 100.0f, 3.0f},
                 {200.0f, 40.0f, -0.2f},
                 {-1500.0f, 50.0f, -1.0f}};
    for (const Case& k : cases) {
        SetUp();
        comm1.SN = k.n;
        comm1.SMY = k.my;
        comm1.PN = k.start;
        Rsbiie();
        const Comm1& c = comm1;
        EXPECT_LT(std::fabs(c.FX[1]), 0.125f * c.TOLFX[1] + 1e-6f) << k.n << " " << k.start;
        EXPECT_FALSE(HasError(151));
        // Same ratio of N to M about the centroid as the acting forces.
        EXPECT_NEAR(std::atan2(c.NXU / c.SNORM[0], c.MYU / c.SNORM[1]),
                    std::atan2(k.n / c.SNORM[0], k.my / c.SNORM[1]), 0.005f);
    }
}

TEST_F(DistanceSearch, RatioThatNoPlaneReachesIsReported) {
    // Plain concrete cannot carry tension: its inner forces never turn towards N > 0.
    comm1.NBAR = comm1.NBARI = 0;
    comm1.IBEW = 0;
    comm1.SN = 300.0f;
    comm1.SMY = 10.0f;
    comm1.PN = 0.0f;
    Rsbiie();
    EXPECT_TRUE(HasError(151));
    EXPECT_TRUE(std::isfinite(comm1.PN));
    EXPECT_GT(std::fabs(comm1.FX[1]), 0.03f);
}

}  // namespace
