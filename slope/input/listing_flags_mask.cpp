// Tirv31: the listing flags, twenty yes/no switches that choose the blocks and pictures of the
// input listing and what the calculation lists, and the number of circles per grid point.
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/txtbrk.h"

namespace {

using namespace slope_input;

Tirvcm& m = tirvcm;

// One entry of the page. The field number also indexes ListFlag and the txtbrk arrays, while order
// is the place in the page's sequence; the two differ, as field 18 stands at place 12 and field 17
// comes last at place 21.
struct Flag {
    int field, row, column, order, label, labelRow, labelColumn, preset;
};

// Field k edits flag k; field 21 the listing value.
constexpr Flag kFlags[] = {
    {1, 9, 34, 1, 296, 9, 7, 1},      {2, 10, 34, 2, 15, 10, 7, 1},
    {3, 11, 34, 3, 16, 11, 7, 1},     {4, 12, 34, 4, 17, 12, 7, 1},
    {5, 13, 34, 5, 18, 13, 7, 1},     {6, 14, 34, 6, 19, 14, 7, 1},
    {7, 15, 34, 7, 297, 15, 7, 1},    {8, 16, 34, 8, 21, 16, 7, 1},
    {9, 17, 34, 9, 22, 17, 7, 1},     {10, 18, 34, 10, 23, 18, 7, 1},
    {11, 20, 34, 11, 298, 20, 5, 1},  {18, 21, 34, 12, 306, 21, 5, 1},
    {12, 22, 34, 13, 299, 22, 5, 1},  {13, 9, 70, 14, 301, 9, 41, 2},
    {14, 11, 70, 15, 302, 11, 41, 1}, {15, 13, 70, 16, 303, 13, 41, 1},
    {16, 15, 70, 17, 304, 15, 41, 2}, {19, 18, 70, 18, 308, 18, 54, 2},
    {20, 20, 70, 19, 310, 20, 54, 2}, {21, 21, 70, 20, 311, 21, 41, 5},
    {17, 22, 70, 21, 305, 22, 39, 1},
};

}  // namespace

int Tirv31(int k) {
    (void)k;
    txtbrk.fromend = 0;
    FieldPage p;
    p.firstVisitFlag = 26;
    p.baseHelp = 100;
    p.picture = Sqqbic;
    p.presetsWithoutGate = true;
    p.describe = [] {
        AddText(295, 5, 32);
        AddText(288, 7, 5);
        AddText(300, 7, 39);
        AddText(307, 17, 39);
        AddText(309, 19, 39);
        for (const Flag& f : kFlags) {
            AddText(f.label, f.labelRow, f.labelColumn);
            // Field 21 takes a number of up to two digits; the others choose between texts 47 and
            // 48, held as 1 or 2.
            if (f.field == 21) {
                AddField(21, 1, f.row, f.column, "(I2)", f.order, 121);
            } else {
                AddField(f.field, 11, f.row, f.column, "(I1)", f.order, 100 + f.field);
                SetRange(f.field, 47, 48);
            }
        }
    };
    p.presets = [] {
        for (const Flag& f : kFlags) {
            if (f.field == 21)
                m.ListingValue = f.preset;
            else
                m.ListFlag[f.field] = f.preset;
        }
    };
    p.beforeStep = [] {
        // Worked out before each step from the stored flags, so an answer reaches the fields that
        // depend on it. With the presets, flag 14 = 1 turns field 15 off, flag 13 = 2 turns field
        // 19 off and flag 20 = 2 turns field 21 off.
        txtbrk.fon[3] = m.Switch[1] == 1 && m.Switch[2] == 1 ? 1 : 0;
        txtbrk.fon[15] = m.ListFlag[13] != 1 && m.ListFlag[14] != 1 ? 1 : 0;
        txtbrk.fon[19] = m.ListFlag[13] != 2 && m.Switch[9] != 3 ? 1 : 0;
        txtbrk.fon[21] = m.Switch[9] == 2 && m.ListFlag[20] != 2 ? 1 : 0;
        // Fields that are off are loaded as well, because store writes all twenty back; one left
        // out here would have its flag replaced by an old buffer value.
        for (int f = 1; f <= 20; ++f) txtbrk.fint[f] = m.ListFlag[f];
        txtbrk.fint[21] = m.ListingValue;
    };
    p.store = [] {
        for (int f = 1; f <= 20; ++f) m.ListFlag[f] = txtbrk.fint[f];
        m.ListingValue = txtbrk.fint[21];
        return static_cast<int>(kStay);
    };
    p.checks = [](int f, int, int mode, int& error, int& count) {
        // The listing value has 1 as its lower limit.
        if (f == 21) Limit(1, 21, 1.0f, 1, error, mode, count);
    };
    // Moving up passes over the switches: to the listing value from the last field, else to the
    // first field.
    p.back = [](int position) {
        // These are places, not field numbers: place 21 holds field 17 and place 20 holds field
        // 21, which is passed over while it is off.
        if (position == 21 && txtbrk.fon[21] == 1) return 20;
        return 1;
    };
    const int code = RunFieldPage(p);
    if (code == 3) return EndMask(3);
    // Esc has returned before this, so the mask then keeps its pending state.
    MaskPending[26] = 0;
    return EndMask(0);
}
