// Palette lookups.
#include "platform/window/palette.h"

namespace korvane::window {

// Only an exact match counts: 255 (pure red) gives 12, 254 gives -1.
int paletteIndexOfColourValue(std::uint32_t value) {
    for (int i = 0; i < kPaletteSize; ++i)
        if (paletteColourValue(i) == value) return i;
    return -1;
}

}  // namespace korvane::window
