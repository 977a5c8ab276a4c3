// `EditSectionOpenings`: the window over the section list in which the openings of one section
// are entered, up to five rectangles and circles, one a row. Leaving it forward runs the inside
// and overlap check and marks the openings that fail it.
#include <algorithm>
#include <cstring>
#include <string>

#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "rc/input/cross_section_step.h"
#include "rc/input/openings.h"
#include "rc/input/section_masks.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

using namespace rc_input;

// Lets the user enter, change and delete the openings of one section in a table, editing the
// values in sbcom directly while a copy allows Esc to undo everything. Row k and field f steer the
// input pass, and row n + 1 is the entry row, which becomes an opening when Enter confirms its
// last field. The end code of each field decides the next move, and a row index beyond the table
// leads to the page end. Leaving other than by Esc goes through CheckSectionOpenings, and the new
// count is stored only if that passes.
const char* MaskFile() { return sbcom.maskFileNames[0]; }

constexpr int kFieldColumns[6] = {22, 26, 34, 42, 50, 58};

}  // namespace

void EditSectionOpenings(int section, int listRow, const char* formats, int buttonRow,
                         const char* deleteLabel, int deleteHotkey) {
    CrossSection& s = sbcom.section(section);
    // 1. The copy for Esc, the window.
    int n = std::clamp(RoundCode(s.openingCount()), 0, kMaxOpenings);
    // All five rows are copied, not just the n in use, because the entry row is written to before
    // it counts and a deletion shifts the rows behind it.
    float copy[kMaxOpenings][6];
    for (int j = 1; j <= kMaxOpenings; ++j)
        for (int v = 1; v <= 6; ++v) copy[j - 1][v - 1] = s.O(j, v);
    savwin(3);
    WriteAt(listRow, 5, 2, rt::format_one("(I2)", section).c_str(), 19, 2);
    // Clears the button row from column 9 on; the delete button in columns 3 to 8 is left alone
    // because the row end below still asks for it.
    Lmfill(buttonRow, 9, 1, 68, 2);
    Lmtief(buttonRow, 10, 22, " ");
    Lmtief(buttonRow, 33, 21, " ");
    Lmtief(buttonRow, 55, 21, " ");
    Lmphel(4, 15, 12, 52, 0);
    rdmsk(MaskFile(), 206);
    {
        char title[80];
        msktxt(title, 1);
        const int p = mskpar(4);
        std::string t(title, static_cast<std::size_t>(std::clamp(p, 0, 70)));
        t += rt::format_one("(i2,1x)", section);
        const int row = mskpar(1) > 0 ? mskpar(1) : 4, col = mskpar(2) > 0 ? mskpar(2) : 17;
        Lmphel(row, col, 1, p + 4, 0);
        WriteAt(row, col, p + 3, t.c_str(), 17, 18);
    }
    rdmsk(MaskFile(), 210);
    rdmsk(MaskFile(), sbcom.lengthUnit == 2 ? 207 : 208);
    rdmsk(MaskFile(), 209);
    char kindNames[2][80];
    msktxt(kindNames[0], 1);
    msktxt(kindNames[1], 2);
    const char keys[2] = {kindNames[0][std::clamp(mskpar(1), 1, 10) - 1],
                          kindNames[1][std::clamp(mskpar(2), 1, 10) - 1]};
    {
        int x1, x2, y1, y2, xa, xb, ya, yb;
        Lmxypi(15, 1, x1, xa, 9, y1, y2);
        Lmxypi(66, 1, xb, x2, 9, ya, yb);
        Lmline((x1 + xa) / 2, (y1 + y2) / 2, (xb + x2) / 2, (y1 + y2) / 2, 11, 1);
    }
    const char* unitFormat = UnitFormat(formats);
    int one = 1;
    Lmgpma(1, 1, one);

    auto isRect = [&](int k) { return RoundCode(s.O(k, 1)) == 1; };
    // A circle has neither width nor angle; its height field holds the diameter, which the check
    // halves to get the radius.
    auto present = [&](int k, int f) {  // field f: 0 kind, 1 y, 2 z, 3 width, 4 height, 5 angle
        return !(f == 3 || f == 5) || isRect(k);
    };
    auto showRow = [&](int k, int mode) {
        const int row = 9 + k;
        WriteAt(row, 17, 2, k == n + 1 ? "=>" : rt::format_one("(I2)", k).c_str());
        if (k == n + 1 && RoundCode(s.O(k, 1)) == 0) {
            Blank(row, 22, 44);
            return;
        }
        const int kind = isRect(k) ? 1 : 2;
        const char key[1] = {keys[kind - 1]};
        WriteAt(row, 22, 1, key);
        WriteAt(row, 23, 2, "  ");
        for (int f = 1; f <= 5; ++f) {
            if (!present(k, f)) {
                Blank(row, kFieldColumns[f], 6);
                continue;
            }
            // Field f is stored in O(k, f + 1). Lengths are converted to the shown unit, the angle
            // is not.
            const float v = f == 5 ? s.O(k, 6) : ShownLength(s.O(k, f + 1));
            const std::string fmt = f == 5 ? "F6.1" : std::string(unitFormat, 4);
            int c = 0;
            float result = 0;
            Numein(kFieldColumns[f], row, 4, fmt.c_str(), v, v, c, mode, result, -1.2E38F, 1.2E38F);
        }
    };

    // 2. Display pass.
    for (int k = 1; k <= std::min(n + 1, kMaxOpenings); ++k) showRow(k, 1);

    // 3. The input pass, row by row.
    int k = 1, f = 0, code = 4;
    bool keep = false;
    // Arrow down has nowhere to go from the page end, so code 4 asks again; any other code goes
    // back to the caller.
    auto pageEnd = [&]() {
        int page = 2, c = 0;
        for (;;) {
            Endc(page, c);
            if (c == 4) continue;
            return c;
        }
    };
    for (;;) {
        // Past the last row only the page end is left: 2 returns to the last open row, 5 to the
        // first, and the other codes leave, 3 as Esc and the rest as 1.
        if (k > kMaxOpenings || k > n + 1) {
            code = pageEnd();
            if (code == 2) {
                k = std::min(n + 1, kMaxOpenings);
                f = 0;
                continue;
            }
            if (code == 5) {
                k = 1;
                f = 0;
                continue;
            }
            code = code == 3 ? 3 : 1;
            goto leave;
        }
        {
            const bool newLine = k == n + 1;
            const int row = 9 + k;
            // Kind 0 tells a fresh entry row from one begun earlier, whose values must survive a
            // return to it. A fresh row takes the kind of the row above, or rectangle in row 1,
            // with the rest zero.
            if (newLine && f == 0 && !keep && RoundCode(s.O(k, 1)) == 0) {
                Blank(row, 26, 40);
                for (int v = 2; v <= 6; ++v) s.O(k, v) = 0.0F;
                s.O(k, 1) = k == 1 ? 1.0F : s.O(k - 1, 1);
            }
            WriteAt(row, 17, 2, newLine ? "=>" : rt::format_one("(I2)", k).c_str());
            mpull.helpText = -31;
            const int prop = k == 1 ? k : k - 1;  // the row whose values are proposed
            // Skips a field the circle lacks in the direction of travel, which code still holds
            // from the last key: stepping back into a circle's row lands on field 5 and moves on
            // to field 4, while going forward from field 4 ends the row.
            if (!present(k, f)) {
                f += code == 2 ? -1 : 1;
                if (f < 0) f = 0;
                if (f > 5) goto rowEnd;
                continue;
            }
            if (f == 0) {
                const int kind = isRect(k) ? 1 : 2;
                char shown[2] = {keys[kind - 1], 0};
                char alt[2] = {keys[isRect(prop) ? 0 : 1], 0};
                char typed[2] = {shown[0], 0};
                Alfein(22, row, 1, shown, alt, code, 2, typed);
                if (code == 0) {
                    char c = typed[0];
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
                    if (c == keys[0] || c == keys[1]) s.O(k, 1) = c == keys[0] ? 1.0F : 2.0F;
                    showRow(k, 1);
                }
            } else {
                const float v = f == 5 ? s.O(k, 6) : ShownLength(s.O(k, f + 1));
                const float pv = f == 5 ? s.O(prop, 6) : ShownLength(s.O(prop, f + 1));
                const std::string fmt = f == 5 ? "F6.1" : std::string(unitFormat, 4);
                float result = v;
                Numein(kFieldColumns[f], row, 4, fmt.c_str(), v, pv, code, 2, result, -1.2E38F,
                       1.2E38F);
                if (code == 0) {
                    // A width, height or diameter must be above zero; otherwise nothing is stored,
                    // f stays put and the same field is asked again.
                    if ((f == 3 || f == 4) && !(result > 0.0F)) {
                        ShowStepMessage(1);
                        continue;
                    }
                    if (f == 5)
                        s.O(k, 6) = result;
                    else
                        s.O(k, f + 1) = StoredLength(result);
                }
            }
            mpull.helpText = 0;
            if (code == 1) {
                k = kMaxOpenings + 1;
                continue;
            }
            if (code == 3) goto leave;
            if (code == 5) {
                if (k == 1) goto leave;
                k = 1;
                f = 0;
                continue;
            }
            if (code == 2) {
                if (f > 0) {
                    --f;
                } else if (k > 1) {
                    --k;
                    f = 5;
                }
                continue;
            }
            if (++f <= 5) continue;
        }
    rowEnd:
        // 4. The list's delete command after the row's last field.
        if (code == 4 && maske.driverState >= 2) {
            int c = 0, hit = 0;
            Lmtein(3, buttonRow, 6, deleteLabel, deleteHotkey, c, 0, 1, hit);
            maske.driverState = 1;
            if (hit == 1) {
                if (k == n + 1) {
                    Belmsk(1);
                } else {
                    Lmknop(3, buttonRow, 6, deleteLabel, deleteHotkey, 1);
                    // Closes the gap by moving the later rows up, the entry row among them: with
                    // three openings, deleting 2 moves rows 3 to 5 into 2 to 4, clears row 5 and
                    // leaves n at 2. k is unchanged and now points to the row that moved up.
                    for (int j = k; j < kMaxOpenings; ++j)
                        for (int v = 1; v <= 6; ++v) s.O(j, v) = s.O(j + 1, v);
                    for (int v = 1; v <= 6; ++v) s.O(kMaxOpenings, v) = 0.0F;
                    --n;
                    for (int j = 1; j <= kMaxOpenings; ++j) {
                        Blank(9 + j, 17, 49);
                        if (j <= std::min(n + 1, kMaxOpenings)) showRow(j, 1);
                    }
                    Lmknop(3, buttonRow, 6, deleteLabel, deleteHotkey, 0);
                }
                f = 0;
                continue;
            }
        }
        // 5. On to the next row.
        if (k == n + 1) {
            // Enter on the last field is what turns the entry row into an opening. The next row
            // gets kind 0 so that it starts fresh; after the fifth there is none, and the page end
            // follows.
            if (code == 0) {
                WriteAt(9 + k, 17, 2, rt::format_one("(I2)", k).c_str());
                ++n;
                keep = false;
                if (n == kMaxOpenings) {
                    Belmsk(1);
                    k = kMaxOpenings + 1;
                    continue;
                }
                s.O(n + 1, 1) = 0.0F;
                ++k;
                f = 0;
                continue;
            }
            if (maske.driverState < 2) {
                ShowStepMessage(37);
                f = 5;
                continue;
            }
            keep = true;
            k = kMaxOpenings + 1;
            continue;
        }
        ++k;
        f = 0;
        continue;

    leave:
        // 7. Leaving.
        if (code == 3) {
            // The stored count needs no undoing, because it is written only after a passed check.
            for (int j = 1; j <= kMaxOpenings; ++j)
                for (int v = 1; v <= 6; ++v) s.O(j, v) = copy[j - 1][v - 1];
            break;
        }
        // Without a single opening the window can be left only with Esc.
        if (n == 0) {
            ShowStepMessage(15);
            k = 1;
            f = 0;
            continue;
        }
        {
            int first = 0, second = 0;
            // The check reads the values from sbcom, where they already stand, but n has to be
            // passed in because the stored count is still the old one.
            if (CheckSectionOpenings(section, n, first, second)) {
                s.openingCount() = static_cast<float>(n);
                break;
            }
            const int* outside = OpeningsOutside();
            if (second == 0) {
                for (int i = 0; i < kMaxOpenings && outside[i] != 0; ++i)
                    WriteAt(9 + outside[i], 65, 2, "<=", 19, 2);
            } else {
                WriteAt(9 + first, 65, 2, "<=", 19, 2);
                WriteAt(9 + second, 65, 2, "<=", 19, 2);
            }
            ShowStepMessage(second == 0 ? 38 : 50);
            for (int j = 1; j <= kMaxOpenings; ++j) Blank(9 + j, 65, 2);
            // k may lie beyond the table after the page end: with n = 3 it comes back from 6 to 4,
            // with n = 5 from 6 to 5.
            k = std::min(k, std::min(n + 1, kMaxOpenings));
            f = 0;
        }
    }
    // Closing.
    mpull.helpText = 0;
    reswin(3);
    WriteAt(listRow, 5, 2, rt::format_one("(I2)", section).c_str());
}
