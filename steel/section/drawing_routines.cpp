// World-coordinate drawing for the section drawings and the column program's sketches, built on
// the plot metafile writer: the world window's scales are the writer's (metcom page words 9 and
// 10), and every page point comes from Mwtran so that drawings stay upright under a drawing angle.
#include "steel/section/drawing_routines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "steel/section/number_routines.h"

namespace {

constexpr float kPi = 3.1415927f;

// Page units per world unit. Both scales are read from metcom at each call and not kept, so a
// routine follows the window that is current when it runs.
float ScaleX() { return metcom.page[9]; }
float ScaleY() { return metcom.page[10]; }

// Each number goes on a line of its own, and four columns hold values from -999 to 9999.
void WriteI4(int value) { rt::write_line(metcom.unit, rt::format_one("(I4)", value)); }

const char kBlankFormat[] = "          ";

}  // namespace

void WorldMove(float x, float y) {
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    Mmove(px, py);
}

void WorldDraw(float x, float y) {
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    Mplot(px, py);
}

// A step is a difference of two points, so the window's origin drops out and the scale alone is
// enough: dx = 3 at a scale of 2 steps 6 page units.
void ScaledIncrementalMove(float dx, float dy) { Mimove(ScaleX() * dx, ScaleY() * dy); }
void ScaledIncrementalDraw(float dx, float dy) { Miplot(ScaleX() * dx, ScaleY() * dy); }

void Mwbox(int32_t pen, int32_t lineType, float x, float y, float w, float h, float angle) {
    Mpen(pen);
    Mltype(lineType);
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    // Only the anchor point goes through Mwtran; width and height are scaled each by its own axis,
    // and the angle is passed on as it is.
    Mbox(px, py, ScaleX() * w, ScaleY() * h, angle);
}

void Mwcirc(int32_t pen, int32_t lineType, float arc, float cx, float cy, float rx, float ry,
            float start, float sweep, float rotation) {
    Mpen(pen);
    Mltype(lineType);
    float px = 0, py = 0;
    Mwtran(cx, cy, px, py);
    // The radii are scaled separately, so a world circle becomes an ellipse where the two scales
    // differ.
    Mcirc(arc, px, py, ScaleX() * rx, ScaleY() * ry, start, sweep, rotation);
}

void Msetwi(float angle) {
    // The angle has to be stored before the unchanged character size is set again, since that
    // second call is what lets text follow the new angle.
    metcom.angle = angle;
    Mcsize(metcom.charWidth, metcom.charHeight, 0);
}

void Msetfa(int32_t value) {
    WriteI4(140);
    WriteI4(value);
}

void WriteMetafileRecord67() { WriteI4(67); }

void SetSectionColour(int32_t k) {
    // Direct drawing ends here and writes no record 140. Otherwise k is looked up at entry 100 +
    // k, for example 116 for colour 16.
    if (metcom.direct != 0) {
        Msetco(k);
        return;
    }
    int value = 0;
    Lmgpma(2, 100 + k, value);
    Msetfa(value);
}

void DrawAxisArrows(float x, float y, int32_t yFlag, int32_t zFlag) {
    Mpen(1);
    SetSectionColour(16);
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    const bool both = yFlag == 1 && zFlag == 1;
    // The y axis: a line to the right with its head and letter.
    Mmove(px, py);
    // The steps are in page units, so the arrow keeps its size at any window scale. From the start
    // point the pen goes to (7.5, 0), (4.5, 1), lifts to (4.5, -1), returns to the tip and lifts
    // to (4.5, -5) for the letter. An axis drawn alone is lettered X.
    if (yFlag == 1) {
        Miplot(7.5f, 0);
        Miplot(-3, 1);
        Mimove(0, -2);
        Miplot(3, 1);
        Mimove(-3, -5);
        Mcsize(1, 1, 0);
        Mcplot(both ? "Y" : "X", 1, 0, kBlankFormat, 0);
    }
    // The z axis: a line downwards with its head and letter.
    if (zFlag == 1) {
        // The first arrow may have moved the pen, so this one starts again from the page point.
        Mmove(px, py);
        Miplot(0, -7.5f);
        Miplot(-1, 3);
        Mimove(2, 0);
        Miplot(-1, -3);
        Mimove(2, 0);
        Mcplot(both ? "Z" : "X", 1, 0, kBlankFormat, 0);
    }
    // Colour 1 is set, not the colour from before the call; a caller drawing in another colour
    // must set it again.
    SetSectionColour(1);
}

void DrawCentroidMark(float ys, float zs) {
    SetSectionColour(16);
    float px = 0, py = 0;
    // Section z counts downwards and the drawing's y upwards, hence the minus sign. The circle and
    // letter below are sized in page units.
    Mwtran(ys, -zs, px, py);
    Mcirc(10, px, py, 1, 1, 0, 6.28f, 0);
    Mmove(px - 4, py + 1);
    Mcsize(2, 2, 0);
    Mcplot("s", 1, 0, kBlankFormat, 0);
    SetSectionColour(1);
}

// Length and direction are taken apart, the angle is added and the vector is put together again.
// dx and dy are copies, so a caller may pass the same variables for x and y.
void PolarOffset(float dx, float dy, float& x, float& y, float angle) {
    const float r = std::sqrt(dx * dx + dy * dy);
    float a = 0;
    if (Ird(dx) != 0) {
        a = std::atan(dy / dx) + angle;
        // The arctangent covers only the right half plane, so a vector to the left needs half a
        // turn more: (-1, 1) gives -45 degrees, then 135.
        if (dx < 0) a += kPi;
    } else {
        // With dx counted as zero the quotient is not formed; the sign of dy chooses a quarter
        // turn up or down.
        a = static_cast<float>(Ird(dy)) * kPi / 2 + angle;
    }
    x = r * std::cos(a);
    y = r * std::sin(a);
}

void SetDrawingWindow(float& xmin, float& xmax, float& ymin, float& ymax, int32_t mode) {
    // The extents are taken before any bound moves, so the mode 3 margin refers to the original
    // box. With x from 2 to 5 and y from 0 to 6, m is 6 and xmin becomes -2; mode 3 then adds 0.15
    // on both x sides.
    const float dx = xmax - xmin, dy = ymax - ymin;
    const float m = std::max(dx, dy);
    if (Ird(xmin) > 0) xmin = -m / 3;
    if (Ird(xmax) < 0) xmax = m / 3;
    if (Ird(ymin) > 0) ymin = -m / 3;
    if (Ird(ymax) < 0) ymax = m / 3;
    if (mode == 3) {
        xmin -= 0.05f * dx;
        xmax += 0.05f * dx;
        ymin -= 0.05f * dy;
        ymax += 0.05f * dy;
    }
    const float* p = metcom.page;
    Mwscal(xmin, xmax, ymin, ymax, p[11], p[12], p[13], p[14], 0);
}

void Mwmasl(const float* points, int32_t n, int32_t mode, float offset, float textHeight,
            int32_t format) {
    if (n < 1) return;
    const float r = offset;
    // The side comes from the sign of the offset alone; the sign of the text height given by the
    // caller is dropped.
    const float sg = r >= 0 ? 1.0f : -1.0f;
    const float s = std::fabs(textHeight);
    const float sx = ScaleX(), sy = ScaleY();
    auto px = [&](int i) { return points[2 * i]; };
    auto py = [&](int i) { return points[2 * i + 1]; };

    // 1. The box of the points.
    float xmin = 1e38f, xmax = -1e38f, ymin = 1e38f, ymax = -1e38f;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, px(i));
        xmax = std::max(xmax, px(i));
        ymin = std::min(ymin, py(i));
        ymax = std::max(ymax, py(i));
    }
    float bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    Mwtran(xmin, ymin, bx1, by1);
    Mwtran(xmax, ymax, bx2, by2);

    if (mode == 2) {
        // 2. One dimension per segment, ordered so that x (or, nearly vertical, y) increases.
        struct Segment {
            float x, y, theta, length;
        };
        std::vector<Segment> segments;
        for (int i = 0; i + 1 < n; ++i) {
            int a = i, b = i + 1;
            const float dxw = px(b) - px(a), dyw = py(b) - py(a);
            // Without this order a segment given from right to left would have its normal turned
            // over and its dimension on the other side of the chain.
            if (std::fabs(dxw) < 0.01f ? dyw < 0 : dxw < 0) std::swap(a, b);
            float xa = 0, ya = 0, xb = 0, yb = 0;
            Mwtran(px(a), py(a), xa, ya);
            Mwtran(px(b), py(b), xb, yb);
            const float theta = std::atan2(yb - ya, xb - xa);
            segments.push_back({xa, ya, theta, std::hypot(xb - xa, yb - ya)});
        }
        if (segments.empty()) return;
        bool collinear = true;
        for (const Segment& g : segments)
            collinear = collinear && std::fabs(g.theta - segments[0].theta) <= 0.001f;
        for (const Segment& g : segments) {
            const float c = std::cos(g.theta + metcom.angle), sn = std::sin(g.theta + metcom.angle);
            // Turns a page length back into the world number to be printed: with both scales 2 the
            // factor is 0.5, and a page length of 10 reads 5.
            const float factor = 1.0f / std::sqrt((c * sx) * (c * sx) + (sn * sy) * (sn * sy));
            // The base point moves by r along the segment's left normal: upwards for a horizontal
            // segment, to the left for a vertical one.
            const float bx = g.x - r * std::sin(g.theta), by = g.y + r * std::cos(g.theta);
            Mmasli(&g.length, 1, bx, by, g.theta, factor, 1, format, sg * s);
        }
        if (!collinear) {
            // Two overall dimensions: the box's width and height.
            const float w = bx2 - bx1, h = by2 - by1;
            // The overall dimensions lie one text height beyond the offset r: r = 5 and s = 2 give
            // 7, r = -5 gives -7.
            const float shift = r + sg * s;
            Mmasli(&w, 1, bx1, (r > 0 ? by2 : by1) + shift, 0, 1.0f / sx, 1, format, sg * s);
            Mmasli(&h, 1, (r > 0 ? bx2 : bx1) + shift, by1, kPi / 2, 1.0f / sy, 1, format, -sg * s);
            return;
        }
        // One overall dimension of the chain's length from its lower end, with end ticks.
        const float theta = segments[0].theta;
        int first = 0, last = n - 1;
        const float dxw = px(last) - px(first), dyw = py(last) - py(first);
        // The same ordering as for the segments, so that the start point fits the direction theta
        // taken from the first one.
        if (std::fabs(dxw) < 0.01f ? dyw < 0 : dxw < 0) std::swap(first, last);
        float xs = 0, ys = 0, xe = 0, ye = 0;
        Mwtran(px(first), py(first), xs, ys);
        Mwtran(px(last), py(last), xe, ye);
        const float total = std::hypot(xe - xs, ye - ys);
        const float shift = sg * s + r;
        const float bx = xs - shift * std::sin(theta), by = ys + shift * std::cos(theta);
        const float c = std::cos(theta + metcom.angle), sn = std::sin(theta + metcom.angle);
        const float factor = 1.0f / std::sqrt((c * sx) * (c * sx) + (sn * sy) * (sn * sy));
        Mmasli(&total, 1, bx, by, theta, factor, 1, format, sg * s);
        const float saved = metcom.angle;
        // The drawing angle is lent to the steps below so that they run along and across the
        // chain. With r = 5 and s = 2 the first tick goes from 7 back to 5, the pen moves the
        // total length, and the second tick returns to 7. The saved angle must be put back, or
        // later drawing would be turned.
        metcom.angle = theta;
        float tx = 0, ty = 0;
        Mtrwin(bx, by, tx, ty, theta);
        Mmove(tx, ty);
        Miplot(0, -sg * s);
        Mimove(total, 0);
        Miplot(0, sg * s);
        metcom.angle = saved;
        return;
    }
    if (mode != 0 && mode != 1) return;
    // 3. The distinct coordinates along the chain, sorted, as page coordinates.
    std::vector<float> values;
    // Values within 0.01 of one already kept are dropped: 0, 0.005, 3, 0 leaves 0 and 3. At most
    // 31 are kept, which makes 30 dimensions; further points are ignored.
    for (int i = 0; i < n && values.size() < 31; ++i) {
        const float v = mode == 0 ? px(i) : py(i);
        bool seen = false;
        for (float u : values) seen = seen || std::fabs(u - v) <= 0.01f;
        if (!seen) values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    std::vector<float> pages;
    for (float v : values) {
        float xp = 0, yp = 0;
        // The other coordinate is held at the box's minimum, so the page values differ only along
        // the measured axis.
        Mwtran(mode == 0 ? v : xmin, mode == 0 ? ymin : v, xp, yp);
        pages.push_back(mode == 0 ? xp : yp);
    }
    std::vector<float> lengths;
    for (std::size_t i = 1; i < pages.size(); ++i) lengths.push_back(pages[i] - pages[i - 1]);
    // Points that share one coordinate leave nothing to measure.
    if (lengths.empty()) return;
    const int count = static_cast<int>(lengths.size());
    if (mode == 0) {
        const float by = (r > 0 ? by2 : by1) + r;
        Mmasli(lengths.data(), count, bx1, by, 0, 1.0f / sx, 1, format, sg * s);
    } else {
        // A positive offset counts from the right edge of the box, any other from the left. The
        // text height changes sign because the left normal of an upward line points away from the
        // positive side.
        const float bx = (r > 0 ? bx2 : bx1) + r;
        Mmasli(lengths.data(), count, bx, by1, kPi / 2, 1.0f / sy, 1, format, -sg * s);
    }
}
