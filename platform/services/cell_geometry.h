// Pixel size of one character cell of the 80 x 25 screen grid for each screen class, as the
// general-services library sees it when it places box-drawing segments and table frame lines.
#pragma once

#include <cstdint>

namespace services {

struct CellSize {
    int width;
    int height;
};

// Screen classes 0 to 3 are the window sizes 640 x 350, 640 x 475, 800 x 600 and 960 x 750.
// Class 4 has no window size of its own: it uses the cells of class 3, which lie inside any
// larger cell. Any other class is taken as class 0.
inline CellSize CellSizeOfClass(std::int32_t screenClass) {
    switch (screenClass) {
        case 1:
            return {8, 19};
        case 2:
            return {10, 24};
        case 3:
        case 4:
            return {12, 30};
        default:
            return {8, 14};
    }
}

}  // namespace services
