// The viewer's drawing of a plot metafile on records that a damaged or mistyped file holds: an
// arc of any sweep is drawn as at most one full turn, a values line holds at most ten numbers
// (a repeat count beyond them refuses the record), and a record with a number that is not finite
// is left out while the records around it are drawn. Each case runs in a child process with an
// alarm, so that a drawing that does not end fails the case instead of the whole run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/standins/listing_render.h"

namespace {

namespace fs = std::filesystem;

struct Point {
    int x, y;  // pixel of the 240 x 180 image, y downward
};

struct Case {
    const char* name;
    std::string records;        // after the two header lines
    std::vector<Point> dark;    // pixels the picture must draw
    std::vector<Point> light;   // pixels it must leave white
};

// Draws the metafile into a 240 x 180 image (one pixel a page unit, the page's origin at the
// bottom left) and checks the pixels; the exit code tells the parent what failed.
int DrawAndCheck(const fs::path& file, const Case& c) {
    alarm(20);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 240, 180);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (!viewer::DrawMetafile(cr, file, 0, 0, 240, 180)) return 3;
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto level = [&](Point p) {  // darkest green of the 3 x 3 pixels around p
        int least = 255;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                least = std::min<int>(least, data[(p.y + dy) * stride + (p.x + dx) * 4 + 1]);
        return least;
    };
    int code = 0;
    for (Point p : c.dark)
        if (level(p) > 200) code = 4;
    for (Point p : c.light)
        if (level(p) < 250) code = 5;
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return code;
}

TEST(ViewerDrawing, DamagedRecordsAreBoundedOrLeftOut) {
    // The whole page, with the widest pen so that a line stands out of its anti-aliasing.
    const std::string header = "ANFANG METAFILE\r\n0 0\r\n 2\r\n0 240. 0 180.\r\n13\r\n6\r\n";
    const std::vector<Case> cases = {
        // An ellipse arc about (120, 90) of radius 50: a full turn reaches the point left of
        // the centre (70, 90) and the one above it (120, 140 up, pixel row 40).
        {"sweep of 1e8 rad", "15\r\n5. 120. 90. 50. 50. 0 1.0E+08 0\r\n",
         {{70, 90}, {120, 40}, {170, 90}}, {{120, 90}}},
        {"sweep of 1e40 rad", "15\r\n5. 120. 90. 50. 50. 0 1.0E+40 0\r\n", {{70, 90}}, {}},
        {"sweep of -83185 rad", "15\r\n5. 120. 90. 50. 50. 1. -83185. 0\r\n", {{70, 90}}, {}},
        {"start angle of 1e30 rad", "15\r\n5. 120. 90. 50. 50. 1.0E+30 7. 0\r\n", {{70, 90}}, {}},
        // Half a turn from 0 stays in the upper half.
        {"half a turn", "15\r\n5. 120. 90. 50. 50. 0 3.141593 0\r\n", {{120, 40}}, {{120, 140}}},
        // A line across the picture at y 90 around records that are refused.
        {"repeat count of 2e9", " 4\r\n10. 90.\r\n 6\r\n2000000000*1\r\n 6\r\n230. 90.\r\n",
         {{120, 90}}, {}},
        {"eleven values", " 4\r\n10. 90.\r\n 6\r\n11*7\r\n 6\r\n230. 90.\r\n", {{120, 90}},
         {{7, 173}}},
        {"infinite x", " 4\r\n10. 90.\r\n 6\r\n1.0E+999 90.\r\n 6\r\n230. 90.\r\n", {{120, 90}},
         {}},
        {"not a number", " 4\r\n10. 90.\r\n 5\r\nnan 0\r\n 6\r\n230. 90.\r\n", {{120, 90}}, {}},
        {"infinite arc centre", " 4\r\n10. 90.\r\n15\r\n5. inf 90. 5. 5. 0 1. 0\r\n 6\r\n230. 90.\r\n",
         {{120, 90}}, {}},
        // A pen number beyond any int, and a repeat count that is allowed.
        {"pen of 1e30", "13\r\n1.0E+30\r\n13\r\n6\r\n 4\r\n10. 90.\r\n 6\r\n230. 90.\r\n", {{120, 90}}, {}},
        {"two repeated values", " 4\r\n2*10.\r\n 6\r\n230. 10.\r\n", {{120, 170}}, {}},
    };
    const fs::path file =
        fs::temp_directory_path() / ("korvane-viewer-draw-" + std::to_string(getpid()));
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::binary) << header << c.records;
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) _exit(DrawAndCheck(file, c));
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(WIFSIGNALED(status))
            << c.name << ": the drawing did not end (signal " << WTERMSIG(status) << ")";
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << c.name << ": 3 not read, 4 a line is missing, 5 a refused record was drawn";
    }
    fs::remove(file);
}

}  // namespace
