// The section picture of the listing: title, axes, outline (with the inner outline of a box
// section and the circumscribed circle of a regular polygon), the mark of the reference point,
// openings, dimension lines, the angle mark of a turned section, corner numbers and, for a
// polygon section, its coordinate table and a scale bar. The reinforcement is not drawn.
#include "rc/section/section_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/metcom.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "rc/section/dimension_lines.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"
#include "rc/section/section_picture_parts.h"

namespace {

constexpr int kTitleMask = 24;
constexpr int kPoints = kOutlineListPoints;

// The section of a picture needs the large format.
bool LargePicture(int section) {
    const CrossSection& s = sbcom.section(section);
    const int type = RoundCode(s.S(1));
    return type == 7 || type == 8 || type == 10 || static_cast<int>(s.S(3)) > 2;
}

// One picture into the open drawing; x0s, y0s, ws, hs the box of the layout.
void DrawSection(int section, float size, float x0s, float y0s, float ws, float hs) {
    CrossSection& sec = sbcom.section(section);
    const int type = RoundCode(sec.S(1));
    const float cw = size + 0.2f, ch = size + 0.2f;
    const int L2 = static_cast<int>(2 * size), L7 = static_cast<int>(7 * size),
              L15 = static_cast<int>(15 * size);
    float x0 = x0s, y0 = y0s, w = ws, h = hs;

    // Set-up of the picture.
    Mpen(1);
    Mltype(1);
    if (sec.S(2) < 0.5f) sec.S(3) = 0;

    // Title: the mask text and the section number in columns 7 and 8.
    Mcsize(1.2f * cw, 1.2f * ch, 0);
    h = h - 2.5f - 3.048f * cw;
    const float T = h;
    char line[80];
    msktxt(line, 1);
    std::string title(10, ' ');
    std::memcpy(title.data(), line, 7);
    char num[8];
    std::snprintf(num, sizeof num, "%2d", section);
    title[6] = num[0];
    title[7] = num[1];
    PictureText(x0 + 4, y0 + h, title);

    // Axes.
    PictureAxes(x0, y0 + h, cw, ch, false);

    // The box shrinks by the axes and by the room for the opening dimension lines.
    w -= 19;
    h -= 10 + 5.08f * cw;
    x0 += 14;
    y0 += 5;
    const int openings = std::clamp(static_cast<int>(sec.S(3)), 0, kMaxOpenings);
    for (int j = 1; j <= openings; ++j) {
        if (std::fabs(sec.O(j, 2)) > 0.0001f) {
            w -= L7;
            x0 += L7;
        }
        if (std::fabs(sec.O(j, 3)) > 0.0001f) h -= L7;
    }

    Mltype(1);
    float X[kPoints] = {}, Y[kPoints] = {}, XH[kInnerOutlinePoints] = {},
          YH[kInnerOutlinePoints] = {};
    int n = 0;
    Sbpr1(X, Y, XH, YH, L7, n, x0, y0, w, h, section);

    // Regular polygon and polygon.
    float delta = 0, phi0 = 0;
    PictureRegularOutlines(sec, type, X, Y, XH, YH, kPoints, n, delta, phi0);
    if (type == 10) {
        if ((sbcom.optionWord & 1024) == 0 && n >= 2) {
            // Coordinate table at the right of the box.
            PictureCoordinateTable(sec, n, x0, y0, w, h, 0.8f * cw, 0.8f * ch, 0.8f * ch * 5.08f,
                                   0.8f * ch * 3.302f, 33, cw, ch);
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
        h -= L7 / 2.0f;
        y0 += L7 / 2.0f;
    }

    // Scale and placement. A section without extent in one direction is drawn at the scale of
    // the other; without any extent it is not drawn.
    const float ex = xmax - xmin, ey = ymax - ymin;
    float s = 1;
    if (!PictureScale(xmin, xmax, ymin, ymax, x0, y0, w, h, false, s)) return;

    // Outline.
    if (type != 5 && type != 6) {
        PictureOutlineOnPage(type, X, Y, n, XH, YH, xmin, xmax, ymin, ymax, x0, y0, s);
        Mpen(3);
        Mltype(1);
        if (type != 10) {
            Mbox(X[0] - 1, Y[0] - 1, 2, 2, 0);
            Mline(X, Y, n);
        } else {
            const int start = std::clamp(RoundCode(sec.S(105)), 1, std::max(n, 1));
            Mbox(X[start - 1] - 1, Y[start - 1] - 1, 2, 2, 0);
            Prkr1(X, Y, n, kPoints);
        }
        if (type == 8) Mline(XH, YH, kInnerOutlinePoints);
        Mpen(1);
        if (type == 10) {
            // Scale bar.
            const float r = std::max(ex, ey) / 5;
            static const float limits[] = {0.05f, 0.1f, 0.5f, 1, 5, 10, 50, 100, 500};
            static const float bars[] = {0.01f, 0.05f, 0.1f, 0.5f, 1, 5, 10, 50, 100, 500};
            int k = 0;
            while (k < 9 && !(r < limits[k])) ++k;
            const float a = bars[k];
            Mbox(x0s + 15, y0s + T - 9, a * s, 0.5f, 0);
            PictureText(x0s + 15, y0s + T - 15,
                        "=" + PictureLength6(a) + (sbcom.lengthUnit == 1 ? "cm" : " m"));
        }
    } else {
        PictureCircleOutline(sec, type, xmin, xmax, ymin, ymax, x0, y0, s, X, Y, true);
    }

    // Dimension lines.
    float startX[kMaxDimensionLines], startY[kMaxDimensionLines], la[2 * kMaxDimensionLines];
    int count = 0;
    Prkot(X, Y, startX, startY, XH, YH, la, section, count, L7, s);
    for (int k = 0; k < count; ++k)
        Mmasli(&la[k], 1, startX[k], startY[k], la[kMaxDimensionLines + k], 1.0f / s, 1, 1, 0);

    Mcsize(0.8f * cw, 0.8f * ch, 0);

    // Angle mark of a turned rectangle or regular polygon.
    {
        char t[32];
        std::snprintf(t, sizeof t, "ALPHA=%3dgrd", static_cast<int>(sec.S(9)));
        PictureAngleMarks(sec, type, X, Y, n, L15, std::string(t).substr(0, 12));
    }

    // Openings with the marks of their reference points.
    PictureOpenings(sec, type, X[0], Y[0], s, true);

    // Corner numbers.
    if (type != 5 && type != 6 && n >= 2) {
        if (type != 10) std::reverse(X, X + n), std::reverse(Y, Y + n);
        if (type == 8)
            std::reverse(XH, XH + kInnerOutlinePoints), std::reverse(YH, YH + kInnerOutlinePoints);
        Mcsize(cw, ch, 0);
        Zibo1(X, Y, cw, ch, L2, n);
        if (type == 8) Zibo1(XH, YH, cw, ch, L2, kInnerOutlinePoints);
        PictureCornerNumbers(X, Y, XH, YH, n, type, ch);
    }
}

}  // namespace

void Pr(float size, int section, int second, int layout, char* name, char* path, int& status) {
    std::memset(path, ' ', 80);
    int unit = 0, pathLength = 0;
    Pofnz(0, name, 0, unit, status, path, pathLength);

    const bool large = LargePicture(section);
    if (large)
        Metini(unit, std::string_view(path, 80), pathLength, 0, 0, 2, 2);
    else
        Metini(unit, std::string_view(path, 80), pathLength, 2, 2, 2, 13);

    char maskFile[13] = {};
    std::memcpy(maskFile, sbcom.maskFileNames[1], 12);
    rdmsk(maskFile, kTitleMask);

    float x0 = 6.1f, y0 = 14.5f, w = 110, h = 72;
    if (layout == 1) x0 = 65;
    if (large) {
        x0 = 3;
        y0 = 14.3f;
        w = 234;
        h = 151.4f;
    }
    Mwscal(0, 240, 0, 180, metcom.xmin, metcom.xmax, metcom.ymin, metcom.page[0], 1);
    Msetco(1);
    Mpen(1);

    DrawSection(section, size, x0, y0, w, h);
    if (layout == 2) DrawSection(second, size, x0 + w + 7, y0, w, h);

    Metend();
    int closed = 0;
    CloseUnit(unit, closed);
}
