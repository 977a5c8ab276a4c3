// Schich: the layer lines. The line list names lines 1 to 20 (line 0 is the ground line "GOK");
// then the point page runs for every line 0 .. LineCount in turn, with a choice of the line to
// edit and, below line 0, a switch that takes over the points of the line above.
#include <algorithm>
#include <cstring>

#include "lib/maskui/mskcom.h"
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/mask_pictures.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/gracom.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

namespace slope_input {

// Hands the code back so that a mask can end in one statement, as Schich does with return
// EndMask(3).
int EndMask(int code) {
    AllowPresets();
    GiveBackRows();
    mskcom.endCode = code;
    return code;
}

}  // namespace slope_input

namespace {

using namespace slope_input;

// Short name for the shared model: the pages write straight into it and Schich keeps no copy, so
// points stored before Esc stay changed.
Tirvcm& m = tirvcm;

// Line j becomes a copy of line i: name, point count, soil values and points.
void CopyLine(int from, int to) {
    // Slot kMaxLines + 1 takes part with its points only, because name and soil values are copied
    // just when both slots are at most kMaxLines. A line brought back from that slot gets an empty
    // name and keeps the soil values already in the target slot.
    if (from < 0 || to < 0 || from > kMaxLines + 1 || to > kMaxLines + 1) return;
    if (from <= kMaxLines && to <= kMaxLines) {
        std::memcpy(m.LineName[to], m.LineName[from], sizeof m.LineName[to]);
        std::memcpy(m.SoilValue[to], m.SoilValue[from], sizeof m.SoilValue[to]);
    } else if (to <= kMaxLines) {
        std::memset(m.LineName[to], ' ', sizeof m.LineName[to]);
        m.LineName[to][0] = '\0';
    }
    m.PointCount[to] = m.PointCount[from];
    std::memcpy(m.LineX[to], m.LineX[from], sizeof m.LineX[to]);
    std::memcpy(m.LineY[to], m.LineY[from], sizeof m.LineY[to]);
}

void NameIntoField(int line, int k) {
    // Zeroing all 80 characters first keeps the rest of a longer text from trailing behind the
    // name.
    std::memset(txtbrk.fstr[k], 0, 80);
    std::memcpy(txtbrk.fstr[k], m.LineName[line], sizeof m.LineName[line]);
}

// The line list; 0 at its end, 3 Esc, 5 PgUp on its first row.
int LineList() {
    TablePage p;
    p.count = &m.LineCount;
    p.limit = kMaxLines;
    p.buttons = true;
    p.firstVisitFlag = 2;
    p.picture = Sqqbic;
    p.describe = [] {
        AddText(27, 6, 27);
        AddText(28, 10, 26);
        AddField(1, 6, 11, 30, "(I3)", 1, 6);
        AddField(2, 4, 11, 39, "(19A1)", 2, 6);
    };
    p.presets = [] {
        std::memset(m.LineName[1], ' ', sizeof m.LineName[1]);
        m.LineName[1][0] = '\0';
    };
    p.load = [](int r) {
        txtbrk.fint[1] = r;
        NameIntoField(r, 2);
    };
    p.store = [](int r) {
        // The guard keeps row 0, whose name Schich sets, and rows past the table from being
        // written.
        if (r >= 1 && r <= kMaxLines) std::memcpy(m.LineName[r], txtbrk.fstr[2], 31);
        return kStay;
    };
    p.move = [](int from, int to) { CopyLine(from, to); };
    p.insert = [](int r, int w) {
        for (int j = w; j >= r; --j) {
            if (j == 1)
                CopyLine(1, 2);
            else
                CopyLine(j - 1, j);
        }
    };
    p.clear = [](int r) {
        std::memset(m.LineName[r], ' ', sizeof m.LineName[r]);
        m.LineName[r][0] = '\0';
        // Points and soil values are cleared with the name, so that a line named in this slot
        // later does not inherit them.
        m.PointCount[r] = 0;
        for (int k = 1; k <= 5; ++k) m.SoilValue[r][k] = 0;
        for (int j = 1; j <= kMaxPoints; ++j) m.LineX[r][j] = m.LineY[r][j] = 0;
    };
    return RunTablePage(p);
}

// The point pages of lines 0 .. LineCount; 0 at the end, 3 Esc, 5 back to the line list.
int PointPages() {
    // The line names as run-time texts, "beenden" behind them.
    char names[kMaxLines + 2][80];
    int firstText = 0, lastText = 0;
    int firstVisit = MaskPending[3];
    auto addNames = [&] {
        const int n = std::clamp(m.LineCount, 0, kMaxLines) + 1;
        for (int i = 0; i < n; ++i) {
            std::memset(names[i], ' ', 80);
            std::memcpy(names[i], m.LineName[i], sizeof m.LineName[i]);
            names[i][31] = '\0';
        }
        ADDTXT(names, 1, n, firstText, lastText);
        // On a first visit field 1 offers one text fewer, cut from the end of the range.
        if (firstVisit == 1) --lastText;
    };
    addNames();

    int line = 0;
    int copySwitch = 2;
    for (;;) {
        int chosen = line;
        bool ended = false;
        (void)chosen;
        TablePage p;
        p.count = &m.PointCount[line];
        p.limit = kMaxPoints;
        p.buttons = true;
        p.firstVisitFlag = 3;
        p.firstVisit = [&] { return firstVisit; };
        p.picture = Plschi;
        p.pictureRow = 15;
        p.pictureColumn = 42;
        p.redraw = {7};
        p.carry = {6, 7};
        p.restartPosition = 2;
        // Every page starts with the switch at 2, since 1 would overwrite the line's points at the
        // next store.
        copySwitch = 2;
        gracom.HighlightLine = line;
        p.describe = [&] {
            AddText(29, 5, 6);
            AddText(31, 17, 5);
            AddText(32, 17, 42);
            AddText(31, 10, 3);
            if (line > 0) AddText(462, 13, 4);
            AddField(1, 25, 11, 6, "(I2)", 1, 7);
            AddField(2, 26, 13, 32, "(I1)", 2, 7);
            AddField(3, 6, 18, 5, "(I3)", 3, 7);
            AddField(4, 9, 18, 17, "(19A1)", 4, 7);
            AddField(5, 6, 18, 43, "(I3)", 5, 7);
            AddField(6, 2, 18, 51, "(F11.2)", 6, 8);
            AddField(7, 2, 18, 65, "(F11.2)", 7, 9);
            SetRange(1, firstText, lastText);
            SetRange(2, 47, 48);
        };
        p.presets = [&] {
            m.LineX[line][1] = 0;
            m.LineY[line][1] = 0;
        };
        p.beforeStep = [&] {
            char probe[96];
            int a = 0, b = 0;
            FetchText(firstText, probe, a);
            FetchText(lastText, probe, b);
            // A zero for the first or last name is taken to mean that the run-time texts are gone.
            // The range is set again because the names may come back under other text numbers.
            if (a == 0 || b == 0) {
                addNames();
                SetRange(1, firstText, lastText);
            }
        };
        p.load = [&](int r) {
            txtbrk.fon[3] = txtbrk.fon[4] = r < 2 ? 1 : 0;
            txtbrk.fon[2] = line > 0 ? 1 : 0;
            txtbrk.fint[1] = line + 1;
            txtbrk.fint[2] = copySwitch;
            txtbrk.fint[3] = line;
            NameIntoField(line, 4);
            txtbrk.fint[5] = r;
            txtbrk.freal[6] = m.LineX[line][r];
            txtbrk.freal[7] = m.LineY[line][r];
        };
        p.store = [&](int r) {
            // The choice counts from 1 and the lines from 0, so 1 means the ground line. It is
            // read before x and y: on a change of line the function returns without writing the
            // fields, which hold a point of the old line, into the new one.
            chosen = txtbrk.fint[1] - 1;
            if (chosen > m.LineCount) {
                // "beenden": the mask ends at once.
                ended = true;
                return static_cast<int>(kEndPage);
            }
            if (chosen != line && chosen >= 0) {
                // Another line: its points, continuing at its copy switch.
                line = chosen;
                p.count = &m.PointCount[line];
                p.restartPosition = line > 0 ? 2 : 6;
                copySwitch = 2;
                gracom.HighlightLine = line;
                return static_cast<int>(kSetUpKeeping);
            }
            copySwitch = txtbrk.fint[2];
            m.LineX[line][r] = txtbrk.freal[6];
            m.LineY[line][r] = txtbrk.freal[7];
            gracom.HighlightLine = line;
            if (copySwitch == 1 && line > 0) {
                // Replaces this line's first n points and its count; an empty line above leaves
                // this one empty too. The switch then returns to 2 so that the copy runs once, and
                // firstVisit stays 0 for the lines that follow.
                const int n = m.PointCount[line - 1];
                for (int j = 1; j <= n; ++j) {
                    m.LineX[line][j] = m.LineX[line - 1][j];
                    m.LineY[line][j] = m.LineY[line - 1][j];
                }
                m.PointCount[line] = n;
                copySwitch = 2;
                firstVisit = 0;
                return static_cast<int>(kSetUpAgain);
            }
            return static_cast<int>(kStay);
        };
        p.carryOver = [&](int r, int k) {
            if (k == 6) m.LineX[line][r + 1] = m.LineX[line][r];
            if (k == 7) m.LineY[line][r + 1] = m.LineY[line][r];
        };
        p.checks = [&](int r, int k, int code, int mode, int& error, int& count) {
            if (code != 0) return;
            if (k == 6 || k == 7) Limit(1, k, 0.0f, 1, error, mode, count);
            if (error == 0 && k == 6 && txtbrk.fon[6] == 1 && mode != 1) {
                // The message says what is wrong: an x that falls along the line, or a line
                // that does not begin at the ground line's first x.
                const bool falls = r > 1 && m.LineX[line][r] < m.LineX[line][r - 1];
                // Equal x values pass as a vertical step: after 12.00 another 12.00 is accepted,
                // 11.50 is not. The start test looks at the line's first point whatever row is
                // being edited, compares exactly, and gives way to the falling x when both hold.
                const bool start = line > 0 && m.LineX[line][1] != m.LineX[0][1];
                if (falls)
                    RejectNumbered(184, 185, line, 6, error, count);
                else if (start)
                    RejectNumbered(182, 183, line, 6, error, count);
            }
        };
        p.move = [&](int from, int to) {
            m.LineX[line][to] = m.LineX[line][from];
            m.LineY[line][to] = m.LineY[line][from];
        };
        p.clear = [&](int r) { m.LineX[line][r] = m.LineY[line][r] = 0; };

        const int code = RunTablePage(p);
        if (code == 3) return 3;
        if (code == 5) return 5;
        if (ended) return 0;
        // The last x of every line is the last x of line 0.
        if (line > 0 && line <= m.LineCount &&
            m.LineX[line][std::max(m.PointCount[line], 1)] !=
                m.LineX[0][std::max(m.PointCount[0], 1)]) {
            Winerr(36, 37);
            continue;
        }
        // With a LineCount of 0 the ground line is the only one to get a page.
        if (line >= m.LineCount) return 0;
        ++line;
    }
}

}  // namespace

// Code 5 means different things by its source: from the point pages it reopens the line list, from
// the list it leaves the mask.
int Schich() {
    for (;;) {
        std::memcpy(m.LineName[0], "GOK", 3);
        m.LineName[0][3] = '\0';
        const int list = LineList();
        if (list == 3) return EndMask(3);
        if (list == 5) return EndMask(5);
        const int points = PointPages();
        if (points == 3) return EndMask(3);
        if (points == 5) continue;
        // Reached only after the point pages ended with 0; Esc leaves the flag as it was, and
        // PointPages reads it again at the next call.
        MaskPending[3] = 0;
        return EndMask(0);
    }
}
