// The support reactions and internal-force tables of the result listing: the pinned HEB 200 from
// a kernel run against its listing checked by hand, the single loads that stand on a support,
// released components, and the points listed per load case.
#include <gtest/gtest.h>

#include "steel/column/forces_listing.h"
#include "steel/section/tests/heading_check.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class ForcesListing : public ResultListingFixture {
protected:
    // The data lines of the listing (no control lines, no empty lines).
    std::vector<std::string> DataLines() {
        std::vector<std::string> out;
        for (const auto& l : Listing())
            if (!l.empty() && l[0] != '\\') out.push_back(l);
        return out;
    }
    // Block-A word j of load case 1.
    static int32_t A(int j) { return RarrayBlock(18) + j; }
    // The pinned HEB 200 with its head held axially as well.
    static std::string HeadHeldText() {
        std::string text = KernelText("pinned_heb200.txt");
        const std::string free = " 1 0 0 1 1 0 0 0 1 1 0 1 0 1";
        const auto at = text.find(free);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) text.replace(at, free.size(), " 0 0 0 1 1 0 0 0 1 1 0 1 0 1");
        return text;
    }
};

// 500 kN at the head of a 4 m pinned column, gamma 1.35: the foot carries 500 kN (characteristic),
// the head is free axially; N = -675 kN at the governing point; Npl,d = 240000 x 0.0078081 / 1.1,
// Vpl,y,d = 2 x 0.2 x 0.015 x 240000 / (1.1 sqrt 3), Vpl,z,d = 0.185 x 0.009 x the same factor,
// Mpl,z,d limited = 1.25 x Iz / 0.1 x 240000 / 1.1.
TEST_F(ForcesListing, PinnedHeb200) {
    Calculate(KernelText("pinned_heb200.txt"));
    Sst_a_au();
    Sst_a_sg();
    const std::string expected =
        "\n"
        "\\   9   5   1 \n"
        "\\  30   0  14AUFLAGERKRAFT\n"
        "\n"
        "\\  13   0   1\n"
        "Einw.Lager      N(kN)     Vy(kN)     Vz(kN)    My(kNm)    Mz(kNm)\n"
        "\n"
        "\\  14   0   1\n"
        "    1 Kopf                  0.00       0.00\n"
        "      Fuss     500.00       0.00       0.00\n"
        "\\  15   0   1\n"
        "\n"
        "\\   9   7   1\n"
        "\\  30   0  36SCHNITTGROESSEN AN NACHWEISSTELLEN\n"
        "\n"
        "\\  13   0   1\n"
        "  LF  Kombination         x(m)       N(kN)     My(kNm)     Mz(kNm)\n"
        "                          Vy(kN)      Vz(kN)  MIIy(kNm)  MIIz(kNm)\n"
        "\n"
        "\\  14   0   1\n"
        "\\   9   2   1\n"
        "   1  Grundkomb. G1      4.000     -675.00        0.00        0.00\n"
        "                            0.00        0.00       0.00       0.00\n"
        "\\  15   0   1\n"
        "     MIIy, MIIz: My, Mz mit den Momenten aus Lastausmitten,\n"
        "     vergroessert um alf-y, alf-z (ohne Ausmitten = My, Mz)\n"
        "\n"
        "\\   9   7   1\n"
        "\\  30   0  25QUERSCHNITTSWIDERSTAENDE\n"
        "\n"
        "\\  13   0   1\n"
        "  LF       Npl,d     Vpl,y,d     Vpl,z,d     Mpl,y,d     Mpl,z,d\n"
        "            (kN)        (kN)        (kN)       (kNm)       (kNm)\n"
        "\n"
        "\\  14   0   1\n"
        "   1     1703.59      755.80      209.74      140.19       66.72\n"
        "        mit alpha-pl <= 1.25                  140.19       54.64\n"
        "\\  15   0   1\n";
    std::string got = Join(Listing());
    // Control lines keep their one-blank text; compare without trailing blanks.
    std::string want;
    std::istringstream in(expected);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
        want += l + "\n";
    }
    EXPECT_EQ(got, want);
}

// Concentrated single loads on a support add to that end's reactions where it is held. The run
// holds the head axially too, so its 500 kN at the head go straight into the head's support (the
// member carries none of it, the foot nothing); a "Y" load's moment is My, a "Z" load's Mz.
TEST_F(ForcesListing, SingleLoadsAtTheSupports) {
    Calculate(KernelText("pinned_heb200.txt"));
    struct Case {
        const char* what;
        char direction;
        float a, l;
        int32_t release;
        const char* head;
        const char* foot;
    };
    const Case cases[] = {
        {"Y at the head, all held", 'Y', 0, 0, 0,
         "    1 Kopf     500.00       3.00       0.00      -7.00       0.00",
         "      Fuss       0.00       0.00       0.00       0.00       0.00"},
        {"Y at the head, rotation 1 released", 'Y', 0, 0, 1 << 4,
         "    1 Kopf     500.00       3.00       0.00      -7.00",
         "      Fuss       0.00       0.00       0.00       0.00       0.00"},
        {"Z at the foot", 'Z', 4, 0, 0,
         "    1 Kopf     500.00       0.00       0.00       0.00       0.00",
         "      Fuss       0.00       0.00       3.00       0.00       7.00"},
        {"X at the foot", 'X', 4, 0, 0,
         "    1 Kopf     500.00       0.00       0.00       0.00       0.00",
         "      Fuss       5.00       0.00       0.00       0.00       0.00"},
        {"in the middle", 'Y', 2, 0, 0,
         "    1 Kopf     500.00       0.00       0.00       0.00       0.00",
         "      Fuss       0.00       0.00       0.00       0.00       0.00"},
        {"loaded length", 'Y', 0, 0.5f, 0,
         "    1 Kopf     500.00       0.00       0.00       0.00       0.00",
         "      Fuss       0.00       0.00       0.00       0.00       0.00"},
    };
    for (const auto& c : cases) {
        ResultListingFixture::TearDown();
        ResultListingFixture::SetUp();
        Calculate(HeadHeldText());
        sstein.IW(16) = c.release;
        sstein.IW(9) = 2;
        SetLoad(2, 1, c.direction, c.a, c.l, 5, 3, c.direction == 'Y' ? -7.0f : 7.0f);
        Sst_a_au();
        const auto lines = DataLines();
        ASSERT_EQ(lines.size(), 3u) << c.what;
        EXPECT_EQ(lines[1], c.head) << c.what;
        EXPECT_EQ(lines[2], c.foot) << c.what;
    }
}

// In a force unit other than kN the loads on a support are added in kernel units and then
// scaled like the member-end forces: 500 kN and 3 kN, -7 kNm at the head read 500000, 3000 and
// -7000 in N and Nm.
TEST_F(ForcesListing, SingleLoadsAtASupportInNewtons) {
    Calculate(HeadHeldText());
    sstein.IW(16) = 0;
    sstein.IW(4) = 3;  // N
    sstein.RW(8) = 1000;
    sstein.IW(9) = 2;
    SetLoad(2, 1, 'Y', 0, 0, 5, 3, -7);
    Sst_a_au();
    const auto lines = DataLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "    1 Kopf    500000.      3000.         0.     -7000.         0.");
}

// The points of a load case: each listed once where its place differs from those listed before;
// point 3 only when it exists (Npl,d of point 3 positive); the governing-case selection.
TEST_F(ForcesListing, PointsOfACase) {
    struct Case {
        const char* what;
        float x1, x2, x3, npl3;
        int32_t s1, s2, s3, only;
        int lines;  // data lines of the first table after its heading
    };
    const Case cases[] = {
        {"three places", 1, 2, 3, 100, 0, 0, 0, 0, 6},
        {"no point 3", 1, 2, 3, 0, 0, 0, 0, 0, 4},
        {"all at one place", 2, 2, 2, 100, 0, 0, 0, 0, 2},
        {"point 2 at point 1", 1, 1, 3, 100, 0, 0, 0, 0, 4},
        {"point 2 at point 1, no point 3", 1, 1, 3, 0, 0, 0, 0, 0, 2},
        {"governing for z only", 1, 2, 3, 100, 5, 1, 0, 1, 4},
        {"not governing", 1, 2, 3, 100, 5, 5, 5, 1, 0},
    };
    for (const auto& c : cases) {
        ResultListingFixture::TearDown();
        ResultListingFixture::SetUp();
        Calculate(KernelText("pinned_heb200.txt"));
        SetReal(A(43), c.x1);
        SetReal(A(44), c.x2);
        SetReal(A(45), c.x3);
        SetReal(A(97), c.npl3);
        sstaus.word[0] = c.s1;
        sstaus.word[1] = c.s2;
        sstaus.word[2] = c.s3;
        sstaus.word[4] = c.only;
        Sst_a_sg();
        const auto lines = DataLines();
        // Heading of 2 lines, the rows, then the second table's heading.
        int rows = 0;
        for (std::size_t k = 2; k < lines.size() && lines[k].rfind("QUERSCHNITT", 0) != 0 &&
                                lines[k].find("Npl,d") == std::string::npos &&
                                lines[k].find("MIIy, MIIz:") == std::string::npos;
             ++k)
            ++rows;
        EXPECT_EQ(rows, c.lines) << c.what;
        if (c.lines >= 4 && c.only == 0) {
            // A later point of the same case leaves the case and combination columns empty.
            EXPECT_EQ(lines[4].substr(0, 22), std::string(22, ' ')) << c.what;
            EXPECT_NE(lines[4].substr(22, 8), lines[2].substr(22, 8)) << c.what;
        }
    }
}

// A load-case code that is none of "G1", "G2", "A " takes the fourth combination text; with only
// the governing cases listed every line of a case keeps its number and text.
TEST_F(ForcesListing, CombinationTexts) {
    Calculate(KernelText("pinned_heb200.txt"));
    sstein.loadCase(1).code[0] = 'Q';
    sstein.loadCase(1).code[1] = ' ';
    SetReal(A(43), 1);
    SetReal(A(44), 2);
    SetReal(A(45), 2);
    sstaus.word[0] = 1;
    sstaus.word[1] = 1;
    sstaus.word[4] = 1;
    Sst_a_sg();
    const auto lines = DataLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2].substr(0, 22), "   1  sonstige Komb.  ");
    EXPECT_EQ(lines[4].substr(0, 22), "   1  sonstige Komb.  ");
}

// Every heading and unit of the three tables stands over its own value: results set by hand, all
// distinct, one action and one load case whose three governing points lie at one place, nothing
// released. The reactions carry the signs of their ends: (+, -, -, +, -) at the head, (-, +, +,
// +, -) at the foot; the internal forces are listed as N, -My, -Mz, -Vy, -Vz and the secondary
// moments negated.
TEST_F(ForcesListing, HeadsStandOverTheirValues) {
    RARRAY.assign(600, 0);
    SetWord(34, 4 * 100);  // block I
    SetWord(18, 4 * 200);  // block A
    SetWord(19, 4 * 400);  // block B
    sstein.IW(9) = 0;
    sstein.IW(16) = 0;
    for (int j = 1; j <= 5; ++j) {
        SetReal(100 + j, j + 0.5f);      // head: 1.5 .. 5.5
        SetReal(100 + 7 + j, j + 5.5f);  // foot: 6.5 .. 10.5
    }
    for (int p = 1; p <= 3; ++p) SetReal(200 + 42 + p, 1.25f);
    auto force = [](int k, int p, float v) {
        SetReal(k <= 7 ? 200 + 45 + 3 * (k - 1) + p : 200 + 94 + 3 * (k - 8) + p, v);
    };
    const float point[14] = {-123.45f, 2.25f,   3.75f,   -45.5f, 6.5f,   0,       0,
                             1703.5f,  755.75f, 209.25f, 140.5f, 66.25f, 130.75f, 54.5f};
    for (int k = 1; k <= 14; ++k) force(k, 1, point[k - 1]);
    force(6, 3, 47.25f);  // the secondary moments listed are those of point 3
    force(7, 3, 8.75f);
    force(8, 3, 1703.5f);  // point 3 exists
    SetWord(401, 4);       // the y record's states: N + My
    SetWord(402, 2);
    Sst_a_au();
    Sst_a_sg();
    const auto lines = Listing();
    auto find = [&](const char* text) {
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (lines[k].find(text) != std::string::npos) return lines[k];
        return std::string("(no line with ") + text + ")";
    };
    using heading_check::ValueUnder;
    const std::string reactions = find("Einw.Lager"), head = find(" Kopf"), foot = find(" Fuss");
    const struct {
        const char* label;
        const char *head, *foot;
    } r[] = {{"N(kN)", "1.50", "-6.50"},
             {"Vy(kN)", "-2.50", "7.50"},
             {"Vz(kN)", "-3.50", "8.50"},
             {"My(kNm)", "4.50", "9.50"},
             {"Mz(kNm)", "-5.50", "-10.50"}};
    EXPECT_EQ(ValueUnder(reactions, "Einw.Lager", head), "1 Kopf");
    for (const auto& c : r) {
        EXPECT_EQ(ValueUnder(reactions, c.label, head), c.head) << c.label;
        EXPECT_EQ(ValueUnder(reactions, c.label, foot), c.foot) << c.label;
    }
    const std::string forces1 = find("  LF  Kombination"), forces2 = find("Vy(kN)      Vz(kN)");
    const std::string row1 = find("Grundkomb. G1"), row2 = find("-47.25");
    const struct {
        const std::string& head;
        const char* label;
        const std::string& row;
        const char* value;
    } f[] = {{forces1, "LF", row1, "1"},
             {forces1, "Kombination", row1, "Grundkomb."},
             {forces1, "x(m)", row1, "1.250"},
             {forces1, "N(kN)", row1, "-123.45"},
             {forces1, "My(kNm)", row1, "45.50"},
             {forces1, "Mz(kNm)", row1, "-6.50"},
             {forces2, "Vy(kN)", row2, "-2.25"},
             {forces2, "Vz(kN)", row2, "-3.75"},
             {forces2, "MIIy(kNm)", row2, "-47.25"},
             {forces2, "MIIz(kNm)", row2, "-8.75"}};
    for (const auto& c : f) EXPECT_EQ(ValueUnder(c.head, c.label, c.row), c.value) << c.label;
    const std::string resist = find("Npl,d"), units = find("(kN)        (kN)");
    const std::string plain = find("1703.50"), limited = find("alpha-pl <= 1.25");
    const struct {
        const char *label, *unit;
        int nth;
        const std::string& row;
        const char* value;
    } q[] = {{"Npl,d", "(kN)", 1, plain, "1703.50"},   {"Vpl,y,d", "(kN)", 2, plain, "755.75"},
             {"Vpl,z,d", "(kN)", 3, plain, "209.25"},  {"Mpl,y,d", "(kNm)", 1, plain, "140.50"},
             {"Mpl,z,d", "(kNm)", 2, plain, "66.25"},  {"Mpl,y,d", "(kNm)", 1, limited, "130.75"},
             {"Mpl,z,d", "(kNm)", 2, limited, "54.50"}};
    EXPECT_EQ(ValueUnder(resist, "LF", plain), "1");
    for (const auto& c : q) {
        EXPECT_EQ(ValueUnder(resist, c.label, c.row), c.value) << c.label;
        EXPECT_EQ(ValueUnder(units, c.unit, c.row, c.nth), c.value) << c.unit << c.nth;
    }
}

}  // namespace
