// Energi: the water lines. Page W1 holds the switch and the table of the first water line, page
// W2 the table of the second beside it, page Z the layer lines that bound the zone of each water
// line; W2 and Z only while the slope has water lines.
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/gracom.h"
#include "slope/ui/mask_description.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

Tirvcm& m = tirvcm;

float FirstX() { return m.LineX[0][1]; }
// Element 0 is unused, so a line without points falls back to element 1.
float LastX() { return m.LineX[0][m.PointCount[0] >= 1 ? m.PointCount[0] : 1]; }
float LastWaterX(int k) {
    return m.WaterX[k][m.WaterPointCount[k] >= 1 ? m.WaterPointCount[k] : 1];
}

// The points of water line k in fields x and x + 1; limits and the order of the x values.
void PointChecks(int line, int r, int kx, int k, int code, int mode, int& error, int& count) {
    if (code != 0) return;
    if (k == kx) {
        Limit(1, kx, FirstX(), 1, error, mode, count);
        Limit(2, kx, LastX(), 2, error, mode, count);
    }
    if (k == kx + 1) Limit(1, kx + 1, 0.0f, 1, error, mode, count);
    // The order test waits for an entry that passed its limits. A point may share the x of its
    // predecessor but not lie left of it, and point 1 must sit exactly at the ground line's start:
    // with x values 0, 12, 10 the third is refused. The matching demand on the last point is left
    // to Energi, since the last row is known only when the table is finished.
    if (error == 0 && k == kx && txtbrk.fon[kx] == 1 && mode != 1) {
        const bool falls = r > 1 && m.WaterX[line][r] < m.WaterX[line][r - 1];
        if (falls || m.WaterX[line][1] != FirstX()) Reject(52, 53, kx, error, count);
    }
}

void MovePoint(int line, int from, int to) {
    m.WaterX[line][to] = m.WaterX[line][from];
    m.WaterY[line][to] = m.WaterY[line][from];
}

// Page W1; 0 at its end, 3 Esc, 5 PgUp.
int FirstLine() {
    gracom.HighlightLine = 1;
    TablePage p = ButtonTable(&m.WaterPointCount[1], kMaxPoints, 6, 17, Plener,
                              14, 39);
    p.redraw = {4};
    p.drawAtStart = [] { return m.Switch[1] == 1; };
    p.describe = [] {
        AddText(51, 6, 4);
        AddText(463, 9, 4);
        AddText(49, 16, 3);
        AddText(50, 17, 3);
        AddField(1, 26, 9, 32, "(I1)", 1, 17);
        AddField(2, 6, 18, 4, "(I3)", 2, 17);
        AddField(3, 2, 18, 11, "(F11.2)", 3, 18);
        AddField(4, 2, 18, 25, "(F11.2)", 4, 19);
        SetRange(1, 47, 48);
    };
    p.presets = [] { m.WaterX[1][1] = m.WaterY[1][1] = 0; };
    p.load = [](int r) {
        for (int k = 2; k <= 4; ++k) txtbrk.fon[k] = m.Switch[1] == 1 ? 1 : -1;
        txtbrk.fint[1] = m.Switch[1];
        txtbrk.fint[2] = r;
        txtbrk.freal[3] = m.WaterX[1][r];
        txtbrk.freal[4] = m.WaterY[1][r];
    };
    p.store = [](int r) {
        // A changed switch returns before the coordinates are copied: fields 2 to 4 depend on it,
        // and load must set them again.
        if (txtbrk.fint[1] != m.Switch[1]) {
            m.Switch[1] = txtbrk.fint[1];
            return static_cast<int>(kSetUpAgain);
        }
        m.WaterX[1][r] = txtbrk.freal[3];
        m.WaterY[1][r] = txtbrk.freal[4];
        return static_cast<int>(kStay);
    };
    // On a fresh input the second water line follows the first.
    p.carry = {4};
    // Row r is copied to the second line and that line's count follows, so page W2 opens with a
    // filled table. The point also becomes the starting value of row r + 1; at row 30 this stops,
    // because index 31 lies outside the arrays.
    p.carryOver = [](int r, int) {
        m.WaterX[2][r] = m.WaterX[1][r];
        m.WaterY[2][r] = m.WaterY[1][r];
        m.WaterPointCount[2] = r;
        if (r < kMaxPoints) MovePoint(1, r, r + 1);
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        PointChecks(1, r, 3, k, code, mode, error, count);
    };
    p.move = [](int from, int to) { MovePoint(1, from, to); };
    p.clear = [](int r) { m.WaterX[1][r] = m.WaterY[1][r] = 0; };
    return RunTablePage(p);
}

// Page W2; 0 at its end, 3 Esc, 5 back to W1.
int SecondLine() {
    gracom.HighlightLine = 2;
    Bral05();
    // No presets are given here: on a fresh input the points come from the carryOver of page W1.
    TablePage p = ButtonTable(&m.WaterPointCount[2], kMaxPoints, 7, 20, Plener,
                              14, 39);
    p.redraw = {3};
    p.newStatusLine = false;
    p.describe = [] {
        AddText(56, 16, 42);
        AddText(50, 17, 42);
        AddField(1, 6, 18, 43, "(I3)", 1, 20);
        AddField(2, 2, 18, 50, "(F11.2)", 2, 21);
        AddField(3, 2, 18, 64, "(F11.2)", 3, 22);
    };
    p.load = [](int r) {
        txtbrk.fint[1] = r;
        txtbrk.freal[2] = m.WaterX[2][r];
        txtbrk.freal[3] = m.WaterY[2][r];
    };
    p.store = [](int r) {
        m.WaterX[2][r] = txtbrk.freal[2];
        m.WaterY[2][r] = txtbrk.freal[3];
        return static_cast<int>(kStay);
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        // x is field 2 on this page, which has no switch field; page W1 passes 3.
        PointChecks(2, r, 2, k, code, mode, error, count);
    };
    p.move = [](int from, int to) { MovePoint(2, from, to); };
    p.clear = [](int r) { m.WaterX[2][r] = m.WaterY[2][r] = 0; };
    return RunTablePage(p);
}

// Page Z; 0 at its end, 3 Esc, 5 back to W2.
int Zones() {
    // The zone values are not in field order: fields 3, 4, 5 and 6 stand for z[5], z[6], z[4] and
    // z[3]. beforeStep and store must keep the same mapping, or values would change places at each
    // step. In the checks k is the field number, not the index in z.
    int* z = m.WaterZone;
    FieldPage p;
    p.firstVisitFlag = 8;
    p.baseHelp = 23;
    p.picture = Plgwbe;
    p.pictureRow = 14;
    p.pictureColumn = 39;
    p.redraw = {2, 5, 6};
    p.describe = [] {
        AddText(59, 6, 3);
        AddText(60, 9, 3);
        AddText(61, 10, 16);
        AddText(62, 11, 16);
        AddText(63, 13, 3);
        AddText(61, 14, 16);
        AddText(62, 15, 16);
        AddText(64, 17, 3);
        AddText(65, 19, 3);
        AddField(1, 1, 10, 30, "(I2)", 1, 24);
        AddField(2, 1, 11, 30, "(I2)", 2, 25);
        AddField(3, 1, 14, 30, "(I2)", 3, 26);
        AddField(4, 1, 15, 30, "(I2)", 4, 27);
        AddField(5, 5, 17, 71, "(I2)", 5, 28);
        AddField(6, 1, 19, 65, "(I2)", 6, 29);
        SetRange(5, 47, 48);
    };
    p.presets = [z] {
        z[1] = z[2] = z[5] = z[6] = 1;
        z[4] = 2;
        z[3] = 1;
    };
    p.beforeStep = [z] {
        // z[7] is 1 when both water lines are identical. There is then no separate second zone to
        // enter, so fields 3 to 5 are off.
        const int on = z[7] != 1 ? 1 : 0;
        txtbrk.fon[3] = txtbrk.fon[4] = txtbrk.fon[5] = on;
        // Field 6 is needed only while z[4] is not 2. Energi sets z[4] to 2 for identical water
        // lines, which turns this field off as well.
        txtbrk.fon[6] = z[4] != 2 ? 1 : 0;
        txtbrk.fint[1] = z[1];
        txtbrk.fint[2] = z[2];
        txtbrk.fint[3] = z[5];
        txtbrk.fint[4] = z[6];
        txtbrk.fint[5] = z[4];
        txtbrk.fint[6] = z[3];
    };
    p.store = [z] {
        z[1] = txtbrk.fint[1];
        z[2] = txtbrk.fint[2];
        z[5] = txtbrk.fint[3];
        z[6] = txtbrk.fint[4];
        z[4] = txtbrk.fint[5];
        z[3] = txtbrk.fint[6];
        return static_cast<int>(kStay);
    };
    p.checks = [z](int k, int code, int mode, int& error, int& count) {
        // On the first visit the end of each zone follows its start, as a proposal the user can
        // overwrite in the next field.
        if (txtbrk.firstvis == 1 && PresetsAllowed() && code == 0) {
            if (k == 1) z[2] = z[1];
            if (k == 3) z[6] = z[5];
        }
        const float lines = static_cast<float>(m.LineCount);
        if (k >= 1 && k <= 4) {
            Limit(1, k, 0.0f, 1, error, mode, count);
            Limit(2, k, lines, 2, error, mode, count);
        }
        // The zone limits in fields 1 to 4 may be 0, the ground line; this field must name a line
        // below it.
        if (k == 6) {
            Limit(1, 6, 1.0f, 1, error, mode, count);
            Limit(2, 6, lines, 2, error, mode, count);
        }
        // The comparisons between fields run only in mode 2, for an active field that passed its
        // limits, so one entry does not get two messages.
        if (error != 0 || mode != 2 || txtbrk.fon[k] != 1) return;
        const bool separate = z[7] != 1;
        if (k == 2 && z[2] < z[1]) Reject(66, 67, 2, error, count);
        // The second zone has to start below the whole first zone: with z[1] = 1 and z[2] = 3,
        // z[5] must be at least 4.
        if (k == 3 && separate && !(z[1] < z[5] && z[2] < z[5])) Reject(68, 69, 3, error, count);
        if (k == 4 && separate && z[6] < z[5]) Reject(70, 71, 4, error, count);
        if (k == 5 && ((z[4] == 2 && z[1] == 0 && z[2] == 0 && z[5] == 0 && z[6] != 0) ||
                       (z[4] == 1 && z[1] == 0 && z[2] == 0 && z[5] != 0)))
            Reject(72, 74, 5, error, count);
        // With z[4] = 1 exactly one line lies between the zones, and z[3] must name it: z[2] = 2
        // and z[5] = 4 allow only z[3] = 3.
        if (k == 6 && separate && z[4] == 1 && !(z[2] + 1 == z[3] && z[5] - 1 == z[3]))
            Reject(75, 77, 6, error, count);
    };
    return RunFieldPage(p);
}

}  // namespace

// Leads through W1, W2 and Z. The outer loop stands for W1 and the inner one for W2 and Z, so PgUp
// on W2 breaks out to W1, and PgUp on Z continues with W2. Each pass through W2 compares the two
// lines afresh before Z opens.
int Energi() {
    for (;;) {
        int code = FirstLine();
        if (code == 3 || code == 5) return EndMask(code);
        // The last water point must end exactly at the ground line's last x. PointChecks cannot
        // tell which row is the last, so this is tested after the page, and a failure reopens W1.
        if (m.Switch[1] == 1 && LastWaterX(1) != LastX()) {
            Winerr(54, 55);
            continue;
        }
        if (m.Switch[1] != 1) return EndMask(0);
        // W2, then Z; PgUp goes back a page.
        for (;;) {
            code = SecondLine();
            if (code == 3) return EndMask(3);
            if (code == 5) break;
            if (LastWaterX(2) != LastX()) {
                Winerr(57, 58);
                continue;
            }
            // Lines count as identical only with the same number of points and exactly equal
            // coordinates, which is what the copy made by carryOver on W1 gives if the user leaves
            // W2 unchanged.
            bool same = m.WaterPointCount[1] == m.WaterPointCount[2];
            for (int j = 1; same && j <= m.WaterPointCount[1]; ++j)
                same = m.WaterX[1][j] == m.WaterX[2][j] && m.WaterY[1][j] == m.WaterY[2][j];
            // The flag must be set before Zones runs, since its fields and checks depend on it;
            // the whole-input check reads it too.
            m.WaterZone[7] = same ? 1 : 0;
            if (same) m.WaterZone[4] = 2;
            code = Zones();
            if (code == 3) return EndMask(3);
            if (code == 5) continue;
            return EndMask(0);
        }
    }
}
