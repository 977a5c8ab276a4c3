// Mask screen elements: texts, fields, frames and buttons on the cells of the mask, the state
// accessor of the mask engine, the wait for a key or click and the program-type filter.
#include "lib/maskui/mask_elements.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/maskui/box_lines.h"
#include "lib/maskui/buttons.h"
#include "lib/maskui/event_poll.h"
#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_procedures.h"
#include "lib/maskui/window_setup.h"
#include "platform/services/messages.h"
#include "platform/window/clock.h"
#include "platform/window/program_window.h"
#include "runtime/format.h"
#include "runtime/program_end.h"

namespace {

// For a key position p (1 to 50) the character of the key.
constexpr char kHotkeyLayout[] = "1234567890\xE1....QWERTYUIOP....ASDFGHJKL.....ZXCVBNM";
static_assert(sizeof kHotkeyLayout == 51);

NumberFieldEditor& NumberEditor() {
    static NumberFieldEditor editor;
    return editor;
}

TextFieldEditor& TextEditor() {
    static TextFieldEditor editor;
    return editor;
}

// The cell box of a block: X1, X2 of its first row, Y1 of its first and Y2 of its last row.
void CellBox(int row, int col, int nrows, int ncols, int& X1, int& Y1, int& X2, int& Y2) {
    int y1, y2;
    Lmxypi(col, ncols, X1, X2, row, Y1, y2);
    int xa, xb;
    Lmxypi(col, ncols, xa, xb, row + nrows - 1, y1, Y2);
}

}  // namespace

void SetFieldEditors(NumberFieldEditor number, TextFieldEditor text) {
    NumberEditor() = std::move(number);
    TextEditor() = std::move(text);
}

void Fnw(int col, int row, int len, const char* text) {
    SelectMaskFont(1);
    if (kor_mqw.boxLines != 1) {
        Lmseti(-row, col, text, len, MaskColour(1), MaskColour(2));
    } else {
        // Runs of ordinary characters as text, each box-drawing character as lines.
        int start = 0;
        for (int i = 0; i <= len; ++i) {
            const unsigned char c = i < len ? static_cast<unsigned char>(text[i]) : 0;
            const bool box = i < len && c >= 179 && c <= 218;
            if (i == len || box) {
                if (i > start)
                    Lmseti(-row, col + start, text + start, i - start, MaskColour(1),
                           MaskColour(2));
                if (box) {
                    Lmseti(-row, col + i, " ", 1, MaskColour(1), MaskColour(2));
                    ciarka(row, col + i, c);
                    // The text of the screen still holds the character.
                    korvane::window::programWindow().surface().setShadowText(
                        row, col + i, std::string(1, static_cast<char>(c)), MaskColour(1),
                        MaskColour(2));
                }
                start = i + 1;
            }
        }
    }
    SelectMaskFont(2);
}

std::string FieldFormat(const char* templ, int n) {
    // A template wider than four characters ("F11.2") keeps all of them: cut to four it would
    // leave a format without decimals ("F11."), which no value can be entered in.
    std::string format;
    if (n >= 1 && templ[n - 1] == '0' && (n <= 4 || templ[n - 2] == '.')) {
        format = "I";
        for (int i = 2; i <= n - 2; ++i) format += templ[i - 1];
    } else {
        format = "F";
        for (int i = 2; i <= n; ++i) format += templ[i - 1];
    }
    return format;
}

void Fne(int row, int col, int n, char* templ, float& value, char kind, int a7, const char* c8,
         int& code, int pass, int a11, const char* c12) {
    if (kind == 'N') {
        const std::string format = FieldFormat(templ, n);
        if (NumberEditor()) {
            NumberEditor()(row, col, value, format, a7, code, pass, a11, -1.2E38f, 1.2E38f);
            return;
        }
        // No number editor: the field is shown and passed over.
        std::string text = rt::format_one("(" + format + ")", static_cast<double>(value));
        if (text.empty()) text = " ";
        Lmseti(row, col, text.c_str(), static_cast<int>(text.size()), MaskColour(4), MaskColour(5));
        code = 4;
        return;
    }
    EditTextField(row, col, n, templ, c8, code, pass, c12);
}

void EditTextField(int row, int col, int n, char* text, const char* c8, int& code, int pass,
                   const char* c12) {
    if (TextEditor()) {
        TextEditor()(row, col, n, text, c8, code, pass, c12);
        return;
    }
    Lmseti(row, col, text, n, MaskColour(4), MaskColour(5));
    code = 4;
}

void Lmgpma(int mode, int selector, int& value) {
    const bool set = mode == 1;
    switch (selector) {
        case 1:
            if (set)
                maske.driverState = value;
            else
                value = maske.driverState;
            return;
        case 2:
            if (!set) value = 0;
            return;
        case 3:
            if (set)
                maske.clickRow = value;
            else
                value = maske.clickRow;
            return;
        case 4:
            if (set)
                maske.clickCol = value;
            else
                value = maske.clickCol;
            return;
        case 5:
            if (set) {
                maske.clockMode = value;
                maske.clockLast = -1000;
                Lmtime();
            } else {
                value = maske.clockMode;
            }
            return;
        case 6:
            if (set)
                maske.inputRow = value;
            else
                value = maske.inputRow;
            return;
        case 7:
            if (set)
                maske.inputCol = value;
            else
                value = maske.inputCol;
            return;
        case 8:
            if (set)
                maske.statusLineState = value;
            else
                value = maske.statusLineState;
            return;
        case 9:
            if (set)
                maske.mouseX = value;
            else
                value = maske.mouseX;
            return;
        case 10:
            if (set)
                maske.mouseY = value;
            else
                value = maske.mouseY;
            return;
        default:
            if (!set && selector >= 101 && selector <= 119) value = MaskColour(selector - 100);
            return;
    }
}

int Lmstrl(int n, const char* text) {
    int len = n;
    while (len > 0 && text[len - 1] == ' ') --len;
    return len > 0 ? len : 1;
}

void Lmfill(int row, int col, int nrows, int ncols, int mc) {
    int X1, Y1, X2, Y2;
    CellBox(row, col, nrows, ncols, X1, Y1, X2, Y2);
    const int xmax = kor_mqw.xpixels - 1, ymax = kor_mqw.ypixels - 1;
    auto clamp = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };
    eboxf(clamp(X1, xmax), clamp(Y1, ymax), clamp(X2, xmax), clamp(Y2, ymax), MaskColour(mc));
}

void Lmumra(int row1, int col1, int row2, int col2, int dx1, int dy1, int dx2, int dy2, int mc,
            int mode) {
    const int R = maske.rows > 0 ? maske.rows : 25;
    auto centre = [&](int row, int col, int& x, int& y) {
        int x1, x2, y1, y2;
        Lmxypi(col, 1, x1, x2, row, y1, y2);
        x = x1 + (maske.xExtent + 1) / 160;
        y = y1 + (maske.yExtent + 1) / R / 2 - 1;
    };
    int xa, ya, xb, yb;
    centre(row1, col1, xa, ya);
    centre(row2, col2, xb, yb);
    xa += dx1;
    ya += dy1;
    xb += dx2;
    yb += dy2;
    if (mode <= 0)
        eboxf(xa, ya, xb, yb, MaskColour(mc));
    else if (mode == 1)
        Lmline(xa, ya, xb, yb, mc, 1);
    else
        Lmline(xa, ya, xb, yb, mc, 0);
}

void Lmphel(int row, int col, int nrows, int ncols, int nofill) {
    int X1, Y1, X2, Y2;
    CellBox(row, col, nrows, ncols, X1, Y1, X2, Y2);
    if (!nofill) eboxf(X1, Y1, X2, Y2, MaskColour(18));
    Lmline(X1, Y2, X2 - 1, Y2, 9, 1);
    Lmline(X1 + 1, Y2 - 1, X2 - 1, Y2 - 1, 9, 1);
    Lmline(X2, Y1, X2, Y2, 9, 1);
    Lmline(X2 - 1, Y1, X2 - 1, Y2, 9, 1);
    Lmline(X1, Y1, X2 - 1, Y1, 10, 1);
    Lmline(X1, Y1, X1, Y2 - 1, 10, 1);
    Lmline(X1 - 1, Y1 - 1, X2 + 1, Y2 + 1, 2, 0);
}

void Lmfens(int row, int col, int nrows, int ncols) {
    int X1, Y1, X2, Y2;
    CellBox(row, col, nrows, ncols, X1, Y1, X2, Y2);
    const int cw = kor_mqw.cellWidth, ch = kor_mqw.cellHeight;
    eboxf(X2, Y1 + ch / 2, X2 + cw, Y2 + 9, MaskColour(9));
    eboxf(X1 + cw, Y2, X2 + cw, Y2 + 9, MaskColour(9));
    eboxf(X1, Y1, X2, Y2, MaskColour(2));
    Lmline(X1, Y1, X2, Y2, 10, 0);
    Lmline(X2, Y1, X2, Y2, 9, 1);
    Lmline(X1, Y2, X2, Y2, 9, 1);
    Lmline(X1 + 4, Y1 + 4, X2 - 4, Y2 - 4, 9, 0);
    Lmline(X2 - 4, Y1 + 4, X2 - 4, Y2 - 4, 10, 1);
    Lmline(X1 + 4, Y2 - 4, X2 - 4, Y2 - 4, 10, 1);
}

void Lmtief(int row, int col, int len, const char* text) {
    int X1, Y1, X2, Y2;
    Lmxypi(col, len, X1, X2, row, Y1, Y2);
    eboxf(X1, Y1, X2, Y2, MaskColour(8));
    tcolor(MaskColour(7), 0);
    if (len == 2 && text[1] == ' ')
        outte68x(Y1 + 3, X1 + 4, text, 1);
    else
        outte68x(Y1 + 3, X1, text, len);
    Lmline(X1 - 1, Y1 + 1, X1 - 1, Y2 - 1, 9, 1);
    Lmline(X1, Y1 + 1, X2 - 1, Y1 + 1, 9, 1);
    Lmline(X1, Y2 - 1, X2 - 2, Y2 - 1, 10, 1);
    Lmline(X2 - 1, Y1 + 2, X2 - 1, Y2 - 1, 10, 1);
}

void Lmscro(int mode, int row, int col, int nrows, int ncols, int drow, int dcol) {
    if (mode < 2) {
        Lmline(maske.x0, maske.y0, maske.xExtent, 1, 2, 0);
        return;
    }
    int sx, sx2, sy, sy2;
    Lmxypi(col, 1, sx, sx2, row, sy, sy2);
    int dx, dx2, dy, dy2;
    Lmxypi(col + dcol, 1, dx, dx2, row + drow, dy, dy2);
    int ex, ex2, ey, ey2;
    Lmxypi(col + ncols, 1, ex, ex2, row, ey, ey2);
    int fx, fx2, fy, fy2;
    Lmxypi(col, 1, fx, fx2, row + nrows, fy, fy2);
    const int w = ex - sx;
    const int h = fy - sy;
    if (mode == 2 && dcol == 0) {
        MoveScreenRect(sx + 1, sy + 1, dx + 1, dy + 1, w, h - 1, 0);
    } else if (mode == 3) {
        MoveScreenRect(sx + 1, sy + 1, dx + 1, dy + 1 + kor_mqw.cellHeight / 2, w, h, 0);
    } else {
        MoveScreenRect(sx, sy, dx, dy, w, h, 0);
    }
}

void Lmknop(int col, int row, int len, const char* text, int hotpos, int pressed) {
    if (pressed)
        Lmknoe(row, col, text, len, len);
    else
        Lmknoa(row, col, text, len, len);
    if (hotpos > 0 && hotpos <= len) {
        const int offset = len == 2 && text[1] == ' ' ? 4 : 0;
        Lmkns1(row, col + hotpos - 1, text + hotpos - 1, 1, 1, pressed, offset);
    }
}

void Lmtein(int col, int row, int len, const char* text, int hotpos, int& code, int mode, int value,
            int& hit) {
    code = 4;
    hit = 0;
    if (mode == 1) {
        if (value == 1) Lmknop(col, row, len, text, 0, 0);
        return;
    }
    if (maske.hotkey >= 2) {
        if (hotpos < 1 || hotpos > len) return;
        char c = text[hotpos - 1];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const int p = maske.hotkey >= 120 ? maske.hotkey - 119 : maske.hotkey;
        if (p >= 1 && p <= 50 && kHotkeyLayout[p - 1] == c) {
            hit = 1;
            maske.clickRow = maske.inputRow;
            maske.clickCol = maske.inputCol;
            maske.hotkey = -1;
        }
        return;
    }
    if (maske.driverState >= 2 && maske.hotkey != -1 && maske.clickRow == row &&
        maske.clickCol >= col && maske.clickCol <= col + len - 1)
        hit = value;
}

void Belmsk(int n) {
    for (int i = 0; i < n; ++i) std::fputs("\a", stderr);
}

namespace {

// The mouse movement since the last reading added to the mouse position; the buttons.
int ReadMouseReading() {
    int dx = 0, dy = 0, buttons = 0;
    if (maske.mouseFlag == 1) {
        reamau(dx, dy, buttons);
        maske.mouseX += dx;
        maske.mouseY += dy;
    }
    return buttons;
}

bool EndsWait(int event) {
    return event > 0 && event != kEventMouse && event != kEventTimer &&
           event != kEventProjectChosen && event != kEventSave;
}

}  // namespace

void Lmtama() {
    // The field input loop takes a press only when the button was up at its last reading. The
    // wait reads the release of the click that led to it, so it hands the buttons on as it
    // leaves: up after a key or command, down after the new click that ended it, whose release
    // the field input loop then reads. The next click counts as new.
    auto leave = [](int buttons) { fieldEdit.previousButton = buttons; };
    for (;;) {
        // 1. A first-pass reading of the mouse, when there is one.
        Lmtime();
        bool reading = maske.mouseFlag > 0;
        bool firstPass = true;
        int buttons = reading ? ReadMouseReading() : 0;
        for (;;) {
            if (reading) {
                // 2. The reading, clamped to the mask area, is the last position.
                maske.mouseX = std::max(maske.x0, std::min(maske.mouseX, maske.xExtent));
                maske.mouseY = std::max(maske.y0, std::min(maske.mouseY, maske.yExtent));
                maske.mouseMoved = 1;
                maske.lastMouseX = windowModule.lastMouseX = maske.mouseX;
                maske.lastMouseY = windowModule.lastMouseY = maske.mouseY;
                if (buttons != 0) {
                    if (!firstPass) return leave(buttons);
                    // The wait starts only after the buttons are released. Until then the
                    // window's events are read (the release is one of them, and a front end may
                    // hand the release over only while the program waits for an event); a key
                    // meanwhile ends the wait.
                    Lmtime();
                    int scan = 0, ch = 0, event = 0;
                    char text[81] = {};
                    PollWindowEvent(scan, ch, event, text);
                    if (EndsWait(event)) return leave(0);
                    break;
                }
            }
            // 3. One event of the window procedures.
            Lmtime();
            int scan = 0, ch = 0, event = 0;
            char text[81] = {};
            PollWindowEvent(scan, ch, event, text);
            if (EndsWait(event)) return leave(0);
            reading = maske.mouseFlag != 0;
            if (reading) {
                buttons = ReadMouseReading();
                firstPass = false;
            }
        }
    }
}

void Lmpaco(int mode) {
    if (mode == 0) {
        pacopy(0);
        --maske.clockLast;
        Lmtime();
    } else {
        pacopy(1);
    }
}

void Lmslun(const char* text, int n) {
    int d[33] = {};
    for (int i = 1; i <= 32 && i <= n; ++i) {
        const char c = text[i - 1];
        if (c == ' ') continue;
        if (c < '0' || c > '9') {
            // The filter text is part of the program's data; a wrong one stops it.
            Error_Message(std::string("Lesefehler Programmtypen: ") +
                          std::string(text, static_cast<std::size_t>(n)));
            rt::end_program(1);
        }
        d[i] = c - '0';
    }
    for (int k = 1; k <= 4; ++k) {
        int word = 0;
        for (int j = 0; j < 8; ++j) word += d[8 * k - 7 + j] << j;
        maske.filter[k - 1] = word;
    }
}

void Lmclbf() {}
void Lmdelc() {}
