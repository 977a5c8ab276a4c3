// End-plate check by the DASt method: the plate thickness is chosen from the list, thinnest
// first, checking plate bending at the flange and at the bolt row, prying force, plate shear,
// bolt tension and (both flanges in tension) the tension-shear interaction; a chosen bolt is
// enlarged when no plate up to 80 mm works.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "endplate/calculation.h"

namespace endplate {
namespace {

// Plastic moment (kNcm) of a plate strip of width x and thickness t (mm), yield strength f.
double P(double x, double t, double f) { return 1.1 * x * t * t / 4 * f / uvarsp.gm / 1000; }

void ProjectingVariant(bool& ok) {
    UVarSP& m = uvarsp;
    const double d = Schraube.DN[m.Schr_art], d2 = Schraube.d2[m.Schr_art];
    Spannung(m.Material, m.dp, m.sigma);
    if (m.Material == 0) {
        m.c1 = std::max(m.LB.a1 - std::sqrt(2.0) * m.af / 3 - (d2 + m.dp) / 4, 10.0);
        m.c3 = m.LB.e1;
    } else if (m.Material == 1) {
        m.c1 = m.LB.a1 - 0.2 * m.tz - 0.5 * d;
        m.c3 = std::min(m.LB.e1, m.c1);
    }
    m.M1pl = P(m.LB.bp, m.dp, m.sigma);
    m.M2pl = P(m.LB.bp - m.nn * m.dl, m.dp, m.sigma);
    m.Schub = m.LB.bp * m.dp * m.sigma / std::sqrt(3.0) / m.gm / 100;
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
    if (m.M2 > m.M2pl || m.K > m.Schub || m.T / 2 > m.Schub || m.Zs > m.Z_Schr) ok = false;
}

void FlushVariant(bool& ok) {
    UVarSP& m = uvarsp;
    const double d = Schraube.DN[m.Schr_art], d2 = Schraube.d2[m.Schr_art];
    if (m.Material == 0) {
        m.c1 = std::max(m.az - m.tz - (d2 / 4 + m.dp / 2), 10.0);
        m.c3 = d2 / 2 + m.dp;
    } else if (m.Material == 1) {
        m.c1 = m.az - 0.5 * m.tz - 0.7 * m.tz - 0.5 * d;
        m.c3 = m.az - m.tz / 2;
    }
    Spannung(m.Material, m.tz, m.sigmat);
    Spannung(m.Material, m.dp, m.sigma);
    m.M3pl = P(m.LB.bp, m.dp, m.sigma);
    // The flange's plastic moment, reduced by the normal stress of the flange force.
    const double used = (m.T / (m.bz * m.tz)) / m.sigmat * m.gm * 100;
    m.M1pl = std::max(P(m.bz, m.tz, m.sigmat) * (1 - used * used), 0.0);
    m.Mpl_ = m.M1pl;
    m.Flansch = true;
    if (m.M3pl < m.Mpl_) {
        m.Mpl_ = m.M3pl;
        m.Flansch = false;
    }
    m.M2pl = P(m.LB.bp - m.nn * m.dl, m.dp, m.sigma);
    m.Schub = m.LB.bp * m.dp * m.sigma / std::sqrt(3.0) / m.gm / 100;
    m.K = ((m.T * m.c1 / 10 - m.Mpl_) / m.c3) * 10;
    if (m.K < 0) {
        m.K = 0;
        m.M1 = (m.c1 / 10) * m.T;
        m.M3 = m.M1;
    } else {
        m.M1 = m.Mpl_;
        m.M3 = m.Mpl_;
    }
    m.M2 = m.K * m.c3 / 10;
    m.FQ = m.T;
    m.Zs = (m.T + m.K) / m.nn;
    if (m.M2 > m.M2pl || m.K > m.Schub || m.T > m.Schub || m.Zs > m.Z_Schr) ok = false;
}

}  // namespace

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
        m.Z_Schr = Schraube.As[m.Schr_art] / 100 * 100 / m.gm / 1.25;
        bool stopped = false;
        do {
            // Plate pass.
            ok = Lochleibung();
            if (m.Berechn == Ueber) {
                ProjectingVariant(ok);
            } else {
                FlushVariant(ok);
            }
            m.VaRd = d * d * std::numbers::pi / 4 / 100 * 0.55 * 100 / m.gm;
            if (m.DruckZone == Keine) {
                m.Inakt = false;
                const double V = std::fabs(m.Q) / m.nq;
                const double zt = m.Zs / m.Z_Schr, vt = V / m.VaRd;
                if (zt >= 0.25 && vt >= 0.25) {
                    m.Inakt = true;
                    if (zt * zt + vt * vt > 1) ok = false;
                }
            }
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
            m.hss = m.h - m.tD / 2 - m.az;
            m.Fv = (std::fabs(m.M) * 100 / (m.hss / 10) + m.N / 2) / m.gf / m.alpha;
            if (Schraube.Fv[m.Schr_art] < m.Fv) ok = false;
        }
        if (ok || !m.Schr_Var || m.Schr_art >= 8) break;
        m.Schr_art = static_cast<uint16_t>(m.Schr_art + 1);
    }
}

}  // namespace endplate
