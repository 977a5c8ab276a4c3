// The files of a position: "dat" + four-digit position number + "." + three-digit index in the
// project's data folder (path entry 2), and their local copies "arb" + index in the work folder
// (the current folder, path entry 4). The position description (index 0) is 25 lines of 66
// characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/text_file.h"

// Status of Datu direction 1 when the project's file is read-only.
inline constexpr int kPositionFileReadOnly = 100;

// The position file name (11 characters, blank-padded to 14): dat0012.001.
void Posnsr(int p, int k, char* name);
// Copies file k of position p: direction 1 from the project into the work folder, 2 back.
// status 0 copied, 100 the project's file is read-only (direction 1), else the copy's failure.
void Datu(int p, int k, int direction, int& status);
// "arb1" back to file 1 of the current position.
void Sdatena(int& status);

// The description from the project's file (path entry 2); status as the file opener takes it
// (-1 lets a missing file pass with status 1).
void Dat0(int unit, const char* fileName, char (*description)[66], int& status, int spare);
// The description from "arb0" in the work folder (path entry 4).
void ReadLocalPositionText(int unit, char (*description)[66], int& status, int spare);
// The description to the project's file, or to "arb0" in the work folder.
void WritePositionText(int unit, const char* fileName, const char (*description)[66], int& status,
                       int spare);
void WriteLocalPositionText(int unit, const char (*description)[66], int& status, int spare);
// The bytes of a description as its file holds them: 25 lines of 66 characters, each with CR LF.
std::string PositionTextBytes(const char (*description)[66]);
// Lets the user edit the description on masks 300 and 301 of the header-mask file; the last end
// code becomes the header mask's exit code. (It comes with the header mask's sources.)
void EditPositionText(char (*description)[66]);

// Writes the lines as a formatted text file on the opener's terms (the target opened through
// the file opener on the unit, so that a file that cannot be written is reported as any failed
// open), then puts them in place as a new file renamed over the old one, so that a crash never
// leaves half a file. Durable: the new file's bytes are on the disk before it takes the name;
// Scratch for a file that lives only while the programs hand over to each other (text_file.h).
// Returns the I/O status of the write.
int WriteTextFileReplacing(int unit, int& status, std::string_view name, int pathIndex, int mode,
                           const std::vector<std::string>& lines,
                           rt::Durability durability = rt::Durability::Durable);
