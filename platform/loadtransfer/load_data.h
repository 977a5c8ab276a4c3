// The load-transfer data: the table of bound loads of a position (its bind file), the reaction
// records that a position hands to the load transfer (its load-result file), the names of the
// positions they belong to, the test of a position's tree of bound positions, the program of a
// catalogue number and the signal to the project manager.
//
// Texts handed in are zero-terminated system names and texts; names handed out are in the
// Windows code page, zero-terminated within the given size. Statuses: 0 success, -1 not enough
// memory or disk space, -2 index out of range, -3 old version of file (also a damaged file),
// -4 file cannot be opened. Files are replaced whole: a new file is written and renamed over
// the old one, so that a crash never leaves half a file.
#pragma once

#include <cstdint>
#include <string>

// --- Bind data: one set at a time, from InitBindData to LoadBindFree -----------------------
inline constexpr int kBindRecordSize = 64;
inline constexpr int kBindReferenceSize = 260;

// Reading (direction 1): count gets the number of stored entries (0 for a missing or empty
// file). Writing (direction 0): prepares count empty entries for the file.
std::int16_t InitBindData(const char* file, int direction, int& count);
// Reads the whole file into the bind data (1), or writes the bind data to the file (0).
std::int16_t LoadBindSerializeData(int direction);
std::int16_t GetIBindStructData(int e, unsigned char* record);
std::int16_t GetIPathName(int e, char* text);
std::int16_t SetIPathName(int e, const char* text);
std::int16_t SetIBindStructData(int e, const unsigned char* record);
void LoadBindFree();

// --- Reaction records, by handle (0 is no record) ------------------------------------------
std::int16_t LoadAllocData(int withValues, int supports, int loads, int& handle);
std::int16_t LoadAllocReaction(int support, int load, int components, int handle);
std::int16_t LoadSetSupportName(int support, const char* name, int handle);
std::int16_t LoadSetReactionName(int support, int load, int index, int code, const char* name,
                                 int handle);
std::int16_t LoadSetReactionValue(int support, int load, int index, double value, int handle);
std::int16_t LoadSetLoadName(int load, const char* name, int handle);
// Direction 0 writes the record of handle to the file; direction 1 reads the file into a new
// record and gives its handle (0 and status 0 when the file does not exist: no results).
std::int16_t LoadSerializeData(int direction, const char* file, int& handle);
void LoadFreeData(int handle);
// Names of a read record (name out of 17 characters): the length, below 0 when there is none.
int LoadGetSupportName(int support, char* name, int handle);
int LoadGetLoadName(int load, char* name, int handle);
// unit: 1 force (kN), 2 moment (kNm), by the reaction's component code.
int LoadGetReactionName(int support, int load, int component, int& unit, char* name, int handle);
std::int16_t LoadGetReactionValue(int support, int load, int component, double& value, int handle);

// --- Positions ----------------------------------------------------------------------------
// A position reference is a data folder followed by a position file name ("dat" + four digits,
// with or without "." and an index) or by a position's name in that folder's plan file; ".."
// steps to the folder above (another project). file gets the position's files without the
// index (folder + "datNNNN"), up to 260 characters; returns its length, 0 when the text names
// no position.
int Get_Position_File(const char* reference, char* file);
// The position's name (17 characters, blank-padded after the 16 of the plan record) with its
// family kind ('C' for the sibling family, else 'K'), position number and project number.
// Returns the length of the name, 0 when the position cannot be found.
int Get_Position_Name(const char* reference, char* name, char& kind, int& position, int& project);
// The project's name (the first line of "$.NAM" beside the data folder; 37 characters used),
// the volume (the suite folder) and the group (the project's folder) of a position file.
int Get_Project_Name(const char* reference, char* name);
int Get_Volume_Name(const char* reference, char* name);
int Get_Gruppe_Name(const char* reference, char* name);

// The tree of bound positions of a bind file (first and second reference out, 260 each):
//   0 in order; -4 a bound position cannot be found (first); -10 the first binds, through its
//   own bindings, back to this position (second = this bind file); -12 two positions of the tree
//   bind each other (first and second); -11 the first must be calculated first (no results, or
//   results older than its input), for the second; -13 the second's bound loads are older than
//   the results of the first.
int CheckTree(const char* bindFile, char* first, char* second);

// The program that belongs to a catalogue number ("K.731 "): title (50) and program (31) from
// section "Programs" of korvane.ini ("program|title|flags"); 0 when unknown, else the title length.
int Get_Program_Name(const char* catalogue, char* title, char* program, int& flags);
// Tells the project manager that positions changed.
void Set_QXMan_Event();

// --- Messages -----------------------------------------------------------------------------
// A message box of the load transfer with an exclamation icon (title and text in OEM 850).
void ShowLoadTransferBox(const std::string& title, const std::string& text);
namespace loadtransfer {
// Tests: sees every message box of the load transfer (title, text) instead of the window.
using MessageObserver = void (*)(const std::string& title, const std::string& text);
void SetMessageObserver(MessageObserver observer);
}  // namespace loadtransfer
