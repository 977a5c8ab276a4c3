// Nearly centric forces on a circle and on a rectangle (DIN): the bearing capacity and the
// refused design carry the centric capacity Nu, and the ratio of capacity to load is Nu / N.
//
// By hand, the circle of 40 cm (B 35: betaR 23 MN/m2; BSt 500 S: E 210000 MN/m2) as the
// calculation holds it, the 36-gon of radius 0.2 m: A = 18 r^2 sin(10 deg) = 0.125027 m2. Under
// centric compression the steel stands at the concrete's strain of -2 per mille, 210000 x 0.002
// = 420 MN/m2 (below its 500), so with 40 cm2 Nu = (0.125027 x 23000 + 0.004 x 420000) / 2.1 =
// (2875.61 + 1680) / 2.1 = 2169.34 kN. The eccentricities 10 / 2000 and 20 / 4500 m are below
// 0.015 of the 0.4 m depth, so both rows are centric:
// - the bearing capacity under N = -2000 kN: 2169.34 / 2000 = 1.0847;
// - the design under N = -4500 kN with the ring at most 40 cm2 needs a steel force of 4500 -
//   0.125027 x 23000 / 2.1 = 3130.66 kN, 3130.66 x 2.1 / 420000 = 156.5 cm2, 12.52 % of the
//   section where the ring gives 40 / 1250.27 = 3.20 %: it is refused, and with the ring at its
//   maximum the section carries 2169.34 / 4500 = 0.4821 of the load.
// The rectangle 0.3 x 0.5 m (B 25, BSt 420 S) with 20 cm2 under N = -1000 kN, My = 5 kNm
// (eccentricity 0.01 of its depth): (0.15 x 17500 + 0.002 x 420000) / 2.1 = 1650 kN, 1.65.
#include <gtest/gtest.h>

#include <cmath>

#include "calc2_section_fixture.h"
#include "rc/calc/bearing_capacity.h"
#include "rc/calc/comm1.h"
#include "rc/calc/general_design.h"
#include "rc/calc/materials.h"
#include "rc/calc/section_geometry.h"

namespace {

using calc2_test::Bar;
using calc2_test::LoadRectangle;

// The circle of 0.4 m about the origin with twelve bars of 40 / 12 cm2 at most on the radius
// 0.15 m, given with `given` m2 in all; B 35 and BSt 500 S, DIN, all partial factors 1.0.
void LoadCircle(float given) {
    ResetComm1();
    Comm1& c = comm1;
    const float d[4] = {0.0f, 0.0f, 0.2f, 0.0f};
    int count = 0;
    Rsqkre(d, c.Y, c.Z, count, 1);
    c.NPOL = count;
    c.Y[count] = c.Y[0];
    c.Z[count] = c.Z[0];
    c.IGART = 6;
    c.NORM = 1;
    c.ART = 1;
    c.NPB = 1;
    c.NBAR = 12;
    int steels[kBarMax] = {};
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 0.5235988f;
        c.YBAR[i] = 0.15f * std::cos(a);
        c.ZBAR[i] = 0.15f * std::sin(a);
        c.ASMIN[i] = 0.0f;
        c.ASMAX[i] = 0.004f / 12.0f;
        c.AS[i] = given / 12.0f;
        c.IRGB[i] = 1;
        c.RB[i] = 1.0f;
        steels[i] = 3;
    }
    c.IBEW = 1;
    static const float concrete[16] = {35, 1, 1, 1, 1, 23000, 1, 34000000, -3.5f, -2.0f, -1.35f,
                                       0,  0, 0, 0, 0};
    static calc2_test::Materials m;
    const float bst500[11] = {3, 1, 1, 1, 1, 210000000, 500000, 285714, 5.0f, 2.381f, 1.0f};
    for (int w = 0; w < 11; ++w) m.steel[22 + w] = bst500[w];
    Rsbmat(9, 1, concrete, steels, steels, 0, m.steel);
}

bool HasError(int code, float* value = nullptr) {
    for (int e = 0; e < comm1.NFEHL; ++e)
        if (comm1.IFEHL[e][0] == code) {
            if (value != nullptr) *value = comm1.FEHLW[e][0];
            return true;
        }
    return false;
}

TEST(CentricCapacity, BearingCapacityIsNuOverN) {
    const Bar fourBars[4] = {{-0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                             {0.10f, -0.20f, 0, 0.003f, 0.0005f, 1},
                             {0.10f, 0.20f, 0, 0.003f, 0.0005f, 1},
                             {-0.10f, 0.20f, 0, 0.003f, 0.0005f, 1}};
    struct Case {
        const char* what;
        bool circle;
        float n, my, nu;
    };
    const Case cases[] = {{"circle", true, -2000.0f, 10.0f, -2169.34f},
                          {"rectangle", false, -1000.0f, 5.0f, -1650.0f}};
    for (const Case& k : cases) {
        if (k.circle)
            LoadCircle(0.004f);
        else
            LoadRectangle(fourBars, 4);
        comm1.SN = k.n;
        comm1.SMY = k.my;
        Rsbbew();
        const Comm1& c = comm1;
        EXPECT_NEAR(c.NXU, k.nu, 0.01f) << k.what;
        EXPECT_NEAR(c.ERFAS, k.nu / k.n, 1e-4f) << k.what;
        EXPECT_FLOAT_EQ(c.GAMMAE, 2.1f) << k.what;
        EXPECT_FALSE(HasError(154)) << k.what;
    }
}

TEST(CentricCapacity, RefusedCentricDesignKeepsNuOverN) {
    LoadCircle(0.0f);
    comm1.SN = -4500.0f;
    comm1.SMY = 20.0f;
    Rsbfeb1();
    const Comm1& c = comm1;
    EXPECT_NEAR(c.NXU, -2169.34f, 0.01f);
    EXPECT_NEAR(c.ERFAS, 2169.34f / 4500.0f, 1e-4f);
    float low = 0.0f;
    ASSERT_TRUE(HasError(154, &low));
    EXPECT_NEAR(low, 0.4821f, 1e-4f);
    float required = 0.0f;
    ASSERT_TRUE(HasError(155, &required));
    EXPECT_NEAR(required, 12.52f, 0.01f);
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(c.AS[i], 0.004f / 12.0f) << i;
}

}  // namespace
