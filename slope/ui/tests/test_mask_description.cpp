// The mask description: box widths read from the formats, the field start values, the boxes
// recoloured on the screen, and the row list of a table mask over inserts and deletes.
#include "slope/ui/tests/slope_mask_fixture.h"

#include "lib/maskui/maske.h"
#include "lib/maskui/screen_grid.h"
#include "slope/ui/mask_description.h"

namespace {

class MaskDescription : public SlopeMaskFixture {
protected:
    static void Field(int k, int type, int row, int col, const char* format) {
        txtbrk.ftyp[k] = type;
        txtbrk.frow[k] = row;
        txtbrk.fcol[k] = col;
        txtbrk.ford[k] = k;
        std::memset(txtbrk.ffmt[k], ' ', 80);
        std::memcpy(txtbrk.ffmt[k], format, std::strlen(format));
    }
    static int CellPixel(int row, int col) {
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        Lmxypi(col, 1, x1, x2, row, y1, y2);
        return korvane::window::programWindow().surface().getPixel((x1 + x2) / 2, (y1 + y2) / 2);
    }
};

TEST_F(MaskDescription, BoxTableFromFormats) {
    struct Case {
        int type;
        const char* format;
        int width;
    };
    const Case cases[] = {{2, "(F11.2)", 11}, {1, "(I3)", 3}, {4, "(19A1)", 19},
                          {2, "(E12.4)", 12}, {4, "(A)", 0},  {5, "(F7.3)", 2},
                          {11, "(I9)", 4},    {26, "(A)", 4}};
    txtbrk.nfld = 8;
    for (int k = 1; k <= 8; ++k) Field(k, cases[k - 1].type, 5 + k, 10, cases[k - 1].format);
    txtbrk.ftyp[9] = 7;
    gracom.pictureEnlarged = 1;
    Bral04();
    EXPECT_EQ(txtbrk.boxn, 8);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(txtbrk.boxlen[k], cases[k - 1].width) << cases[k - 1].format;
        EXPECT_EQ(txtbrk.boxrow[k], 3 + k);
        EXPECT_EQ(txtbrk.boxtyp[k], cases[k - 1].type);
    }
    EXPECT_EQ(txtbrk.ftyp[9], 0);
    EXPECT_EQ(gracom.pictureEnlarged, 0);
}

TEST_F(MaskDescription, StartValuesOfTheFields) {
    txtbrk.nfld = 3;
    const int order[] = {0, 2, 3, 1};
    for (int k = 1; k <= 3; ++k) {
        txtbrk.ford[k] = order[k];
        txtbrk.fon[k] = -1;
        txtbrk.fshown[k] = 3;
    }
    wincom.lastRow[kPictureSlot] = 14;
    Bral01(700, txtbrk.nfld, txtbrk.fhelp, txtbrk.fon, txtbrk.ford, txtbrk.fseq, txtbrk.fshown,
           txtbrk.fnoval);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(txtbrk.fhelp[k], 700);
        EXPECT_EQ(txtbrk.fon[k], 1);
        EXPECT_EQ(txtbrk.fshown[k], 0);
        EXPECT_EQ(txtbrk.fnoval[k], -99999);
        EXPECT_EQ(txtbrk.fseq[txtbrk.ford[k]], k);
    }
    EXPECT_EQ(txtbrk.fseq[1], 3);
    EXPECT_EQ(wincom.lastRow[kPictureSlot], 0);
}

TEST_F(MaskDescription, BoxesOfAOneRowTableReachTheEmptyRows) {
    RunScript({}, [] {
        auto& s = korvane::window::programWindow().surface();
        const int from = MaskColour(5), to = MaskColour(2);
        s.fillRect(0, 0, 639, 349, from);
        txtbrk.nfld = 3;
        Field(1, 2, 8, 10, "(F5.2)");
        Field(2, 1, 8, 20, "(I3)");
        Field(3, 27, 4, 40, "(I3)");  // outside the table row
        txtbrk.titlebox = 1;
        Bral04();
        Bral05();
        EXPECT_EQ(CellPixel(6, 10), to);
        EXPECT_EQ(CellPixel(6, 14), to);
        EXPECT_EQ(CellPixel(6, 16), from);
        EXPECT_EQ(CellPixel(22, 21), to);  // last empty table row: screen rows - 3
        EXPECT_EQ(CellPixel(23, 21), from);
        EXPECT_EQ(CellPixel(2, 41), to);
        EXPECT_EQ(CellPixel(3, 41), from);
        EXPECT_EQ(txtbrk.titlebox, 0);

        // Row fields on two rows: only the fields themselves.
        s.fillRect(0, 0, 639, 349, from);
        Field(2, 1, 9, 20, "(I3)");
        Bral04();
        Bral05();
        EXPECT_EQ(CellPixel(6, 10), to);
        EXPECT_EQ(CellPixel(7, 20), to);
        EXPECT_EQ(CellPixel(7, 10), from);
        EXPECT_EQ(CellPixel(10, 20), from);
    });
}

TEST_F(MaskDescription, RowListOverInsertsAndDeletes) {
    for (int s = 1; s <= 100; ++s) txtbrk.rowslot[s] = -99999;
    // Insert at 3: slot 3 and the first untouched slot from 3 on (3 itself was just touched: 4).
    Bral06(3, +1);
    EXPECT_EQ(txtbrk.rowslot[3], 0);
    EXPECT_EQ(txtbrk.rowslot[4], 0);
    EXPECT_EQ(txtbrk.rowmark[4], 1);
    EXPECT_EQ(txtbrk.rowslot[5], -99999);
    // Delete at 2: the last touched slot from 30 down is freed.
    Bral06(2, -1);
    EXPECT_EQ(txtbrk.fromend, 1);
    EXPECT_EQ(txtbrk.rowslot[4], -99999);
    EXPECT_EQ(txtbrk.rowmark[4], 0);
    EXPECT_EQ(txtbrk.rowslot[3], 0);
    // Delete where nothing from p on is touched: only fromend.
    txtbrk.fromend = 0;
    Bral06(10, -1);
    EXPECT_EQ(txtbrk.fromend, 1);
    EXPECT_EQ(txtbrk.rowslot[3], 0);
    // Insert at 30 with every slot touched from there: only 30.
    Bral06(30, +1);
    EXPECT_EQ(txtbrk.rowslot[30], 0);
    EXPECT_EQ(txtbrk.rowslot[31], -99999);
    // Other directions change nothing.
    Bral06(5, 0);
    EXPECT_EQ(txtbrk.rowslot[5], -99999);
}

}  // namespace
