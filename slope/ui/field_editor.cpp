// VARAUS: one field of the current mask by its type code, and the bound check Bral03.
#include "slope/ui/field_editor.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/screen_grid.h"
#include "runtime/format.h"
#include "slope/ui/gracom.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

int lastSwitch = 0;

// The editor's number template from the field format: "(F11.2)" -> "F11.2", "(I3)" -> "F3.0".
std::string NumberTemplate(const char* ffmt) {
    std::string f(ffmt, ::strnlen(ffmt, 80));
    const std::size_t open = f.find('('), close = f.find(')');
    if (open != std::string::npos)
        f = f.substr(open + 1, (close == std::string::npos ? f.size() : close) - open - 1);
    while (!f.empty() && f.back() == ' ') f.pop_back();
    if (!f.empty() && (f[0] == 'I' || f[0] == 'i')) f = "F" + f.substr(1) + ".0";
    return f;
}

// The field's value written with its format, without trailing blanks.
std::string Shown(const std::string& format, const rt::FormatValue& value) {
    std::string s = rt::format_one(format, value);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string FormatOf(int k) { return std::string(txtbrk.ffmt[k], ::strnlen(txtbrk.ffmt[k], 80)); }

std::string PoolText(int n) {
    char buffer[96];
    int length = 0;
    FetchText(n, buffer, length);
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 80)));
}

void FinishEdit(int k, int mode, int code) {
    if (mode == 2) txtbrk.fshown[k] = 3;
    if (code != 4) gracom.pictureEnlarged = 0;
}

// The list window of a choice field at (R, C): beside the field, below it when it does not
// fit, above when it would reach below the screen.
void PlaceList(int R, int C, int width, int entries) {
    const int columns = paracm.screenColumns;
    int row = R, col = C + 3;
    if (C + width + 5 > columns) {
        row = R + 2;
        col = C + width + 2 > columns ? columns - width - 3 : C;
    }
    if (row + entries > paracm.screenRows) row -= entries + 3;
    if (row < 1) row = 2;
    mpull.row = row;
    mpull.col = col;
}

// Choice lists of 26 to 48 entries show 12 of them at a time, from entry `top` of `total`: the
// first line is an arrow up (CHAR(24)) while entries lie above, the last an arrow down (CHAR(25))
// while entries lie below; every line carries its entry's number, the number typed. Returns the
// list width.
constexpr int kPageEntries = 12;
int PagedEntries(int first, int top, int total) {
    std::vector<std::string> texts;
    int longest = 0;
    for (int i = 0; i < kPageEntries; ++i) {
        const int n = top + i;
        std::string text = PoolText(first + n - 1);
        if (i == 0 && top > 1) text = "\x18";
        if (i == kPageEntries - 1 && n < total) text = "\x19";
        longest = std::max(longest, static_cast<int>(text.size()));
        texts.push_back(text);
    }
    // One blank between the longest text and its two-digit number.
    const int m = std::min(longest + 2, kPullLabelLength - 3);
    for (int i = 0; i < kPageEntries; ++i) {
        char* label = mpull.labels[i];
        std::memset(label, ' ', kPullLabelLength);
        const std::string& text = texts[static_cast<std::size_t>(i)];
        std::memcpy(label + 1, text.data(), std::min<std::size_t>(text.size(), m - 1));
        const std::string number = rt::format_one("(I2)", top + i);
        label[m] = number[0];
        label[m + 1] = number[1];
        mpull.codes[i] = top + i;
        mpull.unselectable[i] = 0;
        mpull.marks[i] = top + i < 10 ? m + 2 : m + 1;
    }
    mpull.listType = 1;
    mpull.visible = kPageEntries;
    mpull.width = m + 3;
    return mpull.width;
}

// A chosen text that begins with "#" stands for a number: its length is the width, the
// characters behind its "." the decimals. The format to edit and to show it with.
std::string NumberFormatOf(const std::string& text, bool& integer) {
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    integer = decimals == 0;
    return "F" + std::to_string(text.size()) + "." + std::to_string(decimals);
}

}  // namespace

int LastSwitch() { return lastSwitch; }
void ResetFieldEditor() { lastSwitch = 0; }

void VARAUS(int k, int R, int C, int type, int switchCount, int& switchState, int switchBefore,
            const char* hotkeys, const int* room, int tableRow, int mode, int rowCount) {
    (void)switchBefore;
    Txtbrk& t = txtbrk;
    t.fshown[k] += 1;
    int code = 4;

    if (type >= 1 && type <= 3) {
        std::string templ = NumberTemplate(t.ffmt[k]);
        float value = type == 1   ? static_cast<float>(t.fint[k])
                      : type == 2 ? t.freal[k]
                                  : static_cast<float>(t.fdbl[k]);
        float def = 0;
        if (tableRow != 0)
            def = type == 1   ? static_cast<float>(t.fprvi[k])
                  : type == 2 ? t.fprvr[k]
                              : static_cast<float>(t.fprvd[k]);
        Fne(R, C, static_cast<int>(templ.size()), templ.data(), value, 'N', static_cast<int>(def),
            " ", code, mode, 0, " ");
        if (code == 0) {
            // Stored only on Enter.
            if (type == 1)
                t.fint[k] = t.fprvi[k] = static_cast<int>(std::trunc(value));
            else if (type == 2)
                t.freal[k] = t.fprvr[k] = value;
            else
                t.fdbl[k] = t.fprvd[k] = value;
            t.fnoval[k] = 0;
        }
        FinishEdit(k, mode, code);
    } else if (type == 4) {
        const int n = std::clamp(t.flen[k], 1, 79);
        char work[81];
        std::memset(work, ' ', sizeof work);
        const std::size_t have = ::strnlen(t.fstr[k], 80);
        std::memcpy(work, t.fstr[k], std::min<std::size_t>(have, static_cast<std::size_t>(n)));
        work[n] = '\0';
        float unused = 0;
        Fne(R, C, n, work, unused, 'S', 0, " ", code, mode, 0, " ");
        if (code == 0) {
            int last = n;
            while (last > 0 && work[last - 1] == ' ') --last;
            std::memset(t.fstr[k], ' ', 80);
            std::memcpy(t.fstr[k], work, static_cast<std::size_t>(last));
            t.fstr[k][last] = '\0';
            t.fnoval[k] = 0;
        }
        FinishEdit(k, mode, code);
    } else if (type == 5 || type == 13) {
        int first = 0, last = 0;
        SplitTextRange(t.freal[k], first, last);
        Mentxt(first, last, 0);
        const int width = msgwin.listWidth, entries = msgwin.entryCount;
        const bool yesNo = msgwin.yesNo == 1;
        PlaceList(R, C, width, entries);
        if (t.fpick[k] > 0)
            for (int i = 0; i < entries; ++i)
                if ((t.fpick[k] & (1 << i)) == 0) mpull.unselectable[i] = 1;
        if (yesNo) mpull.yesNo = 1;
        const int total = last - first + 1;
        if (type == 5 && !yesNo && total > kPullItems && total <= 48) {
            // A long list: 12 entries at a time; the number of the first or last entry shown
            // pages by 10 while entries lie beyond it, any other number is the choice.
            const int choice = std::clamp(t.fint[k] == 0 ? 1 : t.fint[k], 1, total);
            int top = std::clamp(choice >= 11 ? choice - 5 : 1, 1, total - kPageEntries + 1);
            for (;;) {
                PlaceList(R, C, PagedEntries(first, top, total), kPageEntries);
                float value = static_cast<float>(choice);
                char templ[5] = "F3.0";
                Fne(R, C, 4, templ, value, 'N', 0, " ", code, mode, 0, " ");
                const int typed = static_cast<int>(value);
                const int bottom = top + kPageEntries - 1;
                if (mode == 2 && code == 0 && typed == top && top > 1) {
                    top = std::max(1, top - 10);
                    continue;
                }
                if (mode == 2 && code == 0 && typed == bottom && bottom < total) {
                    top = std::min(total - kPageEntries + 1, top + 10);
                    continue;
                }
                if (typed >= 1 && typed <= total) t.fint[k] = typed;
                break;
            }
        } else if (type == 5 || yesNo) {
            float value = static_cast<float>(t.fint[k] == 0 ? 1 : t.fint[k]);
            if (yesNo) value = t.fint[k] == 2 ? 0.0f : 1.0f;
            char templ[5];
            std::memcpy(templ, yesNo ? "F1.0" : "F2.0", 5);
            Fne(R, C, 4, templ, value, 'N', 0, " ", code, mode, 0, " ");
            int chosen = static_cast<int>(value);
            if (yesNo) chosen = chosen == 0 ? 2 : 1;
            if (chosen >= 1 && chosen <= entries) t.fint[k] = chosen;
        }
        // The chosen text beside the field, cut to the room.
        const int space = room != nullptr ? room[k] : 20;
        Lmfill(R, C + 2, 1, space + 1, 2);
        if (t.fint[k] >= 1) {
            std::string text = PoolText(first + t.fint[k] - 1);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (!text.empty() && text[0] == '#') {
                // The entry asks for a number, edited after the choice and shown for the text.
                bool integer = false;
                const std::string format = NumberFormatOf(text, integer);
                if (mode == 2 && code == 0) {
                    float number = static_cast<float>(t.fdbl[k]);
                    std::string templ = format;
                    int numberCode = 0;
                    Fne(R, C + 3, static_cast<int>(templ.size()), templ.data(), number, 'N', 0,
                        " ", numberCode, 2, 0, " ");
                    if (numberCode == 0) t.fdbl[k] = number;
                    if (numberCode == 3) code = 3;
                    Lmfill(R, C + 2, 1, space + 1, 2);
                }
                text = integer ? rt::format_one("(I" + std::to_string(text.size()) + ")",
                                                static_cast<long long>(std::lround(t.fdbl[k])))
                               : rt::format_one("(" + format + ")", t.fdbl[k]);
            }
            if (static_cast<int>(text.size()) > space)
                text.resize(static_cast<std::size_t>(std::max(space, 0)));
            if (!text.empty())
                Lmprin(4, 2, C + 3, R, static_cast<int>(text.size()), text.c_str(), 1);
        }
        FinishEdit(k, mode, code);
        code = mode == 1 ? 4 : code;
    } else if (type == 11 || type == 14) {
        // A switch outside the table row (its own type 26) belongs to no row: it shows its
        // letter and toggles at every selection, whatever rows the table holds.
        const bool ofTheRow = t.ftyp[k] != 26;
        char hotkey = hotkeys != nullptr ? hotkeys[k] : 'A';
        if (switchCount == 1) hotkey = 'J';
        if (ofTheRow && tableRow != 0 && rowCount != 1 && k == lastSwitch)
            hotkey = static_cast<char>(tableRow - t.frow[k] + 50);
        std::string label;
        int hotpos = 0;
        if (type == 14) {
            std::string text(t.fstr[k], ::strnlen(t.fstr[k], 80));
            while (!text.empty() && text.back() == ' ') text.pop_back();
            label = " " + text + " " + hotkey + " ";
        } else {
            label = std::string(" ") + hotkey + " ";
        }
        hotpos = static_cast<int>(label.size()) - 1;
        const int len = static_cast<int>(label.size());
        // A pressed switch shows its letter in the pressed button's text colour: the key
        // colour of the letter would vanish on the pressed button's dark ground.
        auto draw = [&] {
            const bool pressed = t.fint[k] == 1;
            Lmknop(C, R, len, label.c_str(), pressed ? 0 : hotpos, pressed ? 1 : 0);
        };
        draw();
        int hit = 0;
        Lmtein(C, R, len, label.c_str(), hotpos, code, 0, 1, hit);
        code = 4;
        if (hit == 1) {
            // The key or click is the switch's own: a page set up again after the switch
            // changed must not see it and toggle once more.
            maske.hotkey = -1;
            const bool toggles = !ofTheRow || tableRow == 0 || rowCount == 1 || k == lastSwitch;
            if (toggles) t.fint[k] = t.fint[k] == 1 ? 2 : 1;
            if (k != lastSwitch) lastSwitch = k;
            draw();
        }
        t.fnoval[k] = 0;
        if (mode == 2) t.fshown[k] = 3;
    } else if (type >= 6 && type <= 9) {
        const bool first = t.fshown[k] == 1;
        bool draw = first || tableRow != 0;
        if (type == 7 && tableRow != 0)
            draw = (mode == 1 && t.fseq[t.curpos] == k) || t.fseq[t.curpos] == t.fseq[t.nfld];
        if (draw) {
            std::string s;
            if (type == 6)
                s = Shown(FormatOf(k), t.fint[k]);
            else if (type == 7)
                s = Shown(FormatOf(k), t.freal[k]);
            else if (type == 8)
                s = Shown(FormatOf(k), t.fdbl[k]);
            else {
                s.assign(t.fstr[k], ::strnlen(t.fstr[k], 80));
                while (!s.empty() && s.back() == ' ') s.pop_back();
                if (static_cast<int>(s.size()) > t.flen[k])
                    s.resize(static_cast<std::size_t>(std::max(t.flen[k], 0)));
            }
            if (!s.empty()) Fnw(C, R, static_cast<int>(s.size()), s.c_str());
        }
    } else if (type == 12) {
        if (t.fshown[k] == 1) {
            int first = 0, last = 0;
            SplitTextRange(t.freal[k], first, last);
            Mentxt(first, last, 1);
            const int space = room != nullptr ? room[k] : 20;
            Lmfill(R, C, 1, space + 1, 2);
            std::string text = msgwin.yesNo == 1 ? (t.fint[k] == 2 ? " N " : " J ")
                                                 : PoolText(first + t.fint[k] - 1);
            const int cut = std::max(msgwin.listWidth - 2, 0);
            if (static_cast<int>(text.size()) > cut) text.resize(static_cast<std::size_t>(cut));
            if (!text.empty()) Lmprin(4, 2, C, R, static_cast<int>(text.size()), text.c_str(), 1);
        }
    }
    switchState = (type == 11 || type == 14) && t.fint[k] == 1 ? 1 : 0;
    mskcom.endCode = code;
}

void Bral03(int kind, int first, int last, int& errorField, int minimum, int k, const char* check,
            const int* fon, const int* ftyp, const int* fint, const float* freal,
            const double* fdbl, const float* flim, int mode, int& counter) {
    if (mode != 2 || k < 1 || k > 100 || check[k - 1] != '+' || errorField != 0 || fon[k] != 1 ||
        minimum < 10)
        return;
    double value = 0;
    if (ftyp[k] == 1)
        value = fint[k];
    else if (ftyp[k] == 2)
        value = freal[k];
    else if (ftyp[k] == 3)
        value = fdbl[k];
    else
        return;
    const bool error = (kind == 1 && value < flim[k]) || (kind == 2 && value > flim[k]);
    if (!error) return;
    ++counter;
    if (counter <= 3) Winerr(first, last);
    errorField = k;
}
