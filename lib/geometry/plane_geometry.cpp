// Plane geometry of section outlines shared by the families: the view angle of an edge from a
// point, the point-in-polygon test, the foot point on a line and the direction angle of a line.
// Coordinates are (y, z) in the section's plane; angles are in radians.
#include "lib/geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Classifies points against section edges and measures line directions in single precision. Lkpoin
// places a point in or out of a closed outline by adding the signed angles EdgeViewAngle reports
// edge by edge, and EdgeViewAngle uses FootPointOnLine to recognise a point on the edge's line.
// Zisuhl works alone. No state is kept between calls.
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;

}  // namespace

// The code is 2 at the start, 3 at the end, 1 on the edge between them, -1 on its extension and 0
// off the line. An edge shorter than the tolerance gives 5 when the point is at its start,
// otherwise 4. Only codes 0 and 1 set an angle.
void EdgeViewAngle(float y1, float z1, float y, float z, float y2, float z2, float& angle,
                   int& code, float tol) {
    const float t = std::max(tol, 0.00001f);
    const float len = std::hypot(y2 - y1, z2 - z1);
    const bool atStart = std::hypot(y - y1, z - z1) <= t;
    const bool atEnd = std::hypot(y - y2, z - z2) <= t;
    angle = 0.0f;
    if (atStart && len < t) {
        code = 5;
        return;
    }
    if (atStart) {
        code = 2;
        return;
    }
    if (len < t) {
        code = 4;
        return;
    }
    if (atEnd) {
        code = 3;
        return;
    }
    float fy, fz;
    FootPointOnLine(fy, fz, y1, z1, y2, z2, y, z);
    const float ay = y - y1, az = z - z1, by = y - y2, bz = z - z2;
    const float dot = ay * by + az * bz;
    if (std::hypot(fy - y, fz - z) <= t) {
        // A positive dot product means both ends lie in the same direction from the point, so it
        // is beyond the edge.
        if (dot > 0.0f) {
            code = -1;
        } else {
            code = 1;
            angle = kPi;
        }
        return;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN. Both distances exceed t
    // here, so the divisor is not zero.
    const float c = std::clamp(dot / (std::hypot(ay, az) * std::hypot(by, bz)), -1.0f, 1.0f);
    angle = std::acos(c);
    if (by * az - bz * ay > 0.0f) angle = -angle;
    code = 0;
}

void Lkpoin(const float* points, int n, float y, float z, float tol, int& result) {
    result = 0;
    if (n < 2) return;
    float ymin = points[0], ymax = points[0], zmin = points[1], zmax = points[1];
    for (int j = 2; j <= n / 2 - 1; ++j) {
        ymin = std::min(ymin, points[2 * j - 2]);
        ymax = std::max(ymax, points[2 * j - 2]);
        zmin = std::min(zmin, points[2 * j - 1]);
        zmax = std::max(zmax, points[2 * j - 1]);
    }
    if (y < ymin - tol || y > ymax + tol || z < zmin - tol || z > zmax + tol) return;
    float sum = 0.0f;
    for (int j = 1; j <= (n - 1) / 2 && j + 1 <= n / 2; ++j) {
        float angle;
        int code;
        EdgeViewAngle(points[2 * j - 2], points[2 * j - 1], y, z, points[2 * j], points[2 * j + 1],
                      angle, code, tol);
        if (code == 2 || code == 3 || code == 5) {
            result = 3;
            return;
        }
        if (code == 1) {
            result = 2;
            return;
        }
        if (code == 0) sum += angle;
    }
    // The angles add up to about 2 pi, of either sign, around an inside point and cancel outside:
    // the centre of a square gives four times pi/2, about 6.28.
    result = std::fabs(sum) > 1.0f ? 1 : 0;
}

void FootPointOnLine(float& yf, float& zf, float y1, float z1, float y2, float z2, float y,
                     float z) {
    const float dy = y2 - y1, dz = z2 - z1;
    if (std::fabs(dy) < 0.0001f && std::fabs(dz) < 0.0001f) {
        yf = y1;
        zf = z1;
    } else if (std::fabs(dy) < 0.0001f) {
        yf = y1;
        zf = z;
    } else if (std::fabs(dz) < 0.0001f) {
        yf = y;
        zf = z1;
    } else {
        // u is the foot's y offset from the first point: for (0,0) to (3,4) and point (5,0), u =
        // 3.75 * 12 / 25 = 1.8, giving the foot (1.8, 2.4).
        const float u = ((y - y1) * dy / dz + (z - z1)) * dy * dz / (dy * dy + dz * dz);
        yf = y1 + u;
        zf = z1 + u * dz / dy;
    }
}

void Zisuhl(float y1, float z1, float y2, float z2, float& angle) {
    const float dy = y2 - y1, dz = z2 - z1;
    if (std::fabs(dy) < 0.0001f) {
        if (dz > 0.0f)
            angle = kHalfPi;
        else if (dz < 0.0f)
            angle = 4.712389f;
        return;
    }
    if (std::fabs(dz) < 0.0001f) {
        angle = dy > 0.0f ? 0.0f : kPi;
        return;
    }
    float a = std::atan(dz / dy);
    if (a > 0.0f && dy < 0.0f) {
        a += kPi;
    } else if (a <= 0.0f) {
        // Falling lines are brought into 0 to 2 pi: dy = 1, dz = -1 gives -pi/4, then 3 pi/4, then
        // 7 pi/4.
        a += kPi;
        if (dy > 0.0f) a += kPi;
    }
    angle = a;
}
