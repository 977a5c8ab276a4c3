// Numbers in texts (see text_numbers.h). The number scanner is shared by Idp13,
// GetRealFromText and PutIntegerInText: a number ends at a blank that follows a non-blank
// character, so the last number of a line must be followed by a blank within n characters.
#include "lib/project/text_numbers.h"

#include "runtime/units.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// Finds number k of line(1:n): first and last position (1-based). False when there is none.
bool FindField(int k, int n, const char* line, int& first, int& last) {
    int count = 0;
    int start = 1;
    for (int i = 1; i <= n; ++i) {
        if (line[i - 1] != ' ') continue;
        if (i > 1 && line[i - 2] != ' ') {
            if (++count == k) {
                first = start;
                last = i - 1;
                return true;
            }
        }
        start = i + 1;
    }
    return false;
}

}  // namespace

bool ParseIntegerField(const char* text, int n, int& value) {
    if (n <= 0 || n > 9) return false;
    int i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
        if (n == 1) return false;
    }
    long result = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        result = result * 10 + (text[i] - '0');
    }
    value = static_cast<int>(negative ? -result : result);
    return true;
}

std::string IntegerLineText(int value) {
    std::string digits = std::to_string(value);
    std::string text;
    if (value > 99999)
        text = std::string(digits.size() < 10 ? 10 - digits.size() : 0, ' ') + digits;
    else
        text = digits;  // left-aligned; a negative value keeps its sign
    text.resize(14, ' ');
    return text;
}

void Idp13(int& value, int k, int n, const char* line) {
    int first = 0, last = 0;
    value = 0;
    if (!FindField(k, n, line, first, last)) return;
    int v = 0;
    if (ParseIntegerField(line + first - 1, last - first + 1, v)) value = v;
}

void GetRealFromText(float& value, int k, int n, char* line) {
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(line[i]) <= ' ') line[i] = ' ';
    value = 0.0f;
    int first = 0, last = 0;
    if (!FindField(k, n, line, first, last)) return;
    const int length = last - first + 1;
    const char* field = line + first - 1;
    int dot = 0;  // position of the last "." in the field, 1-based within it
    for (int i = 1; i <= length; ++i)
        if (field[i - 1] == '.') dot = i;
    const int decimals = length - dot;
    if (dot > 0 && decimals >= 1 && decimals <= 7) {
        // A real with its decimal point: sign, digits, ".", 1 to 7 digits.
        std::string text(field, static_cast<std::size_t>(length));
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // A value beyond the range of a 4-byte real is no number: the value stays as it was.
        if (end == text.c_str() + text.size() && std::isfinite(v) &&
            std::isfinite(static_cast<float>(v)))
            value = static_cast<float>(v);
        return;
    }
    int v = 0;
    if (ParseIntegerField(field, length, v)) value = static_cast<float>(v);
}

void PutIntegerInText(int value, int k, int n, char* line) {
    int first = 0, last = 0;
    if (!FindField(k, n, line, first, last)) return;
    const std::string digits = std::to_string(value);
    const int oldLength = last - first + 1;
    if (static_cast<int>(digits.size()) == oldLength) {
        std::memcpy(line + first - 1, digits.data(), digits.size());
        return;
    }
    // The rest of the line from the ending blank on follows the new digits.
    std::string rebuilt(line, static_cast<std::size_t>(first - 1));
    rebuilt += digits;
    rebuilt.append(line + last, static_cast<std::size_t>(n - last));
    rebuilt.resize(static_cast<std::size_t>(n), ' ');
    std::memcpy(line, rebuilt.data(), static_cast<std::size_t>(n));
}

void Substr(char* target, int from, int to, const char* source, int sourceStart, int sourceEnd) {
    int s = sourceStart;
    for (int t = from; t <= to; ++t, ++s) target[t - 1] = s <= sourceEnd ? source[s - 1] : ' ';
}

void WriteIntegerLine(int value, char* text, int unit) {
    const std::string line = IntegerLineText(value);
    std::memcpy(text, line.data(), 14);
    rt::write_line(unit, line);
}

void ReadIntegerLine(int& value, char* text, int& unit) {
    std::string line;
    if (unit <= 0 || rt::read_line(unit, line) != rt::kIoOk) {
        if (unit > 0) unit = -unit;
        return;
    }
    line.resize(14, ' ');
    std::memcpy(text, line.data(), 14);
    std::string_view field(line);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    // A field with leading blanks (a number above 99999 is written right-aligned) reads as
    // the number; anything else is a failed read.
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    int v = 0;  // a blank field reads as 0
    if (!field.empty() && !ParseIntegerField(field.data(), static_cast<int>(field.size()), v)) {
        unit = -unit;
        return;
    }
    value = v;
}
