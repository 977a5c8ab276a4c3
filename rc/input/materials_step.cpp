// `Sbmsk1`, the materials step: the concrete panel, the panels of reinforcements 1 and 2 and of
// reinforcement 3, and the four buttons of the top row that open the grade editor `Nacbet`
// and the steel editors. The grade editor's last button is the user concrete, whose window
// edits its name, the ten values and the stress-strain law.
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "rc/input/material_editors.h"
#include "rc/input/material_windows.h"
#include "rc/input/wizard_steps.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

using rc_input::MaterialField;

// Shows the concrete and steel panels of the materials step and runs the editors that change them,
// with sbcom holding the chosen grade and the user concrete. Sbmsk1 paints the panels once, then
// loops between the four buttons and the end query; a button opens an editor, and values are
// repainted only when it reports a change. Nacbet has two roles: mode 0 writes the grade's name
// into the panel, any other mode runs the choice window, whose last button leads to
// EditUserConcrete. Texts and parameters come from the mask record read last, so they are fetched
// before another record is read.
const char* MaskFile() { return sbcom.maskFileNames[0]; }

// Writes value v in the format at (row, column) in colours 1 on 2.
void WriteValue(int row, int column, const char* format, float v) {
    std::string text = rt::format_one(format, static_cast<double>(v));
    Fnw(column, row, static_cast<int>(text.size()), text.c_str());
}

// The name of a material in its framed field of 16 columns, which begins at column - 1.
void ShowMaterialName(int row, int column, const char* label, int labelLength, bool centred) {
    std::string field(16, ' ');
    if (centred) {
        const int n = Lmstrl(labelLength, label);
        // The name is centred in the 14 inner columns: 11 characters give (14 - 11) / 2 + 1 = 2,
        // and 14 give 1, so both edge columns stay blank.
        const int first = (14 - n) / 2 + 1;
        std::memcpy(&field[static_cast<std::size_t>(first)], label, static_cast<std::size_t>(n));
    } else {
        std::memcpy(&field[1], label, static_cast<std::size_t>(labelLength));
    }
    Lmtief(row, column - 1, 16, field.c_str());
}

// The user-concrete window of the grade editor at (row, column); the tentative grade gives the
// starting values of a user concrete that was never filled.
void EditUserConcrete(int row, int column, int tentative) {
    int one = 1;
    Lmgpma(1, 1, one);
    savwin(2);
    Lmphel(row + 1, column + 14, 15, 42, 0);
    rdmsk(MaskFile(), 119);
    char lawLabels[2][80];
    msktxt(lawLabels[0], 1);
    msktxt(lawLabels[1], 2);
    const int lawHot[2] = {mskpar(1), mskpar(2)};
    const int colour = mskpar(4) > 0 ? mskpar(4) : 17;
    for (int i = 3; i <= 15; ++i) {
        char text[80];
        msktxt(text, i);
        Lmprin(colour, 18, column + 16, row + i - 1, 24, text, 1);
    }

    // v points into sbcom, so each confirmed field takes effect at once and nothing is copied back
    // at the end.
    float* v = sbcom.userConcreteValues;
    if (sbcom.userConcreteDefined == 0) {
        // Grade 6 is the user concrete itself and has no values to start from yet, so grade 5
        // supplies them; a tentative grade of 3 is used as it is.
        Get(tentative == 6 ? 5 : tentative, v);
        std::memset(sbcom.userConcreteName, ' ', 14);
        std::memcpy(sbcom.userConcreteName, "Sonderbeton", 11);
    }

    // The fields: 0 the name, 1 to 10 the values, 3 the two law buttons.
    auto lawButtons = [&]() {
        const int law = RoundCode(v[2]) == 2 ? 2 : 1;
        Lmknop(column + 36, row + 5, 18, lawLabels[0], lawHot[0], law == 1 ? 1 : 0);
        Lmknop(column + 36, row + 6, 18, lawLabels[1], lawHot[1], law == 2 ? 1 : 0);
    };
    // Maps a field number to its screen row: 1 and 2 fall on row + 3 and row + 4, 4 and 5 on row +
    // 7 and row + 8, 6 to 10 on row + 10 to row + 14. The law buttons fill the first gap.
    auto fieldOf = [&](int k) {
        MaterialField f;
        f.message = -3;
        f.column = column + 48;
        if (k == 0) {
            f.row = row + 2;
            f.column = column + 40;
            f.length = 14;
            f.message = -2;
        } else if (k <= 2) {
            f.row = row + 2 + k;
            f.format = k == 1 ? "F6.0" : "F6.1";
        } else if (k == 4 || k == 5) {
            f.row = row + 3 + k;
        } else {
            f.row = row + 4 + k;
        }
        return f;
    };
    // Runs the law choice as one field. A typed 1 or 2, a hotkey or a click picks a law and the
    // field is asked again; Enter on any other answer or another end code leaves it. Mode 1 only
    // draws the buttons.
    auto editLaw = [&](int mode) {
        lawButtons();
        if (mode == 1) return 4;
        for (;;) {
            mpull.helpText = -3;
            char answer[2] = " ";
            int code = 0;
            const int law = RoundCode(v[2]) == 2 ? 2 : 1;
            EditTextField(row + 4 + law, column + 35, 1, answer, " ", code, 2, " ");
            int chosen = 0;
            // A state of 2 or more means a hotkey or click is waiting. It is set back to 1 whether
            // or not a law button was hit, so the event counts as used.
            if (maske.driverState >= 2) {
                for (int i = 1; i <= 2 && chosen == 0; ++i) {
                    int c = 0, hit = 0;
                    Lmtein(column + 36, row + 4 + i, 18, lawLabels[i - 1], lawHot[i - 1], c, 0, 1,
                           hit);
                    if (hit == 1) chosen = i;
                }
                maske.driverState = 1;
                if (chosen == 0) continue;
            } else if (code == 0 && (answer[0] == '1' || answer[0] == '2')) {
                chosen = answer[0] - '0';
            } else if (code == 0) {
                return 0;
            } else {
                return code;
            }
            if (chosen != law) {
                // The other law: its strain at the end of the curved part.
                v[2] = static_cast<float>(chosen);
                // The preset follows the law and replaces what field 5 held: -2.00 for law 1,
                // -1.35 for law 2. The field is already on the screen, so it is rewritten at row +
                // 8, its row in fieldOf.
                v[4] = chosen == 1 ? -2.0F : -1.35F;
                lawButtons();
                WriteValue(row + 8, column + 48, "(F6.2)", v[4]);
            }
        }
    };
    auto accepted = [&](int k) {
        return [k, v](float x) { return rc_input::ConcreteValueAccepted(k, x, v); };
    };
    // Value field k lives in v[k - 1], so field 4 edits v[3]; field 0 is the name.
    auto editField = [&](int k, int mode) {
        const MaterialField f = fieldOf(k);
        if (k == 0) return rc_input::EditMaterialName(f, sbcom.userConcreteName, mode);
        if (k == 3) return editLaw(mode);
        return rc_input::EditMaterialNumber(f, v[k - 1], mode, accepted(k));
    };

    // Display pass, then the input pass until PgDn, Esc or PgUp.
    for (int k = 0; k <= 10; ++k) editField(k, 1);
    int k = 0;
    for (;;) {
        // Codes 1, 3 and 5 end the loop, 2 goes back a field and wraps from the name to field 10,
        // the rest go forward. The name and number editors return 0 only for an accepted entry, so
        // Enter cannot pass a refused one.
        const int code = editField(k, 2);
        if (code == 1 || code == 3 || code == 5) break;
        if (code == 2)
            k = k == 0 ? 10 : k - 1;
        else
            ++k;
        if (k > 10) {
            sbcom.userConcreteDefined = 1;
            k = 0;
        }
    }
    sbcom.userConcreteDefined = 1;
    reswin(2);
    mpull.helpText = -113;
}

}  // namespace

namespace rc_input {

// The fixed limits are exclusive, and the two negative values are also checked against each other:
// field 4 may not exceed values[4], field 5 may not fall below values[3]. With values[4] at -2.0,
// field 4 takes -3.5 and refuses -1.0.
bool ConcreteValueAccepted(int field, float x, const float values[10]) {
    switch (field) {
        case 1:
            return x > 0.0F && x < 1000000.0F;
        case 2:
            return x > 0.0F && x < 10000.0F;
        case 4:
            return x > -100.0F && x < 0.0F && x <= values[4];
        case 5:
            return x > -100.0F && x < 0.0F && x >= values[3];
        default:
            return x > 0.0F && x < 100.0F;
    }
}

}  // namespace rc_input

// Draws a triple frame and a separator line from the parameters of the loaded mask record, so the
// panel's frame record must be read immediately before. Without rows or columns nothing is drawn.
void ReadMaterialMaskLayout() {
    const int top = mskpar(1), left = mskpar(2), rows = mskpar(4), cols = mskpar(5);
    const int separator = top + mskpar(6) + 1;
    if (rows < 1 || cols < 1) return;
    int x1, x2, y1, y2, xa, xb, ya, yb;
    Lmxypi(left, 1, x1, xa, top, y1, ya);
    Lmxypi(left + cols - 1, 1, xb, x2, top + rows - 1, yb, y2);
    const int colours[3] = {11, 9, 11};
    for (int i = 0; i < 3; ++i) {
        const int d = 2 + i;
        Lmline(x1 + d, y1 + d, x2 - d, y1 + d, colours[i], 1);
        Lmline(x2 - d, y1 + d, x2 - d, y2 - d, colours[i], 1);
        Lmline(x2 - d, y2 - d, x1 + d, y2 - d, colours[i], 1);
        Lmline(x1 + d, y2 - d, x1 + d, y1 + d, colours[i], 1);
    }
    int sx1, sx2, sy1, sy2;
    Lmxypi(left, cols, sx1, sx2, separator, sy1, sy2);
    Lmline(x1 + 4, sy1, x2 - 4, sy1, 11, 1);
}

void ShowConcreteValues() {
    float v[10];
    Get(sbcom.concreteGrade, v);
    WriteValue(8, 20, "(F7.0)", v[0]);
    WriteValue(9, 20, "(F6.1)", v[1]);
    rdmsk(MaskFile(), 123);
    char law[80];
    int line = RoundCode(v[2]);
    if (line < 1 || line > 2) line = 1;
    msktxt(law, line);
    Fnw(5, 12, 20, law);
    WriteValue(14, 20, "(F6.2)", v[3]);
    WriteValue(15, 20, "(F6.2)", v[4]);
    // Values 6 to 10 go to rows 17 to 21. The narrower format starts one column further right, so
    // it ends in column 25 like the F6.2 fields above.
    for (int k = 6; k <= 10; ++k) WriteValue(11 + k, 21, "(F5.2)", v[k - 1]);
}

// Mode 0 writes the name of the current grade and leaves changed alone. Any other mode sets
// changed to 1 when the caller has to repaint. The grade in sbcom is written only after the window
// is left, so Esc keeps the old one.
void Nacbet(int mode, int row, int column, int& changed) {
    if (mode == 0) {
        if (sbcom.concreteGrade == 6) {
            ShowMaterialName(row, column, sbcom.userConcreteName, 14, true);
            return;
        }
        rdmsk(MaskFile(), 118);
        char label[80];
        msktxt(label, sbcom.concreteGrade);
        ShowMaterialName(row, column, label, 10, false);
        return;
    }

    // 1. The six grade labels and their hotkeys.
    changed = 0;
    rc_input::ChoiceWindow w;
    rdmsk(MaskFile(), 118);
    w.count = 6;
    for (int i = 1; i <= 6; ++i) {
        char text[80];
        msktxt(text, i);
        std::memcpy(w.labels[i - 1], text, 10);
        w.hotkeys[i - 1] = mskpar(3 + i);
    }
    w.tentative = sbcom.concreteGrade >= 1 && sbcom.concreteGrade <= 6 ? sbcom.concreteGrade : 1;
    w.buttonRow = row + 1;
    w.buttonColumn = column + 3;
    w.width = 10;
    w.message = -113;

    // 2. The window.
    savwin(1);
    Lmphel(row, column, 8, 16, 0);
    w.Draw();
    int one = 1;
    Lmgpma(1, 1, one);

    // 3., 4. The buttons until the editor is left.
    const int code = w.Run([&](int before) { EditUserConcrete(row, column, before); },
                           []() { return sbcom.userConcreteDefined != 0; });

    // 5. Leave.
    Lmgpma(1, 1, one);
    reswin(1);
    // The user concrete counts as changed even if it was chosen before, because its values may
    // differ under the same grade number.
    if (code != 3 && (w.tentative != sbcom.concreteGrade || w.tentative == 6)) {
        sbcom.concreteGrade = w.tentative;
        changed = 1;
    }
}

// Runs until the end query gives a code other than 2, 4 or 5 with no hotkey or click waiting, and
// hands that code to the caller in result.
void Sbmsk1(int& result) {
    // 1. The status line.
    Eas();
    int page = 1;
    int changed = 0;

    // 2. The three panels and the buttons.
    auto panels = [&]() {
        rdmsk(MaskFile(), 111);
        ReadMaterialMaskLayout();
        rdmsk(MaskFile(), 112);
        Nacbet(0, 6, 8, changed);
        ShowConcreteValues();
        rdmsk(MaskFile(), 113);
        ReadMaterialMaskLayout();
        rdmsk(MaskFile(), 114);
        Nacoce(0, 6, 34, 1, changed);
        ShowSteelValues(1);
        Nacoce(0, 15, 34, 2, changed);
        ShowSteelValues(2);
        rdmsk(MaskFile(), 115);
        ReadMaterialMaskLayout();
        rdmsk(MaskFile(), 116);
        Nacocs(0, 6, 60, changed);
        ShowSteelValues(0);
    };
    panels();
    // Labels and parameters are copied here because the editors read other records while the loop
    // still needs these.
    rdmsk(MaskFile(), 117);
    char labels[4][80];
    int hot[4], width[4], col[4];
    for (int i = 0; i < 4; ++i) {
        msktxt(labels[i], i + 1);
        hot[i] = mskpar(4 + i);
        width[i] = mskpar(8 + i);
        col[i] = mskpar(12 + i);
    }

    int code = 0;
    for (;;) {
        // 3. The button pass.
        mpull.helpText = -112;
        for (int i = 0; i < 4; ++i) {
            int c = 0, hit = 0;
            Lmtein(col[i], 3, width[i], labels[i], hot[i], c, page == 1 ? 1 : 0, 1, hit);
            if (hit != 1) continue;
            maske.driverState = 1;
            Lmknop(col[i], 3, width[i], labels[i], hot[i], 1);
            changed = 0;
            if (i == 0) {
                Nacbet(1, 8, 7, changed);
                if (changed) {
                    Nacbet(0, 6, 8, changed);
                    ShowConcreteValues();
                }
            } else if (i <= 2) {
                Nacoce(1, i == 1 ? 8 : 17, 31, i, changed);
                if (changed) {
                    Nacoce(0, 6, 34, 1, changed);
                    ShowSteelValues(1);
                    Nacoce(0, 15, 34, 2, changed);
                    ShowSteelValues(2);
                }
            } else {
                Nacocs(1, 8, 57, changed);
                if (changed) {
                    Nacocs(0, 6, 60, changed);
                    ShowSteelValues(0);
                }
            }
            Lmknop(col[i], 3, width[i], labels[i], hot[i], 0);
            mpull.helpText = -112;
            break;
        }

        // 4. The end query.
        const bool displayPass = page == 1;
        Endc(page, code);
        if (displayPass) continue;
        // A state above 1 means a hotkey or click came in at the end query; it belongs to the
        // buttons, so the loop returns to them.
        if (code == 5 || maske.driverState > 1) continue;
        if (code == 2 || code == 4) continue;
        break;
    }
    mpull.helpText = 0;
    result = code;
}
