// The derived strain of a strain row, against values worked out by hand from the strain plane:
// the plane has e1 at the largest strain coordinate u of the outline, e2 at the smallest, and
// the derived value is the strain at the bar point of smallest u (or, the other way round, the
// strain at the outline's smallest u from e1 and the bar strain).
#include <gtest/gtest.h>

#include "rc/input/derived_strain.h"
#include "rc/section/sbcom.h"

namespace {

// Section 1: a rectangle 0.30 wide and 0.50 high (reference point at its centre), or a circle
// of diameter 0.60; row 1 a strain row of cut 1 at angle phi.
void Position(int type, float phi) {
    sbcom = Sbcom{};
    sbcom.sectionCount = 1;
    CrossSection& s = sbcom.section(1);
    s.sectionType() = static_cast<float>(type);
    if (type == 5) {
        s.dim(2) = 0.60f;
    } else {
        s.dim(1) = 0.30f;
        s.dim(2) = 0.50f;
    }
    sbcom.rowCount = 1;
    sbcom.cutCount = 1;
    sbcom.firstRow[0] = 1;
    sbcom.cutRowCount[0] = 1;
    ForceRow& r = sbcom.row(1);
    r.R(1) = 1;
    r.R(5) = phi;
    r.R(10) = 2;
    r.R(11) = 1;
    sbcom.strainInputMode = 1;
    sbcom.centroidReference = 1;
}

// An entry of cut 1: kind, local y1 and z1 (the section frame has z downward from the top edge),
// edge distance, mirror code.
void Entry(int kind, float y1, float z1, float edge = 0, int mirror = 0) {
    ReinforcementEntry& e = sbcom.entry(++sbcom.entryCount);
    e.B(1) = 1;
    e.B(2) = static_cast<float>(kind);
    e.B(3) = edge;
    e.B(6) = y1;
    e.B(7) = z1;
    e.B(15) = static_cast<float>(mirror);
}

float Derive(float e1, float second, int mode, int type) {
    sbcom.strainInputMode = mode;
    ForceRow& r = sbcom.row(1);
    r.R(3) = e1;
    if (mode == 1)
        r.R(4) = second;
    else
        r.R(6) = second;
    float v = 0;
    DeriveRowStrain(1, 1, type, v);
    EXPECT_FLOAT_EQ(v, mode == 1 ? r.R(6) : r.R(4));
    return v;
}

TEST(DerivedStrain, RectangleBothWays) {
    // u = Z from -0.25 to 0.25; the bar 0.05 above the edge of smallest u, at Z = -0.20.
    // PN = 0.25 - 0.50 * 3.5 / 8.5 = 0.0441; strain at the bar 5.0 * 0.2441 / 0.2941 = 4.150.
    Position(2, 90);
    Entry(1, 0.15f, 0.05f);
    EXPECT_NEAR(Derive(-3.5f, 5.0f, 1, 2), 4.150f, 0.001f);
    // From the bar strain back to the edge: 5.000.
    EXPECT_NEAR(Derive(-3.5f, 4.15f, 0, 2), 5.000f, 0.001f);
    // EPCMA 0 works as 0.0001: -0.3496, rounded up to the hundredth by the added half: -0.34.
    EXPECT_FLOAT_EQ(Derive(-3.5f, 0.0f, 1, 2), -0.34f);
    // Equal strains: a uniform plane, the stored EPCMI.
    EXPECT_FLOAT_EQ(Derive(-2.0f, -2.0f, 1, 2), -2.0f);
}

TEST(DerivedStrain, MirrorCopiesReachTheOtherEdge) {
    // At 270 degrees u = -Z: the bar at Z = -0.20 lies at u = +0.20 and gives
    // 5.0 * (0.0441 - 0.20) / 0.2941 = -2.650; its copy mirrored about the horizontal axis
    // (code 2, and code 3 with both mirrors) lies at u = -0.20 again and gives 4.150.
    Position(2, 270);
    Entry(1, 0.25f, 0.05f, 0, 0);
    EXPECT_NEAR(Derive(-3.5f, 5.0f, 1, 2), -2.650f, 0.002f);
    for (int mirror : {2, 3}) {
        sbcom.entry(1).B(15) = static_cast<float>(mirror);
        EXPECT_NEAR(Derive(-3.5f, 5.0f, 1, 2), 4.150f, 0.001f) << mirror;
    }
    // The copy about the vertical axis stays at the same height.
    sbcom.entry(1).B(15) = 1;
    EXPECT_NEAR(Derive(-3.5f, 5.0f, 1, 2), -2.650f, 0.002f);
}

TEST(DerivedStrain, CircleAndTotalReinforcement) {
    // Circle d = 0.60, bars all round at 0.05: ub = -0.25 for every angle;
    // PN = 0.3 - 0.6 * 3.5 / 5.5 = -0.0818, 2.0 * 0.1682 / 0.2182 = 1.5417.
    for (float phi : {0.0f, 37.0f, 90.0f}) {
        Position(5, phi);
        Entry(4, 0, 0, 0.05f);
        EXPECT_NEAR(Derive(-3.5f, 2.0f, 1, 5), 1.5417f, 0.0005f) << phi;
    }
    // A total reinforcement on a rectangle stands at the outline's edge of smallest u: the
    // derived strain is EPCMA itself, and EPCMA 0 (worked with as 0.0001) gives 0.01.
    Position(2, 90);
    Entry(6, 0, 0);
    EXPECT_NEAR(Derive(-3.5f, 3.0f, 1, 2), 3.0f, 0.0005f);
    EXPECT_FLOAT_EQ(Derive(-3.5f, 0.0f, 1, 2), 0.01f);
}

}  // namespace
