// Design of the rectangle 0.3 x 0.5 m (B25, BSt 420, DIN): centric design, bending, ranks.
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/general_design.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

float TotalArea() {
    float s = 0.0f;
    for (int i = 0; i < comm1.NBAR; ++i) s += comm1.AS[i];
    return s;
}

bool HasError(int code) {
    for (int e = 0; e < comm1.NFEHL; ++e)
        if (comm1.IFEHL[e][0] == code) return true;
    return false;
}

TEST(GeneralDesign, CentricForces) {
    // Given areas of 5 cm2 and no minimum: the design may go below the given areas.
    const Bar bars[4] = {{-0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                         {0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                         {0.10f, 0.20f, 0, 0.003f, 0.0005f, 1},
                         {-0.10f, 0.20f, 0, 0.003f, 0.0005f, 1}};
    struct Case {
        float n, total, gammae, kx;
    } cases[] = {{-3000.0f, 0.00875f, 2.1f, 99999.0f}, {500.0f, 0.0020833f, 1.75f, -99999.0f}};
    for (const Case& k : cases) {
        LoadRectangle(bars, 4);
        comm1.SN = k.n;
        Rsbfeb1();
        EXPECT_NEAR(TotalArea(), k.total, 1e-7f) << k.n;
        EXPECT_FLOAT_EQ(comm1.GAMMAE, k.gammae) << k.n;
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(comm1.AS[i], k.total / 4.0f, 1e-7f);
        EXPECT_NEAR(comm1.ERFAS, 1.0f, 1e-5f);
        EXPECT_EQ(comm1.NFEHL, 0) << k.n;
    }
}

TEST(GeneralDesign, BendingDesignsTheRankOneBarOnly) {
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0, 1}, {0.0f, 0.20f, 0, 0.004f, 0, 2}};
    LoadRectangle(bars, 2);
    comm1.SMY = 150.0f;
    Rsbfeb1();
    const Comm1& c = comm1;
    EXPECT_NEAR(c.AS[0], 0.00164f, 0.00164f * 0.01f);
    EXPECT_FLOAT_EQ(c.AS[1], 0.0f);
    EXPECT_FLOAT_EQ(c.GAMMAE, 1.75f);
    EXPECT_FLOAT_EQ(c.FBIAX, -1.0f);
    EXPECT_FLOAT_EQ(c.FX[0], 0.0f);
    EXPECT_NEAR(c.MYU, 150.0f, 150.0f * 0.01f);
    EXPECT_EQ(c.NFEHL, 0);
}

TEST(GeneralDesign, ExhaustedRankTakesTheNextOne) {
    // Rank 1 at the bottom can hold 8 cm2 only; a second bottom bar of rank 2 takes the rest.
    const Bar bars[2] = {{-0.05f, -0.20f, 0, 0.0008f, 0, 1}, {0.05f, -0.20f, 0, 0.003f, 0, 2}};
    LoadRectangle(bars, 2);
    comm1.SMY = 150.0f;
    Rsbfeb1();
    const Comm1& c = comm1;
    EXPECT_FLOAT_EQ(c.AS[0], 0.0008f);
    EXPECT_NEAR(c.AS[0] + c.AS[1], 0.00164f, 0.00164f * 0.01f);
    EXPECT_EQ(c.IRGRZ, 2);
    EXPECT_FALSE(HasError(155));
}

TEST(GeneralDesign, BarWithoutAnyAreaEndsTheDesign) {
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0, 1}, {0.0f, 0.20f, 0, 0, 0, 2}};
    LoadRectangle(bars, 2);
    comm1.SMY = 150.0f;
    comm1.NXU = 77.0f;  // left over from an earlier section
    Rsbfeb1();
    ASSERT_EQ(comm1.NFEHL, 1);
    EXPECT_EQ(comm1.IFEHL[0][0], kErrNoSteelArea);
    EXPECT_FLOAT_EQ(comm1.FEHLW[0][0], 2.0f);
    EXPECT_FLOAT_EQ(comm1.NXU, 0.0f);
}

TEST(GeneralDesign, BarWithoutAreaOrMinimumStartsAtAThirdOfItsMaximum) {
    const Bar bars[4] = {{-0.10f, -0.20f, 0, 0.003f, 0, 1},
                         {0.10f, -0.20f, 0, 0.003f, 0, 1},
                         {0.10f, 0.20f, 0, 0.003f, 0, 1},
                         {-0.10f, 0.20f, 0, 0.003f, 0, 1}};
    LoadRectangle(bars, 4);
    comm1.SN = 500.0f;  // needs 20.83 cm2, less than the four minima of 10 cm2
    Rsbfeb1();
    EXPECT_TRUE(HasError(156));
    EXPECT_FLOAT_EQ(comm1.ASMIN[0], 0.001f);
    EXPECT_NEAR(TotalArea(), 0.004f, 1e-8f);
}

TEST(GeneralDesign, MinimumGoverns) {
    const Bar bars[2] = {{0.0f, -0.20f, 0.001f, 0.004f, 0, 1}, {0.0f, 0.20f, 0.001f, 0.004f, 0, 1}};
    LoadRectangle(bars, 2);
    comm1.SMY = 20.0f;
    Rsbfeb1();
    EXPECT_TRUE(HasError(156));
    EXPECT_FLOAT_EQ(comm1.AS[0], 0.001f);
    EXPECT_FLOAT_EQ(comm1.AS[1], 0.001f);
}

TEST(GeneralDesign, BiaxialBendingSearchesTheAngle) {
    const Bar bars[4] = {{-0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                         {0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                         {0.10f, 0.20f, 0, 0.003f, 0.0005f, 1},
                         {-0.10f, 0.20f, 0, 0.003f, 0.0005f, 1}};
    LoadRectangle(bars, 4);
    comm1.SN = -200.0f;
    comm1.SMY = 100.0f;
    comm1.SMZ = 40.0f;
    Rsbfeb1();
    const Comm1& c = comm1;
    EXPECT_FLOAT_EQ(c.FBIAX, 1.0f);
    EXPECT_NEAR(c.ERFAS, 1.0f, 0.02f);
    EXPECT_NEAR(c.MYU / c.SMY, c.NXU / c.SN, 0.03f);
    EXPECT_NEAR(c.MZU / c.SMZ, c.NXU / c.SN, 0.03f);
    EXPECT_EQ(c.NFEHL, 0);
    // One rank: all four bars are scaled alike.
    EXPECT_NEAR(c.AS[0], c.AS[2], 1e-9f);
}

TEST(GeneralDesign, RatioOnlySection) {
    LoadRectangle(nullptr, 0, 1, 2);
    comm1.IBEW = 2;
    comm1.BGMIN = 0.1f;  // with no minimum and no ratio the section would count as plain concrete
    comm1.BGMAX = 5.0f;
    comm1.BGRAD = 0.0f;
    comm1.SN = -800.0f;
    comm1.SMY = 120.0f;
    Rsbfeb1();
    const Comm1& c = comm1;
    EXPECT_GT(c.BGRAD, 0.1f);
    EXPECT_LT(c.BGRAD, 5.0f);
    EXPECT_NEAR(c.ERFAS, 1.0f, 0.02f);
    EXPECT_EQ(c.NFEHL, 0);
}

TEST(GeneralDesign, SpreadingRatiosByRank) {
    // Four bars of 1 cm2 on 0.01 m2 (1 % each): rank 1 full at 2 cm2, rank 2 scaled.
    float as[4] = {0.0001f, 0.0001f, 0.0001f, 0.0001f};
    const float asmax[4] = {0.0002f, 0.0002f, 0.001f, 0.001f};
    const int rank[4] = {1, 1, 2, 2};
    Rsbgrd(2, 4, as, asmax, rank, 0, nullptr, nullptr, nullptr, nullptr, nullptr, 0.01f, 10.0f);
    EXPECT_FLOAT_EQ(as[0], 0.0002f);
    EXPECT_FLOAT_EQ(as[1], 0.0002f);
    EXPECT_NEAR(as[2], 0.0003f, 1e-9f);
    EXPECT_NEAR(as[3], 0.0003f, 1e-9f);
    EXPECT_NEAR(Rsbgra(4, as, 0, nullptr, nullptr, nullptr, 0.01f), 10.0f, 1e-4f);
    int nb = 0, nl = 0;
    Rszanz(4, rank, 0, nullptr, 1, nb, nl);
    EXPECT_EQ(nb, 2);
    const float fyd[3] = {420000, 420000, 500000};
    EXPECT_EQ(Rsbsta(2, fyd, 0, nullptr), 0);
    EXPECT_EQ(Rsbsta(3, fyd, 0, nullptr), 1);
}

}  // namespace

namespace {

using calc2_test::Materials;

// Design material values that no iteration can meet a tolerance with: a concrete partial factor
// of 1e20 or more, a strength of 1e-30. The design ends, and not as a converged design.
TEST(GeneralDesign, UnusableMaterialValuesEndWithoutConvergence) {
    struct Case {
        int word;  // 0-based word of the concrete record
        float value;
    } cases[] = {{1, 1e20f}, {1, 1e30f}, {1, 3e38f}, {5, 1e-30f}};
    const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0, 1}, {0.0f, 0.20f, 0, 0.004f, 0, 2}};
    for (const Case& k : cases) {
        LoadRectangle(bars, 2);
        Materials m;
        m.concrete[k.word] = k.value;
        int steels[kBarMax] = {2, 2};
        Rsbmat(9, 1, m.concrete, steels, steels, 0, m.steel);
        comm1.SMY = 150.0f;
        Rsbfeb1();
        EXPECT_TRUE(HasError(150) || HasError(155)) << k.word << " " << k.value;
    }
}

// A 30/50 rectangle under a moment that the bottom bars of rank 1 (at most 40 cm2) cannot carry
// alone: rank 2 at the top is taken in. Equilibrium of the section (B 25: 0.85 x 17.5 MPa over
// the parabola-rectangle block, BSt 420, gamma 1.75) gives 40 cm2 at the bottom and about 3.5
// cm2 at the top for My = 248 to 260 kNm; the design must not end at the minimum.
TEST(GeneralDesign, UniaxialOvershootTakesTheNextRank) {
    for (const float my : {248.0f, 250.0f, 255.0f, 260.0f}) {
        const Bar bars[2] = {{0.0f, -0.20f, 0, 0.004f, 0, 1}, {0.0f, 0.20f, 0, 0.004f, 0, 2}};
        LoadRectangle(bars, 2);
        comm1.SMY = my;
        Rsbfeb1();
        const Comm1& c = comm1;
        EXPECT_NEAR(c.AS[0], 0.004f, 0.00004f) << my;
        EXPECT_GT(c.AS[1], 0.0002f) << my;
        EXPECT_LT(c.AS[1], 0.0006f) << my;
        EXPECT_EQ(c.IRGRZ, 2) << my;
        EXPECT_FALSE(HasError(156)) << my << ": not the minimum";
        EXPECT_NEAR(c.MYU, my, 0.02f * my);
    }
}

}  // namespace
