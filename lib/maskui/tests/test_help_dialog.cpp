// The help dialog: the help-line store, the template by kind, the placement over the help
// text's cells, and the help picture drawn from a metafile with its colours and its failures.
#include <algorithm>
#include <cstring>

#include "help_fixture.h"
#include "runtime/codepage.h"

namespace {

class HelpDialogTest : public HelpFixture {
protected:
    // A red vertical line at x = 120, then two horizontal lines crossing it: the first after
    // colour 7, the second after colour 16, which keeps the colour before it.
    static std::string Picture(const std::string& extra = "") {
        return "ANFANG METAFILE\r\n0 0\r\n 1\r\n94.48819 70.86614\r\n 2\r\n0 240. 0 180.\r\n" +
               extra +
               " 140\r\n12\r\n 4\r\n120. 20.\r\n 6\r\n120. 160.\r\n"
               " 140\r\n 7\r\n 4\r\n20. 90.\r\n 6\r\n220. 90.\r\n"
               " 140\r\n16\r\n 4\r\n20. 60.\r\n 6\r\n220. 60.\r\n10\r\n0 0\r\n";
    }

    int ShowPicture(const char* name) {
        int result = -1;
        RunRecorded([&] {
            SetHelpTextLine("Bild zur Hilfe", 0);
            result = ShowHelpDialog(1, 1, 40, 14, 1, 2, 40, 12, name, 0);
        });
        return result;
    }

    // The colours met going down the column of the red line, as runs.
    static std::vector<int> RunsDownRedColumn(const kw::Surface& s) {
        int column = -1;
        for (int x = 0; x < s.width() && column < 0; ++x)
            for (int y = 0; y < s.height(); ++y)
                if (s.getPixel(x, y) == 12) {
                    column = x;
                    break;
                }
        std::vector<int> runs;
        if (column < 0) return runs;
        for (int y = 0; y < s.height(); ++y) {
            const int c = s.getPixel(column, y);
            if (runs.empty() || runs.back() != c) runs.push_back(c);
        }
        return runs;
    }

    static int Count(const kw::Surface& s, int colour) {
        const auto pixels = s.pixels();
        return static_cast<int>(
            std::count(pixels.begin(), pixels.end(), static_cast<std::uint8_t>(colour)));
    }
};

TEST_F(HelpDialogTest, HelpLinesAreBlankPaddedAndCutAtEightyCharacters) {
    SetHelpTextLine("abc", 3);
    EXPECT_EQ(std::string(helpDialogState.lines[3]), "abc");
    EXPECT_EQ(std::string(helpDialogState.lines[3] + 4, 76), std::string(76, ' '));
    const std::string longText(100, 'x');
    SetHelpTextLine(longText.c_str(), 23);
    EXPECT_EQ(std::string(helpDialogState.lines[23]), std::string(80, 'x'));
    SetHelpTextLine("ignored", 24);  // outside the store: nothing changes
    SetHelpTextLine("ignored", -1);
    EXPECT_EQ(std::string(helpDialogState.lines[0]), "");
}

TEST_F(HelpDialogTest, KindChoosesTheTemplateAndTheDialogSitsOverTheTextCells) {
    RunRecorded([] {
        SetHelpTextLine("erste Zeile", 0);
        SetHelpTextLine("zweite Zeile", 1);
        ShowHelpDialog(10, 18, 44, 2, 0, 0, 0, 0, "", 1);
        ShowHelpDialog(10, 18, 44, 2, 0, 0, 0, 0, "", 0);
        ShowHelpDialog(10, 18, 44, 2, 0, 0, 0, 0, "", 7);
    });
    ASSERT_EQ(record.dialogs.size(), 3u);
    EXPECT_EQ(record.dialogs[0].templateId, 109);
    EXPECT_EQ(record.dialogs[1].templateId, 116);
    EXPECT_EQ(record.dialogs[2].templateId, 116);
    EXPECT_EQ(record.dialogs[0].values.at(1101), "zweite Zeile");
    EXPECT_TRUE(record.boxes.empty());
    const HelpDialog* d = LastHelpDialog();
    EXPECT_EQ(d->left, 72);
    EXPECT_EQ(d->top, 238);
    EXPECT_EQ(d->right, 72 + 44 * 8 + 1);
    EXPECT_EQ(d->bottom, 238 + 2 * 14 + d->buttonHeight * 3 / 2 + 1);
    // The lines in the dialog, the button below them, centred.
    EXPECT_EQ(TextRow(record.screensDuringDialog[0], 18).substr(9), "erste Zeile");
    EXPECT_EQ(TextRow(record.screensDuringDialog[0], 19).substr(9), "zweite Zeile");
    EXPECT_GE(d->buttonY, 2 * 14);
    EXPECT_EQ(d->buttonX, (44 * 8 + 1) / 2 - d->buttonWidth / 2);
}

TEST_F(HelpDialogTest, PictureColoursByIndexAndAnIndexAboveFifteenKeepsTheColour) {
    WriteFile(work / "bild.met", Picture());
    EXPECT_EQ(ShowPicture("bild.met"), kHelpButton);
    EXPECT_TRUE(record.boxes.empty());
    const HelpDialog* d = LastHelpDialog();
    ASSERT_FALSE(d->pictureFailed);
    // Down the red line: background, red, the light-grey crossing at y 90, red, the crossing
    // at y 60 still light grey, red, background.
    // (The button further down crosses the column too.)
    std::vector<int> runs = RunsDownRedColumn(d->image);
    runs.resize(std::min<std::size_t>(runs.size(), 6));
    EXPECT_EQ(runs, (std::vector<int>{7, 12, 7, 12, 7, 12}));
    EXPECT_EQ(Count(d->image, 1), 0);  // no dark blue: 16 is not taken as an index
    EXPECT_EQ(record.dialogs.size(), 1u);
}

TEST_F(HelpDialogTest, EmptyPictureNameShowsTheLinesWithoutPictureOrMessage) {
    EXPECT_EQ(ShowPicture(""), kHelpButton);
    EXPECT_TRUE(record.boxes.empty());
    EXPECT_EQ(Count(LastHelpDialog()->image, 12), 0);
    EXPECT_EQ(TextRow(record.screensDuringDialog[0], 1), "Bild zur Hilfe");
}

TEST_F(HelpDialogTest, PictureFailuresCloseTheDialogWithTheMetafileMessage) {
    struct Case {
        const char* what;
        std::string file;  // empty: no file
        bool drawn;        // the rest of the picture is drawn before the message
    };
    const Case cases[] = {
        {"missing file", "", false},
        {"values line missing", "ANFANG METAFILE\r\n0 0\r\n 4\r\n", false},
        {"too few values", Picture(" 4\r\n120.\r\n"), true},
        {"pen 0", Picture("13\r\n 0\r\n"), true},
        {"text without count", Picture(" 8\r\n 0\r\nabc\r\n"), true},
    };
    for (const Case& c : cases) {
        record = HelpRecord{};
        fs::remove(work / "bild.met");
        if (!c.file.empty()) WriteFile(work / "bild.met", c.file);
        EXPECT_EQ(ShowPicture("bild.met"), 0) << c.what;
        ASSERT_EQ(record.boxes.size(), 1u) << c.what;
        EXPECT_EQ(rt::cp850_to_utf8(record.boxes[0].text), "Fehler beim Öffnen von Metafile!");
        EXPECT_EQ(record.boxes[0].title, "Fehler:");
        EXPECT_EQ(record.boxes[0].icon, kw::MessageBoxIcon::Error);
        EXPECT_TRUE(record.dialogs.empty()) << c.what;  // the dialog ended before it waited
        EXPECT_TRUE(LastHelpDialog()->pictureFailed);
        EXPECT_EQ(Count(LastHelpDialog()->image, 12) > 0, c.drawn) << c.what;
    }
}

TEST_F(HelpDialogTest, PictureNameOutsideTheFolderIsNotOpened) {
    fs::create_directories(work / "sub");
    WriteFile(work / "bild.met", Picture());
    fs::current_path(work / "sub");
    EXPECT_EQ(ShowPicture("..\\bild.met"), 0);
    EXPECT_EQ(record.boxes.size(), 1u);
    fs::current_path(work);
}

}  // namespace
