// Table navigation: the thumb of a table that fits its window, the page end at the last row,
// the one-row scroll at the bottom of the window, up at row 1, and the appended row.
#include "lib/maskui/tests/mask_fixture.h"

#include "lib/maskui/mask_files.h"
#include "lib/maskui/table_input.h"

namespace {

class TableInput : public MaskFixture {
protected:
    // A table at row 3, column 2, one heading line, 40 columns wide, 5 visible rows.
    static void Start(int rows, int& q, int& r, int& s, int& next) {
        rdmskKept = Rdmsk{};
        const int params[8] = {3, 2, 1, 40, 5, 0, 0, 0};
        std::copy(std::begin(params), std::end(params), rdmskKept.params);
        tabelleState = Tabelle{};
        q = rows;
        r = 0;
        tabelle(0, q, r, s, next);
    }
};

TEST_F(TableInput, AShortTableKeepsItsThumbAndStaysOnItsLastRow) {
    int q, r, s, next;
    Start(3, q, r, s, next);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(s, 1);
    EXPECT_EQ(next, 4);
    EXPECT_EQ(tabelleState.thumb, tabelleState.barTop + 1);
    // The edit pass on row 3: down ends the page, the page end leaves the row where it is.
    s = 2;
    q = 3;
    tabelle(3, q, r, s, next);
    EXPECT_EQ(r, tabelleState.offset + 3);
    tabelle(4, q, r, s, next);
    EXPECT_EQ(q, 3);
    SetTableThumb();
    EXPECT_EQ(tabelleState.thumb, tabelleState.barTop + 1);
}

TEST_F(TableInput, DownOnTheLastVisibleRowScrollsByOneRow) {
    int q, r, s, next;
    Start(20, q, r, s, next);
    s = 2;
    q = 5;
    tabelle(3, q, r, s, next);
    EXPECT_EQ(r, tabelleState.offset + 5);
    tabelle(4, q, r, s, next);
    EXPECT_EQ(q, 6);
    EXPECT_EQ(tabelleState.first, 1);  // rows 2 to 6 are shown
    EXPECT_EQ(next, 4);
    tabelle(3, q, r, s, next);
    EXPECT_EQ(r, tabelleState.offset + 5);
    EXPECT_EQ(s, 1);  // the new row is displayed first
    // The display of the new row ends its pass; the row stays.
    tabelle(4, q, r, s, next);
    EXPECT_EQ(q, 6);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(next, 4);
}

TEST_F(TableInput, UpAtRowOneAndUpOverTheTopRow) {
    int q, r, s, next;
    Start(20, q, r, s, next);
    s = 2;
    tabelle(2, q, r, s, next);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(next, 4);
    EXPECT_EQ(tabelleState.first, 0);
    // Scrolled down by two rows: up on the top visible row (row 3) shows row 2 on top.
    tabelleState.first = 2;
    q = 3;
    tabelle(2, q, r, s, next);
    EXPECT_EQ(q, 2);
    EXPECT_EQ(tabelleState.first, 1);
    tabelle(3, q, r, s, next);
    EXPECT_EQ(r, tabelleState.offset + 1);
    tabelle(4, q, r, s, next);  // the display pass of the newly shown row
    EXPECT_EQ(next, 2);
}

TEST_F(TableInput, AnAppendedRowBelowTheWindowScrollsItIntoView) {
    int q, r, s, next;
    Start(5, q, r, s, next);
    q = 6;
    tabelle(11, q, r, s, next);
    EXPECT_EQ(tabelleState.total, 6);
    EXPECT_EQ(tabelleState.first, 1);
    q = 1;
    tabelle(3, q, r, s, next);
    EXPECT_EQ(q, 6);  // the pending row
}

TEST_F(TableInput, ThumbFollowsTheFirstRow) {
    int q, r, s, next;
    Start(25, q, r, s, next);
    // Bar from row 3 to row 3 + 1 + 5 + 2 = 11: track of 6 rows for 20 scrolled rows.
    EXPECT_EQ(tabelleState.barTop, 3);
    EXPECT_EQ(tabelleState.barBottom, 11);
    tabelleState.first = 10;
    SetTableThumb();
    EXPECT_EQ(tabelleState.thumb, 3 + 1 + 3);
    tabelleState.first = 20;
    SetTableThumb();
    EXPECT_EQ(tabelleState.thumb, 10);
}

}  // namespace
