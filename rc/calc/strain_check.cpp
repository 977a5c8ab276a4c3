// Strain check at ultimate load: the bearing-capacity check first, then, with a reserve of at
// least 3 %, the plane of the acting forces with the curvature as a third unknown; a section more
// than ten times as strong as needed takes the service-stress strains times the safety factor.
#include "rc/calc/strain_check.h"

#include <cmath>

#include "rc/calc/bearing_capacity.h"
#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/neutral_axis_search.h"
#include "rc/calc/section_values.h"
#include "rc/calc/service_stress.h"
#include "rc/calc/strain_plane.h"

namespace {

float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

}  // namespace

void StrainCheckIteration() {
    Comm1& c = comm1;
    // 1. Start at the axis of the capacity result; the extent across it.
    c.EPSO = c.PHI;
    c.EPSU = c.PN;
    float kx = 0.0f, d = 0.0f, e = 0.0f;
    if (c.NBAR > 0 || c.NLIN > 0) {
        int ib = 0, il = 0;
        Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0], &c.ZL[0][0], c.EPSO,
               c.EPSU, kx, ib, il, d, e);
    } else {
        Rsbddd(c.NPOL, c.Y, c.Z, c.EPSO, c.EPSU, kx, e);
    }
    // 2. Steps and tolerances; the curvature of the capacity result.
    constexpr int kSteps = 30;
    c.DWINK = 0.034906585f;
    float a = c.DWINK;
    c.SCHRW[0] = e / 10.0f;
    c.TOLFX[0] = c.TOLFX[1] = 0.017453292f;
    c.TOLFX[2] = 0.005f * c.FAKB;
    c.PHI = c.EPSO;
    c.PN = c.EPSU;
    c.BGIST = c.EPSK;
    float k = -c.BGIST / 10.0f;
    bool bracket = false;
    Rsbsgr();

    // 3. Curvature steps, each with the angle and distance searches.
    const bool oneAxis = (std::fabs(c.SMY) < 1e-6f || std::fabs(c.SMZ) < 1e-6f) &&
                         std::fabs(c.RIYZ - c.A * c.YS * c.ZS) < 1e-8f;
    float t = 1.0f;
    for (int step = 0;
         (std::fabs(c.FX[0]) > t * c.TOLFX[0] || std::fabs(c.FX[1]) > t * c.TOLFX[1] ||
          std::fabs(c.FX[2]) > t * c.TOLFX[2]) &&
         step < kSteps;) {
        ++step;
        if (step >= 10 && !bracket) k /= 2.0f;
        t = step >= 20 ? 3.0f : (step >= 10 ? 1.5f : 1.0f);
        c.FXALT[2] = c.FX[2];
        c.BGIST += k;
        for (int n = 0; std::fabs(c.BGIST) < 1e-9f && n < 60; ++n) {
            c.BGIST -= k;
            k /= 2.0f;
            c.BGIST += k;
        }
        if (oneAxis) {
            c.PHI = c.EPSO;
            Rsbiie();
            c.FX[0] = 0.0f;
        } else {
            FirstAngleStep(a);
            c.PHI = c.EPSO;
            Rsbiie();
            for (int s = 0; s < kSteps; ++s) {
                const float m = s >= 20 ? 3.0f : (s >= 10 ? 2.0f : 1.0f);
                if (!(std::fabs(c.FX[0]) > m * c.TOLFX[0] || std::fabs(c.FX[1]) > m * c.TOLFX[1]))
                    break;
                SecantAngleStep(a, 1.0f, false);
            }
        }
        if (c.FX[2] * c.FXALT[2] < 0.0f) {
            bracket = true;
            k = -k / 2.0f;
        }
    }
    // 4. The final plane.
    Rsbsgr();
}

void Rsbeps() {
    Comm1& c = comm1;
    CheckTakeDegenerate();
    // 1. The acting moments are kept.
    const float my0 = c.SMY, mz0 = c.SMZ;
    bool raised = false;
    auto restore = [&]() {
        c.SMY = my0;
        c.SMZ = mz0;
    };
    auto finish = [&]() {
        if (CheckTakeDegenerate()) CheckError(kErrDegenerate, 0);
        CheckPrintResult();
    };
    // 2. Section values and scales.
    float by = 0.0f, hz = 0.0f;
    if (!SectionScales(by, hz)) {
        ClearBendingResults();
        CheckError(kErrDegenerate, 0);
        CheckPrintResult();
        return;
    }
    // 3. The bearing capacity, without its printout.
    c.IFALL = 1;
    Rsbbew();
    // 4. A nearly centric row is raised to the eccentricity 0.031.
    const float N = c.SN;
    if (N != 0.0f) {
        const float W = std::fabs((N * c.ZS + c.SMY) / (N * hz));
        const float X = std::fabs((c.SMZ - N * c.YS) / (N * by));
        if (W < 0.03f && X < 0.03f) {
            c.SMY = Sign(c.SMY) * std::fabs((0.031f * hz - c.ZS) * N);
            c.SMZ = Sign(c.SMZ) * std::fabs((0.031f * by + c.YS) * N);
            if (W < 1e-6f && X > 1e-6f) c.SMY = 0.0f;
            if (X < 1e-6f && W > 1e-6f) c.SMZ = 0.0f;
            raised = true;
        }
    }
    // 5. No steel in the tension zone: the check ends.
    if (CheckLastError() == 167) {
        restore();
        CheckTakeDegenerate();
        return;
    }
    // 6. Elastic distribution of the acting forces.
    float smin = 0.0f, smax = 0.0f;
    Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, smin, smax);
    // 7. With a reserve: the plane of the acting forces.
    if (std::fabs(c.ERFAS - 1.0f) >= 0.03f && c.ERFAS >= 1.0f) {
        c.IFALL = 1;
        if (c.ERFAS > 10.0f) {
            // 7.2 Far from failure: the service strains times the safety factor.
            ServiceStressRun(false);
            if (c.NFEHL > 0) {
                restore();
                CheckTakeDegenerate();
                return;
            }
            float kx = 0.0f, d = 0.0f, h = 0.0f;
            if (c.NBARI > 0 || c.NLINI > 0) {
                int ib = 0, il = 0;
                Rsbhsd(c.NPOL, c.Y, c.Z, c.NBARI, c.YBAR, c.ZBAR, c.NLINI, &c.YL[0][0], &c.ZL[0][0],
                       c.PHI, c.PN, kx, ib, il, d, h);
            } else {
                Rsbddd(c.NPOL, c.Y, c.Z, c.PHI, c.PN, kx, h);
            }
            c.KX = kx;
            const bool steel = c.NBARI > 0 || c.NLINI > 0 || c.IBEW == 2;
            if (c.NORM != 1) {
                c.GAMMAE = c.NORM == -1 ? 1.75f : (c.NORM == -2 ? 2.1f : 1.0f);
            } else if (!steel) {
                c.GAMMAE = 2.1f;
            } else if (kx <= 0.53846157f) {
                c.GAMMAE = 1.75f;
            } else if (kx > 1.0f) {
                c.GAMMAE = 2.1f;
            } else {
                c.GAMMAE = std::fmin(2.1f, 1.75f - (3.5f - 6.5f * kx) * 0.35f / (3.0f * kx));
            }
            c.EPSUR *= c.GAMMAE;
            c.EPSK *= c.GAMMAE;
        } else {
            // 7.3 The capacity of the raised moments.
            if (raised) {
                c.IFALL = 1;
                Rsbbew();
                c.IFALL = 1;
            }
            // 7.4 Active steel, size and direction of the acting forces.
            c.NBARI = 0;
            for (int i = 0; i < c.NBAR; ++i)
                if (c.AS[i] > 1e-20f) ++c.NBARI;
            c.NLINI = 0;
            for (int j = 0; j < c.NLIN; ++j)
                if (c.TS[j] > 1e-20f) ++c.NLINI;
            const float u = CheckedQuotient(N * c.ZS + c.SMY, c.SNORM[1]);
            const float tt = CheckedQuotient(c.SMZ - N * c.YS, c.SNORM[2]);
            const float v = CheckedQuotient(N, c.SNORM[0]);
            c.FAKB = std::sqrt(u * u + v * v + tt * tt);
            c.WINK[0] = std::atan2(c.SMZ - N * c.YS, N * c.ZS + c.SMY);
            // 7.5 The search.
            StrainCheckIteration();
        }
        // 7.6 The acting moments again; a raised row keeps only the direction of its curvature.
        restore();
        if (raised) {
            c.EPSK = Sign(c.EPSK) * 0.00001f;
            c.MYU = my0;
            c.MZU = mz0;
        }
        c.IFALL = 1;
        Rsbaus();
    }
    restore();
    // 8. The printout.
    finish();
}
