// The drawing routines of the drawing page: each call either appends its record to the open plot
// metafile (file mode) or draws at once through the screen plotter (direct mode). Every absolute
// point and relative step is turned by the current angle about the page origin before it is
// written or drawn; the world routines compensate that turn so that world drawings stay upright.
#include "lib/maskui/metafile_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/maskui/metcom.h"
#include "lib/maskui/screen_plotter.h"
#include "lib/project/file_opener.h"
#include "lib/project/settings.h"
#include "runtime/format.h"
#include "runtime/units.h"


namespace {

constexpr float kPi = 3.1415927f;

bool FileMode() { return metcom.direct == 0; }

rt::Durability metafileDurability = rt::Durability::Durable;

void WriteLine(const std::string& line) { rt::write_line(metcom.unit, line); }

// Integer lines (record numbers, counts, pen, line type, mode): right-aligned in two columns;
// a value that does not fit fills the field with asterisks.
void WriteInteger(int value) { WriteLine(rt::format_one("(I2)", value)); }

void WriteRecord(int number, const float* values, int n) {
    WriteInteger(number);
    WriteLine(MetafileValuesLine(values, n));
}

void WriteIntegerRecord(int number, int value) {
    WriteInteger(number);
    WriteInteger(value);
}

// A point or step turned by the current angle.
void Turn(float x, float y, float& xr, float& yr) {
    const float c = std::cos(metcom.angle), s = std::sin(metcom.angle);
    xr = x * c - y * s;
    yr = x * s + y * c;
}

// One value with 7 significant digits, as the compacted field of a values line: fixed-point for
// magnitudes that round to 0.1 up to below 10,000,000 (seven integer digits keep their decimal
// point), without its trailing zeros; "0.ddddddd" with a two-digit exponent otherwise; a zero
// of either sign is "0". The digits come from one correctly rounded conversion to seven
// significant digits (ties to even, as in the C library's formatting): rounded at the same
// place, the fixed-point form has the same digits.
void AppendValue(std::string& out, float value) {
    char buf[64];
    const char* const end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                          std::chars_format::scientific, 6)
                                .ptr;
    const char* const first = buf;
    const char* e = std::find(first, end, 'e');
    if (e == end) {  // infinite or not a number: as the conversion spells it
        out.append(first, end);
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    const bool negative = buf[0] == '-';
    const char* m = buf + (negative ? 1 : 0);  // "d.dddddd"
    const char digits[7] = {m[0], m[2], m[3], m[4], m[5], m[6], m[7]};
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    if (negative) out += '-';
    if (exponent >= -1 && exponent <= 6) {
        int last = 6;  // the last digit kept: trailing zeros after the point go
        while (last > exponent && last > 0 && digits[last] == '0') --last;
        if (exponent == -1) {
            out += "0.";
            out.append(digits, static_cast<std::size_t>(last) + 1);
        } else {
            out.append(digits, static_cast<std::size_t>(exponent) + 1);
            out += '.';
            if (last > exponent)
                out.append(digits + exponent + 1, static_cast<std::size_t>(last - exponent));
        }
        return;
    }
    // Mantissa digits d.dddddd become 0.ddddddd with the exponent raised by one.
    const int raised = exponent + 1;
    const int magnitude = raised < 0 ? -raised : raised;
    out += "0.";
    out.append(digits, 7);
    out += 'E';
    out += raised < 0 ? '-' : '+';
    if (magnitude < 10) out += '0';
    char number[8];
    out.append(number, std::to_chars(number, number + sizeof number, magnitude).ptr);
}

}  // namespace

std::string MetafileValuesLine(const float* values, int n) {
    // The values, one blank between them.
    std::string out;
    for (int i = 0; i < n; ++i) {
        if (i > 0) out += ' ';
        AppendValue(out, values[i]);
    }
    return out;
}

// --- File and mode ---------------------------------------------------------------------------

void SetMetafileDurability(rt::Durability durability) { metafileDurability = durability; }

void Metini(int unit, std::string_view name, int n, float left, float right, float bottom,
            float top) {
    metcom.unit = unit;
    metcom.angle = 0;
    metcom.direct = n == 0 ? 1 : 0;

    // The page and its margins from the grid of the settings.
    int status = 0;
    Lbconf(status, unit, 0);
    int32_t rows = 0, columns = 0;
    GetConfigValue(10, rows);
    GetConfigValue(11, columns);
    // A grid of no rows or columns would make every margin infinite: take the screen grid.
    if (rows <= 0) rows = 25;
    if (columns <= 0) columns = 80;
    const float col = 240.0f / static_cast<float>(columns), row = 180.0f / static_cast<float>(rows);
    metcom.page[1] = left * col;
    metcom.page[2] = right * col;
    metcom.page[3] = bottom * row;
    metcom.page[4] = top * row;
    metcom.xmin = metcom.page[1];
    metcom.xmax = 240.0f - metcom.page[2];
    metcom.ymin = metcom.page[3];
    metcom.page[0] = 180.0f - metcom.page[4];

    if (FileMode()) {
        // The picture's cell window: first column, bottom row, last column, top row.
        UpdateConfigValue(6, static_cast<int32_t>(std::lround(left)) + 1);
        UpdateConfigValue(7, rows - static_cast<int32_t>(std::lround(bottom)));
        UpdateConfigValue(8, columns - static_cast<int32_t>(std::lround(right)));
        UpdateConfigValue(9, static_cast<int32_t>(std::lround(top)) + 1);
        Sbconf(status, unit, 0);
        status = 0;
        Openan(unit, status, n, name, kOpenReplace, kFormFormatted, kAccessSequential, 0, 0, 0);
        rt::set_unit_durability(unit, metafileDurability);
        WriteLine("ANFANG METAFILE");
        WriteLine("0 0");
        const float size[2] = {(metcom.xmax - metcom.xmin) / 2.54f,
                               (metcom.page[0] - metcom.ymin) / 2.54f};
        WriteRecord(1, size, 2);
    } else {
        for (int i = 0; i < 4; ++i) GetConfigValue(2 + i, metcom.screen[i]);
        float f = 1;
        GetConfigValue(66, f);
        // Without an aspect value the pixels are taken as square.
        if (!(f > 0) || !std::isfinite(f)) f = 1;
        metcom.pixelFactor = 1.0f / f;
        const int x1 = static_cast<int>(std::lround(static_cast<float>(metcom.screen[0]) * f));
        const int x2 = static_cast<int>(std::lround(static_cast<float>(metcom.screen[2]) * f));
        const int y1 = std::min(metcom.screen[1], metcom.screen[3]);
        const int y2 = std::max(metcom.screen[1], metcom.screen[3]);
        // The plotter reads the stroke font on its own unit before the drawing's unit is taken.
        Oinioli(x1, x2, y1, y2);
        Oscale(0, 240, 0, 180);
        metcom.colour = 15;
        rt::OpenOptions options;
        options.status = rt::OpenStatus::Unknown;
        rt::open_unit(unit, "/dev/null", options);
    }
    Mscale(metcom.xmin, metcom.xmax, metcom.ymin, metcom.page[0]);
    Mcmasz(1);
    Mcsize(1, 1, 0);
    Mpen(1);
    Mltype(1);
}

void Metend() {
    int status = 0;
    CloseUnit(metcom.unit, status);
}

// --- Page drawing ----------------------------------------------------------------------------

namespace {

void PointRecord(int number, float x, float y, void (*direct)(float, float)) {
    float xr = 0, yr = 0;
    Turn(x, y, xr, yr);
    if (FileMode()) {
        const float v[2] = {xr, yr};
        WriteRecord(number, v, 2);
    } else {
        direct(xr, yr);
    }
}

}  // namespace

void Mmove(float x, float y) { PointRecord(4, x, y, Omove); }
void Mplot(float x, float y) { PointRecord(6, x, y, Oplot); }
void Miplot(float dx, float dy) { PointRecord(5, dx, dy, Oiplot); }
void Mimove(float dx, float dy) { PointRecord(7, dx, dy, Oimove); }

void Mline(const float* x, const float* y, int n) {
    if (n < 1) return;
    Mmove(x[0], y[0]);
    for (int i = 1; i < n; ++i) Mplot(x[i], y[i]);
}

void Mbox(float x, float y, float w, float h, float a) {
    Mmove(x, y);
    const float saved = metcom.angle;
    metcom.angle = saved + a;
    Miplot(w, 0);
    Miplot(0, h);
    Miplot(-w, 0);
    Miplot(0, -h);
    metcom.angle = saved;
}

void Mcirc(float step, float x, float y, float rx, float ry, float start, float arc, float rot) {
    float cx = 0, cy = 0;
    Turn(x, y, cx, cy);
    if (FileMode()) {
        const float v[8] = {step, cx, cy, rx, ry, start, arc, (rot + metcom.angle) * 180.0f / kPi};
        WriteRecord(15, v, 8);
        return;
    }
    Mmove(x + rx * std::cos(rot + start), y + ry * std::sin(rot + start));
    int drawn = 0;
    Okreis(step, cx, cy, rx, ry, start, arc, metcom.angle + rot, drawn);
}

void Mcplot(std::string_view text, int n, float value, std::string_view format, int m) {
    if (n <= 0) return;
    Mltype(1);
    std::string shown;
    if (m == 0) {
        shown.assign(
            text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(n))));
    } else {
        const std::string_view fmt =
            format.substr(0, std::min<std::size_t>(format.size(), static_cast<std::size_t>(m)));
        const bool integer = fmt.find_first_of("Ii") != std::string_view::npos;
        shown = integer ? rt::format_one(fmt, static_cast<long long>(std::llround(value)))
                        : rt::format_one(fmt, value);
        // The number is formatted into a 20-character field, of which n characters are drawn.
        if (shown.size() < 20) shown.resize(20, ' ');
        shown.resize(std::min<std::size_t>(shown.size(), static_cast<std::size_t>(n)));
    }
    if (shown.size() < static_cast<std::size_t>(n)) shown.resize(static_cast<std::size_t>(n), ' ');
    if (FileMode()) {
        if (m == 0 && shown.find_first_not_of(std::string(" \0", 2)) == std::string::npos) return;
        WriteInteger(8);
        WriteInteger(n);
        WriteLine(shown);
    } else {
        int count = n;
        Ocplot(count, shown);
    }
}

void Mcsize(float w, float h, float a) {
    metcom.charWidth = w;
    metcom.charHeight = h;
    const float v[3] = {w * metcom.charScale, h * metcom.charScale, metcom.angle + a};
    if (FileMode())
        WriteRecord(9, v, 3);
    else
        Ocsize(v[0], v[1], v[2]);
}

void Mcmasz(int flag) {
    if (!FileMode()) {
        metcom.charScale = 2.6f;
        return;
    }
    metcom.charScale =
        flag != 0 ? std::max(metcom.xmax - metcom.xmin, metcom.page[0] - metcom.ymin) / 25.4f
                  : 1.0f;
    WriteIntegerRecord(91, flag);
}

void Mpen(int p) {
    if (p == metcom.pen) return;
    metcom.pen = p;
    if (FileMode()) WriteIntegerRecord(13, p);
}

void Mltype(int t) {
    if (t == metcom.lineType) return;
    metcom.lineType = t;
    if (FileMode()) WriteIntegerRecord(14, t);
}

void Msetco(int c) { metcom.colour = c; }

void Mscale(float x1, float x2, float y1, float y2) {
    if (!FileMode()) return;
    const float v[4] = {x1, x2, y1, y2};
    WriteRecord(2, v, 4);
}

// --- World coordinates -----------------------------------------------------------------------

void Mwscal(float xw1, float xw2, float yw1, float yw2, float xv1, float xv2, float yv1, float yv2,
            int separate) {
    float* p = metcom.page;
    p[5] = xw1;
    p[6] = xw2;
    p[7] = yw1;
    p[8] = yw2;
    p[11] = std::max(xv1, metcom.xmin);
    p[12] = std::min(xv2, metcom.xmax);
    p[13] = std::max(yv1, metcom.ymin);
    p[14] = std::min(yv2, p[0]);
    p[9] = (p[12] - p[11]) / (xw2 - xw1);
    p[10] = (p[14] - p[13]) / (yw2 - yw1);
    if (separate == 0) p[9] = p[10] = std::min(p[9], p[10]);
}

void Mwtran(float x, float y, float& xp, float& yp) {
    const float* p = metcom.page;
    const float x0 = (x - (p[5] + p[6]) / 2) * p[9] + (p[11] + p[12]) / 2;
    const float y0 = (y - (p[7] + p[8]) / 2) * p[10] + (p[13] + p[14]) / 2;
    Mtrwin(x0, y0, xp, yp, metcom.angle);
}

void Mtrwin(float x, float y, float& xr, float& yr, float a) {
    const float c = std::cos(a), s = std::sin(a);
    const float xn = x * c + y * s;
    const float yn = y * c - x * s;
    xr = xn;
    yr = yn;
}

void Mwline(int pen, int type, float x1, float y1, float x2, float y2) {
    Mpen(pen);
    Mltype(type);
    float xp = 0, yp = 0;
    Mwtran(x1, y1, xp, yp);
    Mmove(xp, yp);
    Mwtran(x2, y2, xp, yp);
    Mplot(xp, yp);
}

void Mcreal(int n, float v1, float v2, float v3, float v4, float v5, float v6, float v7, float v8,
            float v9, float v10) {
    const float v[10] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
    WriteLine(MetafileValuesLine(v, std::clamp(n, 0, 10)));
}

// --- Dimension chain -------------------------------------------------------------------------

namespace {

// A tick upward by 3 through (x, yl) and the dot on the line.
void TickAndDot(float x, float yl) {
    Mmove(x, yl - 1.5f);
    Miplot(0, 3.0f);
    Mcirc(60, x, yl, 0.4f, 0.4f, 0, 2 * kPi, 0);
}

// The dimension text of one segment of length l from xs on the line at yl.
void SegmentText(float xs, float l, float yl, float value, int kind) {
    std::string t = kind == 1 || kind == 3 ? rt::format_one("(F20.3)", value)
                    : kind == 2            ? rt::format_one("(F20.1)", value)
                                           : rt::format_one("(F19.2)", value) + "0";
    t.resize(21, ' ');
    auto at = [&](int i) { return t[static_cast<std::size_t>(i - 1)]; };  // 1-based
    int last = 20;
    const std::size_t nb = t.find_first_not_of(' ');
    int first = nb == std::string::npos ? 21 : static_cast<int>(nb) + 1;
    if (at(20) == '0') last = kind == 2 ? 18 : 19;
    if (kind == 3) {
        last = 19;
        if (at(19) == '0') {
            last = 18;
            if (at(18) == '0') last = 16;
        }
    }
    if (kind < 2) {
        double back = 0;
        if (rt::parse_real(std::string_view(t).substr(0, 20), back) == rt::kIoOk && back < 0.1)
            first += 2;
    }
    const int cut = kind == 3 ? 0 : kind == 2 ? 19 : 17;
    if (first == cut || (first == cut - 1 && first >= 1 && at(first) == '0')) first = cut + 1;
    const float width = static_cast<float>(last - first + 1) * 2.54f;
    const float tx = xs + l / 2 - width / 2;
    const bool raisedDecimal = kind == 1 && last == 20;
    if (kind != 2 && last == 20) last = 19;
    if (last >= first && first >= 1) {
        Mmove(tx, yl + 2.0f);
        const std::string shown = t.substr(static_cast<std::size_t>(first - 1),
                                           static_cast<std::size_t>(last - first + 1));
        Mcplot(shown, static_cast<int>(shown.size()), 0, "", 0);
    }
    if (raisedDecimal) {
        Mmove(tx + static_cast<float>(std::max(last - first + 1, 0)) * 2.54f, yl + 3.27f);
        Mcplot(t.substr(19, 1), 1, 0, "", 0);
    }
}

}  // namespace

void Mmasli(const float* lengths, int n, float x, float y, float a, float factor, int numbers,
            int kind, float offset) {
    // 1. Pen, line type and character size; the chain runs along the raised angle.
    Mpen(1);
    Mltype(1);
    Mcsize(1, 1, a);
    const float saved = metcom.angle;
    metcom.angle = saved + a;

    // 2. Nothing to draw without a length.
    float total = 0;
    for (int i = 0; i < n; ++i) total += lengths[i];
    if (total > 0) {
        // 3. The start point turned back, so that the chain starts at (x, y).
        float x0 = 0, y0 = 0;
        Mtrwin(x, y, x0, y0, a);

        // 4. Pass 1: the overall dimension above the chain; pass 2: the chain itself.
        for (int pass = (offset != 0 && n > 1) ? 1 : 2; pass <= 2; ++pass) {
            const float yl = pass == 1 ? y0 + offset : y0;
            if (pass == 1) {
                Mmove(x0, yl);
                Miplot(0, -offset);
                Mimove(total, 0);
                Miplot(0, offset);
            }
            // 5. Base line, the first tick and its dot.
            Mmove(x0 - 1.5f, yl);
            Miplot(total + 3.0f, 0);
            TickAndDot(x0, yl);
            // 6., 7. The segments with their texts and closing ticks.
            float xs = x0;
            const int segments = pass == 1 ? 1 : n;
            for (int i = 0; i < segments; ++i) {
                const float l = pass == 1 ? total : lengths[i];
                if (numbers != 0) SegmentText(xs, l, yl, factor * l, kind);
                xs += l;
                TickAndDot(xs, yl);
            }
        }
    }
    // 8. The angle back.
    metcom.angle = saved;
}
