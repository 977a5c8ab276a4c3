// Pull-down lists of mask fields: showing and closing, the screen under the list, following
// the mouse, matching typed text, the key parts of items, the field frame, the scroll-bar thumb,
// the packed check flags of a multiple-choice list and the stepping to the next selectable item.
// The state is `mpull`.
#pragma once

// Mode 1 opens the field's list (first visible item 1), 2 redraws it keeping its scroll
// position, 0 closes it.
void Lmpula(int mode);
// Ends the list of a field and resets the list state.
void Lmpull();
// Mode 0 saves the screen under the list, 1 restores it.
void lmpacopd(int mode);
// Moves the highlight to the item under the mouse cell.
void Lmpulb();
// The item whose cells contain the mouse cell (found 0 and item 0 when none).
void Lmpulc(int& found, int& item);
// Matches a numeric field's text to the items' codes.
void Lmpuln(const char* text, int length);
// Matches a text field's text to the items; item > 0 only tests that item (found 0 or 1).
void Lmpuls(const char* text, int length, int item, int& found);
// Draws the key part of an item's label, raised (1) or pressed (0).
void Lmknos(int item, int raised);
// A rectangle around a cell range: mode 1 exactly, others |mode - 1| pixels wider left and right.
void Lmeumr(int row, int col, int length, int colour, int mode);
// Draws the scroll bar's thumb: mode 0 from the scroll state, other modes at the last place.
void Lmscrb(int mode);
// The thumb's offset and length in pixels on a track of height pixels (cellHeight: one cell).
void ListThumb(int first, int total, int visible, int height, int cellHeight, int& offset,
               int& length);
// Direction 1 packs count check flags (items first to first + count - 1), 2 unpacks them.
void Lmpge1(int direction, int first, int* flags, int count);
// The programs' access to the check flags of a multiple-choice list (mode 2).
void Lmpged(int direction, int mode, int* flags, int count);
// The next selectable item of the open list in the direction (+1 or -1) from the current one.
void Lmchkt(int direction, int current, int& next);
// Draws item i (1 to visible) raised or pressed with its key part.
void DrawListItem(int item, int pressed);
