// End-plate check by the Thomsen/Agerskov method for a plate projecting beyond the tension
// flange: bolts sized for the flange force raised by half for prying, the required plate
// thickness in closed form, the first plate of the list that reaches it.
#include "endplate/bolt_values.h"
#include "endplate/calculation.h"
#include "endplate/raise_bolt.h"

namespace endplate {

void TA_Nachweis() {
    UVarSP& m = uvarsp;
    m.Inakt = false;
    bolts::TaBoltForce();

    bool ok = true;
    RaiseBoltWhile([&] {
        ok = true;
        m.VaRd = bolts::ShearResistance();
        if (m.DruckZone == Keine) {
            m.Z_Schr = bolts::TensionResistance();
            if (!bolts::InteractionMet()) ok = false;
        }
        m.BlechIndex = 1;
        if (!Lochleibung()) ok = false;
        if (Schraube.As[m.Schr_art] <= m.Asp) ok = false;
        return !ok;
    });

    // The final bolt.
    m.VaRd = bolts::ShearResistance();
    m.Z_Schr = bolts::TensionResistance();
    Masse(m.LB);
    const double lever = bolts::TaLever();

    // Required thickness; the second pass takes the yield strength of the first result.
    m.dperf = 10;
    for (int pass = 0; pass < 2; ++pass) {
        Spannung(m.Material, m.dperf, m.sigma);
        bolts::TaRequiredThickness(lever);
    }

    // The plate: from the bearing thickness on, the first that reaches the required one.
    m.dp = Blech[m.BlechIndex];
    while (!(m.dp >= m.dperf) && m.dp <= 80) {
        m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
        m.dp = Blech[m.BlechIndex];
    }
    if (m.dp > 80) {
        m.BlechIndex = static_cast<int16_t>(m.BlechIndex - 1);
        m.dp = Blech[m.BlechIndex];
        ok = false;
    }

    RaiseBoltWhile([&] { return !Lochleibung() || !ok; });
}

}  // namespace endplate
