// The screen font: the 256 characters of the OEM code page 850, each rendered once into a
// character cell of the grid's cell size as a bitmap of set and clear pixels (no antialiasing).
// Box-drawing and block characters are drawn from their geometry so that they join across
// neighbouring cells; every other character comes from a monospace outline font.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace korvane::window {

// The font machinery's caches are handed back at the end of the process (so that leak checks
// see only the suite's own memory), unless a toolkit that keeps fonts of its own beyond that
// point (the window front end) asked to keep them.
void keepFontCachesAtExit();

class ScreenFont {
public:
    // The font for cells of width x height pixels (both at least 1); shared and cached.
    static std::shared_ptr<const ScreenFont> forCell(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // True when pixel (x, y) of the glyph of OEM character `ch` is set (0 <= x < width, 0 <= y < height).
    bool pixel(std::uint8_t ch, int x, int y) const {
        return glyphs_[ch][static_cast<std::size_t>(y * width_ + x)] != 0;
    }

    ScreenFont(int width, int height);  // renders all 256 glyphs; use forCell()

private:
    int width_, height_;
    std::vector<std::uint8_t> glyphs_[256];
};

}  // namespace korvane::window
