// Drawings of the section slot to scale: plates as rectangles, rolled profiles with their true
// outlines, holes in colour 6, axis arrows and the centroid mark, into a plot metafile or straight
// onto the program window; the drawing window set-up `Fenster`, the screen drawing window
// `Winini` and the cursor save `VmxSavepos`.
#pragma once

#include <cstdint>
#include <string_view>

// The screen drawing window: a block of text cells (pixel rectangle, cell margins, first row
// below it, free columns, mode) and the screen offset of the drawing that `Fenster` sets.
struct VmxScreenWindow {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float left = 0, right = 0, bottom = 0, top = 0;
    int32_t firstRowBelow = 26, freeColumns = 80;
    int32_t mode = 0;
    int32_t originX = 0, originY = 0;
    int32_t width = 0, height = 0;
    float offsetX = 0, offsetY = 0;
};
extern VmxScreenWindow vmxScreenWindow;

// Drawing routines: mode 1 only computes the box, 0 draws on the program window in a window of
// its own, 2 draws into the window the caller has set, 4 (mixed sections) draws in a framed
// screen window and waits; marks 0 adds the axis arrows and the centroid mark.
void Vmx_szei(int32_t p, int32_t mode, int32_t marks);
void Vmx_vzei(int32_t p, int32_t mode, int32_t marks);
void Vmx_wzei(int32_t p, int32_t mode, int32_t marks);
// A screen view of the rolled profile in `profil`, unturned, with the holes of element record k
// of slot p, on a framed area of the program window (rows 3 to 22, columns 20 to 61).
void Vmx_wzlo(int32_t p, int32_t k);

// The rectangle a hole cuts out of a rolled profile in the profile's own frame (origin at the
// lower-left corner of its enclosing rectangle): lower-left corner (x, y), width w, height hh.
// A hole code that the shape does not have gives an empty rectangle (w = hh = 0).
void HoleRectangle(int32_t shape, float ys, float b, float h, float s, float t, float r3b1,
                   float flangeSlope, float webSlope, float overallWidth, int32_t code,
                   float position, float length, float& x, float& y, float& w, float& hh);
// The opening of a hole in a circular hollow section centred at the world point (cx, cy).
void TubeHoleArcs(float d, float s, float position, float length, float cx, float cy);

// Opens the plot output (name length 0 or less: the program window) and sets the world window of
// the box; unit becomes -1 when the box has no extent.
void Fenster(std::string_view name, int32_t nameLength, int32_t& unit, int32_t enlarge, float xmin,
             float xmax, float ymin, float ymax);
// The screen drawing window leaving the given columns and rows of the 80 x 25 grid free.
void Winini(int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t mode);
// Mode 1 saves the input row and column into save slot `slot`, mode 2 restores them.
void VmxSavepos(int32_t mode, int32_t slot);
