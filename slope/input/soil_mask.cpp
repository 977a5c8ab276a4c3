// Kennwt: the five soil values of every layer, one table row a layer; layer i is the layer that
// line i closes from below.
#include <cstring>

#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/gracom.h"
#include "slope/ui/txtbrk.h"

namespace {

// Lets the user edit the soil table by filling a TablePage with callbacks and handing it to
// RunTablePage. The callbacks copy each row between SoilValue in the shared model and the field
// buffers in txtbrk. Page columns 3 to 7 hold soil values 1 to 5, hence the offset of 2
// throughout.
Tirvcm& m = tirvcm;

}  // namespace

int Kennwt() {
    using namespace slope_input;
    // -1 means no line, since 0 would highlight the ground line.
    gracom.HighlightLine = -1;
    TablePage p;
    p.count = &m.LineCount;
    p.limit = kMaxLines;
    p.firstVisitFlag = 4;
    p.picture = Plschi;
    p.pictureRow = 14;
    p.pictureColumn = 40;
    p.carry = {3, 4, 5, 6, 7};
    p.describe = [] {
        AddText(38, 6, 13);
        AddText(31, 16, 3);
        AddText(39, 16, 14);
        AddText(40, 16, 34);
        AddText(41, 17, 32);
        AddText(41, 17, 40);
        AddText(42, 17, 49);
        AddText(43, 17, 61);
        AddText(44, 17, 72);
        AddField(1, 6, 18, 5, "(I3)", 1, 10);
        AddField(2, 9, 18, 11, "(20A1)", 2, 10);
        AddField(3, 2, 18, 33, "(F6.2)", 3, 11);
        AddField(4, 2, 18, 41, "(F6.2)", 4, 12);
        AddField(5, 2, 18, 48, "(F8.2)", 5, 13);
        AddField(6, 2, 18, 61, "(F6.2)", 6, 14);
        AddField(7, 2, 18, 71, "(F6.2)", 7, 15);
    };
    // Only layer 1 is preset; the layers below get their values through carryOver.
    p.presets = [] {
        const float v[6] = {0, 20, 10, 0, 30, 1};
        for (int k = 1; k <= 5; ++k) m.SoilValue[1][k] = v[k];
    };
    p.load = [](int r) {
        txtbrk.fint[1] = r;
        // Cleared first, so zeros follow the 31 name bytes.
        std::memset(txtbrk.fstr[2], 0, 80);
        if (r >= 0 && r <= kMaxLines) std::memcpy(txtbrk.fstr[2], m.LineName[r], 31);
        for (int k = 1; k <= 5; ++k) txtbrk.freal[k + 2] = r <= kMaxLines ? m.SoilValue[r][k] : 0;
    };
    p.store = [](int r) {
        if (r >= 1 && r <= kMaxLines)
            for (int k = 1; k <= 5; ++k) m.SoilValue[r][k] = txtbrk.freal[k + 2];
        return static_cast<int>(kStay);
    };
    // With r = 1 and k = 3, a typed 21 goes from SoilValue[1][1] to SoilValue[2][1].
    p.carryOver = [](int r, int k) { m.SoilValue[r + 1][k - 2] = m.SoilValue[r][k - 2]; };
    p.checks = [](int, int k, int code, int mode, int& error, int& count) {
        if (code != 0 || k < 3) return;
        Limit(1, k, 0.0f, 1, error, mode, count);
        // Column 6 is soil value 4: 89.9 passes, 90 is refused.
        if (k == 6) Limit(2, k, 89.9f, 2, error, mode, count);
        if (k == 7) Limit(2, k, 1.0f, 2, error, mode, count);
    };
    const int code = RunTablePage(p);
    // Leaves before the flag is cleared, so the presets come again next visit.
    if (code == 3) return EndMask(3);
    MaskPending[4] = 0;
    return EndMask(0);
}
