// The mask description's small routines: the field box table read from the fields' formats,
// the field start values, the boxes drawn in the box colour, and the row list of table masks.
#include "slope/ui/mask_description.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/screen_grid.h"
#include "platform/window/program_window.h"
#include "slope/ui/gracom.h"
#include "slope/ui/txtbrk.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Marks a row slot that is not in use and a field without a value. Bral06 recognises unused slots
// by this exact number, so 0 cannot replace it: a slot holding 0 is an open row.
constexpr int kUntouched = -99999;
constexpr int kRowSlots = 30;

// Reads the width of a format: the scan passes over "(" and the letters in `skip`, stops at
// the first of `stop`, appends every digit and ignores anything else. `stopLetters` makes a
// letter that is neither skipped nor a stop end the scan with failure (-1).
int ScanWidth(const char* format, const char* skip, const char* stop, const char* failAt) {
    int width = 0;
    for (int i = 0; i < 80; ++i) {
        const char ch = format[i];
        if (ch == '\0') break;
        if (std::strchr(stop, ch) != nullptr) break;
        // Bral07 passes "FE" here, so "(F8.2)" gives -1 at the F and that column is left alone,
        // while "(I5)" gives 5.
        if (failAt != nullptr && std::strchr(failAt, ch) != nullptr) return -1;
        if (ch == '(' || std::strchr(skip, ch) != nullptr) continue;
        // In "(19A1)" the digits build 1, then 19, and the A stops the scan before the last 1 can
        // join.
        if (ch >= '0' && ch <= '9') width = width * 10 + (ch - '0');
    }
    return width;
}

}  // namespace

int FormatBoxWidth(const char* format) { return ScanWidth(format, "IFE", "A.", nullptr); }

void Bral04() {
    Txtbrk& t = txtbrk;
    t.boxn = t.nfld;
    for (int k = 1; k <= t.nfld && k <= kMaskItems; ++k) {
        // Box rows are numbered two below field rows: a field in row 7 gets its box in row 5.
        t.boxrow[k] = t.frow[k] - 2;
        t.boxcol[k] = t.fcol[k];
        t.boxtyp[k] = t.ftyp[k];
        t.boxlen[k] = FormatBoxWidth(t.ffmt[k]);
        // These types have fixed box widths, so both tests must follow the format scan whose
        // result they overwrite.
        if (t.ftyp[k] == 5) t.boxlen[k] = 2;
        if (t.ftyp[k] == 11 || t.ftyp[k] == 26) t.boxlen[k] = 4;
    }
    // Types left by a longer mask are cleared; with 12 fields this starts at slot 13, and a
    // negative count still starts at slot 1.
    for (int k = std::max(t.nfld, 0) + 1; k <= kMaskItems; ++k) t.ftyp[k] = 0;
    gracom.pictureEnlarged = 0;
}

void Bral01(int helpBase, int nfld, int* fhelp, int* fon, int* ford, int* fseq, int* fshown,
            int* fnoval) {
    for (int k = 1; k <= nfld && k <= kMaskItems; ++k) {
        fhelp[k] = helpBase;
        fon[k] = 1;
        // Builds the inverse of ford: ford[3] = 1 gives fseq[1] = 3. Numbers out of range are
        // skipped, and of two fields with the same number the later one wins.
        if (ford[k] >= 1 && ford[k] <= kMaskItems) fseq[ford[k]] = k;
        fshown[k] = 0;
        fnoval[k] = kUntouched;
    }
    // With all four values at 0, Winclr works out a width of 0 columns for the picture window and
    // skips its fill.
    wincom.firstRow[kPictureSlot] = 0;
    wincom.firstColumn[kPictureSlot] = 0;
    wincom.lastRow[kPictureSlot] = 0;
    wincom.lastColumn[kPictureSlot] = 0;
}

void Bral05() {
    Txtbrk& t = txtbrk;
    int tableRow = 0;
    bool oneRow = true;
    for (int k = 1; k <= t.boxn; ++k) {
        Lmchco(t.boxrow[k], t.boxcol[k], 1, t.boxlen[k], 0, 0, 0, 0, 5, 2);
        if (t.boxtyp[k] >= 1 && t.boxtyp[k] <= 20) {
            if (tableRow == 0)
                tableRow = t.boxrow[k];
            else if (t.boxrow[k] != tableRow)
                oneRow = false;
        }
    }
    // A one-row table: the empty rows below show their boxes too.
    if (tableRow != 0 && oneRow) {
        // With 25 screen rows and the table in box row 5, rows 6 to 22 are recoloured.
        for (int r = tableRow + 1; r <= paracm.screenRows - 3; ++r)
            for (int k = 1; k <= t.boxn; ++k)
                if (t.boxtyp[k] >= 1 && t.boxtyp[k] <= 20)
                    Lmchco(r, t.boxcol[k], 1, t.boxlen[k], 0, 0, 0, 0, 5, 2);
    }
    t.titlebox = 0;
}

void Lmchco(int row, int col, int nrows, int ncols, int dx1, int dy1, int dx2, int dy2, int from,
            int to) {
    // A format without digits gives box length 0, which ends here with nothing drawn.
    if (nrows < 1 || ncols < 1) return;
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0, u1 = 0, u2 = 0, yb1 = 0, yb2 = 0;
    Lmxypi(col, ncols, x1, x2, row, y1, y2);
    // The second call is needed only for the lower edge yb2 of the last row; u1 and u2 are not
    // used.
    Lmxypi(col, ncols, u1, u2, row + nrows - 1, yb1, yb2);
    const int right = maske.x0 + maske.xExtent;
    const int bottom = maske.y0 + maske.yExtent;
    // The edges are limited to the mask area before the offsets are added, so an offset can still
    // move an edge past that limit.
    const int left = std::max(x1 - 1, 0) + dx1;
    const int rightX = std::min(right, x2 + 1) + dx2;
    const int top = std::max(y1 - 1, 0) + dy1;
    const int bottomY = std::min(bottom, yb2) + dy2;
    bitmap(MaskColour(from), MaskColour(to), left, top, rightX - left + 1, bottomY - top + 1);
}

void bitmap(int from, int to, int x, int y, int width, int height) {
    if (width < 1 || height < 1) return;
    // Colours compare by their RGB values, as the window reads them.
    const std::uint32_t fromRgb = ColourValue(from);
    auto& surface = korvane::window::programWindow().surface();
    std::lock_guard<std::recursive_mutex> hold(surface.lock());
    // Matching pixels are collected first and written afterwards, with the surface lock held
    // across both passes.
    std::vector<int> xs, ys;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const int c = surface.getPixel(x + i, y + j);
            // Palette indexes that share one RGB value all match, so `from` also recolours pixels
            // drawn with another index of the same colour.
            if (c >= 0 && ColourValue(c) == fromRgb) {
                xs.push_back(x + i);
                ys.push_back(y + j);
            }
        }
    for (std::size_t i = 0; i < xs.size(); ++i) surface.setPixel(xs[i], ys[i], to);
}

void Bral06(int p, int d) {
    Txtbrk& t = txtbrk;
    if (d == -1) {
        t.fromend = 1;
        // Closes the last open slot from p on; the other slots do not shift. With slots 1 to 4
        // open and p = 2, slot 4 becomes unused.
        for (int s = kRowSlots; s >= p && s >= 1; --s)
            if (t.rowslot[s] == 0) {
                t.rowslot[s] = kUntouched;
                t.rowmark[s] = 0;
                break;
            }
    } else if (d == 1) {
        if (p < 1 || p > 100) return;
        t.rowslot[p] = 0;
        t.rowmark[p] = 1;
        // Slot p now holds 0, so this finds a later slot: with 1 to 4 open and p = 2, slot 5 opens
        // and the list grows by one.
        for (int s = p; s <= kRowSlots; ++s)
            if (t.rowslot[s] == kUntouched) {
                t.rowslot[s] = 0;
                t.rowmark[s] = 1;
                break;
            }
    }
}

void Bral07(int n, int q, int d, int c) {
    Txtbrk& t = txtbrk;
    const int rows = paracm.screenRows;
    for (int k = 1; k <= t.nfld; ++k) {
        if (t.ftyp[k] < 6 || t.ftyp[k] > 9) continue;
        const int width = ScanWidth(t.ffmt[k], "I", "A.)", "FE");
        if (width < 0) continue;
        if (d < 0) {
            // The position is reset even when n is 1, where nothing is scrolled.
            t.curpos = 0;
            if (n == 1) continue;
        }
        // A delete scrolls one row less than an insert: with 25 screen rows and q = 10, rows 11 to
        // 21 instead of 11 to 22.
        const int last = d < 0 ? rows - 4 : rows - 3;
        if (last >= q + 1 && width > 0) Lmscro(2, q + 1, t.fcol[k], last - q, width, -d, 0);
        if (d < 0 && n - c + 1 < rows - q - 2) {
            // First row below the remaining entries: with q = 10, n = 5 and c = 1 it is 16, so
            // rows 16 to 22 are filled with colour 2, the one Bral05 gives the boxes.
            const int first = q + n - c + 2;
            if (rows - 3 >= first && width > 0)
                Lmfill(first, t.fcol[k], rows - 3 - first + 1, width, 2);
        }
    }
}
