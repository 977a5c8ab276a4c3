// Message boxes of pool texts (with and without a number, the prompt-only box, the answer buttons
// of check mode), progress messages in the central box, and the pull-down entries of text ranges.

#include "slope/ui/tests/slope_mask_fixture.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mpull.h"

namespace {

class MessageWindows : public SlopeMaskFixture {
protected:
    void SetUp() override {
        SlopeMaskFixture::SetUp();
        Pool({"Erster Text", "Zweiter Text", "Der Wert $(I2) ist falsch", "Vierter", "Fuenfter",
              "ja", "nein", "Eintrag eins", "Eintrag zwei", "Eintrag drei"});
    }
};

TEST_F(MessageWindows, BoxOfFiveTextsWaitsForAKey) {
    RunScript({"screen box", "key Enter", "screen after"}, [] {
        Winerr(1, 5);
        Lmtama();
    });
    EXPECT_NE(ScreenRow("box", 16).find("Erster Text"), std::string::npos);
    EXPECT_NE(ScreenRow("box", 20).find("Fuenfter"), std::string::npos);
    EXPECT_NE(ScreenRow("box", 22).find("Weiter mit einer Taste"), std::string::npos);
    EXPECT_EQ(ScreenRow("box", 22).find("Weiter"), 28u);
    EXPECT_EQ(ScreenRow("box", 15).find("Erster"), std::string::npos);
    // The window image is put back once the key has come.
    EXPECT_EQ(ScreenRow("after", 16).find("Erster Text"), std::string::npos);
}

TEST_F(MessageWindows, PromptOnlyBoxOnRow24) {
    RunScript({"screen box", "key Enter"}, [] { Winerr(0, 0); });
    EXPECT_EQ(ScreenRow("box", 24).find("Weiter mit einer Taste"), 28u);
    for (int r = 1; r <= 23; ++r)
        EXPECT_EQ(ScreenRow("box", r).find("Weiter"), std::string::npos) << r;
}

TEST_F(MessageWindows, NumberWrittenAtTheDollar) {
    RunScript({"screen box", "key Enter"}, [] { Winern(3, 3, 7); });
    const std::string row = ScreenRow("box", 20);
    const std::size_t at = row.find("Der Wert ");
    ASSERT_NE(at, std::string::npos) << row;
    EXPECT_EQ(row.substr(at, 25), "Der Wert 7     ist falsch");
}

TEST_F(MessageWindows, CheckModeEscAnswersSkipAll) {
    txtbrk.checkAnswer = 1;
    RunScript({"screen box", "key Esc"}, [] { Winerr(1, 1); });
    EXPECT_EQ(txtbrk.checkAnswer, 3);
    EXPECT_NE(ScreenRow("box", 22).find("FEHLER"), std::string::npos);
    EXPECT_NE(ScreenRow("box", 22).find("korrigieren"), std::string::npos);
}

TEST_F(MessageWindows, CentralMessageBoxShowsAndClears) {
    RunScript({"screen shown", "key Enter", "screen cleared"}, [] {
        Locate(8, "", 2);
        Wrtext(8, "Liste wird erstellt");
        Wrtext(8, "");
        Wrtext(5, "nicht hier");
        Lmtama();
        Winclr(8, 0);
        Lmtama();
    });
    const std::string row = ScreenRow("shown", 12);
    EXPECT_EQ(row.find("Liste wird erstellt"), 17u) << row;
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(ScreenRow("shown", r).find("nicht hier"), std::string::npos);
    EXPECT_EQ(ScreenRow("cleared", 12).find("Liste"), std::string::npos);
    EXPECT_EQ(msgwin.boxRow, 0);
}

TEST_F(MessageWindows, EntriesOfTextRanges) {
    struct Case {
        int p, q;
        int count, width, yesNo;
    };
    // Texts 8..10 are 12 characters long: M = 13.
    for (const Case c : {Case{8, 10, 3, 16, 0}, Case{6, 7, 2, 6, 1}, Case{-8, 10, 4, 20, 0}}) {
        mpull = Mpull{};
        Mentxt(c.p, c.q, 0);
        EXPECT_EQ(msgwin.entryCount, c.count) << c.p;
        EXPECT_EQ(msgwin.listWidth, c.width) << c.p;
        EXPECT_EQ(msgwin.yesNo, c.yesNo) << c.p;
    }
    // The added end entry, never greyed; a marked entry of the jump menu is greyed, unnumbered.
    msgwin.entryMarks[2] = 1;
    mpull = Mpull{};
    Mentxt(-8, 10, 0);
    EXPECT_EQ(std::string(mpull.labels[3] + 1, 16), "Ende der Eingabe");
    EXPECT_EQ(mpull.unselectable[3], 0);
    EXPECT_EQ(mpull.unselectable[1], 1);
    // The longest entry has 16 characters: the number stands in columns 18 and 19 of the item.
    EXPECT_EQ(std::string(mpull.labels[0], 20), " Eintrag eins     1 ");
    EXPECT_EQ(mpull.marks[0], 19);
    EXPECT_EQ(std::string(mpull.labels[1], 20), " Eintrag zwei       ");
    EXPECT_EQ(mpull.codes[2], 3.0);
    // For a positive p the marks grey nothing.
    mpull = Mpull{};
    Mentxt(8, 10, 0);
    EXPECT_EQ(mpull.unselectable[1], 0);
    // Yes/no lists read " JA " and "NEIN" and carry no number.
    mpull = Mpull{};
    Mentxt(6, 7, 0);
    EXPECT_EQ(std::string(mpull.labels[0], 5), "  JA ");
    EXPECT_EQ(std::string(mpull.labels[1], 5), " NEIN");
}

}  // namespace
