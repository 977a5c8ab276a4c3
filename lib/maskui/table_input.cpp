// Mask tables: the frame with its heading cell and scroll bar, and the navigation through the
// rows. In the display pass the rows are shown and the page end turns the pass into the edit
// pass; whenever the window scrolls, the newly shown rows are displayed before editing goes on.
#include "lib/maskui/table_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "lib/maskui/buttons.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "platform/services/table_offsets.h"


namespace {

// Runs a scrolling table in a mask: tabelle turns each movement code into a row q, a pass s (1
// display, 2 edit) and a following code next. The functions share tabelleState, where first counts
// the rows scrolled off above the window, so row q stands on screen row offset + q - first. The
// start call must come first, because DrawTableFrame derives the geometry that the other calls
// use. After a one-row scroll, marker has the new row shown before editing resumes. The scroll
// bar's thumb row and first are converted into each other.
Tabelle& T() { return tabelleState; }

// The pixel centre of cell (row, col).
void Centre(int row, int col, int& x, int& y) {
    int x1, x2, y1, y2;
    Lmxypi(col, 1, x1, x2, row, y1, y2);
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
}

void Outline(int x1, int y1, int x2, int y2, int mc) {
    Lmline(x1, y1, x2, y1, mc, 1);
    Lmline(x2, y1, x2, y2, mc, 1);
    Lmline(x2, y2, x1, y2, mc, 1);
    Lmline(x1, y2, x1, y1, mc, 1);
}

// Three nested outlines between the centres of two cells with the table offsets.
void TripleOutline(int row1, int col1, int row2, int col2, int up, int down) {
    std::int32_t a, b, c, d;
    TAB_N1(a, b, c, d, kor_mqw.screenClass);
    int x1, y1, x2, y2;
    Centre(row1, col1, x1, y1);
    Centre(row2, col2, x2, y2);
    x1 += a;
    // up and down push the top and bottom edges outward by pixels, not rows; each inner outline
    // then shrinks by one pixel on every side.
    y1 += b - up;
    x2 += c;
    y2 += d + down;
    Outline(x1, y1, x2, y2, 11);
    Outline(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 9);
    Outline(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 11);
}

bool ClickWaits() { return maske.driverState >= 2; }

// Position in the window: 1 is the top row and T().visible the bottom one; other values mean the
// row is out of view.
int VisiblePos(int q) { return q - T().first; }

// The page end of the table.
void PageEnd(int& q, int& s, int& next) {
    // Endc turns s from 1 to 2 here. Its code 5 is replaced by 4 and q becomes the top visible
    // row, so editing starts in the window as it stands, not at row 1.
    if (s == 1) {
        Endc(s, next);
        q = T().first + 1;
        next = 4;
        return;
    }
    int code = 0;
    Endc(s, code);
    // A click still waiting after Endc is tried on the scroll bar. Dragging the thumb can change
    // first, so s = 1 asks for a new display pass.
    if (ClickWaits()) {
        int hit = 0;
        HitTableScrollBar(hit);
        if (hit == -1) s = 1;
        q = T().first + 1;
        next = 4;
        return;
    }
    // tabelle reads 0 as start or down, so an end without a code is passed on as 1.
    if (code == 0) code = 1;
    if (code == 5) {
        // A new display pass is needed only when the window really moves, so first is tested
        // before it is cleared.
        if (T().first > 0) s = 1;
        q = 1;
        T().first = 0;
        next = 4;
        return;
    }
    next = code;
}

}  // namespace

// Derives the geometry from mask parameters 1 to 8, then draws. A negative mode stops after the
// geometry; tabelle uses that for a start with code -2.
void DrawTableFrame(int mode) {
    Tabelle& t = T();
    for (int i = 1; i <= 8; ++i) t.p[i] = mskpar(i);
    const int p1 = t.p[1], p2 = t.p[2], p3 = t.p[3], p4 = t.p[4], p5 = t.p[5], p6 = t.p[6],
              p7 = t.p[7], p8 = t.p[8];
    // p5 packs two flags and the number of visible rows: 1112 gives e1 = 1, e2 = 1 and 12 rows.
    t.e1 = p5 >= 1000 ? 1 : 0;
    t.e2 = (p5 % 1000) >= 100 ? 1 : 0;
    t.visible = p5 % 100;
    // The screen row just above the first table row. With p1 = 5, p3 = 1 and p5 = 9 it is 7: the
    // table rows fill 8 to 16 and the bar runs from row 5 to row 17.
    t.offset = p1 + p3 + 1;
    t.tableCol = p2 + 2;
    t.tableWidth = p4 - 5;
    t.barCol = p2 + p4 - 2;
    t.barTop = p1 - t.e1 + (p3 == 0 ? 1 : 0);
    t.barBottom = p1 + p3 + t.visible + t.e2 + 2;
    if (mode < 0) return;

    // 1. The frame.
    TripleOutline(t.barTop, p2, t.barBottom, t.barCol + 1, t.e1, t.e2);
    // 2. The scroll bar.
    int thumb = t.barTop + 1;
    if (p8 == 0) Lmbalk(0, thumb, t.barCol, t.barTop, t.barBottom);
    t.thumb = t.lastThumb = t.barTop + 1;
    // 3. The rule under the heading.
    if (p3 > 0) {
        std::int32_t a, c;
        TAB_N2(a, c, kor_mqw.screenClass);
        int x1, y1, x2, y2;
        Centre(p1 + p3 + 1, p2, x1, y1);
        Centre(p1 + p3 + 1, 2 * p8 + p2 + p4 - 2, x2, y2);
        Lmline(x1 + a, y1, x2 + c - 1, y2, 11, 1);
    }
    // 4. The rules of the extended frame.
    if (t.e1 == 1 || t.e2 == 1) {
        std::int32_t a, b, c, d;
        int x1, y1, x2, y2;
        if (t.e1 == 1) {
            TAB_N3(a, b, c, d, kor_mqw.screenClass);
            Centre(t.barTop, p2, x1, y1);
            Centre(t.barTop, t.barCol + 1, x2, y2);
            Lmline(x1 + a, y1 + b, x2 + c - (p8 + 1), y2 + d, 9, 1);
        }
        if (t.e2 == 1) {
            TAB_N4(a, b, c, d, kor_mqw.screenClass);
            Centre(t.barBottom - 1, p2, x1, y1);
            Centre(t.barBottom - 1, t.barCol + 1, x2, y2);
            Lmline(x1 + a, y1 + b, x2 + c - (p8 + 1), y2 + d, 10, 1);
        }
    }
    // 5. The heading cell and the plain heading lines.
    char text[80];
    int firstPlain = 1;
    if (p3 > 0 && p7 > 0) {
        msktxt(text, 1);
        Lmtueb(p1 + 1, p2 + p6, p7, text);
        firstPlain = 2;
    }
    for (int i = firstPlain; i <= p3; ++i) {
        msktxt(text, i);
        Fnw(p2 + 1, p1 + i, std::min(80, p4 - 3), text);
    }
}

// Maps first, from 0 to total - visible, onto the rows between the bar's end buttons. track is the
// number of steps the thumb can take: a bar from row 5 to 17 gives 10, so with 29 rows, 9 visible
// and first = 10 the thumb stands at floor(10 * 10 / 20 + 0.5) + 5 + 1 = 11.
void SetTableThumb() {
    Tabelle& t = T();
    const int track = t.barBottom - t.barTop - 2;
    // A table that fits the window is handled apart, which also keeps the divisor below above
    // zero.
    if (t.total <= t.visible)
        t.thumb = t.barTop + 1;
    else
        t.thumb = static_cast<int>(std::floor(
                      static_cast<double>(track) * t.first / (t.total - t.visible) + 0.5)) +
                  t.barTop + 1;
    t.thumb = std::min(t.thumb, t.barBottom - 1);
    if (t.thumb != t.lastThumb) {
        if (t.p[8] == 0 && t.barCol > 0) Lmbalk(-2, t.thumb, t.barCol, t.barTop, t.barBottom);
        t.lastThumb = t.thumb;
    }
}

// Moves visible - 1 rows by one step; the caller must change first to match. With offset 7 and 9
// visible rows, d = 1 moves rows 9 to 16 up and d = -1 moves rows 8 to 15 down. The block size
// fits steps of one row only.
void ScrollTableRows(int d) {
    Tabelle& t = T();
    if (t.visible < 2) return;
    const int row = d > 0 ? t.offset + 2 : t.offset + 1;
    Lmscro(2, row, t.tableCol, t.visible - 1, t.tableWidth, -d, 0);
}

// Tells which part of the bar was clicked: 2 top button, 4 bottom button, 5 above the thumb, 1
// below it, -1 the thumb itself, 0 a miss. A hit uses up the click by setting driverState to 1; a
// miss leaves it waiting.
void HitTableScrollBar(int& hit) {
    Tabelle& t = T();
    hit = 0;
    if (maske.clickCol != t.barCol && maske.clickCol != t.barCol + 1) return;
    if (maske.clickRow < t.barTop || maske.clickRow > t.barBottom) return;
    maske.driverState = 1;
    if (maske.clickRow == t.barTop)
        hit = 2;
    else if (maske.clickRow == t.barBottom)
        hit = 4;
    else if (maske.clickRow < t.thumb)
        hit = 5;
    else if (maske.clickRow > t.thumb)
        hit = 1;
    else {
        hit = -1;
        int thumb = t.thumb;
        Lmbalk(1, thumb, t.barCol, t.barTop, t.barBottom);
        t.thumb = thumb;
        // The inverse of SetTableThumb: in its example, thumb row 11 gives (11 - 1 - 5) * 20 / 10
        // = 10. The lower bound 0 covers a table shorter than the window, where total - visible is
        // negative.
        const int track = t.barBottom - t.barTop - 2;
        if (track > 0)
            t.first =
                std::max(0, static_cast<int>(std::lround(static_cast<double>(thumb - 1 - t.barTop) *
                                                         (t.total - t.visible) / track)));
    }
}

// At the start q brings the row count and comes back as the current row. A start needs r = 0; with
// any other r, codes 0 and -2 count as down. Code 3 returns the screen row in r.
void tabelle(int code, int& q, int& r, int& s, int& next) {
    Tabelle& t = T();
    // Start.
    if ((code == 0 || code == -2) && r == 0) {
        DrawTableFrame(code == 0 ? 0 : -1);
        t.total = q;
        q = 1;
        s = 1;
        t.first = 0;
        t.marker = 0;
        t.pendingRow = t.pendingOffset = 0;
        t.repeatMode = 0;
        t.thumb = t.lastThumb = t.barTop + 1;
        next = 4;
        return;
    }
    // Restart keeping the position.
    if (code == -1) {
        // Here s brings the row to return to and r its position in the window: s = 12 and r = 3
        // give first = 9. With a click waiting q becomes 10 and r 1, which keeps the same window
        // but enters it at its top row.
        t.total = q;
        q = s;
        if (maske.driverState >= 2) {
            q = s - r + 1;
            r = 1;
        }
        s = 2;
        t.first = std::max(0, q - r);
        next = 4;
        return;
    }
    if (code == 0 || code == -2) code = 4;

    switch (code) {
        case 3: {  // where
            if (t.pendingRow > 0) {
                q = t.pendingRow;
                t.pendingRow = 0;
            }
            q = std::clamp(q, 1, std::max(1, t.total));
            // The window moves by the least that brings q into view: a row above it becomes the
            // top row, a row below it the bottom one.
            if (VisiblePos(q) < 1) t.first = q - 1;
            if (VisiblePos(q) > t.visible) t.first = q - t.visible;
            r = t.offset + q - t.first;
            // A marker is still set after a scroll: s = 1 has the row shown first, and the
            // following code 4 clears the marker and returns to s = 2.
            if (t.marker != 0) {
                s = 1;
                next = 4;
            }
            if (s == 2 || t.marker == 2) SetTableThumb();
            return;
        }
        case 11: {  // a row was appended
            t.total = q;
            if (q - t.first > t.visible) {
                ScrollTableRows(1);
                Lmfill(t.offset + t.visible, t.tableCol, 1, t.tableWidth, 2);
                ++t.first;
            }
            // The next code 3 goes to the appended row, whatever q it is given.
            t.pendingRow = q;
            next = 4;
            return;
        }
        case 2: {  // up
            if (q <= 1) {
                next = 4;
                t.repeatMode = 0;
                return;
            }
            if (VisiblePos(q) == 1 && t.first > 0) {
                ScrollTableRows(-1);
                --t.first;
                t.marker = -1;
            }
            --q;
            next = 4;
            return;
        }
        case 4: {  // down
            // The row scrolled in has now been shown. q stays unchanged so that the same row comes
            // up for editing, and next keeps the direction of the move.
            if (t.marker == 1 || t.marker == -1) {
                next = t.marker == -1 ? 2 : 4;
                t.marker = 0;
                s = 2;
                return;
            }
            if (t.marker == 2) {
                // After a click on an end button the cursor keeps its place in the window, not its
                // row.
                q = t.first + t.savedPosition;
                t.marker = 0;
                s = 2;
                next = 4;
                return;
            }
            if (ClickWaits()) {
                int hit = 0;
                HitTableScrollBar(hit);
                if (hit != 0) {
                    const int pos = VisiblePos(q);
                    if (hit == 2 || hit == 4) {
                        if (hit == 2 && t.first > 0) {
                            ScrollTableRows(-1);
                            --t.first;
                        }
                        if (hit == 4 && t.first + t.visible < t.total) {
                            ScrollTableRows(1);
                            ++t.first;
                        }
                        t.repeatMode = hit == 2 ? 1 : 2;
                        t.savedPosition = std::clamp(pos, 1, t.visible);
                        t.marker = 2;
                    } else if (hit == 1) {
                        if (t.total - t.first - t.visible <= 0) {
                            PageEnd(q, s, next);
                            return;
                        }
                        // A page step keeps one old row in view and stops at the last full window:
                        // with 9 of 29 rows visible, first goes from 0 to 8, 16 and then 20, not
                        // 24.
                        t.first = std::min(t.first + t.visible - 1, t.total - t.visible);
                        q = t.first + std::clamp(pos, 1, t.visible);
                        s = 1;
                    } else if (hit == 5) {
                        t.first = std::max(0, t.first - (t.visible - 1));
                        q = t.first == 0 ? 1 : t.first + std::clamp(pos, 1, t.visible);
                        s = 1;
                    } else {
                        q = t.first + 1;
                        s = 1;
                    }
                    next = 4;
                    return;
                }
            }
            const int pos = VisiblePos(q);
            // Only the edit pass scrolls on past the bottom row; the display pass ends there. A
            // waiting click does not scroll either: PageEnd leads it back to the top visible row.
            if (q < t.total && (s == 2 || pos < t.visible) && !(ClickWaits() && pos >= t.visible)) {
                if (pos >= t.visible) {
                    ScrollTableRows(1);
                    ++t.first;
                    t.marker = 1;
                }
                ++q;
                next = 4;
                return;
            }
            PageEnd(q, s, next);
            return;
        }
        case 5:  // PgUp
            q = 1;
            if (t.first > 0) s = 1;
            t.first = 0;
            next = 4;
            return;
        case 1:  // PgDn
            PageEnd(q, s, next);
            return;
        default:
            break;
    }
    if (code > 5 || code < -2) {
        // The row count changed to q.
        maske.driverState = 1;
        const int current = t.first + 1;
        if (q < t.total) {
            t.total = q;
            // The rows below the top one move up over it, the freed bottom row is blanked, and q
            // returns to the top visible row, held within the new count.
            if (t.visible > 1)
                Lmscro(2, t.offset + 2, t.tableCol, t.visible - 1, t.tableWidth, -1, 0);
            Lmfill(t.offset + t.visible, t.tableCol, 1, t.tableWidth, 2);
            q = std::clamp(current, 1, std::max(1, t.total));
        } else {
            t.total = q;
            t.marker = 1;
            q = std::clamp(current, 1, t.total);
        }
        next = 4;
    }
}

// Mode 0 draws the whole bar, -1 leaves out the thumb, and -2 leaves the end buttons as they are.
// A positive mode moves the thumb once to the mouse's row and returns that row in thumb.
void Lmbalk(int mode, int& thumb, int col, int top, int bottom) {
    if (mode <= 0) {
        if (bottom - top - 1 > 0) Lmfill(top + 1, col, bottom - top - 1, 2, 9);
        if (mode != -2) {
            Lmknoa(top, col, kStatusTexts + 62, 2, 2);
            Lmknoa(bottom, col, kStatusTexts + 64, 2, 2);
        }
        if (mode != -1) Lmknoa(thumb, col, kStatusTexts + 66, 2, 2);
        DrawScrollBarBorder(top, col, bottom);
        return;
    }
    // The thumb follows the mouse's row as it is now.
    const int row = std::clamp(
        static_cast<int>(static_cast<double>(maske.rows) * maske.mouseY / (maske.yExtent + 1) + 1),
        top + 1, bottom - 1);
    // The clamp has kept row between the end buttons, so the thumb cannot overwrite them. With 25
    // rows on 400 pixels, mouseY = 200 gives 25 * 200 / 400 + 1 = 13.5, cut to row 13.
    if (row != thumb) {
        Lmfill(thumb, col, 1, 2, 9);
        Lmknoa(row, col, kStatusTexts + 66, 2, 2);
        thumb = row;
    }
    int x1, x2, y1, y2;
    Lmxypi(maske.clickCol, 1, x1, x2, thumb, y1, y2);
    // The stored mouse position is set to the thumb's cell, so both agree even when the row was
    // clamped.
    maske.mouseX = x1;
    maske.mouseY = y1;
}

// Each offsets row holds the left, top, right and bottom distances in pixels from the centres of
// the corner cells, chosen by screen class.
void DrawScrollBarBorder(int top, int col, int bottom) {
    static const int offsets[5][4] = {
        {-4, -8, 3, 10}, {-4, -8, 3, 10}, {-5, -11, 4, 12}, {-6, -14, 5, 15}, {-8, -19, 7, 18}};
    const int cls = std::clamp(kor_mqw.screenClass, 0, 4);
    int x1, y1, x2, y2;
    Centre(top, col, x1, y1);
    Centre(bottom, col + 1, x2, y2);
    Outline(x1 + offsets[cls][0], y1 + offsets[cls][1], x2 + offsets[cls][2], y2 + offsets[cls][3],
            11);
}

// The sign of row picks the look: positive draws a cell with Lmphel around the text, zero or
// negative only prints the text in other colours. The cell is len + 2 columns wide, one spare on
// each side.
void Lmtueb(int row, int col, int len, const char* text) {
    static const int strip[5][3] = {{-4, 7, 3}, {-4, 11, 4}, {-5, 13, 5}, {-6, 16, 6}, {-8, 21, 8}};
    const int cls = std::clamp(kor_mqw.screenClass, 0, 4);
    const int r = std::abs(row);
    if (row > 0) {
        Lmphel(r, col, 1, len + 2, 0);
        Lmseti(-r, col + 1, text, len, MaskColour(17), MaskColour(18));
        Lmphel(r, col, 1, len + 2, 1);
    } else {
        Lmseti(-r, col + 1, text, len, MaskColour(1), MaskColour(2));
    }
    Lmscro(3, r, col, 1, len + 2, -1, 0);
    int x1, y1, x2, y2;
    Centre(r, col, x1, y1);
    Centre(r, col + len + 1, x2, y2);
    // This strip must come last, since it paints over the cell from one pixel below its centre
    // line.
    eboxf(static_cast<std::int16_t>(x1 + strip[cls][0]), static_cast<std::int16_t>(y1 + 1),
          static_cast<std::int16_t>(x2 + strip[cls][2]),
          static_cast<std::int16_t>(y2 + strip[cls][1]), static_cast<std::int16_t>(MaskColour(2)));
}

// Draws a frame without touching tabelleState; the bar takes the last two columns, col2 - 1 and
// col2.
void Lmtumr(int row1, int row2, int col1, int col2, int nobar, int thumb) {
    TripleOutline(row1, col1, row2, col2, 0, 0);
    if (nobar == 0) Lmbalk(0, thumb, col2 - 1, row1, row2);
}
