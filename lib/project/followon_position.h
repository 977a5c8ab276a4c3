// The hand-over file "arbi" in the work folder: the position that passes from program to
// program. A follow-on program reads it at its start and locks the position under the user's
// name, and writes it at its end and releases the lock.
#pragma once

#include <cstdint>

// Writes "arbi" (which must exist) on the unit: name (16), number, the integer of line 5, file
// flags (20), status values (15), real values (15), texts 1 (50), 2 (50) and 3 (34), file-1 name
// (14), family code (5), own catalogue number (5), title (50), file-3 and file-2 names and the
// stem (14 each), family index; the folder: path entry pathIndex (1 to 10), otherwise
// folderLength characters of folder; line 19: line19Length characters; line 20 (14).
// A follow-on program then releases its lock of the position.
void Plsir(int unit, const char* name, int number, int line5, const char* fileFlags,
           const std::int16_t* status, const float* reals, const char* text1, const char* text2,
           const char* text3, const char* file1Name, const char* familyCode, const char* catalogue,
           const char* title, const char* file3Name, const char* file2Name, const char* stem,
           int familyIndex, int pathIndex, int folderLength, const char* folder, int line19Length,
           const char* line19, const char* line20);

// Reads "arbi" (folder and line 19: 80 characters each, line 20: 14, kept when the file has no
// line 20). A follow-on program then takes the folder as path entry 2 and locks the position, or,
// when another user holds it, reports that and hands over to the batch program.
void Pllir(int unit, char* name, int& number, int& line5, char* fileFlags, std::int16_t* status,
           char* text1, char* text2, char* text3, char* file1Name, char* familyCode,
           char* catalogue, char* title, char* file3Name, char* file2Name, char* stem,
           int& familyIndex, int& folderLength, char* folder, int& line19Length, char* line19,
           int& line20Length, char* line20);

// The current position's file 1 into the work folder as "arb1".
void Ldatena(int& status);
