// The metafile preview: the records of a plot metafile drawn into the picture cell window of
// the mask screen, lines with the pen weight of their record, texts with the stroke font.
//
// The settings are taken from "bconf" in the layout the settings routines keep: line 1 the
// screen's physical width and height, line 2 the screen pixel rectangle, line 4 the picture
// cell window with the grid's rows and columns, line 13 the pixel ratio pair.
#include "lib/maskui/metafile_preview.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lib/maskui/screen_grid.h"
#include "lib/maskui/window_setup.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/format.h"
#include "runtime/program_end.h"


namespace {

// The functions below work on this one shared state, so their order matters. ReadScreenConfig sets
// the screen, the cell window and the grid, ReadStrokeFontFile the glyph tables, and only then can
// DrawMetafileScreen divide by the grid and draw labels. WriteMetafilePng replaces the cell window
// between reading the settings and drawing.
PreviewState& S = previewState;

// A file of the current folder by its system name (case-insensitive).
bool OpenByName(std::string_view name, std::ifstream& in, std::ios::openmode mode = std::ios::in) {
    // A name that rt::host_path rejects and a file that does not open both give false; the callers
    // show their own message for it.
    std::filesystem::path path;
    if (rt::host_path(name, path) != rt::kIoOk) return false;
    in.open(path, mode);
    return static_cast<bool>(in);
}

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // the line end
    return true;
}

// The leading numbers of a blank-separated line, up to the first field that is none.
// A field as the writer writes it ("-12.5", "240.", "0.1234567E-05"): a minus, digits with a
// point, an exponent of up to three digits after "E"; converted in one correctly rounded step,
// as the field reader would. False for anything else (and for a value out of range), which
// goes to the reader.
bool PlainNumber(std::string_view field, double& value) {
    const std::size_t first = !field.empty() && field[0] == '-' ? 1 : 0;
    // Requiring a digit or a point here keeps out "inf" and "nan", which std::from_chars would
    // accept, and a leading plus, which it would not.
    if (first >= field.size() || !((field[first] >= '0' && field[first] <= '9') || field[first] == '.'))
        return false;
    for (std::size_t i = first; i < field.size(); ++i) {
        const char c = field[i];
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'E' || c == '-' || c == '+')) return false;
        // The look back at i - 1 stays inside the field: the character at first is a digit or a
        // point, so a sign can only turn up after it.
        if ((c == '-' || c == '+') && field[i - 1] != 'E') return false;
    }
    const std::size_t e = field.find('E');
    // In "0.1234567E-05" the E stands at 9 of 13 characters, which leaves 4 and passes; "E+123"
    // with 5 is the longest exponent part allowed.
    if (e != std::string_view::npos && field.size() - e > 5) return false;  // a sign, 3 digits
    const char* const end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // The whole field must be used up: "1.2.3" stops at the second point and gives false, so
    // Numbers hands it to rt::parse_real.
    return ec == std::errc{} && ptr == end;
}

// Fields end at white space, as a stream's word does.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> out;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    for (std::size_t pos = 0;;) {
        while (pos < line.size() && space(line[pos])) ++pos;
        if (pos == line.size()) break;
        std::size_t stop = pos;
        while (stop < line.size() && !space(line[stop])) ++stop;
        const std::string_view field = std::string_view(line).substr(pos, stop - pos);
        double v = 0;
        // The first field that neither way can read ends the list, and the fields behind it are
        // dropped: "80 25 x 7" gives two values. Callers see the rest as missing, through Number
        // as 0 or through the size checks in DrawMetafileScreen.
        if (!PlainNumber(field, v) && rt::parse_real(field, v) != rt::kIoOk) break;
        out.push_back(v);
        pos = stop;
    }
    return out;
}

int Number(const std::vector<double>& v, std::size_t i) {
    // A missing, infinite or NaN value counts as 0. The clamp comes before the cast because
    // converting a double outside the range of int is undefined; the fraction is cut off, not
    // rounded.
    return i < v.size() && std::isfinite(v[i]) ? static_cast<int>(std::clamp(v[i], -1e6, 1e6)) : 0;
}

// Integer part of a pixel value kept within a range that converts safely.
int Whole(float v) { return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f)); }

// The coordinates are copies, so cutting them at the window leaves the running offsets of
// DrawThickLine as they were.
void DrawClipped(int x1, int y1, int x2, int y2) {
    if (ClipLineToViewport(x1, y1, x2, y2) == 0) return;
    CMoveTo(x1, y1);
    CLineTo(x2, y2);
}

// Page point to pixels (y upward), with the record-3 offset.
void MapPoint(float x, float y, float& px, float& py) {
    // offsetX and offsetY are already pixels, as are ox and oy; only the page coordinates are
    // scaled here. The result still counts upward, and DrawThickLine turns it into a screen row.
    px = x * S.sx + S.offsetX + S.ox;
    py = y * S.sy + S.oy + S.offsetY;
}

}  // namespace

float RoundScaleStep(float s) {
    // Turns a fit factor into page units per physical unit, raised to the next step of 0.05 so
    // that the page still fits. For s = 0.3 the inverse is 3.33; 1 / 0.015 + 1 = 67.67 is cut to
    // 67, which gives 3.35. s must be finite and above 0, which record 1 checks before calling.
    return 0.05f * static_cast<float>(static_cast<int>(1.0f / (0.05f * s) + 1.0f));
}

void ShowOutputError(std::string_view message) {
    const std::size_t len = std::min<std::size_t>(message.size(), 80);
    // Centres the message in a line of 80: "Lesefehler in ZGRA.DAT" has 22 characters, so 29
    // blanks go before it and the resize adds 29 behind.
    const std::size_t leftPart = (80 - len) / 2;
    std::string text(leftPart, ' ');
    text += message.substr(0, len);
    text.resize(80, ' ');
    korvane::window::MessageBoxRequest request;
    request.text = text;
    request.title = "BSAUS";
    request.icon = korvane::window::MessageBoxIcon::Error;
    korvane::window::programWindow().messageBox(request);
}

void FreeResourceDll() { windowModule.resources = 0; }

// Only a file that cannot be opened gives -1. A short or partly unreadable one is accepted: its
// missing values become 0 and are replaced below where a zero would do harm.
int ReadScreenConfig() {
    std::ifstream in;
    if (!OpenByName("bconf", in)) {
        ShowOutputError("Initialisierungsfile BCONF kann nicht geoeffnet werden!");
        return -1;
    }
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < 35 && ReadLine(in, line)) lines.push_back(line);
    // Pads a short file with empty lines, so that the fixed indexes up to lines[12] exist.
    lines.resize(35);
    const std::vector<double> size = Numbers(lines[0]);
    S.screenWidth = size.size() > 0 ? static_cast<float>(size[0]) : 0;
    S.screenHeight = size.size() > 1 ? static_cast<float>(size[1]) : 0;
    const std::vector<double> screen = Numbers(lines[1]);
    // The rectangle comes as left, bottom, right, top. With yb greater than yt the pixel rows
    // count downward, and record 2 then sets yFlip.
    S.x0 = Number(screen, 0);
    S.yb = Number(screen, 1);
    S.xr = Number(screen, 2);
    S.yt = Number(screen, 3);
    const std::vector<double> window = Numbers(lines[3]);
    // The window has the same order, left column, bottom row, right column, top row, in cells
    // counted from 1; the grid size follows it.
    S.c1 = Number(window, 0);
    S.rb = Number(window, 1);
    S.c2 = Number(window, 2);
    S.rt = Number(window, 3);
    S.rows = Number(window, 4);
    S.columns = Number(window, 5);
    const std::vector<double> ratio = Numbers(lines[12]);
    S.q1 = Number(ratio, 0);
    S.q2 = Number(ratio, 1);
    // Settings that leave the screen without a physical size, the grid without rows or the
    // pixel ratio without a divisor would divide by zero: take 0.25 mm pixels, the 80 x 25
    // grid and square pixels.
    if (!(S.screenWidth > 0)) S.screenWidth = static_cast<float>(S.xr - S.x0 + 1) * 0.025f;
    // The absolute difference lets the rows run either way. Rows 0 to 349 give 350 * 0.025 = 8.75,
    // in centimetres.
    if (!(S.screenHeight > 0))
        S.screenHeight = static_cast<float>(std::abs(S.yb - S.yt) + 1) * 0.025f;
    // A right edge left of x0 can still leave the width at zero or below; 16.0 is what 640 pixels
    // of 0.025 give.
    if (!(S.screenWidth > 0)) S.screenWidth = 16.0f;
    if (!(S.screenHeight > 0)) S.screenHeight = 8.75f;
    if (S.rows <= 0) S.rows = 25;
    if (S.columns <= 0) S.columns = 80;
    // One bad half makes the pair useless as a ratio, so both are reset together.
    if (S.q1 <= 0 || S.q2 <= 0) S.q1 = S.q2 = 1;
    return 0;
}

int ReadStrokeFontFile() {
    std::ifstream in;
    if (!OpenByName("zgra.dat", in, std::ios::in | std::ios::binary)) {
        ShowOutputError("Characterfile kann nicht geoeffnet werden!");
        return -1;
    }
    // The file is read whole, so the end of the data is a plain bounds check in next.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // A stream of 16-bit words; every word whose count is a multiple of 65 frames a segment.
    std::size_t pos = 0;
    long counter = 0;
    auto next = [&](int16_t& w) {
        for (;;) {
            // A single byte left over at the end counts as the end of the file.
            if (pos + 2 > bytes.size()) return false;
            const int v = bytes[pos] | (bytes[pos + 1] << 8);
            pos += 2;
            // Words 0, 65, 130 and so on are framing and are skipped, which leaves 64 data words
            // between them. The counter runs over both kinds.
            const bool framing = counter % 65 == 0;
            ++counter;
            if (!framing) {
                w = static_cast<int16_t>(v);
                return true;
            }
        }
    };
    for (int i = 0; i < 255; ++i) {
        if (!next(S.first[i])) {
            ShowOutputError("Lesefehler in ZGRA.DAT");
            return -1;
        }
    }
    // The 255 values and their 4 framing words leave the counter at 259. This extra step makes it
    // 260 = 4 * 65, so the next word in the file is skipped as framing and the second table starts
    // on a new segment. Without it a framing word would be taken as data.
    ++counter;
    for (int i = 0; i < 255; ++i) {
        if (!next(S.last[i])) {
            ShowOutputError("Lesefehler in ZGRA.DAT");
            return -1;
        }
    }
    // The same step again: 260 + 259 = 519 becomes 520 = 8 * 65, and the strokes start on a new
    // segment.
    ++counter;
    std::fill(std::begin(S.strokes), std::end(S.strokes), 0);
    // Unlike the two index tables, the strokes may end early: what the file does not fill stays 0
    // and the font still counts as read.
    for (int i = 0; i < 1250 && next(S.strokes[i]); ++i) {}
    return 0;
}

// Returns 1 with the ends cut to the window in place, or 0 when nothing is to be drawn; after a 0
// the ends may already have been changed and must not be used.
int ClipLineToViewport(int& x1, int& y1, int& x2, int& y2) {
    const int l = S.left, r = S.right, t = S.top, b = S.bottom;
    auto inside = [&](int x, int y) { return x >= l && x <= r && y >= t && y <= b; };
    // 1., 2. Wholly inside, or wholly on one side.
    if (inside(x1, y1) && inside(x2, y2)) return 1;
    if ((x1 < l && x2 < l) || (x1 > r && x2 > r) || (y1 < t && y2 < t) || (y1 > b && y2 > b))
        return 0;
    // 3. Vertical and horizontal lines are cut by clamping.
    if (x1 == x2) {
        // Clamping y is enough, because a vertical line left or right of the window was turned
        // away just above. The horizontal case below rests on the same test.
        y1 = std::clamp(y1, t, b);
        y2 = std::clamp(y2, t, b);
        return 1;
    }
    if (y1 == y2) {
        x1 = std::clamp(x1, l, r);
        x2 = std::clamp(x2, l, r);
        return 1;
    }
    // 4. The ends and the line's points on the four edges, sorted by x: the middle two.
    const double m = static_cast<double>(y2 - y1) / (x2 - x1), c = y1 - m * x1;
    // The line's heights at the left and right edges. Both above or both below the window means
    // that it passes by. The divisions by m that follow are sound, since horizontal lines have
    // already returned.
    const double yl = m * l + c, yr = m * r + c;
    if ((yl < t && yr < t) || (yl > b && yr > b)) return 0;
    std::array<double, 2> pts[6] = {{double(x1), double(y1)}, {double(x2), double(y2)},
                                    {(t - c) / m, double(t)}, {double(l), yl},
                                    {double(r), yr},          {(b - c) / m, double(b)}};
    // Example with a window of 0 to 99 by 0 to 49 and a line from (-10, 10) to (110, 130): the
    // sorted x values are -20, -10, 0, 29, 99, 110, and the middle two give the visible part from
    // (0, 20) to (29, 49).
    std::stable_sort(std::begin(pts), std::end(pts),
                     [](const auto& p, const auto& q) { return p[0] < q[0]; });
    x1 = static_cast<int>(pts[2][0]);
    y1 = static_cast<int>(pts[2][1]);
    x2 = static_cast<int>(pts[3][0]);
    y2 = static_cast<int>(pts[3][1]);
    // A line that passes a corner outside also yields two middle points, but they lie outside the
    // window; this last test turns it away.
    return inside(x1, y1) && inside(x2, y2) ? 1 : 0;
}

void DrawThickLine(float x1, float y1, float x2, float y2) {
    int ix1 = Whole(x1 + 0.5f), iy1 = Whole(y1 + 0.5f), ix2 = Whole(x2 + 0.5f),
        iy2 = Whole(y2 + 0.5f);
    // The flip comes before the clipping, because the window edges are screen rows while the
    // mapped points count upward from yb.
    if (S.yFlip) {
        iy1 = S.yb - iy1;
        iy2 = S.yb - iy2;
    }
    if (ClipLineToViewport(ix1, iy1, ix2, iy2) == 0) return;
    CMoveTo(ix1, iy1);
    CLineTo(ix2, iy2);
    // The further lines beside the first: offsets 0, -1, +1, -2, +2 ... across the line.
    const bool high = std::abs(iy2 - iy1) > std::abs(ix2 - ix1);
    int ax1 = ix1, ay1 = iy1, ax2 = ix2, ay2 = iy2;
    int d = -1;
    // d is the step from the previous copy, not the offset itself: -1, +2, -3, +4 add up to the
    // offsets -1, +1, -2, +2. A thickness of 1 draws no copies.
    for (int i = 1; i < S.thickness; ++i, d = d < 0 ? -d + 1 : -d - 1) {
        if (high) {
            ax1 += d;
            ax2 += d;
            DrawClipped(ax1, ay1, ax2, ay2);
        } else {
            ay1 += d;
            ay2 += d;
            // Fewer copies are stacked where the pixel ratio asks for it: thickness 4 with q1 = 2
            // and q2 = 1 passes for i = 1 and 2 but not for 3 (4 < 6). With square pixels the test
            // holds for each i of the loop.
            if (static_cast<float>(S.thickness) >= static_cast<float>(i) * S.q1 / S.q2)
                DrawClipped(ax1, ay1, ax2, ay2);
        }
    }
}

void DrawMetafileArc(float step, float cx, float cy, float rx, float ry, float start, float arc,
                     float rot) {
    // step is in degrees. Zero or less would break the division below, so chords of 10 degrees are
    // taken.
    if (step <= 0) step = 10;
    // start and arc are in radians, rot in degrees. Half a circle, arc = 3.141593, with step 10
    // gives 18 chords; a very short arc still gets one.
    const int count = std::max(1, Whole(arc * 180.0f / 3.141593f / step + 0.5f));
    const float r = rot * 3.141593f / 180.0f;
    auto point = [&](float t, float& px, float& py) {
        const float x = cx + std::cos(r) * rx * std::cos(t) - std::sin(r) * ry * std::sin(t);
        const float y = cy + std::sin(r) * rx * std::cos(t) + std::cos(r) * ry * std::sin(t);
        MapPoint(x, y, px, py);
    };
    float px = 0, py = 0;
    point(start, px, py);
    for (int i = 1; i <= count; ++i) {
        float qx = 0, qy = 0;
        // Each point is worked out from start and not from the point before, so rounding errors do
        // not add up along the arc.
        point(start + static_cast<float>(i) * arc / static_cast<float>(count), qx, qy);
        DrawThickLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
    // The pen is left at the centre, not at the end of the arc; a relative record that follows
    // starts from there.
    MapPoint(cx, cy, S.curX, S.curY);
}

void DrawStrokeLabel(std::string_view text) {
    // Pixels per tenth of the unit of screenWidth: 640 pixels on a width of 16 give 4. A character
    // width of 30 then makes gx = 30 / 60 * 4 = 2 pixels per font unit.
    const float k = static_cast<float>(S.xr - S.x0 + 1) / (S.screenWidth * 10.0f);
    float gx = S.charWidth / 60.0f * k, gy = S.charHeight / 60.0f * k;
    // In mode 1 the lettering shrinks with the page scale; in other modes it keeps its size. The
    // test against 0 covers a label that comes before a scale is known.
    if (S.charMode == 1 && S.unitsPerPhysical > 0) {
        gx /= S.unitsPerPhysical;
        gy /= S.unitsPerPhysical;
    }
    const float ratio = S.sx != 0 ? S.sy / S.sx : 1.0f;
    const float ca = std::cos(S.charAngle), sa = std::sin(S.charAngle);
    const float startX = S.curX, startY = S.curY;
    float prevX = startX, prevY = startY;
    float advance = 0;
    int lastX = 0;
    for (const char ch : text) {
        const int c = static_cast<unsigned char>(ch);
        if (c == 0) break;
        if (c == 8) {
            // A backspace takes back the last width, and the next character adds it again before
            // drawing: after a glyph of width 20, advance goes from 0 to -20 and back to 0, so the
            // next glyph is drawn over the first.
            advance -= static_cast<float>(lastX);
            continue;
        }
        advance += static_cast<float>(lastX);
        // first and last hold stroke numbers counted from 1, and a first of 0 is raised to 1. A
        // character without strokes leaves lastX alone, so the text then moves on by the width of
        // the glyph before it.
        for (int i = std::max<int>(S.first[c - 1], 1); i <= S.last[c - 1] && i <= 1250; ++i) {
            const int word = S.strokes[i - 1];
            // A stroke word packs pen, x and y in decimal: 14534 is pen 1, x = 45 - 39 = 6, y = 34
            // - 29 = 5.
            const int pen = word / 10000, x = (word / 100) % 100 - 39, y = word % 100 - 29;
            // The x of the glyph's last stroke ends up as its width, so the final stroke of a
            // glyph also sets the spacing.
            lastX = x;
            float dx = gx * (static_cast<float>(x) + advance), dy = gy * static_cast<float>(y);
            if (S.charAngle != 0) {
                const float tx = dx * ca - dy * sa;
                dy = dx * sa + dy * ca;
                dx = tx;
            }
            // The ratio is applied after the turn, so the unequal axis scales of record 2 stretch
            // the lettering as they stretch the drawing.
            const float px = startX + dx, py = startY + dy * ratio;
            if (pen == 1) DrawThickLine(prevX, prevY, px, py);
            prevX = px;
            prevY = py;
        }
    }
    // The pen stays at the last stroke point, and a label that follows without a move goes on from
    // there.
    S.curX = prevX;
    S.curY = prevY;
}

int DrawMetafileScreen(std::string_view name) {
    std::ifstream in;
    if (!OpenByName(name, in)) {
        ShowOutputError("Fehler beim Oeffnen von Metafile!");
        return -1;
    }
    // 1. The picture window in pixels.
    const int cw = (S.xr + 1) / S.columns, ch = (S.yb + 1) / S.rows;
    // Cells become pixels, edges included: 640 pixels in 80 columns are 8 wide, so columns 1 to 80
    // span 0 to 639. The grid must be non-zero here, which ReadScreenConfig ensures.
    S.left = cw * (S.c1 - 1);
    S.right = cw * S.c2 - 1;
    S.bottom = ch * S.rb - 1;
    S.top = ch * (S.rt - 1);
    // 2. Its physical size.
    S.physWidth =
        S.screenWidth / static_cast<float>(S.xr + 1) * static_cast<float>(S.right - S.left);
    S.physHeight =
        S.screenHeight / static_cast<float>(S.yb + 1) * static_cast<float>(S.bottom - S.top);
    // 3. The header.
    std::string line, values;
    // The two header lines are not used; a file that ends within them draws nothing and still
    // counts as success.
    if (!ReadLine(in, line) || !ReadLine(in, line)) return 0;
    CSetColour(S.colour);

    // A record is a pair of lines, its number and its values, so an unknown record can be passed
    // over without losing step. Records 0 and 8 read further lines of their own.
    while (ReadLine(in, line) && ReadLine(in, values)) {
        std::int64_t record = -1;
        if (rt::parse_integer(line, record) != rt::kIoOk)
            continue;  // not a record: skipped with its line
        const std::vector<double> dv = Numbers(values);
        std::vector<float> v(dv.begin(), dv.end());
        // A record with too few values is skipped instead of reading past the end of v.
        auto needs = [&](std::size_t n) { return v.size() >= n; };
        switch (record) {
            case 0:
                ReadLine(in, line);
                ReadLine(in, line);
                break;
            case 1: {
                if (!needs(2)) break;
                const float t = v[0] * 2.54f, u = v[1] * 2.54f;
                // The smaller of the two ratios, so that the page fits both ways. A page of 10 by
                // 5 becomes 25.4 by 12.7; in a window of 15.975 by 8.725 the ratios are 0.629 and
                // 0.687, and 0.629 rounds to 1.6 units, a scale of 0.625.
                const float s = std::min(S.physWidth / t, S.physHeight / u);
                // A page or window without size gives no scale: the record is skipped.
                if (!(s > 0) || !std::isfinite(s)) break;
                S.pageWidth = t;
                S.pageHeight = u;
                S.havePageSize = true;
                S.unitsPerPhysical = RoundScaleStep(s);
                S.sx = S.sy = 1.0f / S.unitsPerPhysical;
                // A fixed scale is taken only if it makes the picture no larger than the fitted
                // one. Record 100 must come before record 1 to have an effect.
                if (S.fixedScale && S.fixedValue >= S.unitsPerPhysical) {
                    S.unitsPerPhysical = S.fixedValue;
                    S.sx = S.sy = 1.0f / S.fixedValue;
                }
                break;
            }
            case 2: {
                // Equal limits would divide by zero, and without record 1 there is no page size to
                // spread over them.
                if (!needs(4) || !S.havePageSize || v[1] == v[0] || v[3] == v[2]) break;
                const float w = static_cast<float>(S.right - S.left),
                            h = static_cast<float>(S.bottom - S.top);
                // Page size per user unit, divided by the size of a pixel, times the scale that
                // record 1 left in sx. With x from 0 to 100 on the page above and pixels of 0.025:
                // 25.4 / 100 / 0.025 * 0.625 = 6.35 pixels per unit.
                S.sx = S.pageWidth / (v[1] - v[0]) / (S.physWidth / w) * S.sx;
                S.sy = S.pageHeight / (v[3] - v[2]) / (S.physHeight / h) * S.sy;
                // Half of the space left over, to centre the picture; never negative, so a picture
                // that is too wide starts at the window's edge.
                const int mx = std::max(0, Whole((w - (v[1] - v[0]) * S.sx) / 2));
                const int my = std::max(0, Whole((h - (v[3] - v[2]) * S.sy) / 2));
                S.ox = static_cast<float>(S.left) - v[0] * S.sx + static_cast<float>(mx) -
                       static_cast<float>(S.x0);
                // Measured upward from yb, to match the flip in DrawThickLine.
                S.oy = static_cast<float>(S.yb - S.bottom) - v[2] * S.sy + static_cast<float>(my);
                S.yFlip = S.yt < S.yb;
                break;
            }
            case 3:
                if (needs(2)) {
                    // Stored in pixels at the scale of this moment, so a scale set by a later
                    // record does not change the offset.
                    S.offsetX = v[0] * S.sx;
                    S.offsetY = v[1] * S.sy;
                }
                break;
            case 4:
                if (needs(2)) MapPoint(v[0], v[1], S.curX, S.curY);
                break;
            case 5:
            case 7:
                if (needs(2)) {
                    // Relative steps use the scale alone; the origin and the offset are already in
                    // the pen position.
                    const float nx = S.curX + v[0] * S.sx, ny = S.curY + v[1] * S.sy;
                    if (record == 5) DrawThickLine(S.curX, S.curY, nx, ny);
                    S.curX = nx;
                    S.curY = ny;
                }
                break;
            case 6:
                if (needs(2)) {
                    float nx = 0, ny = 0;
                    MapPoint(v[0], v[1], nx, ny);
                    DrawThickLine(S.curX, S.curY, nx, ny);
                    S.curX = nx;
                    S.curY = ny;
                }
                break;
            case 8:
                // The text has a line of its own after the values line, and blanks in it are kept.
                // If the file ends here, the picture ends too.
                if (!ReadLine(in, line)) return 0;
                DrawStrokeLabel(line);
                break;
            case 9:
                if (needs(3)) {
                    S.charWidth = v[0] * 2.54f;
                    S.charHeight = v[1] * 2.54f;
                    S.charAngle = v[2];
                }
                break;
            case 10:
                // The end of the picture. With fewer than two values the record is passed over and
                // reading goes on.
                if (needs(2)) return 0;
                break;
            case 11:
            case 12:
                if (needs(2)) {
                    if (record == 11) {
                        MapPoint(v[0], v[1], S.curX, S.curY);
                    } else {
                        S.curX += v[0] * S.sx;
                        S.curY += v[1] * S.sy;
                    }
                    // A line of no length at the new pen point, so the mark takes on the current
                    // thickness.
                    DrawThickLine(S.curX, S.curY, S.curX, S.curY);
                }
                break;
            case 13:
                if (needs(1)) {
                    static const float widths[6] = {0.18f, 0.25f, 0.35f, 0.5f, 0.7f, 1.0f};
                    const int p = Whole(v[0]);
                    const float w = p >= 1 && p <= 6 ? widths[p - 1] : 0.18f;
                    // The pen weight divided by the width of a pixel in millimetres, plus one.
                    // With a width of 16 and a right edge of 639 a pixel is 0.25: pen 4 (0.5)
                    // gives 2 + 1 = 3 lines, pen 1 (0.18) gives 1.
                    S.thickness =
                        Whole(w / (S.screenWidth * 10.0f / static_cast<float>(S.right + 1))) + 1;
                }
                break;
            case 14:
                if (needs(1)) {
                    static const int masks[5] = {0xFFFF, 0xCCCC, 0xFFF0, 0xFF00, 0xC7F8};
                    const int t = Whole(v[0]);
                    // An unknown style number falls back to a solid line.
                    S.lineStyle = t >= 1 && t <= 5 ? masks[t - 1] : 0xFFFF;
                    CSetLineStyle(S.lineStyle);
                }
                break;
            case 15:
                if (needs(8)) DrawMetafileArc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                break;
            case 91:
                if (needs(1)) S.charMode = Whole(v[0]);
                break;
            case 100:
                if (needs(1)) {
                    S.fixedScale = true;
                    S.fixedValue = v[0];
                }
                break;
            case 140:
                if (needs(1)) {
                    S.colour = Whole(v[0]);
                    if (S.colour == 7) S.colour = 0;
                    CSetColour(S.colour);
                }
                break;
            default:
                break;  // unknown records are skipped with their values line
        }
    }
    return 0;
}

int BSAUS(std::string_view name) {
    // 1. The name up to its zero, without one leading blank.
    std::string file(name.substr(0, std::min(name.size(), name.find('\0'))));
    if (!file.empty() && file[0] == ' ') file.erase(0, 1);
    // 2. Start values; solid lines.
    S.charMode = 1;
    S.thickness = 1;
    S.colour = 0;
    S.lineStyle = 0xFFFF;
    // The line style in force before the call is kept as the return value; on the way out the
    // style is set to solid, not to this one.
    const int previous = CSetLineStyle(0xFFFF);
    S.left = S.top = 0;
    // 3. Settings, font and metafile; any failure ends the program.
    if (ReadScreenConfig() < 0 || ReadStrokeFontFile() < 0 || DrawMetafileScreen(file) < 0) {
        // The routine that failed has already shown its message. WriteMetafilePng calls the same
        // three routines and goes on after a failure, so ending the program belongs here and not
        // in them.
        FreeResourceDll();
        rt::end_program(1);
    }
    // 4. Solid lines again.
    CSetLineStyle(0xFFFF);
    return previous;
}
