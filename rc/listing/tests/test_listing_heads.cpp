// Every result table of the listing read as an engineer reads it: each heading and each unit of
// the listing text file stands over its own value. Each table is listed from one row whose values
// are all different, so that a value found in the row is the value of one column only; the words
// of the head line and of the unit line that stand over it must be that column's heading and
// unit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rc/listing/check_listing.h"
#include "rc/listing/result_listing.h"
#include "rc/listing/tests/result_fixture.h"
#include "rc/section/tests/listing_fixture.h"
#include "rc/section/tests/listing_heads.h"
#include "runtime/codepage.h"

namespace {

class ListingHeads : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/sberr.msk", work / "SBERR.MSK",
                      fs::copy_options::overwrite_existing);
        ResetResults();
        sbcom.centroidReference = 0;
        sbcom.lengthUnit = 1;
        sbcom.unitFactor = 0.01f;
        sbcom.forceUnit = 1;
        sbcom.forceFactor = 1;
    }

    std::vector<std::string> Lines() { return ListingLines(Listing()); }
    static void Check(const std::vector<std::string>& l, const std::string& heading,
                      const std::string& row, const std::vector<Column>& columns,
                      std::size_t unitOffset = 1, const std::string& headStart = "Sc") {
        CheckTable(l, heading, row, columns, unitOffset, headStart);
    }
    static std::string Join(const std::vector<std::string>& l) { return JoinLines(l); }

    // Cut 8 on section 9, a 30/50 rectangle, whose row 5 (row 12 of the member) has the mode;
    // cuts 1 to 7 and the first four rows of cut 8 ask for nothing. A listed row thus starts
    // with three different numbers: cut 8, section 9, row 5. Returns the member's row number.
    int OneRow(int mode) {
        for (int s = 1; s <= 8; ++s) SetSection(s, 2, {0.2f, 0.2f});
        SetSection(9, 2, {0.3f, 0.5f});
        for (int i = 1; i <= 7; ++i) SetCut(i, i, 1, i);
        SetCut(8, 8, 5, 9);
        sbcom.cutModes[7] = mode;
        sbcom.row(12).setModeWord(mode);
        return 12;
    }
    static constexpr int kCut = 8, kRowInCut = 5;
    static constexpr const char* kRow = " 8   9  5";
    // The words of a result element of row 5 whose entries of `length` words are those of cuts
    // 1 to 8: cut 8's entry holds the words, the others are empty.
    static int AddCutResult(int type, int combination, std::vector<float> words,
                            std::size_t length) {
        words.resize(length, 0.0f);
        words.insert(words.begin(), (kCut - 1) * length, 0.0f);
        return AddResult(type, combination, kRowInCut, words);
    }
};

// The torsion design of a T-beam under T = 20 kNm by DIN 1045 (BSt 420 S, so fyw = fyk = 420
// MN/m2), its core Ak = 0.3168 m2 with uk = 3.060 m: stirrups As = 1.75 T / (2 Ak fyw) = 35 /
// (2 x 0.3168 x 420000) = 1.315 cm2/m, longitudinal bars As,l = uk As = 4.025 cm2 in all. The
// stirrups per metre stand under "as,Bü (cm2/m)", the whole longitudinal steel under "As,l
// (cm2)": read the other way round, the listing would ask for a third of the longitudinal steel.
TEST_F(ListingHeads, TorsionTable) {
    const float Ak = 0.3168f, uk = 3.060f;
    const float stirrups = 1.75f * 20 / (2 * Ak * 420000), longitudinal = uk * stirrups;
    ASSERT_NEAR(stirrups * 1e4f, 1.315f, 0.0005f);
    ASSERT_NEAR(longitudinal * 1e4f, 4.025f, 0.0005f);
    // In both force units and both length units: T in kNm or MNm, Ak and uk in cm2 and cm or
    // in m2 and m; the steel areas always in cm2.
    struct Case {
        int forceUnit;
        float divisor;
        int lengthUnit;
        float factor;
        const char *T, *tUnit, *Ak, *akUnit, *uk, *ukUnit;
    };
    const Case cases[] = {
        {1, 1, 1, 0.01f, "20.0", "(kNm)", "3168", "(cm2)", "306", "(cm)"},
        {1, 1, 2, 1.0f, "20.0", "(kNm)", "0.3", "(m2)", "3.06", "(m)"},
        {0, 1000, 1, 0.01f, "0.020", "(MNm)", "3168", "(cm2)", "306", "(cm)"},
        {0, 1000, 2, 1.0f, "0.020", "(MNm)", "0.3", "(m2)", "3.06", "(m)"},
    };
    for (const Case& c : cases) {
        SetUp();
        sbcom.forceUnit = c.forceUnit, sbcom.forceFactor = c.divisor;
        sbcom.lengthUnit = c.lengthUnit, sbcom.unitFactor = c.factor;
        const int r = OneRow(2);
        sbcom.optionWord = 0x10000;
        sbcom.row(r).R(6) = 20;  // T
        sbcom.row(r).R(7) = 80;  // Qz
        std::vector<float> shear(25, 0.0f);
        shear[2] = 80;
        shear[11] = 412;     // tauT, kN/m2
        shear[12] = 0.735f;  // the interaction
        shear[13] = Ak, shear[14] = uk, shear[17] = stirrups, shear[18] = longitudinal;
        AddCutResult(21, 10, shear, 25);
        AddCutResult(16, 10, {}, 24);
        ListResultTables();
        Check(Lines(), "TORSIONSBEMESSUNG", kRow,
              {{"Sc", "", "8"},
               {"Qu", "", "9"},
               {"Zl", "", "5"},
               {"T", c.tUnit, c.T},
               {"Ak", c.akUnit, c.Ak},
               {"uk", c.ukUnit, c.uk},
               {"tauT", "(MN/m2)", "0.412"},
               {"Ausn.", "", "0.735"},
               {"as,Bü", "(cm2/m)", "1.32"},
               {"As,l", "(cm2)", "4.02"}});
        TearDown();
    }
}

// Shear by DIN of a cracked T-beam row: Q = 85 kN, the narrowest width b0 = 28 cm, the lever arm
// of the design's resultants 35.5 cm (from (15, 10) to (15, 45.5) cm), tau0 0.61 and tau 0.53
// MN/m2 in shear range 3, stirrups 4.50 cm2/m. The flange connections of the same row: the
// tension flange 0.412 MN/m2 at its root and 1.50 cm2/m of connecting bars, the compression
// flange 0.357 MN/m2 and 1.20 cm2/m (the calculation's words 21 and 23 for the tension flange, 22
// and 24 for the compression flange). The head names the flange over each column, and the
// quantity over each pair, whole within the listing's 66 characters.
TEST_F(ListingHeads, ShearAndFlangeTables) {
    const int r = OneRow(2);
    sbcom.section(9).S(1) = 3;  // a T
    sbcom.section(9).dim(3) = 0.15f, sbcom.section(9).dim(4) = 0.8f;
    sbcom.optionWord = 0x8000;
    sbcom.row(r).R(4) = 150;  // My
    sbcom.row(r).R(7) = 85;   // Qz
    std::vector<float> design(24, 0.0f);
    design[13] = 0.15f, design[14] = 0.1f, design[16] = 0.15f, design[17] = 0.455f;
    AddCutResult(16, 10, design, 24);
    std::vector<float> shear(25, 0.0f);
    shear[2] = 85, shear[3] = 0.28f, shear[9] = 610, shear[10] = 530, shear[15] = 4.5e-4f;
    shear[16] = 3;
    shear[20] = 412, shear[21] = 357, shear[22] = 1.5e-4f, shear[23] = 1.2e-4f;
    AddCutResult(21, 10, shear, 25);
    ListResultTables();
    const std::vector<std::string> l = Lines();
    Check(l, "SCHUBBEMESSUNG", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"Q", "(kN)", "85.0"},
           {"b0", "(cm)", "28.0"},
           {"z", "(cm)", "35.5"},
           {"tau0", "(MN/m2)", "0.61"},
           {"tau", "(MN/m2)", "0.53"},
           {"SB", "", "3"},
           {"as,Bü", "(cm2/m)", "4.50"}},
          2);
    Check(l, "ANSCHLUSS DER GURTE", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"Q", "(kN)", "85.0"},
           {"Zuggurt", "(MN/m2)", "0.412"},
           {"Druckgurt", "(MN/m2)", "0.357"},
           {"Zuggurt", "(cm2/m)", "1.50"},
           {"Druckgurt", "(cm2/m)", "1.20"}},
          2);
    // The line above the flange names: each quantity whole over its two columns.
    std::size_t t = 0;
    while (t < l.size() && l[t].find("ANSCHLUSS DER GURTE") == std::string::npos) ++t;
    while (t < l.size() && l[t].rfind("Sc", 0) != 0) ++t;
    ASSERT_LT(t, l.size()) << Join(l);
    const std::string& pairs = l[t - 1];
    std::size_t row = t;
    while (row < l.size() && l[row].rfind(kRow, 0) != 0) ++row;
    ASSERT_LT(row, l.size()) << Join(l);
    for (const auto& [quantity, values] :
         {std::pair<std::string, std::vector<std::string>>{"Schubspannung im Anschnitt",
                                                           {"0.412", "0.357"}},
          {"Anschlussbewehrung", {"1.50", "1.20"}}}) {
        const std::size_t first = pairs.find(quantity);
        ASSERT_NE(first, std::string::npos) << quantity << "\n" << pairs;
        const std::size_t last = first + quantity.size() - 1;
        EXPECT_LE(last, 65u) << pairs;
        for (const std::string& v : values) {
            const std::size_t at = l[row].find(" " + v) + 1;
            EXPECT_TRUE(at >= first && at + v.size() - 1 <= last)
                << quantity << " over " << v << "\n"
                << pairs << "\n"
                << l[row];
        }
    }
}

// The bearing capacity of a row N = 1500 kN, My = 100 kNm, Mz = -30 kNm: the section carries
// 1800 kN with the moments -120 and 40 kNm (the calculation's moments turned to the input's
// sign), 1.2 times the acting forces, with the safety factor 1.75.
TEST_F(ListingHeads, CapacityTable) {
    const int r = OneRow(4);
    sbcom.optionWord = 0x20000;
    sbcom.row(r).R(3) = 1500, sbcom.row(r).R(4) = 100, sbcom.row(r).R(5) = -30;
    std::vector<float> capacity(24, 0.0f);
    capacity[1] = 1.2f, capacity[4] = 1800, capacity[5] = 120, capacity[6] = -40;
    capacity[20] = 1.75f;
    AddCutResult(17, 9, capacity, 24);
    Stbvs2();
    Check(Lines(), "NACHWEIS DER TRAGF", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"N", "(kN)", "1500.0"},
           {"My", "(kNm)", "100.0"},
           {"Mz", "(kNm)", "-30.0"},
           {"Nu", "(kN)", "1800.0"},
           {"Myu", "(kNm)", "-120.0"},
           {"Mzu", "(kNm)", "40.0"},
           {"gam", "", "1.75"},
           {"Nu/N", "", "1.200"}},
          2);
}

// The strains at ultimate load: -3.5 per mille at the compressed edge, 2.1 at the other edge,
// 4.2 in the steel, the zero line at 0.5 rad = 28.65 degrees.
TEST_F(ListingHeads, StrainTable) {
    OneRow(8);
    sbcom.optionWord = 0x40000;
    std::vector<float> strains(12, 0.0f);
    strains[5] = -3.5f, strains[6] = 2.1f, strains[7] = 4.2f, strains[9] = 0.5f;
    AddCutResult(18, 9, strains, 12);
    Stbvs2();
    Check(Lines(), "DEHNUNGEN IM BRUCHZUSTAND", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"eps-1", "(o/oo)", "-3.500"},
           {"eps-2", "(o/oo)", "2.100"},
           {"eps-s", "(o/oo)", "4.200"},
           {"Winkel", "(grd)", "28.65"}});
}

// The service stresses: strains -0.85, 0.62 and 0.71 per mille, the zero line at 0.3 rad =
// 17.19 degrees, concrete -8.5 and steel 240 MN/m2 (stored in kN/m2). The crack control of the
// same row: limit diameter 16 mm and spacing 15 cm (two 16-bit integers of one word), the
// row's service factor 0.70.
TEST_F(ListingHeads, StressAndCrackTables) {
    const int r = OneRow(16);
    sbcom.optionWord = 0x80000;
    sbcom.crackInput = 1;
    sbcom.row(r).R(9) = 0.7f;
    std::vector<float> stresses(12, 0.0f);
    const std::int16_t limits[2] = {16, 15};
    std::memcpy(&stresses[1], limits, sizeof limits);
    stresses[5] = -0.85f, stresses[6] = 0.62f, stresses[7] = 0.71f, stresses[9] = 0.3f;
    stresses[10] = -8500, stresses[11] = 240000;
    AddCutResult(19, 13, stresses, 12);
    Stbvs2();
    const std::vector<std::string> l = Lines();
    Check(l, "SPANNUNGEN IM GEBRAUCHSZUSTAND", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"eps-1", "(o/oo)", "-0.850"},
           {"eps-2", "(o/oo)", "0.620"},
           {"eps-s", "(o/oo)", "0.710"},
           {"Winkel", "(grd)", "17.19"},
           {"sig-b", "(MN/m2)", "-8.500"},
           {"sig-s", "(MN/m2)", "240.000"}});
    Check(l, "DER RISSBREITE", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"ds,grenz", "(mm)", "16"},
           {"s,grenz", "(cm)", "15"},
           {"Faktor", "", "0.70"}});
}

// Forces for prescribed strains: eps1 -3.1, eps2 1.4 and eps4 2.5 per mille with the plane at
// 30 degrees give N = 250 kN, My = 75 kNm and Mz = -12 kNm (the calculation's moments turned).
TEST_F(ListingHeads, PrescribedStrainTable) {
    const int r = OneRow(32);
    sbcom.optionWord = 0x100000;
    sbcom.row(r).R(3) = -3.1f, sbcom.row(r).R(4) = 1.4f, sbcom.row(r).R(5) = 30;
    sbcom.row(r).R(6) = 2.5f;
    AddCutResult(20, 30, {250, -75, 12}, 8);
    Stbvs2();
    Check(Lines(), "VORGEGEBENE DEHNUNGEN", kRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"eps-1", "(o/oo)", "-3.100"},
           {"eps-2", "(o/oo)", "1.400"},
           {"eps-4", "(o/oo)", "2.500"},
           {"Winkel", "(grd)", "30.00"},
           {"N", "(kN)", "250.0"},
           {"My", "(kNm)", "75.0"},
           {"Mz", "(kNm)", "-12.0"}});
}

// The section values of the 30/50 rectangle: its reference point (15, 25) cm, Ac = 30 x 50 =
// 1500 cm2, Iy = 0.3 x 0.5^3 / 12 = 31.25 dm4, Iz = 0.5 x 0.3^3 / 12 = 11.25 dm4, Iyz = 0.
TEST_F(ListingHeads, SectionValueTable) {
    SetSection(1, 2, {0.3f, 0.5f});
    SetCut(1, 1, 1, 1);
    AddElement({0, 0, 0, 1, 0, 3, 0, 0},
               {0.15f, 0, 0, 0, 0, 0, 0.15f, 0.25f, 0.003125f, 0, 0.001125f, 0, 0, 0, 0});
    sbcom.optionWord = 0x2000;
    ListResultTables();
    Check(Lines(), "QUERSCHNITTSWERTE", " 1 ",
          {{"Qu", "", "1"},
           {"ys", "(cm)", "15.0"},
           {"zs", "(cm)", "25.0"},
           {"Ac", "(cm2)", "1500"},
           {"Iys", "(dm4)", "0.31250E+02"},
           {"Izs", "(dm4)", "0.11250E+02"},
           {"Iyzs", "(dm4)", "0.00000E+00"}},
          1, "Qu");
}

// The design table, one class at a time, from one design row of cut 8: the entry of the class
// with its computed reinforcement, the design's safety factor 1.75, steel 2 and rank 1.
class DesignHeads : public ListingHeads {
protected:
    int r = 0;
    void SetUp() override {
        ListingHeads::SetUp();
        r = OneRow(2);
        sbcom.optionWord = 0x4000;
        sbcom.row(r).R(4) = 150;  // My
    }
    // Entry of cut 8 of the kind, steel 2 and rank 1, and the row's results: ERFAS of the
    // design entry, the word of the entry's first position in the bar results.
    ReinforcementEntry& Entry(int kind, float erfas, float bar) {
        AddEntry(kCut, kind);
        ReinforcementEntry& e = sbcom.entry(sbcom.entryCount);
        e.B(13) = 2;
        e.B(14) = 1;
        std::vector<float> design(24, 0.0f);
        design[1] = erfas;
        design[20] = 1.75f;
        AddCutResult(16, 9, design, 24);
        // Bar results: per cut its number word, then its positions' areas; cuts 1 to 7 have none.
        std::vector<float> bars(kCut, 1.0f);
        bars.push_back(bar);
        AddResult(26, 9, kRowInCut, bars);
        return e;
    }
    static constexpr const char* kDesignRow = " 8  9  5";
};

// A single bar at (5, 45) cm from the reference corner, 16.34 cm2 required.
TEST_F(DesignHeads, SingleBars) {
    ReinforcementEntry& e = Entry(1, 1.0f, 16.34e-4f);
    e.B(6) = 0.05f, e.B(7) = 0.45f;
    ListResultTables();
    Check(Lines(), "EINZELST", kDesignRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"Art", "", "E"},
           {"y", "(cm)", "5.0"},
           {"z", "(cm)", "45.0"},
           {"erf.As", "(cm2)", "16.34"},
           {"gam", "", "1.75"},
           {"St", "", "2"},
           {"Rang", "", "1"}});
}

// A row of bars along the edge from corner 3 to corner 4, 3.5 cm inside it, 4.50 cm2/m.
TEST_F(DesignHeads, LineReinforcement) {
    ReinforcementEntry& e = Entry(2, 1.0f, 4.5e-4f);
    e.B(3) = 0.035f, e.B(4) = 3, e.B(5) = 4;
    ListResultTables();
    const std::vector<std::string> l = Lines();
    std::size_t k = 0;
    while (k < l.size() && l[k].rfind(kDesignRow, 0) != 0) ++k;
    ASSERT_LT(k, l.size()) << Join(l);
    // The start point in the row's line; its coordinates are the outline's.
    const std::vector<Word> w = Words(l[k]);
    ASSERT_GE(w.size(), 9u) << l[k];
    const std::string y = w[7].text, z = w[8].text;
    Check(l, "STABREIHEN UND", kDesignRow,
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"Art", "", "L"},
           {"Abst", "(cm)", "3.5"},
           {"Ecken", "", "3"},
           {"Ecken", "", "4"},
           {"y", "(cm)", y.c_str()},
           {"z", "(cm)", z.c_str()},
           {"erf.as", "(cm2/m)", "4.50"},
           {"gam", "", "1.75"},
           {"St", "", "2"},
           {"Rang", "", "1"}});
}

// A ratio entry: 0.62 per cent of the 1500 cm2 are 9.30 cm2; an area entry of 7.25 cm2.
TEST_F(DesignHeads, RatioAndAreaEntries) {
    struct Case {
        int kind;
        const char* heading;
        float erfas, bar;
        const char* letter;
        const char* ratio;
        const char* area;
    };
    const Case cases[] = {{6, "BEWEHRUNGSGRAD", 1.0f, 0.62f, "F", "0.62", "9.30"},
                          {8, "BEWEHRUNGSFL", 7.25e-4f, 0.48f, "m", "0.48", "7.25"}};
    for (const Case& c : cases) {
        SetUp();
        Entry(c.kind, c.erfas, c.bar);
        ListResultTables();
        Check(Lines(), c.heading, kDesignRow,
              {{"Sc", "", "8"},
               {"Qu", "", "9"},
               {"Zl", "", "5"},
               {"Art", "", c.letter},
               {"mue", "(%)", c.ratio},
               {"erf.As", "(cm2)", c.area},
               {"gam", "", "1.75"},
               {"St", "", "2"}});
        TearDown();
    }
}

// The corner points of the design row's plane: its normal at 90 degrees to y (PHI = pi/2), the
// zero line 0.1 m from the reference point, -3.5 per mille at the compressed edge and 5.89 at
// the other. The line of the first corner names the cut, the section, the row and the point.
TEST_F(ListingHeads, CornerPointTable) {
    const int r = OneRow(2);
    sbcom.optionWord = 0x10000000;
    sbcom.row(r).R(4) = 150;
    // Section values of sections 1 to 9, 15 words each; section 9 the 30/50 rectangle with its
    // reference point (15, 25) cm.
    std::vector<float> values;
    for (int k = 1; k <= 9; ++k) {
        const std::vector<float> one = {k == 9 ? 0.15f : 0.04f,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        k == 9 ? 0.15f : 0.1f,
                                        k == 9 ? 0.25f : 0.1f,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0,
                                        0};
        values.insert(values.end(), one.begin(), one.end());
    }
    AddElement({0, 0, 0, 1, 0, 3, 0, 0}, values);
    std::vector<float> design(24, 0.0f);
    design[7] = -3.5f, design[8] = 5.89f, design[10] = 0.1f, design[11] = 1.5707963f;
    design[20] = 1.75f;
    AddCutResult(16, 9, design, 24);
    Stbvs2();
    const std::vector<std::string> l = Lines();
    std::size_t k = 0;
    while (k < l.size() && l[k].rfind(" 8   9   5", 0) != 0) ++k;
    ASSERT_LT(k, l.size()) << Join(l);
    const std::vector<Word> w = Words(l[k]);
    ASSERT_EQ(w.size(), 8u) << l[k];
    Check(l, "ECKPUNKTEN", " 8   9   5",
          {{"Sc", "", "8"},
           {"Qu", "", "9"},
           {"Zl", "", "5"},
           {"Pkt", "", "1"},
           {"y", "(cm)", w[4].text.c_str()},
           {"z", "(cm)", w[5].text.c_str()},
           {"eps", "(o/oo)", w[6].text.c_str()},
           {"sig-b", "(MN/m2)", w[7].text.c_str()}});
}

}  // namespace
