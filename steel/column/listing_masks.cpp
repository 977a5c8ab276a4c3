// The masks of the column's listing text file: see listing_masks.h.
#include "steel/column/listing_masks.h"

#include "lib/maskui/mask_files.h"
#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"

namespace column {

void ReadListingMask(int n) { rdmsk(kSstListingTexts, n); }

std::string MaskText(int k) {
    char text[80];
    msktxt(text, k);
    return std::string(text, 80);
}

void HeadingMarker(int k) {
    const std::string line = MaskText(k);
    project::ControlLine(30, 0, rt::trimmed(line));
}

}  // namespace column
