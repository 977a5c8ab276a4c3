// Neutral-axis distance search: at the fixed angle PHI, the distance PN at which the inner forces
// have the ratio of axial force to moment of the acting forces (residual FX(2) = 0).
#include "rc/calc/neutral_axis_search.h"

#include <cmath>

#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/strain_plane.h"

namespace {

// Zero counts as positive, so a residual that reaches exactly 0 from below is still a sign change
// for the bracket.
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

void Rsbiie() {
    Comm1& c = comm1;
    float lo = 0.0f, hi = 0.0f, tenth = 0.0f;
    Rsbanf(c.NPOL, c.Y, c.Z, c.PHI, lo, hi, tenth);

    // 1. First step from the start distance.
    float s = 0.0f;
    if (lo < c.PN && c.PN < hi)
        s = (hi - c.PN) / 10.0f;
    else if (c.PN > hi)
        s = c.PN - hi;
    else if (c.PN < lo)
        s = (c.PN - lo) / 10.0f;
    if (std::fabs(s) < 0.0001f) s = (hi - lo) / 20.0f;
    // Starts one step back, so that the first probe (PN += s) normally returns to the distance
    // found in PN on entry.
    c.PN -= s;
    for (int guard = 0; c.PN > hi && c.SIGMIN <= 0.0f && guard < 1000; ++guard) c.PN -= 2.0f * s;

    // 2. Residual at the start.
    Rsbsgr();
    // The probes leave FXALT[1] alone: each is compared with this start residual, not with the
    // probe before it.
    c.FXALT[1] = c.FX[1];

    // 3. Probes until the residual moves.
    int c1 = 0, c2 = 0;
    bool flat = false;
    for (;;) {
        c.PN += s;
        if (c.PN > hi && c.SIGMIN <= 0.0f) {
            s /= 2.0f;
            c.PN -= s;
        }
        Rsbsgr();
        if (std::fabs(c.FXALT[1] - c.FX[1]) >= 1e-6f) break;
        ++c1;
        ++c2;
        if (c2 >= 30) {
            flat = true;
            break;
        }
        // Four probes without a change take the search back four steps and turn it round with
        // doubled steps; c1 = -10 then allows fourteen probes before the next turn.
        if (c1 == 4) {
            c1 = -10;
            c.PN -= 4.0f * s;
            s = -2.0f * s;
        }
    }

    if (flat) {
        // With ITZ at 50 and 0.4 above the limit of 0.03, the test at the end reports error 151.
        c.ITZ = 50;
        c.FX[1] = 0.4f;
    } else {
        // 4. Secant phase.
        s = 2.0f * c.FX[1] * s / (c.FXALT[1] - c.FX[1]);
        c.ITZ = 0;
        float f = 0.125f;
        int m = 1;
        float recPN[50], recFX[50];
        bool bracket = false;
        float bLo = 0.0f, bHi = 0.0f, fLo = 0.0f, fHi = 0.0f;
        while (std::fabs(c.FX[1]) > f * c.TOLFX[1] && c.ITZ < 50) {
            // Holds the position before each step, so all 50 entries are filled when ITZ reaches
            // 50; the position after the last step is not among them.
            recPN[c.ITZ] = c.PN;
            recFX[c.ITZ] = c.FX[1];
            c.ITZ += 1;
            c.FXALT[1] = c.FX[1];
            c.PN += s;
            Rsbsgr();
            if (!bracket && Sign(c.FX[1]) != Sign(c.FXALT[1])) {
                bracket = true;
                bLo = c.PN - s;
                fLo = c.FXALT[1];
                bHi = c.PN;
                fHi = c.FX[1];
            }
            const float D = c.FXALT[1] - c.FX[1];
            if (std::fabs(D) > 1e-10f) {
                float sn = c.FX[1] / D * s;
                // Until a sign change is found a step may at most double, afterwards it cannot
                // grow. With s = 0.1 and residuals 0.5, then 0.4, the secant gives 0.4 and the
                // limit makes it 0.2.
                if (!bracket && std::fabs(sn) > 2.0f * std::fabs(s))
                    sn = Sign(sn / s) * 2.0f * s;
                else if (bracket && std::fabs(sn) > std::fabs(s))
                    sn = Sign(sn / s) * 0.8f * s;
                s = sn;
            }
            // Five evaluations with |KX| above 1000 bring m to 6, which widens the accepted
            // residual from 0.125 to 3 times TOLFX[1].
            if (std::fabs(c.KX) > 1000.0f && m < 6) ++m;
            if (m > 5) f = 3.0f;
        }

        // 5. The best recorded position when the secant steps ran out.
        if (c.ITZ == 50 && std::fabs(c.FX[1]) > c.TOLFX[1]) {
            int best = 0;
            for (int i = 1; i < 50; ++i)
                if (std::fabs(recFX[i]) < std::fabs(recFX[best])) best = i;
            c.PN = recPN[best];
            Rsbsgr();
        }

        // 6. Bisection of the bracket.
        if (c.ITZ == 50 && bracket && std::fabs(c.FX[1]) > 2.0f * c.TOLFX[1]) {
            for (int k = 0; k < 19 && std::fabs(c.FX[1]) > c.TOLFX[1]; ++k) {
                c.PN = (bLo + bHi) / 2.0f;
                Rsbsgr();
                // The half whose ends differ in sign is kept, so the bracket still encloses the
                // sign change after every halving.
                if (Sign(c.FX[1]) == Sign(fLo)) {
                    bLo = c.PN;
                    fLo = c.FX[1];
                } else {
                    bHi = c.PN;
                    fHi = c.FX[1];
                }
            }
            (void)fHi;
        }
    }

    // 7. No convergence.
    if (c.ITZ == 50 && std::fabs(c.FX[1]) > 0.03f) CheckError(151, 2, c.FX[1], c.PN);
}

bool FirstAngleStep(float& a) {
    Comm1& c = comm1;
    c.PHI = c.EPSO - 4.0f * a;
    Rsbiie();
    const float r1 = c.FX[0];
    c.PHI = c.EPSO + 4.0f * a;
    Rsbiie();
    const float r2 = c.FX[0];
    if (std::fabs(r1 - r2) <= 1e-10f) return false;
    // The probes lie 8a apart and the step counts from the second one. With a = 0.01, r1 = 0.5 and
    // r2 = 0.1 it is 0.08 * 0.1 / 0.4 = 0.02, which puts the zero at EPSO + 0.06.
    const float an = 8.0f * a * r2 / (r1 - r2);
    a = std::fabs(an) > 4.0f * std::fabs(a) ? Sign(r2 / (r1 - r2)) * a : an;
    return true;
}

void SecantAngleStep(float& a, float limit, bool signedLimit) {
    Comm1& c = comm1;
    // FX[0] must already hold the residual at the present PHI, since only the turned plane is
    // evaluated here.
    c.FXALT[0] = c.FX[0];
    c.PHI += a;
    Rsbiie();
    const float D = c.FXALT[0] - c.FX[0];
    if (std::fabs(D) <= 1e-10f) return;
    float an = c.FX[0] / D * a;
    if (std::fabs(an) > limit * std::fabs(a))
        an = Sign(c.FX[0] / D) * limit * (signedLimit ? a : std::fabs(a));
    a = an;
}
