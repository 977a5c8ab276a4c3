// The print line of a listing: an 80-character line that a listing fills field by field (values
// through a FORMAT of the system's notation, texts, blanked columns) and then writes as one line of
// the output list. The line is the caller's (the print line of its own state block).
#pragma once

#include <string_view>
#include <vector>

#include "runtime/format.h"

namespace project {

inline constexpr int kPrintLineWidth = 80;
// The characters of a print line that reach the output list.
inline constexpr int kPrintedWidth = 66;

// Writes the values with the FORMAT into the line from column col (1 to 80) on; like an internal
// write into the rest of the line, the line is blank from the end of the written text to column
// 80. A FORMAT that cannot be used leaves that part of the line blank.
void PutFormatted(char* line, int col, std::string_view format,
                  const std::vector<rt::FormatValue>& values);
// Puts the text into the line from column col on (cut at column 80); the rest stays.
void PutText(char* line, int col, std::string_view text);
// Blanks columns a to b of the line (clamped to 1 to 80).
void BlankColumns(char* line, int a, int b);
// Blanks the whole line.
void BlankLine(char* line);
// Writes the first n characters of the line as one line of the output list.
void PrintLine(const char* line, int n = kPrintedWidth);
// Writes a print-control line (command, value) with the text and its length (one blank when the
// text is empty).
void ControlLine(int command, int value, std::string_view text = " ");

}  // namespace project
