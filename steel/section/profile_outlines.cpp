// Rolled-profile outlines. Every shape but the circular hollow section starts with an absolute
// move to the reference point, turns the writer's drawing angle to -rotation and traces the
// outline with scaled relative steps (a "gap" step is a move over a fillet that is drawn later as
// an arc); then the drawing angle goes back to 0 and the fillets are drawn as arcs whose centres
// are turned by -rotation about the reference point.
#include "steel/section/profile_outlines.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <string_view>

#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/metcom.h"
#include "steel/section/drawing_routines.h"
#include "steel/section/number_routines.h"
#include "steel/section/quer_vmx.h"
#include "steel/section/drawing_window.h"
#include "runtime/format.h"
#include "runtime/fixed_text.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Relative tracing of an outline in profile coordinates from the reference point.
class Tracer {
public:
    // The pen starts on the reference point, which is the origin of the profile coordinates, so x_
    // and y_ start at 0. The drawing angle set here belongs to the writer and outlives the object,
    // so each outline calls finish() before its fillets.
    Tracer(float px, float py, float rotation) {
        Mmove(px, py);
        Msetwi(-rotation);
    }
    void from(float x, float y) { gap(x, y); }
    // Sends only the difference from the last point, so a corner is given in plain profile
    // coordinates and the writer does the scaling and turning. The stored point must follow every
    // step, or all later corners shift.
    void to(float x, float y) {
        ScaledIncrementalDraw(x - x_, y - y_);
        x_ = x;
        y_ = y;
    }
    void gap(float x, float y) {
        ScaledIncrementalMove(x - x_, y - y_);
        x_ = x;
        y_ = y;
    }
    static void finish() { Msetwi(0); }

private:
    float x_ = 0, y_ = 0;
};

// A fillet arc of radius r about the profile point (cx, cy).
void Fillet(float px, float py, float rotation, float cx, float cy, float r, float start,
            float sweep) {
    // The centre is scaled first and turned afterwards, because the scales belong to the profile's
    // own axes. The radius uses the horizontal scale alone, so the arcs meet the traced lines when
    // both scales are equal.
    const float sx = metcom.page[9], sy = metcom.page[10];
    float dx = 0, dy = 0;
    PolarOffset(cx * sx, cy * sy, dx, dy, -rotation);
    // The fillet carries the rotation itself, in its centre and its start angle; the sweep does
    // not depend on it.
    Mcirc(4, px + dx, py + dy, r * sx, r * sx, start - rotation, sweep, 0);
}

}  // namespace

// Unpacks the library values: v[i] is value i + 1 of the profile record. The two slopes are stored
// in percent, so 14 becomes 0.14.
void ProfileDimensions(const float* v, int32_t shape, ProfileDims& d) {
    d.ys = v[10];
    d.zs = v[11];
    d.b = v[12];
    d.h = v[13];
    d.s = v[14];
    d.t = v[15];
    d.r1 = v[16];
    d.r2 = v[17];
    d.r3 = v[18];
    d.fs = v[19] / 100;
    d.ws = v[20] / 100;
    d.bo = d.b;
    d.zr = d.zs;
    // For a T section zs is measured down from the top of the flange, while zr is the height above
    // the lower edge: h = 100 and zs = 20 give zr = 80.
    if (shape == kShapeT) d.zr = d.h - d.zs;
    // A Z section's flanges point to opposite sides and share the web, so its overall width is 2b
    // - s. With b = 50 and s = 5, bo is 95 and the web axis lies at ys = 47.5, its middle.
    if (shape == kShapeZ) {
        d.ys = d.b - d.s / 2;
        d.bo = 2 * (d.b - d.s / 2);
    }
}

// Works out the points where the fillets touch the straight edges, once for a quarter of the
// section, and mirrors them by sign. The reference point is the centre of the section.
void DrawIOutline(float b, float h, float s, float t, float r1, float r2, float fs, float px,
                  float py, float rotation) {
    const float phi = std::atan(fs);
    // k switches the toe rounding off for parallel flanges: tt and yt then equal t, xt is 0, and
    // the gap steps at the toes have no length.
    const float k = Ird(fs) == 1 ? 1.0f : 0.0f;
    // The nominal thickness t holds at a quarter of the width from the flange edge, so the sloped
    // face is thinner at the edge itself: b = 200, t = 15, fs = 0.14 give 15 - 7 = 8.
    const float tT = t - fs * b / 4;
    const float o = (b - s) / 2;
    // xr is the distance from the flange edge to the point where the root fillet touches the
    // flange. tr is the flange thickness there, and yr the depth at which the same fillet runs
    // into the web. For fs = 0 these become (b - s) / 2 - r1, t and t + r1.
    const float xr = o - (1 - std::sin(phi)) * r1;
    // The toe arc turns through 90 degrees less the slope angle, so it touches the edge r2 times
    // the tangent of half that angle before the corner.
    const float tt = tT - k * std::tan((kPi / 2 - phi) / 2) * r2;
    const float xt = k * (1 - std::sin(phi)) * r2;
    const float yt = k * std::cos(phi) * r2 + tt;
    const float tr = std::tan(phi) * xr + tT;
    const float yr = std::cos(phi) * r1 + tr;
    Tracer g(px, py, rotation);
    // Runs up the left face of the web and then clockwise. The trace ends at the lower left root
    // fillet, whose arc closes the outline.
    g.from(-s / 2, yr - h / 2);
    g.to(-s / 2, h / 2 - yr);
    g.gap(-s / 2 - (1 - std::sin(phi)) * r1, h / 2 - tr);
    g.to(-b / 2 + xt, h / 2 - yt);
    g.gap(-b / 2, h / 2 - tt);
    g.to(-b / 2, h / 2);
    g.to(b / 2, h / 2);
    g.to(b / 2, h / 2 - tt);
    g.gap(b / 2 - xt, h / 2 - yt);
    g.to(b / 2 - xr, h / 2 - tr);
    g.gap(s / 2, h / 2 - yr);
    g.to(s / 2, yr - h / 2);
    g.gap(b / 2 - xr, tr - h / 2);
    g.to(b / 2 - xt, yt - h / 2);
    g.gap(b / 2, tt - h / 2);
    g.to(b / 2, -h / 2);
    g.to(-b / 2, -h / 2);
    g.to(-b / 2, tt - h / 2);
    g.gap(-b / 2 + xt, yt - h / 2);
    g.to(-b / 2 + xr, tr - h / 2);
    Tracer::finish();
    // Every fillet joins a vertical edge to a sloped one, so all arcs sweep 90 degrees less the
    // slope angle. At 14 percent that is about 82 degrees, and the upper right toe arc runs from
    // about 278 to 360 degrees.
    const float sweep = kPi / 2 - phi;
    if (k == 1) {
        const float cx = b / 2 - r2, cy = h / 2 - tt;
        Fillet(px, py, rotation, cx, cy, r2, kTwoPi - sweep, sweep);
        Fillet(px, py, rotation, -cx, cy, r2, kPi, sweep);
        Fillet(px, py, rotation, -cx, -cy, r2, kPi / 2 + phi, sweep);
        Fillet(px, py, rotation, cx, -cy, r2, 0, sweep);
    }
    const float cx = s / 2 + r1, cy = h / 2 - yr;
    Fillet(px, py, rotation, cx, cy, r1, kPi / 2 + phi, sweep);
    Fillet(px, py, rotation, -cx, cy, r1, 0, sweep);
    Fillet(px, py, rotation, -cx, -cy, r1, 3 * kPi / 2 + phi, sweep);
    Fillet(px, py, rotation, cx, -cy, r1, kPi, sweep);
}

void DrawChannelOutline(float ys, float b, float h, float s, float t, float r1, float r2, float b1,
                        float fs, float px, float py, float rotation) {
    const float phi = std::atan(fs);
    // Here t is measured at the distance b1 from the flange edge, not at a quarter of the width.
    const float tT = t - fs * b1;
    const float o = b - s;
    const float xr = o - (1 - std::sin(phi)) * r1;
    // The toe rounding is applied for parallel flanges too: with fs = 0 the straight part of the
    // edge ends at t - r2.
    const float tt = tT - std::tan((kPi / 2 - phi) / 2) * r2;
    const float xt = (1 - std::sin(phi)) * r2;
    const float yt = std::cos(phi) * r2 + tt;
    const float tr = std::tan(phi) * xr + tT;
    const float yr = std::cos(phi) * r1 + tr;
    Tracer g(px, py, rotation);
    g.from(b - ys, h / 2);
    g.to(-ys, h / 2);
    g.to(-ys, -h / 2);
    g.to(b - ys, -h / 2);
    g.to(b - ys, tt - h / 2);
    g.gap(b - ys - xt, yt - h / 2);
    g.to(b - ys - xr, tr - h / 2);
    g.gap(s - ys, yr - h / 2);
    g.to(s - ys, h / 2 - yr);
    g.gap(b - ys - xr, h / 2 - tr);
    g.to(b - ys - xt, h / 2 - yt);
    g.gap(b - ys, h / 2 - tt);
    g.to(b - ys, h / 2);
    Tracer::finish();
    const float sweep = kPi / 2 - phi;
    Fillet(px, py, rotation, b - ys - r2, h / 2 - tt, r2, kTwoPi - sweep, sweep);
    Fillet(px, py, rotation, b - ys - r2, -(h / 2 - tt), r2, 0, sweep);
    Fillet(px, py, rotation, s + r1 - ys, h / 2 - yr, r1, kPi / 2 + phi, sweep);
    Fillet(px, py, rotation, s + r1 - ys, -(h / 2 - yr), r1, kPi, sweep);
}

// Both legs have the thickness s and parallel faces; the slope is not used. The outer corner lies
// at (-ys, -zs), so adding ys and zs to a point gives its distances from the two outer faces.
void DrawAngleOutline(float ys, float zs, float b, float h, float s, float r1, float r2,
                      float /*fs*/, float px, float py, float rotation) {
    Tracer g(px, py, rotation);
    g.from(-ys, -zs);
    g.to(-ys, h - zs);
    g.to(s - r2 - ys, h - zs);
    g.gap(s - ys, h - zs - r2);
    g.to(s - ys, s + r1 - zs);
    g.gap(s + r1 - ys, s - zs);
    g.to(b - r2 - ys, s - zs);
    g.gap(b - ys, s - r2 - zs);
    g.to(b - ys, -zs);
    g.to(-ys, -zs);
    Tracer::finish();
    Fillet(px, py, rotation, s - r2 - ys, h - zs - r2, r2, 0, kPi / 2);
    Fillet(px, py, rotation, s + r1 - ys, s + r1 - zs, r1, kPi, kPi / 2);
    Fillet(px, py, rotation, b - r2 - ys, s - r2 - zs, r2, 0, kPi / 2);
}

// No rotation is needed for two concentric circles. d = 100 and s = 5 give radii of 50 and 45
// before scaling.
void DrawTubeOutline(float d, float s, float px, float py) {
    const float sx = metcom.page[9];
    Mcirc(4, px, py, d / 2 * sx, d / 2 * sx, 0, kTwoPi, 0);
    Mcirc(4, px, py, (d / 2 - s) * sx, (d / 2 - s) * sx, 0, kTwoPi, 0);
}

// The wall thickness is not passed in: it follows as r2 - r1, because the inner and outer corner
// arcs share their centres. r2 = 15 and r1 = 10 make a wall of 5.
void DrawBoxOutline(float b, float h, float r1, float r2, float px, float py, float rotation) {
    Tracer g(px, py, rotation);
    // The outer outline.
    g.from(r2 - b / 2, h / 2);
    g.to(b / 2 - r2, h / 2);
    g.gap(b / 2, h / 2 - r2);
    g.to(b / 2, r2 - h / 2);
    g.gap(b / 2 - r2, -h / 2);
    g.to(r2 - b / 2, -h / 2);
    g.gap(-b / 2, r2 - h / 2);
    g.to(-b / 2, h / 2 - r2);
    // The inner outline, r2 - r1 inside.
    g.gap(r2 - b / 2, h / 2 - r2 + r1);
    // The inner lines stop at the same distance r2 from the outer corner as the outer ones, since
    // both run between the shared arc centres.
    g.to(b / 2 - r2, h / 2 - r2 + r1);
    g.gap(b / 2 - r2 + r1, h / 2 - r2);
    g.to(b / 2 - r2 + r1, r2 - h / 2);
    g.gap(b / 2 - r2, r2 - r1 - h / 2);
    g.to(r2 - b / 2, r2 - r1 - h / 2);
    g.gap(r2 - r1 - b / 2, r2 - h / 2);
    g.to(r2 - r1 - b / 2, h / 2 - r2);
    Tracer::finish();
    // The corners are taken anticlockwise from the upper right, so corner i starts its quarter
    // arcs at i times 90 degrees.
    const float sgnx[4] = {1, -1, -1, 1}, sgny[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        const float cx = sgnx[i] * (b / 2 - r2), cy = sgny[i] * (h / 2 - r2);
        const float start = static_cast<float>(i) * kPi / 2;
        Fillet(px, py, rotation, cx, cy, r1, start, kPi / 2);
        Fillet(px, py, rotation, cx, cy, r2, start, kPi / 2);
    }
}

// The reference point lies zs below the top of the flange, so heights are zs minus a depth. Flange
// and web may both be tapered, which moves the root corner away from s / 2 and t.
void DrawTOutline(float zs, float b, float h, float s, float t, float r1, float r2, float r3,
                  float fs, float ws, float px, float py, float rotation) {
    const float phf = std::atan(fs), phw = std::atan(ws);
    const float k = Ird(fs) == 1 ? 1.0f : 0.0f;
    // Half the sweep of the root fillet. tan(beta) * r1 is therefore the distance from the root
    // corner, where the two faces would meet, to either end of the arc.
    const float beta = (kPi / 2 - phf - phw) / 2;
    const float tT = t - fs * b / 4;
    const float tt = tT - k * std::tan((kPi / 2 - phf) / 2) * r2;
    const float xt = k * (1 - std::sin(phf)) * r2;
    const float yt = k * std::cos(phf) * r2 + tt;
    float n = 0, w = 0;
    // A sloped web with a sloped flange; a parallel flange leaves the web construction out, as it
    // would divide by sin(atan(fs)) = 0.
    if (Ird(ws) == 1 && Ird(fs) != 0) {
        // Finds the root corner as n below the depth t and w outside s / 2. The flange has
        // thickness t at b / 4 and the web thickness s at half height, with the sines taken as the
        // slopes. For b = h = 100, s = t = 11 and both slopes 0.02, m is 19.5, n about 0.37 and w
        // about 0.77.
        const float m = b / 4 - s / 2;
        n = (std::sin(phw) * (h / 2 - t) - m) / (std::sin(phw) - 1 / std::sin(phf));
        w = m - n / std::sin(phf);
    }
    // From the root corner the fillet reaches outwards along the flange to xr and tr, and down the
    // web to xw and yw. xr and xw are counted from the flange edge, depths from the top.
    const float xr = b / 2 - s / 2 - w - std::cos(phf) * std::tan(beta) * r1;
    const float tr = xr * fs + tT;
    const float xw = b / 2 - (s / 2 + w - std::sin(phw) * std::tan(beta) * r1);
    float yw = std::cos(phw) * std::tan(beta) * r1 + t + n;
    if (Ird(fs) == 1 && Ird(ws) == 0) yw = std::cos(phf) * r1 + tr;
    // The web thins from s at half height to the toe, and r3 rounds its end. tw is half the flat
    // part of that end; yw2 is a half width and xw2 a height above the toe, where the rounding
    // meets the web face.
    const float tw = s / 2 - (h / 2) * ws - std::tan((kPi / 2 - phw) / 2) * r3;
    const float xw2 = (1 - std::sin(phw)) * r3;
    const float yw2 = std::cos(phw) * r3 + tw;
    Tracer g(px, py, rotation);
    g.from(-b / 2, zs);
    g.to(b / 2, zs);
    g.to(b / 2, zs - tt);
    g.gap(b / 2 - xt, zs - yt);
    g.to(b / 2 - xr, zs - tr);
    g.gap(b / 2 - xw, zs - yw);
    g.to(yw2, zs - h + xw2);
    g.gap(tw, zs - h);
    g.to(-tw, zs - h);
    g.gap(-yw2, zs - h + xw2);
    g.to(xw - b / 2, zs - yw);
    g.gap(xr - b / 2, zs - tr);
    g.to(xt - b / 2, zs - yt);
    g.gap(-b / 2, zs - tt);
    g.to(-b / 2, zs);
    Tracer::finish();
    // Web-toe fillets.
    const float sweepW = kPi / 2 - phw;
    Fillet(px, py, rotation, -tw, zs - h + r3, r3, kPi + phw, sweepW);
    Fillet(px, py, rotation, tw, zs - h + r3, r3, 3 * kPi / 2, sweepW);
    // Flange-toe fillets.
    if (k == 1) {
        const float sweepF = kPi / 2 - phf;
        Fillet(px, py, rotation, -(b / 2 - r2), zs - tt, r2, kPi, sweepF);
        Fillet(px, py, rotation, b / 2 - r2, zs - tt, r2, 3 * kPi / 2 + phf, sweepF);
    }
    // Root fillets, mirrored about the web.
    const float sx = metcom.page[9], sy = metcom.page[10];
    // (p, q) is the centre of the right root fillet, reached from the arc's end on the flange by
    // going r1 along the normal of the sloped face. It is scaled before the call because
    // MirrorFilletArcs works on the page.
    const float p = std::sin(phf) * r1 + b / 2 - xr;
    const float q = zs - tr - std::cos(phf) * r1;
    const float sweepR = kPi / 2 - phf - phw;
    MirrorFilletArcs(p * sx, q * sy, -1, rotation, px, py, r1 * sx, phw, sweepR / 2, 1,
                     kPi / 2 + phf);
}

// The reference point is the middle of the web. The upper flange points left and the lower one
// right, so each point has a partner with both signs reversed, and opposite arcs start 180 degrees
// apart.
void DrawZOutline(float b, float h, float s, float t, float r1, float r2, float px, float py,
                  float rotation) {
    Tracer g(px, py, rotation);
    g.from(-s / 2, -h / 2);
    g.to(-s / 2, h / 2 - r1 - t);
    g.gap(-s / 2 - r1, h / 2 - t);
    g.to(s / 2 + r2 - b, h / 2 - t);
    g.gap(s / 2 - b, h / 2 - t + r2);
    g.to(s / 2 - b, h / 2);
    g.to(s / 2, h / 2);
    g.to(s / 2, r1 + t - h / 2);
    g.gap(s / 2 + r1, t - h / 2);
    g.to(b - s / 2 - r2, t - h / 2);
    g.gap(b - s / 2, t - r2 - h / 2);
    g.to(b - s / 2, -h / 2);
    g.to(-s / 2, -h / 2);
    Tracer::finish();
    Fillet(px, py, rotation, -(s / 2 + r1), h / 2 - t - r1, r1, 0, kPi / 2);
    Fillet(px, py, rotation, s / 2 + r1, -(h / 2 - t - r1), r1, kPi, kPi / 2);
    Fillet(px, py, rotation, -(b - s / 2 - r2), h / 2 - t + r2, r2, kPi, kPi / 2);
    Fillet(px, py, rotation, b - s / 2 - r2, -(h / 2 - t + r2), r2, 0, kPi / 2);
}

// Some fields change meaning with the shape: r3 is the channel's distance b1 but the T section's
// web-toe radius, and b is the tube's diameter. An unknown shape draws nothing.
void DrawProfileOutline(int32_t shape, const ProfileDims& d, float px, float py, float rotation) {
    switch (shape) {
        case kShapeI:
            DrawIOutline(d.b, d.h, d.s, d.t, d.r1, d.r2, d.fs, px, py, rotation);
            break;
        case kShapeChannel:
            DrawChannelOutline(d.ys, d.b, d.h, d.s, d.t, d.r1, d.r2, d.r3, d.fs, px, py, rotation);
            break;
        case kShapeAngle:
            DrawAngleOutline(d.ys, d.zs, d.b, d.h, d.s, d.r1, d.r2, d.fs, px, py, rotation);
            break;
        case kShapeTube:
            DrawTubeOutline(d.b, d.s, px, py);
            break;
        case kShapeBox:
            DrawBoxOutline(d.b, d.h, d.r1, d.r2, px, py, rotation);
            break;
        case kShapeT:
            DrawTOutline(d.zs, d.b, d.h, d.s, d.t, d.r1, d.r2, d.r3, d.fs, d.ws, px, py, rotation);
            break;
        case kShapeZ:
            DrawZOutline(d.b, d.h, d.s, d.t, d.r1, d.r2, px, py, rotation);
            break;
        default:
            break;
    }
}

// Gives the direction of a fillet centre and the start angle of its arc. The ratio's sign is
// dropped, as the quadrant decides the side; any quadrant outside 1 to 4 leaves both results
// unchanged.
void FilletArcAngles(int32_t mirror, int32_t quadrant, float ratio, float pi, float sweep,
                     float& direction, float& start, int32_t sign, int32_t count) {
    const float a = std::fabs(std::atan(ratio));
    const float m = static_cast<float>(mirror);
    // With sign 1 and count 2, the directions of quadrants 1 and 4 flip to the left side, while
    // the start angles stay. For ratio 1, quadrant 4 gives 225 degrees instead of -45.
    const bool left = sign == 1 && count == 2;
    switch (quadrant) {
        case 1:
            direction = left ? pi - a : a;
            start = 2 * pi - m * pi - sweep;
            break;
        case 2:
            direction = pi - a;
            start = pi - m * pi;
            break;
        case 3:
            direction = pi + a;
            start = pi + m * pi - sweep;
            break;
        case 4:
            direction = left ? pi + a : -a;
            start = m * pi;
            break;
        default:
            break;
    }
}

// Draws two equal arcs whose centres lie at the same distance from (px, py). With sign1 = -1 and
// sign2 = 1 the centres are (-p, q) and (p, q) before the rotation. p must be greater than 0,
// since the angle comes from atan(q / p), which cannot tell left from right.
void MirrorFilletArcs(float p, float q, float sign1, float rotation, float px, float py,
                      float radius, float start1, float halfSweep, float sign2, float start2) {
    const float dist = std::sqrt(p * p + q * q);
    const float a = std::atan(q / p);
    const float d1 = kPi + sign1 * a - rotation, d2 = sign2 * a - rotation;
    Mcirc(4, px + dist * std::cos(d1), py + dist * std::sin(d1), radius, radius, start1 - rotation,
          2 * halfSweep, 0);
    Mcirc(4, px + dist * std::cos(d2), py + dist * std::sin(d2), radius, radius, start2 - rotation,
          2 * halfSweep, 0);
}

// (x, y) is the start of the measured length in world coordinates, whereas dx and dy shift the
// dimension line on the page and do not grow with the scale.
void DimensionLabel(float value, float x, float y, float dx, float dy, int32_t direction,
                    int32_t labelLength, const char* label) {
    float px = 0, py = 0;
    Mwtran(x, y, px, py);
    px += dx;
    py += dy;
    // The horizontal scale serves vertical dimensions too, so their length fits the drawing when
    // both scales are equal.
    const float length = std::abs(value) * metcom.page[9];
    const float angle = direction == 0 ? 0.0f : 1.5707964f;
    Mmasli(&length, 1, px, py, angle, 1.0f, 0, 1, 0);
    // At most three characters are printed, and label must hold at least n of them, because the
    // view below is built from n and not from a terminator.
    const int n = std::clamp(labelLength, 1, 3);
    Mcsize(1.5f, 1.5f, 0);
    // The label beside the middle of the line: below a horizontal one, left of a vertical one.
    if (direction == 0)
        Mmove(px + length / 2 - 3.81f * static_cast<float>(n) / 2, py - 5);
    else
        Mmove(px - 4 - 3.81f * static_cast<float>(n), py + length / 2);
    Mcplot(std::string_view(label, static_cast<std::size_t>(n)), n, 0, "", 0);
}

// Writes the outline as closed point loops for shape 0, a plain b by t rectangle, and the library
// shapes 1 to 7. An unknown shape leaves count at 0.
void Pr_koor(int32_t shape, const float* record, float x0, float y0, float rotation,
             int32_t maxPoints, float* coordinates, int32_t& count, float b, float t) {
    count = 0;
    const int32_t room = std::max(maxPoints, 0);
    // Every pair is preset to the reference point, so those beyond count hold a defined position.
    // The array needs room for 2 * maxPoints values.
    for (int32_t i = 0; i < room; ++i) coordinates[2 * i] = x0, coordinates[2 * i + 1] = y0;
    ProfileDims d;
    if (shape >= 1 && shape <= 7) ProfileDimensions(record, shape, d);
    using Loop = std::vector<std::pair<float, float>>;
    std::vector<Loop> loops;
    // Adds three points inside a quarter arc, anticlockwise from fromDeg. The two ends of the arc
    // are left to the caller.
    auto arc = [](Loop& l, float cx, float cy, float r, float fromDeg) {
        for (float a : {22.5f, 45.0f, 67.5f}) {
            const float rad = (fromDeg + a) * 3.1415927f / 180;
            l.push_back({cx + r * std::cos(rad), cy + r * std::sin(rad)});
        }
    };
    const float tT = d.t - d.fs * d.b / 4;
    switch (shape) {
        case 0:
            loops.push_back({{-b / 2, -t / 2}, {b / 2, -t / 2}, {b / 2, t / 2}, {-b / 2, t / 2}});
            break;
        case 1: {
            const float hb = d.b / 2, hh = d.h / 2, hs = d.s / 2, r = d.r1;
            // Each root fillet becomes a straight cut between its two ends, and the toes stay
            // sharp. tr is the flange thickness at the distance r from the web face.
            const float tr = tT + d.fs * (hb - hs - r);
            loops.push_back({{-hb, -hh},
                             {hb, -hh},
                             {hb, -hh + tT},
                             {hs + r, -hh + tr},
                             {hs, -hh + tr + r},
                             {hs, hh - tr - r},
                             {hs + r, hh - tr},
                             {hb, hh - tT},
                             {hb, hh},
                             {-hb, hh},
                             {-hb, hh - tT},
                             {-hs - r, hh - tr},
                             {-hs, hh - tr - r},
                             {-hs, -hh + tr + r},
                             {-hs - r, -hh + tr},
                             {-hb, -hh + tT}});
            break;
        }
        case 2: {
            const float ys = d.ys, hh = d.h / 2, r = d.r1;
            const float tt = d.t - d.fs * d.r3, tr = tt + d.fs * (d.b - d.s - r);
            loops.push_back({{-ys, -hh},
                             {d.b - ys, -hh},
                             {d.b - ys, -hh + tt},
                             {d.s - ys + r, -hh + tr},
                             {d.s - ys, -hh + tr + r},
                             {d.s - ys, hh - tr - r},
                             {d.s - ys + r, hh - tr},
                             {d.b - ys, hh - tt},
                             {d.b - ys, hh},
                             {-ys, hh}});
            break;
        }
        case 3: {
            const float ys = d.ys, zs = d.zs, s = d.s, r1 = d.r1, r2 = d.r2;
            // The positions in this list matter: three corners, three arc points and two more
            // corners come before the root fillet, so its points are entries 8 to 10, the range
            // reversed below.
            Loop l{{-ys, -zs}, {d.b - ys, -zs}, {d.b - ys, s - r2 - zs}};
            arc(l, d.b - r2 - ys, s - r2 - zs, r2, 0);
            l.push_back({d.b - r2 - ys, s - zs});
            l.push_back({s + r1 - ys, s - zs});
            arc(l, s + r1 - ys, s + r1 - zs, r1, 180);
            l.push_back({s - ys, s + r1 - zs});
            l.push_back({s - ys, d.h - zs - r2});
            arc(l, s - r2 - ys, d.h - zs - r2, r2, 0);
            l.push_back({s - r2 - ys, d.h - zs});
            l.push_back({-ys, d.h - zs});
            // The root fillet's points run from the horizontal leg up to the vertical one.
            std::reverse(l.begin() + 8, l.begin() + 11);
            loops.push_back(l);
            break;
        }
        case 4:
            // Outer circle first, then the inner one, each with a point every 15 degrees.
            for (float r : {d.b / 2, d.b / 2 - d.s}) {
                Loop l;
                for (int k = 0; k < 24; ++k) {
                    const float a = static_cast<float>(k) * 15 * 3.1415927f / 180;
                    l.push_back({r * std::cos(a), r * std::sin(a)});
                }
                loops.push_back(l);
            }
            break;
        case 5: {
            // The corners are sharp here, and the walls come from s at the sides and t at top and
            // bottom, not from the radii.
            const float hb = d.b / 2, hh = d.h / 2, s = d.s, tw = d.t;
            loops.push_back({{-hb, -hh}, {hb, -hh}, {hb, hh}, {-hb, hh}});
            loops.push_back(
                {{-hb + s, -hh + tw}, {hb - s, -hh + tw}, {hb - s, hh - tw}, {-hb + s, hh - tw}});
            break;
        }
        case 6: {
            const float hb = d.b / 2, hs = d.s / 2, zs = d.zs;
            // The flange tapers from t at the web to tT at its edges; the web taper and the
            // fillets are left out.
            loops.push_back({{-hb, zs},
                             {hb, zs},
                             {hb, zs - tT},
                             {hs, zs - d.t},
                             {hs, zs - d.h},
                             {-hs, zs - d.h},
                             {-hs, zs - d.t},
                             {-hb, zs - tT}});
            break;
        }
        case 7: {
            const float hh = d.h / 2, hs = d.s / 2;
            loops.push_back({{-hs, -hh},
                             {d.b - hs, -hh},
                             {d.b - hs, -hh + d.t},
                             {hs, -hh + d.t},
                             {hs, hh},
                             {hs - d.b, hh},
                             {hs - d.b, hh - d.t},
                             {-hs, hh - d.t}});
            break;
        }
        default:
            return;
    }
    // Points beyond the room are dropped without a sign, so a count equal to maxPoints can mean a
    // cut-off outline. The rotation is passed on with its own sign, not negated as in Fillet.
    auto add = [&](float dx, float dy) {
        if (count >= room) return;
        float ox = 0, oy = 0;
        PolarOffset(dx, dy, ox, oy, rotation);
        coordinates[2 * count] = x0 + ox;
        coordinates[2 * count + 1] = y0 + oy;
        ++count;
    };
    for (const Loop& l : loops) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            add(l[i].first, l[i].second);
            if (shape == 4) continue;
            const auto& n = l[(i + 1) % l.size()];
            add((l[i].first + n.first) / 2, (l[i].second + n.second) / 2);
        }
        // Repeating the first point closes the loop. A second loop follows directly: a box has its
        // outer outline in points 1 to 9 and the inner one in 10 to 18.
        add(l[0].first, l[0].second);
    }
}

// Shows one profile of the table: its values as text and its outline with the main dimensions.
// Pr_tmp must run first, as everything below reads the shared vmx::profil.
void Pr_help(const char* /*fileName*/, int32_t record, int32_t unit, const char* textFile) {
    Pr_tmp(unit, 2, record);
    const Profil& pr = vmx::profil;
    rdmsk(textFile, 9);
    // The lines of the text file serve as format strings, so wording and number layout come from
    // that file.
    auto line = [](int k) {
        char text[80];
        msktxt(text, k);
        return std::string(text, 80);
    };
    auto show = [](int row, const std::string& text) {
        const std::string t = rt::fixed(text, 78);
        Lmprin(0, 7, 2, row, 78, t.c_str(), 0);
    };
    std::string text;
    rt::format_text(line(1), {std::string(pr.name, 16)}, text);
    show(4, text);
    // Values 10 to 21 that are not 0: the principal-axis angle in degrees, lengths in mm, the
    // slopes as integers.
    int row = 8;
    for (int v = 10; v <= 21; ++v) {
        const float x = pr.value(v);
        // A zero value is skipped without using up a screen row, so the list has no holes and ends
        // at row 19 at the latest.
        if (std::abs(x) < 1e-35f) continue;
        const int k = v == 19 && pr.shape() == 2 ? 14 : v - 8;
        text.clear();
        if (v == 10) {
            const float d = pr.value(6) - pr.value(5);
            // Half the arctangent of 2x / d; a difference of 2 with x = 1 gives 22.5 degrees.
            // Equal values 5 and 6 would divide by zero, and 45 degrees is the limit there.
            const float angle = d == 0 ? 45.0f : std::atan(2 * x / d) / 2 * 180 / 3.1415927f;
            rt::format_text(line(k), {angle}, text);
        } else if (v <= 19) {
            rt::format_text(line(k), {x * 1000}, text);
        } else {
            rt::format_text(line(k), {static_cast<int>(std::lround(x))}, text);
        }
        show(row++, text);
    }
    // The outline on the right half of the screen, its reference point on the axes.
    ProfileDims d;
    ProfileDimensions(pr.values, pr.shape(), d);
    Winini(40, 1, 2, 3, 0);
    int32_t drawUnit = 0;
    // The box uses bo rather than b, so that both flanges of a Z section fit. Without any extent
    // the text stays on the screen and the drawing is left out.
    Fenster("", 0, drawUnit, 0, 0, d.bo, 0, d.h);
    if (drawUnit == -1) return;
    float xmin = 0, xmax = d.bo, ymin = 0, ymax = d.h;
    SetDrawingWindow(xmin, xmax, ymin, ymax, 3);
    DrawAxisArrows(d.ys, d.zr, 1, 1);
    float px = 0, py = 0;
    // The outline routines expect the reference point in page coordinates. zr gives its height
    // above the lower edge for every shape, which zs does not for a T section.
    Mwtran(d.ys, d.zr, px, py);
    DrawProfileOutline(pr.shape(), d, px, py, 0);
    // The labels of the main dimensions: width below, height at the left, thicknesses beside.
    DimensionLabel(d.bo, 0, 0, 0, -6, 0, 1, "b");
    DimensionLabel(d.h, 0, 0, -6, 0, 1, 1, "h");
    // Dimensions that are zero for this shape get no label. This one starts at the left face of
    // the web, at half height.
    if (d.s > 0) DimensionLabel(d.s, d.ys - d.s / 2, d.h / 2, 0, 3, 0, 1, "s");
    if (d.t > 0) DimensionLabel(d.t, d.bo, d.h - d.t, 4, 0, 1, 1, "t");
    if (d.r1 > 0) DimensionLabel(d.r1, d.ys + d.s / 2, d.h - d.t, 0, -3, 0, 2, "r1");
}
