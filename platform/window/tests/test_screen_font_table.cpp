// The screen fonts that the build rendered for the screen classes' cells: the table holds the
// glyphs the screen font renders itself, and a table whose outline font file changed since is
// left for a font rendered anew.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/screen_font.h"

namespace win = korvane::window;

namespace {

int SetPixels(const win::ScreenFont& f, int ch) {
    int n = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) n += f.pixel(static_cast<std::uint8_t>(ch), x, y);
    return n;
}

TEST(ScreenFontTable, HoldsTheGlyphsTheFontRenders) {
    ASSERT_TRUE(win::haveOutlineGlyphSource());
    // The cells of screen classes 0 to 3.
    for (const auto& [w, h] : {std::pair{8, 14}, {8, 19}, {10, 24}, {12, 30}}) {
        const auto kept = win::ScreenFont::forCell(w, h);
        const win::ScreenFont rendered(w, h);
        int differing = 0;
        for (int ch = 0; ch < 256; ++ch)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    differing += kept->pixel(static_cast<std::uint8_t>(ch), x, y) !=
                                 rendered.pixel(static_cast<std::uint8_t>(ch), x, y);
        EXPECT_EQ(differing, 0) << w << " x " << h;
        EXPECT_GT(SetPixels(*kept, 'A'), 10) << w << " x " << h;  // letters, not blanks
    }
}

TEST(ScreenFontTable, IsUsedOnlyWhileItsFontFileIsUnchanged) {
    // A font file of its own and two tables of full cells: one that names the file as it is,
    // one that names it with another size.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("korvane-font-" + std::to_string(::getpid()));
    std::ofstream(file) << "an outline font";
    const std::vector<std::uint16_t> full(256 * 17, 0x1ff);
    const win::OutlineFontFile now = win::outlineFontFileOnDisk(file.c_str());
    ASSERT_GT(now.size, 0);

    const win::BuiltScreenFont same{9, 17, full.data()};
    win::setBuiltScreenFonts(now, &same, 1);
    EXPECT_EQ(SetPixels(*win::ScreenFont::forCell(9, 17), 'x'), 9 * 17);

    const win::BuiltScreenFont other{7, 17, full.data()};
    win::setBuiltScreenFonts({now.path, now.size + 1, now.modified}, &other, 1);
    const auto renderedAnew = win::ScreenFont::forCell(7, 17);
    EXPECT_LT(SetPixels(*renderedAnew, 'x'), 7 * 17 / 2);
    EXPECT_GT(SetPixels(*renderedAnew, 'x'), 0);
    std::filesystem::remove(file);
}

}  // namespace
