// The shared state block `maske` of the mask engine: the mask colours, the mask area, the
// mouse, the driver and status-line states, the clock, the click and input positions, the
// hotkey and the program-type filter. Set to its start values by Inimsk.
#pragma once

struct Maske {
    int colours[19] = {0, 7, 15, 1, 15, 1, 15, 8,  15, 8,
                       8, 4, 14, 0, 7,  0, 0,  11, 0};  // mask colours 1 to 19
    int rows = 25;
    int x0 = 0, xExtent = 639, y0 = 0, yExtent = 349;  // mask area: first pixel and extents
    int mouseFlag = 1;
    int mouseX = 0, mouseY = 0;
    int lastMouseX = 0, lastMouseY = 0;
    int mouseMoved = 0;
    int mouseHeld = 0;  // 1 once Lmtast reported a held button
    int driverState = 1;
    int statusLineState = -1;  // -1 draw afresh, 0 drawn, -2 keep the screen
    int clockMode = 0;
    int clockLast = -1;  // the clock's last-drawn value
    int clickRow = 0, clickCol = 0;
    int inputRow = 0, inputCol = 0;
    int hotkey = 0;
    int filter[4] = {255, 255, 255, 255};
    int positionRows[5] = {}, positionCols[5] = {};  // the position slots of Savepos
};

extern Maske maske;

// Mask colour k (1 to 19) as a colour-table index; 0 for any other k.
int MaskColour(int k);
