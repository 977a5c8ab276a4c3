// glyphgen OUT: writes the built-in 8 x 8 font of the DOS kernels' screen graphics as a C++ source
// file: the screen font's glyphs (code page 850) of an 8 x 8 cell, one byte a row, the leftmost
// pixel in the highest bit. The kernels draw their texts from this table, so that they need no
// outline font (and no window library) at run time.
// glyphgen --screen OUT: writes the screen fonts of the cells of the screen classes in the same
// way (one 16-bit word a row, pixel x in bit x) with the outline font file they come from; the
// programs that show a window take them from this table while that file is unchanged, so that
// they need not render their font at their start.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/gui/outline_font.h"
#include "platform/services/cell_geometry.h"
#include "platform/window/screen_font.h"

namespace {

int BuiltinFont(const char* file) {
    const auto font = korvane::window::ScreenFont::forCell(8, 8);
    std::ofstream out(file);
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

// A text as a C++ string literal.
std::string Quoted(const std::string& s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

int ScreenFonts(const char* file) {
    namespace win = korvane::window;
    const std::string fontFile = win::outlineFontFile();
    const win::OutlineFontFile identity = win::outlineFontFileOnDisk(fontFile.c_str());
    std::ofstream out(file);
    out << "// The screen fonts of the screen classes' cells, written by glyphgen from the outline\n"
           "// font " << fontFile << ".\n"
           "#include <cstdint>\n\n#include \"platform/window/screen_font.h\"\n\n"
           "namespace korvane::window {\nnamespace {\n\n";
    std::string fonts;
    int count = 0;
    for (int screenClass = 0; screenClass <= 3; ++screenClass) {
        const services::CellSize cell = services::CellSizeOfClass(screenClass);
        const auto font = win::ScreenFont::forCell(cell.width, cell.height);
        const std::string name =
            "kRows" + std::to_string(cell.width) + "x" + std::to_string(cell.height);
        out << "const std::uint16_t " << name << "[256 * " << cell.height << "] = {\n";
        for (int ch = 0; ch < 256; ++ch) {
            out << "    ";
            for (int y = 0; y < cell.height; ++y) {
                unsigned row = 0;
                for (int x = 0; x < cell.width; ++x)
                    if (font->pixel(static_cast<unsigned char>(ch), x, y)) row |= 1u << x;
                out << row << ",";
            }
            out << "\n";
        }
        out << "};\n\n";
        fonts += "    {" + std::to_string(cell.width) + ", " + std::to_string(cell.height) + ", " +
                 name + "},\n";
        ++count;
    }
    out << "const BuiltScreenFont kFonts[] = {\n" << fonts << "};\n\n"
        << "[[maybe_unused]] const bool installed =\n"
        << "    (setBuiltScreenFonts({" << Quoted(fontFile) << ", " << identity.size << "LL, "
        << identity.modified << "LL}, kFonts, " << count << "), true);\n\n"
        << "}  // namespace\n}  // namespace korvane::window\n\n"
        << "// Referenced from the link options of the table's library, so that the linker keeps it.\n"
        << "extern \"C\" {\nint korvane_screen_font_table_anchor = 1;\n}\n";
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool screen = argc == 3 && std::string(argv[1]) == "--screen";
    if (argc != 2 && !screen) {
        std::fprintf(stderr, "usage: glyphgen OUT | glyphgen --screen OUT\n");
        return 2;
    }
    if (!korvane::window::haveOutlineGlyphSource()) {
        std::fprintf(stderr, "glyphgen: no outline font\n");
        return 1;
    }
    return screen ? ScreenFonts(argv[2]) : BuiltinFont(argv[1]);
}
