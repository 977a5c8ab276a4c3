// The column-base summary: the heading by design or check, the outer dimensions of the section
// and the foot forces of all load cases or of the governing one alone.
#include <gtest/gtest.h>

#include "steel/column/base_summary_listing.h"
#include "steel/section/tests/heading_check.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class BaseSummaryListing : public ResultListingFixture {
protected:
    // The section part at word 300 (bounding values y -0.1 to 0.1, z -0.1 to 0.1), block F at
    // 400 with two cases, block H at 500 with gb.
    void MakeResults(int gb) {
        RARRAY.assign(600, 0);
        SetWord(15, 4 * 300);
        SetWord(23, 4 * 400);
        SetWord(25, 4 * 500);
        SetReal(350, -0.1f);
        SetReal(351, 0.1f);
        SetReal(352, -0.1f);
        SetReal(353, 0.1f);
        for (int c = 1; c <= 2; ++c)
            for (int j = 1; j <= 5; ++j)
                SetReal(400 + 5 * (c - 1) + j, static_cast<float>(10 * c + j));
        SetWord(502, gb);
        sstein.IW(45) = 2;
        sstein.IW(3) = 1;
        sstein.RW(5) = 100;
        sstein.loadCase(2).code[0] = 'A';
        sstein.loadCase(2).code[1] = ' ';
    }
};

TEST_F(BaseSummaryListing, AllCases) {
    MakeResults(1);
    Sst_a_fs();
    const std::vector<std::string> want = {
        "STUETZENFUSS - NACHWEIS DER FUSSPLATTE",
        "Stuetzenquerschnitt: Aussenabmessungen",
        " Breite x Hoehe (cm)                  20.0        20.0",
        "  LF  Kombination           N       Vy       Vz       My       Mz",
        "                         (kN)     (kN)     (kN)    (kNm)    (kNm)",
        "   1 Grundkomb. G1      11.00    12.00    13.00    14.00    15.00",
        "   2 aussergewoehnl.    21.00    22.00    23.00    24.00    25.00",
    };
    auto lines = TextLines();
    // The heading text goes with control line 30; the text lines follow.
    EXPECT_EQ(lines, std::vector<std::string>(want.begin() + 1, want.end()));
    // Each force and its unit over its own value of the first case (all distinct).
    const struct {
        const char *label, *unit;
        int nth;
        const char* value;
    } columns[] = {{"N", "(kN)", 1, "11.00"},
                   {"Vy", "(kN)", 2, "12.00"},
                   {"Vz", "(kN)", 3, "13.00"},
                   {"My", "(kNm)", 1, "14.00"},
                   {"Mz", "(kNm)", 2, "15.00"}};
    for (const auto& c : columns) {
        EXPECT_EQ(heading_check::ValueUnder(want[3], c.label, want[5]), c.value) << c.label;
        EXPECT_EQ(heading_check::ValueUnder(want[4], c.unit, want[5], c.nth), c.value) << c.unit;
    }
    EXPECT_EQ(heading_check::ValueUnder(want[3], "LF", want[5]), "1");
    EXPECT_EQ(heading_check::ValueUnder(want[3], "Kombination", want[5]), "Grundkomb. G1");
    EXPECT_NE(Join(Listing()).find("\\   9   7   1"), std::string::npos);
}

TEST_F(BaseSummaryListing, GoverningCaseOnlyAndDesign) {
    MakeResults(1);
    sstein.IW(25) = 1;
    sstein.IW(19) = 1;
    Sst_a_fs();
    const std::string all = Join(Listing());
    EXPECT_NE(all.find("\\   9   5   1"), std::string::npos);
    EXPECT_NE(all.find("STUETZENFUSS - BEMESSUNG DER FUSSPLATTE"), std::string::npos);
    EXPECT_NE(all.find("Nur der massgebende Lastfall:"), std::string::npos);
    EXPECT_EQ(all.find("   1 Grundkomb. G1"), std::string::npos);
    EXPECT_NE(all.find("   2 aussergewoehnl.    21.00"), std::string::npos);
}

}  // namespace
