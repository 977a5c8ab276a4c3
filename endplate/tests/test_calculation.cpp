// The calculation routines of the splice kernel: small services, hole pattern, section
// values, case analysis, input checks, welds, bearing, the evaluation and whole calculations
// of the IPE 300 splice whose values were checked by hand against the design rules.
#include "endplate/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "endplate/model.h"

namespace endplate {
namespace {

// Exercises the calculation routines through one global record: this reference is bound to uvarsp,
// so a field set here is what the routines read, and their results are read back from the same
// place. Values therefore survive from one test to the next, and the fixture function Ipe300 wipes
// them before a case changes single fields. Tests of one routine fill the working fields (h, t1,
// s) by hand; the wider ones call First to derive them from Pr, then Check, then Rechnen or a
// single design step.
UVarSP& m = uvarsp;

// The IPE 300 splice of the example: special section, My = 100 kNm, Vz = 100 kN, St 37,
// DASt, plate projecting at flange 2, two bolts a row, the program choosing bolt and welds.
void Ipe300() {
    // Assigning through the reference overwrites the global itself, including the error field and
    // results of the previous case. DelData must follow to put the defaults back, and Platte_Naht
    // must be set explicitly because DelData does not touch it.
    m = UVarSP{};
    DelData();
    m.Platte_Naht = Platte;
    m.Profil = Sonder;
    m.Pr.Name = "IPE 300";
    m.Pr.h = 300;
    m.Pr.b1 = m.Pr.b2 = 150;
    m.Pr.s = 7.1;
    m.Pr.t1 = m.Pr.t2 = 10.7;
    m.Pr.r = 15;
    m.Myd = 100;
    m.Vzd = 100;
}

TEST(SpliceServices, MyIntRoundsUpToTheStepAndSpannungByGradeAndThickness) {
    struct {
        double x;
        int16_t n;
        double want;
    } cases[] = {{12, 5, 15}, {10, 5, 10}, {0, 5, 0},    {0.01, 5, 5},
                 {-3, 5, 0},  {4.2, 1, 5}, {-10, 5, -10}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(MyInt(c.x, c.n), c.want) << c.x;
    struct {
        uint16_t grade;
        double t, want;
    } strengths[] = {{0, 40, 24.0}, {0, 40.01, 21.5}, {1, 40, 36.0}, {1, 45, 32.5}, {2, 10, -1}};
    for (const auto& c : strengths) {
        // Seeded with -1, the value expected for grade 2, so that case passes when no strength is
        // assigned for the grade.
        double f = -1;
        Spannung(c.grade, c.t, f);
        EXPECT_DOUBLE_EQ(f, c.want) << c.grade << " " << c.t;
    }
}

TEST(SpliceServices, DelDataResetsTheInput) {
    m.gm = 5;
    m.Schr_art = 4;
    m.dd = 0;
    uoption.Blatt = 7;
    uoption.Position = "x";
    m.Platte_Naht = Naht;
    DelData();
    EXPECT_DOUBLE_EQ(m.gm, 1.1);
    EXPECT_EQ(m.Schr_art, 0);
    EXPECT_DOUBLE_EQ(m.dd, 2.0);
    EXPECT_EQ(uoption.Blatt, 1);
    EXPECT_EQ(uoption.Position, "Position: ");
    EXPECT_EQ(m.Platte_Naht, Naht);  // left to run control
}

// The expected widths add up as bp = w1 + 2·w3 with two bolts a row, for example 90 + 2·35 = 160
// even on a flange of 100. Four a row add 2·w2: 115 + 2·65 + 2·55 = 355.
TEST(HolePattern, WidensTheTableDistancesWhereRoomIsNeeded) {
    struct Case {
        const char* what;
        uint16_t bolt, reihe;
        double s, as, b, w1, w2, w3, bp;
    } cases[] = {
        {"web welds need no more gauge", 3, 0, 8.6, 4, 150, 90, 45, 35, 160},
        {"wide flange, surplus above 20", 3, 0, 8.6, 0, 300, 200, 45, 50, 300},
        {"narrow flange keeps the layout width", 3, 0, 8.6, 0, 100, 90, 45, 35, 160},
        {"thick web", 3, 0, 10.5, 0, 100, 100, 45, 35, 170},
        {"four a row, k = 10", 3, 1, 8.6, 0, 355, 115, 65, 55, 355},
        {"four a row, k = 11", 3, 1, 8.6, 0, 365, 115, 70, 55, 365},
    };
    for (const auto& c : cases) {
        Ipe300();
        m.Schr_art = c.bolt;
        m.Reihe = c.reihe;
        // Masse is called without First, so the working fields are set directly; changing m.Pr
        // here would have no effect on them.
        m.s = c.s;
        m.as = c.as;
        m.b1 = m.b2 = c.b;
        m.h = 300;
        Masse(m.LB);
        EXPECT_DOUBLE_EQ(m.LB.w1, c.w1) << c.what;
        EXPECT_DOUBLE_EQ(m.LB.w2, c.w2) << c.what;
        EXPECT_DOUBLE_EQ(m.LB.w3, c.w3) << c.what;
        EXPECT_DOUBLE_EQ(m.LB.bp, c.bp) << c.what;
    }
}

TEST(HolePattern, RowsInsideTheFlangesAndThePlateHeight) {
    Ipe300();
    m.Schr_art = 3;  // M20: a1 40, e1 30
    m.h = 400;
    m.b1 = m.b2 = 200;
    m.t1 = 16;
    m.t2 = 16.5;
    m.Buendig = 1;
    m.ZugZone = Unten;
    Masse(m.LB);
    EXPECT_DOUBLE_EQ(m.LB.a2, 55);  // R(15) + 40
    EXPECT_DOUBLE_EQ(m.LB.a3, 60);  // R(15.5) + 40
    EXPECT_DOUBLE_EQ(m.LB.u, 30);
    EXPECT_DOUBLE_EQ(m.LB.e4, 85);
    EXPECT_DOUBLE_EQ(m.LB.e3, 285);
    // The flush plate overhangs the section by u at both ends: 400 + 2·30 = 460. The distance
    // between the inner rows is 400 - 55 - 60 = 285.
    EXPECT_DOUBLE_EQ(m.LB.hp, 285 + 85 + 90);
    EXPECT_DOUBLE_EQ(m.az, 60);

    m.Buendig = 0;
    m.Oben = 2;
    m.ZugZone = Oben_;
    m.Berechn = Ueber;
    Masse(m.LB);
    EXPECT_DOUBLE_EQ(m.LB.a2, 55);  // the tension flange is flange 1
    EXPECT_DOUBLE_EQ(m.LB.e6, 40 + 60);
    // With both ends projecting, each side gains the 40 of a1 and the 30 edge distance: 400 + 2·40
    // + 2·30 = 540. The tension flange is now flange 1, so az follows a2 instead of a3.
    EXPECT_DOUBLE_EQ(m.LB.hp, 2 * 30 + 95 + 285 + 100);
    EXPECT_DOUBLE_EQ(m.az, 55);

    // Rows between the flanges closer than 2.2 hole diameters stop the bolt growing.
    m.Schr_Var = true;
    // 2.2 · 140 = 308 exceeds the 285 between the inner rows, so Masse has to clear the flag set
    // just before.
    m.dl = 140;
    Masse(m.LB);
    EXPECT_FALSE(m.Schr_Var);
}

// A radius of 0 removes the fillet terms, which leaves plain rectangles that can be checked
// independently. The inertia is the full 150 x 300 box less the space beside the web, 142.9 wide
// and 278.6 high; the divisors 100 and 10000 turn mm² and mm⁴ into cm² and cm⁴.
TEST(SectionValues, ThreeRectanglesWithoutFilletsAndTheCentroidOfAnUnequalGirder) {
    Ipe300();
    m.Pr.r = 0;
    Widerstandsmoment();
    EXPECT_NEAR(m.Pr.A, (2 * 150 * 10.7 + 278.6 * 7.1) / 100, 1e-9);
    const double rect = (150 * std::pow(300, 3) - (150 - 7.1) * std::pow(278.6, 3)) / 12 / 10000;
    EXPECT_NEAR(m.Pr.Iy, rect, 1e-6);
    EXPECT_NEAR(m.e1, 150, 1e-9);

    // The radius is still 0 from above. The heavier flange 2 pulls the centroid towards itself: e1
    // comes to about 212.9 and e2 to about 87.1, both measured from the outer faces.
    m.Profil = Blechtraeger;
    m.Pr.b2 = 300;
    m.Pr.t2 = 20;
    Widerstandsmoment();
    const double A = 150 * 10.7 + 300 * 20 + (300 - 30.7) * 7.1;
    const double centroid =
        (150 * 10.7 * 5.35 + 300 * 20 * 290 + (300 - 30.7) * 7.1 * (10.7 + 269.3 / 2)) / A;
    EXPECT_NEAR(m.e1, centroid, 1e-9);
    EXPECT_NEAR(m.e2, 300 - centroid, 1e-9);
}

// Flange forces are N/2 ∓ M·1000/z with z = 300 - 10.7 = 289.3, so 100 kNm gives about -345.7 at
// flange 1 and +345.7 at flange 2. In pure tension both flanges get +25, and the tie goes to
// flange 2 because the comparison is ZU >= ZO. Oben = 2 yields Ueber whatever the zones are, which
// is why pure compression still expects it.
TEST(CaseAnalysis, ZonesAndPlateCaseFromMomentAndNormalForce) {
    struct Case {
        const char* what;
        double Myd, Nd;
        uint16_t buendig, oben;
        uint8_t druck, zug, berechn;
    } cases[] = {
        {"positive moment pulls flange 2", 100, 0, 0, 0, Oben_, Unten, Ueber},
        {"projecting at the compression flange", 100, 0, 0, 1, Oben_, Unten, Buendig_},
        {"negative moment pulls flange 1", -100, 0, 0, 1, Unten, Oben_, Ueber},
        {"pure tension on a symmetric section", 0, 50, 1, 0, Keine, Unten, Buendig_},
        {"pure compression", 0, -50, 0, 2, Beide, Keine, Ueber},
        {"a flange force of exactly 0 is compression", 0, 0, 0, 0, Beide, Keine, Buendig_},
    };
    for (const auto& c : cases) {
        Ipe300();
        m.Myd = c.Myd;
        m.Nd = c.Nd;
        m.Buendig = c.buendig;
        m.Oben = c.oben;
        m.Symmetrie = 1;
        // Fallunterscheidung takes its lever arm from these working fields, not from Pr. Left at
        // zero they would give z = 0, and the zones would not be set at all.
        m.h = 300;
        m.t1 = m.t2 = 10.7;
        Fallunterscheidung();
        EXPECT_EQ(m.DruckZone, c.druck) << c.what;
        EXPECT_EQ(m.ZugZone, c.zug) << c.what;
        EXPECT_EQ(m.Berechn, c.berechn) << c.what;
    }
}

// The entries of the error field, hints as negative numbers.
std::vector<int> Findings() {
    std::vector<int> list;
    // Scanning upwards means the expected lists must be in ascending order. An entry of exactly
    // 100 is a hint, so ErrorField[23] = 100 is listed as -23.
    for (int i = 1; i <= 60; ++i)
        if (m.ErrorField[i] != 0) list.push_back(m.ErrorField[i] == 100 ? -i : i);
    return list;
}

// Hints alone leave the result at 0: a web weld of 5 exceeds 0.7 · 7.1 = 4.97 and yields -23,
// while 4.97 itself yields nothing. The changes are plain function pointers, which accept only
// lambdas without captures; they can still reach m because it has namespace scope.
TEST(InputChecks, FindingsByNumber) {
    struct Case {
        const char* what;
        void (*change)();
        int result;
        std::vector<int> findings;
    } cases[] = {
        {"the example is clean", [] {}, 0, {}},
        {"la 1.25 under plastic analysis",
         [] {
             m.Nachweis = 2;
             m.la = 1.25;
         },
         0,
         {}},
        {"la 1.26 under plastic analysis",
         [] {
             m.Nachweis = 2;
             m.la = 1.26;
         },
         1,
         {12}},
        {"la ignored otherwise", [] { m.la = 3; }, 0, {}},
        {"af1 without af2", [] { m.af1 = 5; }, 1, {24}},
        {"unequal flange welds of a symmetric section",
         [] {
             m.af1 = 5;
             m.af2 = 6;
         },
         1,
         {24}},
        {"web weld exactly asmin", [] { m.as = 3; }, 0, {}},
        {"web weld above the standard's maximum", [] { m.as = 5; }, 0, {-23}},
        {"web weld below asmin", [] { m.as = 2.5; }, 1, {23}},
        {"web weld exactly the standard's maximum", [] { m.as = 0.7 * 7.1; }, 0, {}},
        {"fillet wider than the outstand", [] { m.Pr.r = 80; }, 1, {14, 19, 47}},
        {"flanges thicker than the height", [] { m.Pr.h = 20; }, 1, {20, 46, 47}},
        {"bolt size beyond the table", [] { m.Schr_art = 9; }, 1, {21}},
        {"hole clearance", [] { m.dd = 2.5; }, 1, {22}},
        {"Thomsen/Agerskov needs a plate projecting at the tension flange",
         [] {
             // The positive moment pulls flange 2, but Oben = 1 puts the projection at flange 1,
             // so the case analysis chooses Buendig_.
             m.Thoms = 1;
             m.Oben = 1;
         },
         1,
         {44}},
        {"compression only",
         [] {
             // Both flange forces become -5, so no flange is in tension.
             m.Myd = 0;
             m.Nd = -10;
         },
         1,
         {40}},
        {"welded splice without action",
         [] {
             m.Platte_Naht = Naht;
             m.Myd = 10;
             m.Nd = -10;
             m.Vzd = 0;
         },
         1,
         {40}},
        {"web share above 24 %",
         [] {
             m.Pr.s = 30;
             m.Pr.b1 = m.Pr.b2 = 100;
             m.Pr.r = 0;
         },
         0,
         {-50}},
        {"kind of splice", [] { m.Platte_Naht = 2; }, 1, {27}},
    };
    for (const auto& c : cases) {
        Ipe300();
        c.change();
        // First has to run after the change, since it derives the fields Check looks at. It
        // returns 0 even for faulty dimensions; reporting those is left to Check.
        EXPECT_EQ(First(), 0) << c.what;
        EXPECT_EQ(Check(), c.result) << c.what;
        EXPECT_EQ(Findings(), c.findings) << c.what;
    }
}

TEST(InputChecks, RolledSectionFromTheTableNeverGetsDimensionEntries) {
    Ipe300();
    m.Profil = Norm;
    // The table is looked up under ExeDir, so the test points it at the data folder of the source
    // tree.
    m.ExeDir = std::string(KORVANE_SOURCE_DIR) + "/data/";
    m.Pr.Name = "ipe300";
    m.Pr.b1 = 1;  // overwritten by the table
    EXPECT_EQ(First(), 0);
    EXPECT_EQ(Check(), 0);
    EXPECT_EQ(Findings(), std::vector<int>{});
    EXPECT_EQ(m.Pr.Name, "IPE 300");
    EXPECT_DOUBLE_EQ(m.Pr.r, 15);
    m.Pr.Name = "IPE 310";
    // The two failures differ in weight: a section not in the table gives 2 and becomes finding
    // 29, while a table that cannot be opened gives 1 and makes Check return 2, on which run
    // control halts without listing findings.
    EXPECT_EQ(First(), 2);
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(m.ErrorField[29], 1);
    m.ExeDir = "/nonexistent/";
    EXPECT_EQ(First(), 1);
    EXPECT_EQ(Check(), 2);
}

TEST(InputChecks, NoLeverArmAndNoAreaLeaveTheDerivedValuesAlone) {
    Ipe300();
    m.Pr.h = 0;
    m.Pr.b1 = m.Pr.b2 = m.Pr.s = m.Pr.t1 = m.Pr.t2 = m.Pr.r = 0;
    // A marker value: with no lever arm the force must not be recomputed, so 7 has to survive
    // First. Likewise, the centroid is not divided by a zero area, which keeps e1 finite.
    m.T = 7;
    EXPECT_EQ(First(), 0);
    EXPECT_DOUBLE_EQ(m.T, 7);
    EXPECT_TRUE(std::isfinite(m.e1));
    EXPECT_EQ(Check(), 1);
    EXPECT_EQ(m.ErrorField[15], 1);
    EXPECT_EQ(m.ErrorField[20], 1);
}

// A weld thickness other than 0 counts as given and is kept; 0 lets Schweissnaht choose. The web
// weld length 248.6 is 300 - 2·10.7 - 2·15, the straight part between the fillets.
TEST(Welds, GivenThicknessesAreCheckedDesignedOnesRaised) {
    Ipe300();
    m.as = 4;
    m.af1 = m.af2 = 6;
    First();
    Schweissnaht();
    EXPECT_DOUBLE_EQ(m.as, 4);
    EXPECT_DOUBLE_EQ(m.af1, 6);
    EXPECT_NEAR(m.AwQ, 2 * 4 * 248.6 / 100, 1e-9);

    Ipe300();
    m.Vzd = 0;
    m.Myd = 0;
    m.Nd = 1;
    First();
    Schweissnaht();
    EXPECT_DOUBLE_EQ(m.as, 3);  // Q = 0: the first trial is asmin
    EXPECT_DOUBLE_EQ(m.af1, m.af2);

    // The IPE 300 example: 3 mm web welds carry 97.4 kNm, 4 mm carry the 100 kNm.
    Ipe300();
    First();
    Schweissnaht();
    EXPECT_DOUBLE_EQ(m.as, 4);
    EXPECT_DOUBLE_EQ(m.af1, 5);
    EXPECT_NEAR(m.MyRd, 104.089, 0.0005);
    EXPECT_NEAR(m.VzRd, 100, 1e-9);
}

TEST(Welds, DesignLoopIsBoundedWhenTheActionCannotBeCarried) {
    Ipe300();
    m.Platte_Naht = Naht;
    m.Myd = 1e12;
    First();
    Schweissnaht();
    // The limit allows 0.2 for each pass plus a margin of 10, so it follows kMaxWeldPasses if that
    // constant changes.
    EXPECT_LT(m.as, 0.2 * kMaxWeldPasses + 10);
    EXPECT_EQ(EvaluateChecks(), 32);
    EXPECT_FALSE(m.Nachweis_Naht);
    EXPECT_TRUE(m.Nachweis_Schraube_Zug);  // a welded splice only fails its welds
}

TEST(Bearing, MetAtOnceWithoutShearAndCappedAtEightyMillimetres) {
    Ipe300();
    First();
    m.Schr_art = 2;
    m.Q = 0;
    m.BlechIndex = 3;
    EXPECT_TRUE(Lochleibung());
    EXPECT_EQ(m.BlechIndex, 3);
    EXPECT_DOUBLE_EQ(m.dp, 15);
    m.Q = 1e6;
    EXPECT_FALSE(Lochleibung());
    EXPECT_EQ(m.BlechIndex, 16);
    EXPECT_DOUBLE_EQ(m.dp, 80);
    // BearingFactor depends on the hole diameter and on Reihe, so both are set before the direct
    // calls. With Reihe = 1 the result is 2.0 although the distance rises from 60 to 100.
    m.dl = 18;
    m.Reihe = 0;
    EXPECT_DOUBLE_EQ(BearingFactor(60, 0), 3.0);
    EXPECT_NEAR(BearingFactor(18, 1), 0.31, 1e-12);
    EXPECT_LT(BearingFactor(1, 1), 0);  // no lower bound
    m.Reihe = 1;
    EXPECT_DOUBLE_EQ(BearingFactor(100, 0), 2.0);
}

TEST(Evaluation, ToleranceOfOneTenThousandth) {
    Ipe300();
    m.Platte_Naht = Naht;
    m.Q = 10;
    m.VzRd = 10 - 0.00005;
    // Both resistances are made positive so that shear alone decides: a shortfall of 0.00005
    // passes and one of 0.0002 sets bit 32.
    m.NRd = m.MyRd = 1;
    EXPECT_EQ(EvaluateChecks(), 0);
    m.VzRd = 10 - 0.0002;
    EXPECT_EQ(EvaluateChecks(), 32);
}

// Holds what Rechnen returned and what it chose. In the mask, bit 2 stands for missing bolt
// preload and bit 32 for the welds.
struct Calculated {
    int16_t mask;
    uint16_t bolt;
    double dp;
};

Calculated Calculate() {
    EXPECT_EQ(First(), 0);
    EXPECT_EQ(Check(), 0);
    Calculated c;
    // Bolt and plate must be read after this call, because Rechnen may replace both in the shared
    // record.
    c.mask = Rechnen();
    c.bolt = m.Schr_art;
    c.dp = m.dp;
    return c;
}

TEST(Calculation, Ipe300ByDast) {
    Ipe300();
    Calculated c = Calculate();
    EXPECT_EQ(c.mask, 0);
    EXPECT_EQ(c.bolt, 2);  // M12 lacks the preload (67.4 kN needed)
    EXPECT_DOUBLE_EQ(c.dp, 15);
    EXPECT_NEAR(m.T, 100000 / 289.3, 1e-9);
    EXPECT_NEAR(m.Fv, 345.662 / 1.425 / 3.6, 0.001);
    EXPECT_NEAR(m.c1, 30 - std::sqrt(2.0) * 5 / 3 - 45.0 / 4, 1e-9);
    EXPECT_NEAR(m.M1pl, 202.5, 1e-9);
    EXPECT_NEAR(m.K, 32.329, 0.0005);
    EXPECT_NEAR(m.Zs, 102.580, 0.0005);
    // Bearing of one M16 in cm and kN: diameter 1.6, factor 3, strength 24 over 1.1, plate 1.5,
    // about 157.1 kN.
    EXPECT_NEAR(m.VlRd, 1.6 * 3 * 24 / 1.1 * 1.5, 1e-9);
    EXPECT_EQ(m.nq, 2);
    EXPECT_TRUE(m.UeberSt_OK);
    EXPECT_TRUE(m.Nachweis_Gesamt);
}

TEST(Calculation, Ipe300ByThomsenAgerskov) {
    Ipe300();
    m.Thoms = 1;
    Calculated c = Calculate();
    EXPECT_EQ(c.mask, 0);
    EXPECT_EQ(c.bolt, 3);  // M16's 157 mm2 is below the 178 mm2 needed
    EXPECT_NEAR(m.Asp, 1.5 * 345.662 / 4 * 1.25 * 1.1, 0.001);
    EXPECT_NEAR(m.dperf, 17.654, 0.001);
    // The required 17.654 lies above the 15 mm plate, so the next thickness, 20, is taken.
    EXPECT_DOUBLE_EQ(c.dp, 20);
}

TEST(Calculation, AGivenBoltIsNeverChanged) {
    Ipe300();
    // A nonzero Schr_art marks the bolt as given, so the missing preload is reported rather than
    // cured by moving to size 2.
    m.Schr_art = 1;
    Calculated c = Calculate();
    EXPECT_EQ(c.bolt, 1);
    EXPECT_NE(c.mask & 2, 0);  // M12 lacks the preload
    EXPECT_FALSE(m.Nachweis_Schraube_Gebrauch);
    EXPECT_FALSE(m.Nachweis_Gesamt);
}

TEST(Calculation, AChosenBoltThatFailsEvenAtM36StaysM36) {
    Ipe300();
    m.Myd = 800;  // 539 kN of preload needed, M36 gives 510
    // Giving the welds keeps the design loop from thickening them under the large moment; 4 lies
    // between the least web weld of 3 and the 4.97 limit. Only bit 2 is tested, so other failures
    // may be set as well.
    m.as = 4;
    m.af1 = m.af2 = 7;
    Calculated c = Calculate();
    EXPECT_EQ(c.bolt, 8);
    EXPECT_NE(c.mask & 2, 0);
}

}  // namespace
}  // namespace endplate
