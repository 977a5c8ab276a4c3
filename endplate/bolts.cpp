// Bolt choice and bolt values: the plate projection beside the tension flange, the bolts
// that carry the shear, the least shank, the preload each bolt must supply and the tension
// resistance of one bolt. A bolt the program chooses is raised through the table.
#include <cmath>
#include <numbers>

#include "endplate/calculation.h"
#include "endplate/raise_bolt.h"

namespace endplate {

void Schr_Nachweis() {
    UVarSP& m = uvarsp;
    // 1. Plate projection beside the tension flange.
    RaiseBoltWhile([&] {
        Masse(m.LB);
        m.ub = (m.LB.bp - m.bz) / 2;
        const int row = m.Berechn == Ueber ? 0 : 1;
        m.UeberSt_OK = umax[row][m.Schr_art] >= m.ub;
        return !m.UeberSt_OK;
    });

    // 2. Bolts carrying the shear.
    const int n = 2 * m.Reihe + 2;
    if (m.DruckZone == Unten || m.DruckZone == Oben_) {
        if (m.Buendig == 0) m.nq = static_cast<int16_t>(m.Berechn == Buendig_ ? 2 * n : n);
        if (m.Buendig == 1) m.nq = static_cast<int16_t>(n);
    } else if (m.DruckZone == Keine) {
        if (m.Buendig == 0) m.nq = static_cast<int16_t>(4 * n);
        if (m.Buendig == 1) m.nq = static_cast<int16_t>(2 * n);
    }

    // 3. Least nominal diameter for the shear.
    m.hilf =
        m.nq > 0
            ? std::sqrt((std::fabs(m.Q) / m.nq) * m.gm / 0.55 * 4 / std::numbers::pi / 100) * 10
            : 0;
    RaiseBoltWhile([&] { return Schraube.DN[m.Schr_art] < m.hilf; });

    // 4. Preload divisor.
    if (m.Berechn == Ueber) m.alpha = m.Reihe == 0 ? 3.6 : 6.48;
    if (m.Berechn == Buendig_) m.alpha = m.Reihe == 0 ? 1.8 : 3.24;

    // 5. Required preload per bolt.
    if (m.Berechn == Ueber) {
        m.Fv = m.T / m.gf / m.alpha;
        RaiseBoltWhile([&] { return Schraube.Fv[m.Schr_art] < m.Fv; });
        Masse(m.LB);
    } else {
        RaiseBoltWhile([&] {
            Masse(m.LB);
            m.hss = m.h - m.tD / 2 - m.az;
            m.Fv = (std::fabs(m.M) * 100 / (m.hss / 10) + m.N / 2) / m.gf / m.alpha;
            return Schraube.Fv[m.Schr_art] < m.Fv;
        });
    }

    // 6. Tension resistance of one bolt.
    m.Z_Schr = Schraube.As[m.Schr_art] / 100 * 100 / m.gm / 1.25;
}

}  // namespace endplate
