// The system and restraint sketches (sketches.h). Support codes come from the release word IW(16)
// (a set bit is a released component): bits 0 to 4 the first end (axial, displacement 1,
// displacement 2, rotation 2, rotation 1), bits 5 to 9 the second end, bits 10 to 13 twist and
// warping of the two ends. The first end is drawn at the top, the second at the bottom.
#include "steel/column/sketches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/metafile_png.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/kernel/kernel.h"
#include "steel/column/listing_masks.h"
#include "steel/column/sstein.h"
#include "steel/section/drawing_routines.h"

namespace {

constexpr float kPi = 3.1415927f;

int Bit(int k) { return (sstein.IW(16) >> k) & 1; }

// A stroke of the symbol frame: local (u, v) turned by the angle about the point (x, y).
struct Frame {
    float x, y, c, s;
    Frame(float x_, float y_, float angle) : x(x_), y(y_), c(std::cos(angle)), s(std::sin(angle)) {}
    void Line(int pen, float u1, float v1, float u2, float v2) const {
        Mwline(pen, 1, x + u1 * c - v1 * s, y + u1 * s + v1 * c, x + u2 * c - v2 * s,
               y + u2 * s + v2 * c);
    }
    void Circle(float u, float v, float r) const {
        Mwcirc(1, 1, 5.625f, x + u * c - v * s, y + u * s + v * c, r, r, 0, 2 * kPi, 0);
    }
    // A hatched base line of the given width at height v, with strokes below it.
    void Base(float v, float width, int strokes, int skipFrom = 0, int skipTo = -1) const {
        Line(1, -width / 2, v, width / 2, v);
        for (int k = 0; k < strokes; ++k) {
            if (k + 1 >= skipFrom && k + 1 <= skipTo) continue;
            const float u = -width / 2 + k * width / std::max(strokes - 1, 1);
            Line(1, u, v, u - 1.0f, v - 1.4f);
        }
    }
    void Bar(float v, int skipFrom = 0, int skipTo = -1) const {
        Line(4, -3.5f, v, 3.5f, v);
        for (int k = 0; k < 8; ++k) {
            if (k + 1 >= skipFrom && k + 1 <= skipTo) continue;
            const float u = -3.5f + k;
            Line(1, u, v, u - 1.0f, v - 1.4f);
        }
    }
    void Triangle() const {
        Line(1, 0, 0, -2, -3.5f);
        Line(1, -2, -3.5f, 2, -3.5f);
        Line(1, 2, -3.5f, 0, 0);
    }
};

// Text at the world point in the sketch's character size.
// With a line given (the world x of the member line to the right of the text), a text that
// would reach the line is drawn with narrower characters of the same height, so that it ends
// a unit before the line and its last character stays whole beside it.
void TextAt(float x, float y, const std::string& text, float line = 0) {
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    Mmove(px, py);
    const std::string t(rt::trimmed(text));
    float width = 1.3f;
    if (line > x && !t.empty()) {
        // The width of a character of size 1 on the page: the record's size (times the
        // character scale) in units of 2.54 / 24, times 2.54.
        float lx = 0, ly = 0;
        Mwtran(line, y, lx, ly);
        const float unit = metcom.charScale * 2.54f * 2.54f / 24.0f;
        const float room = lx - 1.0f - px;
        if (unit > 0 && room > 0)
            width = std::min(width, room / (unit * static_cast<float>(t.size())));
    }
    Mcsize(width, 1.3f, 0);
    if (!t.empty()) Mcplot(t, static_cast<int>(t.size()), 0, "", 0);
}
void ValueAt(float x, float y, const rt::FormatValue& value, const std::string& format) {
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    Mmove(px, py);
    Mcsize(1.3f, 1.3f, 0);
    std::string text;
    if (rt::format_text(format, {value}, text) != rt::kIoOk) text.clear();
    const std::string t(rt::trimmed(text));
    if (!t.empty()) Mcplot(t, static_cast<int>(t.size()), 0, "", 0);
}

// An effective-length factor as the calculation uses it: the given one, or for 0 the one the
// kernel derives from the releases of its plane (bits: displacement of head and foot, rotation
// of head and foot).
float LengthFactor(float given, int a, int b, int c, int d) {
    return given != 0 ? given : EffectiveLengthFactor(Bit(a), Bit(b), Bit(c), Bit(d));
}

// The picture file: opened, its metafile started with the margins, the world window on its page.
struct Picture {
    char name[14];
    char path[80];
    int unit = 0, status = 0, pathLength = 0;
    Picture(float bottom, float top, float x2, float y1, float y2) {
        std::memset(name, ' ', sizeof name);
        std::memset(path, ' ', sizeof path);
        Pofnz(0, name, 0, unit, status, path, pathLength);
        Metini(unit, std::string_view(path, 80), pathLength, 0, 0, bottom, top);
        // The drawable part of the page that Metini set is the viewport.
        Mwscal(0, x2, y1, y2, metcom.xmin, metcom.xmax, metcom.ymin, metcom.page[0], 0);
    }
    // Ends the metafile and announces the picture of h listing lines.
    void Announce(int h) {
        Metend();
        CloseUnit(unit, status);
        maskui::WriteMetafilePngOf(
            std::string(path, static_cast<std::size_t>(std::clamp(pathLength, 0, 80))));
        const std::string n = std::to_string(h);
        project::ControlLine(27, 15, "80 6 8 " + n + " 0");
        project::ControlLine(27, 5, "1 " + n + " 79 1 25 80");
        project::ControlLine(27, 99);
        project::ControlLine(24, h);
        project::ControlLine(25, 0, std::string_view(name, 11));
    }
};

// The support codes of an end (0 first, 1 second) in the "Y" (plane 1) or "Z" view.
int RestraintCode(int end, char view) {
    const int o = end == 0 ? 0 : 5;
    const int disp = view == 'Y' ? Bit(o + 1) : Bit(o + 2);
    const int rot = view == 'Y' ? Bit(o + 4) : Bit(o + 3);
    return 4 * Bit(o) + 2 * disp + rot;
}
int SystemCode(int end, char view) {
    const int code = RestraintCode(end, view) & 3;
    return code == 3 ? 7 : code;
}

// Force arrow: shaft of 8 units pointing to the point; negative values turned by half a turn,
// transverse kinds by a further quarter turn.
void ForceArrow(float x, float y, int kind, float value) {
    if (value == 0) return;
    const float angle = (value < 0 ? kPi : 0.0f) + (kind >= 2 ? kPi / 2 : 0.0f);
    const Frame f(x, y, angle);
    f.Line(1, 0, 0, 0, 8);
    f.Line(1, 0, 0, -1, 2.5f);
    f.Line(1, 0, 0, 1, 2.5f);
}
// Moment arrow: an arc of radius 5 with its head.
void MomentArrow(float x, float y, int kind, float value) {
    if (value == 0 || kind == 1) return;
    bool reversed = (kind == 3 && value < 0) || (kind == 2 && value > 0);
    const float turn = value > 0 ? kPi / 2 : 3 * kPi / 2;
    Mwcirc(1, 1, 5.625f, x, y, 5, 5, turn, kPi, 0);
    const float end = reversed ? turn : turn + kPi;
    const float hx = x + 5 * std::cos(end), hy = y + 5 * std::sin(end);
    const Frame f(hx, hy, end + (reversed ? 0.0f : kPi));
    f.Line(1, 0, 0, -1.5f, 1.5f);
    f.Line(1, 0, 0, 1.5f, 1.5f);
}
// Line-load diagram along the member from (x, y) downwards over the length, with hatch lines
// every 3 units whose heights are interpolated.
void LineLoad(float h1, float h2, float x, float y, float length) {
    Mwline(1, 1, x, y, x + h1, y);
    Mwline(1, 1, x + h1, y, x + h2, y - length);
    Mwline(1, 1, x + h2, y - length, x, y - length);
    for (float d = 3; d < length; d += 3) {
        const float h = h1 + (h2 - h1) * d / length;
        Mwline(1, 1, x, y - d, x + h, y - d);
    }
}
// Axis label: an arrow with the view letter and one along the member with "X".
void AxisLabel(float x, float y, char letter) {
    const float ax = x - 30, ay = y + 10;
    Mwline(1, 1, ax, ay, ax + 8, ay);
    Mwline(1, 1, ax + 8, ay, ax + 6, ay + 1);
    Mwline(1, 1, ax + 8, ay, ax + 6, ay - 1);
    if (letter == 'Y')
        Mwcirc(1, 1, 5.625f, ax, ay, 1, 1, 0, 2 * kPi, 0);
    else {
        Mwline(1, 1, ax - 0.7f, ay - 0.7f, ax + 0.7f, ay + 0.7f);
        Mwline(1, 1, ax - 0.7f, ay + 0.7f, ax + 0.7f, ay - 0.7f);
    }
    TextAt(ax + 9, ay - 0.6f, std::string(1, letter));
    Mwline(1, 1, ax, ay, ax, ay - 8);
    Mwline(1, 1, ax, ay - 8, ax - 1, ay - 6);
    Mwline(1, 1, ax, ay - 8, ax + 1, ay - 6);
    TextAt(ax + 1.5f, ay - 9, "X");
}

}  // namespace

void Zeiauf(float x, float y, float angle, int32_t code) {
    const Frame f(x, y, angle);
    switch (code) {
        case 0:
            f.Bar(0);
            break;
        case 1:
            f.Triangle();
            f.Base(-4.3f, 6, 6);
            break;
        case 2:
        case 6:
            f.Bar(-2.5f);
            f.Circle(-2, -1.25f, 1);
            f.Circle(2, -1.25f, 1);
            if (code == 2) {
                f.Line(1, -3.5f, 0, 3.5f, 0);
            } else {
                f.Line(1, -3.5f, 0, 3.5f, 0.0f);
                f.Line(1, -3.5f, 0, -3.5f, 1.5f);
                f.Line(1, 3.5f, 0, 3.5f, 1.5f);
            }
            break;
        case 3:
            f.Triangle();
            f.Line(1, -3, -4.3f, 3, -4.3f);
            f.Base(-5.2f, 6, 6);
            break;
        case 4:
            f.Bar(0, 4, 6);
            break;
        case 5: {
            const Frame g(x, y, angle + kPi / 2);
            g.Triangle();
            g.Line(1, -3, -4.3f, 3, -4.3f);
            g.Base(-5.2f, 6, 6);
            break;
        }
        case 8:
        case 9:
            f.Line(1, -3, 0, 3, 0);
            f.Line(1, 3, 0, 3, -4);
            f.Line(1, 3, -4, -3, -4);
            f.Line(1, -3, -4, -3, 0);
            if (code == 8) {
                f.Line(1, -1.5f, 0, -1.5f, -4);
                f.Line(1, 0, 0, 0, -4);
                f.Line(1, 1.5f, 0, 1.5f, -4);
            }
            break;
        case 10:
            f.Line(1, -3, 0, 3, 0);
            f.Line(1, -3, 0, -3, 3);
            f.Line(1, 3, 0, 3, 3);
            f.Line(1, 0, 0, 0, -3);
            f.Line(1, -1, -3, 1, -3);
            f.Line(1, -1, -3, 0, -4);
            break;
        default:
            break;  // below 0, 7 (a free end) and 11 and above: nothing
    }
}

void Sst_z2() {
    Picture pic(0, 12.5f, 240, 0, 90);
    const float views[3] = {65, 150, 235};
    const char letters[3] = {'X', 'Y', 'Z'};
    for (int v = 0; v < 3; ++v) {
        std::string title = column::MaskText(1).substr(0, 10);
        title.resize(10, ' ');
        title[9] = letters[v];
        TextAt(views[v] - 45, 80, title, views[v]);
        Mwline(4, 1, views[v], 10, views[v], 80);
    }
    // Twist and warping, then the axial supports, in the first view.
    Zeiauf(65, 80, kPi, 8 + 2 * Bit(11) + Bit(10));
    Zeiauf(65, 10, 0, 8 + 2 * Bit(13) + Bit(12));
    Zeiauf(65, 80, kPi, Bit(0) ? 7 : 3);
    Zeiauf(65, 10, 0, Bit(5) ? 7 : 3);
    // The planes.
    Zeiauf(150, 80, kPi, SystemCode(0, 'Y'));
    Zeiauf(150, 10, 0, SystemCode(1, 'Y'));
    Zeiauf(235, 80, kPi, SystemCode(0, 'Z'));
    Zeiauf(235, 10, 0, SystemCode(1, 'Z'));
    // The factors, counts and switches; each text ends before the member line of its view.
    TextAt(0, 64, column::MaskText(10), 65);
    TextAt(80, 64, column::MaskText(2), 150);
    TextAt(165, 64, column::MaskText(2), 235);
    // The view "Y" shows plane 1 (the kernel's second count and factor beta-z), the view "Z"
    // plane 2 (the third count, beta-y).
    ValueAt(0, 56, LengthFactor(sstein.RW(22), 10, 12, 11, 13), column::MaskText(11));
    ValueAt(80, 56, LengthFactor(sstein.RW(11), 1, 6, 4, 9), column::MaskText(4));
    ValueAt(165, 56, LengthFactor(sstein.RW(10), 2, 7, 3, 8), column::MaskText(3));
    TextAt(0, 42, column::MaskText(12), 65);
    ValueAt(0, 34, static_cast<int>(sstein.IW(49)), column::MaskText(6));
    TextAt(80, 42, column::MaskText(5), 150);
    ValueAt(80, 34, static_cast<int>(sstein.IW(43)), column::MaskText(6));
    TextAt(165, 42, column::MaskText(5), 235);
    ValueAt(165, 34, static_cast<int>(sstein.IW(42)), column::MaskText(6));
    TextAt(80, 20, column::MaskText(7), 150);
    TextAt(165, 20, column::MaskText(7), 235);
    TextAt(80, 12, column::MaskText(sstein.IW(40) != 0 ? 8 : 9), 150);
    TextAt(165, 12, column::MaskText(sstein.IW(41) != 0 ? 8 : 9), 235);
    pic.Announce(12);
}

void sstm4z2(int32_t j) {
    Picture pic(5, 5, 240, 36, 144);
    const float xv[3] = {47.25f, 119.25f, 191.625f};
    AxisLabel(119.25f, 125, 'Y');
    AxisLabel(191.625f, 125, 'Z');
    for (float x : xv) Mwline(4, 1, x, 45, x, 125);
    if (Bit(0) == 0) Zeiauf(xv[0], 125, kPi, 3);
    if (Bit(5) == 0) Zeiauf(xv[0], 45, 0, 3);
    Zeiauf(xv[1], 125, kPi, RestraintCode(0, 'Y'));
    Zeiauf(xv[1], 45, 0, RestraintCode(1, 'Y'));
    Zeiauf(xv[2], 125, kPi, RestraintCode(0, 'Z'));
    Zeiauf(xv[2], 45, 0, RestraintCode(1, 'Z'));

    const float L = sstein.RW(7);
    const float scale = L > 0 ? 80 / L : 0;
    const SstLoads& ld = sstein.loads;
    float lineScale = 0;
    for (int i = 1; i <= sstein.IW(9) && i < kSstMaxLoads; ++i)
        lineScale = std::max({lineScale, std::abs(ld.lineStart[i]), std::abs(ld.lineEnd[i])});
    const int32_t number = j >= 1 && j <= kSstMaxActions ? sstein.action(j).number : -1;
    // The self weight.
    if (sstein.IW(22) == 1 && (j == -1 || number == 0))
        ForceArrow(xv[0], Bit(0) ? 125.0f : 45.0f, 1, 1000);
    for (int i = 1; i <= sstein.IW(9) && i < kSstMaxLoads; ++i) {
        if (j != -1 && ld.action[i] != number) continue;
        const int kind = ld.direction[i] == 'X' ? 1 : ld.direction[i] == 'Y' ? 2 : 3;
        const float y = 125 - ld.a[i] * scale;
        const float view = xv[kind - 1];
        if (ld.l[i] == 0) {
            if (kind == 1) {
                ForceArrow(view, y, 1, ld.axialForce[i]);
            } else {
                ForceArrow(view, y, kind, ld.transverseForce[i]);
                MomentArrow(xv[kind == 2 ? 2 : 1], y, kind, ld.fourth[i]);
            }
        } else if (lineScale != 0) {
            LineLoad(ld.lineStart[i] * 10 / lineScale, ld.lineEnd[i] * 10 / lineScale, view, y,
                     ld.l[i] * scale);
        }
    }
    pic.Announce(14);
}
