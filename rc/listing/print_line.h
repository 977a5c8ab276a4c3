// The listing's work line: the 80-character print line of `sbcom`, filled field by field and
// written as one line of the output list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/format.h"

// Writes the values with the format from column col (1 to 80); like an internal write into the
// rest of the line, the field blanks the line from its end to column 80.
void PutField(int col, std::string_view format, const std::vector<rt::FormatValue>& values);
// Writes the text (850 bytes) from column col; the rest of the line is blanked.
void PutText(int col, std::string_view text);
// Blanks the work line.
void BlankWorkLine();
// Writes the first n characters of the work line as one line of the output list.
void PrintWorkLine(int n);
// Writes an empty line of the output list.
void PrintEmptyLine();
// Writes a print-control line (command, value) without text.
void ControlLine(int command, int value);
// Text line k of the kept mask element (80 characters).
std::string MaskText(int k);
