// The flexural-buckling check listing: the pinned HEB 200 from a kernel run against its listing
// checked by hand, the verification types, the rounded comparison with 1, the governing cases
// listed once each, and the lines of the types that do not list a full interaction check.
#include <gtest/gtest.h>

#include "steel/column/buckling_listing.h"
#include "steel/section/tests/heading_check.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class BucklingListing : public ResultListingFixture {
protected:
    // A result array of `cases` load cases made by hand: block X at word 200, A at 300, B at 900,
    // C at 1200, the section part at 1300 (offsets in bytes in words 15 to 20).
    void MakeResults(int cases) {
        RARRAY.assign(2000, 0);
        SetWord(15, 4 * 1300);
        SetWord(17, 4 * 200);
        SetWord(18, 4 * 300);
        SetWord(19, 4 * 900);
        SetWord(20, 4 * 1200);
        SetWord(6, cases);
        SetReal(201, 4);  // L
        SetReal(205, 1);  // beta y
        SetReal(206, 1);  // beta z
        SetWord(210, 'b');
        SetWord(211, 'c');
        SetReal(1311, 0.0078f);
        SetReal(1317, 5.7e-5f);
        SetReal(1318, 2.0e-5f);
        sstein.IW(45) = cases;
        for (int c = 1; c <= cases; ++c) {
            SetStates(c, 1, 2, 2);
            SetStates(c, 2, 2, 2);
            SetReal(300 + 115 * (c - 1) + 46, -100);  // N of point 1
            SetReal(300 + 115 * (c - 1) + 47, -100);  // N of point 2
            SetReal(300 + 115 * (c - 1) + 95, 1700);  // Npl,d of point 1
            SetReal(300 + 115 * (c - 1) + 96, 1700);
        }
    }
    static int32_t Rec(int c, int i) { return 900 + 46 * (c - 1) + 23 * (i - 1); }
    void SetStates(int c, int i, int s1, int s2) {
        SetWord(Rec(c, i) + 1, s1);
        SetWord(Rec(c, i) + 2, s2);
    }
    // The lines of the two tables of cases (between the control lines 14 and 15).
    std::vector<std::string> TableRows(int table) {
        std::vector<std::string> rows;
        int seen = 0;
        bool in = false;
        for (const auto& l : Listing()) {
            if (l.rfind("\\  14", 0) == 0) {
                ++seen;
                in = seen == table + 1;
                continue;
            }
            if (l.rfind("\\  15", 0) == 0) in = false;
            if (in) rows.push_back(l);
        }
        return rows;
    }
};

// L = 4 m, beta 1 both ways; curves b (y) and c (z) of an HEB 200; Npl,d = 1703.6 kN;
// lambda-y = sqrt(Npl,d / Nki,d,y) = 0.504 with Nki,d,y = pi^2 E Iy / (1.1 L^2), kappa-y 0.882;
// lambda-z 0.850, kappa-z 0.631; n = 675 / (kappa Npl,d) = 0.449 and 0.628; axial force alone.
TEST_F(BucklingListing, PinnedHeb200) {
    Calculate(KernelText("pinned_heb200.txt"));
    SST_KN();
    const std::string want =
        "\n"
        "\\   9   5   1\n"
        "\\  30   0  42BIEGEKNICKEN NACH DIN 18800 TEIL 2\n"
        "\n"
        "\\  13   0   1\n"
        "      Knickdaten                         y           z\n"
        "\n"
        "\\  14   0   1\n"
        " Knickspannungslinie                     b           c\n"
        " Imperfektionsbeiwert alpha           0.34        0.49\n"
        " Knicklaenge sk (m)                  4.000       4.000\n"
        " Knicklaengenbeiwert beta            1.000       1.000\n"
        " Abschnittslaengen (m)               4.000       4.000\n"
        " alpha-pl (<= 1.25)                  1.128       1.250\n"
        "\\  15   0   1\n"
        "\n"
        "\\   9  10   1\n"
        "Nachweise je Lastfall und Ausweichrichtung:\n"
        "Art  Beanspruchung an der Nachweisstelle\n"
        "A    Achse, um die der Stab ausweicht\n"
        "lambda, kappa  bezogene Schlankheit, Abminderungsfaktor\n"
        "k    Beiwerte der zweiachsigen Biegung\n"
        "beta-m  Momentenbeiwerte\n"
        "\n"
        "\\  13   0   1\n"
        "  LF   Art         A  lambda  kappa    k-y beta-my    k-z beta-mz\n"
        "\n"
        "\\  14   0   1\n"
        "   1 N             Y   0.504  0.882\n"
        "     N             Z   0.850  0.631\n"
        "\\  15   0   1\n"
        "\n"
        "\\   9   4   1\n"
        "\\  13   0   1\n"
        "  LF   Art              n       By        Bz        dn        U\n"
        "\n"
        "\\  14   0   1\n"
        "   1 N              0.449                                 0.449<\n"
        "     N              0.628                                 0.628<\n"
        "\\  15   0   1\n";
    EXPECT_EQ(Join(Listing()), want);
}

TEST_F(BucklingListing, VerificationTypes) {
    const int32_t table[][3] = {{2, 2, 1},  {4, 2, 2},    {2, 4, 3},    {4, 4, 4},  {3, 3, 5},
                                {5, 3, 6},  {3, 5, 7},    {5, 5, 8},    {1, 0, 9},  {0, 1, 10},
                                {9, 9, 11}, {10, 10, 12}, {11, 11, 13}, {0, 0, 14}, {6, 6, 15},
                                {2, 5, 0},  {1, 1, 0},    {4, 3, 0}};
    for (const auto& r : table) EXPECT_EQ(NWTYP(r[0], r[1]), r[2]) << r[0] << "," << r[1];
}

TEST_F(BucklingListing, RoundedComparisonWithOne) {
    const struct {
        float u;
        char sign;
        int32_t exceeded;
    } cases[] = {
        {1.0004f, '<', 0}, {1.0006f, '>', 1}, {0.9996f, '<', 0}, {1.0f, '<', 0}, {2.0f, '>', 1}};
    for (const auto& c : cases) {
        char sign = ' ';
        int32_t exceeded = -1;
        VERGLEICH(sign, c.u, exceeded);
        EXPECT_EQ(sign, c.sign) << c.u;
        EXPECT_EQ(exceeded, c.exceeded) << c.u;
    }
}

// Only the governing cases: g1 = 4, g2 = 1 (0-based) lists cases 2 and 5 in this order; g1 = g2
// lists that case once.
TEST_F(BucklingListing, GoverningCasesOnly) {
    const struct {
        int32_t g1, g2;
        std::vector<std::string> numbers;
    } cases[] = {{4, 1, {"   2", "   5"}}, {2, 2, {"   3"}}, {0, 4, {"   1", "   5"}}};
    for (const auto& c : cases) {
        ResultListingFixture::TearDown();
        ResultListingFixture::SetUp();
        MakeResults(5);
        sstein.IW(25) = 1;
        SetWord(1202, c.g1);
        SetWord(1203, c.g2);
        SST_KN();
        std::vector<std::string> numbers;
        for (const auto& row : TableRows(2))
            if (row.substr(0, 4) != "    ") numbers.push_back(row.substr(0, 4));
        EXPECT_EQ(numbers, c.numbers) << c.g1 << " " << c.g2;
    }
}

// An exceeded utilisation prints ">" and the note; a biaxial check (type 4 both ways) leaves an
// empty line for z in both tables and no note for it; state pair (2, 5) lists type 0 with
// text line 7; numbered axes for section type 14.
TEST_F(BucklingListing, LinesOfACase) {
    MakeResults(2);
    SetStates(1, 1, 4, 4);
    SetStates(1, 2, 4, 4);
    SetReal(Rec(1, 1) + 19, 1.0006f);
    SetReal(Rec(1, 2) + 20, 1.2f);
    SetStates(2, 1, 2, 5);
    SetReal(Rec(2, 1) + 19, 0.5f);
    SetReal(Rec(2, 2) + 20, 0.5f);
    sstein.IW(38) = 14;
    SST_KN();
    const auto rows1 = TableRows(1);
    ASSERT_EQ(rows1.size(), 4u);
    EXPECT_EQ(rows1[0].substr(0, 20), "   1 N+My+Mz        ");  // label blanked for type 4
    EXPECT_EQ(rows1[1], "");
    EXPECT_EQ(rows1[2].substr(0, 20), "   2      Nachweis 1");
    EXPECT_EQ(rows1[3].substr(0, 20), "     N             2");
    const auto rows2 = TableRows(2);
    ASSERT_EQ(rows2.size(), 5u);
    ASSERT_EQ(rows2[0].size(), 64u);
    EXPECT_EQ(rows2[0].substr(54), "    1.001>");
    EXPECT_EQ(rows2[1], "     Nachweis nicht erfuellt!");
    EXPECT_EQ(rows2[2], "");
    EXPECT_EQ(rows2[3].substr(54), "    0.500<");
    EXPECT_EQ(rows2[4].substr(0, 4), "    ");
}

// A moment checked alone because its axial ratio is small (types 9 and 10, N-check marker 1 or
// 2): the first table gives the ratio and says which moment is checked, with the sign of the
// axial force left open; the second lists the bending term and the utilisation with its
// comparison, n and delta-n blank. By hand: term = |M| / Mpl,d = 0.62.
TEST_F(BucklingListing, MomentCheckedAloneListsItsUtilisation) {
    const struct {
        int s1, s2, marker;
        const char* text;
        const char* checked;
    } cases[] = {
        {1, 0, 1, "nur My", "fuer My allein"},
        {0, 1, 2, "nur Mz", "fuer Mz allein"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        ResultListingFixture::TearDown();
        ResultListingFixture::SetUp();
        MakeResults(1);
        SetStates(1, 1, k.s1, k.s2);
        SetWord(Rec(1, 1) + 23, k.marker);
        SetReal(Rec(1, 1) + (k.s1 == 1 ? 15 : 16), 0.62f);
        SetReal(Rec(1, 1) + 19, 0.62f);
        SST_KN();
        const std::string all = Join(Listing());
        EXPECT_EQ(all.find("Zugkraft"), std::string::npos) << all;
        EXPECT_EQ(all.find("Druck ohne Biegung"), std::string::npos) << all;
        EXPECT_NE(all.find(k.checked), std::string::npos) << all;
        const auto rows2 = TableRows(2);
        ASSERT_EQ(rows2.size(), 1u) << all;
        EXPECT_EQ(rows2[0].substr(0, 25), std::string("   1 ") + k.text + std::string(14, ' '));
        EXPECT_NE(rows2[0].find("0.620"), std::string::npos) << rows2[0];
        EXPECT_EQ(rows2[0].substr(54), "    0.620<") << rows2[0];
    }
}

// Every heading stands over its own value: member values and a case whose values are all
// distinct, checked about y with both moments (type 4) and about z with Mz alone (type 3): the
// y row lists all slenderness, reduction and moment factors, the z row only those of z.
TEST_F(BucklingListing, HeadsStandOverTheirValues) {
    MakeResults(1);
    SetReal(205, 1.5f);  // beta y, beta z
    SetReal(206, 0.75f);
    SetReal(227, 1.181f);  // alpha-pl limited
    SetReal(228, 1.249f);
    SetStates(1, 1, 4, 4);
    SetStates(1, 2, 2, 4);
    const float y[21] = {0,      0,      0,      0.511f, 0.822f, 0.877f, 0.655f,
                         0.944f, 0.733f, 0,      0,      1.022f, 0.966f, 0.311f,
                         0.422f, 0.133f, 0.244f, 0.055f, 0.066f, 0.533f, 0.711f};
    for (int w = 3; w <= 20; ++w) {
        SetReal(Rec(1, 1) + w, y[w]);
        SetReal(Rec(1, 2) + w, y[w] + 0.001f);
    }
    SST_KN();
    const auto lines = Listing();
    auto find = [&](const char* text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return l;
        return std::string("(no line with ") + text + ")";
    };
    using heading_check::ValueUnder;
    const std::string members = find("Knickdaten");
    const struct {
        const char *line, *y, *z;
    } m[] = {{"Knickspannungslinie", "b", "c"},
             {"Imperfektionsbeiwert", "0.34", "0.49"},
             {"Knicklaenge sk", "6.000", "3.000"},
             {"Knicklaengenbeiwert", "1.500", "0.750"},
             {"alpha-pl", "1.181", "1.249"}};
    for (const auto& c : m) {
        EXPECT_EQ(ValueUnder(members, "y", find(c.line)), c.y) << c.line;
        EXPECT_EQ(ValueUnder(members, "z", find(c.line)), c.z) << c.line;
    }
    const auto rows1 = TableRows(1), rows2 = TableRows(2);
    ASSERT_EQ(rows1.size(), 2u);
    ASSERT_EQ(rows2.size(), 2u);
    const std::string head1 = find("beta-my"), head2 = find("dn");
    const struct {
        const std::string& head;
        const char* label;
        const std::string& row;
        const char* value;
    } c[] = {
        {head1, "LF", rows1[0], "1"},          {head1, "Art", rows1[0], "N+My+Mz"},
        {head1, "lambda", rows1[0], "0.511"},  {head1, "kappa", rows1[0], "0.877"},
        {head1, "k-y", rows1[0], "1.022"},     {head1, "beta-my", rows1[0], "0.944"},
        {head1, "k-z", rows1[0], "0.966"},     {head1, "beta-mz", rows1[0], "0.733"},
        {head1, "Art", rows1[1], "N+Mz"},      {head1, "A", rows1[1], "Z"},
        {head1, "lambda", rows1[1], "0.823"},  {head1, "kappa", rows1[1], "0.656"},
        {head1, "beta-mz", rows1[1], "0.734"}, {head2, "LF", rows2[0], "1"},
        {head2, "n", rows2[0], "0.311"},       {head2, "By", rows2[0], "0.133"},
        {head2, "Bz", rows2[0], "0.244"},      {head2, "dn", rows2[0], "0.055"},
        {head2, "U", rows2[0], "0.533<"},      {head2, "n", rows2[1], "0.423"},
        {head2, "Bz", rows2[1], "0.245"},      {head2, "dn", rows2[1], "0.067"},
        {head2, "U", rows2[1], "0.712<"},
    };
    for (const auto& k : c) EXPECT_EQ(ValueUnder(k.head, k.label, k.row), k.value) << k.label;
    for (const char* blank : {"k-y", "beta-my", "k-z"})
        EXPECT_EQ(ValueUnder(head1, blank, rows1[1]).rfind("(nothing", 0), 0u) << blank;
}

}  // namespace
