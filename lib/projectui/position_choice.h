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
// The blank name of the name fields.
inline constexpr char kBlank16[] = "                ";
// Whether the first n characters are blanks or zero characters.
bool IsBlank(const char* text, int n);
// A typed name (16 characters) that cannot be taken (TypedPositionNameFault; newName for the
// name of a new position or copy): told in a message box with the reason, true returned; the
// caller keeps the user in the field with the text as typed.
bool RefusedPositionName(const char* name, bool newName);
// The local bindings and results of another position ("arb16", "arb17") are deleted from the
// work folder: a new position or a direct start begins without them.
void DeleteLocalBindings();
// The new position of the name field (its slot, name and texts of the header mask's state)
// becomes the current position of the family, with file flag 1, and "arbi" is written for it;
// the plan held for reading (holder 2) is released.
void TakeNewPosition();
// An existing position taken up for editing: its file 1 into the work folder, with its
// description into "arb0" (not for the plan forms), and file flags 3 and 7 cleared (the save
// then deletes those files of the position).
void CopyInExistingPosition(int number, bool withDescription);
// The name field of a new position at (row, col), in the mask engine's two passes, with the
// library help `help`: a typed name is taken when the plan (in any family) does not have it and
// has a free slot (headerMask.name and .number, the slot); otherwise message 101 and the name is
// asked again. Returns the field's end code, 3 or 5 when the field was left.
int EditNewPositionName(int row, int col, int help);
// "arbi" for the current position; line 19 the program's own file name (ownName) or blank;
void WriteArbi(bool ownName);
// the user's name into the owner field of plan record number (the plan array held) when the
// field holds that name or is empty; otherwise the message that another user holds it.
void HoldPositionForUser(int number);
