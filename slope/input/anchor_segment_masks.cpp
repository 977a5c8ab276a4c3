// Ankerl and Zuschn: the anchors (head point, direction and length) and the vertical segments
// (x, lower and upper y and a further value), each a switch and a table of up to 20 rows.
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

// Each of the two masks fills a TablePage with callbacks and hands it to RunSwitchedTable together
// with its entry in Switch. Field numbers tie the callbacks together: field 1 is the switch, and
// fields 2 upwards are also the indices in txtbrk.freal through which load and store pass a row of
// the model. Model rows count from 1. The x limits come from the line points, so LineX and
// PointCount have to be filled before either mask runs. The same switches later decide whether
// tirv32w prints the tables.
Tirvcm& m = tirvcm;

float FirstX() { return m.LineX[0][1]; }
// Points count from 1, so the point count is also the index of the last point: 5 points give
// LineX[line][5]. A line without points falls back to index 1.
float LastX(int line) {
    const int n = m.PointCount[line];
    return m.LineX[line][n >= 1 ? n : 1];
}

}  // namespace

int Ankerl() {
    TablePage p = ButtonTable(&m.AnchorCount, kMaxRows, 17, 51, Planke,
                              14, 39);
    p.redraw = {5, 6};
    // carryOver handles these fields by number. A new table column needs an entry in both, and in
    // load, store, move and clear as well.
    p.carry = {2, 3, 4, 5, 6};
    p.describe = [] {
        AddText(106, 6, 14);
        AddText(467, 9, 4);
        AddText(107, 16, 12);
        AddText(108, 17, 12);
        AddField(1, 26, 9, 32, "(I1)", 1, 51);
        AddField(2, 2, 18, 11, "(F8.2)", 2, 52);
        AddField(3, 2, 18, 22, "(F8.2)", 3, 53);
        AddField(4, 2, 18, 37, "(F8.2)", 4, 54);
        AddField(5, 2, 18, 51, "(F8.2)", 5, 55);
        AddField(6, 2, 18, 61, "(F8.2)", 6, 56);
        SetRange(1, 47, 48);
    };
    p.presets = [] {
        m.AnchorX[1] = FirstX();
        m.AnchorY[1] = 0;
        m.AnchorDir[1][1] = m.AnchorDir[1][2] = 0;
        m.AnchorLength[1] = 1.0f;
    };
    p.load = [](int r) {
        txtbrk.freal[2] = m.AnchorX[r];
        txtbrk.freal[3] = m.AnchorY[r];
        txtbrk.freal[4] = m.AnchorDir[r][1];
        txtbrk.freal[5] = m.AnchorDir[r][2];
        txtbrk.freal[6] = m.AnchorLength[r];
    };
    p.store = [](int r) {
        m.AnchorX[r] = txtbrk.freal[2];
        m.AnchorY[r] = txtbrk.freal[3];
        m.AnchorDir[r][1] = txtbrk.freal[4];
        m.AnchorDir[r][2] = txtbrk.freal[5];
        m.AnchorLength[r] = txtbrk.freal[6];
        return static_cast<int>(kStay);
    };
    // Writes into the following row, so r + 1 must still be a valid row. k is the field number,
    // not an array index: k = 5 copies AnchorDir[r][2].
    p.carryOver = [](int r, int k) {
        if (k == 2) m.AnchorX[r + 1] = m.AnchorX[r];
        if (k == 3) m.AnchorY[r + 1] = m.AnchorY[r];
        if (k == 4) m.AnchorDir[r + 1][1] = m.AnchorDir[r][1];
        if (k == 5) m.AnchorDir[r + 1][2] = m.AnchorDir[r][2];
        if (k == 6) m.AnchorLength[r + 1] = m.AnchorLength[r];
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        if (code != 0) return;
        if (k == 2) {
            Limit(1, 2, FirstX(), 1, error, mode, count);
            Limit(2, 2, LastX(0), 2, error, mode, count);
        }
        // The direction test below reads the model row and not txtbrk.freal, so it judges a new
        // entry only once store has run for row r. A value of -0.50 passes, 0.00 is rejected.
        if (k == 3 || k == 6) Limit(1, k, 0.0f, 1, error, mode, count);
        // The anchor points into the slope: its x direction is negative.
        if (error == 0 && k == 4 && txtbrk.fon[4] == 1 && mode != 1 && m.AnchorDir[r][1] >= 0)
            Reject(109, 109, 4, error, count);
    };
    p.move = [](int from, int to) {
        m.AnchorX[to] = m.AnchorX[from];
        m.AnchorY[to] = m.AnchorY[from];
        m.AnchorDir[to][1] = m.AnchorDir[from][1];
        m.AnchorDir[to][2] = m.AnchorDir[from][2];
        m.AnchorLength[to] = m.AnchorLength[from];
    };
    p.clear = [](int r) {
        m.AnchorX[r] = m.AnchorY[r] = m.AnchorLength[r] = 0;
        m.AnchorDir[r][1] = m.AnchorDir[r][2] = 0;
    };
    const int code = RunSwitchedTable(p, m.Switch[8], 2, 6);
    // End codes 3 and 5 leave the pending flag as it was, so a mask that tirv1w marked stays
    // marked.
    if (code != 3 && code != 5) MaskPending[17] = 0;
    return EndMask(code);
}

int Zuschn() {
    TablePage p = ButtonTable(&m.ZuschnCount, kMaxRows, 19, 58, Plzsch,
                              14, 39);
    p.redraw = {4};
    p.carry = {2, 3, 4, 5};
    p.describe = [] {
        AddText(111, 6, 7);
        AddText(468, 9, 4);
        AddText(112, 16, 15);
        AddText(113, 17, 19);
        AddField(1, 26, 9, 32, "(I1)", 1, 58);
        AddField(2, 2, 18, 15, "(F8.2)", 2, 59);
        AddField(3, 2, 18, 30, "(F8.2)", 3, 60);
        AddField(4, 2, 18, 44, "(F8.2)", 4, 61);
        AddField(5, 2, 18, 58, "(F9.2)", 5, 62);
        SetRange(1, 47, 48);
    };
    p.presets = [] {
        m.ZuschnX[1] = FirstX();
        m.ZuschnY[1][1] = 0;
        m.ZuschnY[1][2] = 1.0f;
        m.ZuschnValue[1] = 0;
    };
    p.load = [](int r) {
        txtbrk.freal[2] = m.ZuschnX[r];
        txtbrk.freal[3] = m.ZuschnY[r][1];
        txtbrk.freal[4] = m.ZuschnY[r][2];
        txtbrk.freal[5] = m.ZuschnValue[r];
    };
    p.store = [](int r) {
        m.ZuschnX[r] = txtbrk.freal[2];
        m.ZuschnY[r][1] = txtbrk.freal[3];
        m.ZuschnY[r][2] = txtbrk.freal[4];
        m.ZuschnValue[r] = txtbrk.freal[5];
        return static_cast<int>(kStay);
    };
    p.carryOver = [](int r, int k) {
        if (k == 2) m.ZuschnX[r + 1] = m.ZuschnX[r];
        if (k == 3) m.ZuschnY[r + 1][1] = m.ZuschnY[r][1];
        if (k == 4) m.ZuschnY[r + 1][2] = m.ZuschnY[r][2];
        if (k == 5) m.ZuschnValue[r + 1] = m.ZuschnValue[r];
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        if (code != 0) return;
        if (k == 2) {
            Limit(1, 2, FirstX(), 1, error, mode, count);
            Limit(2, 2, LastX(m.LineCount >= 0 && m.LineCount <= kMaxLines ? m.LineCount : 0), 2,
                  error, mode, count);
        }
        if (k == 3 || k == 4) Limit(1, k, 0.0f, 1, error, mode, count);
        // Equal ends pass: with a lower end of 2.00, an upper end of 2.00 is accepted and 1.50 is
        // rejected.
        if (error == 0 && k == 4 && txtbrk.fon[4] == 1 && mode != 1 &&
            m.ZuschnY[r][2] < m.ZuschnY[r][1])
            Reject(114, 115, 4, error, count);
    };
    p.move = [](int from, int to) {
        m.ZuschnX[to] = m.ZuschnX[from];
        m.ZuschnY[to][1] = m.ZuschnY[from][1];
        m.ZuschnY[to][2] = m.ZuschnY[from][2];
        m.ZuschnValue[to] = m.ZuschnValue[from];
    };
    p.clear = [](int r) {
        m.ZuschnX[r] = m.ZuschnY[r][1] = m.ZuschnY[r][2] = m.ZuschnValue[r] = 0;
    };
    const int code = RunSwitchedTable(p, m.Switch[5], 2, 5);
    if (code != 3 && code != 5) MaskPending[19] = 0;
    return EndMask(code);
}
