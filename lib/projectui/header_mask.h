// The header mask of the input programs: leaving the previous position, the action screen with
// the project and office lines, the action field, the dispatch by action and the end of the
// program from the header mask. Its masks come from the header-mask file "..\HOFT.MSK", one level
// above the work folder, shared by all programs of the suite.
#pragma once

// The header mask's own fields for the position choice.
struct HeaderMaskState {
    char name[16];   // the name being edited
    char typed[16];  // the name field's result
    int number;      // the chosen position number
    char text1[50], text2[50];
    char familyFound[5];    // family code of the position found
    int familyIndex;        // family index found (1 to 5)
    int found;              // the last result of Possr; 1 (unchecked) until a name is checked
    char currentFamily[5];  // the family's first catalogue number during a choice
    int copySwitch;         // 0 or 1
    char copyName[16];      // a copy: the new name, its free slot and texts
    int copyNumber;
    char copyText1[50], copyText2[50];
    char arbiSpare[14];  // the spare line of "arbi"
    char description[25][66];
};
extern HeaderMaskState headerMask;

// The header-mask file's name, 12 characters blank-padded, as rdmsk takes it.
const char* HeaderMaskFile();
// The mask number for the current program: the plan forms read masks 5, 7, 13, 19, 32, 33 and
// 44 as 205 to 244 and the message masks 100, 101 and 104 as 2100, 2101 and 2104 (a negative
// number, a message, keeps its sign).
int PlanFormMask(int n);

// The action state from the action field's value: 1 -> 1, 2 -> 3, 3 -> 4, 4 -> 7, v -> v + 4.
int ActionStateFromValue(float value);

// Writes the batch control file "STAPCOM" (path entry 1) with the action state and the current
// position (text 2 replaced when given) and the last-position file "LPOSN"; the latter's status.
int WriteChainFiles(int actionState, const char* text2);

// Leaving a position with Esc: unless another user holds it, the temporary-save question (when
// an input step was reached; yes runs Ippa and writes the bindings) and the unlock; otherwise
// the bindings are released without writing.
void LeavePosition();

// Runs the header mask; leaves the action state, the exit code and the current position, or ends
// the program.
void Mask();
