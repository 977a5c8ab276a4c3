// Routines of the 1.1 kernel on their own: the key reader's line forms, the range checks of
// the input, the weld design's stop rules, the bolt search's two failures, and the scale and
// labels of the screen picture.
#include <gtest/gtest.h>

#include <set>

#include "endplate/kernel1/kernel1.h"
#include "endplate/kernel1/screen.h"
#include "test_files.h"

namespace {

using namespace endplate;
using endplate_test::TempFolder;
using endplate_test::WriteBytes;

const std::string kExample = std::string(KORVANE_TEST_DIR) + "/kernel1/ipe300.dat";

void Reset() {
    uvarsp = UVarSP{};
    uvarv1 = UVarV1{};
    DelData_V1();
}

std::set<std::string> Flagged(int cls) {
    std::set<std::string> keys;
    for (int k = 1; k <= kKeyCount; ++k)
        if (uvarv1.KeyFlags(k, cls) == 1) keys.insert(KeyTable()[k].Key);
    return keys;
}

TEST(Kernel1Input, LineForms) {
    TempFolder dir;
    const std::string file = dir / "in.dat";
    WriteBytes(file,
               "  MYD = 12.5  \r\n"     // blanks around line, key and value
               "VZD = 12,5\r\n"         // no cutting at a comma
               "ND = 12.5 [kN]\r\n"     // nor at a bracket
               "rem GM = 2\r\n"         // a remark in any case
               "PROFILREM = 1\r\n"      // not a remark, not a key of the table
               "pr.name = heb 300\r\n"  // capitals, the leading blank kept
               "PROFIL = 257\r\n"       // the lowest 8 bits
               "SCHR_ART = -1\r\n"
               "= 5\r\n"          // no key
               "DTYPE = SPB\r\n"  // not in the table
               "U=2E-1\n"         // LF only, an exponent
               "AS = 1\r\n"
               "AS = 3\r\n"  // the second value wins
               "LA = 1.2\x1A"
               "DD = 1\r\n");  // Ctrl-Z ends the file
    Reset();
    ASSERT_FALSE(ReadKeyFile(file, StoreKeyValue));
    const UVarSP& m = uvarsp;
    EXPECT_EQ(m.Myd, 12.5);
    EXPECT_EQ(m.Vzd, 0);
    EXPECT_EQ(m.Nd, 0);
    EXPECT_EQ(m.gm, 1.1);
    EXPECT_EQ(m.Pr.Name, " HEB 300");
    EXPECT_EQ(m.Profil, 1);
    EXPECT_EQ(m.Schr_art, 255);
    EXPECT_DOUBLE_EQ(m.u, 0.2);
    EXPECT_EQ(m.as, 3);
    EXPECT_DOUBLE_EQ(m.la, 1.2);
    EXPECT_EQ(m.dd, 0);
    EXPECT_EQ(Flagged(kUnreadable), (std::set<std::string>{"VZD", "ND"}));
    EXPECT_EQ(Flagged(kMissing).count("GM"), 1u);
    EXPECT_EQ(Flagged(kMissing).count("DD"), 1u);
    EXPECT_EQ(Flagged(kMissing).count("VZD"), 0u);
    EXPECT_EQ(Flagged(kMissing).count("GRAFIK"), 0u);  // may be missing

    EXPECT_TRUE(ReadKeyFile(dir / "missing.dat", StoreKeyValue));
}

// A complete, valid input (the IPE 300 example) with one change, then the checks.
struct CheckCase {
    const char* name;
    void (*change)(UVarSP&);
    std::set<std::string> out_of_range;
};

TEST(Kernel1Check, RangesAndValueSets) {
    const CheckCase cases[] = {
        {"valid", [](UVarSP&) {}, {}},
        {"kind 3", [](UVarSP& m) { m.Profil = 3; }, {"PROFIL"}},
        {"unsymmetric girder", [](UVarSP& m) { m.Profil = 2, m.Pr.b1 = 300, m.Pr.b2 = 200; }, {}},
        {"special unsymmetric", [](UVarSP& m) { m.Pr.t1 = 20, m.Pr.t2 = 16; }, {"PR.T2"}},
        {"no web", [](UVarSP& m) { m.Pr.h = 20, m.Pr.t1 = m.Pr.t2 = 10; }, {"PR.H"}},
        {"zero radius", [](UVarSP& m) { m.Pr.r = 0; }, {"PR.R"}},
        {"dd 2.0", [](UVarSP& m) { m.dd = 2.0; }, {}},
        {"dd 2.01", [](UVarSP& m) { m.dd = 2.01; }, {"DD"}},
        {"la 1.25", [](UVarSP& m) { m.Nachweis = 2, m.la = 1.25; }, {}},
        {"la 1.26", [](UVarSP& m) { m.Nachweis = 2, m.la = 1.26; }, {"LA"}},
        {"la 1.26 elastic", [](UVarSP& m) { m.Nachweis = 1, m.la = 1.26; }, {}},
        {"negative load ratio", [](UVarSP& m) { m.u = -1; }, {"U"}},
        {"gm below 1", [](UVarSP& m) { m.gm = 0.99; }, {"GM"}},
        {"as 2.5", [](UVarSP& m) { m.as = 2.5; }, {"AS"}},
        {"af 4 at 280", [](UVarSP& m) { m.Pr.h = 280, m.af1 = m.af2 = 4; }, {}},
        {"af 4 at 300", [](UVarSP& m) { m.af1 = m.af2 = 4; }, {"AF1", "AF2"}},
        {"af 5 at 300", [](UVarSP& m) { m.af1 = m.af2 = 5; }, {}},
        {"af1 alone", [](UVarSP& m) { m.af1 = 5; }, {"AF2"}},
        {"af unequal", [](UVarSP& m) { m.af1 = 5, m.af2 = 6; }, {"AF2"}},
        {"options",
         [](UVarSP& m) { m.Nachweis = 3, m.Material = 2, m.Buendig = 2, m.Thoms = 2, m.Reihe = 2; },
         {"NACHWEIS", "MATERIAL", "BUENDIG", "THOMS", "REIHE"}},
        {"oben 3", [](UVarSP& m) { m.Oben = 3; }, {"OBEN"}},
        {"oben 3 flush", [](UVarSP& m) { m.Oben = 3, m.Buendig = 1; }, {}},
        {"rund 2", [](UVarSP& m) { m.Rund = 2; }, {"RUND"}},
        {"rund 2 St 52", [](UVarSP& m) { m.Rund = 2, m.Material = 1; }, {}},
        {"bolt 9", [](UVarSP& m) { m.Schr_art = 9; }, {"SCHR_ART"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ASSERT_FALSE(ReadKeyFile(kExample, StoreKeyValue));
        StoreKeyValue("LA", " 1.0");  // given, for the cases of the plastic method
        c.change(uvarsp);
        const uint8_t result = Check_V1();
        EXPECT_EQ(Flagged(kOutOfRange), c.out_of_range);
        EXPECT_EQ(result, c.out_of_range.empty() ? 0 : 32);
    }
}

TEST(Kernel1Check, OutputSwitchesAndTheClassOfTheLastFlaggedKey) {
    Reset();
    ASSERT_FALSE(ReadKeyFile(kExample, StoreKeyValue));
    uvarv1.Drucken = 4;
    EXPECT_EQ(Check_V1(), 0);
    uvarv1.Drucken = 5;
    EXPECT_EQ(Check_V1(), 32);
    EXPECT_EQ(Flagged(kOutOfRange), std::set<std::string>{"DRUCKEN"});

    // LA is needed for the plastic method only; a missing key after an out-of-range one decides.
    Reset();
    ASSERT_FALSE(ReadKeyFile(kExample, StoreKeyValue));
    uvarsp.Nachweis = 2;
    uvarsp.Profil = 3;
    EXPECT_EQ(Check_V1(), 31);
    EXPECT_EQ(Flagged(kMissing), std::set<std::string>{"LA"});
}

// The IPE 300 section ready for the weld design: symmetric, tension at the bottom.
void WeldSection(double M, double Q, double N) {
    Reset();
    UVarSP& m = uvarsp;
    m.Profil = 1;
    m.h = 300, m.b1 = m.b2 = 150, m.t1 = m.t2 = 10.7, m.s = 7.1, m.r = 15;
    m.e1 = m.e2 = 150;
    m.sigwrd = 0.95 / 1.1 * 24;
    m.M = M, m.Q = Q, m.N = N;
    m.ZugZone = Unten;
}

TEST(Kernel1Welds, DesignAndStopRules) {
    // Q = 0, N = 0: the web weld starts at 3 mm and stays there when the moment is carried.
    WeldSection(10, 0, 0);
    EXPECT_EQ(Schweissnaht_V1(), 0);
    EXPECT_EQ(uvarsp.as, 3);
    EXPECT_EQ(uvarsp.af1, 5);
    EXPECT_EQ(uvarsp.af, 5);

    // The example: 3 mm falls short of 100 kNm, 4 mm carries it (hand-checked MyRd 104.09).
    WeldSection(100, 100, 0);
    EXPECT_EQ(Schweissnaht_V1(), 0);
    EXPECT_EQ(uvarsp.as, 4);
    EXPECT_NEAR(uvarsp.MyRd, 104.089, 0.001);

    // A given web weld too small for the shear: insufficient at once, no loop.
    WeldSection(10, 400, 0);
    uvarsp.as = 3, uvarsp.af1 = uvarsp.af2 = 5;
    EXPECT_EQ(Schweissnaht_V1(), 1);

    // Given welds that suffice but exceed 0.7 s: a hint only.
    WeldSection(10, 10, 0);
    uvarsp.as = 6, uvarsp.af1 = uvarsp.af2 = 5;
    EXPECT_EQ(Schweissnaht_V1(), 2);
    // Both flange welds above 0.7 t: the last matching limit stands.
    WeldSection(10, 10, 0);
    uvarsp.as = 4, uvarsp.af1 = uvarsp.af2 = 8;
    EXPECT_EQ(Schweissnaht_V1(), 5);

    // A plate girder whose flange is no wider than the web and its corner room.
    WeldSection(10, 10, 0);
    uvarsp.Profil = 2;
    uvarsp.b1 = uvarsp.b2 = 17.1;  // b/2 = s/2 + 5
    EXPECT_EQ(Schweissnaht_V1(), 6);

    // A moment the web weld alone cannot reach within the bounded design ends insufficient.
    WeldSection(1e9, 0, 0);
    uvarsp.af1 = uvarsp.af2 = 5;
    EXPECT_EQ(Schweissnaht_V1(), 1);
}

// A projecting plate at the bottom tension flange, ready for the bolt search.
void BoltCase(double b1, double b2, double Q) {
    Reset();
    UVarSP& m = uvarsp;
    m.Profil = 1;
    m.Pr.h = m.h = 300, m.b1 = b1, m.b2 = b2, m.t1 = m.t2 = 10.7, m.s = 7.1, m.r = 15, m.c = 25.7;
    m.as = 4, m.af1 = m.af2 = 5, m.af = 5, m.dd = 2, m.gm = 1.1, m.gf = 1.425;
    m.Q = Q, m.M = 10, m.T = 30;
    m.DruckZone = Oben_, m.ZugZone = Unten, m.Berechn = Ueber;
    m.bz = b2, m.tz = 10.7, m.tD = 10.7;
}

TEST(Kernel1Bolts, SearchFailures) {
    // A shear that M36 cannot carry.
    BoltCase(150, 150, 2000);
    Schr_Nachweis_V1();
    EXPECT_TRUE(uvarv1.Schr_Zu_Klein);
    EXPECT_EQ(uvarsp.Schr_art, 8);

    // A given M20 too weak in shear is raised to the first size that reaches hilf.
    BoltCase(150, 150, 150);  // hilf = sqrt(75 * 1.1 / 0.55 * 4 / pi / 100) * 10 = 13.8
    uvarsp.Schr_art = 1;
    Schr_Nachweis_V1();
    EXPECT_FALSE(uvarv1.Schr_Zu_Klein);
    EXPECT_EQ(uvarsp.Schr_art, 2);
    EXPECT_NEAR(uvarsp.hilf, 13.82, 0.01);

    // A 300 mm plate beside a 200 mm tension flange projects 50 mm; M36 allows 40.
    BoltCase(300, 200, 10);
    Schr_Nachweis_V1();
    EXPECT_FALSE(uvarv1.Schr_Zu_Klein);
    EXPECT_TRUE(uvarv1.Platte_Zu_Breit);
    EXPECT_EQ(uvarsp.ub, 50);
}

TEST(Kernel1Screen, ScaleAndLabels) {
    TProfil pr;
    pr.h = 300, pr.b1 = pr.b2 = 150, pr.t1 = pr.t2 = 10.7, pr.s = 7.1;
    TLochBild lb;
    lb.hp = 400, lb.bp = 200;
    const TPlateScreenScale s = PlateScreenScale(640, 350, pr, lb, 20);
    EXPECT_NEAR(s.sy, 0.5833, 0.0001);
    EXPECT_NEAR(s.sx, 0.768, 0.0001);
    EXPECT_EQ(s.H, 233);
    EXPECT_EQ(s.W, 153);
    EXPECT_EQ(s.mx, 30);
    EXPECT_EQ(s.my, 21);
    EXPECT_EQ(s.x0, 243);
    EXPECT_EQ(s.y0, 58);
    EXPECT_EQ(s.r, 8);

    EXPECT_EQ(DimensionLabel(7.3), " 7");
    EXPECT_EQ(DimensionLabel(45.4), "45");
    EXPECT_EQ(DimensionLabel(150), "150");
    EXPECT_EQ(DimensionLabel(1200), "1200");
}

}  // namespace
