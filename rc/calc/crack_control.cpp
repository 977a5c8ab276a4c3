// Crack control of the service state found by the service-stress check: strains and stresses of
// concrete and steel, the limit bar diameter and bar spacing for the admissible crack width from
// the effective tension zone, and the tests of the steel and concrete stresses.
#include "rc/calc/crack_control.h"

#include <cmath>

#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/crack_tables.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/section_values.h"
#include "rc/calc/strain_plane.h"

namespace {

// Stress of bar i: the 50 bar stresses lie in EPW1 (30) followed by EPW2 (20).
float& BarStress(int i) {
    Comm1& c = comm1;
    return i < 30 ? c.EPW1[i] : c.EPW2[i - 30];
}

}  // namespace

float CrackSteelState() {
    Comm1& c = comm1;
    const float cp = std::cos(c.PHI), sp = std::sin(c.PHI);
    auto v = [&](float y, float z) { return y * cp + z * sp; };
    // 1. Points.
    c.EPS1 = 1e30f;
    c.EPS2 = -1e30f;
    for (int i = 0; i < c.NPOL; ++i) {
        const float e = c.EPSUR + c.EPSK * v(c.Y[i], c.Z[i]);
        c.EPSCI[i] = e;
        c.EPS1 = std::fmin(c.EPS1, e);
        c.EPS2 = std::fmax(c.EPS2, e);
        c.EPSCD[i] = e <= 0.0f ? e * c.ECM / 1000.0f : 0.0f;
    }
    // 2. Bars.
    float fyd = 0.0f;
    bool any = false;
    if (c.NBARI > 0) {
        for (int i = 0; i < c.NBARI; ++i) {
            c.EPSS[i] = c.EPSUR + c.EPSK * v(c.YBAR[i], c.ZBAR[i]);
            BarStress(i) = c.EPSS[i] * c.ESB[i] / 1000.0f;
            if (i == 0 || c.EPSS[i] > c.EPSSM) {
                c.EPSSM = c.EPSS[i];
                fyd = c.FYDB[i];
            }
            if (i == 0 || BarStress(i) > c.RSSMA) c.RSSMA = BarStress(i);
        }
        any = true;
    }
    // 3. Lines, both ends.
    if (c.NLINI > 0) {
        float emax = -1e30f, smax = -1e30f, fline = 0.0f;
        for (int j = 0; j < c.NLINI; ++j) {
            for (int k = 0; k < 2; ++k) {
                const float e = c.EPSUR + c.EPSK * v(c.YL[k][j], c.ZL[k][j]);
                c.EPSL[k][j] = e;
                const float s = e * c.ESL[j] / 1000.0f;
                c.EPW3[j + kLineTable * k] = s;
                emax = std::fmax(emax, e);
                if (s > smax) {
                    smax = s;
                    fline = c.FYDL[j];
                }
            }
        }
        if (any) {
            c.EPSSM = std::fmax(c.EPSSM, emax);
            if (smax > c.RSSMA) {
                c.RSSMA = smax;
                fyd = fline;
            }
        } else {
            c.EPSSM = emax;
            c.RSSMA = smax;
            fyd = fline;
        }
        any = true;
    }
    // 4. A given ratio.
    if (c.IBEW == 2) {
        c.EPSSM = c.EPS2;
        c.RSSMA = c.ESB[0] * c.EPS2 / 1000.0f;
        fyd = c.FYDB[0];
        any = true;
    }
    // Without steel the section has no steel strain or stress to test.
    if (!any) c.EPSSM = c.RSSMA = 0.0f;
    return fyd;
}

void CrackZoneGeometry(int n, const float* y, const float* z, int& npc, float* yc, float* zc,
                       int& npt, float* yt, float* zt, int nbar, const float* as, const float* ybar,
                       const float* zbar, int nlin, const float* ts, const float* yl,
                       const float* zl, float p, float PHI, float& act, float& ast) {
    // 1. The zone: the part of the section at v <= p.
    Rszpon(n, y, z, npc, yc, zc, npt, yt, zt, PHI, p);
    act = 0.0f;
    if (npt > 2) Rsqap(npt + 1, yt, zt, act);
    const float cp = std::cos(PHI), sp = std::sin(PHI);
    auto v = [&](float yy, float zz) { return yy * cp + zz * sp; };
    // 2. Bars in the zone.
    ast = 0.0f;
    for (int i = 0; i < nbar; ++i)
        if (v(ybar[i], zbar[i]) < p) ast += as[i];
    // 3. Lines: the length on the zone side.
    const float lp = p >= 0.0f ? p : -p;
    const float lphi = p >= 0.0f ? PHI : PHI - 3.1415927f;
    for (int j = 0; j < nlin; ++j) {
        const float y1 = yl[j], z1 = zl[j], y2 = yl[kLineTable + j], z2 = zl[kLineTable + j];
        const float v1 = v(y1, z1), v2 = v(y2, z2);
        const bool in1 = v1 <= p + 1e-6f, in2 = v2 <= p + 1e-6f;
        if (!in1 && !in2) continue;
        if (v1 <= p && v2 <= p) {
            ast += ts[j] * std::hypot(y2 - y1, z2 - z1);
            continue;
        }
        float yi = 0.0f, zi = 0.0f;
        int result = 0;
        Rszspk(y1, z1, y2, z2, std::cos(lphi), std::sin(lphi), -lp, yi, zi, result);
        if (result != 0) continue;
        const float ye = v1 <= v2 ? y1 : y2, ze = v1 <= v2 ? z1 : z2;
        ast += ts[j] * std::hypot(yi - ye, zi - ze);
    }
}

void Rsbris() {
    Comm1& c = comm1;
    // 1. to 4. Strains and stresses.
    const float fyd = CrackSteelState();
    const bool steel = c.NBARI > 0 || c.NLINI > 0 || c.IBEW == 2;
    const float cp = std::cos(c.PHI), sp = std::sin(c.PHI);

    // 5. Plain concrete: enough of it must stay compressed.
    if (c.NBAR == 0 && c.NLIN == 0 && c.BGRAD < 1e-9f && c.BGMIN < 1e-9f) {
        float area = 0.0f, sy = 0.0f, sz = 0.0f;
        Rsqap(c.NPOL + 1, c.Y, c.Z, area);
        Rsqsyz(c.NPOL + 1, c.Y, c.Z, sy, sz);
        if (area != 0.0f && c.A != 0.0f && c.PN > sz / area * cp + sy / area * sp) {
            c.AC = 0.0f;
            if (c.NPC > 2) Rsqap(c.NPC + 1, c.YC, c.ZC, c.AC);
            if (c.AC / c.A < 0.499f) CheckError(158, 1, c.AC / c.A);
        }
    }

    // 6. Effective tensile strength.
    const float fct = std::fmax(c.FCTM, 2500.0f);

    // 7. Limit diameter and spacing.
    if (c.EPS1 * c.EPS2 < 0.0f && fct / 3.0f > c.RSSMA) {
        c.DSG = 40.0f;
        c.RSG = 25.0f;
    } else if ((c.EPS1 < 0.0f && c.EPS2 < 0.0f) || c.IBEW == 0) {
        c.DSG = 40.0f;
        c.RSG = 25.0f;
    } else {
        // 7.3 Depths across the service axis.
        float d = 0.0f, h = 0.0f;
        if (c.NBARI > 0 || c.NLINI > 0) {
            int ib = 0, il = 0;
            Rsbhsd(c.NPOL, c.Y, c.Z, c.NBARI, c.YBAR, c.ZBAR, c.NLINI, &c.YL[0][0], &c.ZL[0][0],
                   c.PHI, c.PN, c.KX, ib, il, d, h);
        } else {
            Rsbddd(c.NPOL, c.Y, c.Z, c.PHI, c.PN, c.KX, h);
            d = h;
        }
        float vmax = -1e30f;
        for (int i = 0; i < c.NPOL; ++i) vmax = std::fmax(vmax, c.Y[i] * cp + c.Z[i] * sp);
        // 7.4, 7.5 Compression depth and the effective depth of the tension zone.
        const float x =
            std::fabs(c.EPS2 - c.EPS1) > 1e-9f ? -c.EPS1 * h / (c.EPS2 - c.EPS1) : -100000.0f;
        float hef = c.IBEW == 2 ? 0.25f * h : 2.5f * (h - d);
        hef = c.EPS1 * c.EPS2 >= 0.0f ? std::fmin(hef, h / 2.0f) : std::fmin(hef, (h - x) / 3.0f);
        // 7.6, 7.7 The zone and the steel in it.
        c.PNEFF = vmax - h + hef;
        float act = 0.0f, ast = 0.0f;
        if (c.IBEW == 2) {
            Rszpon(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.PHI, c.PNEFF);
            if (c.NPT > 2) Rsqap(c.NPT + 1, c.YPT, c.ZPT, act);
            ast = c.BGRAD * act / 100.0f;
        } else if (c.NBAR > 0 || c.NLIN > 0) {
            CrackZoneGeometry(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.NBAR,
                              c.AS, c.YBAR, c.ZBAR, c.NLIN, c.TS, &c.YL[0][0], &c.ZL[0][0], c.PNEFF,
                              c.PHI, act, ast);
        }
        // 7.8 The crack-width formula. A row without an admissible crack width (0, as the input
        // program stores it while crack widths are not asked) takes the table values for its
        // service steel stress instead, so that it is neither refused for every bar nor given
        // a negative limit diameter.
        if (c.WKZUL <= 0.0f) {
            if (c.NORM == 1)
                Rsbipd(c.RSSMA, c.DSG, c.RSG, c.NPB);
            else
                Rsbipo(c.RSSMA, c.EPS1, c.DSG, c.RSG);
        } else if (ast >= 1e-15f) {
            const float r = CheckedQuotient(ast, act);
            float smin = 0.0f, smax = 0.0f;
            Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, smin, smax);
            c.EPSX = smin;
            c.SIGMIN = smax;
            float k = 0.5f;
            if (c.EPS1 * c.EPS2 >= 0.0f) {
                const float sh = smax - (smax - smin) * CheckedQuotient(hef, h);
                k = CheckedQuotient(smax + sh, 2.0f * smax);
            }
            const float ssr = CheckedQuotient(c.RSSMA * fct, smax);
            const float b1 = fyd >= 340000.0f ? 1.0f : 0.5f, k1 = fyd >= 340000.0f ? 0.8f : 1.6f;
            const float b2 = 0.5f;
            const float q = CheckedQuotient(ssr, c.RSSMA);
            const float zf = std::fmin(b1 * b2 * q * q, 0.6f);
            const float rr = q * r;
            const float kk = k1 * k;
            const float d1 = (CheckedQuotient(c.WKZUL, (1.0f - zf) * c.EPSSM * 0.0017f) - 50.0f) *
                             CheckedQuotient(4.0f * r, kk);
            const float d2 =
                (CheckedQuotient(c.WKZUL, (1.0f - b1 * b2) * c.EPSSM * 0.0017f) - 50.0f) *
                CheckedQuotient(2.8f * rr, kk);
            float dsg = 0.0f;
            if (r <= 0.7f * rr)
                dsg = d2;
            else if (r >= rr)
                dsg = d1;
            else
                dsg = d2 * CheckedQuotient(r, 0.7f * rr);
            // A crack width too small for any bar gives no admissible diameter.
            dsg = std::fmax(0.0f, std::fmin(dsg, 36.0f));
            c.DSG = dsg;
            c.RSG = CheckedQuotient(dsg * dsg * 3.1415925f, 40000.0f * hef * r);
        } else {
            c.DSG = c.RSG = 0.0f;
        }
        // 7.9 The compressed and tension parts of the service axis.
        if (c.EPS1 * c.EPS2 < 0.0f) {
            Rszpon(c.NPOL, c.Y, c.Z, c.NPC, c.YC, c.ZC, c.NPT, c.YPT, c.ZPT, c.PHI, c.PN);
        } else {
            const bool compressed = !(c.EPS2 > 0.0f && c.EPS1 >= 0.0f);
            float* yo = compressed ? c.YC : c.YPT;
            float* zo = compressed ? c.ZC : c.ZPT;
            for (int i = 0; i <= c.NPOL; ++i) {
                yo[i] = c.Y[i];
                zo[i] = c.Z[i];
            }
            c.NPC = compressed ? c.NPOL : 0;
            c.NPT = compressed ? 0 : c.NPOL;
        }
    }

    // 8. Stress checks.
    if (steel && c.RSSMA > fyd) CheckError(169, 2, c.RSSMA, fyd);
    if (std::fabs(c.BGIST) > c.FCD) CheckError(168, 2, c.BGIST, -c.FCD);
    if (steel && c.NORM <= 1 && c.RSSMA > 350000.0f) CheckError(171, 1, c.RSSMA);
}
