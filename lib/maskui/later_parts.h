// Routines of the mask engine and the project services that the field input calls and that
// come with the help files, the value pick-up and the load-transfer bindings.
#pragma once

// Shows the current field's help (mode 1 framed window, 0 and negative the help dialog).
void Lmhelp(int mode);
// Offers a value of another position in the field's list: result 0 nothing, 1 list built,
// 2 failed.
void Lmlast(char* text, int length, int& result);
// Runs the bind-file routine of the current position with the given mode (3 after a save).
void PositionBindData(int mode);
// The calls of PositionBindData so far (until the bindings write their file).
struct BindDataCalls {
    int count = 0, lastMode = 0;
};
extern BindDataCalls bindDataCalls;
// Scrolls the open pull-down list (a click or a step of n; n <= 0 the second phase).
void Lmpscr(int n, char* text, int length);
