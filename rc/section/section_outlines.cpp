// Outlines of the fixed section types for the section pictures and the inside checks, corner
// number places, corner inset points and line intersections, in the drawing frame (x to the
// right, y upward). Arithmetic is in 4-byte reals with the system's constants.
#include "rc/section/section_outlines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kThreeHalfPi = 4.712389f;

struct Pt {
    float x, y;
};

// The outer outline of a fixed type (1, 2, 3, 4, 7, 8) in the order of the printed picture,
// clockwise from the origin corner, closing point included, and the inner outline of type 8
// (top left, bottom left, bottom right, top right, top left). False for the other types.
bool FixedOutline(int i, std::vector<Pt>& out, Pt inner[kInnerOutlinePoints]) {
    const CrossSection& s = sbcom.section(i);
    const int type = RoundCode(s.S(1));
    const float S4 = s.S(4), S5 = s.S(5), S6 = s.S(6), S7 = s.S(7), S8 = s.S(8), S9 = s.S(9),
                S10 = s.S(10), S11 = s.S(11);
    switch (type) {
        case 1:
            out = {{0, 0}, {1, 0}, {1, -S5}, {0, -S5}, {0, 0}};
            return true;
        case 2: {
            // Turned about the origin corner, clockwise on the page for a positive angle.
            const float a = -S9 * kPi / 180.0f;
            const Pt p2{S4 * std::cos(a), S4 * std::sin(a)};
            const Pt p3{p2.x + S5 * std::cos(a - kHalfPi), p2.y + S5 * std::sin(a - kHalfPi)};
            const Pt p4{p3.x + S4 * std::cos(a - kPi), p3.y + S4 * std::sin(a - kPi)};
            out = {{0, 0}, p2, p3, p4, {0, 0}};
            return true;
        }
        case 3: {
            const float r = (S7 + S4) / 2.0f, l = (S7 - S4) / 2.0f;
            out = {{0, 0},   {S7, 0},  {S7, -S6}, {r, -S6}, {r, -S5},
                   {l, -S5}, {l, -S6}, {0, -S6},  {0, 0}};
            return true;
        }
        case 4: {
            const float r = (S7 + S4) / 2.0f, l = (S4 - S7) / 2.0f, f = S6 - S5;
            out = {{0, 0}, {S4, 0}, {S4, f}, {r, f}, {r, -S5}, {l, -S5}, {l, f}, {0, f}, {0, 0}};
            return true;
        }
        case 7: {
            const float wr = (S4 + S9) / 2.0f, wl = (S4 - S9) / 2.0f;
            const float br = (S4 + S5) / 2.0f, bl = (S4 - S5) / 2.0f, f = S8 - S6;
            out = {{0, 0},    {S4, 0}, {S4, -S7}, {wr, -S7}, {wr, f},  {br, f}, {br, -S6},
                   {bl, -S6}, {bl, f}, {wl, f},   {wl, -S7}, {0, -S7}, {0, 0}};
            return true;
        }
        case 8: {
            const float br = (S4 + S5) / 2.0f, bl = (S4 - S5) / 2.0f, f = S8 - S6;
            out = {{0, 0},     {S4, 0},   {S4, -S7}, {S4 - S10, -S7}, {br - S11, f},
                   {br, f},    {br, -S6}, {bl, -S6}, {bl, f},         {bl + S11, f},
                   {S10, -S7}, {0, -S7},  {0, 0}};
            // The cell between the walls, from points 3, 4, 5, 10 and 11 before any is removed.
            // A wall leaning either way has the horizontal width S9 / sin of its inclination; a
            // wall of horizontal extent up to 0.005 counts as vertical.
            const Pt p3 = out[2], p4 = out[3], p5 = out[4], p10 = out[9], p11 = out[10];
            const float delta = std::fabs(p4.x - p5.x);
            const float theta = delta > 0.005f ? std::atan((p4.y - p5.y) / delta) : kHalfPi;
            const float e = S9 / std::sin(theta);
            inner[0] = {p11.x + e, p3.y};
            inner[1] = {p10.x + e, p5.y};
            inner[2] = {p5.x - e, p5.y};
            inner[3] = {p4.x - e, p3.y};
            inner[4] = inner[0];

            // Points that coincide or lie on a straight edge are removed.
            auto remove = [&out](int k) { out.erase(out.begin() + (k - 1)); };
            bool first = false;
            if (S10 <= 0.0f) {
                remove(11);
                remove(4);
                first = true;
            }
            if (S11 <= 0.0f) {
                remove(first ? 9 : 10);
                remove(first ? 4 : 5);
            }
            int n = static_cast<int>(out.size());
            if (S4 == S5 && n == 9) {
                out = {{0, 0}, {S4, 0}, {S4, -S6}, {0, -S6}, {0, 0}};
                n = 5;
            }
            if (n > 9) {
                if (std::fabs(out[2].x - out[3].x) < 0.0001f && S10 <= 0.0f) {
                    // The wall continues the top slab's side: that corner and its mirror go.
                    remove(3);
                    n -= 2;
                    out.resize(static_cast<std::size_t>(n));
                    out[static_cast<std::size_t>(n - 1)] = out[0];
                }
                if (std::fabs(out[3].x - out[4].x) < 0.0001f && S11 <= 0.0f) {
                    remove(8);
                    remove(5);
                    n -= 2;
                }
            }
            return true;
        }
        default:
            return false;
    }
}

void FixedPicture(float* X, float* Y, float* XH, float* YH, int spacing, int& n, float& x0,
                  float& y0, float& w, float& h, int section) {
    X[0] = Y[0] = 0.0f;
    std::vector<Pt> out;
    Pt inner[kInnerOutlinePoints];
    if (!FixedOutline(section, out, inner)) return;
    n = static_cast<int>(out.size());
    for (int k = 0; k < n; ++k) {
        X[k] = out[static_cast<std::size_t>(k)].x;
        Y[k] = out[static_cast<std::size_t>(k)].y;
    }
    const CrossSection& s = sbcom.section(section);
    const int type = RoundCode(s.S(1));
    const float sp = static_cast<float>(spacing);
    if (type == 8) {
        for (int k = 0; k < kInnerOutlinePoints; ++k) {
            XH[k] = inner[k].x;
            YH[k] = inner[k].y;
        }
    }
    // Room for the dimension lines.
    if (type == 1 || type == 2) {
        w -= sp;
        h -= sp;
        y0 += sp;
    } else {
        w -= 2.0f * sp;
        h -= 2.0f * sp;
        x0 += sp;
        y0 += sp;
        if (type == 8) {
            if (s.S(10) > 0.001f) h -= sp;
            if (s.S(11) > 0.001f) {
                h -= sp;
                y0 += sp;
            }
        }
    }
}

void CornerLabels(float* X, float* Y, float cw, float ch, int gap, int n) {
    if (n < 2) return;
    std::vector<Pt> label(static_cast<std::size_t>(n - 1));
    const float D = std::sqrt(ch * ch + (2.0f * cw) * (2.0f * cw)) / 2.0f + static_cast<float>(gap);
    for (int i = 1; i <= n - 1; ++i) {
        const int prev = i == 1 ? n - 1 : i - 1;
        float a1 = 0.0f, a0 = 0.0f;
        Zisuhl(X[i - 1], Y[i - 1], X[i], Y[i], a1);
        Zisuhl(X[prev - 1], Y[prev - 1], X[i - 1], Y[i - 1], a0);
        // Turn sense at the corner.
        float sigma;
        if (a0 < 0.0f || a0 >= 3.1416926f)
            sigma = (a1 > a0 || a1 < a0 - kPi) ? 1.0f : -1.0f;
        else
            sigma = (a1 <= a0 || a1 >= a0 + kPi) ? -1.0f : 1.0f;
        float delta = a1 - a0;
        if (sigma > 0.0f) {
            if (delta < 0.0f) delta += kTwoPi;
        } else {
            delta = delta > 0.0f ? kTwoPi - delta : std::fabs(delta);
        }
        const float theta = sigma * delta / 2.0f + a0 + kHalfPi;
        label[static_cast<std::size_t>(i - 1)] = {
            X[i - 1] - D * std::cos(theta) - 2.54f * (2.0f * cw) / 2.0f,
            Y[i - 1] - D * std::sin(theta) - 2.54f * ch / 2.0f};
    }
    for (int i = 1; i <= n - 1; ++i) {
        X[i - 1] = label[static_cast<std::size_t>(i - 1)].x;
        Y[i - 1] = label[static_cast<std::size_t>(i - 1)].y;
    }
}

// A line through a point with a direction: horizontal (y known), vertical (x known) or
// y = m x + c.
struct Line {
    enum Kind { kOblique, kHorizontal, kVertical } kind;
    float x, y, m, c;
};

bool Near(float a, float v) { return std::fabs(a - v) < 0.001f; }

Line Classify(float x, float y, float a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0.0f) a += kTwoPi;
    Line l{Line::kOblique, x, y, 0.0f, 0.0f};
    if (Near(a, 0.0f) || Near(a, kPi) || Near(a, kTwoPi)) {
        l.kind = Line::kHorizontal;
    } else if (Near(a, kHalfPi) || Near(a, kThreeHalfPi)) {
        l.kind = Line::kVertical;
    } else {
        l.m = std::tan(a);
        l.c = y - l.m * x;
    }
    return l;
}

// Intersection of two classified lines; false when they are parallel.
bool Intersect(const Line& l1, const Line& l2, float& x, float& y) {
    const bool v1 = l1.kind == Line::kVertical, v2 = l2.kind == Line::kVertical;
    const bool h1 = l1.kind == Line::kHorizontal, h2 = l2.kind == Line::kHorizontal;
    if (v1 && h2) {
        x = l1.x;
        y = l2.y;
        return true;
    }
    if (h1 && v2) {
        x = l2.x;
        y = l1.y;
        return true;
    }
    if ((v1 && v2) || (h1 && h2)) return false;
    if (!v1 && !v2 && std::fabs(l2.m - l1.m) < 0.001f) return false;
    if (v1) {
        x = l1.x;
        y = l2.m * x + l2.c;
        return true;
    }
    if (v2) {
        x = l2.x;
        y = l1.m * x + l1.c;
        return true;
    }
    if (h1) {
        y = l1.y;
        x = (y - l2.c) / l2.m;
        return true;
    }
    if (h2) {
        y = l2.y;
        x = (y - l1.c) / l1.m;
        return true;
    }
    x = (l1.c - l2.c) / (l2.m - l1.m);
    y = l1.m * x + l1.c;
    return true;
}

void InsetPoint(float xP, float yP, float xQ, float yQ, float xR, float yR, float d, float f,
                float& x, float& y) {
    const float dd = d * f;
    float a1 = 0.0f, a2 = 0.0f;
    Zisuhl(xP, yP, xR, yR, a1);
    Zisuhl(xQ, yQ, xP, yP, a2);
    // Both edges moved by dd to their left.
    const Line l1 = Classify(xP + dd * std::cos(a1) + dd * std::cos(a1 + kHalfPi),
                             yP + dd * std::sin(a1) + dd * std::sin(a1 + kHalfPi), a1);
    const Line l2 = Classify(xQ + dd * std::cos(a2) + dd * std::cos(a2 + kHalfPi),
                             yQ + dd * std::sin(a2) + dd * std::sin(a2 + kHalfPi), a2);
    if (!Intersect(l1, l2, x, y)) {
        // Parallel edges: the corner moved off the leaving edge.
        x = xP + dd * std::cos(a1 + kHalfPi);
        y = yP + dd * std::sin(a1 + kHalfPi);
    }
}

void Intersection(float x0, float y0, float a, float b, float c, float t, float& x, float& y) {
    const float x2 = x0 + t * std::cos(c), y2 = y0 + t * std::sin(c);
    const Line l1 = Classify(x0, y0, a);
    const Line l2 = Classify(x2, y2, b);
    if (!Intersect(l1, l2, x, y)) {
        x = x2;
        y = y2;
    }
}

}  // namespace

void Sbpr1(float* X, float* Y, float* XH, float* YH, int spacing, int& n, float& x0, float& y0,
           float& w, float& h, int section) {
    FixedPicture(X, Y, XH, YH, spacing, n, x0, y0, w, h, section);
}

void Sbprp(float* X, float* Y, float* XH, float* YH, int spacing, int& n, float& x0, float& y0,
           float& w, float& h, int section) {
    FixedPicture(X, Y, XH, YH, spacing, n, x0, y0, w, h, section);
}

void Zibo1(float* X, float* Y, float cw, float ch, int gap, int n) {
    CornerLabels(X, Y, cw, ch, gap, n);
}

void Zibop(float* X, float* Y, float cw, float ch, int gap, int n) {
    CornerLabels(X, Y, cw, ch, gap, n);
}

void Sbpom(float xP, float yP, float xQ, float yQ, float xR, float yR, float d, float f, float& x,
           float& y) {
    InsetPoint(xP, yP, xQ, yQ, xR, yR, d, f, x, y);
}

void EdgeOffsetPointScreen(float xP, float yP, float xQ, float yQ, float xR, float yR, float d,
                           float f, float& x, float& y) {
    InsetPoint(xP, yP, xQ, yQ, xR, yR, d, f, x, y);
}

void LineIntersectionList(float x0, float y0, float a, float b, float c, float t, float& x,
                          float& y) {
    Intersection(x0, y0, a, b, c, t, x, y);
}

void LineIntersectionScreen(float x0, float y0, float a, float b, float c, float t, float& x,
                            float& y) {
    Intersection(x0, y0, a, b, c, t, x, y);
}

void Sbm4p(float* points, float* innerY, float* innerZ, int& n, int i) {
    n = 0;
    const CrossSection& s = sbcom.section(i);
    const int type = RoundCode(s.S(1));
    auto put = [points](int k, float x, float y) {
        points[2 * k] = x;
        points[2 * k + 1] = y;
    };
    std::vector<Pt> out;
    Pt inner[kInnerOutlinePoints];
    if (FixedOutline(i, out, inner)) {
        // The printed picture's order reversed: counter-clockwise, still from the origin corner.
        std::reverse(out.begin(), out.end());
        const int m = static_cast<int>(out.size());
        for (int k = 0; k < m; ++k)
            put(k, out[static_cast<std::size_t>(k)].x, out[static_cast<std::size_t>(k)].y);
        n = m - 1;
        if (type == 8) {
            // The cell clockwise, so that the material lies to the left of its edges.
            std::reverse(inner, inner + kInnerOutlinePoints);
            for (int k = 0; k < kInnerOutlinePoints; ++k) {
                innerY[k] = inner[k].x;
                innerZ[k] = inner[k].y;
            }
        }
        return;
    }
    if (type == 9) {
        const int corners = static_cast<int>(s.S(8));
        if (corners < 3 || corners > kOutlineListPoints - 1) return;
        float y0, z0;
        Stbfn1(i, y0, z0);
        // The centre on the page and the direction from it to the origin corner.
        const float cx = -y0, cy = z0, r = s.S(5) / 2.0f;
        const float step = kTwoPi / static_cast<float>(corners);
        const float start = std::atan2(-cy, -cx);
        // The list starts at the corner with the greatest sine; the origin corner is one of
        // them, and it stays first unless another lies clearly higher.
        int first = 0;
        float best = std::sin(start);
        for (int k = 1; k < corners; ++k) {
            const float v = std::sin(start + static_cast<float>(k) * step);
            if (v > best + 0.005f) {
                best = v;
                first = k;
            }
        }
        for (int k = 0; k < corners; ++k) {
            const int c = (first + k) % corners;
            if (c == 0) {
                put(k, 0.0f, 0.0f);
            } else {
                const float b = start + static_cast<float>(c) * step;
                put(k, cx + r * std::cos(b), cy + r * std::sin(b));
            }
        }
        put(corners, points[0], points[1]);
        n = corners;
        return;
    }
    if (type == 10) {
        const int m = std::clamp(RoundCode(s.S(4)), 0, kOutlineListPoints);
        if (m < 2) return;
        // The entered points in their order, the first repeated at the end.
        for (int j = 1; j <= m - 1; ++j) put(j - 1, s.S(2 * j + 3), -s.S(2 * j + 4));
        put(m - 1, points[0], points[1]);
        n = m - 1;
    }
}
