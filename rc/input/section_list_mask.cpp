// `Sbmsk2`, the cross-section step, and its list mask `Cprz1`: up to nine sections, each a row
// of the list with its number, its type letter and its dimension fields; the counter box, the
// commands that delete a section or insert a copy of it, the unit buttons, the openings command
// and the two position switches; the checks before the step is left forward.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/table_input.h"
#include "rc/input/box_sections.h"
#include "rc/input/cross_section_step.h"
#include "rc/input/section_dimensions.h"
#include "rc/input/section_masks.h"
#include "rc/input/wizard_steps.h"
#include "rc/section/sbcom.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"

namespace {

using namespace rc_input;

const char* MaskFile() { return sbcom.maskFileNames[0]; }

// The labels and hotkeys of mask 202: 1 cm, 2 m, 4 openings command, 5 openings switch,
// 6 delete, 7 copy, 8 the text of the last sunken field, 9 and 10 the position switches.
struct ListLabels {
    // Indexed 1 to 10 like the texts and parameters of the mask; element 0 stays empty. Text 3 is
    // not a label but the ten type keys in a row, and parameter 8 is a field width, so `hot[8]` is
    // no hotkey.
    char text[11][80] = {};
    int hot[11] = {};
    int lastFieldWidth = 0;
};

// Reads mask 202 first, because `msktxt` and `mskpar` then take their texts and numbers from it;
// another `rdmsk` in between would mix in a different mask.
void ReadListLabels(ListLabels& l) {
    rdmsk(MaskFile(), 202);
    for (int i = 1; i <= 10; ++i) {
        msktxt(l.text[i], i);
        l.hot[i] = mskpar(i);
    }
    // A missing or zero width in the mask falls back to 14 columns. The ten type keys go into
    // `sbcom`, where the key of type t stands at index t - 1.
    l.lastFieldWidth = mskpar(8) > 0 ? mskpar(8) : 14;
    std::memcpy(sbcom.sectionTypeKeys, l.text[3], 10);
}

// One row more than there are sections, for the new line: an empty list has 1 row, three sections
// give 4. A full list has no new line, which also keeps `q` within the section numbers.
int Rows() { return std::min(sbcom.sectionCount + 1, kMaxSections); }

// Follows the chain from entry to cut to the first force row of that cut, whose value 1 is the
// section number. Cuts and rows outside their ranges are skipped, so an unfinished entry does not
// index past the arrays. Only the first row of a cut is looked at.
bool EntryOnSection(int section) {
    for (int b = 1; b <= sbcom.entryCount && b <= kMaxEntries; ++b) {
        const int cut = RoundCode(sbcom.entry(b).B(1));
        if (cut < 1 || cut > kMaxCuts) continue;
        const int row = sbcom.firstRow[cut - 1];
        if (row >= 1 && row <= sbcom.rowCount && RoundCode(sbcom.row(row).R(1)) == section)
            return true;
    }
    return false;
}

// Unlike `EntryOnSection` this tests the force rows directly, so a row counts even when no entry
// leads to it. The first match ends the search.
bool ForceRowOnSection(int section) {
    for (int r = 1; r <= sbcom.rowCount && r <= kMaxRows; ++r)
        if (RoundCode(sbcom.row(r).R(1)) == section) return true;
    return false;
}

void ShowNumber(int row, int number) {
    const std::string text = rt::format_one("(I2)", number);
    WriteAt(row, 5, 2, text.c_str());
}

// Asks whether the last input hit this button, by the state `Lmtein` reports. The callers chain
// these calls with else, so the first button that reports a hit takes the input.
bool Hit(int col, int row, int width, const char* label, int hot) {
    int c = 0, hit = 0;
    Lmtein(col, row, width, label, hot, c, 0, 1, hit);
    return hit == 1;
}

// A new display pass of the list after its number of rows changed: the frame and headings of
// mask 201 again, the table set up for the rows, the unit texts of the headings.
void RestartList(int buttonRow, const char unitLabels[2][4], const int unitHot[2], int& q, int& r,
                 int& s, int& next) {
    // The table geometry has to come from mask 201, so it is read before `mskpar` is used. Setting
    // `s` to 1 makes the following passes display only; `q`, `r` and `s` are the caller's own
    // variables, so the caller must go back to the top of its loop afterwards. The unit is set
    // last, with mode 2, because mask 201 has just overwritten the unit texts.
    rdmsk(MaskFile(), 201);
    const int first = mskpar(1) + mskpar(3) + 2;
    for (int row = first; row < first + mskpar(5); ++row) Blank(row, 4, 73);
    rdmsk(MaskFile(), 201);
    q = Rows();
    r = 0;
    s = 1;
    tabelle(0, q, r, s, next);
    SetLengthUnit(sbcom.lengthUnit, 2, buttonRow, unitLabels, unitHot);
}

// The type whose entry of the type legend (mask 211: types 1 to 5 on row 22, 6 to 10 on row
// 23, each in 16 columns from column 3 on, its key letter first) holds the cell of the last
// click, or 0.
int ClickedTypeLegend() {
    // Click on row 23, column 40: row 1, slot (40 - 3) / 16 = 2, so type 1 * 5 + 2 + 1 = 8. The
    // separate test of `clickCol` is needed because integer division rounds towards zero: column 1
    // would give -2 / 16 = 0 and pass for the first slot. From column 83 on the slot is 5 and is
    // refused.
    constexpr int kFirstRow = 22, kFirstCol = 3, kWidth = 16, kPerRow = 5;
    if (maske.driverState < 2 || maske.hotkey >= 2) return 0;
    const int row = maske.clickRow - kFirstRow, slot = (maske.clickCol - kFirstCol) / kWidth;
    if (row < 0 || row > 1 || maske.clickCol < kFirstCol || slot >= kPerRow) return 0;
    return row * kPerRow + slot + 1;
}

}  // namespace

void ShowSectionCounter(int sectionCount, int polygonCount, int row) {
    // The sunken field over columns 17 to 31, then the limits and the two counts in it.
    Lmtief(row, 17, 15, " ");
    std::string text;
    // Gives "-> 9   ->2", padded to 11 characters from column 20 on. The three blanks cover
    // columns 24 to 26, so the polygon count at columns 25 and 26 must be written after this text
    // or it would be wiped out.
    rt::format_text("('->',I2,2X,1X,'->',I1)", {9, 2}, text);
    WriteAt(row, 20, 11, rt::fixed(text, 11).c_str());
    WriteAt(row, 18, 2, rt::format_one("(I2)", sectionCount).c_str(), 19, 2);
    WriteAt(row, 25, 2, rt::format_one("(I2)", polygonCount).c_str(), 19, 2);
}

// A change of unit both redraws the buttons and renews the factor, whatever the mode. With the
// unit unchanged, mode 1 renews only the factor and the unit mask, mode 2 does both, and mode 0
// does nothing.
void SetLengthUnit(int newUnit, int mode, int row, const char labels[2][4], const int hotkeys[2]) {
    bool draw = false, factor = false;
    if (newUnit != sbcom.lengthUnit) {
        sbcom.lengthUnit = newUnit;
        draw = factor = true;
    } else if (mode == 1) {
        factor = true;
    } else if (mode == 2) {
        draw = factor = true;
    }
    if (draw) {
        Lmknop(69, row, 4, labels[0], hotkeys[0], sbcom.lengthUnit == 1 ? 1 : 0);
        Lmknop(73, row, 4, labels[1], hotkeys[1], sbcom.lengthUnit == 2 ? 1 : 0);
    }
    if (factor) {
        // Lengths are stored in metres and divided by this factor for display: 0.25 m shows as
        // 0.25 in unit 2 and as 0.25 / 0.01 = 25 in unit 1. Rows already on the screen keep their
        // old figures until they are shown again.
        sbcom.unitFactor = sbcom.lengthUnit == 2 ? 1.0F : 0.01F;
        rdmsk(MaskFile(), sbcom.lengthUnit == 2 ? 204 : 205);
    }
}

// Writes `count` consecutive numbers downwards, starting with `first`: `first` 4 and `count` 3
// give 4, 5 and 6. A count of 0 writes nothing.
void ShowNumberedRows(int firstRow, int column, int count, int first) {
    for (int i = 0; i < count; ++i)
        WriteAt(firstRow + i, column, 2, rt::format_one("(I2)", first + i).c_str());
}

// Runs the list as a loop over one current row: `q` is its section number, `r` its screen row, and
// `s` is 1 while the table is only displayed and 2 while it is edited. `code` carries the last key
// result between the fields, the row and `tabelle`: 0 confirmed, 1 forward, 2 back, 4 move on
// without confirming, 3 and 5 leave at once. `result` is written once, on leaving. Leaving forward
// is possible only when the closing checks pass.
void Cprz1(int& result, const char* formats) {
    // 1. The status line and the table.
    Eas();
    int q = Rows(), r = 0, s = 1, next = 0;
    // The geometry of the table is copied to locals here because later `rdmsk` calls read other
    // masks.
    rdmsk(MaskFile(), 201);
    const int firstRow = mskpar(3) + mskpar(1) + 2;
    const int buttonRow = mskpar(3) + mskpar(1) + mskpar(5) + 3;
    const int visible = mskpar(5);
    tabelle(0, q, r, s, next);

    // 2. The labels and the type keys.
    ListLabels l;
    ReadListLabels(l);
    char unitLabels[2][4];
    std::memcpy(unitLabels[0], l.text[1], 4);
    std::memcpy(unitLabels[1], l.text[2], 4);
    const int unitHot[2] = {l.hot[1], l.hot[2]};

    // 3. The buttons and the sunken fields of the button row, the type legend.
    rdmsk(MaskFile(), 203);
    Lmknop(5, 3, 23, l.text[9], l.hot[9], sbcom.centroidReference == 1 ? 1 : 0);
    Lmknop(55, 3, 20, l.text[10], l.hot[10], sbcom.regularDesign == 1 ? 1 : 0);
    Lmknop(61, 5, 12, l.text[4], l.hot[4], 0);
    Lmknop(3, buttonRow, 6, l.text[6], l.hot[6], 0);
    Lmknop(9, buttonRow, 7, l.text[7], l.hot[7], 0);
    Lmtief(buttonRow, 33, 21, " ");
    Lmtief(buttonRow, 55, l.lastFieldWidth, l.text[8]);
    SetLengthUnit(sbcom.lengthUnit, 2, buttonRow, unitLabels, unitHot);
    rdmsk(MaskFile(), 211);
    // The names of the counts under the counter box.
    rdmsk(MaskFile(), 220);

    // 4. The counter box.
    int polygons = PolygonSectionCount();
    ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
    // `keep` guards the values of the new line: while it is false, `EditSectionDimensions` clears
    // the section before editing it. It must be set before each return to half-entered fields.
    bool keep = false;
    int redisplay = 0;

    int code = 4;
    bool toDims = false;
    for (;;) {
        // 5. The current row.
        tabelle(3, q, r, s, next);
        bool newLine = false;
        // Remembered before the fields are edited, since `dim(5)` is overwritten in place and the
        // change of the corner count is judged against the old value.
        const int oldCorners = RoundCode(sbcom.section(q).dim(5));
        // 6. Rows behind the new line; the new line.
        if (q > sbcom.sectionCount + 1) {
            Blank(r, 5, 70);
            goto navigation;
        }
        // The section behind the last one serves as working storage for the new line. Its values
        // are written there directly and count as a section only once `sectionCount` is raised.
        if (q == sbcom.sectionCount + 1) {
            Lmfill(r, 14, 1, 63, 2);
            newLine = true;
        }
        // 7. From the row below straight into the dimensions.
        toDims = code == 2 && !newLine && s == 2;
        // 8. A row shown again in the new unit.
        if (q == redisplay) {
            int c = 4;
            EditSectionDimensions(q, r, c, 1, false, formats, l.text[5], l.hot[5], keep, l.hot[10],
                                  l.text[10]);
            redisplay = 0;
        }
        // Edits one row until it is accepted or left. A `continue` repeats the row: at the type
        // field as it stands, or at the dimensions when `toDims` is set.
        for (;;) {
            if (!toDims) {
                // 9. The type field.
                if (newLine)
                    WriteAt(r, 5, 2, "=>");
                else
                    ShowNumber(r, q);
                int type = RoundCode(sbcom.section(q).sectionType());
                // An untouched new line proposes the type of the section above, or type 2 in the
                // first row. The range check after it keeps the index into the type keys within 0
                // to 9.
                if (newLine && type == 0)
                    type = q > 1 ? RoundCode(sbcom.section(q - 1).sectionType()) : 2;
                if (type < 1 || type > 10) type = 2;
                char key[2] = {sbcom.sectionTypeKeys[type - 1], 0};
                char typed[2] = {key[0], 0};
                mpull.helpText = -30;
                Alfein(10, r, 1, key, key, code, s, typed);
                mpull.helpText = 0;
                // A click on a type in the legend chooses it as its key letter would.
                if (const int picked = s == 2 ? ClickedTypeLegend() : 0; picked != 0) {
                    // Resetting `driverState` uses up the click, so the tests for values of 2 and
                    // above further on do not act on it a second time. Code 0 then sends the key
                    // through the same branch as a typed one.
                    maske.driverState = 1;
                    typed[0] = sbcom.sectionTypeKeys[picked - 1];
                    code = 0;
                }
                if (code == 1 || code == 2 || code == 3 || code == 5) goto navigation;
                if (code == 4) {
                    if (!newLine) {
                        toDims = true;
                    } else if (maske.driverState < 2) {
                        // Moving on from the new line by key without confirming a type means the
                        // list is finished, so it becomes code 1. In the display pass the code
                        // stays 4 and the table just goes on.
                        if (s == 2) code = 1;
                        goto navigation;
                    } else if (keep) {
                        toDims = true;
                    } else {
                        goto buttons;
                    }
                } else {
                    int k = SectionTypeOfKey(typed[0]);
                    const int stored = RoundCode(sbcom.section(q).sectionType());
                    // A key that belongs to no type leaves the type shown in the field in force.
                    if (k == 0) k = type;
                    // The warning does not stop the change: the new type is stored below in either
                    // case. The openings are switched off, because the old switch was set for
                    // another shape.
                    if (!newLine && k != stored) {
                        Belmsk(1);
                        if (EntryOnSection(q)) ShowStepMessage(18, StepMessage::Warning);
                        sbcom.section(q).openingsOn() = 0.0F;
                    }
                    const char echo[1] = {sbcom.sectionTypeKeys[k - 1]};
                    WriteAt(r, 10, 1, echo, 6, 5);
                    // At most two polygon sections are allowed. The test of `stored` lets a row
                    // that already is of type 10 be confirmed again when both places are taken;
                    // otherwise the type field is repeated and nothing is stored.
                    if (k == 10 && stored != 10 && polygons >= 2) {
                        ShowStepMessage(98);
                        continue;
                    }
                    // Must be stored before the dimensions are edited, because
                    // `EditSectionDimensions` takes its field set from the section itself.
                    // Clearing `keep` gives a new line fresh proposals for the type just chosen.
                    sbcom.section(q).sectionType() = static_cast<float>(k);
                    polygons = PolygonSectionCount();
                    ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
                    keep = false;
                    toDims = true;
                }
            }
            // 10. The dimensions.
            toDims = false;
            code = EditSectionDimensions(q, r, code, s, newLine, formats, l.text[5], l.hot[5], keep,
                                         l.hot[10], l.text[10]);
            // Going back past the first dimension field returns to the type field of the same row,
            // not to the row above.
            if (code == 2 && s == 2) continue;
            if (code == 0) {
                // Only a row confirmed to its end is checked. On failure `keep` preserves what was
                // entered on a new line, and code 0 starts the fields again at the first one.
                if (!SectionDataComplete(q, 0)) {
                    ShowStepMessage(RoundCode(sbcom.section(q).sectionType()) == 9 ? 54 : 43);
                    keep = true;
                    toDims = true;
                    continue;
                }
                CrossSection& sec = sbcom.section(q);
                // Changing the corner count of a type 9 section matters once entries exist; when
                // the check returns true the row goes back to its dimensions.
                if (!newLine && RoundCode(sec.sectionType()) == 9 &&
                    RoundCode(sec.dim(5)) != oldCorners && sbcom.entryCount > 0 &&
                    CheckCornerCountChange(q, RoundCode(sec.dim(5)), oldCorners)) {
                    toDims = true;
                    continue;
                }
            }
            if (!newLine) break;
            if (code == 0) {
                // The new line becomes a section.
                ShowNumber(r, q);
                ++sbcom.sectionCount;
                polygons = PolygonSectionCount();
                ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
                if (sbcom.sectionCount >= kMaxSections) {
                    Belmsk(1);
                    goto navigation;
                }
                // Type 0 marks the next new line as untouched, so it proposes the type just
                // entered. The index is valid because a full list has already jumped to
                // `navigation`.
                sbcom.section(sbcom.sectionCount + 1).sectionType() = 0.0F;
                int rows = Rows();
                tabelle(11, rows, r, s, next);
                // The table has been extended and the new last row becomes current. `goto top`
                // skips the navigation, which would move the row once more.
                q = rows;
                code = 4;
                goto top;
            }
            if (code == 4) {
                // Leaving the fields of a new line by key without confirming the last one is not
                // accepted: message 37 appears and the fields return with their values. After a
                // click the values are already kept, and the button commands get their turn.
                if (maske.driverState < 2) {
                    ShowStepMessage(37);
                    keep = true;
                    toDims = true;
                    continue;
                }
                goto buttons;
            }
            goto navigation;
        }

    buttons:
        // 12. The commands of the button row and the switches.
        if (code == 4 && s == 2 && maske.driverState >= 2) {
            if (Hit(3, buttonRow, 6, l.text[6], l.hot[6])) {
                maske.driverState = 1;
                if (newLine) {
                    Belmsk(1);
                } else {
                    Lmknop(3, buttonRow, 6, l.text[6], l.hot[6], 1);
                    // Only a warning: the section is deleted even if force rows refer to it.
                    if (ForceRowOnSection(q)) ShowStepMessage(17, StepMessage::Warning);
                    DeleteSection(q);
                    polygons = PolygonSectionCount();
                    ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
                    Lmknop(3, buttonRow, 6, l.text[6], l.hot[6], 0);
                    // The rows from the current one down are shown again.
                    for (int i = q; i <= std::min(9, q + visible); ++i) {
                        const int sr = r + (i - q);
                        if (sr >= firstRow + visible) break;
                        Blank(sr, 5, 72);
                    }
                    // Deleting changes the number of rows, so the table starts over with a display
                    // pass; `continue` then skips the navigation, whose position would be out of
                    // date.
                    RestartList(buttonRow, unitLabels, unitHot, q, r, s, next);
                    ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
                    code = 4;
                    continue;
                }
            } else if (Hit(9, buttonRow, 7, l.text[7], l.hot[7])) {
                maske.driverState = 1;
                // Copying stops one short of the limit, so a row for the new line remains
                // afterwards. With a limit of nine, seven sections can become eight, but eight are
                // refused.
                if (newLine || sbcom.sectionCount >= kMaxSections - 1) {
                    Belmsk(1);
                } else if (RoundCode(sbcom.section(q).sectionType()) == 10 && polygons >= 2) {
                    ShowStepMessage(98);
                } else {
                    Lmknop(9, buttonRow, 7, l.text[7], l.hot[7], 1);
                    InsertSectionCopy(q);
                    polygons = PolygonSectionCount();
                    Lmknop(9, buttonRow, 7, l.text[7], l.hot[7], 0);
                    RestartList(buttonRow, unitLabels, unitHot, q, r, s, next);
                    ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
                    code = 4;
                    continue;
                }
            } else if (const int unit = Hit(69, buttonRow, 4, unitLabels[0], unitHot[0])   ? 1
                                        : Hit(73, buttonRow, 4, unitLabels[1], unitHot[1]) ? 2
                                                                                           : 0;
                       unit != 0) {
                maske.driverState = 1;
                if (unit != sbcom.lengthUnit) {
                    // The factor has to change before the rows are shown, since each value is
                    // divided by it.
                    SetLengthUnit(unit, 0, buttonRow, unitLabels, unitHot);
                    // Every visible row shows its values in the new unit.
                    for (int i = 1; i <= sbcom.sectionCount; ++i) {
                        // Screen row of section i, counted from the current one: with `q` 4 on row
                        // 12, section 2 stands on row 10. Rows scrolled out of the table are
                        // skipped. State 1 in the call below ends it after the display, so no
                        // field is edited.
                        const int sr = r + (i - q);
                        if (sr < firstRow || sr >= firstRow + visible) continue;
                        int c = 4;
                        EditSectionDimensions(i, sr, c, 1, false, formats, l.text[5], l.hot[5],
                                              keep, l.hot[10], l.text[10]);
                    }
                    if (newLine) redisplay = 0;
                }
                code = 4;
                continue;
            } else if (Hit(61, r, 12, l.text[4], l.hot[4]) || Hit(61, 5, 12, l.text[4], l.hot[4])) {
                maske.driverState = 1;
                Lmknop(61, 5, 12, l.text[4], l.hot[4], 1);
                // Openings can be edited only for a section already in the list and with its
                // openings switch on.
                if (RoundCode(sbcom.section(q).openingsOn()) == 0 || newLine) {
                    Belmsk(1);
                } else {
                    EditSectionOpenings(q, r, formats, buttonRow, l.text[6], l.hot[6]);
                    // The button row as the list has it.
                    Lmfill(buttonRow, 9, 1, 68, 2);
                    Lmknop(3, buttonRow, 6, l.text[6], l.hot[6], 0);
                    Lmknop(9, buttonRow, 7, l.text[7], l.hot[7], 0);
                    Lmtief(buttonRow, 33, 21, " ");
                    Lmtief(buttonRow, 55, l.lastFieldWidth, l.text[8]);
                    // `EditSectionOpenings` was given the button row, so the unit buttons and the
                    // counter are drawn again after it, and the row is displayed with its present
                    // openings mark.
                    SetLengthUnit(sbcom.lengthUnit, 2, buttonRow, unitLabels, unitHot);
                    ShowSectionCounter(sbcom.sectionCount, polygons, buttonRow);
                    int c = 4;
                    EditSectionDimensions(q, r, c, 1, false, formats, l.text[5], l.hot[5], keep,
                                          l.hot[10], l.text[10]);
                }
                Lmknop(61, 5, 12, l.text[4], l.hot[4], 0);
                code = 4;
                continue;
            } else if (Hit(5, 3, 23, l.text[9], l.hot[9])) {
                maske.driverState = 1;
                sbcom.centroidReference = sbcom.centroidReference == 1 ? 0 : 1;
                Lmknop(5, 3, 23, l.text[9], l.hot[9], sbcom.centroidReference);
                code = 4;
                continue;
            } else if (Hit(55, 3, 20, l.text[10], l.hot[10])) {
                // The regular-design switch from a row whose dimension fields were not entered
                // (the new line of an empty list): toggled here, and the row is edited again
                // from its type, so that no typed key is lost.
                maske.driverState = 1;
                sbcom.regularDesign = sbcom.regularDesign == 1 ? 0 : 1;
                Lmknop(55, 3, 20, l.text[10], l.hot[10], sbcom.regularDesign);
                code = 4;
                continue;
            }
            // A click that hit none of the buttons is dropped here, so the next field does not
            // receive it.
            maske.driverState = 1;
        }

    navigation:
        // 13. The table moves the current row.
        if (code == 3 || code == 5) break;
        if (code == 0 && s == 1) code = 4;
        {
            // `tabelle` can change `s`, so the state before the move is kept. Code 2 survives only
            // for a step back while editing; the row above is then entered at its last dimension
            // field instead of its type. Any other move inside the table goes on as 4.
            const int before = s;
            tabelle(code, q, r, s, next);
            if (next == 2 || next == 4) {
                code = next == 2 && before == 2 ? 2 : 4;
                continue;
            }
            code = next;
        }
        // 14. Leaving.
        if (code != 1 && code != 0) break;
        if (code == 0) code = 1;
        {
            // Reached only when leaving forward; the codes 2, 3 and 5 have left the loop without
            // these checks.
            int failing = 0;
            int m = CheckSectionListOnLeaving(failing);
            // The point counts are examined only when the list itself is in order. The first
            // section with more than `kCalculationPoints` - 1 points stops the search and becomes
            // `failing`.
            if (m == 0) {
                for (int i = 1; i <= sbcom.sectionCount && m == 0; ++i)
                    if (CalculationPointCount(i) > kCalculationPoints - 1) {
                        m = 55;
                        failing = i;
                    }
            }
            if (m == 0) break;
            if (m == 15 || m == 39 || m == 55)
                ShowStepMessage(m);
            else if (m == 42)
                ShowInputError(-42, failing, 45, 22);
            else if (m == 41)
                ShowInputError(-41, failing, 26, 22);
            else
                ShowInputError(-8, failing, 25, 20);
            // Makes the section at fault the current row and goes on in the editing state. With
            // `failing` 0 the fault belongs to no single section and the row stays where it was.
            if (failing >= 1) q = failing;
            code = 4;
            s = 2;
        }
        continue;
    top:;
    }
    result = code;
}

// Chains the masks of the step: the list, the further dimensions of types 7 and 8, then each
// polygon section in turn. Going back retraces the same way, skipping masks that have nothing to
// enter. `result` also supplies the code handed to the list.
void Sbmsk2(int& result) {
    // Two formats of four characters each: `UnitFormat` takes the first for unit 1 and the second
    // for unit 2, so 0.25 m appears as 25.0 or 0.25. Both must stay exactly four characters long.
    static const char kFormats[] = "F6.1F6.2";
    for (;;) {
        // 1. The section list.
        int code = result;
        Cprz1(code, kFormats);
        if (code == 2 || code == 3 || code == 5) {
            result = code;
            return;
        }
        code = 0;
        for (;;) {
            // 2. The further dimensions of types 7 and 8.
            const int boxes = BoxSectionCount();
            if (boxes > 0) {
                Cprz2(boxes, code, kFormats);
                // Here 2 and 5 both lead back to the section list, whereas 5 from the list itself
                // ends the step.
                if (code == 2 || code == 5) break;
                if (code == 3) {
                    result = 3;
                    return;
                }
                code = 0;
            }
            // 3. The points of every polygon section.
            int i = 1;
            bool back = false;
            while (i <= sbcom.sectionCount) {
                if (RoundCode(sbcom.section(i).sectionType()) != 10) {
                    ++i;
                    continue;
                }
                Cprz3(i, code, kFormats);
                if (code == 0 || code == 1 || code == 4) {
                    ++i;
                } else if (code == 2 || code == 5) {
                    // Searches backwards for the previous polygon section: with types 10, 2, 10,
                    // going back from section 3 lands on section 1. If there is none, `back` leads
                    // to the mask before the polygons.
                    int j = i - 1;
                    while (j >= 1 && RoundCode(sbcom.section(j).sectionType()) != 10) --j;
                    if (j < 1) {
                        back = true;
                        break;
                    }
                    i = j;
                } else {
                    result = code;
                    return;
                }
            }
            if (!back) {
                // Code 0, also the case when there was no polygon to enter, is reported as 1, the
                // code for forward.
                result = code == 0 ? 1 : code;
                return;
            }
            // Without sections of types 7 and 8 there is no mask in between, so the way back ends
            // at the list. Otherwise the inner loop shows `Cprz2` again, with `code` still holding
            // the step back.
            if (boxes == 0) break;
        }
    }
}
