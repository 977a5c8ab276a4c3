// The column-base listing on result words set by hand: three cases (a normal one whose concrete
// utilisation 1.0004 rounds to 1.000, one the compressed zone does not reach the bolts, one at
// 1.0006), the shear block's friction and bolt parts, the plate check and the closing part.
#include <gtest/gtest.h>

#include "steel/column/column_base_listing.h"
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

}  // namespace
