// Plane geometry of section outlines shared by the families (see plane_geometry.cpp).
#pragma once

// Point-in-polygon: points holds (y, z) pairs, n the number of coordinates (the last point
// repeats the first). result 0 outside, 1 inside, 2 on an edge, 3 on a corner.
void Lkpoin(const float* points, int n, float y, float z, float tol, int& result);
void EdgeViewAngle(float y1, float z1, float y, float z, float y2, float z2, float& angle,
                   int& code, float tol);
void FootPointOnLine(float& yf, float& zf, float y1, float z1, float y2, float z2, float y,
                     float z);
void Zisuhl(float y1, float z1, float y2, float z2, float& angle);
