// The table of a slope mask built from its description: header block and separator, columns,
// visible rows, the element's header lines and parameters, the buttons, and the element's limits.
#include "slope/ui/tests/slope_mask_fixture.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "slope/ui/dialog_engine.h"
#include "slope/ui/mask_description.h"
#include "slope/ui/table_input.h"

namespace {

class TableInput : public SlopeMaskFixture {
protected:
    void SetUp() override {
        SlopeMaskFixture::SetUp();
        ResetDialogEngine();
        rdmskKept = Rdmsk{};
        Pool({"PUNKTE", "Nr.     x [m]     y [m]", "-----------------------"});
    }
    // Title on row 3, header on rows 5 and 6 (the second a line of dashes), row fields on 8.
    static void Describe(int headerColumn) {
        txtbrk.ntxt = 3;
        const int row[] = {0, 3, 5, 6};
        for (int i = 1; i <= 3; ++i) {
            txtbrk.txtno[i] = i;
            txtbrk.txtrow[i] = row[i];
            txtbrk.txtcol[i] = i == 1 ? 30 : headerColumn;
        }
        txtbrk.nfld = 3;
        const int col[] = {0, headerColumn, headerColumn + 7, headerColumn + 17};
        const char* fmt[] = {"", "(I3)", "(F7.2)", "(F7.2)"};
        const int type[] = {0, 1, 2, 2};
        for (int k = 1; k <= 3; ++k) {
            txtbrk.ftyp[k] = type[k];
            txtbrk.frow[k] = 8;
            txtbrk.fcol[k] = col[k];
            txtbrk.ford[k] = k;
            std::memset(txtbrk.ffmt[k], ' ', 80);
            std::memcpy(txtbrk.ffmt[k], fmt[k], std::strlen(fmt[k]));
        }
        Bral04();
    }
};

TEST_F(TableInput, HeaderColumnsRowsAndButtons) {
    int ins = 0, del = 0, buttonRow = 0, first = 0;
    RunScript({"screen table", "key Esc"}, [&] {
        Describe(10);
        Brktbi(ins, del, buttonRow, first);
        Lmtama();
    });
    // The dashes under the header are no header line and are not drawn.
    EXPECT_EQ(txtbrk.txtno[3], 0);
    EXPECT_EQ(txtbrk.txtno[2], 0);  // drawn by the table, not by the engine
    EXPECT_EQ(txtbrk.txtno[1], 1);  // the title is no header row
    // Header row 3 (description row 5); the table from column 8 to the last field column 33 + 3.
    EXPECT_EQ(rdmskKept.params[0], 3);
    EXPECT_EQ(rdmskKept.params[1], 8);
    EXPECT_EQ(rdmskKept.params[2], 1);
    EXPECT_EQ(rdmskKept.params[3], 29);
    EXPECT_EQ(rdmskKept.params[4], 25 - 3 - 5);
    EXPECT_EQ(tablay.leftColumn, 8);
    EXPECT_EQ(tablay.width, 29);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(tablay.firstRow, 6);
    EXPECT_EQ(ins, 9);
    EXPECT_EQ(del, 16);
    EXPECT_EQ(buttonRow, 3 + 17 + 3);
    EXPECT_EQ(std::string(rdmskKept.texts[0], 25), " Nr.     x [m]     y [m] ");
    EXPECT_EQ(rdmskKept.texts[0][25], '\0');
    EXPECT_EQ(ScreenRow("table", 23).find("EINFG"), 9u) << ScreenRow("table", 23);
    EXPECT_NE(ScreenRow("table", 23).find("LOE"), std::string::npos);
}

TEST_F(TableInput, NoButtonsAndTheLeftEdge) {
    int ins = -1, del = -1, buttonRow = 0, first = 0;
    RunScript({"screen table", "key Esc"}, [&] {
        Describe(2);
        Brktbi(ins, del, buttonRow, first);
        Lmtama();
    });
    EXPECT_EQ(ins, -1);
    EXPECT_EQ(del, -1);
    EXPECT_EQ(tablay.leftColumn, 1);
    EXPECT_EQ(ScreenRow("table", buttonRow).find("EINFG"), std::string::npos);
}

TEST_F(TableInput, ElementLimits) {
    settxt(24, "letzte");
    settxt(25, "zu viel");
    setpar(15, 7);
    setpar(16, 9);
    EXPECT_EQ(std::string(rdmskKept.texts[23], 6), "letzte");
    EXPECT_EQ(rdmskKept.params[14], 7);
    char line[81] = {};
    msktxt(line, 24);
    EXPECT_EQ(std::string(line, 6), "letzte");
}

}  // namespace
