// Section values of a special section or plate girder (two flanges, web and four fillets)
// and the case analysis: which flange is in tension, whether the plate projects there.
#include <cmath>

#include "endplate/calculation.h"

namespace endplate {

void PlateInertia() {
    UVarSP& m = uvarsp;
    const double F1 = m.t1 * m.b1, F2 = m.t2 * m.b2;
    m.Iys = (std::pow(m.e1 - m.t1, 3) + std::pow(m.e2 - m.t2, 3)) * m.s / 3 / 10000;
    m.Iy = (m.b1 * std::pow(m.t1, 3) / 12 + m.b2 * std::pow(m.t2, 3) / 12 +
            std::pow(m.e1 - m.t1 / 2, 2) * F1 + std::pow(m.e2 - m.t2 / 2, 2) * F2) /
               10000 +
           m.Iys;
}

void Widerstandsmoment() {
    UVarSP& m = uvarsp;
    m.t1 = m.Pr.t1;
    m.t2 = m.Pr.t2;
    m.b1 = m.Pr.b1;
    m.b2 = m.Pr.b2;
    m.s = m.Pr.s;
    m.h = m.Pr.h;
    m.r = m.Pr.r;
    m.hs = m.h - m.t1 - m.t2;
    const double r = m.r;
    double A = (m.b1 * m.t1 + m.b2 * m.t2 + m.hs * m.s + 0.8584073464 * r * r) / 100;
    m.Pr.A = A;
    // Without area there is no centroid: the values stay, the checks report the dimensions.
    if (!(A > 0)) return;
    const double F1 = m.t1 * m.b1, W = m.s * m.hs, F2 = m.t2 * m.b2;
    const double Q2 = 1.5707963268 * r * r, S2 = 2 * r * r;
    m.e1 =
        (F1 * m.t1 / 2 + (r / 2 + m.t1) * S2 - (0.57559 * r + m.t1) * Q2 + (m.hs / 2 + m.t1) * W +
         (m.t1 + m.hs - r / 2) * S2 - (m.t1 + m.hs - 0.57559 * r) * Q2 + (m.h - m.t2 / 2) * F2) /
        (A * 100);
    m.e2 = m.h - m.e1;
    PlateInertia();
    m.Iy = m.Iy + 2 * 0.056909706 * std::pow(r, 4) / 10000;
    m.Iy = m.Iy +
           (std::pow(m.e1 - m.t1 - r / 2, 2) * S2 - std::pow(m.e1 - m.t1 - 0.57559 * r, 2) * Q2 +
            std::pow(m.e2 - m.t2 - r / 2, 2) * S2 - std::pow(m.e2 - m.t2 - 0.57559 * r, 2) * Q2) /
               10000;
    m.Pr.Iy = m.Iy;
}

void Fallunterscheidung() {
    UVarSP& m = uvarsp;
    m.M = m.Myd * m.la;
    m.Q = m.Vzd * m.la;
    m.N = m.Nd * m.la;
    const double z = m.h - m.t1 / 2 - m.t2 / 2;
    // A lever arm that is not positive has no flange forces; the dimension checks report it.
    if (z > 0) {
        m.ZO = m.N / 2 - m.M * 1000 / z;
        m.ZU = m.N / 2 + m.M * 1000 / z;
        if (m.ZO > 0 && m.ZU <= 0) {
            m.DruckZone = Unten;
            m.ZugZone = Oben_;
        } else if (m.ZO <= 0 && m.ZU > 0) {
            m.DruckZone = Oben_;
            m.ZugZone = Unten;
        } else if (m.ZO <= 0 && m.ZU <= 0) {
            m.DruckZone = Beide;
            m.ZugZone = Keine;
        } else {
            m.DruckZone = Keine;
            if (m.Symmetrie == 1) m.ZugZone = m.ZU >= m.ZO ? Unten : Oben_;
        }
    }
    if (m.Buendig == 1) {
        m.Berechn = Buendig_;
    } else if (m.Buendig == 0 && m.Oben == 2) {
        m.Berechn = Ueber;
    } else if (m.Buendig == 0 && m.Oben <= 1) {
        bool at_tension =
            (m.Oben == 1 && m.ZugZone == Oben_) || (m.Oben == 0 && m.ZugZone == Unten);
        m.Berechn = at_tension ? Ueber : Buendig_;
    }
    if (m.ZugZone == Oben_) {
        m.tz = m.t1;
        m.bz = m.b1;
        m.tD = m.t2;
        m.bD = m.b2;
    } else if (m.ZugZone == Unten) {
        m.tz = m.t2;
        m.bz = m.b2;
        m.tD = m.t1;
        m.bD = m.b1;
    }
}

}  // namespace endplate
