// The screen font. Glyphs are made once per cell size. The cells of the screen classes come
// from the table the build rendered (while the outline font file it was rendered from is
// unchanged); other cells are rendered here: box-drawing and block characters from their
// geometry (lines through the cell's centre, reaching its edges, so that frames join), all
// others from the outline source that the window module brings.
#include "platform/window/screen_font.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/window/window_module.h"
#include "runtime/codepage.h"

namespace korvane::window {

namespace {

// Arms of a box-drawing character: 0 none, 1 single line, 2 double line.
struct BoxArms {
    int up, down, left, right;
};

bool boxArms(char32_t u, BoxArms& a) {
    switch (u) {
        case 0x2500:
            a = {0, 0, 1, 1};
            return true;  // ─
        case 0x2502:
            a = {1, 1, 0, 0};
            return true;  // │
        case 0x250C:
            a = {0, 1, 0, 1};
            return true;  // ┌
        case 0x2510:
            a = {0, 1, 1, 0};
            return true;  // ┐
        case 0x2514:
            a = {1, 0, 0, 1};
            return true;  // └
        case 0x2518:
            a = {1, 0, 1, 0};
            return true;  // ┘
        case 0x251C:
            a = {1, 1, 0, 1};
            return true;  // ├
        case 0x2524:
            a = {1, 1, 1, 0};
            return true;  // ┤
        case 0x252C:
            a = {0, 1, 1, 1};
            return true;  // ┬
        case 0x2534:
            a = {1, 0, 1, 1};
            return true;  // ┴
        case 0x253C:
            a = {1, 1, 1, 1};
            return true;  // ┼
        case 0x2550:
            a = {0, 0, 2, 2};
            return true;  // ═
        case 0x2551:
            a = {2, 2, 0, 0};
            return true;  // ║
        case 0x2552:
            a = {0, 1, 0, 2};
            return true;  // ╒
        case 0x2553:
            a = {0, 2, 0, 1};
            return true;  // ╓
        case 0x2554:
            a = {0, 2, 0, 2};
            return true;  // ╔
        case 0x2555:
            a = {0, 1, 2, 0};
            return true;  // ╕
        case 0x2556:
            a = {0, 2, 1, 0};
            return true;  // ╖
        case 0x2557:
            a = {0, 2, 2, 0};
            return true;  // ╗
        case 0x2558:
            a = {1, 0, 0, 2};
            return true;  // ╘
        case 0x2559:
            a = {2, 0, 0, 1};
            return true;  // ╙
        case 0x255A:
            a = {2, 0, 0, 2};
            return true;  // ╚
        case 0x255B:
            a = {1, 0, 2, 0};
            return true;  // ╛
        case 0x255C:
            a = {2, 0, 1, 0};
            return true;  // ╜
        case 0x255D:
            a = {2, 0, 2, 0};
            return true;  // ╝
        case 0x255E:
            a = {1, 1, 0, 2};
            return true;  // ╞
        case 0x255F:
            a = {2, 2, 0, 1};
            return true;  // ╟
        case 0x2560:
            a = {2, 2, 0, 2};
            return true;  // ╠
        case 0x2561:
            a = {1, 1, 2, 0};
            return true;  // ╡
        case 0x2562:
            a = {2, 2, 1, 0};
            return true;  // ╢
        case 0x2563:
            a = {2, 2, 2, 0};
            return true;  // ╣
        case 0x2564:
            a = {0, 1, 2, 2};
            return true;  // ╤
        case 0x2565:
            a = {0, 2, 1, 1};
            return true;  // ╥
        case 0x2566:
            a = {0, 2, 2, 2};
            return true;  // ╦
        case 0x2567:
            a = {1, 0, 2, 2};
            return true;  // ╧
        case 0x2568:
            a = {2, 0, 1, 1};
            return true;  // ╨
        case 0x2569:
            a = {2, 0, 2, 2};
            return true;  // ╩
        case 0x256A:
            a = {1, 1, 2, 2};
            return true;  // ╪
        case 0x256B:
            a = {2, 2, 1, 1};
            return true;  // ╫
        case 0x256C:
            a = {2, 2, 2, 2};
            return true;  // ╬
        default:
            return false;
    }
}

class GlyphCanvas {
public:
    GlyphCanvas(std::vector<std::uint8_t>& bits, int w, int h) : bits_(bits), w_(w), h_(h) {}
    void set(int x, int y, bool on) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        bits_[static_cast<std::size_t>(y * w_ + x)] = on ? 1 : 0;
    }
    void hline(int y, int x1, int x2, bool on) {
        for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) set(x, y, on);
    }
    void vline(int x, int y1, int y2, bool on) {
        for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) set(x, y, on);
    }

private:
    std::vector<std::uint8_t>& bits_;
    int w_, h_;
};

// A double arm is a band of 2d + 1 lines with its inner 2d - 1 lines cleared again, so that
// corners, tees and crossings of double lines come out with their gaps in the right places.
void drawBox(GlyphCanvas& c, int w, int h, const BoxArms& a) {
    const int cx = w / 2, cy = h / 2;
    const int d = std::max(1, w / 8);
    auto band = [&](int arm, int offsetFrom, int offsetTo, bool on) {
        for (int o = offsetFrom; o <= offsetTo; ++o) {
            switch (arm) {
                case 0:
                    c.vline(cx + o, 0, cy + (on ? d : 0), on);
                    break;  // up
                case 1:
                    c.vline(cx + o, cy - (on ? d : 0), h - 1, on);
                    break;  // down
                case 2:
                    c.hline(cy + o, 0, cx + (on ? d : 0), on);
                    break;  // left
                case 3:
                    c.hline(cy + o, cx - (on ? d : 0), w - 1, on);
                    break;  // right
            }
        }
    };
    const int arms[4] = {a.up, a.down, a.left, a.right};
    for (int i = 0; i < 4; ++i)
        if (arms[i] == 2) band(i, -d, d, true);
    for (int i = 0; i < 4; ++i)
        if (arms[i] == 2) band(i, -(d - 1), d - 1, false);
    // Single arms run from the centre to the edge; where the crossing arm is double they
    // reach across its band.
    const bool vDouble = a.up == 2 || a.down == 2, hDouble = a.left == 2 || a.right == 2;
    const int hReach = vDouble ? d : 0, vReach = hDouble ? d : 0;
    if (a.up == 1) c.vline(cx, 0, cy + vReach, true);
    if (a.down == 1) c.vline(cx, cy - vReach, h - 1, true);
    if (a.left == 1) c.hline(cy, 0, cx + hReach, true);
    if (a.right == 1) c.hline(cy, cx - hReach, w - 1, true);
    if ((a.up == 1 || a.down == 1) && !hDouble && (a.left || a.right)) c.set(cx, cy, true);
}

bool drawBlock(GlyphCanvas& c, int w, int h, char32_t u) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on;
            switch (u) {
                case 0x2588:
                    on = true;
                    break;  // █
                case 0x2584:
                    on = y >= h / 2;
                    break;  // ▄
                case 0x2580:
                    on = y < h / 2;
                    break;  // ▀
                case 0x258C:
                    on = x < w / 2;
                    break;  // ▌
                case 0x2590:
                    on = x >= w / 2;
                    break;  // ▐
                case 0x2591:
                    on = x % 2 == 0 && y % 2 == 0;
                    break;  // ░
                case 0x2592:
                    on = (x + y) % 2 == 0;
                    break;  // ▒
                case 0x2593:
                    on = !(x % 2 == 1 && y % 2 == 1);
                    break;  // ▓
                case 0x25A0:
                    on = x >= w / 4 && x < w - w / 4 && y >= h / 3 && y < h - h / 3;
                    break;  // ■
                default:
                    return false;
            }
            c.set(x, y, on);
        }
    return true;
}

OutlineGlyphSource& outlineSource() {
    static OutlineGlyphSource source = nullptr;
    return source;
}

struct BuiltFonts {
    OutlineFontFile file{};
    const BuiltScreenFont* fonts = nullptr;
    int count = 0;
    int unchanged = -1;  // whether the font file is still the one rendered (-1: not looked at)
};
BuiltFonts& builtFonts() {
    static BuiltFonts b;
    return b;
}

// The built font of the cell size, while the font file it was rendered from is unchanged.
const BuiltScreenFont* builtFont(int width, int height) {
    BuiltFonts& b = builtFonts();
    const BuiltScreenFont* found = nullptr;
    for (int i = 0; i < b.count; ++i)
        if (b.fonts[i].width == width && b.fonts[i].height == height) found = &b.fonts[i];
    if (!found) return nullptr;
    if (b.unchanged < 0) {
        const OutlineFontFile now = outlineFontFileOnDisk(b.file.path);
        b.unchanged = now.size > 0 && now.size == b.file.size && now.modified == b.file.modified;
    }
    return b.unchanged ? found : nullptr;
}

}  // namespace

ScreenFont::ScreenFont(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      words_(static_cast<std::size_t>(width_ + 63) / 64),
      rows_(256 * static_cast<std::size_t>(height_) * words_, 0) {
    // Rendered one byte a pixel, then packed into the rows.
    const std::size_t n = static_cast<std::size_t>(width_ * height_);
    std::vector<std::uint8_t> glyphs[256];
    for (auto& g : glyphs) g.assign(n, 0);

    std::vector<char32_t> outlineCodes;
    std::vector<std::uint8_t*> outlineGlyphs;
    for (int code = 0; code < 256; ++code) {
        auto& bits = glyphs[code];
        GlyphCanvas canvas(bits, width_, height_);
        const char32_t u = rt::screen_glyph(static_cast<unsigned char>(code), rt::CodePage::Oem850);
        BoxArms arms;
        if (boxArms(u, arms)) {
            drawBox(canvas, width_, height_, arms);
            continue;
        }
        if (drawBlock(canvas, width_, height_, u)) continue;
        if (u == U' ' || u == 0 || u == 0xA0) continue;
        outlineCodes.push_back(u);
        outlineGlyphs.push_back(bits.data());
    }
    // The characters without a geometry of their own come from the outline source, when a
    // program links one; without it (commands that show no window) they stay blank.
    if (OutlineGlyphSource source = outlineSource(); source && !outlineCodes.empty())
        source(width_, height_, outlineCodes.data(), static_cast<int>(outlineCodes.size()),
               outlineGlyphs.data());
    for (int code = 0; code < 256; ++code)
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (glyphs[code][static_cast<std::size_t>(y * width_ + x)])
                    rows_[rowIndex(static_cast<std::uint8_t>(code), y) +
                          static_cast<std::size_t>(x / 64)] |= std::uint64_t{1} << (x % 64);
}

ScreenFont::ScreenFont(const BuiltScreenFont& built)
    : width_(built.width),
      height_(built.height),
      words_(1),
      rows_(built.rows, built.rows + 256 * static_cast<std::size_t>(built.height)) {}

void setOutlineGlyphSource(OutlineGlyphSource source) { outlineSource() = source; }

void setBuiltScreenFonts(const OutlineFontFile& file, const BuiltScreenFont* fonts, int count) {
    builtFonts() = {file, fonts, count, -1};
}

OutlineFontFile outlineFontFileOnDisk(const char* path) {
    struct stat st {};
    if (!path || ::stat(path, &st) != 0) return {path, 0, 0};
    return {path, static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

bool haveOutlineGlyphSource() { return outlineSource() != nullptr; }

std::shared_ptr<const ScreenFont> ScreenFont::forCell(int width, int height) {
    static std::mutex cacheMutex;
    static std::map<std::pair<int, int>, std::shared_ptr<const ScreenFont>> cache;
    width = std::max(1, width);
    height = std::max(1, height);
    std::lock_guard lock(cacheMutex);
    auto& slot = cache[{width, height}];
    if (slot) return slot;
    if (const BuiltScreenFont* built = builtFont(width, height)) {
        slot = std::make_shared<const ScreenFont>(*built);
        return slot;
    }
    // Other cells are rendered from the outline font, which the window module brings.
    if (!haveOutlineGlyphSource()) loadWindowModule();
    slot = std::make_shared<const ScreenFont>(width, height);
    return slot;
}

}  // namespace korvane::window
