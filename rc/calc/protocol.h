// The calculation protocol "ARB8.LST" on unit 19: free-format lines (one leading blank, items
// separated by blanks) and lines through a format of the system's notation. Writing to a unit
// that is not open writes nothing, so the routines may run without a protocol (tests).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format.h"

inline constexpr int kProtocolUnit = 19;

// One free-format item: a text as it stands, an integer or a real in the free-format form.
struct FreeItem {
    std::string text;
    FreeItem(std::string_view s) : text(s) {}
    FreeItem(const char* s) : text(s) {}
    FreeItem(const std::string& s) : text(s) {}
    FreeItem(int v);
    FreeItem(float v);
    FreeItem(double v) : FreeItem(float(v)) {}
};

// A free-format line: " " followed by the items.
void Pfree(std::span<const FreeItem> items);
inline void Pfree(std::initializer_list<FreeItem> items) {
    Pfree(std::span<const FreeItem>(items.begin(), items.size()));
}
// A blank line.
void Pblank();
// A line through a format, e.g. Pfmt("(A50)", {text}).
void Pfmt(std::string_view format, std::span<const rt::FormatValue> values);
inline void Pfmt(std::string_view format, std::initializer_list<rt::FormatValue> values) {
    Pfmt(format, std::span<const rt::FormatValue>(values.begin(), values.size()));
}
