// The screen picture of the 1.1 kernel: the end plate with the beam section, the bolt holes,
// dimension chains and two labels, scaled to the screen the adapter gives.
#pragma once

#include <cstdint>
#include <string>

#include "endplate/model.h"

namespace endplate {

// Scale and pixel values of one picture on a screen of Xs x Ys pixels.
struct TPlateScreenScale {
    double sy = 0, sx = 0;
    int mx = 0, my = 0, H = 0, W = 0;
    int ph = 0, pt1 = 0, pt2 = 0, pb1 = 0, pb2 = 0, ps = 0;
    int w1p = 0, w2p = 0, w3p = 0, r = 0, x0 = 0, y0 = 0;
};
TPlateScreenScale PlateScreenScale(int xs, int ys, const TProfil& pr, const TLochBild& lb,
                                   double dn);

// The label of a dimension: no decimals, width 2 below 100, 3 from 100, 4 from 1000.
std::string DimensionLabel(double value);

void DrawPlateScreen(const TProfil& pr, const TLochBild& lb, double dn, double dp, int16_t buendig,
                     int16_t reihe, int16_t oben, uint8_t zugzone);
void DrawDimension(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t d, int16_t vertical,
                   double value);

}  // namespace endplate
