// Screen areas and small services of the mask engine shared by the field editors, lists and
// tables: window slots, pixel rectangles, field positions, cursor and character operations of
// the line editor, mouse movement and the waits.
#include "lib/maskui/screen_areas.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <optional>
#include <string>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_setup.h"
#include "platform/window/clock.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"

namespace {

namespace kw = korvane::window;

// The rectangle image buffer: one at a time.
std::optional<kw::Image> rectangle;

int storedChoice = 0;

} // namespace

void savwin(int slot) { egawinf(1, slot); }
void reswin(int slot) { egawinf(2, slot); }

void DeleteWindowFile(int slot) { rt::delete_file("window" + std::to_string(slot) + ".tmp"); }

void Sarewin(int mode, int slot)
{
    if (mode == 1) {
        savwin(slot);
    } else if (mode == 2) {
        reswin(slot);
        DeleteWindowFile(slot);
    }
}

void SaveScreenRect(int x1, int y1, int x2, int y2)
{
    try {
        rectangle = kw::programWindow().surface().getImage(x1, y1, x2, y2);
    } catch (const std::bad_alloc&) {
        rectangle.reset();
    }
}

void RestoreScreenRect(int x, int y, int action)
{
    if (!rectangle) return;
    const kw::PutAction how = action == 1 ? kw::PutAction::And
                              : action == 2 ? kw::PutAction::Or
                              : action == 3 ? kw::PutAction::Xor
                                            : kw::PutAction::Copy;
    kw::programWindow().surface().putImage(x, y, *rectangle, how);
    rectangle.reset();
}

void MoveScreenRect(int x1, int y1, int x2, int y2, int w, int h, int action)
{
    SaveScreenRect(x1 - 1, y1 - 1, x1 + w - 1, y1 + h - 1);
    RestoreScreenRect(x2 - 1, y2 - 1, action);
}

void CopyScreenRect(int x, int y1, int y2, int w, int h)
{
    SaveScreenRect(x, y1, x + w, y1 + h);
    RestoreScreenRect(x, y2, 0);
}

void ClearWord(short& word) { word = 0; }

void Savepos(int mode, int slot)
{
    if (slot < 1 || slot > 5) return;
    if (mode == 1) {
        maske.positionRows[slot - 1] = maske.inputRow;
        maske.positionCols[slot - 1] = maske.inputCol;
    } else if (mode == 2) {
        int v = 2;
        Lmgpma(1, 1, v);
        v = 0;
        Lmgpma(1, 3, v);
        Lmgpma(1, 4, v);
        Lmgpma(1, 5, v);
        maske.inputRow = maske.positionRows[slot - 1];
        maske.inputCol = maske.positionCols[slot - 1];
    }
}

bool Irr(int a, int b) { return a == b; }

int Vypis(int& choice, int& state)
{
    if (choice < 1 || choice > 3) return 0;
    storedChoice = choice;
    choice = 0;
    state = 2;
    return storedChoice;
}

void Lmmocu(int direction, int length)
{
    const bool multipleChoice = mpull.listType == 4;
    if (direction == 1) {
        if (mskcom.cursor >= length || multipleChoice) mskcom.endCode = 4;
        else ++mskcom.cursor;
    } else if (direction == 2) {
        if (mskcom.cursor <= 1 || multipleChoice) mskcom.endCode = 2;
        else mskcom.cursor -= mskcom.cursor > length ? 2 : 1;
    }
}

void Lmzelb(int operation, char* text, int length)
{
    if (length <= 0) return;
    const int cursor = std::clamp(mskcom.cursor, 1, length);
    switch (operation) {
    case 1:  // Insert
        if (text[length - 1] != ' ') {
            Belmsk(1);
            return;
        }
        for (int i = length - 1; i >= cursor; --i) text[i] = text[i - 1];
        text[cursor - 1] = ' ';
        break;
    case 2:  // Delete
        for (int i = cursor - 1; i < length - 1; ++i) text[i] = text[i + 1];
        text[length - 1] = ' ';
        break;
    case 3:  // Backspace
        if (mskcom.cursor <= 1) {
            Belmsk(1);
            return;
        }
        for (int i = cursor - 1; i < length; ++i) text[i - 1] = text[i];
        text[length - 1] = ' ';
        mskcom.cursor = cursor - 1;
        break;
    default:
        return;
    }
    Lmseti(mskcom.fieldRow, mskcom.fieldCol, text, length, MaskColour(5), MaskColour(6));
}

void Lmdrag(int& dx, int& dy, int& buttons)
{
    dx = dy = buttons = 0;
    if (maske.mouseFlag != 1) return;
    reamau(dx, dy, buttons);
    maske.mouseX = std::clamp(maske.mouseX + dx, maske.x0, maske.xExtent);
    maske.mouseY = std::clamp(maske.mouseY + dy, maske.y0, maske.yExtent);
    windowModule.lastMouseX = maske.mouseX;
    windowModule.lastMouseY = maske.mouseY;
}

int SetMouseCursorPos() { return maske.mouseY; }

void Lmtast(int& button)
{
    Lmtime();
    int dx = 0, dy = 0;
    button = 0;
    if (maske.mouseFlag == 1) reamau(dx, dy, button);
    if (button != 0 && maske.mouseHeld == 0) {
        for (int i = 0; i < 5; ++i) {
            wdelay(2);
            reamau(dx, dy, button);
            if (button == 0) return;
        }
        maske.mouseHeld = 1;
    }
}

void wdelay(int s)
{
    auto secondsInHour = [] {
        const kw::ClockTime t = kw::clockNow();
        return t.minute * 60 + t.second;
    };
    const int start = secondsInHour();
    for (;;) {
        int now = secondsInHour();
        if (now < start) now += 3600;
        if (now - start >= s) return;
        kw::clockSleep(std::chrono::milliseconds(50));
    }
}

double TimeOfDaySeconds()
{
    const kw::ClockTime t = kw::clockNow();
    return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.hundredths / 100.0;
}
