// The column-base listing on result words set by hand: three cases (a normal one whose concrete
// utilisation 1.0004 rounds to 1.000, one the compressed zone does not reach the bolts, one at
// 1.0006), the shear block's friction and bolt parts, the plate check and the closing part.
#include <gtest/gtest.h>

#include "steel/column/column_base_listing.h"
#include "steel/section/tests/heading_check.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class ColumnBaseListing : public ResultListingFixture {
protected:
    // Part X at word 100, block F at 200, block G at 300, block H at 400.
    void MakeResults() {
        RARRAY.assign(500, 0);
        SetWord(17, 4 * 100);
        SetWord(23, 4 * 200);
        SetWord(24, 4 * 300);
        SetWord(25, 4 * 400);
        SetReal(100 + 14, 0.4f);  // plate length, width, thickness (m)
        SetReal(100 + 15, 0.3f);
        SetReal(100 + 16, 0.02f);
        SetReal(100 + 17, 14000.0f);  // fcd (kN/m2)
        for (int c = 1; c <= 3; ++c) {
            SetReal(200 + 5 * (c - 1) + 1, -300.0f);  // N, Vy, Vz at the foot
            SetReal(200 + 5 * (c - 1) + 2, 30.0f);
            SetReal(200 + 5 * (c - 1) + 3, 40.0f);
            const int g = 300 + 22 * (c - 1);
            SetReal(g + 1, 0.2f);  // friction coefficient
            SetReal(g + 2, 0.4f);  // compressed area
            SetReal(g + 3, 0.3f);
            SetReal(g + 5, 10.0f);     // plate moment (kNm/m)
            SetReal(g + 6, 14000.0f);  // concrete pressure
            SetReal(g + 8, 100.0f);    // shear resistance of bolts and friction
            SetReal(g + 11, 0.5f);     // shear utilisation (non-zero: the shear block is listed)
            SetReal(g + 13, c == 3 ? 1.0006f : 1.0004f);
            SetReal(g + 15, 240000.0f);  // the plate's yield strength
        }
        SetWord(300 + 22 + 10, 8);  // case 2: the compressed zone does not reach the bolts
        sstein.IW(45) = 3;
        sstein.IW(3) = 1;  // cm
        sstein.RW(5) = 100;
        sstein.RW(19) = 0.02f;  // the checked plate thickness
        sstein.RW(30) = 24;
    }
    std::string Text() {
        std::string s;
        for (const auto& l : Listing())
            if (l.empty() || l[0] != '\\') s += l + "\n";
        return s;
    }
};

TEST_F(ColumnBaseListing, BlocksOfAPlateCheck) {
    MakeResults();
    SST_FNW();
    const std::string text = Text();
    // Expected values by hand: V = sqrt(30^2 + 40^2) = 50; Ff = |0.2 x -300 / 1.5| = 40; under
    // compression the bolts' share Vb = 100 - 40 = 60; u = (50 - 40) / 60 = 0.167. The plate:
    // sigma = 6 x 10 / 0.02^2 = 150000, sigma-R = 240000 / 1.1 = 218182, 0.688.
    const struct {
        const char* what;
        const char* line;
    } lines[] = {
        {"concrete, case 1", "   1     40.0     30.0     14000.0     14000.0   1.000"},
        {"concrete, case 3", "   3     40.0     30.0     14000.0     14000.0   1.001"},
        {"case 2 by its status (8: bending about z)",
         "   2  Druckzone reicht nicht bis zu den Ankern (Biegung um z)"},
        {"shear", "   1      50.00   0.200      40.00      60.00   0.167"},
        {"plate check", "   1      10.00     2.0    150000.    218182.   0.688"},
        // Each unit ends over the last column of its values (b's one column short: the
        // stress units are put from column 22 on).
        {"units", "         (cm)    (cm)      (kN/m2)     (kN/m2)"},
        {"units of the plate check", "        (kNm/m)    (cm)    (kN/m2)    (kN/m2)"},
        {"plate", " Fussplatte  Laenge x Breite x Dicke     40.0     30.0      2.0 cm"},
        {"edge distance", " Randabstand in Kraftrichtung   1.2 d =    28.8 mm"},
    };
    for (const auto& l : lines)
        EXPECT_NE(text.find(std::string(l.line) + "\n"), std::string::npos) << l.what << "\n"
                                                                            << text;
    // Only the 1.0006 case is marked: 1.0004 rounds to 1.000.
    std::size_t marks = 0;
    for (std::size_t at = text.find("^ ueberschritten"); at != std::string::npos;
         at = text.find("^ ueberschritten", at + 1))
        ++marks;
    EXPECT_EQ(marks, 1u) << text;
    // Blocks without a non-zero value in any case are left out.
    EXPECT_EQ(text.find("ZUGKRAFT DER ANKER"), std::string::npos);
    EXPECT_EQ(text.find("LOCHLEIBUNG"), std::string::npos);
}

TEST_F(ColumnBaseListing, GoverningCaseOnly) {
    MakeResults();
    sstein.IW(25) = 1;
    SetWord(402, 1);  // gb: case 2
    SST_FNW();
    const std::string text = Text();
    EXPECT_NE(text.find("   2  Druckzone reicht nicht"), std::string::npos) << text;
    EXPECT_EQ(text.find("   1     40.0"), std::string::npos) << text;
    EXPECT_EQ(text.find("   3     40.0"), std::string::npos) << text;
}

// Every heading and unit of the column-base tables stands over its own value: one case whose
// values are all distinct, every block listed (pressure, shear, bolt tension, tension and shear,
// bolt bearing, the plate check). By hand: V = sqrt(30^2 + 45^2) = 54.08, Ff = 0.2 x 300 / 1.5
// = 40, Vb = 100 - 40 = 60, u = (V - Ff) / Vb = 0.235; (Z / ZR)^2 + u^2 = (35.5 / 88.25)^2 +
// 0.235^2 = 0.217; sigma = 6 x 10.25 / 0.025^2 = 98400, sigma-R = 240000 / 1.1, 0.451; bearing
// resistance V,R = 150 - 40 (y) and 170 - 40 (z).
TEST_F(ColumnBaseListing, HeadsStandOverTheirValues) {
    RARRAY.assign(500, 0);
    SetWord(17, 4 * 100);
    SetWord(23, 4 * 200);
    SetWord(24, 4 * 300);
    SetWord(25, 4 * 400);
    SetReal(100 + 14, 0.4f);
    SetReal(100 + 15, 0.3f);
    SetReal(100 + 16, 0.025f);
    SetReal(100 + 17, 14000.0f);
    SetReal(201, -300.0f);
    SetReal(202, 30.0f);
    SetReal(203, 45.0f);
    const struct {
        int word;
        float value;
    } g[] = {{1, 0.2f},     {2, 0.4f},    {3, 0.3f},       {4, 35.5f},  {5, 10.25f},
             {6, 12500.0f}, {7, 88.25f},  {8, 100.0f},     {11, 0.5f},  {12, 0.402f},
             {13, 0.893f},  {14, 0.3f},   {15, 240000.0f}, {17, 1.35f}, {18, 1.45f},
             {19, 150.0f},  {20, 170.0f}, {21, 0.273f},    {22, 0.308f}};
    for (const auto& x : g) SetReal(300 + x.word, x.value);
    sstein.IW(45) = 1;
    sstein.IW(3) = 1;  // cm
    sstein.RW(5) = 100;
    sstein.RW(19) = 0.025f;
    sstein.RW(30) = 24;
    sstein.IW(46) = 24;  // the bearing check of the bolts
    SST_FNW();
    std::vector<std::string> lines;
    for (const auto& l : Listing())
        if (l.empty() || l[0] != '\\') lines.push_back(l);
    auto after = [&](const char* title, int k) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == title && i + k < lines.size()) return lines[i + k];
        return std::string("(no ") + title + ")";
    };
    using heading_check::ValueUnder;
    struct Under {
        const char* label;
        int nth;
        int row;  // rows after the units line: 2 the first (an empty line lies between)
        const char* value;
    };
    // The head lies 2 lines after the title, the units 3, the rows from 5 on.
    auto hold = [&](const char* title, bool units, const std::vector<Under>& expected) {
        for (const Under& u : expected)
            EXPECT_EQ(
                ValueUnder(after(title, units ? 3 : 2), u.label, after(title, 3 + u.row), u.nth),
                u.value)
                << title << ": " << u.label << "\n"
                << after(title, units ? 3 : 2) << "\n"
                << after(title, 3 + u.row);
    };
    const char* pressure = "BETONPRESSUNG UNTER DER FUSSPLATTE";
    hold(pressure, false,
         {{"LF", 0, 2, "1"},
          {"a", 0, 2, "40.0"},
          {"b", 0, 2, "30.0"},
          {"sigma-b", 0, 2, "12500.0"},
          {"fcd", 0, 2, "14000.0"},
          {"U", 0, 2, "0.893"}});
    hold(pressure, true,
         {{"(cm)", 1, 2, "40.0"},
          {"(cm)", 2, 2, "30.0"},
          {"(kN/m2)", 1, 2, "12500.0"},
          {"(kN/m2)", 2, 2, "14000.0"}});
    const char* shear = "SCHUBUEBERTRAGUNG DURCH REIBUNG UND ANKER";
    hold(shear, false,
         {{"V", 0, 2, "54.08"},
          {"mue", 0, 2, "0.200"},
          {"Ff", 0, 2, "40.00"},
          {"Vb", 0, 2, "60.00"},
          {"U", 0, 2, "0.235"}});
    hold(shear, true, {{"(kN)", 1, 2, "54.08"}, {"(kN)", 2, 2, "40.00"}, {"(kN)", 3, 2, "60.00"}});
    const char* tension = "ZUGKRAFT DER ANKER";
    hold(tension, false, {{"Z", 0, 2, "35.50"}, {"ZR", 0, 2, "88.25"}, {"U", 0, 2, "0.402"}});
    hold(tension, true, {{"(kN)", 1, 2, "35.50"}, {"(kN)", 2, 2, "88.25"}});
    const char* both = "ZUG UND ABSCHEREN DER ANKER";
    hold(both, false,
         {{"Z", 0, 2, "35.50"},
          {"ZR", 0, 2, "88.25"},
          {"V", 0, 2, "54.08"},
          {"Vb", 0, 2, "60.00"},
          {"U", 0, 2, "0.217"}});
    hold(both, true,
         {{"(kN)", 1, 2, "35.50"},
          {"(kN)", 2, 2, "88.25"},
          {"(kN)", 3, 2, "54.08"},
          {"(kN)", 4, 2, "60.00"}});
    const char* bearing = "LOCHLEIBUNG DER ANKER";
    hold(bearing, false,
         {{"R", 0, 2, "Y"},
          {"V", 0, 2, "30.00"},
          {"mue", 0, 2, "0.200"},
          {"Ff", 0, 2, "40.00"},
          {"alpha-l", 0, 2, "1.350"},
          {"V,R", 0, 2, "110.00"},
          {"U", 0, 2, "0.273"},
          {"R", 0, 3, "Z"},
          {"V", 0, 3, "45.00"},
          {"alpha-l", 0, 3, "1.450"},
          {"V,R", 0, 3, "130.00"},
          {"U", 0, 3, "0.308"}});
    hold(bearing, true,
         {{"(kN)", 1, 2, "30.00"}, {"(kN)", 2, 2, "40.00"}, {"(kN)", 3, 2, "110.00"}});
    const char* plate = "NACHWEIS DER FUSSPLATTE";
    hold(plate, false,
         {{"m", 0, 2, "10.25"},
          {"t", 0, 2, "2.5"},
          {"sigma", 0, 2, "98400."},
          {"sigma-R", 0, 2, "218182."},
          {"U", 0, 2, "0.451"}});
    hold(plate, true,
         {{"(kNm/m)", 0, 2, "10.25"},
          {"(cm)", 0, 2, "2.5"},
          {"(kN/m2)", 1, 2, "98400."},
          {"(kN/m2)", 2, 2, "218182."}});
}

// The plate designed: its moment per metre and the designed thickness under their heads and
// units.
TEST_F(ColumnBaseListing, PlateDesignHeadsStandOverTheirValues) {
    MakeResults();
    sstein.IW(19) = 1;
    sstein.IW(45) = 1;
    SetReal(300 + 5, 10.25f);   // plate moment (kNm/m)
    SetReal(300 + 16, 0.025f);  // designed thickness (m)
    SST_FNW();
    std::vector<std::string> lines;
    for (const auto& l : Listing())
        if (l.empty() || l[0] != '\\') lines.push_back(l);
    std::size_t k = 0;
    while (k < lines.size() && lines[k] != "BEMESSUNG DER FUSSPLATTE") ++k;
    ASSERT_LT(k + 5, lines.size());
    const std::string &head = lines[k + 2], &units = lines[k + 3], &row = lines[k + 5];
    EXPECT_EQ(heading_check::ValueUnder(head, "LF", row), "1") << head << "\n" << row;
    EXPECT_EQ(heading_check::ValueUnder(head, "m", row), "10.25") << head << "\n" << row;
    EXPECT_EQ(heading_check::ValueUnder(head, "t", row), "2.5") << head << "\n" << row;
    EXPECT_EQ(heading_check::ValueUnder(units, "(kNm/m)", row), "10.25") << units;
    EXPECT_EQ(heading_check::ValueUnder(units, "(cm)", row), "2.5") << units;
}

}  // namespace
