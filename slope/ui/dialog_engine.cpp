// RunMask: the title, the texts, the widths, room and hotkeys of the fields in the first pass;
// the redraw of changed fields, a pending jump, the enlarged picture and the edit of the current
// field in the editing pass.
#include "slope/ui/dialog_engine.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "slope/ui/field_editor.h"
#include "slope/ui/gracom.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/picture_windows.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

#include <algorithm>
#include <cstring>
#include <string>

// Draws and runs one input mask from the tables in txtbrk, one pass per call of RunMask. Mode 1
// puts up the title and texts, measures the fields and shows the current one; mode 2 brings
// changed fields up to date and hands the current one to VARAUS for editing. Rooms, remembered
// flags and the click position stay in engine between calls, the widths in txtbrk.flen, so a mask
// needs a mode 1 pass before its first mode 2 pass. The result is left in mskcom.endCode.
Tablay tablay;

namespace {

// State kept from one RunMask call to the next, with fields counted from 1. room and prevOn are
// set up in mode 1, while switchCount and displayOnly are worked out anew in each call. hotkeys is
// rewritten only for switches.
struct EngineState {
    int room[kMaskItems + 1];
    int prevOn[kMaskItems + 1];
    char hotkeys[kMaskItems + 1];
    int switchCount;
    int displayOnly;
    int jumpRow, jumpCol, jumpTableRow;  // pending jump; 0 = none
    // Where the last input field of editor type 1 to 5 was clicked; it becomes the jump target
    // once a switch changes its value.
    int clickRow, clickCol, clickTableRow;
};
EngineState engine;

bool IsSwitch(int type) { return type == 11 || type == 14 || type == 26; }

// The type that the field editor sees: table types 21..30 mapped to 1..11.
int EditorType(int type) {
    // 26 is taken out first because it lies between the two ranges and maps to 11: 25 gives 5, 26
    // gives 11, 27 gives 6.
    if (type == 26) return 11;
    if (type >= 27 && type <= 30) return type - 21;
    if (type >= 21 && type <= 25) return type - 20;
    return type;
}

// In a table, types 1 to 20 sit on the table row being handled; the others keep their own row.
// Stored rows are 2 larger than screen rows, so an frow of 7 is screen row 5.
int FieldRow(int k, int tableRow) {
    const int t = txtbrk.ftyp[k];
    if (tableRow != 0 && t >= 1 && t <= 20) return tableRow;
    return txtbrk.frow[k] - 2;
}

// Width from the first 20 characters of the format: two digits at most, "(FEI" passed over,
// stopping at ".", "A" or ")".
int FormatWidth(const char* f) {
    // "(F8.2)" gives 8 and "(I3)" gives 3. "(A20)" stops at the A before any digit and gives the
    // minimum of 1.
    int value = 0, digits = 0;
    for (int i = 0; i < 20 && f[i] != '\0'; ++i) {
        const char ch = f[i];
        if (ch == '.' || ch == 'A' || ch == ')') break;
        if (ch == '(' || ch == 'F' || ch == 'E' || ch == 'I') continue;
        if (ch >= '0' && ch <= '9' && digits < 2) {
            value = value * 10 + (ch - '0');
            ++digits;
        }
    }
    return std::max(value, 1);
}

int ListWidth(int k) {
    // The width is picked up from msgwin.listWidth right after Mentxt has handled the field's text
    // range, so no other list call may come between.
    int first = 0, last = 0;
    SplitTextRange(txtbrk.freal[k], first, last);
    Mentxt(first, last, 1);
    return std::max(msgwin.listWidth + 1, 1);
}

bool PictureOpen() { return wincom.lastRow[kPictureSlot] > 0; }

}  // namespace

// Clears the rooms and remembered flags together with any pending jump, so the next RunMask has to
// be a mode 1 pass.
void ResetDialogEngine() {
    engine = EngineState{};
    tablay = Tablay{};
}

// A tableRow of 0 means a mask without a table. mode is also an output: it comes back as 1 when an
// editing pass meets a current field that is switched off. picture may be null; then no enlarging
// is offered.
void RunMask(void (*picture)(), int tableRow, int& mode, int rowCount) {
    Txtbrk& t = txtbrk;
    const int columns = paracm.screenColumns;

    // 1. Every entry of the mask's choice lists can be chosen while the mask runs.
    int saved[26];
    // saved must stay as large as entryMarks: the whole array is cleared, but only sizeof saved
    // bytes are brought back at the end.
    std::memcpy(saved, msgwin.entryMarks, sizeof saved);
    std::memset(msgwin.entryMarks, 0, sizeof msgwin.entryMarks);

    // 2. Title in a raised frame.
    if (mode == 1 && t.titlebox == 1) {
        int best = 0, smallest = 100;
        for (int i = 1; i <= t.ntxt; ++i)
            if (t.txtrow[i] < smallest) {
                smallest = t.txtrow[i];
                best = i;
            }
        if (best != 0) {
            // A negative row marks a text as already shown. Step 3 passes it over, and step 5
            // takes the absolute value so that the text still limits the fields beside it.
            t.txtrow[best] = -t.txtrow[best];
            const int n = t.txtno[best];
            if (n >= 1 && n <= kTextIndexSize) t.textIndex[n] = 0;
            char text[96];
            int length = 0;
            FetchText(n, text, length);
            const int row = smallest - 2;
            if (row > 0 && length > 0) {
                Lmphel(row, t.txtcol[best] - 1, 1, length + 2, 0);
                Lmprin(17, 18, t.txtcol[best], row, length, text, 3);
                Lmphel(row, t.txtcol[best] - 1, 1, length + 2, 1);
            }
        }
    }
    // 3. The texts.
    if (mode == 1 && t.curpos == 0 && t.ntxt > 0) {
        // Runs only while curpos is 0. Step 6 then sets it to 1, so a later mode 1 pass of the
        // same mask does not print the texts again.
        for (int i = 1; i <= t.ntxt; ++i) {
            if (t.txtrow[i] <= 0 || t.txtno[i] == 0) continue;
            char text[96];
            int length = 0;
            FetchText(t.txtno[i], text, length);
            if (length > 0) Fnw(t.txtcol[i], t.txtrow[i] - 2, length, text);
            t.txtrow[i] = -t.txtrow[i];
        }
    }
    if (mode == 1) {
        // 4. Widths.
        for (int k = 1; k <= t.nfld; ++k) {
            // Types that match no branch, such as 10 or 13, keep the width they came with.
            const int ty = t.ftyp[k];
            if (ty == 11 || ty == 26)
                t.flen[k] = 3;
            else if ((ty >= 1 && ty <= 4) || (ty >= 6 && ty <= 9) || (ty >= 21 && ty <= 24) ||
                     (ty >= 27 && ty <= 30))
                t.flen[k] = FormatWidth(t.ffmt[k]);
            else if (ty == 5 || ty == 12 || ty == 25)
                t.flen[k] = ListWidth(k);
            else if (ty == 14)
                t.flen[k] = Strlen(std::string_view(t.fstr[k], ::strnlen(t.fstr[k], 79) + 1)) + 2;
        }
        // 5. Room.
        for (int k = 1; k <= t.nfld; ++k) {
            // Room starts as the distance to the right edge and shrinks to the nearest obstacle.
            // With 80 columns, a field at column 20, a text at 45 and another field at 40 on the
            // same row, it goes from 60 to 25 to 20.
            const int ty = t.ftyp[k];
            const int R = FieldRow(k, tableRow), C = t.fcol[k];
            int room = columns - C;
            if (tableRow != 0) {
                if (ty >= 1 && ty <= 20)
                    room = tablay.leftColumn + tablay.width - C - 2;
                else
                    room = tablay.leftColumn + tablay.width - C - 4;
            }
            for (int i = 1; i <= t.ntxt; ++i) {
                const int row = std::abs(t.txtrow[i]) - 2;
                if (row == R && t.txtcol[i] > C)
                    room = std::min(room, t.txtcol[i] - C - ((ty == 5 || ty == 12) ? 1 : 0));
            }
            for (int j = 1; j <= t.nfld; ++j) {
                // Only fields further right count. In a table they limit each other whatever their
                // stored rows are.
                if (j == k || t.fcol[j] <= C) continue;
                if (tableRow != 0 || FieldRow(j, tableRow) == R)
                    room = std::min(room, t.fcol[j] - C);
            }
            if (PictureOpen() && R > 1 && R <= wincom.lastRow[kPictureSlot] - 2)
                room = std::min(room, wincom.firstColumn[kPictureSlot] - C);
            if (ty == 5 || ty == 12) room -= 3;
            engine.room[k] = std::max(room, 1);
        }
        // 6. Remember the flags.
        for (int k = 1; k <= t.nfld; ++k) engine.prevOn[k] = t.fon[k];
        if (t.curpos == 0) t.curpos = 1;
    }
    // 7. Hotkeys of the switches by edit order; the display-only flag.
    engine.switchCount = 0;
    // Cleared by a single field of an input type, even one switched off. A mask of nothing but
    // switches stays display-only: step 8 draws no field, and step 12 works only in mode 2.
    engine.displayOnly = 1;
    for (int p = 1; p <= t.nfld; ++p) {
        const int k = t.fseq[p];
        if (k < 1 || k > kMaskItems) continue;
        const int ty = t.ftyp[k];
        if (IsSwitch(ty)) {
            // The key follows the place in the edit order, not the number of switches, so other
            // fields use up letters. Place 1 gives A, 26 gives Z, 27 gives the digit 1.
            engine.hotkeys[k] = static_cast<char>(p <= 26 ? 'A' + p - 1 : p + 22);
            ++engine.switchCount;
        }
        if ((ty >= 1 && ty <= 5) || (ty >= 21 && ty <= 25)) engine.displayOnly = 0;
    }
    // 8. Redraw pass.
    if (mode == 2 || tableRow != 0) {
        for (int k = 1; k <= t.nfld; ++k) {
            const int R = FieldRow(k, tableRow), C = t.fcol[k];
            // prevOn holds one flag per field, not one per table row, so in a table a field that
            // is off is cleared on every call.
            if ((t.fon[k] == 0 && engine.prevOn[k] != 0) || (t.fon[k] == 0 && tableRow != 0)) {
                Lmfill(R, C, 1, engine.room[k] + (t.ftyp[k] == 5 ? 1 : 0), 2);
                engine.prevOn[k] = 0;
            }
            if (t.fon[k] == 1 && engine.prevOn[k] != 1) {
                t.fshown[k] = 0;
                engine.prevOn[k] = 1;
            }
            if (t.fshown[k] != 0 || t.fon[k] < 1 || engine.displayOnly == 1) continue;
            int state = 0;
            // The mode passed is 1 even in an editing pass, because the fields are only to be
            // shown here.
            VARAUS(k, R, C, EditorType(t.ftyp[k]), engine.switchCount, state, 0, engine.hotkeys,
                   engine.room, tableRow, 1, rowCount);
        }
    }
    // 9. The current field.
    int current = 1;
    // If no field has the place curpos, field 1 stays current.
    for (int k = 1; k <= t.nfld; ++k)
        if (t.ford[k] == t.curpos) {
            current = k;
            break;
        }
    // 10. A pending jump to a clicked field.
    if (mode == 2 && engine.jumpRow != 0) {
        // Compares screen positions, using the table row stored with the click and not the present
        // one. Without a match among the fields that are on, the jump stays pending for a later
        // pass.
        for (int k = 1; k <= t.nfld; ++k)
            if (FieldRow(k, engine.jumpTableRow) == engine.jumpRow && t.fcol[k] == engine.jumpCol &&
                t.fon[k] > 0) {
                current = k;
                t.curpos = t.ford[k];
                engine.jumpRow = 0;
                break;
            }
    }
    // 11. Enlarging the picture.
    const int pictureBottom = wincom.lastRow[kPictureSlot] + 2;
    if (mode == 2 && PictureOpen() && pictureBottom < 25 && picture != nullptr) {
        int code = 0, hit = 0;
        Lmtein(columns - 3, 2, 3, " < ", 2, code, 0, 1, hit);
        if (hit == 1 && gracom.pictureEnlarged == 0) {
            const int B = pictureBottom, C0 = wincom.firstColumn[kPictureSlot];
            // Rows per column of the small picture, kept when enlarging. With 80 columns, B 15 and
            // C0 50 it is 0.5; 78 columns would need 39 rows, so bottom becomes 25 and left 30.
            const float s = static_cast<float>(B) / static_cast<float>(columns - C0);
            Lmpaco(0);
            int bottom = static_cast<int>(static_cast<float>(columns - 2) * s), left = 2;
            if (bottom > 25) {
                bottom = 25;
                left = static_cast<int>(static_cast<float>(columns) - 25.0f / s);
            }
            gracom.pictureEnlarged = 1;
            Graclo(0);
            Grawin(bottom, left);
            picture();
            Lmtama();
            Graclo(0);
            // Back to the small window's bounds, once the enlarged picture is done with.
            Grawin(B, C0);
            Lmpaco(1);
        }
    }
    // 12. Edit (or, in the first pass, show) the current field.
    const int ty = t.ftyp[current];
    // Fields of types 21 to 30 are edited on the table's first row only; on other rows the call
    // ends with code 4.
    const bool tableOnly = tableRow != 0 && ty >= 21 && ty <= 30 && tableRow != tablay.firstRow;
    if (current >= 1 && current <= t.nfld && t.fon[current] > 0 &&
        (engine.displayOnly == 0 || mode == 2) && !tableOnly) {
        const int R = FieldRow(current, tableRow), C = t.fcol[current];
        // Kept to see afterwards whether VARAUS changed the value of a switch.
        const int before = t.fint[current];
        int state = 0;
        // F1 shows the field's entry of the program's help files.
        if (mode == 2) mpull.helpText = t.fhelp[current];
        VARAUS(current, R, C, EditorType(ty), engine.switchCount, state, before, engine.hotkeys,
               engine.room, tableRow, mode, rowCount);
        // 13. Click memory.
        if (mode == 2) {
            const int et = EditorType(ty);
            if (et >= 1 && et <= 5) {
                engine.clickRow = maske.clickRow;
                engine.clickCol = maske.clickCol;
                engine.clickTableRow = tableRow;
            } else if ((et == 11 || et == 14) && t.fint[current] != before) {
                // The jump is only noted here; step 10 of the next mode 2 call carries it out.
                engine.jumpRow = engine.clickRow;
                engine.jumpCol = engine.clickCol;
                engine.jumpTableRow = engine.clickTableRow;
            }
        }
    } else if (t.fon[current] < 1) {
        // The current field cannot be edited: the jump is forgotten and the mask shows again.
        engine.jumpRow = 0;
        if (mode == 2) mode = 1;
        mskcom.endCode = 4;
    } else {
        // The field is on but has no turn in this call, as in the first pass of a display-only
        // mask; mode and a pending jump stay as they are.
        mskcom.endCode = 4;
    }
    // 14. The entry marks back.
    std::memcpy(msgwin.entryMarks, saved, sizeof saved);
    // 15. An empty table left with PgDn: the table row is cleared.
    if (tableRow != 0 && rowCount == 0 && mskcom.endCode == 1)
        Lmfill(tableRow, tablay.leftColumn + 1, 1, tablay.width - 3, 2);
}
