// The painters of the slope pictures: layer lines and numbers, water lines and zones, loads,
// anchors, vertical segments, slip circles, the grid of centres and the pass-through point.
#include "slope/input/painters.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "lib/maskui/maske.h"
#include "slope/input/picture_extent.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/drawing_primitives.h"
#include "slope/ui/gracom.h"
#include "slope/ui/picture_annotations.h"

namespace {

constexpr int kLayerHighlight = 12;
constexpr int kWaterHighlight = 11;

// Line i from its first to its last point.
void DrawLine(int i, int colour) {
    const Tirvcm& m = tirvcm;
    const int n = m.PointCount[i];
    if (n < 1) return;
    Gramov(m.LineX[i][1], m.LineY[i][1]);
    for (int j = 2; j <= n; ++j) Graplt(m.LineX[i][j], m.LineY[i][j], colour);
}

void DrawGround(int colour) {
    Grapen(2);
    DrawLine(0, colour);
}

// The ground height at x on the first ground segment that contains it.
bool GroundHeight(float x, float& g) {
    const Tirvcm& m = tirvcm;
    for (int k = 2; k <= m.PointCount[0]; ++k) {
        if (m.LineX[0][k - 1] <= x && x <= m.LineX[0][k]) {
            g = Linint(m.LineY[0][k], m.LineY[0][k - 1], m.LineX[0][k], m.LineX[0][k - 1], x);
            return true;
        }
    }
    return false;
}

// The world width of n pixels of the picture window.
float PixelWidth(int n) { return Grafix(static_cast<float>(gracom.viewX0 + n)) - gracom.wx1; }

// A text placed at the world point, size 1, horizontal.
void PointText(float x, float y, const std::string& text, int colour) {
    Gratxt(0, 0, x, y, 2, text, colour, 1, 1);
}

// A valid line index for the zones: 0 .. LineCount.
bool ZoneLine(int i) { return i >= 0 && i <= tirvcm.LineCount && i <= kMaxLines; }

// Boundary polyline of a water zone.
struct Boundary {
    int n = 0;
    float x[kEnvelopePoints + 1] = {};
    float y[kEnvelopePoints + 1] = {};
};

void FromWater(Boundary& b, int k) {
    b.n = std::clamp(tirvcm.WaterPointCount[k], 0, kMaxPoints);
    for (int j = 1; j <= b.n; ++j) {
        b.x[j] = tirvcm.WaterX[k][j];
        b.y[j] = tirvcm.WaterY[k][j];
    }
}

void FromLine(Boundary& b, int i) {
    b.n = std::clamp(tirvcm.PointCount[i], 0, kMaxPoints);
    for (int j = 1; j <= b.n; ++j) {
        b.x[j] = tirvcm.LineX[i][j];
        b.y[j] = tirvcm.LineY[i][j];
    }
}

// A := lower envelope of A and B (Minpol leaves it in B's arrays; B itself is kept).
void Envelope(Boundary& a, const Boundary& b) {
    Boundary r = b;
    Minpol(a.n, a.x, a.y, r.n, r.x, r.y);
    a = r;
}

// B := lower envelope of A and B, A kept: the zone's floor never lies above its water line, so
// the zone between them has area only where the water line lies above the layer line.
void Floor(Boundary& b, const Boundary& a) { Minpol(a.n, a.x, a.y, b.n, b.x, b.y); }

// The zone polygon: A in order, then B in reverse, hatched without outline.
void FillZone(const Boundary& a, const Boundary& b, int fillColour) {
    if (a.n < 1 || b.n < 1) return;
    int n = 0;
    for (int j = 1; j <= a.n && n < kPolygonPoints; ++j) {
        ++n;
        gracom.polyX[n] = a.x[j];
        gracom.polyY[n] = a.y[j];
    }
    for (int j = b.n; j >= 1 && n < kPolygonPoints; --j) {
        ++n;
        gracom.polyX[n] = b.x[j];
        gracom.polyY[n] = b.y[j];
    }
    Grapfl(n, -1, fillColour, 4);
}

}  // namespace

void Gokkrs(float cx, float cy, float r, int colour) {
    constexpr float kPi = 3.1415925f;
    const float step = kPi / 180;
    const Tirvcm& m = tirvcm;
    bool started = false;
    for (int i = 0; i < 180; ++i) {
        const float phi = -kPi + static_cast<float>(i) * step;
        const float x = cx + r * std::cos(phi), y = cy + r * std::sin(phi);
        for (int k = 2; k <= m.PointCount[0]; ++k) {
            if (!(m.LineX[0][k - 1] <= x && x <= m.LineX[0][k])) continue;
            const float g =
                Linint(m.LineY[0][k], m.LineY[0][k - 1], m.LineX[0][k], m.LineX[0][k - 1], x);
            if (!(y < g)) continue;
            if (!started) {
                Gramov(x, y);
                started = true;
            } else {
                Graplt(x, y, colour);
            }
        }
    }
}

void Ppschi(int colour) {
    const Tirvcm& m = tirvcm;
    if (m.PointCount[0] < 2) return;
    const float ux = (gracom.wx2 - gracom.wx1) / 80;
    const float uy = (gracom.wy2 - gracom.wy1) / 40;
    const int lines = std::clamp(m.LineCount, 0, kMaxLines);

    // The lines, then the highlighted one again with its point numbers.
    Grapen(2);
    for (int i = 0; i <= lines; ++i) DrawLine(i, colour);
    const int h = gracom.HighlightLine;
    if (h >= 0 && h <= lines) {
        DrawLine(h, kLayerHighlight);
        for (int j = 1; j <= m.PointCount[h]; ++j)
            PointText(m.LineX[h][j], m.LineY[h][j], NumberText(j, false), kLayerHighlight);
    }

    // Layer numbers where the layer is thickest among the samples along the ground line.
    Grapen(1);
    const float first = m.LineX[0][1], last = m.LineX[0][m.PointCount[0]];
    const float step = (last - first) / 20;
    const int samples = step > 0 ? static_cast<int>(((last - first) + step) / step) : 1;
    for (int i = 1; i <= lines; ++i) {
        if (m.PointCount[i] < 2) continue;
        float above = 0, below = 0, thickest = -1;
        float labelX = first, labelY = 0;
        for (int s = 0; s < samples; ++s) {
            const float x = first + static_cast<float>(s) * step;
            // The height on the last segment that contains x; not found keeps the previous one.
            for (int line : {i - 1, i}) {
                float& y = line == i ? below : above;
                for (int j = 2; j <= m.PointCount[line]; ++j)
                    if (m.LineX[line][j - 1] <= x && x <= m.LineX[line][j])
                        y = Linint(m.LineY[line][j], m.LineY[line][j - 1], m.LineX[line][j],
                                   m.LineX[line][j - 1], x);
            }
            // Lines that cross everywhere by more than the start value still get a label point.
            if (above - below > thickest || s == 0) {
                thickest = std::max(thickest, above - below);
                labelX = x;
                labelY = (above + below) / 2 - uy / 2;
            }
        }
        PointText(labelX - ux / 2, labelY, NumberText(i, true), colour);
    }
}

void Ppener(int colour) {
    const Tirvcm& m = tirvcm;
    Grapen(1);
    for (int k = 1; k <= 2; ++k) {
        const int n = std::clamp(m.WaterPointCount[k], 0, kMaxPoints);
        const bool highlighted = gracom.HighlightLine == k;
        const int c = highlighted ? kWaterHighlight : colour;
        for (int j = 2; j <= n; ++j) {
            Gramov(m.WaterX[k][j - 1], m.WaterY[k][j - 1]);
            Grapss(m.WaterX[k][j], m.WaterY[k][j], 2, c);
        }
        if (highlighted)
            for (int j = 1; j <= n; ++j)
                PointText(m.WaterX[k][j], m.WaterY[k][j], NumberText(j, false), c);
    }
}

void Ppgelt(int colour, int fillColour) {
    (void)colour;
    const int* W = tirvcm.WaterZone;
    Grapen(1);
    // The lower boundary of a zone: line W2, or W6 when W7 = 0 and W4 = 1.
    const int lower = (W[7] == 0 && W[4] == 1) ? W[6] : W[2];
    Boundary a, b;

    // Zone 1 below water line 1.
    if (W[1] == 0 && ZoneLine(lower)) {
        FromWater(a, 1);
        FromLine(b, lower);
        Floor(b, a);
        FillZone(a, b, fillColour);
    } else if (W[1] != 0 && W[2] != 0 && ZoneLine(W[1] - 1) && ZoneLine(lower)) {
        FromWater(a, 1);
        FromLine(b, W[1] - 1);
        Envelope(a, b);
        FromLine(b, lower);
        Floor(b, a);
        FillZone(a, b, fillColour);
    }

    // Zone 2 below water line 2.
    if (W[4] == 2 && W[7] == 0 && W[5] > 0 && ZoneLine(W[5] - 1) && ZoneLine(W[6])) {
        FromWater(a, 2);
        FromLine(b, W[5] - 1);
        Envelope(a, b);
        FromLine(b, W[6]);
        Floor(b, a);
        FillZone(a, b, fillColour);
    }
}

namespace {

// One load row as the picture draws it: arrows (Gralas with its kind, angle and values) or a
// hatched quadrilateral, and the area its arrows cover (ground, the two tails).
struct LoadRow {
    bool arrows = true;
    int kind = 1;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, q1 = 0, q2 = 0, angle = 0;
    float areaX[4] = {}, areaY[4] = {};
};

// The rows of load kind 1 (surface) or 2 (traffic) that lie on the ground line, at the arrow
// size g and the value scale h.
std::vector<LoadRow> LoadRows(int kind, float g, float h) {
    const Tirvcm& m = tirvcm;
    std::vector<LoadRow> out;
    const int rows = std::clamp(kind == 1 ? m.SurfLoadCount : m.TrafficCount, 0, kMaxRows);
    for (int r = 1; r <= rows; ++r) {
        LoadRow l;
        float x1 = kind == 1 ? m.SurfLoadX[r][1] : m.TrafficX[r][1];
        const float x2 = kind == 1 ? m.SurfLoadX[r][2] : m.TrafficX[r][2];
        // A load starting at a step of the ground starts just behind it.
        for (int j = 1; j < m.PointCount[0]; ++j)
            if (x1 == m.LineX[0][j] && std::fabs(m.LineX[0][j + 1] - m.LineX[0][j]) < 0.002f)
                x1 += 0.001f;
        float y1 = 0, y2 = 0;
        if (!GroundHeight(x1, y1) || !GroundHeight(x2, y2)) continue;
        l.x1 = x1;
        l.y1 = y1;
        l.x2 = x2;
        l.y2 = y2;
        if (kind == 1) {
            const float H1 = m.SurfLoadH[r][1], H2 = m.SurfLoadH[r][2];
            const float V1 = m.SurfLoadV[r][1], V2 = m.SurfLoadV[r][2];
            if (H1 == H2) {
                l.kind = 4;
                l.angle = 1.5707963f;
                if (V1 != 0) l.angle = H1 / V1;
                if (V2 != 0) l.angle = H2 / V2;
                l.q1 = std::hypot(H1, V1);
                l.q2 = std::hypot(H2, V2);
            } else {
                l.arrows = false;
                const float ax[4] = {x1, x1 + h * H1, x2 + h * H2, x2};
                const float ay[4] = {y1, y1 + h * V1, y2 + h * V2, y2};
                std::copy(ax, ax + 4, l.areaX);
                std::copy(ay, ay + 4, l.areaY);
                out.push_back(l);
                continue;
            }
        } else {
            l.q1 = m.TrafficQ[r][1];
            l.q2 = m.TrafficQ[r][2];
        }
        // The area of the arrows: the ground under the load and the line through the tails; a
        // single arrow as wide as its head.
        const float sn = l.kind == 4 ? std::sin(l.angle) : 0.0f;
        const float cs = l.kind == 4 ? std::cos(l.angle) : 1.0f;
        if (x2 == x1) {
            const float ax[4] = {x1 - g / 2, x1 - g / 2, x1 + g / 2, x1 + g / 2};
            const float ay[4] = {y1, y1 + h * l.q1, y1 + h * l.q1, y1};
            std::copy(ax, ax + 4, l.areaX);
            std::copy(ay, ay + 4, l.areaY);
        } else {
            const float ax[4] = {x1, x1 + sn * h * l.q1, x2 + sn * h * l.q2, x2};
            const float ay[4] = {y1, y1 + cs * h * l.q1, y2 + cs * h * l.q2, y2};
            std::copy(ax, ax + 4, l.areaX);
            std::copy(ay, ay + 4, l.areaY);
        }
        out.push_back(l);
    }
    return out;
}

// Whether the point lies inside the four-cornered area (crossings of a ray to the right).
bool InArea(const LoadRow& l, float x, float y) {
    bool inside = false;
    for (int i = 0, j = 3; i < 4; j = i++) {
        const float xi = l.areaX[i], yi = l.areaY[i], xj = l.areaX[j], yj = l.areaY[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

// Whether two segments cross or touch.
bool SegmentsMeet(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    auto side = [](float px, float py, float qx, float qy, float rx, float ry) {
        const float v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    const int d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const int d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    auto on = [](float px, float py, float qx, float qy, float rx, float ry) {
        return std::min(px, qx) <= rx && rx <= std::max(px, qx) && std::min(py, qy) <= ry &&
               ry <= std::max(py, qy);
    };
    return (d1 == 0 && on(cx, cy, dx, dy, ax, ay)) || (d2 == 0 && on(cx, cy, dx, dy, bx, by)) ||
           (d3 == 0 && on(ax, ay, bx, by, cx, cy)) || (d4 == 0 && on(ax, ay, bx, by, dx, dy));
}

// Whether the area of a load and a text's box share a point.
bool AreaMeets(const LoadRow& l, const WorldBox& b) {
    for (int i = 0; i < 4; ++i)
        if (l.areaX[i] >= b.x1 && l.areaX[i] <= b.x2 && l.areaY[i] >= b.y1 && l.areaY[i] <= b.y2)
            return true;
    const float cx[4] = {b.x1, b.x2, b.x2, b.x1}, cy[4] = {b.y1, b.y1, b.y2, b.y2};
    for (int i = 0; i < 4; ++i)
        if (InArea(l, cx[i], cy[i])) return true;
    for (int i = 0, j = 3; i < 4; j = i++)
        for (int e = 0, f = 3; e < 4; f = e++)
            if (SegmentsMeet(l.areaX[i], l.areaY[i], l.areaX[j], l.areaY[j], cx[e], cy[e], cx[f],
                             cy[f]))
                return true;
    return false;
}

// The highest point of a load's area over x1 .. x2 (below the world window when none).
float AreaTop(const LoadRow& l, float x1, float x2) {
    float top = -1.0e30f;
    for (int i = 0, j = 3; i < 4; j = i++) {
        const float ax = l.areaX[j], ay = l.areaY[j], bx = l.areaX[i], by = l.areaY[i];
        const float lo = std::max(std::min(ax, bx), x1), hi = std::min(std::max(ax, bx), x2);
        if (lo > hi) continue;
        auto at = [&](float x) {
            return ax == bx ? std::max(ay, by) : ay + (by - ay) * (x - ax) / (bx - ax);
        };
        top = std::max({top, at(lo), at(hi)});
    }
    return top;
}

// The value labels of the loads of one picture: the areas of the arrows of the loads it draws
// and the boxes of the labels written, kept while the world window stays that of one picture.
struct LabelRoom {
    int window = -1;
    bool reserved[3] = {};  // the areas of load kind 1 or 2 are held
    std::vector<LoadRow> loads;
    std::vector<WorldBox> labels;
} room;

// A value label written where it stands clear of every load's arrows and of the labels written
// before, by a quarter of an arrow's size: raised above arrows it would stand in (by at most
// three text heights, so that it stays by its load), and left out where it would still meet
// arrows or another label, or leave the picture.
void PlaceLabel(LoadLabel l, float g, int colour) {
    const float clearance = g / 4;
    auto room_of = [&](const LoadLabel& at) {
        WorldBox b = GratxtBox(at.x, at.y, at.text, at.direction);
        b.x1 -= clearance;
        b.x2 += clearance;
        b.y1 -= clearance;
        b.y2 += clearance;
        return b;
    };
    WorldBox box = room_of(l);
    const WorldBox line = GratxtBox(0, 0, "0", 1);
    const float most = 3 * (line.y2 - line.y1);
    float raised = 0;
    for (int step = 0; step < 4; ++step) {
        float up = 0;
        for (const LoadRow& load : room.loads)
            if (AreaMeets(load, box))
                up = std::max(up, AreaTop(load, box.x1, box.x2) + clearance - box.y1);
        if (!(up > 0)) break;
        l.y += up;
        raised += up;
        box = room_of(l);
    }
    if (raised > most || !(l.y < l.top)) return;
    for (const LoadRow& load : room.loads)
        if (AreaMeets(load, box)) return;
    for (const WorldBox& other : room.labels)
        if (other.Meets(box)) return;
    room.labels.push_back(box);
    Gratxt(0, 0, l.x, l.y, 2, l.text, colour, 1, l.direction);
}

}  // namespace

void Ppober(int k, int loadColour, int groundColour) {
    const Tirvcm& m = tirvcm;
    DrawGround(groundColour);

    // One scale for both load kinds: the largest value is an eighth of the picture height.
    const float g = (gracom.wx2 - gracom.wx1) / 60;
    float qmax = 0, h = 0;
    Grapen(1);
    const int surfRows = std::clamp(m.SurfLoadCount, 0, kMaxRows);
    const int trafficRows = std::clamp(m.TrafficCount, 0, kMaxRows);
    if (m.Switch[3] == 1)
        for (int r = 1; r <= surfRows; ++r)
            for (int e = 1; e <= 2; ++e)
                qmax = std::max(qmax, std::hypot(m.SurfLoadH[r][e], m.SurfLoadV[r][e]));
    if (m.Switch[4] == 1)
        for (int r = 1; r <= trafficRows; ++r)
            qmax = std::max({qmax, m.TrafficQ[r][1], m.TrafficQ[r][2]});
    if (qmax > 0) h = ((gracom.wy2 - gracom.wy1) / 8) / qmax;

    const int kind = std::abs(k);
    if (kind != 1 && kind != 2) return;
    // The labels of a picture keep clear of the arrows of the loads it shows and of each other.
    if (room.window != WorldWindowSerial()) {
        room = LabelRoom{};
        room.window = WorldWindowSerial();
    }
    const std::vector<LoadRow> rows = LoadRows(kind, g, h);
    auto reserve = [&](int loads, const std::vector<LoadRow>& its) {
        if (room.reserved[loads]) return;
        room.reserved[loads] = true;
        room.loads.insert(room.loads.end(), its.begin(), its.end());
    };
    reserve(kind, rows);
    // The listing's system picture draws the traffic loads after the surface loads: the surface
    // loads' labels keep clear of their arrows too.
    if (gracom.maskState == 3 && kind == 1 && m.Switch[4] == 1) reserve(2, LoadRows(2, g, h));

    for (const LoadRow& l : rows) {
        if (l.arrows) {
            Gralas(-l.kind, l.x1, l.y1, l.x2, l.y2, l.q1, l.q2, l.angle, g, h, loadColour);
            continue;
        }
        for (int p = 1; p <= 4; ++p) {
            gracom.polyX[p] = l.areaX[p - 1];
            gracom.polyY[p] = l.areaY[p - 1];
        }
        Grapfl(4, loadColour, loadColour, 2);
    }
    if (k < 0) return;
    for (const LoadRow& l : rows)
        if (l.arrows)
            for (const LoadLabel& label :
                 GralasLabels(l.kind, l.x1, l.y1, l.x2, l.y2, l.q1, l.q2, l.angle, g, h))
                PlaceLabel(label, g, loadColour);
}

void Ppanke(int anchorColour, int groundColour) {
    const Tirvcm& m = tirvcm;
    DrawGround(groundColour);
    Grapen(1);
    const int rows = std::clamp(m.AnchorCount, 0, kMaxRows);
    float dmax = 0;
    for (int r = 1; r <= rows; ++r)
        dmax = std::max(dmax, std::hypot(m.AnchorDir[r][1], m.AnchorDir[r][2]));
    const float s = dmax > 0 ? ((gracom.wy2 - gracom.wy1) / 4) / dmax : 0.0f;

    for (int r = 1; r <= rows; ++r) {
        const float Px = m.AnchorX[r], Py = m.AnchorY[r];
        const float Tx = Px + s * m.AnchorDir[r][1], Ty = Py + s * m.AnchorDir[r][2];
        if (std::hypot(Tx - Px, Ty - Py) == 0) continue;
        // Shaft and arrowhead at the head.
        Gramov(Px, Py);
        Graplt(Tx, Ty, anchorColour);
        const float Qx = Px + (Tx - Px) / 5, Qy = Py + (Ty - Py) / 5;
        Gramov(Qx - (Ty - Py) / 10, Qy + (Tx - Px) / 10);
        Graplt(Px, Py, anchorColour);
        Graplt(Qx + (Ty - Py) / 10, Qy - (Tx - Px) / 10, anchorColour);
        // Anchor body and grout body.
        const float d = std::hypot(m.AnchorDir[r][1], m.AnchorDir[r][2]);
        const float ux = m.AnchorDir[r][1] / d, uy = m.AnchorDir[r][2] / d;
        const float Ex = Px - m.AnchorLength[r] * ux, Ey = Py - m.AnchorLength[r] * uy;
        Gramov(Px, Py);
        Graplt(Ex, Ey, anchorColour);
        for (int c = 1; c <= 4; ++c) {
            const float t = 0.125f * static_cast<float>(c);
            Gracrc(Ex + t * ux, Ey + t * uy, 0.125f, anchorColour, 0, 0);
        }
    }
}

void Ppzsch(int colour) {
    const Tirvcm& m = tirvcm;
    Grapen(1);
    const float w = PixelWidth(1);
    const int rows = std::clamp(m.ZuschnCount, 0, kMaxRows);
    for (int r = 1; r <= rows; ++r) {
        for (float x : {m.ZuschnX[r] - w, m.ZuschnX[r] + w}) {
            Gramov(x, m.ZuschnY[r][1]);
            Graplt(x, m.ZuschnY[r][2], colour);
        }
    }
}

void Ppkrei(int colour) {
    const Tirvcm& m = tirvcm;
    Grapen(1);
    const float rho = PixelWidth(2);
    const int rows = std::clamp(m.CircleCount, 0, kMaxRows);
    for (int r = 1; r <= rows; ++r) {
        const float cx = m.CircleX[r], cy = m.CircleY[r];
        if (cx == 0 && cy == 0) continue;
        Gracrc(cx, cy, rho, colour, 0, 0);
        if (m.CircleKind[r] == 2 && m.CircleValue[r] > 0) {
            Gokkrs(cx, cy, m.CircleValue[r], colour);
        } else if (m.CircleKind[r] == 3 && m.CirclePointX[r] + m.CirclePointY[r] > 0) {
            Gokkrs(cx, cy, std::hypot(m.CirclePointX[r] - cx, m.CirclePointY[r] - cy), colour);
            Gracrc(m.CirclePointX[r], m.CirclePointY[r], rho, colour, 0, 0);
        }
    }
}

void Pprstr(int colour) {
    const Tirvcm& m = tirvcm;
    const float x1 = m.GridX[1], y1 = m.GridY[1], x3 = m.GridX[3], y3 = m.GridY[3];
    Grapen(2);
    Gramov(x1, y1);
    Graplt(x3, y1, colour);
    Graplt(x3, y3, colour);
    Graplt(x1, y3, colour);
    Graplt(x1, y1, colour);
    Grapen(1);
    // No more inner lines than the grid's fields can give.
    const int linesX = std::clamp(m.GridLinesX, 0, kMaxGridLines);
    const int linesY = std::clamp(m.GridLinesY, 0, kMaxGridLines);
    for (int i = 1; i <= linesX; ++i) {
        const float x = x1 + static_cast<float>(i) * (x3 - x1) / static_cast<float>(linesX + 1);
        Gramov(x, y1);
        Graplt(x, y3, colour);
    }
    for (int i = 1; i <= linesY; ++i) {
        const float y = y1 + static_cast<float>(i) * (y3 - y1) / static_cast<float>(linesY + 1);
        Gramov(x1, y);
        Graplt(x3, y, colour);
    }
    if (m.PassPointX > 0 && m.PassPointY > 0 && m.Switch[10] == 1)
        Gracrc(m.PassPointX, m.PassPointY, PixelWidth(2), colour, 0, 0);
}

void Ppdurg(int colour) {
    const Tirvcm& m = tirvcm;
    if (m.PassPointX > 0 && m.PassPointY > 0)
        Gracrc(m.PassPointX, m.PassPointY, PixelWidth(2), colour, 0, 0);
}

void Keilic() {
    constexpr float kPi = 3.141592f;
    Grascl(0, 30, 0, 80);
    const int base = gracom.pens[3], arc = gracom.pens[2], wedge = gracom.pens[8];
    int sketch = 0;
    for (float y0 : {2.0f, 22.0f, 42.0f, 62.0f}) {
        ++sketch;
        Gramov(3, y0);
        Graplt(27, y0, base);
        Gramov(3, y0 + 8);
        Graplt(11, y0 + 8, base);
        Graplt(19, y0 + 12, base);
        Graplt(27, y0 + 12, base);
        // The slip arc from -135 to -16 degrees.
        const float cx = 13, cy = y0 + 14, r = 8.5f;
        auto at = [&](int degrees, float& x, float& y) {
            const float a = static_cast<float>(degrees) * kPi / 180;
            x = cx + r * std::cos(a);
            y = cy + r * std::sin(a);
        };
        float x = 0, y = 0;
        at(-135, x, y);
        Gramov(x, y);
        for (int d = -134; d <= -16; ++d) {
            at(d, x, y);
            Graplt(x, y, arc);
        }
        if (sketch == 1 || sketch == 3) {
            at(-120, x, y);
            const float px[4] = {0, x, x, 4}, py[4] = {0, y0 + 8, y, y0 + 8};
            for (int p = 1; p <= 3; ++p) {
                gracom.polyX[p] = px[p];
                gracom.polyY[p] = py[p];
            }
            Grapfl(3, wedge, 0, 1);
        }
        if (sketch == 1 || sketch == 2) {
            at(-45, x, y);
            const float px[4] = {0, x, x, x + y0 + 12 - y}, py[4] = {0, y0 + 12, y, y0 + 12};
            for (int p = 1; p <= 3; ++p) {
                gracom.polyX[p] = px[p];
                gracom.polyY[p] = py[p];
            }
            Grapfl(3, wedge, 0, 1);
        }
    }
}

void Strlrt(float x1, float y1, float x2, float y2, int colour) {
    const float length = std::hypot(x2 - x1, y2 - y1);
    const float piece = 4 * PixelWidth(1);
    int n = piece > 0 ? static_cast<int>(std::min(length / piece, 1.0e6f)) : 1;
    n = std::max(n, 1);
    const int background = MaskColour(paracm.backgroundColour);
    Gramov(x1, y1);
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        Graplt(x1 + t * (x2 - x1), y1 + t * (y2 - y1), i % 2 == 1 ? colour : background);
    }
}
