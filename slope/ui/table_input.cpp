// Brktbi: the table of a slope mask from its text items and fields — the header block, the
// columns, the visible rows, the header lines of the table element, and the button bar.
#include "slope/ui/table_input.h"

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "slope/ui/dialog_engine.h"
#include "slope/ui/gracom.h"
#include "slope/ui/mask_description.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::string Text(int n) {
    char buffer[96];
    int length = 0;
    FetchText(n, buffer, length);
    return std::string(buffer, static_cast<std::size_t>(std::clamp(length, 0, 80)));
}

int Trimmed(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return static_cast<int>(n);
}

// Format width as the box table reads it, the scan also stopping at ")".
int Width(const char* f) {
    int w = 0;
    for (int i = 0; i < 80 && f[i] != '\0'; ++i) {
        const char ch = f[i];
        if (ch == 'A' || ch == '.' || ch == ')') break;
        if (ch >= '0' && ch <= '9') w = w * 10 + (ch - '0');
    }
    return w;
}

}  // namespace

void settxt(int n, const char* line) {
    if (n < 1 || n > 24) return;
    std::memset(rdmskKept.texts[n - 1], ' ', 80);
    const std::size_t length = ::strnlen(line, 80);
    std::memcpy(rdmskKept.texts[n - 1], line, length);
    if (length < 80) rdmskKept.texts[n - 1][length] = '\0';
}

void setpar(int n, int value) {
    if (n < 1 || n > 15) return;
    rdmskKept.params[n - 1] = value;
}

void Brktbi(int& insertColumn, int& deleteColumn, int& buttonRow, int& firstTableRow) {
    Txtbrk& t = txtbrk;
    const int rows = paracm.screenRows, columns = paracm.screenColumns;
    // 1. Work line, last values and row marks.
    char work[81];
    std::memset(work, ' ', sizeof work);
    t.fprvi[1] = 0;
    t.fprvr[1] = 0;
    t.fprvd[1] = 0;
    bool marked[kMaskItems + 2] = {};
    int minimum = 99, maximum = 0;
    // 2. The header: the block of consecutive text rows that ends with the lowest text row.
    int L = 0;
    for (int i = 1; i <= t.ntxt; ++i) {
        const int r = t.txtrow[i] - 2;
        if (r >= 1 && r <= kMaskItems) {
            marked[r] = true;
            L = std::max(L, r);
        }
    }
    int F = L;
    while (F > 1 && marked[F - 1]) --F;
    // 3. A line of dashes under the header is no header line and is not drawn.
    for (int i = 1; i <= t.ntxt; ++i) {
        if (t.txtrow[i] - 2 != L || t.txtno[i] == 0) continue;
        const std::string s = Text(t.txtno[i]);
        if (!s.empty() && s.find_first_not_of("- ") == std::string::npos &&
            s.find('-') != std::string::npos) {
            t.txtno[i] = 0;
            --L;
        }
    }
    // 4. Columns of the header texts and of the row fields.
    for (int i = 1; i <= t.ntxt; ++i) {
        const int r = t.txtrow[i] - 2;
        if (r < F || r > L || t.txtno[i] == 0) continue;
        minimum = std::min(minimum, t.txtcol[i]);
        maximum = std::max(maximum, t.txtcol[i] + static_cast<int>(Text(t.txtno[i]).size()) - 1);
    }
    for (int k = 1; k <= t.nfld; ++k) {
        if (t.ftyp[k] < 1 || t.ftyp[k] > 20) continue;
        minimum = std::min(minimum, t.fcol[k]);
        maximum = std::max(maximum, t.fcol[k] + Width(t.ffmt[k]) - 1);
        if (t.ftyp[k] == 5 || t.ftyp[k] == 11) {
            int first = 0, last = 0;
            SplitTextRange(t.freal[k], first, last);
            for (int n = first; n <= last && n - first < 50; ++n) {
                const int len = Trimmed(Text(n));
                if (t.fcol[k] + len + 2 > maximum) maximum = t.fcol[k] + len + 3;
            }
        }
    }
    // 5. The table's extent and visible rows.
    const int W = maximum - minimum + 1;
    const int left = std::max(minimum - 2, 1);
    const int right = std::min(maximum + 3, columns - 1);
    const int width = right - left + 1;
    const int visible = rows - L - 5;
    // 6. Parameters of the table element.
    const int par[8] = {0, F, left, L - F + 1, width, visible, 0, 0};
    for (int n = 1; n <= 7; ++n) setpar(n, par[n]);
    tablay.leftColumn = left;
    tablay.width = width;
    // 7. Buttons.
    if (insertColumn != -1) insertColumn = left + 1;
    if (deleteColumn != -1) deleteColumn = left + 1 + 7;
    buttonRow = L + visible + 3;
    // 8. Header lines; their texts are not drawn again by the engine.
    for (int r = F; r <= L; ++r) {
        std::memset(work, ' ', 80);
        for (int i = 1; i <= t.ntxt; ++i) {
            if (t.txtrow[i] - 2 != r || t.txtno[i] == 0) continue;
            const std::string s = Text(t.txtno[i]);
            for (std::size_t c = 0; c < s.size(); ++c) {
                const int col = t.txtcol[i] + static_cast<int>(c);
                if (col >= 1 && col <= 80) work[col - 1] = s[c];
            }
            t.txtno[i] = 0;
        }
        char line[81];
        std::memset(line, ' ', sizeof line);
        const int from = left + 2;
        int n = 1;
        for (int c = 0; c < W && n < 79; ++c, ++n) {
            const int col = from + c;
            line[n] = col >= 1 && col <= 80 ? work[col - 1] : ' ';
        }
        line[n] = '\0';
        settxt(r - F + 1, line);
    }
    // 9. Button bar with a line along the row above it.
    Lmfill(buttonRow, left + 1, 1, width - 3, 9);
    const int dy = gracom.windowHeight / 50 + 1 + (gracom.windowHeight == 475 ? 1 : 0);
    Lmumra(buttonRow - 1, left, buttonRow - 1, right, 4, dy, -5, dy, 1, 1);
    // 10. Buttons.
    if (insertColumn != -1) Lmknop(insertColumn, buttonRow, 7, " EINFG ", 2, 0);
    if (deleteColumn != -1) Lmknop(deleteColumn, buttonRow, 5, " LOE ", 2, 0);
    // 11. Row marks and the first table row.
    for (int s = 1; s <= 30; ++s) t.rowmark[s] = 0;
    firstTableRow = L + 3;
    tablay.firstRow = firstTableRow;
}
