// Shear checks of one cut of a rectangle 0.3 x 0.5 m (B25 shear limits 500, 750, 1800 and
// 3000 kN/m2; lever arm 0.40 m between the resultants at z = +-0.20, effective depth 0.45 m):
// the DIN shear zones, the Eurocode resistances and reinforcement, the haunch correction, the
// uncracked stresses and the errors that end a cut.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/shear_checks.h"
#include "rc/calc/shear_values.h"
#include "rc/calc/tests/keyed_run.h"
#include "runtime/units.h"

namespace {

class Rect : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRsbc14();
        Rsbc14& s = rsbc14;
        const float y[5] = {-0.15f, 0.15f, 0.15f, -0.15f, -0.15f};
        const float z[5] = {-0.25f, -0.25f, 0.25f, 0.25f, -0.25f};
        for (int i = 0; i < 5; ++i) {
            s.YQ[i] = y[i];
            s.ZQ[i] = z[i];
        }
        s.NPQ = 5;
        s.IQART = 2;
        const float q[5] = {-0.15f, -0.25f, 0.0f, 0.3f, 0.5f};
        for (int i = 0; i < 5; ++i) s.QSPAR[i] = q[i];
        s.AQ = 0.15f;
        s.ISEC = 1;
        s.NCUT = 1;
        s.XQ[0] = 0.1f;
        s.SL = 2.0f;
        s.PHIK[0] = 1.5707963f;
        s.PNK[0] = 0.1f;
        s.EPS1K[0] = -3.5f;
        s.EPS2K[0] = 5.0f;
        s.HMAX[0] = 0.5f;
        s.BMAX[0] = 0.3f;
        s.DBQ = -300.0f;
        s.YBQ = 0.0f;
        s.ZBQ = 0.2f;
        s.ZSQ = 300.0f;
        s.YZQ = 0.0f;
        s.ZZQ = -0.2f;
        s.ACQ = 0.03f;
        s.ASZUG = 0.001f;
        s.DQ = 0.45f;
        s.HQ = 0.5f;
        s.CAX = 0.04f;
        Din();
    }
    void Din() {
        Rsbc14& s = rsbc14;
        s.INORM = -1;
        s.TAU011 = 500.0f;
        s.TAU012 = 750.0f;
        s.TAU02 = 1800.0f;
        s.TAU03 = 3000.0f;
        s.FYW = 420000.0f;
        s.FYK = 420000.0f;
        s.FYD = 240000.0f;
        s.FCK = 17500.0f;
        s.FCDQ = 17500.0f;
    }
    void Eurocode() {
        Rsbc14& s = rsbc14;
        s.INORM = 1;
        s.FCK = 25000.0f;
        s.FCDQ = 25000.0f / 1.5f;
        s.TAURD = 0.0f;
        s.FYW = 435000.0f;
        s.FYD = 435000.0f;
        s.FYK = 500000.0f;
        s.KFAKT = 1;
        s.STA = 0;
    }
    void Forces(float N, float My, float Mz, float Qz, float Qy, float Mt, int cut = 1) {
        float* f = rsbc14.SKQ[cut - 1];
        f[0] = N;
        f[1] = My;
        f[2] = Mz;
        f[3] = Qz;
        f[4] = Qy;
        f[5] = Mt;
    }
};

TEST_F(Rect, DinShearZonesOfTheRectangleUnderQzAlone) {
    struct Case {
        float qz, vsch, sl, tau0, tau, zone, asq;
    };
    const Case cases[] = {
        {80.0f, 0.0f, 2.0f, 666.667f, 666.667f, 1, 0.000833333f},   // zone 1, full coverage
        {80.0f, 1.0f, 2.0f, 666.667f, 266.667f, 1, 0.000333333f},   // reduced coverage: 0.4 tau0
        {80.0f, 1.0f, 1.5f, 666.667f, 0.0f, 1, 0.0f},               // short member: none
        {100.0f, 0.0f, 2.0f, 833.333f, 833.333f, 2, 0.00104167f},   // zone 2
        {100.0f, 1.0f, 2.0f, 833.333f, 385.802f, 2, 0.000482253f},  // zone 2, reduced
        {300.0f, 0.0f, 2.0f, 2500.0f, 2500.0f, 3, 0.003125f},       // zone 3
    };
    for (const Case& c : cases) {
        SetUp();
        rsbc14.VSCH = c.vsch;
        rsbc14.SL = c.sl;
        Forces(0, 0, 0, c.qz, 0, 0);
        Rsbq01();
        const Rsbc14& s = rsbc14;
        const auto tag = ::testing::Message()
                         << "QZ " << c.qz << " VSCH " << c.vsch << " SL " << c.sl;
        EXPECT_EQ(s.IQF, 0) << tag;
        EXPECT_EQ(s.IZUST, 0) << tag;
        EXPECT_FLOAT_EQ(s.QRES, c.qz) << tag;
        EXPECT_FLOAT_EQ(s.B0, 0.3f) << tag;
        EXPECT_NEAR(s.TAU0, c.tau0, 0.01f) << tag;
        EXPECT_NEAR(s.TAU, c.tau, 0.01f) << tag;
        EXPECT_FLOAT_EQ(s.AQMIN, c.zone) << tag;
        EXPECT_NEAR(s.ASQ, c.asq, 1e-8f) << tag;
    }
}

TEST_F(Rect, DinShearStressAboveTheUpperLimit) {
    Forces(0, 0, 0, 400.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 210);
    ASSERT_EQ(rsbc14.NQFW, 3);
    EXPECT_NEAR(rsbc14.QFW[0], 3333.33f, 0.01f);
    EXPECT_FLOAT_EQ(rsbc14.QFW[1], 1800.0f);
    EXPECT_FLOAT_EQ(rsbc14.QFW[2], 3000.0f);
}

TEST_F(Rect, DinShallowSectionIsLimitedByTau02AndKeepsTau03) {
    // A rectangle 0.3 x 0.25: tau0 = 100 / 0.3 / 0.16 = 2083 would pass 3000 but not 1800.
    Rsbc14& s = rsbc14;
    s.ZQ[0] = s.ZQ[1] = s.ZQ[4] = -0.125f;
    s.ZQ[2] = s.ZQ[3] = 0.125f;
    s.ZBQ = 0.08f;
    s.ZZQ = -0.08f;
    Forces(0, 0, 0, 100.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(s.IQF, 210);
    EXPECT_FLOAT_EQ(s.HMAX[0], 0.25f);
    EXPECT_FLOAT_EQ(s.TAU03, 3000.0f);
}

TEST_F(Rect, DinSlabFactor) {
    // Shape code 1 with width QSPAR(3); tau0 = 100 / 1.0 / 0.4 = 250 kN/m2 against 500 f.
    Rsbc14& s = rsbc14;
    s.IQART = 1;
    s.QSPAR[2] = 1.0f;
    const float y[5] = {-0.5f, 0.5f, 0.5f, -0.5f, -0.5f};
    for (int i = 0; i < 5; ++i) s.YQ[i] = y[i];
    // Rsbq09 alone, on the basic shear stress of the cut.
    struct Case {
        float h, qz;
        bool moment;
        int zone;
        float asq;
    };
    // h = 0.5: with a moment f = 0.73, without 0.84; tau0 = 250 < 365: no shear reinforcement.
    // qz = 160 (tau0 = 400): with a moment (365) zone 2; without (420) none.
    const Case cases[] = {{0.5f, 100.0f, true, 1, 0.0f},
                          {0.5f, 160.0f, true, 2, 1.0f * 400.0f * 1.75f / 420000.0f},
                          {0.5f, 160.0f, false, 1, 0.0f}};
    for (const Case& c : cases) {
        s.IQF = 0;
        s.HMAX[0] = c.h;
        s.TAU0 = c.qz / 1.0f / 0.4f;
        s.B0 = 1.0f;
        s.IZUST = 0;
        s.MRES = c.moment ? 1.0f : 0.0f;
        const int code = Rsbq09();
        EXPECT_EQ(code, c.zone == 1 ? -1 : 0) << c.qz << " " << c.moment;
        EXPECT_FLOAT_EQ(s.AQMIN, float(c.zone));
        EXPECT_NEAR(s.ASQ, c.asq, 1e-8f);
    }
}

TEST_F(Rect, EurocodeResistanceWithoutShearReinforcement) {
    Eurocode();
    Forces(0, 0, 0, 50.0f, 0, 0);
    Rsbq01();
    const Rsbc14& s = rsbc14;
    EXPECT_EQ(s.IQF, 0);
    EXPECT_FLOAT_EQ(s.TAURD, 300.0f);  // 0.035 x 25^(2/3) = 0.299 MN/m2
    EXPECT_NEAR(s.DQ, 0.45f, 1e-6f);
    EXPECT_NEAR(s.VRD1, 69.69f, 0.001f);  // 300 x 1.15 x (1.2 + 40 x 0.0074074) x 0.45 x 0.3
    EXPECT_NEAR(s.VRD2, 575.0f, 0.01f);   // 16666.7 x 0.3 x 0.575 x 0.40 / 2
    EXPECT_FLOAT_EQ(s.VSD, 50.0f);
    // Below VRD1 a member of 2 m still gets the minimum reinforcement.
    EXPECT_NEAR(s.AQMIN, 0.0011f * 0.3f, 1e-9f);
    EXPECT_NEAR(s.ASQ, s.AQMIN, 1e-9f);
}

TEST_F(Rect, EurocodeRequiredStirrups) {
    Eurocode();
    Forces(0, 0, 0, 200.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 0);
    EXPECT_NEAR(rsbc14.ASQ, (200.0f - 69.69f) / 0.4f / 435000.0f, 1e-8f);  // 7.49 cm2/m

    // Variable strut inclination: asin(200 / 575) / 2 lies below atan(4/7), so the angle is
    // atan(4/7) and VRD2 = sin(2 theta) 575 = 495.38.
    SetUp();
    Eurocode();
    rsbc14.STA = 1;
    Forces(0, 0, 0, 200.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 0);
    EXPECT_NEAR(rsbc14.TETA, std::atan(4.0f / 7.0f), 1e-6f);
    EXPECT_NEAR(rsbc14.VRD2, 495.3846f, 0.01f);
    EXPECT_NEAR(rsbc14.ASQ, 200.0f * (4.0f / 7.0f) / (0.4f * 435000.0f), 1e-8f);
}

TEST_F(Rect, EurocodeShearAboveTheUpperLimit) {
    Eurocode();
    Forces(0, 0, 0, 700.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 210);
    ASSERT_EQ(rsbc14.NQFW, 2);
    EXPECT_FLOAT_EQ(rsbc14.QFW[0], 700.0f);
    EXPECT_NEAR(rsbc14.QFW[1], 575.0f, 0.01f);
}

TEST_F(Rect, EurocodeStrutLimitsAndSizeFactor) {
    Eurocode();
    Rsbc14& s = rsbc14;
    // A given angle outside the limits ends with its cotangent.
    s.STA = 1;
    s.TETAV = 0.3f;
    Forces(0, 0, 0, 100.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(s.IQF, 213);
    EXPECT_NEAR(s.QFW[0], 1.0f / std::tan(0.3f), 1e-5f);
    // k = 1.6 - d for d = 0.45 (1.15); KFAKT 0 makes it 1.
    SetUp();
    Eurocode();
    s.KFAKT = 0;
    Forces(0, 0, 0, 50.0f, 0, 0);
    Rsbq01();
    EXPECT_NEAR(s.VRD1, 69.69f / 1.15f, 0.001f);
}

TEST_F(Rect, EurocodeAxialTensionRaisesTheSmallestStrutAngleTo45Degrees) {
    Eurocode();
    Rsbc14& s = rsbc14;
    s.STA = 1;
    s.TETAV = 0.7f;  // inside atan(4/7)..atan(7/4), but below 45 degrees
    Forces(100.0f, 50.0f, 0, 100.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(s.IQF, 213);
}

TEST_F(Rect, CutsAtOnePositionHaveNoHaunchCorrection) {
    Rsbc14& s = rsbc14;
    s.NCUT = 3;
    for (int c = 0; c < 3; ++c) {
        s.XQ[c] = 0.1f;
        s.HMAX[c] = 0.2f + 0.3f * float(c);
        s.BMAX[c] = 0.3f;
    }
    s.ISEC = 2;
    Forces(0, 80.0f, 0, 100.0f, 0, 0, 2);
    s.QZ = 100.0f;
    s.XS = 0.1f;
    s.HMAX[1] = 0.5f;
    Rsbq05();
    EXPECT_FLOAT_EQ(s.QZ, 100.0f);
    // A deeper cut 1 m further on, under a larger moment: the correction lowers the shear
    // force by My tan(slope) / h = 80 x 0.1 / 0.5 (moment and depth grow together).
    s.XQ[2] = 1.1f;
    s.HMAX[2] = 0.6f;
    Forces(0, 120.0f, 0, 0, 0, 0, 3);
    s.QZ = 100.0f;
    Rsbq05();
    EXPECT_NEAR(s.QZ, 100.0f - 80.0f * std::atan(0.1f) / 0.5f, 1e-4f);
    // A smaller moment at the deeper cut raises it.
    Forces(0, 40.0f, 0, 0, 0, 0, 3);
    s.QZ = 100.0f;
    Rsbq05();
    EXPECT_NEAR(s.QZ, 100.0f + 80.0f * std::atan(0.1f) / 0.5f, 1e-4f);
}

TEST_F(Rect, CutOutsideTheMember) {
    rsbc14.XQ[0] = 2.5f;
    Forces(0, 0, 0, 50.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 201);
    EXPECT_FLOAT_EQ(rsbc14.QFW[0], 2.5f);
}

TEST_F(Rect, ForcesTakenBySizeAndASmallMomentTakesTheGeneralPath) {
    Rsbc14& s = rsbc14;
    Forces(0, 0, 0, -80.0f, 0, -5.0f);
    Rsbq01();
    EXPECT_FLOAT_EQ(s.SKQ[0][3], 80.0f);
    EXPECT_FLOAT_EQ(s.SKQ[0][5], 5.0f);
    EXPECT_FLOAT_EQ(s.QRES, 80.0f);
    // A tiny moment: the cracked state from the resultants, the width between the neutral axis
    // and the tension resultant (0.3), the shear force along the vertical lever arm.
    SetUp();
    Forces(0, 0.001f, 0, 80.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(s.IQF, 0);
    EXPECT_EQ(s.IZUST, 0);
    EXPECT_NEAR(s.B0, 0.3f, 1e-5f);
    EXPECT_NEAR(s.QRES, 80.0f, 1e-4f);
    EXPECT_NEAR(s.ZSN, 0.1f, 1e-5f);  // the lever arm crosses the neutral axis at z = 0.1
    EXPECT_NEAR(s.TAU0, 666.667f, 0.01f);
}

TEST_F(Rect, UncrackedSectionStresses) {
    // Fully compressed rectangle under N = -1500 kN and Qz = 100 kN: tau max = 1.5 Q / A = 1000
    // at the centroid, the principal tensile stress there tau - s/2 + ... with s = -10000.
    float tau = 0.0f, s1 = 0.0f, s2 = 0.0f, width = 0.0f;
    const Rsbc14& s = rsbc14;
    ASSERT_TRUE(
        Rsbhsp(5, s.YQ, s.ZQ, -1500.0f, 0.0f, 0.0f, 100.0f, 100.0f, 0.0f, tau, s1, s2, width));
    EXPECT_NEAR(tau, 1000.0f, 1.0f);
    EXPECT_NEAR(width, 0.3f, 1e-5f);
    const float sc = -10000.0f;
    EXPECT_NEAR(s1, sc / 2 + std::sqrt(sc * sc / 4 + 1000.0f * 1000.0f), 1.0f);
    EXPECT_NEAR(s2, std::sqrt(sc * sc / 4 + 1000.0f * 1000.0f) * 2.0f, 2.0f);
    // A section of no area allows no evaluation.
    const float y[4] = {0, 1, 2, 0}, z[4] = {0, 0, 0, 0};
    EXPECT_FALSE(Rsbhsp(4, y, z, 0, 0, 0, 1, 1, 0, tau, s1, s2, width));
}

TEST_F(Rect, ZeroStirrupStrengthEndsTheCheckInsteadOfAnInfiniteArea) {
    rsbc14.FYW = 0.0f;
    Forces(0, 0, 0, 80.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, kErrShearDegenerate);
    EXPECT_TRUE(std::isfinite(rsbc14.ASQ));
    // No width: the same.
    SetUp();
    rsbc14.QSPAR[3] = 0.0f;
    Forces(0, 0, 0, 80.0f, 0, 0);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, kErrShearDegenerate);
    EXPECT_TRUE(std::isfinite(rsbc14.TAU0));
}

TEST_F(Rect, FlangeConnectionOfAT) {
    // T of flange 1.0 x 0.15 over a web 0.3 wide: the compression flange at the top (phi > 0
    // puts QSPAR(4) on the compressed side). DIN: x = ACQ / 1.0 = 0.1 < 0.15, so the stress
    // is b0 tau0 a / (h b) = 0.3 x 500 x 0.35 / 0.15.
    Rsbc14& s = rsbc14;
    s.IQART = 3;
    s.QSPAR[2] = 0.3f;
    s.QSPAR[3] = 1.0f;
    s.QSPAR[5] = 0.15f;
    s.B0 = 0.3f;
    s.TAU0 = 500.0f;
    s.ACQ = 0.1f;
    s.IZUST = 0;
    Rsbq12();
    EXPECT_EQ(s.IQF, 0);
    EXPECT_NEAR(s.TAUA0D, 350.0f, 0.01f);
    EXPECT_NEAR(s.ASAD, 0.15f * 350.0f * 1.75f / 420000.0f, 1e-9f);
    EXPECT_EQ(s.TAUA0Z, 0.0f);
    // Eurocode: a flange whose concrete carries the whole force needs no reinforcement.
    Eurocode();
    s.TAURD = 300.0f;
    s.QRES = 50.0f;
    Rsbq12();
    EXPECT_EQ(s.IQF, 0);
    EXPECT_EQ(s.ASAD, 0.0f);  // (50 - 0.15 x 300 x 2.5) < 0
    s.IZUST = -1;
    Rsbq12();
    EXPECT_EQ(s.IQF, 227);
}

// ARB8 of rc-keyed and rc-calc on keyed test data.
class ShearRun : public ::testing::Test, protected KeyedRun {
protected:
    const float* find(std::initializer_list<int> k) { return Find(k); }
};

// rc-keyed and rc-calc on a DIN member whose one cut is designed for My = 150 kNm and checked
// for Qz = 100 kN with a torsion moment of 10 kNm: the shear result element of combination
// 10/1 in ARB8.
TEST_F(ShearRun, ShearResultsOfTheCombinationInArb8) {
    Calculate("calc4_shear.dat");
    const float* shear = find({0, 0, 0, 1, 0, 21, 10, 1});
    const float* design = find({0, 0, 0, 1, 0, 16, 10, 1});
    ASSERT_NE(shear, nullptr);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(find({0, 19, 0, 1, 0, -1, 212, 1}), nullptr);  // no shear error

    // Lever arm between the design's resultants (words 14, 15 and 17, 18).
    const float z = std::hypot(design[13] - design[16], design[14] - design[17]);
    ASSERT_GT(z, 0.3f);
    const float tau0 = 100.0f / 0.3f / z;
    EXPECT_FLOAT_EQ(shear[0], 1.0f);         // member
    EXPECT_FLOAT_EQ(shear[2], 100.0f);       // QRES
    EXPECT_NEAR(shear[3], 0.3f, 1e-6f);      // B0
    EXPECT_EQ(shear[5], 0.0f);               // cracked
    EXPECT_NEAR(shear[9], tau0, 0.01f);      // TAU0
    EXPECT_NEAR(shear[10], tau0, 0.01f);     // TAU, full coverage
    EXPECT_NEAR(shear[11], 941.62f, 0.01f);  // TAUT = 10 / 0.01062
    EXPECT_NEAR(shear[12], 0.6f * tau0 / 3000.0f + 941.62f / 1800.0f, 1e-5f);  // QTINT
    EXPECT_NEAR(shear[13], 0.0924f, 1e-6f);                                    // AK
    EXPECT_NEAR(shear[14], 1.28f, 1e-5f);                                      // UK
    EXPECT_NEAR(shear[15], 0.3f * tau0 * 1.75f / 420000.0f, 1e-8f);            // ASQ
    EXPECT_FLOAT_EQ(shear[16], 2.0f);                                          // shear zone 2
    EXPECT_NEAR(shear[17], 0.000225469f, 1e-9f);                               // AST
    EXPECT_NEAR(shear[18], 0.000288600f, 1e-9f);                               // ASTL
}

// The torsion cut of calc4_shear.dat followed by a cut designed for bending only, whose entry in
// the shear combination is the placeholder with bar axis distance 0: cut 1 keeps the torsion
// core of its own bar axis distance 0.04 m. By hand: the core rectangle runs through the bar
// axes, (0.30 - 2 x 0.04) x (0.50 - 2 x 0.04) = 0.22 x 0.42 m, so Ak = 0.0924 m2 and uk = 1.28 m;
// the stirrups As = T 1.75 / (2 Ak fy) = 10 x 1.75 / (2 x 0.0924 x 420000) = 2.2547 cm2/m and the
// longitudinal bars As,l = uk As = 2.8860 cm2.
TEST_F(ShearRun, TorsionCoreOfACutStaysItsOwnAfterACutWithoutShear) {
    Calculate("calc4_torsion_two_cuts.dat");
    const float* shear = find({0, 0, 0, 1, 0, 21, 10, 1});
    ASSERT_NE(shear, nullptr);
    const double Ak = 0.22 * 0.42, uk = 2.0 * (0.22 + 0.42);
    const double stirrups = 10.0 * 1.75 / (2.0 * Ak * 420000.0);
    EXPECT_NEAR(shear[13], Ak, 1e-6);                  // AK
    EXPECT_NEAR(shear[14], uk, 1e-5);                  // UK
    EXPECT_NEAR(shear[17], stirrups, 1e-9);            // AST
    EXPECT_NEAR(shear[18], uk * stirrups, 1e-9);       // ASTL
    // Cut 2 requests no shear check: its block stays empty.
    for (int w = 25; w < 50; ++w) EXPECT_EQ(shear[w], 0.0f) << w;
}

}  // namespace
