// The set-up of the shear state: member and steel values (Rsbc1a), the per-cut bending values
// (Rsbc0) and the current cut's polygon, shape code, depths, concrete values and resultants
// (Rsbc1b), with the section and concrete read again only when their numbers change.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lib/project/record_store.h"
#include "rc/calc/comm1.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/shear_setup.h"

namespace {

float Pack(int a, int b) {
    float c = 0.0f;
    Mseqir(c, a, b);
    return c;
}

TEST(ShearSetup, MemberAndSteelValuesByNorm) {
    // Steel 1: GAMSC 1.15, FYK 500000, FYKT 435000; steel 2: 1.0, 420000, 240000.
    std::vector<float> steels(22, 0.0f);
    steels[1] = 1.15f;
    steels[6] = 500000.0f;
    steels[7] = 435000.0f;
    steels[12] = 1.0f;
    steels[17] = 420000.0f;
    steels[18] = 240000.0f;
    const float shear[10] = {1.6f, 0.1f, 0.2f, 2.5f, -2.5f, 0.5f, 2.0f, 1.4f, 0.6f, 0.0f};
    struct Case {
        int norm;
        int inorm;
        float fyw;
    };
    const Case cases[] = {{2, 1, 240000.0f},
                          {1, -1, 420000.0f},
                          {0, -1, 420000.0f},
                          {-1, -1, 420000.0f},
                          {-2, -1, 420000.0f}};
    for (const Case& c : cases) {
        ResetRsbc14();
        const float member[7] = {4.5f, Pack(c.norm, 3), Pack(1, 3), 1.0f, 0, 0, 0};
        Rsbc1a(member, shear, steels.data(), 1);
        const Rsbc14& s = rsbc14;
        EXPECT_EQ(s.INORM, c.inorm) << "NORM " << c.norm;
        EXPECT_EQ(s.NCUT, 3);
        EXPECT_FLOAT_EQ(s.SL, 4.5f);
        EXPECT_FLOAT_EQ(s.VSCH, 1.0f);
        EXPECT_EQ(s.STA, 1);
        EXPECT_EQ(s.KA, 3);  // halves away from zero
        EXPECT_EQ(s.KE, -3);
        EXPECT_EQ(s.KCOT, 1);
        EXPECT_EQ(s.KFAKT, 1);
        EXPECT_FLOAT_EQ(s.TETAV, 0.5f);
        EXPECT_FLOAT_EQ(s.FYK, 500000.0f);
        EXPECT_FLOAT_EQ(s.FYD, 435000.0f / 1.15f);
        EXPECT_FLOAT_EQ(s.FYW, c.fyw) << "NORM " << c.norm;
    }
}

TEST(ShearSetup, StirrupSteelOutsideTheTableReadsSteelOne) {
    ResetRsbc14();
    std::vector<float> steels(33, 0.0f);
    steels[1] = 1.0f;
    steels[6] = 420000.0f;
    steels[7] = 240000.0f;
    const float shear[10] = {0, 0, 0, 0, 0, 0, 250.0f, 0, 0, 0};
    const float member[7] = {2.0f, Pack(1, 1), Pack(1, 1), 0, 0, 0, 0};
    Rsbc1a(member, shear, steels.data(), 1);
    EXPECT_FLOAT_EQ(rsbc14.FYW, 420000.0f);
}

// A member of cuts on one rectangle 0.3 x 0.5 (kind 2 at (-0.15, -0.25)) or a circle, laid out
// as the element tables address it.
class CutSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRsbc14();
        ResetComm1();
        values.assign(40, 0.0f);
        values[0] = 0.15f;  // A
        values[14] = 1.0f;  // NGEO
        values[15] = 1.0f;  // sub-shape 1
        Rectangle();
        concretes.assign(32, 0.0f);
        for (int r = 0; r < 2; ++r) {
            float* c = concretes.data() + 16 * r;
            c[1] = 1.5f;
            c[5] = r == 0 ? 25000.0f : 35000.0f;
            c[11] = 500.0f;
            c[12] = 750.0f;
            c[13] = 1800.0f;
            c[14] = 3000.0f + 100.0f * r;
        }
        work.assign(200, 0.0f);
        for (int i = 0; i < 20; ++i) rsbc14.PHIK[i] = 1.5707963f;
        cut[0] = 0.1f;
        cut[1] = Pack(1, 1);
        cut[2] = Pack(1, 1);
        for (int i = 0; i < 24; ++i) block[i] = 0.0f;
        block[1] = 0.0012f;  // ERFAS
        block[12] = -300.0f;
        block[13] = 0.0f;
        block[14] = 0.2f;  // DB, YB, ZB
        block[15] = 300.0f;
        block[16] = 0.0f;
        block[17] = -0.2f;  // ZS, YZ, ZZ
        block[18] = 0.03f;
        block[19] = 0.0002f;  // AC, ASC
    }
    void Rectangle() { geometry = {Pack(2, 0), -0.15f, -0.25f, 0.0f, 0.3f, 0.5f}; }
    void Circle(float r, float ri) { geometry = {Pack(3, 0), 0.0f, 0.0f, r, ri}; }
    // Bars at pos (7 words each), lines at pos (9 words each), circles (5 words each).
    void Bars(int pos, std::vector<std::pair<float, float>> at) {
        work[pos - 1] = Pack(0, int(at.size()));
        for (size_t i = 0; i < at.size(); ++i) {
            work[pos + 7 * i] = at[i].first;
            work[pos + 7 * i + 1] = at[i].second;
        }
        bars[0] = pos;
    }
    void Run(int mode = 1) {
        Rsbc1b(cut, values.data(), geometry.data(), concretes.data(), work.data(), counts, memory,
               1, starts, concreteStarts, bars, lines, circles, ratios, block, block, mode);
    }

    std::vector<float> values, geometry, concretes, work;
    float cut[6] = {};
    float block[24] = {};
    int counts[20] = {0, 0, 1, 1, 2};
    int memory[3] = {0, 0, 0};
    int starts[10] = {1};
    int concreteStarts[2] = {1, 17};
    int bars[30] = {}, lines[30] = {}, circles[30] = {}, ratios[30] = {};
};

TEST_F(CutSetUp, RectangleWithBars) {
    Bars(10, {{0.0f, -0.20f}, {0.0f, 0.21f}});
    rsbc14.ASQ = 1.0f;
    rsbc14.TAUT = 2.0f;
    Run();
    const Rsbc14& s = rsbc14;
    EXPECT_EQ(s.ISEC, 1);
    EXPECT_EQ(s.IQART, 2);
    ASSERT_EQ(s.NPQ, 5);
    EXPECT_FLOAT_EQ(s.YQ[4], s.YQ[0]);
    EXPECT_FLOAT_EQ(s.ZQ[4], s.ZQ[0]);
    EXPECT_FLOAT_EQ(s.QSPAR[3], 0.3f);
    EXPECT_FLOAT_EQ(s.QSPAR[4], 0.5f);
    EXPECT_FLOAT_EQ(s.AQ, 0.15f);
    EXPECT_NEAR(s.HQ, 0.5f, 1e-6f);
    EXPECT_NEAR(s.DQ, 0.45f, 1e-6f);  // the lower bar, 0.45 below the top
    EXPECT_FLOAT_EQ(s.FCK, 25000.0f);
    EXPECT_NEAR(s.FCDQ, 16666.667f, 0.01f);
    EXPECT_FLOAT_EQ(s.TAU011, 500.0f);
    EXPECT_FLOAT_EQ(s.TAURD, 500.0f);
    EXPECT_FLOAT_EQ(s.TAU03, 3000.0f);
    EXPECT_NEAR(s.ASZUG, 0.001f, 1e-7f);
    EXPECT_FLOAT_EQ(s.ASDRU, 0.0002f);
    EXPECT_FLOAT_EQ(s.DBQ, -300.0f);
    EXPECT_FLOAT_EQ(s.ZZQ, -0.2f);
    EXPECT_FLOAT_EQ(s.ACQ, 0.03f);
    EXPECT_EQ(s.ASQ, 0.0f);
    EXPECT_EQ(s.TAUT, 0.0f);
    EXPECT_EQ(memory[0], 1);
    EXPECT_EQ(memory[1], 1);
    EXPECT_EQ(memory[2], 1);
}

// The torsion checks of a cut see the bar axis distance of that cut's own shear row, not the
// one of the cut that the bending loop stored last.
TEST_F(CutSetUp, BarAxisDistanceOfTheCutItself) {
    rsbc14.CAXK[0] = 0.04f;
    rsbc14.CAX = 0.0f;  // as a later cut with the placeholder row leaves it
    Run();
    EXPECT_FLOAT_EQ(rsbc14.CAX, 0.04f);
}

TEST_F(CutSetUp, DepthAcrossAnInclinedAxisAndFromLines) {
    // Lines only: the furthest line end. Neutral axis normal along -y: the top is y = -0.15.
    rsbc14.PHIK[0] = 3.1415925f;  // normal along -y
    work[29] = Pack(0, 1);
    const float line[4] = {0.10f, -0.2f, 0.12f, 0.2f};
    for (int i = 0; i < 4; ++i) work[30 + i] = line[i];
    lines[0] = 30;
    Run();
    EXPECT_NEAR(rsbc14.HQ, 0.3f, 1e-5f);
    EXPECT_NEAR(rsbc14.DQ, 0.27f, 1e-5f);  // from y = 0.15 (top across the axis) to y = -0.12
    // Bars and lines: the larger of both.
    Bars(10, {{0.0f, 0.0f}});
    memory[0] = memory[1] = memory[2] = 0;
    Run();
    EXPECT_NEAR(rsbc14.DQ, 0.27f, 1e-5f);
    Bars(10, {{0.14f, 0.0f}});
    Run();
    EXPECT_NEAR(rsbc14.DQ, 0.29f, 1e-5f);
}

TEST_F(CutSetUp, CircleAndRingCodesAndBarCircles) {
    Circle(0.3f, 0.0f);
    Run();
    EXPECT_EQ(rsbc14.IQART, 6);
    EXPECT_FLOAT_EQ(rsbc14.RAQ, 0.3f);
    EXPECT_EQ(rsbc14.NPQ, 37);

    Circle(0.3f, 0.2f);
    memory[0] = 0;
    // A bar circle of radius 0.25: DQ = 0.3 + 0.25 and HQ = 0.6 whatever the bars say.
    Bars(10, {{0.0f, 0.0f}});
    work[59] = Pack(0, 1);
    work[60] = 0.25f;
    circles[0] = 60;
    Run();
    EXPECT_EQ(rsbc14.IQART, 7);
    EXPECT_FLOAT_EQ(rsbc14.RIQ, 0.2f);
    EXPECT_EQ(rsbc14.NPQ, 75);
    EXPECT_NEAR(rsbc14.DQ, 0.55f, 1e-6f);
    EXPECT_NEAR(rsbc14.HQ, 0.6f, 1e-6f);
}

TEST_F(CutSetUp, SectionAndConcreteReadOnlyWhenTheirNumbersChange) {
    Run();
    ASSERT_EQ(rsbc14.NPQ, 5);
    // The same section: the stored polygon stays even when the geometry would say otherwise.
    Circle(0.3f, 0.0f);
    rsbc14.FCK = 1.0f;
    Run();
    EXPECT_EQ(rsbc14.NPQ, 5);
    EXPECT_EQ(rsbc14.IQART, 2);
    EXPECT_FLOAT_EQ(rsbc14.FCK, 1.0f);
    // Only the concrete changes: only the concrete is read again.
    cut[2] = Pack(2, 1);
    Run();
    EXPECT_EQ(rsbc14.NPQ, 5);
    EXPECT_FLOAT_EQ(rsbc14.FCK, 35000.0f);
    EXPECT_FLOAT_EQ(rsbc14.TAU03, 3100.0f);
    EXPECT_EQ(memory[1], 2);
}

TEST(ShearSetup, CutValuesFromTheBendingState) {
    ResetRsbc14();
    ResetComm1();
    Comm1& c = comm1;
    c.NPOL = 4;
    const float y[4] = {-0.15f, 0.15f, 0.15f, -0.15f}, z[4] = {-0.25f, -0.25f, 0.25f, 0.25f};
    for (int i = 0; i < 4; ++i) {
        c.Y[i] = y[i];
        c.Z[i] = z[i];
        c.EPSCI[i] = float(i) - 1.5f;
    }
    c.PHI = 1.2f;
    c.PN = 0.05f;
    c.EPS1 = -3.5f;
    c.EPS2 = 5.0f;
    std::vector<float> values(40, 0.0f);
    values[15 + 6] = 0.01f;  // the second section's record starts at word 16
    values[15 + 7] = 0.02f;
    const int starts[10] = {1, 16};
    const float cut[6] = {1.25f, Pack(1, 2), Pack(1, 1), 0, 0, 0};
    const float forces[6] = {-10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f};
    Rsbc0(cut, values.data(), 3, forces, starts, 0.035f);
    const Rsbc14& s = rsbc14;
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(s.SKQ[2][i], forces[i]);
    EXPECT_FLOAT_EQ(s.XQ[2], 1.25f);
    EXPECT_FLOAT_EQ(s.HMAX[2], 0.5f);
    EXPECT_FLOAT_EQ(s.BMAX[2], 0.3f);
    EXPECT_FLOAT_EQ(s.YSK[2], 0.01f);
    EXPECT_FLOAT_EQ(s.ZSK[2], 0.02f);
    EXPECT_FLOAT_EQ(s.PHIK[2], 1.2f);
    EXPECT_FLOAT_EQ(s.PNK[2], 0.05f);
    EXPECT_FLOAT_EQ(s.EPSQ[2][3], 1.5f);
    EXPECT_FLOAT_EQ(s.EPS1K[2], -3.5f);
    EXPECT_FLOAT_EQ(s.EPS2K[2], 5.0f);
    EXPECT_FLOAT_EQ(s.CAX, 0.035f);
    EXPECT_FLOAT_EQ(s.CAXK[2], 0.035f);
    EXPECT_EQ(s.XQ[1], 0.0f);  // other cuts untouched
    // A cut number beyond the 20 cuts writes nothing.
    Rsbc0(cut, values.data(), 21, forces, starts, 0.5f);
    EXPECT_FLOAT_EQ(s.CAX, 0.035f);
}

}  // namespace
