// The shared state block `metcom` of the drawing page: the open drawing's unit and mode, the
// pen and line type, the drawable part of the 240 x 180 page, the world window and viewport of
// the world routines, the current rotation, the character size and scale, and what the screen
// plotter needs in direct mode. One instance for the process; tests reset it.
#pragma once

#include <cstdint>

struct Metcom {
    int32_t unit = 0;                    // unit of the open metafile (direct mode: the null device)
    int32_t pen = 0;                     // current pen; 0 at program start
    int32_t lineType = 0;                // current line type 1 to 5; 0 at program start
    float xmin = 0, xmax = 0, ymin = 0;  // drawable part of the page, page units
    // 0: page y max; 1 to 4: left, right, bottom, top margin in page units; 5 to 8: world
    // window x1, x2, y1, y2; 9, 10: x and y scale; 11 to 14: page viewport x1, x2, y1, y2.
    float page[15] = {};
    float angle = 0;  // rotation of all page coordinates, radians, counter-clockwise
    float charWidth = 0, charHeight = 0;  // last size given to Mcsize, before scaling
    float charScale = 1;                  // factor applied to character sizes
    int32_t direct = 0;                   // 1 in direct mode, 0 in file mode
    int32_t screen[4] = {};  // settings values 2 to 5: screen left, bottom, right, top (pixels)
    int32_t colour = 15;     // mask colour index of direct drawing
    float pixelFactor = 1;   // 1 / settings value 66
};

extern Metcom metcom;
