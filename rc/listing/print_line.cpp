// The listing's work line: the print line of `sbcom` through the listings' one print-line set
// (lib/project/print_line.h).
#include "rc/listing/print_line.h"

#include "lib/maskui/mask_files.h"
#include "lib/project/print_line.h"
#include "rc/section/sbcom.h"

// A column outside the line drops the field and leaves the line as it was.
void PutField(int col, std::string_view format, const std::vector<rt::FormatValue>& values) {
    if (col < 1 || col > project::kPrintLineWidth) return;
    project::PutFormatted(sbcom.scratchText, col, format, values);
}

// Blanking from col onward first removes the tail of a longer earlier text, while the columns
// before col stay.
void PutText(int col, std::string_view text) {
    if (col < 1 || col > project::kPrintLineWidth) return;
    project::BlankColumns(sbcom.scratchText, col, project::kPrintLineWidth);
    project::PutText(sbcom.scratchText, col, text);
}

void BlankWorkLine() { project::BlankLine(sbcom.scratchText); }

void PrintWorkLine(int n) { project::PrintLine(sbcom.scratchText, n); }

void PrintEmptyLine() { project::PrintLine(" ", 1); }

void ControlLine(int command, int value) { project::ControlLine(command, value); }

// The buffer has no place for a closing zero, so the length is given; trailing blanks stay in the
// result.
std::string MaskText(int k) {
    char text[project::kPrintLineWidth];
    msktxt(text, k);
    return std::string(text, project::kPrintLineWidth);
}
