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
    float wx1, wx2, wy1, wy2;  // world window
    float curX, curY;          // current point
    float polyX[kPolygonPoints + 1];
    float polyY[kPolygonPoints + 1];
    int HighlightLine;  // layer or water line drawn highlighted; -1 none
};

extern Gracom gracom;

// Zero numbers: the state at program start (tests call it between cases).
void ResetGracom();

// Screen parameters `paracm`: the text rows and columns of the screen (settings values 10 and
// 11), the picture sizes that give the pictures' aspect ratio, and the screen background colour.
struct Paracm {
    int screenRows = 25;
    int screenColumns = 80;
    float screenPictureWidth = 18.0f, screenPictureHeight = 13.7f;    // mask pictures
    float listingPictureWidth = 21.5f, listingPictureHeight = 12.9f;  // listing pictures
    int backgroundColour = 9;                                         // mask colour
};

inline Paracm paracm;

// The state at program start (tests call it between cases).
inline void ResetParacm() { paracm = Paracm{}; }

// Window table `wincom`: first row, first column, last row and last column of windows 0 to 10,
// in text cells. Only slot 5, the picture window, is stored: the picture windows set and clear it.
inline constexpr int kPictureSlot = 5;

struct Wincom {
    int firstRow[11];
    int firstColumn[11];
    int lastRow[11];
    int lastColumn[11];
};

inline Wincom wincom;

inline void ResetWincom() { wincom = Wincom{}; }
