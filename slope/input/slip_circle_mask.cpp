// Kreise: the slip circles. Page M chooses the method (a list of circles, a grid of centres, or
// circles through a point or fixed by a value); then the page of that method follows.
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/picture_extent.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

// The slip circle input runs as a method page followed by the list, grid or point page that
// Switch[9] selects, and Kreise loops between them. Each page loads the model into txtbrk, stores
// the fields back and checks them against the extent of the lines and the ground line. The grid
// and point pages share Switch[10], the pass-through point and CircleCondValue, so an entry or
// preset on one also changes what the other shows. Position checks read the model, so the fields
// must be stored first.
Tirvcm& m = tirvcm;

float FirstX() { return m.LineX[0][1]; }
// A line without points yields its element 1, so the index never drops to 0.
float LastX(int line) {
    const int n = m.PointCount[line];
    return m.LineX[line][n >= 1 ? n : 1];
}
int LastLine() { return m.LineCount >= 0 && m.LineCount <= kMaxLines ? m.LineCount : 0; }

// Returns the result of Pkonts: 0 above the ground line or outside its x range, 1 on it, 2 below
// it. Callers that need a point above the ground must therefore limit x separately.
int Against(float x, float y) {
    int result = 0;
    Pkonts(x, y, result);
    return result;
}

// A pass-through point on a point of line 0 is moved off it.
void MovePassPoint() {
    // Only x is compared, and exactly, so a point far below a ground line point is moved too. With
    // a ground line point at x = 10, an entry of 10 becomes 10.001, and the next store leaves it
    // there.
    for (int k = 1; k <= m.PointCount[0]; ++k)
        if (m.PassPointX == m.LineX[0][k]) m.PassPointX += 0.001f;
}

int MethodPage() {
    FieldPage p;
    p.firstVisitFlag = 21;
    p.baseHelp = 67;
    p.picture = Sqqbic;
    p.describe = [] {
        AddText(121, 6, 33);
        AddText(120, 14, 18);
        AddField(1, 5, 14, 52, "(I2)", 1, 67);
        // The three texts stand for the values 1 to 3, which Kreise uses to pick the following
        // page.
        SetRange(1, 122, 124);
    };
    p.presets = [] { m.Switch[9] = 2; };
    p.beforeStep = [] { txtbrk.fint[1] = m.Switch[9]; };
    p.store = [] {
        m.Switch[9] = txtbrk.fint[1];
        return static_cast<int>(kStay);
    };
    return RunFieldPage(p);
}

int ListPage() {
    // The table gets the address of the circle count, so the number of rows lives in the model
    // itself.
    TablePage p = ButtonTable(&m.CircleCount, kMaxRows, 22, 68, Plkrei,
                              14, 41);
    p.redraw = {4, 5, 7};
    p.carry = {2, 3, 5, 6, 7};
    p.describe = [] {
        AddText(125, 10, 10);
        AddText(126, 16, 3);
        AddText(127, 17, 8);
        // Field numbers and entry order differ here: field 8 is fifth in the sequence and fields 5
        // to 7 follow it. The hooks below go by field number, not by position.
        AddField(1, 6, 18, 3, "(I3)", 1, 69);
        AddField(2, 2, 18, 10, "(F8.2)", 2, 70);
        AddField(3, 2, 18, 22, "(F8.2)", 3, 71);
        AddField(4, 5, 18, 32, "(I2)", 4, 72);
        AddField(8, 5, 18, 42, "(I2)", 5, 76);
        AddField(5, 2, 18, 47, "(F7.2)", 6, 73);
        AddField(6, 2, 18, 57, "(F8.2)", 7, 74);
        AddField(7, 2, 18, 69, "(F8.2)", 8, 75);
        SetRange(4, 128, 130);
        SetRange(8, 47, 48);
    };
    p.presets = [] {
        m.CircleX[1] = m.CircleY[1] = 0;
        m.CircleKind[1] = 1;
        m.CircleValue[1] = 0;
        m.CirclePointX[1] = FirstX();
        m.CirclePointY[1] = FirstX();
        m.CircleAux[1] = 0;
    };
    p.load = [](int r) {
        // Kind 3 is fixed by a point, so it turns on fields 6 and 7 and turns off the value in
        // field 5. Kinds 1 and 2 do the reverse.
        txtbrk.fon[6] = txtbrk.fon[7] = m.CircleKind[r] > 2 ? 1 : 0;
        txtbrk.fon[5] = m.CircleKind[r] != 3 ? 1 : 0;
        txtbrk.fint[1] = r;
        txtbrk.freal[2] = m.CircleX[r];
        txtbrk.freal[3] = m.CircleY[r];
        txtbrk.fint[4] = m.CircleKind[r];
        txtbrk.fint[8] = m.CircleAux[r];
        txtbrk.freal[5] = m.CircleValue[r];
        txtbrk.freal[6] = m.CirclePointX[r];
        txtbrk.freal[7] = m.CirclePointY[r];
    };
    p.store = [](int r) {
        m.CircleX[r] = txtbrk.freal[2];
        m.CircleY[r] = txtbrk.freal[3];
        m.CircleKind[r] = txtbrk.fint[4];
        m.CircleAux[r] = txtbrk.fint[8];
        m.CircleValue[r] = txtbrk.freal[5];
        m.CirclePointX[r] = txtbrk.freal[6];
        m.CirclePointY[r] = txtbrk.freal[7];
        return static_cast<int>(kStay);
    };
    // Copies one value into the next row, so r must lie below the last row of the arrays. Kind and
    // CircleAux are not carried over.
    p.carryOver = [](int r, int k) {
        if (k == 2) m.CircleX[r + 1] = m.CircleX[r];
        if (k == 3) m.CircleY[r + 1] = m.CircleY[r];
        if (k == 5) m.CircleValue[r + 1] = m.CircleValue[r];
        if (k == 6) m.CirclePointX[r + 1] = m.CirclePointX[r];
        if (k == 7) m.CirclePointY[r + 1] = m.CirclePointY[r];
    };
    p.checks = [](int r, int k, int code, int mode, int& error, int& count) {
        if (code != 0) return;
        // The lower limit comes from the ground line, the upper one from the last layer line.
        if (k == 2 || k == 6) {
            Limit(1, k, FirstX(), 1, error, mode, count);
            Limit(2, k, LastX(LastLine()), 2, error, mode, count);
        }
        if (k == 3 || k == 5 || k == 7) Limit(1, k, 0.0f, 1, error, mode, count);
        // The position tests need a complete x and y pair, so they hang on the y field and run
        // only in mode 2 when the limits found no error. With level ground at 10, a centre at
        // height 12 gives 0 and passes, while one at 10 gives 1 and is rejected.
        if (error != 0 || mode != 2) return;
        // The centre lies above the ground line; a kind-3 point on or below it.
        if (k == 3 && Against(m.CircleX[r], m.CircleY[r]) > 0) Reject(131, 132, 3, error, count);
        // The test applies only while the point field is on, since kinds 1 and 2 do not use the
        // point.
        if (k == 7 && txtbrk.fon[7] == 1 && Against(m.CirclePointX[r], m.CirclePointY[r]) == 0)
            Reject(133, 133, 7, error, count);
    };
    // Copies a whole row and leaves the source as it was. A new column of the circle list has to
    // be added here, in clear, in load and in store.
    p.move = [](int from, int to) {
        m.CircleX[to] = m.CircleX[from];
        m.CircleY[to] = m.CircleY[from];
        m.CircleKind[to] = m.CircleKind[from];
        m.CircleAux[to] = m.CircleAux[from];
        m.CircleValue[to] = m.CircleValue[from];
        m.CirclePointX[to] = m.CirclePointX[from];
        m.CirclePointY[to] = m.CirclePointY[from];
    };
    // The cleared kind 0 lies outside the choices 1 to 3.
    p.clear = [](int r) {
        m.CircleX[r] = m.CircleY[r] = m.CircleValue[r] = 0;
        m.CirclePointX[r] = m.CirclePointY[r] = 0;
        m.CircleKind[r] = m.CircleAux[r] = 0;
    };
    p.landable = [](int k) { return txtbrk.fon[k] == 1; };
    return RunTablePage(p);
}

int GridPage() {
    FieldPage p;
    p.firstVisitFlag = 23;
    p.baseHelp = 77;
    p.picture = Plrstr;
    p.pictureRow = 14;
    p.pictureColumn = 40;
    p.redraw = {4, 5, 7, 9};
    p.describe = [] {
        AddText(134, 5, 4);
        AddText(135, 8, 4);
        AddText(136, 9, 4);
        AddText(137, 13, 4);
        AddText(136, 14, 4);
        AddText(138, 17, 40);
        AddText(139, 19, 40);
        AddText(136, 20, 40);
        AddText(140, 17, 4);
        AddText(141, 18, 4);
        AddText(142, 21, 4);
        AddField(1, 2, 10, 5, "(F8.2)", 1, 78);
        AddField(2, 2, 10, 19, "(F8.2)", 2, 79);
        AddField(3, 2, 15, 5, "(F8.2)", 3, 80);
        AddField(4, 2, 15, 19, "(F8.2)", 4, 81);
        AddField(8, 1, 19, 10, "(I3)", 5, 85);
        AddField(9, 1, 19, 24, "(I3)", 6, 86);
        AddField(5, 5, 17, 68, "(I2)", 7, 82);
        AddField(6, 2, 21, 43, "(F8.2)", 8, 83);
        AddField(7, 2, 21, 57, "(F8.2)", 9, 84);
        AddField(10, 2, 21, 31, "(F6.3)", 10, 87);
        SetRange(5, 47, 48);
    };
    p.presets = [] {
        // Only corners 1 and 3 are entered and preset; GridX and GridY also have elements 2 and 4,
        // which this page does not touch.
        m.GridX[1] = m.GridY[1] = m.GridX[3] = m.GridY[3] = 0;
        m.Switch[10] = 2;
        m.PassPointX = m.PassPointY = 0;
        m.GridLinesX = m.GridLinesY = 1;
        m.CircleCondValue = 0;
    };
    p.beforeStep = [] {
        // Switch[10] = 1 opens the pass-through point and closes the value in field 10; 2 does the
        // opposite.
        txtbrk.fon[6] = txtbrk.fon[7] = m.Switch[10] != 2 ? 1 : 0;
        txtbrk.fon[10] = m.Switch[10] != 1 ? 1 : 0;
        txtbrk.freal[1] = m.GridX[1];
        txtbrk.freal[2] = m.GridY[1];
        txtbrk.freal[3] = m.GridX[3];
        txtbrk.freal[4] = m.GridY[3];
        txtbrk.fint[8] = m.GridLinesX;
        txtbrk.fint[9] = m.GridLinesY;
        txtbrk.fint[5] = m.Switch[10];
        txtbrk.freal[6] = m.PassPointX;
        txtbrk.freal[7] = m.PassPointY;
        txtbrk.freal[10] = m.CircleCondValue;
    };
    p.store = [] {
        m.GridX[1] = txtbrk.freal[1];
        m.GridY[1] = txtbrk.freal[2];
        m.GridX[3] = txtbrk.freal[3];
        m.GridY[3] = txtbrk.freal[4];
        m.GridLinesX = txtbrk.fint[8];
        m.GridLinesY = txtbrk.fint[9];
        m.Switch[10] = txtbrk.fint[5];
        m.PassPointX = txtbrk.freal[6];
        m.PassPointY = txtbrk.freal[7];
        m.CircleCondValue = txtbrk.freal[10];
        // This must follow the copy of PassPointX, or the shift would be overwritten by the field
        // value.
        MovePassPoint();
        return static_cast<int>(kStay);
    };
    p.checks = [](int k, int, int mode, int& error, int& count) {
        if (k == 1 || k == 3 || k == 6) {
            Limit(1, k, FirstX(), 1, error, mode, count);
            Limit(2, k, LastX(LastLine()), 2, error, mode, count);
        }
        if (k == 8 || k == 9 || k == 10) Limit(1, k, 0.0f, 1, error, mode, count);
        // As in the circle list, each pair is judged at its y field, after the limits of that
        // field have passed.
        if (error != 0 || mode != 2) return;
        // The corners lie above the ground line, the pass-through point on or below it.
        if (k == 2 && Against(m.GridX[1], m.GridY[1]) > 0) Reject(143, 144, 2, error, count);
        if (k == 4 && Against(m.GridX[3], m.GridY[3]) > 0) Reject(143, 144, 4, error, count);
        if (k == 7 && txtbrk.fon[7] == 1 && Against(m.PassPointX, m.PassPointY) == 0)
            Reject(145, 145, 7, error, count);
    };
    return RunFieldPage(p);
}

int PointPage() {
    FieldPage p;
    p.firstVisitFlag = 24;
    p.baseHelp = 88;
    p.picture = Pldurg;
    p.pictureRow = 14;
    p.pictureColumn = 40;
    p.redraw = {1, 3};
    p.describe = [] {
        AddText(146, 10, 12);
        AddText(138, 17, 3);
        AddText(139, 19, 5);
        AddText(136, 20, 5);
        AddText(142, 17, 41);
        AddText(147, 19, 41);
        AddField(1, 5, 17, 31, "(I2)", 1, 89);
        AddField(2, 2, 21, 7, "(F8.2)", 2, 90);
        AddField(3, 2, 21, 21, "(F8.2)", 3, 91);
        AddField(4, 2, 17, 71, "(F6.3)", 4, 92);
        AddField(5, 2, 19, 71, "(F6.3)", 5, 93);
        SetRange(1, 47, 48);
    };
    p.presets = [] {
        // The switch starts at 1 here but at 2 on the grid page, and these presets also reset the
        // point and value that the grid page uses.
        m.Switch[10] = 1;
        m.PassPointX = m.PassPointY = m.CircleCondValue = m.CircleAuxValue = 0;
    };
    p.beforeStep = [] {
        // The point and the value in field 4 exclude each other through Switch[10], while field 5
        // stays on in both cases.
        txtbrk.fon[2] = txtbrk.fon[3] = m.Switch[10] != 2 ? 1 : 0;
        txtbrk.fon[4] = m.Switch[10] == 2 ? 1 : 0;
        txtbrk.fon[5] = 1;
        txtbrk.fint[1] = m.Switch[10];
        txtbrk.freal[2] = m.PassPointX;
        txtbrk.freal[3] = m.PassPointY;
        txtbrk.freal[4] = m.CircleCondValue;
        txtbrk.freal[5] = m.CircleAuxValue;
    };
    p.store = [] {
        m.Switch[10] = txtbrk.fint[1];
        m.PassPointX = txtbrk.freal[2];
        m.PassPointY = txtbrk.freal[3];
        m.CircleCondValue = txtbrk.freal[4];
        m.CircleAuxValue = txtbrk.freal[5];
        MovePassPoint();
        return static_cast<int>(kStay);
    };
    p.checks = [](int k, int, int mode, int& error, int& count) {
        if (k == 2) {
            // Here both x limits come from the ground line; the grid page takes its upper limit
            // from the last layer line.
            Limit(1, 2, FirstX(), 1, error, mode, count);
            Limit(2, 2, LastX(0), 2, error, mode, count);
        }
        if (k == 4 || k == 5) Limit(1, k, 0.0f, 1, error, mode, count);
        // Result 0 means above the ground line or beside it, so a point passes only on or below
        // the line.
        if (error == 0 && mode == 2 && k == 3 && Against(m.PassPointX, m.PassPointY) == 0)
            Reject(145, 145, 3, error, count);
    };
    return RunFieldPage(p);
}

}  // namespace

int Kreise() {
    for (;;) {
        // Results 3 and 5 leave the mask from the method page, and only 5 clears its pending flag.
        // With any other result the chosen method's page follows.
        int code = MethodPage();
        if (code == 3) return EndMask(3);
        if (code == 5) {
            MaskPending[21] = 0;
            return EndMask(0);
        }
        // The method is read from the model, where the method page has stored it; a value outside
        // 1 to 3 ends the mask with 0.
        if (m.Switch[9] == 1)
            code = ListPage();
        else if (m.Switch[9] == 2)
            code = GridPage();
        else if (m.Switch[9] == 3)
            code = PointPage();
        else
            return EndMask(0);
        if (code == 3) return EndMask(3);
        // Result 5 on a method's own page leads back to the choice of method, not out of the mask.
        if (code == 5) continue;
        return EndMask(0);
    }
}
