// The shared state block `OLICOM` of the screen plotter: character size and angle, the current
// point, the world window after its aspect fit, the scale and the pixel viewport.
#pragma once

#include <cstdint>

struct Olicom {
    float charWidth = 0, charHeight = 0;           // world units
    float charAngle = 0;                           // radians, counter-clockwise
    float x = 0, y = 0;                            // current point, world units
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // world window
    int32_t windowCopy[4] = {};                    // written by Oscale, not used by the drawing
    float scale = 0;                               // pixels per world unit
    float vx1 = 0, vx2 = 0, vy1 = 0, vy2 = 0;      // viewport, pixels, y upward
    float aspect = 0;                              // (vy2 - vy1) / (vx2 - vx1)
};

extern Olicom olicom;
