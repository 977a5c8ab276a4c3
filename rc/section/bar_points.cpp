// Inside check of the bar positions of one reinforcement entry: the points of the entry and
// their mirror images are placed on the section's outline of `Sbm4p` (drawing frame, y upward)
// and tested with the point-in-polygon routine; on circles and rings their distance from the
// centre is held against the radii. A row is inside only as a whole: it is cut where it crosses
// the outline or the edge of a hole (a ring's hole, an opening of the section), and every piece
// must lie inside the outline and outside the holes.
#include "rc/section/bar_points.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTolerance = 0.0001f;

// Outer corners, for a box the cell's five points and two more, the closing point.
constexpr int kPathPoints = kOutlineListPoints + 7;

struct Pt {
    float x, y;
};

// Where the segment a + t (b - a) crosses the segment c..d: t is added to the list (0 < t < 1).
void Crossing(Pt a, Pt b, Pt c, Pt d, std::vector<float>& ts) {
    const float rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const float den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-12f) return;  // parallel: a piece along the edge lies on it
    const float t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const float u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    if (t > 0.0f && t < 1.0f && u >= -1e-6f && u <= 1.0f + 1e-6f) ts.push_back(t);
}

// A hole of a section in its local frame (y to the right, z downward): a circle (a ring's hole,
// a circular opening) or a rectangle of any direction (an opening).
struct Hole {
    bool circle = true;
    Pt c{};            // the centre, or the rectangle's corner P1
    float r = 0.0f;    // the radius
    float w = 0.0f, h = 0.0f, ca = 1.0f, sa = 0.0f;  // the rectangle's sides and direction

    void Corners(Pt p[4]) const {
        p[0] = c;
        p[1] = {c.x + w * ca, c.y + w * sa};
        p[3] = {c.x - h * sa, c.y + h * ca};
        p[2] = {p[1].x - h * sa, p[1].y + h * ca};
    }
    // Strictly inside: farther than the tolerance from the hole's edge.
    bool Holds(Pt p) const {
        if (circle) return std::hypot(p.x - c.x, p.y - c.y) < r - kTolerance;
        const float u = (p.x - c.x) * ca + (p.y - c.y) * sa;
        const float v = -(p.x - c.x) * sa + (p.y - c.y) * ca;
        return u > kTolerance && u < w - kTolerance && v > kTolerance && v < h - kTolerance;
    }
    // Where the segment a..b crosses the hole's edge.
    void Crossings(Pt a, Pt b, std::vector<float>& ts) const {
        if (!circle) {
            Pt p[4];
            Corners(p);
            for (int k = 0; k < 4; ++k) Crossing(a, b, p[k], p[(k + 1) % 4], ts);
            return;
        }
        const float dx = b.x - a.x, dy = b.y - a.y, fx = a.x - c.x, fy = a.y - c.y;
        const float A = dx * dx + dy * dy, B = 2.0f * (fx * dx + fy * dy),
                    C = fx * fx + fy * fy - r * r;
        const float disc = B * B - 4.0f * A * C;
        if (A <= 0.0f || disc < 0.0f) return;
        for (const float t : {(-B - std::sqrt(disc)) / (2.0f * A), (-B + std::sqrt(disc)) / (2.0f * A)})
            if (t > 0.0f && t < 1.0f) ts.push_back(t);
    }
};

// The openings of a section as holes in its local frame.
std::vector<Hole> Openings(const CrossSection& s) {
    std::vector<Hole> holes;
    if (RoundCode(s.S(2)) == 0) return holes;
    const int n = std::clamp(RoundCode(s.S(3)), 0, kMaxOpenings);
    for (int j = 1; j <= n; ++j) {
        Hole o;
        o.c = {s.O(j, 2), s.O(j, 3)};
        if (RoundCode(s.O(j, 1)) == 1) {
            o.circle = false;
            o.w = s.O(j, 4);
            o.h = s.O(j, 5);
            const float a = s.O(j, 6) * kPi / 180.0f;
            o.ca = std::cos(a);
            o.sa = std::sin(a);
        } else {
            o.r = s.O(j, 5) / 2.0f;
        }
        holes.push_back(o);
    }
    return holes;
}

bool InAHole(const std::vector<Hole>& holes, Pt p) {
    for (const Hole& o : holes)
        if (o.Holds(p)) return true;
    return false;
}

// The parameters 0 < t < 1 where the segment a..b (local frame) crosses the edge of a hole.
void HoleCrossings(const std::vector<Hole>& holes, Pt a, Pt b, std::vector<float>& ts) {
    for (const Hole& o : holes) o.Crossings(a, b, ts);
}

// The middles of the pieces between the sorted cuts 0 < t < 1 of a segment.
std::vector<float> PieceMiddles(std::vector<float> ts) {
    std::sort(ts.begin(), ts.end());
    std::vector<float> middles;
    float from = 0.0f;
    for (const float t : ts) {
        if (t - from > 1e-6f) middles.push_back((from + t) / 2.0f);
        from = t;
    }
    middles.push_back((from + 1.0f) / 2.0f);
    return middles;
}

Pt Along(Pt a, Pt b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

// The check polygon of one section and the frame that places local points on it.
struct CheckOutline {
    int type = 0;
    int corners = 0;  // n, the outer outline's corners
    int count = 0;    // points of the path
    Pt path[kPathPoints]{};
    Pt inner[kInnerOutlinePoints]{};
    float alpha = 0.0f;          // turning of a rectangle on the page
    float ys = 0.0f, zs = 0.0f;  // the section's centre in local coordinates
    std::vector<Hole> holes;     // the openings, in local coordinates

    const Pt& P(int k) const { return path[k - 1]; }  // path point k, 1-based

    // Point-in-polygon result of a page point over the whole path.
    int Test(Pt p) const {
        float xy[2 * kPathPoints];
        for (int k = 0; k < count; ++k) {
            xy[2 * k] = path[k].x;
            xy[2 * k + 1] = path[k].y;
        }
        int result = 0;
        Lkpoin(xy, 2 * count, p.x, p.y, kTolerance, result);
        return result;
    }

    // A local point (y to the right, z downward) on the page.
    Pt ToPage(float y, float z) const {
        if (type == 10) return {y, -z};
        if (type == 2) {
            const float rho = std::hypot(y, z);
            float phi = 0.0f;
            Zisuhl(0.0f, 0.0f, y, -z, phi);
            return {P(1).x + rho * std::cos(phi + alpha), P(1).y + rho * std::sin(phi + alpha)};
        }
        return {P(1).x + y, P(1).y - z};
    }

    // The local coordinates of a page point.
    void ToLocal(Pt p, float& y, float& z) const {
        if (type == 10) {
            y = p.x;
            z = -p.y;
            return;
        }
        const float dx = p.x - P(1).x, dy = p.y - P(1).y;
        if (type == 2) {
            const float rho = std::hypot(dx, dy);
            float phi = 0.0f;
            Zisuhl(0.0f, 0.0f, dx, dy, phi);
            y = rho * std::cos(phi - alpha);
            z = -rho * std::sin(phi - alpha);
            return;
        }
        y = dx;
        z = -dy;
    }

    // The page point p of the local point (y, z) with its mirror images by code: 1 about the
    // vertical axis through the centre, 2 about the horizontal one, 3 both and the image about
    // both axes. Returns the number of points written to out.
    int WithImages(Pt p, float y, float z, int code, Pt out[4]) const {
        const float cy = std::cos(alpha), sy = std::sin(alpha);
        const float cz = std::cos(alpha - kHalfPi), sz = std::sin(alpha - kHalfPi);
        const Pt v{p.x + 2.0f * (ys - y) * cy, p.y + 2.0f * (ys - y) * sy};
        const Pt h{p.x + 2.0f * (zs - z) * cz, p.y + 2.0f * (zs - z) * sz};
        int m = 0;
        out[m++] = p;
        if (code == 1 || code == 3) out[m++] = v;
        if (code == 2 || code == 3) out[m++] = h;
        if (code == 3) out[m++] = {h.x + 2.0f * (ys - y) * cy, h.y + 2.0f * (ys - y) * sy};
        return m;
    }

    // A page point inside the outline or on it, and in no hole.
    bool Clear(Pt p) const {
        const int result = Test(p);
        if (result != 1 && result != 2) return false;
        Pt l;
        ToLocal(p, l.x, l.y);
        return !InAHole(holes, l);
    }

    // The row between two page points: each piece between its crossings with the outline and
    // with the holes' edges lies inside the outline (or on it) and outside the holes.
    bool RowClear(Pt a, Pt b) const {
        std::vector<float> ts;
        for (int k = 0; k + 1 < count; ++k) Crossing(a, b, path[k], path[k + 1], ts);
        Pt la, lb;
        ToLocal(a, la.x, la.y);
        ToLocal(b, lb.x, lb.y);
        HoleCrossings(holes, la, lb, ts);
        for (const float t : PieceMiddles(ts))
            if (!Clear(Along(a, b, t))) return false;
        return true;
    }
};

// Builds the check polygon of section i; false when the section has no outline to test.
bool BuildOutline(int i, CheckOutline& o) {
    const CrossSection& s = sbcom.section(i);
    o.type = RoundCode(s.S(1));
    float list[2 * kOutlineListPoints];
    float innerY[kInnerOutlinePoints], innerZ[kInnerOutlinePoints];
    int n = 0;
    Sbm4p(list, innerY, innerZ, n, i);
    if (n < 1) return false;
    o.corners = n;
    for (int k = 0; k <= n; ++k) o.path[k] = {list[2 * k], list[2 * k + 1]};
    o.count = n + 1;
    if (o.type == 8) {
        // Corners 1 to n, the cell's points 1 to 5, corner n and corner 1 again: the
        // connecting edge is run twice and adds nothing.
        for (int k = 0; k < kInnerOutlinePoints; ++k) {
            o.inner[k] = {innerY[k], innerZ[k]};
            o.path[n + k] = o.inner[k];
        }
        o.path[n + 5] = o.path[n - 1];
        o.path[n + 6] = o.path[0];
        o.count = n + 7;
    }

    // The centre from the origin corner, y to the right and z downward; for a rectangle in
    // its own, unturned frame.
    float y0, z0;
    Stbfn1(i, y0, z0);
    o.ys = -y0;
    o.zs = -z0;
    if (o.type == 2) {
        o.alpha = -s.S(9) * kPi / 180.0f;
        const float rho = std::hypot(o.ys, o.zs);
        float phi = 0.0f;
        Zisuhl(o.P(1).x, o.P(1).y, o.P(1).x + o.ys, o.P(1).y - o.zs, phi);
        o.ys = rho * std::cos(phi - o.alpha);
        o.zs = -rho * std::sin(phi - o.alpha);
    }
    o.holes = Openings(s);
    return true;
}

// Tests one position, given by its local point (y, z), and its images; false when one lies
// outside or in a hole.
bool TestWithImages(const CheckOutline& o, float y, float z, int code) {
    const Pt p = o.ToPage(y, z);
    Pt images[4];
    const int m = o.WithImages(p, y, z, code, images);
    for (int k = 0; k < m; ++k)
        if (!o.Clear(images[k])) return false;
    return true;
}

// Tests a row between two local points, and its images (the images of its ends pairwise).
bool TestRowWithImages(const CheckOutline& o, float y1, float z1, float y2, float z2, int code) {
    Pt first[4], second[4];
    const int m = o.WithImages(o.ToPage(y1, z1), y1, z1, code, first);
    o.WithImages(o.ToPage(y2, z2), y2, z2, code, second);
    for (int k = 0; k < m; ++k)
        if (!o.RowClear(first[k], second[k])) return false;
    return true;
}

// The images of a local point of a round section about the axes through its centre.
int RoundImages(Pt p, int code, Pt out[4]) {
    int m = 0;
    out[m++] = p;
    if (code == 1 || code == 3) out[m++] = {-p.x, p.y};
    if (code == 2 || code == 3) out[m++] = {p.x, -p.y};
    if (code == 3) out[m++] = {-p.x, -p.y};
    return m;
}

// A circle or ring: every bar of the entry lies within the outer circle and, on a ring, not in
// its hole; the local origin is the centre, so the mirror images lie as far from it as the bar.
// A bar circle needs an edge distance below the radius (and, on a ring, below the wall). Rows
// along an edge have no corners to stand on here; the kind check of the table names them.
bool InsideRound(const CrossSection& s, int type, const ReinforcementEntry& e, int kind) {
    const float R = s.S(5) / 2, wall = s.S(4);
    // The ring's hole and the openings.
    std::vector<Hole> holes = Openings(s);
    if (type == 6) {
        Hole hole;
        hole.r = R - wall;
        holes.push_back(hole);
    }
    auto inside = [&](Pt p) { return std::hypot(p.x, p.y) <= R + kTolerance && !InAHole(holes, p); };
    const int code = RoundCode(e.B(15));
    switch (kind) {
        case 1: {
            Pt images[4];
            const int m = RoundImages({e.B(6), e.B(7)}, code, images);
            for (int k = 0; k < m; ++k)
                if (!inside(images[k])) return false;
            return true;
        }
        case 3: {
            // The row as a whole: its ends inside the circle keep the chord between them inside
            // it; the pieces between the crossings with the holes' edges lie outside the holes.
            Pt first[4], second[4];
            const int m = RoundImages({e.B(6), e.B(7)}, code, first);
            RoundImages({e.B(8), e.B(9)}, code, second);
            for (int k = 0; k < m; ++k) {
                if (!inside(first[k]) || !inside(second[k])) return false;
                std::vector<float> ts;
                HoleCrossings(holes, first[k], second[k], ts);
                for (const float t : PieceMiddles(ts))
                    if (!inside(Along(first[k], second[k], t))) return false;
            }
            return true;
        }
        case 4:
        case 5: {
            if (!(e.B(3) < R && (type != 6 || e.B(3) < wall))) return false;
            // The bars on the circle of radius R - B3, 30 degrees apart (kind 4: 60 degrees).
            const float rho = R - e.B(3), step = (kind == 4 ? 2.0f : 1.0f) * kPi / 6.0f;
            for (int k = 0; k < (kind == 4 ? 6 : 12); ++k) {
                const float a = static_cast<float>(k) * step;
                if (InAHole(holes, {rho * std::cos(a), rho * std::sin(a)})) return false;
            }
            return true;
        }
        default:
            return true;
    }
}

// The cut of an entry, as the check takes it.
int CutOf(const ReinforcementEntry& e) { return static_cast<int>(e.B(1)); }

}  // namespace

void Sbkou(int entry, int& status) {
    status = 1;
    if (entry < 1 || entry > sbcom.entryCount || entry > kMaxEntries) {
        status = 0;
        return;
    }
    const ReinforcementEntry& e = sbcom.entry(entry);
    const int kind = RoundCode(e.B(2));
    if (kind < 1 || kind > 5) return;  // a ratio or an area has no positions

    // The section of the cut's first row.
    const int cut = CutOf(e);
    if (cut < 1 || cut > sbcom.cutCount || cut > kMaxCuts) {
        status = 0;
        return;
    }
    const int row = sbcom.firstRow[cut - 1];
    if (row < 1 || row > sbcom.rowCount || row > kMaxRows) {
        status = 0;
        return;
    }
    const int section = static_cast<int>(sbcom.row(row).R(1) + 0.0001f);
    if (section < 1 || section > sbcom.sectionCount || section > kMaxSections) {
        status = 0;
        return;
    }
    const int type = RoundCode(sbcom.section(section).S(1));
    if (type == 5 || type == 6) {
        if (!InsideRound(sbcom.section(section), type, e, kind)) status = 0;
        return;
    }

    CheckOutline o;
    if (!BuildOutline(section, o)) {
        status = 0;
        return;
    }
    const int code = RoundCode(e.B(15));

    switch (kind) {
        case 1:
            if (!TestWithImages(o, e.B(6), e.B(7), code)) status = 0;
            return;
        case 3:
            if (!TestWithImages(o, e.B(6), e.B(7), code) ||
                !TestWithImages(o, e.B(8), e.B(9), code) ||
                !TestRowWithImages(o, e.B(6), e.B(7), e.B(8), e.B(9), code))
                status = 0;
            return;
        case 2: {
            const int h = static_cast<int>(e.B(4) + 0.001f);
            const int j = static_cast<int>(e.B(5) + 0.001f);
            const int last = o.corners + (type == 8 ? 4 : 0);
            if (h < 1 || h > last || j < 1 || j > last) {
                status = 0;
                return;
            }
            if (h == j) {
                status = 2;
                return;
            }
            // The distance from the neighbouring edges: that of the first earlier row along
            // the same edge of the same cut, which the work file uses as well.
            float K = e.B(3);
            for (int k = 1; k < entry; ++k) {
                const ReinforcementEntry& f = sbcom.entry(k);
                if (CutOf(f) == cut && RoundCode(f.B(2)) == 2 &&
                    static_cast<int>(f.B(4) + 0.001f) == h &&
                    static_cast<int>(f.B(5) + 0.001f) == j) {
                    K = f.B(3);
                    break;
                }
            }
            const int count = o.count;
            auto prevOf = [&](int c) {
                if (type == 8 && c == count - 6) return count - 3;
                return c == 1 ? count - 1 : c - 1;
            };
            auto nextOf = [&](int c) {
                if (type == 8 && c == count - 7) return count;
                return c + 1;
            };
            auto dir = [](const Pt& a, const Pt& b) {
                float angle = 0.0f;
                Zisuhl(a.x, a.y, b.x, b.y, angle);
                return angle;
            };
            // End 1: inset by K at corner h, then moved to B3 from the edge leaving h.
            const Pt& H = o.P(h);
            const Pt& Hp = o.P(prevOf(h));
            const Pt& Hn = o.P(nextOf(h));
            Pt e1;
            Sbpom(H.x, H.y, Hp.x, Hp.y, Hn.x, Hn.y, K, 1.0f, e1.x, e1.y);
            const float aHn = dir(H, Hn);
            LineIntersectionList(e1.x, e1.y, dir(Hp, H), aHn, aHn + kHalfPi, e.B(3) - K, e1.x,
                                 e1.y);
            // End 2: inset by K at corner j, then moved to B3 from the edge arriving at j.
            const Pt& J = o.P(j);
            const Pt& Jp = o.P(prevOf(j));
            const Pt& Jn = o.P(nextOf(j));
            Pt e2;
            Sbpom(J.x, J.y, Jp.x, Jp.y, Jn.x, Jn.y, K, 1.0f, e2.x, e2.y);
            const float aJp = dir(J, Jp);
            LineIntersectionList(e2.x, e2.y, dir(Jn, J), aJp, aJp - kHalfPi, e.B(3) - K, e2.x,
                                 e2.y);
            if (std::fabs(dir(e2, e1) - aJp) > 0.1f) {
                status = 2;
                return;
            }
            // The ends' local coordinates are found back from their page points.
            float y1, z1, y2, z2;
            o.ToLocal(e1, y1, z1);
            o.ToLocal(e2, y2, z2);
            if (!TestWithImages(o, y1, z1, code) || !TestWithImages(o, y2, z2, code) ||
                !TestRowWithImages(o, y1, z1, y2, z2, code))
                status = 0;
            return;
        }
        default: {
            // Kinds 4 and 5: every corner inset by B3 must lie strictly inside, no images, and
            // the rows between them clear of the holes. Each contour goes round by itself, the
            // cell of a box too.
            auto contour = [&](const Pt* pts, int m) {
                std::vector<Pt> inset(static_cast<std::size_t>(m));
                for (int k = 0; k < m; ++k) {
                    const Pt& P = pts[k];
                    const Pt& Q = pts[k == 0 ? m - 1 : k - 1];
                    const Pt& R = pts[k == m - 1 ? 0 : k + 1];
                    Pt& q = inset[static_cast<std::size_t>(k)];
                    Sbpom(P.x, P.y, Q.x, Q.y, R.x, R.y, e.B(3), 1.0f, q.x, q.y);
                    if (o.Test(q) != 1 || !o.Clear(q)) return false;
                }
                for (int k = 0; k < m; ++k)
                    if (!o.RowClear(inset[static_cast<std::size_t>(k)],
                                    inset[static_cast<std::size_t>((k + 1) % m)]))
                        return false;
                return true;
            };
            if (!contour(o.path, o.corners) ||
                (type == 8 && !contour(o.inner, kInnerOutlinePoints - 1)))
                status = 0;
            return;
        }
    }
}
