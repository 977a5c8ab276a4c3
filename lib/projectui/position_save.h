// Saving the current position into its project: work files, description, plan record.
#pragma once

#include <cstdint>

// The temporary-save mark: 1 while the program's intermediate save runs (the saved input is then
// incomplete, and the input step reached is kept with it).
extern std::int16_t temporarySaveMark;

// Saves the current position; the status is handed to the file routines (-1 lets a missing file
// pass) and holds the copy status of file 1 afterwards. Nothing is saved in view-only mode or
// when another user holds the position.
void Pabspr(int& status);
