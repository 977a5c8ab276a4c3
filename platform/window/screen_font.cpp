// The screen font. Glyphs are rendered once per cell size: box-drawing and block characters
// from their geometry (lines through the cell's centre, reaching its edges, so that frames
// join), all others with a monospace outline font through cairo, antialiasing off.
#include "platform/window/screen_font.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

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

// cairo's font machinery is not used from two threads at once.
std::mutex& renderMutex() {
    static std::mutex m;
    return m;
}

std::atomic<bool> keepCaches{false};

// The font machinery keeps caches for the process; they are given back at its end so that
// leak checks of the tests see only our own memory. Not while a toolkit still holds fonts:
// cairo asserts when its caches are reset under live fonts.
void releaseFontCaches() {
    if (keepCaches.load()) return;
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace

void keepFontCachesAtExit() { keepCaches.store(true); }

namespace {

constexpr const char* kOutlineFont = "DejaVu Sans Mono";

// The outline font is a dependency (Debian package fonts-dejavu-core): when fontconfig has no
// such family it would draw with whatever it falls back to, so the program says so, once.
void checkOutlineFont() {
    static const bool checked = [] {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kOutlineFont));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* family = nullptr;
        const bool found =
            match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
            std::string(reinterpret_cast<const char*>(family)) == kOutlineFont;
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (!found)
            std::fprintf(stderr,
                         "Die Schrift \"%s\" fehlt (Debian-Paket fonts-dejavu-core); die "
                         "Bildschirmschrift wird mit einer Ersatzschrift gezeichnet.\n",
                         kOutlineFont);
        return true;
    }();
    (void)checked;
}

}  // namespace

ScreenFont::ScreenFont(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    const std::size_t n = static_cast<std::size_t>(width_ * height_);
    for (auto& g : glyphs_) g.assign(n, 0);

    std::lock_guard lock(renderMutex());
    checkOutlineFont();
    static const bool cleanupRegistered = std::atexit(releaseFontCaches) == 0;
    (void)cleanupRegistered;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_select_font_face(cr, kOutlineFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    // Size and place the font for the cells of the mask engine: a button's frame takes the
    // two top rows and the three bottom rows of its cell, so the letters (capital height and
    // descender) fit the rows between, their baseline as low as the descender allows; the
    // accents of capitals may reach into the top rows but stay inside the cell. The text of a
    // pressed button sits one pixel lower and still clears the pressed frame. Cells too small
    // for that take the letters over their whole height.
    const bool framed = height_ >= 12;
    cairo_set_font_size(cr, 100.0);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double size = 100.0;
    if (fe.max_x_advance > 0 && fe.ascent + fe.descent > 0)
        size =
            std::min(100.0 * width_ / fe.max_x_advance, 100.0 * height_ / (fe.ascent + fe.descent));
    size = std::max(1.0, std::floor(size));
    double baseline = 0;
    for (;; size -= 1.0) {
        cairo_set_font_size(cr, size);
        cairo_font_extents(cr, &fe);
        if (!framed || size <= 1.0) {
            baseline = std::floor((height_ - (fe.ascent + fe.descent)) / 2.0 + fe.ascent + 0.5);
            break;
        }
        // The rows the letters take around the baseline, at this size.
        cairo_text_extents_t letters;
        cairo_text_extents(cr, "HQgjpqy09", &letters);
        const int above = static_cast<int>(std::floor(letters.y_bearing));
        const int below = static_cast<int>(std::ceil(letters.y_bearing + letters.height));
        const int lowest = height_ - 4 - below;  // the last letter row on row height - 4
        if (lowest + above >= 2) {
            baseline = lowest;
            break;
        }
    }
    const double left = std::floor((width_ - fe.max_x_advance) / 2.0 + 0.5);

    for (int code = 0; code < 256; ++code) {
        auto& bits = glyphs_[code];
        GlyphCanvas canvas(bits, width_, height_);
        const char32_t u = rt::screen_glyph(static_cast<unsigned char>(code), rt::CodePage::Oem850);
        BoxArms arms;
        if (boxArms(u, arms)) {
            drawBox(canvas, width_, height_, arms);
            continue;
        }
        if (drawBlock(canvas, width_, height_, u)) continue;
        if (u == U' ' || u == 0 || u == 0xA0) continue;

        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        std::string utf8;
        rt::append_utf8(utf8, u);
        cairo_move_to(cr, left, baseline);
        cairo_show_text(cr, utf8.c_str());
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (data[y * stride + x] >= 128) canvas.set(x, y, true);
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

std::shared_ptr<const ScreenFont> ScreenFont::forCell(int width, int height) {
    static std::mutex cacheMutex;
    static std::map<std::pair<int, int>, std::shared_ptr<const ScreenFont>> cache;
    width = std::max(1, width);
    height = std::max(1, height);
    std::lock_guard lock(cacheMutex);
    auto& slot = cache[{width, height}];
    if (!slot) slot = std::make_shared<const ScreenFont>(width, height);
    return slot;
}

}  // namespace korvane::window
