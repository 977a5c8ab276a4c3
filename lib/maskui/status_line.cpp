// The status line in row 25: the clock field, the position field and the two page buttons;
// the page start Eas that clears the mask area, and the page end Endc of a mask driver.
#include "lib/maskui/status_line.h"

#include <cmath>
#include <cstdio>

#include "lib/maskui/buttons.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/screen_grid.h"
#include "lib/project/commal.h"
#include "platform/window/clock.h"

// 0..19 help and end keys, 20 and 25 the page buttons, 30 the four status texts of the clock,
// 62, 64 and 66 the scroll-bar buttons.
const char kStatusTexts[69] =
    " HILFE=F1  ENDE=ESC "
    " [\xAE] "
    " [\xAF] "
    "LADE PRGBERECHNGLESE DATAUSDRUCK"
    "\x18 "
    "\x19 "
    "\xFE ";

void Eas() {
    if (maske.statusLineState != -2) {
        // Rows 1 to 24 in the background colour.
        const int H = maske.yExtent + 1;
        const int bottom =
            maske.y0 + static_cast<int>(std::lround(static_cast<double>(H) * 24.0 / 25.0)) - 1;
        eboxf(maske.x0, maske.y0, maske.x0 + maske.xExtent, bottom, MaskColour(2));
        if (maske.statusLineState == -1) {
            maske.statusLineState = 0;
            Lmknoa(25, 1, "            ", 12, 12);
            Lmtief(25, 14, 12, programFlags.planForm ? " Plan Nr. : " : " Position : ");
            Lmtief(25, 27, 43, "                                           ");
            Lmknop(71, 25, 5, kStatusTexts + 20, 3, 0);
            Lmknop(76, 25, 5, kStatusTexts + 25, 3, 0);
            maske.clockLast = -1000;
            Lmtime();
        }
    }
    DrawStatusLineRules();
    if (maske.statusLineState == -2) Lmtime();
}

void DrawStatusLineRules() {
    const int right = kor_mqw.xpixels - 1;
    if (GetWindowsPlatform() != 2) {
        Lmline(maske.x0, maske.y0, right, maske.y0, 9, 1);
        Lmline(maske.x0, maske.y0 + 1, right, maske.y0 + 1, 10, 1);
    }
    const int y = (kor_mqw.ypixels - 1) - kor_mqw.cellHeight;
    Lmline(maske.x0, y, right, y, 10, 1);
}

void Endc(int& first, int& code) {
    // 1. After the display pass the driver goes back to the first field for the edit pass.
    if (first == 1) {
        first = 2;
        code = 5;
        maske.driverState = 1;
        maske.inputRow = 0;
        return;
    }
    // 2. A click or hotkey that no button of the page took.
    if (maske.driverState >= 2) {
        if ((maske.clickRow < 25 && maske.inputRow < 25) ||
            (maske.hotkey >= 2 && maske.inputRow < 25)) {
            code = 5;
            return;
        }
        maske.driverState = 1;
        if (maske.inputRow != 25) {
            code = 0;
            return;
        }
    }
    // 3. The page-end question on the page-forward button: a one-character field of its own,
    // whose end code is the answer. A character typed there stays in that field; no field of
    // the page is touched.
    Lmknop(76, 25, 5, kStatusTexts + 25, 3, 1);
    char answer[2] = " ";
    EditTextField(25, 76, 1, answer, " ", code, 2, " ");
    if (code == 1) maske.driverState = 1;
    Lmknop(76, 25, 5, kStatusTexts + 25, 3, 0);
    DrawStatusLineRules();
}

void Lmtime() {
    char text[32] = "          ";
    int value;
    const int mode = maske.clockMode;
    const korvane::window::ClockTime now = korvane::window::clockNow();
    if (mode == 0) {
        std::snprintf(text, sizeof text, " %02d:%02d:%02d ", (now.hour % 100 + 100) % 100,
                      (now.minute % 100 + 100) % 100, (now.second % 100 + 100) % 100);
        value = now.second;
    } else if (mode == 1) {
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", now.day % 100, now.month % 100,
                      now.year % 10000);
        value = now.day;
    } else if (mode >= 2 && mode <= 5) {
        std::snprintf(text, sizeof text, " %.8s ", kStatusTexts + 30 + 8 * (mode - 2));
        value = mode + 68;
    } else {
        value = -1;
    }
    if (value == maske.clockLast) return;
    maske.clockLast = value;
    Lmknoa(25, -2, text, 10, 10);
    if (mode >= 2 && mode <= 5) maske.clockMode = 0;
}
