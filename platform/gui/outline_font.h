// The outline glyphs of the screen font (see outline_font.cpp).
#pragma once

namespace korvane::window {

// The font machinery's caches are handed back at the end of the process (so that leak checks
// see only the suite's own memory), unless a toolkit that keeps fonts of its own beyond that
// point (the window front end) asked to keep them.
void keepFontCachesAtExit();

}  // namespace korvane::window
