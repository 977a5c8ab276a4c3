// Design material values by combination type and norm.
#include <gtest/gtest.h>

#include "calc2_section_fixture.h"
#include "rc/calc/comm1.h"
#include "rc/calc/materials.h"

namespace {

using calc2_test::Materials;

// Fills a concrete and a steel record, runs Rsbmat and compares the design values it leaves in
// comm1. Norm, section counts and law are read from comm1, so they are set after ResetComm1 and
// before the call. The tests cover the norm's limits, the choice of partial factor by combination
// type, and the regular steel that replaces a bar's own.
struct NormCase {
    int norm;
    float cls, word13;
    float fctm, xdgr;
};

TEST(Materials, TensileStrengthAndXdLimitByNorm) {
    // The strengths for class 25 agree with 0.25 and 0.30 x 25^(2/3) MPa, in kN/m2. A nonzero word
    // 13 replaces the xd limit under norm 2 (0.35 becomes 0.4) but has no effect under norm 1.
    const NormCase cases[] = {
        {1, 25, 0.0f, 2137.47f, 0.53846157f}, {2, 25, 0.0f, 2564.96f, 0.45f},
        {1, 25, 0.3f, 2137.47f, 0.53846157f}, {2, 35, 0.0f, 0.0f, 0.45f},
        {2, 40, 0.0f, 0.0f, 0.35f},           {2, 40, 0.4f, 0.0f, 0.4f},
        {1, 0, 0.0f, 0.0f, 0.53846157f},
    };
    for (const NormCase& k : cases) {
        ResetComm1();
        comm1.NORM = k.norm;
        Materials m;
        m.concrete[0] = k.cls;
        m.concrete[12] = k.word13;
        Rsbmat(9, 1, m.concrete, nullptr, nullptr, 0, m.steel);
        // A strength of 0 in a row with a class means it is not compared; for class 0 it is the
        // expected result.
        if (k.fctm > 0.0f || k.cls == 0.0f) {
            EXPECT_NEAR(comm1.FCTM, k.fctm, 0.01f) << k.cls;
        }
        EXPECT_FLOAT_EQ(comm1.XDGR, k.xdgr) << k.norm << " " << k.cls;
    }
}

TEST(Materials, PartialFactorsByCombinationType) {
    Materials m;
    // Distinct factors: concrete words 2..5 = 1.5, 1.3, 1.2, 1.1; steel words 2..5 = 1.15 ... .
    m.concrete[1] = 1.5f;
    m.concrete[2] = 1.3f;
    m.concrete[3] = 1.2f;
    m.concrete[4] = 1.1f;
    m.concrete[6] = 0.85f;
    // Steel records are 11 words long, so steel 2 starts at word 11, counted from 0.
    float* s2 = m.steel + 11;  // steel 2
    s2[1] = 1.15f;
    s2[2] = 1.0f;
    s2[4] = 1.05f;
    const int steels[2] = {2, 2};
    struct Case {
        int type;
        // Types 9 and 11 divide ecm and apply the 0.85; types 13 and 15 do neither. epsy is in per
        // mille: 420000 / 210000000 x 1000 = 2.0, and 1.739 after division by 1.15.
        float ecm, fcd, fyd, epsy;
    } cases[] = {
        {9, 30000000 / 1.5f, 17500 / 1.5f * 0.85f, 420000 / 1.15f,
         420000.0f / 210000000 / 1.15f * 1000},
        {11, 30000000 / 1.3f, 17500 / 1.3f * 0.85f, 420000, 2.0f},
        {13, 30000000, 17500 / 1.2f, 420000, 2.0f},
        {15, 30000000, 17500 / 1.1f, 420000 / 1.05f, 420000.0f / 210000000 / 1.05f * 1000},
    };
    for (const Case& k : cases) {
        ResetComm1();
        comm1.NORM = 1;
        comm1.NBAR = 2;
        comm1.NLIN = 1;
        Rsbmat(k.type, 1, m.concrete, steels, steels, 0, m.steel);
        EXPECT_FLOAT_EQ(comm1.ECM, k.ecm) << k.type;
        EXPECT_FLOAT_EQ(comm1.FCD, k.fcd) << k.type;
        EXPECT_FLOAT_EQ(comm1.FYDB[1], k.fyd) << k.type;
        EXPECT_FLOAT_EQ(comm1.FYDL[0], k.fyd) << k.type;
        EXPECT_FLOAT_EQ(comm1.EPSYB[1], k.epsy) << k.type;
        EXPECT_FLOAT_EQ(comm1.EPSUB[0], 5.0f);
        EXPECT_FLOAT_EQ(comm1.ESB[0], 210000000.0f);
    }
    // Type 14 divides nothing and keeps the design strength of the previous call.
    comm1.FYDB[0] = 123.0f;
    Rsbmat(14, 1, m.concrete, steels, steels, 0, m.steel);
    EXPECT_FLOAT_EQ(comm1.FCD, 17500.0f);
    EXPECT_FLOAT_EQ(comm1.FYDB[0], 123.0f);
}

TEST(Materials, BilinearLawAndRegularSteel) {
    Materials m;
    // Word 7 of steel 3, whose record starts at 22. The bar itself names steel 2 with 420000, so
    // 500000 can only come from the regular steel.
    m.steel[22 + 6] = 500000;  // steel 3 yields at 500
    ResetComm1();
    comm1.NORM = 1;
    comm1.ART = 2;
    comm1.NBAR = 1;
    const int steels[1] = {2};
    Rsbmat(9, 1, m.concrete, steels, steels, 3, m.steel);
    EXPECT_FLOAT_EQ(comm1.EPSC2, -1.35f);
    EXPECT_FLOAT_EQ(comm1.EPSCU, -3.5f);
    EXPECT_FLOAT_EQ(comm1.FYDB[0], 500000.0f);  // bar slot 1 carries the regular steel
}

}  // namespace
