// Erdbeb and Berart: the earthquake action (a switch and two coefficients) and the calculation
// type (type, strip width and a switch), each one page of single fields without a picture.
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/painters.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

// Two masks edit parts of the slope model, each through one FieldPage of hooks: beforeStep copies
// the model into the field arrays of txtbrk, store copies the fields back, and checks tests the
// entries. The hooks capture nothing and meet only in m and txtbrk, so a field number must mean
// the same value in all of them. Result 3 of RunFieldPage is passed on without clearing the page's
// pending flag; other results clear it and end with 0.
Tirvcm& m = tirvcm;

// Moving back passes over switched-off fields, switch buttons and display-only fields and stops
// at field 1.
int BackToEditable(int p) {
    // p and q are positions in the entry sequence; fseq turns them into field numbers. Position 1
    // is returned untested: with the earthquake switch at 2, going back from 3 skips the
    // switched-off field at 2 and lands on 1, although that is a switch button.
    int q = p - 1;
    while (q > 1) {
        const int k = txtbrk.fseq[q];
        const int type = txtbrk.ftyp[k];
        if (txtbrk.fon[k] == 1 && type != 11 && !(type >= 6 && type <= 9)) break;
        --q;
    }
    return q < 1 ? 1 : q;
}

}  // namespace

int Erdbeb() {
    // The presets leave this switch alone, so a value other than 1 or 2 has to become 2 here,
    // which keeps both coefficients off.
    if (m.Switch[6] != 1 && m.Switch[6] != 2) m.Switch[6] = 2;
    FieldPage p;
    p.firstVisitFlag = 20;
    p.baseHelp = 63;
    p.picture = Sqqbic;
    p.back = BackToEditable;
    p.describe = [] {
        AddText(119, 6, 34);
        AddText(116, 10, 18);
        AddText(117, 15, 18);
        AddText(118, 17, 18);
        AddField(1, 11, 10, 55, "(I1)", 1, 64);
        AddField(2, 2, 15, 60, "(F7.3)", 2, 65);
        AddField(3, 2, 17, 60, "(F7.3)", 3, 66);
        SetRange(1, 47, 48);
    };
    p.presets = [] {
        m.QuakeCoeff[1] = 0.1f;
        m.QuakeCoeff[2] = 0;
    };
    p.beforeStep = [] {
        txtbrk.fon[2] = txtbrk.fon[3] = m.Switch[6] != 2 ? 1 : 0;
        txtbrk.fint[1] = m.Switch[6];
        txtbrk.freal[2] = m.QuakeCoeff[1];
        txtbrk.freal[3] = m.QuakeCoeff[2];
    };
    p.store = [] {
        // A changed switch is stored alone and the page is set up again, because the switch
        // decides whether fields 2 and 3 are on. The coefficients keep their model values in that
        // step.
        if (txtbrk.fint[1] != m.Switch[6]) {
            m.Switch[6] = txtbrk.fint[1];
            return static_cast<int>(kSetUpAgain);
        }
        m.QuakeCoeff[1] = txtbrk.freal[2];
        m.QuakeCoeff[2] = txtbrk.freal[3];
        return static_cast<int>(kStay);
    };
    p.checks = [](int k, int, int mode, int& error, int& count) {
        if (k == 2 || k == 3) Limit(1, k, 0.0f, 1, error, mode, count);
        if (k == 2) Limit(2, 2, 20.0f, 2, error, mode, count);
        if (k == 3) Limit(2, 3, 100.0f, 2, error, mode, count);
    };
    const int code = RunFieldPage(p);
    if (code == 3) return EndMask(3);
    MaskPending[20] = 0;
    return EndMask(0);
}

int Berart() {
    FieldPage p;
    p.firstVisitFlag = 25;
    p.baseHelp = 94;
    p.picture = Keilic;
    p.back = BackToEditable;
    p.describe = [] {
        AddText(152, 6, 35);
        AddText(148, 9, 22);
        AddText(149, 11, 22);
        AddText(150, 13, 22);
        AddText(151, 14, 22);
        AddField(1, 5, 9, 55, "(I2)", 1, 95);
        AddField(2, 2, 11, 51, "(F6.2)", 2, 96);
        AddField(3, 11, 14, 56, "(I1)", 3, 97);
        SetRange(1, 458, 461);
        SetRange(3, 47, 48);
    };
    p.presets = [] {
        m.CalcType = 1;
        m.StripWidth = 0.5f;
        m.CalcSwitch = 2;
    };
    p.beforeStep = [] {
        txtbrk.fint[1] = m.CalcType;
        txtbrk.freal[2] = m.StripWidth;
        txtbrk.fint[3] = m.CalcSwitch;
    };
    p.store = [] {
        m.CalcType = txtbrk.fint[1];
        m.StripWidth = txtbrk.freal[2];
        m.CalcSwitch = txtbrk.fint[3];
        return static_cast<int>(kStay);
    };
    p.checks = [](int k, int, int mode, int& error, int& count) {
        if (k == 2) {
            // The widest strip is a tenth of the ground line's length in x: a line from 0 to 40
            // allows 4. Without points the index falls back to 1 instead of reading element 0.
            const float extent =
                m.LineX[0][m.PointCount[0] >= 1 ? m.PointCount[0] : 1] - m.LineX[0][1];
            Limit(1, 2, 0.001f, 1, error, mode, count);
            Limit(2, 2, extent / 10.0f, 2, error, mode, count);
        }
        // This tests the model, not the field, so it relies on store having run before mode 2.
        if (k == 1 && mode == 2 && (m.CalcType < 1 || m.CalcType > 4))
            Reject(153, 153, 1, error, count);
    };
    const int code = RunFieldPage(p);
    if (code == 3) return EndMask(3);
    MaskPending[25] = 0;
    return EndMask(0);
}
