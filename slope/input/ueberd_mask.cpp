// Ueberd: the water layer range, present only with water lines. Page R holds the switch, the
// range of layer lines and the choice of its two variants; page F one yes/no flag per layer line.
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/mask_description.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

Tirvcm& m = tirvcm;

// The page works on the model through `txtbrk`: beforeStep copies the model into the field values
// and store copies them back. The checks read the model, so they rely on store having run for the
// entry under test.
int RangePage() {
    FieldPage p;
    p.firstVisitFlag = 10;
    p.baseHelp = 31;
    p.picture = Plener;
    p.pictureRow = 15;
    p.pictureColumn = 39;
    p.skipSwitches = true;
    p.drawAtStart = [] { return m.Switch[2] == 1; };
    p.describe = [] {
        AddText(79, 5, 9);
        AddText(464, 7, 4);
        AddText(82, 9, 5);
        AddText(61, 10, 15);
        AddText(62, 11, 15);
        AddText(23, 17, 39);
        AddText(83, 18, 41);
        AddText(85, 19, 42);
        AddText(84, 20, 42);
        AddField(1, 11, 7, 32, "(I1)", 1, 31);
        AddField(2, 1, 10, 29, "(I2)", 2, 32);
        AddField(3, 1, 11, 29, "(I2)", 3, 33);
        AddField(4, 5, 17, 55, "(I2)", 4, 34);
        SetRange(1, 47, 48);
        SetRange(4, 86, 87);
    };
    p.presets = [] {
        m.UeberdFrom = 1;
        m.UeberdTo = 1;
        m.UeberdValue = 2;
    };
    p.beforeStep = [] {
        const int on = m.Switch[2] == 1 ? 1 : 0;
        txtbrk.fon[2] = txtbrk.fon[3] = txtbrk.fon[4] = on;
        txtbrk.fint[1] = m.Switch[2];
        txtbrk.fint[2] = m.UeberdFrom;
        txtbrk.fint[3] = m.UeberdTo;
        txtbrk.fint[4] = m.UeberdValue;
    };
    p.store = [] {
        // A changed switch returns before the other fields are stored, because the page must be
        // set up again with fields 2 to 4 turned on or off.
        if (txtbrk.fint[1] != m.Switch[2]) {
            m.Switch[2] = txtbrk.fint[1];
            return static_cast<int>(kSetUpAgain);
        }
        m.UeberdFrom = txtbrk.fint[2];
        m.UeberdTo = txtbrk.fint[3];
        m.UeberdValue = txtbrk.fint[4];
        return static_cast<int>(kStay);
    };
    p.checks = [](int k, int code, int mode, int& error, int& count) {
        // On the first visit the end of the range follows its start: entering 3 as UeberdFrom also
        // makes UeberdTo 3.
        if (txtbrk.firstvis == 1 && PresetsAllowed() && code == 0 && k == 2)
            m.UeberdTo = m.UeberdFrom;
        if (k == 2 || k == 3) {
            Limit(1, k, 1.0f, 1, error, mode, count);
            Limit(2, k, static_cast<float>(m.LineCount), 2, error, mode, count);
        }
        // The order is tested on field 3 only, so a range of 2 to 4 can become 6 to 8 by entering
        // 6 first, although it exceeds the old end for a moment.
        if (error == 0 && k == 3 && txtbrk.fon[3] == 1 && mode != 1 && m.UeberdTo < m.UeberdFrom)
            Reject(88, 89, 3, error, count);
    };
    return RunFieldPage(p);
}

int FlagPage() {
    TablePage p;
    p.count = &m.LineCount;
    p.limit = kMaxLines;
    p.firstVisitFlag = 11;
    p.baseHelp = 35;
    p.picture = Plener;
    p.pictureRow = 15;
    p.pictureColumn = 39;
    p.describe = [] {
        AddText(90, 13, 6);
        AddText(91, 14, 8);
        AddText(92, 15, 8);
        AddField(1, 6, 16, 10, "(I3)", 1, 35);
        AddField(2, 5, 16, 24, "(I2)", 2, 35);
        SetRange(2, 47, 48);
    };
    p.presets = [] { m.UeberdLine[1] = 1; };
    p.load = [](int r) {
        txtbrk.fint[1] = r;
        txtbrk.fint[2] = r >= 1 && r <= kMaxLines ? m.UeberdLine[r] : 2;
    };
    p.store = [](int r) {
        if (r >= 1 && r <= kMaxLines) m.UeberdLine[r] = txtbrk.fint[2];
        return static_cast<int>(kStay);
    };
    // The rows are the layer lines: no rows are appended here.
    int kept = m.LineCount;
    const int code = RunTablePage(p);
    // `p.count` points at LineCount itself, so a row added or removed during the table run would
    // change the slope's number of layer lines; the saved value undoes that.
    m.LineCount = kept;
    return code;
}

}  // namespace

// Runs page R, then page F only when both the water lines and the water layer are present. Esc
// leaves from either page; PgUp leaves from page R but goes from page F back to R.
int Ueberd() {
    txtbrk.fromend = 0;
    // Any value other than 1 or 2 becomes 2, ahead of the early return below, so the switch is
    // valid even when no page is shown.
    if (m.Switch[2] != 1 && m.Switch[2] != 2) m.Switch[2] = 2;
    if (m.Switch[1] == 2) return EndMask(0);
    for (;;) {
        int code = RangePage();
        if (code == 3 || code == 5) return EndMask(code);
        Bral05();
        if (!(m.Switch[2] == 1 && m.Switch[1] == 1)) return EndMask(0);
        code = FlagPage();
        if (code == 3) return EndMask(3);
        if (code == 5) continue;
        return EndMask(0);
    }
}
