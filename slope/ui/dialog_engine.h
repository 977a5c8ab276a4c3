// The mask dialog engine of the slope program: one step of the mask described in `txtbrk` —
// the first pass draws the title, the texts and the fields; the editing pass redraws what needs
// it and edits the current field. The mask moves `curpos` itself after each call.
#pragma once

// Where a table mask's table lies (set by the table set-up).
struct Tablay {
    int leftColumn;
    int width;
    int firstRow;
};
extern Tablay tablay;

// picture: draws the mask's picture (only when the user enlarges it); tableRow: 0 or the screen
// row of the current table row; mode: 1 first pass, 2 editing pass; rowCount: rows of the table.
void RunMask(void (*picture)(), int tableRow, int& mode, int rowCount);

// Forgets the engine's remembered state (tests; the program's start).
void ResetDialogEngine();
