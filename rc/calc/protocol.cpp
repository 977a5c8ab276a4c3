// Writing the calculation protocol.
#include "rc/calc/protocol.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "runtime/units.h"

FreeItem::FreeItem(int v) {
    char b[32];
    std::snprintf(b, sizeof b, "%11d", v);
    text = b;
}

FreeItem::FreeItem(float v) {
    // Free-format reals: fixed notation in the usual range, exponent form outside it.
    char b[40];
    const float a = std::fabs(v);
    if (v == 0.0f)
        std::snprintf(b, sizeof b, "%15.7f", 0.0);
    else if (a >= 0.1f && a < 1e7f) {
        const int digits = 7 - (int(std::floor(std::log10(double(a)))) + 1);
        std::snprintf(b, sizeof b, "%15.*f", std::max(digits, 0), double(v));
    } else
        std::snprintf(b, sizeof b, "%15.7E", double(v));
    text = b;
}

void Pfree(const std::vector<FreeItem>& items) {
    if (!rt::is_unit_open(kProtocolUnit)) return;
    std::string line = " ";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && !items[i].text.empty() && items[i].text[0] != ' ') line += ' ';
        line += items[i].text;
    }
    rt::write_line(kProtocolUnit, line);
}

void Pblank() {
    if (rt::is_unit_open(kProtocolUnit)) rt::write_line(kProtocolUnit, " ");
}

void Pfmt(std::string_view format, const std::vector<rt::FormatValue>& values) {
    if (rt::is_unit_open(kProtocolUnit)) rt::write_formatted(kProtocolUnit, format, values);
}
