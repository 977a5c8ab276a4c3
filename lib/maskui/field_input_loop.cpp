// The field input loop. Every wait for the user is the edit of one mask field: Strinp owns the
// cursor and the work text and reads event after event through Reakbd until an end key, and
// leaves the field end code in `mskcom` (0 accept, 1 next page, 2/6 previous field, 3 leave the
// mask, 4/7 next field, 5 previous page, 999 Tab or "+" in a numeric field).
//
// Design notes:
//  1. Exactly one field is edited at a time: Strinp sets `mskcom`'s field row, column and cursor
//     on entry, and every exit goes through step 12 (leaving the field), which redraws the field
//     in its normal colours and leaves one end code.
//  2. The driver state `maske.driverState` says why the field is entered: 1 by the mask's
//     order, 2 by a click or hotkey on another place (the field is passed over unless it is the
//     place chosen), 3 and 4 the copy of a field's text into another (take, then put).
//  3. The work text is the field's text while it is edited; the shown text stays the stored
//     value until the field is accepted, so a field left with Esc keeps what was shown.
//  4. Reakbd returns one key at a time; the clock is redrawn while it waits; a click outside the
//     field becomes a hotkey (step 9), a click on a list entry chooses it.
//  5. A negative end code of a key action means "stay in the field" (-1 cursor only, -2 keep
//     the edited state, others redraw); only end codes of 0 and above leave the field.
//  6. A scrolling list (mpull.scrollState) or a value pick-up refills the list and returns to
//     the event loop without leaving the field.
#include "lib/maskui/field_input_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "lib/maskui/event_poll.h"
#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/intermediate_save.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/value_pickup.h"
#include "lib/project/load_bindings.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/pulldown_list.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_procedures.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/load_bindings.h"
#include "platform/services/user.h"
#include "platform/window/program_window.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"


namespace {

// Scan codes of the keys the line editor acts on.
constexpr int kScanF1 = 59, kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75,
              kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82,
              kScanDel = 83, kScanCtrlRight = 116;

bool InField(int row, int col) {
    return row == mskcom.fieldRow && col >= fieldEdit.firstCol && col <= fieldEdit.lastCol;
}

int PassOverCode() { return mskcom.fieldRow == 25 && fieldEdit.firstCol == 76 ? 5 : 4; }

bool HasList() { return mpull.listType >= 1; }

// Menu item of the load-transfer command (Ctrl+L).
constexpr int kLoadTransferItem = 120;

// A numeric field whose caller allowed a binding to a load of another position.
bool FieldMayBindLoad() { return fieldEdit.textFlag == 0 && loadMenu.bindPermission == 1; }

void SwapPair() { std::swap(fieldEdit.pairFg, fieldEdit.pairBg); }

void DrawCursorCell(const char* text, int length) {
    if (length < 1) return;
    const int pos = std::clamp(mskcom.cursor, 1, length);
    Lmseti(-mskcom.fieldRow, fieldEdit.firstCol + pos - 1, text + pos - 1, 1,
           MaskColour(fieldEdit.pairBg), MaskColour(fieldEdit.pairFg));
}

// Sets the mouse cell and pixel position onto the first cell of item i.
void MouseOntoItem(int i) {
    maske.clickRow = mpull.itemRows[i - 1];
    maske.clickCol = mpull.itemCols[i - 1];
    int x1, x2, y1, y2;
    Lmxypi(maske.clickCol, 1, x1, x2, maske.clickRow, y1, y2);
    maske.mouseX = x1;
    maske.mouseY = y1;
    maske.mouseMoved = 1;
}

// Puts the clipboard text of a paste into the field.
void ApplyPaste(char* text, int length, char* buffer) {
    const std::string old(text, static_cast<std::size_t>(length));
    std::memset(text, ' ', static_cast<std::size_t>(length));
    buffer[80] = '\0';
    const int n = static_cast<int>(strnlen(buffer, 80));
    if (fieldEdit.textFlag == 1) {
        for (int i = 0; i < length && i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(buffer[i]);
            text[i] = c < ' ' ? ' ' : static_cast<char>(c);
        }
        return;
    }
    std::string number(buffer, static_cast<std::size_t>(n));
    char separator = '.';
    punkt_line(separator);
    if (separator != '.')
        for (char& c : number)
            if (c == separator) c = '.';
    double value = 0;
    const std::string format = rt::fixed(std::string_view(loadMenu.format, 8), 8);
    std::string shown;
    if (rt::parse_real(number, value) == 0) {
        const char kind = format.size() > 1 ? format[1] : ' ';
        if (kind == 'I' || kind == 'i')
            shown =
                rt::format_one(rt::stripped(format), static_cast<long long>(std::llround(value)));
        else
            shown = rt::format_one(rt::stripped(format), value);
    }
    if (shown.empty()) {
        std::memcpy(text, old.data(), static_cast<std::size_t>(length));
        return;
    }
    for (int i = 0; i < length && i < static_cast<int>(shown.size()); ++i) {
        const unsigned char c = static_cast<unsigned char>(shown[static_cast<std::size_t>(i)]);
        text[i] = c < ' ' ? ' ' : static_cast<char>(c);
    }
}

// The caller's notice of a greyed item chosen, see SetRefusedItemNotice.
RefusedItemNotice refusedItemNotice;

// The list choice of Enter or a click on item i. True when Reakbd returns (key set).
bool ChooseItem(int i, bool repeat, int& key, int character) {
    if (mpull.listType == 4) {
        if (mpull.unselectable[i - 1] != 1) {
            mpull.marks[i - 1] = std::abs(mpull.marks[i - 1] - 1);
            DrawListItem(i, mpull.marks[i - 1] == 0 ? 0 : 1);
            Lmeumr(mpull.itemRows[i - 1], mpull.itemCols[i - 1], mpull.width, 13, 1);
            mskcom.cursor = 1;
        }
        if (mpull.scrollFlag == 1 &&
            ((i == 1 && mpull.first > 1) ||
             (i == mpull.visible && mpull.first + mpull.visible - 1 < mpull.total))) {
            Lmpscr(1, nullptr, 0);
            key = 0;
            return true;
        }
        if (fieldEdit.mouseButton == 0) {
            int next = 0;
            Lmchkt(1, i, next);
            if (next > i) {
                mpull.highlight = next;
                MouseOntoItem(next);
                Lmpulb();
            }
        }
        if (mpull.savedType == 4 || mpull.savedType == -4) return false;
        key = character;
        return true;
    }
    if (mpull.unselectable[i - 1] != 1 && !repeat) {
        mpull.choiceState = -1;
        mpull.listValue = fieldEdit.textFlag == 1 ? static_cast<float>(i)
                                                  : static_cast<float>(mpull.codes[i - 1]);
        key = 13;
        return true;
    }
    // A greyed item is refused audibly, and its caller may say why.
    if (mpull.unselectable[i - 1] == 1 && !repeat) {
        Belmsk(1);
        if (refusedItemNotice) refusedItemNotice(i);
    }
    return false;
}

}  // namespace

RefusedItemNotice SetRefusedItemNotice(RefusedItemNotice notice) {
    std::swap(refusedItemNotice, notice);
    return notice;
}

void DrawFieldText(const char* text, int length, int how) {
    if (length < 1) return;
    if (how == kDrawEdited)
        Lmseti(-mskcom.fieldRow, fieldEdit.firstCol, text, length, MaskColour(fieldEdit.pairFg),
               MaskColour(fieldEdit.pairBg));
    else
        Lmseti(-mskcom.fieldRow, fieldEdit.firstCol, text, length, MaskColour(fieldEdit.pairBg),
               MaskColour(fieldEdit.pairFg));
}

void Strinp(int cursorCol, int fieldCol, char* work, const char* shown, int length, int row) {
    bool swapped = false, leftByStep8 = false, showList = true;
    int listMode = 1;
    fieldEdit.eventRead = 0;

    // 1. Entry.
    if (mpull.scrollState == 1 || mpull.scrollState == 2) goto cursor;
    if (mpull.scrollState > 0) goto event;
    std::memset(mpull.pickupMarker, ' ', sizeof mpull.pickupMarker);
    fieldEdit.firstCol = fieldCol;
    fieldEdit.lastCol = fieldCol + length - 1;
    mskcom.fieldRow = row;
    mskcom.fieldCol = fieldCol;
    mskcom.cursor = cursorCol - fieldCol + 1;
    fieldEdit.freshState = fieldEdit.freshState < 0 ? 2 : 1;
    if (length == 1) {
        SwapPair();
        swapped = true;
    }

    // 2. Pass-over test: a click or hotkey chose another place.
    if (!(maske.driverState < 2 || InField(maske.inputRow, maske.inputCol) ||
          (InField(maske.clickRow, maske.clickCol) && maske.hotkey <= 1))) {
        mskcom.endCode = PassOverCode();
        mpull.pickupPermission = 0;
        goto leave;
    }

    // 3. The copy buffer.
    if (maske.driverState == 3) {
        if (fieldEdit.copyLength > 0)
            Lmseti(-fieldEdit.copyRow, fieldEdit.copyCol, fieldEdit.copyText, fieldEdit.copyLength,
                   MaskColour(fieldEdit.pairBg), MaskColour(fieldEdit.pairFg));
        maske.inputRow = maske.clickRow;
        maske.inputCol = maske.clickCol;
        fieldEdit.copyLength = std::min(length, 80);
        std::memcpy(fieldEdit.copyText, shown, static_cast<std::size_t>(fieldEdit.copyLength));
        fieldEdit.copyIsText = fieldEdit.textFlag;
        fieldEdit.copyRow = row;
        fieldEdit.copyCol = fieldCol;
        maske.driverState = 4;
    } else if (maske.driverState == 4) {
        maske.driverState = 1;
        fieldEdit.freshState = -1;
        if (fieldEdit.copyIsText != fieldEdit.textFlag) {
            Belmsk(1);
        } else {
            std::memset(work, ' ', static_cast<std::size_t>(length));
            std::memcpy(work, fieldEdit.copyText,
                        static_cast<std::size_t>(std::min(length, fieldEdit.copyLength)));
            Lmpula(1);
            DrawFieldText(work, length, kDrawEdited);
            int found = 0;
            if (fieldEdit.textFlag == 1)
                Lmpuls(work, length, 0, found);
            else
                Lmpuln(work, length);
            goto cursor;
        }
    }

    // 4. Start.
    std::memcpy(work, shown, static_cast<std::size_t>(length));
    if (mpull.yesNo == 1 && maske.driverState == 2 && !InField(maske.inputRow, maske.inputCol)) {
        const int pos = std::clamp(mskcom.cursor, 1, length);
        work[pos - 1] = static_cast<char>(std::abs(work[pos - 1] - '1') + '0');
        maske.driverState = 1;
        mskcom.endCode = 0;
        goto leave;
    }
draw:
    if (showList) Lmpula(listMode);
    DrawFieldText(work, length, kDrawEdited);
    Lmeumr(row, fieldCol, length, 1, 0);

cursor:
    // 5. The cursor cell and the rules of the status line.
    mskcom.endCode = 0;
    if (mpull.listType != 2) DrawCursorCell(work, length);
    DrawStatusLineRules();

event:
    // 6. Menu states and the event.
    for (;;) {
        if (mpull.helpText != 0 || mpull.helpPicture != 0) EnableMenuEntry(1, 111);
        if (!HasList() && row != 25) {
            EnableMenuEntry(1, 109);
            if (!korvane::window::programWindow().clipboardText().empty()) EnableMenuEntry(1, 110);
        }
        // The load transfer is offered only in a numeric field that may be bound to a load.
        if (FieldMayBindLoad()) EnableMenuEntry(1, kLoadTransferItem);
        int key = 0;
        Reakbd(key, work, length);
        fieldEdit.character = key;
        fieldEdit.eventRead = 1;
        EnableMenuEntry(0, 111);
        EnableMenuEntry(0, 109);
        EnableMenuEntry(0, 110);
        EnableMenuEntry(0, kLoadTransferItem);

        // 7. A scrolling list asks to be refilled.
        if (mpull.scrollState > 0) {
            if (mpull.pickupPermission == 1) {
                int result = 0;
                Lmlast(work, length, result);
                continue;
            }
            return;
        }

        // 8. The key.
        maske.hotkey = 0;
    step8:
        if (maske.driverState > 1) {
            Lmpula(0);
            leftByStep8 = true;
            if (mskcom.endCode == 4) {
                DrawFieldText(shown, length, kDrawNormal);
                Lmeumr(row, fieldCol, length, 2, 0);
            }
            if (maske.driverState == 3) {
                fieldEdit.copyLength = std::min(length, 80);
                std::memcpy(fieldEdit.copyText, shown,
                            static_cast<std::size_t>(fieldEdit.copyLength));
                fieldEdit.copyIsText = fieldEdit.textFlag;
                fieldEdit.copyRow = row;
                fieldEdit.copyCol = fieldCol;
            }
            goto leave;
        }
        if (length >= 1) {
            const int pos = std::clamp(mskcom.cursor, 1, length);
            Lmseti(-row, fieldCol + pos - 1, work + pos - 1, 1, MaskColour(fieldEdit.pairFg),
                   MaskColour(fieldEdit.pairBg));
        }
        Lmeumr(row, fieldCol, length, 1, 0);
        if (fieldEdit.textFlag == 0 && fieldEdit.character == ',') fieldEdit.character = '.';
        Lmchkz(work, length);

        // 9. After the key action.
        if (mpull.scrollState > 0) {
            if (mpull.pickupPermission == 1) {
                int result = 0;
                Lmlast(work, length, result);
                continue;
            }
            return;
        }
        if (maske.hotkey >= 2) {
            maske.inputRow = row;
            maske.inputCol = fieldCol;
            maske.driverState = 2;
            mskcom.endCode = row == 25 ? 5 : 4;
            goto step8;
        }
        if (mskcom.endCode < 0) {
            if (mskcom.endCode != -2) fieldEdit.freshState = 2;
            if (mskcom.endCode == -1) goto cursor;
            showList = false;
            goto draw;
        }

        // 10. A value from another position.
    pickup:
        if (mpull.pickupPermission == 1 && mskcom.endCode == 0) {
            if (mpull.pickupMarker[0] == 'L' && mpull.pickupMarker[1] == 'L')
                std::memset(mpull.pickupMarker, ' ', sizeof mpull.pickupMarker);
            int result = 0;
            Lmlast(work, length, result);
            if (result == 2) listMode = 2;
            if (result > 0) {
                showList = true;
                goto draw;
            }
            mskcom.endCode = 0;
        }
        if (mskcom.endCode < 1000) goto leave;

        // 11. A typed character.
        {
            const char c = static_cast<char>(fieldEdit.character);
            if (fieldEdit.textFlag == 0) {
                if (c == ' ') {
                    Actbla(work, length, mskcom.cursor);
                    goto cursor;
                }
                if (mpull.pickupPermission != 1) {
                    int refused = 0;
                    Chknum(refused);
                    if (refused != 0) goto cursor;
                }
                if (mpull.listType == 3) {
                    bool matches = false;
                    for (int i = 1; i <= mpull.visible && i <= kPullItems; ++i)
                        if (mpull.unselectable[i - 1] != 1 &&
                            std::lround(mpull.codes[i - 1]) == fieldEdit.character - '0')
                            matches = true;
                    if (!matches) goto cursor;
                }
            }
            if (fieldEdit.freshState == 1) {
                if (fieldEdit.textFlag == 0) {
                    Actbla(work, length, 1);
                } else {
                    if (length > 1)
                        std::memset(work + 1, ' ', static_cast<std::size_t>(length - 1));
                    DrawFieldText(work, length, kDrawEdited);
                }
                fieldEdit.freshState = 2;
            }
            Actcha(work, length);
            int found = 0;
            if (fieldEdit.textFlag == 1)
                Lmpuls(work, length, 0, found);
            else
                Lmpuln(work, length);
            Lmpulb();
            if (mpull.pickupPermission == 1 &&
                (fieldEdit.character == 'L' || fieldEdit.character == 'l')) {
                mskcom.endCode = 0;
                goto pickup;
            }
            if (mpull.listType == 3) {
                mskcom.endCode = 0;
                goto leave;
            }
            goto cursor;
        }
    }

leave:
    // 12. Leaving the field.
    if (!leftByStep8) Lmpula(0);
    if (mpull.savedType < 0 && mpull.listType == 4 && mskcom.endCode != 0 &&
        fieldEdit.eventRead == 1)
        lmpacopd(1);
    Lmeumr(row, fieldCol, length, 2, 0);
    if (swapped) SwapPair();
    if (maske.driverState == 1) fieldEdit.freshState = 0;
}

void Reakbd(int& key, char* text, int length) {
    // 1. Keyboard input; the field text goes into the event buffer for a copy.
    maske.driverState = 1;
    if (mpull.thumbDrag != 1) maske.lastMouseY = -1;
    char buffer[81];
    std::memset(buffer, ' ', 80);
    std::memcpy(buffer, text, static_cast<std::size_t>(std::clamp(length, 0, 80)));
    buffer[std::clamp(length, 0, 80)] = '\0';
    buffer[80] = '\0';
    const bool multiple = mpull.listType == 4 || mpull.scrollFlag == 1;
    maske.inputCol = fieldEdit.firstCol;
    maske.inputRow = mskcom.fieldRow;

    for (;;) {
        // 2. The clock.
        Lmtime();
        // 3. One event.
        int scan = 0, character = 0, code = 0;
        if (!(mpull.thumbDrag != 1 && multiple && mpull.choiceState == 2 &&
              mpull.scrollState > 0)) {
            PollWindowEvent(scan, character, code, buffer);
            switch (code) {
                case kEventTimer:
                    continue;
                case kEventSave:
                    Ippa();
                    PositionBindData(3);
                    continue;
                case kEventProjectChosen:
                    kor_mqw.projectChanged = 1;
                    code = 1;
                    character = scan != 0 ? scan : 27;
                    break;
                case kEventLoadChosen:
                case kEventLoadTyped:
                    // A field that cannot be bound lets the load go by (the command is greyed
                    // there; a load that arrives all the same is not this field's).
                    if (!FieldMayBindLoad()) continue;
                    loadTransferWords.fieldLoadNumber = code == kEventLoadChosen ? 1 : -1;
                    loadMenu.loadNumber = loadTransferWords.fieldLoadNumber;
                    code = 1;
                    character = 13;
                    break;
                case kEventPaste:
                    ApplyPaste(text, length, buffer);
                    code = 1;
                    scan = 13;
                    character = 13;
                    break;
                case kEventCharacter:
                    // The close box and the menu's End command send the end request as a
                    // character event without a character: it ends the field as Esc does.
                    if (character == 0 && scan == 27) character = 27;
                    break;
                default:
                    break;
            }
        }

        // 4. A key.
        if (code > 0 && code != kEventMouse && mpull.scrollState == 0 && mpull.thumbDrag != 1) {
            fieldEdit.scanCode = scan;
            key = code == 1 ? character : 0;
            if (key != 13 || !HasList()) return;
            int found = 0, item = 0;
            if (mpull.listType != 5) Lmpulc(found, item);
            if (found == 0) return;
            fieldEdit.mouseButton = 0;
            if (ChooseItem(item, false, key, 13)) return;
            continue;
        }

        // 5. The mouse.
        int button = 0;
        bool moved = false;
        if (code == kEventMouse && maske.mouseFlag == 1) {
            int x = 0, y = 0;
            GetMouseEvent(x, y, button);
            // A button let go is no move of the mouse: the release of the click that opened
            // a list at the place of its field does not take the highlight onto the item that
            // now lies under it (the list opened with the mouse moved off its items).
            const bool release = button == 0;
            if (button < 0) button = 0;
            moved = !release && (x != maske.mouseX || y != maske.mouseY);
            maske.mouseX = x;
            maske.mouseY = y;
        }
        fieldEdit.mouseButton = button;
        const bool repeat = button == fieldEdit.previousButton;
        fieldEdit.previousButton = button;
        if (repeat && button != 0 && mpull.listType != 4 && mpull.scrollFlag != 1) continue;
        if (button == 0) {
            // a. The button is up: a thumb drag ends, the mouse on the middle of the thumb.
            if (mpull.thumbDrag == 1) {
                Lmscpf(2);
                maske.mouseY = (mpull.thumbTop + mpull.thumbBottom) / 2;
            }
            mpull.thumbDrag = 0;
            if (!moved) continue;
        }
        // b. The mouse cell.
        maske.mouseX = std::clamp(maske.mouseX, maske.x0, maske.x0 + maske.xExtent);
        maske.mouseY = std::clamp(maske.mouseY, maske.y0, maske.y0 + maske.yExtent);
        maske.clickRow = static_cast<int>(
            static_cast<double>(maske.rows) * (maske.mouseY - maske.y0) / (maske.yExtent + 1) + 1);
        maske.clickCol =
            static_cast<int>(80.0 * (maske.mouseX - maske.x0) / (maske.xExtent + 1) + 1);
        // c. A dragged thumb scrolls the list by the pixels the mouse moved, through the arrow
        // of its direction, at most a window at a time.
        if (mpull.thumbDrag == 1) {
            if (maske.lastMouseY < 0) maske.lastMouseY = maske.mouseY;
            const int pixels = maske.mouseY - maske.lastMouseY;
            maske.lastMouseY = maske.mouseY;
            if (pixels == 0) continue;
            const int keptRow = maske.clickRow, keptY = maske.mouseY;
            maske.clickRow = pixels < 0 ? mpull.row : mpull.row + mpull.visible - 1;
            Lmpscr(std::min(std::abs(pixels), mpull.visible), text, length);
            maske.clickRow = keptRow;
            maske.mouseY = keptY;
            if (mpull.scrollState == 999) Lmpscr(1, text, length);
            if (mpull.scrollState > 0) return;
            continue;
        }
        // d. The scroll bar of a scrolling list.
        if ((button == 1 && mpull.scrollFlag == 1) || mpull.scrollState > 0) {
            Lmpscr(1, text, length);
            if (mpull.thumbDrag == 1) continue;
            // An arrow at the end of the list moves nothing and leaves nothing to refill: the
            // scroll ends here and the field goes on waiting, instead of ending as accepted.
            if (mpull.scrollState == 999) {
                Lmpscr(1, text, length);
                continue;
            }
            if (mpull.scrollState > 0) return;
        }
        // e. The highlight follows the mouse.
        int found = 0, item = 0;
        Lmpulc(found, item);
        if (!(mpull.listType == 4 && repeat && button != 0 && item == mpull.highlight)) Lmpulb();
        if (button == 0) continue;
        // f. The status line.
        if (maske.clickRow == 25) {
            if (repeat) continue;
            if (maske.clickCol >= 1 && maske.clickCol <= 10) {
                maske.clockMode = std::abs(maske.clockMode - 1);
                maske.clockLast = -1000;
                continue;
            }
            if (maske.clickCol >= 71 && maske.clickCol <= 75) {
                fieldEdit.scanCode = 73;
                key = 0;
                return;
            }
            if (maske.clickCol >= 76 && maske.clickCol <= 80) {
                mskcom.endCode = 1;
                maske.driverState = 2;
                key = 0;
                return;
            }
            continue;
        }
        // g. A click on an item of the open list.
        if (found == 1 && mpull.choiceState > 0 && (mpull.listType != 4 || button == 1)) {
            if (mpull.listType == 4 && repeat) continue;
            if (ChooseItem(item, repeat, key, 0)) return;
            continue;
        }
        // h. Any other click.
        if (button >= 2 && button <= 4) {
            key = 13;
            return;
        }
        if (button < 30) {
            maske.driverState = 2;
            mskcom.endCode = PassOverCode();
            key = 0;
            return;
        }
    }
}

void Lmchkz(char* text, int length) {
    mskcom.endCode = -1;
    loadMenu.tabFlag = 0;
    int k = fieldEdit.character;
    if (k == 0) {
        k = fieldEdit.scanCode;
        if ((k >= 16 && k <= 25) || (k >= 30 && k <= 38) || (k >= 44 && k <= 50) ||
            (k >= 120 && k <= 130)) {
            maske.hotkey = k;
            return;
        }
        maske.hotkey = 1;
    } else {
        maske.hotkey = 0;
    }
    const bool extended = fieldEdit.character == 0;
    const int upCode = 2 + 4 * fieldEdit.mode, downCode = 4 + 3 * fieldEdit.mode;

    // Up and Down move the highlight of an open list (types 1 to 4).
    auto moveHighlight = [&](int direction) {
        const bool listTakes =
            mpull.listType >= 1 && mpull.listType <= 4 &&
            (direction < 0 ? (mpull.highlight > 0 || mpull.savedType < 0 || mpull.scrollFlag == 1)
                           : ((mpull.highlight < mpull.visible) || mpull.savedType < 0 ||
                              mpull.scrollFlag == 1));
        const int endCode = direction < 0 ? upCode : downCode;
        if (!listTakes) {
            mskcom.endCode = endCode;
            return;
        }
        const int from = mpull.highlight;
        int next = 0;
        Lmchkt(direction, from, next);
        if (next == 0) {
            mskcom.endCode = endCode;
            return;
        }
        const bool atEnd = direction < 0 ? from == 1 : from == mpull.visible;
        if (atEnd) {
            if (mpull.scrollFlag != 1 && mpull.savedType < 0) {
                // wraps below
            } else if (mpull.scrollFlag == 1) {
                const bool windowAtEnd = direction < 0
                                             ? mpull.first <= 1
                                             : mpull.first + mpull.visible - 1 >= mpull.total;
                if (!windowAtEnd) {
                    // The scroll routine reads the arrow from the mouse row: the end item's row.
                    MouseOntoItem(from);
                    Lmpscr(1, text, length);
                    return;
                }
                if (next != from) {
                    if (mpull.savedType >= 0) {
                        mskcom.endCode = endCode;
                        return;
                    }
                    Belmsk(1);
                    if (mpull.listType == 4)
                        Lmeumr(mpull.itemRows[from - 1], mpull.itemCols[from - 1], mpull.width, 13,
                               1);
                    return;
                }
            }
        }
        MouseOntoItem(next);
        Lmpulb();
    };

    if (!extended && k == 13) {
        mskcom.endCode = 0;
    } else if (extended && k == kScanRight) {
        Lmmocu(1, length);
    } else if (extended && k == kScanLeft) {
        Lmmocu(2, length);
        if (mskcom.endCode == 2) mskcom.endCode = upCode;
    } else if (extended && k == kScanIns) {
        Lmzelb(1, text, length);
    } else if (extended && k == kScanDel) {
        Lmzelb(2, text, length);
    } else if (!extended && k == 8) {
        if (mskcom.cursor > length) mskcom.cursor = length + 1;
        Lmzelb(3, text, length);
    } else if (extended && k == kScanPgDn) {
        mskcom.endCode = 1;
    } else if (extended && k == kScanUp) {
        if (mpull.listType == 5 || !HasList())
            mskcom.endCode = upCode;
        else
            moveHighlight(-1);
    } else if (extended && k == kScanDown) {
        if (mpull.listType == 5 || !HasList())
            mskcom.endCode = downCode;
        else
            moveHighlight(1);
    } else if (!extended && k == 27) {
        mskcom.endCode = 3;
        if (mpull.listType == 4 && fieldEdit.mouseButton == 0) {
            mskcom.endCode = 0;
            if (mpull.highlight > 0)
                Lmeumr(mpull.itemRows[mpull.highlight - 1], mpull.itemCols[mpull.highlight - 1],
                       mpull.width, 11, 1);
            mpull.highlight = 0;
        }
    } else if (extended && k == kScanHome) {
        mskcom.cursor = 1;
    } else if (extended && k == kScanEnd) {
        mskcom.cursor = length;
    } else if (extended && k == kScanCtrlRight && fieldEdit.textFlag == 1) {
        mskcom.cursor = std::min(length, static_cast<int>(rt::trimmed_length(std::string_view(
                                             text, static_cast<std::size_t>(length)))) +
                                             1);
    } else if (extended && k == kScanPgUp) {
        mskcom.endCode = 5;
    } else if ((!extended && k == '+' && fieldEdit.textFlag == 0) || k == 9) {
        // Tab comes as a key without a character whose code word is 9.
        mskcom.endCode = 999;
        loadMenu.tabFlag = 1;
    } else if (extended && k == kScanF1) {
        if (mpull.helpText != 0 || mpull.helpPicture != 0) Lmhelp(-1);
        mskcom.endCode = -2;
    } else if (extended || mpull.listType == 2) {
        Belmsk(1);
    } else {
        mskcom.endCode = 1000;
    }
}

void Actcha(char* text, int length) {
    if (length < 1) return;
    const char c = static_cast<char>(fieldEdit.character);
    if (fieldEdit.textFlag == 0 && mskcom.cursor > length) {
        // Entry from the right.
        if (text[0] != ' ') {
            if (length > 1 && !HasList()) Belmsk(1);
        } else if (text[length - 1] != ' ') {
            std::memmove(text, text + 1, static_cast<std::size_t>(length - 1));
        }
        text[length - 1] = c;
    } else if (fieldEdit.textFlag == 0) {
        const int pos = std::max(1, mskcom.cursor);
        text[pos - 1] = c;
        ++mskcom.cursor;
    } else {
        const int pos = std::clamp(mskcom.cursor, 1, length);
        text[pos - 1] = c;
        if (mskcom.cursor >= length) {
            mskcom.cursor = length;
            if (length > 1 && !HasList()) Belmsk(1);
        } else {
            ++mskcom.cursor;
        }
    }
    DrawFieldText(text, length, kDrawEdited);
}

void Chknum(int& result) {
    int c = fieldEdit.character;
    result = 0;
    if (mpull.yesNo == 1) {
        if (c == 'J' || c == 'j')
            c = '1';
        else if (c == 'N' || c == 'n')
            c = '0';
        fieldEdit.character = c;
        if (c == '0' || c == '1') return;
        Belmsk(1);
        result = 1;
        return;
    }
    if (c == ',') c = '.';
    fieldEdit.character = c;
    if (std::strchr("0123456789+-eE", c) != nullptr && c != 0) return;
    if (c == '.' && fieldEdit.integerFlag == 0) return;
    Belmsk(1);
    result = 1;
}

void Actbla(char* text, int length, int position) {
    if (length < 1) return;
    const int n = std::clamp(position - 1, 0, length - 1);
    std::string moved(text, static_cast<std::size_t>(n));
    std::memset(text, ' ', static_cast<std::size_t>(length));
    std::memcpy(text + length - n, moved.data(), static_cast<std::size_t>(n));
    DrawFieldText(text, length, kDrawEdited);
    mskcom.cursor = length + 1;
}
