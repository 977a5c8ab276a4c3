// Outmsk: the rows of a mask description from its smallest to its largest row, each turned into
// a listing line (texts at their columns, formatted field values), an empty line, or a control
// line of the listing file.
#include "slope/ui/mask_listing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "lib/project/listing_control.h"
#include "runtime/format.h"
#include "slope/ui/text_pool.h"

namespace slope_ui {
namespace {

std::string PoolText(int n) {
    char text[96];
    int length = 0;
    FetchText(n, text, length);
    return std::string(text, static_cast<std::size_t>(std::max(length, 0)));
}

// The format of a field without its trailing blanks.
std::string Format(const char* f) {
    std::size_t n = ::strnlen(f, 80);
    while (n > 0 && (f[n - 1] == ' ' || f[n - 1] == '\0')) --n;
    return std::string(f, n);
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Capitals of the letters a-z and the OEM umlauts ä, ö, ü.
void Capitals(std::string& s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z')
            c = static_cast<char>(u - 32);
        else if (u == 132)
            c = static_cast<char>(142);
        else if (u == 148)
            c = static_cast<char>(153);
        else if (u == 129)
            c = static_cast<char>(154);
    }
}

void Place(std::string& line, int column, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = column + static_cast<int>(i);
        if (c >= 1 && c <= 80) line[static_cast<std::size_t>(c - 1)] = text[i];
    }
}

}  // namespace
}  // namespace slope_ui

void Outmsk(int& ntxt, const int* txtno, const int* txtrow, const int* txtcol, int nfld,
            const int* frow, const int* fcol, const char (*ffmt)[80], const int* flen,
            const int* ftyp, const int* fint, const float* freal, const double* fdbl,
            const char (*fstr)[80], const int* fon, int& firstCall) {
    using namespace slope_ui;
    const bool first = firstCall == 1;
    const int texts = std::clamp(ntxt, 0, kMaskItems);
    const int fields = std::clamp(nfld, 0, kMaskItems);
    int result = 0;

    // 1. The rows in use.
    int rmin = 1000, rmax = -1000;
    for (int i = 1; i <= texts; ++i) {
        rmin = std::min(rmin, txtrow[i]);
        rmax = std::max(rmax, txtrow[i]);
    }
    for (int k = 1; k <= fields; ++k) {
        rmin = std::min(rmin, frow[k]);
        rmax = std::max(rmax, frow[k]);
    }
    // 2. The last block of consecutive text rows.
    int tmax = -1000, block = -1000;
    if (first && texts > 0) {
        for (int i = 1; i <= texts; ++i) tmax = std::max(tmax, txtrow[i]);
        auto hasText = [&](int r) {
            for (int i = 1; i <= texts; ++i)
                if (txtrow[i] == r) return true;
            return false;
        };
        block = tmax;
        while (hasText(block - 1)) --block;
    }

    for (int r = rmin; r <= rmax; ++r) {
        std::string line(80, ' ');
        bool anyText = false, anyField = false, heading = false, handled = false;
        for (int i = 1; i <= texts; ++i) {
            if (txtrow[i] == r + 1 && PoolText(txtno[i]).rfind("===", 0) == 0) heading = true;
            if (txtrow[i] != r) continue;
            anyText = true;
            const std::string t = PoolText(txtno[i]);
            if (txtcol[i] == 1 && t.size() > 1 && t[0] == '.') {
                // 2. Keep-together: ". n".
                int n = 0;
                rt::parse_text("(1X,I2)", t.substr(0, 3), {n});
                Fnwz7(1, " ");
                if (n > 1) Zeilzn(9, n, result, 1, " ");
                if (r == block) block = r + 1;
                handled = true;
                break;
            }
        }
        if (handled) continue;
        // 3. The start of the last text block (none when a keep-together item was its only
        // row: a start without its end would leave the block open).
        if (first && r == block && block <= tmax) Zeilzn(13, 0, result, 1, " ");
        // 4. "." alone: an empty line.
        bool dot = false;
        for (int i = 1; i <= texts; ++i)
            if (txtrow[i] == r && txtcol[i] == 1 && PoolText(txtno[i]) == ".") dot = true;
        for (int k = 1; k <= fields; ++k)
            if (frow[k] == r) anyField = true;
        if (dot || (!anyText && !anyField)) {
            // 5. A row without texts and fields is an empty line too.
            Fnwz7(1, " ");
        } else {
            // 6. Texts.
            for (int i = 1; i <= texts; ++i) {
                if (txtrow[i] != r) continue;
                std::string t = PoolText(txtno[i]);
                if (heading) Capitals(t);
                Place(line, txtcol[i], t);
            }
            // 7. Fields.
            for (int k = 1; k <= fields; ++k) {
                if (frow[k] != r || fon[k] <= 0) continue;
                const std::string format = Format(ffmt[k]);
                std::string value;
                switch (ftyp[k]) {
                    case 2:
                    case 7:
                        value = rt::format_one(format, freal[k]);
                        break;
                    case 3:
                    case 8:
                        value = rt::format_one(format, fdbl[k]);
                        break;
                    case 4:
                    case 9: {
                        // The text with every CHAR(0) as a blank; its trailing blanks go below.
                        const int n = std::clamp(flen[k], 0, 79);
                        value.assign(fstr[k], static_cast<std::size_t>(n));
                        for (char& c : value)
                            if (c == '\0') c = ' ';
                        break;
                    }
                    case 5: {
                        int from = 0, to = 0;
                        SplitTextRange(freal[k], from, to);
                        // A choice beyond the list has no text.
                        if (fint[k] >= 1 && fint[k] <= to - from + 1)
                            value = PoolText(from + fint[k] - 1);
                        break;
                    }
                    case 10:
                        value = rt::format_one("(I2)", fint[k]);
                        break;
                    case 11:
                        break;
                    default:
                        value = rt::format_one(format, fint[k]);
                        break;
                }
                Place(line, fcol[k], TrimRight(value));
            }
            // 8. The line, unless characters 2 to 4 are "===": an underline from the first
            // columns belongs to the heading above it and is not printed; one that starts
            // further in (the water zones') is printed under its heading.
            if (line.compare(1, 3, "===") != 0) {
                const std::string text = TrimRight(line);
                if (heading) {
                    std::string h = text;
                    Capitals(h);
                    Zeilzn(30, 0, result, static_cast<int>(h.size()), h.c_str());
                } else {
                    Fnwz7(static_cast<int>(text.size()), text.c_str());
                }
            }
        }
        // 9. The end of the last text block.
        if (first && r == tmax) Zeilzn(14, 0, result, 1, " ");
    }
    if (first) {
        ntxt = 0;
        firstCall = 0;
    }
}
