// The shear error record of a cut and the stresses of an uncracked section, which the shear and
// the torsion checks share.
#include "rc/calc/shear_values.h"

#include <algorithm>
#include <cmath>

#include "rc/calc/comm1.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/section_values.h"

namespace {

// Writes a cut's error record into the shared state rsbc14 and, separately, works out elastic
// stresses from a section outline using nothing but its arguments. The stress routine reduces the
// forces to the centroid, fits a linear stress plane, then slices the outline at eleven levels
// across the stress gradient. Shear stress at a level comes from the static moment of the clipped
// part, and the largest values over the levels are returned with a governing width.
constexpr float kHalfPi = 1.5707963f;

}  // namespace

void Rsbqer(int code, int n, float v1, float v2, float v3) {
    Rsbc14& s = rsbc14;
    s.IQF = code;
    s.NQFW = std::clamp(n, 0, 3);
    const float v[3] = {v1, v2, v3};
    // All ten entries are written, so values from an earlier error cannot remain behind the new
    // count.
    for (int i = 0; i < 10; ++i) s.QFW[i] = i < s.NQFW ? v[i] : 0.0f;
}

bool Rsbhsp(int n, const float* Y, const float* Z, float NX, float MY, float MZ, float QRES,
            float QZ, float QY, float& tauMax, float& sig1, float& sig2, float& width) {
    // Cleared before the first exit, so a false return leaves zeros in all four results.
    tauMax = sig1 = sig2 = width = 0.0f;
    const int corners = n - 1;
    if (corners < 3 || corners > kPolMax - 1) return false;
    // 1. Section values about the centroid.
    float A = 0.0f, SY = 0.0f, SZ = 0.0f, Iy0 = 0.0f, Iz0 = 0.0f, Iyz0 = 0.0f;
    Rsqap(n, Y, Z, A);
    Rsqsyz(n, Y, Z, SY, SZ);
    Rsqiyz(n, Y, Z, Iy0, Iz0, Iyz0);
    if (A == 0.0f) return false;
    const float ys = SZ / A, zs = SY / A;
    const float Iy = Iy0 - zs * zs * A, Iz = Iz0 - ys * ys * A, Iyz = Iyz0 - ys * zs * A;
    // 2. The plane of normal stress.
    const float My = zs * NX + MY, Mz = MZ - ys * NX;
    const float D = Iy * Iz - Iyz * Iyz;
    if (D == 0.0f) return false;
    // Positive My compresses the side of larger z: with Iyz = 0 this reduces to ky = Mz / Iz and
    // kz = -My / Iy.
    const float ky = (My * Iyz + Mz * Iy) / D, kz = -(Iyz * Mz + My * Iz) / D;
    auto stress = [&](float y, float z) { return NX / A + ky * (y - ys) + kz * (z - zs); };
    // 3. Direction of decreasing stress.
    float a = kHalfPi;
    // Without a gradient the stress is uniform, so the shear force sets the slicing direction;
    // with no shear either, a stays at 90 degrees.
    if (std::fabs(kz) >= 1e-20f || std::fabs(ky) >= 1e-20f)
        a = std::atan2(-kz, -ky);
    else if (std::fabs(QZ) > 0.0f || std::fabs(QY) > 0.0f)
        a = std::atan2(std::fabs(QZ), std::fabs(QY));
    const float ca = std::cos(a), sa = std::sin(a);
    // 4. and 5. Extreme stresses and the levels across the direction.
    float smax = 0.0f, smin = 0.0f, tmin = 0.0f, tmax = 0.0f;
    for (int i = 0; i < corners; ++i) {
        const float sg = stress(Y[i], Z[i]), t = Y[i] * ca + Z[i] * sa;
        if (i == 0 || sg > smax) smax = sg;
        if (i == 0 || sg < smin) smin = sg;
        if (i == 0 || t > tmax) tmax = t;
        if (i == 0 || t < tmin) tmin = t;
    }
    if (!(tmax > tmin)) return false;
    const float step = (tmax - tmin) / 10.0f;
    // t grows as stress falls, so tmax carries smin and tmin carries smax.
    auto level = [&](float t) { return smin + (smax - smin) * (tmax - t) / (tmax - tmin); };
    // 6. Moment of inertia about the centroidal axis parallel to the levels.
    const float b = a - kHalfPi, sb = std::sin(b), cb = std::cos(b);
    const float I = sb * sb * Iz - 2.0f * sb * cb * Iyz + cb * cb * Iy;
    if (I == 0.0f) return false;
    // 7. to 9. Shear and principal stresses at eleven levels.
    float yc[kCutMax], zc[kCutMax], yt[kCutMax], zt[kCutMax];
    float s1max = -1e30f, taumax = -1e30f, widthS1 = 0.0f, widthTau = 0.0f;
    for (int i = 1; i <= 11; ++i) {
        const float ti = tmax - float(i - 1) * step;
        float tau = 0.0f, bi = 0.0f;
        // The two end levels touch only the outline's edge, so their shear stress stays 0.
        if (i >= 2 && i <= 10) {
            int npc = 0, npt = 0;
            Rszpon(corners, Y, Z, npc, yc, zc, npt, yt, zt, a, ti);
            double moment = 0.0;
            for (int j = 0; j < npc; ++j) {
                const float dy0 = yc[j] - ys, dz0 = zc[j] - zs;
                const float dy1 = yc[j + 1] - ys, dz1 = zc[j + 1] - zs;
                const double xi0 = dy0 * cb + dz0 * sb, eta0 = dz0 * cb - dy0 * sb;
                const double xi1 = dy1 * cb + dz1 * sb, eta1 = dz1 * cb - dy1 * sb;
                moment += (xi0 * eta1 - xi1 * eta0) * (eta0 + eta1);
            }
            const float Sm = float(moment / 6.0);
            Rsbzbr(corners, Y, Z, a, ti, bi);
            if (bi > 0.0f) tau = QRES * Sm / (I * bi);
        }
        const float sg = level(ti);
        // With sg = 6 and tau = 4, s1 = 3 + 5 = 8 and s2 = -2; the absolute values add up to the
        // circle's diameter, 10.
        const float s1 = sg / 2.0f + std::sqrt(sg * sg / 4.0f + tau * tau), s2 = sg - s1;
        sig2 =
            i == 1 ? std::fabs(s1) + std::fabs(s2) : std::max(sig2, std::fabs(s1) + std::fabs(s2));
        const bool inner = i >= 2 && i <= 10 && bi > 0.0f;
        if (s1 > s1max) {
            s1max = s1;
            // If an end level governs, the width of the last inner level that raised the maximum
            // is kept.
            if (inner) widthS1 = bi;
        }
        if (tau > taumax) {
            taumax = tau;
            if (inner) widthTau = bi;
        }
    }
    sig1 = s1max;
    tauMax = taumax;
    // A section wholly in tension takes the width at the largest shear stress, otherwise that at
    // the largest principal stress.
    width = smin <= 0.0f ? widthS1 : widthTau;
    if (!(width > 0.0f)) {
        // No level supplied a width: the smallest width from level 2 on.
        const float t2 = tmax - step, t10 = tmax - 9.0f * step;
        float distance = 0.0f;
        Rsbmbr(corners, Y, Z, a, t2, t10 * ca, t10 * sa, distance, width);
    }
    return true;
}
