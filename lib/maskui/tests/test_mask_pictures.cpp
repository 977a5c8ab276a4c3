// Mask elements that need more than the screen: a picture drawn by the metafile preview into the
// cell window the element gives (written into the settings file first), a table frame drawn
// from the kept element, and the kept texts printed into the listing.
#include "plot_fixture.h"

#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/maskui/table_input.h"
#include "lib/project/comdru.h"
#include "lib/project/listing_control.h"
#include "runtime/fixed_text.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

namespace {

class MaskPictures : public PlotFixture {
protected:
    static std::string Row(int row) {
        return kw::programWindow().surface().screenText()[static_cast<std::size_t>(row - 1)];
    }

    void SetUp() override {
        PlotFixture::SetUp();
        Screen().resize(640, 350, 0);
        Screen().setCellArea(0, 0, 640, 350);
        maske.xExtent = 639;
        maske.yExtent = 349;
        maske.rows = 25;
        for (int k = 0; k < 19; ++k) maske.colours[k] = k % 16;
        kor_mqw = KorMqw{};
        kor_mqw.xpixels = 640;
        kor_mqw.ypixels = 350;
        kor_mqw.cellWidth = 8;
        kor_mqw.cellHeight = 14;
        int status = 0;
        Lbconf(status, kUnit, 0);
        tabelleState = Tabelle{};
        // A mask with a picture and a table flagged as the kept element; a mask of texts.
        WriteFile(work / "bilder.msk",
                  "#\r\n   12\r\n"
                  "    3\r\n 2 2 1 12 0 4 10 14 40\r\n pic.met\r\n#\r\n"
                  "   14\r\n"
                  "    1\r\n 1 1 1 10\r\nTabelle\r\n \r\n"
                  "    6*\r\n 3 2 1 40 5 0 0 0\r\n Kopf\r\n \r\n"
                  "    1\r\n 22 1 1 10\r\nDanach\r\n#\r\n"
                  "   13\r\n"
                  "    1*\r\n 1 1 2 70\r\n" +
                      std::string("Erste Zeile ") + std::string(58, 'x') +
                      "\r\nZweite Zeile\r\n#\r\n");
        WriteFile(work / "pic.met",
                  "ANFANG METAFILE\r\n0 0\r\n 1\r\n94.48819 70.86614\r\n 2\r\n0 240. 0 180.\r\n"
                  " 4\r\n10. 10.\r\n 6\r\n230. 170.\r\n 4\r\n10. 170.\r\n 6\r\n230. 10.\r\n");
    }
};

TEST_F(MaskPictures, PictureDrawnIntoTheCellWindowOfItsElement) {
    Screen().fillRect(0, 0, 639, 349, 15);
    rdmsk("bilder.msk  ", 12);
    // The element's window went into the settings file: first column p7 + 1, bottom row p8 + 1,
    // last column p9, top row p6 + 1; the grid stays.
    ReadConfigLines(kUnit, 0);
    FillConfigWords();
    const int expected[6] = {11, 15, 40, 5, 25, 80};
    for (int i = 6; i <= 11; ++i) {
        int32_t v = 0;
        GetConfigValue(i, v);
        EXPECT_EQ(v, expected[i - 6]) << i;
    }
    // The picture lies inside the window: columns 11 to 40 and rows 5 to 15 of the cells.
    EXPECT_GT(Count(80, 56, 319, 209, 0), 100);
    EXPECT_EQ(Count(0, 0, 639, 55, 0), 0);
    EXPECT_EQ(Count(321, 0, 639, 349, 0), 0);
    EXPECT_EQ(Count(0, 211, 639, 349, 0), 0);
}

TEST_F(MaskPictures, TableFrameFromTheKeptElement) {
    const auto before = Screen().pixels();
    rdmsk("bilder.msk  ", 14);
    EXPECT_EQ(tabelleState.barTop, 3);
    EXPECT_EQ(tabelleState.barBottom, 11);
    EXPECT_EQ(tabelleState.barCol, 40);
    EXPECT_EQ(tabelleState.offset, 5);
    // Frame lines run down the left edge at column 2 between the bar's rows.
    int framed = 0;
    for (int x = 8; x < 16; ++x)
        framed +=
            Screen().getPixel(x, 7 * 14) != before[7 * 14 * 640 + static_cast<std::size_t>(x)];
    EXPECT_GT(framed, 0);
    EXPECT_EQ(Row(4).substr(3, 4), "Kopf");
    // The frame is drawn from the flagged element, not from the elements after it.
    EXPECT_EQ(mskpar(1), 3);
}

TEST_F(MaskPictures, KeptTextsPrintedIntoTheListing) {
    comdru.printInt[1] = 10;
    int result = 0;
    Zeilzn(12, 1, result, 1, " ");
    rt::OpenOptions options;
    options.status = rt::OpenStatus::Unknown;
    options.action = rt::Action::ReadWrite;
    ASSERT_EQ(rt::open_unit(10, "LIST.TXT", options), 0);
    rdmsk("bilder.msk  ", 13);
    Txtsch(1);
    Txtsch(0);
    PrintMaskTexts(2, 2);
    Txtsch(25);  // no such text slot: a blank line
    rt::close_unit(10);
    std::vector<std::string> lines;
    rt::read_text_file(work / "LIST.TXT", lines);
    const std::string first = "Erste Zeile " + std::string(54, 'x');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], first);  // 66 of the line's 70 characters
    EXPECT_EQ(rt::trimmed(lines[1]), "");
    EXPECT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(rt::trimmed(lines[2]), "Zweite Zeile");
    EXPECT_EQ(rt::trimmed(lines[3]), "");
}

}  // namespace
