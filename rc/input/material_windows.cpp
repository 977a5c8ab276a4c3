// The choice window of grades and steels and the field editors of the user-material windows.
// A choice window is a column of push buttons: a hotkey or a click chooses a button, the arrow
// keys move the pressed button round the column, PgDn and PgUp leave it, Esc leaves it without
// a change, and Enter on the last button (the user material) opens its window.
#include "rc/input/material_windows.h"

#include <cstring>
#include <string>

#include "lib/maskui/field_editors.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/status_line.h"
#include "rc/input/material_editors.h"

namespace rc_input {

void MaterialMessage(int n, int after) {
    Belmsk(1);
    mpull.helpText = -n;
    Lmhelp(0);
    mpull.helpText = after;
}

int NextChoice(int current, int count) { return current >= count ? 1 : current + 1; }
int PreviousChoice(int current, int count) { return current <= 1 ? count : current - 1; }

void ChoiceWindow::Draw() const {
    for (int i = 1; i <= count; ++i)
        Lmknop(buttonColumn, buttonRow + i - 1, width, labels[i - 1], hotkeys[i - 1],
               i == tentative ? 1 : 0);
}

int ChoiceWindow::Run(const std::function<void(int)>& openUser,
                      const std::function<bool()>& userDefined) {
    int page = 1, code = 0;
    auto press = [&](int chosen) {
        if (chosen == tentative) return;
        Lmknop(buttonColumn, buttonRow + tentative - 1, width, labels[tentative - 1],
               hotkeys[tentative - 1], 0);
        tentative = chosen;
        Lmknop(buttonColumn, buttonRow + tentative - 1, width, labels[tentative - 1],
               hotkeys[tentative - 1], 1);
    };
    auto user = [&](int before) {
        openUser(before);
        tentative = count;
        Draw();
        mpull.helpText = message;
    };
    for (;;) {
        // The button pass: the button that the hotkey or the click chose.
        mpull.helpText = message;
        if (page != 1) {
            int chosen = 0;
            for (int i = 1; i <= count && chosen == 0; ++i) {
                int c = 0, hit = 0;
                Lmtein(buttonColumn, buttonRow + i - 1, width, labels[i - 1], hotkeys[i - 1], c, 0,
                       1, hit);
                if (hit == 1) chosen = i;
            }
            if (chosen != 0) {
                maske.driverState = 1;
                const int before = tentative;
                press(chosen);
                if (chosen == count) user(before);
            }
        }
        // The end of the pass.
        const bool displayPass = page == 1;
        Endc(page, code);
        if (displayPass) continue;
        if (maske.driverState > 1) continue;
        switch (code) {
            case 4:
                press(NextChoice(tentative, count));
                continue;
            case 2:
                press(PreviousChoice(tentative, count));
                continue;
            case 1:
            case 5:
                if (tentative == count && !userDefined()) {
                    MaterialMessage(9, 0);
                    continue;
                }
                return code;
            case 3:
                return code;
            default:
                if (tentative == count) user(tentative);
                continue;
        }
    }
}

int EditMaterialNumber(const MaterialField& f, float& value, int mode,
                       const std::function<bool(float)>& accepted) {
    const std::string descriptor = FieldFormat(f.format, 4);
    for (;;) {
        mpull.helpText = f.message;
        int code = 0;
        float result = value;
        Numein(f.column, f.row, static_cast<int>(descriptor.size()), descriptor.c_str(), value,
               value, code, mode, result, -1.2E38F, 1.2E38F);
        if (mode == 1 || code != 0) return code;
        if (!accepted(result)) {
            MaterialMessage(1, f.message);
            continue;
        }
        value = result;
        return code;
    }
}

int EditMaterialName(const MaterialField& f, char* name, int mode) {
    for (;;) {
        mpull.helpText = f.message;
        int code = 0;
        char result[80];
        std::memcpy(result, name, static_cast<std::size_t>(f.length));
        Alfein(f.column, f.row, f.length, name, name, code, mode, result);
        if (mode == 1 || code != 0) return code;
        bool blank = true;
        for (int i = 0; i < f.length; ++i)
            if (result[i] != ' ') blank = false;
        if (blank) {
            MaterialMessage(5, f.message);
            continue;
        }
        std::memcpy(name, result, static_cast<std::size_t>(f.length));
        return code;
    }
}

}  // namespace rc_input
