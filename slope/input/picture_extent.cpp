// Picture extent (Werber) and the geometric routines of the slope pictures: Linint, Pkonts and
// the lower envelope Minpol of the water zones.
#include "slope/input/picture_extent.h"

#include <algorithm>
#include <cmath>

#include "slope/input/tirvcm.h"
#include "slope/ui/gracom.h"

namespace {

int Points(int i) { return std::clamp(tirvcm.PointCount[i], 0, kMaxPoints); }

}  // namespace

void Werber(int t, float& xmin, float& xmax, float& ymin, float& ymax) {
    const Tirvcm& m = tirvcm;
    const int kind = std::abs(t);
    // 1-2: the extent of the lines.
    xmin = ymin = 1.0e11f;
    xmax = -1.0e11f;
    if (kind != 12) ymax = -1.0e11f;
    const int lines = std::clamp(m.LineCount, 0, kMaxLines);
    for (int i = 0; i <= lines; ++i)
        for (int j = 1; j <= Points(i); ++j) {
            xmin = std::min(xmin, m.LineX[i][j]);
            xmax = std::max(xmax, m.LineX[i][j]);
            ymin = std::min(ymin, m.LineY[i][j]);
            ymax = std::max(ymax, m.LineY[i][j]);
        }
    // 3: room above the slope for what the picture kind shows.
    if (kind == 10) {
        float top = -1.0e11f;
        for (int k = 1; k <= std::clamp(m.CircleCount, 0, kMaxRows); ++k)
            top = std::max(top, m.CircleY[k]);
        ymax = std::max(ymax, top);
    } else if (kind == 11) {
        ymax = std::max(ymax, m.GridY[3]);
    } else if (kind == 12) {
        ymax += (ymax - ymin) / 10;
    } else if (kind >= 2 && kind <= 9) {
        ymax += static_cast<float>(kind) * (ymax - ymin) / 4;
    }
    // 4: a point or a line without width or height gets a unit margin.
    if (xmin == xmax && ymin == ymax) {
        xmin -= 1;
        xmax += 1;
        ymin -= 1;
        ymax += 1;
    } else {
        if (xmin == xmax) {
            xmin -= 1;
            xmax += 1;
        }
        if (ymin == ymax) {
            ymin -= 1;
            ymax += 1;
        }
    }
    if (t < 0) return;
    // 5: fit to the picture's aspect ratio, keeping the right edge, with a tenth as margin.
    const float a = gracom.maskState == 3 ? 12.9f / 21.5f : 13.7f / 18.0f;
    const float f =
        a * (static_cast<float>(gracom.viewHeight) / static_cast<float>(gracom.windowHeight)) *
        (static_cast<float>(gracom.windowWidth) / static_cast<float>(gracom.viewWidth));
    const float w = xmax - xmin;
    const float h = 1.1f * (ymax - ymin);
    float W = 0, H = 0;
    if (f * w <= h) {
        W = h / f;
        H = h;
    } else {
        W = w;
        H = f * w;
    }
    xmin = xmax - W - W / 10;
    xmax = xmax + W / 10;
    ymin = ymin - H / 10;
    ymax = ymin + H + H / 10;
}

float Linint(float y2, float y1, float x2, float x1, float x) {
    if (x1 == x2) return -1.0e11f;
    const float slope = (y1 - y2) / (x1 - x2);
    return (x - x2) * slope + y2;
}

void Pkonts(float x, float y, int& result) {
    result = 0;
    const float* lx = tirvcm.LineX[0];
    const float* ly = tirvcm.LineY[0];
    for (int k = 2; k <= Points(0); ++k) {
        if (!(lx[k - 1] <= x && x <= lx[k])) continue;
        const float g = ly[k - 1] + (ly[k] - ly[k - 1]) / (lx[k] - lx[k - 1]) * (x - lx[k - 1]);
        if (y < g) result = 2;
        if (std::fabs(g - y) <= 0.0001f) result = 1;
        return;
    }
}

void Minpol(int nA, const float* XA, const float* YA, int& nB, float* XB, float* YB) {
    if (nA < 1 || nB < 1) return;
    float rx[kEnvelopePoints + 1];
    float ry[kEnvelopePoints + 1];
    int n = 0;
    auto add = [&](float px, float py) {
        if (n < kEnvelopePoints) {
            ++n;
            rx[n] = px;
            ry[n] = py;
        }
    };
    // The sign of a difference: under 0.0001 counts as 0, and 0 as positive.
    auto sign = [](float d) { return d <= -0.0001f ? -1 : 1; };

    const float s = (XA[nA] - XA[1]) / 100;
    float x = XA[1];
    int iA = 2, iB = 2;
    int sigma = sign(YA[1] - YB[1]);
    if (YA[1] <= YB[1])
        add(XA[1], YA[1]);
    else
        add(XB[1], YB[1]);
    // The steps are bounded: a step that does not advance (polyline A without rising x) ends it.
    for (int steps = 0; steps < 100000; ++steps) {
        x += s;
        if (iA > nA || iB > nB) break;
        if (x >= XA[iA]) {
            add(XA[iA], std::min(YA[iA], Linint(YB[iB], YB[iB - 1], XB[iB], XB[iB - 1], XA[iA])));
            x = XA[iA];
            ++iA;
            continue;
        }
        if (x >= XB[iB]) {
            add(XB[iB], std::min(Linint(YA[iA], YA[iA - 1], XA[iA], XA[iA - 1], XB[iB]), YB[iB]));
            x = XB[iB];
            ++iB;
            continue;
        }
        if (x > XA[nA] || !(s > 0)) break;
        const float ya = Linint(YA[iA], YA[iA - 1], XA[iA], XA[iA - 1], x);
        const float yb = Linint(YB[iB], YB[iB - 1], XB[iB], XB[iB - 1], x);
        const int now = sign(ya - yb);
        if (now != sigma) {
            // The crossing of the two current segments.
            const float ax = XA[iA - 1], ay = YA[iA - 1], bx = XB[iB - 1], by = YB[iB - 1];
            const float ma = (YA[iA] - ay) / (XA[iA] - ax);
            const float mb = (YB[iB] - by) / (XB[iB] - bx);
            if (ma == mb) {
                add(ax, ay);
            } else {
                const float cx = (by - mb * bx - ay + ma * ax) / (ma - mb);
                add(cx, ay + ma * (cx - ax));
            }
            sigma = now;
        }
    }
    nB = n;
    for (int k = 1; k <= n; ++k) {
        XB[k] = rx[k];
        YB[k] = ry[k];
    }
}
