// `Cprz2`: the table of the sections of types 7 and 8, one row each in the order of the section
// list, with their six dimensions and, for type 8, the two further dimensions; the guard of the
// corners that edge reinforcement refers to when a type-8 section changes its variant.
#include <algorithm>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/table_input.h"
#include "rc/input/box_sections.h"
#include "rc/input/cross_section_step.h"
#include "rc/input/section_dimensions.h"
#include "rc/input/section_masks.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

using namespace rc_input;

constexpr int kColumns[8] = {13, 21, 29, 37, 45, 53, 61, 69};

float& Value(CrossSection& s, int f) {
    return f <= 6 ? s.dim(f) : f == 7 ? s.extra1() : s.extra2();
}

}  // namespace

void Cprz2(int count, int& result, const char* formats) {
    const char* file = sbcom.maskFileNames[0];
    // 1. The table, the message fields and the headings.
    Eas();
    rdmsk(file, 212);
    const int messageRow = mskpar(1) + mskpar(3) + mskpar(5) + 3;
    int q = count, r = 0, s = 1, next = 0;
    tabelle(0, q, r, s, next);
    Lmtief(messageRow, 4, 23, " ");
    Lmtief(messageRow, 28, 24, " ");
    Lmtief(messageRow, 53, 23, " ");
    rdmsk(file, 213);
    rdmsk(file, sbcom.lengthUnit == 2 ? 214 : 215);
    const char* unitFormat = UnitFormat(formats);
    bool refused = false;
    int remembered = 0;
    int code = result;

    for (;;) {
        // 2. The current row and its section.
        tabelle(3, q, r, s, next);
        int type = 0;
        const int index = NAJDIC(q, type);
        CrossSection& sec = sbcom.section(index);
        if (!refused && type == 8) remembered = SectionVariantCode(index);
        // 3. The proposals: the row's own values, or those of the row before.
        int before = index;
        if (q > 1) {
            int t = 0;
            before = NAJDIC(q - 1, t);
        }
        CrossSection& prop = sbcom.section(before);
        const int lastField = type == 8 ? 8 : 6;
        // 4. Where the row is entered.
        WriteAt(r, 4, 2, rt::format_one("(I2)", q).c_str());
        const char key[1] = {sbcom.sectionTypeKeys[type - 1]};
        WriteAt(r, 9, 1, key);
        for (int f = 1; f <= 8; ++f) {
            if (f > lastField) {
                Blank(r, kColumns[f - 1], 6);
                continue;
            }
            int c = 0;
            float res = 0;
            const float v = ShownLength(Value(sec, f));
            Numein(kColumns[f - 1], r, 4, unitFormat, v, v, c, 1, res, -1.2E38F, 1.2E38F);
        }
        if (s == 1) {
            code = 4;
        } else {
            int f = code == 2 ? lastField : 1;
            // 5. The fields from left to right.
            for (;;) {
                mpull.helpText = -33;
                const float v = ShownLength(Value(sec, f));
                const float pv = ShownLength(Value(index == before ? sec : prop, f));
                float res = v;
                Numein(kColumns[f - 1], r, 4, unitFormat, v, pv, code, 2, res, -1.2E38F, 1.2E38F);
                mpull.helpText = 0;
                if (code == 1 || code == 3 || code == 5) break;
                if (code == 2) {
                    if (f == 1) break;
                    --f;
                    continue;
                }
                if (code == 4) {
                    if (f == lastField) break;
                    ++f;
                    continue;
                }
                const bool ok = f <= 6 ? res > 0.0F : res >= 0.0F;
                if (!ok) {
                    ShowStepMessage(1);
                    continue;
                }
                Value(sec, f) = StoredLength(res);
                if (f < lastField) {
                    ++f;
                    continue;
                }
                // 6. The row check after its last field.
                if (!SectionDataComplete(index, 1)) {
                    ShowStepMessage(43);
                    f = 1;
                    continue;
                }
                int oldCount = 0, newCount = 0;
                if (type == 8 && sbcom.entryCount > 0 &&
                    BoxVariantCornerCounts(index, remembered, oldCount, newCount)) {
                    if (CheckCornerCountChange(index, newCount, oldCount)) {
                        refused = true;
                        f = 1;
                        continue;
                    }
                }
                refused = false;
                code = 4;
                break;
            }
        }
        // 7. The table moves the row.
        if (code == 3 || code == 5) break;
        tabelle(code == 0 ? 4 : code, q, r, s, next);
        if (next == 2 || next == 4) {
            code = next;
            continue;
        }
        code = next == 0 ? 1 : next;
        // 8. The checks on leaving forward.
        if (code != 1) break;
        int failing = 0;
        const int m = CheckBoxSectionsOnLeaving(failing);
        if (m == 0) break;
        if (m == 42)
            ShowInputError(-42, failing, 45, 22);
        else
            ShowInputError(-8, failing, 25, 20);
        // The table resumes at the failing section's row.
        q = 1;
        for (int i = 1; i < failing; ++i) {
            const int t = RoundCode(sbcom.section(i).sectionType());
            if (t == 7 || t == 8) ++q;
        }
        code = 4;
    }
    result = code;
}
