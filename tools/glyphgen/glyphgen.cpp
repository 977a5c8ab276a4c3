// glyphgen OUT: writes the built-in 8 x 8 font of the DOS kernels' screen graphics as a C++ source
// file: the screen font's glyphs (code page 850) of an 8 x 8 cell, one byte a row, the leftmost
// pixel in the highest bit. The kernels draw their texts from this table, so that they need no
// outline font (and no window library) at run time.
#include <cstdio>
#include <fstream>

#include "platform/window/screen_font.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glyphgen OUT\n");
        return 2;
    }
    if (!korvane::window::haveOutlineGlyphSource()) {
        std::fprintf(stderr, "glyphgen: no outline font\n");
        return 1;
    }
    const auto font = korvane::window::ScreenFont::forCell(8, 8);
    std::ofstream out(argv[1]);
    out << "// The built-in 8 x 8 font of the DOS kernels' screen graphics, written by glyphgen.\n"
           "#include \"platform/dos/builtin_font.h\"\n\nnamespace dos::bgi {\n\n"
           "const unsigned char kBuiltinFont[256][8] = {\n";
    for (int ch = 0; ch < 256; ++ch) {
        out << "    {";
        for (int y = 0; y < 8; ++y) {
            unsigned row = 0;
            for (int x = 0; x < 8; ++x)
                if (font->pixel(static_cast<unsigned char>(ch), x, y)) row |= 0x80u >> x;
            out << (y ? ", " : "") << row;
        }
        out << "},\n";
    }
    out << "};\n\n}  // namespace dos::bgi\n";
    return out ? 0 : 1;
}
