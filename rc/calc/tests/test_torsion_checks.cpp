// Torsion checks: the rectangle constants, the outer contour and the inset core, the DIN torsion
// stress, interaction and reinforcement, and the Eurocode resistance and reinforcement, on the
// rectangle 0.3 x 0.5 m (bar axes 0.04 m from the surface).
#include <gtest/gtest.h>

#include <cmath>

#include "rc/calc/rsbc14.h"
#include "rc/calc/shear_checks.h"
#include "rc/calc/torsion_checks.h"

namespace {

TEST(Torsion, RectangleConstants) {
    struct Case {
        float a, b, IT, WT;
    };
    const Case cases[] = {
        {0.3f, 0.3f, 0.141f * 0.0081f, 0.005616f},  // n = 1: alpha 0.141, beta 0.208
        {0.3f, 0.6f, 0.229f * 0.027f * 0.6f, 0.246f * 0.09f * 0.6f},  // n = 2
        {0.5f, 0.3f, 0.209f * 0.027f * 0.5f, 0.236f * 0.09f * 0.5f},  // n = 5/3, interpolated
        {0.25f, 0.3f, 0.165f * 0.015625f * 0.3f, 0.218f * 0.0625f * 0.3f},
    };
    for (const Case& c : cases) {
        float IT = 0.0f, WT = 0.0f;
        ASSERT_TRUE(Rsqtor(c.a, c.b, IT, WT));
        EXPECT_NEAR(IT, c.IT, 1e-8f) << c.a << " x " << c.b;
        EXPECT_NEAR(WT, c.WT, 1e-8f) << c.a << " x " << c.b;
    }
    float IT = 1.0f, WT = 1.0f;
    EXPECT_FALSE(Rsqtor(0.3f, 0.0f, IT, WT));
    EXPECT_EQ(WT, 0.0f);
}

TEST(Torsion, OuterContourDropsTheHolesAndTheInsetCoreShrinksIt) {
    // Rectangle 0.3 x 0.5 with a rectangular hole behind a bridge at point 1, as the section
    // geometry lays it out (the list without its closing point).
    const float y[10] = {0, 0.3f, 0.3f, 0, 0, 0.1f, 0.1f, 0.2f, 0.2f, 0.1f};
    const float z[10] = {0, 0, 0.5f, 0.5f, 0, 0.1f, 0.4f, 0.4f, 0.1f, 0.1f};
    float yo[11], zo[11];
    int m = 0;
    Rszaku(10, y, z, m, yo, zo);
    ASSERT_EQ(m, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(yo[i], y[i]);
        EXPECT_FLOAT_EQ(zo[i], z[i]);
    }
    EXPECT_FLOAT_EQ(yo[4], 0.0f);
    EXPECT_FLOAT_EQ(zo[4], 0.0f);

    float area = 0.0f, perimeter = 0.0f;
    Rsqact(5, yo, zo, 0.04f, area, perimeter);
    EXPECT_NEAR(area, 0.22f * 0.42f, 1e-6f);
    EXPECT_NEAR(perimeter, 1.28f, 1e-5f);
    // A repeated corner changes nothing.
    const float yr[6] = {0, 0.3f, 0.3f, 0.3f, 0, 0}, zr[6] = {0, 0, 0.5f, 0.5f, 0.5f, 0};
    Rsqact(6, yr, zr, 0.04f, area, perimeter);
    EXPECT_NEAR(area, 0.22f * 0.42f, 1e-6f);
}

class TorsionRect : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRsbc14();
        Rsbc14& s = rsbc14;
        Shape(0.5f);
        s.IQART = 2;
        s.QSPAR[3] = 0.3f;
        s.AQ = 0.15f;
        s.ISEC = 1;
        s.NCUT = 1;
        s.XQ[0] = 0.1f;
        s.SL = 2.0f;
        s.PHIK[0] = 1.5707963f;
        s.PNK[0] = 0.1f;
        s.DBQ = -300.0f;
        s.YBQ = 0.0f;
        s.ZBQ = 0.2f;
        s.ZSQ = 300.0f;
        s.YZQ = 0.0f;
        s.ZZQ = -0.2f;
        s.ACQ = 0.03f;
        s.ASZUG = 0.001f;
        s.DQ = 0.45f;
        s.CAX = 0.04f;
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
    // Rectangle 0.3 wide and h deep, centred on the origin, closed.
    void Shape(float h) {
        Rsbc14& s = rsbc14;
        const float y[5] = {-0.15f, 0.15f, 0.15f, -0.15f, -0.15f};
        const float z[5] = {-h / 2, -h / 2, h / 2, h / 2, -h / 2};
        for (int i = 0; i < 5; ++i) {
            s.YQ[i] = y[i];
            s.ZQ[i] = z[i];
        }
        s.NPQ = 5;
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
        s.STA = 1;
        s.TETAV = 0.7853982f;
    }
    void Forces(float Qz, float Mt) {
        float* f = rsbc14.SKQ[0];
        for (int i = 0; i < 6; ++i) f[i] = 0.0f;
        f[3] = Qz;
        f[5] = Mt;
    }
};

TEST_F(TorsionRect, DinTorsionOfTheRectangle) {
    // W_T = 0.236 x 0.3^2 x 0.5 = 0.01062; core inset by 0.04: 0.22 x 0.42, perimeter 1.28.
    struct Case {
        float mt;
        int error;
        float taut, qtint, ast, astl;
    };
    const Case cases[] = {
        {10.0f, 0, 941.62f, 0.523122f, 0.000225469f, 0.000288600f},
        {4.0f, 0, 376.648f, 0.209249f, 0.0f, 0.0f},  // below a quarter of TAU02: no bars
        {25.0f, 208, 2354.05f, 0.0f, 0.0f, 0.0f},    // above TAU02
    };
    for (const Case& c : cases) {
        SetUp();
        Forces(0.0f, c.mt);
        Rsbq01();
        const Rsbc14& s = rsbc14;
        EXPECT_EQ(s.IQF, c.error) << c.mt;
        EXPECT_NEAR(s.TAUT, c.taut, 0.01f) << c.mt;
        EXPECT_NEAR(s.AK, 0.0924f, 1e-6f);
        EXPECT_NEAR(s.UK, 1.28f, 1e-5f);
        EXPECT_NEAR(s.QTINT, c.qtint, 1e-5f) << c.mt;
        EXPECT_NEAR(s.AST, c.ast, 1e-9f) << c.mt;
        EXPECT_NEAR(s.ASTL, c.astl, 1e-9f) << c.mt;
    }
}

TEST_F(TorsionRect, DinInteractionOfAShallowCutWithoutTheWeighting) {
    // 0.3 x 0.25: tau0 = 50 / 0.3 / 0.16 = 1041.7, W_T = 0.218 x 0.25^2 x 0.3, TAUT = 733.94;
    // the interaction adds both over TAU02 without the factor 0.6.
    Shape(0.25f);
    rsbc14.ZBQ = 0.08f;
    rsbc14.ZZQ = -0.08f;
    Forces(50.0f, 3.0f);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 0);
    EXPECT_NEAR(rsbc14.TAUT, 733.945f, 0.01f);
    EXPECT_NEAR(rsbc14.QTINT, 733.945f / 1800.0f + 1041.667f / 1800.0f, 1e-5f);
}

TEST_F(TorsionRect, DinModulusOfRegularPolygons) {
    // Hexagon and octagon of corner radius 0.3: d = u / (n tan(180/n)); 0.188 d^3 and 0.185 d^3.
    for (int n : {6, 8}) {
        SetUp();
        Rsbc14& s = rsbc14;
        s.IQART = 9;
        for (int i = 0; i <= n; ++i) {
            const double a = 2.0 * 3.14159265358979 * i / n;
            s.YQ[i] = float(0.3 * std::cos(a));
            s.ZQ[i] = float(0.3 * std::sin(a));
        }
        s.NPQ = n + 1;
        s.TX = 1.0f;
        s.TAU0 = 0.0f;
        Rsbq10();
        const double side = 2.0 * 0.3 * std::sin(3.14159265358979 / n);
        const double d = n * side / (n * std::tan(3.14159265358979 / n));
        const double wt = (n == 6 ? 0.188 : 0.185) * d * d * d;
        EXPECT_EQ(s.IQF, 0) << n;
        EXPECT_NEAR(1.0f / s.TAUT, wt, 1e-6) << n;
    }
}

TEST_F(TorsionRect, DinSlabHasNoTorsionRule) {
    rsbc14.IQART = 1;
    rsbc14.TX = 2.0f;
    Rsbq10();
    EXPECT_EQ(rsbc14.IQF, 206);
    EXPECT_FLOAT_EQ(rsbc14.QFW[0], 2.0f);
}

TEST_F(TorsionRect, EurocodeTorsionOfTheRectangle) {
    // t = A / u = 0.09375; core 0.20625 x 0.40625; nu = 0.7 x 0.575;
    // TRD1 = 2 nu fcd t AK / (cot + tan) at 45 degrees.
    Eurocode();
    Forces(0.0f, 10.0f);
    Rsbq01();
    const Rsbc14& s = rsbc14;
    EXPECT_EQ(s.IQF, 0);
    EXPECT_FLOAT_EQ(s.TSD, 10.0f);
    EXPECT_NEAR(s.AK, 0.0837891f, 1e-6f);
    EXPECT_NEAR(s.UK, 1.225f, 1e-5f);
    EXPECT_NEAR(s.TRD1, 52.6955f, 0.001f);
    EXPECT_EQ(s.QTINT, 0.0f);
    EXPECT_NEAR(s.AST, 0.000137181f, 1e-9f);
    EXPECT_NEAR(s.ASTL, 0.000168047f, 1e-9f);

    // A torsion moment above TRD1.
    SetUp();
    Eurocode();
    Forces(0.0f, 60.0f);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 215);
    EXPECT_NEAR(rsbc14.QFW[1], 52.6955f, 0.001f);
}

TEST_F(TorsionRect, EurocodeSmallTorsionBesideShearNeedsNoTorsionBars) {
    // VSD b0 / 4 = 3 >= 1 and 40 (1 + 4.5 / 12) = 55 <= VRD1 = 69.69 (4 in the first test,
    // 4.5 in the second).
    Eurocode();
    Forces(40.0f, 1.0f);
    Rsbq01();
    const Rsbc14& s = rsbc14;
    EXPECT_EQ(s.IQF, 0);
    EXPECT_NEAR(s.VRD1, 69.69f, 0.001f);
    EXPECT_EQ(s.AST, 0.0f);
    EXPECT_EQ(s.ASTL, 0.0f);
    EXPECT_NEAR(s.QTINT,
                (1.0f / 52.6955f) * (1.0f / 52.6955f) + (40.0f / 575.0f) * (40.0f / 575.0f), 1e-5f);
    // A larger torsion moment beside the same shear force needs bars.
    SetUp();
    Eurocode();
    Forces(40.0f, 5.0f);
    Rsbq01();
    EXPECT_GT(rsbc14.AST, 0.0f);
}

TEST_F(TorsionRect, EurocodeStandardMethodWithoutAnAngle) {
    Eurocode();
    rsbc14.STA = 0;
    rsbc14.TETAV = 0.0f;
    Forces(0.0f, 5.0f);
    Rsbq01();
    EXPECT_EQ(rsbc14.IQF, 211);
}

}  // namespace
