// The result section that both splice kernels append to their output file after "EndError":
// the version line, the blocks of the case analysis, the plate dimensions, the plate check,
// the bolts and the welds, and the plate picture. The kernels differ only in the form, which
// comes in as a layout: underlined titles, the check flags, label widths and the version.
#pragma once

#include <string>

#include "endplate/text_file.h"

namespace endplate {

struct ResultLayout {
    std::string version;              // the text after "Version  = "
    bool underline;                   // every title underlined with "═" (one a character)
    bool check_flags;                 // the lines of the check flags (Nachweis_Gesamt and its kin)
    int case_label_width;             // width of the case-analysis labels before their "="
    bool weld_limits;                 // the least and greatest weld throats after each weld
    int weld_label_width;             // width of the weld thickness labels before their "= "
    const char* normal_force_shared;  // end of the normal-force title when the flanges share
    bool plate_block = true;          // the blocks of the end plate (not for a welded splice)
};

// Writes the result section at the file's position; `picture` writes the plate picture.
void WriteResults(TextWriter& out, const ResultLayout& layout, void (*picture)(TextWriter&));

}  // namespace endplate
