// The masks of the column's listing text file "sstaus.msk" as the listings read them: a mask read,
// a text line of the mask last read, and the heading marker of a listing section.
#pragma once

#include <string>

// The name of the listing text file, blank-padded to 12 characters.
inline constexpr const char* kSstListingTexts = "sstaus.msk  ";

namespace column {

// Reads mask n of "sstaus.msk".
void ReadListingMask(int n);
// Reads mask n of a listing text file (12 characters, blank-padded). A mask that cannot be read
// ends the program after the one message the mask reader shows (exit 1): a listing without its
// texts is not made, the listing begun is not put in place and the position is let go.
void ReadListingMask(const char* file, int n);
// Text line k of the mask last read, 80 characters.
std::string MaskText(int k);
// The heading marker (print-control command 30) with text line k of the mask last read, trailing
// blanks cut.
void HeadingMarker(int k);

}  // namespace column
