// The geometry of the slope pictures: the drawing extent of a picture kind fitted to the
// picture's aspect ratio, the ordinate on a straight line, the position of a point against the
// ground line, and the lower envelope of two polylines (the water zones).
#pragma once

// The extent of the picture of kind t (mask pictures 1, 2, 10, 11; listing frames -1, -2, -10,
// -11); ymax is the starting value for |t| = 12. For t >= 0 the extent is fitted to the picture.
void Werber(int t, float& xmin, float& xmax, float& ymin, float& ymax);
// The ordinate at x of the straight line through (x1, y1) and (x2, y2); -1.0e11 when x1 = x2.
float Linint(float y2, float y1, float x2, float x1, float x);
// 0 outside line 0's x range or above line 0, 1 on it within 0.0001, 2 below it.
void Pkonts(float x, float y, int& result);
// Replaces polyline B (rising x) by the lower envelope of A and B. XB, YB hold room for the
// result (up to 200 points, index 1 upward).
void Minpol(int nA, const float* XA, const float* YA, int& nB, float* XB, float* YB);

// The size of the envelope arrays of Minpol.
inline constexpr int kEnvelopePoints = 200;
