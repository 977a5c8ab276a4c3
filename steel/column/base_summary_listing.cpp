// The column-base summary of the steel column's result listing: the heading (design or check of
// the base plate), the outer dimensions of the section from its bounding values, and the design
// forces N, Vy, Vz, My, Mz at the column foot of every listed load case (block F).
#include "steel/column/base_summary_listing.h"

#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"

#include "lib/maskui/mask_text_print.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"

void Sst_a_fs() {
    const int32_t iw19 = sstein.IW(19);
    const int32_t iw4 = sstein.IW(4);
    const float rw5 = sstein.RW(5);
    const float rw8 = sstein.RW(8);

    // 1. Heading and the outer dimensions of the section.
    column::ReadListingMask(150);
    Txtsch(0);
    project::ControlLine(9, 7 - 2 * iw19);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(2 - iw19), 45));
    Txtsch(0);
    Txtsch(3);
    Txtsch(0);
    const int32_t s = RarrayBlock(15);
    project::PutFormatted(sstein.printLine, 1, column::MaskText(sstein.IW(3) + 3),
                          {(RarrayReal(s + 51) - RarrayReal(s + 50)) * rw5,
                           (RarrayReal(s + 53) - RarrayReal(s + 52)) * rw5});
    project::PrintLine(sstein.printLine);

    // 2. The design forces at the column foot.
    column::ReadListingMask(151);
    Txtsch(0);
    project::ControlLine(9, 5);
    Txtsch(sstein.IW(25));
    Txtsch(0);
    project::ControlLine(13, 0);
    Txtsch(3);
    Txtsch(iw4 + 3);
    Txtsch(0);
    project::ControlLine(14, 0);
    const int32_t f = RarrayBlock(23);
    const bool governingOnly = sstein.IW(25) == 1;
    const int32_t gb = RarrayWord(RarrayBlock(25) + 2);
    const int32_t first = governingOnly ? gb + 1 : 1;
    const int32_t last = governingOnly ? gb + 1 : sstein.IW(45);
    for (int32_t c = first; c <= last; ++c) {
        const SstCase& lc = sstein.loadCase(c);
        int line = 10;
        if (lc.code[0] == 'G' && lc.code[1] == '1')
            line = 11;
        else if (lc.code[0] == 'G' && lc.code[1] == '2')
            line = 12;
        else if (lc.code[0] == 'A' && lc.code[1] == ' ')
            line = 13;
        const int32_t e = f + 5 * (c - 1);
        project::PutFormatted(
            sstein.printLine, 1, column::MaskText(iw4 + 6),
            {c, column::MaskText(line), RarrayReal(e + 1) * rw8, RarrayReal(e + 2) * rw8,
             RarrayReal(e + 3) * rw8, RarrayReal(e + 4) * rw8, RarrayReal(e + 5) * rw8});
        project::PrintLine(sstein.printLine);
    }
    project::ControlLine(15, 0);
}
