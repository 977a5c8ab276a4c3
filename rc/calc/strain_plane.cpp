// Strain plane and internal forces of a cross-section.
//
// Rsbsgr is the plane evaluation that every search of the bending stage calls many times: from
// the neutral axis (PHI, PN) it derives the strains by the ultimate strain rule (or from a given
// gradient), integrates the concrete and the steel, applies the safety factor and leaves the
// inner forces and the residuals FX(1..3). Rsbaus evaluates the plane a search has accepted:
// strains, resultants with their points of action, steel areas, crack-table values and the ratio
// of inner to outer forces, with the matching entries of the error list.
#include "rc/calc/strain_plane.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "rc/calc/angle_cache.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/concrete_integration.h"
#include "rc/calc/crack_tables.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/section_values.h"

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.1415925f;
constexpr float kTwoPi = 6.283185f;

float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// Replaces values beyond 1e30 in size by 1e10 with their sign.
float Tame(float x) {
    if (std::isnan(x)) return 1e10f;
    return std::fabs(x) > 1e30f ? Sign(x) * 1e10f : x;
}

// Quotient of the depth of the compression zone and a depth; a zero depth gives 1e10 with the
// sign of the zone, as a quotient beyond 1e30 does.
float DepthRatio(float x, float d) {
    if (d == 0.0f) return Sign(x) * 1e10f;
    return Tame(x / d);
}

// Wraps an angle difference into (-pi, pi].
float WrapAngle(float a) {
    if (a <= -kPi) a += kTwoPi;
    if (a > kPi) a -= kTwoPi;
    return a;
}

// std::atan2(y, x), kept for the last arguments: the direction of the acting forces in the
// turned system stays the same while a search moves the neutral axis at one angle.
float KeptAtan2(float y, float x) {
    thread_local std::uint32_t keptY = 0, keptX = 0;
    thread_local float kept = 0.0f;
    thread_local bool any = false;
    const auto by = std::bit_cast<std::uint32_t>(y), bx = std::bit_cast<std::uint32_t>(x);
    if (!any || by != keptY || bx != keptX) {
        kept = std::atan2(y, x);
        keptY = by;
        keptX = bx;
        any = true;
    }
    return kept;
}

// Edge strain of the last plane; kept for IFALL = 1 with a zero gradient.
float g_edgeStrain = 0.0f;

}  // namespace

float SteelStress(float e, float es, float epsy, float epsu, float fyd) {
    const float fy = epsy * es / 1000.0f;
    const float span = epsu - epsy;
    const float k = span != 0.0f ? (fyd - fy) / span : 0.0f;
    if (std::fabs(e) <= epsy) return e * es / 1000.0f;
    return Sign(e) * (fy + k * (std::fabs(e) - epsy));
}

void Rsbhsd(int n, const float* y, const float* z, int nbar, const float* ybar, const float* zbar,
            int nlin, const float* yl, const float* zl, float PHI, float PN, float& KX, int& ibar,
            int& ilin, float& d, float& h) {
    const float r = PHI - kHalfPi;
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    float vmax = -1e30f, vmin = 1e30f, x = -1e30f;
    for (int i = 0; i < n; ++i) {
        const float v = z[i] * cr - y[i] * sr;
        if (v > vmax) vmax = v;
        if (v < vmin) vmin = v;
        if (v - PN > x) x = v - PN;
    }
    x = Tame(x);
    h = vmax - vmin;
    float dbar = -1e30f, dlin = -1e30f;
    ibar = 0;
    ilin = 0;
    for (int i = 0; i < nbar; ++i) {
        const float depth = vmax - (zbar[i] * cr - ybar[i] * sr);
        if (depth > dbar) {
            dbar = depth;
            ibar = i + 1;
        }
    }
    for (int j = 0; j < nlin; ++j) {
        for (int k = 0; k < 2; ++k) {
            const int at = k * kLineTable + j;
            const float depth = vmax - (zl[at] * cr - yl[at] * sr);
            if (depth >= dlin) {
                dlin = depth;
                ilin = j + 1;
            }
        }
    }
    if (ibar == 0 && ilin == 0) {
        d = h;
    } else if (ilin == 0 || (ibar != 0 && dbar >= dlin)) {
        d = dbar;
        ilin = 0;
    } else {
        d = dlin;
        ibar = 0;
    }
    KX = DepthRatio(x, d);
}

void Rsbddd(int n, const float* y, const float* z, float PHI, float PN, float& KX, float& h) {
    const float r = PHI - kHalfPi + 1e-6f;
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    float vmax = -1e30f, vmin = 1e30f, x = -1e30f;
    for (int i = 0; i < n; ++i) {
        const float v = z[i] * cr - y[i] * sr;
        if (v > vmax) vmax = v;
        if (v < vmin) vmin = v;
        if (v - PN > x) x = v - PN;
    }
    x = Tame(x);
    h = vmax - vmin;
    KX = DepthRatio(x, h);
}

void Rsbanf(int n, const float* y, const float* z, float PHI, float& vmin, float& vmax,
            float& tenth) {
    const float r = PHI - kHalfPi;
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    vmax = -1e30f;
    vmin = 1e30f;
    for (int i = 0; i < n; ++i) {
        const float v = z[i] * cr - y[i] * sr;
        if (v > vmax) vmax = v;
        if (v < vmin) vmin = v;
    }
    tenth = (vmax - vmin) / 10.0f;
}

void Rsbdeh(float KX, float& e1, float& e2, float epsu, float EPSCU, float EPSC2, float d,
            float h) {
    const float kb = CheckedQuotient(-EPSCU, epsu - EPSCU);
    // h / d bounds the zone in which the concrete reaches its limit strain; without a depth d the
    // axis can never lie outside the section.
    const float hd = d > 0.0f ? h / d : 1e30f;
    if (KX < 0.0f) {
        e2 = epsu;
        e1 = -(epsu * KX / (1.0f - KX));
    } else if (KX < kb) {
        e2 = epsu;
        e1 = epsu * KX / (KX - 1.0f);
    } else if (KX <= hd) {
        e1 = EPSCU;
        e2 = EPSCU * (KX - 1.0f) / KX;
    } else {
        const float u = hd * CheckedQuotient(EPSCU - EPSC2, EPSCU);
        e1 = CheckedQuotient(KX * EPSC2, KX - u);
        e2 = e1 * (KX - 1.0f) / KX;
    }
}

void Rsbdec(float PHI, float EPSK, float EPSUR, int n, const float* y, const float* z, float* eps,
            float& emin, float& emax) {
    const float r = PHI - kHalfPi;
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    emin = 1e30f;
    emax = -1e30f;
    for (int i = 0; i < n; ++i) {
        const float v = z[i] * cr - y[i] * sr;
        eps[i] = EPSK * v + EPSUR;
        if (eps[i] < emin) emin = eps[i];
        if (eps[i] > emax) emax = eps[i];
    }
}

void Rsbdes(float PHI, float EPSK, float EPSUR, int nbar, const float* ybar, const float* zbar,
            int nlin, const float* yl, const float* zl, const float* esb, const float* epsub,
            const float* epsyb, const float* fydb, const float* esl, const float* epsul,
            const float* epsyl, const float* fydl, float* epss, float* epsl, float& epssm,
            float& rssma, float& epslim) {
    const float r = PHI - kHalfPi;
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    rssma = -5000000.0f;
    bool first = true;
    for (int i = 0; i < nbar; ++i) {
        const float v = zbar[i] * cr - ybar[i] * sr;
        epss[i] = EPSUR + EPSK * v;
        const float s = SteelStress(epss[i], esb[i], epsyb[i], epsub[i], fydb[i]);
        if (s > rssma) rssma = s;
        if (first || epss[i] > epssm) {
            epssm = epss[i];
            epslim = epsub[i];
            first = false;
        }
    }
    for (int j = 0; j < nlin; ++j) {
        for (int k = 0; k < 2; ++k) {
            const int at = k * kLineTable + j;
            const float v = zl[at] * cr - yl[at] * sr;
            epsl[at] = EPSUR + EPSK * v;
            const float s = SteelStress(epsl[at], esl[j], epsyl[j], epsul[j], fydl[j]);
            if (s > rssma) rssma = s;
            if (first || epsl[at] > epssm) {
                epssm = epsl[at];
                epslim = epsul[j];
                first = false;
            }
        }
    }
}

void Rsbast(float* res, int nbar, const float* ybar, const float* zbar, float PHI, const float* as,
            const float* es, const float* epsu, const float* epsy, const float* fyd, float EPSK,
            float EPSUR) {
    const float r = PHI - kHalfPi;
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    float n = 0.0f, mv = 0.0f, mu = 0.0f;
    for (int i = 0; i < nbar; ++i) {
        const float v = zbar[i] * cr - ybar[i] * sr;
        const float u = ybar[i] * cr + zbar[i] * sr;
        const float e = EPSUR + EPSK * v;
        const float s = std::fabs(e) > epsu[i] ? Sign(e) * fyd[i]
                                               : SteelStress(e, es[i], epsy[i], epsu[i], fyd[i]);
        const float f = as[i] * s;
        n += f;
        mv -= f * v;
        mu += f * u;
    }
    res[0] = n;
    res[1] = mv * cr - mu * sr;
    res[2] = mu * cr + mv * sr;
}

void Rsbfze(float* res, int nbar, const float* as, const float* ybar, const float* zbar,
            const float* eps, const float* es, const float* epsy, const float* epsu,
            const float* fyd) {
    res[0] = res[1] = res[2] = 0.0f;
    for (int i = 0; i < nbar; ++i) {
        if (eps[i] <= 0.0f) continue;
        const float f = as[i] * SteelStress(eps[i], es[i], epsy[i], epsu[i], fyd[i]);
        res[0] += f;
        res[1] -= f * zbar[i];
        res[2] += f * ybar[i];
    }
}

void SteelForceRotate(int nlin, const float* yl, const float* zl, float* u, float* v, float r) {
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    for (int j = 0; j < nlin; ++j) {
        for (int k = 0; k < 2; ++k) {
            const int at = k * kLineTable + j;
            u[at] = yl[at] * cr + zl[at] * sr;
            v[at] = zl[at] * cr - yl[at] * sr;
        }
    }
}

void Rsbfls(float* res, float t, float us, float ue, float vs, float ve, float es, float epsy,
            float epsu, float fyd, float EPSK, float EPSUR) {
    res[0] = res[1] = res[2] = 0.0f;
    if (std::fabs(vs - ve) < 1e-6f) {
        const float s = SteelStress(EPSUR + EPSK * vs, es, epsy, epsu, fyd);
        const float f = std::fabs(ue - us) * s * t;
        res[0] = f;
        res[1] = -vs * f;
        res[2] = f * (us + ue) / 2.0f;
        return;
    }
    // Pieces of the line between the points where its strain crosses +e_y and -e_y; on each
    // piece the stress is linear along the line.
    float cut[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int ncut = 1;
    if (std::fabs(EPSK) >= 1e-15f) {
        float at[2] = {((epsy - EPSUR) / EPSK - vs) / (ve - vs),
                       ((-epsy - EPSUR) / EPSK - vs) / (ve - vs)};
        if (at[0] > at[1]) std::swap(at[0], at[1]);
        for (float a : at)
            if (a > 0.0f && a < 1.0f) cut[ncut++] = a;
    }
    cut[ncut] = 1.0f;
    const float length = std::sqrt((ue - us) * (ue - us) + (ve - vs) * (ve - vs));
    for (int p = 0; p < ncut; ++p) {
        const float ua = us + cut[p] * (ue - us), ub = us + cut[p + 1] * (ue - us);
        const float va = vs + cut[p] * (ve - vs), vb = vs + cut[p + 1] * (ve - vs);
        const float len = length * (cut[p + 1] - cut[p]);
        const float sa = SteelStress(EPSUR + EPSK * va, es, epsy, epsu, fyd);
        const float sb = SteelStress(EPSUR + EPSK * vb, es, epsy, epsu, fyd);
        // Exact integrals of the linear stress times v and u along the piece.
        res[0] += (sa + sb) * t * len / 2.0f;
        res[1] -= t * len * (2.0f * sa * va + sa * vb + sb * va + 2.0f * sb * vb) / 6.0f;
        res[2] += t * len * (2.0f * sa * ua + sa * ub + sb * ua + 2.0f * sb * ub) / 6.0f;
    }
}

void Rsbssf(float* res, int nlin, const float* yl, const float* zl, const float* epsu,
            const float* epsy, const float* fyd, float PHI, float EPSK, float EPSUR,
            const float* es, const float* ts) {
    const float r = PHI - kHalfPi;
    float u[2 * kLineTable], v[2 * kLineTable];
    SteelForceRotate(nlin, yl, zl, u, v, r);
    float n = 0.0f, mv = 0.0f, mu = 0.0f;
    for (int j = 0; j < nlin; ++j) {
        float one[3];
        Rsbfls(one, ts[j], u[j], u[kLineTable + j], v[j], v[kLineTable + j], es[j], epsy[j],
               epsu[j], fyd[j], EPSK, EPSUR);
        n += one[0];
        mv += one[1];
        mu += one[2];
    }
    const CosSin t = CosSinOf(r);
    const float cr = t.c, sr = t.s;
    res[0] = n;
    res[1] = mv * cr - mu * sr;
    res[2] = mu * cr + mv * sr;
}

void Rsbcfe(int n, float* sig, float* eps, float FCD, float ECM, float e1, float EPSC2, float x,
            float h) {
    const float e0 = h >= x ? 0.0f : (x - h) * e1 / x;
    const float k = -CheckedQuotient(EPSC2 * ECM * 1.1f, FCD * 1000.0f);
    for (int i = 0; i < n; ++i) {
        const float e =
            n > 1 ? e0 + (e1 - e0) * static_cast<float>(i) / static_cast<float>(n - 1) : e1;
        const float eta = CheckedQuotient(e, EPSC2);
        eps[i] = e;
        sig[i] = -FCD * CheckedQuotient(k * eta - eta * eta, 1.0f + (k - 2.0f) * eta);
    }
}

void Rsbsgr() {
    Comm1& c = comm1;
    if (c.IFALL == 1) c.EPSK = c.BGIST;
    for (int k = 0; k < 3; ++k) c.FBET[k] = 0.0f;
    float bars[3] = {0, 0, 0}, lines[3] = {0, 0, 0}, ratio[3] = {0, 0, 0};

    // Fold the angle into (-pi, pi].
    if (c.PHI > kPi) c.PHI -= kTwoPi;
    if (c.PHI < -kPi) c.PHI += kTwoPi;
    const float r = c.PHI - kHalfPi;

    // Depths and the limit strain of the outermost steel.
    float d = 0.0f, h = 0.0f, epsu = c.EPSUB[0];
    if (c.NBAR > 0 || c.NLIN > 0) {
        int ibar = 0, ilin = 0;
        Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0], &c.ZL[0][0], c.PHI,
               c.PN, c.KX, ibar, ilin, d, h);
        if (ibar > 0)
            epsu = c.EPSUB[ibar - 1];
        else if (ilin > 0)
            epsu = c.EPSUL[ilin - 1];
    } else {
        Rsbddd(c.NPOL, c.Y, c.Z, c.PHI, c.PN, c.KX, h);
        d = h;
    }
    const float x = c.KX * d;

    // Strains of the plane.
    if (c.IFALL == 0) {
        float e2 = 0.0f;
        Rsbdeh(c.KX, g_edgeStrain, e2, epsu, c.EPSCU, c.EPSC2, d, h);
        if (d != 0.0f) {
            c.EPSK = (g_edgeStrain - e2) / d;
        } else {
            c.EPSK = 0.0f;
            CheckDegenerate();
        }
        c.EPSUR = -c.EPSK * c.PN;
    } else if (c.EPSK != 0.0f) {
        g_edgeStrain = c.EPSK * x;
        c.EPSUR = -c.EPSK * c.PN;
    }

    // Concrete.
    if (c.KX > 0.0f) {
        int ncurve = 0;
        if (c.ART == 3) {
            ncurve = g_edgeStrain < c.EPSC2 ? 7 : (c.KX > 0.08f ? 5 : 3);
            Rsbcfe(ncurve, c.SIGKUR, c.EPSKUR, c.FCD, c.ECM, g_edgeStrain, c.EPSC2, x, h);
        }
        Rsbfca(c.FBET, c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.PHI, c.PN, c.EPSK, c.EPSUR,
               g_edgeStrain, c.EPSC2, c.FCD, c.ART, ncurve, c.SIGKUR, c.EPSKUR, x, h);
    } else {
        c.NPC = 0;
    }

    // Steel: bars, lines and the ratio steel spread over the section.
    if (c.NBARI > 0)
        Rsbast(bars, c.NBARI, c.YBAR, c.ZBAR, c.PHI, c.AS, c.ESB, c.EPSUB, c.EPSYB, c.FYDB, c.EPSK,
               c.EPSUR);
    if (c.NLINI > 0)
        Rsbssf(lines, c.NLINI, &c.YL[0][0], &c.ZL[0][0], c.EPSUL, c.EPSYL, c.FYDL, c.PHI, c.EPSK,
               c.EPSUR, c.ESL, c.TS);
    if (c.IBEW == 2) {
        float vmin = 0.0f, vmax = 0.0f, tenth = 0.0f;
        Rsbanf(c.NPOL, c.Y, c.Z, c.PHI, vmin, vmax, tenth);
        Rsbfms(c.NPOL, c.Y, c.Z, c.BGRAD, c.PHI, ratio, c.ESB[0], c.EPSYB[0], c.EPSUB[0], c.FYDB[0],
               c.EPSK, c.EPSUR, vmax, vmin);
    }
    for (int k = 0; k < 3; ++k) c.FSTA[k] = bars[k] + lines[k] + ratio[k];

    // Safety factor.
    if (c.NORM == 1) {
        if (c.IBEW == 0)
            c.GAMMAE = 2.1f;
        else if (c.KX > 1.0f)
            c.GAMMAE = 2.1f;
        else if (c.KX > 0.53846157f)
            c.GAMMAE = std::fmin(2.1f, 1.75f - (3.5f - 6.5f * c.KX) * 0.35f / (3.0f * c.KX));
        else
            c.GAMMAE = 1.75f;
    } else {
        c.GAMMAE = c.NORM == -1 ? 1.75f : (c.NORM == -2 ? 2.1f : 1.0f);
    }
    c.NXU = (c.FBET[0] + c.FSTA[0]) / c.GAMMAE;
    c.MYU = (c.FBET[1] + c.FSTA[1]) / c.GAMMAE;
    c.MZU = (c.FBET[2] + c.FSTA[2]) / c.GAMMAE;

    // Inner moments about the centroid; about one axis only the other one is dropped.
    float myc = c.MYU + c.NXU * c.ZS;
    float mzc = c.MZU - c.NXU * c.YS;
    if (c.FBIAX < 0.0f) {
        if (std::fabs(std::cos(c.PHI)) >= 0.01f)
            myc = 0.0f;
        else
            mzc = 0.0f;
    }

    // Size and directions of the inner forces against the acting ones.
    const float n1 = CheckedQuotient(c.NXU, c.SNORM[0]);
    const float m2 = CheckedQuotient(myc, c.SNORM[1]);
    const float m3 = CheckedQuotient(mzc, c.SNORM[2]);
    c.FAKS = std::sqrt(n1 * n1 + m2 * m2 + m3 * m3);
    c.WINK[1] = (std::fabs(mzc) < 1e-8f && std::fabs(myc) < 1e-8f) ? 0.0f : std::atan2(mzc, myc);
    const CosSin t = CosSinOf(r);
    const float sr = t.s, cr = t.c;
    const float w = sr * mzc + cr * myc;
    c.WINK[3] = (std::fabs(c.NXU) < 1e-8f && std::fabs(w) < 1e-8f)
                    ? 0.0f
                    : std::atan2(n1, CheckedQuotient(w, c.SNORM[1]));
    c.WINK[2] = KeptAtan2(
        CheckedQuotient(c.SN, c.SNORM[0]),
        CheckedQuotient(sr * (c.SMZ - c.SN * c.YS) + cr * (c.SMY + c.SN * c.ZS), c.SNORM[1]));
    c.FX[0] = WrapAngle(c.WINK[0] - c.WINK[1]);
    c.FX[1] = WrapAngle(c.WINK[2] - c.WINK[3]);
    c.FX[2] = c.FAKB - c.FAKS;

    // Inner moments back to the origin.
    c.MYU = myc - c.NXU * c.ZS;
    c.MZU = mzc + c.NXU * c.YS;
}

void Rsbaus() {
    Comm1& c = comm1;
    for (int k = 0; k < 3; ++k) c.ZRES[k] = 0.0f;

    // Moment components to be forced through the centroid.
    bool yflag = false, zflag = false;
    if (std::fabs(c.RIYZ - c.A * c.YS * c.ZS) < 1e-9f) {
        yflag = std::fabs(c.SN * c.ZS + c.SMY) < 1e-6f;
        zflag = std::fabs(c.SMZ - c.SN * c.YS) < 1e-6f;
    }

    // Depths and the strains of the points.
    const bool steel = c.NBAR > 0 || c.NLIN > 0;
    float d = 0.0f, h = 0.0f;
    if (steel) {
        int ibar = 0, ilin = 0;
        Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0], &c.ZL[0][0], c.PHI,
               c.PN, c.KX, ibar, ilin, d, h);
    } else {
        Rsbddd(c.NPOL, c.Y, c.Z, c.PHI, c.PN, c.KX, h);
        d = h;
    }
    Rsbdec(c.PHI, c.EPSK, c.EPSUR, c.NPOL, c.Y, c.Z, c.EPSCI, c.EPS1, c.EPS2);
    for (int i = 0; i < c.NPOL; ++i) c.EPSCD[i] = c.EPSCI[i] > 0.0f ? 0.0f : c.EPSCI[i];

    const float x = c.KX * d;
    if (steel || c.IBEW == 2) {
        // Steel strains and the strain limits.
        float epslim = c.EPSUB[0];
        if (steel) {
            Rsbdes(c.PHI, c.EPSK, c.EPSUR, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0], &c.ZL[0][0],
                   c.ESB, c.EPSUB, c.EPSYB, c.FYDB, c.ESL, c.EPSUL, c.EPSYL, c.FYDL, c.EPSS,
                   &c.EPSL[0][0], c.EPSSM, c.RSSMA, epslim);
            for (int i = c.NBARI; i < c.NBAR; ++i) c.EPSS[i] = 0.0f;
            for (int j = c.NLINI; j < c.NLIN; ++j) c.EPSL[0][j] = c.EPSL[1][j] = 0.0f;
        }
        if (c.IBEW == 2) {
            c.EPSSM = c.EPS2;
            epslim = c.EPSUB[0];
            c.RSSMA = SteelStress(c.EPSSM, c.ESB[0], c.EPSYB[0], c.EPSUB[0], c.FYDB[0]);
        }
        if (c.EPSSM - epslim > 0.01f || (c.EPS1 - c.EPSCU < -0.01f && c.KX > 0.0f))
            CheckError(170, 4, c.EPSSM, c.EPS1, epslim, c.EPSCU);

        // Tension resultant of bars, lines and ratio steel.
        if (x < h) {
            float bars[3] = {0, 0, 0}, lines[3] = {0, 0, 0}, ratio[3] = {0, 0, 0};
            if (c.NBARI > 0)
                Rsbfze(bars, c.NBARI, c.AS, c.YBAR, c.ZBAR, c.EPSS, c.ESB, c.EPSYB, c.EPSUB,
                       c.FYDB);
            if (c.NLINI > 0) {
                int nkept = 0;
                float ts[kLinMax], yl[2][kLinMax], zl[2][kLinMax], eu[kLinMax], ey[kLinMax],
                    fy[kLinMax], es[kLinMax];
                Rsbgzl(c.NLINI, c.TS, c.YL, c.ZL, c.EPSUL, c.EPSYL, c.FYDL, c.ESL, nkept, ts, yl,
                       zl, eu, ey, fy, es, c.PHI, c.PN);
                if (nkept > 0)
                    Rsbssf(lines, nkept, &yl[0][0], &zl[0][0], eu, ey, fy, c.PHI, c.EPSK, c.EPSUR,
                           es, ts);
            }
            if (c.IBEW == 2) {
                if (c.KX != -99999.0f) {
                    Rszpon(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.PHI, c.PN);
                    float vmin = 0.0f, vmax = 0.0f, tenth = 0.0f;
                    Rsbanf(c.NPT, c.YPT, c.ZPT, c.PHI, vmin, vmax, tenth);
                    Rsbfms(c.NPT, c.YPT, c.ZPT, c.BGRAD, c.PHI, ratio, c.ESB[0], c.EPSYB[0],
                           c.EPSUB[0], c.FYDB[0], c.EPSK, c.EPSUR, vmax, vmin);
                } else {
                    ratio[0] = c.NXU * c.GAMMAE;
                    ratio[1] = c.MYU * c.GAMMAE;
                    ratio[2] = c.MZU * c.GAMMAE;
                }
            }
            for (int k = 0; k < 3; ++k)
                c.ZRES[k] = CheckedQuotient(bars[k] + lines[k] + ratio[k], c.GAMMAE);
            if (yflag) c.ZRES[1] = -c.ZRES[0] * c.ZS;
            if (zflag) c.ZRES[2] = c.ZRES[0] * c.YS;
        }

        // Compression resultant and the points of action.
        const float inner[3] = {c.NXU, c.MYU, c.MZU};
        for (int k = 0; k < 3; ++k) c.DRES[k] = c.KX > 0.0f ? inner[k] - c.ZRES[k] : 0.0f;
        if (c.KX > 0.0f && c.DRES[0] != 0.0f) {
            c.YP = c.DRES[2] / c.DRES[0];
            c.ZP = -c.DRES[1] / c.DRES[0];
        } else {
            c.YP = c.ZP = 99999.0f;
        }
        if (x < h && std::fabs(c.ZRES[0]) > 1e-12f) {
            c.YT = c.ZRES[2] / c.ZRES[0];
            c.ZT = -c.ZRES[1] / c.ZRES[0];
        } else {
            c.YT = c.ZT = 99999.0f;
        }
        // A centric force acts in the centroid.
        if (c.SN != 0.0f && std::fabs((c.SN * c.ZS + c.SMY) / c.SN) < 1e-7f &&
            std::fabs((c.SMZ - c.SN * c.YS) / c.SN) < 1e-7f) {
            if (c.SN >= 0.0f) {
                c.YT = c.YS;
                c.ZT = c.ZS;
            } else {
                c.YP = c.YS;
                c.ZP = c.ZS;
            }
        }

        // Steel areas: all active steel and the part in the compression zone.
        const float r = c.PHI - kHalfPi;
        const CosSin t = CosSinOf(r);
        const float cr = t.c, sr = t.s;
        c.ASGES = 0.0f;
        c.ASC = 0.0f;
        for (int i = 0; i < c.NBARI; ++i) {
            c.ASGES += c.AS[i];
            if (c.ZBAR[i] * cr - c.YBAR[i] * sr >= c.PN) c.ASC += c.AS[i];
        }
        float lineTotal = 0.0f;
        if (c.NLINI > 0) {
            float tension = 0.0f;
            for (int j = 0; j < c.NLINI; ++j)
                lineTotal += c.TS[j] * std::hypot(c.YL[1][j] - c.YL[0][j], c.ZL[1][j] - c.ZL[0][j]);
            int nkept = 0;
            float ts[kLinMax], yl[2][kLinMax], zl[2][kLinMax], eu[kLinMax], ey[kLinMax],
                fy[kLinMax], es[kLinMax];
            Rsbgzl(c.NLINI, c.TS, c.YL, c.ZL, c.EPSUL, c.EPSYL, c.FYDL, c.ESL, nkept, ts, yl, zl,
                   eu, ey, fy, es, c.PHI, c.PN);
            for (int j = 0; j < nkept; ++j)
                tension += ts[j] * std::hypot(yl[1][j] - yl[0][j], zl[1][j] - zl[0][j]);
            c.ASC += lineTotal - tension;
        }
        c.ASGES = c.IBEW == 2 ? c.A * c.BGRAD / 100.0f : c.ASGES + lineTotal;
        c.BGRAD = CheckedQuotient(c.ASGES * 100.0f, c.A);
    } else {
        // Without reinforcement the whole inner force is the compression resultant.
        c.ASGES = c.ASC = 0.0f;
        c.YP = CheckedQuotient(c.MZU, c.NXU);
        c.ZP = -CheckedQuotient(c.MYU, c.NXU);
        c.YT = c.ZT = -99999.99f;
        c.DRES[0] = c.NXU;
        c.DRES[1] = c.MYU;
        c.DRES[2] = c.MZU;
        for (int k = 0; k < 3; ++k) c.ZRES[k] = 0.0f;
    }

    // Compressed area.
    if (c.KX >= 0.9999f) {
        c.AC = c.A;
    } else {
        c.AC = 0.0f;
        if (c.NPC > 0) Rsqap(c.NPC + 1, c.YC, c.ZC, c.AC);
    }

    // Crack-control table values for the service steel stress derived from the ultimate state.
    if (c.RSSMA <= 0.0f) {
        c.DSG = c.RSG = 40.0f;
    } else if (c.NORM == 1) {
        const float s = c.RSSMA * 0.7f / c.GAMMAE;
        Rsbipd(s, c.DSG, c.RSG, c.NPB);
        c.RSSMA = s;
        if (steel && h - d != 0.0f) {
            const float f = h / (10.0f * (h - d));
            if (f > 1.0f) c.DSG *= f;
        }
        if (c.DSG > 40.0f) c.DSG = 40.0f;
    } else {
        const float s = c.RSSMA * 0.7f / 1.35f / 1.15f;
        Rsbipo(s, c.EPS1, c.DSG, c.RSG);
        c.RSSMA = s;
    }

    if (c.EPSK != 0.0f)
        Rszpon(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.PHI, c.PN);

    // Ratio of inner to outer forces from the elastic stresses of both; a centric inner force
    // carries N alone, and its ratio is that of the axial forces. Centric means no eccentricity
    // of the inner force about the centroid (below 1e-7 m, as for the acting force above): the
    // centric states put their moments about the origin at -NXU ZS and NXU YS, which the
    // round-off of the outline's centroid (1e-9 m on a 36-gon) makes a few 1e-6 kNm, so a test
    // of those moments against a fixed size would take a centric circle for a bent one.
    float dist = 0.0f, angle = 0.0f, imin = 0.0f, imax = 0.0f, amax = 0.0f;
    Rsbvsp(c.NXU, c.MYU, c.MZU, c.NPOL + 1, c.Y, c.Z, dist, angle, imin, imax);
    Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, c.SIGMIN, amax);
    const float innerEccentricity = 1e-7f * std::fabs(c.NXU);
    if (std::fabs(c.MYU + c.NXU * c.ZS) <= innerEccentricity &&
        std::fabs(c.MZU - c.NXU * c.YS) <= innerEccentricity && c.SN != 0.0f) {
        c.ERFAS = c.NXU / c.SN;
    } else {
        if (std::fabs(imin) > std::fabs(imax))
            c.ERFAS = CheckedQuotient(imin, c.SIGMIN);
        else
            c.ERFAS = CheckedQuotient(imax, amax);
        if (imin * imax > 0.0f && c.SIGMIN > 0.00001f) c.ERFAS = (c.ERFAS + imin / c.SIGMIN) / 2.0f;
    }

    // Errors of the state; residual errors that the final plane no longer shows are removed.
    if (c.ERFAS < 0.99f) CheckError(154, 1, c.ERFAS);
    if (c.IBEW == 0 && c.A / 2.0f > c.AC) CheckError(158, 1, CheckedQuotient(c.AC, c.A));
    if (std::fabs(c.FX[0]) < 0.035f) CheckRemove(150);
    if (std::fabs(c.FX[1]) < 0.035f) CheckRemove(151);
    if (c.NFEHL < 15) CheckRemove(166);
}
