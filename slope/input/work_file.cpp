// Writing and reading the work file ARB1, record for record (record numbers as in the layout:
// 1 titles, 2 line count, 3 names, 4 lines, 5 soils, 6 switches, 7 to 19 the blocks of the
// switches, 20 calculation type, 21 listing flags, 22 to 27 the tail).
#include "slope/input/work_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/unformatted.h"
#include "runtime/units.h"
#include "slope/input/tirvcm.h"
#include "slope/input/whole_input_check.h"

namespace {

// Moves the global model tirvcm to and from an open unit, one record per Put or Get. Datout walks
// the model in a fixed sequence and Datinp repeats it, using the ten switches, stored ahead of the
// optional blocks, to know which blocks follow. The records carry no tags, so a changed order,
// item type or condition on one side must be matched on the other. Datinp fills the model as it
// goes, and a failed read therefore leaves it partly replaced. The flags in MaskPending travel
// along as the last record.
void Put(int unit, const rt::RecordWriter& w) { rt::write_record(unit, w.record()); }

// Reads one record; false at the end of the file or on a read error.
bool Get(int unit, rt::Record& record) { return rt::read_record(unit, record) == 0; }

// The count record goes out unclamped, then one record per point from index 1: a count of 3 gives
// four records. A negative count gives the count record alone. Datinp answers kArb1OutOfBounds for
// a count that is negative or above kMaxPoints.
void WritePointList(int unit, int count, const float* x, const float* y) {
    Put(unit, rt::RecordWriter().i32(count));
    for (int j = 1; j <= count && j <= kMaxPoints; ++j)
        Put(unit, rt::RecordWriter().f32(x[j]).f32(y[j]));
}

// A text item of a record into its fixed field (a short record leaves zero bytes).
void CopyText(char* field, const std::string& text, std::size_t size) {
    // Clearing first keeps the end of a longer earlier text from showing behind a shorter new one.
    // A text that fills all size bytes gets no zero byte after it.
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

}  // namespace

void Datout(int unit, int skipCheck) {
    // This has to come before the first record: the masks that the check reopens can change counts
    // and switches, and these decide what is written below.
    if (skipCheck == 0) Contrl();
    const Tirvcm& m = tirvcm;
    // The counts are written as they are; rows are written only within the model's bounds.
    const int lines = m.LineCount < 0 ? 0 : (m.LineCount > kMaxLines ? kMaxLines : m.LineCount);
    // Keeps the row loops inside the arrays: a count of -1 gives no rows, one of kMaxRows + 4
    // gives kMaxRows rows.
    auto rows = [](int count) { return count < 0 ? 0 : (count > kMaxRows ? kMaxRows : count); };

    for (int k = 1; k <= 3; ++k) Put(unit, rt::RecordWriter().bytes(m.Title[k], 80));
    Put(unit, rt::RecordWriter().i32(m.LineCount));
    for (int i = 1; i <= lines; ++i) Put(unit, rt::RecordWriter().bytes(m.LineName[i], 31));
    for (int i = 0; i <= lines; ++i) WritePointList(unit, m.PointCount[i], m.LineX[i], m.LineY[i]);
    for (int i = 1; i <= lines; ++i) {
        rt::RecordWriter w;
        for (int v = 1; v <= 5; ++v) w.f32(m.SoilValue[i][v]);
        Put(unit, w);
    }
    // Each switch is a record of its own. They must stand before the blocks, because the reader
    // can tell from nothing else whether a block is there.
    for (int k = 1; k <= 10; ++k) Put(unit, rt::RecordWriter().i32(m.Switch[k]));

    if (m.Switch[1] == 1) {
        for (int k = 1; k <= 2; ++k)
            WritePointList(unit, m.WaterPointCount[k], m.WaterX[k], m.WaterY[k]);
        rt::RecordWriter w;
        for (int z = 1; z <= 7; ++z) w.i32(m.WaterZone[z]);
        Put(unit, w);
    }
    if (m.Switch[2] == 1)
        Put(unit, rt::RecordWriter().i32(m.UeberdFrom).i32(m.UeberdTo).i32(m.UeberdValue));
    if (m.Switch[3] == 1) {
        Put(unit, rt::RecordWriter().i32(m.SurfLoadCount));
        for (int k = 1; k <= rows(m.SurfLoadCount); ++k)
            Put(unit, rt::RecordWriter()
                          .f32(m.SurfLoadX[k][1])
                          .f32(m.SurfLoadX[k][2])
                          .f32(m.SurfLoadH[k][1])
                          .f32(m.SurfLoadH[k][2])
                          .f32(m.SurfLoadV[k][1])
                          .f32(m.SurfLoadV[k][2]));
    }
    if (m.Switch[4] == 1) {
        Put(unit, rt::RecordWriter().i32(m.TrafficCount));
        for (int k = 1; k <= rows(m.TrafficCount); ++k)
            Put(unit, rt::RecordWriter()
                          .f32(m.TrafficX[k][1])
                          .f32(m.TrafficX[k][2])
                          .f32(m.TrafficQ[k][1])
                          .f32(m.TrafficQ[k][2]));
    }
    // The blocks do not follow the switch numbers: 8 stands between 4 and 5, and 7 has no block.
    // Datinp keeps the same order; sorting one side alone would make it take anchor rows for
    // another table.
    if (m.Switch[8] == 1) {
        Put(unit, rt::RecordWriter().i32(m.AnchorCount));
        for (int k = 1; k <= rows(m.AnchorCount); ++k)
            Put(unit, rt::RecordWriter()
                          .f32(m.AnchorX[k])
                          .f32(m.AnchorY[k])
                          .f32(m.AnchorDir[k][1])
                          .f32(m.AnchorDir[k][2])
                          .f32(m.AnchorLength[k]));
    }
    if (m.Switch[5] == 1) {
        Put(unit, rt::RecordWriter().i32(m.ZuschnCount));
        for (int k = 1; k <= rows(m.ZuschnCount); ++k)
            Put(unit, rt::RecordWriter()
                          .f32(m.ZuschnX[k])
                          .f32(m.ZuschnY[k][1])
                          .f32(m.ZuschnY[k][2])
                          .f32(m.ZuschnValue[k]));
    }
    if (m.Switch[6] == 1) Put(unit, rt::RecordWriter().f32(m.QuakeCoeff[1]).f32(m.QuakeCoeff[2]));
    // Switch 9 picks one of three forms, and switch 10 counts only under the values 2 and 3.
    // CircleCondValue is part of the grid record under 2, but a record of its own under 3, and
    // there only when switch 10 is 2.
    if (m.Switch[9] == 1) {
        Put(unit, rt::RecordWriter().i32(m.CircleCount));
        for (int k = 1; k <= rows(m.CircleCount); ++k)
            Put(unit, rt::RecordWriter()
                          .f32(m.CircleX[k])
                          .f32(m.CircleY[k])
                          .i32(m.CircleKind[k])
                          .f32(m.CircleValue[k])
                          .f32(m.CirclePointX[k])
                          .f32(m.CirclePointY[k])
                          .i32(m.CircleAux[k]));
    } else if (m.Switch[9] == 2) {
        // Only the elements 1 and 3 of the grid arrays are stored; reading leaves the others as
        // they were.
        Put(unit, rt::RecordWriter()
                      .f32(m.GridX[1])
                      .f32(m.GridY[1])
                      .f32(m.GridX[3])
                      .f32(m.GridY[3])
                      .f32(m.CircleCondValue)
                      .i32(m.GridLinesX)
                      .i32(m.GridLinesY));
        if (m.Switch[10] == 1) Put(unit, rt::RecordWriter().f32(m.PassPointX).f32(m.PassPointY));
    } else if (m.Switch[9] == 3) {
        if (m.Switch[10] == 1) Put(unit, rt::RecordWriter().f32(m.PassPointX).f32(m.PassPointY));
        if (m.Switch[10] == 2) Put(unit, rt::RecordWriter().f32(m.CircleCondValue));
    }
    Put(unit, rt::RecordWriter().i32(m.CalcType).f32(m.StripWidth));
    {
        rt::RecordWriter w;
        // All twenty flags share one record, unlike the switches with one record each.
        for (int f = 1; f <= 20; ++f) w.i32(m.ListFlag[f]);
        Put(unit, w);
    }

    // The tail.
    Put(unit, rt::RecordWriter().i32(m.CalcSwitch));
    Put(unit, rt::RecordWriter().i32(0).i32(0));
    Put(unit, rt::RecordWriter().i32(m.ListingValue));
    {
        // One record with an item for each line. With no lines it still goes out empty, so that
        // the circle value and the flags keep their places in the sequence.
        rt::RecordWriter w;
        for (int i = 1; i <= lines; ++i) w.i32(m.UeberdLine[i]);
        Put(unit, w);
    }
    Put(unit, rt::RecordWriter().f32(m.CircleAuxValue));
    {
        rt::RecordWriter w;
        for (int k = 1; k <= kMaskFlags; ++k) w.i32(MaskPending[k]);
        Put(unit, w);
    }
}

int Datinp(int unit) {
    Tirvcm& m = tirvcm;
    // Defaults for two tail fields that the file may not hold. All kMaxLines entries are set
    // because the line count is not known yet. CalcSwitch, ListingValue and MaskPending get no
    // default and keep what they held before the call.
    for (int i = 1; i <= kMaxLines; ++i) m.UeberdLine[i] = 2;
    m.CircleAuxValue = 0;

    rt::Record rec;
    // Reads one record of the always-present part and hands its reader to fill; false when the
    // record is missing or shorter than its items.
    auto record = [&](auto fill) {
        // All readers share rec, so a record must be used up before the next Get. fill runs to its
        // end before failed() is asked; fields that it sets directly have been assigned even when
        // the answer is false.
        if (!Get(unit, rec)) return false;
        rt::RecordReader r(rec);
        fill(r);
        return !r.failed();
    };
    auto count = [&](int& target, int bound) {
        // The number goes through a local, so target changes only once it is known to lie in
        // 0..bound, both ends included. The loops that run up to target rely on this to stay
        // inside their arrays.
        int value = 0;
        if (!record([&](rt::RecordReader& r) { value = r.i32(); })) return kArb1Damaged;
        if (value < 0 || value > bound) return kArb1OutOfBounds;  // outside this format: not taken
        target = value;
        return kArb1Read;
    };
    auto points = [&](int& n, float* x, float* y) {
        // The code of count is passed on unchanged, which keeps a damaged file apart from one that
        // is too large. Entries above n keep their earlier values.
        if (const int s = count(n, kMaxPoints); s != kArb1Read) return s;
        for (int j = 1; j <= n; ++j)
            if (!record([&](rt::RecordReader& r) {
                    x[j] = r.f32();
                    y[j] = r.f32();
                }))
                return kArb1Damaged;
        return kArb1Read;
    };
    // Reads a table of count rows, one record per row.
    auto table = [&](int& n, auto row) {
        // n is set before the first row is read and is not taken back if a later row fails. row
        // gets the 1-based index k of the row to fill.
        if (const int s = count(n, kMaxRows); s != kArb1Read) return s;
        for (int k = 1; k <= n; ++k)
            if (!record([&](rt::RecordReader& r) { row(r, k); })) return kArb1Damaged;
        return kArb1Read;
    };
    auto passPoint = [&]() {
        // Needs the ground line, which the fixed record order has read by then.
        if (!record([&](rt::RecordReader& r) {
                m.PassPointX = r.f32();
                m.PassPointY = r.f32();
            }))
            return false;
        // A pass-through point on an end of the ground line is moved just inside it.
        if (m.PassPointX == m.LineX[0][1]) m.PassPointX += 0.001f;
        // With an empty ground line the index falls back to 1, so the comparison below never uses
        // element 0.
        const int last =
            m.PointCount[0] >= 1 && m.PointCount[0] <= kMaxPoints ? m.PointCount[0] : 1;
        if (m.PassPointX == m.LineX[0][last]) m.PassPointX -= 0.001f;
        return true;
    };
// A macro because it must return from Datinp itself, which a lambda could not do. The do-while
// makes it one statement, usable after an if or a for without braces; expr is evaluated once.
#define KORVANE_STEP(expr)                                     \
    do {                                                       \
        if (const int s_ = (expr); s_ != kArb1Read) return s_; \
    } while (0)
// body is a single macro argument: several statements may stand in it, but a comma outside
// parentheses would split it.
#define KORVANE_RECORD(body) \
    KORVANE_STEP(record([&](rt::RecordReader& r) { body; }) ? kArb1Read : kArb1Damaged)

    for (int k = 1; k <= 3; ++k) KORVANE_RECORD(CopyText(m.Title[k], r.text(80), 80));
    // Read this early because it bounds the names, the point lists, the soils and, in the tail,
    // the Ueberd lines.
    KORVANE_STEP(count(m.LineCount, kMaxLines));
    for (int i = 1; i <= m.LineCount; ++i) KORVANE_RECORD(CopyText(m.LineName[i], r.text(31), 31));
    for (int i = 0; i <= m.LineCount; ++i)
        KORVANE_STEP(points(m.PointCount[i], m.LineX[i], m.LineY[i]));
    for (int i = 1; i <= m.LineCount; ++i)
        KORVANE_RECORD(for (int v = 1; v <= 5; ++v) m.SoilValue[i][v] = r.f32());
    for (int k = 1; k <= 10; ++k) KORVANE_RECORD(m.Switch[k] = r.i32());
    // A switch chooses one of at most three ways; another value is no switch of this format.
    for (int k = 1; k <= 10; ++k)
        if (m.Switch[k] < 0 || m.Switch[k] > 3) return kArb1OutOfBounds;

    // From here on, a block whose switch does not call for it has no record, and its fields keep
    // what the model held before.
    if (m.Switch[1] == 1) {
        for (int k = 1; k <= 2; ++k)
            KORVANE_STEP(points(m.WaterPointCount[k], m.WaterX[k], m.WaterY[k]));
        KORVANE_RECORD(for (int z = 1; z <= 7; ++z) m.WaterZone[z] = r.i32());
    }
    if (m.Switch[2] == 1)
        KORVANE_RECORD(m.UeberdFrom = r.i32(); m.UeberdTo = r.i32(); m.UeberdValue = r.i32());
    if (m.Switch[3] == 1)
        KORVANE_STEP(table(m.SurfLoadCount, [&](rt::RecordReader& r, int k) {
            m.SurfLoadX[k][1] = r.f32();
            m.SurfLoadX[k][2] = r.f32();
            m.SurfLoadH[k][1] = r.f32();
            m.SurfLoadH[k][2] = r.f32();
            m.SurfLoadV[k][1] = r.f32();
            m.SurfLoadV[k][2] = r.f32();
        }));
    if (m.Switch[4] == 1)
        KORVANE_STEP(table(m.TrafficCount, [&](rt::RecordReader& r, int k) {
            m.TrafficX[k][1] = r.f32();
            m.TrafficX[k][2] = r.f32();
            m.TrafficQ[k][1] = r.f32();
            m.TrafficQ[k][2] = r.f32();
        }));
    if (m.Switch[8] == 1)
        KORVANE_STEP(table(m.AnchorCount, [&](rt::RecordReader& r, int k) {
            m.AnchorX[k] = r.f32();
            m.AnchorY[k] = r.f32();
            m.AnchorDir[k][1] = r.f32();
            m.AnchorDir[k][2] = r.f32();
            m.AnchorLength[k] = r.f32();
        }));
    if (m.Switch[5] == 1)
        KORVANE_STEP(table(m.ZuschnCount, [&](rt::RecordReader& r, int k) {
            m.ZuschnX[k] = r.f32();
            m.ZuschnY[k][1] = r.f32();
            m.ZuschnY[k][2] = r.f32();
            m.ZuschnValue[k] = r.f32();
        }));
    if (m.Switch[6] == 1) KORVANE_RECORD(m.QuakeCoeff[1] = r.f32(); m.QuakeCoeff[2] = r.f32());
    if (m.Switch[9] == 1) {
        KORVANE_STEP(table(m.CircleCount, [&](rt::RecordReader& r, int k) {
            m.CircleX[k] = r.f32();
            m.CircleY[k] = r.f32();
            m.CircleKind[k] = r.i32();
            m.CircleValue[k] = r.f32();
            m.CirclePointX[k] = r.f32();
            m.CirclePointY[k] = r.f32();
            m.CircleAux[k] = r.i32();
        }));
    } else if (m.Switch[9] == 2) {
        KORVANE_RECORD(m.GridX[1] = r.f32(); m.GridY[1] = r.f32(); m.GridX[3] = r.f32();
                       m.GridY[3] = r.f32(); m.CircleCondValue = r.f32(); m.GridLinesX = r.i32();
                       m.GridLinesY = r.i32());
        // The grid line counts are given in three digits.
        if (m.GridLinesX < 0 || m.GridLinesX > kMaxGridLines || m.GridLinesY < 0 ||
            m.GridLinesY > kMaxGridLines)
            return kArb1OutOfBounds;
        // passPoint answers only true or false, so the result is turned into a code for the macro.
        if (m.Switch[10] == 1) KORVANE_STEP(passPoint() ? kArb1Read : kArb1Damaged);
    } else if (m.Switch[9] == 3) {
        if (m.Switch[10] == 1) KORVANE_STEP(passPoint() ? kArb1Read : kArb1Damaged);
        if (m.Switch[10] == 2) KORVANE_RECORD(m.CircleCondValue = r.f32());
    }
    KORVANE_RECORD(m.CalcType = r.i32(); m.StripWidth = r.f32());
    // The last record that must be there. Up to here a missing one gives kArb1Damaged; after it
    // the answer is kArb1Read however far the tail reaches.
    KORVANE_RECORD(for (int f = 1; f <= 20; ++f) m.ListFlag[f] = r.i32());
#undef KORVANE_RECORD
#undef KORVANE_STEP

    // The tail, record by record: a record that cannot be read ends the reading silently, and
    // the fields of that record and of all later ones keep their values.
    auto tail = [&](auto fill) {
        if (!Get(unit, rec)) return false;
        rt::RecordReader r(rec);
        fill(r);
        return !r.failed();
    };
    // The tail values go through locals, so that a record cut off in the middle leaves the model's
    // field untouched.
    int calcSwitch = 0;
    if (!tail([&](rt::RecordReader& r) { calcSwitch = r.i32(); })) return kArb1Read;
    m.CalcSwitch = calcSwitch;
    if (!tail([&](rt::RecordReader& r) {
            r.i32();
            r.i32();
        }))
        return kArb1Read;
    int listingValue = 0;
    if (!tail([&](rt::RecordReader& r) { listingValue = r.i32(); })) return kArb1Read;
    m.ListingValue = listingValue;
    // Filled completely before anything is copied: if the record breaks off after two of five
    // lines, all five keep the default 2. Entries above LineCount keep it too.
    int ueberdLine[kMaxLines + 1] = {};
    if (!tail([&](rt::RecordReader& r) {
            for (int i = 1; i <= m.LineCount; ++i) ueberdLine[i] = r.i32();
        }))
        return kArb1Read;
    for (int i = 1; i <= m.LineCount; ++i) m.UeberdLine[i] = ueberdLine[i];
    // A stored 0 counts as 5. This stands behind the line record, so it takes effect only when
    // that record could be read.
    if (m.ListingValue == 0) m.ListingValue = 5;
    float auxValue = 0;
    if (!tail([&](rt::RecordReader& r) { auxValue = r.f32(); })) return kArb1Read;
    m.CircleAuxValue = auxValue;
    int pending[kMaskFlags + 1] = {};
    // The flags are taken over as a full set or not at all.
    if (!tail([&](rt::RecordReader& r) {
            for (int k = 1; k <= kMaskFlags; ++k) pending[k] = r.i32();
        }))
        return kArb1Read;
    for (int k = 1; k <= kMaskFlags; ++k) MaskPending[k] = pending[k];
    return kArb1Read;
}
