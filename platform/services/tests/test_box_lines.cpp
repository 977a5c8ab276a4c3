// Box-drawing segments and table offsets: every segment stays inside its cell in every screen
// class, and the segments that two characters share meet where the characters need them to.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/box_lines.h"
#include "platform/services/cell_geometry.h"
#include "platform/services/table_offsets.h"

namespace {

struct Segment {
    int x1, y1, x2, y2;
};

Segment Seg(BoxSegmentFn fn, int screenClass, int cellX, int cellY) {
    std::int16_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    fn(x1, y1, x2, y2, screenClass, static_cast<std::int16_t>(cellX),
       static_cast<std::int16_t>(cellY));
    return {x1, y1, x2, y2};
}

TEST(BoxLines, EverySegmentStaysInsideItsCellAndIsStraight) {
    for (int screenClass = 0; screenClass <= 4; ++screenClass) {
        const services::CellSize cell = services::CellSizeOfClass(screenClass);
        // A cell in the middle of the grid and the last cell of a 960 x 750 window.
        for (auto [cx, cy] : {std::pair{40 * cell.width, 12 * cell.height},
                              std::pair{79 * cell.width, 24 * cell.height}}) {
            for (const services::BoxSegment& s : services::AllBoxSegments()) {
                SCOPED_TRACE(std::string(s.name) + " class " + std::to_string(screenClass));
                const Segment g = Seg(s.fn, screenClass, cx, cy);
                for (int x : {g.x1, g.x2}) {
                    EXPECT_GE(x, cx);
                    EXPECT_LT(x, cx + cell.width);
                }
                for (int y : {g.y1, g.y2}) {
                    EXPECT_GE(y, cy);
                    EXPECT_LT(y, cy + cell.height);
                }
                EXPECT_TRUE(g.x1 == g.x2 || g.y1 == g.y2) << "segments are horizontal or vertical";
                EXPECT_FALSE(g.x1 == g.x2 && g.y1 == g.y2) << "a segment is not a single point";
            }
        }
    }
}

TEST(BoxLines, UnknownScreenClassUsesTheSmallestCell) {
    const Segment a = Seg(&N179_1, 7, 80, 140);
    const Segment b = Seg(&N179_1, 0, 80, 140);
    EXPECT_EQ(a.x1, b.x1);
    EXPECT_EQ(a.y2, b.y2);
}

// Lines that leave a cell must reach its edge, so that the lines of neighbouring cells join.
TEST(BoxLines, StrokesThatLeaveTheCellReachItsEdges) {
    for (int screenClass = 0; screenClass <= 4; ++screenClass) {
        const services::CellSize cell = services::CellSizeOfClass(screenClass);
        const Segment v = Seg(&N179_1, screenClass, 0, 0);
        EXPECT_EQ(v.y1, 0);
        EXPECT_EQ(v.y2, cell.height - 1);
        const Segment h = Seg(&N196_1, screenClass, 0, 0);
        EXPECT_EQ(h.x1, 0);
        EXPECT_EQ(h.x2, cell.width - 1);
        // The double strokes are two distinct lines.
        EXPECT_LT(Seg(&N186_1, screenClass, 0, 0).x1, Seg(&N186_2, screenClass, 0, 0).x1);
        EXPECT_LT(Seg(&N205_1, screenClass, 0, 0).y1, Seg(&N205_2, screenClass, 0, 0).y1);
    }
}

// The light corner up and left is drawn from the left arm of the corner down and left and the
// upper arm of the corner up and right: the two arms must meet.
TEST(BoxLines, SharedCornerArmsMeetInTheCentre) {
    const Segment left = Seg(&N191_1, 2, 100, 48);
    const Segment up = Seg(&N192_2, 2, 100, 48);
    EXPECT_EQ(left.x2, up.x2);
    EXPECT_EQ(left.y2, up.y2);
    const Segment right = Seg(&N192_1, 2, 100, 48);
    const Segment down = Seg(&N191_2, 2, 100, 48);
    EXPECT_EQ(right.x1, down.x1);
    EXPECT_EQ(right.y1, down.y1);
}

TEST(TableOffsets, OutlinesStayInsideTheCornerCells) {
    for (int screenClass = 0; screenClass <= 4; ++screenClass) {
        SCOPED_TRACE(screenClass);
        const services::CellSize cell = services::CellSizeOfClass(screenClass);
        const int cx = cell.width / 2, cy = cell.height / 2;
        std::int32_t a, b, c, d;
        TAB_N1(a, b, c, d, screenClass);
        // The outline, one pixel further out for the extensions (b - 1, d + 1), and its copies
        // two pixels further in, all inside the cells whose centres they surround.
        EXPECT_GE(cx + a, 0);
        EXPECT_GE(cy + b - 1, 0);
        EXPECT_LT(cx + c, cell.width);
        EXPECT_LT(cy + d + 1, cell.height);
        EXPECT_LT(cx + a + 2, cx + c - 2);
        EXPECT_LT(cy + b + 2, cy + d - 2);
        std::int32_t a2, c2;
        TAB_N2(a2, c2, screenClass);
        EXPECT_GT(a2, a + 2);
        EXPECT_LT(c2, c - 1);
        std::int32_t a3, b3, c3, d3;
        TAB_N3(a3, b3, c3, d3, screenClass);
        EXPECT_EQ(b3, d3);
        EXPECT_GT(b3, b + 2);
        std::int32_t a4, b4, c4, d4;
        TAB_N4(a4, b4, c4, d4, screenClass);
        EXPECT_EQ(b4, d4);
        EXPECT_LT(d4, d - 2);
    }
}

}  // namespace
