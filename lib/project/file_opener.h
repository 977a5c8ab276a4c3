// The file opener: nearly every file of the programs is opened through Openan, which puts a
// folder of the path table in front of the name, tests whether the file exists, and opens it on
// a unit, or only tests for it, or deletes matching files. A failed open is reported to the user
// and ends the program, so callers need not handle it, except where they tolerate a missing
// file (status -1 on entry).
#pragma once

#include <string_view>

// Openan modes.
inline constexpr int kOpenNew = 1;      // the file must not exist
inline constexpr int kOpenOld = 2;      // the file must exist
inline constexpr int kOpenUnknown = 3;  // open or create
inline constexpr int kOpenDelete = 4;   // delete the matching files ("*" and "?" in the name)
inline constexpr int kOpenTest = 5;     // only test whether the file exists
// Open or create, written as a new file beside the named one and put in place over it when the
// unit is closed (CloseUnit): the listings and pictures of a position, so that a run that ends
// before its close leaves the earlier file whole.
inline constexpr int kOpenReplace = 6;
// Forms and accesses.
inline constexpr int kFormFormatted = 1;
inline constexpr int kFormUnformatted = 2;
inline constexpr int kAccessDirect = 1;
inline constexpr int kAccessSequential = 2;
inline constexpr int kAccessAppend = 3;

// The longest full name (folder and name) that the opener accepts.
inline constexpr int kMaxFullNameLength = 70;
// The tolerated failure of the last-position file "LPOSN": it cannot be opened for writing.
inline constexpr int kLastPositionNotWritable = 6414;
// The exit code of a program that ended because a file could not be opened.
inline constexpr int kOpenFailureExitCode = 1;

// status in: -1 tolerates a missing file (mode 2), anything else asks for a strict open.
// status out: 0 opened (mode 5: missing), 1 missing (mode 2 with -1; mode 5: exists),
// 6414 "LPOSN" could not be opened for writing. Mode 4 leaves status as it was.
// pathIndex 0: the name alone; 1 to 10: path-table entry pathIndex in front of it.
// The tenth argument is not used.
void Openan(int unit, int& status, int nameLength, std::string_view name, int mode, int form,
            int access, int recordLength, int pathIndex, int spare);

// Closes the unit (a unit that is not open is no error); status 0. A unit whose file could not
// be written whole (a full disk, a write the system refused) ends the program through
// EndAfterWriteFailure: the named file keeps what it held and the new one is removed.
void CloseUnit(int unit, int& status);
// The end of a program after a file could not be written: the message names the file and the
// system's reason (rt::last_write_failure; "Datenträger voll" for a full disk), and the program
// ends with exit 1, so that the files it was replacing stay as they were and its position is
// let go. consequence: what the failure means for the user's work, said after the reason.
[[noreturn]] void EndAfterWriteFailure(std::string_view consequence = {});
// A file that could not be written but that the job does not depend on (the last position, the
// picture window of the settings): a note names the file and the system's reason
// (rt::last_write_failure) and says what follows from it; the program goes on. Each file is
// told once a run.
void NoteWriteFailure(std::string_view consequence);
void CloseUnitAlt(int unit, int& status, int spare);
