// Shared graphics state `gracom` of the slope program's pictures: program window size, the
// picture window's viewport, pens, the mask state, the world window, the current point, the
// polygon arrays, and the line that the layer and water painters draw highlighted.
#pragma once

inline constexpr int kPolygonPoints = 100;

struct Gracom {
    int windowWidth, windowHeight;              // program window in pixels
    int viewX0, viewY0, viewWidth, viewHeight;  // picture window in pixels (top left, size)
    int pens[8 + 1];                            // pen colours 1 to 8
    int maskState;                              // 0 input masks, 3 input listing
    int pictureRow, pictureColumn;              // bottom row B and left column C; 0 = none
    int pictureEnlarged;
    float wx1, wx2, wy1, wy2;                   // world window
    float curX, curY;                           // current point
    float polyX[kPolygonPoints + 1];
    float polyY[kPolygonPoints + 1];
    int HighlightLine;                          // layer or water line drawn highlighted; -1 none
};

extern Gracom gracom;

// Zero numbers: the state at program start (tests call it between cases).
void ResetGracom();
