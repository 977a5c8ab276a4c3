// The section picture of the reinforcement mask. The drawing is opened without a file name, so
// every drawing call goes straight to the screen. The picture is laid out in a box of the
// 240 x 180 page: the title cell with the cut number, the y and z axes, the outline of the
// section type (inner outline of a box, circumscribed circle of a regular polygon), the
// coordinate table of a polygon section, the dimension lines, the angle mark of a turned
// section, the openings, the reinforcement of the cut and the corner numbers.
#include "rc/section/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/metcom.h"
#include "lib/maskui/screen_plotter.h"
#include "lib/maskui/table_input.h"
#include "rc/section/dimension_lines.h"
#include "rc/section/reinforcement_picture.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"
#include "rc/section/section_picture_parts.h"

namespace {

constexpr int kTitleMask = 42;
constexpr int kStepMask = 41;
constexpr int kPoints = kOutlineListPoints;
constexpr int kTableRows = 25;

// The title cell: text 1 of the mask's kept element with the cut number in two columns from
// the column of parameter 5.
void Title(int cut) {
    char maskFile[13] = {};
    std::memcpy(maskFile, sbcom.maskFileNames[0], 12);
    rdmsk(maskFile, kTitleMask);
    char title[81] = {};
    msktxt(title, 1);
    char num[8];
    std::snprintf(num, sizeof num, "%2d", cut);
    const int col = mskpar(5);
    for (int k = 0; k < 2; ++k)
        if (col + k >= 1 && col + k <= 80) title[col + k - 1] = num[k];
    Lmtueb(mskpar(1), mskpar(2), std::clamp(mskpar(4), 0, 80), title);
}

}  // namespace

void DrawSectionPicture(int section, float size, int cut) {
    CrossSection& sec = sbcom.section(section);
    const int type = RoundCode(sec.S(1));
    const float cw = size + 0.2f, ch = size + 0.2f;
    const int L2 = static_cast<int>(2 * size), L7 = static_cast<int>(7 * size),
              L15 = static_cast<int>(15 * size);
    float x0 = 10, y0 = 17, w = 220, h = 140;
    Mltype(1);

    // Openings of a section whose openings are switched off do not count.
    if (sec.S(2) < 0.5f) sec.S(3) = 0;

    // Axes.
    PictureAxes(x0, y0 + h, cw, ch, true);

    // The box shrinks by the axes and by the room for the type's dimension lines.
    w -= 18;
    h -= 15;
    x0 += 14;
    y0 += 5;
    Mltype(1);
    float X[kPoints] = {}, Y[kPoints] = {}, XH[kInnerOutlinePoints] = {},
          YH[kInnerOutlinePoints] = {};
    int n = 0;
    Sbprp(X, Y, XH, YH, L7, n, x0, y0, w, h, section);

    // Regular polygon and polygon.
    float delta = 0, phi0 = 0;
    PictureRegularOutlines(sec, type, X, Y, XH, YH, kPoints, n, delta, phi0);
    if (type == 10) {
        if (n >= 2) {
            // Coordinate table at the right of the box, 25 points a column.
            PictureCoordinateTable(sec, n, x0, y0, w, h, 0.8f * cw, ch, 5.588f * ch, 3.81f * ch,
                                   kTableRows, cw, ch);
        }
    }

    // Extent.
    float xmin, xmax, ymin, ymax;
    PictureExtent(sec, type, X, Y, n, L7, w, h, y0, xmin, xmax, ymin, ymax);
    if (type == 9) {
        // Corners from the topmost one, clockwise.
        const float R = sec.S(5) / 2;
        PolygonCornersFromTop(X, Y, n, R, phi0, delta);
        XH[1] = R;
    }

    // Scale and placement. A section without extent in one direction is drawn at the scale of
    // the other; without any extent nothing of it is drawn. The single bars and the ends of the
    // rows between two points take part in the extent, so that a bar that lies outside its
    // section is drawn where it lies (and marked there); the section keeps its own extent, and
    // the box's corner moves to where its lower left corner then lies.
    float bxmin = xmin, bxmax = xmax, bymin = ymin, bymax = ymax;
    const bool round = type == 5 || type == 6;
    CutBarExtent(round || n < 1 ? 0.0f : X[0], round || n < 1 ? 0.0f : Y[0], section, cut, bxmin,
                 bxmax, bymin, bymax);
    float s = 1;
    if (!PictureScale(bxmin, bxmax, bymin, bymax, x0, y0, w, h, true, s)) return;
    x0 += (xmin - bxmin) * s;
    y0 += (ymin - bymin) * s;

    // Outline.
    if (type != 5 && type != 6) {
        PictureOutlineOnPage(type, X, Y, n, XH, YH, xmin, xmax, ymin, ymax, x0, y0, s);
        Mpen(3);
        Mltype(1);
        if (type != 10)
            Mline(X, Y, n);
        else
            Prkrp(X, Y, n, kPoints);
        if (type == 8) Mline(XH, YH, kInnerOutlinePoints);
        Mpen(1);
    } else {
        PictureCircleOutline(sec, type, xmin, xmax, ymin, ymax, x0, y0, s, X, Y, false);
    }

    // Dimension lines, the length shown in metres.
    float startX[kMaxDimensionLines], startY[kMaxDimensionLines], la[2 * kMaxDimensionLines];
    int count = 0;
    Prko1(X, Y, startX, startY, XH, YH, la, section, count, L7, s);
    for (int k = 0; k < std::min(count, kMaxDimensionLines); ++k)
        Mmasli(&la[k], 1, startX[k], startY[k], la[kMaxDimensionLines + k], 1.0f / s, 1, 1, 0);

    Mcsize(0.8f * cw, 0.8f * ch, 0);

    // Angle mark of a turned rectangle or regular polygon.
    {
        char t[32];
        std::snprintf(t, sizeof t, "%3d", static_cast<int>(sec.S(9)));
        PictureAngleMarks(sec, type, X, Y, n, L15, "ALPHA=" + std::string(t) + " grd");
    }

    // Openings of types 2 to 5.
    PictureOpenings(sec, type, X[0], Y[0], s, false);

    // The reinforcement on a counter-clockwise outline.
    if (type != 5 && type != 6 && type != 10) {
        std::reverse(X, X + n);
        std::reverse(Y, Y + n);
        if (type == 8) {
            std::reverse(XH, XH + kInnerOutlinePoints);
            std::reverse(YH, YH + kInnerOutlinePoints);
        }
    }
    Sb4pv(X, Y, XH, YH, section, n, s, x0, y0, size, -xmin, -ymin, cut);

    // Corner numbers beside the corners.
    if (type != 5 && type != 6 && n >= 2) {
        Mcsize(cw, ch, 0);
        Zibop(X, Y, cw, ch, L2, n);
        if (type == 8) Zibop(XH, YH, cw, ch, L2, kInnerOutlinePoints);
        PictureCornerNumbers(X, Y, XH, YH, n, type, ch);
    }
}

void Sbm4k(int section, float size, int cut, const CellWindow* window) {
    // Direct drawing onto the screen: an empty name.
    const std::string blank(80, ' ');
    Metini(10, blank, 0, 10, 10, 20, 20);
    const float pixelFactor = metcom.pixelFactor;
    if (window != nullptr) {
        // The page into the window's pixels, below the title (the window's first two rows):
        // the plotter counts y upwards from the bottom of its screen area. The window's pixels
        // are square: the picture takes one scale across and down in them, so that a section
        // keeps its proportions (the screen class's aspect value would make every width 4 per
        // cent short).
        metcom.pixelFactor = 1;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0, xe = 0, ye = 0;
        Lmxypi(window->col, window->cols, x1, x2, window->row + 2, y1, ye);
        Lmxypi(window->col, window->cols, xe, xe, window->row + window->rows - 1, ye, y2);
        const int bottom = metcom.screen[1];
        Oinioli(x1, x2, bottom - y2, bottom - y1);
        // The page's band that the picture uses: from the figures under the lowest dimension
        // line to the axes at the top of its box.
        Oscale(0, 240, 4, 160);
    }
    Msetco(1);
    Mpen(1);
    Title(cut);
    DrawSectionPicture(section, size, cut);
    Metend();
    metcom.pixelFactor = pixelFactor;
    char maskFile[13] = {};
    std::memcpy(maskFile, sbcom.maskFileNames[0], 12);
    rdmsk(maskFile, kStepMask);
}
