// The program window's surface: xpixels x ypixels pixels, each a palette index (0 to 15),
// with the drawing primitives of the windowing library and, for each of the 80 x 25 cells,
// the character and colours last written there (the cell shadow), so that the screen reads
// back as text.
//
// Every public call takes the surface's lock, so the worker thread may draw while the window
// thread copies the pixels for display; hold lock() around a sequence that must look atomic.
// Coordinates are pixels, (0, 0) top left; drawing outside the surface is clipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::window {

class ScreenFont;

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

struct Point {
    int x = 0, y = 0;
};

// How put image combines the stored pixels with the surface's.
enum class PutAction { Copy = 0, And = 1, Or = 2, Xor = 3 };

// What the shadow holds for one cell: OEM 850 character and colour indexes.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 0;
    std::uint8_t bg = 7;
};

// A cell of the shadow carried by an image: its centre pixel relative to the image's corner.
struct ImageCell {
    int x = 0, y = 0;
    Cell cell;
};

// A saved rectangle of the surface: width x height palette indexes, row by row, and the
// cells whose centre lies inside it (put back with the pixels by a copying put).
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<ImageCell> cells;
};

// Pixel rectangle of a cell range, inclusive corners.
struct CellRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The memory of a surface's pixels: one anonymous mapping of its own, kept while the surface is
// resized within it. A large one lies on whole huge pages where the system has them, so that its
// memory comes in one fault and goes in one piece.
class PixelMemory {
public:
    PixelMemory() = default;
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    ~PixelMemory();

    // n pixels, every one of them `colour`.
    void lay(std::size_t n, std::uint8_t colour);
    std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::uint8_t& operator[](std::size_t i) const { return data_[i]; }

private:
    void unmap();

    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0, mapped_ = 0;
    bool inVector_ = false;
    std::vector<std::uint8_t> vector_;
};

class Surface {
public:
    explicit Surface(int xpixels = 640, int ypixels = 350);

    // Changes the size (clamped to 1..4096), clears pixels to `colour` and the shadow, and
    // lays the cell grid over the whole surface again.
    void resize(int xpixels, int ypixels, int colour = 7);
    int width() const;
    int height() const;

    std::recursive_mutex& lock() const { return mutex_; }
    // Counts every change of pixels; front ends compare it to know when to redraw.
    std::uint64_t generation() const;

    // --- Cell grid -------------------------------------------------------------------------
    // The mask area: first pixel (originX, originY), width x height pixels (the settings' x
    // and y). The grid divides it into 80 x 25 cells by the screen-grid rules.
    void setCellArea(int originX, int originY, int width, int height);
    int cellWidth() const;   // area width / 80
    int cellHeight() const;  // area height / 25
    // Pixels of `ncols` cells from (row, col), 1-based: the screen-grid conversion.
    CellRect cellRect(int row, int col, int ncols = 1) const;
    // The cell (1-based) that holds pixel (x, y); false when outside the grid.
    bool cellAt(int x, int y, int& row, int& col) const;

    // --- Drawing state ---------------------------------------------------------------------
    int setColour(int colour);  // drawing colour of lines, arcs, ellipses; returns the previous
    int colour() const;
    std::uint16_t setLineStyle(
        std::uint16_t mask);  // 16-bit style mask of lines; returns the previous
    std::uint16_t lineStyle() const;
    int setTextColour(int colour);  // returns the previous
    int textColour() const;
    int setTextBackground(
        int colour);  // -1: text is drawn without background; returns the previous
    int textBackground() const;

    // --- Primitives ------------------------------------------------------------------------
    // Fills the rectangle between the two corners (either order, inclusive) with `colour`;
    // every cell whose centre it covers becomes a blank in that background colour.
    void fillRect(int x1, int y1, int x2, int y2, int colour);
    Point moveTo(int x, int y);  // returns the previous pen position
    Point position() const;
    void lineTo(int x, int y);  // from the pen, in the drawing colour and line style; the pen moves
    void line(int x1, int y1, int x2, int y2);  // moveTo + lineTo
    // Ellipse in the bounding box (x1, y1)-(x2, y2): outline in the drawing colour, or filled.
    void ellipse(int x1, int y1, int x2, int y2, bool filled);
    // Arc of the ellipse in the bounding box, counter-clockwise from the ray towards (xs, ys)
    // to the ray towards (xe, ye) (screen orientation: y grows downward).
    void arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye);
    // Fills the polygon (even-odd rule, edges included) in the drawing colour.
    void fillPolygon(const std::vector<Point>& points);
    // Outline of the polygon through the points and back to the first, with the line style.
    void polygon(const std::vector<Point>& points);
    void setPixel(int x, int y, int colour);
    int getPixel(int x, int y) const;  // palette index, or -1 outside the surface

    // Text in the screen font, top-left corner at pixel (x, y), one cell width a character,
    // in the text colour on the text background (or transparent). `oem` holds OEM 850 bytes.
    // Records each character in the shadow of the cell that holds the glyph's centre.
    void outText(int x, int y, std::string_view oem);
    // Text of the cell grid: (x, y) is where the mask engine writes a cell's text, cellOffset
    // pixels below the cell's top (one more for the text of a pressed button). The glyphs are
    // drawn from the top of the cell that the position lies in, at most one pixel lower, so that
    // every glyph stays whole inside its cell whatever offset the screen class asks for.
    void outCellText(int x, int y, std::string_view oem, int cellOffset);
    // Writes text into the shadow only (no pixels): row and col 1-based.
    void setShadowText(int row, int col, std::string_view oem, int fg, int bg);

    // --- Images ----------------------------------------------------------------------------
    // Bytes an image of the rectangle takes (header of the 8-bit bitmap image included).
    std::size_t imageSize(int x1, int y1, int x2, int y2) const;
    // Copies the rectangle (inclusive corners, either order); pixels outside the surface read 0.
    Image getImage(int x1, int y1, int x2, int y2) const;
    // Puts the image with its top-left corner at (x, y), combined by `action`.
    void putImage(int x, int y, const Image& image, PutAction action = PutAction::Copy);

    // --- Reading back ----------------------------------------------------------------------
    Cell cell(int row, int col) const;  // 1-based; a blank cell outside the grid
    // The 25 lines of the shadow as UTF-8 (80 characters each, trailing blanks kept).
    std::vector<std::string> screenText() const;
    // A copy of the pixel indexes, row by row (width x height).
    std::vector<std::uint8_t> pixels() const;
    // The pixels changed since the last call (since the surface was made, the first time): the
    // smallest rectangle that holds every change, inclusive corners, and its pixel indexes row
    // by row; false when nothing changed. A front end that shows the surface converts only these
    // for display, so that a tick of the clock costs the clock's cells and not the window.
    bool takeChanges(CellRect& rect, std::vector<std::uint8_t>& changed);
    // Pixels handed out by takeChanges so far: what the front end had to convert.
    std::uint64_t changedPixelsTaken() const;
    // Writes the surface as a PNG file of its size; false when it cannot be written.
    bool writePng(const std::filesystem::path& file) const;

private:
    // A drawing call made while the pixels are not laid: what it draws and every piece of
    // drawing state it draws with, taken at the call.
    struct Drawn {
        enum Kind : std::uint8_t { Fill, Line, Ellipse, Arc, Polygon, Pixel, Text, Put };
        Drawn(Kind kind, int colour, std::initializer_list<int> coordinates);
        Kind kind = Fill;
        bool filled = false;
        std::uint16_t style = 0xFFFF;
        int styleBit = 0;
        int colour = 0, background = -1;
        int a[8] = {};
        // The call's text, points or image pixels among the kept bytes, and its font.
        std::uint32_t at = 0, size = 0, font = 0;
    };

    void layPixels() const;
    // Adds the rectangle (inclusive corners, either order; clipped to the surface) to the
    // pixels changed since the last takeChanges.
    void touch(long long x1, long long y1, long long x2, long long y2);
    // Keeps a drawing call for the pixels not yet laid; too many kept calls lay them.
    void keep(Drawn call, const void* data = nullptr, std::size_t size = 0);
    void replay(const Drawn& call) const;
    void dropKept() const;
    // The painters write pixels only (laid ones); the calls above them keep the rest.
    void plot(int x, int y, int colour) const;
    void paintFill(int x1, int y1, int x2, int y2, int colour) const;
    void paintLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style,
                   int& bitAt) const;
    void paintEllipse(int x1, int y1, int x2, int y2, bool filled, int colour) const;
    void paintArc(const int (&a)[8], int colour) const;
    void paintPolygon(const std::vector<Point>& points, int colour) const;
    void paintText(int x, int y, std::string_view oem, const ScreenFont& f, int fg,
                   int background) const;
    void paintImage(int x, int y, int width, int height, const std::uint8_t* pixels,
                    PutAction action) const;
    void drawLine(int x1, int y1, int x2, int y2);
    void shadowPut(int row, int col, Cell c);
    std::shared_ptr<const ScreenFont> font() const;
    // The screen-grid conversion itself, and the bounds of every single cell it gives, worked
    // out once whenever the grid is laid.
    CellRect gridRect(int row, int col, int ncols) const;
    void layGrid();
    bool cellAtGrid(int x, int y, int& row, int& col) const;

    mutable std::recursive_mutex mutex_;
    int width_ = 0, height_ = 0;
    // width_ x height_ palette indexes once laid; until then every pixel is clearColour_.
    mutable PixelMemory pixels_;
    mutable bool pixelsLaid_ = false;
    // The drawing calls made since the surface was last cleared, while its pixels are not laid:
    // laying them replays these in order.
    mutable std::vector<Drawn> kept_;
    mutable std::vector<std::uint8_t> keptData_;
    mutable std::vector<std::shared_ptr<const ScreenFont>> keptFonts_;
    std::uint8_t clearColour_ = 7;
    std::uint64_t generation_ = 0;
    // The rectangle of the pixels changed since the last takeChanges (empty: x2 < x1).
    int changedX1_ = 0, changedY1_ = 0, changedX2_ = -1, changedY2_ = -1;
    std::uint64_t changedPixelsTaken_ = 0;
    int areaX_ = 0, areaY_ = 0, areaW_ = 0, areaH_ = 0;
    int colour_ = 15, textColour_ = 0, textBackground_ = -1;
    std::uint16_t lineStyle_ = 0xFFFF;
    int styleBit_ = 0;
    Point pen_;
    Cell shadow_[kRows][kColumns];
    // Of cell (row, col): x1 and x2 by column, y1 and y2 by row (index 0 unused).
    int cellX1_[kColumns + 1] = {}, cellX2_[kColumns + 1] = {};
    int cellY1_[kRows + 1] = {}, cellY2_[kRows + 1] = {};
    mutable std::shared_ptr<const ScreenFont> font_;
};

}  // namespace korvane::window
