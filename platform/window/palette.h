// The 16-colour palette of the program window. Every pixel of the surface is an index
// into this table; front ends and PNG output turn indexes into colours through it.
#pragma once

#include <array>
#include <cstdint>

namespace korvane::window {

struct Rgb {
    std::uint8_t red, green, blue;
};

inline constexpr int kPaletteSize = 16;

// Index 0 black ... 15 white, in the order of the colour table.
inline constexpr std::array<Rgb, kPaletteSize> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// The colour value red + 256 x green + 65536 x blue of a palette index (0 to 15).
inline constexpr std::uint32_t paletteColourValue(int index) {
    const Rgb c = kPalette[static_cast<std::size_t>(index & 15)];
    return c.red + 256u * c.green + 65536u * c.blue;
}

// The palette index whose colour value is `value`, or -1 when no entry has it.
int paletteIndexOfColourValue(std::uint32_t value);

}  // namespace korvane::window
