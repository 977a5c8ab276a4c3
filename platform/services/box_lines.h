// Box-drawing characters as lines: one routine per segment of a character of the OEM code page
// (179 to 218), each giving the segment's two end points in window pixels for a cell whose
// top-left pixel is (cellX, cellY). The mask engine draws a character by calling the routines of
// its segments in turn and drawing a line between the two points of each.
#pragma once

#include <cstdint>
#include <span>

using BoxSegmentFn = void (*)(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2,
                              std::int16_t& y2, std::int32_t screenClass, std::int16_t cellX,
                              std::int16_t cellY);

#define KORVANE_BOX_SEGMENT(name)                                                     \
    void name(std::int16_t& x1, std::int16_t& y1, std::int16_t& x2, std::int16_t& y2, \
              std::int32_t screenClass, std::int16_t cellX, std::int16_t cellY)

KORVANE_BOX_SEGMENT(N179_1);
KORVANE_BOX_SEGMENT(N180_1);
KORVANE_BOX_SEGMENT(N182_1);
KORVANE_BOX_SEGMENT(N186_1);
KORVANE_BOX_SEGMENT(N186_2);
KORVANE_BOX_SEGMENT(N187_1);
KORVANE_BOX_SEGMENT(N187_2);
KORVANE_BOX_SEGMENT(N187_3);
KORVANE_BOX_SEGMENT(N187_4);
KORVANE_BOX_SEGMENT(N188_1);
KORVANE_BOX_SEGMENT(N188_2);
KORVANE_BOX_SEGMENT(N188_3);
KORVANE_BOX_SEGMENT(N188_4);
KORVANE_BOX_SEGMENT(N191_1);
KORVANE_BOX_SEGMENT(N191_2);
KORVANE_BOX_SEGMENT(N192_1);
KORVANE_BOX_SEGMENT(N192_2);
KORVANE_BOX_SEGMENT(N193_1);
KORVANE_BOX_SEGMENT(N194_1);
KORVANE_BOX_SEGMENT(N195_1);
KORVANE_BOX_SEGMENT(N196_1);
KORVANE_BOX_SEGMENT(N197_1);
KORVANE_BOX_SEGMENT(N199_1);
KORVANE_BOX_SEGMENT(N200_1);
KORVANE_BOX_SEGMENT(N200_2);
KORVANE_BOX_SEGMENT(N200_3);
KORVANE_BOX_SEGMENT(N200_4);
KORVANE_BOX_SEGMENT(N201_1);
KORVANE_BOX_SEGMENT(N201_2);
KORVANE_BOX_SEGMENT(N201_3);
KORVANE_BOX_SEGMENT(N201_4);
KORVANE_BOX_SEGMENT(N205_1);
KORVANE_BOX_SEGMENT(N205_2);
KORVANE_BOX_SEGMENT(N207_1);
KORVANE_BOX_SEGMENT(N209_1);
KORVANE_BOX_SEGMENT(N216_1);

#undef KORVANE_BOX_SEGMENT

// Every segment routine by name, for callers that pick them from a table.
namespace services {
struct BoxSegment {
    const char* name;
    BoxSegmentFn fn;
};
std::span<const BoxSegment> AllBoxSegments();
}  // namespace services
