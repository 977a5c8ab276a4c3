// The window a section drawing goes into: the screen drawing window `Winini` (a block of text
// cells of the 80 x 25 grid) and the drawing window set-up `Fenster` (the plot output and the
// world window of the drawing on its page).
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

// Opens the plot output (name length 0 or less: the program window) and sets the world window of
// the box; unit becomes -1 when the box has no extent.
void Fenster(std::string_view name, int32_t nameLength, int32_t& unit, int32_t enlarge, float xmin,
             float xmax, float ymin, float ymax);
// The screen drawing window leaving the given columns and rows of the 80 x 25 grid free.
void Winini(int32_t left, int32_t right, int32_t bottom, int32_t top, int32_t mode);
