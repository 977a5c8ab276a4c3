// The masks of the column's listing text file: see listing_masks.h.
#include "steel/column/listing_masks.h"

#include "lib/maskui/mask_files.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/file_opener.h"
#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"

namespace column {

void ReadListingMask(int n) { ReadListingMask(kSstListingTexts, n); }

void ReadListingMask(const char* file, int n) {
    rdmsk(file, n);
    // MaskWasRead takes no argument, so it must be asked right after rdmsk, before another mask is
    // read.
    if (MaskWasRead()) return;
    Endmsk();
    rt::end_program(kOpenFailureExitCode);
}

std::string MaskText(int k) {
    char text[80];
    msktxt(text, k);
    // The explicit length needs no terminating zero and always gives 80 characters, so callers can
    // cut at fixed columns, such as substr(19) for k = 20.
    return std::string(text, 80);
}

void HeadingMarker(int k) {
    const std::string line = MaskText(k);
    project::ControlLine(30, 0, rt::trimmed(line));
}

}  // namespace column
