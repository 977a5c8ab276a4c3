// The surface: a pixel buffer of palette indexes with the windowing library's primitives, the
// cell grid laid over it and the shadow of the characters written into the cells.
#include "platform/window/surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>

#include "platform/window/palette.h"
#include "platform/window/png_writer.h"
#include "platform/window/screen_font.h"
#include "runtime/codepage.h"

namespace korvane::window {

namespace {
constexpr int kMaxSide = 4096;
// Header of an 8-bit bitmap image: file header, information header and 256 palette entries.
constexpr std::size_t kImageHeader = 14 + 40 + 256 * 4;
constexpr double kPi = 3.14159265358979323846;

int clampSide(int v) { return std::clamp(v, 1, kMaxSide); }

// Coordinates this far outside any surface are clipped before a primitive steps through them, so
// that no primitive loops over (or overflows on) a range far larger than the surface.
constexpr long long kFar = 4LL * kMaxSide;

// A coordinate as an int within [-kFar, kFar].
int nearInt(double v) { return static_cast<int>(std::clamp(v, double(-kFar), double(kFar))); }

// Liang-Barsky: clips the segment to the box [lo, hi] on both axes; false when nothing is left.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double xlo, double ylo, double xhi,
                 double yhi) {
    double t0 = 0.0, t1 = 1.0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xlo, xhi - x1, y1 - ylo, yhi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}
std::uint8_t colourByte(int c) { return static_cast<std::uint8_t>(c & 15); }

// Eight pixels as they lie in memory (least significant byte first): byte i is 0xFF where bit
// i of `bits` is set.
constexpr bool kBytesLowFirst = std::endian::native == std::endian::little;
struct ByteMasks {
    std::uint64_t of[256];
    constexpr ByteMasks() : of() {
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i)
                if ((b >> i) & 1) of[b] |= std::uint64_t{0xFF} << (8 * i);
    }
};
constexpr ByteMasks kByteMasks;
std::uint64_t byteMask(std::uint64_t bits) { return kByteMasks.of[bits]; }

// One glyph row at `out` from its mask, `Width` pixels (0: `width` pixels, at most 64): eight
// pixels a step, the byte mask of eight bits picking the text colour or the background (or the
// pixel as it was), then four, then one by one.
template <int Width>
void glyphRow(std::uint8_t* out, std::uint64_t bits, int width, bool opaque, std::uint8_t fg,
              std::uint8_t bg, std::uint64_t fg8, std::uint64_t bg8) {
    const int cw = Width ? Width : width;
    int px = 0;
    for (; kBytesLowFirst && px + 8 <= cw; px += 8) {
        const std::uint64_t mask = byteMask((bits >> px) & 0xFFu);
        std::uint64_t under = bg8;
        if (!opaque) std::memcpy(&under, out + px, 8);
        const std::uint64_t v = (mask & fg8) | (~mask & under);
        std::memcpy(out + px, &v, 8);
    }
    if (kBytesLowFirst && px + 4 <= cw) {
        const auto mask = static_cast<std::uint32_t>(byteMask((bits >> px) & 0xFu));
        std::uint32_t under = static_cast<std::uint32_t>(bg8);
        if (!opaque) std::memcpy(&under, out + px, 4);
        const std::uint32_t v = (mask & static_cast<std::uint32_t>(fg8)) | (~mask & under);
        std::memcpy(out + px, &v, 4);
        px += 4;
    }
    for (; px < cw; ++px)
        if ((bits >> px) & 1u)
            out[px] = fg;
        else if (opaque)
            out[px] = bg;
}
}  // namespace

// --- Pixel memory ---------------------------------------------------------------------------

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From this size on the pixels lie on huge pages: a 960 x 750 screen takes one.
constexpr std::size_t kHugeFrom = kHugePage / 4;

// Under the address checker the pixels lie in a vector from the start, so that it sees every
// write beyond them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCheckedMemory = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCheckedMemory = true;
#else
constexpr bool kCheckedMemory = false;
#endif
#else
constexpr bool kCheckedMemory = false;
#endif

std::size_t pageSize() {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}
std::size_t roundUp(std::size_t n, std::size_t unit) { return (n + unit - 1) / unit * unit; }
}  // namespace

namespace {
// The whole pages of [at, at + n) are all written next: the system makes them in one call (one
// huge page, or each small one) instead of one fault a page.
void populate(const void* at, std::size_t n) {
#ifdef MADV_POPULATE_WRITE
    const auto from = roundUp(reinterpret_cast<std::uintptr_t>(at), pageSize());
    const auto to = (reinterpret_cast<std::uintptr_t>(at) + n) / pageSize() * pageSize();
    if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
    (void)at;
    (void)n;
#endif
}
}  // namespace

PixelMemory::~PixelMemory() { unmap(); }

void PixelMemory::unmap() {
    if (mapped_ > 0) ::munmap(data_, mapped_);
    data_ = nullptr;
    mapped_ = 0;
    size_ = 0;
}

void PixelMemory::lay(std::size_t n, std::uint8_t colour) {
    if (kCheckedMemory) inVector_ = true;
    if (inVector_) {
        if (vector_.capacity() < n) {
            vector_ = std::vector<std::uint8_t>();
            vector_.reserve(n);
            populate(vector_.data(), n);
        }
        vector_.assign(n, colour);
        data_ = vector_.data();
        size_ = n;
        return;
    }
    const bool huge = n >= kHugeFrom;
    const std::size_t length = roundUp(std::max<std::size_t>(n, 1), huge ? kHugePage : pageSize());
    if (mapped_ < length) {
        unmap();
        // A huge-page mapping starts on a huge page: a whole one more is asked for and the
        // parts before and after the aligned length are given back.
        const std::size_t asked = huge ? length + kHugePage : length;
        void* m = ::mmap(nullptr, asked, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) throw std::bad_alloc();
        auto* first = static_cast<std::uint8_t*>(m);
        if (huge) {
            auto* aligned = reinterpret_cast<std::uint8_t*>(
                roundUp(reinterpret_cast<std::uintptr_t>(first), kHugePage));
            if (aligned > first) ::munmap(first, static_cast<std::size_t>(aligned - first));
            const std::size_t after = asked - static_cast<std::size_t>(aligned - first) - length;
            if (after > 0) ::munmap(aligned + length, after);
            first = aligned;
#ifdef MADV_HUGEPAGE
            // Where the system has no huge pages this changes nothing.
            ::madvise(first, length, MADV_HUGEPAGE);
#endif
        }
        data_ = first;
        mapped_ = length;
        populate(data_, roundUp(n, pageSize()));
    }
    std::memset(data_, colour, n);
    size_ = n;
}

Surface::Surface(int xpixels, int ypixels) { resize(xpixels, ypixels); }

void Surface::resize(int xpixels, int ypixels, int colour) {
    std::lock_guard lock(mutex_);
    width_ = clampSide(xpixels);
    height_ = clampSide(ypixels);
    // The pixels are laid when they are first drawn or read: a surface resized again before
    // that (as a window is while it takes its screen class) never fills pixels it drops.
    clearColour_ = colourByte(colour);
    pixelsLaid_ = false;
    dropKept();
    areaX_ = 0;
    areaY_ = 0;
    areaW_ = width_;
    areaH_ = height_;
    layGrid();
    for (auto& row : shadow_)
        for (auto& c : row) c = Cell{' ', 0, colourByte(colour)};
    font_.reset();
    pen_ = {};
    changedX2_ = changedY2_ = -1;
    touch(0, 0, width_ - 1, height_ - 1);
    ++generation_;
}

int Surface::width() const {
    std::lock_guard lock(mutex_);
    return width_;
}

int Surface::height() const {
    std::lock_guard lock(mutex_);
    return height_;
}

std::uint64_t Surface::generation() const {
    std::lock_guard lock(mutex_);
    return generation_;
}

// --- Cell grid ------------------------------------------------------------------------------

void Surface::setCellArea(int originX, int originY, int width, int height) {
    std::lock_guard lock(mutex_);
    areaX_ = originX;
    areaY_ = originY;
    areaW_ = std::max(kColumns, width);
    areaH_ = std::max(kRows, height);
    layGrid();
    font_.reset();
}

int Surface::cellWidth() const {
    std::lock_guard lock(mutex_);
    return areaW_ / kColumns;
}

int Surface::cellHeight() const {
    std::lock_guard lock(mutex_);
    return areaH_ / kRows;
}

CellRect Surface::cellRect(int row, int col, int ncols) const {
    std::lock_guard lock(mutex_);
    if (ncols == 1 && row >= 1 && row <= kRows && col >= 1 && col <= kColumns)
        return CellRect{cellX1_[col], cellY1_[row], cellX2_[col], cellY2_[row]};
    return gridRect(row, col, ncols);
}

CellRect Surface::gridRect(int row, int col, int ncols) const {
    // The screen-grid conversion: divisions of the cell offsets in 32-bit floating point.
    const float w = static_cast<float>(areaW_), h = static_cast<float>(areaH_);
    const float xoff = w * static_cast<float>(col - 1) / 80.0f;
    const float yoff = h * static_cast<float>(row - 1) / static_cast<float>(kRows);
    CellRect r;
    r.x1 = static_cast<int>(static_cast<float>(areaX_) + xoff);
    r.x2 = static_cast<int>(static_cast<float>(areaX_) + static_cast<float>(areaW_ * ncols / 80) +
                            xoff - 1.0f);
    r.y1 = static_cast<int>(static_cast<float>(areaY_) + yoff);
    r.y2 = static_cast<int>(static_cast<float>(areaY_) + static_cast<float>(areaH_ / kRows) + yoff -
                            1.0f);
    return r;
}

void Surface::layGrid() {
    // x1 and x2 of a cell depend on its column only, y1 and y2 on its row only.
    for (int c = 1; c <= kColumns; ++c) {
        const CellRect r = gridRect(1, c, 1);
        cellX1_[c] = r.x1;
        cellX2_[c] = r.x2;
    }
    for (int row = 1; row <= kRows; ++row) {
        const CellRect r = gridRect(row, 1, 1);
        cellY1_[row] = r.y1;
        cellY2_[row] = r.y2;
    }
}

bool Surface::cellAt(int x, int y, int& row, int& col) const {
    std::lock_guard lock(mutex_);
    return cellAtGrid(x, y, row, col);
}

bool Surface::cellAtGrid(int x, int y, int& row, int& col) const {
    if (x < areaX_ || y < areaY_ || x >= areaX_ + areaW_ || y >= areaY_ + areaH_) return false;
    int c = (x - areaX_) * kColumns / areaW_ + 1;
    int r = (y - areaY_) * kRows / areaH_ + 1;
    // The grid's float rounding can put a boundary one pixel off the integer estimate.
    while (c > 1 && cellX1_[c] > x) --c;
    while (c < kColumns && cellX1_[c + 1] <= x) ++c;
    while (r > 1 && cellY1_[r] > y) --r;
    while (r < kRows && cellY1_[r + 1] <= y) ++r;
    row = r;
    col = c;
    return true;
}

// --- Drawing state --------------------------------------------------------------------------

int Surface::setColour(int colour) {
    std::lock_guard lock(mutex_);
    return std::exchange(colour_, colour & 15);
}
int Surface::colour() const {
    std::lock_guard lock(mutex_);
    return colour_;
}
std::uint16_t Surface::setLineStyle(std::uint16_t mask) {
    std::lock_guard lock(mutex_);
    styleBit_ = 0;
    return std::exchange(lineStyle_, mask);
}
std::uint16_t Surface::lineStyle() const {
    std::lock_guard lock(mutex_);
    return lineStyle_;
}
int Surface::setTextColour(int colour) {
    std::lock_guard lock(mutex_);
    return std::exchange(textColour_, colour & 15);
}
int Surface::textColour() const {
    std::lock_guard lock(mutex_);
    return textColour_;
}
int Surface::setTextBackground(int colour) {
    std::lock_guard lock(mutex_);
    return std::exchange(textBackground_, colour < 0 ? -1 : (colour & 15));
}
int Surface::textBackground() const {
    std::lock_guard lock(mutex_);
    return textBackground_;
}

// --- Primitives -----------------------------------------------------------------------------

namespace {
// Kept drawing calls at most, and bytes of their texts, points and images: beyond either, the
// pixels are laid and drawn into directly.
constexpr std::size_t kMaxKept = 4096;
constexpr std::size_t kMaxKeptBytes = std::size_t{1} << 20;

// A line with an end far outside the surface, clipped to a box around it; false when nothing of
// it comes near the surface.
bool clipFarLine(int& x1, int& y1, int& x2, int& y2, int width, int height) {
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!clipSegment(ax, ay, bx, by, -1.0, -1.0, width, height)) return false;
    x1 = nearInt(std::lround(ax)), y1 = nearInt(std::lround(ay));
    x2 = nearInt(std::lround(bx)), y2 = nearInt(std::lround(by));
    return true;
}
inline bool nearLine(int& x1, int& y1, int& x2, int& y2, int width, int height) {
    auto far = [](int v) { return v < -kFar || v > kFar; };
    return !(far(x1) || far(y1) || far(x2) || far(y2)) ||
           clipFarLine(x1, y1, x2, y2, width, height);
}
}  // namespace

Surface::Drawn::Drawn(Kind k, int c, std::initializer_list<int> coordinates) : kind(k), colour(c) {
    std::copy(coordinates.begin(), coordinates.end(), a);
}

void Surface::layPixels() const {
    if (pixelsLaid_) return;
    pixels_.lay(static_cast<std::size_t>(width_) * height_, clearColour_);
    pixelsLaid_ = true;
    for (const Drawn& call : kept_) replay(call);
    dropKept();
}

void Surface::dropKept() const {
    kept_ = {};
    keptData_ = {};
    keptFonts_ = {};
}

void Surface::keep(Drawn call, const void* data, std::size_t size) {
    if (kept_.empty()) kept_.reserve(256);
    call.at = static_cast<std::uint32_t>(keptData_.size());
    call.size = static_cast<std::uint32_t>(size);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    keptData_.insert(keptData_.end(), bytes, bytes + size);
    kept_.push_back(call);
    if (kept_.size() > kMaxKept || keptData_.size() > kMaxKeptBytes) layPixels();
}

void Surface::replay(const Drawn& call) const {
    const auto& a = call.a;
    const std::uint8_t* data = keptData_.data() + call.at;
    switch (call.kind) {
        case Drawn::Fill: paintFill(a[0], a[1], a[2], a[3], call.colour); break;
        case Drawn::Line: {
            int bit = call.styleBit;
            paintLine(a[0], a[1], a[2], a[3], call.colour, call.style, bit);
            break;
        }
        case Drawn::Ellipse:
            paintEllipse(a[0], a[1], a[2], a[3], call.filled, call.colour);
            break;
        case Drawn::Arc: paintArc(a, call.colour); break;
        case Drawn::Polygon: {
            std::vector<Point> points(call.size / sizeof(Point));
            std::memcpy(points.data(), data, call.size);
            paintPolygon(points, call.colour);
            break;
        }
        case Drawn::Pixel: plot(a[0], a[1], call.colour); break;
        case Drawn::Text:
            paintText(a[0], a[1], {reinterpret_cast<const char*>(data), call.size},
                      *keptFonts_[call.font], call.colour, call.background);
            break;
        case Drawn::Put: paintImage(a[0], a[1], a[2], a[3], data, PutAction::Copy); break;
    }
}

void Surface::plot(int x, int y, int colour) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colourByte(colour);
}

void Surface::paintLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t style,
                        int& bitAt) const {
    // An end far outside the surface: the line is first clipped to a box around the surface.
    if (!nearLine(x1, y1, x2, y2, width_, height_)) return;
    int styleBit = bitAt;
    const std::uint8_t c = colourByte(colour);
    // A level or plumb line on the surface: its pixels one after the other, as Bresenham
    // steps through them.
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < width_ && y < height_; };
    if ((x1 == x2 || y1 == y2) && on(x1, y1) && on(x2, y2)) {
        const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1;
        const std::ptrdiff_t step = y1 == y2 ? (x1 < x2 ? 1 : -1) : (y1 < y2 ? width_ : -width_);
        std::ptrdiff_t at = static_cast<std::ptrdiff_t>(y1) * width_ + x1;
        if (style == 0xFFFF) {
            for (int i = 0; i < n; ++i, at += step) pixels_[static_cast<std::size_t>(at)] = c;
            styleBit = (styleBit + n) & 15;
        } else {
            for (int i = 0; i < n; ++i, at += step) {
                if ((style >> (15 - styleBit)) & 1) pixels_[static_cast<std::size_t>(at)] = c;
                styleBit = (styleBit + 1) & 15;
            }
        }
        bitAt = styleBit;
        return;
    }
    // Bresenham, both end points included. The style mask is read from its top bit on, one
    // bit a pixel, and continues over the lines drawn one after the other from the pen.
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if ((style >> (15 - styleBit)) & 1) plot(x1, y1, c);
        styleBit = (styleBit + 1) & 15;
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
    bitAt = styleBit;
}

void Surface::drawLine(int x1, int y1, int x2, int y2) {
    if (pixelsLaid_) {
        paintLine(x1, y1, x2, y2, colour_, lineStyle_, styleBit_);
    } else {
        Drawn call(Drawn::Line, colour_, {x1, y1, x2, y2});
        call.style = lineStyle_;
        call.styleBit = styleBit_;
        // The style bit goes on as the line would take it: one bit for each of its pixels,
        // which Bresenham makes one a step along the longer side.
        if (nearLine(x1, y1, x2, y2, width_, height_))
            styleBit_ = (styleBit_ + std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1) & 15;
        keep(call);
    }
    touch(x1, y1, x2, y2);
    ++generation_;
}

void Surface::paintFill(int x1, int y1, int x2, int y2, int colour) const {
    for (int y = y1; x1 <= x2 && y <= y2; ++y)
        std::fill(pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x1,
                  pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x2 + 1,
                  colourByte(colour));
}

void Surface::fillRect(int x1, int y1, int x2, int y2, int colour) {
    std::lock_guard lock(mutex_);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const int fx1 = std::max(0, x1), fx2 = std::min(width_ - 1, x2);
    const int fy1 = std::max(0, y1), fy2 = std::min(height_ - 1, y2);
    // A fill of the whole surface before its pixels are laid gives them their colour when
    // they are (and covers every call kept before it): they are written once, not cleared and
    // then filled. A rectangle outside the surface (or of negative size) fills no pixel.
    if (!pixelsLaid_ && fx1 == 0 && fy1 == 0 && fx2 == width_ - 1 && fy2 == height_ - 1) {
        clearColour_ = colourByte(colour);
        dropKept();
    } else if (pixelsLaid_) {
        paintFill(fx1, fy1, fx2, fy2, colour);
    } else if (fx1 <= fx2 && fy1 <= fy2) {
        keep(Drawn(Drawn::Fill, colour, {fx1, fy1, fx2, fy2}));
    }
    if (fx1 <= fx2 && fy1 <= fy2) touch(fx1, fy1, fx2, fy2);
    // Cells whose centre the fill covers become blanks on the fill colour.
    for (int r = 1; r <= kRows; ++r) {
        const int cy = (cellY1_[r] + cellY2_[r]) / 2;
        if (cy < y1 || cy > y2) continue;
        for (int c = 1; c <= kColumns; ++c) {
            const int cx = (cellX1_[c] + cellX2_[c]) / 2;
            if (cx >= x1 && cx <= x2)
                shadowPut(r, c, Cell{' ', shadow_[r - 1][c - 1].fg, colourByte(colour)});
        }
    }
    ++generation_;
}

Point Surface::moveTo(int x, int y) {
    std::lock_guard lock(mutex_);
    styleBit_ = 0;
    return std::exchange(pen_, Point{x, y});
}

Point Surface::position() const {
    std::lock_guard lock(mutex_);
    return pen_;
}

void Surface::lineTo(int x, int y) {
    std::lock_guard lock(mutex_);
    drawLine(pen_.x, pen_.y, x, y);
    pen_ = {x, y};
}

void Surface::line(int x1, int y1, int x2, int y2) {
    std::lock_guard lock(mutex_);
    moveTo(x1, y1);
    lineTo(x2, y2);
}

namespace {
// The outline pixels of the ellipse in a bounding box: for every row its two ends and for
// every column its two ends, so that the outline has no gaps on flat or steep parts.
template <typename Visit>
void ellipseOutline(int x1, int y1, int x2, int y2, int width, int height, Visit visit) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const double cx = (double(x1) + x2) / 2.0, cy = (double(y1) + y2) / 2.0;
    const double a = (double(x2) - x1) / 2.0, b = (double(y2) - y1) / 2.0;
    // Only the rows and columns of the surface are stepped through.
    const int ylo = std::max(y1, -1), yhi = std::min(y2, height);
    const int xlo = std::max(x1, -1), xhi = std::min(x2, width);
    if (a <= 0 || b <= 0) {
        for (int y = ylo; y <= yhi; ++y)
            for (int x = xlo; x <= xhi; ++x) visit(x, y);
        return;
    }
    for (int y = ylo; y <= yhi; ++y) {
        const double t = (y - cy) / b;
        const double dx = a * std::sqrt(std::max(0.0, 1.0 - t * t));
        visit(nearInt(std::round(cx - dx)), y);
        visit(nearInt(std::round(cx + dx)), y);
    }
    for (int x = xlo; x <= xhi; ++x) {
        const double t = (x - cx) / a;
        const double dy = b * std::sqrt(std::max(0.0, 1.0 - t * t));
        visit(x, nearInt(std::round(cy - dy)));
        visit(x, nearInt(std::round(cy + dy)));
    }
}
}  // namespace

void Surface::paintEllipse(int x1, int y1, int x2, int y2, bool filled, int colour) const {
    if (filled) {
        int fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
        if (fx1 > fx2) std::swap(fx1, fx2);
        if (fy1 > fy2) std::swap(fy1, fy2);
        const double cx = (double(fx1) + fx2) / 2.0, cy = (double(fy1) + fy2) / 2.0;
        const double a = (double(fx2) - fx1) / 2.0, b = (double(fy2) - fy1) / 2.0;
        for (int y = std::max(fy1, 0); y <= std::min(fy2, height_ - 1); ++y) {
            const double t = b > 0 ? (y - cy) / b : 0.0;
            const double dx = a * std::sqrt(std::max(0.0, 1.0 - t * t));
            const int xa = std::max(nearInt(std::round(cx - dx)), 0);
            const int xb = std::min(nearInt(std::round(cx + dx)), width_ - 1);
            for (int x = xa; x <= xb; ++x) plot(x, y, colour);
        }
    }
    ellipseOutline(x1, y1, x2, y2, width_, height_, [&](int x, int y) { plot(x, y, colour); });
}

void Surface::ellipse(int x1, int y1, int x2, int y2, bool filled) {
    std::lock_guard lock(mutex_);
    if (pixelsLaid_)
        paintEllipse(x1, y1, x2, y2, filled, colour_);
    else {
        Drawn call(Drawn::Ellipse, colour_, {x1, y1, x2, y2});
        call.filled = filled;
        keep(call);
    }
    touch(x1, y1, x2, y2);
    ++generation_;
}

void Surface::paintArc(const int (&p)[8], int colour) const {
    const auto [x1, y1, x2, y2, xs, ys, xe, ye] = p;
    const double cx = (double(x1) + x2) / 2.0, cy = (double(y1) + y2) / 2.0;
    // Angles counter-clockwise as seen on the screen (y grows downward).
    auto angle = [&](double x, double y) {
        double t = std::atan2(-(y - cy), x - cx);
        return t < 0 ? t + 2 * kPi : t;
    };
    const double start = angle(xs, ys);
    double sweep = angle(xe, ye) - start;
    if (sweep <= 0) sweep += 2 * kPi;
    ellipseOutline(x1, y1, x2, y2, width_, height_, [&](int x, int y) {
        double d = angle(x, y) - start;
        if (d < 0) d += 2 * kPi;
        if (d <= sweep + 1e-9) plot(x, y, colour);
    });
}

void Surface::arc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
    std::lock_guard lock(mutex_);
    Drawn call(Drawn::Arc, colour_, {x1, y1, x2, y2, xs, ys, xe, ye});
    if (pixelsLaid_)
        paintArc(call.a, colour_);
    else
        keep(call);
    touch(x1, y1, x2, y2);
    ++generation_;
}

void Surface::paintPolygon(const std::vector<Point>& points, int colour) const {
    int ymin = points[0].y, ymax = points[0].y;
    for (const Point& p : points) {
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    ymin = std::max(ymin, 0);
    ymax = std::min(ymax, height_ - 1);
    std::vector<double> xs;
    const std::size_t n = points.size();
    for (int y = ymin; y <= ymax; ++y) {
        // Crossings of the pixel row's centre line with the edges (even-odd rule).
        const double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = points[i], b = points[(i + 1) % n];
            if (a.y == b.y) continue;
            const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (sy < lo || sy >= hi) continue;
            xs.push_back(a.x + (sy - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int xa = std::max(nearInt(std::ceil(xs[i] - 0.5)), 0);
            const int xb = std::min(nearInt(std::floor(xs[i + 1] - 0.5)), width_ - 1);
            for (int x = xa; x <= xb; ++x) plot(x, y, colour);
        }
    }
    // The edges belong to the polygon: solid, whatever the line style.
    for (std::size_t i = 0; i < n; ++i) {
        int bit = 0;
        paintLine(points[i].x, points[i].y, points[(i + 1) % n].x, points[(i + 1) % n].y, colour,
                  0xFFFF, bit);
    }
}

void Surface::fillPolygon(const std::vector<Point>& points) {
    std::lock_guard lock(mutex_);
    if (points.empty()) return;
    if (pixelsLaid_)
        paintPolygon(points, colour_);
    else {
        keep(Drawn(Drawn::Polygon, colour_, {}), points.data(), points.size() * sizeof(Point));
    }
    styleBit_ = 0;
    long long xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
    for (const Point& p : points) {
        xmin = std::min<long long>(xmin, p.x);
        xmax = std::max<long long>(xmax, p.x);
        ymin = std::min<long long>(ymin, p.y);
        ymax = std::max<long long>(ymax, p.y);
    }
    touch(xmin, ymin, xmax, ymax);
    // One change for each edge and one for the inside.
    generation_ += points.size() + 1;
}

void Surface::polygon(const std::vector<Point>& points) {
    std::lock_guard lock(mutex_);
    if (points.empty()) return;
    moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) lineTo(points[i].x, points[i].y);
    lineTo(points[0].x, points[0].y);
}

void Surface::setPixel(int x, int y, int colour) {
    std::lock_guard lock(mutex_);
    if (pixelsLaid_)
        plot(x, y, colour);
    else if (x >= 0 && y >= 0 && x < width_ && y < height_)
        keep(Drawn(Drawn::Pixel, colour, {x, y}));
    touch(x, y, x, y);
    ++generation_;
}

int Surface::getPixel(int x, int y) const {
    std::lock_guard lock(mutex_);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
    layPixels();
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

std::shared_ptr<const ScreenFont> Surface::font() const {
    if (!font_) font_ = ScreenFont::forCell(areaW_ / kColumns, areaH_ / kRows);
    return font_;
}

void Surface::paintText(int x, int y, std::string_view oem, const ScreenFont& f, int fgColour,
                        int background) const {
    const int cw = f.width(), ch = f.height();
    const std::uint8_t fg = colourByte(fgColour);
    const std::uint8_t bg = colourByte(background);
    const bool opaque = background >= 0;
    const std::uint64_t fg8 = fg * 0x0101010101010101ull, bg8 = bg * 0x0101010101010101ull;
    for (std::size_t i = 0; i < oem.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(oem[i]);
        // Characters wholly outside the surface draw nothing.
        const long long at = static_cast<long long>(x) + static_cast<long long>(i) * cw;
        if (at + cw <= 0 || at >= width_ || static_cast<long long>(y) + ch <= 0 || y >= height_)
            continue;
        const int gx = static_cast<int>(at);
        if (f.rowsFitAMask() && gx >= 0 && gx + cw <= width_ && y >= 0 && y + ch <= height_) {
            // The whole glyph lies on the surface: its rows straight from their masks, the
            // cell widths of the screen classes with their width known to the compiler.
            const std::uint64_t* rows = f.glyphRows(code);
            std::uint8_t* const out = &pixels_[static_cast<std::size_t>(y) * width_ +
                                               static_cast<std::size_t>(gx)];
            const auto draw = [&]<int W>() {
                for (int py = 0; py < ch; ++py)
                    glyphRow<W>(out + static_cast<std::size_t>(py) * width_, rows[py], cw, opaque,
                                fg, bg, fg8, bg8);
            };
            switch (cw) {
                case 8: draw.template operator()<8>(); break;
                case 10: draw.template operator()<10>(); break;
                case 12: draw.template operator()<12>(); break;
                default: draw.template operator()<0>(); break;
            }
        } else {
            for (int py = 0; py < ch; ++py)
                for (int px = 0; px < cw; ++px) {
                    if (f.pixel(code, px, py))
                        plot(gx + px, y + py, fgColour);
                    else if (opaque)
                        plot(gx + px, y + py, background);
                }
        }
    }
}

void Surface::outText(int x, int y, std::string_view oem) {
    std::lock_guard lock(mutex_);
    auto f = font();
    const int cw = f->width(), ch = f->height();
    if (pixelsLaid_)
        paintText(x, y, oem, *f, textColour_, textBackground_);
    else {
        Drawn call(Drawn::Text, textColour_, {x, y});
        call.background = textBackground_;
        if (keptFonts_.empty() || keptFonts_.back() != f) keptFonts_.push_back(f);
        call.font = static_cast<std::uint32_t>(keptFonts_.size() - 1);
        keep(call, oem.data(), oem.size());
    }
    for (std::size_t i = 0; i < oem.size(); ++i) {
        const long long at = static_cast<long long>(x) + static_cast<long long>(i) * cw;
        if (at + cw <= 0 || at >= width_ || static_cast<long long>(y) + ch <= 0 || y >= height_)
            continue;
        const int gx = static_cast<int>(at);
        int row, col;
        if (cellAtGrid(gx + cw / 2, y + ch / 2, row, col)) {
            const Cell old = shadow_[row - 1][col - 1];
            shadowPut(row, col,
                      Cell{static_cast<std::uint8_t>(oem[i]), colourByte(textColour_),
                           textBackground_ >= 0 ? colourByte(textBackground_) : old.bg});
        }
    }
    if (!oem.empty())
        touch(x, y, static_cast<long long>(x) + static_cast<long long>(oem.size()) * cw - 1,
              static_cast<long long>(y) + ch - 1);
    ++generation_;
}

void Surface::outCellText(int x, int y, std::string_view oem, int cellOffset) {
    std::lock_guard lock(mutex_);
    const int ch = font()->height();
    int row = 0, col = 0;
    if (cellAtGrid(areaX_, y - cellOffset + ch / 2, row, col)) {
        const int top = cellY1_[row];
        y = top + std::clamp(y - cellOffset - top, 0, 1);
    }
    outText(x, y, oem);
}

void Surface::setShadowText(int row, int col, std::string_view oem, int fg, int bg) {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < oem.size(); ++i)
        shadowPut(row, col + static_cast<int>(i),
                  Cell{static_cast<std::uint8_t>(oem[i]), colourByte(fg), colourByte(bg)});
}

void Surface::shadowPut(int row, int col, Cell c) {
    if (row < 1 || row > kRows || col < 1 || col > kColumns) return;
    shadow_[row - 1][col - 1] = c;
}

// --- Images ---------------------------------------------------------------------------------

std::size_t Surface::imageSize(int x1, int y1, int x2, int y2) const {
    const std::size_t w = static_cast<std::size_t>(
        std::min<long long>(std::llabs(static_cast<long long>(x2) - x1) + 1, kMaxSide));
    const std::size_t h = static_cast<std::size_t>(
        std::min<long long>(std::llabs(static_cast<long long>(y2) - y1) + 1, kMaxSide));
    return kImageHeader + w * h;
}

Image Surface::getImage(int x1, int y1, int x2, int y2) const {
    std::lock_guard lock(mutex_);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Image image;
    image.width =
        static_cast<int>(std::min<long long>(static_cast<long long>(x2) - x1 + 1, kMaxSide));
    image.height =
        static_cast<int>(std::min<long long>(static_cast<long long>(y2) - y1 + 1, kMaxSide));
    layPixels();
    const bool whole = x1 == 0 && y1 == 0 && image.width == width_ && image.height == height_;
    if (whole)
        image.pixels.assign(pixels_.data(), pixels_.data() + pixels_.size());  // as they are
    else
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    // Row by row, the part of the row that lies on the surface (the rest stays 0).
    const long long from = std::max<long long>(x1, 0);
    const long long to = std::min<long long>(static_cast<long long>(x1) + image.width, width_);
    for (int y = 0; !whole && y < image.height && from < to; ++y) {
        const long long sy = static_cast<long long>(y1) + y;
        if (sy < 0 || sy >= height_) continue;
        std::memcpy(&image.pixels[static_cast<std::size_t>(y) * image.width +
                                  static_cast<std::size_t>(from - x1)],
                    &pixels_[static_cast<std::size_t>(sy) * width_ + static_cast<std::size_t>(from)],
                    static_cast<std::size_t>(to - from));
    }
    // The cells whose centre lies in the rectangle travel with the image.
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kColumns; ++c) {
            const int cx = (cellX1_[c] + cellX2_[c]) / 2, cy = (cellY1_[r] + cellY2_[r]) / 2;
            if (cx >= x1 && cx < static_cast<long long>(x1) + image.width && cy >= y1 &&
                cy < static_cast<long long>(y1) + image.height)
                image.cells.push_back(ImageCell{cx - x1, cy - y1, shadow_[r - 1][c - 1]});
        }
    return image;
}

void Surface::paintImage(int x, int y, int width, int height, const std::uint8_t* pixels,
                         PutAction action) const {
    // Row by row, the part of the image that lies on the surface.
    const long long from = std::max<long long>(x, 0);
    const long long to = std::min<long long>(static_cast<long long>(x) + width, width_);
    for (int iy = 0; iy < height && from < to; ++iy) {
        const long long sy = static_cast<long long>(y) + iy;
        if (sy < 0 || sy >= height_) continue;
        std::uint8_t* dst =
            &pixels_[static_cast<std::size_t>(sy) * width_ + static_cast<std::size_t>(from)];
        const std::uint8_t* src =
            pixels + static_cast<std::size_t>(iy) * width + static_cast<std::size_t>(from - x);
        const std::size_t n = static_cast<std::size_t>(to - from);
        switch (action) {
            case PutAction::Copy:
                for (std::size_t i = 0; i < n; ++i) dst[i] = src[i] & 15;
                break;
            case PutAction::And:
                for (std::size_t i = 0; i < n; ++i) dst[i] = dst[i] & (src[i] & 15);
                break;
            case PutAction::Or:
                for (std::size_t i = 0; i < n; ++i) dst[i] = dst[i] | (src[i] & 15);
                break;
            case PutAction::Xor:
                for (std::size_t i = 0; i < n; ++i) dst[i] = (dst[i] ^ (src[i] & 15)) & 15;
                break;
        }
    }
}

void Surface::putImage(int x, int y, const Image& image, PutAction action) {
    std::lock_guard lock(mutex_);
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height)
        return;
    // A combining put reads the pixels under it: they are laid first.
    if (action != PutAction::Copy) layPixels();
    if (pixelsLaid_)
        paintImage(x, y, image.width, image.height, image.pixels.data(), action);
    else
        keep(Drawn(Drawn::Put, 0, {x, y, image.width, image.height}), image.pixels.data(),
             static_cast<std::size_t>(image.width) * image.height);
    // A copied image brings its text back; combined images leave the text as it is.
    if (action == PutAction::Copy)
        for (const ImageCell& ic : image.cells) {
            int row, col;
            const long long cx = static_cast<long long>(x) + ic.x;
            const long long cy = static_cast<long long>(y) + ic.y;
            if (cx < 0 || cy < 0 || cx >= width_ || cy >= height_) continue;
            if (cellAtGrid(static_cast<int>(cx), static_cast<int>(cy), row, col))
                shadowPut(row, col, ic.cell);
        }
    touch(x, y, static_cast<long long>(x) + image.width - 1,
          static_cast<long long>(y) + image.height - 1);
    ++generation_;
}

// --- Reading back ---------------------------------------------------------------------------

Cell Surface::cell(int row, int col) const {
    std::lock_guard lock(mutex_);
    if (row < 1 || row > kRows || col < 1 || col > kColumns) return Cell{};
    return shadow_[row - 1][col - 1];
}

std::vector<std::string> Surface::screenText() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (int r = 0; r < kRows; ++r) {
        std::string line;
        for (int c = 0; c < kColumns; ++c)
            rt::append_utf8(line, rt::screen_glyph(shadow_[r][c].ch, rt::CodePage::Oem850));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::uint8_t> Surface::pixels() const {
    std::lock_guard lock(mutex_);
    layPixels();
    return std::vector<std::uint8_t>(pixels_.data(), pixels_.data() + pixels_.size());
}

void Surface::touch(long long x1, long long y1, long long x2, long long y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max<long long>(x1, 0);
    y1 = std::max<long long>(y1, 0);
    x2 = std::min<long long>(x2, width_ - 1);
    y2 = std::min<long long>(y2, height_ - 1);
    if (x1 > x2 || y1 > y2) return;
    if (changedX2_ < changedX1_) {
        changedX1_ = static_cast<int>(x1);
        changedY1_ = static_cast<int>(y1);
        changedX2_ = static_cast<int>(x2);
        changedY2_ = static_cast<int>(y2);
        return;
    }
    changedX1_ = std::min(changedX1_, static_cast<int>(x1));
    changedY1_ = std::min(changedY1_, static_cast<int>(y1));
    changedX2_ = std::max(changedX2_, static_cast<int>(x2));
    changedY2_ = std::max(changedY2_, static_cast<int>(y2));
}

bool Surface::takeChanges(CellRect& rect, std::vector<std::uint8_t>& changed) {
    std::lock_guard lock(mutex_);
    if (changedX2_ < changedX1_ || changedY2_ < changedY1_) return false;
    rect = CellRect{changedX1_, changedY1_, changedX2_, changedY2_};
    changedX2_ = changedY2_ = -1;
    layPixels();
    const std::size_t w = static_cast<std::size_t>(rect.x2 - rect.x1 + 1);
    const std::size_t h = static_cast<std::size_t>(rect.y2 - rect.y1 + 1);
    changed.resize(w * h);
    for (std::size_t y = 0; y < h; ++y)
        std::memcpy(&changed[y * w],
                    &pixels_[(static_cast<std::size_t>(rect.y1) + y) * width_ +
                             static_cast<std::size_t>(rect.x1)],
                    w);
    changedPixelsTaken_ += w * h;
    return true;
}

std::uint64_t Surface::changedPixelsTaken() const {
    std::lock_guard lock(mutex_);
    return changedPixelsTaken_;
}

bool Surface::writePng(const std::filesystem::path& file) const {
    std::array<std::array<std::uint8_t, 3>, 16> palette;
    for (std::size_t k = 0; k < palette.size(); ++k)
        palette[k] = {kPalette[k].red, kPalette[k].green, kPalette[k].blue};
    // Written from the pixels themselves, which nothing draws into meanwhile.
    std::lock_guard lock(mutex_);
    layPixels();
    return writePalettePng(file, width_, height_, {pixels_.data(), pixels_.size()}, palette);
}

}  // namespace korvane::window
