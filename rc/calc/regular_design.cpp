// Design of regular sections ("Bemessung -> Regel-QS"): rectangles and T-sections under N and My
// by the dimensionless method. The relative depth xi = x / d of the compression zone is searched
// until the concrete moment about the tension layer matches the acting one; above the limit depth
// XDGR a compression layer takes the excess moment.
#include "rc/calc/regular_design.h"

#include <cmath>

#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/strain_plane.h"

namespace {

constexpr float kHalfPi = 1.5707963f;

// Stress of the concrete over FCD at the strain e (compression positive).
float ConcreteRatio(float e) {
    const Comm1& c = comm1;
    const float eta = e / c.EPSC2;
    if (eta <= 0.0f) return 0.0f;
    if (c.ART == 1) return eta <= 1.0f ? 2.0f * eta - eta * eta : 1.0f;
    const float k = -1.1f * c.ECM * c.EPSC2 / (c.FCD * 1000.0f);
    const float den = 1.0f + (k - 2.0f) * eta;
    return den != 0.0f ? eta * (k - eta) / den : 0.0f;
}

// Steel stress of the layers: the law of bar 1, a compression stress at most FYDB(1) in size.
float LayerStress(float e) {
    const Comm1& c = comm1;
    float s = SteelStress(e, c.ESB[0], c.EPSYB[0], c.EPSUB[0], c.FYDB[0]);
    if (s < -c.FYDB[0]) s = -c.FYDB[0];
    return s;
}

// Gauss sums of the concrete over the depths t0..t1 (in units of d) with the width factor w:
// force and moment about the tension layer at depth 1.
void ZoneIntegral(float t0, float t1, float w, float xi, float ec, float& nu, float& mu) {
    if (t1 <= t0) return;
    constexpr float g = 0.7745967f;
    const float hw = (t1 - t0) / 16.0f;
    float sn = 0.0f, sm = 0.0f;
    for (int p = 0; p < 8; ++p) {
        const float mid = t0 + (2.0f * static_cast<float>(p) + 1.0f) * hw;
        const float at[3] = {mid - g * hw, mid, mid + g * hw};
        const float wt[3] = {5.0f, 8.0f, 5.0f};
        for (int k = 0; k < 3; ++k) {
            const float s = ConcreteRatio(ec * (xi - at[k]) / xi);
            sn += wt[k] * s;
            sm += wt[k] * s * (1.0f - at[k]);
        }
    }
    nu += w * sn * hw / 9.0f;
    mu += w * sm * hw / 9.0f;
}

// The xi search of Rsbras and Rsbpas: from the start of the rectangular block, steps of xi / 10,
// halved and reversed at each change of sign of the moment difference and halved after the first.
template <class Eval>
float SearchXi(float mu, float tol, int limit, Eval eval) {
    float xi = 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 2.0f * mu));
    if (xi < 0.001f) xi = 0.001f;
    float diff = mu - eval(xi);
    float step = xi / 10.0f;
    if (diff < 0.0f) step = -step;
    bool changed = false;
    for (int n = 0; std::fabs(diff) > tol && n < limit; ++n) {
        float next = xi + step;
        if (next <= 1e-6f) next = 0.5f * xi;  // the zone never leaves the section
        xi = next;
        const float d2 = mu - eval(xi);
        if (d2 * diff < 0.0f) {
            step = -step / 2.0f;
            changed = true;
        } else if (changed) {
            step /= 2.0f;
        }
        diff = d2;
    }
    return xi;
}

// Common part of Rsbras and Rsbpas.
bool Design(float N, float M, float bw, float hfd, float wr, float h, float d, float dd, float tol,
            int limit, float& As1, float& As2, float& xi, float& zeta, float& ec) {
    const Comm1& c = comm1;
    As1 = As2 = 0.0f;
    if (!(d > 0.0f) || !(bw > 0.0f) || !(c.FCD > 0.0f)) return false;
    const float fb = bw * d * c.FCD;
    const float mu = (M - (d - h / 2.0f) * N) / (fb * d);
    const float hd = h / d, ddr = dd / d;
    float es1 = 0.0f, es2 = 0.0f, nu = 0.0f, muc = 0.0f, s1 = 0.0f, s2 = 0.0f;

    // Limit of the design without compression reinforcement.
    float ecl = 0.0f, nul = 0.0f, mul = 0.0f, s1l = 0.0f, s2l = 0.0f;
    Rsbpla(c.XDGR, hd, ddr, hfd, wr, ecl, es1, es2, nul, mul, s1l, s2l);
    if (mu >= mul) {
        if (s2l == 0.0f || s1l == 0.0f || d - dd <= 0.0f || nul == 0.0f) return false;
        As2 = -d * (mu - mul) * c.FCD * d * bw / ((d - dd) * s2l);
        As1 = (nul * fb + N - As2 * s2l) / s1l;
        xi = c.XDGR;
        zeta = mul / nul;
        ec = ecl;
        return true;
    }
    xi = SearchXi(mu, tol, limit, [&](float x) {
        Rsbpla(x, hd, ddr, hfd, wr, ec, es1, es2, nu, muc, s1, s2);
        return muc;
    });
    Rsbpla(xi, hd, ddr, hfd, wr, ec, es1, es2, nu, muc, s1, s2);
    if (s1 == 0.0f) return false;
    if (nu > 0.0f && muc > 0.0f) {
        zeta = muc / nu;
        As1 = (M - (d - h / 2.0f) * N) / (d * zeta * s1) + N / s1;
    } else {
        zeta = 1.0f;
        As1 = N / s1;
    }
    return std::isfinite(As1);
}

// Plane of a design result: compressed edge at vmax, axis at the depth xi d.
bool SetPlane(float d, float xi, float ec, float vmax) {
    Comm1& c = comm1;
    const float x = d * xi;
    if (!(x != 0.0f)) return false;
    c.PN = vmax - x;
    c.EPSK = ec / x;
    c.EPSUR = -c.PN * c.EPSK;
    return true;
}

}  // namespace

void Rsbpla(float xi, float hd, float dd, float hf, float wr, float& ec, float& es1, float& es2,
            float& nu, float& mu, float& s1, float& s2) {
    const Comm1& c = comm1;
    // Strains by the ultimate strain rule.
    const float xib = -c.EPSCU / (c.EPSUB[0] - c.EPSCU);
    if (xi > hd) {
        // Whole section compressed: the plane turns about the point of strain EPSC2.
        ec = c.EPSC2 / (1.0f - (c.EPSCU - c.EPSC2) / c.EPSCU * hd / xi);
    } else if (xi > xib) {
        ec = c.EPSCU;
    } else {
        ec = xi * c.EPSUB[0] / (xi - 1.0f);
    }
    es1 = xi > xib ? (xi - 1.0f) * ec / xi : c.EPSUB[0];
    es2 = (xi - dd) * ec / xi;
    // Concrete over the compressed depth inside the section, flange and web apart.
    nu = mu = 0.0f;
    const float t1 = std::fmin(xi, hd);
    ZoneIntegral(0.0f, std::fmin(t1, hf), wr, xi, ec, nu, mu);
    ZoneIntegral(hf, t1, 1.0f, xi, ec, nu, mu);
    s1 = LayerStress(es1);
    s2 = dd > 1e-8f ? LayerStress(es2) : 0.0f;
}

void Rsbrec(float xi, float hd, float dd, float& ec, float& es1, float& es2, float& nu, float& mu,
            float& s1, float& s2) {
    Rsbpla(xi, hd, dd, 1e30f, 1.0f, ec, es1, es2, nu, mu, s1, s2);
}

bool Rsbras(float N, float M, float b, float h, float d, float dd, float& As1, float& As2,
            float& xi, float& zeta, float& ec) {
    return Design(N, M, b, 1e30f, 1.0f, h, d, dd, 0.0005f, 100, As1, As2, xi, zeta, ec);
}

bool Rsbpas(float N, float M, float bw, float bf, float hf, float h, float d, float dd, float& As1,
            float& As2, float& xi, float& zeta, float& ec) {
    if (!(d > 0.0f) || !(bw > 0.0f)) return false;
    return Design(N, M, bw, std::fabs(hf / d), std::fabs(bf / bw), h, d, dd, 0.001f, 50, As1, As2,
                  xi, zeta, ec);
}

bool Rsbreu(float N, float M, float b, float h, float d, float dd, float vmax, float& As1,
            float& As2, float& xi, float& zeta) {
    float ec = 0.0f;
    return Rsbras(N, M, b, h, d, dd, As1, As2, xi, zeta, ec) && SetPlane(d, xi, ec, vmax);
}

bool Rsbpeu(float N, float M, float bw, float bf, float hf, float h, float d, float dd, float vmax,
            float& As1, float& As2, float& xi, float& zeta) {
    float ec = 0.0f;
    return Rsbpas(N, M, bw, bf, hf, h, d, dd, As1, As2, xi, zeta, ec) && SetPlane(d, xi, ec, vmax);
}

void Rsbzug(float N, float M, float c, float a, float s, float& As1, float& As2) {
    // The force splits by the lever rule: the layer nearer to the force takes more of it.
    const float e = M / N;
    As1 = (e + a) * N / s / (c + a);
    As2 = (c - e) * N / s / (c + a);
}

void Rsbreb() {
    Comm1& c = comm1;
    CheckTakeDegenerate();
    auto fail = [&]() {
        ClearBendingResults();
        CheckError(kErrDegenerate, 0);
        CheckPrintResult();
    };

    // 1. Safety factor of the norm word; the design runs with the forces times it.
    if (c.NORM == 2 || c.NORM == 0)
        c.GAMMAE = 1.0f;
    else if (c.NORM == -2)
        c.GAMMAE = 2.1f;
    else
        c.GAMMAE = 1.75f;
    const float g = c.GAMMAE;

    // 2. Extents of the outline; the two layers are bars 1 and 2.
    float ymin = 1e30f, ymax = -1e30f, zmin = 1e30f, zmax = -1e30f;
    for (int i = 0; i < c.NPOL; ++i) {
        ymin = std::fmin(ymin, c.Y[i]);
        ymax = std::fmax(ymax, c.Y[i]);
        zmin = std::fmin(zmin, c.Z[i]);
        zmax = std::fmax(zmax, c.Z[i]);
    }
    const float b = ymax - ymin, h = zmax - zmin, zmid = (zmax + zmin) / 2.0f;
    if (c.NBAR < 2 || !(b > 0.0f) || !(h > 0.0f) || c.ZBAR[0] == c.ZBAR[1]) {
        fail();
        return;
    }

    // 3., 4. Design forces about the mid-height; the layers from the sign of the moment.
    const float N = c.SN * g;
    const float Mmid = (c.SMY + c.SN * zmid) * g;
    const bool negative = Mmid < 0.0f;
    const float M = std::fabs(Mmid);
    const int top = c.ZBAR[0] > c.ZBAR[1] ? 0 : 1;
    const int comp = negative ? 1 - top : top, tens = 1 - comp;
    // Normal coordinate v along the compression direction: z for My >= 0, -z otherwise.
    const float sv = negative ? -1.0f : 1.0f;
    const float vmax = negative ? -zmin : zmax;
    const float d = vmax - sv * c.ZBAR[tens];
    const float dd = vmax - sv * c.ZBAR[comp];
    // 5. Design stress of the steel.
    const float sy = c.EPSYB[0] * c.ESB[0] / 1000.0f;

    float As1 = 0.0f, As2 = 0.0f, xi = 0.0f, zeta = 0.0f;
    bool ok = true;
    const float cdist = d - h / 2.0f, adist = h / 2.0f - dd;
    if (N > 1e-9f && cdist > M / N && cdist + adist > 0.0f && sy > 0.0f) {
        // 6. Tension between the layers: both layers in tension, the plane of the steel strain.
        Rsbzug(N, M, cdist, adist, sy, As1, As2);
        c.EPSK = 0.0f;
        c.EPSUR = c.EPSUB[0];
        c.KX = -99999.0f;
        c.PN = vmax - c.KX * d;
        c.PHI = 1.5707964f;
    } else if (c.IGART == 4 && c.NPOL >= 8) {
        // 7. T-section: web width from the web points, flange thickness from the flange edge.
        const float bw = std::fabs(c.Y[4] - c.Y[5]);
        const float hf = std::fabs(c.Z[2] - c.Z[1]);
        const bool wideBelow = c.Z[2] > c.Z[1];  // the web rises from the flange
        const bool webSide = negative ? !wideBelow : wideBelow;
        if (webSide)
            ok = Rsbreu(N, M, bw, h, d, dd, vmax, As1, As2, xi, zeta);
        else
            ok = Rsbpeu(N, M, bw, b, hf, h, d, dd, vmax, As1, As2, xi, zeta);
        c.KX = xi;
        c.PHI = kHalfPi;
    } else {
        ok = Rsbreu(N, M, b, h, d, dd, vmax, As1, As2, xi, zeta);
        c.KX = xi;
        c.PHI = kHalfPi;
    }
    if (!ok || !std::isfinite(As1) || !std::isfinite(As2)) {
        fail();
        return;
    }

    // 8. Results for the acting forces; a negative moment mirrors the axis.
    if (negative) c.PHI = -c.PHI;
    c.NXU = c.SN;
    c.MYU = c.SMY;
    c.MZU = 0.0f;
    c.AS[tens] = As1;
    c.AS[comp] = As2;
    c.NBARI = 2;
    for (int i = 0; i < 2; ++i) c.EPSS[i] = sv * c.ZBAR[i] * c.EPSK + c.EPSUR;
    c.IBEW = 1;
    c.IFALL = 0;
    c.GAMMAE = g;
    float cy[kCutMax], cz[kCutMax], ty[kCutMax], tz[kCutMax];
    int npt = 0;
    Rszpon(c.NPOL, c.Y, c.Z, c.NPC, cy, cz, npt, ty, tz, c.PHI, c.PN);
    for (int i = 0; i <= c.NPC && i < kCutMax; ++i) {
        c.YC[i] = cy[i];
        c.ZC[i] = cz[i];
    }
    Rsbaus();
    if (CheckTakeDegenerate()) CheckError(kErrDegenerate, 0);
    CheckPrintResult();
}
