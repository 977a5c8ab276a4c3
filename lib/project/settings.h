// The settings of "bconf" (35 lines of blank-separated numbers) and the program parameters.
// The line table keeps the 35 lines (80 characters each); the word table W(1) to W(100) holds
// the numbers that Lbconf takes from them, integers or the bit patterns of 4-byte reals.
// All line numbers of "bconf" live here: callers name a line by what it holds (the constants
// below), never by counting lines themselves.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int kConfigLines = 35;
inline constexpr int kConfigLineLength = 80;
inline constexpr int kConfigWords = 100;

// The lines of "bconf" by their contents.
inline constexpr int kBconfScreenWindow = 2;  // four integers: the screen window
inline constexpr int kBconfAspect = 3;        // the aspect value of the screen
inline constexpr int kBconfPictureWindow =
    4;  // the picture cell window and drawing size (W(6) to W(11))
inline constexpr int kBconfListingPicture =
    14;                                       // five integers of a listing picture (W(29) to W(33))
inline constexpr int kBconfMaskColours = 18;  // the 19 mask colour indexes
inline constexpr int kBconfMouseFlag = 19;    // the mouse flag (W(58))
inline constexpr int kBconfMousePosition = 31;  // start position of the mouse, x and y

struct ConfigTables {
    char lines[kConfigLines][kConfigLineLength];
    int32_t words[kConfigWords];
};

extern ConfigTables configTables;

// Reads "bconf" (path entry 8, OLD, text; a strict open) into the line table, fills the word
// table and closes the file.
void Lbconf(int& status, int unit, int spare);
// Writes the 35 lines back to "bconf" (path entry 8), each without trailing blanks but at least
// one character; the file is replaced whole, and only when its bytes change.
void Sbconf(int& status, int unit, int spare);

// Reads the 35 lines of "bconf" (OLD, text; a strict open) on the unit into the line table,
// from path entry pathIndex (0: the current folder), and closes it.
void ReadConfigLines(int unit, int pathIndex);
// Writes the 35 lines of the line table to "bconf" the same way, each without trailing blanks
// but at least one character (replaced whole, only when its bytes change).
void WriteConfigLines(int unit, int pathIndex);

// Fills the word table from the line table (what Lbconf does after reading).
void FillConfigWords();
// A write of "bconf" that failed (rt::last_write_failure): a note names the file and the reason
// and says that the picture settings stay as they were; the program goes on.
void NoteConfigWriteFailure();

void GetConfigValue(int i, int32_t& value);
void GetConfigValue(int i, float& value);
void SetConfigValue(int i, int32_t value);
void SetConfigValue(int i, float value);
// Sets W(i) and keeps the text of W(6) to W(11), W(29) to W(33) and W(63) in step.
void UpdateConfigValue(int i, int32_t value);
// line of the line table = the first n characters of text, blank-padded.
void Uwbcx(int line, int n, const char* text);
// text(1:n) = the first n characters of the line; the rest of text stays.
void GetConfigText(int line, int n, char* text);

// Program parameters P, print table T and single values S (comdru). Returns 0, or 1 for a bad
// selector or index.
int ProgramParameter(int selector, int index, int32_t& value, const char* text, int spare);
// Mode 1 gets P(index), mode 2 sets it; an index outside 1 to 40 does nothing.
void IntegerSetting(int mode, int index, int32_t& value);
// Stores a listing text of comdru: 1 position name, 2 and 3 the listing texts, 4 the title
// copy, 5 the version copy.
void SetProgramText(int k, int n, const char* text);
