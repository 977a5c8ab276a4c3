// The rolled-section table: name splitting, family and row lookup, and the shipped table
// "PROFIL.TXT" against the kernel's own section values.
#include "endplate/section_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "endplate/calculation.h"
#include "test_files.h"

namespace endplate {
namespace {

using endplate_test::TempFolder;
using endplate_test::WriteLines;

class ProfilWerteTest : public testing::Test {
protected:
    void SetUp() override {
        WriteLines(
            dir / "PROFIL.TXT",
            {"hea", "Kopf", " 100  1  1  1  1  1  1  1  1", "IPE", "Reihe IPE",
             "  80   99  1  1  1  1  1  1  1",
             "  80   80    46   3.8   5.2  10.2   7.64   8.49   80.1", " 100  100  55  4.1  5.7",
             "HEA", "Reihe HEA", " Gr. h b s t c A Ix Iy",
             " 200  190  200  6.5  10  28  53.8  1336  3692",
             "100   96   100  5  8  20  21.2  134  349  77", "HEB", "Kopf",
             " 300  300 300 11 19 46 149.1 8563 25170", "1000 1000 300 19 36 66 400 16280 x"});
    }
    uint8_t Look(const std::string& name, TProfil& pr) {
        pr.Name = name;
        return ProfilWerte(dir / "PROFIL.TXT", pr);
    }
    TempFolder dir;
};

// The first line after a family that begins with a blank is its heading, even when it looks
// like a row (IPE 80 and HEB 300 of the fixture).
TEST_F(ProfilWerteTest, FindsRowsBySizeInColumnsOneToFour) {
    struct Case {
        std::string name;
        uint8_t result;
        double h;
        std::string normal;
    } cases[] = {
        {"IPE 80", 0, 80, "IPE 80"},
        {"IPE 100", 0, 100, "IPE 100"},
        {"hea200", 0, 190, "HEA 200"},
        {"HEA  200", 0, 190, "HEA 200"},
        {" HEA 100", 0, 96, "HEA 100"},
        {"HEB 1000", 0, 1000, "HEB 1000"},
        {"HEA 300", 2, 0, "HEA 300"},
        {"HEA", 2, 0, "HEA"},
        {"A", 2, 0, "A"},
        {"HEB 300", 2, 0, "HEB 300"},
        {"XYZ 100", 2, 0, "XYZ 100"},
    };
    for (const auto& c : cases) {
        TProfil pr;
        EXPECT_EQ(Look(c.name, pr), c.result) << c.name;
        EXPECT_DOUBLE_EQ(pr.h, c.h) << c.name;
        EXPECT_EQ(pr.Name, c.normal) << c.name;
    }
}

TEST_F(ProfilWerteTest, FillsTheRecordAndKeepsMembersOfShortRows) {
    TProfil pr;
    pr.A = 5;
    ASSERT_EQ(Look("ipe 100", pr), 0);
    EXPECT_DOUBLE_EQ(pr.b1, 55);
    EXPECT_DOUBLE_EQ(pr.b2, 55);
    EXPECT_DOUBLE_EQ(pr.t2, 5.7);
    EXPECT_DOUBLE_EQ(pr.A, 5);  // field 7 missing
    ASSERT_EQ(Look("HEA 200", pr), 0);
    EXPECT_DOUBLE_EQ(pr.c, 28);
    EXPECT_DOUBLE_EQ(pr.r, 18);
    EXPECT_DOUBLE_EQ(pr.Ix, 1336);
    EXPECT_DOUBLE_EQ(pr.Iy, 3692);
    ASSERT_EQ(Look("HEB 1000", pr), 0);  // last row of the last family; a bad field gives 0
    EXPECT_DOUBLE_EQ(pr.Iy, 0);
    // The lower-case family line "hea" is not the family "HEA": its row is never reached.
    ASSERT_EQ(Look("HEA 100", pr), 0);
    EXPECT_DOUBLE_EQ(pr.h, 96);
    EXPECT_EQ(ProfilWerte(dir / "missing.txt", pr), 1);
}

// Every row of the shipped table must agree with the section values the kernel computes
// from its dimensions (plate model with the four fillets).
TEST(ShippedSectionTable, RowsAgreeWithTheKernelsSectionValues) {
    std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/data/PROFIL.TXT", std::ios::binary);
    ASSERT_TRUE(in.is_open());
    std::string line, family;
    int rows = 0;
    bool in_rows = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "IPE" || line == "HEA" || line == "HEB") {
            family = line;
            in_rows = false;
            continue;
        }
        if (family.empty()) continue;
        if (!in_rows) {
            in_rows = !line.empty() && line[0] == ' ';
            continue;
        }
        std::istringstream fields(line);
        std::string size;
        double h, b, s, t, c, A, Ix, Iy;
        ASSERT_TRUE(static_cast<bool>(fields >> size >> h >> b >> s >> t >> c >> A >> Ix >> Iy))
            << line;
        uvarsp.Pr = TProfil{};
        uvarsp.Pr.h = h;
        uvarsp.Pr.b1 = uvarsp.Pr.b2 = b;
        uvarsp.Pr.s = s;
        uvarsp.Pr.t1 = uvarsp.Pr.t2 = t;
        uvarsp.Pr.r = c - t;
        Widerstandsmoment();
        EXPECT_NEAR(uvarsp.Pr.A, A, 0.005 * A) << family << " " << size;
        EXPECT_NEAR(uvarsp.Pr.Iy, Iy, 0.002 * Iy) << family << " " << size;
        EXPECT_LT(Ix, Iy) << family << " " << size;  // Ix is the weak axis
        ++rows;
    }
    EXPECT_EQ(rows, 18 + 24 + 24);
    TProfil pr;
    pr.Name = "HEB 1000";
    EXPECT_EQ(ProfilWerte(std::string(KORVANE_SOURCE_DIR) + "/data/PROFIL.TXT", pr), 0);
    EXPECT_DOUBLE_EQ(pr.h, 1000);
}

}  // namespace
}  // namespace endplate
