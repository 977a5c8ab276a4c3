// The reinforcement of one cut in the reinforcement mask's section picture. The entries of the
// cut are drawn in table order on the page the section drawing has laid out: bars as small
// squares on a corner, rows as lines between their end bars, link lines inside the outline and
// bar circles of round sections, each with a running number, and their mirror images about the
// section's centre axes; reinforcement given as a ratio or an area gets a note on a leader line.
#include "rc/section/reinforcement_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "lib/geometry/plane_geometry.h"
#include "lib/maskui/metafile_writer.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBarStep = 0.5235988f;  // 30 degrees between the bars of a circle

struct Pt {
    float x = 0, y = 0;
};

float Direction(Pt a, Pt b) {
    float angle = 0;
    Zisuhl(a.x, a.y, b.x, b.y, angle);
    return angle;
}

Pt Middle(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A bar: a circle of radius 1 drawn with 90-degree steps, a square on its corner.
void Bar(Pt p) { Mcirc(90, p.x, p.y, 1, 1, 0, kTwoPi, 0); }

void Line(Pt a, Pt b) {
    const float x[2] = {a.x, b.x}, y[2] = {a.y, b.y};
    Mline(x, y, 2);
}

// Whether a page point lies in the concrete of the drawn section: inside or on the outline (a
// circle or ring by its radii, a box not in its cell).
struct Concrete {
    const float* X;
    const float* Y;
    const float* XH;
    const float* YH;
    int n = 0, type = 0;

    bool Holds(Pt p) const {
        constexpr float kTolerance = 0.01f;  // page units
        if (type == 5 || type == 6) {
            const float d = std::hypot(p.x - X[0], p.y - Y[0]);
            return d <= X[1] + kTolerance && (type != 6 || d >= X[1] - X[2] - kTolerance);
        }
        if (n < 2 || n > kOutlineListPoints) return true;
        auto in = [&](const float* xs, const float* ys, int m) {
            float xy[2 * kOutlineListPoints];
            for (int k = 0; k < m; ++k) {
                xy[2 * k] = xs[k];
                xy[2 * k + 1] = ys[k];
            }
            int result = 0;
            Lkpoin(xy, 2 * m, p.x, p.y, kTolerance, result);
            return result;
        };
        if (in(X, Y, n) == 0) return false;
        // Inside the cell of a box, not on its edge, is outside the concrete.
        return type != 8 || in(XH, YH, kInnerOutlinePoints) != 1;
    }
};

// A bar outside the concrete is drawn where it lies and marked by a ring round it in the mask's
// colour of marks.
void MarkOutside(Pt p) {
    Msetco(12);
    Mcirc(10, p.x, p.y, 2.5f, 2.5f, 0, kTwoPi, 0);
    Msetco(16);
}

// The page frame of one section: where model points go, and the centre the images mirror about.
struct Frame {
    int type = 0;
    Pt origin;  // point 1 of the outline on the page
    float scale = 1;
    float alpha = 0;       // turning of a rectangle on the page
    float yc = 0, zc = 0;  // the centre, page lengths from the origin corner, z downward
    float x0 = 0, y0 = 0, offsetX = 0, offsetY = 0;

    Pt ToPage(float y, float z) const {
        if (type == 2) {
            const float rho = std::sqrt(y * y + z * z) * scale;
            float beta = 0;
            Zisuhl(0, 0, y, -z, beta);
            return {origin.x + rho * std::cos(beta + alpha),
                    origin.y + rho * std::sin(beta + alpha)};
        }
        if (type == 10) return {(y + offsetX) * scale + x0, (offsetY - z) * scale + y0};
        return {origin.x + y * scale, origin.y - z * scale};
    }

    // The model point of a page point, in page lengths (y and z times the scale).
    void ToModel(Pt p, float& ys, float& zs) const {
        if (type == 10) {
            ys = p.x - x0 - offsetX * scale;
            zs = offsetY * scale - (p.y - y0);
            return;
        }
        const float dx = p.x - origin.x, dy = p.y - origin.y;
        if (type == 2) {
            const float rho = std::sqrt(dx * dx + dy * dy);
            float phi = 0;
            Zisuhl(0, 0, dx, dy, phi);
            ys = rho * std::cos(phi - alpha);
            zs = -rho * std::sin(phi - alpha);
            return;
        }
        ys = dx;
        zs = -dy;
    }

    // The section centre on the page, for a turned rectangle in its own frame.
    void Centre(int section, const CrossSection& sec) {
        float ry = 0, rz = 0;
        Stbfn1(section, ry, rz);
        yc = -ry * scale;
        zc = -rz * scale;
        alpha = 0;
        if (type == 2) {
            alpha = -sec.S(9) * kPi / 180.0f;
            const float rho = std::sqrt(yc * yc + zc * zc);
            const float phi = Direction(origin, {origin.x + yc, origin.y - zc});
            yc = rho * std::cos(phi - alpha);
            zc = -rho * std::sin(phi - alpha);
        }
    }

    // p and its mirror images by the symmetry code, in drawing order; returns their count.
    int Images(Pt p, int code, Pt out[4]) const {
        float ys = 0, zs = 0;
        ToModel(p, ys, zs);
        const float dv = 2 * (yc - ys), dh = 2 * (zc - zs);
        const Pt v{p.x + dv * std::cos(alpha), p.y + dv * std::sin(alpha)};
        const Pt h{p.x + dh * std::cos(alpha - kHalfPi), p.y + dh * std::sin(alpha - kHalfPi)};
        int m = 0;
        out[m++] = p;
        if (code == 1 || code == 3) out[m++] = v;
        if (code == 2 || code == 3) out[m++] = h;
        if (code == 3) out[m++] = {h.x + dv * std::cos(alpha), h.y + dv * std::sin(alpha)};
        return m;
    }
};

// One outline of corners for a row along an edge: the outer outline (corners 1 to n - 1) or
// the inner one of a box (inner points 1 to 4 carrying the corner numbers n to n + 3).
struct Corners {
    const float* x;
    const float* y;
    int first;  // corner number of point 1
    int count;  // corners; point count + 1 repeats point 1

    bool Has(int c) const { return c >= first && c < first + count; }
    Pt At(int c) const { return {x[c - first], y[c - first]}; }
    Pt Before(int c) const { return c == first ? At(first + count - 1) : At(c - 1); }
    Pt After(int c) const { return {x[c - first + 1], y[c - first + 1]}; }
};

std::string Note(int kind, float value) {
    char buf[32];
    const char* unit = kind == 6 ? "%" : kind == 7 ? "cm2" : "m2";
    const float v = kind >= 8 ? value / 10000.0f : value;
    std::snprintf(buf, sizeof buf, "%6.2f", static_cast<double>(v));
    std::string s(buf);
    if (s.size() > 6) s = "******";
    return s + unit;
}

void Text(Pt p, const std::string& text) {
    Mmove(p.x, p.y);
    Mcplot(text, static_cast<int>(text.size()), 0, "", 0);
}

}  // namespace

void DrawBarLabel(float x, float y, float size, int& number) {
    char buf[16];
    if (number < 10)
        std::snprintf(buf, sizeof buf, "%1d  ", number);
    else if (number < 100)
        std::snprintf(buf, sizeof buf, "%2d ", number);
    else
        std::snprintf(buf, sizeof buf, "%3d", number);
    std::string text(buf);
    if (text.size() > 3) text = "***";
    Mcsize(size + 0.2f, size + 0.2f, 0);
    Mpen(1);
    Mmove(x, y);
    Mcplot(text, 3, 0, "", 0);
    Mpen(4);
    ++number;
}

void Sb4pv(const float* X, const float* Y, const float* XH, const float* YH, int section, int n,
           float scale, float x0, float y0, float size, float offsetX, float offsetY, int cut) {
    const CrossSection& sec = sbcom.section(section);
    Frame f;
    f.type = RoundCode(sec.S(1));
    f.origin = {X[0], Y[0]};
    f.scale = scale;
    f.x0 = x0;
    f.y0 = y0;
    f.offsetX = offsetX;
    f.offsetY = offsetY;
    const bool round = f.type == 5 || f.type == 6;
    const Concrete concrete{X, Y, XH, YH, n, f.type};

    // Set-up: pen 4 in colour 16, numbers from 1.
    Mpen(4);
    Msetco(16);
    int number = 1;
    int firstEntry = 0;
    auto label = [&](Pt p, float dx, float dy) { DrawBarLabel(p.x + dx, p.y + dy, size, number); };

    const int entries = sbcom.entryCount < kMaxEntries ? sbcom.entryCount : kMaxEntries;
    for (int i = 1; i <= entries; ++i) {
        const ReinforcementEntry& e = sbcom.entry(i);
        // 1. Entries of the cut only.
        if (static_cast<int>(e.B(1) + 0.001f) != cut) continue;
        if (firstEntry == 0) firstEntry = i;
        const int kind = RoundCode(e.B(2));
        const int code = RoundCode(e.B(15));

        // 2. The section centre on the page, for a turned rectangle in its own frame.
        f.Centre(section, sec);

        Pt images[4], images2[4];
        if (kind == 1) {
            // 5. One bar and its images.
            const int m = f.Images(f.ToPage(e.B(6), e.B(7)), code, images);
            for (int k = 0; k < m; ++k) {
                Bar(images[k]);
                // A marked bar has its number beside the ring.
                const bool outside = !concrete.Holds(images[k]);
                if (outside) MarkOutside(images[k]);
                label(images[k], outside ? 3.0f : 1.5f, 0);
            }
        } else if (kind == 2 || kind == 3) {
            Pt a, b;
            if (kind == 2) {
                // 6. A row along the edge between corners h and j.
                const int h = static_cast<int>(e.B(4) + 0.001f),
                          j = static_cast<int>(e.B(5) + 0.001f);
                // The side offset of the first row on the same corners keeps later rows on
                // the same end lines.
                float K = e.B(3);
                for (int q = firstEntry; q < i; ++q) {
                    const ReinforcementEntry& o = sbcom.entry(q);
                    if (std::fabs(o.B(2) - 2) < 0.001f && static_cast<int>(o.B(4) + 0.001f) == h &&
                        static_cast<int>(o.B(5) + 0.001f) == j) {
                        K = o.B(3);
                        break;
                    }
                }
                Corners c{X, Y, 1, n - 1};
                if (f.type == 8 && h >= n) c = Corners{XH, YH, n, kInnerOutlinePoints - 1};
                // Corners that name no corner of the outline give no row.
                if (!c.Has(h) || !c.Has(j)) continue;
                const Pt ph = c.At(h), hb = c.Before(h), ha = c.After(h);
                EdgeOffsetPointScreen(ph.x, ph.y, hb.x, hb.y, ha.x, ha.y, K, scale, a.x, a.y);
                const float dHa = Direction(ph, ha);
                LineIntersectionScreen(a.x, a.y, Direction(hb, ph), dHa, dHa + kHalfPi,
                                       (e.B(3) - K) * scale, a.x, a.y);
                const Pt pj = c.At(j), jb = c.Before(j), ja = c.After(j);
                EdgeOffsetPointScreen(pj.x, pj.y, jb.x, jb.y, ja.x, ja.y, K, scale, b.x, b.y);
                const float dJb = Direction(pj, jb);
                LineIntersectionScreen(b.x, b.y, Direction(ja, pj), dJb, dJb - kHalfPi,
                                       (e.B(3) - K) * scale, b.x, b.y);
            } else {
                // 7. A row between two points.
                a = f.ToPage(e.B(6), e.B(7));
                b = f.ToPage(e.B(8), e.B(9));
            }
            const int m = f.Images(a, code, images);
            f.Images(b, code, images2);
            for (int k = 0; k < m; ++k) {
                Line(images[k], images2[k]);
                if (kind == 3) {
                    if (!concrete.Holds(images[k])) MarkOutside(images[k]);
                    if (!concrete.Holds(images2[k])) MarkOutside(images2[k]);
                }
                label(Middle(images[k], images2[k]), 1.5f, 1);
            }
        } else if ((kind == 4 || kind == 5) && round) {
            // 8. Bars on a circle inside the outer circle, then the dashed bar circle.
            const float r = X[1] - e.B(3) * scale;
            const int bars = kind == 5 ? 12 : 6, step = kind == 5 ? 1 : 2;
            for (int k = 0; k < bars; ++k) {
                const float a = static_cast<float>(k * step) * kBarStep;
                const Pt p{X[0] + r * std::cos(a), Y[0] + r * std::sin(a)};
                Bar(p);
                label(p, 1.5f, 0);
            }
            Mpen(1);
            Mltype(2);
            Mcirc(6, X[0], Y[0], r, r, 0, kTwoPi, 0);
            Mltype(1);
            Mpen(4);
        } else if (kind == 4 || kind == 5) {
            // 9. A closed link line inside the outline, each side numbered.
            if (n < 2 || n > kOutlineListPoints) continue;
            float lx[kOutlineListPoints], ly[kOutlineListPoints];
            for (int k = 1; k <= n - 1; ++k) {
                const int before = k == 1 ? n - 1 : k - 1;
                EdgeOffsetPointScreen(X[k - 1], Y[k - 1], X[before - 1], Y[before - 1], X[k], Y[k],
                                      e.B(3), scale, lx[k - 1], ly[k - 1]);
            }
            lx[n - 1] = lx[0];
            ly[n - 1] = ly[0];
            Mline(lx, ly, n);
            for (int k = 1; k <= n - 1; ++k)
                label(Middle({lx[k - 1], ly[k - 1]}, {lx[k], ly[k]}), 1.5f, 1);
        } else if (kind >= 6) {
            // 10. A note on a leader line, unless the cut's first row is marked to hide it.
            std::int32_t mode = 0;
            if (cut >= 1 && cut <= kMaxCuts) {
                const int row = sbcom.firstRow[cut - 1];
                if (row >= 1 && row <= kMaxRows) mode = sbcom.row(row).modeWord();
            }
            if ((mode & 2) != 0) continue;
            Pt A;
            float phi = 1.05f;
            if (round) {
                A = {X[0] - 3, Y[0] + X[1] - 6};
            } else {
                if (n < 2) continue;
                const Pt p1{X[0], Y[0]}, pn{X[n - 2], Y[n - 2]};
                phi = Direction(p1, pn) + 1.05f;
                const Pt M = Middle(p1, pn);
                A = {M.x - 3 * std::cos(phi), M.y - 6 * std::sin(phi)};
            }
            const Pt B{A.x + 10 * std::cos(phi), A.y + 10 * std::sin(phi)};
            Mpen(1);
            Line(A, B);
            Text({B.x - 1.5f, B.y + 2}, Note(kind, e.B(12)));
            Mpen(4);
        }
    }

    Mpen(1);
    Msetco(1);
}

void CutBarExtent(float originX, float originY, int section, int cut, float& xmin, float& xmax,
                  float& ymin, float& ymax) {
    const CrossSection& sec = sbcom.section(section);
    Frame f;
    f.type = RoundCode(sec.S(1));
    f.origin = {originX, originY};
    f.Centre(section, sec);
    const int entries = sbcom.entryCount < kMaxEntries ? sbcom.entryCount : kMaxEntries;
    for (int i = 1; i <= entries; ++i) {
        const ReinforcementEntry& e = sbcom.entry(i);
        if (static_cast<int>(e.B(1) + 0.001f) != cut) continue;
        const int kind = RoundCode(e.B(2));
        if (kind != 1 && kind != 3) continue;
        Pt images[4];
        for (int end = 0; end < (kind == 3 ? 2 : 1); ++end) {
            const int m =
                f.Images(f.ToPage(e.B(6 + 2 * end), e.B(7 + 2 * end)), RoundCode(e.B(15)), images);
            for (int k = 0; k < m; ++k) {
                xmin = std::min(xmin, images[k].x);
                xmax = std::max(xmax, images[k].x);
                ymin = std::min(ymin, images[k].y);
                ymax = std::max(ymax, images[k].y);
            }
        }
    }
}
