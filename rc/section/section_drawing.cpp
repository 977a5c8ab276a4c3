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
#include "lib/maskui/table_input.h"
#include "rc/section/dimension_lines.h"
#include "rc/section/reinforcement_picture.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr int kTitleMask = 42;
constexpr int kStepMask = 41;
constexpr int kPoints = kOutlineListPoints;
constexpr int kTableRows = 25;

void Text(float x, float y, const std::string& text) {
    Mmove(x, y);
    Mcplot(text, static_cast<int>(text.size()), 0, "", 0);
}

void Polyline(std::initializer_list<float> xy) {
    float x[8], y[8];
    int n = 0;
    for (auto it = xy.begin(); it != xy.end() && n < 8; it += 2, ++n) {
        x[n] = *it;
        y[n] = *(it + 1);
    }
    Mline(x, y, n);
}

// A length divided by the unit factor in 6 columns, 1 decimal for cm and 2 for m.
std::string Length6(float value) {
    char buf[32];
    const float v = value / sbcom.unitFactor;
    std::snprintf(buf, sizeof buf, sbcom.lengthUnit == 1 ? "%6.1f" : "%6.2f", static_cast<double>(v));
    std::string s(buf);
    if (s.size() > 6) s = "******";
    return s;
}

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
    const float top = y0 + h;
    Polyline({x0 + 6, top - 3, x0 + 25, top - 3, x0 + 22, top - 2, x0 + 25, top - 3, x0 + 22, top - 4});
    Mcsize(cw, ch, 0);
    Text(x0 + 26, top - 4, "y");
    Mltype(1);
    Polyline({x0 + 6, top - 3, x0 + 6, top - 14, x0 + 7, top - 11, x0 + 6, top - 14, x0 + 5, top - 11});
    Text(x0 + 4.7f, top - 18, "z");

    // The box shrinks by the axes and by the room for the type's dimension lines.
    w -= 18;
    h -= 15;
    x0 += 14;
    y0 += 5;
    Mltype(1);
    float X[kPoints] = {}, Y[kPoints] = {}, XH[kInnerOutlinePoints] = {}, YH[kInnerOutlinePoints] = {};
    int n = 0;
    Sbprp(X, Y, XH, YH, L7, n, x0, y0, w, h, section);

    // Regular polygon and polygon.
    float delta = 0, phi0 = 0;
    if (type == 9) {
        const float alpha = sec.S(9) * kPi / 180.0f;
        const int corners = std::clamp(RoundCode(sec.S(8)), 3, kPoints - 1);
        delta = kTwoPi / static_cast<float>(corners);
        n = corners + 1;
        phi0 = 4.712389f - delta / 2 + alpha;
        XH[0] = 0;
        YH[0] = 0;
    }
    if (type == 10) {
        n = std::clamp(RoundCode(sec.S(4)), 0, kPoints);
        for (int i = 1; i <= n; ++i) {
            X[i - 1] = sec.S(2 * i + 3);
            Y[i - 1] = -sec.S(2 * i + 4);
        }
        if (n >= 2) {
            // Coordinate table at the right of the box, 25 points a column.
            const int columns = (n - 2) / kTableRows + 1;
            const float tw = 0.8f * cw, th = ch;
            w -= tw * 18 * static_cast<float>(columns) * 2.54f;
            Mcsize(tw, th, 0);
            for (int I = 1; I <= columns; ++I) {
                const float x = x0 + w + tw * (2.54f * 18 * static_cast<float>(I - 1) + 3.81f);
                float y = y0 + h;
                Text(x, y, "  i   y(i)   z(i)");
                y -= 3.81f * th;
                Text(x, y, sbcom.lengthUnit == 1 ? "      (cm)   (cm)" : "       (m)   (m)");
                y -= 5.588f * th;
                for (int i = (I - 1) * kTableRows + 1; i <= std::min(n - 1, kTableRows * I); ++i) {
                    char row[16];
                    std::snprintf(row, sizeof row, " %2d ", i);
                    Text(x, y, std::string(row) + Length6(sec.S(2 * i + 3)) + " " + Length6(sec.S(2 * i + 4)));
                    y -= 3.81f * th;
                }
            }
            Mcsize(cw, ch, 0);
        }
    }

    // Extent.
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (type == 5 || type == 6 || type == 9) {
        const float D = sec.S(5);
        xmin = ymin = -D / 2;
        xmax = ymax = D / 2;
        w -= static_cast<float>(2 * L7);
        if (type == 6) {
            h -= static_cast<float>(L7);
            y0 += static_cast<float>(L7);
        }
    } else if (n > 0) {
        xmin = xmax = X[0];
        ymin = ymax = Y[0];
        for (int i = 1; i < n; ++i) {
            xmin = std::min(xmin, X[i]);
            xmax = std::max(xmax, X[i]);
            ymin = std::min(ymin, Y[i]);
            ymax = std::max(ymax, Y[i]);
        }
    }
    if (type == 9) {
        // Corners from the topmost one, clockwise.
        const float R = sec.S(5) / 2;
        float phis = phi0, highest = 0;
        for (int k = 1; k <= n - 1; ++k) {
            const float phi = phi0 - static_cast<float>(k - 1) * delta;
            if (R * std::sin(phi) - highest >= 0.005f) {
                phis = phi;
                highest = R * std::sin(phi);
            }
        }
        for (int k = 1; k <= n; ++k) {
            X[k - 1] = R * std::cos(phis - static_cast<float>(k - 1) * delta);
            Y[k - 1] = R * std::sin(phis - static_cast<float>(k - 1) * delta);
        }
        XH[1] = R;
    }

    // Scale and placement. A section without extent in one direction is drawn at the scale of
    // the other; without any extent nothing of it is drawn.
    const float ex = xmax - xmin, ey = ymax - ymin;
    if (!(ex > 0) && !(ey > 0)) return;
    const float sx = ex > 0 ? w / ex : 1e30f, sy = ey > 0 ? h / ey : 1e30f;
    float s;
    if (sy > sx) {
        s = sx;
        y0 += (h - s * ey) / 2;
        h = s * ey;
    } else {
        s = sy;
        x0 += (w - s * ex) / 2;
        w = s * ex;
    }
    auto toPage = [&](float& u, float& v) {
        u = (u - xmin) * s + x0;
        v = (v - ymin) * s + y0;
    };

    // Outline.
    if (type != 5 && type != 6) {
        for (int i = 0; i < n; ++i) toPage(X[i], Y[i]);
        if (type == 8)
            for (int i = 0; i < kInnerOutlinePoints; ++i) toPage(XH[i], YH[i]);
        if (type == 9) {
            toPage(XH[0], YH[0]);
            float ax = xmin, ay = ymin, bx = xmax, by = ymax;
            toPage(ax, ay);
            toPage(bx, by);
            XH[1] *= s;
            Mltype(2);
            Mcirc(2, (ax + bx) / 2, (ay + by) / 2, (by - ay) / 2, (by - ay) / 2, 0, kTwoPi, 0);
            Mltype(1);
        }
        Mpen(3);
        Mltype(1);
        if (type != 10) Mline(X, Y, n);
        else Prkrp(X, Y, n, kPoints);
        if (type == 8) Mline(XH, YH, kInnerOutlinePoints);
        Mpen(1);
    } else {
        float ax = xmin, ay = ymin, bx = xmax, by = ymax;
        toPage(ax, ay);
        toPage(bx, by);
        X[0] = (ax + bx) / 2;
        Y[0] = (ay + by) / 2;
        const float R = (by - ay) / 2;
        X[1] = R;
        Mpen(3);
        Mcirc(2, X[0], Y[0], R, R, 0, kTwoPi, 0);
        if (type == 6) {
            Mcirc(2, X[0], Y[0], R - sec.S(4) * s, R - sec.S(4) * s, 0, kTwoPi, 0);
            X[2] = sec.S(4) * s;
        }
        Mpen(1);
    }

    // Dimension lines, the length shown in metres.
    float startX[kMaxDimensionLines], startY[kMaxDimensionLines], la[2 * kMaxDimensionLines];
    int count = 0;
    Prko1(X, Y, startX, startY, XH, YH, la, section, count, L7, s);
    for (int k = 0; k < std::min(count, kMaxDimensionLines); ++k)
        Mmasli(&la[k], 1, startX[k], startY[k], la[kMaxDimensionLines + k], 1.0f / s, 1, 1, 0);

    Mcsize(0.8f * cw, 0.8f * ch, 0);

    // Angle mark of a turned rectangle or regular polygon.
    auto angleMark = [&](int k, float phi, float start, float span) {
        const float xk = X[k - 1], yk = Y[k - 1];
        const float l = static_cast<float>(L15);
        Polyline({xk + l, yk, xk, yk, xk + l * std::cos(phi), yk + l * std::sin(phi)});
        Mcirc(2, xk, yk, l - 5, l - 5, start, span, 0);
        char t[32];
        std::snprintf(t, sizeof t, "%3d", static_cast<int>(sec.S(9)));
        Text(xk + l - 3, yk + 1, "ALPHA=" + std::string(t) + " grd");
    };
    if (type == 2 && std::fabs(sec.S(9)) > 0.001f && n >= 2) {
        float phi = 0;
        Zisuhl(X[0], Y[0], X[1], Y[1], phi);
        const float a = sec.S(9) * kPi / 180.0f;
        if (a >= 0) angleMark(1, phi, -0.1f - a, a + 0.2f);
        else angleMark(1, phi, -0.1f, 0.2f - a);
    }
    if (type == 9 && std::fabs(sec.S(9)) > 0.001f) {
        const float signedA = sec.S(9) * kPi / 180.0f;
        const float a = signedA < 0 ? signedA + kTwoPi : signedA;
        int k = n;
        for (int c = 1; c <= n - 1; ++c) {
            float d = 0;
            Zisuhl(X[c], Y[c], X[c - 1], Y[c - 1], d);
            if (std::fabs(d - a) <= 0.001f) {
                k = c;
                break;
            }
        }
        if (signedA > 0) angleMark(k, a, -0.1f, signedA + 0.2f);
        else angleMark(k, a, signedA - 0.1f, 0.2f - signedA);
    }

    // Openings of types 2 to 5.
    if (type >= 2 && type <= 5 && sec.S(2) > 0.5f) {
        const int openings = std::clamp(static_cast<int>(sec.S(3) + 0.1f), 0, kMaxOpenings);
        for (int j = 1; j <= openings; ++j) {
            const float y = sec.O(j, 2), z = sec.O(j, 3);
            float px, py, rho = 0;
            if (type == 2) {
                rho = -sec.S(9) * kPi / 180.0f;
                float beta = 0;
                Zisuhl(0, 0, y, -z, beta);
                const float d = std::sqrt(y * y + z * z) * s;
                px = X[0] + d * std::cos(rho + beta);
                py = Y[0] + d * std::sin(rho + beta);
            } else {
                px = X[0] + y * s;
                py = Y[0] - z * s;
            }
            Mpen(3);
            if (RoundCode(sec.O(j, 1)) != 1) {
                const float r = sec.O(j, 5) * s / 2;
                Mcirc(2, px, py, r, r, 0, kTwoPi, 0);
            } else {
                const float th = rho - sec.O(j, 6) * kPi / 180.0f;
                const float bw = sec.O(j, 4) * s, bh = sec.O(j, 5) * s;
                float qx[5], qy[5];
                qx[0] = px;
                qy[0] = py;
                qx[1] = qx[0] + bw * std::cos(th);
                qy[1] = qy[0] + bw * std::sin(th);
                qx[2] = qx[1] + bh * std::cos(th - kPi / 2);
                qy[2] = qy[1] + bh * std::sin(th - kPi / 2);
                qx[3] = qx[2] + bw * std::cos(th - kPi);
                qy[3] = qy[2] + bw * std::sin(th - kPi);
                qx[4] = px;
                qy[4] = py;
                Mline(qx, qy, 5);
            }
            Mpen(1);
        }
    }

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
        auto number = [&](float x, float y, int k) {
            char t[8];
            std::snprintf(t, sizeof t, "%2d", k);
            Text(k < 10 ? x - 2.54f * ch / 4 : x, y, std::string(t).substr(0, 2));
        };
        for (int k = 1; k <= n - 1; ++k) {
            if (type == 8 && k < 5) number(XH[k - 1], YH[k - 1], n + k - 1);
            number(X[k - 1], Y[k - 1], k);
        }
    }
}

void Sbm4k(int section, float size, int cut) {
    // Direct drawing onto the screen: an empty name.
    const std::string blank(80, ' ');
    Metini(10, blank, 0, 10, 10, 20, 20);
    Msetco(1);
    Mpen(1);
    Title(cut);
    DrawSectionPicture(section, size, cut);
    Metend();
    char maskFile[13] = {};
    std::memcpy(maskFile, sbcom.maskFileNames[0], 12);
    rdmsk(maskFile, kStepMask);
}
