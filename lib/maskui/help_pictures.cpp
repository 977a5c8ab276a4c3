// The help picture: a plot metafile drawn into the help dialog. This renderer is the dialog's
// own, beside the metafile preview of the mask: it maps page units through a window extent and
// origin onto a viewport over the picture's cells (y upward on the page, downward on the
// screen), keeps its pen, colour and character size as the records set them, and goes on after
// a faulty record, reporting the error at the end so that the dialog can close with a message.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib/maskui/help_dialog.h"
#include "lib/maskui/kor_mqw.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"

namespace {

namespace kw = korvane::window;

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The leading numbers of a blank-separated values line.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> out;
    std::istringstream in(line);
    std::string field;
    while (in >> field) {
        double v = 0;
        if (rt::parse_real(field, v) != rt::kIoOk || !std::isfinite(v)) break;
        out.push_back(v);
    }
    return out;
}

// The whole-number part of a value, kept where it converts safely.
int Whole(double v) { return static_cast<int>(std::clamp(v, -1.0e8, 1.0e8)); }

// Colour of record 140 by index, as a palette index of the surface (the renderer's colours are
// the palette's entries; 1 and every other index up to 15 are dark blue).
int PaletteColour(int index) { return index >= 2 && index <= 15 ? index : 1; }

// Line-style masks of record 14.
std::uint16_t PenStyleMask(int style) {
    switch (style) {
        case 2:
            return 0xAAAA;  // dotted
        case 3:
        case 4:
            return 0xFF00;  // dashed
        case 5:
            return 0xFE38;  // dash-dot
        default:
            return 0xFFFF;
    }
}

// The device state of one picture: mapping mode, current position, pen, colour and font.
struct Device {
    kw::Surface& s;
    // Window and viewport (logical -> device), the default 1:1 until record 2.
    double wox = 0, woy = 0, wex = 1, wey = 1;
    double vox = 0, voy = 0, vex = 1, vey = 1;
    double curX = 0, curY = 0;  // logical units
    int penWidth = 0;
    std::uint16_t penStyle = 0xFFFF;
    int colour = 0;
    int charHeight = 8, escapement = 0;

    explicit Device(kw::Surface& surface) : s(surface) {}

    int DeviceX(double x) const { return Whole(std::floor((x - wox) * vex / wex + vox + 0.5)); }
    int DeviceY(double y) const { return Whole(std::floor((y - woy) * vey / wey + voy + 0.5)); }

    void Pen() {
        s.setColour(colour);
        s.setLineStyle(penStyle);
    }
    void MoveTo(double x, double y) {
        curX = x;
        curY = y;
    }
    void LineTo(double x, double y) {
        Pen();
        // Thick pens as parallel strokes of the device width of the pen.
        const int thick = std::max(1, Whole(std::fabs(penWidth * vex / wex)));
        const int x1 = DeviceX(curX), y1 = DeviceY(curY), x2 = DeviceX(x), y2 = DeviceY(y);
        for (int k = 0; k < thick; ++k) {
            const int o = k - thick / 2;
            if (std::abs(x2 - x1) >= std::abs(y2 - y1))
                s.line(x1, y1 + o, x2, y2 + o);
            else
                s.line(x1 + o, y1, x2 + o, y2);
        }
        MoveTo(x, y);
    }
};

}  // namespace

int DrawHelpPicture(HelpDialog& dialog, int pcol, int prow, int pwidth, int pheight,
                    const std::string& name) {
    const std::string picture(rt::stripped(name));
    if (picture.empty()) return 0;

    // 1. The file: a plain name of the current folder; anything else cannot be opened.
    std::filesystem::path path;
    std::ifstream in;
    if (rt::host_path_in_folder(std::filesystem::current_path(), picture, path) == rt::kIoOk)
        in.open(path);
    if (!in) return 1;

    const double W = kor_mqw.xpixels, H = kor_mqw.ypixels;
    const HelpDialogState& h = helpDialogState;
    Device dc(dialog.image);
    dc.s.setTextBackground(-1);  // transparent texts
    int charMode = 0;
    double fx = 1, fy = 1;
    double pw = 1, ph = 1;
    bool error = false;

    // 2. The header, then number line and values line in turn.
    std::string line;
    if (!ReadLine(in, line) || !ReadLine(in, line)) return 1;
    for (int items = 0; items < 1000000; ++items) {
        std::string numberLine, values;
        if (!ReadLine(in, numberLine)) break;
        if (!ReadLine(in, values)) {
            error = true;
            break;
        }
        int record = -1;
        if (rt::parse_integer(numberLine, record) != rt::kIoOk) record = -1;
        const std::vector<double> v = Numbers(values);
        auto need = [&](std::size_t n) {
            if (v.size() >= n) return true;
            error = true;
            return false;
        };
        // The point (x, y) and the step (dx, dy) in logical units.
        auto px = [&](double x) { return static_cast<double>(Whole(x * fx)); };
        auto py = [&](double y) { return static_cast<double>(Whole(y * fy)); };

        switch (record) {
            case 0:
                ReadLine(in, line);  // one more line, ignored
                break;
            case 1:
                if (!need(2)) break;
                pw = (W / H * 0.75) * v[0] * 2.54;
                ph = v[1] * 2.54;
                break;
            case 2: {
                if (!need(4)) break;
                const double xmin = v[0], xmax = v[1], ymin = v[2], ymax = v[3];
                fx = fy = 1;
                double offX = 0, offY = 0;
                dc.wex = Whole(xmax - xmin) * 10.0;
                dc.wey = Whole(ymin - ymax) * 10.0;
                dc.wox = Whole(xmin) * 10.0;
                dc.woy = Whole(-std::fabs(ymin)) * 10.0;
                const double vx = Whole(W / 80.0 * pwidth), vy = Whole(H / 25.0 * pheight);
                dc.vex = vx;
                dc.vey = vy;
                if (vx > 0 && vy > 0 && pw > 0 && ph > 0) {
                    if (vy / ph >= vx / pw) {
                        const double f = ph * vx / pw / vy;
                        offY = (1 - f) * vy / 2;
                        fy = f / 1.176;
                    } else {
                        const double f = vy * pw / ph / vx;
                        offX = (1 - f) * vx / 2;
                        fx = f;
                    }
                }
                dc.vox = Whole(W / 80.0 * (pcol - h.col) + offX);
                dc.voy = Whole(H / 25.0 * (prow - h.row) + pheight * H / 25.0 + offY);
                if (dc.wex == 0) dc.wex = 1;  // an empty page would divide by zero
                if (dc.wey == 0) dc.wey = -1;
                fx *= 10;
                fy *= 10;
                break;
            }
            case 3:
                break;
            case 4:
                if (need(2)) dc.MoveTo(px(v[0]), py(v[1]));
                break;
            case 5:
            case 10:
                if (need(2)) dc.LineTo(dc.curX + px(v[0]), dc.curY + py(v[1]));
                break;
            case 6:
                if (need(2)) dc.LineTo(px(v[0]), py(v[1]));
                break;
            case 7:
                if (need(2)) dc.MoveTo(dc.curX + px(v[0]), dc.curY + py(v[1]));
                break;
            case 8: {
                std::string text;
                const int n = v.empty() ? 0 : Whole(v[0]);
                // The text line follows its count line even when the count is faulty.
                const bool haveText = ReadLine(in, text);
                if (n <= 0 || !haveText) {
                    error = true;
                    break;
                }
                text =
                    text.substr(0, std::min<std::size_t>(text.size(), static_cast<std::size_t>(n)));
                const int ascent = std::max(1, Whole(std::fabs(dc.charHeight * dc.vey / dc.wey)));
                dc.s.setTextColour(dc.colour);
                dc.s.outText(dc.DeviceX(dc.curX), dc.DeviceY(dc.curY) + ascent, text);
                break;
            }
            case 9:
                if (!need(3)) break;
                dc.charHeight = Whole((charMode != 0 ? v[1] / -10.0 : v[1] / -2.54) * fy);
                dc.escapement = Whole(v[2] * 1800 / 3.14);
                break;
            case 11:
                if (need(2)) {
                    dc.MoveTo(px(v[0]), py(v[1]));
                    dc.LineTo(dc.curX, dc.curY);
                }
                break;
            case 12:
                if (need(2)) {
                    dc.MoveTo(dc.curX + px(v[0]), dc.curY + py(v[1]));
                    dc.LineTo(dc.curX, dc.curY);
                }
                break;
            case 13: {
                if (!need(1)) break;
                const int pen = Whole(v[0]);
                if (pen == 0)
                    error = true;
                else if (pen >= 1 && pen <= 3)
                    dc.penWidth = 0;
                else if (pen == 4 || pen == 5)
                    dc.penWidth = 10;
                else if (pen == 6)
                    dc.penWidth = 20;
                break;
            }
            case 14: {
                if (!need(1)) break;
                const int style = Whole(v[0]);
                if (style >= 1 && style <= 5) dc.penStyle = PenStyleMask(style);
                break;
            }
            case 15: {
                if (!need(7)) break;
                const double cx = v[1], cy = v[2], rx = v[3], ry = v[4], start = v[5], arc = v[6];
                const int x1 = dc.DeviceX(px(cx - rx)), x2 = dc.DeviceX(px(cx + rx));
                const int y1 = dc.DeviceY(py(cy + ry)), y2 = dc.DeviceY(py(cy - ry));
                int xs = dc.DeviceX(px(cx + rx * std::cos(start))),
                    ys = dc.DeviceY(py(cy + ry * std::sin(start)));
                int xe = dc.DeviceX(px(cx + rx * std::cos(start + arc))),
                    ye = dc.DeviceY(py(cy + ry * std::sin(start + arc)));
                // Counter-clockwise on the page; a mapping that turns y over turns the arc too.
                if ((dc.vey / dc.wey) * (dc.vex / dc.wex) > 0) {
                    std::swap(xs, xe);
                    std::swap(ys, ye);
                }
                dc.Pen();
                dc.s.arc(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), xs,
                         ys, xe, ye);
                break;
            }
            case 91:
                if (!need(1)) break;
                if (Whole(v[0]) == 0)
                    error = true;
                else
                    charMode = Whole(v[0]) - 1;
                break;
            case 140: {
                if (!need(1)) break;
                const int index = Whole(v[0]);
                if (index == 0)
                    error = true;
                else if (index <= 15)
                    dc.colour = PaletteColour(index);
                break;
            }
            default:
                break;  // skipped with its values line
        }
        if (record == 10) break;
    }
    return error ? 1 : 0;
}
