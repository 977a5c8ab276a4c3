// The line editor's own words besides `mskcom`: the field's last column, the typed character,
// the fresh state, the engine mode, the text and integer flags, the scan code and mouse button
// of the last event, the copy buffer and the colour pair of the edited field. Kept for one field
// edit at a time on the program thread.
#pragma once

struct FieldEditState {
    int firstCol = 0, lastCol = 0;
    int character = 0;    // the last typed character (0 for a key without one)
    int freshState = 0;   // 1 just entered, 2 being edited, 0 left, -1 after a copy-buffer insert
    int mode = 0;         // the mask engine's mode: 1 gives Up and Down the codes 6 and 7
    int textFlag = 0;     // 1 while a text field is edited
    int integerFlag = 0;  // 1 for a numeric field of integer format
    int scanCode = 0;     // scan code of the last key event
    int mouseButton = 0;  // 0 none, 1 left, 2 right: as read for the last event
    int previousButton = 0;
    int eventRead = 0;  // an event was read during the current field edit
    // The copy buffer: a field's shown text, its length and whether it came from a text field.
    char copyText[80] = {};
    int copyLength = 0, copyIsText = 0;
    int copyRow = 0, copyCol = 0;
    // Mask colours of the edited field (pair in this order) and of a field shown only.
    int pairFg = 5, pairBg = 6, displayFg = 4;
};

extern FieldEditState fieldEdit;

// The load number, the numeric field's format text and the Tab flag of the field input
// (shared state block `LoadMenu`). A numeric field can be bound to a load only when its caller
// gives the bind permission with the field's load number before the edit; `Lmpull` clears the
// permission after every field, and a field without it is never bound (its load number is 0).
struct LoadMenu {
    int loadNumber = 0;
    int bindPermission = 0;  // 1: the field may be bound to a load of another position
    char format[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    int tabFlag = 0;
};

extern LoadMenu loadMenu;
