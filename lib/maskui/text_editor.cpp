// The text field editor Alfein: shows the field, preselects its list item, runs the line editor
// and takes the typed text, the chosen item's field text or the alternative text.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/maskui/field_edit_state.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/field_input_loop.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/pulldown_list.h"
#include "lib/maskui/screen_grid.h"
#include "runtime/program_end.h"

namespace {

[[noreturn]] void StopWith(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    rt::end_program(1);
}

// The working list type from the given one: its absolute value, 6 as 4, above 10 less 10.
int Normalised(int given) {
    int t = std::abs(given);
    if (t == 6) t = 4;
    if (t > 10) t -= 10;
    return t;
}

bool OwnListShown(int row, int col) {
    return mpull.shown == 1 && mpull.row == row && mpull.col == col;
}

}  // namespace

void Alfein(int column, int row, int length, const char* shown, const char* alternative, int& code,
            int mode, char* result) {
    // 1. The call.
    if (length < 1) StopWith("*F*ALFEIN: NCH<0");
    if (column < 0) StopWith("*F*ALFEIN: NSPALT<0");
    if (row < 0) StopWith("*F*ALFEIN: NZEIL<0");
    const std::string old(shown, static_cast<std::size_t>(length));
    const int given = mpull.listType;
    fieldEdit.textFlag = 1;
    mpull.savedType = given;
    mpull.listType = Normalised(given);
    mpull.yesNo = 0;
    mskcom.fieldRow = row;
    mskcom.fieldCol = column;

    // 2. Display only.
    if (mode == 1) {
        code = 4;
        if (!OwnListShown(row, column))
            Lmseti(row, column, old.data(), length, MaskColour(fieldEdit.displayFg),
                   MaskColour(fieldEdit.pairFg));
        if (mpull.savedType < 0) {
            Lmpula(1);
            Lmpula(0);
        }
        if (result != shown) std::memcpy(result, old.data(), static_cast<std::size_t>(length));
        Lmpull();
        return;
    }

    std::string work(static_cast<std::size_t>(length), ' ');
    for (;;) {
        // 3. The list item of the shown text.
        if (mpull.listType < 1 || std::lround(mpull.listValue) < 0) {
            mpull.listValue = std::fabs(mpull.listValue);
        } else {
            // The item whose field text the field shows; failing that, the item whose key part
            // (from position code div 100 of its label) is the shown text up to its last
            // non-blank; last, an item whose label begins with the shown text. So "S" is the item
            // "S beide Achsen" of its key, not "Spiegelung an z-Achse" by its first letter.
            int found = 0;
            const int n = std::min(length, kPullLabelLength);
            const int items = std::min(mpull.visible, kPullItems);
            for (int i = 1; i <= items && found == 0; ++i)
                if (std::memcmp(mpull.fieldTexts[i - 1], old.data(), static_cast<std::size_t>(n)) ==
                    0)
                    found = i;
            int k = length;
            while (k > 1 && old[static_cast<std::size_t>(k - 1)] == ' ') --k;
            for (int i = 1; i <= items && found == 0; ++i) {
                const int h = static_cast<int>(mpull.codes[i - 1] / 100);
                if (h >= 1 && h - 1 + k <= kPullLabelLength &&
                    std::memcmp(mpull.labels[i - 1] + h - 1, old.data(),
                                static_cast<std::size_t>(k)) == 0)
                    found = i;
            }
            for (int i = 1; i <= items && found == 0; ++i)
                if (std::memcmp(mpull.labels[i - 1], old.data(), static_cast<std::size_t>(n)) == 0)
                    found = i;
            mpull.listValue = static_cast<float>(found);
        }

        // 4. The line editor.
        Strinp(column, column, work.data(), old.data(), length, row);
        if (mpull.scrollState == 1 || mpull.scrollState == 2) return;

        // 5. The end code.
        code = mskcom.endCode < 0 ? 0 : mskcom.endCode;
        std::string taken = work;
        if (code == 999) {
            code = 0;
            // The alternative text, blank-padded to the field length.
            taken.assign(alternative, strnlen(alternative, static_cast<std::size_t>(length)));
            taken.resize(static_cast<std::size_t>(length), ' ');
        }
        // 6. A chosen item, or an entry that must be one of the items.
        if (mpull.choiceState == -1) {
            const int i = std::lround(mpull.listValue);
            if (i >= 1 && i <= kPullItems)
                taken.assign(mpull.fieldTexts[i - 1],
                             static_cast<std::size_t>(std::min(length, kPullLabelLength)));
            taken.resize(static_cast<std::size_t>(length), ' ');
        } else if (std::abs(given) > 10 && code == 0) {
            bool ok = false;
            const int n = std::min(length, kPullLabelLength);
            for (int i = 1; i <= mpull.visible && i <= kPullItems && !ok; ++i)
                ok = std::memcmp(mpull.fieldTexts[i - 1], taken.data(),
                                 static_cast<std::size_t>(n)) == 0;
            if (!ok) {
                Belmsk(1);
                mpull.listType = Normalised(given);
                continue;
            }
        }
        // 7. The field in its normal colours.
        if (maske.driverState == 1)
            DrawFieldText(code == 0 ? taken.data() : old.data(), length, kDrawNormal);
        if (code == 0)
            std::memcpy(result, taken.data(), static_cast<std::size_t>(length));
        else if (result != shown)
            std::memcpy(result, old.data(), static_cast<std::size_t>(length));
        // 8. The list is emptied.
        Lmpull();
        return;
    }
}
