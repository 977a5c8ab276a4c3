// The help of a mask field from the help index and text files: the framed window on the mask,
// the help dialog over the text's window or the picture's, the picture cell window written to
// "bconf", and the messages for a missing file or a wrong entry.
#include <cstring>

#include "help_fixture.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/screen_grid.h"

namespace {

class HelpFiles : public HelpFixture {
protected:
    void SetUp() override {
        HelpFixture::SetUp();
        CopyData("help_demo.num");
        CopyData("help_demo.hlp");
        SetHelp("help_demo", 0, 0);
    }

    static void SetHelp(const char* base, int text, int picture) {
        std::memset(mpull.helpFile, ' ', sizeof mpull.helpFile);
        std::memcpy(mpull.helpFile, base, std::min(std::strlen(base), sizeof mpull.helpFile));
        mpull.helpText = text;
        mpull.helpPicture = picture;
    }

    static std::string Line(int j) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "Hilfe Zeile %2d: Text der Hilfe zum Feld", j);
        return buf;
    }
};

TEST_F(HelpFiles, PositiveEntryFillsTheBottomRowsOfTheMaskInItsFrame) {
    mpull.listType = 1;  // an open list must not keep the help text off the screen
    mpull.yesNo = 1;
    SetHelp("help_demo", 5, 0);
    Lmhelp(1);
    // Lines 11 to 13 in rows 21 to 23 from column 2, 78 columns wide.
    for (int j = 11; j <= 13; ++j) {
        const std::string row = Row(21 + j - 11);
        EXPECT_EQ(row.substr(1), Line(j) + std::string(77 - Line(j).size(), ' ') + "|") << j;
        EXPECT_EQ(row[0], ' ');
    }
    EXPECT_EQ(Row(20), "");
    const auto cell = kw::programWindow().surface().cell(22, 2);
    EXPECT_EQ(cell.fg, MaskColour(17));
    EXPECT_EQ(cell.bg, MaskColour(18));
    EXPECT_EQ(mpull.listType, 1);
    EXPECT_EQ(mpull.yesNo, 1);
    EXPECT_FALSE(rt::is_unit_open(1));
    EXPECT_FALSE(rt::is_unit_open(2));
}

TEST_F(HelpFiles, NegativeEntryOpensTheDialogOverItsOwnWindowAndPutsTheScreenBack) {
    RunRecorded([] {
        Fnw(1, 4, 20, "Maskentext Zeile 4  ");
        SetHelp("help_demo", -5, 0);
        Lmhelp(-1);
    });
    ASSERT_EQ(record.dialogs.size(), 1u);
    EXPECT_EQ(record.dialogs[0].templateId, 109);
    EXPECT_EQ(record.dialogs[0].values.at(1100), Line(11) + std::string(40 - Line(11).size(), ' '));
    // While it waits, the dialog stands over the window of record 5: column 10, row 4.
    const auto& during = record.screensDuringDialog[0];
    EXPECT_EQ(TextRow(during, 4).substr(9, Line(11).size()), Line(11));
    EXPECT_EQ(TextRow(during, 6).substr(9, Line(13).size()), Line(13));
    // Afterwards the mask is as it was.
    EXPECT_EQ(Row(4), "Maskentext Zeile 4");
    EXPECT_EQ(Row(6), "");
    const HelpDialog* d = LastHelpDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->left, 9 * 8);
    EXPECT_EQ(d->top, 3 * 14);
    EXPECT_EQ(d->right - d->left, 40 * 8 + 1);
    EXPECT_EQ(d->result, kHelpButton);
}

TEST_F(HelpFiles, PictureWithoutTextPlacesTheDialogOverThePictureAndSetsThePictureWindow) {
    WriteFile(work / "bconf", "1 2\r\n0 349 639 0\r\n1\r\n3 23 78 14 25 80\r\n5\r\n");
    CopyData("help_pic.met");
    RunRecorded([] {
        SetHelp("help_demo", 0, 6);
        Lmhelp(0);
    });
    ASSERT_EQ(record.dialogs.size(), 1u);
    EXPECT_EQ(record.dialogs[0].templateId, 116);
    EXPECT_EQ(record.dialogs[0].values.at(1030), "help_pic.met");
    const HelpDialog* d = LastHelpDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->left, 39 * 8);
    EXPECT_EQ(d->top, 4 * 14);
    EXPECT_FALSE(d->pictureFailed);
    // Column 40, bottom row 14, last column 69, top row 5; the grid's numbers kept.
    EXPECT_EQ(ReadFile(work / "bconf"), "1 2\r\n0 349 639 0\r\n1\r\n40 14 69 5 25 80\r\n5\r\n");
    EXPECT_TRUE(record.boxes.empty());
}

TEST_F(HelpFiles, FramedPictureSetsThePictureWindowBeforeThePreviewDrawsIt) {
    WriteFile(work / "bconf", "1 2\r\n0 349 639 0\r\n1\r\n3 23 78 14 25 80\r\n");
    CopyData("help_pic.met");
    SetHelp("help_demo", 0, 8);  // the preview, without its stroke font here, reports it and ends
    EXPECT_THROW(Lmhelp(1), rt::ProgramEnded);
    EXPECT_EQ(ReadFile(work / "bconf"), "1 2\r\n0 349 639 0\r\n1\r\n40 14 69 5 25 80\r\n");
}

TEST_F(HelpFiles, MissingFilesAndWrongEntriesAreToldInTheDialog) {
    struct Case {
        const char* base;
        int text;
        int mode;
        const char* message;
        int templateId;
    };
    const Case cases[] = {
        {"nohelp", 1, -1, "HILFEFILE \"nohelp.num    \" NICHT VORHANDEN", 109},
        {"helpdemo12", 1, 0, "HILFEFILE \"helpdemo1.num \" NICHT VORHANDEN", 116},
        {"..\\x", 1, 1, "HILFEFILE \"..\\x.num      \" NICHT VORHANDEN", 116},
        {"help_demo", 9, -1, "HILFENR.   9 FALSCH BZW. NICHT BESCHRIEBEN", 109},
        {"help_demo", 99, -1, "HILFENR.  99 FALSCH BZW. NICHT BESCHRIEBEN", 109},
        {"help_demo", 3, -1, "HILFENR.   3 FALSCH BZW. NICHT BESCHRIEBEN",
         109},  // an entry without lines
    };
    for (const Case& c : cases) {
        record = HelpRecord{};
        RunRecorded([&] {
            SetHelp(c.base, c.text, 0);
            Lmhelp(c.mode);
        });
        ASSERT_EQ(record.dialogs.size(), 1u) << c.message;
        const auto& values = record.dialogs[0].values;
        EXPECT_EQ(record.dialogs[0].templateId, c.templateId) << c.message;
        EXPECT_EQ(values.at(1101), c.message);
        EXPECT_EQ(std::strlen(c.message), 42u);
        EXPECT_EQ(values.at(1100), "");
        EXPECT_EQ(values.at(1102), "");
        const HelpDialog* d = LastHelpDialog();
        EXPECT_EQ(d->left, 9 * 8) << c.message;
        EXPECT_EQ(d->top, 17 * 14) << c.message;
        EXPECT_FALSE(rt::is_unit_open(1));
    }
}

TEST_F(HelpFiles, NoEntryShowsNothing) {
    RunRecorded([] {
        SetHelp("help_demo", 0, 0);
        Lmhelp(-1);
        Lmhelp(1);
    });
    EXPECT_TRUE(record.dialogs.empty());
    EXPECT_EQ(LastHelpDialog(), nullptr);
}

TEST(HelpFileNames, BaseNameUpToItsFirstBlankOrNineCharacters) {
    EXPECT_EQ(HelpFileName("sbhelp    ", "num"), "sbhelp.num");
    EXPECT_EQ(HelpFileName("abcdefghij", "num"), "abcdefghi.num");
    EXPECT_EQ(HelpFileName("abc de    ", "hlp"), "abc.hlp");
}

}  // namespace
