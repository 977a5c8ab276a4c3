// The position description: 25 lines of 66 characters edited on masks 300 (the table of lines)
// and 301 (the labels around it) of the header-mask file. Each line offers the line above it as
// its alternative text, so Tab or "+" repeats it.
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/table_input.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/projectui/header_mask.h"
#include "lib/projectui/library_help.h"

void EditPositionText(char (*description)[66]) {
    // 1. The status line with the position's name.
    Eas();
    std::string value = " " + std::string(compos.name, 16);
    value.resize(43, ' ');
    Lmtief(25, 27, 43, value.c_str());
    // 2. The labels of mask 301: pairs of a place (row, column, width) and a text.
    rdmsk(HeaderMaskFile(), 301);
    const int pairs = mskpar(1);
    int row = 0, col = 0, width = 0;
    for (int i = 1; i <= pairs && 2 * i <= 24; ++i) {
        char place[81], text[81];
        msktxt(place, 2 * i - 1);
        msktxt(text, 2 * i);
        place[80] = text[80] = '\0';
        int r = 0, c = 0, w = 0;
        const int n = std::sscanf(place, "%d %d %d", &r, &c, &w);
        if (n >= 1 && r > 0) row = r;
        if (n >= 2 && c > 0) col = c;
        if (n >= 3 && w > 0) width = w;
        if (row >= 1 && row <= 25 && col >= 1 && width >= 1 && col + width - 1 <= 80)
            Lmtief(row, col, width, text);
    }
    // 3. The table of 25 lines.
    rdmsk(HeaderMaskFile(), 300);
    const int editCol = mskpar(2) + 3;
    int q = 25, r = 0, s = 1, next = 0;
    tabelle(0, q, r, s, next);
    // 4. Line by line until the table is left.
    int code = 0;
    for (;;) {
        tabelle(3, q, r, s, next);
        if (q < 1 || q > 25) break;
        char result[66];
        const char* alternative = description[q > 1 ? q - 2 : 0];
        SetLibraryHelp(kHelpDescription);
        Alfein(editCol, r, 66, description[q - 1], alternative, code, s, result);
        if (code == 3) break;
        if (code == 0) std::memcpy(description[q - 1], result, 66);
        tabelle(code, q, r, s, next);
        if (next != 2 && next != 4 && next != 5) break;
    }
    // 5. The last end code for the header mask.
    commal.exitCode = code;
}
