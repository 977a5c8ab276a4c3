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
