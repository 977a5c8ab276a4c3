// The steel editors of the materials step: `Nacoce` for reinforcements 1 and 2, `Nacocs` for
// reinforcement 3. Each shows the four steels (three built-in, one user steel) in a choice
// window; the user steel of each reinforcement has a window of its own, in which
// `EditSteelValues` edits its name and its three values.
#include <cstring>
#include <string>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "rc/input/material_editors.h"
#include "rc/input/material_windows.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

using rc_input::MaterialField;

const char* MaskFile() { return sbcom.maskFileNames[0]; }

// Slot of reinforcement k in the steel arrays of `sbcom` (k 0 is reinforcement 3).
int Slot(int k) { return k == 0 ? 2 : k - 1; }

void WriteValue(int row, int column, const char* format, float v) {
    std::string text = rt::format_one(format, static_cast<double>(v));
    Fnw(column, row, static_cast<int>(text.size()), text.c_str());
}

// Mode 0 of both editors: the steel's name in its framed field of 16 columns.
void ShowSteelName(int row, int column, int k) {
    const int s = Slot(k);
    std::string field(16, ' ');
    if (sbcom.steelCode[s] == 4) {
        const int n = Lmstrl(14, sbcom.userSteelName[s]);
        std::memcpy(&field[static_cast<std::size_t>((14 - n) / 2 + 1)], sbcom.userSteelName[s],
                    static_cast<std::size_t>(n));
    } else {
        rdmsk(MaskFile(), 122);
        char text[80];
        msktxt(text, sbcom.steelCode[s] >= 1 && sbcom.steelCode[s] <= 3 ? sbcom.steelCode[s] : 1);
        std::memcpy(&field[1], text, 14);
    }
    Lmtief(row, column - 1, 16, field.c_str());
}

// The user-steel window at (y, x) for reinforcement k.
void UserSteelWindow(int y, int x, int k, int tentative, int message) {
    const int s = Slot(k);
    int one = 1;
    Lmgpma(1, 1, one);
    savwin(2);
    Lmphel(y, x, 8, 31, 0);
    rdmsk(MaskFile(), 121);
    const int colour = mskpar(1) > 0 ? mskpar(1) : 17;
    char text[80];
    msktxt(text, k == 0 ? 3 : k);
    Lmprin(colour, 18, x + 2, y + 1, 28, text, 1);
    for (int i = 4; i <= 7; ++i) {
        msktxt(text, i);
        Lmprin(colour, 18, x + 2, y + i - 1, 13, text, 1);
    }
    int defined = sbcom.userSteelDefined[s];
    int page = 1, code = 0;
    EditSteelValues(tentative, defined, sbcom.userSteelValues[s], sbcom.userSteelName[s], y, x,
                    page, code, k);
    page = 2;
    code = 0;
    for (;;) {
        EditSteelValues(tentative, defined, sbcom.userSteelValues[s], sbcom.userSteelName[s], y, x,
                        page, code, k);
        defined = 1;
        sbcom.userSteelDefined[s] = 1;
        if (code != 0 && code != 2 && code != 4) break;
        code = 0;
    }
    reswin(2);
    mpull.helpText = message;
}

// `Nacoce` and `Nacocs` mode 1: the choice window at (row, column), the user-steel window at
// (userRow, userColumn).
void RunSteelEditor(int row, int column, int k, int userRow, int userColumn, int message,
                    int& changed) {
    const int s = Slot(k);
    changed = 0;
    // 1. The four labels and their hotkeys.
    rdmsk(MaskFile(), 120);
    char labels[4][13];
    int hot[4], pressed[4];
    rc_input::ChoiceWindow w;
    w.count = 4;
    for (int i = 1; i <= 4; ++i) {
        char text[80];
        msktxt(text, i);
        std::memcpy(labels[i - 1], text, 13);
        std::memcpy(w.labels[i - 1], text, 13);
        hot[i - 1] = w.hotkeys[i - 1] = mskpar(3 + i);
    }
    w.tentative = sbcom.steelCode[s] >= 1 && sbcom.steelCode[s] <= 4 ? sbcom.steelCode[s] : 1;
    for (int i = 0; i < 4; ++i) pressed[i] = i + 1 == w.tentative ? 1 : 0;
    w.buttonRow = row + 1;
    w.buttonColumn = column + 3;
    w.width = 13;
    w.message = message;

    // 3. The window.
    savwin(1);
    ShowSteelChoiceRows(row, column, labels, hot, pressed);
    int one = 1;
    Lmgpma(1, 1, one);

    // 4., 5. The buttons and the user steel.
    const int code =
        w.Run([&](int before) { UserSteelWindow(userRow, userColumn, k, before, message); },
              [s]() { return sbcom.userSteelDefined[s] != 0; });

    // 6. Leave.
    Lmgpma(1, 1, one);
    reswin(1);
    if (code != 3 && (w.tentative != sbcom.steelCode[s] || w.tentative == 4)) {
        sbcom.steelCode[s] = w.tentative;
        changed = 1;
    }
}

}  // namespace

namespace rc_input {

bool SteelValueAccepted(int field, float x) {
    switch (field) {
        case 1:
            return x > 0.0F && x < 1000000.0F;
        case 2:
            return x > 0.0F;
        default:
            return x > 0.0F && x < 100.0F;
    }
}

}  // namespace rc_input

void ShowSteelValues(int k) {
    float v[3];
    const int s = Slot(k);
    GetSteelValues(sbcom.steelCode[s], v, k);
    const int column = k == 0 ? 72 : 46;
    const int top = k == 2 ? 17 : 8;
    WriteValue(top, column, "(F7.0)", v[0]);
    WriteValue(top + 2, column, "(F6.1)", v[1]);
    WriteValue(top + 4, column, "(F6.2)", v[2]);
}

void ShowSteelChoiceRows(int row, int column, const char labels[4][13], const int hotkeys[4],
                         const int pressed[4]) {
    Lmphel(row, column, 6, 19, 0);
    for (int i = 0; i < 4; ++i)
        Lmknop(column + 3, row + 1 + i, 13, labels[i], hotkeys[i], pressed[i]);
}

void EditSteelValues(int code, int& defined, float values[3], char name[14], int row, int column,
                     int& pageState, int& endCode, int k) {
    // 1. The starting values of a user steel never filled.
    if (defined == 0 && pageState == 1) {
        float start[3];
        GetSteelValues(code == 4 ? 3 : code, start, k);
        for (int i = 0; i < 3; ++i) values[i] = start[i];
        std::memset(name, ' ', 14);
        std::memcpy(name, "Sonderstahl", 11);
    }
    auto fieldOf = [&](int f) {
        MaterialField m;
        m.message = f == 0 ? -2 : -4;
        m.row = row + 3 + f;
        m.column = f == 0 ? column + 15 : column + 23;
        m.length = f == 0 ? 14 : 0;
        m.format = f == 1 ? "F6.0" : f == 2 ? "F6.1" : "F6.2";
        return m;
    };
    auto edit = [&](int f, int mode) {
        if (f == 0) return rc_input::EditMaterialName(fieldOf(0), name, mode);
        return rc_input::EditMaterialNumber(fieldOf(f), values[f - 1], mode, [f](float x) {
            return rc_input::SteelValueAccepted(f, x);
        });
    };
    // The display pass.
    if (pageState == 1) {
        for (int f = 0; f <= 3; ++f) edit(f, 1);
        endCode = 4;
        return;
    }
    // 2., 3. The fields in order until the last one or a leaving key.
    int f = 0;
    for (;;) {
        endCode = edit(f, 2);
        if (endCode == 1 || endCode == 3 || endCode == 5) return;
        if (endCode == 2) {
            f = f == 0 ? 3 : f - 1;
            continue;
        }
        if (++f > 3) return;
    }
}

void Nacoce(int mode, int row, int column, int k, int& changed) {
    if (mode == 0) {
        ShowSteelName(row, column, k);
        return;
    }
    const int userRow = k == 1 ? row + 4 : row - 1;
    RunSteelEditor(row, column, k, userRow, column + 17, -114, changed);
}

void Nacocs(int mode, int row, int column, int& changed) {
    if (mode == 0) {
        ShowSteelName(row, column, 0);
        return;
    }
    RunSteelEditor(row, column, 0, row + 4, column - 29, -115, changed);
}
