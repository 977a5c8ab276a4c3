// Design of general sections: the reinforcement ratio (per cent of the concrete area) of the
// active bars and lines at which the section just carries N, My, Mz, found by a search of the
// angle and the distance of the neutral axis and of the ratio, and spread over the bars by rank.
// Nearly centric forces are designed directly.
#include "rc/calc/general_design.h"

#include <cmath>

#include "rc/calc/bearing_capacity.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/neutral_axis_search.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/protocol.h"
#include "rc/calc/section_values.h"
#include "rc/calc/strain_plane.h"

namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr float kPi = 3.1415925f;

float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// A tolerance the iteration can meet: finite and above zero.
bool Usable(float tolerance) { return std::isfinite(tolerance) && tolerance > 0.0f; }
bool Finite3(const float* fx) {
    return std::isfinite(fx[0]) && std::isfinite(fx[1]) && std::isfinite(fx[2]);
}

float LineLength(const float* yl, const float* zl, int j) {
    return std::hypot(yl[kLineTable + j] - yl[j], zl[kLineTable + j] - zl[j]);
}

float DesignFactor(int NORM, float N) {
    if (NORM == 1) return N >= 0.0f ? 1.75f : 2.1f;
    if (NORM == -1) return 1.75f;
    if (NORM == -2) return 2.1f;
    return 1.0f;
}

// Spreads the design unknown BGIST over the active bars and lines (or takes it as the ratio of
// a section reinforced by a ratio only).
void Spread() {
    Comm1& c = comm1;
    if (c.NBAR > 0 || c.NLIN > 0)
        Rsbgrd(c.IRGRZ, c.NBARI, c.AS, c.ASMAX, c.IRGB, c.NLINI, &c.YL[0][0], &c.ZL[0][0], c.TS,
               c.TSMAX, c.IRGL, c.A, c.BGIST);
    else
        c.BGRAD = c.BGIST;
}

// Ratios of the maximum and minimum areas of the active bars and lines.
void ActiveBounds() {
    Comm1& c = comm1;
    c.BGMAX = Rsbgra(c.NBARI, c.ASMAX, c.NLINI, &c.YL[0][0], &c.ZL[0][0], c.TSMAX, c.A);
    c.BGMIN = Rsbgra(c.NBARI, c.ASMIN, c.NLINI, &c.YL[0][0], &c.ZL[0][0], c.TSMIN, c.A);
}

bool WithinTolerance(float t) {
    const Comm1& c = comm1;
    return std::fabs(c.FX[0]) <= c.TOLFX[0] && std::fabs(c.FX[1]) <= c.TOLFX[1] &&
           std::fabs(c.FX[2]) <= t * c.TOLFX[2];
}

// The retry mark of a design and the mark of its steel correction.
bool g_steelCorrected = false;

bool InErrorList(int code) {
    const Comm1& c = comm1;
    for (int k = 0; k < c.NFEHL && k < kErrMax; ++k)
        if (c.IFEHL[k][0] == code) return true;
    return false;
}

// A design whose ratio exceeds the maximum ratio of its bars is refused. The ratio is a
// required ratio only where the search, which scales the last rank taken in without regard to
// its maxima, ended on a strain plane that carries the acting forces: message 155 then gives it
// beside the maximum. Otherwise no ratio of these bars was found that carries them, and the
// ratio where the search stopped means nothing (a rank scaled on after the forces were out of
// reach runs away by thousands of per cent): message 152 says that the forces cannot be reached
// within the maxima and gives the maximum ratio and the capacity ratio there. Either way the
// result kept is the section with its bars at their maxima: their areas, the strain plane of its
// bearing capacity under the acting forces, and that capacity's ratio to them (message 154 when
// it is below 0.99).
void RefuseDesign() {
    Comm1& c = comm1;
    const bool reached = std::isfinite(c.BGIST) && c.ERFAS >= 0.99f && !InErrorList(150);
    const float required = c.BGIST;
    for (int i = 0; i < c.NBAR; ++i) c.AS[i] = i < c.NBARI ? c.ASMAX[i] : 0.0f;
    for (int j = 0; j < c.NLIN; ++j) c.TS[j] = j < c.NLINI ? c.TSMAX[j] : 0.0f;
    if (c.IBEW == 2) c.BGRAD = c.BGMAX;
    CheckRemove(154);
    c.IFALL = 1;
    Rsbbew();
    c.IFALL = 0;
    if (reached)
        CheckError(155, 2, required, c.BGMAX);
    else
        CheckError(kErrOutOfReach, 2, c.BGMAX, c.ERFAS);
}

}  // namespace

float Rsbgra(int nbar, const float* as, int nlin, const float* yl, const float* zl, const float* ts,
             float A) {
    float s = 0.0f;
    for (int i = 0; i < nbar; ++i) s += as[i];
    for (int j = 0; j < nlin; ++j) s += ts[j] * LineLength(yl, zl, j);
    return CheckedQuotient(100.0f * s, A);
}

void Rsbgrf(int nbari, float* as, int nlini, const float* yl, const float* zl, float* ts, float A,
            float q) {
    const float r = Rsbgra(nbari, as, nlini, yl, zl, ts, A);
    const float f = CheckedQuotient(q, r);
    for (int i = 0; i < nbari; ++i) as[i] *= f;
    for (int j = 0; j < nlini; ++j) ts[j] *= f;
}

void Rsbgrd(int rank, int nbari, float* as, const float* asmax, const int* irgb, int nlini,
            const float* yl, const float* zl, float* ts, const float* tsmax, const int* irgl,
            float A, float q) {
    // Bars of the rank limit and above that are not yet at their maximum are scaled; the others
    // count with their maximum.
    float s1 = 0.0f, s2 = 0.0f;
    for (int i = 0; i < nbari; ++i) {
        if (irgb[i] >= rank && std::fabs(as[i] - asmax[i]) >= 1e-9f)
            s1 += as[i];
        else
            s2 += asmax[i];
    }
    for (int j = 0; j < nlini; ++j) {
        const float len = LineLength(yl, zl, j);
        if (irgl[j] >= rank && std::fabs(ts[j] - tsmax[j]) >= 1e-10f)
            s1 += ts[j] * len;
        else
            s2 += tsmax[j] * len;
    }
    s1 = CheckedQuotient(s1 * 100.0f, A);
    s2 = CheckedQuotient(s2 * 100.0f, A);
    const float f = std::fabs(s1) > 1e-12f ? (q - s2) / s1 : 0.0f;
    if (f > 0.0f) {
        for (int i = 0; i < nbari; ++i) {
            if (irgb[i] >= rank && std::fabs(as[i] - asmax[i]) >= 1e-9f)
                as[i] *= f;
            else
                as[i] = asmax[i];
        }
        for (int j = 0; j < nlini; ++j) {
            if (irgl[j] >= rank && std::fabs(ts[j] - tsmax[j]) >= 1e-10f)
                ts[j] *= f;
            else
                ts[j] = tsmax[j];
        }
    } else {
        Rsbgrf(nbari, as, nlini, yl, zl, ts, A, q);
    }
}

void Rszanz(int NBAR, const int* IRGB, int NLIN, const int* IRGL, int rank, int& nbars,
            int& nlines) {
    nbars = 0;
    for (int i = 0; i < NBAR; ++i)
        if (IRGB[i] <= rank) ++nbars;
    nlines = 0;
    for (int j = 0; j < NLIN; ++j)
        if (IRGL[j] <= rank) ++nlines;
}

int Rsbsta(int NBAR, const float* FYDB, int NLIN, const float* FYDL) {
    if (NBAR <= 0 && NLIN <= 0) return 0;
    const float first = NBAR > 0 ? FYDB[0] : FYDL[0];
    for (int i = 0; i < NBAR; ++i)
        if (FYDB[i] != first) return 1;
    for (int j = 0; j < NLIN; ++j)
        if (FYDL[j] != first) return 1;
    return 0;
}

void Rsbaoo(float SN, float, float, float A, int NBAR, float* AS, const float* ASMIN,
            const float* ASMAX, const int* IRGB, const float* ESB, const float* FYDB, int NLIN,
            float* TS, const float* TSMIN, const float* TSMAX, const int* IRGL, const float* ESL,
            const float* FYDL, const float* YL, const float* ZL, float EPSC2, float FCD,
            float& BGRAD, float& BGMIN, float& BGMAX, int IBEW, int NORM, int& NBARI, int& NLINI) {
    const float N = SN;
    const float g = DesignFactor(NORM, N);
    const bool tension = N > 0.0f;
    auto stress = [&](float fyd, float es) {
        return tension ? fyd : std::fmin(fyd, -es * EPSC2 / 1000.0f);
    };
    float q = 0.0f, mean = 0.0f;
    int rank = 1;
    if (IBEW != 2) {
        // Ranks are taken in one after the other until the maxima suffice.
        NBARI = 0;
        NLINI = 0;
        for (rank = 1;; ++rank) {
            for (int i = NBARI; i < NBAR; ++i)
                if (IRGB[i] == rank) NBARI = i + 1;
            for (int j = NLINI; j < NLIN; ++j)
                if (IRGL[j] == rank) NLINI = j + 1;
            BGMIN = Rsbgra(NBARI, ASMIN, NLINI, YL, ZL, TSMIN, A);
            BGMAX = Rsbgra(NBARI, ASMAX, NLINI, YL, ZL, TSMAX, A);
            float S = 0.0f;
            for (int i = 0; i < NBARI; ++i) S += AS[i] * stress(FYDB[i], ESB[i]);
            for (int j = 0; j < NLINI; ++j)
                S += TS[j] * LineLength(YL, ZL, j) * stress(FYDL[j], ESL[j]);
            S /= g;
            const float r = Rsbgra(NBARI, AS, NLINI, YL, ZL, TS, A);
            const float F = tension ? N : -N - FCD * A / g;
            q = r * CheckedQuotient(F, S);
            mean = CheckedQuotient(g * S * 100.0f, A * r);
            bool higher = false;
            for (int i = NBARI; i < NBAR; ++i) higher = higher || IRGB[i] > rank;
            for (int j = NLINI; j < NLIN; ++j) higher = higher || IRGL[j] > rank;
            if (q <= BGMAX || !higher) break;
        }
    } else {
        const float s = stress(FYDB[0], ESB[0]);
        mean = s;
        q = tension ? CheckedQuotient(N * g * 100.0f, FYDB[0] * A)
                    : CheckedQuotient((-N * g - FCD * A) * 100.0f, A * s);
        if (q < 0.0f) q = BGMIN - 1e-7f;
    }
    // The minimum ratio governs: the concrete area that carries N together with it.
    if (!tension && q < BGMIN) {
        const float reduced = CheckedQuotient(-g * N, mean * BGMIN / 100.0f + FCD);
        q = CheckedQuotient(reduced * BGMIN, A);
    }
    if (IBEW != 2) {
        Rsbgrd(rank, NBARI, AS, ASMAX, IRGB, NLINI, YL, ZL, TS, TSMAX, IRGL, A, q);
        for (int i = NBARI; i < NBAR; ++i) AS[i] = 0.0f;
        for (int j = NLINI; j < NLIN; ++j) TS[j] = 0.0f;
    }
    BGRAD = q;
}

void GeneralDesignIteration() {
    Comm1& c = comm1;
    const float N = c.SN, My = c.SMY, Mz = c.SMZ;
    const bool steel = c.NBAR > 0 || c.NLIN > 0;

    // Set-up: mixed steels, the extent across the start axis, limits and steps.
    const bool mixed = Rsbsta(c.NBAR, c.FYDB, c.NLIN, c.FYDL) == 1;
    float kx = 0.0f, dd = 0.0f, e = 0.0f;
    if (steel) {
        int ib = 0, il = 0;
        Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0], &c.ZL[0][0], c.EPSO,
               c.EPSU, kx, ib, il, dd, e);
    } else {
        Rsbddd(c.NPOL, c.Y, c.Z, c.EPSO, c.EPSU, kx, e);
    }
    constexpr int kSteps = 50;
    c.DWINK = 0.034906585f;
    c.SCHRW[0] = e / 10.0f;
    c.SCHRW[1] = 0.15f;
    c.TOLFX[0] = c.TOLFX[1] = 0.017453292f;
    c.TOLFX[2] = 0.0025f * c.FAKB;
    float exhausted = 0.0f;  // ratio at which the previous rank was exhausted

    for (;;) {  // one pass
        c.PHI = c.EPSO;
        c.PN = c.EPSU;
        c.EPSX = c.BGIST;
        float d = c.SCHRW[1];

        // Two probes and a secant step on the ratio.
        c.BGIST = c.EPSX + d;
        Spread();
        Rsbiie();
        c.FXALT[2] = c.FX[2];
        c.BGIST += d;
        Spread();
        Rsbiie();
        if (c.FXALT[2] != c.FX[2]) {
            float dn = c.FX[2] / (c.FXALT[2] - c.FX[2]) * d;
            if (std::fabs(dn) > 2.0f * std::fabs(d) && dn < 0.0f) dn = Sign(dn / d) * 2.0f * d;
            d = dn;
        }
        if (c.FXALT[2] < 0.0f && c.FX[2] < 0.0f && d > 0.0f) {
            c.BGIST = c.EPSX;
            Rsbiie();
            d = -c.EPSX / 2.0f;
        }

        // Bending about one axis needs no angle search.
        const bool angle =
            !(std::fabs(c.RIYZ - c.A * c.YS * c.ZS) < 1e-6f &&
              (std::fabs(N * c.ZS + My) < 1e-6f || std::fabs(Mz - N * c.YS) < 1e-6f));
        if (!angle) {
            c.PHI = c.EPSO;
            c.FX[0] = 0.0f;
            c.FBIAX = -1.0f;
        }

        // Ratio loop, restarted while it is not converged and not stuck. A tolerance that is not
        // a finite positive number, or a residual that is not finite, can never be met: that is
        // "no convergence" at once, and the restarts are bounded as well.
        int n = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
        float t = 1.0f;
        bool converged = false;
        const bool tolerable = Usable(c.TOLFX[0]) && Usable(c.TOLFX[1]) && Usable(c.TOLFX[2]);
        for (int restart = 0;; ++restart) {
            if (!tolerable || restart >= kSteps || !Finite3(c.FX)) {
                n = kSteps;
                break;
            }
            t = 1.0f;
            n = c1 = c2 = c3 = c4 = 0;
            bool changed = false;
            float width = 0.0f;
            while ((std::fabs(c.FX[0]) > c.TOLFX[0] || std::fabs(c.FX[1]) > c.TOLFX[1] ||
                    std::fabs(c.FX[2]) > t * c.TOLFX[2]) &&
                   n < kSteps && c1 < 8 && c3 < 8) {
                ++n;
                if (n > 30) t = 2.0f;
                if (n > 40) t = 4.0f;
                c.FXALT[2] = c.FX[2];
                const float p = c.BGIST;
                if (p + d < 1e-7f && c.IRGRZ == 1) ++c1;
                c.BGIST = p + d;
                while (c.BGIST < 1e-7f) {
                    if (!std::isfinite(d) || std::fabs(d / 2.0f) < 1e-7f) {
                        c1 = 8;
                        break;
                    }
                    d /= 2.0f;
                    c.BGIST = p + d;
                }
                if (c.IRGRZ > 1 && c.BGIST < exhausted) {
                    d = std::fabs(d);
                    c.BGIST = exhausted + d;
                }
                if (c1 == 8) c.BGIST = 0.95f * c.BGMIN;
                Spread();

                if (angle) {
                    // Angle: a secant from the residuals 4 steps on both sides, then secant steps.
                    float a = c.DWINK;
                    const float w0 = c.PHI;
                    c.PHI = w0 - 4.0f * a;
                    Rsbiie();
                    const float r1 = c.FX[0];
                    c.PHI = w0 + 4.0f * a;
                    Rsbiie();
                    const float r2 = c.FX[0];
                    const float D = r1 - r2;
                    if (std::fabs(D) > 1e-10f && std::fabs(r1) >= c.TOLFX[0]) {
                        const float an = 8.0f * a * r2 / D;
                        a = std::fabs(an) > 4.0f * std::fabs(a) ? Sign(r2 / D) * a : an;
                    } else if (std::fabs(D) <= 1e-10f) {
                        a /= 2.0f;
                    }
                    c.PHI = w0;
                    Rsbiie();
                    int k = 0;
                    for (; k < kSteps; ++k) {
                        const float m = k >= 19 ? 2.0f : 1.0f;
                        if (std::fabs(c.FX[0]) <= m * c.TOLFX[0]) break;
                        c.FXALT[0] = c.FX[0];
                        c.PHI += a;
                        Rsbiie();
                        const float DA = c.FXALT[0] - c.FX[0];
                        if (std::fabs(DA) > 1e-10f) {
                            if (std::fabs(c.FXALT[0]) < c.TOLFX[0]) break;
                            float an = c.FX[0] / DA * a;
                            if (std::fabs(an) > 2.0f * std::fabs(a))
                                an = Sign(c.FX[0] / DA) * 2.0f * a;
                            a = an;
                        }
                    }
                    if (k == kSteps) {
                        if (CheckLastError() == 150) return;
                        CheckError(150, 3, 2.0f, c.FX[0], c.PHI);
                        if (std::fabs(c.FX[0]) > kHalfPi) {
                            CheckError(159, 2, c.EPSO, c.PHI);
                            c.BGIST = c.BGMAX;
                            return;
                        }
                    }
                } else {
                    c.FX[0] = 0.0f;
                    Rsbiie();
                }
                // A ratio above the maximum that still leaves a residual counts as an overshoot,
                // with or without the angle search: a uniaxial design that cannot carry its load
                // with the ranks taken in goes on to the next rank instead of running away.
                if (c.BGIST > c.BGMAX && c.FX[2] > 0.0f) {
                    ++c3;
                    const int last = CheckLastError();
                    if (last == 151 || last == 150) c3 += 4;
                }

                // Secant step on the ratio, narrowed once the residual has changed its sign.
                const bool signChange = Sign(c.FX[2]) != Sign(c.FXALT[2]);
                if (signChange) {
                    width = std::fabs(d);
                    changed = true;
                }
                const float D = c.FXALT[2] - c.FX[2];
                if (std::fabs(D) > 1e-10f) {
                    float dn = c.FX[2] / D * d;
                    if (std::fabs(dn) > 2.0f * std::fabs(d) && dn < 0.0f)
                        dn = Sign(dn / d) * 2.0f * d;
                    d = dn;
                    if (signChange && changed && std::fabs(d) > width) d = Sign(d) * 0.8f * width;
                }
                if (std::fabs(d) < 0.00001f) {
                    ++c2;
                    break;
                }
                c4 += c.FX[2] >= 0.0f ? 1 : -1;
                if (!Finite3(c.FX) || !std::isfinite(d)) {
                    n = kSteps;
                    break;
                }
            }
            if (n >= kSteps && (!Finite3(c.FX) || !std::isfinite(d))) break;
            if (!steel) break;
            Rsbiie();
            converged = std::fabs(c.FX[0]) < 2.0f * c.TOLFX[0] &&
                        std::fabs(c.FX[1]) < 2.0f * c.TOLFX[1] &&
                        std::fabs(c.FX[2]) < 2.0f * c.TOLFX[2];
            if (!converged && n < kSteps && c1 < 6 && c2 < 1 && c3 < 1) continue;
            break;
        }

        // Next rank when the ranks taken in do not suffice.
        if (steel && (c.BGIST > c.BGMAX || n == kSteps)) {
            exhausted = c.BGMAX;
            const int nb = c.NBARI, nl = c.NLINI;
            c.IRGRZ += 1;
            Rszanz(c.NBAR, c.IRGB, c.NLIN, c.IRGL, c.IRGRZ, c.NBARI, c.NLINI);
            if (c.NBARI != nb || c.NLINI != nl) {
                ActiveBounds();
                Spread();
                c.BGIST = exhausted;
                continue;
            }
            c.IRGRZ -= 1;
        }

        c.BGRAD = c.BGIST;

        // Too much steel everywhere: the minimum reinforcement is checked for its capacity.
        if (c4 == -kSteps) {
            c.BGIST = c.BGMIN;
            Spread();
            c.IFALL = 1;
            Rsbbew();
            c.IFALL = 0;
            if (c.FX[2] < 0.0f) n = 1;
        }

        // No convergence: the result is set above the maximum.
        if (n >= kSteps) {
            CheckError(150, 3, 3.0f, c.FX[2], c.BGIST);
            c.BGIST = c.BGMAX + 0.01f;
            if (!steel) {
                c.BGRAD = c.BGIST;
            } else {
                for (int i = 0; i < c.NBARI; ++i) c.AS[i] = 1.01f * c.ASMAX[i];
                for (int j = 0; j < c.NLINI; ++j) c.TS[j] = 1.01f * c.TSMAX[j];
            }
            Rsbiie();
            return;
        }

        // Mixed steels: yielding steel of another strength is corrected once per design.
        if (steel && mixed && !g_steelCorrected) {
            g_steelCorrected = true;
            float epslim = 0.0f;
            Rsbdes(c.PHI, c.EPSK, c.EPSUR, c.NBARI, c.YBAR, c.ZBAR, c.NLINI, &c.YL[0][0],
                   &c.ZL[0][0], c.ESB, c.EPSUB, c.EPSYB, c.FYDB, c.ESL, c.EPSUL, c.EPSYL, c.FYDL,
                   c.EPSS, &c.EPSL[0][0], c.EPSSM, c.RSSMA, epslim);
            for (int i = 0; i < c.NBARI; ++i) {
                const float f = c.FYDB[0] / c.FYDB[i];
                if (std::fabs(c.EPSS[i]) > c.EPSYB[i] && f > 0.6f && f < 1.67f) c.AS[i] *= f;
            }
            const float r = c.NBARI > 0 ? c.FYDB[0] : c.FYDL[0];
            for (int j = 0; j < c.NLINI; ++j) {
                const float f = c.FYDL[j] / r;
                if (std::fabs(c.EPSL[0][j]) > c.EPSYL[j] && std::fabs(c.EPSL[1][j]) > c.EPSYL[j] &&
                    f > 0.6f && f < 1.67f)
                    c.TS[j] = c.FYDL[0] * c.TS[j] / c.FYDL[j];
            }
            Rsbsgr();
            if (!WithinTolerance(t)) continue;
        }
        break;
    }

    // Bars and lines beyond the active counts carry nothing.
    for (int i = c.NBARI; i < c.NBAR; ++i) c.AS[i] = 0.0f;
    for (int j = c.NLINI; j < c.NLIN; ++j) c.TS[j] = 0.0f;
}

void Rsbfeb1() {
    Comm1& c = comm1;
    // 1., 2. Start of the design.
    if (c.BGRAD < 1e-11f) c.BGRAD = c.BGMIN;
    c.IFALL = 0;
    bool retried = false;
    g_steelCorrected = false;
    c.FBIAX = 1.0f;
    const float sn = c.SN, smy = c.SMY, smz = c.SMZ;
    CheckTakeDegenerate();
    const bool steel = c.NBAR > 0 || c.NLIN > 0;
    if (c.BGMIN < 1e-8f && c.BGRAD < 1e-8f && !steel) c.IBEW = 0;

    // 3. Plain concrete is checked for its capacity instead.
    if (!steel && c.IBEW != 2) {
        Rsbbew();
        return;
    }

    // 4. Section values and scales.
    float by = 0.0f, hz = 0.0f;
    if (!SectionScales(by, hz)) {
        ClearBendingResults();
        CheckError(kErrDegenerate, 0);
        return;
    }

    // 5. Every bar and line enters the design with an area.
    for (int i = 0; i < c.NBAR; ++i) {
        if (c.AS[i] < 1e-15f) c.AS[i] = c.ASMIN[i];
        if (c.AS[i] < 1e-15f) c.ASMIN[i] = c.AS[i] = c.ASMAX[i] / 3.0f;
        if (c.AS[i] < 1e-15f) {
            Pfree({"KEINE FLAECHE IN STAHL", i + 1});
            ClearBendingResults();
            CheckError(kErrNoSteelArea, 2, float(i + 1), 1.0f);
            return;
        }
    }
    for (int j = 0; j < c.NLIN; ++j) {
        if (c.TS[j] < 1e-15f) c.TS[j] = c.TSMIN[j];
        if (c.TS[j] < 1e-15f) c.TSMIN[j] = c.TS[j] = c.TSMAX[j] / 3.0f;
        if (c.TS[j] < 1e-15f) {
            Pfree({"KEINE FLAECHE IN STAHL", j + 1});
            ClearBendingResults();
            CheckError(kErrNoSteelArea, 2, float(j + 1), 2.0f);
            return;
        }
    }

    // 6. Elastic stresses of the homogeneous section: start of the searches.
    float smin = 0.0f, smax = 0.0f;
    Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, smin, smax);
    c.SIGMIN = smin;

    // 7. Centric design, or the moments raised to the minimum eccentricity.
    bool centric = false;
    if (c.SN != 0.0f) {
        const float N = c.SN;
        const float W = std::fabs((N * c.ZS + c.SMY) / (N * hz));
        const float X = std::fabs((c.SMZ - N * c.YS) / (N * by));
        if ((W < 0.01f && X < 0.01f && N > 0.0f) || (W < 0.015f && X < 0.015f && N < 0.0f)) {
            centric = true;
        } else if (W < 0.025f && X < 0.025f) {
            if (W > 1e-8f) c.SMY = Sign(c.SMY) * std::fabs((0.025f * hz - c.ZS) * N);
            if (X > 1e-8f) c.SMZ = Sign(c.SMZ) * std::fabs((0.025f * by + c.YS) * N);
        }
    }

    if (centric) {
        Rsbaoo(c.SN, c.SMY, c.SMZ, c.A, c.NBAR, c.AS, c.ASMIN, c.ASMAX, c.IRGB, c.ESB, c.FYDB,
               c.NLIN, c.TS, c.TSMIN, c.TSMAX, c.IRGL, c.ESL, c.FYDL, &c.YL[0][0], &c.ZL[0][0],
               c.EPSC2, c.FCD, c.BGRAD, c.BGMIN, c.BGMAX, c.IBEW, c.NORM, c.NBARI, c.NLINI);
        const float N = c.SN;
        c.BGIST = c.BGRAD;
        c.EPSK = 0.0f;
        if (N < 0.0f)
            c.EPSUR = c.EPSC2;
        else if (c.IBEW != 2 && c.NLIN > 0)
            c.EPSUR = c.EPSUL[0];
        else
            c.EPSUR = c.EPSUB[0];
        c.NXU = c.SN;
        c.MYU = c.SMY;
        c.MZU = c.SMZ;
        c.KX = 99999.0f;
        c.PHI = Sign(c.EPSO) * kHalfPi;
        c.PN = -100.0f * hz;
        if (N > 0.0f) {
            c.KX = -99999.0f;
            c.PN = 100.0f * hz;
        }
        c.NPC = c.NPOL;
        for (int i = 0; i <= c.NPOL; ++i) {
            c.YC[i] = c.Y[i];
            c.ZC[i] = c.Z[i];
        }
        c.GAMMAE = DesignFactor(c.NORM, N);
    } else {
        const float dsn = c.SN, dsmy = c.SMY, dsmz = c.SMZ;  // the forces of the design
        const float N = c.SN;
        c.FAKB = std::sqrt(std::pow(CheckedQuotient(N * c.ZS + c.SMY, c.SNORM[1]), 2.0f) +
                           std::pow(CheckedQuotient(N, c.SNORM[0]), 2.0f) +
                           std::pow(CheckedQuotient(c.SMZ - N * c.YS, c.SNORM[2]), 2.0f));
        for (;;) {
            // 9. Start of a design pass.
            c.IRGRZ = 1;
            if (steel) {
                Rszanz(c.NBAR, c.IRGB, c.NLIN, c.IRGL, c.IRGRZ, c.NBARI, c.NLINI);
                ActiveBounds();
                c.BGIST = Rsbgra(c.NBARI, c.AS, c.NLINI, &c.YL[0][0], &c.ZL[0][0], c.TS, c.A);
            } else {
                c.BGIST = c.BGRAD;
            }
            c.WINK[0] = std::atan2(c.SMZ - c.SN * c.YS, c.SN * c.ZS + c.SMY);
            c.PHI = c.EPSO;
            c.PN = c.EPSU;

            // 10. Zone test, then the search.
            const int before = c.NFEHL;
            Rsbpru();
            if (c.NFEHL > before && CheckLastError() == 167)
                Rsbsgr();
            else
                GeneralDesignIteration();

            // 11. Final plane under the acting forces.
            c.SN = sn;
            c.SMY = smy;
            c.SMZ = smz;
            Rsbaus();

            // 12. Retry from the other side for a tension member.
            const bool tensionEdge =
                smin > 0.0f || (smin < -1e-10f && smax > 1e-10f && smin / smax > -0.2f);
            if (tensionEdge && c.ERFAS < 0.98f && N > 0.0f && !retried) {
                c.EPSO -= kPi;
                c.NFEHL = 0;
                c.SN = dsn;
                c.SMY = dsmy;
                c.SMZ = dsmz;
                retried = true;
                continue;
            }
            break;
        }
    }
    if (centric) {
        c.SN = sn;
        c.SMY = smy;
        c.SMZ = smz;
        Rsbaus();
    }

    // 13., 14. The designed ratio against the bounds of the bars taken in.
    if (c.BGIST > c.BGMAX) RefuseDesign();
    if (c.BGIST < c.BGMIN) {
        CheckError(156, 2, c.BGIST, c.BGMIN);
        for (int i = 0; i < c.NBARI; ++i) c.AS[i] = c.ASMIN[i];
        for (int j = 0; j < c.NLINI; ++j) c.TS[j] = c.TSMIN[j];
        if (c.BGIST > 0.0f) {
            c.ASC *= c.BGMIN / c.BGIST;
            c.ASGES *= c.BGMIN / c.BGIST;
        }
        c.BGIST = c.BGMIN;
        if (c.IBEW == 2) c.BGRAD = c.BGMIN;
    }
    if (CheckTakeDegenerate()) CheckError(kErrDegenerate, 0);

    // 15. Result printout.
    CheckPrintResult();
}
