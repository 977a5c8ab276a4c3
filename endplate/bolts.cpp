// Bolt choice and bolt values: the plate projection beside the tension flange, the bolts
// that carry the shear, the least shank, the preload each bolt must supply and the tension
// resistance of one bolt. A bolt the program chooses is raised through the table.
#include "endplate/bolt_values.h"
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

    // 2.-4. Bolts carrying the shear, least shank, preload divisor.
    bolts::ShearBolts();
    m.hilf = bolts::LeastShank();
    RaiseBoltWhile([&] { return Schraube.DN[m.Schr_art] < m.hilf; });
    bolts::PreloadDivisor();

    // 5. Required preload per bolt.
    if (m.Berechn == Ueber) {
        m.Fv = m.T / m.gf / m.alpha;
        RaiseBoltWhile([&] { return Schraube.Fv[m.Schr_art] < m.Fv; });
        Masse(m.LB);
    } else {
        RaiseBoltWhile([&] {
            Masse(m.LB);
            m.Fv = bolts::FlushPreload();
            return Schraube.Fv[m.Schr_art] < m.Fv;
        });
    }

    // 6. Tension resistance of one bolt.
    m.Z_Schr = bolts::TensionResistance();
}

}  // namespace endplate
