// The viewer's drawing of a plot metafile on records that a damaged or mistyped file holds: an
// arc of any sweep is drawn as at most one full turn, a values line holds at most ten numbers
// (a repeat count beyond them refuses the record), and a record with a number that is not finite
// is left out while the records around it are drawn. Each case runs in a child process with an
// alarm, so that a drawing that does not end fails the case instead of the whole run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/standins/listing_pages.h"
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

namespace {

// The dark columns of row band y0..y1 of the image: the first and last column holding a pixel
// darker than mid-grey, or {-1, -1}.
std::pair<int, int> DarkColumns(cairo_surface_t* image, int y0, int y1) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = cairo_image_surface_get_width(image);
    int first = -1, last = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < width; ++x)
            if (data[y * stride + x * 4 + 1] < 128) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    return {first, last};
}

}  // namespace

// A text of a plot metafile takes the width its character size gives: a character of size c is
// 2.54 c wide, and record 9 holds the size in units of 2.54 / 24 of a page unit, so a size of
// 24 / 2.54 draws characters of 2.54 page units. Ten characters on a page drawn at two pixels a
// page unit thus span about 50.8 pixels (the last character's right side bearing less).
TEST(ViewerDrawing, PictureTextTakesTheWidthOfItsCharacterSize) {
    const fs::path file =
        fs::temp_directory_path() / ("korvane-viewer-text-" + std::to_string(getpid()));
    std::ofstream(file, std::ios::binary)
        << "ANFANG METAFILE\r\n0 0\r\n 2\r\n0 240. 0 180.\r\n 9\r\n9.448819 9.448819 0\r\n"
        << " 4\r\n20. 90.\r\n 8\r\n10\r\nHHHHHHHHHH\r\n";
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 480, 360);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    ASSERT_TRUE(viewer::DrawMetafile(cr, file, 0, 0, 480, 360));
    const auto [first, last] = DarkColumns(image, 100, 200);
    // Starts at x = 20 page units (40 pixels), ends within the tenth character.
    EXPECT_NEAR(first, 41, 3);
    EXPECT_GE(last - first, 46) << "the text is drawn narrower than its character size";
    EXPECT_LE(last - first, 51);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    fs::remove(file);
}

// A section heading goes onto the page of the picture it announces: with 60 lines of a page of
// 68 used, a heading, a rule and a blank line before a picture of 21 lines all move to page 2,
// as does a heading whose first lines are text; a heading with room for its picture stays.
TEST(ViewerLayout, AHeadingStaysOnThePageOfItsPicture) {
    struct Case {
        const char* name;
        int before;             // text lines before the heading
        std::vector<std::string> after;  // the lines after the heading
        std::size_t headingPage;
    };
    const std::vector<std::string> picture = {"---", "\\  14   0   1 ", "  ",
                                              "\\  24  21   1 ", "\\  25   0  11dat0004.102"};
    const std::vector<std::string> text = {"---", "Zeile a", "Zeile b", "Zeile c"};
    const std::vector<Case> cases = {
        {"picture at the foot of page 1", 60, picture, 1},
        {"picture with room on page 1", 40, picture, 0},
        {"text after the heading", 60, text, 0},
        {"text after the heading at the very foot", 66, text, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (int k = 0; k < c.before; ++k) lines.push_back("Zeile " + std::to_string(k));
        lines.push_back("\\  30   0  10SYSTEMBILD");
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const std::vector<viewer::Page> pages = viewer::LayOut(lines, ".", 68);
        std::size_t headingPage = pages.size(), picturePage = pages.size();
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const viewer::Item& item : pages[p].items) {
                if (item.kind == viewer::Item::Heading) headingPage = p;
                if (item.kind == viewer::Item::Picture) picturePage = p;
            }
        EXPECT_EQ(headingPage, c.headingPage) << c.name;
        if (c.after == picture) {
            EXPECT_EQ(picturePage, headingPage) << c.name;
        }
    }
}

// Every line of a listing stands on exactly one page, whatever moves a heading to the next
// page: a table's head is repeated only above rows of its table that go on on the next page, not
// above a section heading, a picture's heading or a position heading that follows the table.
// The first case is the grid of slip circles in the listing of a slope: its last row "Wert der
// Bedingung" is the head of a table whose rows never come, then a rule, a blank line and the next
// section heading at the foot of page 1.
TEST(ViewerLayout, EveryLineStandsOnOnePage) {
    struct Case {
        const char* name;
        int before;                      // text lines before the table
        std::vector<std::string> after;  // the lines after the table's head
        std::vector<std::string> twice;  // the lines repeated on page 2, at its top
        std::string firstOnPage2;        // the first line of page 2 after those
    };
    const std::string head = "      Wert der Bedingung                    1.00";
    const std::vector<Case> cases = {
        {"section heading after the table",
         63,
         {"--------", " ", "\\  30   0  14BERECHNUNGSART", " ", "   Streifenbreite [m]     0.50"},
         {},
         "BERECHNUNGSART"},
        {"picture heading after the table",
         50,
         {"--------", " ", "\\  30   0  10SYSTEMBILD", "--------", "\\  24  21   1 ",
          "\\  25   0  11dat0003.102", "--------"},
         {},
         "SYSTEMBILD"},
        {"position heading after the table",
         40,
         {"--------", "\\   1   0   1 ", "\\  30   0  21POSITIONSBESCHREIBUNG", "POS.: HANG2"},
         {},
         "POSITIONSBESCHREIBUNG"},
        // The rows of a table that go on on the next page have their head above them.
        {"rows of the table on the next page",
         64,
         {"Reihe 1", "Reihe 2", "Reihe 3", "Reihe 4", "Reihe 5", "\\  15   0   1 "},
         {head},
         "Reihe 4"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (int k = 1; k <= c.before; ++k) lines.push_back("Zeile " + std::to_string(k));
        lines.insert(lines.end(), {"\\  13   0   1 ", head, "\\  14   0   1 "});
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const std::vector<viewer::Page> pages = viewer::LayOut(lines, ".", 68);
        ASSERT_EQ(pages.size(), 2u) << c.name;
        // What each page shows, in order.
        std::vector<std::vector<std::string>> shown(2);
        for (std::size_t p = 0; p < 2; ++p)
            for (const viewer::Item& item : pages[p].items)
                shown[p].push_back(item.kind == viewer::Item::Picture ? "[" + item.text + "]"
                                                                       : item.text);
        // The text lines and headings of the listing, each once in all, in their order; a
        // repeated head stands only at the top of page 2.
        std::vector<std::string> all = shown[0];
        ASSERT_GE(shown[1].size(), c.twice.size() + 1) << c.name;
        for (std::size_t k = 0; k < c.twice.size(); ++k)
            EXPECT_EQ(shown[1][k], c.twice[k]) << c.name;
        all.insert(all.end(), shown[1].begin() + static_cast<long>(c.twice.size()),
                   shown[1].end());
        std::vector<std::string> expected;
        for (const std::string& line : lines) {
            if (line.rfind("\\  30", 0) == 0)
                expected.push_back(line.substr(13));
            else if (line.rfind("\\  25", 0) == 0)
                expected.push_back("[" + line.substr(13) + "]");
            else if (line[0] != '\\')
                expected.push_back(line == " " ? "" : line);
        }
        EXPECT_EQ(all, expected) << c.name;
        EXPECT_EQ(shown[1][c.twice.size()], c.firstOnPage2) << c.name;
    }
}

namespace {

// The pixels of the image darker than light grey, a row of flags a pixel row.
std::vector<std::vector<bool>> DarkPixels(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    std::vector<std::vector<bool>> dark(static_cast<std::size_t>(height),
                                        std::vector<bool>(static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            dark[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                data[y * stride + x * 4 + 1] < 192;
    return dark;
}

// The first and last pixel row holding a dark pixel, or {-1, -1}.
std::pair<int, int> DarkRows(const std::vector<std::vector<bool>>& dark) {
    int first = -1, last = -1;
    for (std::size_t y = 0; y < dark.size(); ++y)
        for (bool d : dark[y])
            if (d) {
                if (first < 0) first = static_cast<int>(y);
                last = static_cast<int>(y);
            }
    return {first, last};
}

// Whether a dark pixel of b touches one of a: the same pixel or one of its eight neighbours.
bool Meet(const std::vector<std::vector<bool>>& a, const std::vector<std::vector<bool>>& b) {
    const int height = static_cast<int>(a.size()), width = static_cast<int>(a[0].size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!b[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int u = x + dx, v = y + dy;
                    if (u >= 0 && u < width && v >= 0 && v < height &&
                        a[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)])
                        return true;
                }
        }
    return false;
}

// The dark pixels of a picture of one text of size `size` at (x, y) on the page window of a
// result picture of the reinforced-concrete listing (0 to 240 by 14.4 to 165.6), drawn into
// an image of w x h pixels.
std::vector<std::vector<bool>> TextPixels(const fs::path& file, double size, double x, double y,
                                          const std::string& text, int w, int h) {
    std::ofstream(file, std::ios::binary)
        << "ANFANG METAFILE\r\n0 0\r\n 2\r\n0 240. 14.4 165.6\r\n 9\r\n" << size << ' ' << size
        << " 0\r\n 4\r\n" << x << ' ' << y << "\r\n 8\r\n" << text.size() << "\r\n" << text
        << "\r\n";
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    EXPECT_TRUE(viewer::DrawMetafile(cr, file, 0, 0, w, h));
    std::vector<std::vector<bool>> dark = DarkPixels(image);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    return dark;
}

}  // namespace

// A text is as high as its character size gives, as the drawings' stroke font draws it: its
// capitals stand one character height (2.54 / 24 page units a unit of record 9, times 2.54)
// above the base line, its descenders a third of that below. The legend of a result picture
// (materials, the bar table's head and rows, 3.17 page units apart) is thus drawn with the lines
// apart (no pixel of a line touches one of the line above it) at two and at four pixels a page
// unit, the viewer's default zoom and a near view.
TEST(ViewerDrawing, PictureTextLinesOfALegendStayApart) {
    const fs::path file =
        fs::temp_directory_path() / ("korvane-viewer-legend-" + std::to_string(getpid()));
    // Capitals of size 9.070867: 9.070867 x 2.54 x 2.54 / 24 = 2.4384 page units high.
    for (const int scale : {2, 4}) {
        const auto [top, bottom] = DarkRows(
            TextPixels(file, 9.070867, 20, 80, "HHHHHHHHHH", 240 * scale, 151 * scale));
        ASSERT_GE(top, 0);
        EXPECT_NEAR(bottom - top + 1, 2.4384 * scale, 1.2) << scale << " pixels a page unit";
    }
    // The legend as the listing's result picture writes it, from the top down.
    const struct {
        double y;
        const char* text;
    } legend[] = {
        {146.1261, "Baustoffe:          "}, {142.9562, "Stahl 1 BSt 420 S   "},
        {139.7862, "Stahl 2 BSt 500 S   "}, {133.4464, " Nr    As    St Rg  "},
        {130.2765, "     (cm2)          "}, {125.3997, "  1    16.39    1  1"},
        {122.2298, "  2     0.00    1  2"},
    };
    for (const int scale : {2, 4}) {
        std::vector<std::vector<bool>> above;
        for (const auto& line : legend) {
            const std::vector<std::vector<bool>> pixels =
                TextPixels(file, 9.070867, 188.8896, line.y, line.text, 240 * scale, 151 * scale);
            ASSERT_GE(DarkRows(pixels).first, 0) << line.text;
            if (!above.empty()) {
                EXPECT_FALSE(Meet(above, pixels))
                    << "\"" << line.text << "\" meets the line above it at " << scale
                    << " pixels a page unit";
            }
            above = pixels;
        }
    }
    fs::remove(file);
}
