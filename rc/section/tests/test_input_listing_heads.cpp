// Every table of the input listing read as an engineer reads it: each heading and each unit of
// the listing text file stands over its own value, in a row whose values are all different.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rc/section/input_listing.h"
#include "rc/section/tests/listing_fixture.h"
#include "rc/section/tests/listing_heads.h"

namespace {

constexpr std::int32_t kSections = 0x400, kCuts = 0x800, kReinforcement = 0x1000;

class InputListingHeads : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        ClearPosition();
    }
    std::vector<std::string> List() {
        stbls1(2);
        stbls2();
        return ListingLines(Listing());
    }
    // Cut 5 on section 6, a 30/50 rectangle, with one row (row 5 of the member); cuts 1 to 4
    // on sections 1 to 4 ask for nothing. Returns the row.
    ForceRow& CutFive(int mode) {
        for (int k = 1; k <= 5; ++k) SetSection(k, 2, {0.2f, 0.2f});
        SetSection(6, 2, {0.3f, 0.5f});
        sbcom.rowCount = 5;
        sbcom.cutCount = 5;
        for (int i = 1; i <= 5; ++i) {
            sbcom.row(i).R(1) = static_cast<float>(i == 5 ? 6 : i);
            sbcom.firstRow[i - 1] = i;
            sbcom.cutRowCount[i - 1] = 1;
        }
        sbcom.row(5).setModeWord(mode);
        SetLabel(sbcom.row(5), "LF7");
        sbcom.cutModes[4] = mode;
        return sbcom.row(5);
    }
    // Entry e with the values B1 ... in order.
    static ReinforcementEntry& Entry(int e, std::initializer_list<float> v) {
        sbcom.entryCount = std::max(sbcom.entryCount, e);
        ReinforcementEntry& b = sbcom.entry(e);
        int k = 1;
        for (float x : v) b.B(k++) = x;
        return b;
    }
};

// A T-section 100/60 cm with a 15 cm flange of 30 cm, and a regular polygon of 45 cm with six
// corners turned by 12.5 degrees.
TEST_F(InputListingHeads, SectionTable) {
    SetSection(1, 3, {1.0f, 0.6f, 0.15f, 0.3f});
    SetSection(2, 9, {0, 0.45f, 0, 0, 6, 12.5f});
    sbcom.optionWord = kSections;
    const std::vector<std::string> l = List();
    CheckTable(l, "Nr Art", " 1 ",
               {{"Nr", "", "1"},
                {"Art", "", "Plattenbalk."},
                {"b/d", "(cm)", "100.0"},
                {"h/D", "(cm)", "60.0"},
                {"ho/t", "(cm)", "15.0"},
                {"bo", "(cm)", "30.0"},
                {"Öffn.", "", "nein"}},
               1, "Nr");
    CheckTable(l, "Nr Art", " 2 ",
               {{"Nr", "", "2"},
                {"Art", "", "Reg.Vieleck"},
                {"h/D", "(cm)", "45.0"},
                {"n", "", "6"},
                {"Winkel", "(grd)", "12.5"}},
               1, "Nr");
}

// A rectangular opening 8 x 6 cm at (10, 20) cm turned by 30 degrees, the first of section 2.
TEST_F(InputListingHeads, OpeningTable) {
    SetSection(1, 2, {0.3f, 0.5f});
    CrossSection& s = SetSection(2, 2, {0.3f, 0.5f});
    s.S(2) = 1;
    s.S(3) = 1;
    s.O(1, 1) = 1;
    s.O(1, 2) = 0.1f, s.O(1, 3) = 0.2f, s.O(1, 4) = 0.08f, s.O(1, 5) = 0.06f, s.O(1, 6) = 30;
    sbcom.optionWord = kSections;
    CheckTable(List(), "FFNUNGEN", " 2 ",
               {{"Qu", "", "2"},
                {"Nr", "", "1"},
                {"Art", "", "Rechteck"},
                {"y", "(cm)", "10.0"},
                {"z", "(cm)", "20.0"},
                {"b", "(cm)", "8.0"},
                {"h/D", "(cm)", "6.0"},
                {"Winkel", "(grd)", "30.0"}},
               1, "Qu");
}

// A box section with its eight dimensions, all different.
TEST_F(InputListingHeads, BoxSectionTable) {
    SetSection(1, 8, {1.2f, 0.8f, 0.9f, 0.15f, 0.12f, 0.2f, 0.25f, 0.1f});
    sbcom.optionWord = kSections;
    CheckTable(List(), "HOHLK", " 1 ",
               {{"Nr", "", "1"},
                {"Art", "", "Hohlkasten"},
                {"bo", "(cm)", "120.0"},
                {"bu", "(cm)", "80.0"},
                {"h", "(cm)", "90.0"},
                {"do", "(cm)", "15.0"},
                {"du", "(cm)", "12.0"},
                {"t", "(cm)", "20.0"},
                {"vo", "(cm)", "25.0"},
                {"vu", "(cm)", "10.0"}},
               1, "Nr");
}

// A polygon of four corners, three to a line.
TEST_F(InputListingHeads, PolygonTable) {
    CrossSection& p = SetSection(1, 10, {5});
    const float pts[] = {0.05f, 0.07f, 0.4f, 0.09f, 0.38f, 0.3f, 0.03f, 0.5f, 0.05f, 0.07f};
    for (int i = 0; i < 10; ++i) p.S(5 + i) = pts[i];
    sbcom.optionWord = kSections;
    CheckTable(List(), "POLYGON QUERSCHNITT", " 1 ",
               {{"Nr", "", "1"},
                {"y", "(cm)", "5.0"},
                {"z", "(cm)", "7.0"},
                {"Nr", "", "2"},
                {"y", "(cm)", "40.0"},
                {"z", "(cm)", "9.0"},
                {"Nr", "", "3"},
                {"y", "(cm)", "38.0"},
                {"z", "(cm)", "30.0"}},
               1, "Nr");
}

// A design row of cut 5 on section 6: N = -300 kN, My = 250 kNm, Mz = 40 kNm, Qz = 80 kN and
// Qy = 20 kN.
TEST_F(InputListingHeads, CutRowTable) {
    ForceRow& r = CutFive(2);
    r.R(3) = -300, r.R(4) = 250, r.R(5) = 40, r.R(7) = 80, r.R(8) = 20;
    sbcom.optionWord = kCuts;
    CheckTable(List(), "NACHWEISARTEN", " 5   6",
               {{"Sc", "", "5"},
                {"Qu", "", "6"},
                {"Nr", "", "1"},
                {"Bezeichn.", "", "LF7"},
                {"Art", "", "B"},
                {"N", "(kN)", "-300.0"},
                {"My", "(kNm)", "250.0"},
                {"Mz", "(kNm)", "40.0"},
                {"Qz", "(kN)", "80.0"},
                {"Qy", "(kN)", "20.0"}});
}

// A row of prescribed strains: -2.1 and 1.6 per mille at the edges, 0.4 in the third point, the
// plane at 30 degrees.
TEST_F(InputListingHeads, PrescribedStrainTable) {
    ForceRow& r = CutFive(32);
    r.R(3) = -2.1f, r.R(4) = 1.6f, r.R(6) = 0.4f, r.R(5) = 30;
    sbcom.optionWord = kCuts;
    CheckTable(List(), "VORGEGEBENE DEHNUNGEN", " 5   6",
               {{"Sc", "", "5"},
                {"Qu", "", "6"},
                {"Nr", "", "1"},
                {"Bezeichn.", "", "LF7"},
                {"Art", "", "VD"},
                {"eps1", "(o/oo)", "-2.100"},
                {"eps2", "(o/oo)", "1.600"},
                {"eps3", "(o/oo)", "0.400"},
                {"Winkel", "(grd)", "30.0"}});
}

// The reinforcement of cut 5 (section 6), for its design and for its check: a row of bars along
// the edge from corner 1 to corner 4, 4 cm inside it, and a bar at (7, 43) cm (group A); a row between two points (group
// B); a ratio (group C); an area in m2 (group D). Minimum, maximum and given areas all differ.
class ReinforcementHeads : public InputListingHeads, public ::testing::WithParamInterface<bool> {};

TEST_P(ReinforcementHeads, EveryGroup) {
    const bool design = GetParam();
    CutFive(design ? 2 : 4);
    sbcom.optionWord = kReinforcement;
    sbcom.torsionEdgeDistance = 0;
    //            cut kind B3    B4 B5 B6 B7 B8 B9 B10 B11 B12 B13 B14 B15
    Entry(1, {5, 2, 0.04f, 1, 4, 0, 0, 0, 0, 0.5f, 20, 6.28f, 2, 3});
    Entry(2, {5, 3, 0, 0, 0, 0.12f, 0.08f, 0.27f, 0.06f, 1.5f, 10, 2.5f, 1, 4});
    Entry(3, {5, 6, 0, 0, 0, 0, 0, 0, 0, 0.4f, 2.2f, 1.1f, 2, 0});
    Entry(4, {5, 8, 0, 0, 0, 0, 0, 0, 0, 12000, 35000, 25000, 1, 0});
    Entry(5, {5, 1, 0, 0, 0, 0.07f, 0.43f, 0, 0, 1.25f, 15, 3.3f, 1, 5});
    const std::vector<std::string> l = List();
    std::vector<Column> a = {{"Sc", "", "5"},         {"Qu", "", "6"},    {"Art", "", "L"},
                             {"Abst", "(cm)", "4.0"}, {"Ecken", "", "1"}, {"Ecken", "", "4"}};
    std::vector<Column> e = {{"Art", "", "E"}, {"y", "(cm)", "7.0"}, {"z", "(cm)", "43.0"}};
    std::vector<Column> b = {{"Sc", "", "5"},        {"Qu", "", "6"},       {"Art", "", "Z"},
                             {"y1", "(cm)", "12.0"}, {"z1", "(cm)", "8.0"}, {"y2", "(cm)", "27.0"},
                             {"z2", "(cm)", "6.0"}};
    std::vector<Column> c = {{"Art", "", "F"}};
    std::vector<Column> d = {{"Art", "", "m"}};
    if (design) {
        a.insert(a.end(), {{"As,min", "(cm2)", "0.50"},
                           {"As,max", "(cm2)", "20.00"},
                           {"St", "", "2"},
                           {"Rang", "", "3"}});
        e.insert(e.end(), {{"As,min", "(cm2)", "1.25"},
                           {"As,max", "(cm2)", "15.00"},
                           {"St", "", "1"},
                           {"Rang", "", "5"}});
        b.insert(b.end(), {{"As,min", "(cm2)", "1.50"},
                           {"As,max", "(cm2)", "10.00"},
                           {"St", "", "1"},
                           {"Rang", "", "4"}});
        c.insert(c.end(),
                 {{"mue,min", "(%)", "0.40"}, {"mue,max", "(%)", "2.20"}, {"St", "", "2"}});
        d.insert(d.end(),
                 {{"As,min", "(m2)", "1.20"}, {"As,max", "(m2)", "3.50"}, {"St", "", "1"}});
    } else {
        a.insert(a.end(), {{"As", "(cm2)", "6.28"}, {"St", "", "2"}});
        e.insert(e.end(), {{"As", "(cm2)", "3.30"}, {"St", "", "1"}});
        b.insert(b.end(), {{"As", "(cm2)", "2.50"}, {"St", "", "1"}});
        c.insert(c.end(), {{"mue", "(%)", "1.10"}, {"St", "", "2"}});
        d.insert(d.end(), {{"As", "(m2)", "2.50"}, {"St", "", "1"}});
    }
    CheckTable(l, "UMLAUFENDE", " 5   6    L", a);
    CheckTable(l, "UMLAUFENDE", "          E", e);
    CheckTable(l, "ZWISCHEN ZWEI PUNKTEN", " 5   6    Z", b);
    CheckTable(l, "BEWEHRUNGSGRAD UND", " 5   6    F", c);
    CheckTable(l, "FLÄCHE IN M2", " 5   6    m", d);
}

INSTANTIATE_TEST_SUITE_P(DesignAndCheck, ReinforcementHeads, ::testing::Values(true, false));

}  // namespace
