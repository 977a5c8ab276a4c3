// The input listing of a position: the listing file compared with expected files checked by
// hand, the picture files it announces, and the switches that leave blocks out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "rc/section/input_listing.h"
#include "rc/section/tests/listing_fixture.h"

namespace {

constexpr std::int32_t kAllBlocks = 0x200 | 0x400 | 0x800 | 0x1000 | (1 << 21);

class InputListing : public ListingFixture {};

// A T-section with an opening, a polygon and a circle; rows of design, checks and prescribed
// strains; bars of every kind, a row along an edge mirrored about both axes.
void RichExample() {
    ClearPosition();
    sbcom.lengthUnit = 2;
    sbcom.unitFactor = 1.0f;
    CrossSection& t = SetSection(1, 3, {1.0f, 0.6f, 0.15f, 0.3f});
    t.S(2) = 1;
    t.S(3) = 1;
    t.O(1, 1) = 2;
    t.O(1, 2) = 0.5f;
    t.O(1, 3) = 0.4f;
    t.O(1, 5) = 0.1f;
    CrossSection& p = SetSection(2, 10, {5});
    const float pts[] = {0, 0, 0.4f, 0, 0.4f, 0.3f, 0, 0.5f, 0, 0};
    for (int i = 0; i < 10; ++i) p.S(5 + i) = pts[i];
    p.S(105) = 1;
    SetSection(3, 5, {0, 0.4f});
    sbcom.rowCount = 3;
    ForceRow& r1 = sbcom.row(1);
    r1.R(1) = 1;
    r1.setModeWord(2 | 4);
    r1.R(3) = -300;
    r1.R(4) = 250;
    r1.R(6) = 12.5f;
    r1.R(7) = 80;
    SetLabel(r1, "LF 1");
    ForceRow& r2 = sbcom.row(2);
    r2.R(1) = 1;
    r2.setModeWord(16);
    r2.R(3) = -100;
    r2.R(4) = 90;
    r2.R(9) = 0.3f;  // the admissible crack width, mm
    SetLabel(r2, "Gebrauch");
    ForceRow& r3 = sbcom.row(3);
    r3.R(1) = 2;
    r3.setModeWord(32);
    r3.R(3) = -2.0f;
    r3.R(4) = 1.5f;
    r3.R(5) = 30;
    SetLabel(r3, "Dehnung");
    sbcom.cutCount = 2;
    sbcom.firstRow[0] = 1;
    sbcom.cutRowCount[0] = 2;
    sbcom.cutModes[0] = 2 | 4 | 16;
    sbcom.firstRow[1] = 3;
    sbcom.cutRowCount[1] = 1;
    sbcom.cutModes[1] = 32;
    sbcom.entryCount = 5;
    auto bar = [](int e, std::initializer_list<float> v) {
        ReinforcementEntry& b = sbcom.entry(e);
        int k = 1;
        for (float x : v) b.B(k++) = x;
    };
    //        cut kind B3    B4 B5 B6   B7    B8   B9   B10 B11 B12 B13 B14 B15
    bar(1, {1, 2, 0.05f, 5, 6, 0, 0, 0, 0, 0, 20, 6.28f, 1, 1, 3});
    bar(2, {1, 3, 0, 0, 0, 0.1f, 0.1f, 0.9f, 0.1f, 0, 10, 2.0f, 2, 2, 1});
    bar(3, {1, 7, 0, 0, 0, 0, 0, 0, 0, 1, 30, 4.5f, 1, 3, 0});
    bar(4, {2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 25000, 1, 0, 0});
    bar(5, {2, 1, 0, 0, 0, 0.05f, 0.35f, 0, 0, 0, 0, 3.14f, 1, 0, 0});
    sbcom.optionWord = kAllBlocks | (1 << 22);
}

TEST_F(InputListing, RectangleWithOneCutRowAndBar) {
    OneSectionExample();
    sbcom.optionWord = kAllBlocks;
    stbls1(2);
    stbls2();
    ExpectFile(Listing(), "listing_rectangle.txt");
    // The one picture, announced as dat0007.102, is the position's output file.
    ASSERT_TRUE(fs::exists(data / "dat0007.102"));
    ExpectFile(ReadFile(data / "dat0007.102"), "listing_rectangle_picture.met");
}

TEST_F(InputListing, TSectionWithOpeningPolygonAndEveryBarKind) {
    RichExample();
    stbls1(1);
    stbls2();
    ExpectFile(Listing(), "listing_rich.txt");
    // With bit 22 only the sections of the cuts' first rows are drawn: the T-section (small
    // format, alone) and the polygon (large); the circle is no cut's section.
    EXPECT_TRUE(fs::exists(data / "dat0007.102"));
    EXPECT_TRUE(fs::exists(data / "dat0007.103"));
    EXPECT_FALSE(fs::exists(data / "dat0007.104"));
}

// The headings say in the input's terms what each column holds, and stand whole: the T-section's
// flange thickness (0.15 m, the input's "ho") and flange width (0.30 m, "bo") under their own
// names, the typed crack width of a service row as a crack width in mm, and no unit or heading
// cut by the width the line is written with (each "(" closed, the angle heading whole), and the
// kinds of reinforcement with the letters of the input's reinforcement table.
TEST_F(InputListing, HeadingsNameTheInputsValuesAndStandWhole) {
    struct Case {
        int unit;
        float factor;
        const char* thickness;
        const char* width;
    };
    for (const Case& c : {Case{2, 1.0f, "  0.15", "  0.30"}, Case{1, 0.01f, "  15.0", "  30.0"}}) {
        SetUp();
        RichExample();
        sbcom.lengthUnit = c.unit;
        sbcom.unitFactor = c.factor;
        stbls1(1);
        stbls2();
        const std::string text = Listing();
        std::vector<std::string> lines;
        {
            std::istringstream in(text);
            for (std::string l; std::getline(in, l);) {
                if (!l.empty() && l.back() == '\r') l.pop_back();
                lines.push_back(l);
            }
        }
        std::size_t head = 0, tee = 0;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& l = lines[k];
            if (l.rfind("Nr Art ", 0) == 0 && !head) head = k;
            if (l.rfind(" 1 Plattenbalk.", 0) == 0) tee = k;
            if (l.empty() || l[0] == '\\') continue;
            EXPECT_EQ(std::count(l.begin(), l.end(), '('), std::count(l.begin(), l.end(), ')'))
                << c.unit << ": " << l;
        }
        ASSERT_GT(tee, head) << c.unit;
        // Columns 31 to 36 and 38 to 43: the third and fourth dimension.
        EXPECT_EQ(lines[tee].substr(30, 6), c.thickness) << c.unit;
        EXPECT_NE(lines[head].substr(30, 6).find("ho"), std::string::npos) << lines[head];
        EXPECT_EQ(lines[tee].substr(37, 6), c.width) << c.unit;
        EXPECT_NE(lines[head].substr(37, 6).find("bo"), std::string::npos) << lines[head];
        EXPECT_NE(text.find("Rissbreite wk (mm)           =0.30"), std::string::npos) << text;
        EXPECT_EQ(text.find("Teilsicherheit"), std::string::npos);
        EXPECT_NE(text.find("h/D Winkel"), std::string::npos);
        // The kinds with the input's letters: L the row along an edge, Z the row between two
        // points, c the area given as a whole.
        for (const char* row : {"\r\n 1   1    L ", "\r\n 1   1    Z ", "\r\n 1   1    c "})
            EXPECT_NE(text.find(row), std::string::npos) << row;
        TearDown();
    }
}

TEST_F(InputListing, OptionWordZeroWritesOnlyTheGroupMarker) {
    OneSectionExample();
    sbcom.optionWord = 0;
    stbls1(2);
    stbls2();
    EXPECT_EQ(Listing(), "\\  26   0   1 \r\n");
}

TEST_F(InputListing, PicturePagesOfThreeSections) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    SetSection(2, 3, {1.0f, 0.6f, 0.15f, 0.3f});
    SetSection(3, 5, {0, 0.4f});
    sbcom.optionWord = 1 << 21;
    stbls1(2);
    const std::string text = Listing();
    // Two pages in the small format: two pictures, then one.
    EXPECT_NE(text.find("\\  24  12   1 \r\n\\  25   0  11dat0007.102"), std::string::npos) << text;
    EXPECT_NE(text.find("\\  24  12   1 \r\n\\  25   0  11dat0007.103"), std::string::npos) << text;
    EXPECT_EQ(text.find("dat0007.104"), std::string::npos);
    EXPECT_EQ(text.find("77 7 6 24 0"), std::string::npos);
}

TEST_F(InputListing, SectionWithThreeOpeningsBetweenTwoRectangles) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    CrossSection& s = SetSection(2, 2, {1.0f, 0.5f});
    s.S(2) = 1;
    s.S(3) = 3;
    for (int j = 1; j <= 3; ++j) {
        s.O(j, 1) = 2;
        s.O(j, 2) = 0.2f * j;
        s.O(j, 3) = 0.25f;
        s.O(j, 5) = 0.1f;
    }
    SetSection(3, 2, {0.3f, 0.5f});
    sbcom.optionWord = 1 << 21;
    stbls1(2);
    const std::string text = Listing();
    const auto a = text.find("dat0007.102"), b = text.find("dat0007.103"),
               c = text.find("dat0007.104");
    ASSERT_NE(c, std::string::npos) << text;
    // Large, large, small.
    EXPECT_NE(text.rfind("\\  24  24", a), std::string::npos);
    EXPECT_NE(text.substr(text.rfind("\\  24", b), 9).find("24  24"), std::string::npos);
    EXPECT_NE(text.substr(text.rfind("\\  24", c), 9).find("24  12"), std::string::npos);
}

TEST_F(InputListing, CentricCompressionAddsTheYieldLineOfSteelTwo) {
    OneSectionExample();
    sbcom.steelCode[0] = 3;
    sbcom.row(1).R(4) = 0;
    sbcom.row(1).R(5) = 0.00005f;
    EXPECT_TRUE(AnyCentricCompressionRow());
    sbcom.optionWord = 0x200;
    stbls1(2);
    const std::string text = Listing();
    EXPECT_NE(text.find("Druck: Streckgr. BSt 420    420 MN/m2"), std::string::npos) << text;

    sbcom.row(1).R(5) = 0.5f;
    EXPECT_FALSE(AnyCentricCompressionRow());
    sbcom.row(1).setModeWord(32);
    sbcom.row(1).R(3) = -2.0f;
    sbcom.row(1).R(4) = -2.0f;
    EXPECT_TRUE(AnyCentricCompressionRow());
}

TEST_F(InputListing, SlabStripWidthInBothUnits) {
    ClearPosition();
    SetSection(1, 1, {0, 0.2f});
    sbcom.optionWord = 0x400;
    stbls1(2);
    std::string text = Listing();
    EXPECT_NE(text.find(" 1 Plattenstr.   100.0   20.0"), std::string::npos) << text;
    rt::OpenOptions o;
    ASSERT_EQ(rt::open_unit(kPrintUnit, (work / "LISTE").string(), o), rt::kIoOk);
    rt::end_file_unit(kPrintUnit);
    sbcom.lengthUnit = 2;
    sbcom.unitFactor = 1;
    stbls1(2);
    text = Listing();
    EXPECT_NE(text.find(" 1 Plattenstr.    1.00   0.20"), std::string::npos) << text;
}

}  // namespace
