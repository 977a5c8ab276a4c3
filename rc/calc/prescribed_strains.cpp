// Forces for prescribed strains ("SCHNITTKRAEFTE ZU VORGEG. DEHNUNGEN"): the plane through the two
// given edge strains is evaluated with its curvature fixed, and the inner forces it carries become
// the forces of the section.
#include "rc/calc/prescribed_strains.h"

#include <cmath>

#include "rc/calc/check_support.h"
#include "rc/calc/comm1.h"
#include "rc/calc/strain_plane.h"

namespace {

// Steps 1 to 4 of Rsbhhh: the plane through the (spread) edge strains.
bool SpreadPlane(int n, const float* y, const float* z, float EPCMI, float EPCMA, float PHI,
                 float& PN, float& curvature, float& strain0) {
    // 1. Extent across the axis.
    const float r = PHI - 1.5707963f;
    const float cr = std::cos(r), sr = std::sin(r);
    float umin = 1e30f, umax = -1e30f;
    for (int i = 0; i < n; ++i) {
        const float u = z[i] * cr - y[i] * sr;
        umin = std::fmin(umin, u);
        umax = std::fmax(umax, u);
    }
    // 2., 3. Edge strains, spread apart when they are too close.
    float e1 = EPCMI, e2 = EPCMA;
    if (std::fabs(e1) < 0.01f) e1 = -0.01f;
    if (std::fabs(e1 - e2) < 0.01f) {
        if (e1 > 0.0f) {
            e1 *= 0.995f;
            e2 *= 1.005025f;
        } else {
            e1 *= 0.9975f;
            e2 *= 0.995f;
        }
    }
    const float span = umax - umin;
    if (!(span > 0.0f) || e1 == e2) return false;
    // 4. Axis, curvature and the strain at the origin.
    PN = umax - span * e1 / (e1 - e2);
    curvature = (e1 - e2) / span;
    strain0 = -PN * curvature;
    return std::isfinite(PN) && std::isfinite(strain0);
}

}  // namespace

bool Rsbhhh(int n, const float* y, const float* z, float EPCMI, float EPCMA, float PHI, float& PN,
            float& curvature, float& strain0) {
    if (!SpreadPlane(n, y, z, EPCMI, EPCMA, PHI, PN, curvature, strain0)) return false;
    // 5. Equal given strains: a uniform strain.
    if (std::fabs(EPCMA - EPCMI) < 1e-10f) curvature = 0.0f;
    return true;
}

void Rsbszd() {
    Comm1& c = comm1;
    CheckTakeDegenerate();
    // 1. Every bar and line takes part; the evaluation keeps the curvature given in BGIST.
    c.NBARI = c.NBAR;
    c.NLINI = c.NLIN;
    c.IFALL = 1;
    c.Y[c.NPOL] = c.Y[0];
    c.Z[c.NPOL] = c.Z[0];
    // 2. The plane through the edge strains.
    float pn = 0.0f, k = 0.0f, e0 = 0.0f;
    if (!Rsbhhh(c.NPOL, c.Y, c.Z, c.EPS1, c.EPS2, c.PHI, pn, k, e0)) {
        ClearBendingResults();
        CheckError(kErrDegenerate, 0);
        CheckPrintResult();
        return;
    }
    c.PN = pn;
    c.EPSUR = e0;
    // 3. No forces act: unit scales and forces.
    for (int i = 0; i < 3; ++i) c.SNORM[i] = 1.0f;
    c.SN = c.SMY = c.SMZ = 1.0f;
    // 4. A uniform strain has no gradient to carry the edge strain into the evaluation: the spread
    // plane is evaluated first, so that the edge strain of the concrete law is that of the given
    // strains, then the plane with curvature 0 and the strain at the origin.
    if (k == 0.0f) {
        float pn2 = 0.0f, e02 = 0.0f;
        SpreadPlane(c.NPOL, c.Y, c.Z, c.EPS1, c.EPS2, c.PHI, pn2, c.BGIST, e02);
        Rsbsgr();
        c.EPSUR = e0;
    }
    c.BGIST = k;
    c.EPSK = k;
    Rsbsgr();
    if (k == 0.0f) c.EPSUR = e0;
    c.SN = c.NXU;
    c.SMY = c.MYU;
    c.SMZ = c.MZU;
    // 5. The plane evaluated for the printout and the result element.
    Rsbaus();
    if (CheckTakeDegenerate()) CheckError(kErrDegenerate, 0);
    CheckPrintResult();
}
