// The lateral-torsional buckling listing: nothing without a result, the kinds of check, the
// tables chosen by the last deciding case, kind texts from column 20 and the comparison with 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "steel/column/lateral_buckling_listing.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class LateralBucklingListing : public ResultListingFixture {
protected:
    // Block X at word 200, A at 300, B at 900, D at 1200, E at 1300; gl = governing.
    void MakeResults(int cases, int gl) {
        RARRAY.assign(1500, 0);
        SetWord(6, cases);
        SetWord(17, 4 * 200);
        SetWord(18, 4 * 300);
        SetWord(19, 4 * 900);
        SetWord(21, 4 * 1200);
        SetWord(22, 4 * 1300);
        SetWord(1302, gl);
        SetWord(33, 4 * (1200 + 23 * gl));
        sstein.IW(45) = cases;
        for (int c = 1; c <= cases; ++c) {
            SetWord(900 + 46 * (c - 1) + 1, 2);
            SetWord(900 + 46 * (c - 1) + 2, 2);
            SetCase(c, 2, 2, 0.5f);
        }
    }
    void SetCase(int c, int s1, int s2, float u) {
        const int d = 1200 + 23 * (c - 1);
        SetWord(d + 1, 1);
        SetWord(d + 2, s1);
        SetWord(d + 3, s2);
        SetReal(d + 22, u);
    }
    int Tables() {
        const auto lines = Listing();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("\\  13", 0) == 0;
        }));
    }
};

TEST_F(LateralBucklingListing, NothingWithoutAResult) {
    MakeResults(0, 10000);
    Sst_a_dn();
    EXPECT_TRUE(Listing().empty());
    ResultListingFixture::TearDown();
    ResultListingFixture::SetUp();
    MakeResults(2, 1);
    SetWord(1200 + 23 + 1, 0);  // the governing case holds no result
    Sst_a_dn();
    EXPECT_TRUE(Listing().empty());
}

TEST_F(LateralBucklingListing, KindsOfCheck) {
    const int32_t table[][4] = {{2, 2, 1, 1}, {2, 3, 5, 1},   {3, 2, 4, 1}, {3, 3, 6, 1},
                                {1, 0, 3, 1}, {0, 1, -3, 20}, {9, 0, 2, 1}, {0, 9, -2, 20},
                                {6, 6, 7, 1}, {5, 7, 8, 1},   {7, 5, 8, 1}, {4, 4, 0, 1}};
    for (const auto& r : table) {
        int32_t k = 0;
        EXPECT_EQ(LtbCaseType(r[0], r[1], k), r[2]) << r[0] << "," << r[1];
        EXPECT_EQ(k, r[3]) << r[0] << "," << r[1];
    }
}

// The member values, the first and second tables where the kinds ask for them, and the third
// table always: 2 tables without, 3 with the first only, 4 with both.
TEST_F(LateralBucklingListing, TablesChosenByTheLastCase) {
    const struct {
        const char* what;
        int s1a, s2a, s1b, s2b;
        int tables;
    } cases[] = {
        {"kinds 5 then 2", 2, 3, 9, 0, 3},
        {"kinds 2 then 5", 9, 0, 2, 3, 4},
        {"kinds 1 and 1", 2, 2, 2, 2, 2},
        {"kinds 4 then 1", 3, 2, 2, 2, 4},
    };
    for (const auto& c : cases) {
        ResultListingFixture::TearDown();
        ResultListingFixture::SetUp();
        MakeResults(2, 0);
        SetCase(1, c.s1a, c.s2a, 0.5f);
        SetCase(2, c.s1b, c.s2b, 0.5f);
        Sst_a_dn();
        EXPECT_EQ(Tables(), c.tables) << c.what;
    }
}

TEST_F(LateralBucklingListing, KindTextsAndComparison) {
    MakeResults(3, 2);
    SetCase(1, 0, 1, 1.0006f);  // kind -3: its text from column 20
    SetCase(2, 3, 2, 0.9996f);  // kind 4: both tables
    SetCase(3, 6, 6, 2.0f);     // kind 7: its text only
    Sst_a_dn();
    const auto lines = Listing();
    auto has = [&](const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    // Kind -3 is the moment about z checked alone (its axial ratio small), kind 4 the check
    // with N and My.
    EXPECT_TRUE(has("   1 Mz, N klein"));             // second table: columns 18 to 80 blank
    EXPECT_TRUE(has("   3 kein Biegedrillknicken"));  // every table
    EXPECT_TRUE(has("   1 Mz, N klein      0.000     0.000     0.000     1.001>"));
    EXPECT_TRUE(has("   2 N + My           0.000     0.000     0.000     1.000<"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "     Nachweis nicht erfuellt!"), 1);
    // Only the governing case with IW(25) = 1.
    ResultListingFixture::TearDown();
    ResultListingFixture::SetUp();
    MakeResults(3, 1);
    sstein.IW(25) = 1;
    Sst_a_dn();
    int rows = 0;
    for (const auto& l : Listing())
        rows += l.size() > 4 && l.rfind("   ", 0) == 0 && l[3] >= '0' && l[3] <= '9' && l[4] == ' ';
    EXPECT_EQ(rows, 1);
}

// The heads of the first table stand each over its own column: every label ends where the
// column of its value ends (the FORMAT's fields I4, 2F7.3, F7.3, F8.3, F10.2, F7.3, F7.2, F7.3),
// with a blank before it; with explanations, every symbol of the tables is explained.
TEST_F(LateralBucklingListing, HeadsOverTheirColumns) {
    MakeResults(1, 0);
    SetCase(1, 3, 2, 0.5f);  // N + My: the first table is listed
    sstein.IW(24) = 1;
    Sst_a_dn();
    const auto lines = Listing();
    std::string head;
    for (const auto& l : lines)
        if (l.find("zeta") != std::string::npos && l.find("Mki,d") != std::string::npos) head = l;
    ASSERT_FALSE(head.empty());
    const int ends[] = {4, 11, 18, 25, 33, 43, 50, 57, 64};
    std::vector<int> labelEnds;
    for (std::size_t k = 0; k < head.size(); ++k)
        if (head[k] != ' ' && (k + 1 == head.size() || head[k + 1] == ' '))
            labelEnds.push_back(static_cast<int>(k) + 1);
    EXPECT_EQ(labelEnds, std::vector<int>(std::begin(ends), std::end(ends))) << head;
    const std::string all = Join(lines);
    for (const char* symbol : {"alf-y", "kn", "zeta", "Mki,d", "lam-M", "kap-M", "ay, az", "ky, kz",
                               "N-Anteil", "My-Anteil", "Mz-Anteil"})
        EXPECT_NE(all.find(std::string("\n") + symbol), std::string::npos) << symbol;
}

}  // namespace
