// Message boxes, window clearing, progress messages and the pull-down entries of text ranges.
// Every text comes from the text pool by its number.
#include "slope/ui/message_windows.h"

#include "lib/maskui/status_line.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "runtime/format.h"
#include "slope/ui/gracom.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

Msgwin msgwin;

void ResetMsgwin() { msgwin = Msgwin{}; }

namespace {

constexpr char kPrompt[] = "Weiter mit einer Taste";
constexpr char kEndEntry[] = "Ende der Eingabe";

// Text n of the pool, up to its end mark.
std::string Text(int n) {
    char buffer[96];
    std::memset(buffer, ' ', sizeof buffer);
    int length = 0;
    FetchText(n, buffer, length);
    length = std::clamp(length, 0, 80);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// Writes n with the format (such as "(I3)") into a 10-character field.
std::string NumberField(const std::string& format, int n) {
    std::string s = rt::format_one(format, n);
    if (s.size() < 10) s.insert(0, 10 - s.size(), ' ');
    return s.substr(s.size() - 10);
}

// Inserts n at the first "$" of the text: the "$" and its format up to ")" become blanks, the
// non-blank characters of the number are written from the "$" on.
void InsertNumber(std::string& text, int n) {
    const std::size_t dollar = text.find('$');
    if (dollar == std::string::npos) return;
    const std::size_t close = text.find(')', dollar);
    const std::size_t end = close == std::string::npos ? text.size() : close + 1;
    const std::string format = text.substr(dollar + 1, end - dollar - 1);
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(dollar),
              text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
    std::string digits;
    for (char ch : NumberField(format, n))
        if (ch != ' ') digits += ch;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (dollar + i < text.size())
            text[dollar + i] = digits[i];
        else
            text += digits[i];
    }
}

// The box of texts p..q with the prompt or, in check mode, the answer buttons.
void MessageBox(int p, int q, bool withNumber, int number) {
    const int n = p == 0 ? 0 : std::max(q - p + 1, 0);
    std::vector<std::string> texts;
    int width = 0;
    for (int i = 0; i < n; ++i) {
        std::string t = Text(p + i);
        if (withNumber) InsertNumber(t, number);
        width = std::max(width, static_cast<int>(t.size()));
        texts.push_back(t);
    }
    width += 2;
    Belmsk(1);
    Lmpaco(0);

    const bool check = txtbrk.checkAnswer != 0;
    const int columns = paracm.screenColumns;
    int top = 20 - n, height = n + 4, left = (columns - width) / 2 + 2;
    if (p == 0) {
        top = 24;
        height = 1;
        left = 27;
        width = 26;
    } else if (!check) {
        // The prompt "Weiter mit einer Taste" stands at columns 29 to 50: the box holds it.
        width = std::max(width, 28);
        left = (columns - width) / 2 + 2;
    } else {
        top -= 1;
        height += 1;
        left = std::min(left, 16);
        width = std::max(width, 52);
    }

    // The box is filled with colour 19: entry 18 takes its value while the box is drawn.
    const int saved18 = maske.colours[17];
    maske.colours[17] = maske.colours[18];
    Lmphel(top, left, height, width, 0);
    for (int i = 0; i < n; ++i) {
        const std::string& t = texts[static_cast<std::size_t>(i)];
        Lmprin(17, 19, left + 1, top + i + 1, static_cast<int>(t.size()), t.c_str(), 3);
    }
    Lmphel(top, left, height, width, 1);

    if (!check || p == 0) {
        if (p == 0) {
            Lmprin(17, 19, 29, 24, 22, kPrompt, 3);
            Lmphel(top, left, height, width, 1);
        } else {
            Lmprin(17, 19, 29, 22, 22, kPrompt, 3);
        }
        Lmtama();
    } else {
        Lmprin(17, 19, 17, 22, 6, "FEHLER", 3);
        struct Button {
            const char* label;
            int length, column, hotkey;
        };
        const Button buttons[3] = {{txtbrk.correctLabel, 13, 24, 2},
                                   {txtbrk.skipLabel, 11, 38, 3},
                                   {txtbrk.skipAllLabel, 16, 50, 2}};
        int pressed = 1;
        int mode = 1;
        for (;;) {
            // The pressed button shows its whole label in the pressed text colour: the key
            // colour of its letter would vanish on the pressed button's dark ground.
            for (int b = 0; b < 3; ++b)
                Lmknop(buttons[b].column, 22, buttons[b].length, buttons[b].label,
                       pressed == b + 1 ? 0 : buttons[b].hotkey, pressed == b + 1 ? 1 : 0);
            bool changed = false;
            for (int b = 0; b < 3; ++b) {
                int code = 0, hit = 0;
                Lmtein(buttons[b].column, 22, buttons[b].length, buttons[b].label,
                       buttons[b].hotkey, code, 0, 1, hit);
                if (hit == 1) {
                    txtbrk.checkAnswer = b + 1;
                    if (pressed != b + 1) {
                        pressed = b + 1;
                        changed = true;
                    }
                    break;
                }
            }
            if (changed) continue;
            int code = 0;
            Endc(mode, code);
            if (code == 3) txtbrk.checkAnswer = 3;
            if (code == 1 || code == 3 || code == 4) break;
            if (code == 2 || code == 5) continue;
            if (mode == 2) break;
            mode = 2;
        }
    }
    maske.colours[17] = saved18;
    Lmpaco(1);
}

}  // namespace

void Winerr(int p, int q) { MessageBox(p, q, false, 0); }

void Winern(int p, int q, int n) {
    if (p == 0) return;  // no prompt-only form
    MessageBox(p, q, true, n);
}

void Winclr(int k, int q) {
    if (k < 0 || k > 10) return;
    const int rows = paracm.screenRows, columns = paracm.screenColumns;
    int row = wincom.firstRow[k], col = wincom.firstColumn[k];
    int nrows = wincom.lastRow[k] - wincom.firstRow[k] + 1;
    int ncols = wincom.lastColumn[k] - wincom.firstColumn[k];
    if (k == 0) {
        if (q == 4) {
            Eas();
            return;
        }
        row = q;
        col = 1;
        nrows = 25 - q;
        ncols = 79;
    } else if (k == 8) {
        row = rows / 2;
        col = columns / 4 - 4;
        nrows = 1;
        ncols = columns / 2 + 8;
        msgwin.boxRow = 0;
    }
    const bool listing = gracom.maskState == 3;
    if (!listing && nrows > 0 && ncols > 0) Lmfill(row, col, nrows, ncols, paracm.backgroundColour);

    if (k != kPictureSlot) return;
    if (!listing) {
        // Sunken frame around the picture window: dark edges top and left, light ones below
        // and right, two lines of each.
        const int dx = gracom.windowWidth / 160;
        const int dy = gracom.windowHeight / 50 + (gracom.windowHeight == 475 ? 1 : 0);
        const int r1 = wincom.firstRow[k], c1 = wincom.firstColumn[k];
        const int r2 = wincom.lastRow[k], c2 = wincom.lastColumn[k];
        Lmumra(r1, c1, r1, c2, -dx, -dy, dx, -dy, 9, 1);
        Lmumra(r1, c1, r2, c1, -dx, -dy, -dx, dy, 9, 1);
        Lmumra(r1, c1, r1, c2, -dx + 1, -dy + 1, dx - 1, -dy + 1, 10, 1);
        Lmumra(r1, c1, r2, c1, -dx + 1, -dy + 1, -dx + 1, dy - 1, 10, 1);
        Lmumra(r2, c1, r2, c2, -dx, dy, dx, dy, 11, 1);
        Lmumra(r1, c2, r2, c2, dx, -dy, dx, dy, 11, 1);
        Lmumra(r2, c1, r2, c2, -dx + 1, dy - 1, dx - 1, dy - 1, 8, 1);
        Lmumra(r1, c2, r2, c2, dx - 1, -dy + 1, dx - 1, dy - 1, 8, 1);
        if (gracom.pictureEnlarged != 0)
            Lmknop(columns - 3, 2, 3, " > ", 2, 1);
        else if (wincom.lastRow[k] < 25)
            Lmknop(columns - 3, 2, 3, " < ", 2, 0);
    } else {
        Msetco(1);
        Mbox(metcom.xmin, metcom.ymin + 1, metcom.xmax - metcom.xmin,
             metcom.page[0] - metcom.ymin - 1.1f, 0);
    }
}

void Wrtext(int k, const char* text) {
    // The text ends at its end mark (CHAR(0) or CHAR(255)).
    const int length = Strlen(std::string_view(text, ::strnlen(text, 255) + 1));
    if (length == 0 || length > 80 || k != 8) return;
    const int rows = paracm.screenRows, columns = paracm.screenColumns;
    const int row = rows / 2, col = columns / 4 - 4, width = columns / 2 + 9;
    if (msgwin.boxRow == 0) {
        Lmphel(row, col, 1, width, 0);
        msgwin.boxRow = row;
    }
    const int at = msgwin.centring == 1 ? (width - length) / 2 + msgwin.messageColumn - 4
                                        : msgwin.messageColumn;
    Lmprin(17, 18, at, row, length, text, 3);
    Lmphel(row, col, 1, width, 1);
}

void Locate(int k, const char* text, int q) {
    (void)text;
    if (k == 8) msgwin.messageColumn = paracm.screenColumns / 4 + q - 4;
}

void Mentxt(int p, int q, int mode) {
    const int first = std::abs(p);
    const bool withEnd = p < 0;
    int count = std::max(q - first + 1, 0) + (withEnd ? 1 : 0);
    count = std::min(count, kPullItems);

    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(withEnd && i == count - 1 ? std::string(kEndEntry) : Text(first + i));
    // A yes/no list: every entry "ja", " ja" or "nein", compared over the text's length.
    bool yesNo = count > 0;
    for (const std::string& t : texts) {
        std::string s = t;
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (s != "ja" && s != " ja" && s != "nein") yesNo = false;
    }
    if (yesNo)
        for (std::string& t : texts) t = (t.find('j') != std::string::npos) ? " JA " : "NEIN";
    int longest = 0;
    for (const std::string& t : texts) longest = std::max(longest, static_cast<int>(t.size()));
    const int m = longest + 1;
    msgwin.entryCount = count;
    msgwin.yesNo = yesNo ? 1 : 0;
    msgwin.listWidth = yesNo ? m + 1 : m + 3;
    if (mode == 1) return;

    for (int i = 0; i < count; ++i) {
        char* label = mpull.labels[i];
        std::memset(label, ' ', kPullLabelLength);
        const std::string& t = texts[static_cast<std::size_t>(i)];
        std::memcpy(label + 1, t.data(), std::min<std::size_t>(t.size(), kPullLabelLength - 1));
        mpull.codes[i] = i + 1;
        const bool isEnd = withEnd && i == count - 1;
        const bool greyed = withEnd && !isEnd && i + 1 <= 25 && msgwin.entryMarks[i + 1] != 0;
        mpull.unselectable[i] = greyed ? 1 : 0;
        mpull.marks[i] = 0;
        if (!yesNo && !greyed) {
            // The number "(I2) " in columns m + 1 and m + 2, a blank in m + 3; the number is the hotkey.
            const std::string number = rt::format_one("(I2)", i + 1);
            if (m + 2 <= kPullLabelLength) {
                label[m] = number[0];
                label[m + 1] = number[1];
                if (m + 2 < kPullLabelLength) label[m + 2] = ' ';
            }
            mpull.marks[i] = i + 1 < 10 ? m + 2 : m + 1;
        }
    }
    // A list of up to nine entries takes a typed digit as the choice at once; in a longer list a
    // first digit may be followed by a second, so the number is read whole and ends with Enter.
    mpull.listType = count <= 9 ? 3 : 1;
    mpull.visible = count;
    mpull.width = msgwin.listWidth;
}
