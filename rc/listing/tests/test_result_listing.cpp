// The first half of the result listing from results put into the store: the section values in
// both length units, the design lines of bars with computed and with minimum reinforcement, rows
// without forces, the area class in cm2, the two numberings of reinforcement kinds, and the corner
// points' strains and concrete stresses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "rc/listing/check_listing.h"
#include "rc/listing/listing_tables.h"
#include "rc/listing/result_listing.h"
#include "rc/listing/tests/result_fixture.h"
#include "rc/section/section_geometry.h"
#include "rc/section/tests/listing_fixture.h"
#include "runtime/codepage.h"

namespace {

class ResultListing : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/sberr.msk", work / "SBERR.MSK",
                      fs::copy_options::overwrite_existing);
        ResetResults();
        sbcom.centroidReference = 0;  // coordinates from the section's corner
    }
    // The 30/50 rectangle's values in the calculation's record: A, S, I about the reference
    // corner, the reference point (15, 25) cm, the moments of inertia about it.
    static std::vector<float> RectangleValues() {
        return {0.15f, 0, 0, 0, 0, 0, 0.15f, 0.25f, 0.003125f, 1e-10f, 0.001125f, 0, 0, 0, 0};
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::istringstream in(Listing());
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
    static std::size_t Find(const std::vector<std::string>& l, const std::string& start) {
        for (std::size_t k = 0; k < l.size(); ++k)
            if (l[k].rfind(start, 0) == 0) return k;
        return l.size();
    }
    // One cut of one design row on section 1 with one bar of kind 1 at (5, 45) cm; its design
    // entry with the safety factor and its bar area (m2).
    void DesignRow(float area, float N, float My) {
        SetSection(1, 2, {0.3f, 0.5f});
        SetCut(1, 1, 1, 1);
        sbcom.cutModes[0] = 2;
        sbcom.row(1).setModeWord(2);
        sbcom.row(1).R(3) = N;
        sbcom.row(1).R(4) = My;
        AddEntry(1, 1);
        sbcom.entry(1).B(6) = 0.05f;
        sbcom.entry(1).B(7) = 0.45f;
        sbcom.entry(1).B(10) = 5.0f;   // the minimum area
        sbcom.entry(1).B(11) = 25.0f;  // the maximum area
        sbcom.entry(1).B(12) = 0.0f;   // a design has no given area
        sbcom.entry(1).B(13) = 1;
        sbcom.entry(1).B(14) = 1;
        std::vector<float> design(24, 0.0f);
        design[20] = 1.75f;
        AddResult(16, 9, 1, design);
        bars = AddResult(26, 9, 1, {1.0f, area});
        AddElement({0, 0, 0, 1, 0, 3, 0, 0}, RectangleValues());
        sbcom.optionWord = 0x4000;
    }
    int bars = 0;
};

TEST_F(ResultListing, SectionValuesInCentimetresAndMetres) {
    // Sections 1 and 3 are the cuts' sections; section 2 (two geometry words) is left out and
    // section 3's values are still found after it.
    struct Case {
        int unit;
        float factor;
        const char* line1;
        const char* line3;
    };
    const Case cases[] = {
        {1, 0.01f, " 1    15.0    25.0     1500  0.31250E+02  0.11250E+02  0.00000E+00",
         " 3    10.0    20.0      800  0.10667E+02  0.26667E+01  0.00000E+00"},
        {2, 1.0f, " 1    0.15    0.25     0.15  0.31250E-02  0.11250E-02  0.00000E+00",
         " 3    0.10    0.20     0.08  0.10667E-02  0.26667E-03  0.00000E+00"},
    };
    for (const Case& c : cases) {
        SetUp();
        sbcom.lengthUnit = c.unit;
        sbcom.unitFactor = c.factor;
        SetSection(1, 2, {0.3f, 0.5f});
        SetSection(2, 2, {0.2f, 0.2f});
        SetSection(3, 2, {0.2f, 0.4f});
        SetCut(1, 1, 1, 1);
        SetCut(2, 2, 1, 3);
        std::vector<float> values = RectangleValues();
        std::vector<float> unused(17, 0.0f);
        unused[14] = 2;  // NGEO
        // 20 x 40: A 0.08, I = 0.2 x 0.4^3 / 12 and 0.4 x 0.2^3 / 12.
        const std::vector<float> third = {
            0.08f, 0, 0, 0, 0, 0, 0.1f, 0.2f, 0.0010666667f, 0, 0.00026666667f, 0, 0, 0, 0};
        values.insert(values.end(), unused.begin(), unused.end());
        values.insert(values.end(), third.begin(), third.end());
        AddElement({0, 0, 0, 1, 0, 3, 0, 0}, values);
        sbcom.optionWord = 0x2000;
        ListResultTables();
        const std::vector<std::string> l = Lines();
        const std::size_t k = Find(l, " 1 ");
        ASSERT_LT(k + 1, l.size()) << c.unit;
        EXPECT_EQ(l[k], c.line1);
        EXPECT_EQ(l[k + 1], c.line3);
        EXPECT_EQ(Find(l, " 2 "), l.size()) << "section 2 is no cut's section";
        TearDown();
    }
}

TEST_F(ResultListing, DesignLinesShowTheComputedOrTheMinimumArea) {
    struct Case {
        const char* name;
        float N, My;
        int error;
        const char* area;  // from column 42: the area, the safety factor, steel and rank
        float stored;      // the bar's word afterwards, m2
    };
    const Case cases[] = {
        {"computed", 0, 150, 0, " 16.34    1.75    1    1", 16.34e-4f},
        // Error 156, the minimum governs: the entry's minimum area of 5 cm2 replaces the
        // computed one, also in the store that the picture legend reads.
        {"minimum", 0, 150, 156, "  5.00    1.75    1    1", 5.0e-4f},
        {"no forces", 0, 0, 0, " kein N , My bzw. Mz", 16.34e-4f},
        {"faulty", 0, 150, 150, " Ergebnis fehlerhaft !", 16.34e-4f},
        // Error 155, the design is refused: no design area, its message explains why.
        {"refused", 0, 150, 155, " Kein Ergebnis: As > max", 16.34e-4f},
        // Error 152, refused without a required ratio: the same.
        {"out of reach", 0, 150, 152, " Kein Ergebnis: As > max", 16.34e-4f},
    };
    for (const Case& c : cases) {
        SetUp();
        DesignRow(16.34e-4f, c.N, c.My);
        if (c.error) AddError(1, 161, 1, c.error);
        ListResultTables();
        const std::vector<std::string> l = Lines();
        const std::size_t k = Find(l, " 1  1  1    E");
        ASSERT_LT(k, l.size()) << c.name << "\n" << Listing();
        EXPECT_EQ(l[k].substr(24, 14), "   5.0    45.0") << c.name;
        EXPECT_EQ(l[k].substr(41), c.area) << c.name;
        EXPECT_NEAR(stbres.A[bars], c.stored, 1e-8f) << c.name;
        TearDown();
    }
}

// A refused or faulty design of a row of bars keeps the coordinates of its lines whole: its text
// stands after the z field (columns 37 to 42), whole, on the first row's line; the second row's
// lines keep their coordinates and show no area.
TEST_F(ResultListing, LineRowsOfARefusedOrFaultyDesignKeepTheirCoordinates) {
    struct Case {
        const char* name;
        int error;
        const char* text;  // from column 43
    };
    const Case cases[] = {
        {"computed", 0, "    4.50   1.75  1    1"},
        {"refused", 155, "  Kein Ergebnis: As > max"},
        {"faulty", 150, "  Ergebnis fehlerhaft !"},
    };
    std::vector<std::string> coordinates;
    for (const Case& c : cases) {
        SetUp();
        DesignRow(4.5e-4f, 0, 150);
        sbcom.entry(1).B(2) = 2;
        sbcom.entry(1).B(3) = 0.05f;
        sbcom.entry(1).B(4) = 2;
        sbcom.entry(1).B(5) = 3;
        sbcom.entry(1).B(15) = 2;  // two rows, mirrored in z
        ResetResults();
        std::vector<float> design(24, 0.0f);
        design[20] = 1.75f;
        AddResult(16, 9, 1, design);
        AddResult(26, 9, 1, {1.0f, 4.5e-4f, 4.5e-4f});
        AddElement({0, 0, 0, 1, 0, 3, 0, 0}, RectangleValues());
        if (c.error) AddError(1, 161, 1, c.error);
        ListResultTables();
        const std::vector<std::string> l = Lines();
        const std::size_t k = Find(l, " 1  1  1    L");
        ASSERT_LT(k + 3, l.size()) << c.name << "\n" << Listing();
        // Columns 30 to 42 of the four lines: y and z of both ends of both rows.
        std::string yz;
        for (std::size_t e = 0; e < 4; ++e) yz += (l[k + e] + std::string(42, ' ')).substr(29, 13);
        coordinates.push_back(yz);
        EXPECT_EQ(l[k].substr(42), c.text) << c.name << ": " << l[k];
        if (c.error) {
            EXPECT_LE(l[k + 2].size(), 42u) << c.name << ": second row " << l[k + 2];
        }
        TearDown();
    }
    EXPECT_EQ(coordinates[1], coordinates[0]) << "refused";
    EXPECT_EQ(coordinates[2], coordinates[0]) << "faulty";
}

TEST_F(ResultListing, AreaClassPrintsTheRequiredAreaInSquareCentimetres) {
    DesignRow(0.0f, 0, 150);
    sbcom.entry(1).B(2) = 8;  // an area given as a whole
    // ERFAS of the design entry: 0.002 m2 = 20 cm2; the ratio word 0.5 %.
    std::vector<float> design(24, 0.0f);
    design[1] = 0.002f;
    design[20] = 1.75f;
    ResetResults();
    AddResult(16, 9, 1, design);
    AddResult(26, 9, 1, {1.0f, 0.5f});
    AddElement({0, 0, 0, 1, 0, 3, 0, 0}, RectangleValues());
    ListResultTables();
    const std::vector<std::string> l = Lines();
    const std::size_t k = Find(l, " 1  1  1    m");
    ASSERT_LT(k, l.size()) << Listing();
    EXPECT_EQ(l[k].substr(19, 17), "  0.50      20.00");
}

// Each kind of reinforcement is listed with the letter that the input's reinforcement table
// shows for it (E single bar, L row along an edge, Z row between two points, G and R bars on a
// circle, F ratio, c and m areas), so that a G entry lists as G beside its legend's "G-Sum".
TEST_F(ResultListing, KindLettersAreTheInputs) {
    const char* letters = "ELZGRFcm";
    for (int kind = 1; kind <= 8; ++kind) {
        SetUp();
        DesignRow(16.34e-4f, 0, 150);
        sbcom.entry(1).B(2) = static_cast<float>(kind);
        sbcom.entry(1).B(3) = 0.05f;
        sbcom.entry(1).B(4) = 1;
        sbcom.entry(1).B(5) = 2;
        ListResultTables();
        const std::vector<std::string> l = Lines();
        const std::size_t k = Find(l, " 1  1  1");
        ASSERT_LT(k, l.size()) << kind << "\n" << Listing();
        ASSERT_GT(l[k].size(), 12u) << kind;
        EXPECT_EQ(l[k][12], letters[kind - 1]) << "kind " << kind << ": " << l[k];
        TearDown();
    }
}

TEST(DesignTableClasses, TwoNumberingsOfTheKinds) {
    // Kinds 1 to 8 in a rectangle and in a circle: the design table's classes, and the class of
    // the bar-result order (which has the circle's bars in class 3).
    struct Case {
        int kind, type, table;
        bool barClass3;
    };
    const Case cases[] = {
        {1, 2, 1, false}, {2, 2, 2, false}, {3, 2, 2, false}, {4, 2, 2, false},
        {5, 2, 2, false}, {6, 2, 3, false}, {7, 2, 3, false}, {8, 2, 4, false},
        {4, 5, 1, true},  {5, 6, 1, true},  {1, 5, 1, false}, {6, 5, 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rclisting::DesignTableClass(c.kind, c.type), c.table)
            << "kind " << c.kind << " type " << c.type;
        EXPECT_EQ(SectionClassMatch(c.kind, c.type, 3), c.barClass3)
            << "kind " << c.kind << " type " << c.type;
    }
}

}  // namespace

namespace {

TEST_F(ResultListing, ShearRowsWithLeverArmAndObliqueShearNote) {
    DesignRow(16.34e-4f, 0, 150);
    sbcom.optionWord = 0x8000;
    sbcom.row(1).R(7) = 80;  // Qz
    // The design entry under the shear combination: (YB, ZB) = (0.15, 0.1), (YZ, ZZ) = (0.15,
    // 0.45): lever arm 35 cm.
    std::vector<float> design(24, 0.0f);
    design[13] = 0.15f, design[14] = 0.1f, design[16] = 0.15f, design[17] = 0.45f;
    design[20] = 1.75f;
    ResetResults();
    AddResult(16, 10, 1, design);
    AddResult(26, 10, 1, {1.0f, 16.34e-4f});
    AddElement({0, 0, 0, 1, 0, 3, 0, 0}, RectangleValues());
    // Shear: Q 80, width 0.3 m, stresses 0.6 and 0.5 MN/m2, range 2, stirrups 4.5 cm2/m.
    std::vector<float> shear(25, 0.0f);
    shear[2] = 80, shear[3] = 0.3f, shear[9] = 600, shear[10] = 500, shear[15] = 4.5e-4f;
    shear[16] = 2;
    AddResult(21, 10, 1, shear);
    ListResultTables();
    const std::vector<std::string> l = Lines();
    const std::size_t k = Find(l, " 1   1  1");
    ASSERT_LT(k, l.size()) << Listing();
    EXPECT_EQ(l[k].substr(13), "  80.0     30.0    35.0   0.60  0.50    2        4.50") << l[k];
    // Shear in one direction with one moment: no note of oblique shear.
    EXPECT_EQ(Find(l, "HINWEIS"), l.size());
}

TEST_F(ResultListing, CapacityColumnsInBothForceUnits) {
    // N = 1500 kN stored: three decimals in MN with code 0, one in kN with code 1; the
    // calculation's MY = 120 is the input's -120.
    struct Case {
        int unit;
        float divisor;
        const char* forces;
    };
    const Case cases[] = {{0, 1000, "  1.500  0.100  0.000   1.800 -0.120  0.000"},
                          {1, 1, " 1500.0  100.0    0.0  1800.0 -120.0    0.0"}};
    for (const Case& c : cases) {
        SetUp();
        sbcom.forceUnit = c.unit;
        sbcom.forceFactor = c.divisor;
        SetSection(1, 2, {0.3f, 0.5f});
        SetCut(1, 1, 1, 1);
        sbcom.cutModes[0] = 4;
        sbcom.row(1).setModeWord(4);
        sbcom.row(1).R(3) = 1500;
        sbcom.row(1).R(4) = 100;
        sbcom.optionWord = 0x20000;
        std::vector<float> capacity(24, 0.0f);
        capacity[1] = 1.2f, capacity[4] = 1800, capacity[5] = 120, capacity[20] = 1.75f;
        AddResult(17, 9, 1, capacity);
        Stbvs2();
        const std::vector<std::string> l = Lines();
        const std::size_t k = Find(l, " 1   1  1");
        ASSERT_LT(k, l.size()) << Listing();
        EXPECT_EQ(l[k].substr(10, 43), c.forces) << c.unit;
        EXPECT_EQ(l[k].substr(55), "1.75  1.200") << c.unit;
        // The head names the two groups of columns apart.
        EXPECT_NE(Find(l, rt::oem("          vorhandene Schnittgrößen  aufnehmbare Schnittgrößen")),
                  l.size());
        TearDown();
    }
}

TEST_F(ResultListing, RegularSectionFootnotesAreDecidedRowByRow) {
    // The regular-section form of a rectangle: entry 1 at the top, entry 2 at the bottom; row 1
    // in compression with My > 0 needs more steel at the bottom (5.0) than at the top (3.0):
    // both its lines get the star and its mark word 1. Row 2 has no compression: its areas
    // start afresh and it gets no star, whatever row 1 had.
    SetSection(1, 2, {0.3f, 0.5f});
    SetCut(1, 1, 2, 1);
    sbcom.regularDesign = 1;
    sbcom.cutModes[0] = 2;
    sbcom.optionWord = 0x4000;
    for (int r = 1; r <= 2; ++r) sbcom.row(r).setModeWord(2);
    sbcom.row(1).R(3) = -100, sbcom.row(1).R(4) = 50;
    sbcom.row(2).R(3) = 100, sbcom.row(2).R(4) = 50;
    AddEntry(1, 1);
    sbcom.entry(1).B(7) = 0.05f;
    AddEntry(1, 1);
    sbcom.entry(2).B(7) = 0.45f;
    std::vector<float> design(24, 0.0f);
    design[20] = 1.75f;
    for (int j = 1; j <= 2; ++j) {
        AddResult(16, 9, j, design);
        AddResult(26, 9, j, {1.0f, 5.0e-4f, 3.0e-4f});
    }
    AddElement({0, 0, 0, 1, 0, 3, 0, 0}, RectangleValues());
    ListResultTables();
    const std::vector<std::string> l = Lines();
    const std::size_t k = Find(l, " 1  1  1    E");
    ASSERT_LT(k + 3, l.size()) << Listing();
    EXPECT_EQ(l[k].substr(41, 6), "   *  ") << l[k];
    EXPECT_EQ(l[k + 1].substr(41, 6), "   *  ") << l[k + 1];
    EXPECT_EQ(l[k + 2].substr(5, 3), "  2");
    EXPECT_EQ(l[k + 2].substr(41, 6), "  5.00") << l[k + 2];
    EXPECT_EQ(l[k + 3].substr(41, 6), "  3.00") << l[k + 3];
    EXPECT_EQ(stbres.rowMark[0], 1);
    EXPECT_EQ(stbres.rowMark[1], 0);
    // The footnote of the single star follows the class.
    EXPECT_LT(Find(l, "*  Der Querschnitt"), l.size());
}

TEST_F(ResultListing, TorsionAndFlangeTablesByTheirSections) {
    // One shear and torsion row: the flange table only for T and I sections, the torsion
    // table in centimetres: Ak 0.1 m2 = 1000 cm2, uk 1.4 m = 140 cm, areas in cm2.
    struct Case {
        int type;
        bool flange;
    };
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SetUp();
        DesignRow(16.34e-4f, 0, 150);
        sbcom.section(1).S(1) = static_cast<float>(c.type);
        sbcom.section(1).dim(3) = 0.15f, sbcom.section(1).dim(4) = 0.8f;
        sbcom.optionWord = 0x10000;
        sbcom.row(1).R(6) = 20;  // T
        sbcom.row(1).R(7) = 80;  // Qz
        std::vector<float> shear(25, 0.0f);
        shear[2] = 80, shear[11] = 1200, shear[12] = 0.85f, shear[13] = 0.1f, shear[14] = 1.4f;
        shear[17] = 3.2e-4f, shear[18] = 2.5e-4f;
        shear[20] = 400, shear[21] = 350, shear[22] = 1.5e-4f, shear[23] = 1.2e-4f;
        AddResult(21, 10, 1, shear);
        AddResult(16, 10, 1, std::vector<float>(24, 0.0f));
        ListResultTables();
        const std::vector<std::string> l = Lines();
        const std::size_t torsion = Find(l, "\\  30   0  17TORSIONSBEMESSUNG");
        ASSERT_LT(torsion, l.size()) << Listing();
        std::size_t k = torsion;
        while (k < l.size() && l[k].rfind(" 1   1  1", 0) != 0) ++k;
        ASSERT_LT(k, l.size()) << Listing();
        EXPECT_EQ(l[k].substr(12), "  20.0     1000     140  1.200   0.850    3.20    2.50")
            << l[k];
        const std::size_t flange = Find(l, "\\  30   0  19ANSCHLUSS DER GURTE");
        EXPECT_EQ(flange < l.size(), c.flange) << c.type;
        if (c.flange) {
            std::size_t f = flange;
            while (f < l.size() && l[f].rfind(" 1   1  1", 0) != 0) ++f;
            ASSERT_LT(f, l.size());
            EXPECT_EQ(l[f].substr(13), "  80.0     0.400      0.350        1.50        1.20");
        }
        TearDown();
    }
}

TEST_F(ResultListing, LineReinforcementAlongAnEdgeInsetByItsCover) {
    // A row of bars along the edge from corner 2 to corner 3 of the 30/50 rectangle, 5 cm inside
    // it: its ends lie 5 cm from both edges at each corner; 4.50 cm2/m computed.
    DesignRow(4.5e-4f, 0, 150);
    sbcom.entry(1).B(2) = 2;
    sbcom.entry(1).B(3) = 0.05f;
    sbcom.entry(1).B(4) = 2;
    sbcom.entry(1).B(5) = 3;
    ListResultTables();
    const std::vector<std::string> l = Lines();
    const std::size_t k = Find(l, " 1  1  1    L");
    ASSERT_LT(k + 1, l.size()) << Listing();
    EXPECT_EQ(l[k].substr(16, 11), " 5.0   2  3") << l[k];
    EXPECT_EQ(l[k].substr(44, 6), "  4.50") << l[k];
    // Both ends: 5 cm from the two edges at their corners.
    for (std::size_t e = 0; e < 2; ++e) {
        const float y = std::stof(l[k + e].substr(29, 6)), z = std::stof(l[k + e].substr(36, 6));
        EXPECT_TRUE(std::fabs(y - 5) < 0.05f || std::fabs(y - 25) < 0.05f) << l[k + e];
        EXPECT_TRUE(std::fabs(z - 5) < 0.05f || std::fabs(z - 45) < 0.05f) << l[k + e];
    }
}

// The corner points of the 30/50 rectangle under My, B 25 (E = 30000 MN/m2), the zero line
// parallel to y (PHI = 90 degrees) and the top edge (z = +25 cm from S) compressed:
// - a design row with -3.5 per mille at the top and the zero line 5 cm above S: x = 20 cm, the
//   bottom edge 30 cm below the zero line at 3.5 x 30 / 20 = 5.25 per mille;
// - a service-stress row with -0.6 per mille at the top and the zero line 10 cm above S: x = 15
//   cm, the bottom at 0.6 x 35 / 15 = 1.4 per mille.
// A compressed corner's concrete stress is that of the row's concrete law: under the design row
// the parabola-rectangle diagram, at -3.5 per mille (beyond -2) the strength betaR = 17.5
// MN/m2 of B 25, not -3.5 x 30 = -105.00; under the service row its strain times E, -0.6 x 30 =
// -18.00 MN/m2. Concrete in tension carries no stress under the concrete law of the
// calculation: the bottom corners list their strain and a concrete stress of 0.00, not 157.50
// and 42.00 MN/m2.
TEST_F(ResultListing, CornerPointsInTensionCarryNoConcreteStress) {
    struct Case {
        int mode, type, combination, offset;
        std::int32_t option;
        float top, bottom, dn;
        const char* topStress;
    };
    const Case cases[] = {
        {2, 16, 9, 11, 0x10000000, -3.5f, 5.25f, 0.05f, " -17.50"},
        {16, 19, 13, 9, 0x10080000, -0.6f, 1.4f, 0.10f, " -18.00"},
    };
    for (const Case& c : cases) {
        SetUp();
        sbcom.lengthUnit = 1;
        sbcom.unitFactor = 0.01f;
        sbcom.concreteGrade = 2;
        SetSection(1, 2, {0.3f, 0.5f});
        SetCut(1, 1, 1, 1);
        sbcom.cutModes[0] = c.mode;
        sbcom.row(1).setModeWord(c.mode);
        sbcom.row(1).R(4) = 150;
        std::vector<float> words(24, 0.0f);
        words[static_cast<std::size_t>(c.offset - 4)] = c.top;     // EPS-1, the smallest strain
        words[static_cast<std::size_t>(c.offset - 3)] = c.bottom;  // EPS-2, the largest
        words[static_cast<std::size_t>(c.offset - 1)] = c.dn;
        words[static_cast<std::size_t>(c.offset)] = 1.5707963f;
        if (c.type == 16) words[20] = 1.75f;
        AddResult(c.type, c.combination, 1, words);
        AddElement({0, 0, 0, 1, 0, 3, 0, 0}, RectangleValues());
        sbcom.optionWord = c.option;
        Stbvs2();
        const std::vector<std::string> l = Lines();
        std::size_t k = Find(l, " 1   1   1   1");
        ASSERT_LT(k + 3, l.size()) << Listing();
        int top = 0, bottom = 0;
        for (int p = 1; p <= 4; ++p, ++k) {
            ASSERT_GE(l[k].size(), 51u) << l[k];
            EXPECT_EQ(std::stoi(l[k].substr(10, 4)), p) << l[k];
            const float z = std::stof(l[k].substr(26, 6));
            const float eps = std::stof(l[k].substr(35, 6));
            const std::string sigma = l[k].substr(44, 7);
            if (z > 0) {
                ++top;
                EXPECT_NEAR(z, 25.0f, 0.05f) << l[k];
                EXPECT_NEAR(eps, c.top, 0.0015f) << l[k];
                EXPECT_EQ(sigma, c.topStress) << l[k];
            } else {
                ++bottom;
                EXPECT_NEAR(z, -25.0f, 0.05f) << l[k];
                EXPECT_NEAR(eps, c.bottom, 0.0015f) << l[k];
                EXPECT_EQ(sigma, "   0.00") << l[k];
            }
        }
        EXPECT_EQ(top, 2) << Listing();
        EXPECT_EQ(bottom, 2) << Listing();
        TearDown();
    }
}

}  // namespace
