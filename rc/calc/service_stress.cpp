// Service-stress check: the ideal section first, then the cracked section by a two-level secant
// search of the neutral axis (angle outside, distance inside). For a fixed axis the cracked
// section is linear in the edge stress, so the state found is scaled to the acting moment.
#include "rc/calc/service_stress.h"

#include <cmath>

#include "rc/calc/calc_printers.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/concrete_integration.h"
#include "rc/calc/crack_control.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/protocol.h"
#include "rc/calc/section_values.h"
#include "rc/calc/strain_plane.h"
#include "rc/calc/work_array.h"

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.1415925f;
constexpr float kTwoPi = 6.283185f;

float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

float Fold(float a) {
    if (a < -kPi) a += kTwoPi;
    if (a > kPi) a -= kTwoPi;
    return a;
}

// Sign of the edge stress from the place of the axis against the outermost point.
void EdgeStressSign(float vmax, bool nearCounts) {
    Comm1& c = comm1;
    const float s = std::fabs(c.BGIST);
    if (nearCounts && c.EPSX < 0.0f && c.PN > vmax - 0.001f)
        c.BGIST = s;
    else if (c.PN > vmax && c.EPSX < 0.0f)
        c.BGIST = s;
    else if (c.PN < vmax && c.EPSX != 0.0f)
        c.BGIST = -s;
    else if (c.PN > vmax && c.EPSX > 0.0f)
        c.BGIST = s;
}

void WholePolygonCompressed(bool compressed) {
    Comm1& c = comm1;
    float* yo = compressed ? c.YC : c.YPT;
    float* zo = compressed ? c.ZC : c.ZPT;
    for (int i = 0; i <= c.NPOL; ++i) {
        yo[i] = c.Y[i];
        zo[i] = c.Z[i];
    }
    c.NPC = compressed ? c.NPOL : 0;
    c.NPT = compressed ? 0 : c.NPOL;
}

}  // namespace

void Rsbvvv(float N, float My, float Mz, int n, const float* y, const float* z, float yi, float zi,
            float ai, float iy0, float iz0, float iyz0, float& dist, float& angle, float& smin,
            float& smax, float& grad, float& s0) {
    // 1. Values about the ideal centroid.
    const float iy = iy0 - zi * zi * ai, iz = iz0 - yi * yi * ai, iyz = iyz0 - ai * zi * yi;
    const float myc = My + N * zi, mzc = Mz - N * yi;
    // 2. Gradients in y and z.
    const float D = iz * iy - iyz * iyz;
    float a = 0.0f, b = 0.0f;
    if (std::fabs(D) >= 1e-15f) {
        a = (iyz * myc + iy * mzc) / D;
        b = -(iz * myc + iyz * mzc) / D;
    } else if (std::fabs(iz) < 1e-15f && iy > 1e-15f) {
        b = -myc / iy;
    } else if (std::fabs(iy) < 1e-15f && iz > 1e-15f) {
        a = mzc / iz;
    }
    // 3. Stress at the centroid and at the origin.
    const float sc = ai != 0.0f ? N / ai : 0.0f;
    const float so = sc - yi * a - zi * b;
    const float g = std::sqrt(a * a + b * b);
    // 4. Zero line.
    angle = (std::fabs(a) >= 1e-20f || std::fabs(b) >= 1e-20f) ? std::atan2(-b, -a) : kHalfPi;
    dist = g >= 1e-20f ? so / g : (sc > 0.0f ? 1e30f : -1e30f);
    // 5. Extreme stresses of the points with their normal coordinates.
    const float ca = std::cos(angle), sa = std::sin(angle);
    float tmin = 0.0f, tmax = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float s = sc + (y[i] - yi) * a + (z[i] - zi) * b;
        const float t = z[i] * sa + y[i] * ca;
        if (i == 0 || s < smin) {
            smin = s;
            tmin = t;
        }
        if (i == 0 || s > smax) {
            smax = s;
            tmax = t;
        }
    }
    // 6. Gradient along the normal and the stress at the origin.
    grad = (std::fabs(smin - smax) >= 1e-8f && tmin != tmax) ? (smin - smax) / (tmin - tmax) : 0.0f;
    s0 = smax - grad * tmax;
}

void Rsbfce1(float* res, float PHI, float PN, float BGIST, float ECM, int n, const float* y,
             const float* z, int& npc, float* yc, float* zc, int& npt, float* yt, float* zt,
             float& EPSK, float& EPSUR) {
    res[0] = res[1] = res[2] = 0.0f;
    // 1. Compressed and tension parts.
    Rszpon(n, y, z, npc, yc, zc, npt, yt, zt, PHI, PN);
    // 2. Depth of the compressed edge beyond the axis.
    const float cp = std::cos(PHI), sp = std::sin(PHI);
    float x = -1e30f;
    for (int i = 0; i < n; ++i) x = std::fmax(x, y[i] * cp + z[i] * sp - PN);
    // 3., 4. Linear stress, 0 on the axis and BGIST at the edge. An edge on the axis gives no
    // gradient: the plane is then free of strain.
    float k = 0.0f;
    if (std::fabs(x) > 1e-8f && npc > 2) {
        k = BGIST / x;
        Rsbfmm(res, npc, yc, zc, PHI, -PN * k, k);
    } else {
        npc = 0;
        if (std::fabs(x) > 1e-15f) k = BGIST / x;
    }
    const float s0 = -PN * k;
    // 5. Stresses become strains.
    EPSK = CheckedQuotient(k * 1000.0f, ECM);
    EPSUR = CheckedQuotient(s0 * 1000.0f, ECM);
}

void Rsbfse(float* res, float PHI, int nbar, const float* ybar, const float* zbar, const float* as,
            const float* es, float EPSK, float EPSUR) {
    const float cp = std::cos(PHI), sp = std::sin(PHI);
    res[0] = res[1] = res[2] = 0.0f;
    for (int i = 0; i < nbar; ++i) {
        const float s = (EPSUR + EPSK * (ybar[i] * cp + zbar[i] * sp)) * es[i] / 1000.0f;
        res[0] += s * as[i];
        res[1] -= zbar[i] * as[i] * s;
        res[2] += ybar[i] * as[i] * s;
    }
}

void Rsbffl(float* res, int nlin, const float* yl, const float* zl, const float* ts,
            const float* es, float PHI, float EPSK, float EPSUR) {
    const float cp = std::cos(PHI), sp = std::sin(PHI);
    res[0] = res[1] = res[2] = 0.0f;
    // Integral of the linear stress times the coordinate along the line (ends a, b).
    auto moment = [](float a, float b, float sa, float sb, float tl, float n) {
        if (std::fabs(b - a) <= 1e-10f) return a * n;
        const float m = (sb - sa) / (b - a), c = sa - m * a;
        return tl * ((b * b * b - a * a * a) * m / 3.0f + (b * b - a * a) * c / 2.0f) / (b - a);
    };
    for (int j = 0; j < nlin; ++j) {
        const float y1 = yl[j], z1 = zl[j], y2 = yl[kLineTable + j], z2 = zl[kLineTable + j];
        const float len = std::hypot(y2 - y1, z2 - z1);
        const float s1 = (EPSUR + EPSK * (y1 * cp + z1 * sp)) * es[j] / 1000.0f;
        const float s2 = (EPSUR + EPSK * (y2 * cp + z2 * sp)) * es[j] / 1000.0f;
        const float n = (s1 + s2) / 2.0f * ts[j] * len;
        res[0] += n;
        res[1] -= moment(z1, z2, s1, s2, ts[j] * len, n);
        res[2] += moment(y1, y2, s1, s2, ts[j] * len, n);
    }
}

void Rsbfes(float* res, float PHI, float modulus, float ratio, int n, const float* y,
            const float* z, float EPSK, float EPSUR) {
    Rsbfmm(res, n, y, z, PHI, ratio * modulus * EPSUR / 1000.0f, ratio * modulus * EPSK / 1000.0f);
}

void ServiceStressForces() {
    Comm1& c = comm1;
    // 1. Angle folded.
    if (c.PHI > kPi) c.PHI -= kTwoPi;
    if (c.PHI < -kPi) c.PHI += kTwoPi;
    // 2. Concrete.
    Rsbfce1(c.FBET, c.PHI, c.PN, c.BGIST, c.ECM, c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT,
            c.ZPT, c.EPSK, c.EPSUR);
    // 3. Steel: bars, lines and a given ratio.
    float bars[3] = {0, 0, 0}, lines[3] = {0, 0, 0}, ratio[3] = {0, 0, 0};
    if (c.NBARI > 0) Rsbfse(bars, c.PHI, c.NBARI, c.YBAR, c.ZBAR, c.AS, c.ESB, c.EPSK, c.EPSUR);
    if (c.NLINI > 0)
        Rsbffl(lines, c.NLINI, &c.YL[0][0], &c.ZL[0][0], c.TS, c.ESL, c.PHI, c.EPSK, c.EPSUR);
    if (c.IBEW == 2)
        Rsbfes(ratio, c.PHI, c.ESB[0], c.BGRAD / 100.0f, c.NPOL, c.Y, c.Z, c.EPSK, c.EPSUR);
    for (int k = 0; k < 3; ++k) c.FSTA[k] = bars[k] + lines[k] + ratio[k];
    c.NXU = c.FBET[0] + c.FSTA[0];
    c.MYU = c.FBET[1] + c.FSTA[1];
    c.MZU = c.FBET[2] + c.FSTA[2];
    // 4. Moments about the ideal centroid and their direction.
    const float my = c.MYU + c.NXU * c.ZSI, mz = c.MZU - c.NXU * c.YSI;
    c.WINK[1] = (std::fabs(my) < 1e-8f && std::fabs(mz) < 1e-8f) ? 0.0f : std::atan2(mz, my);
    // 5. Acting and inner force in the plane of N and the moment about the axis direction.
    const float cr = std::cos(c.PHI - kHalfPi), sr = std::sin(c.PHI - kHalfPi);
    c.WINK[2] = std::atan2(
        CheckedQuotient(c.SN, c.SNORM[0]),
        CheckedQuotient(sr * (c.SMZ - c.SN * c.YSI) + cr * (c.SN * c.ZSI + c.SMY), c.SNORM[1]));
    c.WINK[3] = std::atan2(CheckedQuotient(c.NXU, c.SNORM[0]),
                           CheckedQuotient(cr * my + sr * mz, c.SNORM[1]));
    // 6. Residuals.
    c.FX[0] = Fold(c.WINK[0] - c.WINK[1]);
    c.FX[1] = Fold(c.WINK[2] - c.WINK[3]);
    // 7. Moments back to the origin.
    c.MYU = my - c.NXU * c.ZSI;
    c.MZU = mz + c.NXU * c.YSI;
}

void ServiceStressIteration() {
    Comm1& c = comm1;
    // 1., 2. Step limit and the first step from the extent of the section.
    int limit = 50;
    float vmin = 0.0f, vmax = 0.0f;
    Rsbanf(c.NPOL, c.Y, c.Z, c.PHI, vmin, vmax, c.SCHRW[0]);
    if (vmin < c.EPSU && c.EPSU < vmax) c.SCHRW[0] = (vmax - c.EPSU) / 10.0f;
    float d = c.SCHRW[0];
    // 3. Start.
    EdgeStressSign(vmax, false);
    ServiceStressForces();
    c.ITZ = 0;
    // 4. Secant steps on the distance.
    bool exhausted = false;
    while (std::fabs(c.FX[1]) > c.TOLFX[1]) {
        if (c.ITZ >= limit) {
            if (limit == 70) {
                exhausted = true;
                break;
            }
            limit = 70;
            d = Sign(d) * c.SCHRW[0] / 4.0f;
        }
        ++c.ITZ;
        c.FXALT[1] = c.FX[1];
        c.PN += d;
        EdgeStressSign(vmax, true);
        ServiceStressForces();
        const float D = c.FXALT[1] - c.FX[1];
        if (std::fabs(c.FX[1] - c.FXALT[1]) > 1e-10f) {
            float dn = c.FX[1] * d / D;
            if (std::fabs(dn) > 2.0f * std::fabs(d)) dn = Sign(dn) * 2.0f * std::fabs(d);
            d = dn;
        }
    }
    // 5. No convergence.
    if (exhausted) CheckError(151, 2, c.FX[1], c.PN);
}

void ServiceStressAngleSearch() {
    Comm1& c = comm1;
    // 1. Limits and steps.
    int limit = 50;
    c.TOLFX[0] = 0.004363323f;
    c.TOLFX[1] = 0.0021816615f;
    c.DWINK = 0.034906585f;
    float a = c.DWINK;
    // 2. First step from the residuals on both sides of the start angle; equal residuals keep
    // the angle step.
    c.PHI = c.EPSO - 4.0f * a;
    ServiceStressIteration();
    const float r1 = c.FX[0];
    c.PHI = c.EPSO + 4.0f * a;
    ServiceStressIteration();
    const float r2 = c.FX[0];
    if (std::fabs(r1 - r2) > 1e-10f) a = 8.0f * a * r2 / (r1 - r2);
    if (std::fabs(a) > 2.0f * c.DWINK) a = Sign(a) * c.DWINK;
    // 3. Back to the start angle.
    c.PHI = c.EPSO;
    ServiceStressIteration();
    if (c.NFEHL == 2 && c.IFEHL[1][0] == 151) return;
    // 4. Secant steps on the angle.
    int steps = 0, reversals = 0;
    bool atLimit = false;
    while (std::fabs(c.FX[0]) > c.TOLFX[0] || std::fabs(c.FX[1]) > c.TOLFX[1]) {
        if (steps >= limit) {
            if (limit == 70) {
                atLimit = true;
                break;
            }
            limit = 70;
            a = Sign(a) * c.DWINK / 2.0f;
        }
        ++steps;
        c.FXALT[0] = c.FX[0];
        c.PHI += a;
        ServiceStressIteration();
        if (std::fabs(c.FX[0] - c.FXALT[0]) > 1e-10f) {
            float an = c.FX[0] * a / (c.FXALT[0] - c.FX[0]);
            if (std::fabs(an) > 2.0f * std::fabs(a)) an = Sign(an) * 2.0f * std::fabs(a);
            a = an;
        }
        if (std::fabs(c.FX[0]) > kPi && SameSignFour(c.SMY, c.SMZ, c.MYU, c.MZU) == 0 &&
            ++reversals > 10) {
            CheckError(159, 2, c.EPSO, c.PHI);
            return;
        }
        Pfmt("(F14.6,3F14.6)", {c.PHI * 180.0f / kPi, c.NXU, c.MYU, c.MZU});
    }
    // 5. Step limit.
    if (atLimit && std::fabs(c.FX[0]) > 6.0f * c.TOLFX[0]) CheckError(150, 3, 2.0f, c.FX[0], c.PHI);
}

void ServiceStressRun(bool report) {
    Comm1& c = comm1;
    if (report) CheckTakeDegenerate();
    auto finish = [&]() {
        if (report && CheckTakeDegenerate()) CheckError(kErrDegenerate, 0);
        Spsaus();
    };
    c.Y[c.NPOL] = c.Y[0];
    c.Z[c.NPOL] = c.Z[0];

    // 1. Bars and lines taken into the check.
    c.NBARI = 0;
    for (int i = 0; i < c.NBAR; ++i)
        if (c.AS[i] > 1e-15f) ++c.NBARI;
    c.NLINI = 0;
    for (int j = 0; j < c.NLIN; ++j)
        if (c.TS[j] > 1e-15f) ++c.NLINI;

    // 2. Plain concrete must be compressed on the larger part of its stresses.
    if (c.NBAR == 0 && c.NLIN == 0 && c.BGRAD < 1e-7f) {
        c.IBEW = 0;
        float smax = 0.0f;
        Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, c.SIGMIN, smax);
        if (c.SIGMIN >= 0.0f) {
            CheckError(153, 0);
            finish();
            return;
        }
        if (smax >= 0.0f && smax > std::fabs(c.SIGMIN) / 2.5f) {
            CheckError(172, 0);
            finish();
            return;
        }
    }

    // 3., 4. Extents and the ideal section.
    float width = 0.0f, height = 0.0f;
    Rsbmax(c.NPOL + 1, c.Y, c.Z, width, height);
    float sy = 0.0f, sz = 0.0f;
    Rsqide(c.NPOL, c.ECM, c.Y, c.Z, c.NBAR, c.AS, c.ESB, c.YBAR, c.ZBAR, c.NLIN, c.TS, c.ESL, c.YL,
           c.ZL, c.IBEW, c.BGRAD, c.FBIAX, sy, sz, c.RIYI, c.RIZI, c.RIYZI, 1);
    if (!(c.FBIAX > 0.0f) || !(width > 0.0f) || !(height > 0.0f) || !(c.ECM > 0.0f)) {
        ClearBendingResults();
        CheckError(kErrDegenerate, 0);
        Spsaus();
        return;
    }
    c.YSI = sz / c.FBIAX;
    c.ZSI = sy / c.FBIAX;

    // 5. Elastic stresses of the ideal section.
    Rsbvvv(c.SN, c.SMY, c.SMZ, c.NPOL, c.Y, c.Z, c.YSI, c.ZSI, c.FBIAX, c.RIYI, c.RIZI, c.RIYZI,
           c.EPSU, c.EPSO, c.EPSX, c.SIGMIN, c.EPSK, c.EPSUR);

    // 6. Plain concrete whose tension outweighs its compression.
    if (c.EPSX * c.SIGMIN < 0.0f && std::fabs(c.SIGMIN) > std::fabs(c.EPSX) && c.IBEW == 0) {
        CheckError(153, 2, c.EPSX, c.SIGMIN);
        finish();
        return;
    }

    // 7. Start axis and scales.
    c.PHI = c.EPSO;
    c.PN = c.EPSU;
    c.BGIST = c.EPSX;
    const float s = std::fabs(c.EPSX);
    c.SNORM[0] = s * c.FBIAX;
    c.SNORM[1] = 2.0f * s * c.RIYI / height;
    c.SNORM[2] = 2.0f * s * c.RIZI / width;

    // 8. The state.
    const float k = 1000.0f / c.ECM;
    if (c.SN == 0.0f && c.SMY == 0.0f && c.SMZ == 0.0f) {
        // No forces: no stress and no strain.
        c.EPSK = c.EPSUR = c.BGIST = c.SIGMIN = 0.0f;
        c.NXU = c.MYU = c.MZU = 0.0f;
        c.NPC = 0;
        c.NPT = c.NPOL;
    } else if (c.EPSX < 0.0f && c.SIGMIN < 0.0f) {
        // Wholly compressed: the ideal section's stresses.
        c.EPSK *= k;
        c.EPSUR *= k;
        c.NXU = c.SN;
        c.MYU = c.SMY;
        c.MZU = c.SMZ;
        WholePolygonCompressed(true);
    } else if (c.EPSX > 0.0f && c.SIGMIN > 0.0f) {
        // Wholly in tension: the steel alone.
        float as = 0.0f, ssy = 0.0f, ssz = 0.0f, iy = 0.0f, iz = 0.0f, iyz = 0.0f;
        Rsqide(c.NPOL, c.ECM, c.Y, c.Z, c.NBAR, c.AS, c.ESB, c.YBAR, c.ZBAR, c.NLIN, c.TS, c.ESL,
               c.YL, c.ZL, c.IBEW, c.BGRAD, as, ssy, ssz, iy, iz, iyz, 0);
        if (!(as > 0.0f)) {
            ClearBendingResults();
            CheckError(kErrDegenerate, 0);
            Spsaus();
            return;
        }
        Rsbvvv(c.SN, c.SMY, c.SMZ, c.NPOL, c.Y, c.Z, ssz / as, ssy / as, as, iy, iz, iyz, c.PN,
               c.PHI, c.BGIST, c.SIGMIN, c.EPSK, c.EPSUR);
        c.BGIST = 0.0f;
        c.SIGMIN = 0.0f;
        c.EPSK *= k;
        c.EPSUR *= k;
        c.NXU = c.SN;
        c.MYU = c.SMY;
        c.MZU = c.SMZ;
        WholePolygonCompressed(false);
    } else {
        // Cracked: search of the axis, then the state scaled to the acting moment.
        c.WINK[0] = std::atan2(c.SMZ - c.SN * c.YSI, c.SN * c.ZSI + c.SMY);
        ServiceStressAngleSearch();
        const float inner = c.MYU * c.MYU + c.MZU * c.MZU;
        const float r = std::sqrt(CheckedQuotient(c.SMY * c.SMY + c.SMZ * c.SMZ, inner));
        c.NXU *= r;
        c.MYU *= r;
        c.MZU *= r;
        c.BGIST *= r;
        ServiceStressForces();
        if (c.NPC == 0) c.BGIST = 0.0f;
    }

    // 9., 10. Crack control and the printout.
    Rsbris();
    finish();
}

void Rsbsps3() { ServiceStressRun(true); }

void Rsbsas() {
    Comm1& c = comm1;
    CrackSteelState();
    if (c.NBAR == 0 && c.NLIN == 0 && c.BGRAD < 1e-9f && c.BGMIN < 1e-9f) {
        float area = 0.0f, sy = 0.0f, sz = 0.0f;
        Rsqap(c.NPOL + 1, c.Y, c.Z, area);
        Rsqsyz(c.NPOL + 1, c.Y, c.Z, sy, sz);
        if (area != 0.0f) {
            const float vs = sz / area * std::cos(c.PHI) + sy / area * std::sin(c.PHI);
            if (c.PN > vs) CheckError(158, 1, c.PN - vs);
        }
    }
}
