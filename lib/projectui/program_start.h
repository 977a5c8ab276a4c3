// The program start: every program of the suite hands its identity to Inialr first. Texts
// are OEM 850, blank-padded to their widths; title, version and date are in/out.
#pragma once

#include <string>

// print1, listUnit, print3 to print5: the five print integers (listUnit the listing's unit).
// catalogue: 5 characters ("K.731"). programNames: six names of 12 characters; the first is
// the program itself. title: 50 characters. controlName: the control file's name ("RECHNEN").
// version: 5 characters, blank in a follow-on program; date: 10 characters.
// familyCatalogue: five catalogue numbers of 5 characters. switchA: 0 read the hand-over
// files, 1 none, 2 not "steuern" and "LPOSN". switchB > 0: the title from "pronamew".
void Inialr(int print1, int listUnit, int print3, int print4, int print5, const char* catalogue,
            const char (*programNames)[12], char* title, int controlNameLength,
            const char* controlName, char* version, char* date, const char (*familyCatalogue)[5],
            int switchA, int switchB);

// After a project change: the path table and the plan file again.
void ReloadProjectFiles();

// The window title of a program title and version (OEM 850, at most 40 characters): the title
// without trailing blanks, then "  V" and the version without trailing blanks.
std::string WindowTitle(const char* title, const char* version);

// An office footer line: the text centred in 80 columns, beginning in column (76 - length) / 2 + 1
// (at least 1).
std::string FooterLine(const std::string& text);
