// The outline glyphs of the screen font (see outline_font.cpp).
#pragma once

#include <string>

namespace korvane::window {

// The font machinery's caches are handed back at the end of the process (so that leak checks
// see only the suite's own memory), unless a toolkit that keeps fonts of its own beyond that
// point (the window front end) asked to keep them.
void keepFontCachesAtExit();

// The file of the outline font as the font configuration finds it ("" when it finds none).
std::string outlineFontFile();

}  // namespace korvane::window
