// The position choice of the header mask: naming a new position, finding an existing one (and
// copying it under a new name), and the output of a completely saved position.
#pragma once

// Each returns 1 when the position is prepared (the action state says which), 0 when the user
// went back to the action screen. descriptionOnly: only the description of the position that
// the header mask's fields hold (the user paged back from the program's first input mask).
int ChooseNewPosition(bool descriptionOnly);
int ChooseExistingPosition(bool descriptionOnly);
// Ends the program with the text viewer, or returns 1 with action state 5 (list the input).
int ShowPositionOutput();

// A raised box of 2 rows and 34 columns at (row, column): the title centred in a dashed line,
// then the first 11 characters of the label and the position name.
void Mask0(int column, int row, const char* name, const char* title, const char* label);

// Shared with the direct start on a named position:
// the name field's place from mask 5's kept element (row = p1, column = p2 + p4);
void NameFieldPlace(int& row, int& col);
// "arbi" for the current position; line 19 the program's own file name (ownName) or blank;
void WriteArbi(bool ownName);
// the user's name into the owner field of plan record number (the plan array held) when the
// field holds that name or is empty; otherwise the message that another user holds it.
void HoldPositionForUser(int number);
