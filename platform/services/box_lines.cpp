// Segment geometry of the box-drawing characters. Every segment lies inside the cell: single
// lines run through the cell's centre, double lines one step either side of it, and each line
// that leaves the cell ends on the cell's last pixel column or row, so that the lines of
// neighbouring cells join.
#include "platform/services/box_lines.h"

#include <array>

#include "platform/services/cell_geometry.h"

namespace {

// Reference lines of one cell: edges, centre and the two lines of a double stroke.
struct CellLines {
    int left, right, top, bottom;  // first and last pixel column and row of the cell
    int cx, cy;                    // centre column and row
    int xIn, xOut;                 // left and right line of a double vertical stroke
    int yIn, yOut;                 // upper and lower line of a double horizontal stroke
};

CellLines LinesOf(std::int32_t screenClass, std::int16_t cellX, std::int16_t cellY) {
    const services::CellSize cell = services::CellSizeOfClass(screenClass);
    const int dx = cell.width / 4 > 0 ? cell.width / 4 : 1;
    const int dy = cell.height / 7 > 0 ? cell.height / 7 : 1;
    CellLines l{};
    l.left = cellX;
    l.top = cellY;
    l.right = cellX + cell.width - 1;
    l.bottom = cellY + cell.height - 1;
    l.cx = cellX + cell.width / 2;
    l.cy = cellY + cell.height / 2;
    l.xIn = l.cx - dx;
    l.xOut = l.cx + dx;
    l.yIn = l.cy - dy;
    l.yOut = l.cy + dy;
    return l;
}

void Put(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2, int ax, int ay,
         int bx, int by) {
    x1 = static_cast<std::int16_t>(ax);
    y1 = static_cast<std::int16_t>(ay);
    x2 = static_cast<std::int16_t>(bx);
    y2 = static_cast<std::int16_t>(by);
}

}  // namespace

#define SEGMENT(name, ax, ay, bx, by)                                                 \
    void name(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2, \
              std::int32_t screenClass, std::int16_t cellX, std::int16_t cellY) {     \
        const CellLines l = LinesOf(screenClass, cellX, cellY);                       \
        Put(x1, y1, x2, y2, ax, ay, bx, by);                                          \
    }

// Single strokes.
SEGMENT(N179_1, l.cx, l.top, l.cx, l.bottom)  // vertical through the cell
SEGMENT(N196_1, l.left, l.cy, l.right, l.cy)  // horizontal through the cell
SEGMENT(N197_1, l.left, l.cy, l.right, l.cy)  // horizontal of the cross
SEGMENT(N180_1, l.left, l.cy, l.cx, l.cy)     // stub to the left
SEGMENT(N195_1, l.cx, l.cy, l.right, l.cy)    // stub to the right
SEGMENT(N193_1, l.cx, l.top, l.cx, l.cy)      // stub upwards
SEGMENT(N194_1, l.cx, l.cy, l.cx, l.bottom)   // stub downwards
SEGMENT(N191_1, l.left, l.cy, l.cx, l.cy)     // corner arm to the left
SEGMENT(N191_2, l.cx, l.cy, l.cx, l.bottom)   // corner arm downwards
SEGMENT(N192_1, l.cx, l.cy, l.right, l.cy)    // corner arm to the right
SEGMENT(N192_2, l.cx, l.top, l.cx, l.cy)      // corner arm upwards

// Double verticals and their single stubs.
SEGMENT(N186_1, l.xIn, l.top, l.xIn, l.bottom)
SEGMENT(N186_2, l.xOut, l.top, l.xOut, l.bottom)
SEGMENT(N182_1, l.left, l.cy, l.xIn, l.cy)    // single stub to the left
SEGMENT(N199_1, l.xOut, l.cy, l.right, l.cy)  // single stub to the right

// Double horizontals and their single stubs.
SEGMENT(N205_1, l.left, l.yIn, l.right, l.yIn)
SEGMENT(N205_2, l.left, l.yOut, l.right, l.yOut)
SEGMENT(N207_1, l.cx, l.top, l.cx, l.yIn)      // single stub upwards
SEGMENT(N209_1, l.cx, l.yOut, l.cx, l.bottom)  // single stub downwards
SEGMENT(N216_1, l.cx, l.yIn, l.cx, l.bottom)   // single stroke on through both lines

// Double corners: 1 outer horizontal, 2 inner horizontal, 3 outer vertical, 4 inner vertical.
// Down and left.
SEGMENT(N187_1, l.left, l.yIn, l.xOut, l.yIn)
SEGMENT(N187_2, l.left, l.yOut, l.xIn, l.yOut)
SEGMENT(N187_3, l.xOut, l.yIn, l.xOut, l.bottom)
SEGMENT(N187_4, l.xIn, l.yOut, l.xIn, l.bottom)
// Up and left.
SEGMENT(N188_1, l.left, l.yOut, l.xOut, l.yOut)
SEGMENT(N188_2, l.left, l.yIn, l.xIn, l.yIn)
SEGMENT(N188_3, l.xOut, l.top, l.xOut, l.yOut)
SEGMENT(N188_4, l.xIn, l.top, l.xIn, l.yIn)
// Up and right.
SEGMENT(N200_1, l.xIn, l.yOut, l.right, l.yOut)
SEGMENT(N200_2, l.xOut, l.yIn, l.right, l.yIn)
SEGMENT(N200_3, l.xIn, l.top, l.xIn, l.yOut)
SEGMENT(N200_4, l.xOut, l.top, l.xOut, l.yIn)
// Down and right.
SEGMENT(N201_1, l.xIn, l.yIn, l.right, l.yIn)
SEGMENT(N201_2, l.xOut, l.yOut, l.right, l.yOut)
SEGMENT(N201_3, l.xIn, l.yIn, l.xIn, l.bottom)
SEGMENT(N201_4, l.xOut, l.yOut, l.xOut, l.bottom)

#undef SEGMENT

std::span<const services::BoxSegment> services::AllBoxSegments() {
#define ENTRY(name) \
    BoxSegment { #name, &name }
    static const std::array kSegments = {
        ENTRY(N179_1), ENTRY(N180_1), ENTRY(N182_1), ENTRY(N186_1), ENTRY(N186_2), ENTRY(N187_1),
        ENTRY(N187_2), ENTRY(N187_3), ENTRY(N187_4), ENTRY(N188_1), ENTRY(N188_2), ENTRY(N188_3),
        ENTRY(N188_4), ENTRY(N191_1), ENTRY(N191_2), ENTRY(N192_1), ENTRY(N192_2), ENTRY(N193_1),
        ENTRY(N194_1), ENTRY(N195_1), ENTRY(N196_1), ENTRY(N197_1), ENTRY(N199_1), ENTRY(N200_1),
        ENTRY(N200_2), ENTRY(N200_3), ENTRY(N200_4), ENTRY(N201_1), ENTRY(N201_2), ENTRY(N201_3),
        ENTRY(N201_4), ENTRY(N205_1), ENTRY(N205_2), ENTRY(N207_1), ENTRY(N209_1), ENTRY(N216_1),
    };
#undef ENTRY
    return kSegments;
}
