// The bolt and end-plate values that both splice kernels share.
#include "endplate/bolt_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace endplate::bolts {
namespace {

// Computes bolt and plate values from the shared model, with lengths in mm, forces in kN and plate
// moments in kNcm. The functions build on fields left by earlier steps: the hole pattern, the
// flange force T and the bolt's resistances must be current before DastPlate or InteractionMet
// runs. ShearBolts sets the count by which LeastShank and InteractionMet divide the shear.
double DN() { return Schraube.DN[uvarsp.Schr_art]; }

// Plastic moment (kNcm) of a plate strip of width x and thickness t (mm), yield strength f.
double P(double x, double t, double f) { return 1.1 * x * t * t / 4 * f / uvarsp.gm / 1000; }

}  // namespace

void ShearBolts() {
    UVarSP& m = uvarsp;
    const int n = 2 * m.Reihe + 2;  // bolts in a row pair
    if (m.DruckZone == Unten || m.DruckZone == Oben_) {
        if (m.Buendig == 0) m.nq = static_cast<int16_t>(m.Berechn == Buendig_ ? 2 * n : n);
        if (m.Buendig == 1) m.nq = static_cast<int16_t>(n);
    } else if (m.DruckZone == Keine) {
        if (m.Buendig == 0) m.nq = static_cast<int16_t>(4 * n);
        if (m.Buendig == 1) m.nq = static_cast<int16_t>(2 * n);
    }
}

double LeastShank() {
    const UVarSP& m = uvarsp;
    if (m.nq <= 0) return 0;
    // Inverts ShearResistance: 100 kN per bolt with gm 1.1 needs 2 cm² of shank, hence a diameter
    // of 15.96 mm.
    return std::sqrt((std::fabs(m.Q) / m.nq) * m.gm / 0.55 * 4 / std::numbers::pi / 100) * 10;
}

void PreloadDivisor() {
    UVarSP& m = uvarsp;
    if (m.Berechn == Ueber) m.alpha = m.Reihe == 0 ? 3.6 : 6.48;
    if (m.Berechn == Buendig_) m.alpha = m.Reihe == 0 ? 1.8 : 3.24;
}

double FlushPreload() {
    UVarSP& m = uvarsp;
    // az comes from Masse, so the hole pattern must be renewed after a bolt change before this
    // lever arm is taken.
    m.hss = m.h - m.tD / 2 - m.az;
    return (std::fabs(m.M) * 100 / (m.hss / 10) + m.N / 2) / m.gf / m.alpha;
}

double TensionResistance() { return Schraube.As[uvarsp.Schr_art] / 100 * 100 / uvarsp.gm / 1.25; }

double ShearResistance() {
    return DN() * DN() * std::numbers::pi / 4 / 100 * 0.55 * 100 / uvarsp.gm;
}

bool InteractionMet() {
    UVarSP& m = uvarsp;
    if (m.DruckZone != Keine) return true;
    m.Inakt = false;
    const double zt = m.Zs / m.Z_Schr, vt = (std::fabs(m.Q) / m.nq) / m.VaRd;
    // Interaction counts only when both shares reach a quarter. With 0.9 in tension and 0.5 in
    // shear the sum is 0.81 + 0.25 = 1.06, which fails.
    if (zt >= 0.25 && vt >= 0.25) {
        m.Inakt = true;
        return zt * zt + vt * vt <= 1;
    }
    return true;
}

bool DastPlate(double c1_least) {
    UVarSP& m = uvarsp;
    const double d = DN(), d2 = Schraube.d2[m.Schr_art];
    if (m.Berechn == Ueber) {
        // The plate projects beyond the tension flange.
        Spannung(m.Material, m.dp, m.sigma);
        if (m.Material == 0) {
            m.c1 = std::max(m.LB.a1 - std::sqrt(2.0) * m.af / 3 - (d2 + m.dp) / 4, c1_least);
            m.c3 = m.LB.e1;
        } else if (m.Material == 1) {
            m.c1 = m.LB.a1 - 0.2 * m.tz - 0.5 * d;
            m.c3 = std::min(m.LB.e1, m.c1);
        }
        m.M1pl = P(m.LB.bp, m.dp, m.sigma);
        m.M2pl = P(m.LB.bp - m.nn * m.dl, m.dp, m.sigma);
        m.Schub = m.LB.bp * m.dp * m.sigma / std::sqrt(3.0) / m.gm / 100;
        // Moment balance of the strip: with T 400, c1 30, c3 40 and M1pl 400, K is 150 - 100 = 50
        // kN. A negative result means the plate stays below its plastic moment at the flange, so
        // there is no prying and M1 is the acting moment.
        m.K = (m.T / 2) * m.c1 / m.c3 - m.M1pl / (m.c3 / 10);
        if (m.K < 0) {
            m.K = 0;
            m.M1 = (m.c1 / 10) * m.T / 2;
        } else {
            m.M1 = m.M1pl;
        }
        m.M2 = m.K * m.c3 / 10;
        m.Zs = (m.T / 2 + m.K) / m.nn;
        m.FQ = m.T / 2;
    } else {
        // A flush tension side, with the flange's own plastic moment reduced by the normal
        // stress of the flange force.
        if (m.Material == 0) {
            m.c1 = std::max(m.az - m.tz - (d2 / 4 + m.dp / 2), c1_least);
            m.c3 = d2 / 2 + m.dp;
        } else if (m.Material == 1) {
            m.c1 = m.az - 0.5 * m.tz - 0.7 * m.tz - 0.5 * d;
            m.c3 = m.az - m.tz / 2;
        }
        Spannung(m.Material, m.tz, m.sigmat);
        Spannung(m.Material, m.dp, m.sigma);
        m.M3pl = P(m.LB.bp, m.dp, m.sigma);
        const double used = (m.T / (m.bz * m.tz)) / m.sigmat * m.gm * 100;
        // A flange stressed to half its strength keeps 1 - 0.25 = 75 % of its plastic moment; one
        // stressed beyond its strength would go negative and is held at 0.
        m.M1pl = std::max(P(m.bz, m.tz, m.sigmat) * (1 - used * used), 0.0);
        m.Flansch = !(m.M3pl < m.M1pl);
        m.Mpl_ = m.Flansch ? m.M1pl : m.M3pl;
        m.M2pl = P(m.LB.bp - m.nn * m.dl, m.dp, m.sigma);
        m.Schub = m.LB.bp * m.dp * m.sigma / std::sqrt(3.0) / m.gm / 100;
        m.K = ((m.T * m.c1 / 10 - m.Mpl_) / m.c3) * 10;
        if (m.K < 0) {
            m.K = 0;
            m.M1 = (m.c1 / 10) * m.T;
        } else {
            m.M1 = m.Mpl_;
        }
        m.M3 = m.M1;
        m.M2 = m.K * m.c3 / 10;
        m.FQ = m.T;
        m.Zs = (m.T + m.K) / m.nn;
    }
    // M1 needs no test here: it is either set to the plastic moment or, with K negative, lies
    // below it.
    return m.M2 <= m.M2pl && m.K <= m.Schub && m.FQ <= m.Schub && m.Zs <= m.Z_Schr;
}

void TaBoltForce() {
    UVarSP& m = uvarsp;
    const double nz = 4 * m.Reihe + 4;
    m.Zs = 1.5 * m.T / nz;
    m.Asp = 1.5 * m.T / nz / 100 * 1.25 * m.gm * 100;
}

double TaLever() {
    const UVarSP& m = uvarsp;
    return (m.LB.a1 + m.LB.a2) / 2 - 0.7 * m.tz - 0.5 * DN();
}

void TaRequiredThickness(double lever) {
    UVarSP& m = uvarsp;
    m.dpo = std::sqrt(m.T * lever * m.gm / m.sigma / m.LB.bp) * 10;
    // dperf is never below dpo, and the surplus grows as the lever arm shortens: dpo 20 and lever
    // 40 give hilf 0.094 and dperf 20.96 mm.
    m.hilf = (m.dpo / lever) * (m.dpo / lever) * 0.375;
    m.dperf = std::sqrt(std::sqrt(m.hilf * m.hilf + 1) + m.hilf) * m.dpo;
}

}  // namespace endplate::bolts
