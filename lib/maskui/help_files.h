// The help of a mask field from the mask engine's pair of help files: the index "<base>.num"
// (28-character records: first and last text line, picture file name, window) and the text
// "<base>.hlp" (78-character lines). The base name and the field's entry numbers are in `mpull`.
#pragma once

#include <string>

// Shows the current field's help: mode 1 in a framed window on the mask, 0 in the help dialog
// of kind 0, a negative mode in the help dialog of kind 1. Nothing when both entries are 0.
void Lmhelp(int mode);

// The file name of the help file with the extension ("num" or "hlp") from the base name.
std::string HelpFileName(const char* base, const char* extension);
