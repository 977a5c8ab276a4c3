// The surface: primitives read back as palette indexes, the cell grid, the cell shadow and images.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>

#include "platform/window/palette.h"
#include "platform/window/png_writer.h"
#include "platform/window/screen_font.h"
#include "platform/window/surface.h"
#include "runtime/codepage.h"

using namespace korvane::window;

namespace {
int countColour(const Surface& s, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += s.getPixel(x, y) == colour;
    return n;
}
}  // namespace

TEST(Surface, FillTakesCornersInEitherOrderAndClips) {
    Surface s(640, 350);
    s.fillRect(20, 30, 10, 15, 12);  // corners swapped
    EXPECT_EQ(s.getPixel(10, 15), 12);
    EXPECT_EQ(s.getPixel(20, 30), 12);
    EXPECT_EQ(s.getPixel(21, 30), 7);
    EXPECT_EQ(s.getPixel(10, 14), 7);
    EXPECT_EQ(countColour(s, 12, 0, 0, 639, 349), 11 * 16);
    s.fillRect(630, 340, 700, 400, 1);  // beyond the edge
    EXPECT_EQ(s.getPixel(639, 349), 1);
    EXPECT_EQ(s.getPixel(640, 349), -1);
    EXPECT_EQ(s.getPixel(-1, 0), -1);
}

// Whatever comes first (a fill of the whole surface, a part of it, an image taken or put, a
// picture written, a new size), the pixels read back as the plain rule gives them: each
// rectangle's pixels take its colour, a new size clears them all.
TEST(Surface, PixelsReadAsThePlainRuleWhateverLaidThem) {
    enum Kind { Fill, Resize, Picture, CopyImage };
    struct Step {
        Kind kind;
        int a = 0, b = 0, c = 0, d = 0, colour = 0;
    };
    struct Model {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
        void resize(int w, int h, int colour) {
            width = w;
            height = h;
            pixels.assign(static_cast<std::size_t>(w) * h, static_cast<std::uint8_t>(colour));
        }
        void fill(int x1, int y1, int x2, int y2, int colour) {
            for (int y = std::max(0, std::min(y1, y2)); y <= std::min(height - 1, std::max(y1, y2)); ++y)
                for (int x = std::max(0, std::min(x1, x2)); x <= std::min(width - 1, std::max(x1, x2)); ++x)
                    pixels[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(colour);
        }
    };
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("surface_laid_" + std::to_string(::getpid()) + ".png");
    const std::vector<std::vector<Step>> cases = {
        {{Fill, 0, 0, 959, 749, 7}, {Fill, 3, 4, 40, 30, 2}},
        {{Fill, 2000, 2000, -5, -5, 12}},
        {{Fill, 10, 10, 20, 20, 4}},
        {{Fill, 0, 0, 959, 749, 1}, {Fill, 0, 0, 959, 749, 9}, {Fill, 959, 749, 959, 749, 3}},
        {{Fill, 0, 0, 958, 749, 5}},
        {{CopyImage, 0, 0, 99, 99, 500}, {Fill, 0, 0, 959, 749, 6}, {CopyImage, 400, 300, 500, 350, 0}},
        {{Fill, 0, 0, 959, 749, 11}, {Picture}, {Fill, 100, 100, 200, 120, 13}, {Picture},
         {Resize, 640, 350, 0, 0, 3}, {Fill, 0, 0, 10, 10, 8}},
        {{Fill, 5, 5, 6, 6, 1}, {Resize, 1500, 1500, 0, 0, 14}, {Fill, 1400, 1400, 1600, 1600, 2},
         {Resize, 960, 750, 0, 0, 7}, {Fill, 0, 0, 3, 3, 1}, {Resize, 64, 48, 0, 0, 10}},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE("case " + std::to_string(k));
        Surface s(640, 350);
        s.resize(960, 750, 7);
        Model m;
        m.resize(960, 750, 7);
        for (const Step& st : cases[k]) {
            switch (st.kind) {
                case Fill:
                    s.fillRect(st.a, st.b, st.c, st.d, st.colour);
                    m.fill(st.a, st.b, st.c, st.d, st.colour);
                    break;
                case Resize:
                    s.resize(st.a, st.b, st.colour);
                    m.resize(st.a, st.b, st.colour);
                    break;
                case Picture:
                    ASSERT_TRUE(s.writePng(file));
                    break;
                case CopyImage: {
                    // The rectangle's pixels put again `colour` pixels to the right.
                    const Image image = s.getImage(st.a, st.b, st.c, st.d);
                    s.putImage(st.a + st.colour, st.b, image);
                    for (int y = st.b; y <= st.d; ++y)
                        for (int x = st.a; x <= st.c; ++x)
                            if (x + st.colour < m.width)
                                m.pixels[static_cast<std::size_t>(y) * m.width + x + st.colour] =
                                    m.pixels[static_cast<std::size_t>(y) * m.width + x];
                    break;
                }
            }
        }
        ASSERT_EQ(s.width(), m.width);
        ASSERT_EQ(s.height(), m.height);
        EXPECT_TRUE(s.pixels() == m.pixels);
        EXPECT_TRUE(s.getImage(0, 0, m.width - 1, m.height - 1).pixels == m.pixels);
        EXPECT_EQ(s.getPixel(m.width - 1, m.height - 1), m.pixels.back());
    }
    std::filesystem::remove(file);
}

TEST(Surface, StyledLineFollowsTheMaskFromItsTopBit) {
    Surface s(640, 350);
    s.setColour(4);
    s.setLineStyle(0xFF00);
    s.line(0, 10, 31, 10);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(s.getPixel(x, 10), (x % 16) < 8 ? 4 : 7) << x;
    s.setLineStyle(0xCCCC);
    s.line(0, 20, 7, 20);
    const int expected[8] = {4, 4, 7, 7, 4, 4, 7, 7};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(s.getPixel(x, 20), expected[x]) << x;
    // A solid diagonal reaches both ends.
    s.setLineStyle(0xFFFF);
    s.line(100, 100, 110, 120);
    EXPECT_EQ(s.getPixel(100, 100), 4);
    EXPECT_EQ(s.getPixel(110, 120), 4);
    EXPECT_EQ(countColour(s, 4, 100, 100, 110, 120), 21);
    EXPECT_EQ(s.position().x, 110);
}

// The changes a front end takes to show: every pixel drawn since it last took them, in the
// smallest rectangle around them, with the pixels as the surface holds them; nothing drawn
// since, nothing to take; a drawing wholly outside the surface changes nothing.
TEST(Surface, ChangesHoldWhatWasDrawnSinceTheyWereLastTaken) {
    Surface s(640, 350);
    CellRect rect;
    std::vector<std::uint8_t> changed;
    ASSERT_TRUE(s.takeChanges(rect, changed));  // a new surface: the whole of it
    EXPECT_EQ(rect.x1, 0);
    EXPECT_EQ(rect.y1, 0);
    EXPECT_EQ(rect.x2, 639);
    EXPECT_EQ(rect.y2, 349);
    EXPECT_EQ(changed.size(), 640u * 350u);
    EXPECT_FALSE(s.takeChanges(rect, changed));
    const struct {
        const char* what;
        std::function<void()> draw;
        CellRect expected;
    } cases[] = {
        {"fill, corners swapped", [&] { s.fillRect(30, 40, 10, 20, 4); }, {10, 20, 30, 40}},
        {"fill and a line",
         [&] {
             s.fillRect(10, 20, 30, 40, 4);
             s.setColour(12);
             s.line(100, 5, 90, 50);
         },
         {10, 5, 100, 50}},
        {"text of two characters",
         [&] {
             s.setTextColour(0);
             s.outText(200, 100, "AB");
         },
         {200, 100, 200 + 2 * s.cellWidth() - 1, 100 + s.cellHeight() - 1}},
        {"an image cut at the edge",
         [&] { s.putImage(630, 340, s.getImage(0, 0, 19, 19)); },
         {630, 340, 639, 349}},
        {"a pixel", [&] { s.setPixel(5, 6, 14); }, {5, 6, 5, 6}},
        {"an ellipse", [&] { s.ellipse(300, 200, 320, 210, false); }, {300, 200, 320, 210}},
        {"a filled polygon", [&] { s.fillPolygon({{50, 60}, {70, 90}, {40, 80}}); },
         {40, 60, 70, 90}},
    };
    std::uint64_t taken = s.changedPixelsTaken();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw();
        ASSERT_TRUE(s.takeChanges(rect, changed));
        EXPECT_EQ(rect.x1, c.expected.x1);
        EXPECT_EQ(rect.y1, c.expected.y1);
        EXPECT_EQ(rect.x2, c.expected.x2);
        EXPECT_EQ(rect.y2, c.expected.y2);
        const int w = rect.x2 - rect.x1 + 1, h = rect.y2 - rect.y1 + 1;
        ASSERT_EQ(changed.size(), static_cast<std::size_t>(w * h));
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differing += changed[static_cast<std::size_t>(y * w + x)] !=
                             s.getPixel(rect.x1 + x, rect.y1 + y);
        EXPECT_EQ(differing, 0);
        taken += static_cast<std::uint64_t>(w * h);
        EXPECT_EQ(s.changedPixelsTaken(), taken);
        EXPECT_FALSE(s.takeChanges(rect, changed));
    }
    s.fillRect(700, 400, 800, 500, 3);
    s.setColour(3);
    s.line(-50, -10, -5, -1);
    s.outText(-100, 10, "AB");
    EXPECT_FALSE(s.takeChanges(rect, changed));
}

TEST(Surface, PolygonEllipseAndArc) {
    Surface s(640, 350);
    s.setColour(2);
    s.fillPolygon({{10, 10}, {29, 10}, {29, 19}, {10, 19}});
    EXPECT_EQ(countColour(s, 2, 0, 0, 100, 100), 20 * 10);
    s.setColour(5);
    s.fillPolygon({{200, 100}, {240, 100}, {220, 140}});
    EXPECT_EQ(s.getPixel(220, 120), 5);
    EXPECT_EQ(s.getPixel(202, 138), 7);

    s.setColour(9);
    s.ellipse(300, 100, 340, 120, false);
    EXPECT_EQ(s.getPixel(300, 110), 9);
    EXPECT_EQ(s.getPixel(340, 110), 9);
    EXPECT_EQ(s.getPixel(320, 100), 9);
    EXPECT_EQ(s.getPixel(320, 120), 9);
    EXPECT_EQ(s.getPixel(320, 110), 7);  // outline only
    s.ellipse(400, 100, 440, 120, true);
    EXPECT_EQ(s.getPixel(420, 110), 9);
    // Quarter arc counter-clockwise from the right to the top.
    s.setColour(14);
    s.arc(500, 100, 540, 140, 560, 120, 520, 80);
    EXPECT_EQ(s.getPixel(540, 120), 14);
    EXPECT_EQ(s.getPixel(520, 100), 14);
    EXPECT_EQ(s.getPixel(500, 120), 7);
    EXPECT_EQ(s.getPixel(520, 140), 7);
}

TEST(Surface, XorPutTwiceRestoresThePixels) {
    Surface s(640, 350);
    for (int x = 0; x < 64; ++x) s.setPixel(x, 5, x % 16);
    const auto before = s.pixels();
    Image pattern = s.getImage(0, 0, 63, 9);
    for (auto& p : pattern.pixels) p = static_cast<std::uint8_t>((p * 7 + 3) % 16);
    s.putImage(0, 0, pattern, PutAction::Xor);
    EXPECT_NE(s.pixels(), before);
    s.putImage(0, 0, pattern, PutAction::Xor);
    EXPECT_EQ(s.pixels(), before);

    // AND, OR and copy, on one pixel.
    Image one{1, 1, {0b0110}, {}};
    s.setPixel(200, 200, 0b1100);
    s.putImage(200, 200, one, PutAction::And);
    EXPECT_EQ(s.getPixel(200, 200), 0b0100);
    s.putImage(200, 200, one, PutAction::Or);
    EXPECT_EQ(s.getPixel(200, 200), 0b0110);
    s.setPixel(200, 200, 15);
    s.putImage(200, 200, one, PutAction::Copy);
    EXPECT_EQ(s.getPixel(200, 200), 0b0110);
    EXPECT_EQ(s.imageSize(0, 0, 9, 9), 1078u + 100u);
}

TEST(Surface, CellGridOfTheDesignScreen) {
    Surface s(640, 350);
    struct Case {
        int row, col, ncols, x1, x2, y1, y2;
    } cases[] = {
        {1, 1, 1, 0, 7, 0, 13},
        {1, 80, 1, 632, 639, 0, 13},
        {25, 1, 1, 0, 7, 336, 349},
        {1, 1, 3, 0, 23, 0, 13},
    };
    for (const Case& c : cases) {
        const CellRect r = s.cellRect(c.row, c.col, c.ncols);
        EXPECT_EQ(r.x1, c.x1);
        EXPECT_EQ(r.x2, c.x2);
        EXPECT_EQ(r.y1, c.y1);
        EXPECT_EQ(r.y2, c.y2);
    }
    int row, col;
    ASSERT_TRUE(s.cellAt(639, 349, row, col));
    EXPECT_EQ(row, 25);
    EXPECT_EQ(col, 80);
    ASSERT_TRUE(s.cellAt(8, 14, row, col));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 2);
    EXPECT_FALSE(s.cellAt(640, 0, row, col));
    // A larger class: 800 x 600 gives cells of 10 x 24.
    s.resize(800, 600);
    EXPECT_EQ(s.cellWidth(), 10);
    EXPECT_EQ(s.cellHeight(), 24);
    EXPECT_EQ(s.cellRect(25, 80).x2, 799);
    EXPECT_EQ(s.cellRect(25, 80).y2, 599);
}

TEST(Surface, TextReadsBackFromTheCellShadow) {
    Surface s(640, 350);
    s.fillRect(0, 0, 639, 349, 1);
    s.setTextColour(15);
    const CellRect r = s.cellRect(3, 5);
    // The mask engine writes one pixel below the cell's top.
    s.outText(r.x1, r.y1 + 1, rt::oem("Größe ┌─┐"));
    EXPECT_EQ(s.cell(3, 5).ch, 'G');
    EXPECT_EQ(s.cell(3, 5).fg, 15);
    EXPECT_EQ(s.cell(3, 5).bg, 1);
    const auto lines = s.screenText();
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[2], "    Größe ┌─┐" + std::string(80 - 13, ' '));
    EXPECT_EQ(lines[0], std::string(80, ' '));
    // Text pixels are in the text colour; background kept where the glyph is clear.
    EXPECT_GT(countColour(s, 15, r.x1, r.y1, r.x1 + 7, r.y2), 5);
    EXPECT_GT(countColour(s, 1, r.x1, r.y1, r.x1 + 7, r.y2), 5);
    // A fill over the cells blanks them in the fill colour.
    s.fillRect(r.x1, r.y1, r.x1 + 15, r.y2, 4);
    EXPECT_EQ(s.cell(3, 5).ch, ' ');
    EXPECT_EQ(s.cell(3, 5).bg, 4);
    EXPECT_EQ(s.cell(3, 7).ch, static_cast<std::uint8_t>(rt::oem("ö")[0]));
}

TEST(Surface, ImageCopyBringsTheTextBack) {
    Surface s(640, 350);
    s.setTextColour(0);
    const CellRect r = s.cellRect(10, 1);
    s.outText(r.x1, r.y1, "Unter dem Fenster");
    const Image saved = s.getImage(0, 0, 639, 349);
    s.fillRect(0, 0, 639, 349, 3);
    s.outText(r.x1, r.y1, "Meldung");
    EXPECT_EQ(s.screenText()[9].substr(0, 8), "Meldung ");
    s.putImage(0, 0, saved, PutAction::Copy);
    EXPECT_EQ(s.screenText()[9].substr(0, 17), "Unter dem Fenster");
    EXPECT_EQ(s.getPixel(639, 349), 7);
    // A put one row lower moves the text along (scrolling).
    const Image row = s.getImage(r.x1, r.y1, 639, r.y2);
    s.putImage(0, s.cellRect(11, 1).y1, row, PutAction::Copy);
    EXPECT_EQ(s.screenText()[10].substr(0, 5), "Unter");
}

TEST(ScreenFont, BoxDrawingCharactersReachTheCellEdges) {
    const auto f = ScreenFont::forCell(8, 14);
    const auto code = [](const char* utf8) { return static_cast<std::uint8_t>(rt::oem(utf8)[0]); };
    // A horizontal line touches left and right edge on one row; a vertical one top and bottom.
    const std::uint8_t h = code("─"), v = code("│"), dh = code("═"), corner = code("┌");
    int hrow = -1;
    for (int y = 0; y < 14; ++y)
        if (f->pixel(h, 0, y) && f->pixel(h, 7, y)) hrow = y;
    ASSERT_GE(hrow, 0);
    int vcol = -1;
    for (int x = 0; x < 8; ++x)
        if (f->pixel(v, x, 0) && f->pixel(v, x, 13)) vcol = x;
    ASSERT_GE(vcol, 0);
    // The corner joins the same row and column.
    EXPECT_TRUE(f->pixel(corner, 7, hrow));
    EXPECT_TRUE(f->pixel(corner, vcol, 13));
    EXPECT_FALSE(f->pixel(corner, 0, hrow));
    EXPECT_FALSE(f->pixel(corner, vcol, 0));
    // The double line: two rows across the cell, one gap between.
    int rows = 0;
    for (int y = 0; y < 14; ++y) rows += f->pixel(dh, 0, y) && f->pixel(dh, 7, y);
    EXPECT_EQ(rows, 2);
    // A blank is empty, a letter is not.
    int on = 0, blank = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) {
            on += f->pixel('A', x, y);
            blank += f->pixel(' ', x, y);
        }
    EXPECT_GT(on, 8);
    EXPECT_EQ(blank, 0);
}

// Every primitive clips to the surface, whatever its coordinates: a fill of negative size or
// wholly outside, lines, ellipses, polygons, text and images far outside or at the ends of the
// integer range. Nothing outside is written and no primitive steps through the far range.
TEST(Surface, EveryPrimitiveClipsFarOutsideCoordinates) {
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    Surface s(64, 32);
    s.setColour(4);
    const auto start = std::chrono::steady_clock::now();
    s.fillRect(70, 0, 100, 10, 1);    // wholly to the right
    s.fillRect(0, 40, 10, 50, 1);     // wholly below
    s.fillRect(-20, -20, -5, -5, 1);  // wholly before
    EXPECT_EQ(countColour(s, 1, 0, 0, 63, 31), 0);
    s.fillRect(kMin, 3, kMax, 3, 2);  // the whole row 3
    EXPECT_EQ(countColour(s, 2, 0, 0, 63, 31), 64);
    s.line(kMin, 5, kMax, 5);  // the whole row 5
    EXPECT_EQ(countColour(s, 4, 0, 5, 63, 5), 64);
    s.line(-2000000000, -2000000000, 2000000000, 2000000000);  // the diagonal
    EXPECT_EQ(s.getPixel(10, 10), 4);
    s.line(kMax, kMax, kMax - 3, kMin);  // wholly outside
    s.ellipse(kMin, kMin, kMax, kMax, true);
    s.ellipse(-1000000000, 10, 1000000000, 20, false);
    s.arc(kMin, kMin, kMax, kMax, 0, 0, 10, 10);
    s.fillPolygon({{kMin, kMin}, {kMax, kMin}, {kMax, kMax}, {kMin, kMax}});
    s.polygon({{kMin, 0}, {kMax, 31}, {0, kMax}});
    s.outText(kMax - 5, 0, "text");
    s.outText(kMin, 0, "text");
    s.outText(0, kMax - 3, "text");
    EXPECT_GT(s.imageSize(kMin, kMin, kMax, kMax), 0u);
    const Image far = s.getImage(kMin, kMin, kMax, kMax);
    EXPECT_GT(far.width, 0);
    s.putImage(kMax - 2, kMax - 2, far, PutAction::Copy);
    s.putImage(kMin, kMin, far, PutAction::Xor);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0) << "no primitive steps through the far range";
    EXPECT_EQ(s.getPixel(64, 0), -1);
    EXPECT_EQ(s.pixels().size(), 64u * 32u);
}

namespace {

// The PNG as the plain rule makes it: every scan line led by filter byte 0, the whole of it cut
// into stored deflate blocks of 65535 bytes, the checksums bit by bit from their definitions.
std::string plainPng(int width, int height, const std::vector<std::uint8_t>& rgb) {
    const auto crc = [](const std::string& data) {
        std::uint32_t c = 0xFFFFFFFFu;
        for (unsigned char byte : data) {
            c ^= byte;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return ~c;
    };
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    const auto chunk = [&](const std::string& type, const std::string& body) {
        return be32(static_cast<std::uint32_t>(body.size())) + type + body + be32(crc(type + body));
    };
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * width * 3,
                   static_cast<std::size_t>(width) * 3);
    }
    std::string z = "\x78\x01";
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z += static_cast<char>(pos + n == raw.size() ? 1 : 0);
        z += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8),
              static_cast<char>(~n & 0xFF), static_cast<char>((~n >> 8) & 0xFF)};
        z += raw.substr(pos, n);
        pos += n;
        if (n == 0) break;
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    z += be32((b << 16) | a);
    std::string header = be32(static_cast<std::uint32_t>(width)) +
                         be32(static_cast<std::uint32_t>(height)) + std::string("\x08\x02\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", z) +
           chunk("IEND", "");
}

}  // namespace

namespace {

// The chunks of a PNG file, each checked against its CRC by the plain rule: their types in
// order. Empty when the signature or a CRC is wrong.
std::vector<std::string> pngChunkTypes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string d = bytes.str();
    if (d.compare(0, 8, std::string("\x89PNG\r\n\x1A\n", 8)) != 0) return {};
    std::vector<std::string> types;
    for (std::size_t pos = 8; pos + 12 <= d.size();) {
        const auto be32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
        };
        const std::size_t n = be32(pos);
        if (pos + 12 + n > d.size()) return {};
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::size_t k = pos + 4; k < pos + 8 + n; ++k) {
            c ^= static_cast<unsigned char>(d[k]);
            for (int b = 0; b < 8; ++b) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        if (~c != be32(pos + 8 + n)) return {};
        types.push_back(d.substr(pos + 4, 4));
        pos += 12 + n;
    }
    return types;
}

// How many pixels of the picture a PNG reader gives back other than the palette's colours of
// the indexes (their low four bits); -1 when the reader refuses the file or its size differs.
int wrongPixels(const std::filesystem::path& file, int width, int height,
                const std::vector<std::uint8_t>& indexes,
                const std::array<std::array<std::uint8_t, 3>, 16>& palette) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    int wrong = -1;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS &&
        cairo_image_surface_get_width(image) == width &&
        cairo_image_surface_get_height(image) == height) {
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::uint32_t v;
                std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
                const auto& c = palette[indexes[static_cast<std::size_t>(y) * width + x] & 15];
                wrong += v != (0xFF000000u | c[0] << 16 | c[1] << 8 | c[2]);
            }
        }
    }
    cairo_surface_destroy(image);
    return wrong;
}

// The same by the format's own rules, with zlib: the IHDR of an 8-bit palette picture, the
// PLTE, the IDATs' stream inflated to its end (zlib checks its Adler-32), each scan line of
// filter 0 followed by the pixels' indexes into the PLTE. -1 when any of it fails.
int wrongPixelsInflated(const std::filesystem::path& file, int width, int height,
                        const std::vector<std::uint8_t>& indexes,
                        const std::array<std::array<std::uint8_t, 3>, 16>& palette) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string d = bytes.str();
    const auto be32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(d[at])) << 24 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 1])) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 2])) << 8 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(d[at + 3]));
    };
    std::string plte, stream, header;
    for (std::size_t pos = 8; pos + 12 <= d.size();) {
        const std::size_t n = be32(pos);
        const std::string type = d.substr(pos + 4, 4);
        if (type == "IHDR") header = d.substr(pos + 8, n);
        if (type == "PLTE") plte = d.substr(pos + 8, n);
        if (type == "IDAT") stream += d.substr(pos + 8, n);
        pos += 12 + n;
    }
    if (header.size() != 13 || header.substr(8) != std::string("\x08\x03\0\0\0", 5)) return -1;
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
    std::string raw((w + 1) * h + 1, '\0');
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return -1;
    z.next_in = reinterpret_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(raw.data());
    z.avail_out = static_cast<uInt>(raw.size());
    const int end = inflate(&z, Z_FINISH);
    const std::size_t got = z.total_out;
    const bool all = z.avail_in == 0;
    inflateEnd(&z);
    if (end != Z_STREAM_END || !all || got != (w + 1) * h) return -1;
    int wrong = 0;
    for (std::size_t y = 0; y < h; ++y) {
        if (raw[y * (w + 1)] != 0) return -1;
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t k = static_cast<unsigned char>(raw[y * (w + 1) + 1 + x]);
            const auto& c = palette[indexes[y * w + x] & 15];
            wrong += 3 * k + 3 > plte.size() ||
                     plte.compare(3 * k, 3, reinterpret_cast<const char*>(c.data()), 3) != 0;
        }
    }
    return wrong;
}

}  // namespace

// A picture of palette indexes reads back as the palette's colours of its indexes (of which
// only the low four bits count), pixel for pixel, through a PNG reader, and every chunk's CRC
// holds: at sizes whose lines are one pixel, very long (beyond the distance a match may reach
// back), or many; of one colour (runs far beyond the longest match, lines repeated), of every
// colour, of noise; and a surface's picture.
TEST(PngWriter, APictureOfPaletteIndexesReadsBackAsTheColoursOfItsIndexes) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("png_palette_" + std::to_string(::getpid()) + ".png");
    std::mt19937 random(2727);
    std::array<std::array<std::uint8_t, 3>, 16> palette;
    for (auto& c : palette)
        for (auto& v : c) v = static_cast<std::uint8_t>(random());
    palette[3] = {255, 255, 255};
    palette[4] = {0, 0, 0};
    struct Size {
        int width, height;
    };
    const std::vector<std::string> chunks = {"IHDR", "PLTE", "IDAT", "IEND"};
    enum Fill { Noise, HalfWhite, OneColour, EveryColour };
    for (const Size size : {Size{1, 1}, Size{21845, 1}, Size{21844, 2}, Size{32767, 3},
                            Size{32768, 2}, Size{10922, 3}, Size{960, 750}, Size{1, 30000},
                            Size{7, 9362}, Size{4096, 40}, Size{258, 4}, Size{259, 3},
                            Size{260, 3}, Size{2, 2}}) {
        for (const Fill fill : {Noise, HalfWhite, OneColour, EveryColour}) {
            SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height) +
                         ", fill " + std::to_string(fill));
            std::vector<std::uint8_t> indexes(static_cast<std::size_t>(size.width) * size.height);
            for (std::size_t i = 0; i < indexes.size(); ++i) {
                const auto v = static_cast<std::uint8_t>(random());
                indexes[i] = fill == Noise       ? v
                             : fill == HalfWhite ? (i < indexes.size() / 2 ? 3 : v)
                             : fill == OneColour ? static_cast<std::uint8_t>(0x40 | 7)
                                                 : static_cast<std::uint8_t>(i % 16);
            }
            ASSERT_TRUE(writePalettePng(file, size.width, size.height, indexes, palette));
            const std::vector<std::string> types = pngChunkTypes(file);
            ASSERT_GE(types.size(), 4u);
            EXPECT_EQ(types[0], "IHDR");
            EXPECT_EQ(types[1], "PLTE");
            EXPECT_EQ(types.back(), "IEND");
            for (std::size_t k = 2; k + 1 < types.size(); ++k) EXPECT_EQ(types[k], "IDAT");
            EXPECT_EQ(wrongPixelsInflated(file, size.width, size.height, indexes, palette), 0);
            if (size.width <= 32767) {  // the widest picture the reader takes
                EXPECT_EQ(wrongPixels(file, size.width, size.height, indexes, palette), 0);
            }
        }
    }

    Surface s(640, 350);
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) s.setPixel(x, y, static_cast<int>(random() % 16));
    s.fillRect(0, 100, 639, 200, 3);
    ASSERT_TRUE(s.writePng(file));
    std::array<std::array<std::uint8_t, 3>, 16> screen;
    for (std::size_t k = 0; k < 16; ++k) screen[k] = {kPalette[k].red, kPalette[k].green, kPalette[k].blue};
    EXPECT_EQ(wrongPixels(file, 640, 350, s.pixels(), screen), 0);
    EXPECT_EQ(wrongPixelsInflated(file, 640, 350, s.pixels(), screen), 0);
    std::filesystem::remove(file);
}

// Random pictures of the kinds a screen holds (runs of every length, lines repeated whole or
// in part, single pixels, noise), of random sizes and palettes: each reads back as the colours
// of its indexes.
TEST(PngWriter, RandomPicturesReadBackAsTheColoursOfTheirIndexes) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("png_random_" + std::to_string(::getpid()) + ".png");
    std::mt19937 random(4711);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int picture = 0; picture < 400; ++picture) {
        const int width = 1 + (below(4) == 0 ? below(1200) : below(70));
        const int height = 1 + below(60);
        std::array<std::array<std::uint8_t, 3>, 16> palette;
        for (auto& c : palette)
            for (auto& v : c) v = static_cast<std::uint8_t>(random());
        std::vector<std::uint8_t> indexes(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = indexes.data() + static_cast<std::size_t>(y) * width;
            const int kind = y == 0 ? below(3) : below(5);
            if (kind == 3) {  // the line above, some pixels changed
                std::memcpy(row, row - width, static_cast<std::size_t>(width));
                for (int k = below(6); k > 0; --k) row[below(width)] = static_cast<std::uint8_t>(random());
                continue;
            }
            if (kind == 4) {  // the line above again
                std::memcpy(row, row - width, static_cast<std::size_t>(width));
                continue;
            }
            for (int x = 0; x < width;) {
                const int n = kind == 0 ? 1 : 1 + (below(3) == 0 ? below(600) : below(8));
                const auto v = static_cast<std::uint8_t>(random());
                for (int k = 0; k < n && x < width; ++k, ++x)
                    row[x] = kind == 2 && below(2) == 0 ? static_cast<std::uint8_t>(random()) : v;
            }
        }
        SCOPED_TRACE("picture " + std::to_string(picture) + ", " + std::to_string(width) + " x " +
                     std::to_string(height));
        ASSERT_TRUE(writePalettePng(file, width, height, indexes, palette));
        ASSERT_EQ(wrongPixels(file, width, height, indexes, palette), 0);
        ASSERT_EQ(wrongPixelsInflated(file, width, height, indexes, palette), 0);
    }
    std::filesystem::remove(file);
}

// Sizes whose scan lines fall on, across and just beside the 65535-byte blocks: the file is the
// plain rule's byte for byte, and a PNG reader gives back every pixel.
TEST(PngWriter, WritesThePlainRulesBytesAndEveryPixelReadsBack) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("png_writer_" + std::to_string(::getpid()) + ".png");
    std::mt19937 random(27);
    struct Size {
        int width, height;
    };
    // 1 x 1; 21845 pixels make 65535 bytes with the filter byte... not quite: 3 * 21845 + 1 =
    // 65536, one over a block; 65535 = 3 * 21844 + 3 is a line and two bytes; 640 x 350 is a
    // screen (several blocks, lines cut anywhere); 1 x 30000 is many short lines.
    for (const Size size : {Size{1, 1}, Size{21845, 1}, Size{21844, 2}, Size{21844, 1},
                            Size{10922, 3}, Size{640, 350}, Size{1, 30000}, Size{7, 9362}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(size.width) * size.height * 3);
        for (auto& v : rgb) v = static_cast<std::uint8_t>(random());
        ASSERT_TRUE(writeRgbPng(file, size.width, size.height, rgb));
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_TRUE(bytes.str() == plainPng(size.width, size.height, rgb));

        cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
        ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
        cairo_surface_flush(image);
        ASSERT_EQ(cairo_image_surface_get_width(image), size.width);
        ASSERT_EQ(cairo_image_surface_get_height(image), size.height);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        int wrong = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                std::uint32_t v;
                std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
                const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * size.width + x) * 3];
                wrong += v != (0xFF000000u | p[0] << 16 | p[1] << 8 | p[2]);
            }
        }
        EXPECT_EQ(wrong, 0);
        cairo_surface_destroy(image);
    }
    std::filesystem::remove(file);
}

// A surface whose pixels nobody has read yet draws them only when they are first read. Two
// surfaces take the same random calls: one had its pixels read at the start, the other not.
// Whatever the calls (every primitive and every setter, shapes partly or far off the surface,
// new cell grids, puts, reads in between, a new size), both read back alike: every pixel, any
// rectangle's image, every cell of the shadow and every getter.
namespace {
class TwinSurfaces {
public:
    explicit TwinSurfaces(unsigned seed) : random_(seed) { resize(); }

    void resize() {
        static constexpr std::array<std::array<int, 2>, 4> kSizes = {
            {{960, 750}, {640, 350}, {300, 120}, {1200, 900}}};
        const auto size = kSizes[pick(0, 3)];
        const int colour = pick(0, 15);
        for (Surface* s : both()) s->resize(size[0], size[1], colour);
        (void)read_.getPixel(0, 0);  // this one draws straight into its pixels from here on
    }

    // One random call on both surfaces. Reads that lay the pixels come seldom, so that most
    // calls are drawn long after they were made. Without reads, only thin shapes are drawn (no
    // fills, which would also cover what was drawn before), and puts only when asked for.
    void step(bool reads, bool puts = true) {
        const int w = read_.width(), h = read_.height();
        int kind = pick(0, reads ? 22 : 19);
        if (!puts && (kind == 18 || kind == 19)) kind = 13;
        if (!reads && kind == 4) kind = 8;
        const bool thin = !reads;
        switch (kind) {
            case 0: { const int c = pick(-2, 20); for (Surface* s : both()) s->setColour(c); break; }
            case 1: {
                const auto m = static_cast<std::uint16_t>(chance(4) ? 0xFFFF : pick(0, 0xFFFF));
                for (Surface* s : both()) s->setLineStyle(m);
                break;
            }
            case 2: { const int c = pick(-2, 20); for (Surface* s : both()) s->setTextColour(c); break; }
            case 3: { const int c = pick(-3, 20); for (Surface* s : both()) s->setTextBackground(c); break; }
            case 4: {
                int x1 = coord(w), y1 = coord(h), x2 = coord(w), y2 = coord(h);
                if (chance(8)) x1 = 0, y1 = 0, x2 = w - 1 + pick(0, 1) * 50, y2 = h - 1;
                const int c = pick(0, 20);
                for (Surface* s : both()) s->fillRect(x1, y1, x2, y2, c);
                break;
            }
            case 5: { const int x = coord(w), y = coord(h); for (Surface* s : both()) s->moveTo(x, y); break; }
            case 6: case 7: { const int x = coord(w), y = coord(h); for (Surface* s : both()) s->lineTo(x, y); break; }
            case 8: {
                const int x1 = coord(w), y1 = coord(h), x2 = coord(w), y2 = coord(h);
                for (Surface* s : both()) s->line(x1, y1, x2, y2);
                break;
            }
            case 9: {
                const int x = coord(w), y = coord(h), dx = pick(-200, 200), dy = pick(-200, 200);
                const bool filled = !thin && chance(2);
                for (Surface* s : both()) s->ellipse(x, y, x + dx, y + dy, filled);
                break;
            }
            case 10: {
                const int x = coord(w), y = coord(h), dx = pick(-200, 200), dy = pick(-200, 200);
                const int xs = coord(w), ys = coord(h), xe = coord(w), ye = coord(h);
                for (Surface* s : both()) s->arc(x, y, x + dx, y + dy, xs, ys, xe, ye);
                break;
            }
            case 11: case 12: {
                std::vector<Point> points(static_cast<std::size_t>(pick(1, 6)));
                for (Point& p : points) p = {coord(w), coord(h)};
                const bool filled = !thin && chance(2);
                for (Surface* s : both()) filled ? s->fillPolygon(points) : s->polygon(points);
                break;
            }
            case 13: {
                const int x = coord(w), y = coord(h), c = pick(0, 20);
                for (Surface* s : both()) s->setPixel(x, y, c);
                break;
            }
            case 14: case 15: {
                std::string text(static_cast<std::size_t>(pick(0, 30)), ' ');
                for (char& ch : text) ch = static_cast<char>(pick(0, 255));
                const int x = coord(w), y = coord(h), offset = pick(0, 6);
                const bool cellText = chance(2);
                for (Surface* s : both())
                    cellText ? s->outCellText(x, y, text, offset) : s->outText(x, y, text);
                break;
            }
            case 16: {
                const std::string text(static_cast<std::size_t>(pick(0, 12)), static_cast<char>(pick(32, 255)));
                const int row = pick(-1, 27), col = pick(-1, 82), fg = pick(0, 20), bg = pick(0, 20);
                for (Surface* s : both()) s->setShadowText(row, col, text, fg, bg);
                break;
            }
            case 17: {
                static constexpr std::array<std::array<int, 2>, 3> kAreas = {
                    {{640, 350}, {960, 750}, {800, 600}}};
                const auto area = kAreas[pick(0, 2)];
                const int x = pick(-20, 60), y = pick(-20, 60);
                for (Surface* s : both()) s->setCellArea(x, y, area[0], area[1]);
                break;
            }
            case 18: case 19: {
                const Image image = randomImage();
                const int x = coord(w), y = coord(h);
                for (Surface* s : both()) s->putImage(x, y, image, PutAction::Copy);
                break;
            }
            case 20: {
                const Image image = randomImage();
                const int x = coord(w), y = coord(h);
                const auto action = static_cast<PutAction>(pick(1, 3));
                for (Surface* s : both()) s->putImage(x, y, image, action);
                break;
            }
            case 21: { const int x = coord(w), y = coord(h); EXPECT_EQ(read_.getPixel(x, y), unread_.getPixel(x, y)); break; }
            case 22: compareImages(); break;
        }
    }

    // Everything that reads back without the pixels.
    void compareState() {
        ASSERT_EQ(read_.width(), unread_.width());
        ASSERT_EQ(read_.height(), unread_.height());
        EXPECT_EQ(read_.generation(), unread_.generation());
        EXPECT_EQ(read_.colour(), unread_.colour());
        EXPECT_EQ(read_.lineStyle(), unread_.lineStyle());
        EXPECT_EQ(read_.textColour(), unread_.textColour());
        EXPECT_EQ(read_.textBackground(), unread_.textBackground());
        EXPECT_EQ(read_.position().x, unread_.position().x);
        EXPECT_EQ(read_.position().y, unread_.position().y);
        EXPECT_EQ(read_.cellWidth(), unread_.cellWidth());
        EXPECT_EQ(read_.cellHeight(), unread_.cellHeight());
        for (int r = 1; r <= kRows; ++r)
            for (int c = 1; c <= kColumns; ++c) {
                const Cell a = read_.cell(r, c), b = unread_.cell(r, c);
                ASSERT_TRUE(a.ch == b.ch && a.fg == b.fg && a.bg == b.bg) << "cell " << r << "," << c;
            }
    }

    // Every pixel, and the images of random rectangles partly off the surface. This lays the
    // pixels of the unread surface.
    void compareImages() {
        ASSERT_TRUE(read_.pixels() == unread_.pixels());
        const int w = read_.width(), h = read_.height();
        for (int k = 0; k < 3; ++k) {
            const int x1 = coord(w), y1 = coord(h), x2 = x1 + pick(-300, 300), y2 = y1 + pick(-300, 300);
            const Image a = read_.getImage(x1, y1, x2, y2), b = unread_.getImage(x1, y1, x2, y2);
            ASSERT_EQ(a.width, b.width);
            ASSERT_EQ(a.height, b.height);
            ASSERT_TRUE(a.pixels == b.pixels);
            ASSERT_EQ(a.cells.size(), b.cells.size());
            for (std::size_t i = 0; i < a.cells.size(); ++i)
                ASSERT_TRUE(a.cells[i].x == b.cells[i].x && a.cells[i].y == b.cells[i].y &&
                            a.cells[i].cell.ch == b.cells[i].cell.ch &&
                            a.cells[i].cell.fg == b.cells[i].cell.fg &&
                            a.cells[i].cell.bg == b.cells[i].cell.bg);
        }
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool chance(int n) { return pick(1, n) == 1; }

private:
    std::array<Surface*, 2> both() { return {&read_, &unread_}; }
    // Mostly on the surface or a little off it, now and then far off it.
    int coord(int side) {
        if (chance(40)) return pick(0, 1) ? pick(-2000000000, -20000) : pick(20000, 2000000000);
        return pick(-60, side + 60);
    }
    Image randomImage() {
        Image image;
        image.width = pick(1, 150);
        image.height = pick(1, 120);
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        for (auto& p : image.pixels) p = static_cast<std::uint8_t>(pick(0, 255));
        for (int k = pick(0, 3); k > 0; --k)
            image.cells.push_back(ImageCell{pick(0, image.width - 1), pick(0, image.height - 1),
                                            Cell{static_cast<std::uint8_t>(pick(0, 255)),
                                                 static_cast<std::uint8_t>(pick(0, 15)),
                                                 static_cast<std::uint8_t>(pick(0, 15))}});
        return image;
    }

    std::mt19937 random_;
    Surface read_, unread_;
};
}  // namespace

TEST(Surface, PixelsDrawnWhenFirstReadAreThoseDrawnAtOnce) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TwinSurfaces twins(seed);
        for (int i = 0; i < 3000; ++i) {
            twins.step(true);
            if (i % 16 == 0) twins.compareState();
            // Now and then every pixel is compared (and so laid); a new size, or a fill of
            // the whole surface, leaves them unlaid again.
            if (twins.chance(600)) {
                twins.compareImages();
                twins.resize();
            }
            if (::testing::Test::HasFatalFailure()) return;
        }
        twins.compareState();
        twins.compareImages();
        if (::testing::Test::HasFatalFailure()) return;
    }
}

// Calls without any read in between, far more than the surface keeps: past that it draws them,
// and from then on it draws straight into its pixels.
TEST(Surface, ManyCallsBeforeTheFirstReadReadBackAlike) {
    TwinSurfaces twins(99);
    // First calls that each keep little (more of them than are kept), then puts as well, which
    // keep whole images (more bytes than are kept).
    for (const bool puts : {false, true}) {
        for (int i = 0; i < 9000; ++i) {
            twins.step(false, puts);
            if (i % 64 == 0) twins.compareState();
            if (::testing::Test::HasFatalFailure()) return;
        }
        twins.compareState();
        twins.compareImages();
        if (::testing::Test::HasFatalFailure()) return;
        twins.resize();
    }
}
