// The outline glyphs of the screen font: every character that is not drawn from its geometry
// comes from a monospace outline font through cairo, antialiasing off, sized so that one
// advance fits the cell's width and ascent + descent its height. Programs that show a window
// link this library; it installs itself as the screen font's outline source.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/window/screen_font.h"
#include "runtime/codepage.h"

namespace korvane::window {
namespace {

// cairo's font machinery is not used from two threads at once.
std::mutex& renderMutex() {
    static std::mutex m;
    return m;
}

// The font machinery keeps caches for the process; they are given back at its end so that
// leak checks of the tests see only our own memory.
void releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

void renderOutlineGlyphs(int width, int height, const char32_t* codes, int count,
                         std::uint8_t* const* glyphs) {
    std::lock_guard lock(renderMutex());
    static const bool cleanupRegistered = std::atexit(releaseFontCaches) == 0;
    (void)cleanupRegistered;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, options);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);

    // Size the font so that one advance fits the cell's width and ascent + descent its height.
    cairo_set_font_size(cr, 100.0);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double size = 100.0;
    if (fe.max_x_advance > 0 && fe.ascent + fe.descent > 0)
        size = std::min(100.0 * width / fe.max_x_advance, 100.0 * height / (fe.ascent + fe.descent));
    size = std::max(1.0, std::floor(size));
    cairo_set_font_size(cr, size);
    cairo_font_extents(cr, &fe);
    const double baseline = std::floor((height - (fe.ascent + fe.descent)) / 2.0 + fe.ascent + 0.5);
    const double left = std::floor((width - fe.max_x_advance) / 2.0 + 0.5);

    for (int i = 0; i < count; ++i) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        std::string utf8;
        rt::append_utf8(utf8, codes[i]);
        cairo_move_to(cr, left, baseline);
        cairo_show_text(cr, utf8.c_str());
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (data[y * stride + x] >= 128) glyphs[i][y * width + x] = 1;
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

[[maybe_unused]] const bool installed = (setOutlineGlyphSource(renderOutlineGlyphs), true);

}  // namespace
}  // namespace korvane::window

// Referenced from the link options of this library so that the linker keeps this file (and
// with it the outline source above) in every program that links it.
extern "C" {
int korvane_outline_font_anchor = 1;
}
