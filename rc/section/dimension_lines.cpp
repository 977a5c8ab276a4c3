// Dimension lines of the section pictures: the same lines for the screen and the listing, the
// listing adding the lines that place the openings and keeping slots free for them beside a
// T-section; and the outline of a polygon drawn so that the joint to an inner boundary, which
// the outline runs along twice, shows once and dashed.
#include "rc/section/dimension_lines.h"

#include <algorithm>
#include <cmath>

#include "lib/maskui/metafile_writer.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

// Fills the caller's arrays as parallel lists: a start point, a length and an angle in radians for
// each line. The array behind la is split in two, lengths in the first kMaxDimensionLines places
// and angles in the next, so it must hold twice that many floats.
struct LineList {
    float* sx;
    float* sy;
    float* la;
    int count = 0;

    void add(float x, float y, float length, float angle) {
        // A line past the limit is dropped without notice; otherwise its length would overwrite
        // the first angle.
        if (count >= kMaxDimensionLines) return;
        sx[count] = x;
        sy[count] = y;
        la[count] = length;
        la[kMaxDimensionLines + count] = angle;
        ++count;
    }
};

// The lines of every type; withOpenings adds the opening lines of the listing.
void DimensionLines(const float* X, const float* Y, float* startX, float* startY, const float* XH,
                    const float* YH, float* lengthsAngles, int section, int& count, int spacing,
                    float s, bool withOpenings) {
    const CrossSection& sec = sbcom.section(section);
    const int type = RoundCode(sec.S(1));
    const float L = static_cast<float>(spacing);
    LineList list{startX, startY, lengthsAngles};

    // Openings that need a line (and a slot) for their y and for their z offset.
    const bool openings = withOpenings && sec.S(2) > 0.5f && type >= 2 && type <= 5;
    // The count is stored as a float, so 0.1 is added before truncation (2.9999 gives 3), and the
    // clamp keeps j within the opening table.
    const int openingCount =
        openings ? std::clamp(static_cast<int>(sec.S(3) + 0.1f), 0, kMaxOpenings) : 0;
    // Openings with a y offset (a) and with a z offset (b). Types 3 and 4 push their overall lines
    // outward by that many slots; without opening lines both stay 0.
    int a = 0, b = 0;
    for (int j = 1; j <= openingCount; ++j) {
        if (std::fabs(sec.O(j, 2)) > 0.0001f) ++a;
        if (std::fabs(sec.O(j, 3)) > 0.0001f) ++b;
    }

    // Degrees to radians with the sign turned: S(9) = 30 gives about -0.524. Only type 2 uses
    // theta; type 8 reads S(9) as a length.
    const float theta = -sec.S(9) * kPi / 180.0f;
    auto P = [&](int i, float& x, float& y) {
        x = X[i - 1];
        y = Y[i - 1];
    };
    // Set by types 3 and 4 only, and read again only for their opening lines; types 2 and 5 place
    // theirs from the outline itself.
    float line2StartY = 0, line4StartX = 0;

    switch (type) {
        case 1:
            list.add(X[0], Y[3] - L - 2, std::fabs(X[3] - X[2]), 0);
            list.add(X[2] + L + 2, Y[2], std::fabs(Y[1] - Y[2]), kHalfPi);
            break;
        case 2: {
            float x, y;
            P(4, x, y);
            // The offset is at right angles to the line, so the gap of L + 2 holds at any turning;
            // with theta = 0 the line starts straight below point 4.
            list.add(x + (L + 2) * std::cos(theta - kHalfPi),
                     y + (L + 2) * std::sin(theta - kHalfPi), sec.S(4) * s, theta);
            if (theta <= 0) {
                P(3, x, y);
                list.add(x + (L + 2) * std::cos(theta), y + (L + 2) * std::sin(theta), sec.S(5) * s,
                         theta + kHalfPi);
            } else {
                P(2, x, y);
                list.add(x + (L + 2) * std::cos(theta), y + (L + 2) * std::sin(theta), sec.S(5) * s,
                         theta + 3 * kHalfPi);
            }
            break;
        }
        case 3:
        case 4: {
            list.add(X[5], Y[5] - L - 2, std::fabs(X[5] - X[4]), 0);
            // With a = 2 the overall line lies 3L above Y[0], and the opening lines later take the
            // slots at 2L and L between it and the section.
            line2StartY = Y[0] + (a + 1) * L;
            list.add(X[0], line2StartY, std::fabs(X[0] - X[1]), 0);
            if (type == 3) {
                list.add(X[2] + L + 2, Y[2], std::fabs(Y[1] - Y[2]), kHalfPi);
                line4StartX = X[7] - (b + 1) * L;
            } else {
                list.add(X[4] + L + 2, Y[4], std::fabs(Y[3] - Y[4]), kHalfPi);
                line4StartX = X[5] - (b + 1) * L;
            }
            list.add(line4StartX, Y[5], sec.S(5) * s, kHalfPi);
            break;
        }
        case 5:
        case 6:
            // For round types the arrays hold no corners: X[0], Y[0] is the centre and X[1] the
            // radius, already in drawing units.
            list.add(X[0] + X[1] + 2 * L, Y[0] - X[1], 2 * X[1], kHalfPi);
            if (type == 6) {
                list.add(X[0] - X[1], Y[0] - X[1] - L, X[2], 0);
                list.add(X[0] + X[1] - X[2], Y[0] - X[1] - L, X[2], 0);
            }
            break;
        case 7:
            list.add(X[7], Y[7] - L - 2, std::fabs(X[7] - X[6]), 0);
            list.add(X[0], Y[0] + L, std::fabs(X[0] - X[1]), 0);
            list.add(X[9], (Y[9] + Y[10]) / 2, std::fabs(X[9] - X[4]), 0);
            list.add(X[2] + L + 2, Y[2], std::fabs(Y[2] - Y[1]), kHalfPi);
            list.add(X[6] + L + 2, Y[6], std::fabs(Y[6] - Y[5]), kHalfPi);
            list.add(std::min(X[7], X[0]) - L, Y[7], std::fabs(Y[6] - Y[0]), kHalfPi);
            break;
        case 8: {
            // The lower width S(5) is centred under the upper width S(4): with 10 and 6 at s = 1,
            // xb lies 2 to the right of X[0].
            const float xb = X[0] + (sec.S(4) - sec.S(5)) * s / 2;
            const float yb = Y[0] - sec.S(6) * s;
            // Each row of part widths takes the slot next to the section, which moves the overall
            // width one L further out. With L = 5, y1 is yb - 7 without the bottom row and yb - 12
            // with it, the row then lying at yb - 7.
            const bool bottomCell = sec.S(11) > 0.001f, topCell = sec.S(10) > 0.001f;
            const float y1 = yb - L - 2 - (bottomCell ? L : 0);
            const float y2 = Y[0] + L + (topCell ? L : 0);
            list.add(xb, y1, sec.S(5) * s, 0);
            list.add(X[0], y2, std::fabs(X[0] - X[1]), 0);
            list.add(xb + sec.S(5) * s + L + 2, yb, sec.S(8) * s, kHalfPi);
            list.add(X[1] + L + 2, Y[1] - sec.S(7) * s, sec.S(7) * s, kHalfPi);
            list.add(std::min(X[0], xb) - L, yb, sec.S(6) * s, kHalfPi);
            // Turning the edge's direction by a quarter gives its normal. The first line starts w
            // back along it and ends at the middle of its edge; the second starts at its edge.
            float phi = 0;
            Zisuhl(XH[1], YH[1], XH[0], YH[0], phi);
            phi -= kHalfPi;
            const float w = sec.S(9) * s;
            const float mx = (XH[0] + XH[1]) / 2, my = (YH[0] + YH[1]) / 2;
            list.add(mx - w * std::cos(phi), my - w * std::sin(phi), w, phi);
            Zisuhl(XH[2], YH[2], XH[3], YH[3], phi);
            phi -= kHalfPi;
            list.add((XH[2] + XH[3]) / 2, my, w, phi);
            if (bottomCell) {
                list.add(xb, y1 + L, sec.S(11) * s, 0);
                list.add(xb + (sec.S(5) - sec.S(11)) * s, y1 + L, sec.S(11) * s, 0);
            }
            if (topCell) {
                list.add(X[0], y2 - L, sec.S(10) * s, 0);
                list.add(X[1] - sec.S(10) * s, y2 - L, sec.S(10) * s, 0);
            }
            break;
        }
        case 9:
            // The circle's centre and radius come from XH and YH here, not from X and Y.
            list.add(XH[0] + XH[1] + 2 * L, YH[0] - XH[1], 2 * XH[1], kHalfPi);
            break;
        default:  // type 10 and anything else: no lines
            break;
    }

    // Lines that place the openings: first every y offset, then every z offset.
    if (openingCount > 0) {
        // k advances only for an offset that gets a line, so zero offsets leave no empty slot.
        int k = 0;
        for (int j = 1; j <= openingCount; ++j) {
            const float y = sec.O(j, 2);
            const float length = std::fabs(y) * s;
            if (length <= 0.00001f) continue;
            ++k;
            if (type == 2) {
                list.add(X[0] + (k * L + 2) * std::cos(theta + kHalfPi),
                         Y[0] + (k * L + 2) * std::sin(theta + kHalfPi), length, theta);
            } else {
                // A negative offset starts its own length to the left, so the line still runs to
                // the right and ends at X[0]: y = -2 at s = 10 runs from X[0] - 20 to X[0].
                const float x = y > 0 ? X[0] : X[0] - length;
                const float yy = type == 5 ? Y[0] + X[1] + k * L : line2StartY - k * L;
                list.add(x, yy, length, 0);
            }
        }
        k = 0;
        for (int j = 1; j <= openingCount; ++j) {
            const float z = sec.O(j, 3);
            const float length = std::fabs(z) * s;
            if (length <= 0.00001f) continue;
            ++k;
            if (type == 2) {
                // The start is moved down the side by the length, so the line, drawn back at theta
                // + kHalfPi, ends level with point 1.
                list.add(
                    X[0] + (k * L + 2) * std::cos(theta + kPi) + length * std::cos(theta - kHalfPi),
                    Y[0] + (k * L + 2) * std::sin(theta + kPi) + length * std::sin(theta - kHalfPi),
                    length, theta + kHalfPi);
            } else {
                // z counts downward while the line is drawn upward: z = 3 at s = 10 runs from Y[0]
                // - 30 to Y[0], z = -3 from Y[0] to Y[0] + 30.
                const float yy = z >= 0 ? Y[0] - length : Y[0];
                const float x = type == 5 ? X[0] - X[1] - k * L : line4StartX + k * L;
                list.add(x, yy, length, kHalfPi);
            }
        }
    }
    count = list.count;
}

// Takes 0-based indices, while the loops in OutlineByEdges count points from 1.
bool Same(const float* X, const float* Y, int i, int j) {
    return std::fabs(X[i] - X[j]) <= 0.0001f && std::fabs(Y[i] - Y[j]) <= 0.0001f;
}

// Edge r runs from point r to point r + 1. It is a joint if some point s coincides with point r
// and point s - 1 with point r + 1, meaning the path returns along it. In A B C D E F G E D A,
// edge D-E is drawn dashed and the later E-D is skipped.
void OutlineByEdges(const float* X, const float* Y, int n) {
    for (int r = 1; r <= n - 1; ++r) {
        int lineType = 1;
        bool skip = false;
        for (int s = 1; s <= n; ++s) {
            if (s == r || !Same(X, Y, s - 1, r - 1)) continue;
            // Point s = 1 has no point before it.
            const bool back = s > 1 && Same(X, Y, r, s - 2);
            // One shared point is not enough: a closing point also coincides with point 1 without
            // any edge being run twice.
            if (!back) continue;
            if (s > r) {
                lineType = 2;  // the outline comes back along this edge later
                break;
            }
            skip = true;  // already drawn, dashed, as the earlier edge
            break;
        }
        if (skip) continue;
        Mltype(lineType);
        Mmove(X[r - 1], Y[r - 1]);
        // Miplot is given the step from the current position, so Mmove must come first.
        Miplot(X[r] - X[r - 1], Y[r] - Y[r - 1]);
    }
    // Leaves the line type at 1, so a dashed joint does not affect what is plotted next.
    Mltype(1);
}

}  // namespace

void Prko1(const float* X, const float* Y, float* startX, float* startY, const float* XH,
           const float* YH, float* lengthsAngles, int section, int& count, int spacing,
           float scale) {
    DimensionLines(X, Y, startX, startY, XH, YH, lengthsAngles, section, count, spacing, scale,
                   false);
}

void Prkot(const float* X, const float* Y, float* startX, float* startY, const float* XH,
           const float* YH, float* lengthsAngles, int section, int& count, int spacing,
           float scale) {
    DimensionLines(X, Y, startX, startY, XH, YH, lengthsAngles, section, count, spacing, scale,
                   true);
}

// The size argument is ignored; n alone bounds the reading, and with n below 2 no edge is drawn.
void Prkr1(const float* X, const float* Y, int n, int /*size*/) { OutlineByEdges(X, Y, n); }

void Prkrp(const float* X, const float* Y, int n, int /*size*/) { OutlineByEdges(X, Y, n); }
