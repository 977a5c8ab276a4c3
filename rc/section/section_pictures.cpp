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

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kTitleMask = 24;
constexpr int kPoints = kOutlineListPoints;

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
    Text(x0 + 4, y0 + h, title);

    // Axes.
    const float top = y0 + h;
    Polyline({x0 + 6, top - 3, x0 + 25, top - 3, x0 + 22, top - 2, x0 + 25, top - 3, x0 + 22, top - 4});
    Mcsize(cw, ch, 0);
    Text(x0 + 26, top - 4, "y");
    Polyline({x0 + 6, top - 3, x0 + 6, top - 14, x0 + 7, top - 11, x0 + 6, top - 14, x0 + 5, top - 11});
    Text(x0 + 4.7f, top - 18, "z");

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
    float X[kPoints] = {}, Y[kPoints] = {}, XH[kInnerOutlinePoints] = {}, YH[kInnerOutlinePoints] = {};
    int n = 0;
    Sbpr1(X, Y, XH, YH, L7, n, x0, y0, w, h, section);

    // Regular polygon and polygon.
    float alpha = 0, delta = 0, phi0 = 0;
    if (type == 9) {
        alpha = sec.S(9) * kPi / 180.0f;
        delta = (360.0f / sec.S(8)) * kPi / 180.0f;
        n = static_cast<int>(sec.S(8) + 1);
        phi0 = 4.712389f - delta / 2 + alpha;
        XH[0] = 0;
        YH[0] = 0;
    }
    if (type == 10) {
        n = std::clamp(static_cast<int>(sec.S(4)), 0, kPoints);
        for (int i = 1; i <= n; ++i) {
            X[i - 1] = sec.S(2 * i + 3);
            Y[i - 1] = -sec.S(2 * i + 4);
        }
        if ((sbcom.optionWord & 1024) == 0 && n >= 2) {
            // Coordinate table at the right of the box.
            const int columns = (n - 2) / 33 + 1;
            w -= 0.8f * cw * 18 * columns * 2.54f;
            Mcsize(0.8f * cw, 0.8f * ch, 0);
            for (int I = 1; I <= columns; ++I) {
                const float x = x0 + w + 0.8f * cw * (2.54f * 18 * (I - 1) + 3.81f);
                float y = y0 + h;
                Text(x, y, "  i   y(i)   z(i)");
                y -= 0.8f * ch * 3.302f;
                Text(x, y, sbcom.lengthUnit == 1 ? "      (cm)   (cm)" : "       (m)   (m)");
                y -= 0.8f * ch * 5.08f;
                for (int i = (I - 1) * 33 + 1; i <= std::min(n - 1, 33 * I); ++i) {
                    char row[40];
                    std::snprintf(row, sizeof row, " %2d ", i);
                    Text(x, y, std::string(row) + Length6(sec.S(2 * i + 3)) + " " + Length6(sec.S(2 * i + 4)));
                    y -= 0.8f * ch * 3.302f;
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
        w -= 2 * L7;
        if (type == 6) {
            h -= L7;
            y0 += L7;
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
            const float phi = phi0 - (k - 1) * delta;
            if (R * std::sin(phi) - highest >= 0.005f) {
                phis = phi;
                highest = R * std::sin(phi);
            }
        }
        X[0] = R * std::cos(phis);
        Y[0] = R * std::sin(phis);
        for (int k = 2; k <= n; ++k) {
            X[k - 1] = R * std::cos(phis - (k - 1) * delta);
            Y[k - 1] = R * std::sin(phis - (k - 1) * delta);
        }
        XH[1] = R;
        h -= L7 / 2.0f;
        y0 += L7 / 2.0f;
    }

    // Scale and placement. A section without extent in one direction is drawn at the scale of
    // the other; without any extent it is not drawn.
    const float ex = xmax - xmin, ey = ymax - ymin;
    if (!(ex > 0) && !(ey > 0)) return;
    const float sx = ex > 0 ? w / ex : 1e30f, sy = ey > 0 ? h / ey : 1e30f;
    float s;
    if (sy > sx) {
        s = sx;
        y0 += (h - s * ey) / 2;
    } else {
        s = sy;
        x0 += (w - s * ex) / 2;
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
            Mcirc(2, (ax + bx) / 2, (ay + by) / 2, (by - ay) / 2, (by - ay) / 2, 0, 2 * kPi, 0);
            Mltype(1);
        }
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
            Text(x0s + 15, y0s + T - 15,
                 "=" + Length6(a) + (sbcom.lengthUnit == 1 ? "cm" : " m"));
        }
    } else {
        float ax = xmin, ay = ymin, bx = xmax, by = ymax;
        toPage(ax, ay);
        toPage(bx, by);
        X[0] = (ax + bx) / 2;
        Y[0] = (ay + by) / 2;
        const float R = (by - ay) / 2;
        X[1] = R;
        Mbox(X[0] - 1, Y[0] - 1, 2, 2, 0);
        Mpen(3);
        Mcirc(2, X[0], Y[0], R, R, 0, 2 * kPi, 0);
        if (type == 6) {
            Mcirc(2, X[0], Y[0], R - sec.S(4) * s, R - sec.S(4) * s, 0, 2 * kPi, 0);
            X[2] = sec.S(4) * s;
        }
        Mpen(1);
    }

    // Dimension lines.
    float startX[kMaxDimensionLines], startY[kMaxDimensionLines], la[2 * kMaxDimensionLines];
    int count = 0;
    Prkot(X, Y, startX, startY, XH, YH, la, section, count, L7, s);
    for (int k = 0; k < count; ++k)
        Mmasli(&la[k], 1, startX[k], startY[k], la[kMaxDimensionLines + k], 1.0f / s, 1, 1, 0);

    Mcsize(0.8f * cw, 0.8f * ch, 0);

    // Angle mark of a turned rectangle or regular polygon.
    auto angleMark = [&](int k, float phi, float start, float span) {
        const float xk = X[k - 1], yk = Y[k - 1];
        Polyline({xk + L15, yk, xk, yk, xk + L15 * std::cos(phi), yk + L15 * std::sin(phi)});
        Mcirc(2, xk, yk, L15 - 5.0f, L15 - 5.0f, start, span, 0);
        char t[32];
        std::snprintf(t, sizeof t, "ALPHA=%3dgrd", static_cast<int>(sec.S(9)));
        Text(xk + L15 - 3, yk + 1, std::string(t).substr(0, 12));
    };
    if (type == 2 && std::fabs(sec.S(9)) > 0.001f) {
        float phi = 0;
        Zisuhl(X[0], Y[0], X[1], Y[1], phi);
        const float a = sec.S(9) * kPi / 180.0f;
        if (a >= 0) angleMark(1, phi, -0.1f - a, a + 0.2f);
        else angleMark(1, phi, -0.1f, 0.2f - a);
    }
    if (type == 9 && std::fabs(sec.S(9)) > 0.001f) {
        const float signedA = sec.S(9) * kPi / 180.0f;
        float a = signedA < 0 ? signedA + 2 * kPi : signedA;
        int k = n;
        for (int c = 1; c <= n - 1; ++c) {
            float d = 0;
            Zisuhl(X[c], Y[c], X[c - 1], Y[c - 1], d);
            if (std::fabs(d - a) <= 0.001f) {
                k = c;
                break;
            }
        }
        if (signedA > 0) angleMark(k, a, -0.1f, a + 0.2f);
        else angleMark(k, a, signedA - 0.1f, 0.2f - signedA);
    }

    // Openings with their marks.
    if (type >= 2 && type <= 5 && sec.S(2) > 0.5f) {
        const int count2 = std::clamp(static_cast<int>(sec.S(3) + 0.1f), 0, kMaxOpenings);
        for (int j = 1; j <= count2; ++j) {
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
            if (RoundCode(sec.O(j, 1)) != 1) {
                Polyline({px - 0.87f, py - 0.5f, px + 0.87f, py - 0.5f, px, py + 1, px - 0.87f, py - 0.5f});
                Mpen(3);
                const float r = sec.O(j, 5) * s / 2;
                Mcirc(2, px, py, r, r, 0, 2 * kPi, 0);
            } else {
                Polyline({px - 1.5f, py, px + 1.5f, py});
                Polyline({px, py - 1.5f, px, py + 1.5f});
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
                Mpen(3);
                Mline(qx, qy, 5);
            }
            Mpen(1);
        }
    }

    // Corner numbers.
    if (type != 5 && type != 6 && n >= 2) {
        if (type != 10) std::reverse(X, X + n), std::reverse(Y, Y + n);
        if (type == 8) std::reverse(XH, XH + kInnerOutlinePoints), std::reverse(YH, YH + kInnerOutlinePoints);
        Mcsize(cw, ch, 0);
        Zibo1(X, Y, cw, ch, L2, n);
        if (type == 8) Zibo1(XH, YH, cw, ch, L2, kInnerOutlinePoints);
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

}  // namespace

void Pr(float size, int section, int second, int layout, char* name, char* path, int& status) {
    std::memset(path, ' ', 80);
    int unit = 0, pathLength = 0;
    Pofnz(0, name, 0, unit, status, path, pathLength);

    const bool large = LargePicture(section);
    if (large) Metini(unit, std::string_view(path, 80), pathLength, 0, 0, 2, 2);
    else Metini(unit, std::string_view(path, 80), pathLength, 2, 2, 2, 13);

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
