// The copy, delete and insert buttons under the row tables of the cuts and reinforcement steps,
// and the button test and mask-text reading both steps share.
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

}  // namespace vrako1
