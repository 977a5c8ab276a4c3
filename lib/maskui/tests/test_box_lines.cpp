// Box-drawing characters as lines: the segments of each character, each inside its cell.
#include "lib/maskui/tests/mask_fixture.h"

#include "lib/maskui/box_lines.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/screen_grid.h"

namespace {

namespace kw = korvane::window;

using BoxLines = MaskFixture;

TEST_F(BoxLines, SegmentsDrawnInsideTheCell) {
    // Code 185 expects 0 segments, so it covers the character for which nothing may be drawn.
    const struct {
        int code, segments;
    } cases[] = {{196, 1}, {197, 2}, {187, 4}, {216, 4}, {217, 2}, {185, 0}, {179, 1}};
    for (int cls = 0; cls <= 3; ++cls) {
        static const int sizes[4][2] = {{640, 350}, {640, 475}, {800, 600}, {960, 750}};
        Screen(sizes[cls][0], sizes[cls][1], cls);
        auto& s = kw::programWindow().surface();
        for (const auto& c : cases) {
            EXPECT_EQ(BoxSegmentCount(c.code), c.segments) << c.code;
            // Clearing to colour 0 for each character means that every pixel of colour 14 counted
            // below comes from this one ciarka call.
            s.fillRect(0, 0, s.width() - 1, s.height() - 1, 0);
            s.setTextColour(14);
            ciarka(5, 10, c.code);
            int x1, x2, y1, y2;
            // Lmxypi takes the column before the row, the reverse of ciarka; its pixel bounds are
            // compared as inclusive.
            Lmxypi(10, 1, x1, x2, 5, y1, y2);
            int inside = 0, outside = 0;
            const auto px = s.pixels();
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (px[static_cast<std::size_t>(y * s.width() + x)] == 14)
                        ++(x >= x1 && x <= x2 && y >= y1 && y <= y2 ? inside : outside);
            EXPECT_EQ(outside, 0) << c.code << " class " << cls;
            // Only presence is compared here: a character with segments must light at least one
            // pixel, and 185 must light none.
            EXPECT_EQ(inside > 0, c.segments > 0) << c.code << " class " << cls;
        }
    }
}

TEST_F(BoxLines, TextWriterDrawsLinesWhenSwitchedOn) {
    kor_mqw.boxLines = 1;
    // The literal is split because "\xC4B" would be read as one hex escape, B being a hex digit.
    // C4 is 196, the single horizontal line.
    Fnw(2, 3, 3,
        "A\xC4"
        "B");
    // Text starting in column 2 leaves one leading blank, and the line character must still be
    // readable in the screen text.
    EXPECT_EQ(Row(3), " A─B");
    kor_mqw.boxLines = 0;
}

}  // namespace
