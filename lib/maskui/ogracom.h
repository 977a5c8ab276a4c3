// The shared state block `OGRACOM`: the stroke font of "ZGRA.DAT". For character codes 1 to 255
// the first and last index (counted from 1) of its strokes in the stroke table; each stroke word
// K holds pen = K / 10000 (1 draws, 0 moves), x = (K / 100) mod 100 - 39, y = K mod 100 - 29 in
// glyph units (60 units are one character width and one character height). The x of a
// character's last stroke is its advance.
#pragma once

#include <cstdint>

inline constexpr int kFontCodes = 255;
inline constexpr int kFontStrokes = 1250;

struct Ogracom {
    int16_t first[kFontCodes] = {};
    int16_t last[kFontCodes] = {};
    int16_t strokes[kFontStrokes] = {};
};

extern Ogracom ogracom;

inline int StrokePen(int k) { return k / 10000; }
inline int StrokeX(int k) { return (k / 100) % 100 - 39; }
inline int StrokeY(int k) { return k % 100 - 29; }
inline int StrokeWord(int pen, int x, int y) { return pen * 10000 + (x + 39) * 100 + (y + 29); }
