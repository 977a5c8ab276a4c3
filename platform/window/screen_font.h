// The screen font: the 256 characters of the OEM code page 850, each rendered once into a
// character cell of the grid's cell size as a bitmap of set and clear pixels (no antialiasing).
// Box-drawing and block characters are drawn from their geometry so that they join across
// neighbouring cells; every other character comes from a monospace outline font.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace korvane::window {

// Renders `count` characters (Unicode code points) into glyph bitmaps of width x height cells,
// one byte a pixel, set pixels 1; the bitmaps come cleared.
using OutlineGlyphSource = void (*)(int width, int height, const char32_t* codes, int count,
                                    std::uint8_t* const* glyphs);
// Installed by the window front-end library; fonts made before it is installed stay blank.
void setOutlineGlyphSource(OutlineGlyphSource source);
bool haveOutlineGlyphSource();

// The screen fonts of the screen classes' cells as the build rendered them (tools/glyphgen), so
// that a program need not render them at its start: 256 glyphs of `height` rows each, pixel x
// of a row in bit x.
struct BuiltScreenFont {
    int width, height;
    const std::uint16_t* rows;
};
// The outline font file they were rendered from: its path, size in bytes and modification time
// (nanoseconds since the epoch). The built fonts are used while that file is unchanged.
struct OutlineFontFile {
    const char* path;
    long long size;
    long long modified;
};
// Installed by the table the build writes (linked by the programs that show a window), before
// any font is made; fonts already made stay as they are.
void setBuiltScreenFonts(const OutlineFontFile& file, const BuiltScreenFont* fonts, int count);
// The identity of a font file on disk (size 0 when it cannot be read).
OutlineFontFile outlineFontFileOnDisk(const char* path);

class ScreenFont {
public:
    // The font for cells of width x height pixels (both at least 1); shared and cached.
    static std::shared_ptr<const ScreenFont> forCell(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // True when pixel (x, y) of the glyph of OEM character `ch` is set (0 <= x < width, 0 <= y < height).
    bool pixel(std::uint8_t ch, int x, int y) const {
        return (rows_[rowIndex(ch, y) + static_cast<std::size_t>(x / 64)] >> (x % 64)) & 1u;
    }
    // Cells up to 64 pixels wide keep each row of a glyph as one mask, pixel x in bit x; then
    // glyphRows gives the glyph's height masks, row after row.
    bool rowsFitAMask() const { return words_ == 1; }
    const std::uint64_t* glyphRows(std::uint8_t ch) const { return &rows_[rowIndex(ch, 0)]; }

    ScreenFont(int width, int height);  // renders all 256 glyphs; use forCell()
    explicit ScreenFont(const BuiltScreenFont& built);  // the glyphs the build rendered

private:
    std::size_t rowIndex(std::uint8_t ch, int y) const {
        return (static_cast<std::size_t>(ch) * static_cast<std::size_t>(height_) +
                static_cast<std::size_t>(y)) * words_;
    }

    int width_, height_;
    // 64-bit words a glyph row takes; the rows of all 256 glyphs, glyph after glyph.
    std::size_t words_;
    std::vector<std::uint64_t> rows_;
};

}  // namespace korvane::window
