// The lateral-torsional buckling listing: nothing without a result, the kinds of check, the
// tables chosen by the last deciding case, kind texts from column 20 and the comparison with 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "steel/column/lateral_buckling_listing.h"
#include "steel/section/tests/heading_check.h"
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
        SetWord(33, 4 * (1200 + 26 * gl));
        sstein.IW(45) = cases;
        for (int c = 1; c <= cases; ++c) {
            SetWord(900 + 46 * (c - 1) + 1, 2);
            SetWord(900 + 46 * (c - 1) + 2, 2);
            SetCase(c, 2, 2, 0.5f);
        }
    }
    void SetCase(int c, int s1, int s2, float u) {
        const int d = 1200 + 26 * (c - 1);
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
    SetWord(1200 + 26 + 1, 0);  // the governing case holds no result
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

// Every heading and unit of the three tables stands over its own value: a case checked with N,
// My and Mz (both check kinds 3) whose fifteen values and four terms are all distinct.
TEST_F(LateralBucklingListing, HeadsStandOverTheirValues) {
    MakeResults(1, 0);
    SetCase(1, 3, 3, 0.789f);
    const int d = 1200;
    // Words 4 to 21: lam-M, kap-M, beta-My, beta-Mz, ky, kz, n, zeta, Mki,d, ay, az, kc, kn,
    // alf-y, alf-z and the three terms.
    const float v[] = {0.734f, 0.926f, 1.801f, 1.302f, 0.869f, 1.104f, 2.5f,   1.77f,  248.34f,
                       0.227f, 0.318f, 0.94f,  0.875f, 1.028f, 1.652f, 0.412f, 0.281f, 0.096f};
    for (int k = 0; k < 18; ++k) SetReal(d + 4 + k, v[k]);
    Sst_a_dn();
    const auto lines = Listing();
    auto find = [&](const char* text, std::size_t from = 0) {
        for (std::size_t k = from; k < lines.size(); ++k)
            if (lines[k].find(text) != std::string::npos) return k;
        return lines.size();
    };
    auto at = [&](std::size_t k) { return k < lines.size() ? lines[k] : std::string("(none)"); };
    const std::size_t h1 = find("Mki,d"), h2 = find("beta-My"), h3 = find("N-Anteil");
    const std::string row1 = at(find("248.34")), row2 = at(find("N + My + Mz", h2)),
                      row3 = at(find("N + My + Mz", h3));
    using heading_check::ValueUnder;
    const struct {
        std::size_t head;
        const char* label;
        const std::string& row;
        const char* value;
    } c[] = {
        {h1, "LF", row1, "1"},
        {h1, "alf-y", row1, "1.028"},
        {h1, "alf-z", row1, "1.652"},
        {h1, "kn", row1, "0.875"},
        {h1, "zeta", row1, "1.770"},
        {h1, "Mki,d", row1, "248.34"},
        {h1 + 1, "(kNm)", row1, "248.34"},
        {h1, "lam-M", row1, "0.734"},
        {h1, "n", row1, "2.50"},
        {h1, "kap-M", row1, "0.926"},
        {h2, "beta-My", row2, "1.801"},
        {h2, "ay", row2, "0.227"},
        {h2, "ky", row2, "0.869"},
        {h2, "beta-Mz", row2, "1.302"},
        {h2, "az", row2, "0.318"},
        {h2, "kz", row2, "1.104"},
        {h3, "N-Anteil", row3, "0.412"},
        {h3, "My-Anteil", row3, "0.281"},
        {h3, "Mz-Anteil", row3, "0.096"},
        {h3, "U", row3, "0.789<"},
    };
    for (const auto& k : c)
        EXPECT_EQ(ValueUnder(at(k.head), k.label, k.row), k.value) << k.label << "\n" << k.row;
    // The kind of check beside the case, where "Art" stands.
    EXPECT_EQ(row2.substr(0, 16), "   1 N + My + Mz");
    EXPECT_EQ(at(h2).substr(4, 6), "   Art");
}

// The member values say which factor and length is which: the effective-length factor of the
// weak axis and that of lateral-torsional buckling ("beta-M" names the moment coefficients of
// the tables), and the two effective lengths they give: 5 m x 0.7 and 4 m x 2.0.
TEST_F(LateralBucklingListing, MemberValuesNameTheirFactors) {
    MakeResults(1, 0);
    SetCase(1, 3, 2, 0.5f);
    SetReal(200 + 2, 4.0f);  // segment length of lateral-torsional buckling
    SetReal(200 + 4, 5.0f);  // segment length of plane 2
    SetReal(200 + 7, 0.7f);  // beta of the weak axis
    SetReal(200 + 8, 2.0f);  // effective-length factor of lateral-torsional buckling
    Sst_a_dn();
    const auto lines = TextLines();
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(" Beiwerte beta schw.Achse, BDK       0.700       2.000")) << Join(lines);
    EXPECT_TRUE(has(" Knickl. schw.Achse, BDK (m)         3.500       8.000")) << Join(lines);
}

}  // namespace

namespace {

class CriticalMomentListing : public LateralBucklingListing {
protected:
    // Case c's critical moment: zeta (word 11), Mki,d (12), and what it was made of, its
    // critical force (24), load position zp (25) and monosymmetry term beta-y (26).
    void SetMoment(int c, float zeta, float mki, float force, float zp, float betaY) {
        const int d = 1200 + 26 * (c - 1);
        SetReal(d + 11, zeta);
        SetReal(d + 12, mki);
        SetReal(d + 24, force);
        SetReal(d + 25, zp);
        SetReal(d + 26, betaY);
    }
    std::vector<std::string> lines;
    std::size_t Find(const std::string& text, std::size_t from = 0) const {
        for (std::size_t k = from; k < lines.size(); ++k)
            if (lines[k].find(text) != std::string::npos) return k;
        return lines.size();
    }
    std::string At(std::size_t k) const { return k < lines.size() ? lines[k] : "(none)"; }
};

}  // namespace

// A critical moment made of more than zeta, c and the listed Nki,d is followed in a table of its
// own below the first: per case the critical force it took (here Nki,z,d 1305.6 kN of the weak
// axis beside the listed flexural-torsional 1030.3), the load position zp and the monosymmetry
// term beta-y, with zeta and Mki,d, under the formula they make and what each value means; a
// case without the term leaves beta-y blank, a case without a critical moment names its kind.
TEST_F(CriticalMomentListing, ListsWhatTheCriticalMomentWasMadeOf) {
    MakeResults(3, 0);
    SetReal(200 + 21, 1030.3f);  // Nki,d of the member values
    SetCase(1, 3, 2, 1.136f);    // N + My
    SetMoment(1, 1.35f, 134.23f, 1305.6f, -0.3186f, -0.2231f);
    SetCase(2, 3, 2, 0.5f);  // N + My, a doubly symmetric critical moment
    SetMoment(2, 1.77f, 248.34f, 1030.3f, 0.195f, 0);
    SetCase(3, 2, 2, 0.4f);  // N only
    Sst_a_dn();
    lines = Listing();
    const std::size_t head = Find("  LF        Nki,d");
    ASSERT_LT(head, lines.size()) << Join(lines);
    const std::string row1 = At(Find("   1 ", head)), row2 = At(Find("   2 ", head)),
                      row3 = At(Find("   3 ", head));
    using heading_check::ValueUnder;
    const struct {
        std::size_t head;
        const char* label;
        const std::string& row;
        const char* value;
        int nth = 0;
    } c[] = {
        {head, "LF", row1, "1"},
        {head, "Nki,d", row1, "1305.6"},
        {head + 1, "(kN)", row1, "1305.6"},
        {head, "zp", row1, "-0.319"},
        {head + 1, "(m)", row1, "-0.319", 1},
        {head, "beta-y", row1, "-0.223"},
        {head + 1, "(m)", row1, "-0.223", 2},
        {head, "zeta", row1, "1.350"},
        {head, "Mki,d", row1, "134.23"},
        {head + 1, "(kNm)", row1, "134.23"},
        {head, "Nki,d", row2, "1030.3"},
        {head, "zp", row2, "0.195"},
        {head, "Mki,d", row2, "248.34"},
    };
    for (const auto& k : c)
        EXPECT_EQ(ValueUnder(At(k.head), k.label, k.row, k.nth), k.value) << k.label << "\n"
                                                                          << k.row;
    EXPECT_EQ(ValueUnder(At(head), "beta-y", row2), "(nothing under \"beta-y\")") << row2;
    EXPECT_EQ(row3, "   3 N");
    // The formula and the meaning of its values stand whole above the table.
    for (const char* note : {"Mki,d = zeta Nki,d (sqrt(c^2 + e^2 / 4) + e / 2), e = zp + beta-y",
                             "Nki,d   Verzweigungslast, mit der Mki,d gebildet ist",
                             "zp      Lastangriff, < 0: Last wirkt zum Schubmittelpunkt hin",
                             "beta-y  Beiwert der Einfachsymmetrie, < 0: kleiner Gurt gedrueckt"})
        EXPECT_LT(Find(note), head) << note << "\n" << Join(lines);
}

// The forces of the table in the listing's force unit: MN with the factor 0.001.
TEST_F(CriticalMomentListing, ForcesInTheListingsUnit) {
    MakeResults(1, 0);
    sstein.IW(4) = 2;
    sstein.RW(8) = 0.001f;
    SetCase(1, 3, 2, 1.136f);
    SetMoment(1, 1.35f, 134.23f, 1305.6f, -0.3186f, -0.2231f);
    Sst_a_dn();
    lines = Listing();
    const std::size_t head = Find("  LF        Nki,d");
    const std::string row = At(Find("   1 ", head));
    EXPECT_EQ(heading_check::ValueUnder(At(head), "Nki,d", row), "1.3056") << row;
    EXPECT_EQ(heading_check::ValueUnder(At(head + 1), "(MN)", row), "1.3056") << row;
    EXPECT_EQ(heading_check::ValueUnder(At(head), "Mki,d", row), "0.1342") << row;
    EXPECT_EQ(heading_check::ValueUnder(At(head + 1), "(MNm)", row), "0.1342") << row;
}

// A critical moment of zeta, c and the listed Nki,d alone (load at the shear centre, no
// monosymmetry) is followed in the member values and the first table: no table of its own.
TEST_F(CriticalMomentListing, NoTableWhereTheMemberValuesGiveTheMoment) {
    MakeResults(1, 0);
    SetReal(200 + 21, 633.15f);
    SetCase(1, 3, 2, 0.858f);
    SetMoment(1, 1.77f, 248.34f, 633.15f, 0, 0);
    Sst_a_dn();
    lines = Listing();
    EXPECT_EQ(Find("Nki,d       zp"), lines.size()) << Join(lines);
    EXPECT_EQ(Tables(), 4);
}
