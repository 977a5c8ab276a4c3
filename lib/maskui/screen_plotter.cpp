// The screen plotter: world coordinates to pixels with one scale for both axes, clipping of
// every segment to the viewport, the stroke-font texts and the ellipse arcs of direct drawings.
// Pixels are reached only through the mask engine's line primitive and the line-style setting.
#include "lib/maskui/screen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "lib/maskui/chvcom.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/ogracom.h"
#include "lib/maskui/olicom.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/stroke_font.h"


namespace {

// World point to viewport pixels (y upward).
void ToPixels(float x, float y, float& px, float& py) {
    px = (x - olicom.xmin) * olicom.scale + olicom.vx1;
    py = (y - olicom.ymin) * olicom.scale + olicom.vy1;
}

// Nearest integer, halves away from zero.
int Nearest(float v) { return static_cast<int>(std::lround(v)); }

bool BothOutside(float x1, float y1, float x2, float y2) {
    return (x1 < olicom.vx1 && x2 < olicom.vx1) || (x1 > olicom.vx2 && x2 > olicom.vx2) ||
           (y1 < olicom.vy1 && y2 < olicom.vy1) || (y1 > olicom.vy2 && y2 > olicom.vy2);
}

// Draws a pixel segment, clipped first when asked.
void DrawSegment(float x1, float y1, float x2, float y2, bool clip) {
    if (clip) {
        int visible = -1;
        Ochkvec(x1, y1, x2, y2, visible);
        if (visible != 1) return;
    }
    Mdrwvec(Nearest(x1), Nearest(y1), Nearest(x2), Nearest(y2));
}

}  // namespace

void Oinioli(int x1, int x2, int y1, int y2) {
    olicom.x = olicom.y = 0;
    olicom.xmin = olicom.xmax = olicom.ymin = olicom.ymax = 0;
    olicom.scale = 0;
    std::fill(std::begin(olicom.windowCopy), std::end(olicom.windowCopy), 0);
    olicom.vx1 = static_cast<float>(x1);
    olicom.vx2 = static_cast<float>(x2);
    olicom.vy1 = static_cast<float>(y1);
    olicom.vy2 = static_cast<float>(y2);
    // A viewport without width has no aspect; its scale stays 0 and nothing is drawn.
    olicom.aspect = x2 != x1 ? (olicom.vy2 - olicom.vy1) / (olicom.vx2 - olicom.vx1) : 0;
    LoadStrokeFont();
}

void Oscale(float xmin, float xmax, float ymin, float ymax) {
    const float w = xmax - xmin, h = ymax - ymin;
    if (w < 0.000001f || h < 0.000001f || !(olicom.aspect > 0)) return;
    if (h > w * olicom.aspect) {
        const float c = (xmin + xmax) / 2, half = h / olicom.aspect / 2;
        xmin = c - half;
        xmax = c + half;
    } else {
        const float c = (ymin + ymax) / 2, half = w * olicom.aspect / 2;
        ymin = c - half;
        ymax = c + half;
    }
    olicom.xmin = xmin;
    olicom.xmax = xmax;
    olicom.ymin = ymin;
    olicom.ymax = ymax;
    olicom.windowCopy[0] = Nearest(xmin);
    olicom.windowCopy[1] = Nearest(xmax);
    olicom.windowCopy[2] = Nearest(ymin);
    olicom.windowCopy[3] = Nearest(ymax);
    olicom.scale = (olicom.vx2 - olicom.vx1) / (xmax - xmin);
}

void Omove(float x, float y) {
    olicom.x = x;
    olicom.y = y;
}

void Oimove(float dx, float dy) { Omove(olicom.x + dx, olicom.y + dy); }

void Oplot(float x, float y) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ToPixels(olicom.x, olicom.y, x1, y1);
    ToPixels(x, y, x2, y2);
    int visible = -1;
    Ochkvec(x1, y1, x2, y2, visible);
    if (visible == 1) Mdrwvec(Nearest(x1), Nearest(y1), Nearest(x2), Nearest(y2));
    olicom.x = x;
    olicom.y = y;
}

void Oiplot(float dx, float dy) { Oplot(olicom.x + dx, olicom.y + dy); }

void Ocsize(float w, float h, float a) {
    olicom.charWidth = w;
    olicom.charHeight = h;
    olicom.charAngle = a;
}

void Ocplot(int& n, std::string_view text) {
    bool clipEach = false;
    int count = n;
    if (n == -1) {
        count = 1;
        n = 1;
        clipEach = true;
    }
    if (count < 1) return;

    // 1. Start point and glyph units.
    float p0x = 0, p0y = 0;
    ToPixels(olicom.x, olicom.y, p0x, p0y);
    const float gx = olicom.charWidth * olicom.scale / 60.0f;
    const float gy = olicom.charHeight * olicom.scale / 60.0f;
    const float ca = std::cos(olicom.charAngle), sa = std::sin(olicom.charAngle);

    // 2. The box of the whole text: outside, nothing; cut by the viewport, clip every stroke.
    if (!clipEach) {
        const float run = static_cast<float>(count) * olicom.charWidth * olicom.scale;
        const float up = olicom.charHeight * olicom.scale;
        const float rx = run * ca, ry = run * sa;
        const float ux = up * std::cos(olicom.charAngle + 1.570795f),
                    uy = up * std::sin(olicom.charAngle + 1.570795f);
        const float xs[4] = {p0x, p0x + rx, p0x + ux, p0x + rx + ux};
        const float ys[4] = {p0y, p0y + ry, p0y + uy, p0y + ry + uy};
        const float bx1 = *std::min_element(xs, xs + 4), bx2 = *std::max_element(xs, xs + 4);
        const float by1 = *std::min_element(ys, ys + 4), by2 = *std::max_element(ys, ys + 4);
        if (bx2 < olicom.vx1 || bx1 > olicom.vx2 || by2 < olicom.vy1 || by1 > olicom.vy2) return;
        float dx1 = p0x, dy1 = p0y, dx2 = p0x + rx + ux, dy2 = p0y + ry + uy;
        int visible = -1;
        Ochkvec(dx1, dy1, dx2, dy2, visible);
        if (visible != 1) return;
        clipEach = dx1 != p0x || dy1 != p0y || dx2 != p0x + rx + ux || dy2 != p0y + ry + uy;
    }

    // 3. The characters stroke by stroke; code 8 steps back by the previous advance.
    float advance = 0;
    int lastX = 0;
    float prevX = p0x, prevY = p0y;
    for (int i = 0; i < count; ++i) {
        const int c = i < static_cast<int>(text.size())
                          ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)])
                          : ' ';
        if (c == 8) {
            advance -= static_cast<float>(lastX);
            continue;
        }
        advance += static_cast<float>(lastX);
        if (c < 1 || c > kFontCodes) continue;
        const int from = ogracom.first[c - 1], to = ogracom.last[c - 1];
        for (int k = std::max(from, 1); k <= to && k <= kFontStrokes; ++k) {
            const int word = ogracom.strokes[k - 1];
            const int pen = StrokePen(word), x = StrokeX(word), y = StrokeY(word);
            lastX = x;
            float dx = (static_cast<float>(x) + advance) * gx, dy = static_cast<float>(y) * gy;
            if (olicom.charAngle != 0) {
                const float tx = dx * ca - dy * sa;
                dy = dx * sa + dy * ca;
                dx = tx;
            }
            const float px = p0x + dx, py = p0y + dy;
            if (pen == 1) DrawSegment(prevX, prevY, px, py, clipEach);
            prevX = px;
            prevY = py;
        }
    }
}

void Okreis(float step, float cx, float cy, float rx, float ry, float start, float arc, float rot,
            int& drawn) {
    drawn = 0;
    bool meets = cx >= olicom.xmin && cx <= olicom.xmax && cy >= olicom.ymin && cy <= olicom.ymax;
    // The centre outside: drawn when the line through one window edge meets the ellipse.
    const float edges[4][4] = {{olicom.xmax, olicom.ymin, olicom.xmax, olicom.ymax},
                               {olicom.xmin, olicom.ymax, olicom.xmax, olicom.ymax},
                               {olicom.xmin, olicom.ymin, olicom.xmin, olicom.ymax},
                               {olicom.xmin, olicom.ymin, olicom.xmax, olicom.ymin}};
    for (int e = 0; e < 4 && !meets; ++e) {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int none = 0;
        Ozschn2(x1, y1, x2, y2, edges[e][0], edges[e][1], edges[e][2], edges[e][3], cx, cy, rx, ry,
                rot, none);
        meets = none != 1;
    }
    if (!meets) return;
    Ocircl(step, cx, cy, rx, ry, start, arc, rot);
    drawn = 1;
}

void Ocircl(float step, float cx, float cy, float rx, float ry, float start, float arc, float rot) {
    // A step of no angle would make endless points: the preview's default step serves.
    if (!(step > 0)) step = 10;
    const int count = std::max(1, static_cast<int>(std::lround(arc / (step * 0.017453292f))));
    const float cr = std::cos(rot), sr = std::sin(rot);
    for (int i = 1; i <= count; ++i) {
        const float t = start + static_cast<float>(i) * arc / static_cast<float>(count);
        const float ex = rx * std::cos(t), ey = ry * std::sin(t);
        Oplot(cx + ex * cr - ey * sr, cy + ex * sr + ey * cr);
    }
}

int LineStyleMask(int type) {
    switch (type) {
        case 2:
            return 0xCCCC;
        case 3:
            return 0xFFF0;
        case 4:
            return 0xFF00;
        case 5:
            return 0xC7F8;
        default:
            return 0xFFFF;
    }
}

void SetScreenLineStyle(int type) { CSetLineStyle(LineStyleMask(type)); }

void Mdrwvec(int x1, int y1, int x2, int y2) {
    // 1. The screen's y runs downward when its bottom value is the larger.
    if (metcom.screen[1] > metcom.screen[3]) {
        y1 = metcom.screen[1] - y1;
        y2 = metcom.screen[1] - y2;
    }
    // 2. The line type of the drawing.
    SetScreenLineStyle(metcom.lineType);
    // 3. x back to screen pixels.
    x1 = Nearest(static_cast<float>(x1) * metcom.pixelFactor);
    x2 = Nearest(static_cast<float>(x2) * metcom.pixelFactor);
    Lmline(x1, y1, x2, y2, metcom.colour, 1);
    // 4. Heavier pens add parallel lines, offset across the line.
    const bool wide = std::abs(x2 - x1) > std::abs(y2 - y1);
    auto offsetLine = [&](int d) {
        if (wide)
            Lmline(x1, y1 + d, x2, y2 + d, metcom.colour, 1);
        else
            Lmline(x1 + d, y1, x2 + d, y2, metcom.colour, 1);
    };
    if (metcom.pen >= 3) offsetLine(-1);
    if (metcom.pen >= 5) offsetLine(+1);
    // 5. Solid again.
    SetScreenLineStyle(1);
}

void Ochkvec(float& x1, float& y1, float& x2, float& y2, int& visible) {
    // 1. Wholly on one side of the viewport.
    visible = -1;
    chvcom.visible = -1;
    if (BothOutside(x1, y1, x2, y2)) return;
    const float vx1 = olicom.vx1, vx2 = olicom.vx2, vy1 = olicom.vy1, vy2 = olicom.vy2;
    if (std::fabs(x2 - x1) <= 0.01f) {
        // 2. Vertical: the middle two of the segment's and the viewport's y values.
        float v[4] = {y1, y2, vy1, vy2};
        std::sort(v, v + 4);
        y1 = v[1];
        y2 = v[2];
    } else if (std::fabs(y2 - y1) <= 0.01f) {
        // 3. Horizontal: the same with x.
        float v[4] = {x1, x2, vx1, vx2};
        std::sort(v, v + 4);
        x1 = v[1];
        x2 = v[2];
    } else {
        // 4. The ends and the line's points on the four edges, sorted by x: the middle two.
        const float m = (y2 - y1) / (x2 - x1), b = y1 - m * x1;
        const float yl = m * vx1 + b, yr = m * vx2 + b;
        if ((yl < vy1 && yr < vy1) || (yl > vy2 && yr > vy2)) return;
        float table[6][2] = {
            {x1, y1}, {x2, y2}, {vx1, yl}, {vx2, yr}, {(vy1 - b) / m, vy1}, {(vy2 - b) / m, vy2}};
        Osorpoi(6, table, x1, y1, x2, y2);
        if (BothOutside(x1, y1, x2, y2)) return;
    }
    visible = 1;
    chvcom.visible = 1;
}

void Ozschn2(float& x1, float& y1, float& x2, float& y2, float ax, float ay, float bx, float by,
             float cx, float cy, float rx, float ry, float rot, int& none) {
    none = 0;
    // A and B in the frame of the ellipse.
    const float cr = std::cos(rot), sr = std::sin(rot);
    auto toFrame = [&](float x, float y, float& u, float& v) {
        u = (x - cx) * cr + (y - cy) * sr;
        v = (y - cy) * cr - (x - cx) * sr;
    };
    float au = 0, av = 0, bu = 0, bv = 0;
    toFrame(ax, ay, au, av);
    toFrame(bx, by, bu, bv);
    const float dx = au - bu, dy = av - bv;
    const float rx2 = rx * rx, ry2 = ry * ry;
    float u1 = 0, v1 = 0, u2 = 0, v2 = 0;
    bool vertical = std::fabs(dx) < 0.01f;
    if (vertical && std::fabs(dy) < 0.01f) {
        none = 1;
        return;
    }
    float m = 0;
    if (!vertical) {
        m = dy / dx;
        if (std::fabs(m) > 1000) vertical = true;
    }
    if (vertical) {
        Ozquad(v1, v2, rx2, 0, au * au * ry2 - rx2 * ry2, none);
        u1 = u2 = au;
    } else {
        const float b = av - m * au;
        Ozquad(u1, u2, m * m * rx2 + ry2, 2 * m * b * rx2, b * b * rx2 - rx2 * ry2, none);
        v1 = m * u1 + b;
        v2 = m * u2 + b;
    }
    if (none == 1) return;
    // Back to the page.
    x1 = cx + u1 * cr - v1 * sr;
    y1 = cy + u1 * sr + v1 * cr;
    x2 = cx + u2 * cr - v2 * sr;
    y2 = cy + u2 * sr + v2 * cr;
}

void Osorpoi(int n, float table[][2], float& x1, float& y1, float& x2, float& y2) {
    if (n < 2) return;
    // Insertion sort by x, equal x keeping their order.
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && table[j][0] < table[j - 1][0]; --j) {
            std::swap(table[j][0], table[j - 1][0]);
            std::swap(table[j][1], table[j - 1][1]);
        }
    }
    x1 = table[n / 2 - 1][0];
    y1 = table[n / 2 - 1][1];
    x2 = table[n / 2][0];
    y2 = table[n / 2][1];
}

void Ozquad(float& r1, float& r2, float a, float b, float c, int& none) {
    none = 0;
    if (std::fabs(a) >= 0.01f) {
        const float d = b * b - 4 * a * c;
        if (d > 0.01f) {
            r1 = (-b + std::sqrt(d)) / (2 * a);
            r2 = (-b - std::sqrt(d)) / (2 * a);
        } else if (d <= -0.01f) {
            none = 1;
        } else {
            r1 = r2 = -b / (2 * a);
        }
    } else if (std::fabs(b) > 0.01f) {
        r1 = r2 = -c / b;
    } else {
        none = 1;
    }
}
