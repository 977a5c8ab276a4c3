// Lasten and Verker: the surface loads and the traffic loads, each a switch and a table of
// stretches of the ground line between a start x and an end x with their values; the chord
// between the ground points of a row is shown beside its x values.
#include <cmath>

#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

Tirvcm& m = tirvcm;

// The elevations of the ground line at the start and the end of a row, kept between steps.
float groundStart = 0, groundEnd = 0;

// The ground line's elevation at x; every segment that holds x overwrites it, so a point on a
// shared vertex takes the later segment; y keeps its value when no segment holds x.
void GroundAt(float x, float& y) {
    for (int k = 2; k <= m.PointCount[0]; ++k) {
        const float x1 = m.LineX[0][k - 1], x2 = m.LineX[0][k];
        if (x1 <= x && x <= x2 && x2 != x1)
            y = m.LineY[0][k - 1] + (x - x1) * (m.LineY[0][k] - m.LineY[0][k - 1]) / (x2 - x1);
    }
}

// The chord between the ground points at the start and the end x, from the elevations given
// (an x that no segment holds keeps its elevation).
float Chord(float startX, float endX, float& startY, float& endY) {
    GroundAt(startX, startY);
    GroundAt(endX, endY);
    return std::sqrt((startX - endX) * (startX - endX) + (startY - endY) * (startY - endY));
}

// The chord of a row, as shown beside its x values: every row shows its own, also when the
// rows are drawn afresh (the page opened on stored loads, a row inserted or deleted); the
// elevations kept between steps stay as the last step left them.
float ShownChord(float startX, float endX) {
    float startY = groundStart, endY = groundEnd;
    return Chord(startX, endX, startY, endY);
}

float FirstX() { return m.LineX[0][1]; }
float LastX() { return m.LineX[0][m.PointCount[0] >= 1 ? m.PointCount[0] : 1]; }

// The x range of the ground line and a stretch that ends right of its start (fields 2 and 3).
void StretchChecks(int k, int code, int mode, int& error, int& count, float startX, float endX) {
    if (code != 0) return;
    if (k == 2 || k == 3) {
        Limit(1, k, FirstX(), 1, error, mode, count);
        Limit(2, k, LastX(), 2, error, mode, count);
    }
    if (error == 0 && k == 3 && txtbrk.fon[3] == 1 && mode != 1 && endX <= startX)
        Reject(98, 99, 3, error, count);
}

}  // namespace

int Lasten() {
    // Ground points with the same x are moved apart: each one 0.001 right of the point before
    // it, so that three or more points on one vertical stay in rising order.
    float before = m.LineX[0][1];
    for (int k = 1; k <= m.PointCount[0] - 1 && k < kMaxPoints; ++k) {
        const float x = m.LineX[0][k + 1];
        if (x == before) m.LineX[0][k + 1] = m.LineX[0][k] + 0.001f;
        before = x;
    }
    TablePage p = ButtonTable(&m.SurfLoadCount, kMaxRows, 13, 37, Plober,
                              14, 40);
    p.redraw = {7};
    p.carry = {2, 3, 4, 5, 6, 7};
    p.describe = [] {
        AddText(95, 6, 6);
        AddText(465, 9, 4);
        AddText(96, 16, 3);
        AddText(97, 17, 3);
        AddField(1, 26, 9, 32, "(I1)", 1, 37);
        AddField(2, 2, 18, 3, "(F8.2)", 2, 38);
        AddField(3, 2, 18, 13, "(F8.2)", 3, 39);
        AddField(8, 7, 18, 24, "(F8.2)", 4, 37);
        AddField(4, 2, 18, 35, "(F8.2)", 5, 40);
        AddField(5, 2, 18, 45, "(F8.2)", 6, 41);
        AddField(6, 2, 18, 58, "(F8.2)", 7, 42);
        AddField(7, 2, 18, 68, "(F8.2)", 8, 43);
        SetRange(1, 47, 48);
    };
    p.presets = [] {
        m.SurfLoadX[1][1] = m.SurfLoadX[1][2] = FirstX();
        m.SurfLoadH[1][1] = m.SurfLoadH[1][2] = 0;
        m.SurfLoadV[1][1] = m.SurfLoadV[1][2] = 0;
    };
    p.load = [](int r) {
        txtbrk.fon[8] = m.Switch[3] == 2 ? -1 : 1;
        txtbrk.freal[2] = m.SurfLoadX[r][1];
        txtbrk.freal[3] = m.SurfLoadX[r][2];
        txtbrk.freal[4] = m.SurfLoadH[r][1];
        txtbrk.freal[5] = m.SurfLoadH[r][2];
        txtbrk.freal[6] = m.SurfLoadV[r][1];
        txtbrk.freal[7] = m.SurfLoadV[r][2];
        txtbrk.freal[8] = ShownChord(m.SurfLoadX[r][1], m.SurfLoadX[r][2]);
    };
    p.store = [](int r) {
        m.SurfLoadX[r][1] = txtbrk.freal[2];
        m.SurfLoadX[r][2] = txtbrk.freal[3];
        m.SurfLoadH[r][1] = txtbrk.freal[4];
        m.SurfLoadH[r][2] = txtbrk.freal[5];
        m.SurfLoadV[r][1] = txtbrk.freal[6];
        m.SurfLoadV[r][2] = txtbrk.freal[7];
        return static_cast<int>(kStay);
    };
    p.carryOver = [](int r, int k) {
        switch (k) {
            case 2:
                m.SurfLoadX[r + 1][1] = m.SurfLoadX[r][1];
                break;
            case 3:
                m.SurfLoadX[r + 1][2] = m.SurfLoadX[r][2];
                break;
            case 4:
                m.SurfLoadH[r + 1][1] = m.SurfLoadH[r][1];
                break;
            case 5:
                m.SurfLoadH[r + 1][2] = m.SurfLoadH[r][2];
                break;
            case 6:
                m.SurfLoadV[r + 1][1] = m.SurfLoadV[r][1];
                break;
            case 7:
                m.SurfLoadV[r + 1][2] = m.SurfLoadV[r][2];
                break;
            default:
                break;
        }
    };
    p.afterStep = [](int r) {
        Chord(m.SurfLoadX[r][1], m.SurfLoadX[r][2], groundStart, groundEnd);
        txtbrk.fshown[8] = 0;
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        StretchChecks(k, code, mode, error, count, m.SurfLoadX[r][1], m.SurfLoadX[r][2]);
    };
    p.move = [](int from, int to) {
        for (int e = 1; e <= 2; ++e) {
            m.SurfLoadX[to][e] = m.SurfLoadX[from][e];
            m.SurfLoadH[to][e] = m.SurfLoadH[from][e];
            m.SurfLoadV[to][e] = m.SurfLoadV[from][e];
        }
    };
    p.clear = [](int r) {
        for (int e = 1; e <= 2; ++e) m.SurfLoadX[r][e] = m.SurfLoadH[r][e] = m.SurfLoadV[r][e] = 0;
    };
    const int code = RunSwitchedTable(p, m.Switch[3], 2, 7);
    if (code != 3 && code != 5) MaskPending[13] = 0;
    return EndMask(code);
}

int Verker() {
    TablePage p = ButtonTable(&m.TrafficCount, kMaxRows, 15, 45, Plverk,
                              14, 40);
    p.redraw = {5};
    p.carry = {2, 3, 4, 5};
    p.describe = [] {
        AddText(101, 6, 14);
        AddText(466, 9, 4);
        AddText(102, 16, 15);
        AddText(103, 17, 16);
        AddField(1, 26, 9, 32, "(I1)", 1, 45);
        AddField(2, 2, 18, 16, "(F8.2)", 2, 46);
        AddField(3, 2, 18, 25, "(F8.2)", 3, 47);
        AddField(6, 7, 18, 38, "(F8.2)", 4, 45);
        AddField(4, 2, 18, 50, "(F8.2)", 5, 48);
        AddField(5, 2, 18, 60, "(F8.2)", 6, 49);
        SetRange(1, 47, 48);
    };
    p.presets = [] {
        m.TrafficX[1][1] = m.TrafficX[1][2] = FirstX();
        m.TrafficQ[1][1] = m.TrafficQ[1][2] = 0;
    };
    p.load = [](int r) {
        txtbrk.fon[6] = m.Switch[4] == 2 ? -1 : 1;
        txtbrk.freal[2] = m.TrafficX[r][1];
        txtbrk.freal[3] = m.TrafficX[r][2];
        txtbrk.freal[4] = m.TrafficQ[r][1];
        txtbrk.freal[5] = m.TrafficQ[r][2];
        txtbrk.freal[6] = ShownChord(m.TrafficX[r][1], m.TrafficX[r][2]);
    };
    p.store = [](int r) {
        m.TrafficX[r][1] = txtbrk.freal[2];
        m.TrafficX[r][2] = txtbrk.freal[3];
        m.TrafficQ[r][1] = txtbrk.freal[4];
        m.TrafficQ[r][2] = txtbrk.freal[5];
        return static_cast<int>(kStay);
    };
    p.carryOver = [](int r, int k) {
        if (k == 2) m.TrafficX[r + 1][1] = m.TrafficX[r][1];
        if (k == 3) m.TrafficX[r + 1][2] = m.TrafficX[r][2];
        if (k == 4) m.TrafficQ[r + 1][1] = m.TrafficQ[r][1];
        if (k == 5) m.TrafficQ[r + 1][2] = m.TrafficQ[r][2];
    };
    p.afterStep = [](int r) {
        Chord(m.TrafficX[r][1], m.TrafficX[r][2], groundStart, groundEnd);
        txtbrk.fshown[6] = 0;
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        StretchChecks(k, code, mode, error, count, m.TrafficX[r][1], m.TrafficX[r][2]);
    };
    p.move = [](int from, int to) {
        for (int e = 1; e <= 2; ++e) {
            m.TrafficX[to][e] = m.TrafficX[from][e];
            m.TrafficQ[to][e] = m.TrafficQ[from][e];
        }
    };
    p.clear = [](int r) {
        for (int e = 1; e <= 2; ++e) m.TrafficX[r][e] = m.TrafficQ[r][e] = 0;
    };
    const int code = RunSwitchedTable(p, m.Switch[4], 2, 5);
    if (code != 3 && code != 5) MaskPending[15] = 0;
    return EndMask(code);
}
