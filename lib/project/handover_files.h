// The hand-over files between the programs of a chain: the batch control file "stapcom", the
// project's "steuern" and "LPOSN", and the program-name table "pronamew".
#pragma once

#include <cstdint>

// The values of "stapcom", in the order of its lines.
struct BatchControl {
    int32_t firstWord = 0;      // line 1: the first word of comdru
    int32_t params[20] = {};    // lines 2 to 21: P(1) to P(20) (P(8) written as 0)
    int32_t actionState = 0;    // line 22
    int32_t batchCounter1 = 0;  // lines 23, 24
    int32_t batchCounter2 = 0;
    int32_t positionNumber = 0;       // line 25
    int32_t resetMarker = 1;          // line 26 (read and not kept)
    int32_t switches[3] = {0, 1, 1};  // lines 27 to 29
    int32_t digit = 0;                // line 30: one digit (read: its first character)
    float realWord = 0;               // line 31
    float secondReal = 0;             // line 32 (not kept by the reader)
    float printWord = 0;              // line 33: T(0)
    char positionName[16];            // line 34
    char programName[12];             // line 35: the writing program's own name
    char text1[50];                   // line 36
    char text2[50];                   // line 37
    char footer1[80];                 // lines 38, 39: written blank
    char footer2[80];
    int32_t single[4] = {};  // lines 40 to 43: S(5) to S(8)
    BatchControl();
};

// Writes the 43 lines to the file opened on the unit and closes it; blanks the two footer texts
// first. The file is replaced whole, and only when its bytes change; one that cannot be written
// ends the program (EndAfterWriteFailure): the next program would start from the old one.
void WriteBatchControl(BatchControl& values, int unit);
// Reads the 43 lines from the opened unit and closes it. A file of fewer lines ends the program
// through the opener's error message.
void ReadBatchControl(BatchControl& values, int unit);

// "steuern": five lines of one integer each.
void Lsteun(int& planPages, int& line2, int& selector3, int& line3, int& line4, int unit);
void WriteSteuernFile(int line1, int line2, int line5, int line3, int line4, int unit);

// "LPOSN" of the project data folder: number, name (16), two texts (50) and the form code (5).
void ReadLastPosition(int unit, int& status, int& number, char* name, char* text1, char* text2,
                      char* formCode);
// Status kLastPositionNotWritable when the opener refuses the file as not writable (nothing is
// written, nothing told); a write that fails is told in a note (NoteWriteFailure), status 0.
void WriteLastPosition(int unit, int& status, int number, const char* name, const char* text1,
                       const char* text2, const char* formCode);

// The title (30 characters) of the catalogue number's record of the opened program-name table
// into title(1:30); status 1 when the catalogue digits are not a number.
void Pronl(int unit, int& status, const char* catalogue, char* title);
// Opens the program-name table (path entry 4), reads with Pronl and closes it.
void Pronsl(int unit, int& status, const char* catalogue, char* title);

// The record of a catalogue number in "versv" and "pronamew": its three digits - 64; 0 when the
// digits are not a number.
int CatalogueRecord(const char* catalogue);
