// The print line of a listing: see print_line.h.
#include "lib/project/print_line.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lib/project/listing_control.h"

namespace project {

void PutFormatted(char* line, int col, std::string_view format,
                  const std::vector<rt::FormatValue>& values) {
    std::string text;
    if (rt::format_text(format, values, text) != rt::kIoOk) text.clear();
    // The offset stays within 0 to 79, so room is at least 1: col 75 gives offset 74 and room 6,
    // col 0 counts as 1.
    const int from = std::clamp(col, 1, kPrintLineWidth) - 1;
    const std::size_t room = static_cast<std::size_t>(kPrintLineWidth - from);
    text.resize(std::min(text.size(), room));
    text.resize(room, ' ');
    // The text now has exactly room characters, so everything up to column 80 is overwritten; fill
    // fields from left to right.
    std::memcpy(line + from, text.data(), room);
}

void PutText(char* line, int col, std::string_view text) {
    const int from = std::clamp(col, 1, kPrintLineWidth) - 1;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kPrintLineWidth - from));
    std::memcpy(line + from, text.data(), n);
}

void BlankColumns(char* line, int a, int b) {
    a = std::max(a, 1);
    b = std::min(b, kPrintLineWidth);
    // A reversed range such as 10 to 5 would give -4, a huge count once cast to size_t.
    if (a <= b) std::memset(line + a - 1, ' ', static_cast<std::size_t>(b - a + 1));
}

void BlankLine(char* line) { std::memset(line, ' ', kPrintLineWidth); }

void PrintLine(const char* line, int n) { Fnwz7(std::clamp(n, 1, kPrintLineWidth), line); }

void ControlLine(int command, int value, std::string_view text) {
    int out = 0;
    // The copy supplies the terminating null that a string_view need not have.
    const std::string t = text.empty() ? std::string(" ") : std::string(text);
    Zeilzn(command, value, out, static_cast<int>(t.size()), t.c_str());
}

}  // namespace project
