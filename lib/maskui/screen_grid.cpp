// The screen grid: cells to pixels, the colour table, the primitives that fill, draw and write
// into the cells of the 80 x 25 screen, and the numbers of the settings lines.
#include "lib/maskui/screen_grid.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/window_setup.h"
#include "platform/window/palette.h"
#include "platform/window/program_window.h"
#include "platform/services/messages.h"
#include "runtime/profile.h"
#include "runtime/program_end.h"


namespace {

namespace kw = korvane::window;

kw::Surface& Screen() { return kw::programWindow().surface(); }

// A missing key reads as 0. Each call is a separate look at the settings file.
int Graphic(const char* key) { return rt::profile_get_int("korvane.ini", "Graphic", key, 0); }

// Vertical offset of outte68x by screen class.
int OutTextOffset() {
    switch (kor_mqw.screenClass) {
        case 2:
            return -2;
        case 3:
            return 4;
        case 4:
            return 1;
        default:
            return 0;
    }
}

// Vertical offset of Lmseti by screen font and screen class.
int CellTextOffset() {
    // One line per font, one column per screen class: font 2 with class 4 gives 5. An unknown font
    // counts as 2 and an unknown class as 0, so the index stays inside the table.
    static const int offsets[3][5] = {{0, 2, 2, 3, 4}, {2, 2, 3, 4, 5}, {-2, 0, 0, 0, 0}};
    const int font = kor_mqw.currentFont >= 1 && kor_mqw.currentFont <= 3 ? kor_mqw.currentFont : 2;
    const int cls = kor_mqw.screenClass >= 0 && kor_mqw.screenClass <= 4 ? kor_mqw.screenClass : 0;
    return offsets[font - 1][cls];
}

}  // namespace

// Mask colours count from 1 to 19; any other number gives table entry 0.
int MaskColour(int k) { return k >= 1 && k <= 19 ? maske.colours[k - 1] : 0; }

void Lmxypi(int col, int ncols, int& x1, int& x2, int row, int& y1, int& y2) {
    // The extents are last pixel numbers, hence the + 1. With 640 x 350 pixels, 25 rows and origin
    // 0, 5 cells from column 11 in row 2 give x 80 to 119 and y 14 to 27.
    const int W = maske.xExtent + 1;
    const int H = maske.yExtent + 1;
    const int R = maske.rows > 0 ? maske.rows : 25;
    const float left = static_cast<float>(W * (col - 1)) / 80.0f;
    const float top = static_cast<float>(H * (row - 1)) / static_cast<float>(R);
    x1 = static_cast<int>(static_cast<float>(maske.x0) + left);
    x2 = static_cast<int>(static_cast<float>(maske.x0 + (W * ncols) / 80) + left - 1.0f);
    y1 = static_cast<int>(static_cast<float>(maske.y0) + top);
    y2 = static_cast<int>(static_cast<float>(maske.y0 + H / R) + top - 1.0f);
}

// Rounds to the nearest pixel: in a window 1280 pixels wide, 100 becomes 200.
int dostoqw(int v) {
    return static_cast<int>(std::lround(static_cast<long double>(v) * kor_mqw.xpixels / 640.0L));
}

int DosToWindowY(int v) {
    return static_cast<int>(std::lround(static_cast<long double>(v) * kor_mqw.ypixels / 350.0L));
}

void ReadWindowPixelsX(int& out) { out = Graphic("xpixels"); }
void ReadWindowPixelsY(int& out) { out = Graphic("ypixels"); }
void ReadCellWidth(int& out) { out = ReadGraphicSettings().cellWidth(); }
void ReadCellHeight(int& out) { out = ReadGraphicSettings().cellHeight(); }

GraphicSettings ReadGraphicSettings() {
    // The order must match the fields of GraphicSettings, because the values are placed by
    // position.
    constexpr std::string_view keys[] = {"x", "y", "xpixels", "ypixels"};
    std::string values[4];
    rt::profile_get_strings("korvane.ini", "Graphic", keys, 4, "", values);
    return {rt::profile_int_value(values[0], 0), rt::profile_int_value(values[1], 0),
            rt::profile_int_value(values[2], 0), rt::profile_int_value(values[3], 0)};
}

void ReadOriginX(int& out) { out = ReadGraphicSettings().originX(); }
void ReadOriginY(int& out) { out = ReadGraphicSettings().originY(); }

std::uint32_t ColourValue(int c) { return kw::paletteColourValue(c); }

void eboxf(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t c) {
    // Takes a colour-table index and keeps its low 4 bits, so 17 is drawn as 1. Lmline, in
    // contrast, takes a mask colour number.
    Screen().fillRect(x1, y1, x2, y2, c & 15);
}

void Lmline(int x1, int y1, int x2, int y2, int mc, int mode) {
    kw::Surface& s = Screen();
    // Held over setting the colour and drawing, so that no other holder of the lock can change the
    // colour in between.
    std::lock_guard lock(s.lock());
    s.setColour(MaskColour(mc));
    if (mode == 1) {
        s.line(x1, y1, x2, y2);
        return;
    }
    // Modes other than 1 draw the outline of the rectangle between the two corners, ending at the
    // starting point.
    s.moveTo(x1, y1);
    s.lineTo(x2, y1);
    s.lineTo(x2, y2);
    s.lineTo(x1, y2);
    s.lineTo(x1, y1);
}

void tcolor(std::int16_t c, std::int16_t) { Screen().setTextColour(c & 15); }

// The row comes before the column in the parameters, and both are pixels, not cells.
void outte68x(std::int16_t y, std::int16_t x, const char* text, std::int16_t n) {
    // The screen font shows the OEM characters themselves; the text is cut at 80 characters
    // and at its closing zero, as the Windows text call would see it.
    int len = n < 0 ? 0 : (n > 80 ? 80 : n);
    const char* end =
        static_cast<const char*>(std::memchr(text, '\0', static_cast<std::size_t>(len)));
    if (end) len = static_cast<int>(end - text);
    kw::Surface& s = Screen();
    std::lock_guard lock(s.lock());
    // The text background is changed only for this call and put back below, all under the same
    // lock.
    const int previous = s.setTextBackground(-1);
    s.outCellText(x, y + OutTextOffset(), std::string_view(text, static_cast<std::size_t>(len)),
                  1 + CellTextOffset() + OutTextOffset());
    s.setTextBackground(previous);
}

void WriteFieldText(std::int16_t y, std::int16_t x, const char* text, std::int16_t n) {
    outte68x(y, x, text, n);
}
void WriteItemText(std::int16_t y, std::int16_t x, const char* text, std::int16_t n) {
    outte68x(y, x, text, n);
}

// Writes n cells of text on a filled background. fg and bg are colour-table indexes, so callers
// convert mask colours first. Row 25 is never written.
void Lmseti(int row, int col, const char* text, int n, int fg, int bg) {
    const int r = std::abs(row);
    if (r == 25) return;
    // A list on the screen owns the cells: while it is open no text goes under it.
    const int lt = mpull.listType;
    if (lt == 3 || lt == 4 || lt > 5) return;
    // Lists of these types hold back only the text of the field they start at; other fields are
    // still drawn.
    if ((lt == 1 || lt == 2 || lt == 5) && mpull.col == mskcom.fieldCol &&
        mpull.row == mskcom.fieldRow)
        return;

    int x1, x2, y1, y2;
    Lmxypi(col, n, x1, x2, r, y1, y2);
    // A negative row fills the full cell height; a positive one leaves a pixel line free at the
    // top and bottom.
    if (row < 0)
        eboxf(x1, y1, x2, y2, bg);
    else
        eboxf(x1, y1 + 1, x2, y2 - 1, bg);
    tcolor(std::abs(fg), 0);
    const int y = y1 + 1 + CellTextOffset();
    // A yes/no field shows a single letter, J when the text starts with '1' and N otherwise, also
    // when n is 0. The background still covers all n cells.
    if (mpull.yesNo == 1) {
        const char yn = n > 0 && text[0] == '1' ? 'J' : 'N';
        WriteItemText(y, x1, &yn, 1);
        return;
    }
    WriteItemText(y, x1, text, n);
}

void SelectMaskFont(int k) {
    SelectScreenFont(k);
    // CellTextOffset chooses its line by this value, so it has to change together with the font.
    kor_mqw.currentFont = k;
}

void Lmprin(int fg, int bg, int col, int row, int n, const char* text, int mode) {
    // One negative colour is enough to make both table indexes: fg -3 and bg 7 mean entries 3 and
    // 7.
    const bool table = fg < 0 || bg < 0;  // colour-table indexes instead of mask colours
    const int f = table ? std::abs(fg) : MaskColour(fg);
    const int b = table ? std::abs(bg) : MaskColour(bg);
    if (mode == 0 || mode == 2) {
        // The first two mask colours are lent to the Fnw call and put back, so later drawing finds
        // them unchanged.
        const int keep1 = maske.colours[0], keep2 = maske.colours[1];
        maske.colours[0] = f;
        maske.colours[1] = b;
        Fnw(col, row, n, text);
        maske.colours[0] = keep1;
        maske.colours[1] = keep2;
        return;
    }
    if (mode == 4 && !table) {
        SelectMaskFont(3);
        Lmseti(row, col, text, n, f, b);
        // Font 2 is selected afterwards, whichever font was active before.
        SelectMaskFont(2);
        return;
    }
    Lmseti(row, col, text, n, f, b);
}

void Lmspr2(int, int, int len, const char* text, char* buffer) {
    // Copies exactly len characters and adds no closing zero; the first two parameters are
    // ignored.
    for (int i = 0; i < len; ++i) buffer[i] = text[i];
}

void Lmrbco(int n, const char* line, int& pos, int& value) {
    // Skip blanks, take at most 9 non-blank characters; a line that holds no further number
    // reads as 0, as a blank integer field does.
    while (pos <= n && line[pos - 1] == ' ') ++pos;
    // pos counts from 1 and is left behind the number, so repeated calls read a line in sequence:
    // "  12 7" with n = 6 gives 12 (pos 5), 7 (pos 7), then 0. The limit of 9 characters keeps the
    // value within an int; a longer run continues as the next number.
    std::string digits;
    while (pos <= n && line[pos - 1] != ' ' && line[pos - 1] != '\0' && digits.size() < 9)
        digits += line[pos++ - 1];
    if (digits.empty()) {
        value = 0;
        return;
    }
    char* end = nullptr;
    const long v = std::strtol(digits.c_str(), &end, 10);
    // The whole group must be a number: "12a" also ends the program.
    if (!end || *end != '\0') {
        // Not an integer: the settings file is unusable and the program cannot go on.
        Error_Message("Lesefehler BCONF: " + digits);
        rt::end_program(1);
    }
    value = static_cast<int>(v);
}

void Lmwbco(char* line, int& pos, int value) {
    // The range is what fits in four characters, sign included; other values are written as stars.
    std::string text = value < -999 || value > 9999 ? std::string("****") : std::to_string(value);
    for (char c : text) line[pos++ - 1] = c;
    // Skips one column as the gap to the next number without writing to it: value 12 at pos 1
    // leaves pos 4. The caller provides the room in line.
    ++pos;
}

int GetWindowsPlatform() { return 0; }

// The surface holds palette indexes of 8 bits.
int GetColourDepth() { return 8; }

int CSetLineStyle(int style) { return Screen().setLineStyle(static_cast<std::uint16_t>(style)); }
int CSetColour(int index) { return Screen().setColour(index & 15); }

int CMoveTo(int x, int y) {
    const kw::Point p = Screen().moveTo(x, y);
    // Packs the point into one int, x in the low 16 bits and y in the high 16: x 10 and y 2 give
    // 131082.
    return (p.x & 0xFFFF) | ((p.y & 0xFFFF) << 16);
}

int CLineTo(int x, int y) {
    Screen().lineTo(x, y);
    // The result is 1 whatever was drawn.
    return 1;
}
