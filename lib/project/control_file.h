// The control file "RECHNEN" (records of 52 bytes): record 1 a word, records 2 and 3 the
// catalogue table, records 5 to 14 the path table. Read into allgpf at start and after a
// project change; the library rewrites only its project entry (record 6).
#pragma once

// Reads the control file into the path table and finds a project when the recorded one has
// gone (first on the recorded drive, then on the drives C to Z). No project anywhere: the
// message "Kein Projekt vorhanden - Programmstop" and the end of the program. A control file
// that is missing or shorter than 14 records stops the program the same way.
void ReadPathTable(int unit, int& status, int nameLength, const char* name);
// The same for the single-project layout (folder "WW", plan file "PLAN.DAT").
void ReadPathTableAlt(int unit, int& status, int nameLength, const char* name);

// Writes path entry i into record i + 4 of the control file (and into memory when setFlag is 1).
void StorePathEntry(int i, int length, const char* text, int unit, int& status, int setFlag,
                    int nameLength, const char* name);
// Writes record r: the length (at most 50) and the text, blank-padded to 50.
void WriteControlRecord(int r, int length, const char* text, int unit, int& status, int nameLength,
                        const char* name);
// Reads record r: length (at most 50) and that many characters into text(1:length).
void ReadControlRecord(int r, int& length, char* text, int unit, int& status, int nameLength,
                       const char* name);
// Reads records 1 to 3 into the catalogue table; a missing control file is not reported.
void ReadControlHeader(int unit, int& status, int nameLength, const char* name);
// Entry i (1 to 14) of the catalogue table: its number and its 5-character code.
void GetFamilyEntry(int i, int& number, char* code);
