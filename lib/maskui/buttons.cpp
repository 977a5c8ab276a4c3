// Buttons and arrows: drawn with the pixel primitives of the screen grid on the cells of a row.
#include "lib/maskui/buttons.h"

#include <cstdlib>
#include <string>

#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/screen_grid.h"
#include "platform/window/program_window.h"

namespace {

// Paints buttons in layers: the cell range is turned into a pixel rectangle, the background is
// filled, the label is written over it and the edges come last. Raised and greyed buttons share
// one routine and differ in the label colour passed in; pressed ones have their own, with the
// label shifted. Lmkns1 then writes single characters over a finished button, so it has to be
// called after the button is drawn.
constexpr unsigned char kArrowUp = 0x18, kArrowDown = 0x19, kFilledSquare = 0xFE;

// width characters of the label, blank-padded when the label is shorter.
std::string Label(const char* label, int labelLength, int width) {
    std::string s(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
    // Stops at the shorter of the two lengths, so the label needs no terminating zero and a longer
    // one is cut to width.
    for (int i = 0; i < width && i < labelLength; ++i) s[static_cast<std::size_t>(i)] = label[i];
    return s;
}

void HLine(int x1, int x2, int y, int mc) { Lmline(x1, y, x2, y, mc, 1); }
void VLine(int x, int y1, int y2, int mc) { Lmline(x, y1, x, y2, mc, 1); }

}  // namespace

namespace {

// A raised button whose label is drawn in the given mask colour.
void DrawRaised(int row, int column, const char* label, int labelLength, int width,
                int textColour) {
    int x1, x2, y1, y2;
    // The sign of column only selects the variant; the position comes from its absolute value.
    Lmxypi(std::abs(column), width, x1, x2, row, y1, y2);
    if (column < 0)
        eboxf(x1, y1 + 2, x2 + 2, y2 - 3, MaskColour(kButtonRaisedBackground));
    else
        eboxf(x1, y1, x2, y2, MaskColour(kButtonRaisedBackground));
    tcolor(MaskColour(textColour), 0);
    const std::string text = Label(label, labelLength, width);

    if (width == 1) {
        WriteFieldText(y1 + 3, x1, text.data(), 1);
    } else if (width == 2) {
        // The glyph codes are compared as unsigned, since 0xFE would be negative in a signed char
        // and never match.
        const unsigned char c = static_cast<unsigned char>(text[0]);
        if (c == kArrowUp || c == kArrowDown) {
            korvane::window::programWindow().surface().setColour(MaskColour(kButtonRaisedText));
            DrawArrowGlyph(c == kArrowUp ? 0 : 1, x1, y1);
        } else if (c == kFilledSquare) {
            // The thumb of a scroll bar: the box alone.
        } else if (text[1] == ' ') {
            // A lone character in a two-cell button is moved 4 pixels right, towards the middle.
            outte68x(y1 + 3, x1 + 4, text.data(), 1);
        } else {
            outte68x(y1 + 3, x1, text.data(), 2);
        }
    } else {
        outte68x(y1 + 3, x1, text.data(), width);
    }

    // The status-line variant ends here with a flat box and gets no edges.
    if (column < 0) return;
    Lmline(x1, y1, x2, y2, 11, 0);
    VLine(x1 + 1, y2 - 2, y1 + 1, 10);
    HLine(x1 + 2, x2 - 2, y1 + 1, 10);
    // Colour 10 on the left and top against a double line of colour 9 on the bottom and right
    // gives the raised look.
    HLine(x1 + 1, x2 - 1, y2 - 1, 9);
    HLine(x1 + 2, x2 - 2, y2 - 2, 9);
    VLine(x2 - 1, y2 - 2, y1 + 1, 9);
    VLine(x2 - 2, y2 - 3, y1 + 2, 9);
}

}  // namespace

void Lmknoa(int row, int column, const char* label, int labelLength, int width) {
    DrawRaised(row, column, label, labelLength, width, kButtonRaisedText);
}

void DrawGreyedButton(int row, int column, const char* label, int labelLength, int width) {
    DrawRaised(row, column, label, labelLength, width, kButtonGreyedText);
}

// The label sits 1 pixel lower and 3 further right than on a raised button (1 further right for a
// lone character in two cells), so it appears to move when pressed. Column is used as given, so
// the negative variant does not exist here.
void Lmknoe(int row, int column, const char* label, int labelLength, int width) {
    int x1, x2, y1, y2;
    Lmxypi(column, width, x1, x2, row, y1, y2);
    eboxf(x1, y1, x2, y2, MaskColour(kButtonPressedBackground));
    tcolor(MaskColour(kButtonPressedText), 0);
    const std::string text = Label(label, labelLength, width);
    if (width == 2 && text[1] == ' ')
        outte68x(y1 + 4, x1 + 5, text.data(), 1);
    else
        outte68x(y1 + 4, x1 + 3, text.data(), width);
    Lmline(x1, y1, x2, y2, 11, 0);
    Lmline(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 9, 0);
}

int KeyLetterColour(bool pressed) {
    // A pressed button is dark: its key letter takes the light form of the key colour, so that
    // it stands out there as it does on a raised button.
    const int key = MaskColour(kButtonKeyColour);
    // Adding 8 turns a dark colour into its light form, such as 4 into 12; 0 and colours from 8 up
    // stay as they are.
    return pressed && key >= 1 && key <= 7 ? key + 8 : key;
}

void Lmkns1(int row, int column, const char* text, int textLength, int count, int pressed,
            int offset) {
    int x1, x2, y1, y2;
    // A count of zero or less still asks for one cell, so that the pixel position is defined.
    Lmxypi(column, count > 0 ? count : 1, x1, x2, row, y1, y2);
    tcolor(static_cast<std::int16_t>(KeyLetterColour(pressed != 0)), 0);
    const std::string t = Label(text, textLength, count);
    if (pressed == 0)
        outte68x(y1 + 3, x1 + offset, t.data(), count);
    else
        outte68x(y1 + 4, x1 + offset / 2 + 3, t.data(), count);
}

// Builds the triangle from horizontal lines in a table chosen by screen class; a class outside 0
// to 4 draws nothing. It sets no colour, so the caller must do that first.
void DrawArrowGlyph(int direction, int x, int y) {
    struct Line {
        int from, to, y, dy;  // x + from .. x + to at row y + y + dy x d
    };
    static const Line class0[] = {{4, 11, 8, -3}, {5, 10, 7, -1}, {6, 9, 6, 1}, {7, 8, 5, 3}};
    static const Line class1[] = {{4, 11, 10, -3}, {5, 10, 9, -1}, {6, 9, 8, 1}, {7, 9, 7, 3}};
    static const Line class2[] = {{6, 13, 13, -3}, {7, 12, 12, -1}, {8, 11, 11, 1}, {9, 10, 10, 3}};
    static const Line class3[] = {
        {7, 16, 16, -3}, {8, 15, 15, -1}, {9, 14, 14, 1}, {10, 13, 13, 3}, {11, 12, 12, 5}};
    static const Line class4[] = {{10, 21, 23, -5}, {11, 20, 22, -3}, {12, 19, 21, -1},
                                  {13, 18, 20, 1},  {14, 17, 19, 3},  {15, 16, 18, 5}};
    const Line* lines = nullptr;
    int count = 0;
    switch (kor_mqw.screenClass) {
        case 0:
            lines = class0;
            count = 4;
            break;
        case 1:
            lines = class1;
            count = 4;
            break;
        case 2:
            lines = class2;
            count = 4;
            break;
        case 3:
            lines = class3;
            count = 5;
            break;
        case 4:
            lines = class4;
            count = 6;
            break;
        default:
            return;
    }
    korvane::window::Surface& s = korvane::window::programWindow().surface();
    std::lock_guard lock(s.lock());
    const int d = direction;
    for (int i = 0; i < count; ++i) {
        // Direction 1 adds dy, which flips the triangle within the same rows: in class 0 the
        // widest line moves from row 8 to 5 and the narrowest from 5 to 8.
        const int row = y + lines[i].y + lines[i].dy * d;
        s.line(x + lines[i].from, row, x + lines[i].to, row);
    }
}
