// The drawing primitives of the slope pictures on the metafile layer: the world-to-page mapping,
// the clipped line, dashed lines, circles, polygon fills by scan lines and texts.
#include "slope/ui/drawing_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lib/maskui/maske.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/ogracom.h"
#include "runtime/format.h"
#include "slope/ui/gracom.h"
#include "slope/ui/text_pool.h"

namespace {

// The page limits of the open picture: px1 .. px2, py1 .. py2.
float PageX1() { return metcom.xmin; }
float PageX2() { return metcom.xmax; }
float PageY1() { return metcom.ymin; }
float PageY2() { return metcom.page[0]; }

// The colour goes into mask colour 15, which the drawing then selects, for as long as the scope
// lasts: the mask library draws its own cells (the clock, buttons, lists) in that entry, so it
// gets its value back as soon as the stroke is drawn.
class ColourScope {
public:
    explicit ColourScope(int colour) : kept_(maske.colours[15 - 1]) {
        maske.colours[15 - 1] = colour;
        Msetco(15);
    }
    ~ColourScope() { maske.colours[15 - 1] = kept_; }
    ColourScope(const ColourScope&) = delete;
    ColourScope& operator=(const ColourScope&) = delete;

private:
    int kept_;
};

void PageLine(float x1, float y1, float x2, float y2) {
    const float x[2] = {x1, x2}, y[2] = {y1, y2};
    Mline(x, y, 2);
}

}  // namespace

namespace {
int worldWindows = 0;
}  // namespace

int WorldWindowSerial() { return worldWindows; }

void Grascl(float wx1, float wx2, float wy1, float wy2) {
    ++worldWindows;
    gracom.wx1 = wx1;
    gracom.wx2 = wx2;
    gracom.wy1 = wy1;
    gracom.wy2 = wy2;
}

float Grafbx(float x) {
    return PageX2() - (PageX2() - PageX1()) / (gracom.wx2 - gracom.wx1) * (gracom.wx2 - x);
}

float Grafby(float y) {
    return PageY2() - (PageY2() - PageY1()) / (gracom.wy2 - gracom.wy1) * (gracom.wy2 - y);
}

float Grafix(float px) {
    return gracom.wx1 + (px - static_cast<float>(gracom.viewX0)) /
                            static_cast<float>(gracom.viewWidth) * (gracom.wx2 - gracom.wx1);
}

float Grafiy(float py) {
    return gracom.wy1 -
           (py - static_cast<float>(gracom.viewY0) - static_cast<float>(gracom.viewHeight)) /
               static_cast<float>(gracom.viewHeight) * (gracom.wy2 - gracom.wy1);
}

int Grapix(float v) {
    return static_cast<int>(std::lround(v * static_cast<float>(gracom.windowWidth) / 640.0f));
}

int Grapiy(float v) {
    return static_cast<int>(std::lround(v * static_cast<float>(gracom.windowHeight) / 350.0f));
}

void Gramov(float x, float y) {
    gracom.curX = x;
    gracom.curY = y;
}

void Graplt(float x, float y, int colour) {
    // The segment in page coordinates; the end becomes the current point whatever is drawn.
    float x1 = Grafbx(gracom.curX), y1 = Grafby(gracom.curY);
    float x2 = Grafbx(x), y2 = Grafby(y);
    gracom.curX = x;
    gracom.curY = y;

    const float left = PageX1(), right = PageX2();
    const float bottom = PageY1() + 1.0f, top = PageY2() - 1.1f;
    if ((x1 <= left && x2 <= left) || (x1 >= right && x2 >= right)) return;
    if ((y1 <= bottom && y2 <= bottom) || (y1 >= top && y2 >= top)) return;

    if (x1 == x2) {
        y1 = std::clamp(y1, bottom, top);
        y2 = std::clamp(y2, bottom, top);
    } else if (y1 == y2) {
        x1 = std::clamp(x1, left, right);
        x2 = std::clamp(x2, left, right);
    } else {
        // An oblique segment: each end outside is moved to the edge crossing that lies within
        // the rectangle (the part of the segment between its entry and its exit).
        const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
        double t0 = 0, t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {static_cast<double>(x1) - left, static_cast<double>(right) - x1,
                             static_cast<double>(y1) - bottom, static_cast<double>(top) - y1};
        for (int i = 0; i < 4; ++i) {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        // A segment that passes the rectangle by a corner has no part inside.
        if (t0 > t1) return;
        const double sx = x1, sy = y1;
        x1 = static_cast<float>(sx + t0 * dx);
        y1 = static_cast<float>(sy + t0 * dy);
        x2 = static_cast<float>(sx + t1 * dx);
        y2 = static_cast<float>(sy + t1 * dy);
    }
    const ColourScope scope(colour);
    PageLine(x1, y1, x2, y2);
}

void Grapss(float x, float y, int style, int colour) {
    Mltype(style == 1 ? 4 : style == 2 ? 5 : 1);
    Graplt(x, y, colour);
    Mltype(1);
}

void Grapen(int n) { Mpen(n); }

void Gracrc(float x, float y, float r, int colour, int fillColour, int fillMode) {
    constexpr float kPi = 3.14159f;
    Gramov(x + r, y);
    for (int k = 1; k <= 72; ++k) {
        const float a = static_cast<float>(5 * k) * kPi / 180.0f;
        gracom.polyX[k] = x + r * std::cos(a);
        gracom.polyY[k] = y + r * std::sin(a);
        Graplt(gracom.polyX[k], gracom.polyY[k], colour);
    }
    if (fillMode != 0) Grapfl(72, colour, fillColour, fillMode);
}

void Grapfl(int n, int outlineColour, int fillColour, int fillMode) {
    n = std::clamp(n, 0, kPolygonPoints);
    if (n < 1) return;
    const int m = fillMode;
    const int kind = m >= 11 ? m - 10 : m;
    const bool solid = m >= 11;
    const bool hatched = m >= 2 && m <= 9;

    if (solid || hatched) {
        const float left = PageX1(), right = PageX2();
        const float u = (right - left) / 320.0f;
        const float hatchStep = static_cast<float>(kind) * u * 2.0f;

        // The polygon in page coordinates, closed.
        float px[kPolygonPoints + 2], py[kPolygonPoints + 2];
        for (int k = 1; k <= n; ++k) {
            px[k] = Grafbx(gracom.polyX[k]);
            py[k] = Grafby(gracom.polyY[k]);
        }
        px[n + 1] = px[1];
        py[n + 1] = py[1];
        float lowest = py[1], highest = py[1];
        for (int k = 2; k <= n; ++k) {
            lowest = std::min(lowest, py[k]);
            highest = std::max(highest, py[k]);
        }
        const float d = 0.5142857f * static_cast<float>(kind);
        const int lines = static_cast<int>((highest - lowest) / d);

        float cx[kPolygonPoints + 2];
        int tag[kPolygonPoints + 2];
        for (int s = 1; s <= lines; ++s) {
            const float ys = lowest + d * static_cast<float>(s);
            // Crossings with every edge, tagged with the edge's direction.
            int c = 0;
            for (int k = 1; k <= n; ++k) {
                const float ya = py[k], yb = py[k + 1];
                int t = 0;
                float x = 0;
                if (std::fabs(ya - ys) <= 0.0001f && std::fabs(yb - ys) <= 0.0001f) {
                    x = px[k];
                } else if (ya == yb) {
                    continue;
                } else if (ys >= std::min(ya, yb) && ys <= std::max(ya, yb)) {
                    x = px[k] + (px[k + 1] - px[k]) * (ys - ya) / (yb - ya);
                    t = yb > ya ? 1 : -1;
                } else {
                    continue;
                }
                // A vertex passed in one direction counts once.
                if (c > 0 && tag[c] == t) continue;
                ++c;
                cx[c] = x;
                tag[c] = t;
            }
            if (c > 1 && std::fabs(cx[1] - cx[c]) <= 0.0001f && tag[1] == tag[c]) --c;
            // Sorted by x and taken in pairs.
            for (int i = 1; i < c; ++i)
                for (int j = 1; j <= c - i; ++j)
                    if (cx[j] > cx[j + 1]) std::swap(cx[j], cx[j + 1]);
            for (int i = 1; i + 1 <= c; i += 2) {
                float xa = cx[i], xb = cx[i + 1];
                if (xb <= left || xa >= right) continue;
                if (solid) {
                    xa = std::max(xa, left);
                    xb = std::min(xb, right);
                    const ColourScope scope(fillColour);
                    PageLine(xa, ys, xb, ys);
                } else if (hatchStep > 0) {
                    const ColourScope scope(fillColour);
                    for (float x = left; x + u <= right; x += hatchStep)
                        if (x >= xa && x + u <= xb) PageLine(x, ys, x + u, ys);
                }
            }
        }
    }
    Mltype(1);
    if (outlineColour >= 0) {
        Gramov(gracom.polyX[1], gracom.polyY[1]);
        for (int k = 2; k <= n; ++k) Graplt(gracom.polyX[k], gracom.polyY[k], outlineColour);
        Graplt(gracom.polyX[1], gracom.polyY[1], outlineColour);
    }
}

void Gratxt(int px, int py, float x, float y, int placement, std::string_view text, int colour,
            int size, int direction) {
    (void)size;
    float wx = x, wy = y;
    if (placement != 2) {
        wx = Grafix(static_cast<float>(gracom.viewX0 + px));
        wy = Grafiy(static_cast<float>(gracom.viewY0 + py));
    }
    Mmove(Grafbx(wx), Grafby(wy));
    constexpr float kPi = 3.1415925f;
    const float angle = direction == 2   ? kPi / 2
                        : direction == 3 ? kPi
                        : direction == 4 ? 3 * kPi / 2
                                         : 0.0f;
    Mcsize(0.9f, 1.3f, angle);
    const ColourScope scope(colour);
    const int n = Strlen(text);
    if (n > 0 && n < 255)
        Mcplot(text, n, 0, "", 0);
    else if (n == 255)
        Mcplot(text, static_cast<int>(std::min<std::size_t>(text.size(), 255)), 0, "", 0);
}

void Gratxi(int px, int py, float x, float y, int placement, int n, int colour, int size,
            int direction) {
    char text[kTextRecordLength + 176] = {};
    int length = 0;
    FetchText(n, text, length);
    Gratxt(px, py, x, y, placement,
           std::string_view(text, static_cast<std::size_t>(std::max(length, 0))), colour, size,
           direction);
}

WorldBox GratxtBox(float x, float y, std::string_view text, int direction) {
    // The glyphs' reach in glyph units (60 to a character's width and height): along the line
    // from the start to the last advance, across from the lowest to the highest stroke.
    const int n = Strlen(text);
    const std::size_t count =
        std::min<std::size_t>(text.size(), n > 0 ? static_cast<std::size_t>(n) : 0);
    float along1 = 0, along2 = 0, across1 = 0, across2 = 0;
    float advance = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        if (c < 1 || c > kFontCodes || ogracom.last[c - 1] < 1) {
            along2 = std::max(along2, advance + 60);
            across2 = std::max(across2, 60.0f);
            advance += 60;
            continue;
        }
        int lastX = 0;
        for (int k = std::max<int>(ogracom.first[c - 1], 1);
             k <= ogracom.last[c - 1] && k <= kFontStrokes; ++k) {
            const int word = ogracom.strokes[k - 1];
            const float gx = advance + static_cast<float>(StrokeX(word));
            const float gy = static_cast<float>(StrokeY(word));
            along1 = std::min(along1, gx);
            along2 = std::max(along2, gx);
            across1 = std::min(across1, gy);
            across2 = std::max(across2, gy);
            lastX = StrokeX(word);
        }
        advance += static_cast<float>(lastX);
    }
    // Glyph units to page units at the character size of Gratxt on the screen, page to world
    // units. A picture file's texts are shown no larger than the screen's, so the screen's size
    // serves for the listing pictures too.
    constexpr float kScreenCharScale = 2.6f;
    const float scale = metcom.direct == 1 ? metcom.charScale : kScreenCharScale;
    const float ga = 0.9f * scale / 60, gc = 1.3f * scale / 60;
    const float wx = (gracom.wx2 - gracom.wx1) / (PageX2() - PageX1());
    const float wy = (gracom.wy2 - gracom.wy1) / (PageY2() - PageY1());
    const float a1 = along1 * ga, a2 = along2 * ga, c1 = across1 * gc, c2 = across2 * gc;
    WorldBox box;
    switch (direction) {
        case 2:  // turned by 90 degrees: along upward, across to the left
            box = {x - c2 * wx, y + a1 * wy, x - c1 * wx, y + a2 * wy};
            break;
        case 3:
            box = {x - a2 * wx, y - c2 * wy, x - a1 * wx, y - c1 * wy};
            break;
        case 4:
            box = {x + c1 * wx, y - a2 * wy, x + c2 * wx, y - a1 * wy};
            break;
        default:
            box = {x + a1 * wx, y + c1 * wy, x + a2 * wx, y + c2 * wy};
            break;
    }
    return box;
}

WorldBox GratxiBox(float x, float y, int n, int direction) {
    char text[kTextRecordLength + 176] = {};
    int length = 0;
    FetchText(n, text, length);
    return GratxtBox(x, y, std::string_view(text, static_cast<std::size_t>(std::max(length, 0))),
                     direction);
}

std::string LabelText(std::string_view format, float value) {
    const std::string s = rt::format_one(format, value);
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string NumberText(int value, bool trimmed) {
    std::string s = rt::format_one("(I2)", static_cast<long long>(value));
    if (trimmed && !s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}
