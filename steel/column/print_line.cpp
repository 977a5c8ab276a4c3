// The print line of the column's listings: see print_line.h.
#include "steel/column/print_line.h"

#include <algorithm>
#include <cstring>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/listing_control.h"
#include "runtime/fixed_text.h"
#include "steel/column/sstein.h"

std::string MaskText(int k) {
    char text[80];
    // Exactly 80 characters are taken from the buffer; no terminating zero is looked for.
    msktxt(text, k);
    return std::string(text, 80);
}

// The field is padded to column 80, so a line must be filled from left to right: a later call
// further left erases what stands behind it. A failed format blanks the field.
void PutFormatted(int col, std::string_view format, const std::vector<rt::FormatValue>& values) {
    std::string text;
    if (rt::format_text(format, values, text) != rt::kIoOk) text.clear();
    const std::size_t at = static_cast<std::size_t>(std::clamp(col, 1, 80) - 1);
    const std::string field = rt::fixed(text, 80 - at);
    std::memcpy(sstein.printLine + at, field.data(), field.size());
}

void PutText(int col, std::string_view text) {
    // Column 78 gives offset 77, so a text of 5 characters is cut to 3; columns outside 1 to 80
    // are clamped.
    const std::size_t at = static_cast<std::size_t>(std::clamp(col, 1, 80) - 1);
    const std::size_t n = std::min(text.size(), 80 - at);
    std::memcpy(sstein.printLine + at, text.data(), n);
}

void BlankColumns(int a, int b) {
    a = std::max(a, 1);
    b = std::min(b, 80);
    // An empty range is skipped, as its length would wrap to a huge size.
    if (a <= b) std::memset(sstein.printLine + a - 1, ' ', static_cast<std::size_t>(b - a + 1));
}

void BlankPrintLine() { std::memset(sstein.printLine, ' ', 80); }

void PrintLine() { Wprint(sstein.printLine); }

void Control(int command, int value, std::string_view text) {
    int out = 0;
    // An empty text goes out as one blank, so the length passed is at least 1.
    const std::string t = text.empty() ? std::string(" ") : std::string(text);
    Zeilzn(command, value, out, static_cast<int>(t.size()), t.c_str());
}

void HeadingMarker(int k) {
    const std::string line = MaskText(k);
    Control(30, 0, std::string(rt::trimmed(line)));
}
