// The outline glyphs of the screen font: every character that is not drawn from its geometry
// comes from a monospace outline font through cairo, antialiasing off, sized so that one
// advance fits the cell's width and ascent + descent its height. Programs that show a window
// link this library; it installs itself as the screen font's outline source.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/gui/outline_font.h"
#include "platform/window/screen_font.h"
#include "runtime/codepage.h"

namespace korvane::window {
namespace {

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

constexpr const char* kOutlineFont = "DejaVu Sans Mono";

// The outline font is a dependency (Debian package fonts-dejavu-core): when fontconfig has no
// such family it would draw with whatever it falls back to, so the program says so, once.
// The font configuration's match for the outline font (to be destroyed), or none.
FcPattern* matchOutlineFont() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kOutlineFont));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

void checkOutlineFont() {
    static const bool checked = [] {
        FcPattern* match = matchOutlineFont();
        FcChar8* family = nullptr;
        const bool found =
            match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
            std::string(reinterpret_cast<const char*>(family)) == kOutlineFont;
        if (match) FcPatternDestroy(match);
        if (!found)
            std::fprintf(stderr,
                         "Die Schrift \"%s\" fehlt (Debian-Paket fonts-dejavu-core); die "
                         "Bildschirmschrift wird mit einer Ersatzschrift gezeichnet.\n",
                         kOutlineFont);
        return true;
    }();
    (void)checked;
}

void renderOutlineGlyphs(int width, int height, const char32_t* codes, int count,
                         std::uint8_t* const* glyphs) {
    std::lock_guard lock(renderMutex());
    checkOutlineFont();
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
    cairo_select_font_face(cr, kOutlineFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    // Size and place the font for the cells of the mask engine: a button's frame takes the
    // two top rows and the three bottom rows of its cell, so the letters (capital height and
    // descender) fit the rows between, their baseline as low as the descender allows; the
    // accents of capitals may reach into the top rows but stay inside the cell. The text of a
    // pressed button sits one pixel lower and still clears the pressed frame. Cells too small
    // for that take the letters over their whole height.
    const bool framed = height >= 12;
    cairo_set_font_size(cr, 100.0);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double size = 100.0;
    if (fe.max_x_advance > 0 && fe.ascent + fe.descent > 0)
        size =
            std::min(100.0 * width / fe.max_x_advance, 100.0 * height / (fe.ascent + fe.descent));
    size = std::max(1.0, std::floor(size));
    double baseline = 0;
    for (;; size -= 1.0) {
        cairo_set_font_size(cr, size);
        cairo_font_extents(cr, &fe);
        if (!framed || size <= 1.0) {
            baseline = std::floor((height - (fe.ascent + fe.descent)) / 2.0 + fe.ascent + 0.5);
            break;
        }
        // The rows the letters take around the baseline, at this size.
        cairo_text_extents_t letters;
        cairo_text_extents(cr, "HQgjpqy09", &letters);
        const int above = static_cast<int>(std::floor(letters.y_bearing));
        const int below = static_cast<int>(std::ceil(letters.y_bearing + letters.height));
        // The last letter row on row height - 4; in the small cells of the lowest screen
        // classes (below 17 pixels) the descenders may take one of the frame's bottom rows, so
        // that the letters keep a readable height.
        const int lowest = height - (height >= 17 ? 4 : 3) - below;
        if (lowest + above >= 2) {
            baseline = lowest;
            break;
        }
    }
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

void keepFontCachesAtExit() { keepCaches.store(true); }

std::string outlineFontFile() {
    std::lock_guard lock(renderMutex());
    FcPattern* match = matchOutlineFont();
    FcChar8* file = nullptr;
    std::string path;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
    if (match) FcPatternDestroy(match);
    return path;
}
}  // namespace korvane::window

// Referenced from the link options of this library so that the linker keeps this file (and
// with it the outline source above) in every program that links it.
extern "C" {
int korvane_outline_font_anchor = 1;
}
