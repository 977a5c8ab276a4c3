// Screen areas and small services of the mask engine shared by the field editors, lists and
// tables: window slots, pixel rectangles, field positions, cursor and character operations of
// the line editor, mouse movement and the waits.
#include "lib/maskui/screen_areas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/pulldown_list.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_setup.h"
#include "platform/window/clock.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"

namespace {

namespace kw = korvane::window;

// The rectangle image buffer: one at a time.
std::optional<kw::Image> rectangle;

// The last choice Vypis accepted; it holds the value to return once the caller's variable has been
// set to 0.
int storedChoice = 0;

}  // namespace

void savwin(int slot) { egawinf(1, slot); }
void reswin(int slot) { egawinf(2, slot); }

void DeleteWindowFile(int slot) { rt::delete_file("window" + std::to_string(slot) + ".tmp"); }

void Sarewin(int mode, int slot) {
    if (mode == 1) {
        savwin(slot);
    } else if (mode == 2) {
        // The slot is put back before its file is deleted. A mode other than 1 or 2 does nothing.
        reswin(slot);
        DeleteWindowFile(slot);
    }
}

void SaveScreenRect(int x1, int y1, int x2, int y2) {
    try {
        rectangle = kw::programWindow().surface().getImage(x1, y1, x2, y2);
    } catch (const std::bad_alloc&) {
        // Without memory for the new image the buffer is emptied, so that a later
        // RestoreScreenRect draws nothing instead of an older rectangle.
        rectangle.reset();
    }
}

void RestoreScreenRect(int x, int y, int action) {
    // The image serves one restore: the buffer is emptied at the end, and a second call without a
    // new save returns here.
    if (!rectangle) return;
    const kw::PutAction how = action == 1   ? kw::PutAction::And
                              : action == 2 ? kw::PutAction::Or
                              : action == 3 ? kw::PutAction::Xor
                                            : kw::PutAction::Copy;
    kw::programWindow().surface().putImage(x, y, *rectangle, how);
    rectangle.reset();
}

void MoveScreenRect(int x1, int y1, int x2, int y2, int w, int h, int action) {
    // Takes coordinates counted from 1 and passes them on counted from 0: x1 = 1 and w = 10 give
    // the corners 0 and 10. The source area is not cleared, and an image saved earlier in the
    // buffer is lost.
    SaveScreenRect(x1 - 1, y1 - 1, x1 + w - 1, y1 + h - 1);
    RestoreScreenRect(x2 - 1, y2 - 1, action);
}

void CopyScreenRect(int x, int y1, int y2, int w, int h) {
    SaveScreenRect(x, y1, x + w, y1 + h);
    RestoreScreenRect(x, y2, 0);
}

void ClearWord(short& word) { word = 0; }

void Savepos(int mode, int slot) {
    // Slots run from 1 to 5 and are stored from index 0; any other slot is ignored in both modes.
    if (slot < 1 || slot > 5) return;
    if (mode == 1) {
        maske.positionRows[slot - 1] = maske.inputRow;
        maske.positionCols[slot - 1] = maske.inputCol;
    } else if (mode == 2) {
        int v = 2;
        Lmgpma(1, 1, v);
        v = 0;
        Lmgpma(1, 3, v);
        Lmgpma(1, 4, v);
        Lmgpma(1, 5, v);
        // Set after the Lmgpma calls, so that the saved position is the one that stands at the
        // end.
        maske.inputRow = maske.positionRows[slot - 1];
        maske.inputCol = maske.positionCols[slot - 1];
    }
}

bool Irr(int a, int b) { return a == b; }

// Takes a choice once: with choice 2 it returns 2, sets choice to 0 and state to 2. The next call
// finds 0, returns 0 and leaves state alone.
int Vypis(int& choice, int& state) {
    if (choice < 1 || choice > 3) return 0;
    storedChoice = choice;
    choice = 0;
    state = 2;
    return storedChoice;
}

// Direction 1 goes right, 2 left. At the end of the text the cursor stays and endCode tells the
// caller to leave the field; in a list of type 4 this happens at every cursor position.
void Lmmocu(int direction, int length) {
    const bool multipleChoice = mpull.listType == 4;
    if (direction == 1) {
        if (mskcom.cursor >= length || multipleChoice)
            mskcom.endCode = 4;
        else
            ++mskcom.cursor;
    } else if (direction == 2) {
        // A cursor past the text counts as standing on the last character, so one step left takes
        // off 2: with length 5, cursor 6 goes to 4.
        if (mskcom.cursor <= 1 || multipleChoice)
            mskcom.endCode = 2;
        else
            mskcom.cursor -= mskcom.cursor > length ? 2 : 1;
    }
}

// The text is a blank-padded field of exactly length characters, changed in place without a
// closing zero. A refused operation beeps and returns before the redraw and the list matching.
void Lmzelb(int operation, char* text, int length) {
    if (length <= 0) return;
    const int cursor = std::clamp(mskcom.cursor, 1, length);
    switch (operation) {
        case 1:  // Insert
            // Inserting would push the last character out of the field, so it must be blank.
            if (text[length - 1] != ' ') {
                Belmsk(1);
                return;
            }
            // Runs from the end so that each character is copied before it is overwritten. "ABC  "
            // with the cursor on 2 becomes "A BC "; the cursor stays on the new blank.
            for (int i = length - 1; i >= cursor; --i) text[i] = text[i - 1];
            text[cursor - 1] = ' ';
            break;
        case 2:  // Delete
            for (int i = cursor - 1; i < length - 1; ++i) text[i] = text[i + 1];
            text[length - 1] = ' ';
            break;
        case 3:  // Backspace
            if (mskcom.cursor <= 1) {
                Belmsk(1);
                return;
            }
            // "ABCD" with the cursor on 3 becomes "ACD " and the cursor goes to 2.
            for (int i = cursor - 1; i < length; ++i) text[i - 1] = text[i];
            text[length - 1] = ' ';
            mskcom.cursor = cursor - 1;
            break;
        default:
            return;
    }
    Lmseti(mskcom.fieldRow, mskcom.fieldCol, text, length, MaskColour(5), MaskColour(6));
    // The field's list follows the changed text.
    if (fieldEdit.textFlag == 1) {
        int found = 0;
        Lmpuls(text, length, 0, found);
    } else {
        Lmpuln(text, length);
    }
}

namespace {

// The highlighted item drawn as when the mouse leaves it.
void TakeHighlightOff() {
    // Highlight 0 means no item. Items of a type 4 list and unselectable ones carry only a frame,
    // which is drawn over in colour 11; others are drawn raised again, except the current item,
    // which stays pressed.
    const int h = mpull.highlight;
    if (h < 1 || h > mpull.visible || h > kPullItems) return;
    if (mpull.listType == 4 || mpull.unselectable[h - 1] == 1)
        Lmeumr(mpull.itemRows[h - 1], mpull.itemCols[h - 1], mpull.width, 11, 1);
    else if (h != mpull.currentItem)
        DrawListItem(h, 0);
}

// A refilled item, raised or pressed; a pressed item of a single-choice list is the field's value.
void DrawRefilledItem(int i, const char* text, int length) {
    // Here the marks decide, and neither highlight nor currentItem is changed.
    if (mpull.listType == 4) {
        DrawListItem(i, mpull.marks[i - 1] != 0 && mpull.unselectable[i - 1] != 1 ? 1 : 0);
        return;
    }
    bool match = false;
    if (fieldEdit.textFlag == 1) {
        int found = 0;
        if (text != nullptr && length > 0) Lmpuls(text, length, i, found);
        match = found == 1;
    } else {
        // Codes are compared with a tolerance, not exactly: 2.0004 still matches 2.
        match = std::fabs(mpull.codes[i - 1] - static_cast<double>(mpull.listValue)) < 0.001;
    }
    DrawListItem(i, match ? 1 : 0);
    if (match) mpull.highlight = mpull.currentItem = i;
}

}  // namespace

// One scroll takes two calls. The first moves the rows that stay, changes mpull.first and sets
// scrollState (1 up, 2 down, 999 nothing left to scroll); the caller then refills the items from
// mpull.first, and the second draws the new rows and sets scrollState back to 0.
void Lmpscr(int n, char* text, int length) {
    if (mpull.scrollState > 0) {
        // Second phase: the caller has refilled the items; the new ones are drawn.
        if (mpull.scrollState != 999) {
            const int step = std::clamp(mpull.scrollStep, 0, std::min(mpull.visible, kPullItems));
            // After scrolling up the new items are at the top, otherwise at the bottom: with 8
            // visible and step 3, items 6 to 8.
            const int from = mpull.scrollState == 1 ? 1 : mpull.visible - step + 1;
            for (int i = from; i < from + step; ++i) DrawRefilledItem(i, text, length);
        }
        const bool drag = mpull.thumbDrag == 1;
        int button = 0;
        if (!drag) Lmtast(button);
        mpull.scrollState = 0;
        // After a step of several rows the call waits for the button to be released, so that one
        // press does not page again; a step of one row does not wait.
        if (!drag && mpull.scrollStep > 1)
            while (button != 0) Lmtast(button);
        return;
    }

    // First phase. 1. The click is taken as one on the scroll bar.
    const int keptCol = maske.clickCol;
    const int barCol = mpull.col + mpull.width;
    if (n > 0) {
        // A positive n forces the column onto the bar, but clickRow still decides between arrow,
        // track and thumb.
        if (mpull.listType == 4) TakeHighlightOff();
        maske.clickCol = barCol;
    }
    if (maske.clickCol >= barCol && maske.clickCol <= barCol + 2) {
        // 2. The click's pixel row against the thumb.
        const int y = maske.yExtent * maske.clickRow / std::max(1, maske.rows);
        const int lastRow = mpull.row + mpull.visible - 1;
        if (y > mpull.thumbBottom + 1 || maske.clickRow < mpull.row) {
            // Below the thumb: the down arrow on the last row, else the track.
            if (maske.clickRow >= mpull.row && maske.clickRow <= lastRow) {
                // Items below the visible ones: total 20, first 5 and visible 8 show items 5 to
                // 12, so 8 remain. The track then moves half a page, here 4, and never past the
                // end.
                const int remaining = mpull.total - mpull.first - mpull.visible + 1;
                int step = std::min(remaining, mpull.visible / 2);
                if (maske.clickRow == lastRow) step = n > 1 ? std::min(remaining, n) : 1;
                if (mpull.first > mpull.total - mpull.visible) {
                    mpull.scrollState = 999;
                } else {
                    // Must come before the rows are moved, or the highlight would travel along
                    // with the picture.
                    TakeHighlightOff();
                    mpull.scrollState = 2;
                    mpull.scrollStep = step;
                    mpull.first += step;
                    if (step < mpull.visible)
                        Lmscro(2, mpull.row + step, mpull.col, mpull.visible - step, mpull.width,
                               -step, 0);
                    // Item numbers count from the top visible row, so they shrink by the step; an
                    // item that has left the list becomes 0, none.
                    mpull.highlight = std::max(0, mpull.highlight - step);
                    mpull.currentItem = std::max(0, mpull.currentItem - step);
                    // Called after mpull.first has changed, because mode 0 places the thumb from
                    // the scroll state.
                    Lmscrb(0);
                }
            }
        } else if (y <= mpull.thumbTop) {
            // Above the thumb: the up arrow on the first row, else the track.
            int step = std::min(mpull.visible / 2, mpull.first - 1);
            if (maske.clickRow == mpull.row) step = n > 1 ? std::min(mpull.first - 1, n) : 1;
            if (mpull.first < 2) {
                mpull.scrollState = 999;
            } else {
                mpull.scrollState = 1;
                mpull.scrollStep = step;
                mpull.first -= step;
                if (step < mpull.visible)
                    Lmscro(2, mpull.row, mpull.col, mpull.visible - step, mpull.width, step, 0);
                // 0 stands for no item and must not be shifted into a valid number.
                if (mpull.highlight > 0) mpull.highlight += step;
                if (mpull.currentItem > 0) mpull.currentItem += step;
                if (mpull.highlight > mpull.visible) mpull.highlight = mpull.currentItem = 0;
                Lmscrb(0);
            }
        } else {
            // On the thumb: a drag starts.
            mpull.thumbDrag = 1;
            // scrollState is left alone here, so starting a drag calls for no refill and no second
            // phase.
            Lmscpf(7);
        }
    }
    // 3.
    if (n > 0) maske.clickCol = keptCol;
}

void Lmscpf(int colour) {
    // The grip in the middle of the thumb, in the two columns right of the items.
    int x1, x2, y1, y2;
    Lmxypi(mpull.col + mpull.width, 2, x1, x2, mpull.row, y1, y2);
    const int cx = (x1 + x2) / 2;
    const int cy = (mpull.thumbTop + mpull.thumbBottom) / 2;
    // The two arrows reach 5 pixels either side of the centre; a thumb no taller than a cell gets
    // a small box and a line instead.
    if (mpull.thumbBottom - mpull.thumbTop + 1 > kor_mqw.cellHeight) {
        // An up arrow above the centre and a down arrow below it.
        Lmline(cx - 3, cy - 2, cx, cy - 5, colour, 1);
        Lmline(cx, cy - 5, cx + 3, cy - 2, colour, 1);
        Lmline(cx - 3, cy - 2, cx + 3, cy - 2, colour, 1);
        Lmline(cx - 3, cy + 2, cx, cy + 5, colour, 1);
        Lmline(cx, cy + 5, cx + 3, cy + 2, colour, 1);
        Lmline(cx - 3, cy + 2, cx + 3, cy + 2, colour, 1);
    } else {
        eboxf(static_cast<std::int16_t>(cx - 2), static_cast<std::int16_t>(cy - 1),
              static_cast<std::int16_t>(cx + 2), static_cast<std::int16_t>(cy + 1),
              static_cast<std::int16_t>(MaskColour(colour)));
        Lmline(cx - 3, cy + 2, cx + 3, cy + 2, colour, 1);
    }
    maske.mouseMoved = 0;
}

void Lmdrag(int& dx, int& dy, int& buttons) {
    dx = dy = buttons = 0;
    if (maske.mouseFlag != 1) return;
    reamau(dx, dy, buttons);
    // The position is kept inside the mask area, while dx and dy return the unclamped movement.
    // Without a mouse all three results are 0.
    maske.mouseX = std::clamp(maske.mouseX + dx, maske.x0, maske.xExtent);
    maske.mouseY = std::clamp(maske.mouseY + dy, maske.y0, maske.yExtent);
    windowModule.lastMouseX = maske.mouseX;
    windowModule.lastMouseY = maske.mouseY;
}

// Only reads the stored row; nothing is moved.
int SetMouseCursorPos() { return maske.mouseY; }

void Lmtast(int& button) {
    Lmtime();
    int dx = 0, dy = 0;
    button = 0;
    if (maske.mouseFlag == 1) reamau(dx, dy, button);
    // A press first seen while mouseHeld is 0 is read up to five more times. If the button is
    // found up, the call ends with button 0 and mouseHeld unset; otherwise mouseHeld is set and
    // later calls return the button at once.
    if (button != 0 && maske.mouseHeld == 0) {
        for (int i = 0; i < 5; ++i) {
            wdelay(2);
            reamau(dx, dy, button);
            if (button == 0) return;
        }
        maske.mouseHeld = 1;
    }
}

// Counts whole clock seconds, so the wait can be almost a second shorter than s. s must be below
// 3600, since the difference within an hour never reaches that.
void wdelay(int s) {
    auto secondsInHour = [] {
        const kw::ClockTime t = kw::clockNow();
        return t.minute * 60 + t.second;
    };
    const int start = secondsInHour();
    for (;;) {
        int now = secondsInHour();
        // The hour has turned: start 3599 and now 1 give 3601, a difference of 2.
        if (now < start) now += 3600;
        if (now - start >= s) return;
        kw::clockSleep(std::chrono::milliseconds(50));
    }
}

// Starts again at 0 at midnight, so a difference taken across it is negative. 01:01:01.50 gives
// 3661.5.
double TimeOfDaySeconds() {
    const kw::ClockTime t = kw::clockNow();
    return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.hundredths / 100.0;
}
