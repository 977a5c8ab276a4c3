// The error texts of a row: texts and values from the error-text file, the codes left out, the
// prefaces of 222 and 223, and the questions about codes 150/151/167, 155 and 156.
#include <gtest/gtest.h>

#include <cstring>

#include "rc/listing/error_listing.h"
#include "runtime/codepage.h"
#include "rc/listing/tests/result_fixture.h"
#include "rc/section/tests/listing_fixture.h"

namespace {

class ErrorListing : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/sberr.msk", work / "sberr.msk",
                      fs::copy_options::overwrite_existing);
        std::memset(&sbcom, 0, sizeof sbcom);
        std::memcpy(sbcom.maskFileNames[1], "sbtxt.msk   ", 12);
        std::memcpy(sbcom.maskFileNames[2], "sberr.msk   ", 12);
        std::memset(sbcom.scratchText, ' ', 80);
        SetCut(1, 1, 2, 1);
        ResetResults();
    }
    int q156 = 0, q155 = 0;
    void Print(int t, int j, int r, int mask = 0) {
        int state = 1;
        Stberr(1, 0, t, j, mask, r, q156, q155, state);
    }
    // The listing's lines without their CR LF.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::istringstream in(Listing());
        for (std::string l; std::getline(in, l);) {
            while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
};

TEST_F(ErrorListing, TextsAndValuesOfTheRowsCodes) {
    AddError(1, 161, 1, 155, {0.0012f, 0.0034f});
    AddError(1, 161, 1, 151, {1.0f, 2.0f});
    AddError(1, 161, 1, 151, {1.0f, 2.0f});
    AddError(1, 161, 1, 166);
    AddError(1, 161, 1, 170, {1.0f, 2.0f, 3.0f, 4.0f});
    AddError(1, 161, 2, 157);  // another row
    Print(16, 1, 1);
    const std::vector<std::string> l = Lines();
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0].rfind("Die erforderliche Bewehrung", 0), 0u) << l[0];
    EXPECT_EQ(l[1], rt::oem("Bewehrungsgrad erforderlich und höchstens (% der Betonfläche):"));
    // Two values from columns 6 and 24.
    EXPECT_EQ(l[2], "     0.1200E-02        0.3400E-02");
    EXPECT_EQ(l[3], "");
    // Code 151 once, code 166 never.
    EXPECT_EQ(l[4].rfind("Querschnitt ersch", 0), 0u);
    EXPECT_EQ(l[8].rfind("Die Grenzdehnungen", 0), 0u);
    // Four values from columns 4, 20, 36 and 52.
    EXPECT_EQ(l[10], "   0.1000E+01      0.2000E+01      0.3000E+01      0.4000E+01");
    EXPECT_EQ(std::string(sbcom.scratchText, 80), std::string(80, ' '));
}

// The two values of codes 155 and 156 are reinforcement ratios (per cent of the concrete area),
// which their value line must say: 8.8 and 3.3 are not square metres of steel. Code 152, a
// design refused without a required ratio, gives the maximum ratio and the capacity ratio.
TEST_F(ErrorListing, RatioMessagesNameTheirValuesAsPerCent) {
    struct Case {
        int code;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {155, "Die erforderliche Bewehrung übersteigt die Höchstbewehrung.",
         "Bewehrungsgrad erforderlich und höchstens (% der Betonfläche):"},
        {156, "Die Mindestbewehrung ersetzt die errechnete Bewehrung.",
         "Bewehrungsgrad errechnet und mindestens (% der Betonfläche):"},
        {152, "Die Schnittgrößen sind mit der Höchstbewehrung nicht erreichbar.",
         "Höchstbewehrung (% der Betonfläche), Tragfähigkeit / Einwirkung:"},
    };
    for (const Case& c : cases) {
        SetUp();
        AddError(1, 161, 1, c.code, {8.797f, 3.333f});
        Print(16, 1, 1);
        const std::vector<std::string> l = Lines();
        ASSERT_GE(l.size(), 3u) << c.code;
        EXPECT_EQ(l[0], rt::oem(c.first)) << c.code;
        EXPECT_EQ(l[1], rt::oem(c.second)) << c.code;
        EXPECT_EQ(l[2], "     0.8797E+01        0.3333E+01") << c.code;
        TearDown();
    }
}

TEST_F(ErrorListing, ShearRowsTakeSelectorTwoAndCode223ItsPreface) {
    sbcom.row(2).R(7) = 10.0f;  // Qz: selector 2
    AddError(1, 212, 2, 223, {1.0f, 2.0f});
    AddError(1, 211, 2, 210, {1.0f, 2.0f, 3.0f});  // selector 1: not this row's
    Print(21, 2, 2);
    const std::vector<std::string> l = Lines();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "Schubbemessung im Schubbereich 3");
    EXPECT_EQ(l[1], rt::oem("(Schubspannung über dem Grenzwert tau02):"));
    EXPECT_EQ(l[2].rfind("Schubbereich 3:", 0), 0u) << l[2];
}

TEST_F(ErrorListing, QuestionsPrintNothing) {
    AddError(1, 161, 1, 156, {1.0f, 2.0f});
    AddError(1, 161, 1, 167);
    int state = 66, a156 = 0, a155 = 0;
    Stberr(1, 0, 16, 1, 0, 1, a156, a155, state);
    EXPECT_EQ(state, 77);
    state = 1;
    a156 = 1;
    Stberr(1, 0, 16, 1, 0, 1, a156, a155, state);
    EXPECT_EQ(a156, 1);
    a156 = 0;
    a155 = 1;
    Stberr(1, 0, 16, 1, 0, 1, a156, a155, state);
    EXPECT_EQ(a155, 0);
    state = 0;
    Stberr(1, 0, 16, 1, 0, 1, a156, a155, state);
    EXPECT_EQ(state, 156);
    // A row without elements: no answer, flags cleared.
    state = 66;
    a156 = 1;
    Stberr(1, 0, 16, 2, 0, 2, a156, a155, state);
    EXPECT_EQ(state, 66);
    EXPECT_EQ(a156, 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ErrorListing, Code171OnlyWithCrackControl) {
    AddError(1, 195, 1, 171, {400000.0f});
    int state = 1;
    Stberr(1, 5, 19, 1, 0, 1, q156, q155, state);
    sbcom.crackInput = 1;
    Stberr(1, 5, 19, 1, 0, 1, q156, q155, state);
    const std::vector<std::string> l = Lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].rfind("Hinweis: Stahlspannung", 0), 0u);
}

}  // namespace

namespace {

TEST_F(ErrorListing, CodesOfTheCalculationPrintTheirTexts) {
    // The codes the calculation reports for a section it cannot evaluate (157) and for a bar
    // without any area (160, with its number and kind): their mask lines and values.
    struct Case {
        int code;
        std::vector<float> values;
        const char* first;
        std::size_t lines;
    };
    const Case cases[] = {
        {157, {}, "Der Querschnittszustand ist nicht auswertbar", 2},
        {160, {3.0f, 1.0f}, "Stab oder Linie ohne Fl", 4},
    };
    for (const Case& c : cases) {
        SetUp();
        AddError(1, 161, 1, c.code, c.values);
        Print(16, 1, 1);
        const std::vector<std::string> l = Lines();
        ASSERT_EQ(l.size(), c.lines) << c.code;
        EXPECT_EQ(l[0].rfind(c.first, 0), 0u) << l[0];
        if (c.code == 160) {
            EXPECT_EQ(l[2], "     0.3000E+01        0.1000E+01");
        }
        TearDown();
    }
}

}  // namespace
