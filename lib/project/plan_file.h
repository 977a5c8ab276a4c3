// The plan file "plann" of a project: one record of 400 characters per position, the project's
// index of positions. The plan is held in memory (kor_pos) by up to two holders while a program
// works on it; holder 1 writes it back when it lets go.
#pragma once

#include <cstdint>

// At program start: the plan file's size and number of records; clears the loaded, holder and
// changed flags.
void plannf();
// Loads the plan array unless it is loaded (status -1 then, 0 after a load) and marks the holder
// (1 or 2). A failed allocation returns nonzero and marks nothing.
int LoadPlanFile(int holder);
// Lets the holder go; holder 1 writes the plan back. The last holder frees the array. -1 when
// the array is not loaded. A plan that cannot be written is told with the file and the system's
// reason, and the program ends with exit 1 (EndAfterWriteFailure); the plan file stays as it was.
int ReleasePlanFile(int holder);
// The same for a caller that undoes its own work before it tells: a plan that cannot be written
// returns rt::kIoWriteError with the plan file and the reason noted (rt::last_write_failure).
int ReleasePlanFileChecked(int holder);
// Loads the plan array from a file given by its full name (up to 30 characters), without
// touching the flags; -1 when an array is loaded already.
int LoadPlanFileNamed(int nameLength, const char* name);
// Frees the plan array without touching the flags.
int FreePlanFile();
// After a change of project: re-reads the path table and, if the array is loaded, writes it
// back as holder 1 would and loads the new project's plan in its place.
int ReloadPlanFile();

// Reads and splits the record of position p: file flags (20), status values (15), real values
// (15, set to 0), text 1 (50), text 2 (50), text 3 (34), position name (16), family code (5).
// The owner fields go to kor_pos. From the array when holder 1 holds it, else from the unit.
void Plrr(int p, int unit, char* fileFlags, std::int16_t* status, float* reals, char* text1,
          char* text2, char* text3, char* name, char* familyCode);
// Composes and writes the record of position p: into the array when holder 1 holds it (texts 1
// and 2 become blank), else to the unit, which is closed afterwards.
void Plwr(int p, int unit, const char* fileFlags, const std::int16_t* status, const float* reals,
          char* text1, char* text2, const char* text3, const char* name, const char* familyCode);
// Copies page k of the plan array: 20 names (16) and 20 family codes (5); a free slot is named
// "xxxxxxxxxxxxxxxx".
void Porr(int page, char (*names)[16], char (*codes)[5]);
// Searches the plan array over the given number of pages. Mode 1: name check for a new position
// (result 0 with the first free slot, 1 name used, 3 no free slot; a slot is free when its record
// is and no file of its number is in the project's data folder); modes 3 and 5: the position
// of the family by name (result 0, or 2 when none); mode 4: as 3 but only completely saved ones.
void Possr(int pages, int mode, int& result, int& number, char* familyCodeOut, const char* name,
           int& familyIndex, const char (*familyCodes)[5]);
