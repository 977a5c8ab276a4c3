// The work file `ARB1` of a reinforced-concrete position: a record-store file that holds the
// packed input element (type 40), from which `sbcom` is restored, and the calculation's input
// elements (types 1 to 10, 13 and 30). Keys are (0, 0, 0, 1, 0, type, number, sub-number).
#pragma once

// Cells of the record store that the work file is built in and read into.
constexpr int kWorkStoreCells = 8000;

// Packs `sbcom` into all elements and writes the store to the open unit. status 0: written;
// kWorkFileNotWritten: the store was built but the unit did not take it (the file cannot be
// written: no room, no permission); any other status: the packed input element could not be
// stored (too large for one sub-record, or the store full) and nothing was written.
void Stbzap(int unit, int& status);
inline constexpr int kWorkFileNotWritten = -1;

// Reads the open work file on unit into the record store and unpacks the packed input element
// into `sbcom`. status 0: read (a store without the element leaves `sbcom` unchanged); 1: the
// file holds no readable store, or the element is damaged (an element or sub-record reaching
// beyond the store or the element, data shorter than its counts); `sbcom` is then unchanged.
void Stbcit(int unit, int& status);

// Reads "ARB1" of the work folder into the record store and `sbcom` (`Stbarb`, `Stbcit`). A
// damaged work file is told to the user with the file's name and ends the program with exit 1:
// nothing goes on with a position whose input could not be read.
void ReadWorkFileOrEnd();

// The record store of the two routines above (its descriptor is `zeid`).
float* WorkStore();

// Opens "ARB1" of the program's work folder on the work-file unit: existing, unformatted,
// sequential. With status -1 on entry a missing file returns status 1; otherwise the file
// opener reports it and ends the program.
void Stbarb(int& status);
// Closes the work-file unit; status 0.
void CloseWorkFile(int& status);
