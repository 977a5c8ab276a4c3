// Pull-down lists of mask fields. A list opens under (or beside) its field when the field is
// entered, follows the mouse and the typed text, scrolls with a thumb when it is longer than
// its window, and is closed and emptied when the field is left. Multiple-choice lists keep
// their check flags packed in the work area of `mpull`, where the programs read them.
#include "lib/maskui/pulldown_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/maskui/buttons.h"
#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/table_input.h"
#include "lib/maskui/window_procedures.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"

namespace {

bool Multiple() { return mpull.listType == 4; }
bool Scrolls() { return mpull.visible < mpull.total; }

// Places item i at (list column, list row + i - 1) unless the caller placed the items.
void PlaceItems() {
    if (mpull.fixedPositions == 1) return;
    for (int i = 0; i < mpull.visible && i < kPullItems; ++i) {
        mpull.itemCols[i] = mpull.col;
        mpull.itemRows[i] = mpull.row + i;
    }
}

// The mouse cell and pixel position onto the first cell of item i.
void MouseOnto(int i) {
    maske.clickRow = mpull.itemRows[i - 1];
    maske.clickCol = mpull.itemCols[i - 1];
    int x1, x2, y1, y2;
    Lmxypi(maske.clickCol, 1, x1, x2, maske.clickRow, y1, y2);
    maske.mouseX = x1;
    maske.mouseY = y1;
}

// True when an item of the list lies in cell (row, col).
bool ItemInCell(int row, int col) {
    for (int i = 1; i <= mpull.visible && i <= kPullItems; ++i)
        if (mpull.itemRows[i - 1] == row && col >= mpull.itemCols[i - 1] &&
            col <= mpull.itemCols[i - 1] + mpull.width - 1)
            return true;
    return false;
}

// The mouse cell and pixel position onto cell (row, col), or, where the list covers that cell
// (a list drawn over its own field), onto the nearest cell of the row beside the list: Enter
// then takes the field's text, not the item that happens to lie there.
void MouseOffTheItems(int row, int col) {
    if (row < 1 || col < 1) return;
    int c = col;
    for (int d = 1; ItemInCell(row, c) && d < 80; ++d) {
        if (col - d >= 1 && !ItemInCell(row, col - d)) {
            c = col - d;
        } else if (col + d <= 80 && !ItemInCell(row, col + d)) {
            c = col + d;
        }
    }
    maske.clickRow = row;
    maske.clickCol = c;
    int x1, x2, y1, y2;
    Lmxypi(c, 1, x1, x2, row, y1, y2);
    maske.mouseX = x1;
    maske.mouseY = y1;
}

// The mouse cell and pixel position onto the field's first cell (beside the list when that
// covers the field).
void MouseToField() { MouseOffTheItems(mskcom.fieldRow, mskcom.fieldCol); }

std::string Upper(const char* text, int n) {
    std::string s(text, static_cast<std::size_t>(std::max(0, n)));
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A matching item becomes the current-value item (0 when unselectable) and the mouse moves
// onto it; with none, a shown current-value item is drawn raised again and the mouse goes back
// to the field.
void TakeMatch(int found) {
    if (found > 0) {
        mpull.currentItem = mpull.unselectable[found - 1] == 1 ? 0 : found;
        MouseOnto(found);
    } else {
        if (mpull.currentItem > 0 && mpull.shown == 1) DrawListItem(mpull.currentItem, 0);
        mpull.currentItem = 0;
        MouseToField();
    }
    maske.mouseMoved = 1;
}

}  // namespace

namespace {

// The key part of item's label: its first position h and length len; false when it has none.
bool KeyPart(int item, int& h, int& len) {
    const int keyPlace =
        fieldEdit.textFlag == 1 ? static_cast<int>(mpull.codes[item - 1]) : mpull.marks[item - 1];
    h = keyPlace / 100;
    len = keyPlace % 100;
    return h > 0 && len > 0 && h - 1 + len <= kPullLabelLength;
}

}  // namespace

void DrawListItem(int item, int pressed) {
    if (item < 1 || item > mpull.visible || item > kPullItems) return;
    const int row = mpull.itemRows[item - 1], col = mpull.itemCols[item - 1];
    const int width = std::clamp(mpull.width, 1, kPullLabelLength);
    // An item that cannot be chosen is shown greyed, without its key letter, so that the user
    // sees why Enter or a click on it is refused.
    if (!pressed && mpull.unselectable[item - 1] == 1) {
        DrawGreyedButton(row, col, mpull.labels[item - 1], width, width);
        return;
    }
    if (pressed) {
        // The key part is left to Lmknos, which draws it inside the item in the key colour:
        // drawn here too, shifted as a pressed label is, a key in the last column would stand
        // half outside the item.
        char label[kPullLabelLength];
        std::memcpy(label, mpull.labels[item - 1], kPullLabelLength);
        int h = 0, len = 0;
        if (KeyPart(item, h, len)) std::memset(label + h - 1, ' ', static_cast<std::size_t>(len));
        Lmknoe(row, col, label, width, width);
    } else
        Lmknoa(row, col, mpull.labels[item - 1], width, width);
    Lmknos(item, pressed ? 0 : 1);
}

void Lmpula(int mode) {
    // 1. The first visible item as given (negative: a scroll position to restore).
    const int given = mpull.first;
    // 2. No list, or cells of the mask.
    if (mpull.listType < 1 || mpull.listType == 5) {
        if (mpull.listType == 5 && mode > 0) PlaceItems();
        return;
    }
    // 3. Close.
    if (mode == 0) {
        if (mpull.shown == 1) {
            if (mpull.savedType > 0)
                lmpacopd(1);
            else if (mpull.savedType == -4 && mpull.highlight > 0)
                Lmeumr(mpull.itemRows[mpull.highlight - 1], mpull.itemCols[mpull.highlight - 1],
                       mpull.width, 11, 1);
        }
        mpull.shown = 0;
        return;
    }
    // 4. Open.
    if (mode == 1) mpull.first = 1;
    mpull.visible = std::clamp(mpull.visible, 0, kPullItems);
    PlaceItems();
    lmpacopd(0);
    mpull.shown = 1;
    mpull.highlight = 0;
    mpull.scrollFlag = Scrolls() ? 1 : 0;
    if (!Scrolls() && Multiple() && mpull.savedType < 0 && mode == 1)
        Lmpged(1, 2, mpull.marks, mpull.visible);

    if (Multiple()) {
        // 5. Checked items pressed, the others raised.
        for (int i = 1; i <= mpull.visible; ++i) DrawListItem(i, mpull.marks[i - 1] != 0 ? 1 : 0);
        if (maske.mouseFlag != 1 && mpull.visible > 0) {
            int h = 1;
            if (mpull.unselectable[0] == 1) {
                int next = 0;
                Lmchkt(1, 1, next);
                h = next > 0 ? next : 1;
            }
            mpull.highlight = h;
            MouseOnto(h);
            if (mpull.unselectable[h - 1] != 1)
                Lmeumr(mpull.itemRows[h - 1], mpull.itemCols[h - 1], mpull.width, 13, 1);
        }
    } else {
        // 6. The item matching the field's value is drawn pressed.
        mpull.currentItem = 0;
        const float value = mpull.listValue;
        int lastMatch = 0;
        for (int i = 1; i <= mpull.visible; ++i) {
            const bool match = fieldEdit.textFlag == 1
                                   ? std::lround(value) == i
                                   : std::fabs(mpull.codes[i - 1] - value) < 0.0001;
            bool pressed = false;
            if (match) {
                lastMatch = i;
                const bool refused = (mpull.unselectable[i - 1] == 1 && fieldEdit.textFlag == 0) ||
                                     mpull.pickupPermission == 1;
                if (!refused) {
                    mpull.currentItem = i;
                    pressed = true;
                    mpull.listValue = static_cast<float>(mpull.codes[i - 1]);
                    if (maske.mouseFlag != 1) MouseOnto(i);
                }
            }
            DrawListItem(i, pressed ? 1 : 0);
        }
        mpull.highlight = lastMatch;
        if (mpull.pickupPermission != 1 && maske.mouseFlag == 1) {
            int found = 0, item = 0;
            Lmpulc(found, item);
            if (found == 1 && mskcom.fieldCol > 1)
                MouseOffTheItems(mskcom.fieldRow, mskcom.fieldCol - 1);
        }
    }

    // 7. The frame around the items.
    if (mpull.fixedPositions != 1 && mpull.visible > 0) {
        int x1, x2, y1, y2, u1, u2, v1, v2;
        const int cols = mpull.width + (Scrolls() ? 2 : 0);
        Lmxypi(mpull.itemCols[0], cols, x1, x2, mpull.itemRows[0], y1, y2);
        Lmxypi(mpull.itemCols[0], cols, u1, u2, mpull.itemRows[mpull.visible - 1], v1, v2);
        auto outline = [](int a, int b, int c, int d, int mc) {
            Lmline(a, b, c, b, mc, 1);
            Lmline(c, b, c, d, mc, 1);
            Lmline(c, d, a, d, mc, 1);
            Lmline(a, d, a, b, mc, 1);
        };
        outline(x1 - 2, y1 - 2, u2 + 2, v2 + 2, 2);
        Lmline(x1 - 1, y1 - 1, x1 - 1, v2, 2, 1);
        Lmline(x1 - 1, y1 - 1, u2, y1 - 1, 2, 1);
        outline(x1 - 3, y1 - 3, u2 + 3, v2 + 3, 1);
        outline(x1 - 4, y1 - 4, u2 + 4, v2 + 4, 1);
    }

    // 8. The scroll bar of a scrolling list.
    if (Scrolls() && mpull.visible > 0) {
        int thumb = mpull.row + 1;
        Lmbalk(0, thumb, mpull.col + mpull.width, mpull.row, mpull.row + mpull.visible - 1);
        Lmscrb(mode - 1);
        if (given < 0) {
            mpull.first = -given;
            const int keep = mpull.scrollState;
            mpull.scrollState = 2;
            Lmscrb(0);
            mpull.scrollState = 0;
            Lmscrb(0);
            mpull.scrollState = keep;
        }
    }
    // 9. Open.
    mpull.choiceState = 1;
    if (mpull.savedType == -4 && mode == 1) lmpacopd(0);
}

void Lmpull() {
    if (mpull.listType > 0) {
        mpull.listValue = 0;
        mpull.scrollFlag = 0;
        mpull.total = 0;
        mpull.choiceState = 0;
        for (int i = 0; i < mpull.visible && i < kPullItems; ++i) {
            mpull.unselectable[i] = 0;
            mpull.codes[i] = 0;
            std::memset(mpull.fieldTexts[i], ' ', kPullLabelLength);
            if (fieldEdit.textFlag == 0) mpull.marks[i] = 0;
        }
        if (Multiple()) Lmpge1(1, mpull.first, mpull.marks, mpull.visible);
        mpull.first = 1;
    }
    mpull.yesNo = 0;
    mpull.listType = 0;
    mpull.fixedPositions = 0;
    mpull.helpText = mpull.helpPicture = 0;
    mpull.pickupPermission = 0;
    loadMenu.bindPermission = 0;
    mpull.pickupWords[1] = mpull.pickupWords[2] = 0;
    std::memset(mpull.pickupSource, ' ', sizeof mpull.pickupSource);
    if (mpull.pickupWords[0] > 0) mpull.pickupWords[0] = 1;
    std::fill(std::begin(maske.filter), std::end(maske.filter), 255);
}

void lmpacopd(int mode) {
    if (mpull.fixedPositions == 1) {
        pacopy(mode == 0 ? 0 : 1);
    } else {
        const int left =
            std::max(kor_mqw.originX, kor_mqw.originX + (mpull.col - 2) * kor_mqw.cellWidth);
        const int top =
            std::max(kor_mqw.originY, kor_mqw.originY + (mpull.row - 2) * kor_mqw.cellHeight);
        const int right =
            std::min(kor_mqw.xpixels - 1, left + (mpull.width + 4) * kor_mqw.cellWidth);
        const int bottom =
            std::min(kor_mqw.ypixels - 1, top + (mpull.visible + 4) * kor_mqw.cellHeight);
        pdcopy(mode == 0 ? 0 : 1, left, top, right, bottom);
    }
    if (mode == 0) {
        maske.clockLast -= 1;
        Lmtime();
    }
}

void Lmpulc(int& found, int& item) {
    found = 0;
    item = 0;
    for (int i = 1; i <= mpull.visible && i <= kPullItems; ++i) {
        if (mpull.itemRows[i - 1] == maske.clickRow && maske.clickCol >= mpull.itemCols[i - 1] &&
            maske.clickCol <= mpull.itemCols[i - 1] + mpull.width - 1) {
            found = 1;
            item = i;
            return;
        }
    }
}

void Lmpulb() {
    if (mpull.choiceState <= 0 || mpull.listType < 1) return;
    int found = 0, item = 0;
    Lmpulc(found, item);
    const int old = mpull.highlight;
    if (mpull.choiceState == 2 && old > 0 && old != item) {
        mpull.choiceState = 1;
        if (Multiple() || mpull.unselectable[old - 1] == 1)
            Lmeumr(mpull.itemRows[old - 1], mpull.itemCols[old - 1], mpull.width, 11, 1);
        else
            DrawListItem(old, 0);
        if (item == 0 && !Multiple() && mpull.currentItem > 0) {
            DrawListItem(mpull.currentItem, 1);
            mpull.highlight = mpull.currentItem;
            return;
        }
    }
    if (item > 0 && mpull.choiceState == 1) {
        if (!Multiple() && old > 0 && old != item &&
            (old == mpull.currentItem || fieldEdit.scanCode != 0)) {
            DrawListItem(old, 0);
            fieldEdit.scanCode = 0;
        }
        if (mpull.unselectable[item - 1] != 1) {
            if (Multiple())
                Lmeumr(mpull.itemRows[item - 1], mpull.itemCols[item - 1], mpull.width, 13, 1);
            else
                DrawListItem(item, 1);
        }
        mpull.choiceState = 2;
    }
    mpull.highlight = item;
}

void Lmpuln(const char* text, int length) {
    if (mpull.listType < 1 || mpull.listType > 4) return;
    const std::string field(text, static_cast<std::size_t>(std::max(0, length)));
    double value = -1E20;
    if (field.find('.') == std::string::npos) {
        std::int64_t v = 0;
        if (rt::stripped(field).empty())
            v = 0;
        else if (rt::parse_integer(field, v) != 0)
            return;
        value = static_cast<double>(v);
    } else {
        double v = 0;
        if (rt::parse_real(field, v) == 0) value = v;
    }
    int found = 0;
    for (int i = 1; i <= mpull.visible && i <= kPullItems; ++i) {
        if (std::fabs(mpull.codes[i - 1] - value) < 0.001) {
            found = i;
            break;
        }
    }
    TakeMatch(found);
}

void Lmpuls(const char* text, int length, int item, int& found) {
    found = 0;
    if (mpull.listType < 1 || mpull.listType > 4) return;
    const int m = std::clamp(length, 0, kPullLabelLength);
    const std::string t = Upper(text, m);
    int k = m;
    while (k > 1 && t[static_cast<std::size_t>(k - 1)] == ' ') --k;
    if (k < 1) k = 1;
    // The item's key part (from position code div 100 of its label) begins with the text.
    auto byKey = [&](int i) {
        const long h = std::lround(mpull.codes[i - 1]) / 100;
        const std::string label = Upper(mpull.labels[i - 1], kPullLabelLength);
        return h >= 1 && h - 1 + k <= kPullLabelLength && m >= k &&
               label.compare(static_cast<std::size_t>(h - 1), static_cast<std::size_t>(k), t, 0,
                             static_cast<std::size_t>(k)) == 0;
    };
    // The item's label or field text begins with the whole field.
    auto byStart = [&](int i) {
        if (m == 0) return false;
        const std::string label = Upper(mpull.labels[i - 1], kPullLabelLength);
        const std::string second = Upper(mpull.fieldTexts[i - 1], kPullLabelLength);
        return label.compare(0, static_cast<std::size_t>(m), t) == 0 ||
               second.compare(0, static_cast<std::size_t>(m), t) == 0;
    };
    if (item > 0) {
        if (item <= mpull.visible && item <= kPullItems && (byKey(item) || byStart(item)))
            found = 1;
        return;
    }
    // A typed key letter chooses its item before a label that merely begins with that letter
    // ("S" is the key of "S beide Achsen", not the start of "Spiegelung an z-Achse").
    int hit = 0;
    const int n = std::min(mpull.visible, kPullItems);
    for (int i = 1; i <= n && hit == 0; ++i)
        if (byKey(i)) hit = i;
    for (int i = 1; i <= n && hit == 0; ++i)
        if (byStart(i)) hit = i;
    found = hit > 0 ? 1 : 0;
    TakeMatch(hit);
}

void Lmknos(int item, int raised) {
    if (item < 1 || item > mpull.visible || item > kPullItems) return;
    int h = 0, len = 0;
    if (!KeyPart(item, h, len)) return;
    const int row = mpull.itemRows[item - 1], col = mpull.itemCols[item - 1] + h - 1;
    int x1, x2, y1, y2;
    Lmxypi(col, len, x1, x2, row, y1, y2);
    const int bg = MaskColour(raised ? kButtonRaisedBackground : kButtonPressedBackground);
    eboxf(static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1 + 2),
          static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2 - 3),
          static_cast<std::int16_t>(bg));
    tcolor(static_cast<std::int16_t>(KeyLetterColour(!raised)), 0);
    const char* key = mpull.labels[item - 1] + h - 1;
    if (raised) {
        WriteItemText(static_cast<std::int16_t>(y1 + 3), static_cast<std::int16_t>(x1), key,
                      static_cast<std::int16_t>(len));
        Lmline(x1, y1 + 1, x2, y1 + 1, 10, 1);
        Lmline(x1, y2 - 2, x2, y2 - 2, 9, 1);
    } else {
        // Pressed, the key stands 3 pixels right of its cells, but never beyond the item's inner
        // edge: a key in the item's last column would be cut by the item's and the list's frame.
        int ix1, ix2, iy1, iy2;
        Lmxypi(mpull.itemCols[item - 1], std::clamp(mpull.width, 1, kPullLabelLength), ix1, ix2,
               row, iy1, iy2);
        const int x = std::max(x1, std::min(x1 + 3, ix2 - 1 - (x2 - x1)));
        WriteItemText(static_cast<std::int16_t>(y1 + 4), static_cast<std::int16_t>(x), key,
                      static_cast<std::int16_t>(len));
        Lmline(x1, y1 + 1, x2, y1 + 1, 9, 1);
    }
}

void Lmeumr(int row, int col, int length, int colour, int mode) {
    if (mode != 1) {
        if (row == 25) return;
        const int t = mpull.listType;
        if (t != 0 && t != 1 && t != 2 && t != 5) return;
        // A list at the field's own place covers the frame.
        if (t > 0 && mpull.col == mskcom.fieldCol && mpull.row == mskcom.fieldRow) return;
    }
    if (row < 1 || col < 1 || length < 1) return;
    int x1, x2, y1, y2;
    Lmxypi(col, length, x1, x2, row, y1, y2);
    const int w = std::abs(mode - 1);
    x1 = std::max(0, x1 - w);
    x2 = x2 + w;
    Lmline(x1, y1, x2, y1, colour, 1);
    Lmline(x2, y1, x2, y2, colour, 1);
    Lmline(x2, y2, x1, y2, colour, 1);
    Lmline(x1, y2, x1, y1, colour, 1);
}

void ListThumb(int first, int total, int visible, int height, int cellHeight, int& offset,
               int& length) {
    offset = length = 0;
    if (total <= 0) return;
    offset = static_cast<int>(static_cast<long long>(first - 1) * height / total);
    length = static_cast<int>(static_cast<long long>(height) * visible / total);
    if (length < cellHeight) {
        const int d = cellHeight - length;
        length += d;
        const int step = (total - visible + 1) / d;
        if (step > 0) offset -= first / step;
        offset = std::max(0, offset);
    }
}

void Lmscrb(int mode) {
    if (mpull.visible < 3) return;
    const int col = mpull.col + mpull.width;
    int x1, x2, top, y2, u1, u2, v1, bottom;
    Lmxypi(col, 2, x1, x2, mpull.row + 1, top, y2);
    Lmxypi(col, 2, u1, u2, mpull.row + mpull.visible - 2, v1, bottom);
    const int H = bottom - top + 1;
    if (mode == 0) {
        int offset = 0, length = 0;
        ListThumb(mpull.first, mpull.total, mpull.visible, H,
                  kor_mqw.ypixels / std::max(1, maske.rows), offset, length);
        const int newTop = top + 1 + offset;
        const int newBottom = std::min(bottom, newTop + length - 1);
        if (mpull.scrollState == 1 || mpull.scrollState == 2) {
            // The thumb moves; the uncovered track gets its colour again.
            eboxf(static_cast<std::int16_t>(x1 + 2), static_cast<std::int16_t>(top),
                  static_cast<std::int16_t>(x2 - 1), static_cast<std::int16_t>(bottom),
                  static_cast<std::int16_t>(MaskColour(9)));
        }
        mpull.thumbTop = newTop;
        mpull.thumbBottom = newBottom;
    }
    if (mpull.thumbBottom <= mpull.thumbTop) return;
    eboxf(static_cast<std::int16_t>(x1 + 2), static_cast<std::int16_t>(mpull.thumbTop),
          static_cast<std::int16_t>(x2 - 1), static_cast<std::int16_t>(mpull.thumbBottom),
          static_cast<std::int16_t>(MaskColour(7)));
    Lmline(x1 + 2, mpull.thumbTop, x2 - 1, mpull.thumbTop, 10, 1);
    Lmline(x1 + 2, mpull.thumbTop, x1 + 2, mpull.thumbBottom, 10, 1);
    Lmline(x1 + 2, mpull.thumbBottom, x2 - 1, mpull.thumbBottom, 9, 1);
    Lmline(x2 - 1, mpull.thumbTop, x2 - 1, mpull.thumbBottom, 9, 1);
}

void Lmpge1(int direction, int first, int* flags, int count) {
    if (mpull.listType != 4) return;
    for (int k = 1; k <= count; ++k) {
        const int g = first + k - 1;
        if (g < 1 || (g - 1) / 8 >= static_cast<int>(sizeof mpull.workArea)) continue;
        unsigned char& byte = mpull.workArea[(g - 1) / 8];
        const unsigned char bit = static_cast<unsigned char>(128 >> ((g - 1) % 8));
        if (direction == 1) {
            if (flags[k - 1] != 0)
                byte = static_cast<unsigned char>(byte | bit);
            else
                byte = static_cast<unsigned char>(byte & ~bit);
        } else if (direction == 2) {
            flags[k - 1] = (byte & bit) != 0 ? 1 : 0;
        }
    }
}

void Lmpged(int direction, int mode, int* flags, int count) {
    if (mode != 2 || (mpull.scrollState != 0 && mpull.scrollState != 1000)) return;
    const int keep = mpull.listType;
    mpull.listType = 4;
    if (direction == 1) {
        const int bytes = std::clamp((count + 7) / 8, 0, static_cast<int>(sizeof mpull.workArea));
        std::memset(mpull.workArea, 0, static_cast<std::size_t>(bytes));
        Lmpge1(1, 1, flags, count);
    } else if (direction == 2) {
        Lmpge1(2, 1, flags, count);
    }
    mpull.listType = keep;
}

void Lmchkt(int direction, int current, int& next) {
    const int count = mpull.visible;
    next = 0;
    if (count < 1) return;
    const bool scrolls = mpull.scrollFlag == 1;
    int i = current;
    for (int steps = 0; steps <= count + 1; ++steps) {
        i += direction;
        if (i > count || i < 1) {
            if (mpull.savedType > 0 && !scrolls) return;
            if (scrolls) {
                next = direction > 0 ? count : 1;
                return;
            }
            i = direction > 0 ? 1 : count;
        }
        if (i == current && steps > 0) {
            next = current;
            return;
        }
        if (mpull.unselectable[i - 1] != 1) {
            next = i;
            return;
        }
    }
}
