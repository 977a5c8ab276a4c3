// Routines of the mask engine and the project services that the field input calls and that
// come with the help files, the value pick-up and the load-transfer bindings.
#pragma once

// Shows the current field's help (mode 1 framed window, 0 and negative the help dialog).
void Lmhelp(int mode);
// Offers a value of another position in the field's list: result 0 nothing, 1 list built,
// 2 failed.
void Lmlast(char* text, int length, int& result);
// Runs the bind-file routine of the current position with the given mode (3 after a save);
// the load-transfer bindings define it.
void PositionBindData(int mode);
