// The whole-input check Contrl: the tests of the lines, soils, water lines, Ueberd block, loads,
// anchors, Zuschn rows, earthquake, slip circles, calculation type and listing flags, in this
// order, each failure answered by the user in a message window in check form.
#include "slope/input/whole_input_check.h"

#include <algorithm>
#include <cmath>

#include "slope/input/picture_extent.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/txtbrk.h"

namespace {

CheckHost defaultHost;
// Every window and mask the check opens goes through this pointer, so another host can stand in
// for the default one.
CheckHost* host = &defaultHost;

// The loops of the check stay inside the model's arrays whatever the counts hold (a count out
// of its bounds is reported by its own test).
int Bounded(int count, int bound) { return std::clamp(count, 0, bound); }
// A PointCount above 30 is cut to 30 and a negative one to 0, so the result can be used as an
// index into LineX and LineY.
int Points(int i) { return Bounded(tirvcm.PointCount[i], kMaxPoints); }

// One run over the model. The tests do more than look: some correct the model in place, and a
// failed test can open a mask in which the user changes it. Each test group returns false to stop
// the whole run, not to report a failed test; a failure the user skips or corrects lets the run go
// on.
class Check {
public:
    // The check in its order; false when it ended early (skip all or Esc in a reopened mask).
    bool Run();
    bool skipMark = false;
    // Both marks outlive Run, because Contrl reads them for its closing warning.
    bool skipAll = false;

private:
    // Handles one failed test; false when the check ends.
    bool Fail(int first, int last, CheckMask mask, int number = kNone);
    static constexpr int kNone = -1;

    bool Lines();
    bool Water();
    bool UeberdBlock();
    bool Loads();
    bool Circles();
    bool Calculation();

    Tirvcm& m = tirvcm;
    // The clamped line count serves as loop bound, while tests of entered line numbers compare
    // with the real LineCount.
    int n = Bounded(tirvcm.LineCount, kMaxLines);
    // Set in Lines and used by the water, load and circle tests, so Lines has to run first.
    float x01 = 0, x0n = 0;  // line 0's x range
    float sampleY[kMaxLines + 1] = {};
};

// Shows the messages and acts on the answer left in `checkAnswer`: 1 opens the mask for a
// correction, 2 skips this test, 3 skips all the rest. After a correction the failed test is not
// repeated; the run goes on with the next one.
bool Check::Fail(int first, int last, CheckMask mask, int number) {
    host->Winclr(0, 4);
    if (number == kNone)
        host->Winerr(first, last);
    else
        host->Winern(first, last, number);
    const int answer = txtbrk.checkAnswer;
    if (answer == 2) skipMark = true;
    if (answer == 3) {
        // Returning here leaves `checkAnswer` at 3, so the answer is still there after the check
        // has ended.
        skipAll = true;
        return false;
    }
    if (answer == 1) {
        if (host->RunMask(mask) == 3) return false;
        // The corrected model counts for the tests that follow.
        n = Bounded(m.LineCount, kMaxLines);
        // The mask may have changed the ground line, so the cached range is read again. Loops
        // already running keep the bound they took on entry, which still lies inside the arrays.
        x01 = m.LineX[0][1];
        x0n = m.LineX[0][Points(0)];
    }
    // Back to 1, so that skipping one test does not carry over to the next window.
    txtbrk.checkAnswer = 1;
    return true;
}

bool Check::Lines() {
    const CheckMask mask = CheckMask::LayerLines;
    // 1: the number of layer lines.
    if (!(m.LineCount >= 1 && m.LineCount <= kMaxLines) && !Fail(177, 178, mask)) return false;
    // 2: points per line.
    for (int i = 0, last = n; i <= last; ++i)
        if (!(m.PointCount[i] >= 2 && m.PointCount[i] <= kMaxPoints) && !Fail(179, 181, mask, i))
            return false;
    x01 = m.LineX[0][1];
    x0n = m.LineX[0][Points(0)];
    // 3: every line spans line 0's x range exactly.
    for (int i = 1, last = n; i <= last; ++i)
        if (!(m.LineX[i][1] == x01 && m.LineX[i][Points(i)] == x0n) && !Fail(182, 183, mask, i))
            return false;
    // 4: rising x; equal neighbours are moved apart.
    for (int i = 0, last = n; i <= last; ++i)
        for (int j = 2, lastPoint = Points(i); j <= lastPoint; ++j) {
            // The shift is written into the model: x values 5, 5, 8 become 5, 5.001, 8.
            // LineHeightAt divides by the distance between neighbours, so equal values would make
            // it divide by zero.
            if (m.LineX[i][j - 1] == m.LineX[i][j]) m.LineX[i][j] += 0.001f;
            if (!(m.LineX[i][j - 1] <= m.LineX[i][j]) && !Fail(184, 185, mask, i)) return false;
        }
    // 5: no line rises above the line over it, sampled at every point's x.
    float samples[200];
    // Between two neighbouring samples every line is straight, so comparing heights at the points
    // of all lines is enough to find a crossing.
    int count = 0;
    samples[count++] = x01;
    for (int i = 0, last = n; i <= last; ++i)
        for (int j = 1, lastPoint = Points(i); j <= lastPoint; ++j) {
            const float x = m.LineX[i][j];
            if (std::find(samples, samples + count, x) != samples + count) continue;
            // 21 lines of 30 points can give more than 200 different x values; further ones go to
            // the last slot, which keeps the write inside the array.
            if (count < 200)
                samples[count++] = x;
            else
                samples[199] = x;
        }
    for (int s = 0; s < count; ++s) {
        for (int i = 0, last = n; i <= last; ++i) {
            // LineHeightAt leaves its result alone when no segment covers x, so the height of the
            // previous sample must be cleared first.
            sampleY[i] = 0;
            LineHeightAt(i, samples[s], sampleY[i]);
        }
        // Lines may touch, and 0.001 is allowed for rounding: heights 10.0005 under 10 pass,
        // 10.002 under 10 fails.
        for (int i = 1, last = n; i <= last; ++i)
            if (sampleY[i] - 0.001f > sampleY[i - 1] && !Fail(186, 188, mask, i)) return false;
    }
    // 6: the order just right of line 0's start.
    const float x = x01 + 0.01f;
    // Lines may share their first point, where their order cannot be seen. If two start at 10 and
    // the upper falls by 0.5 per unit, the lower by 0.02, the heights at this x are 9.995 and
    // 9.9998, and the lower line is reported. No tolerance applies here.
    for (int i = 0, last = n; i <= last; ++i) LineHeightAt(i, x, sampleY[i]);
    for (int i = 1, last = n; i <= last; ++i)
        if (sampleY[i - 1] < sampleY[i] && !Fail(189, 190, mask, i)) return false;
    // 7: the soil values of every layer.
    for (int i = 1, last = n; i <= last; ++i) {
        float* v = m.SoilValue[i];
        // A zero is replaced in the model by a small positive value, so the test below reports
        // only negative entries.
        if (v[4] == 0) v[4] = 0.0001f;
        if (!(v[1] >= 0 && v[2] >= 0 && v[3] >= 0) && !Fail(191, 192, CheckMask::Soils))
            return false;
        if (!(v[4] > 0) && !Fail(193, 194, CheckMask::Soils)) return false;
        if (!(v[5] >= 0 && v[5] <= 1) && !Fail(195, 196, CheckMask::Soils)) return false;
    }
    return true;
}

bool Check::Water() {
    const CheckMask mask = CheckMask::WaterLines;
    const int* wz = m.WaterZone;
    // 8: points per water line.
    if (!(m.WaterPointCount[1] >= 2 && m.WaterPointCount[1] <= kMaxPoints &&
          m.WaterPointCount[2] >= 2 && m.WaterPointCount[2] <= kMaxPoints) &&
        !Fail(197, 199, mask))
        return false;
    auto points = [&](int k) { return Bounded(m.WaterPointCount[k], kMaxPoints); };
    // 9: both span line 0's x range.
    for (int k = 1; k <= 2; ++k)
        if (!(m.WaterX[k][1] == x01 && m.WaterX[k][points(k)] == x0n) && !Fail(200, 201, mask))
            return false;
    // 10: rising x.
    for (int k = 1; k <= 2; ++k)
        for (int j = 2, lastPoint = points(k); j <= lastPoint; ++j) {
            // Same correction as for the layer lines: equal neighbours are moved apart in the
            // model, and only a falling x is reported.
            if (m.WaterX[k][j - 1] == m.WaterX[k][j]) m.WaterX[k][j] += 0.001f;
            if (!(m.WaterX[k][j - 1] <= m.WaterX[k][j]) && !Fail(202, 203, mask)) return false;
        }
    // 11: no point below the last layer line.
    float y = 0;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1, lastPoint = points(k); j <= lastPoint; ++j) {
            LineHeightAt(n, m.WaterX[k][j], y);
            if (!(m.WaterY[k][j] >= y) && !Fail(204, 205, mask, k)) return false;
        }
    // 12 to 16: the zone lines.
    if (!(wz[1] >= 0 && wz[1] <= m.LineCount && wz[2] >= 0 && wz[2] <= m.LineCount) &&
        !Fail(206, 207, mask))
        return false;
    if (!(wz[1] <= wz[2]) && !Fail(208, 210, mask)) return false;
    // The second zone is tested only when the water lines differ; Energi sets wz[7] to 1 when they
    // are identical.
    if (wz[7] != 1) {
        if (!(wz[5] > wz[2] && wz[6] > wz[2] && wz[5] <= m.LineCount && wz[6] <= m.LineCount) &&
            !Fail(211, 213, mask))
            return false;
        if (!(wz[4] >= 1) && !Fail(214, 215, mask)) return false;
        // Exactly one line must lie between the zones: wz[2] = 3 and wz[5] = 5 require wz[3] = 4.
        if (wz[4] == 1 && !(wz[3] == wz[2] + 1 && wz[3] == wz[5] - 1) && !Fail(216, 217, mask))
            return false;
    }
    return true;
}

bool Check::UeberdBlock() {
    const CheckMask mask = CheckMask::Ueberd;
    if (!(m.UeberdFrom >= 1 && m.UeberdFrom <= m.LineCount && m.UeberdTo >= 1 &&
          m.UeberdTo <= m.LineCount) &&
        !Fail(218, 220, mask))
        return false;
    if (!(m.UeberdFrom <= m.UeberdTo) && !Fail(221, 223, mask)) return false;
    // 19: lines below the range lose their mark; reported, nothing to answer.
    for (int i = 1, last = n; i <= last; ++i)
        if (m.UeberdLine[i] == 1 && i > m.UeberdTo) {
            // Fail is bypassed because the correction is made here. The answer is reset to 1, so
            // this notice neither skips anything nor opens a mask.
            host->Winclr(0, 4);
            host->Winern(224, 226, i);
            m.UeberdLine[i] = 2;
            txtbrk.checkAnswer = 1;
        }
    if (!(m.UeberdValue >= 1) && !Fail(227, 228, mask)) return false;
    return true;
}

bool Check::Loads() {
    auto within = [&](float x) { return x >= x01 && x <= x0n; };
    if (m.Switch[3] == 1) {
        const CheckMask mask = CheckMask::SurfaceLoads;
        if (!(m.SurfLoadCount >= 1 && m.SurfLoadCount <= kMaxRows) && !Fail(229, 230, mask))
            return false;
        // Only the left end is compared with the start of the slope and the right end with its
        // end; the next loop makes sure the two are in order, and both together place the load
        // inside the range.
        for (int k = 1, last = Bounded(m.SurfLoadCount, kMaxRows); k <= last; ++k)
            if (!(m.SurfLoadX[k][1] >= x01 && m.SurfLoadX[k][2] <= x0n) && !Fail(231, 232, mask, k))
                return false;
        for (int k = 1, last = Bounded(m.SurfLoadCount, kMaxRows); k <= last; ++k)
            if (!(m.SurfLoadX[k][2] > m.SurfLoadX[k][1]) && !Fail(233, 234, mask, k)) return false;
    }
    if (m.Switch[4] == 1) {
        const CheckMask mask = CheckMask::TrafficLoads;
        if (!(m.TrafficCount >= 1 && m.TrafficCount <= kMaxRows) && !Fail(235, 236, mask))
            return false;
        for (int k = 1, last = Bounded(m.TrafficCount, kMaxRows); k <= last; ++k)
            if (!(m.TrafficX[k][1] >= x01 && m.TrafficX[k][2] <= x0n) && !Fail(237, 238, mask, k))
                return false;
        for (int k = 1, last = Bounded(m.TrafficCount, kMaxRows); k <= last; ++k)
            if (!(m.TrafficX[k][2] > m.TrafficX[k][1]) && !Fail(233, 234, mask, k)) return false;
    }
    if (m.Switch[8] == 1) {
        const CheckMask mask = CheckMask::Anchors;
        if (!(m.AnchorCount >= 1 && m.AnchorCount <= kMaxRows) && !Fail(239, 240, mask))
            return false;
        for (int k = 1, last = Bounded(m.AnchorCount, kMaxRows); k <= last; ++k)
            if (!within(m.AnchorX[k]) && !Fail(241, 242, mask, k)) return false;
        for (int k = 1, last = Bounded(m.AnchorCount, kMaxRows); k <= last; ++k)
            if (!(m.AnchorDir[k][1] < 0) && !Fail(243, 244, mask, k)) return false;
        for (int k = 1, last = Bounded(m.AnchorCount, kMaxRows); k <= last; ++k)
            if (!(m.AnchorLength[k] > 0) && !Fail(245, 246, mask, k)) return false;
    }
    if (m.Switch[5] == 1) {
        const CheckMask mask = CheckMask::Zuschn;
        if (!(m.ZuschnCount >= 1 && m.ZuschnCount <= kMaxRows) && !Fail(247, 249, mask))
            return false;
        for (int k = 1, last = Bounded(m.ZuschnCount, kMaxRows); k <= last; ++k)
            if (!within(m.ZuschnX[k]) && !Fail(250, 251, mask, k)) return false;
        for (int k = 1, last = Bounded(m.ZuschnCount, kMaxRows); k <= last; ++k)
            if (!(m.ZuschnY[k][1] <= m.ZuschnY[k][2]) && !Fail(252, 253, mask, k)) return false;
        // ZuschnY[k][1] is the lower and ZuschnY[k][2] the upper height. With the order test
        // above, these two loops keep both between the ground line and the lowest layer line.
        float ground = 0;
        for (int k = 1, last = Bounded(m.ZuschnCount, kMaxRows); k <= last; ++k) {
            LineHeightAt(0, m.ZuschnX[k], ground);
            if (!(m.ZuschnY[k][2] <= ground) && !Fail(254, 255, mask, k)) return false;
        }
        float bottom = 0;
        for (int k = 1, last = Bounded(m.ZuschnCount, kMaxRows); k <= last; ++k) {
            LineHeightAt(n, m.ZuschnX[k], bottom);
            if (!(m.ZuschnY[k][1] >= bottom) && !Fail(256, 257, mask, k)) return false;
        }
    }
    if (m.Switch[6] == 1 && !(m.QuakeCoeff[1] >= 0 && m.QuakeCoeff[2] >= 0) &&
        !Fail(258, 259, CheckMask::Earthquake))
        return false;
    return true;
}

bool Check::Circles() {
    const CheckMask mask = CheckMask::SlipCircles;
    auto within = [&](float x) { return x >= x01 && x <= x0n; };
    // Wraps Pkonts so its result can be used inside a condition. A result of 2 rules out a circle
    // centre or grid corner, 0 rules out a point the circle has to pass through.
    auto ground = [](float x, float y) {
        int result = 0;
        Pkonts(x, y, result);
        return result;
    };
    // Circles entered one by one need neither the grid nor the common condition, so this branch
    // returns before those tests.
    if (m.Switch[9] == 1) {
        if (!(m.CircleCount >= 1 && m.CircleCount <= kMaxRows) && !Fail(260, 262, mask))
            return false;
        for (int k = 1, last = Bounded(m.CircleCount, kMaxRows); k <= last; ++k)
            if (!within(m.CircleX[k]) && !Fail(263, 264, mask, k)) return false;
        for (int k = 1, last = Bounded(m.CircleCount, kMaxRows); k <= last; ++k)
            if (ground(m.CircleX[k], m.CircleY[k]) == 2 && !Fail(265, 266, mask, k)) return false;
        for (int k = 1, last = Bounded(m.CircleCount, kMaxRows); k <= last; ++k)
            if (!(m.CircleKind[k] >= 1) && !Fail(267, 268, mask, k)) return false;
        for (int k = 1, last = Bounded(m.CircleCount, kMaxRows); k <= last; ++k)
            if (m.CircleKind[k] < 3 && !(m.CircleValue[k] >= 0) && !Fail(269, 270, mask))
                return false;
        // For kind 1 the value is also limited to a fifth of the slope's width: a range from 0 to
        // 50 allows at most 10.
        for (int k = 1, last = Bounded(m.CircleCount, kMaxRows); k <= last; ++k)
            if (m.CircleKind[k] == 1 && !(m.CircleValue[k] <= (x0n - x01) / 5) &&
                !Fail(271, 272, mask, k))
                return false;
        for (int k = 1, last = Bounded(m.CircleCount, kMaxRows); k <= last; ++k)
            if (m.CircleKind[k] == 3 && ground(m.CirclePointX[k], m.CirclePointY[k]) == 0 &&
                !Fail(273, 274, mask, k))
                return false;
        return true;
    }
    // The grid is a rectangle given by two opposite corners: corner 1 at (10, 20) and corner 3 at
    // (30, 40) give corner 2 (30, 20) and corner 4 (10, 40). They are filled in first because the
    // corner loop below tests all four.
    if (m.Switch[9] == 2) {
        // 44: the corners 2 and 4 follow from the entered corners 1 and 3.
        m.GridX[2] = m.GridX[3];
        m.GridY[2] = m.GridY[1];
        m.GridX[4] = m.GridX[1];
        m.GridY[4] = m.GridY[3];
        if (!(m.GridX[1] >= x01 && m.GridX[3] <= x0n) && !Fail(275, 276, mask)) return false;
        if (!(m.GridX[1] < m.GridX[3] && m.GridY[1] < m.GridY[3]) && !Fail(277, 278, mask))
            return false;
        for (int c = 1; c <= 4; ++c)
            if (ground(m.GridX[c], m.GridY[c]) == 2 && !Fail(279, 280, mask)) return false;
        if (!(m.GridLinesX >= 0 && m.GridLinesY >= 0) && !Fail(281, 281, mask)) return false;
    }
    // Switch[10] chooses the condition shared by all circles: 2 uses CircleCondValue, 1 the pass
    // point. Only the chosen one is tested.
    if (m.Switch[9] == 2 || m.Switch[9] == 3) {
        if (m.Switch[10] == 2 && !(m.CircleCondValue >= 0) && !Fail(282, 282, mask)) return false;
        if (m.Switch[10] == 1 && ground(m.PassPointX, m.PassPointY) == 0 && !Fail(283, 283, mask))
            return false;
    }
    return true;
}

bool Check::Calculation() {
    const CheckMask mask = CheckMask::CalcType;
    if (!(m.CalcType >= 1 && m.CalcType <= 4) && !Fail(284, 284, mask)) return false;
    if (!(m.StripWidth > 0) && !Fail(285, 285, mask)) return false;
    // Any three successive points must span more than one strip width, so a single short segment
    // is accepted. With StripWidth 1, x values 0, 0.4, 2 pass and 0, 0.4, 0.9 fail. Lines of two
    // points are not affected.
    for (int i = 0, last = n; i <= last; ++i)
        for (int j = 3, lastPoint = Points(i); j <= lastPoint; ++j)
            if (!(std::fabs(m.LineX[i][j - 2] - m.LineX[i][j]) > m.StripWidth) &&
                !Fail(455, 457, mask))
                return false;
    // 53: at least one applicable listing flag.
    bool any = false;
    // A flag counts only when the part it lists is present. If flag 4 is the only one set and
    // Switch[3] is 2, nothing would be listed and the test fails.
    for (int k = 1; k <= 20; ++k) {
        const bool notApplicable = ((k == 2 || k == 18) && m.Switch[1] == 2) ||
                                   (k == 3 && m.Switch[2] == 2) || (k == 4 && m.Switch[3] == 2) ||
                                   (k == 5 && m.Switch[4] == 2) || (k == 6 && m.Switch[8] == 2) ||
                                   (k == 7 && m.Switch[5] == 2) || (k == 8 && m.Switch[6] == 2) ||
                                   (k == 19 && m.ListFlag[13] == 2);
        if (!notApplicable && m.ListFlag[k] == 1) any = true;
    }
    if (!any && !Fail(286, 287, CheckMask::ListingFlags)) return false;
    return true;
}

// The switches are read just before each group, so a mask reopened by an earlier failure can still
// add or drop a later group. Loads and Circles look at their own switches.
bool Check::Run() {
    if (!Lines()) return false;
    if (m.Switch[1] == 1 && !Water()) return false;
    if (m.Switch[2] == 1 && !UeberdBlock()) return false;
    if (!Loads()) return false;
    if (!Circles()) return false;
    return Calculation();
}

}  // namespace

// Null brings back the default host. Only the pointer is kept, so the caller must keep the host
// alive until it is replaced.
void SetCheckHost(CheckHost* h) { host = h ? h : &defaultHost; }

// Interpolates the height of line i at x: points (0, 10) and (4, 8) give 9.5 at x = 1. Outside the
// line's x range y stays unchanged, so callers must set it beforehand. Neighbouring points need
// different x values.
void LineHeightAt(int i, float x, float& y) {
    const float* lx = tirvcm.LineX[i];
    const float* ly = tirvcm.LineY[i];
    for (int j = 2, lastPoint = Points(i); j <= lastPoint; ++j)
        if (lx[j - 1] <= x && x <= lx[j])
            y = ly[j - 1] + (ly[j] - ly[j - 1]) / (lx[j] - lx[j - 1]) * (x - lx[j - 1]);
}

void Contrl() {
    txtbrk.checkAnswer = 1;
    Check check;
    check.Run();
    // Closing step: a plain warning when anything was skipped.
    if (check.skipAll || check.skipMark) {
        // The answer is put aside and set to 0 for this window, which makes it a plain message
        // instead of one in check form, and then restored. Leaving a reopened mask with Esc gives
        // no warning by itself, as it sets neither mark.
        const int answer = txtbrk.checkAnswer;
        txtbrk.checkAnswer = 0;
        host->Winerr(470, 472);
        txtbrk.checkAnswer = answer;
    }
}
