// The metafile preview: draws a plot metafile into the picture cell window of the mask screen
// (the picture element of a mask, the picture of a help text). It reads "bconf" and the stroke
// font "zgra.dat" of the current folder itself, fits the metafile's page into the window and
// draws through the mask engine's pixel wrappers. A self-contained module with its own state.
#pragma once

#include <cstdint>
#include <string_view>

// The preview's state, module-wide; tests reset it.
struct PreviewState {
    // Settings.
    float screenWidth = 0, screenHeight = 0;  // physical size of the screen (Ws, Hs)
    int x0 = 0, yb = 0, xr = 0, yt = 0;       // screen pixel rectangle: left, bottom, right, top
    int c1 = 0, rb = 0, c2 = 0, rt = 0, rows = 0, columns = 0;  // picture cell window and grid
    int q1 = 1, q2 = 1;                                         // pixel ratio pair of thick lines
    // Picture window in pixels and the mapping of page units.
    int left = 0, right = 0, top = 0, bottom = 0;
    float physWidth = 0, physHeight = 0;  // Wp, Hp
    float pageWidth = 0, pageHeight = 0;  // t, u of record 1
    bool havePageSize = false;
    float sx = 0, sy = 0, ox = 0, oy = 0;
    float offsetX = 0, offsetY = 0;  // record 3
    float curX = 0, curY = 0;        // current point, pixels, y upward
    int thickness = 1;
    int lineStyle = 0xFFFF;
    int charMode = 1;
    float charWidth = 0, charHeight = 0, charAngle = 0;
    bool fixedScale = false;
    float fixedValue = 0;
    int colour = 0;
    bool yFlip = false;
    float unitsPerPhysical = 0;  // U
    // Stroke font.
    int16_t first[255] = {}, last[255] = {}, strokes[1250] = {};
};

extern PreviewState previewState;

// Draws the metafile named by the zero-ended text (one leading blank dropped); returns the
// previous line style. Any failure is shown and ends the program with exit code 1.
int BSAUS(std::string_view name);
int ReadScreenConfig();
int ReadStrokeFontFile();
int DrawMetafileScreen(std::string_view name);
void DrawThickLine(float x1, float y1, float x2, float y2);
int ClipLineToViewport(int& x1, int& y1, int& x2, int& y2);
void DrawMetafileArc(float step, float cx, float cy, float rx, float ry, float start, float arc,
                     float rot);
void DrawStrokeLabel(std::string_view text);
float RoundScaleStep(float s);
void ShowOutputError(std::string_view message);
void FreeResourceDll();
