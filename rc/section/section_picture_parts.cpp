// The steps shared by the screen and the printed section pictures.
#include "rc/section/section_picture_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lib/maskui/metafile_writer.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

void PictureText(float x, float y, const std::string& text) {
    Mmove(x, y);
    Mcplot(text, static_cast<int>(text.size()), 0, "", 0);
}

// Values are taken in pairs, so the list must hold an even number of them: the loop ends only when
// the iterator meets end() exactly or 8 points are stored. Further points are dropped.
void PicturePolyline(std::initializer_list<float> xy) {
    float x[8], y[8];
    int n = 0;
    for (auto it = xy.begin(); it != xy.end() && n < 8; it += 2, ++n) {
        x[n] = *it;
        y[n] = *(it + 1);
    }
    Mline(x, y, n);
}

std::string PictureLength6(float value) {
    char buf[32];
    const float v = value / sbcom.unitFactor;
    std::snprintf(buf, sizeof buf, sbcom.lengthUnit == 1 ? "%6.1f" : "%6.2f",
                  static_cast<double>(v));
    std::string s(buf);
    // The format's minimum width already gives 6 characters, so only longer results need
    // replacing. With one decimal 1234.5 just fits, while 12345.6 has 7 characters and becomes
    // asterisks, which keeps the table columns aligned.
    if (s.size() > 6) s = "******";
    return s;
}

void PictureAxes(float x0, float top, float cw, float ch, bool lineTypeBeforeZ) {
    // The line runs to the tip, out to one barb, back to the tip and out to the other, so shaft
    // and arrowhead are one stroke.
    PicturePolyline(
        {x0 + 6, top - 3, x0 + 25, top - 3, x0 + 22, top - 2, x0 + 25, top - 3, x0 + 22, top - 4});
    Mcsize(cw, ch, 0);
    PictureText(x0 + 26, top - 4, "y");
    if (lineTypeBeforeZ) Mltype(1);
    PicturePolyline(
        {x0 + 6, top - 3, x0 + 6, top - 14, x0 + 7, top - 11, x0 + 6, top - 14, x0 + 5, top - 11});
    PictureText(x0 + 4.7f, top - 18, "z");
}

void PictureCoordinateTable(const CrossSection& sec, int n, float x0, float y0, float& w, float h,
                            float tw, float th, float headerStep, float rowStep, int rows, float cw,
                            float ch) {
    // n counts the closing point, which is not listed, so this is n - 1 corners divided by rows,
    // rounded up. With 33 rows, n = 34 gives one column and n = 35 gives two.
    const int columns = (n - 2) / rows + 1;
    // The box is narrowed before x is formed, so the table starts at the new right edge and the
    // drawing scaled later into w stays clear of it.
    w -= tw * 18 * static_cast<float>(columns) * 2.54f;
    Mcsize(tw, th, 0);
    for (int I = 1; I <= columns; ++I) {
        const float x = x0 + w + tw * (2.54f * 18 * static_cast<float>(I - 1) + 3.81f);
        float y = y0 + h;
        PictureText(x, y, "  i   y(i)   z(i)");
        y -= rowStep;
        PictureText(x, y, sbcom.lengthUnit == 1 ? "      (cm)   (cm)" : "       (m)   (m)");
        // headerStep is the drop from the unit line to the first row; the two heading lines are
        // rowStep apart.
        y -= headerStep;
        for (int i = (I - 1) * rows + 1; i <= std::min(n - 1, rows * I); ++i) {
            char row[16];
            std::snprintf(row, sizeof row, " %2d ", i);
            PictureText(x, y,
                        std::string(row) + PictureLength6(sec.S(2 * i + 3)) + " " +
                            PictureLength6(sec.S(2 * i + 4)));
            y -= rowStep;
        }
    }
    Mcsize(cw, ch, 0);
}

void PictureExtent(const CrossSection& sec, int type, const float* X, const float* Y, int n, int L7,
                   float& w, float& h, float& y0, float& xmin, float& xmax, float& ymin,
                   float& ymax) {
    // With no outline points the extent stays zero, which PictureScale answers with false.
    xmin = xmax = ymin = ymax = 0;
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
}

// Corners are compared by height above the centre. The next one must be at least 0.005 higher to
// replace the best so far, so of two equally high corners the first one clockwise wins in spite of
// rounding. An unturned square starts at 225 degrees; 135 is higher and is taken, and 45, at the
// same height, is not. The last of the n points comes a full turn later and closes the outline.
void PolygonCornersFromTop(float* X, float* Y, int n, float R, float phi0, float delta) {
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
}

void PictureAngleMarks(const CrossSection& sec, int type, const float* X, const float* Y, int n,
                       int L15, const std::string& label) {
    // k is the 1-based corner and phi the direction of the sloping leg. The arc is given by start
    // angle and span and overshoots both legs by 0.1 radian.
    auto angleMark = [&](int k, float phi, float start, float span) {
        const float xk = X[k - 1], yk = Y[k - 1];
        const float l = static_cast<float>(L15);
        PicturePolyline({xk + l, yk, xk, yk, xk + l * std::cos(phi), yk + l * std::sin(phi)});
        Mcirc(2, xk, yk, l - 5, l - 5, start, span, 0);
        PictureText(xk + l - 3, yk + 1, label);
    };
    if (type == 2 && std::fabs(sec.S(9)) > 0.001f && n >= 2) {
        float phi = 0;
        Zisuhl(X[0], Y[0], X[1], Y[1], phi);
        const float a = sec.S(9) * kPi / 180.0f;
        // A positive angle turns the rectangle clockwise on the page, so the arc lies below the
        // horizontal leg. For 30 degrees (0.524) it starts at -0.624 and spans 0.724, ending at
        // 0.1.
        if (a >= 0)
            angleMark(1, phi, -0.1f - a, a + 0.2f);
        else
            angleMark(1, phi, -0.1f, 0.2f - a);
    }
    if (type == 9 && std::fabs(sec.S(9)) > 0.001f) {
        // The corner whose edge to the corner before it runs at the angle.
        const float signedA = sec.S(9) * kPi / 180.0f;
        // A negative angle is moved up by a full turn for the comparison with the edge directions,
        // -30 degrees becoming 330. The arc below still uses the signed value.
        const float a = signedA < 0 ? signedA + kTwoPi : signedA;
        // If no edge matches, the mark goes to the closing point, which coincides with corner 1.
        int k = n;
        for (int c = 1; c <= n - 1; ++c) {
            float d = 0;
            // The direction is taken from corner c + 1 back to corner c, against the clockwise
            // order, so the bottom edge is read from left to right and has the section's angle.
            Zisuhl(X[c], Y[c], X[c - 1], Y[c - 1], d);
            if (std::fabs(d - a) <= 0.001f) {
                k = c;
                break;
            }
        }
        // The sense is opposite to type 2: a positive angle turns the polygon counter-clockwise,
        // and the arc lies above the horizontal leg.
        if (signedA > 0)
            angleMark(k, a, -0.1f, signedA + 0.2f);
        else
            angleMark(k, a, signedA - 0.1f, 0.2f - signedA);
    }
}

void PictureOpenings(const CrossSection& sec, int type, float x1, float y1, float s, bool marks) {
    if (!(type >= 2 && type <= 5 && sec.S(2) > 0.5f)) return;
    // The 0.1 keeps a count stored slightly below a whole number from being truncated to the one
    // before, and the clamp bounds the opening index.
    const int openings = std::clamp(static_cast<int>(sec.S(3) + 0.1f), 0, kMaxOpenings);
    for (int j = 1; j <= openings; ++j) {
        const float y = sec.O(j, 2), z = sec.O(j, 3);
        float px, py, rho = 0;
        if (type == 2) {
            // Turned with the rectangle about its origin corner.
            rho = -sec.S(9) * kPi / 180.0f;
            float beta = 0;
            // z counts downward in the section and upward on the page, hence the sign. Distance
            // and direction from the origin corner are then turned by rho, as the outline is.
            Zisuhl(0, 0, y, -z, beta);
            const float d = std::sqrt(y * y + z * z) * s;
            px = x1 + d * std::cos(rho + beta);
            py = y1 + d * std::sin(rho + beta);
        } else {
            px = x1 + y * s;
            py = y1 - z * s;
        }
        if (RoundCode(sec.O(j, 1)) != 1) {
            if (marks)
                PicturePolyline({px - 0.87f, py - 0.5f, px + 0.87f, py - 0.5f, px, py + 1,
                                 px - 0.87f, py - 0.5f});
            Mpen(3);
            const float r = sec.O(j, 5) * s / 2;
            Mcirc(2, px, py, r, r, 0, kTwoPi, 0);
        } else {
            if (marks) {
                PicturePolyline({px - 1.5f, py, px + 1.5f, py});
                PicturePolyline({px, py - 1.5f, px, py + 1.5f});
            }
            Mpen(3);
            // The opening's own angle is added to the turn of the section; both count clockwise,
            // and rho is zero except for type 2.
            const float th = rho - sec.O(j, 6) * kPi / 180.0f;
            const float bw = sec.O(j, 4) * s, bh = sec.O(j, 5) * s;
            float qx[5], qy[5];
            // The reference point is the upper left corner of an unturned opening, and the outline
            // runs clockwise from it. With bw = 4, bh = 2 and th = 0 the offsets are (0,0), (4,0),
            // (4,-2), (0,-2) and back to the start.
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
        // Pen 1 is set again so that the mark of the next opening is not drawn with the outline
        // pen.
        Mpen(1);
    }
}

void PictureCornerNumbers(const float* X, const float* Y, const float* XH, const float* YH, int n,
                          int type, float ch) {
    auto number = [&](float x, float y, int k) {
        char t[12];
        std::snprintf(t, sizeof t, "%2d", k);
        // A one-digit number is printed with a leading blank, so its text is shifted to the left.
        PictureText(k < 10 ? x - 2.54f * ch / 4 : x, y, std::string(t).substr(0, 2));
    };
    for (int k = 1; k <= n - 1; ++k) {
        // The closing point has no number, so the inner corners continue at n: with n = 13 the
        // outer corners are 1 to 12 and the inner ones 13 to 16.
        if (type == 8 && k < 5) number(XH[k - 1], YH[k - 1], n + k - 1);
        number(X[k - 1], Y[k - 1], k);
    }
}

void PictureRegularOutlines(const CrossSection& sec, int type, float* X, float* Y, float* XH,
                            float* YH, int listPoints, int& n, float& delta, float& phi0) {
    if (type == 9) {
        const float alpha = sec.S(9) * 3.1415927f / 180.0f;
        // One place of the list is kept for the closing point, and fewer than 3 corners are raised
        // to 3.
        const int corners = std::clamp(RoundCode(sec.S(8)), 3, listPoints - 1);
        delta = 6.2831855f / static_cast<float>(corners);
        n = corners + 1;
        // The first corner lies half a step before the lowest direction (270 degrees), so the
        // bottom edge is horizontal when alpha is 0. A square gives 225 degrees. The corner
        // coordinates themselves come from PolygonCornersFromTop.
        phi0 = 4.712389f - delta / 2 + alpha;
        XH[0] = 0;
        YH[0] = 0;
    }
    if (type == 10) {
        n = std::clamp(RoundCode(sec.S(4)), 0, listPoints);
        for (int i = 1; i <= n; ++i) {
            X[i - 1] = sec.S(2 * i + 3);
            Y[i - 1] = -sec.S(2 * i + 4);
        }
    }
}

bool PictureScale(float xmin, float xmax, float ymin, float ymax, float& x0, float& y0, float& w,
                  float& h, bool narrow, float& s) {
    const float ex = xmax - xmin, ey = ymax - ymin;
    if (!(ex > 0) && !(ey > 0)) return false;
    // A direction without extent gets a huge scale, so the other direction decides.
    const float sx = ex > 0 ? w / ex : 1e30f, sy = ey > 0 ? h / ey : 1e30f;
    // The smaller scale wins. A 50 by 20 extent in a 100 by 60 box gives sx = 2 and sy = 3, so s =
    // 2, the picture is 40 high and y0 rises by 10.
    if (sy > sx) {
        s = sx;
        y0 += (h - s * ey) / 2;
        if (narrow) h = s * ey;
    } else {
        s = sy;
        x0 += (w - s * ex) / 2;
        if (narrow) w = s * ex;
    }
    return true;
}

void PictureCircleOutline(const CrossSection& sec, int type, float xmin, float xmax, float ymin,
                          float ymax, float x0, float y0, float s, float* X, float* Y, bool mark) {
    const float ax = (xmin - xmin) * s + x0, ay = (ymin - ymin) * s + y0;
    const float bx = (xmax - xmin) * s + x0, by = (ymax - ymin) * s + y0;
    X[0] = (ax + bx) / 2;
    Y[0] = (ay + by) / 2;
    // The radius comes from the height alone, which relies on the square extent that PictureExtent
    // sets for types 5 and 6.
    const float R = (by - ay) / 2;
    X[1] = R;
    if (mark) Mbox(X[0] - 1, Y[0] - 1, 2, 2, 0);
    Mpen(3);
    Mcirc(2, X[0], Y[0], R, R, 0, 6.2831855f, 0);
    if (type == 6) {
        Mcirc(2, X[0], Y[0], R - sec.S(4) * s, R - sec.S(4) * s, 0, 6.2831855f, 0);
        X[2] = sec.S(4) * s;
    }
    Mpen(1);
}

// Points are overwritten in place, so this may run only once per outline, after extent and scale
// are final.
void PictureOutlineOnPage(int type, float* X, float* Y, int n, float* XH, float* YH, float xmin,
                          float xmax, float ymin, float ymax, float x0, float y0, float s) {
    auto toPage = [&](float& u, float& v) {
        u = (u - xmin) * s + x0;
        v = (v - ymin) * s + y0;
    };
    for (int i = 0; i < n; ++i) toPage(X[i], Y[i]);
    if (type == 8)
        for (int i = 0; i < kInnerOutlinePoints; ++i) toPage(XH[i], YH[i]);
    if (type == 9) {
        toPage(XH[0], YH[0]);
        float ax = xmin, ay = ymin, bx = xmax, by = ymax;
        toPage(ax, ay);
        toPage(bx, by);
        // The radius is a length and is only scaled, without the shift to the box origin; the
        // caller must have put it into XH[1] in section units before.
        XH[1] *= s;
        Mltype(2);
        Mcirc(2, (ax + bx) / 2, (ay + by) / 2, (by - ay) / 2, (by - ay) / 2, 0, 6.2831855f, 0);
        Mltype(1);
    }
}
