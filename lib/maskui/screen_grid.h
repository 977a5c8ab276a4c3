// The screen grid of the mask engine: the 80 x 25 cells on the program window, their pixels,
// the colour table and the mask colours, the drawing and text primitives, the scaling of the
// 640 x 350 design screen, the numbers of the settings lines, and the small system tests.
#pragma once

#include <cstdint>
#include <string>

// Cell range to pixels: ncols cells from (row, col); x2 and y2 are the last pixel column and row.
void Lmxypi(int col, int ncols, int& x1, int& x2, int row, int& y1, int& y2);
// A coordinate of the 640 x 350 design screen scaled to the window.
int dostoqw(int v);
int DosToWindowY(int v);

// The window geometry from korvane.ini, section "Graphic": the window (xpixels, ypixels) and the
// mask area in it (x, y), from one look at the file (0 for a key that is missing).
struct GraphicSettings {
    int x, y, xpixels, ypixels;
    // The mask area's place in the window and its cells.
    int originX() const { return (xpixels - x) / 2; }
    int originY() const { return (ypixels - y) / 2; }
    int cellWidth() const { return x / 80; }
    int cellHeight() const { return y / 25; }
};
GraphicSettings ReadGraphicSettings();
void ReadWindowPixelsX(int& out);
void ReadWindowPixelsY(int& out);
void ReadCellWidth(int& out);
void ReadCellHeight(int& out);
void ReadOriginX(int& out);
void ReadOriginY(int& out);

// The colour value red + 256 x green + 65536 x blue of colour-table entry c.
std::uint32_t ColourValue(int c);

// Drawing primitives.
void eboxf(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t c);
void Lmline(int x1, int y1, int x2, int y2, int mc, int mode);
void tcolor(std::int16_t c, std::int16_t w);
void outte68x(std::int16_t y, std::int16_t x, const char* text, std::int16_t n);
void WriteFieldText(std::int16_t y, std::int16_t x, const char* text, std::int16_t n);
void WriteItemText(std::int16_t y, std::int16_t x, const char* text, std::int16_t n);
void Lmseti(int row, int col, const char* text, int n, int fg, int bg);
void Lmprin(int fg, int bg, int col, int row, int n, const char* text, int mode);
void Lmspr2(int col, int row, int len, const char* text, char* buffer);

// Switches the screen font (1, 2 or 3) and records it in kor_mqw.
void SelectMaskFont(int k);

// Integers in settings lines.
void Lmrbco(int n, const char* line, int& pos, int& value);
void Lmwbco(char* line, int& pos, int value);

// System tests.
int GetWindowsPlatform();
int GetColourDepth();

// Wrappers for the metafile preview.
int CSetLineStyle(int style);
int CSetColour(int index);
int CMoveTo(int x, int y);
int CLineTo(int x, int y);
