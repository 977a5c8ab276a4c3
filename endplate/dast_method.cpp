// End-plate check by the DASt method: the plate thickness is chosen from the list, thinnest
// first, checking plate bending at the flange and at the bolt row, prying force, plate shear,
// bolt tension and (both flanges in tension) the tension-shear interaction; a chosen bolt is
// enlarged when no plate up to 80 mm works.
#include "endplate/bolt_values.h"
#include "endplate/calculation.h"

namespace endplate {
void Dast_Nachweis() {
    UVarSP& m = uvarsp;
    m.Inakt = false;
    bool ok = false;
    for (;;) {
        // Bolt pass.
        const double d = Schraube.DN[m.Schr_art];
        m.BlechIndex = 1;
        m.dp = Blech[1];
        Masse(m.LB);
        m.dl = d + m.dd;
        m.Z_Schr = bolts::TensionResistance();
        bool stopped = false;
        do {
            // Plate pass.
            ok = Lochleibung();
            // The shorter lever arm is at least 10 mm.
            if (!bolts::DastPlate(10.0)) ok = false;
            m.VaRd = bolts::ShearResistance();
            if (!bolts::InteractionMet()) ok = false;
            if (!ok) {
                m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
                m.dp = Blech[m.BlechIndex];
                // A thicker plate cannot relieve a bolt that fails without prying.
                if (m.dp > 80 || (m.Zs > m.Z_Schr && m.K == 0)) stopped = true;
            }
        } while (!ok && !stopped);
        if (m.dp > 80) {
            m.dp = 80;
            m.BlechIndex = static_cast<int16_t>(m.BlechIndex - 1);
        }
        if (m.Berechn == Buendig_) {
            m.Fv = bolts::FlushPreload();
            if (Schraube.Fv[m.Schr_art] < m.Fv) ok = false;
        }
        if (ok || !m.Schr_Var || m.Schr_art >= 8) break;
        m.Schr_art = static_cast<uint16_t>(m.Schr_art + 1);
    }
}

}  // namespace endplate
