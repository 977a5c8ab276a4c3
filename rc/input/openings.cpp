// The openings of a cross-section: rectangles of any direction and circles inside a rectangle,
// a T-section or a circle. `CheckSectionOpenings` decides whether each lies inside the section's
// outline (a border counts as outside, except on a circle) and whether two of them overlap.
#include "rc/input/openings.h"

#include <cmath>

#include "rc/section/sbcom.h"

namespace {

constexpr double kDegree = 0.017453292;

int outside[kMaxOpenings];

struct Point {
    double y, z;
};

struct Opening {
    bool rectangle;
    double y, z, w, h, a;
    double r() const { return h / 2.0; }
    // Corners P1 to P4 of a rectangle.
    void Corners(Point p[4]) const {
        const double c = std::cos(a), s = std::sin(a);
        p[0] = {y, z};
        p[1] = {y + w * c, z + w * s};
        p[3] = {y - h * s, z + h * c};
        p[2] = {p[1].y + p[3].y - y, p[1].z + p[3].z - z};
    }
    // The point in the rectangle's own coordinates (u along the width edge, v along the height).
    Point Local(Point p) const {
        const double c = std::cos(a), s = std::sin(a);
        const double dy = p.y - y, dz = p.z - z;
        return {dy * c + dz * s, -dy * s + dz * c};
    }
    bool Contains(Point p) const {
        const Point l = Local(p);
        return 0.0 < l.y && l.y < w && 0.0 < l.z && l.z < h;
    }
};

// Whether the projections of two rectangles' corners onto the two edge directions of angle a
// leave a gap or only touch (within a micrometre): then the rectangles do not overlap.
bool Separated(const Point pa[4], const Point pb[4], double a) {
    constexpr double kTouch = 1e-6;  // a micrometre: the reals of the position are 4 bytes
    const double c = std::cos(a), s = std::sin(a);
    const double axes[2][2] = {{c, s}, {-s, c}};
    for (const auto& axis : axes) {
        double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
        for (int i = 0; i < 4; ++i) {
            const double ta = pa[i].y * axis[0] + pa[i].z * axis[1];
            const double tb = pb[i].y * axis[0] + pb[i].z * axis[1];
            minA = std::fmin(minA, ta);
            maxA = std::fmax(maxA, ta);
            minB = std::fmin(minB, tb);
            maxB = std::fmax(maxB, tb);
        }
        if (std::fmin(maxA, maxB) - std::fmax(minA, minB) <= kTouch) return true;
    }
    return false;
}

Opening Read(const CrossSection& s, int k) {
    return {RoundCode(s.O(k, 1)) == 1, s.O(k, 2), s.O(k, 3), s.O(k, 4), s.O(k, 5),
            s.O(k, 6) * kDegree};
}

bool InBox(Point p, double y0, double z0, double y1, double z1) {
    return y0 < p.y && p.y < y1 && z0 < p.z && p.z < z1;
}

// Whether opening o lies inside a section of the given type and dimensions d[1..6].
bool Inside(const Opening& o, int type, const float* d) {
    const double d1 = d[1], d2 = d[2], d3 = d[3], d4 = d[4];
    if (o.h <= 0.0 || (o.rectangle && o.w <= 0.0)) return false;
    if (!o.rectangle) {
        const double r = o.r();
        const Point c{o.y, o.z};
        switch (type) {
            case 2:
                return InBox(c, r, r, d1 - r, d2 - r);
            case 3:
                return InBox(c, r, r, d4 - r, d3 - r) ||
                       InBox(c, (d4 - d1) / 2.0 + r, r, (d4 + d1) / 2.0 - r, d2 - r);
            case 4:
                return InBox(c, r, r, d1 - r, d2 - r) ||
                       InBox(c, -(d4 - d1) / 2.0 + r, d2 - d3 + r, (d4 + d1) / 2.0 - r, d2 - r);
            default:
                return std::hypot(c.y, c.z) <= d2 / 2.0 - r;
        }
    }
    Point p[4];
    o.Corners(p);
    for (const Point& q : p) {
        bool in = false;
        switch (type) {
            case 2:
                in = InBox(q, 0.0, 0.0, d1, d2);
                break;
            case 3:
                in = InBox(q, 0.0, 0.0, d4, d3) ||
                     InBox(q, (d4 - d1) / 2.0, d3, (d4 + d1) / 2.0, d2);
                break;
            case 4:
                in = InBox(q, 0.0, 0.0, d1, d2 - d3) ||
                     InBox(q, -(d4 - d1) / 2.0, d2 - d3, (d4 + d1) / 2.0, d2);
                break;
            default:
                in = std::hypot(q.y, q.z) <= d2 / 2.0;
                break;
        }
        if (!in) return false;
    }
    // A rectangle whose corners lie in flange and web may still cover the inner corners where
    // they meet.
    if (type == 3) return !o.Contains({(d4 - d1) / 2.0, d3}) && !o.Contains({(d4 + d1) / 2.0, d3});
    if (type == 4) return !o.Contains({0.0, d2 - d3}) && !o.Contains({d1, d2 - d3});
    return true;
}

bool Overlap(const Opening& a, const Opening& b) {
    if (a.rectangle && b.rectangle) {
        if (a.y == b.y && a.z == b.z && a.w == b.w && a.h == b.h && a.a == b.a) return true;
        Point pa[4], pb[4];
        a.Corners(pa);
        b.Corners(pb);
        for (int i = 0; i < 4; ++i)
            if (b.Contains(pa[i]) || a.Contains(pb[i])) return true;
        // Two rectangles may cross like a plus sign with no corner of either inside the other;
        // the calculation would then deduct the shared area twice. Convex shapes overlap unless
        // one of their edge directions separates them (touching borders do not overlap).
        return !Separated(pa, pb, a.a) && !Separated(pa, pb, b.a);
    }
    if (a.rectangle != b.rectangle) {
        const Opening& rect = a.rectangle ? a : b;
        const Opening& circle = a.rectangle ? b : a;
        const double r = circle.r();
        const Point l = rect.Local({circle.y, circle.z});
        return -r < l.y && l.y < rect.w + r && -r < l.z && l.z < rect.h + r;
    }
    return a.r() + b.r() > std::hypot(a.y - b.y, a.z - b.z);
}

}  // namespace

bool PointInOpenBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x0 < x && x < x1 && y0 < y && y < y1;
}

const int* OpeningsOutside() { return outside; }

bool CheckSectionOpenings(int section, int count, int& first, int& second) {
    CrossSection& s = sbcom.section(section);
    const int type = RoundCode(s.sectionType());
    // 1. Nothing to check.
    if (RoundCode(s.openingsOn()) == 0 || count <= 0 || type < 2 || type > 5) return true;
    if (count > kMaxOpenings) count = kMaxOpenings;

    // 2. Every opening inside the outline.
    first = 0;
    second = 0;
    for (int& k : outside) k = 0;
    const float d[7] = {0, s.dim(1), s.dim(2), s.dim(3), s.dim(4), s.dim(5), s.dim(6)};
    for (int k = 1; k <= count; ++k) {
        if (!Inside(Read(s, k), type, d)) outside[first++] = k;
    }
    if (first > 0) return false;

    // 3. No two overlapping, the first pair found reported.
    for (int k = 1; k < count; ++k)
        for (int m = k + 1; m <= count; ++m)
            if (Overlap(Read(s, k), Read(s, m))) {
                first = k;
                second = m;
                return false;
            }
    return true;
}
