// End-plate check by the Thomsen/Agerskov method for a plate projecting beyond the tension
// flange: bolts sized for the flange force raised by half for prying, the required plate
// thickness in closed form, the first plate of the list that reaches it.
#include <cmath>
#include <numbers>

#include "endplate/calculation.h"
#include "endplate/raise_bolt.h"

namespace endplate {

void TA_Nachweis() {
    UVarSP& m = uvarsp;
    m.Inakt = false;
    const double nz = 4 * m.Reihe + 4;
    m.Zs = 1.5 * m.T / nz;
    m.Asp = 1.5 * m.T / nz / 100 * 1.25 * m.gm * 100;

    auto shank = [&] {
        const double d = Schraube.DN[m.Schr_art];
        m.VaRd = d * d * std::numbers::pi / 4 / 100 * 0.55 * 100 / m.gm;
    };
    auto tension = [&] { m.Z_Schr = Schraube.As[m.Schr_art] / 100 * 100 / m.gm / 1.25; };

    bool ok = true;
    RaiseBoltWhile([&] {
        ok = true;
        shank();
        if (m.DruckZone == Keine) {
            m.Inakt = false;
            tension();
            const double V = std::fabs(m.Q) / m.nq;
            const double zt = m.Zs / m.Z_Schr, vt = V / m.VaRd;
            if (zt >= 0.25 && vt >= 0.25) {
                m.Inakt = true;
                if (zt * zt + vt * vt > 1) ok = false;
            }
        }
        m.BlechIndex = 1;
        if (!Lochleibung()) ok = false;
        if (Schraube.As[m.Schr_art] <= m.Asp) ok = false;
        return !ok;
    });

    // The final bolt.
    shank();
    tension();
    Masse(m.LB);
    const double d = Schraube.DN[m.Schr_art];
    const double lever = (m.LB.a1 + m.LB.a2) / 2 - 0.7 * m.tz - 0.5 * d;

    // Required thickness; the second pass takes the yield strength of the first result.
    m.dperf = 10;
    for (int pass = 0; pass < 2; ++pass) {
        Spannung(m.Material, m.dperf, m.sigma);
        m.dpo = std::sqrt(m.T * lever * m.gm / m.sigma / m.LB.bp) * 10;
        m.hilf = (m.dpo / lever) * (m.dpo / lever) * 0.375;
        m.dperf = std::sqrt(std::sqrt(m.hilf * m.hilf + 1) + m.hilf) * m.dpo;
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
