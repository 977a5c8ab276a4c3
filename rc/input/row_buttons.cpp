// The row buttons of the cuts and reinforcement steps: one layout for both tables. Each button
// is one cell wider than its label's letters on both sides, so that the button's raised or
// pressed edge leaves every letter whole.
#include "rc/input/row_buttons.h"

#include <algorithm>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/table_input.h"

namespace vrako1 {

namespace {

// Columns and widths of the copy, delete and insert buttons; the counter box of the table
// follows from column 24 on.
constexpr int kCol[3] = {2, 9, 16};
constexpr int kWidth[3] = {7, 7, 8};

}  // namespace

void DrawRowButtons(int row, const RowButtonLabels& l) {
    Lmknop(kCol[0], row, kWidth[0], l.copy, l.copyHotkey, 0);
    Lmknop(kCol[1], row, kWidth[1], l.remove, l.removeHotkey, 0);
    Lmknop(kCol[2], row, kWidth[2], l.insert, l.insertHotkey, 0);
}

RowButton RowButtonHit(int row, const RowButtonLabels& l) {
    if (ButtonHit(kCol[0], row, kWidth[0], l.copy, l.copyHotkey)) return kCopyRow;
    if (ButtonHit(kCol[1], row, kWidth[1], l.remove, l.removeHotkey)) return kDeleteRow;
    if (ButtonHit(kCol[2], row, kWidth[2], l.insert, l.insertHotkey)) return kInsertRow;
    return kNoRowButton;
}

bool ButtonHit(int col, int row, int width, const char* label, int hotkey) {
    int code = 0, hit = 0;
    Lmtein(col, row, width, label, hotkey, code, 0, 1, hit);
    return hit == 1;
}

void ReadMaskTexts(char (*texts)[81], int count) {
    for (int i = 1; i <= count; ++i) {
        msktxt(texts[i], i);
        texts[i][80] = '\0';
    }
}

void RowTableChange::Changed(int code, int rows, int& q, int& r, int& s, int& next) {
    if (code == kAppended && rows > tabelleState.total) {
        tabelle(kAppended, rows, r, s, next);
        return;
    }
    if (code == kRowCountChanged) resume_ = q;
    tabelle(kRowCountChanged, rows, r, s, next);
    tabelleState.marker = 0;
    s = 1;
    q = tabelleState.first + 1;
}

void RowTableChange::Resume(int& q, int s, int lastRow) {
    if (resume_ <= 0 || s != 2) return;
    const Tabelle& t = tabelleState;
    if (resume_ >= t.first + 1 && resume_ <= t.first + t.visible) q = std::min(resume_, lastRow);
    resume_ = 0;
}

}  // namespace vrako1
