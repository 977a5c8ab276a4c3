// The table row cycle and the single-field loop of the slope input masks, on the mask dialog
// engine (one field step a call), the mask library's table navigation and page-end question.
#include "slope/input/mask_cycle.h"

#include <algorithm>
#include <cstring>

#include "lib/maskui/status_line.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/table_input.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/dialog_engine.h"
#include "slope/ui/field_editor.h"
#include "slope/ui/gracom.h"
#include "slope/ui/mask_description.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/picture_windows.h"
#include "slope/ui/table_input.h"
#include "slope/ui/txtbrk.h"

namespace slope_input {

namespace {

Txtbrk& T() { return txtbrk; }

bool DisplayOnly(int type) { return type >= 6 && type <= 9; }

int FieldAt(int position) {
    if (position < 1 || position > kMaskItems) return 0;
    return T().fseq[position];
}

// The field helps that the description gave, kept over Bral01 (which sets them to the base).
int helps[kMaskItems + 1];

void Describe(const std::function<void()>& describe, int baseHelp) {
    ClearDescription();
    std::fill(std::begin(helps), std::end(helps), 0);
    describe();
    Bral04();
    for (int k = 1; k <= T().nfld; ++k) helps[k] = T().fhelp[k];
    Bral01(baseHelp, T().nfld, T().fhelp, T().fon, T().ford, T().fseq, T().fshown, T().fnoval);
    for (int k = 1; k <= T().nfld; ++k)
        if (helps[k] != 0) T().fhelp[k] = helps[k];
}

void ClearShown() {
    for (int k = 1; k <= kMaskItems; ++k) T().fshown[k] = 0;
}

// The input row is the empty open row at the end of the table: it shows its fields as the
// cursor comes to them, as a row opened by Enter does.
void ShowAsOpened() {
    for (int k = 1; k <= kMaskItems; ++k) T().fshown[k] = 1;
}

bool PictureOpen() { return wincom.lastRow[kPictureSlot] > 0; }

// The first order position from q on whose field can be edited (nfld + 1 when none): the
// engine turns an editing pass back into a first pass on a field that is switched off, so the
// pages step over such fields themselves.
int NextEnabled(int q) {
    while (q <= T().nfld) {
        const int k = FieldAt(q);
        if (k != 0 && T().fon[k] >= 1) break;
        ++q;
    }
    return q;
}

void OpenPicture(int row, int column) {
    if (row > 0 && !PictureOpen()) Grawin(row, column);
}

void ClosePicture() {
    if (PictureOpen()) Graclo(0);
}

// After an insert or delete every visible row of the table is drawn again from the model and
// the rows behind the last one it holds are blanked (an open row at the end that nothing was
// entered in is no row of the model yet), so that the screen shows what the model holds; the
// input row then stays the row where the button was used. Each row is shown with the last field
// of the order current, so that the values worked out for the row (a load's chord) are shown
// too; the title and the texts of the page stay as they were drawn.
void RedrawRows(TablePage& p, int w, int held, int picturedRow) {
    Txtbrk& t = T();
    Tabelle& table = tabelleState;
    // A marker of the table routine would hold the next move back by one row.
    table.marker = 0;
    const int keptPosition = t.curpos, keptTitle = t.titlebox;
    t.titlebox = 0;
    for (int v = 1; v <= table.visible; ++v) {
        const int row = table.first + v, screenRow = table.offset + v;
        Lmfill(screenRow, table.tableCol, 1, table.tableWidth, 2);
        if (row > held) continue;
        ClearShown();
        t.curpos = t.nfld;
        if (p.beforeStep) p.beforeStep();
        p.load(row);
        int shown = 1;
        RunMask(nullptr, screenRow, shown, w);
    }
    ClearShown();
    t.titlebox = keptTitle;
    t.curpos = keptPosition;
    if (p.beforeStep) p.beforeStep();
    p.load(picturedRow);
}

// The value of a field as the description holds it.
struct FieldValue {
    int i = 0;
    float r = 0;
    double d = 0;
    char s[80] = {};
};

FieldValue ValueOf(int k) {
    const Txtbrk& t = T();
    FieldValue v;
    v.i = t.fint[k];
    v.r = t.freal[k];
    v.d = t.fdbl[k];
    std::memcpy(v.s, t.fstr[k], sizeof v.s);
    return v;
}

void SetValue(int k, const FieldValue& v) {
    Txtbrk& t = T();
    t.fint[k] = v.i;
    t.freal[k] = v.r;
    t.fdbl[k] = v.d;
    std::memcpy(t.fstr[k], v.s, sizeof v.s);
}

// Field k drawn again, in the display pass, with the value that the description holds (the
// model's), on the table row given (0 on a page of single fields).
void ShowField(int k, int tableRow, int rowCount) {
    Txtbrk& t = T();
    const int keptPosition = t.curpos, keptTitle = t.titlebox, keptCode = mskcom.endCode;
    t.titlebox = 0;
    t.fshown[k] = 0;
    t.curpos = t.ford[k];
    int shown = 1;
    RunMask(nullptr, tableRow, shown, rowCount);
    t.titlebox = keptTitle;
    t.curpos = keptPosition;
    mskcom.endCode = keptCode;
}

}  // namespace

void ClearDescription() {
    Txtbrk& t = T();
    t.ntxt = 0;
    t.nfld = 0;
    for (int k = 0; k <= kMaskItems; ++k) {
        t.txtno[k] = t.txtrow[k] = t.txtcol[k] = 0;
        t.ftyp[k] = t.frow[k] = t.fcol[k] = t.ford[k] = t.fseq[k] = t.fpick[k] = 0;
        t.fhelp[k] = t.flen[k] = t.fint[k] = 0;
        t.freal[k] = 0;
        t.fdbl[k] = 0;
        t.flim[k] = 0;
        std::memset(t.ffmt[k], ' ', 80);
        t.ffmt[k][79] = '\0';
        std::memset(t.fstr[k], 0, 80);
    }
    t.curpos = 0;
}

void AddText(int number, int row, int column) {
    Txtbrk& t = T();
    if (t.ntxt >= kMaskItems) return;
    ++t.ntxt;
    t.txtno[t.ntxt] = number;
    t.txtrow[t.ntxt] = row;
    t.txtcol[t.ntxt] = column;
}

void AddField(int k, int type, int row, int column, const char* format, int order, int help) {
    Txtbrk& t = T();
    if (k < 1 || k > kMaskItems) return;
    t.nfld = std::max(t.nfld, k);
    t.ftyp[k] = type;
    t.frow[k] = row;
    t.fcol[k] = column;
    t.ford[k] = order;
    t.fhelp[k] = help;
    std::memset(t.ffmt[k], ' ', 80);
    const std::size_t n = std::min<std::size_t>(std::strlen(format), 78);
    std::memcpy(t.ffmt[k], format, n);
    t.ffmt[k][79] = '\0';
    if (type == 4 || type == 9) {
        // "(19A1)": the field's characters.
        int width = 0;
        for (const char* c = format; *c != '\0' && *c != 'A'; ++c)
            if (*c >= '0' && *c <= '9') width = width * 10 + (*c - '0');
        t.flen[k] = width;
    }
}

void SetRange(int k, int first, int last) {
    T().freal[k] = static_cast<float>(first) * 1000.0f + static_cast<float>(last);
}

bool PresetsAllowed() { return T().presetlo < T().presethi; }

void AllowPresets() {
    T().presetlo = -1;
    T().presethi = 1;
}

bool FreshRow(int row) {
    return T().firstvis == 1 && PresetsAllowed() && row >= 1 && row <= 100 &&
           T().rowslot[row] == kUntouchedRow;
}

void GiveBackRows() {
    for (int s = 1; s <= 100; ++s) T().rowslot[s] = kUntouchedRow;
}

void Limit(int kind, int k, float bound, int text, int& errorField, int mode, int& errorCount) {
    char check[kMaskItems + 1];
    std::memset(check, '-', sizeof check);
    check[k - 1] = '+';
    T().flim[k] = bound;
    Bral03(kind, text, text, errorField, 10, k, check, T().fon, T().ftyp, T().fint, T().freal,
           T().fdbl, T().flim, mode, errorCount);
}

void Reject(int first, int last, int k, int& errorField, int& errorCount) {
    ++errorCount;
    if (errorCount < 4) Winerr(first, last);
    errorField = k;
}

void RejectNumbered(int first, int last, int n, int k, int& errorField, int& errorCount) {
    ++errorCount;
    if (errorCount < 4) Winern(first, last, n);
    errorField = k;
}

bool Contains(const std::vector<int>& fields, int k) {
    return std::find(fields.begin(), fields.end(), k) != fields.end();
}

TablePage ButtonTable(int* count, int limit, int firstVisitFlag, int baseHelp, void (*picture)(),
                      int pictureRow, int pictureColumn) {
    TablePage p;
    p.count = count;
    p.limit = limit;
    p.buttons = true;
    p.firstVisitFlag = firstVisitFlag;
    p.baseHelp = baseHelp;
    p.picture = picture;
    p.pictureRow = pictureRow;
    p.pictureColumn = pictureColumn;
    return p;
}

int RunTablePage(TablePage& p) {
    Txtbrk& t = T();
    const int M = p.limit;
    bool newStatus = p.newStatusLine;
    bool keeping = false;
    int mode = 1;
    bool pictureOnce = true;
    // The rows of the table in which the user has entered a value (Enter on one of its fields),
    // moved with the rows by the buttons. While the count is open the rows above the last one
    // all hold values (each was ended with Enter, or is a copy the user asked for); the last
    // row, opened by Enter at the end of the row above, is a row of the model only once
    // something was entered in it. A row is carried forward only from a row that holds values
    // into a row that holds nothing the user entered.
    std::vector<char> entered(static_cast<std::size_t>(M) + 2, 0);
    int* keptCount = nullptr;
    int keptRows = 0;
    for (;;) {
        // 1. Set-up (the page may have moved its count to another one).
        if (p.onSetUp) p.onSetUp();
        int& C = *p.count;
        int w = C > 0 ? C : 1;
        // Set up again on the same open count (a switch of the page changed): the rows opened
        // so far stay rows of the table.
        if (keptCount == p.count && C == 0 && keptRows > 0)
            w = keptRows;
        else
            std::fill(entered.begin(), entered.end(), 0);
        keptCount = nullptr;
        keptRows = 0;
        // The rows that the model holds: a fixed count, or the open rows but an empty last one.
        auto held = [&] {
            if (C > 0) return C;
            return entered[static_cast<std::size_t>(w)] != 0 ? w : w - 1;
        };
        // The picture shows the rows the table holds, also while the count is open.
        auto paint = [&] {
            const int kept = C;
            if (C == 0) C = held();
            p.picture();
            C = kept == 0 ? 0 : C;
        };
        if (newStatus) Eas();
        newStatus = true;
        t.titlebox = 1;
        if (!keeping) {
            mode = 1;
            pictureOnce = true;
        }
        const int restart = keeping ? p.restartPosition : 0;
        keeping = false;
        t.firstvis = p.firstVisit ? p.firstVisit() : MaskPending[p.firstVisitFlag];
        Describe(p.describe, p.baseHelp);
        int insertColumn = p.buttons ? 1 : -1, deleteColumn = p.buttons ? 1 : -1;
        int buttonRow = 0, firstRow = 0;
        Brktbi(insertColumn, deleteColumn, buttonRow, firstRow);
        if (FreshRow(1) && p.presets) p.presets();
        int r = w;
        int screenRow = 0, code = 0;
        tabelle(0, r, screenRow, mode, code);
        int errorField = 0, errorCount = 0;
        bool setUpAgain = false;
        bool pageEnd = false;
        bool startAt = restart > 0 && mode == 2;
        // The user came up into the row (Up on its first field): editing goes on at its last.
        bool cameUp = false;

        // 2. Row start.
        bool rowStart = true;
        while (!setUpAgain && !pageEnd) {
            if (rowStart) {
                tabelle(3, r, screenRow, mode, code);
                if (code == 2 || cameUp) {
                    int last = 0;
                    for (int q = 1; q <= t.nfld; ++q) {
                        const int k = FieldAt(q);
                        if (k != 0 && t.fon[k] == 1 && !DisplayOnly(t.ftyp[k]) && t.ftyp[k] <= 20 &&
                            (!p.landable || p.landable(k)))
                            last = q;
                    }
                    t.curpos = std::max(last, 1);
                    errorField = 0;
                    if (p.beforeStep) p.beforeStep();
                    p.load(r);
                } else {
                    errorField = 0;
                    t.curpos = mode == 1 ? 0 : 1;
                    if (startAt) t.curpos = restart;
                    startAt = false;
                    if (p.beforeStep) p.beforeStep();
                    p.load(r);
                    if (mode == 2) t.curpos = std::min(NextEnabled(t.curpos), t.nfld);
                    OpenPicture(p.pictureRow, p.pictureColumn);
                    if (pictureOnce && p.picture != nullptr && PictureOpen() &&
                        (!p.drawAtStart || p.drawAtStart()))
                        paint();
                    pictureOnce = false;
                }
                cameUp = false;
                rowStart = false;
            }
            // 3. Field step. A refused value is not taken: the model keeps the value it had,
            // and the field is edited again with the refused value open in it; left without
            // Enter, the field shows the model's value again.
            int k = 0;
            int refused = 0;
            FieldValue typed;
            do {
                if (errorField != 0) t.curpos = t.ford[errorField];
                if (p.beforeStep) p.beforeStep();
                p.load(r);
                const int edited = FieldAt(std::max(t.curpos, 1));
                const FieldValue before = ValueOf(edited);
                if (refused != 0 && refused == edited) SetValue(edited, typed);
                {
                    // The picture that the user enlarges while the field is edited shows the
                    // rows the table holds, also while the count is open.
                    const int kept = C;
                    if (C == 0) C = held();
                    RunMask(p.picture, screenRow, mode, w);
                    C = kept;
                }
                code = mskcom.endCode;
                k = FieldAt(std::max(t.curpos, 1));
                const bool notTaken = refused != 0 && refused == k && code != 0;
                if (notTaken) SetValue(k, before);
                refused = 0;
                int* const countBefore = p.count;
                const int stored = p.store(r);
                if (stored == kSetUpAgain || stored == kSetUpKeeping) {
                    keeping = stored == kSetUpKeeping;
                    if (C == 0 && countBefore != p.count) {
                        // The page goes on with another table (another line's points): this
                        // one keeps the rows that hold values.
                        C = held();
                    } else if (C == 0) {
                        // Set up again on the same open count (a switch changed): the table
                        // shows the rows that hold values, not the open row behind them.
                        keptCount = countBefore;
                        keptRows = std::max(held(), 1);
                    }
                    setUpAgain = true;
                    break;
                }
                if (stored == kEndPage) {
                    pageEnd = true;
                    break;
                }
                // Esc leaves at once: no carry-over, limits or tests of the field left; an open
                // count keeps the rows entered.
                if (notTaken) ShowField(k, screenRow, w);
                if (code == 3) {
                    if (C == 0) C = held();
                    ClosePicture();
                    return 3;
                }
                errorField = 0;
                if (p.checks) p.checks(r, k, code, mode, errorField, errorCount);
                if (errorField != 0 && errorField == k && errorCount < 4) {
                    // Refused: the model gets its value back.
                    typed = ValueOf(k);
                    refused = k;
                    SetValue(k, before);
                    p.store(r);
                    continue;
                }
                if (mode == 2 && code == 0 && k != 0 && t.ftyp[k] <= 20 && !DisplayOnly(t.ftyp[k]))
                    entered[static_cast<std::size_t>(r)] = 1;
                if (p.carryOver && Contains(p.carry, k) && r < M &&
                    (C > 0 || entered[static_cast<std::size_t>(r)] != 0) &&
                    (r >= w || entered[static_cast<std::size_t>(r) + 1] == 0) &&
                    ((FreshRow(r) && code == 0) || (t.firstvis == 0 && C == 0 && r >= w)))
                    p.carryOver(r, k);
                if (p.afterStep) p.afterStep(r);
            } while (errorField != 0 && errorCount < 4);
            if (setUpAgain || pageEnd) break;
            // 4. Picture refresh.
            if (p.picture != nullptr && PictureOpen() && Contains(p.redraw, k) && t.fon[k] == 1 &&
                code == 0)
                paint();
            // 5. The field's end code.
            bool leaveRow = false, rowEnd = false;
            if (code == 5) {
                leaveRow = true;
            } else if (code == 1) {
                leaveRow = true;
            } else if (code == 2) {
                errorCount = 0;
                int q = t.curpos - 1;
                while (q >= 1) {
                    const int f = FieldAt(q);
                    if (f != 0 && t.fon[f] == 1 && !DisplayOnly(t.ftyp[f]) && t.ftyp[f] <= 20 &&
                        (!p.landable || p.landable(f)))
                        break;
                    --q;
                }
                if (q < 1)
                    leaveRow = true;
                else
                    t.curpos = q;
            } else if (code == 3) {
                if (C == 0) C = held();
                ClosePicture();
                return 3;
            } else if (code == 0 || code == 4) {
                errorCount = 0;
                if (p.beforeStep) p.beforeStep();
                p.load(r);
                const int q = NextEnabled(t.curpos + 1);
                if (q <= t.nfld)
                    t.curpos = q;
                else
                    rowEnd = true;
            } else {
                rowEnd = true;
            }
            if (!leaveRow && !rowEnd) continue;
            // 6. Row end.
            if (rowEnd) {
                if (C != 0 && C < w && C == r) {
                    C = 0;
                    --w;
                }
                if (r == w && code == 0 && C == 0) {
                    if (w < M) {
                        ++w;
                        entered[static_cast<std::size_t>(w)] = 0;
                        t.rowslot[r] = 0;
                        int q = w;
                        tabelle(11, q, screenRow, mode, code);
                        rowStart = true;
                        continue;
                    }
                    C = M;
                } else if (p.buttons && mode == 2) {
                    int hitInsert = 0, hitDelete = 0;
                    Lmtein(insertColumn, buttonRow, 7, " EINFG ", 2, code, 0, 1, hitInsert);
                    Lmtein(deleteColumn, buttonRow, 5, " LOE ", 2, code, 0, 1, hitDelete);
                    code = 4;
                    // The open row at the end that holds nothing entered is no row to copy.
                    const bool openRow = C == 0 && r == w && entered[static_cast<std::size_t>(r)] == 0;
                    if (hitDelete == 1) {
                        if (w < 2) {
                            // The only row is cleared: an empty row, open again.
                            p.clear(r);
                            C = 0;
                            entered[1] = 0;
                            mode = 1;
                        } else {
                            --w;
                            if (C > 0) --C;
                            for (int j = r; j <= w; ++j) {
                                p.move(j + 1, j);
                                entered[static_cast<std::size_t>(j)] =
                                    entered[static_cast<std::size_t>(j) + 1];
                            }
                            entered[static_cast<std::size_t>(w) + 1] = 0;
                            // The place behind the last row keeps no copy of a row.
                            if (p.clear) p.clear(w + 1);
                            // The open row that followed the row deleted starts again as a new
                            // row does, with the values of the row now above it.
                            if (C == 0 && r == w && r >= 2 &&
                                entered[static_cast<std::size_t>(r)] == 0 && p.carryOver)
                                for (int k : p.carry) p.carryOver(r - 1, k);
                            Bral06(screenRow, -1);
                        }
                        Bral07(w, screenRow, -1, r);
                        int q = w;
                        tabelle(10, q, screenRow, mode, code);
                        r = std::clamp(r, 1, w);
                        RedrawRows(p, w, held(), r);
                        if (C == 0 && r == w && entered[static_cast<std::size_t>(r)] == 0)
                            ShowAsOpened();
                        code = 4;
                        if (p.picture != nullptr && PictureOpen()) paint();
                        rowStart = true;
                        continue;
                    }
                    if (hitInsert == 1 && openRow) {
                        // The cursor stays in the row, which shows itself as opened again.
                        Belmsk(1);
                        Lmfill(screenRow, tabelleState.tableCol, 1, tabelleState.tableWidth, 2);
                        ShowAsOpened();
                        rowStart = true;
                        continue;
                    }
                    if (hitInsert == 1) {
                        if (w < M) {
                            ++w;
                            if (C > 0) ++C;
                            if (p.insert)
                                p.insert(r, w);
                            else
                                for (int j = w; j > r; --j) p.move(j - 1, j);
                            for (int j = w; j > r; --j)
                                entered[static_cast<std::size_t>(j)] =
                                    entered[static_cast<std::size_t>(j) - 1];
                            Bral06(screenRow, 1);
                            Bral07(w, screenRow, 1, r);
                            int q = w;
                            tabelle(10, q, screenRow, mode, code);
                            r = std::clamp(r, 1, w);
                            RedrawRows(p, w, held(), r);
                            code = 4;
                            rowStart = true;
                            continue;
                        }
                        C = M;
                    }
                }
            }
            // 7. Leave the row.
            if (screenRow >= 1 && screenRow <= 100) t.rowmark[screenRow] = 1;
            t.fromend = 0;
            ClearShown();
            // 8. The table moves the row.
            // PgUp on the first row leaves the page backwards, an open count fixed at the
            // rows that hold values; on another row the table moves to the first.
            if (code == 5 && r == 1) {
                if (C == 0) C = held();
                Eas();
                MaskPending[p.firstVisitFlag] = 0;
                ClosePicture();
                return 5;
            }
            const int from = r, moved = code;
            tabelle(code, r, screenRow, mode, code);
            cameUp = moved == 2 && r < from;
            if (code == 2 || code == 4) {
                rowStart = true;
                continue;
            }
            if (code == 3) {
                if (C == 0) C = held();
                ClosePicture();
                return 3;
            }
            pageEnd = true;
        }
        if (setUpAgain) {
            ClosePicture();
            continue;
        }
        // 9. Page end: an open count becomes the rows that hold values.
        MaskPending[p.firstVisitFlag] = 0;
        if (C == 0) C = held();
        GiveBackRows();
        ClosePicture();
        return 0;
    }
}

int RunSwitchedTable(TablePage& p, int& sw, int firstRowField, int lastRowField) {
    if (sw != 1 && sw != 2) sw = 2;
    int saved = 0;
    int* count = p.count;
    TablePage page = p;
    page.onSetUp = [&] {
        if (saved != 0) *count = saved;
        saved = 0;
    };
    page.drawAtStart = [&] { return sw == 1; };
    page.load = [&](int r) {
        for (int k = firstRowField; k <= lastRowField; ++k) T().fon[k] = sw == 2 ? -1 : 1;
        T().fint[1] = sw;
        p.load(r);
    };
    page.store = [&](int r) {
        if (T().fint[1] != sw) {
            saved = *count;
            *count = 0;
            sw = T().fint[1];
            return static_cast<int>(kSetUpAgain);
        }
        return p.store(r);
    };
    return RunTablePage(page);
}

namespace {

// Going back on a page of single fields: the last order position before q whose field is
// enabled and neither display-only nor (where the page says so) a switch; 1 at the least.
int EditableBefore(const FieldPage& p, int q) {
    const Txtbrk& t = T();
    --q;
    while (q > 1) {
        const int f = FieldAt(q);
        if (f != 0 && t.fon[f] == 1 && !DisplayOnly(t.ftyp[f]) &&
            !(p.skipSwitches && t.ftyp[f] == 11))
            break;
        --q;
    }
    return q;
}

}  // namespace

int RunFieldPage(FieldPage& p) {
    Txtbrk& t = T();
    for (;;) {
        // 1. Set-up.
        Eas();
        t.titlebox = 1;
        int mode = 1;
        t.firstvis = MaskPending[p.firstVisitFlag];
        Describe(p.describe, p.baseHelp);
        if (t.firstvis == 1 && (p.presetsWithoutGate || PresetsAllowed()) && p.presets) p.presets();
        int errorField = 0, errorCount = 0;
        t.curpos = 0;
        if (p.pictureRow > 0) {
            ClosePicture();
            Grawin(p.pictureRow, p.pictureColumn);
            if (p.picture != nullptr && (!p.drawAtStart || p.drawAtStart())) p.picture();
        }
        bool again = false;
        for (;;) {
            // 2. Field step.
            // A refused value is not taken, as on a table page.
            int code = 0, k = 0;
            int refused = 0;
            FieldValue typed;
            do {
                if (errorField != 0) t.curpos = t.ford[errorField];
                if (t.fromend == 1) t.curpos = t.nfld;
                if (p.beforeStep) p.beforeStep();
                const int edited = FieldAt(std::max(t.curpos, 1));
                const FieldValue before = ValueOf(edited);
                if (refused != 0 && refused == edited) SetValue(edited, typed);
                RunMask(p.picture, 0, mode, 0);
                code = mskcom.endCode;
                t.fromend = 0;
                errorField = 0;
                k = FieldAt(std::max(t.curpos, 1));
                const bool notTaken = refused != 0 && refused == k && code != 0;
                if (notTaken) SetValue(k, before);
                refused = 0;
                if (p.store && p.store() == kSetUpAgain) {
                    again = true;
                    break;
                }
                if (notTaken) ShowField(k, 0, 0);
                // Esc leaves at once: no limits or tests of the field left.
                if (code == 3) {
                    ClosePicture();
                    return 3;
                }
                if (p.checks) p.checks(k, code, mode, errorField, errorCount);
                if (errorField != 0 && errorField == k && errorCount < 4) {
                    typed = ValueOf(k);
                    refused = k;
                    SetValue(k, before);
                    if (p.store) p.store();
                }
            } while (errorField != 0 && errorCount < 4);
            if (again) break;
            if (p.picture != nullptr && PictureOpen() && Contains(p.redraw, k) && t.fon[k] == 1 &&
                code == 0)
                p.picture();
            // 3. End codes.
            bool ask = false;
            if (code == 0 || code == 4) {
                errorCount = 0;
                if (p.beforeStep) p.beforeStep();
                const int q = NextEnabled(t.curpos + 1);
                if (q <= t.nfld)
                    t.curpos = q;
                else
                    ask = true;
            } else if (code == 2) {
                errorCount = 0;
                int q = p.back ? p.back(t.curpos) : 0;
                if (q == 0) q = EditableBefore(p, t.curpos);
                t.curpos = std::max(q, 1);
            } else if (code == 3) {
                ClosePicture();
                return 3;
            } else if (code == 5) {
                Eas();
                MaskPending[p.firstVisitFlag] = 0;
                ClosePicture();
                return 5;
            } else {
                ask = true;
            }
            if (!ask) continue;
            int answer = 0;
            Endc(mode, answer);
            if (answer == 5) {
                if (p.beforeStep) p.beforeStep();
                t.curpos = std::min(NextEnabled(1), t.nfld);
                continue;
            }
            if (answer == 2) {
                t.curpos = EditableBefore(p, t.nfld + 1);
                continue;
            }
            if (answer == 3) {
                ClosePicture();
                return 3;
            }
            // 4. Page end.
            MaskPending[p.firstVisitFlag] = 0;
            ClosePicture();
            return 0;
        }
        ClosePicture();
    }
}

}  // namespace slope_input
