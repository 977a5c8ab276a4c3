// The cuts step's bookkeeping. Rows are kept in cut order; the new row behind the last one
// (row rowCount + 1) belongs to the last cut, or to a cut opened on it.
#include "rc/input/cut_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"

namespace {

float CutNumberOf(int r) { return sbcom.row(r).R(11); }

int TypeOfSection(float number) {
    const int s = RoundCode(number);
    if (s < 1 || s > kMaxSections) return 0;
    return RoundCode(sbcom.section(s).sectionType());
}

bool Tiny(float v) { return std::fabs(v) < 0.0001f; }

}  // namespace

// ORs the mode words of a cut's rows: rows with 0x03 and 0x20 give 0x23. The result is a snapshot,
// so later changes to the rows need another call.
void CollectCutFlags() {
    for (int k = 1; k <= std::min(sbcom.cutCount, kMaxCuts); ++k) {
        std::int32_t w = 0;
        for (int r = sbcom.firstRow[k - 1];
             r < sbcom.firstRow[k - 1] + sbcom.cutRowCount[k - 1] && r <= kMaxRows; ++r)
            if (r >= 1) w |= sbcom.row(r).modeWord();
        sbcom.cutModes[k - 1] = w;
    }
}

void DeleteCutBars(int cut) {
    int b = 1;
    while (b <= sbcom.entryCount) {
        if (RoundCode(sbcom.entry(b).B(1)) == cut) {
            // The entry behind moves into place b, so b stays put after a removal; advancing it
            // would skip the second of two neighbouring entries of the cut.
            for (int j = b; j < sbcom.entryCount; ++j) sbcom.entry(j) = sbcom.entry(j + 1);
            --sbcom.entryCount;
        } else {
            ++b;
        }
    }
}

// The set keeps a section used by several cuts from counting twice. A non-zero `section` is
// counted as well, but without cuts the result is 0 regardless.
int CountCutSections(int section) {
    if (sbcom.cutCount == 0) return 0;
    std::set<int> numbers;
    if (section != 0) numbers.insert(section);
    for (int k = 1; k <= std::min(sbcom.cutCount, kMaxCuts); ++k) {
        const int r = sbcom.firstRow[k - 1];
        if (r < 1 || r > kMaxRows) continue;
        const int s = RoundCode(sbcom.row(r).R(1));
        if (s != 0) numbers.insert(s);
    }
    return static_cast<int>(numbers.size());
}

namespace vrako1 {

const char* DesignModeCode(int item) {
    static const char* codes[8] = {"     ", " B   ", " T   ", " DT  ",
                                   " SG/R", " SD  ", " B   ", " B+R2"};
    return item >= 1 && item <= 7 ? codes[item] : codes[0];
}

// The order of the tests matters: ChooseDesignMode gives items 6 and 7 the bit 0x02 as well, so
// that bit is tested last. 0x42 gives 6, 0x02 alone gives 1.
int DesignModeItem(std::int32_t w) {
    if (w & 0x80) return 7;
    if (w & 0x20) return 5;
    if (w & 0x10) return 4;
    if (w & 0x08) return 3;
    if (w & 0x04) return 2;
    if (w & 0x40) return 6;
    if (w & 0x02) return 1;
    return 0;
}

// Clears bits 1 to 7 and sets the bit of the item, leaving bit 0 and the higher bits alone. From
// 0x03, item 7 gives 0x83 and item 5 gives 0x21. An item outside 1 to 7 changes nothing.
void ChooseDesignMode(int r, int item) {
    if (item < 1 || item > 7) return;
    ForceRow& row = sbcom.row(r);
    std::int32_t w = row.modeWord() & ~0xFE;
    w |= 1 << item;
    if (item > 5) w |= 0x2;
    row.setModeWord(w);
    row.R(10) = item == 5 ? 2.0f : 1.0f;
}

StrainLimits PositionStrainLimits() {
    StrainLimits l;
    if (sbcom.concreteGrade == 6) {
        l.lowerConcrete = sbcom.userConcreteValues[3];
        l.lowerEpcma = sbcom.userConcreteValues[4];
    }
    const bool u1 = sbcom.steelCode[0] == 4, u2 = sbcom.steelCode[1] == 4;
    const float s1 = sbcom.userSteelValues[0][2], s2 = sbcom.userSteelValues[1][2];
    // With code 4 for both steels the larger user value counts; with code 4 for one, its value
    // counts but not below 5.0. A single 3.0 gives 5.0, while 3.0 and 4.0 together give 4.0.
    if (u1 && u2)
        l.steel = std::max(s1, s2);
    else if (u1)
        l.steel = std::max(5.0f, s1);
    else if (u2)
        l.steel = std::max(5.0f, s2);
    return l;
}

int CutOfRow(int r) {
    const int cuts = std::min(sbcom.cutCount, kMaxCuts);
    for (int k = 1; k <= cuts; ++k)
        if (r >= sbcom.firstRow[k - 1] && r < sbcom.firstRow[k - 1] + sbcom.cutRowCount[k - 1])
            return k;
    // A cut opened on the new row still has count 0, so the range test above misses it and its
    // first row has to identify it. Otherwise the new row goes to the last cut, or to 0 when there
    // are no cuts.
    if (r == sbcom.rowCount + 1) {
        for (int k = 1; k <= cuts; ++k)
            if (sbcom.firstRow[k - 1] == r) return k;
        return cuts;
    }
    return 0;
}

bool FirstRowOfCut(int r) {
    const int k = CutOfRow(r);
    if (k == 0) return r == 1;
    return sbcom.firstRow[k - 1] == r;
}

// Needs rowCount already updated, since it fills the row behind the last one. Section, R(2), R(10)
// and cut number are carried over, so the next row continues the same cut.
void PrepareNewRow() {
    const int r = sbcom.rowCount + 1;
    if (r > kMaxRows) return;
    ForceRow& row = sbcom.row(r);
    std::memset(row.rowLabel, ' ', sizeof row.rowLabel);
    for (int v = 3; v <= 9; ++v) row.R(v) = 0.0f;
    if (sbcom.rowCount > 0) {
        const ForceRow& last = sbcom.row(sbcom.rowCount);
        row.R(1) = last.R(1);
        row.R(2) = last.R(2);
        row.R(10) = last.R(10);
        row.R(11) = last.R(11);
    } else {
        row.R(1) = 1.0f;
        row.setModeWord(3);
        row.R(10) = 1.0f;
        row.R(11) = 1.0f;
    }
}

float ProposeCutNumber(int r) {
    if (r == 1) return 1.0f;
    const int k = CutOfRow(r);
    if (k == 0) return CutNumberOf(r);
    // When the last cut is full, the next number is not only proposed but stored in the row, where
    // AppendNewRow finds it and opens the cut.
    if (r == sbcom.rowCount + 1 && sbcom.firstRow[k - 1] != r &&
        sbcom.cutRowCount[k - 1] >= kRowsPerCut) {
        const float next = CutNumberOf(sbcom.firstRow[k - 1]) + 1.0f;
        sbcom.row(r).R(11) = next;
        return next;
    }
    return CutNumberOf(sbcom.firstRow[k - 1]);
}

// Checks number v for row r and opens or drops a cut on the new row to match. Returns 0 or a
// message number; v is stored only with 0. After a row of cut 3, the numbers 3 and 4 pass this
// range check, while 2 and 5 give 1.
int TakeCutNumber(int r, float v) {
    const bool isNew = r == sbcom.rowCount + 1;
    int k = CutOfRow(r);
    // A cut opened on the new row is dropped when the number goes back to the previous cut.
    if (isNew && k > 0 && r > 1 && sbcom.firstRow[k - 1] == r && sbcom.cutRowCount[k - 1] == 0 &&
        v - CutNumberOf(r - 1) < 0.1f) {
        --sbcom.cutCount;
        --k;
    }
    int m = 0;
    if (r == 1 && std::fabs(v - 1.0f) > 0.001f) m = 1;
    if (r > 1 && v < CutNumberOf(r - 1)) m = 1;
    if (r > 1 && std::fabs(v - CutNumberOf(r - 1)) > 1.001f) m = 1;
    if (m == 0 && k > 0 && isNew && sbcom.cutRowCount[k - 1] >= kRowsPerCut && r > 1 &&
        v - CutNumberOf(r - 1) < 0.1f)
        m = 53;
    if (m == 0 && !isNew && std::fabs(v - CutNumberOf(r)) > 0.001f) m = 51;
    if (m != 0) return m;
    if (sbcom.rowCount == 0 && sbcom.cutCount == 0) {
        sbcom.row(1).R(1) = 1.0f;
        k = 1;
        sbcom.firstRow[0] = 1;
        sbcom.cutCount = 1;
        sbcom.cutRowCount[0] = 0;
    }
    // An opened cut keeps count 0 until AppendNewRow counts its row. Asking for a count above 0
    // keeps a repeated call from opening a second cut on the same row.
    if (isNew && r > 1 && CutNumberOf(r - 1) < v && k > 0 && sbcom.cutRowCount[k - 1] > 0) {
        if (sbcom.cutCount >= kMaxCuts) return 58;
        ++k;
        sbcom.firstRow[k - 1] = r;
        ++sbcom.cutCount;
        sbcom.cutRowCount[k - 1] = 0;
    }
    sbcom.row(r).R(11) = v;
    return 0;
}

bool AppendNewRow() {
    const int r = sbcom.rowCount + 1;
    if (r > kMaxRows) return false;
    if (sbcom.cutCount == 0 && TakeCutNumber(r, 1.0f) != 0) return false;
    int k = CutOfRow(r);
    // A new row that was given the next cut number without taking it opens its cut now.
    if (r > 1 && sbcom.firstRow[k - 1] != r && CutNumberOf(r) > CutNumberOf(r - 1) + 0.5f) {
        if (TakeCutNumber(r, CutNumberOf(r)) != 0) return false;
        k = CutOfRow(r);
    }
    if (sbcom.firstRow[k - 1] != r) {
        if (sbcom.cutRowCount[k - 1] >= kRowsPerCut) return false;
        // The rows of a cut share one section; CountCutSections, for one, reads it from the first
        // row only.
        sbcom.row(r).R(1) = sbcom.row(sbcom.firstRow[k - 1]).R(1);
    }
    ++sbcom.cutRowCount[k - 1];
    ++sbcom.rowCount;
    PrepareNewRow();
    return true;
}

int CopyOrInsertRow(int r, bool insert) {
    if (r > sbcom.rowCount) return -1;
    if (sbcom.rowCount + 1 >= kMaxRows) return 16;
    const int k = CutOfRow(r);
    if (k == 0) return -1;
    if (sbcom.cutRowCount[k - 1] >= kRowsPerCut) return 53;
    // Runs from the back so that no row is overwritten before it has moved. Row r then exists
    // twice, at r and r + 1, and an insertion blanks the one at r.
    for (int i = std::min(sbcom.rowCount, kMaxRows - 1); i >= r; --i)
        sbcom.row(i + 1) = sbcom.row(i);
    ++sbcom.cutRowCount[k - 1];
    for (int j = k + 1; j <= sbcom.cutCount; ++j) ++sbcom.firstRow[j - 1];
    ++sbcom.rowCount;
    if (insert) {
        ForceRow& row = sbcom.row(r);
        std::memset(row.rowLabel, ' ', sizeof row.rowLabel);
        for (int v = 3; v <= 9; ++v) row.R(v) = 0.0f;
    }
    PrepareNewRow();
    return 0;
}

bool DeletingAsksFirst(int r) {
    const int k = CutOfRow(r);
    if (k == 0 || sbcom.cutRowCount[k - 1] != 1) return false;
    for (int b = 1; b <= sbcom.entryCount; ++b)
        if (RoundCode(sbcom.entry(b).B(1)) == k) return true;
    return false;
}

// Closes the gap and, when the cut has no rows left, removes the cut and lowers the cut numbers in
// later rows and entries. With cuts of 2, 1 and 3 rows, deleting row 3 leaves two cuts starting at
// rows 1 and 3. Entries of the removed cut stay in the list, so DeleteCutBars has to run first;
// afterwards they would count as the next cut's.
void DeleteRow(int r) {
    if (r < 1 || r > sbcom.rowCount) return;
    const int k = CutOfRow(r);
    for (int i = r; i < std::min(sbcom.rowCount + 1, kMaxRows); ++i)
        sbcom.row(i) = sbcom.row(i + 1);
    --sbcom.cutRowCount[k - 1];
    for (int j = k + 1; j <= sbcom.cutCount; ++j) --sbcom.firstRow[j - 1];
    if (sbcom.cutRowCount[k - 1] == 0) {
        for (int j = k; j < sbcom.cutCount; ++j) {
            sbcom.firstRow[j - 1] = sbcom.firstRow[j];
            sbcom.cutRowCount[j - 1] = sbcom.cutRowCount[j];
            sbcom.cutModes[j - 1] = sbcom.cutModes[j];
        }
        --sbcom.cutCount;
        for (int i = r; i <= std::min(sbcom.rowCount, kMaxRows); ++i) sbcom.row(i).R(11) -= 1.0f;
        for (int b = 1; b <= sbcom.entryCount; ++b)
            if (RoundCode(sbcom.entry(b).B(1)) > k) sbcom.entry(b).B(1) -= 1.0f;
    }
    --sbcom.rowCount;
    if (sbcom.rowCount == 0) {
        sbcom.row(1).R(11) = 1.0f;
        sbcom.firstRow[0] = 1;
    }
    PrepareNewRow();
}

void SetCutSection(int r, float s) {
    const int k = CutOfRow(r);
    if (k == 0) {
        sbcom.row(r).R(1) = s;
        return;
    }
    const int first = sbcom.firstRow[k - 1];
    int last = first + sbcom.cutRowCount[k - 1] - 1;
    // For a cut just opened on the new row the count is 0 and last would lie before first, so the
    // new row is included explicitly.
    if (r == sbcom.rowCount + 1) last = r;
    for (int i = first; i <= last && i <= kMaxRows; ++i) sbcom.row(i).R(1) = s;
}

void DropEmptyLastCut() {
    if (sbcom.cutCount > 0 && sbcom.firstRow[sbcom.cutCount - 1] > sbcom.rowCount) --sbcom.cutCount;
}

// Returns the first failure with its row; warnings 124 and 125 do not stop the loop. It also
// changes data: rows may get bit 0x40, and these changes remain even if a later row fails.
CutCheck CheckCutRows() {
    CutCheck out;
    if (sbcom.rowCount == 0) {
        out.message = 15;
        return out;
    }
    const StrainLimits limits = PositionStrainLimits();
    const bool regular = sbcom.regularDesign == 1;
    auto fail = [&](int m, int r) {
        out.message = m;
        out.row = r;
        return out;
    };
    for (int r = 1; r <= sbcom.rowCount; ++r) {
        ForceRow& row = sbcom.row(r);
        const std::int32_t w = row.modeWord();
        const int st = TypeOfSection(row.R(1));
        const bool rectOrT = st == 2 || st == 3 || st == 4;
        const bool strain = (w & 0x20) != 0, design = (w & 0x2) != 0;
        if (row.R(1) < 0.0001f) return fail(71, r);
        if (strain && row.R(3) > row.R(4)) return fail(90, r);
        if ((w & 0x3C) != 0 && regular && (st == 3 || st == 4)) return fail(128, r);
        if (strain && sbcom.centroidReference == 1 && row.R(6) - limits.steel > 0.000999f)
            return fail(107, r);
        if (strain && row.R(5) > 360.0f) return fail(108, r);
        if (strain && rectOrT && regular) {
            const float a = std::fabs(row.R(5));
            if (a != 90.0f && a != 270.0f) return fail(109, r);
        }
        const int k = CutOfRow(r);
        const bool firstOfSeveral =
            k > 0 && sbcom.firstRow[k - 1] == r && sbcom.cutRowCount[k - 1] > 1;
        if (firstOfSeveral) {
            for (int j = r + 1; j < r + sbcom.cutRowCount[k - 1]; ++j) {
                // Words that are equal, or each below 4 or at least 64, may share a cut: 0x03 goes
                // with 0x42. Other pairs fail only if 0x02 or 0x20 occurs in one of them, so 0x03
                // with 0x20 gives 119 but 0x04 with 0x08 passes.
                const std::int32_t f = w, x = sbcom.row(j).modeWord();
                const bool together = f == x || (f < 4 && x < 4) || (f >= 64 && x >= 64) ||
                                      (f < 4 && x >= 64) || (f >= 64 && x < 4);
                if (!together && ((f | x) & 0x22) != 0) return fail(119, r);
            }
        }
        bool allZero = true;
        for (int v = 3; v <= 8; ++v)
            if (!Tiny(row.R(v))) allZero = false;
        if (allZero) return fail(99, r);
        const float n = row.R(3), my = row.R(4), mz = row.R(5), t = row.R(6), qz = row.R(7),
                    qy = row.R(8);
        if (design) {
            // Not all values are zero here, so only t or qz can be left. Bit 0x40 turns item 1
            // into item 6, and the row skips the test below, which would refuse qz without my.
            if (rectOrT && Tiny(n) && Tiny(my) && Tiny(mz) && Tiny(qy)) {
                row.setModeWord(w | 0x40);
            } else {
                auto on = [](float x) { return std::fabs(x) > 0.0001f; };
                // qy needs mz and qz needs my, unless the other pair is complete. qy = 10 alone
                // gives 19; with qz = 5 and my = 20 added it passes.
                if ((on(qy) && !on(mz) && !(on(qz) && on(my))) ||
                    (on(qz) && !on(my) && !(on(qy) && on(mz))))
                    return fail(19, r);
            }
            if ((t != 0 || qz != 0 || qy != 0) && SectionArea(RoundCode(row.R(1))) < 0 &&
                out.warnings[0] == 0)
                out.warnings[0] = 124;
            const int nonZero = (my != 0) + (mz != 0) + (qz != 0) + (qy != 0);
            if (nonZero >= 3 && out.warnings[1] == 0) out.warnings[1] = 125;
        }
        // If the first row has no t, qz or qy, a positive one in a later row of the cut is
        // refused.
        if (firstOfSeveral && !strain && t == 0 && qz == 0 && qy == 0) {
            for (int j = r + 1; j < r + sbcom.cutRowCount[k - 1]; ++j) {
                const ForceRow& later = sbcom.row(j);
                if (later.R(6) > 0 || later.R(7) > 0 || later.R(8) > 0) return fail(69, r);
            }
        }
    }
    // Comes after the loop so that the cut flags include the 0x40 bits set there.
    CollectCutFlags();
    return out;
}

}  // namespace vrako1
