// `Sbgamm`: the four choices as buttons in a framed window; the arrow keys move the choice at
// once (there is no cancel: Esc keeps what the arrows reached), a hotkey or click chooses and
// closes.
#include "rc/input/safety_factor_window.h"

#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/table_input.h"
#include "rc/section/sbcom.h"

namespace vrako1 {

int StepSafetyFactorSet(int set, int direction) {
    set += direction;
    if (set > 1) set = -2;
    if (set < -2) set = 1;
    return set;
}

}  // namespace vrako1

void Sbgamm(int row0) {
    constexpr int kChoices = 4;
    static const int hotkeys[kChoices] = {14, 11, 13, 11};
    char title[81] = {}, texts[kChoices][81] = {};
    // 1. The title and the button pressed.
    msktxt(title, 18);
    for (int k = 0; k < kChoices; ++k) msktxt(texts[k], 22 - k);
    Lmknop(58, row0 - 6, 17, title, 7, 1);
    // 2. The screen behind the window and the input position.
    savwin(2);
    Savepos(1, 1);
    // 3. The framed window, its border and heading.
    Lmfens(row0 - 4, 50, 10, 25);
    Lmtumr(row0 - 3, row0 + 4, 51, 72, 1, 0);
    Lmtueb(row0 - 2, 54, 15, title + 1);
    auto draw = [&] {
        for (int k = 0; k < kChoices; ++k)
            Lmknop(55, row0 + k, 15, texts[k], hotkeys[k], k == 1 - sbcom.safetyFactorSet ? 1 : 0);
    };
    draw();
    // 5. Help entry 129 while the window is open.
    int key = 1;
    Lmgpma(1, 1, key);
    for (;;) {
        // 6.1 A choice by hotkey or click.
        bool chosen = false;
        for (int k = 0; k < kChoices && !chosen; ++k) {
            int code = 0, hit = 0;
            Lmtein(55, row0 + k, 15, texts[k], hotkeys[k], code, 0, 1, hit);
            if (hit == 1) {
                sbcom.safetyFactorSet = 1 - k;
                chosen = true;
            }
        }
        if (chosen) {
            Lmgpma(1, 1, key);
            draw();
            break;
        }
        // 6.2 The next key, through a field outside the visible grid.
        draw();
        mpull.helpText = -129;
        float value = 0, result = 0;
        int code = 0;
        Numein(90, 40, 4, "f1.0", value, 0, code, 2, result, -1.2E38f, 1.2E38f);
        mpull.helpText = 0;
        int driver = 0;
        Lmgpma(2, 1, driver);
        if (code == 0 || code == 3) break;
        if (code == 2) {
            sbcom.safetyFactorSet = vrako1::StepSafetyFactorSet(sbcom.safetyFactorSet, 1);
        } else if (code == 1 || code == 5) {
            // page keys: nothing
        } else if (driver < 2) {
            sbcom.safetyFactorSet = vrako1::StepSafetyFactorSet(sbcom.safetyFactorSet, -1);
        }
    }
    // 7. The screen and the input position back.
    reswin(2);
    Savepos(2, 1);
    Lmgpma(1, 1, key);
}
