// Concrete resultants of the four stress-strain laws and of ratio steel over the rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "rc/calc/comm1.h"
#include "rc/calc/concrete_integration.h"

namespace {

// The rectangle 0.3 x 0.5 m centred on the origin, closed.
const float kY[5] = {-0.15f, 0.15f, 0.15f, -0.15f, -0.15f};
const float kZ[5] = {-0.25f, -0.25f, 0.25f, 0.25f, -0.25f};
constexpr float kHalfPi = 1.5707963f;

struct Result {
    float res[3];
    int npc;
};

// Concrete of law `art` with the edge strain e1 at the top and the axis x below it.
Result Integrate(int art, float e1, float x, float FCD, float EPSC2, float PHI = kHalfPi) {
    static float yc[kCutMax], zc[kCutMax];
    Result r{};
    const float PN = 0.25f - x;
    const float EPSK = e1 / x;
    const float EPSUR = -EPSK * PN;
    Rsbfca(r.res, 4, kY, kZ, r.npc, yc, zc, PHI, PN, EPSK, EPSUR, e1, EPSC2, FCD, art, 0, nullptr,
           nullptr, x, 0.5f);
    return r;
}

TEST(ConcreteIntegration, RectangularBlockCoversTheOuterFourFifths) {
    const Result r = Integrate(4, -3.5f, 0.25f, 10000.0f, -2.0f);
    EXPECT_NEAR(r.res[0], -570.0f, 1e-3f);
    // Acting 0.1 m below the top edge: z = 0.15, My = -N z.
    EXPECT_NEAR(-r.res[1] / r.res[0], 0.15f, 1e-6f);
    EXPECT_NEAR(r.res[2], 0.0f, 1e-4f);
    EXPECT_EQ(r.npc, 4);
}

TEST(ConcreteIntegration, ParabolaRectangleLaw) {
    const float FCD = 10000.0f, b = 0.3f, x = 0.25f;
    struct Case {
        float e1, n, depth;  // depth of the point of action below the top, in x
    } cases[] = {
        {-2.0f, -2.0f / 3.0f * FCD * b * x, 0.375f},
        {-3.5f, -17.0f / 21.0f * FCD * b * x, 0.415966f},
        {-1.0f, 0.0f, -1.0f},  // checked against the mean stress below
    };
    for (const Case& c : cases) {
        const Result r = Integrate(1, c.e1, x, FCD, -2.0f);
        if (c.depth > 0.0f) {
            EXPECT_NEAR(r.res[0], c.n, 0.01f) << c.e1;
            const float z = -r.res[1] / r.res[0];
            EXPECT_NEAR((0.25f - z) / x, c.depth, 2e-6f) << c.e1;
        } else {
            // e1 = -1: stress FCD (e + e^2/4) averaged over the zone.
            const float mean = (-1.0f / 2.0f + 1.0f / 12.0f) * FCD;
            EXPECT_NEAR(r.res[0], mean * b * x, 0.01f);
        }
    }
}

TEST(ConcreteIntegration, BilinearLawUsesItsKinkStrain) {
    // e1 = -3.5 with EPSC2 = -1.35: linear part over 1.35/3.5 of x, then FCD.
    const float FCD = 10000.0f, x = 0.25f, k = 1.35f / 3.5f;
    const Result r = Integrate(2, -3.5f, x, FCD, -1.35f);
    EXPECT_NEAR(r.res[0], -FCD * 0.3f * x * (1.0f - k / 2.0f), 0.01f);
}

TEST(ConcreteIntegration, SampledCurveIsExactForAQuadraticLaw) {
    // Samples of a parabola are integrated exactly by the strips, whatever their number.
    for (int m : {3, 5, 7}) {
        const float FCD = 10000.0f, x = 0.25f, e1 = -2.0f;
        float eps[7], sig[7];
        for (int i = 0; i < m; ++i) {
            eps[i] = e1 * i / float(m - 1);
            sig[i] = FCD * (eps[i] + eps[i] * eps[i] / 4.0f);
        }
        float res[3];
        static float yc[kCutMax], zc[kCutMax];
        int npc = 0;
        const float PN = 0.25f - x, EPSK = e1 / x, EPSUR = -EPSK * PN;
        Rsbfca(res, 4, kY, kZ, npc, yc, zc, kHalfPi, PN, EPSK, EPSUR, e1, -2.0f, FCD, 3, m, sig,
               eps, x, 0.5f);
        EXPECT_NEAR(res[0], -2.0f / 3.0f * FCD * 0.3f * x, 0.01f) << m;
        EXPECT_EQ(npc, 4) << m;
    }
}

TEST(ConcreteIntegration, InclinedAxisGivesTheSameForceAsTheTurnedSection) {
    // The axis normal at 0 degrees (compression on the right, y > PN): the block over a width
    // of 0.8 x 0.15 along y and the full height 0.5.
    static float yc[kCutMax], zc[kCutMax];
    float res[3];
    int npc = 0;
    Rsbfca(res, 4, kY, kZ, npc, yc, zc, 0.0f, 0.0f, -23.3f, 0.0f, -3.5f, -2.0f, 10000.0f, 4, 0,
           nullptr, nullptr, 0.15f, 0.3f);
    EXPECT_NEAR(res[0], -0.95f * 10000.0f * 0.5f * 0.12f, 1e-2f);
    EXPECT_NEAR(res[2] / res[0], 0.09f, 1e-5f);  // Mz = N y at y = 0.15 - 0.06
    EXPECT_NEAR(res[1], 0.0f, 1e-3f);
}

TEST(ConcreteIntegration, OtherLawCodesCarryNothing) {
    const Result r = Integrate(0, -3.5f, 0.25f, 10000.0f, -2.0f);
    EXPECT_EQ(r.res[0], 0.0f);
    EXPECT_EQ(r.res[1], 0.0f);
}

TEST(ConcreteIntegration, RatioSteelBranches) {
    // 1 per cent of 0.15 m2 with E 2.1e8, yield 2, limit 5, strength 420000 (no hardening).
    const float es = 2.1e8f, ey = 2.0f, eu = 5.0f, fyd = 420000.0f;
    float res[3];
    // Uniform compression beyond yield.
    Rsbfms(4, kY, kZ, 1.0f, kHalfPi, res, es, ey, eu, fyd, 0.0f, -5.0f, 0.25f, -0.25f);
    EXPECT_NEAR(res[0], -0.01f * 0.15f * 420000.0f, 0.01f);
    // Uniform elastic tension.
    Rsbfms(4, kY, kZ, 1.0f, kHalfPi, res, es, ey, eu, fyd, 0.0f, 1.0f, 0.25f, -0.25f);
    EXPECT_NEAR(res[0], 0.01f * 0.15f * 210000.0f, 0.01f);
    // Strain from +4 at the bottom to -4 at the top: yielding on both sides, symmetric.
    Rsbfms(4, kY, kZ, 1.0f, kHalfPi, res, es, ey, eu, fyd, -16.0f, 0.0f, 0.25f, -0.25f);
    EXPECT_NEAR(res[0], 0.0f, 0.01f);
    // Moment: stress block of +-420000 outside |z| > 0.125, linear inside, times 1 % of b.
    const float b = 0.3f * 0.01f;
    const float plastic = 2.0f * 420000.0f * b * 0.125f * 0.1875f;
    const float elastic = 2.0f * 420000.0f * b * 0.125f / 2.0f * (2.0f / 3.0f * 0.125f);
    EXPECT_NEAR(res[1], plastic + elastic, 0.01f);
}

// The constant stress block takes three of the edge sums; here they come from the full sums of
// every degree as the parabola needs them, written out once more: on random pieces (small and
// large, turned every way) the resultant is the same bit for bit.
TEST(ConcreteIntegration, ConstantStressTakesThreeOfTheFullSums) {
    auto full = [](int n, const float* y, const float* z, float PHI, float* J, float* K) {
        const float r = PHI - kHalfPi;
        const float cr = std::cos(r), sr = std::sin(r);
        for (int k = 0; k < 4; ++k) J[k] = 0.0f;
        for (int k = 0; k < 3; ++k) K[k] = 0.0f;
        for (int i = 0; i < n; ++i) {
            const float u0 = y[i] * cr + z[i] * sr, v0 = z[i] * cr - y[i] * sr;
            const float u1 = y[i + 1] * cr + z[i + 1] * sr, v1 = z[i + 1] * cr - y[i + 1] * sr;
            const float du = u1 - u0;
            const float a1 = v0 + v1;
            const float a2 = v0 * v0 + v0 * v1 + v1 * v1;
            const float a3 = v0 * v0 * v0 + v0 * v0 * v1 + v0 * v1 * v1 + v1 * v1 * v1;
            const float a4 = v0 * v0 * v0 * v0 + v0 * v0 * v0 * v1 + v0 * v0 * v1 * v1 +
                             v0 * v1 * v1 * v1 + v1 * v1 * v1 * v1;
            J[0] += du * a1 / 2.0f;
            J[1] += du * a2 / 6.0f;
            J[2] += du * a3 / 12.0f;
            J[3] += du * a4 / 20.0f;
            const float t1 = (v0 + 2.0f * v1) / 6.0f;
            const float t2 = (v0 * v0 + 2.0f * v0 * v1 + 3.0f * v1 * v1) / 12.0f;
            const float t3 =
                (v0 * v0 * v0 + 2.0f * v0 * v0 * v1 + 3.0f * v0 * v1 * v1 + 4.0f * v1 * v1 * v1) /
                20.0f;
            K[0] += du * (u0 * a1 / 2.0f + du * t1);
            K[1] += du * (u0 * a2 / 3.0f + du * t2) / 2.0f;
            K[2] += du * (u0 * a3 / 4.0f + du * t3) / 3.0f;
        }
    };
    std::mt19937 g(612);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (int round = 0; round < 20000; ++round) {
        const int n = 3 + static_cast<int>(g() % 30);
        const float scale = std::pow(10.0f, static_cast<float>(g() % 4) - 2.0f);
        float y[34], z[34];
        for (int i = 0; i < n; ++i) y[i] = unit(g) * scale, z[i] = unit(g) * scale;
        y[n] = y[0];
        z[n] = z[0];
        const float PHI = unit(g) * 3.2f, stress = unit(g) * 30.0f;
        float J[4], K[3], res[3];
        full(n, y, z, PHI, J, K);
        Rsbfcr(n, y, z, res, stress, PHI);
        const float expected[3] = {J[0] * stress, -J[1] * stress, K[0] * stress};
        ASSERT_EQ(std::memcmp(res, expected, sizeof res), 0) << "round " << round;
    }
}

}  // namespace
