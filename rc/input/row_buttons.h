// The copy, delete and insert buttons under the row tables of the cuts and reinforcement steps,
// the button test and mask-text reading both steps share, and how both tables go on after their
// rows changed.
#pragma once

namespace vrako1 {

// Which row button a click or hotkey hit.
enum RowButton { kNoRowButton = 0, kCopyRow, kDeleteRow, kInsertRow };

// The three labels (from the step's text mask) and the positions of their hotkey letters.
struct RowButtonLabels {
    const char* copy;
    const char* remove;
    const char* insert;
    int copyHotkey, removeHotkey, insertHotkey;
};

// Draws the three buttons raised in screen row `row`, from column 2 on.
void DrawRowButtons(int row, const RowButtonLabels& labels);
// The button that the last click or hotkey hit, tested once each.
RowButton RowButtonHit(int row, const RowButtonLabels& labels);

// True when the last click or hotkey hit the button of `width` cells at (col, row).
bool ButtonHit(int col, int row, int width, const char* label, int hotkey);
// Texts 1 to count of the mask just read into texts[1..count].
void ReadMaskTexts(char (*texts)[81], int count);

// End codes of a row edit for the step's table loop: a row was appended behind the last one, or
// the rows changed (a copy, deletion or insertion; every row shown anew).
constexpr int kAppended = 11;
constexpr int kRowCountChanged = 77;

// The table of a step after its rows changed. An appended row grows the table by one row. After
// any other change the table is shown again from its first visible row in a display pass, and
// the edit then goes on at the row whose button it was (kept when it is on the screen), not at
// that first row.
class RowTableChange {
public:
    // code kAppended or kRowCountChanged from the row edit of row q; rows the table's rows now
    // (the entries and the new row). The arguments are those of the table's step calls.
    void Changed(int code, int rows, int& q, int& r, int& s, int& next);
    // Before each step call of the table: once the display pass is over, the row to go on at
    // (at most lastRow) becomes the current row.
    void Resume(int& q, int s, int lastRow);

private:
    int resume_ = 0;
};

}  // namespace vrako1
