// The two-line status box: drawn once from a mask, then its two progress lines rewritten.
#include "steel/section/status_box.h"

#include <algorithm>
#include <cstring>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/project/compos.h"

namespace {

// A blank and the first n characters of text in a sunken field of n + 2 cells.
void SunkenLine(int row, const char* text, int n) {
    char field[40];
    std::memset(field, ' ', sizeof field);
    const std::size_t have = text
                                 ? std::min<std::size_t>(strnlen(text, static_cast<std::size_t>(n)),
                                                         static_cast<std::size_t>(n))
                                 : 0;
    std::memcpy(field + 1, text, have);
    Lmtief(row, 32, n + 2, field);
}

}  // namespace

void Listwin(const char* maskFile, int32_t maskNumber, const char* text, int32_t& mode) {
    if (mode == 3) {
        Lmfill(11, 31, 1, 28, 2);
        return;
    }
    if (mode != 1 && mode != 2) {
        int clock = 1;
        Lmgpma(1, 5, clock);
        Lmfens(5, 19, 8, 42);
        rdmsk(maskFile, maskNumber);
        char name[17];
        std::memcpy(name, compos.name, 16);
        name[16] = '\0';
        SunkenLine(8, name, 16);
        mode = 1;
    }
    SunkenLine(9 + mode, text, 25);
}
