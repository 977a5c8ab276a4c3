// Picture annotations: the aspect fit of an extent, the coordinate axes at round values and the
// load arrows with their value labels, all drawn with the clipped primitives.
#include "slope/ui/picture_annotations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lib/maskui/metcom.h"
#include "slope/ui/drawing_primitives.h"
#include "slope/ui/gracom.h"

namespace {

// World-placed text of size 1 in the direction (1 horizontal, 2 turned by 90 degrees).
void WorldText(float x, float y, const std::string& text, int colour, int direction) {
    Gratxt(0, 0, x, y, 2, text, colour, 1, direction);
}

// The decade exponent of a range: the integer part of its logarithm, one less when the range
// holds fewer than three of its units (1 for a range that is not positive).
int Decade(float range) {
    int e = 1;
    if (range > 0) e = static_cast<int>(std::log10(range));
    if (range / std::pow(10.0f, static_cast<float>(e)) < 3) --e;
    return e;
}

// The tick step: a power of ten doubled or halved until the range holds 4 to 9 steps, doubled
// again while the world window holds ten or more.
float TickStep(float unit, float range, float window) {
    float d = unit;
    // A range that is not a positive number would never come into 4 to 9 steps.
    if (!(range > 0) || !std::isfinite(range) || !(d > 0)) return d;
    while (range / d >= 10) d *= 2;
    while (range / d < 4) d /= 2;
    if (std::isfinite(window))
        while (window / d >= 10) d *= 2;
    return d;
}

// The last tick: the step's multiple at or below the end, one more when it lies more than three
// quarters of a step from it.
float LastTick(float end, float step) {
    float e = step * std::trunc(end / step);
    if (end - e > 0.75f * step) e += step;
    return e;
}

}  // namespace

void Gramst(float& x1, float& x2, float& y1, float& y2) {
    const float a = gracom.maskState == 3 ? paracm.listingPictureHeight / paracm.listingPictureWidth
                                          : paracm.screenPictureHeight / paracm.screenPictureWidth;
    if ((y2 - y1) / (x2 - x1) > a)
        x1 = x2 - (y2 - y1) / a;
    else
        y2 = y1 + a * (x2 - x1);
    const float dx = x2 - x1, dy = y2 - y1;
    x2 += dx / 10;
    x1 = x2 - 1.2f * dx;
    y1 -= dy / 10;
    y2 = y1 + 1.2f * dy;
    Grascl(x1, x2, y1, y2);
}

float PictureAspect() {
    const float width = metcom.xmax - metcom.xmin, height = metcom.page[0] - metcom.ymin;
    if (!(width > 0) || !(height > 0)) return 1;
    // On the screen the plotter draws x a pixel factor narrower than y.
    const float across = metcom.direct == 1 && metcom.pixelFactor > 0 ? metcom.pixelFactor : 1;
    return height / (width * across);
}

void SquareExtent(float& x1, float& x2, float& y1, float& y2) {
    const float a = PictureAspect(), w = x2 - x1, h = y2 - y1;
    if (!(w > 0) || !(h > 0) || !std::isfinite(a)) return;
    if (h < a * w)
        y2 = y1 + a * w;
    else
        x1 = x2 - h / a;
}

void graaxe(int mode, float& xmin, float xmax, float& ymin, float ymax, float r, float s,
            int colour, const WorldBox* clear, std::vector<WorldBox>* labels) {
    // A label written unless it would meet a label written before.
    const std::size_t before = labels != nullptr ? labels->size() : 0;
    auto label = [&](float x, float y, const std::string& text, int direction) {
        const WorldBox box = GratxtBox(x, y, text, direction);
        if (labels != nullptr) {
            for (std::size_t i = 0; i < before; ++i)
                if (box.Meets((*labels)[i])) return;
            labels->push_back(box);
        }
        WorldText(x, y, text, colour, direction);
    };
    Grapen(1);
    if (xmax == xmin) xmax = xmin + 1;
    if (ymax == ymin) ymax = ymin + 1;

    // Ticks at round values.
    const float ux = std::pow(10.0f, static_cast<float>(Decade(xmax - xmin)));
    const float uy = std::pow(10.0f, static_cast<float>(Decade(ymax - ymin)));
    float xs = std::max(0.0f, ux * std::trunc(xmin / ux));
    const float dx = TickStep(ux, xmax - xmin, gracom.wx2 - gracom.wx1);
    const float xe = LastTick(xmax, dx);
    float ys = uy * std::trunc(ymin / uy);
    const float dy = TickStep(uy, ymax - ymin, gracom.wy2 - gracom.wy1);
    const float ye = LastTick(ymax, dy);
    if (ys < 0 && std::fabs(ye) > std::fabs(ys)) ys = 0;
    while (xs < xmin - dx / 2) xs += dx;
    while (ys < ymin - dy / 2) ys += dy;

    const float xAxis = mode == 2 ? ymin + 2 * s : ys - s;  // height of the x axis
    const float yAxis = mode == 3 ? xmin + 2 * r : xs - r;  // position of the y axis

    if (xmax > xmin && mode <= 2) {
        Gramov(xs, xAxis - s);
        const int count = static_cast<int>((xe - xs + dx) / dx);
        int first = 0;  // the first tick that may be drawn
        for (int i = 0; i < count; ++i) {
            const float x = xs + static_cast<float>(i) * dx;
            const float labelY = mode == 2 ? xAxis + s : gracom.wy1 + s;
            const std::string text = LabelText("(F12.1)", x);
            if ((mode == 2 && x - gracom.wx1 < 2.0f * dx / 3.0f) ||
                (clear != nullptr && GratxtBox(x + r, labelY, text, 2).Meets(*clear))) {
                // The axis begins at the next tick; it does not run from a tick left out.
                if (i == first) {
                    ++first;
                    Gramov(x + dx, xAxis - s);
                }
                continue;
            }
            if (x + r > gracom.wx2) continue;
            Graplt(x, xAxis, colour);
            Graplt(x, xAxis - s, colour);
            label(x + r, labelY, text, 2);
            Gramov(x, xAxis);
        }
    }

    if (ymax > ymin && mode != 2) {
        Gramov(yAxis - r, ys);
        const int count = static_cast<int>((ye - ys + dy) / dy);
        int first = 0;  // the first tick that may be drawn
        for (int i = 0; i < count; ++i) {
            const float y = ys + static_cast<float>(i) * dy;
            const std::string text = LabelText("(F12.1)", std::fabs(y));
            const float L = static_cast<float>(text.size());
            float x = yAxis - r - L * 2 * r;
            if (gracom.pictureColumn < 25) x = yAxis - r - L * r;
            if (mode == 3) x = 3 * r + gracom.wx1;
            if ((mode == 3 && y - gracom.wy1 < dy / 3.0f) ||
                (clear != nullptr && GratxtBox(x, y - s, text, 1).Meets(*clear))) {
                // The axis begins at the next tick; it does not run from a tick left out.
                if (i == first) {
                    ++first;
                    Gramov(yAxis - r, y + dy);
                }
                continue;
            }
            if (y + s > gracom.wy2 || y > gracom.wy2) continue;
            Graplt(yAxis, y, colour);
            Graplt(yAxis - r, y, colour);
            label(x, y - s, text, 1);
            Gramov(yAxis, y);
        }
    }

    if (mode == 1) {
        xmin = yAxis;
        ymin = xAxis;
    }
}

void Gralas(int kind, float x1, float y1, float x2, float y2, float q1, float q2, float angle,
            float g, float h, int colour) {
    const bool inclined = std::abs(kind) == 4;
    const float sn = inclined ? std::sin(angle) : 0.0f;
    const float cs = inclined ? std::cos(angle) : 1.0f;
    const bool labels = kind > 0;

    // The vertical arrowhead at (x, y).
    auto verticalHead = [&](float x, float y) {
        Graplt(x - g / 2, y + g / 2, colour);
        Graplt(x + g / 2, y + g / 2, colour);
        Graplt(x, y, colour);
    };

    if (x2 == x1) {
        // A single arrow, vertical whatever the kind.
        Gramov(x1, y1 + h * q1);
        Graplt(x1, y1, colour);
        verticalHead(x1, y1);
        if (labels)
            for (const LoadLabel& l : GralasLabels(kind, x1, y1, x2, y2, q1, q2, angle, g, h))
                WorldText(l.x, l.y, l.text, colour, l.direction);
        return;
    }

    // Arrows about 2g apart, at least one at each end; a load given from right to left is laid
    // out from x1 to the right with its values extrapolated.
    const int n = std::max(2, static_cast<int>((x2 - x1) / (2 * g)));
    const float e = std::fabs(x2 - x1) / static_cast<float>(n - 1);
    float firstTailX = 0, firstTailY = 0, tailX = 0, tailY = 0;
    for (int i = 1; i <= n; ++i) {
        const float x = x1 + static_cast<float>(i - 1) * e;
        const float y = y1 + (y2 - y1) / (x2 - x1) * (x - x1);
        const float q = q1 + (q2 - q1) / (x2 - x1) * (x - x1);
        const float L = q * h;
        tailX = x + sn * L;
        tailY = y + cs * L;
        if (i == 1) {
            firstTailX = tailX;
            firstTailY = tailY;
        }
        Gramov(tailX, tailY);
        Graplt(x, y, colour);
        if (inclined) {
            const float bx = x - std::cos(angle) * g / 2;
            const float by = y + (std::cos(angle) + std::sin(angle)) * g / 2;
            Graplt(bx, by, colour);
            Graplt(bx + std::cos(angle) * g, by - std::sin(angle) * g, colour);
            Graplt(x, y, colour);
        } else {
            verticalHead(x, y);
        }
    }
    // The line through the tails and the ground line under the load.
    Gramov(firstTailX, firstTailY);
    Graplt(tailX, tailY, colour);
    Gramov(x1, y1);
    Graplt(x2, y2, colour);

    if (!labels) return;
    for (const LoadLabel& l : GralasLabels(kind, x1, y1, x2, y2, q1, q2, angle, g, h))
        WorldText(l.x, l.y, l.text, colour, l.direction);
}

std::vector<LoadLabel> GralasLabels(int kind, float x1, float y1, float x2, float y2, float q1,
                                    float q2, float angle, float g, float h) {
    std::vector<LoadLabel> out;
    if (kind <= 0) return out;
    const float ux = (gracom.wx2 - gracom.wx1) / 80;
    const float uy = (gracom.wy2 - gracom.wy1) / 50;
    const bool inclined = kind == 4;
    const float sn = inclined ? std::sin(angle) : 0.0f;
    const float cs = inclined ? std::cos(angle) : 1.0f;
    if (x2 == x1) {
        // The single arrow's value, turned, above its tail.
        const std::string label = LabelText("(F10.2)", q1);
        const float X = x1 - g / 4, Y = y1 + h * q1 + g / 2;
        const float L = static_cast<float>(label.size());
        const float top = gracom.wy2 - (L + 1) * uy;
        if (X >= gracom.wx1 && X <= gracom.wx2 - ux && Y > gracom.wy1 && Y < top)
            out.push_back({label, X, Y, 2, top});
        return out;
    }
    if (q1 != q2) {
        const float X1 = x1 + sn * h * q1, Y1 = y1 + cs * h * q1 + g / 4;
        const float X2 = std::max(x2, x1 + g) + sn * h * q2, Y2 = y2 + cs * h * q2 + g / 4;
        const float top = gracom.wy2 - 5 * uy;
        auto within = [&](float X, float Y) {
            return X >= gracom.wx1 && X <= gracom.wx2 - ux && Y > gracom.wy1 && Y < top;
        };
        if (within(X1, Y1)) out.push_back({LabelText("(F10.2)", q1), X1, Y1, 2, top});
        if (within(X2, Y2)) out.push_back({LabelText("(F10.2)", q2), X2, Y2, 2, top});
    } else {
        const std::string label = LabelText("(F10.2)", q1);
        const int L = static_cast<int>(label.size());
        const float X = (x1 + x2) / 2 - static_cast<float>(L / 2) * g + sn * h * q1;
        const float Y = y1 + cs * h * q1 + g / 2;
        const float top = gracom.wy2 - uy;
        if (X >= gracom.wx1 && X <= gracom.wx2 - static_cast<float>(L) * ux && Y > gracom.wy1 &&
            Y < top)
            out.push_back({label, X, Y, 1, top});
    }
    return out;
}
