// Bearing-capacity check ("TRAGFAEHIGKEITSNACHWEIS"): the failure state of the section with its
// given reinforcement whose inner forces point in the direction of the acting ones. Only the
// angle and the distance of the neutral axis are searched; ERFAS tells how far the section
// carries the load.
#include "rc/calc/bearing_capacity.h"

#include <cmath>

#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/neutral_axis_search.h"
#include "rc/calc/section_values.h"
#include "rc/calc/strain_plane.h"

namespace {

constexpr float kHalfPi = 1.5707963f;

float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

float SafetyFactor(int NORM, float N) {
    if (NORM == 1) return N > 0.0f ? 1.75f : 2.1f;
    if (NORM == -1) return 1.75f;
    if (NORM == -2) return 2.1f;
    return 1.0f;
}

}  // namespace

void Rsbaot(float SN, float, float, float* steel, float* concrete, float A, int NBAR,
            const float* AS, const float* ESB, const float* FYDB, int NLIN, const float* TS,
            const float* ESL, const float* FYDL, const float* YL, const float* ZL, float EPSC2,
            float FCD, float BGRAD, int IBEW, int NORM) {
    const float g = SafetyFactor(NORM, SN);
    for (int k = 0; k < 3; ++k) steel[k] = concrete[k] = 0.0f;
    const bool tension = SN > 0.0f;
    auto stress = [&](float fyd, float es) {
        return tension ? fyd : std::fmin(fyd, -es * EPSC2 / 1000.0f);
    };
    if (IBEW == 2) {
        steel[0] = -A * BGRAD * stress(FYDB[0], ESB[0]) / 100.0f / g;
    } else {
        float sum = 0.0f;
        for (int i = 0; i < NBAR; ++i) sum += AS[i] * stress(FYDB[i], ESB[i]);
        for (int j = 0; j < NLIN; ++j) {
            const float len = std::hypot(YL[kLineTable + j] - YL[j], ZL[kLineTable + j] - ZL[j]);
            sum += len * TS[j] * stress(FYDL[j], ESL[j]);
        }
        steel[0] = -sum / g;
    }
    if (SN < 0.0f) concrete[0] = -A * FCD / g;
    if (tension) steel[0] = -steel[0];
}

void BearingAngleSearch() {
    Comm1& c = comm1;
    // 1. Limits and steps from the extent across the start axis.
    float kx = 0.0f, d = 0.0f, e = 0.0f;
    if (c.NBAR > 0 || c.NLIN > 0) {
        int ib = 0, il = 0;
        Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0], &c.ZL[0][0], c.EPSO,
               c.EPSU, kx, ib, il, d, e);
    } else {
        Rsbddd(c.NPOL, c.Y, c.Z, c.EPSO, c.EPSU, kx, e);
    }
    c.DWINK = 0.034906585f;
    c.SCHRW[0] = e / 10.0f;
    c.TOLFX[0] = c.TOLFX[1] = 0.017453292f;
    c.PHI = c.EPSO;
    c.PN = c.EPSU;
    const float N = c.SN, My = c.SMY, Mz = c.SMZ;

    // 2. Bending about one axis: only the distance is searched.
    if (std::fabs(c.RIYZ - c.A * c.YS * c.ZS) < 1e-6f &&
        (std::fabs(c.ZS * N + My) < 1e-6f || std::fabs(Mz - c.YS * N) < 1e-6f)) {
        c.PHI = c.EPSO;
        c.FBIAX = -1.0f;
        Rsbiie();
        return;
    }

    // 3. First angle step from the residuals on both sides of the start angle.
    float a = c.DWINK;
    for (int k = 1; k <= 3; ++k) {
        a = static_cast<float>(k) * c.DWINK;
        if (FirstAngleStep(a)) break;
    }

    // 4. Back to the start angle.
    c.PHI = c.EPSO;
    Rsbiie();

    // 5. Secant steps on the angle.
    int steps = 0, wild = 0;
    while ((std::fabs(c.FX[0]) > c.TOLFX[0] || std::fabs(c.FX[1]) > c.TOLFX[1]) && steps < 100) {
        ++steps;
        SecantAngleStep(a, 2.0f, true);
        if (std::fabs(c.FX[0]) > kHalfPi && ++wild == 11) {
            CheckError(159, 2, c.EPSO, c.PHI);
            return;
        }
    }

    // 6. Step limit reached.
    if (steps >= 100) CheckError(150, 3, 2.0f, c.FX[0], c.PHI);
}

void Rsbbew() {
    Comm1& c = comm1;
    // 1. Start: the acting forces are kept; the result is printed unless another check called.
    CheckProtocol("TRAGFAEHIGKEITSNACHWEIS");
    c.FBIAX = 1.0f;
    const float sn = c.SN, smy = c.SMY, smz = c.SMZ;
    // Called by another check (IFALL = 1), the check neither prints nor reports a degenerate
    // state of its own: the calling check does.
    const bool print = c.IFALL != 1;
    c.IFALL = 0;
    if (print) CheckTakeDegenerate();

    // 2., 3. Reinforcement taken into the check.
    if (c.NBAR == 0 && c.NLIN == 0 && c.BGRAD < 1e-8f && c.BGMIN < 1e-8f) c.IBEW = 0;
    c.NBARI = 0;
    for (int i = 0; i < c.NBAR; ++i)
        if (c.AS[i] > 1e-20f) ++c.NBARI;
    c.NLINI = 0;
    for (int j = 0; j < c.NLIN; ++j)
        if (c.TS[j] > 1e-20f) ++c.NLINI;
    if (c.IBEW == 1 && c.NBARI == 0 && c.NLINI == 0) c.IBEW = 0;

    // 4. Section values and scales.
    float by = 0.0f, hz = 0.0f;
    if (!SectionScales(by, hz)) {
        ClearBendingResults();
        CheckError(kErrDegenerate, 0);
        return;
    }

    // 5. Centric force, or a small eccentricity raised to 0.03 of the extent.
    bool centric = false;
    if (c.SN != 0.0f) {
        const float N = c.SN;
        const float W = std::fabs((N * c.ZS + c.SMY) / (N * hz));
        const float X = std::fabs((c.SMZ - N * c.YS) / (N * by));
        if (W < 0.015f && X < 0.015f) {
            centric = true;
        } else if (W < 0.03f && X < 0.03f) {
            if (W > 1e-8f) c.SMY = Sign(c.SMY) * std::fabs((0.03f * hz - c.ZS) * N);
            if (X > 1e-8f) c.SMZ = Sign(c.SMZ) * std::fabs((0.03f * by + c.YS) * N);
        }
    }

    if (centric) {
        // Centric capacity: steel and concrete at their design stresses.
        Rsbaot(c.SN, c.SMY, c.SMZ, c.FSTA, c.FBET, c.A, c.NBAR, c.AS, c.ESB, c.FYDB, c.NLIN, c.TS,
               c.ESL, c.FYDL, &c.YL[0][0], &c.ZL[0][0], c.EPSC2, c.FCD, c.BGRAD, c.IBEW, c.NORM);
        c.EPSK = 0.0f;
        if (c.SN <= 0.0f)
            c.EPSUR = c.EPSC2;
        else if (c.IBEW == 1 && c.NLIN > 0)
            c.EPSUR = c.EPSUL[0];
        else
            c.EPSUR = c.EPSUB[0];
        c.NXU = c.FBET[0] + c.FSTA[0];
        c.MYU = -c.NXU * c.ZS;
        c.MZU = c.NXU * c.YS;
        c.KX = 99999.0f;
        c.PHI = kHalfPi;
        c.PN = -100.0f * hz;
        if (c.SN > 0.0f) {
            c.KX = -99999.0f;
            c.PN = 100.0f * hz;
        }
        if (c.SN >= 0.0f) {
            c.NPC = 0;
        } else {
            c.NPC = c.NPOL;
            for (int i = 0; i < c.NPOL; ++i) {
                c.YC[i] = c.Y[i];
                c.ZC[i] = c.Z[i];
            }
            c.YC[c.NPOL] = c.Y[0];
            c.ZC[c.NPOL] = c.Z[0];
        }
        c.GAMMAE = SafetyFactor(c.NORM, c.SN);
    } else {
        // 6. Direction of the acting moment and the elastic start position.
        const float N = c.SN;
        c.WINK[0] = std::atan2(c.SMZ - N * c.YS, N * c.ZS + c.SMY);
        float smin = 0.0f, smax = 0.0f;
        Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, smin, smax);
        c.SIGMIN = smin;

        // 7.-9. Plain concrete cracked in tension is only evaluated at the start position.
        const bool cracked =
            smin >= 0.0f || (smin < 0.0f && smin * smax <= 0.0f && smax > -smin / 3.0f);
        c.PHI = c.EPSO;
        c.PN = c.EPSU;
        if (!cracked || c.IBEW != 0) {
            bool onlyStart = false;
            if (c.IBEW != 0) {
                const int before = c.NFEHL;
                Rsbpru();
                onlyStart = c.NFEHL > before && CheckLastError() == 167;
            }
            if (onlyStart)
                Rsbsgr();
            else
                BearingAngleSearch();
        } else {
            Rsbsgr();
            CheckError(153, 2, c.EPSX, smax);
        }
    }

    // 10. Final state for the acting forces.
    c.SN = sn;
    c.SMY = smy;
    c.SMZ = smz;
    Rsbaus();
    if (print) {
        if (CheckTakeDegenerate()) CheckError(kErrDegenerate, 0);
        CheckPrintResult();
    }
}
