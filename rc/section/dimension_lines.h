// Dimension lines around the picture of a cross-section, and the outline of a polygon section
// drawn edge by edge. `Prko1` serves the screen picture of the reinforcement mask, `Prkot` the
// printed picture of the listing, which also places the openings; `Prkr1` and `Prkrp` are one
// routine under the names of the two pictures. Arrays are 0-based: X[0] is point 1.
#pragma once

// Most dimension lines of one picture.
constexpr int kMaxDimensionLines = 30;

// X, Y the outline on the page (point 1 the local origin; types 5 and 6: centre in X[0], Y[0],
// radius in X[1], type 6 the wall thickness on the page in X[2]); XH, YH the inner points of
// type 8 (type 9: centre in XH[0], YH[0], radius in XH[1]). Line k runs from (startX[k - 1],
// startY[k - 1]) for lengthsAngles[k - 1] in the direction lengthsAngles[29 + k] (radians);
// count receives the number of lines; spacing is the room between two lines, scale page units
// per metre.
void Prko1(const float* X, const float* Y, float* startX, float* startY, const float* XH,
           const float* YH, float* lengthsAngles, int section, int& count, int spacing,
           float scale);
void Prkot(const float* X, const float* Y, float* startX, float* startY, const float* XH,
           const float* YH, float* lengthsAngles, int section, int& count, int spacing,
           float scale);

// Draws the closed outline of n points (point n equals point 1); an edge that the outline runs
// along twice is drawn once, dashed. size is the declared length of the arrays.
void Prkr1(const float* X, const float* Y, int n, int size);
void Prkrp(const float* X, const float* Y, int n, int size);
