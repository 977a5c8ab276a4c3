// A PNG file of an RGB image, written without any outside library: the image data go into
// stored (uncompressed) deflate blocks, so every viewer reads them and nothing is needed but the
// checksums of the format.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace korvane::window {

// `rgb` holds width x height pixels of three bytes each, row by row from the top. False when the
// file cannot be written (it is then removed) or the size is not positive.
bool writeRgbPng(const std::filesystem::path& file, int width, int height,
                 const std::vector<std::uint8_t>& rgb);

// The same file, of width x height palette indexes (their low four bits) and the palette's 16
// colours, in one pass: each pixel's colour goes straight into the blocks and the sums.
bool writePalettePng(const std::filesystem::path& file, int width, int height,
                     const std::vector<std::uint8_t>& indexes,
                     const std::array<std::array<std::uint8_t, 3>, 16>& palette);

}  // namespace korvane::window
