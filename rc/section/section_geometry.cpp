// Section geometry: measures, reference points and outline corners of the ten section types,
// and the point tools that the work file and the inside checks use. Arithmetic is in 4-byte
// reals, as the stored layouts hold them.
#include "rc/section/section_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/window/program_window.h"
#include "rc/section/sbcom.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kQuarterPi = 0.7853982f;

// Word k of section i.
float W(int i, int k) { return sbcom.section(i).S(k); }

// Number of stored points of a type-10 section (word 4), kept within the record.
int PolygonPoints(int i) { return std::clamp(RoundCode(W(i, 4)), 0, 50); }
// Point 1 sits in words 5 and 6, point 50 in words 103 and 104. The last stored point is taken as
// a repeat of the first, so loops over the corners or edges stop at m - 1.
float PolyY(int i, int j) { return W(i, 2 * j + 3); }
float PolyZ(int i, int j) { return W(i, 2 * j + 4); }

// Rounded to 1/10000, half away from zero.
float Round4(float v) {
    // The half is added with the sign of v because the cast truncates toward zero: 1.23456 gives
    // 12346.1, then 12346, then 1.2346. The scaled value must fit in a long.
    const float s = v * 10000.0f;
    return static_cast<float>(static_cast<long>(s < 0.0f ? s - 0.5f : s + 0.5f)) / 10000.0f;
}

// Message box of the geometry routines: text and caption, buttons OK and Cancel; the answer is
// not used.
void GeometryMessage(const char* text, const char* caption) {
    korvane::window::MessageBoxRequest request;
    request.text = text;
    request.title = caption;
    request.buttons = korvane::window::MessageBoxButtons::OkCancel;
    korvane::window::programWindow().messageBox(request);
}

// Corners count from 1 and are stored as y, z pairs. k is not checked here, so it must already lie
// within the stored corners.
float& OY(int k) { return sbcom.outlinePoints[2 * (k - 1)]; }
float& OZ(int k) { return sbcom.outlinePoints[2 * (k - 1) + 1]; }

// The section's gross area by type (no openings).
float GrossArea(int i, int type) {
    const float w4 = W(i, 4), w5 = W(i, 5), w6 = W(i, 6), w7 = W(i, 7), w8 = W(i, 8), w9 = W(i, 9),
                w10 = W(i, 10), w11 = W(i, 11);
    // Height between the upper slab (word 7) and the lower slab (word 8); used for types 7 and 8
    // only.
    const float g = w6 - w7 - w8;
    switch (type) {
        case 1:
            // The strip is one unit wide, see its corners at y = 1, so its area equals its depth.
            return w5;
        case 2:
            return w4 * w5;
        case 3:
        case 4:
            return (w5 - w6) * w4 + w7 * w6;
        case 5:
            return w5 * w5 * kQuarterPi;
        case 6:
            // A ring of outer diameter w5 and wall w4: with 1.0 and 0.2 this is 0.16 pi, the same
            // as pi / 4 * (1 - 0.36).
            return (w5 - w4) * w4 * kPi;
        case 7:
            return w8 * w5 + w7 * w4 + w9 * g;
        case 8: {
            // Horizontal run of one sloping wall. With the height g it gives the wall's length,
            // and w9 is the thickness measured square to it.
            const float d = (w4 - w5) / 2.0f - w10 + w11;
            return 2.0f * w9 * std::sqrt(d * d + g * g) + w8 * w5 + w7 * w4;
        }
        case 9: {
            const float n = static_cast<float>(RoundCode(w8));
            // The polygon is n triangles around the centre with legs w5 / 2. For n = 4 and w5 = 2
            // the result is 2, a square with diagonal 2.
            return std::sin(kTwoPi / n) * n * w5 * w5 * 0.125f;
        }
        case 10: {
            const int m = PolygonPoints(i);
            float sum = 0.0f;
            // Twice the signed area, summed edge by edge. A unit square entered as (0,0), (1,0),
            // (1,1), (0,1), (0,0) sums to -2, which gives an area of 1.
            for (int j = 1; j <= m - 1; ++j)
                sum += PolyY(i, j + 1) * PolyZ(i, j) - PolyZ(i, j + 1) * PolyY(i, j);
            // The size does not depend on the sense in which the points were entered.
            return std::fabs(0.5f * sum);
        }
        default:
            return w5;
    }
}

int OpeningCount(int i) {
    // A zero in word 2 switches the openings off whatever count word 3 holds.
    if (W(i, 2) == 0.0f) return 0;
    return std::clamp(RoundCode(W(i, 3)), 0, kMaxOpenings);
}

}  // namespace

float PiValue() { return kPi; }

void Stbfn1(int i, float& y0, float& z0) {
    const int type = RoundCode(W(i, 1));
    const float w4 = W(i, 4), w5 = W(i, 5), w6 = W(i, 6), w7 = W(i, 7);
    switch (type) {
        case 1:
            y0 = -0.5f;
            z0 = -w5 / 2.0f;
            break;
        case 2: {
            const float a = W(i, 9) * kDegree;
            y0 = (std::sin(a) * w5 - std::cos(a) * w4) / 2.0f;
            z0 = -(std::cos(a) * w5 + std::sin(a) * w4) / 2.0f;
            break;
        }
        case 3:
            y0 = -w7 / 2.0f;
            z0 = -w5 / 2.0f;
            break;
        case 4:
            y0 = -w4 / 2.0f;
            z0 = -w5 / 2.0f;
            break;
        case 7:
        case 8:
            y0 = -w4 / 2.0f;
            z0 = -w6 / 2.0f;
            break;
        case 5:
        case 6:
            y0 = 0.0f;
            z0 = 0.0f;
            break;
        case 9: {
            // A regular polygon looks the same after a turn of phi, so the angle is first brought
            // into one step: (0, phi] for even n, (-phi/2, phi/2] for odd n. At angle 0 a square
            // ends with a = 90 degrees and a2 = -45 degrees, so its centre lies right of and below
            // the origin and its sides are level; a triangle has its centre straight below the
            // origin corner.
            float a = W(i, 9) * kDegree;
            const int n = RoundCode(W(i, 8));
            const float phi = kTwoPi / static_cast<float>(n);
            const float r = w5 / 2.0f;
            if (n % 2 == 0) {
                while (phi < a) a -= phi;
                while (a <= 0.0f) a += phi;
                const float a2 = phi / 2.0f - a;
                y0 = std::sin(a2) * r;
                z0 = -std::cos(a2) * r;
            } else {
                while (phi / 2.0f < a) a -= phi;
                while (-phi / 2.0f >= a) a += phi;
                y0 = -std::sin(a) * r;
                z0 = -std::cos(a) * r;
            }
            break;
        }
        default: {
            const int m = PolygonPoints(i);
            // Fewer than two stored points leave no corner once the closing one is dropped.
            if (m < 2) {
                y0 = z0 = 0.0f;
                break;
            }
            float ymin = PolyY(i, 1), ymax = ymin, zmin = PolyZ(i, 1), zmax = zmin;
            for (int j = 2; j <= m - 1; ++j) {
                ymin = std::min(ymin, PolyY(i, j));
                ymax = std::max(ymax, PolyY(i, j));
                zmin = std::min(zmin, PolyZ(i, j));
                zmax = std::max(zmax, PolyZ(i, j));
            }
            y0 = -(ymin + ymax) / 2.0f;
            z0 = -(zmin + zmax) / 2.0f;
        }
    }
}

// The sign of the result is a flag: with a gross area of 1.0, openings of 0.15 return -0.85, while
// openings of 0.05 return 0.95. Code that needs the size must take the absolute value, as
// SectionCentroid does.
float SectionArea(int i) {
    const int type = RoundCode(W(i, 1));
    const float gross = GrossArea(i, type);
    float net = gross;
    const int count = OpeningCount(i);
    for (int j = 1; j <= count; ++j) {
        const CrossSection& s = sbcom.section(i);
        // An opening is a rectangle with sides 4 and 5 when its first value is 1, otherwise a
        // circle with value 5 as diameter.
        if (s.O(j, 1) == 1.0f)
            net -= s.O(j, 4) * s.O(j, 5);
        else
            net -= kQuarterPi * s.O(j, 5) * s.O(j, 5);
    }
    // A section whose openings take more than a tenth of it is marked by the sign.
    if (gross != 0.0f && (gross - net) * 100.0f / gross > 10.0f) return -net;
    return net;
}

// Sum of opening area times lever arm from the section origin: the y arm for axis 1, the z arm for
// any other value. Without openings it is 0.
float OpeningsStaticMoment(int i, int axis) {
    const int count = OpeningCount(i);
    float sum = 0.0f;
    for (int j = 1; j <= count; ++j) {
        const CrossSection& s = sbcom.section(i);
        const float v2 = s.O(j, 2), v3 = s.O(j, 3), v4 = s.O(j, 4), v5 = s.O(j, 5);
        if (s.O(j, 1) == 1.0f) {
            // The stored point of a rectangle is its corner, and the rectangle is turned about it,
            // so the centre has to be worked out. For sides 0.2 and 0.4 at 90 degrees the centre
            // lies at (-0.2, 0.1) from that corner.
            const float d = s.O(j, 6) * kDegree;
            if (axis == 1)
                sum += v4 * v5 * (v2 + (std::cos(d) * v4 - std::sin(d) * v5) / 2.0f);
            else
                sum += v4 * v5 * (v3 + (std::sin(d) * v4 + std::cos(d) * v5) / 2.0f);
        } else {
            // A circle is stored by its centre, so the stored coordinates are the lever arms.
            sum += kQuarterPi * v5 * v5 * (axis == 1 ? v2 : v3);
        }
    }
    return sum;
}

// Gives the centroid with reversed signs, like Stbfn1, so adding (y, z) to a point moves it into a
// frame centred there.
void SectionCentroid(int i, float& y, float& z) {
    const int type = RoundCode(W(i, 1));
    // In a regular polygon the centre is the centroid. This test comes before the
    // centroidReference switch, so type 9 gets its centre even when that switch is 0.
    if (type == 9) {
        Stbfn1(i, y, z);
        return;
    }
    if (sbcom.centroidReference == 0) {
        y = z = 0.0f;
        return;
    }
    // SectionArea may return a negative value as its marker; used as a divisor it would turn the
    // centroid's sign around.
    const float A = std::fabs(SectionArea(i));
    const bool holes = type >= 2 && type <= 5;
    const float m1 = holes ? OpeningsStaticMoment(i, 1) : 0.0f;
    const float m2 = holes ? OpeningsStaticMoment(i, 2) : 0.0f;
    const float w4 = W(i, 4), w5 = W(i, 5), w6 = W(i, 6), w7 = W(i, 7), w8 = W(i, 8), w9 = W(i, 9),
                w10 = W(i, 10), w11 = W(i, 11);
    const float g = w6 - w7 - w8;
    float yc = 0.0f, zc = 0.0f;
    // An empty section (no area) has its centroid at its origin.
    if (A == 0.0f && type != 1 && type != 6) {
        // Types 1 and 6 are excepted from this exit because their branches below never divide by
        // A.
        y = z = 0.0f;
        return;
    }
    switch (type) {
        case 1:
            yc = 0.5f;
            zc = w5 / 2.0f;
            break;
        case 2: {
            // The centroid is found in the unturned rectangle, where the openings are measured
            // too, and only then turned by word 9.
            const float y2 = (w4 * w4 * w5 / 2.0f - m1) / A;
            const float z2 = (w5 * w5 * w4 / 2.0f - m2) / A;
            const float a = w9 * kDegree;
            yc = std::cos(a) * y2 - std::sin(a) * z2;
            zc = std::cos(a) * z2 + std::sin(a) * y2;
            break;
        }
        case 3:
            yc = ((w5 - w6) * w4 * w7 / 2.0f + w7 * w7 * w6 / 2.0f - m1) / A;
            // Web below the flange plus the flange itself. With w4 = 0.3, w5 = 0.8, w6 = 0.2 and
            // w7 = 1.0 the area is 0.38 and zc = (0.09 + 0.02) / 0.38 = 0.289.
            zc = ((w5 + w6) * (w5 - w6) * w4 / 2.0f + w6 * w6 * w7 / 2.0f - m2) / A;
            break;
        case 4:
            yc = (w4 * w4 * (w5 - w6) / 2.0f + w4 * w6 * w7 / 2.0f - m1) / A;
            // The same shape with the flange at the bottom: the numbers of type 3 give 0.511,
            // which is 0.8 - 0.289.
            zc = ((w5 - w6 / 2.0f) * w6 * w7 + (w5 - w6) * (w5 - w6) * w4 / 2.0f - m2) / A;
            break;
        case 5:
            // The origin is the circle's centre, so the full circle has no moment and only the
            // openings push the centroid, away from themselves.
            yc = -m1 / A;
            zc = -m2 / A;
            break;
        case 6:
            break;
        case 7:
            yc = (w4 * w5 * w8 / 2.0f + w4 * w9 * g / 2.0f + w4 * w4 * w7 / 2.0f) / A;
            zc = ((w6 - w8 / 2.0f) * w5 * w8 + (g / 2.0f + w7) * w9 * g + w7 * w7 * w4 / 2.0f) / A;
            break;
        case 8: {
            const float d = (w4 - w5) / 2.0f - w10 + w11;
            const float wall = 2.0f * w9 * std::sqrt(d * d + g * g);
            yc = (w4 * w4 * w7 / 2.0f + w4 * w5 * w8 / 2.0f + w4 * wall / 2.0f) / A;
            zc = ((w6 - w8 / 2.0f) * w5 * w8 + w7 * w7 * w4 / 2.0f + (g / 2.0f + w7) * wall) / A;
            break;
        }
        case 10: {
            const int m = PolygonPoints(i);
            float sy = 0.0f, sz = 0.0f, st = 0.0f;
            for (int j = 1; j <= m - 1; ++j) {
                // Same edge term as in GrossArea. For the unit square sy is -3 and the sense -1,
                // so yc = 3 / 6 = 0.5.
                const float t = PolyY(i, j + 1) * PolyZ(i, j) - PolyZ(i, j + 1) * PolyY(i, j);
                sy += (PolyY(i, j) + PolyY(i, j + 1)) * t;
                sz += (PolyZ(i, j) + PolyZ(i, j + 1)) * t;
                st += t;
            }
            // The moments carry the sense of the points; the area is its size.
            const float sense = st < 0.0f ? -1.0f : 1.0f;
            yc = sense * sy / (6.0f * A);
            zc = sense * sz / (6.0f * A);
            break;
        }
        default:
            break;
    }
    y = -yc;
    z = -zc;
}

void RotatePointList(int i, int type, float y, float z, float& yOut, float& zOut) {
    if (type == 2) {
        // z points downward, so a positive angle turns clockwise on the page: at 90 degrees (1, 0)
        // becomes (0, 1).
        const float a = W(i, 9) * kDegree;
        yOut = std::cos(a) * y - std::sin(a) * z;
        zOut = std::cos(a) * z + std::sin(a) * y;
    } else {
        yOut = y;
        zOut = z;
    }
}

void SectionOutlinePoints(int i, int type, int& n) {
    const float w4 = W(i, 4), w5 = W(i, 5), w6 = W(i, 6), w7 = W(i, 7), w8 = W(i, 8), w9 = W(i, 9),
                w10 = W(i, 10), w11 = W(i, 11);
    int k = 0;
    auto put = [&k](float y, float z) {
        // Points beyond the capacity of the array are dropped without notice, and k stays at the
        // limit.
        if (k >= kOutlinePairs) return;
        ++k;
        OY(k) = y;
        OZ(k) = z;
    };
    // The origin is the first corner of the built-in shapes; a type 10 section brings its own
    // first point.
    if (type != 10) put(0.0f, 0.0f);
    switch (type) {
        case 1:
            put(0.0f, w5);
            put(1.0f, w5);
            put(1.0f, 0.0f);
            break;
        case 2: {
            const float a = w9 * kDegree, c = std::cos(a), s = std::sin(a);
            put(-s * w5, c * w5);
            put(c * w4 - s * w5, s * w4 + c * w5);
            put(c * w4, s * w4);
            break;
        }
        case 3: {
            const float c = (w7 - w4) / 2.0f;
            put(0.0f, w6);
            put(c, w6);
            put(c, w5);
            put(c + w4, w5);
            put(c + w4, w6);
            put(w7, w6);
            put(w7, 0.0f);
            break;
        }
        case 4: {
            // The origin is the top left corner of the web, so the flange starts at a negative y:
            // w4 = 0.3 and w7 = 1.0 give a flange from -0.35 to 0.65.
            const float c = (w7 - w4) / 2.0f;
            put(0.0f, w5 - w6);
            put(-c, w5 - w6);
            put(-c, w5);
            put(w7 - c, w5);
            put(w7 - c, w5 - w6);
            put(w4, w5 - w6);
            put(w4, 0.0f);
            break;
        }
        case 7: {
            const float e = (w4 - w9) / 2.0f, f = (w5 - w9) / 2.0f;
            put(0.0f, w7);
            put(e, w7);
            put(e, w6 - w8);
            put(e - f, w6 - w8);
            put(e - f, w6);
            put(e - f + w5, w6);
            put(e - f + w5, w6 - w8);
            put(e + w9, w6 - w8);
            put(e + w9, w7);
            put(w4, w7);
            put(w4, 0.0f);
            break;
        }
        case 8: {
            const float g = w6 - w7 - w8;
            const float alpha = std::atan2(g, (w4 - w5) / 2.0f - w10 + w11);
            // Horizontal width of the sloping wall: a thickness of 0.3 at 60 degrees takes 0.346.
            // Walls within 1 percent of a right angle, that is 0.9 degrees, count as vertical.
            const float h = w9 / std::sin(alpha);
            const bool vertical = std::fabs(kHalfPi - alpha) / kHalfPi <= 0.01f;
            // Exactly one bit is set, and each mask below lists the shapes that have the corner in
            // question. Pattern 1 has just the two end corners per side, pattern 64 all six, so
            // the outline with its cell runs from 8 to 16 corners.
            int pattern;
            if (w10 > 0.0f && w11 > 0.0f)
                pattern = 64;
            else if (w10 > 0.0f)
                pattern = vertical ? 16 : 32;
            else if (w11 > 0.0f)
                pattern = vertical ? 4 : 8;
            else
                pattern = vertical ? 1 : 2;
            // First half of the outer contour, from (0, 0) down the left side.
            float hy[8], hz[8];
            int m = 0;
            hy[m] = 0.0f;
            hz[m++] = 0.0f;
            if (pattern & (2 | 8 | 16 | 32 | 64)) {
                hy[m] = 0.0f;
                hz[m] = w7;
                ++m;
            }
            if (pattern & (16 | 32 | 64)) {
                hy[m] = w10;
                hz[m] = hz[m - 1];
                ++m;
            }
            if (pattern & (2 | 4 | 8 | 32 | 64)) {
                hy[m] = (w4 - w5) / 2.0f + w11;
                hz[m] = w6 - w8;
                ++m;
            }
            if (pattern & (4 | 8 | 64)) {
                hy[m] = (w4 - w5) / 2.0f;
                hz[m] = hz[m - 1];
                ++m;
            }
            hy[m] = hy[m - 1];
            hz[m] = w6;
            ++m;
            // The half contour begins with the origin again, so the count restarts; otherwise that
            // corner would be stored twice.
            k = 0;
            for (int j = 0; j < m; ++j) put(hy[j], hz[j]);
            // The right side is the left one mirrored about w4 / 2 and walked upward, which makes
            // one continuous contour.
            for (int j = m - 1; j >= 0; --j) put(w4 - hy[j], hz[j]);
            // The cell inside.
            put(w10 + h, w7);
            // The cell runs clockwise on the page, against the outer contour, so the concrete lies
            // on the same side of every edge and DAJ3YZ offsets into the wall. These four must
            // stay the last points stored.
            put(w4 - w10 - h, w7);
            put((w5 + w4) / 2.0f - w11 - h, w6 - w8);
            put((w4 - w5) / 2.0f + w11 + h, w6 - w8);
            break;
        }
        case 9: {
            const int count = std::clamp(RoundCode(w8), 0, kOutlinePairs);
            float y0, z0;
            Stbfn1(i, y0, z0);
            // Corner 1 is the origin. The others come from turning the vector (y0, z0) about the
            // centre, one step back each time: for a level square corner 2 lies straight below the
            // origin.
            for (int c = 2; c <= count; ++c) {
                const float b =
                    static_cast<float>(count - c + 1) * kTwoPi / static_cast<float>(count);
                put(std::cos(b) * y0 - std::sin(b) * z0 - y0,
                    std::sin(b) * y0 + std::cos(b) * z0 - z0);
            }
            break;
        }
        case 10: {
            const int m = PolygonPoints(i);
            for (int j = 1; j <= m - 1; ++j) put(PolyY(i, j), PolyZ(i, j));
            break;
        }
        default:
            break;
    }
    switch (type) {
        case 1:
        case 2:
            n = 4;
            break;
        case 3:
        case 4:
            n = 8;
            break;
        case 7:
            n = 12;
            break;
        case 5:
        case 6:
            // Circles have no corners, although the origin was written to the array above.
            n = 0;
            break;
        default:
            n = k;
            break;
    }
}

void DAJ3YZ(int k, float d1, float d2, int type, int n, float& y, float& z) {
    // A failure shows the message and leaves the point at (0, 0); the caller gets no other sign of
    // it.
    y = z = 0.0f;
    if (n < 1 || k < 1 || k > n) {
        GeometryMessage("!!! ERROR in DAJ3YZ !!!", "Matrix");
        return;
    }
    int prev = k == 1 ? n : k - 1;
    int next = k == n ? 1 : k + 1;
    // With n = 12 the neighbours close within 1 to 8 and within 9 to 12: corner 8 is followed by
    // 1, and corner 12 by 9.
    if (type == 8 && n > 4) {
        // The last four corners are the cell: a contour of its own.
        if (k == 1) prev = n - 4;
        if (k == n - 4) next = 1;
        if (k == n - 3) prev = n;
        if (k == n) next = n - 3;
    }
    const float py = OY(k), pz = OZ(k), qy = OY(prev), qz = OZ(prev), ry = OY(next), rz = OZ(next);
    const float a1 = std::atan2(qz - pz, qy - py);
    const float a2 = std::atan2(rz - pz, ry - py);
    const float delta = a2 - a1;
    const bool samePrev = py == qy && pz == qz;
    const bool sameNext = py == ry && pz == rz;
    if (samePrev || sameNext || delta == 0.0f || (delta == kPi && d1 != d2)) {
        GeometryMessage("!!! ERROR in DAJ3YZ !!!", "Matrix");
        return;
    }
    // L is the distance along the arriving edge's line. At the origin corner of an upright
    // rectangle delta is 90 degrees, L = d2, and the point becomes (d2, d1). When the edges are in
    // line the offsets have been checked to be equal, and the point is set off square to the
    // corner.
    const float L = delta != kPi ? (std::cos(delta) * d1 + d2) / std::sin(delta) : 0.0f;
    y = Round4(std::cos(a1) * L + py - std::sin(a1) * d1);
    z = Round4(std::cos(a1) * d1 + std::sin(a1) * L + pz);
}

// Mirrors a point about the middle given by Stbfn1: with y0 = -0.15, y = 0.05 becomes 0.3 - 0.05 =
// 0.25. Modes below 2 leave it alone, mode 2 picks the axis by orientation, mode 3 flips z, and
// higher modes flip both.
void stbfn3(int mode, int orientation, float& y, float& z, float y0, float z0) {
    if (mode < 2) return;
    if (mode == 2) {
        if (orientation == 1 || orientation == 3)
            y = -2.0f * y0 - y;
        else
            z = -2.0f * z0 - z;
    } else if (mode == 3) {
        z = -2.0f * z0 - z;
    } else {
        y = -2.0f * y0 - y;
        z = -2.0f * z0 - z;
    }
}

bool SectionClassMatch(int kind, int type, int group) {
    static const int kGroup[8] = {1, 2, 2, 3, 3, 4, 4, 4};
    if (kind < 1 || kind > 8) return false;
    int g = kGroup[kind - 1];
    // Kinds 4 and 5 form group 3 only in the round types 5 and 6; in other sections they count
    // with kinds 2 and 3.
    if ((kind == 4 || kind == 5) && type != 5 && type != 6) g = 2;
    return g == group;
}
