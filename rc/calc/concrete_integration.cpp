// Concrete stress integration over polygons.
//
// The compressed part of a section is cut into the pieces in which one stress formula holds; on
// each piece the stress is a polynomial of at most second degree in v, so its resultant follows
// exactly from edge sums over the piece's polygon (Green's theorem): J_k = -(integral of v^k dA)
// for k = 0..3 and K_k = -(integral of u v^k dA) for k = 0..2.
#include "rc/calc/concrete_integration.h"

#include <cmath>

#include "rc/calc/angle_cache.h"
#include "rc/calc/comm1.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/protocol.h"

namespace {

constexpr float kHalfPi = 1.5707963f;
// Buffers of the pieces cut out of a compressed part.
constexpr int kPieceMax = 2 * kCutMax + 2;

struct EdgeSums {
    float J[4];
    float K[3];
};

// Edge sums over the closed piece of n points (point n repeats point 0), in the system turned by
// r = PHI - pi/2. Each edge contributes the exact line integral of v^(k+1) / (k+1) du (J) and of
// u v^(k+1) / (k+1) du (K) along its straight run. A constant stress needs J_0, J_1 and K_0
// only (kAll false); the other sums stay 0 then.
template <bool kAll = true>
EdgeSums Sums(int n, const float* y, const float* z, float PHI) {
    EdgeSums s{};
    const CosSin t = CosSinOf(PHI - kHalfPi);
    const float cr = t.c, sr = t.s;
    for (int i = 0; i < n; ++i) {
        const float u0 = y[i] * cr + z[i] * sr, v0 = z[i] * cr - y[i] * sr;
        const float u1 = y[i + 1] * cr + z[i + 1] * sr, v1 = z[i + 1] * cr - y[i + 1] * sr;
        const float du = u1 - u0;
        // Integral over t in [0, 1] of v(t)^m: (sum of v0^j v1^(m-j), j = 0..m) / (m + 1).
        const float a1 = v0 + v1;
        const float a2 = v0 * v0 + v0 * v1 + v1 * v1;
        s.J[0] += du * a1 / 2.0f;
        s.J[1] += du * a2 / 6.0f;
        // Integral over t of u(t) v(t)^m with u linear: u0 I_m + du (integral of t v^m).
        // Integral of t v(t)^m over [0, 1] = (sum of (j + 1) v0^(m-j) v1^j, j = 0..m) / ((m+1)(m+2)).
        const float t1 = (v0 + 2.0f * v1) / 6.0f;
        s.K[0] += du * (u0 * a1 / 2.0f + du * t1);
        if constexpr (kAll) {
            const float a3 = v0 * v0 * v0 + v0 * v0 * v1 + v0 * v1 * v1 + v1 * v1 * v1;
            const float a4 = v0 * v0 * v0 * v0 + v0 * v0 * v0 * v1 + v0 * v0 * v1 * v1 +
                             v0 * v1 * v1 * v1 + v1 * v1 * v1 * v1;
            s.J[2] += du * a3 / 12.0f;
            s.J[3] += du * a4 / 20.0f;
            const float t2 = (v0 * v0 + 2.0f * v0 * v1 + 3.0f * v1 * v1) / 12.0f;
            const float t3 =
                (v0 * v0 * v0 + 2.0f * v0 * v0 * v1 + 3.0f * v0 * v1 * v1 + 4.0f * v1 * v1 * v1) /
                20.0f;
            s.K[1] += du * (u0 * a2 / 3.0f + du * t2) / 2.0f;
            s.K[2] += du * (u0 * a3 / 4.0f + du * t3) / 3.0f;
        }
    }
    return s;
}

// Resultant (N, M_v, M_u) of the stress c0 + c1 v + c2 v^2 over a piece.
void Polynomial(const EdgeSums& s, float c0, float c1, float c2, float* res) {
    res[0] = -(c0 * s.J[0] + c1 * s.J[1] + c2 * s.J[2]);
    res[1] = c0 * s.J[1] + c1 * s.J[2] + c2 * s.J[3];
    res[2] = -(c0 * s.K[0] + c1 * s.K[1] + c2 * s.K[2]);
}

// (N, M_v, M_u) turned into (N, My, Mz).
void Turn(const float* local, float PHI, float* res) {
    const CosSin t = CosSinOf(PHI - kHalfPi);
    const float cr = t.c, sr = t.s;
    res[0] = local[0];
    res[1] = local[1] * cr - local[2] * sr;
    res[2] = local[1] * sr + local[2] * cr;
}

void Add(float* sum, const float* part) {
    for (int k = 0; k < 3; ++k) sum[k] += part[k];
}

}  // namespace

void Rsbfcr(int n, const float* y, const float* z, float* res, float s, float PHI) {
    const EdgeSums e = Sums<false>(n, y, z, PHI);
    res[0] = e.J[0] * s;
    res[1] = -e.J[1] * s;
    res[2] = e.K[0] * s;
}

void Rsbfcl(int n, const float* y, const float* z, float* res, float k, float PHI, float EPSK,
            float EPSUR) {
    Polynomial(Sums(n, y, z, PHI), k * EPSUR, k * EPSK, 0.0f, res);
}

void Rsbfcp(int n, const float* y, const float* z, float* res, float FCD, float PHI, float EPSK,
            float EPSUR) {
    if (n > 0) {
        const CosSin t = CosSinOf(PHI - kHalfPi);
        const float cr = t.c, sr = t.s;
        const float du = (y[n] - y[n - 1]) * cr + (z[n] - z[n - 1]) * sr;
        const float dv = (z[n] - z[n - 1]) * cr - (y[n] - y[n - 1]) * sr;
        if (std::fabs(du) > 1e10f || std::fabs(dv) > 1e10f) {
            Pfree({"************ FEHLER *********"});
            for (int i = 0; i <= n; ++i) Pfree({i + 1, y[i], z[i]});
        }
    }
    const float c0 = FCD * EPSUR * (1.0f + EPSUR / 4.0f);
    const float c1 = FCD * EPSK * (1.0f + EPSUR / 2.0f);
    const float c2 = FCD * EPSK * EPSK / 4.0f;
    Polynomial(Sums(n, y, z, PHI), c0, c1, c2, res);
}

void Rsbfcb(int n, const float* y, const float* z, float* res, float PHI, float EPSK, float EPSUR,
            const float* eps, const float* sig) {
    const float e1 = eps[0], e2 = eps[1], e3 = eps[2];
    const float l1 = sig[0] / ((e1 - e3) * (e1 - e2));
    const float l2 = sig[1] / ((e2 - e1) * (e2 - e3));
    const float l3 = sig[2] / ((e3 - e1) * (e3 - e2));
    const float a = l1 + l2 + l3;
    const float b = -(l1 * (e2 + e3) + l2 * (e1 + e3) + l3 * (e1 + e2));
    const float c = l1 * e2 * e3 + l2 * e1 * e3 + l3 * e1 * e2;
    Polynomial(Sums(n, y, z, PHI), a * EPSUR * EPSUR + b * EPSUR + c,
               2.0f * a * EPSK * EPSUR + b * EPSK, a * EPSK * EPSK, res);
}

void Rsbfmm(float* res, int n, const float* y, const float* z, float PHI, float c0, float c1) {
    float local[3];
    Polynomial(Sums(n, y, z, PHI), c0, c1, 0.0f, local);
    Turn(local, PHI, res);
}

void Rsbfms(int n, const float* y, const float* z, float ratio, float PHI, float* res, float es,
            float epsy, float epsu, float fyd, float EPSK, float EPSUR, float vmax, float vmin) {
    res[0] = res[1] = res[2] = 0.0f;
    const float fy = epsy * es / 1000.0f;
    const float span = epsu - epsy;
    const float k = span != 0.0f ? (fyd - fy) / span : 0.0f;
    const float i0 = fy - k * epsy;
    // Coefficients (c0, c1) of the stress c0 + c1 v on the three branches of the steel law.
    const float elastic0 = EPSUR * es / 1000.0f, elastic1 = EPSK * es / 1000.0f;
    const float compress0 = k * EPSUR - i0, tension0 = k * EPSUR + i0, plastic1 = k * EPSK;
    float part[3];

    if (EPSK == 0.0f) {
        float c0 = elastic0;
        if (EPSUR > epsy)
            c0 = tension0;
        else if (EPSUR < -epsy)
            c0 = compress0;
        Rsbfmm(res, n, y, z, PHI, c0, 0.0f);
    } else {
        static float ya[kPieceMax], za[kPieceMax], yb[kPieceMax], zb[kPieceMax];
        static float yc[kPieceMax], zc[kPieceMax], yd[kPieceMax], zd[kPieceMax];
        const float vPlus = (epsy - EPSUR) / EPSK;
        const float vMinus = -(EPSUR + epsy) / EPSK;
        const bool compress = vmax > vMinus;
        const bool tension = vPlus > vmin;
        int na = 0, nb = 0, nc = 0, nd = 0;
        if (!compress && !tension) {
            Rsbfmm(res, n, y, z, PHI, elastic0, elastic1);
        } else if (compress && !tension) {
            Rszpon(n, y, z, na, ya, za, nb, yb, zb, PHI, vMinus);
            Rsbfmm(part, na, ya, za, PHI, compress0, plastic1);
            Add(res, part);
            if (nb > 2) {
                Rsbfmm(part, nb, yb, zb, PHI, elastic0, elastic1);
                Add(res, part);
            }
        } else if (!compress && tension) {
            Rszpon(n, y, z, na, ya, za, nb, yb, zb, PHI, vPlus);
            Rsbfmm(part, na, ya, za, PHI, elastic0, elastic1);
            Add(res, part);
            Rsbfmm(part, nb, yb, zb, PHI, tension0, plastic1);
            Add(res, part);
        } else {
            Rszpon(n, y, z, na, ya, za, nb, yb, zb, PHI, vMinus);
            Rsbfmm(part, na, ya, za, PHI, compress0, plastic1);
            Add(res, part);
            Rszpon(nb, yb, zb, nc, yc, zc, nd, yd, zd, PHI, vPlus);
            Rsbfmm(part, nc, yc, zc, PHI, elastic0, elastic1);
            Add(res, part);
            Rsbfmm(part, nd, yd, zd, PHI, tension0, plastic1);
            Add(res, part);
        }
    }
    for (int i = 0; i < 3; ++i) res[i] *= ratio / 100.0f;
}

void Rsbfca(float* res, int n, const float* y, const float* z, int& npc, float* yc, float* zc,
            float PHI, float PN, float EPSK, float EPSUR, float e1, float EPSC2, float FCD, int ART,
            int ncurve, const float* sigkur, const float* epskur, float x, float h) {
    static float ya[kPieceMax], za[kPieceMax];
    static float yb[kPieceMax], zb[kPieceMax], yr[kPieceMax], zr[kPieceMax];
    float local[3] = {0.0f, 0.0f, 0.0f}, part[3];
    res[0] = res[1] = res[2] = 0.0f;
    int na = 0, nb = 0;

    // The compressed part beyond the neutral axis.
    Rszpoc(n, y, z, npc, yc, zc, PHI, PN);

    if (ART == 4) {
        // Rectangular block over the outer 0.8 x of the compression zone.
        Rszpoc(n, y, z, na, ya, za, PHI, PN + x / 5.0f);
        Rsbfcr(na, ya, za, local, 0.95f * FCD, PHI);
        Turn(local, PHI, res);
    } else if (ART == 3) {
        // Strips of the sampled curve, each integrated by the quadratic through three points.
        const int m = ncurve;
        float vs = PN, w = 0.0f;
        if (h >= x) {
            w = x / static_cast<float>(m - 1);
        } else {
            vs = PN + x - h;
            w = h / static_cast<float>(m - 1);
        }
        int nr = npc;
        for (int i = 0; i <= npc; ++i) {
            yr[i] = yc[i];
            zr[i] = zc[i];
        }
        for (int s = 0; s < (m - 1) / 2; ++s) {
            vs += 2.0f * w;
            Rszpon(nr, yr, zr, na, ya, za, nb, yb, zb, PHI, vs);
            Rsbfcb(nb, yb, zb, local, PHI, EPSK, EPSUR, epskur + 2 * s, sigkur + 2 * s);
            Turn(local, PHI, part);
            Add(res, part);
            nr = na;
            for (int i = 0; i <= na; ++i) {
                yr[i] = ya[i];
                zr[i] = za[i];
            }
        }
        Rszpoc(n, y, z, npc, yc, zc, PHI, PN);
    } else if (ART == 1 || ART == 2) {
        const float k = std::fabs(FCD / EPSC2);
        auto curved = [&](int np, const float* py, const float* pz, float* out) {
            if (ART == 1)
                Rsbfcp(np, py, pz, out, FCD, PHI, EPSK, EPSUR);
            else
                Rsbfcl(np, py, pz, out, k, PHI, EPSK, EPSUR);
        };
        if (EPSC2 > e1) {
            // Constant stress beyond the line where the strain reaches EPSC2.
            Rszpon(npc, yc, zc, na, ya, za, nb, yb, zb, PHI, PN + x * EPSC2 / e1);
            curved(nb, yb, zb, local);
            Rsbfcr(na, ya, za, part, FCD, PHI);
            Add(local, part);
        } else {
            curved(npc, yc, zc, local);
        }
        Turn(local, PHI, res);
    }
}
