// Bearing of the plate under the bolts that carry the shear; the plate is thickened through
// the list of plate thicknesses until the bearing resistance suffices.
#include <algorithm>
#include <cmath>

#include "endplate/calculation.h"

namespace endplate {

// Turns hole distances into a bearing factor and finds the first plate in the list whose bearing
// resistance covers one bolt's share of the shear. Lochleibung renews the hole pattern and the
// hole diameter in the shared model, has BearingFactor rate edge distances and spacings, and then
// steps BlechIndex upwards from wherever the caller left it. Results stay in the model; the return
// value tells whether the last plate tried was enough.
double BearingFactor(double e, int kind) {
    const UVarSP& m = uvarsp;
    double f;
    if (m.Reihe == 0) {
        // An edge distance of two hole diameters gives 1.1 * 2 - 0.3 = 1.9; beyond three diameters
        // the cap of 3.0 governs.
        f = kind == 0 ? 1.1 * e / m.dl - 0.3 : 1.08 * e / m.dl - 0.77;
        return std::min(f, 3.0);
    }
    f = kind == 0 ? 0.73 * e / m.dl - 0.2 : 0.72 * e / m.dl - 0.51;
    return std::min(f, 2.0);
}

double LochleibungMin(double a, double b) { return a < b ? a : b; }

bool Lochleibung() {
    UVarSP& m = uvarsp;
    Masse(m.LB);
    // BearingFactor divides by this diameter, so it must match the current bolt before E or S is
    // called.
    m.dl = Schraube.DN[m.Schr_art] + m.dd;
    auto E = [](double x) { return BearingFactor(x, 0); };
    auto S = [](double x) { return BearingFactor(x, 1); };
    const int n = 2 * m.Reihe + 2;
    const TLochBild& lb = m.LB;
    const bool one_flange = m.DruckZone == Unten || m.DruckZone == Oben_;

    // Bearing factor and shear bolts by the rows at the compression flange.
    if (m.Buendig == 1) {
        if (one_flange) {
            if (m.ZugZone == Oben_) m.al = LochleibungMin(E(lb.e5), S(lb.e3));
            if (m.ZugZone == Unten) m.al = LochleibungMin(E(lb.e4), S(lb.e3));
            m.nq = static_cast<int16_t>(n);
        } else if (m.DruckZone == Keine) {
            m.al = LochleibungMin((E(lb.e5) + S(lb.e3)) / 2, (E(lb.e4) + S(lb.e3)) / 2);
            m.nq = static_cast<int16_t>(2 * n);
        }
    } else {
        if (one_flange && m.Berechn == Ueber) {
            m.al = LochleibungMin(E(lb.e4), S(lb.e3));
            m.nq = static_cast<int16_t>(n);
        } else if (one_flange) {
            m.al = LochleibungMin((E(lb.e1) + S(lb.e2)) / 2, (S(lb.e2) + S(lb.e3)) / 2);
            m.nq = static_cast<int16_t>(2 * n);
        } else if (m.DruckZone == Keine) {
            m.al = (E(lb.e1) + S(lb.e6) + S(lb.e3) + S(lb.e2)) / 4;
            m.nq = static_cast<int16_t>(4 * n);
        }
    }

    const double V = m.nq > 0 ? std::fabs(m.Q) / m.nq : 0;
    bool met;
    do {
        m.dp = Blech[m.BlechIndex];
        Spannung(m.Material, m.dp, m.sigma);
        m.VlRd = (Schraube.DN[m.Schr_art] / 10) * m.al * m.sigma / m.gm * m.dp / 10;
        met = m.VlRd >= V;
        if (!met) {
            m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
            m.dp = Blech[m.BlechIndex];
        }
    } while (!met && m.dp <= 80);
    if (m.dp > 80) {
        // VlRd was computed before the step past 80 mm, so going back one entry makes plate and
        // resistance agree again.
        m.BlechIndex = static_cast<int16_t>(m.BlechIndex - 1);
        m.dp = Blech[m.BlechIndex];
    }
    return met;
}

}  // namespace endplate
