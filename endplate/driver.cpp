// The calculation driver: welds first, then for an end plate the bolt choice and the plate
// check of the chosen method; the evaluation compares every acting value with its
// resistance (tolerance 0.0001) and builds the failure bit mask.
#include <cmath>

#include "endplate/calculation.h"
#include "endplate/weld_design.h"

namespace endplate {

int16_t Rechnen() {
    UVarSP& m = uvarsp;
    if (m.Schr_art == 0) m.Schr_art = 1;
    Schweissnaht();
    if (m.Platte_Naht == Platte) {
        m.dp = 0;
        TensionFlangeForce();
        Schr_Nachweis();
        if (m.Thoms == 0) {
            Dast_Nachweis();
        } else if (m.Thoms == 1 && m.Berechn == Ueber) {
            TA_Nachweis();
        }
    }
    return EvaluateChecks();
}

int16_t EvaluateChecks() {
    UVarSP& m = uvarsp;
    const double tol = 0.0001;
    int16_t mask = 0;
    // A designed weld thicker than 0.7 of the thinner part it joins (with the plate the
    // calculation chose) is no weld that meets the check, whatever it carries.
    Calc_amin_amax();
    welds::Outcome designed;
    designed.web_designed = m.as_designed;
    designed.flanges_designed = m.af_designed;
    if (std::fabs(m.Q) > m.VzRd + tol || std::fabs(m.N) > m.NRd + tol ||
        std::fabs(m.M) > m.MyRd + tol ||
        welds::DesignedAboveLimit(designed, m.asmaxDin, m.af1maxDin, m.af2maxDin))
        mask |= 32;
    if (m.Platte_Naht == Platte) {
        const double V = m.nq != 0 ? std::fabs(m.Q / m.nq) : 0;
        const int k = m.Schr_art;
        if (V > m.VaRd + tol) mask |= 1;
        if (Schraube.Fv[k] + tol < m.Fv) mask |= 2;
        if (m.Z_Schr + tol < m.Zs) mask |= 4;
        if (m.Inakt) {
            const double zt = m.Zs / m.Z_Schr, vt = V / m.VaRd;
            if (zt * zt + vt * vt > 1.00001) mask |= 16;
        }
        if (V > m.VlRd + tol) mask |= 8;
        if (m.Thoms == 0 && m.Berechn == Buendig_) {
            if (m.M1pl + tol < m.M1) mask |= 64;
            if (m.M2pl + tol < m.M2 || m.M3pl + tol < m.M3 || m.Schub + tol < m.FQ ||
                m.Schub + tol < m.K)
                mask |= 128;
        } else if (m.Thoms == 0 && m.Berechn == Ueber) {
            if (m.M1pl + tol < m.M1 || m.M2pl + tol < m.M2 || m.Schub + tol < m.FQ ||
                m.Schub + tol < m.K)
                mask |= 128;
        } else if (m.Thoms == 1) {
            if (m.dp + tol < m.dperf) mask |= 128;
        }
    }
    m.Nachweis_Schraube_Abscheren = !(mask & 1);
    m.Nachweis_Schraube_Gebrauch = !(mask & 2);
    m.Nachweis_Schraube_Zug = !(mask & 4);
    m.Nachweis_Platte_Lochleibung = !(mask & 8);
    m.Nachweis_Schraube_Inakt = !(mask & 16);
    m.Nachweis_Naht = !(mask & 32);
    m.Nachweis_TraegerFlansch = !(mask & 64);
    m.Nachweis_Platte_Spannung = !(mask & 128);
    m.Nachweis_Gesamt = mask == 0;
    return mask;
}

}  // namespace endplate
