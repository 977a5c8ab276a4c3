// PNG files written without any outside library: an RGB image in stored (uncompressed) deflate
// blocks, and a picture of palette indexes as palette colour, compressed with the fixed codes of
// deflate (the runs and repeated lines of a screen become a few codes each).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace korvane::window {

// `rgb` holds width x height pixels of three bytes each, row by row from the top. False when the
// file cannot be written (it is then removed) or the size is not positive.
bool writeRgbPng(const std::filesystem::path& file, int width, int height,
                 const std::vector<std::uint8_t>& rgb);

// The picture of width x height palette indexes (their low four bits) in the palette's 16
// colours: each pixel is its index into the file's palette.
bool writePalettePng(const std::filesystem::path& file, int width, int height,
                     std::span<const std::uint8_t> indexes,
                     const std::array<std::array<std::uint8_t, 3>, 16>& palette);

}  // namespace korvane::window
