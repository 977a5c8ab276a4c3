// The listing's work line.
#include "rc/listing/print_line.h"

#include <algorithm>
#include <cstring>

#include "lib/maskui/mask_files.h"
#include "lib/project/listing_control.h"
#include "rc/section/sbcom.h"

namespace {

constexpr int kLine = 80;

void Place(int col, std::string_view text) {
    if (col < 1 || col > kLine) return;
    char* line = sbcom.scratchText;
    const std::size_t from = static_cast<std::size_t>(col - 1);
    std::memset(line + from, ' ', kLine - from);
    std::memcpy(line + from, text.data(), std::min(text.size(), kLine - from));
}

}  // namespace

void PutField(int col, std::string_view format, const std::vector<rt::FormatValue>& values) {
    std::string text;
    if (rt::format_text(format, values, text) != rt::kIoOk) text.clear();
    Place(col, text);
}

void PutText(int col, std::string_view text) { Place(col, text); }

void BlankWorkLine() { std::memset(sbcom.scratchText, ' ', kLine); }

void PrintWorkLine(int n) { Fnwz7(n, sbcom.scratchText); }

void PrintEmptyLine() { Fnwz7(1, " "); }

void ControlLine(int command, int value) {
    int out = 0;
    Zeilzn(command, value, out, 1, " ");
}

std::string MaskText(int k) {
    char text[kLine];
    msktxt(text, k);
    return std::string(text, kLine);
}
