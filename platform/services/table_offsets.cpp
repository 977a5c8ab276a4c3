// Table frame offsets: the outline lies two pixels inside the half cell around the corner cells'
// centres, so that its two inner copies (1 and 2 pixels further in) stay inside those cells too;
// the rules inside the frame start where the innermost outline ends.
#include "platform/services/table_offsets.h"

#include "platform/services/cell_geometry.h"

void TAB_N1(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d,
            std::int32_t screenClass) {
    const services::CellSize cell = services::CellSizeOfClass(screenClass);
    a = -(cell.width / 2) + 1;
    b = -(cell.height / 2) + 2;
    c = (cell.width - 1) - cell.width / 2 - 1;
    d = (cell.height - 1) - cell.height / 2 - 2;
}

void TAB_N2(std::int32_t& a, std::int32_t& c, std::int32_t screenClass) {
    std::int32_t b = 0;
    std::int32_t d = 0;
    TAB_N1(a, b, c, d, screenClass);
    a += 3;
    c -= 2;
}

void TAB_N3(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d,
            std::int32_t screenClass) {
    TAB_N1(a, b, c, d, screenClass);
    a += 3;
    c -= 3;
    b += 3;
    d = b;
}

void TAB_N4(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d,
            std::int32_t screenClass) {
    TAB_N1(a, b, c, d, screenClass);
    a += 3;
    c -= 3;
    d -= 3;
    b = d;
}
