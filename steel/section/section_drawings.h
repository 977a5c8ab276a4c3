// Drawings of the section slot to scale: plates as rectangles, rolled profiles with their true
// outlines, holes in colour 6, axis arrows and the centroid mark, into a plot metafile or straight
// onto the program window; the cursor save `VmxSavepos`.
#pragma once

#include <cstdint>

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

// Mode 1 saves the input row and column into save slot `slot`, mode 2 restores them.
void VmxSavepos(int32_t mode, int32_t slot);
