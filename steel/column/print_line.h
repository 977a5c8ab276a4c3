// Building the lines of the column's listings in the print line of `sstein`: values placed by a
// FORMAT from a column on, columns blanked, mask texts, control lines of the print control.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/format.h"

// Text line k of the mask last read, 80 characters.
std::string MaskText(int k);
// Writes the values through the format into the print line from column col (1-based) to
// column 80; the rest of the line after the written text is blank.
void PutFormatted(int col, std::string_view format, const std::vector<rt::FormatValue>& values);
// Puts a text into the print line from column col on (cut at column 80), leaving the rest.
void PutText(int col, std::string_view text);
// Blanks columns a to b of the print line.
void BlankColumns(int a, int b);
void BlankPrintLine();
// Prints the print line (66 characters).
void PrintLine();
// One print-control line (command, value) with the text of its length.
void Control(int command, int value, std::string_view text = " ");
// The heading marker (command 30) with text line k of the mask last read.
void HeadingMarker(int k);
