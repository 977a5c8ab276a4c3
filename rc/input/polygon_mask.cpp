// `Cprz3`: the point table of a general polygon section beside a drawing of its outline. The
// user closes the outline by entering the first point again; leaving forward checks it and
// stores its start corner.
#include <algorithm>
#include <cmath>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/screen_plotter.h"
#include "lib/maskui/table_input.h"
#include "rc/input/cross_section_step.h"
#include "rc/input/polygon_entry.h"
#include "rc/input/section_masks.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

using namespace rc_input;

// Edits the points of one polygon section directly in its stored values, with a table on one side
// and a scaled drawing on the other. `Cprz3` takes a row from `tabelle`, reads y and then z, and
// hands the resulting code back to `tabelle`, which picks the next row or ends the input. The row
// after the last point is the new row, and it becomes a point only once its z is accepted. Each
// change of a point redraws the outline. Only the forward exit runs the outline checks and stores
// the start corner; the other exits just save the point count.
constexpr int kMaxPoints = 50;

// Point 1 lies in values 5 and 6, point 50 in 103 and 104. A point 51 would fall on value 105,
// which holds the start corner, so j must not pass kMaxPoints.
float& PY(CrossSection& s, int j) { return s.S(2 * j + 3); }
float& PZ(CrossSection& s, int j) { return s.S(2 * j + 4); }

}  // namespace

void ShowPointCounter(int n, int row) {
    Lmtief(row, 68, 8, " ");
    WriteAt(row, 69, 2, rt::format_one("(I2)", n).c_str(), 19, 2);
    WriteAt(row, 71, 4, "->50");
}

void DrawPolygonSection(int section, int n) {
    CrossSection& s = sbcom.section(section);
    // The drawing area: cells 6 to 52 of rows 5 to 22.
    int ax1, ax2, ay1, ay2, bx1, bx2, by1, by2;
    // ax1 and ay1 are the near edges of the cell in column 3, row 5; bx2 and by2 are the far edges
    // of the cell in column 52, row 22. The extent of the first cell also serves below as the size
    // of one cell.
    Lmxypi(3, 1, ax1, ax2, 5, ay1, ay2);
    Lmxypi(52, 1, bx1, bx2, 22, by1, by2);
    Lmfill(5, 3, 18, 50, 2);
    // Starting from 0 keeps the origin within the range, so both axes always fall inside the
    // drawing.
    float ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    for (int j = 1; j <= n; ++j) {
        ymin = std::min(ymin, PY(s, j));
        ymax = std::max(ymax, PY(s, j));
        zmin = std::min(zmin, PZ(s, j));
        zmax = std::max(zmax, PZ(s, j));
    }
    ymin *= 1.05F;
    ymax *= 1.05F;
    zmin *= 1.05F;
    zmax *= 1.05F;
    // A side without points gets a small extent. Without it, an empty outline or one along a
    // single axis would make a range 0 and the scale would divide by zero.
    if (ymin == 0.0F) ymin = -0.005F;
    if (ymax == 0.0F) ymax = 0.005F;
    if (zmin == 0.0F) zmin = -0.005F;
    if (zmax == 0.0F) zmax = 0.005F;
    const double w = bx2 - ax1 - 20, h = by2 - ay1 - 20;
    // The smaller of the two scales serves both directions, so the shape keeps its proportions.
    // The 20 pixels taken off above are a margin of 10 on each side.
    const double scale = std::min(w / (ymax - ymin), h / (zmax - zmin));
    // y to the right, z downwards, as the section's local axes.
    auto X = [&](float y) { return ax1 + 10 + static_cast<int>((y - ymin) * scale); };
    auto Y = [&](float z) { return ay1 + 10 + static_cast<int>((z - zmin) * scale); };
    const int x0 = X(0), y0 = Y(0);
    Lmline(ax1 + 4, y0, bx2 - 4, y0, 11, 1);
    Lmline(x0, ay1 + 4, x0, by2 - 4, 11, 1);
    Lmline(bx2 - 4, y0, bx2 - 10, y0 - 3, 11, 1);
    Lmline(bx2 - 4, y0, bx2 - 10, y0 + 3, 11, 1);
    Lmline(x0, by2 - 4, x0 - 3, by2 - 10, 11, 1);
    Lmline(x0, by2 - 4, x0 + 3, by2 - 10, 11, 1);
    WriteAt(std::clamp(5 + (y0 - ay1) / std::max(1, ay2 - ay1 + 1), 5, 22), 51, 1, "Y");
    WriteAt(22, std::clamp(3 + (x0 - ax1) / std::max(1, ax2 - ax1 + 1) + 1, 3, 52), 1, "Z");
    for (int j = 1; j < n; ++j)
        Lmline(X(PY(s, j)), Y(PZ(s, j)), X(PY(s, j + 1)), Y(PZ(s, j + 1)), 12, 1);

    // The point numbers, one cell outside each corner (away from the points' mean), so that
    // the user sees which table row a corner is; a closing point that repeats point 1 gets none.
    int corners = n;
    // The comparison is exact, as in `CheckPolygonOutline`, so a missing number on the last point
    // shows the user that the outline counts as closed.
    if (n > 1 && PY(s, n) == PY(s, 1) && PZ(s, n) == PZ(s, 1)) corners = n - 1;
    if (corners < 1) return;
    const int cw = std::max(1, ax2 - ax1 + 1), ch = std::max(1, ay2 - ay1 + 1);
    double cx = 0, cy = 0;
    for (int j = 1; j <= corners; ++j) {
        cx += X(PY(s, j));
        cy += Y(PZ(s, j));
    }
    cx /= corners;
    cy /= corners;
    for (int j = 1; j <= corners; ++j) {
        const double px = X(PY(s, j)), py = Y(PZ(s, j));
        const double dx = px - cx, dy = py - cy, d = std::hypot(dx, dy);
        // The label moves 0.9 of a cell along the direction from the mean to the corner. A single
        // corner coincides with the mean, d is 0, and its number stays on the point.
        const double ox = d > 0 ? dx / d * 0.9 * cw : 0, oy = d > 0 ? dy / d * 0.9 * ch : 0;
        const std::string number = std::to_string(j);
        const int width = static_cast<int>(number.size());
        // The cell of the label's centre, its text centred on it, inside the drawing area.
        const int col = 3 + static_cast<int>(std::floor((px + ox - ax1) / cw)) - (width - 1) / 2;
        const int row = 5 + static_cast<int>(std::floor((py + oy - ay1) / ch));
        // Column 52 is the last one of the area, so a number of two digits may start at column 51
        // at most.
        WriteAt(std::clamp(row, 5, 22), std::clamp(col, 3, 53 - width), width, number.c_str(), 12);
    }
}

void Cprz3(int section, int& result, const char* formats) {
    const char* file = sbcom.maskFileNames[0];
    CrossSection& s = sbcom.section(section);
    const char* unitFormat = UnitFormat(formats);
    int code = result;
restart:
    // 1. The title with the section number.
    Eas();
    // The clamp keeps a stored count outside 0 to 50 from leading the loops beyond the point
    // values.
    int n = std::clamp(RoundCode(s.S(4)), 0, kMaxPoints);
    const int n0 = n;
    rdmsk(file, 216);
    {
        char title[80];
        msktxt(title, 1);
        const int p = std::clamp(mskpar(1), 0, 60);
        std::string t(title, static_cast<std::size_t>(p));
        t += rt::format_one("(i2,1x)", section);
        Lmtief(mskpar(2) > 0 ? mskpar(2) : 2, 54, static_cast<int>(t.size()), t.c_str());
    }
    // 2. The table, the buttons, the counter and the drawing.
    rdmsk(file, 217);
    const int buttonRow = mskpar(1) + mskpar(3) + mskpar(5) + 3;
    // The table holds the points, the new row and one row more: 4 points give 6 rows. From 48
    // points on it stays at 50.
    int q = std::min(n + 2, kMaxPoints), r = 0, st = 1, next = 0;
    tabelle(0, q, r, st, next);
    rdmsk(file, sbcom.lengthUnit == 2 ? 218 : 219);
    rdmsk(file, 202);
    char del[80], ins[80];
    msktxt(del, 6);
    msktxt(ins, 7);
    const int delHot = mskpar(6), insHot = mskpar(7);
    Lmknop(54, buttonRow, 6, del, delHot, 0);
    Lmknop(60, buttonRow, 7, ins, insHot, 0);
    ShowPointCounter(n, buttonRow);
    DrawPolygonSection(section, n);
    int rows = q;

    for (;;) {
        // 3. The current row.
        tabelle(3, q, r, st, next);
        const int j = q;
        // The row behind the new one can't be edited. It is blanked and answered with code 4, as
        // if it had been passed through.
        if (j > n + 1) {
            Blank(r, 54, 24);
            code = 4;
            goto navigation;
        }
        {
            const bool newRow = j == n + 1;
            if (newRow && rows != std::min(n + 2, kMaxPoints)) {
                rows = std::min(n + 2, kMaxPoints);
                tabelle(10, rows, r, st, next);
            }
            WriteAt(r, 56, 4, (rt::format_one("(I2)", j) + "=>").c_str());
            // 4. The y and z fields.
            int field = code == 2 && !newRow ? 2 : 1;
            for (;;) {
                mpull.helpText = -32;
                // v refers to the stored value itself, so an accepted number is in the section at
                // once and leaving the mask does not undo it.
                float& v = field == 1 ? PY(s, j) : PZ(s, j);
                const float shown = ShownLength(v);
                float res = shown;
                const int col = field == 1 ? 61 : 69;
                if (newRow && field == 2 && st == 2 && code != 2) Blank(r, 69, 6);
                Numein(col, r, 4, unitFormat, shown, shown, code, st, res, -1.2E38F, 1.2E38F);
                mpull.helpText = 0;
                // With st 1 the fields are only shown: y, then z, then code 4 passes on to the
                // next row.
                if (st == 1) {
                    if (field == 1) {
                        field = 2;
                        continue;
                    }
                    code = 4;
                    break;
                }
                if (code == 0) {
                    v = StoredLength(res);
                    if (field == 1) {
                        field = 2;
                        continue;
                    }
                    // 5. After z.
                    if (!newRow) {
                        DrawPolygonSection(section, n);
                        code = 4;
                        break;
                    }
                    WriteAt(r, 56, 4, (rt::format_one("(I2)", j) + "  ").c_str());
                    // Only now does the new row count as a point. Leaving after y alone keeps n,
                    // so the half entered row is not part of the outline.
                    ++n;
                    ShowPointCounter(n, buttonRow);
                    DrawPolygonSection(section, n);
                    if (n >= kMaxPoints) {
                        Belmsk(1);
                    } else {
                        // The next new row starts with a copy of this point as its proposal. This
                        // needs n + 1 to be 50 at most, which the branch above ensures.
                        PY(s, n + 1) = PY(s, n);
                        PZ(s, n + 1) = PZ(s, n);
                        rows = std::min(n + 2, kMaxPoints);
                        tabelle(11, rows, r, st, next);
                        // The cursor goes on at the new row, one above the table's last row.
                        tabelleState.pendingRow = n + 1;
                    }
                    code = 4;
                    break;
                }
                if (code == 3) goto leave;
                if (code == 2 && field == 2) {
                    field = 1;
                    continue;
                }
                if (code == 4 && field == 1) {
                    if (!newRow) {
                        field = 2;
                        continue;
                    }
                    // Code 4 on y of the new row means that no further point follows, so it turns
                    // into code 1, the way to the forward exit.
                    if (maske.driverState < 2) {
                        code = 1;
                        break;
                    }
                }
                // On z the point is already begun, so the same code brings message 37 and returns
                // to y. With a driverState of 2 or more the field loop ends instead, so that the
                // buttons can be tested.
                if (code == 4 && newRow && maske.driverState < 2) {
                    ShowStepMessage(37);
                    field = 1;
                    continue;
                }
                break;
            }
            WriteAt(r, 56, 4, (rt::format_one("(I2)", j) + "  ").c_str());
            // 6. The buttons.
            if (code == 4 && maske.driverState >= 2) {
                int c = 0, hit = 0;
                Lmtein(54, buttonRow, 6, del, delHot, c, 0, 1, hit);
                if (hit == 1) {
                    maske.driverState = 1;
                    if (!DeletePolygonPoint(section, j, n)) Belmsk(1);
                } else {
                    Lmtein(60, buttonRow, 7, ins, insHot, c, 0, 1, hit);
                    maske.driverState = 1;
                    if (hit == 1 && !InsertPolygonPoint(section, j, n)) Belmsk(1);
                }
                // hit stays 1 even when the deletion or insertion was refused with a beep, so the
                // table is built up again in both cases.
                if (hit == 1) {
                    ShowPointCounter(n, buttonRow);
                    DrawPolygonSection(section, n);
                    rows = std::min(n + 2, kMaxPoints);
                    tabelle(10, rows, r, st, next);
                    // mskpar answers for the mask read last, so 217 has to be read again before
                    // its parameter 5 gives the number of rows to blank.
                    rdmsk(file, 217);
                    for (int row = buttonRow - 1 - mskpar(5); row < buttonRow - 1; ++row)
                        Blank(row, 54, 22);
                    rdmsk(file, 217);
                    // The table is shown anew from the start, so st goes back to the display state
                    // before `tabelle` is set up with the changed row count.
                    st = 1;
                    q = rows;
                    tabelle(0, q, r = 0, st, next);
                    rdmsk(file, sbcom.lengthUnit == 2 ? 218 : 219);
                    code = 4;
                    continue;
                }
            }
        }
    navigation:
        // 7. The table moves the row.
        if (code == 3 || code == 5) goto leave;
        tabelle(code == 0 ? 4 : code, q, r, st, next);
        // Answers 2 and 4 stay in the table and carry the direction into the next row. An answer
        // of 0 counts as leaving forward.
        if (next == 2 || next == 4) {
            code = next;
            continue;
        }
        code = next == 0 ? 1 : next;
    leave:
        // 8. Leaving other than forward.
        if (code != 1) {
            // The count is saved unchecked here, so an unfinished outline is still there on the
            // next entry. The start corner in values 105 to 107 is left as it was.
            s.S(4) = static_cast<float>(n);
            result = code;
            return;
        }
        // 9. The checks when leaving forward.
        {
            // A square needs 5 points, the fifth equal to the first. With 4 open corners the
            // answer is 35, and the user goes back to row 1.
            const int m = CheckPolygonOutline(section, n);
            if (m != 0) {
                ShowStepMessage(m);
                if (m == 64) {
                    // The restart reads n from value 4, so the count must be stored first. The
                    // table and the drawing are then built from the reversed points.
                    s.S(4) = static_cast<float>(n);
                    code = 4;
                    goto restart;
                }
                q = 1;
                code = 4;
                continue;
            }
            if (n != n0 && sbcom.entryCount > 0 && CheckCornerCountChange(section, n, n0)) {
                q = 1;
                code = 4;
                continue;
            }
            // The start corner is taken last, because reversing, inserting or deleting points can
            // change which number the corner has.
            PolygonStartPoint(section, n);
            s.S(4) = static_cast<float>(n);
            result = 1;
            return;
        }
    }
}
