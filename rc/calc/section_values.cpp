// Section values of closed point lists (shoelace sums over the edges).
#include "rc/calc/section_values.h"

#include <cmath>

// Each edge adds the cross product of its ends, twice the signed triangle with the origin. A
// counterclockwise 2 by 3 rectangle at the origin sums to 12, so the area is 6. Double sums limit
// the rounding loss where large terms cancel.
void Rsqap(int n, const float* y, const float* z, float& area) {
    double s = 0.0;
    for (int i = 0; i + 1 < n; ++i) s += double(y[i]) * z[i + 1] - double(y[i + 1]) * z[i];
    area = float(s / 2.0);
}

// SY weights the area by z and SZ by y, so the centroid is (SZ / A, SY / A). The 2 by 3 rectangle
// gives SY = 9 and SZ = 6.
void Rsqsyz(int n, const float* y, const float* z, float& SY, float& SZ) {
    double sy = 0.0, sz = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double c = double(y[i]) * z[i + 1] - double(y[i + 1]) * z[i];
        sy += c * (double(z[i]) + z[i + 1]);
        sz += c * (double(y[i]) + y[i + 1]);
    }
    SY = float(sy / 6.0);
    SZ = float(sz / 6.0);
}

// The values refer to the origin, not the centroid, and RIY is the integral of z squared. The 2 by
// 3 rectangle gives RIY = 18 and RIYZ = 9.
void Rsqiyz(int n, const float* y, const float* z, float& RIY, float& RIZ, float& RIYZ) {
    double iy = 0.0, iz = 0.0, iyz = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const double y1 = y[i], y2 = y[i + 1], z1 = z[i], z2 = z[i + 1];
        const double c = y1 * z2 - y2 * z1;
        iy += c * ((z1 + z2) * (z1 + z2) - z1 * z2);
        iz += c * ((y1 + y2) * (y1 + y2) - y1 * y2);
        iyz += c * ((y1 + y2) * (z1 + z2) - (y1 * z2 + y2 * z1) / 2.0);
    }
    RIY = float(iy / 12.0);
    RIZ = float(iz / 12.0);
    RIYZ = float(iyz / 12.0);
}

// atan2 picks the half angle that makes RI1 the larger value: 2 and 8 without a mixed term give a
// quarter turn, RI1 = 8 and RI2 = 2. When every direction is principal, the angle is set to 0.
void Rsq12(float RIYS, float RIYZS, float RIZS, float& RI1, float& RI2, float& WINK) {
    if (std::fabs(RIYZS) >= 1e-9f || std::fabs(RIYS - RIZS) >= 1e-9f)
        WINK = float(std::atan2(2.0 * RIYZS, double(RIYS) - RIZS) / 2.0);
    else
        WINK = 0.0f;
    const double s = std::sin(double(WINK)), c = std::cos(double(WINK));
    RI1 = float(RIYS * c * c + RIZS * s * s + 2.0 * s * c * RIYZS);
    RI2 = float(RIZS * c * c + RIYS * s * s - 2.0 * s * c * RIYZS);
}

// The arrays need m + 1 cells. Area and static moments must come first, because the centroid and
// the shift of the inertias to it use them: RIY = 18 of the 2 by 3 rectangle becomes 18 - 1.5 *
// 1.5 * 6 = 4.5.
void Rsqall(float* v, float* y, float* z, int m) {
    y[m] = y[0];
    z[m] = z[0];
    const int n = m + 1;
    Rsqap(n, y, z, v[kA]);
    Rsqsyz(n, y, z, v[kSY], v[kSZ]);
    Rsqiyz(n, y, z, v[kRIY], v[kRIZ], v[kRIYZ]);
    // A list without area has no centroid: its values about the centroid stay those about the
    // origin rather than becoming undefined numbers.
    const float a = v[kA];
    v[kYQS] = a != 0.0f ? v[kSZ] / a : 0.0f;
    v[kZQS] = a != 0.0f ? v[kSY] / a : 0.0f;
    v[kRIYS] = v[kRIY] - v[kZQS] * v[kZQS] * a;
    v[kRIYZS] = v[kRIYZ] - a * v[kZQS] * v[kYQS];
    v[kRIZS] = v[kRIZ] - v[kYQS] * v[kYQS] * a;
    Rsq12(v[kRIYS], v[kRIYZS], v[kRIZS], v[kRI1], v[kRI2], v[kWINK]);
}

void Rsqide(int ncorners, float ecm, const float* y, const float* z, int nbar, const float* as,
            const float* esb, const float* ybar, const float* zbar, int nlin, const float* ts,
            const float* esl, const float (*yl)[20], const float (*zl)[20], int ibew, float ratio,
            float& area, float& sy, float& sz, float& iy, float& iz, float& iyz, int flag) {
    // Concrete part over the corners and the closing point.
    float ca, csy, csz, ciy, ciz, ciyz;
    // These are needed even when flag is not 1, since a given ratio below scales them.
    Rsqap(ncorners + 1, y, z, ca);
    Rsqsyz(ncorners + 1, y, z, csy, csz);
    Rsqiyz(ncorners + 1, y, z, ciy, ciz, ciyz);
    double A = 0, SY = 0, SZ = 0, IY = 0, IZ = 0, IYZ = 0;
    const double less = flag == 1 ? 1.0 : 0.0;
    if (flag == 1) {
        A = ca;
        SY = csy;
        SZ = csz;
        IY = ciy;
        IZ = ciz;
        IYZ = ciyz;
    }
    // With flag 1 the concrete is counted over the full area, so steel adds only its surplus: a
    // modulus ratio of 6.25 weighs 5.25. Otherwise steel stands alone with the full 6.25.
    auto weight = [&](float es) { return (ecm != 0.0f ? double(es) / ecm : 0.0) - less; };
    for (int i = 0; i < nbar; ++i) {
        const double w = double(as[i]) * weight(esb[i]);
        const double yb = ybar[i], zb = zbar[i];
        A += w;
        SY += w * zb;
        SZ += w * yb;
        IY += w * zb * zb;
        IZ += w * yb * yb;
        IYZ += w * yb * zb;
    }
    for (int i = 0; i < nlin; ++i) {
        const double y1 = yl[0][i], y2 = yl[1][i], z1 = zl[0][i], z2 = zl[1][i];
        const double L = std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
        // ts is steel per unit length. The terms below integrate exactly along the line, so z from
        // 0 to 3 gives a mean square of 3.
        const double w = L * ts[i] * weight(esl[i]);
        A += w;
        SY += w * (z1 + z2) / 2.0;
        SZ += w * (y1 + y2) / 2.0;
        IY += w * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
        IZ += w * (y1 * y1 + y1 * y2 + y2 * y2) / 3.0;
        IYZ += w * (2 * y1 * z1 + 2 * y2 * z2 + y1 * z2 + y2 * z1) / 6.0;
    }
    if (ibew == 2) {
        // The ratio is in percent and spread evenly over the concrete. It takes its modulus from
        // esb[0], which must be set even without bars.
        const double w = double(ratio) / 100.0 * weight(esb[0]);
        A += w * ca;
        SY += w * csy;
        SZ += w * csz;
        IY += w * ciy;
        IZ += w * ciz;
        IYZ += w * ciyz;
    }
    area = float(A);
    sy = float(SY);
    sz = float(SZ);
    iy = float(IY);
    iz = float(IZ);
    iyz = float(IYZ);
}

namespace {

// Steps a to c of the stress distribution: stress at the origin and gradient in y and z, in
// 32-bit reals as the section values are held, so that forces at the centroid give no gradient.
struct Stresses {
    float s0, a, b, g, nA;
};

// The moments are first moved to the centroid. N = -100 at zq = 1.5 comes with My = 150, so Myc is
// 0 and no gradient arises.
Stresses StressPlane(float N, float My, float Mz, int n, const float* y, const float* z) {
    float A, SY, SZ, RIY, RIZ, RIYZ;
    Rsqap(n, y, z, A);
    Rsqsyz(n, y, z, SY, SZ);
    Rsqiyz(n, y, z, RIY, RIZ, RIYZ);
    Stresses s{0, 0, 0, 0, 0};
    if (A == 0.0f) return s;  // no area: no stresses
    const float yq = SZ / A, zq = SY / A;
    const float Iy = RIY - zq * zq * A, Iz = RIZ - yq * yq * A, Iyz = RIYZ - A * zq * yq;
    const float Myc = My + N * zq, Mzc = Mz - N * yq;
    const float D = Iy * Iz - Iyz * Iyz;
    s.nA = N / A;
    // Points on one line have no usable inertia here; the stress then stays uniform.
    if (D != 0.0f) {
        s.a = (Iyz * Myc + Iy * Mzc) / D;
        s.b = -(Iyz * Mzc + Iz * Myc) / D;
    }
    s.g = std::sqrt(s.a * s.a + s.b * s.b);
    s.s0 = s.nA - yq * s.a - zq * s.b;
    return s;
}

}  // namespace

// The angle points against the gradient, towards compression, so a point at distance t along it
// has the stress g * (dist - t). With s0 = 2 and g = 4 the zero line lies at 0.5.
void Rsbvsp(float N, float My, float Mz, int n, const float* y, const float* z, float& dist,
            float& angle, float& smin, float& smax) {
    const Stresses s = StressPlane(N, My, Mz, n, y, z);
    angle = (std::fabs(s.b) >= 1e-20f || std::fabs(s.a) >= 1e-20f) ? float(std::atan2(-s.b, -s.a))
                                                                   : 1.5707963f;
    // Uniform stress has no zero line; the sign of 1e30 puts the whole section on its tension or
    // compression side.
    if (s.g >= 1e-20f)
        dist = s.s0 / s.g;
    else
        dist = s.nA > 0.0f ? 1e30f : -1e30f;
    float lo = 0.0f, hi = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float v = s.s0 + s.a * y[i] + s.b * z[i];
        if (i == 0 || v < lo) lo = v;
        if (i == 0 || v > hi) hi = v;
    }
    smin = lo;
    smax = hi;
}

void Rsbvor(float N, float My, float Mz, int n, const float* y, const float* z, float& dist,
            float& angle, float& smin) {
    const Stresses s = StressPlane(N, My, Mz, n, y, z);
    angle = float(std::atan2(-s.b, -s.a));
    // The zero line of a plane without gradient lies at infinity; keep the number finite.
    dist = s.g != 0.0f ? s.s0 / s.g : (s.nA > 0.0f ? 1e30f : -1e30f);
    float lo = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float v = s.s0 + s.a * y[i] + s.b * z[i];
        if (i == 0 || v < lo) lo = v;
    }
    smin = lo;
}

// The extents are parallel to the axes, and a repeated closing point does not change them.
void Rsbmax(int n, const float* y, const float* z, float& width, float& height) {
    if (n <= 0) {
        width = height = 0.0f;
        return;
    }
    float ylo = y[0], yhi = y[0], zlo = z[0], zhi = z[0];
    for (int i = 1; i < n; ++i) {
        ylo = std::fmin(ylo, y[i]);
        yhi = std::fmax(yhi, y[i]);
        zlo = std::fmin(zlo, z[i]);
        zhi = std::fmax(zhi, z[i]);
    }
    width = yhi - ylo;
    height = zhi - zlo;
}
