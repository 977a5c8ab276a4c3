// Writing the calculation protocol.
#include "rc/calc/protocol.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "runtime/units.h"

namespace {

// The characters set right in a field of width (wider texts stand whole).
std::string Right(const char* first, const char* last, std::size_t width) {
    const auto n = static_cast<std::size_t>(last - first);
    std::string s(n < width ? width - n : 0, ' ');
    s.append(first, n);
    return s;
}

// floor(log10(a)) for a in [0.1, 1e7): the number of powers of ten from 1 up to a, less one.
// Only at a power itself could the logarithm come out below it; there it is taken as it comes.
int PowerOfTen(float a) {
    static constexpr float kTens[7] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f, 1e6f};
    int k = -1;
    while (k < 6 && a >= kTens[k + 1]) ++k;
    if (k >= 0 && a == kTens[k]) return int(std::floor(std::log10(double(a))));
    return k;
}

}  // namespace

FreeItem::FreeItem(int v) {
    char b[16];
    text = Right(b, std::to_chars(b, b + sizeof b, v).ptr, 11);
}

FreeItem::FreeItem(float v) {
    // Free-format reals: fixed notation in the usual range, exponent form (7 decimals, capital
    // letters) outside it; both rounded to nearest, ties to even, on the exact value.
    char b[64];
    const float a = std::fabs(v);
    char* end = b;
    if (v == 0.0f) {
        end = std::to_chars(b, b + sizeof b, 0.0, std::chars_format::fixed, 7).ptr;
    } else if (a >= 0.1f && a < 1e7f) {
        const int digits = 7 - (PowerOfTen(a) + 1);
        char* const digitsAt = v < 0.0f ? b + 1 : b;
        *b = '-';
        end = rt::fixed_exact(double(a), std::max(digits, 0), false, digitsAt, b + sizeof b);
        if (end == nullptr)
            end = std::to_chars(b, b + sizeof b, double(v), std::chars_format::fixed,
                                std::max(digits, 0))
                      .ptr;
    } else {
        end = std::to_chars(b, b + sizeof b, double(v), std::chars_format::scientific, 7).ptr;
        for (char* c = b; c < end; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    text = Right(b, end, 15);
}

void Pfree(std::span<const FreeItem> items) {
    // The line's room is kept from one line to the next; a unit that is not open takes nothing.
    thread_local std::string line;
    line.assign(1, ' ');
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && !items[i].text.empty() && items[i].text[0] != ' ') line += ' ';
        line += items[i].text;
    }
    rt::write_line(kProtocolUnit, line);
}

void Pblank() { rt::write_line(kProtocolUnit, " "); }

void Pfmt(std::string_view format, std::span<const rt::FormatValue> values) {
    if (rt::is_unit_open(kProtocolUnit)) rt::write_formatted(kProtocolUnit, format, values);
}
