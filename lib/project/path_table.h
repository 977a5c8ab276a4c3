// The path table of allgpf: its entries, and the current project's folder as the suite's
// project catalogue names it.
#pragma once

#include <string>
#include <string_view>

// Entry i (1 to 10): up to textSize characters of its text (blank-padded) and its length.
void GetPathEntry(int i, int& length, char* text, int textSize);
// A file's full name in the folder of entry i: the entry's text up to its length, then the
// name (the name alone for an entry outside 1 to 10). For messages that name the file.
std::string PathEntryFile(int i, std::string_view name);
// Sets entry i (80 characters from text, blank-padded) and its length; in memory only.
void SetPathEntry(int i, int length, const char* text, int textSize);

// The current project's folder as the catalogue names it: drive, ":\", the project's name and
// "\", with its length. When the catalogue lacks the project (no matching "$PFAD:" line, or
// it cannot be read) this is reported and the project's own folder is returned
// (drive + ":\KORVANE\W" + n + "\").
void ReadCatalogProjectFolder(std::string& folder, int& length);

// The drive prefix "d:" of the current folder (the drive whose folder holds it); empty when
// the current folder lies on none of the drives of the drive map.
std::string CurrentDrivePrefix();
