// Preparation and input checks: `First` derives section, load and pattern values from the
// raw input; `Check` runs it again and records every finding under its number.
#include <cmath>

#include "endplate/calculation.h"
#include "endplate/input_limits.h"
#include "endplate/section_table.h"

namespace endplate {

// Fills the shared block uvarsp from the raw input and then judges it. First sets the bolt and
// hole data, reads a Norm section from PROFIL.TXT and calls SectionCopies and LoadValues;
// TensionFlangeForce has to come after both, since it needs h, t1, t2, M and N. Check calls First
// before it fills ErrorField, so its conditions test derived values as well as input. It returns 0
// when no entry is an error, 1 for errors in ErrorField and 2 when First returns 1.
void SectionCopies() {
    UVarSP& m = uvarsp;
    m.h = m.Pr.h;
    m.b1 = m.Pr.b1;
    m.b2 = m.Pr.b2;
    m.t1 = m.Pr.t1;
    m.t2 = m.Pr.t2;
    m.s = m.Pr.s;
    m.r = m.Pr.r;
    m.c = m.Pr.r + m.Pr.t1;
    m.hs = m.Pr.h - m.Pr.t1 - m.Pr.t2;
    m.Pr.hs = m.hs;
    m.Pr.c = m.c;
}

void LoadValues() {
    UVarSP& m = uvarsp;
    if (m.Nachweis != 2) m.la = 1;
    // With u and la at 1 this gives 1.425, the mean of 1.35 and 1.5. A u of -1 would divide by
    // zero, so gf then keeps its previous value.
    if (m.u + 1 != 0) m.gf = (1.35 * m.u + 1.5) * m.la / (m.u + 1);
    m.M = m.Myd * m.la;
    m.Q = m.Vzd * m.la;
    m.N = m.Nd * m.la;
    if (m.Material == 0) m.sigwrd = 0.95 / m.gm * 24;
    if (m.Material == 1) m.sigwrd = 0.8 / m.gm * 36;
}

void TensionFlangeForce() {
    UVarSP& m = uvarsp;
    // Lever arm between the middles of the flanges. With h 300 and both flanges 10 it is 290, so M
    // 29 without N gives T 100; the sign of M has no effect.
    const double z = m.h - m.t1 / 2 - m.t2 / 2;
    if (z > 0) m.T = m.N / 2 + std::fabs(m.M * 1000) / z;
}

int16_t First() {
    UVarSP& m = uvarsp;
    const uint16_t kept = m.Schr_art;
    if (m.Platte_Naht == Platte) {
        // 0 leaves the bolt size open. Size 1 takes its place so that the table lookup and Masse
        // have a valid index, and Schr_Var records this.
        if (m.Schr_art == 0) {
            m.Schr_art = 1;
            m.Schr_Var = true;
        } else {
            m.Schr_Var = false;
        }
        // A bolt size outside the table has no hole or pattern; entry 21 reports it.
        if (m.Schr_art <= 8) m.dl = Schraube.DN[m.Schr_art] + m.dd;
        m.nn = static_cast<int16_t>(2 * m.Reihe + 2);
        if (m.Schr_art <= 8) Masse(m.LB);
        m.dp = 0;
    }
    if (m.Profil == Norm) {
        uint8_t r = ProfilWerte(m.ExeDir + "PROFIL.TXT", m.Pr);
        if (r != 0) return r;
    }
    if (m.Pr.r == 0 || m.Material == 1) m.Rund = 0;
    SectionCopies();
    LoadValues();
    m.Symmetrie = (m.Pr.b1 == m.Pr.b2 && m.Pr.t1 == m.Pr.t2) ? 1 : 0;
    if (m.Symmetrie == 1) {
        m.e1 = m.h / 2;
        m.e2 = m.h - m.e1;
    }
    if (m.Profil == Sonder || m.Profil == Blechtraeger) Widerstandsmoment();
    if (m.Platte_Naht == Platte) Fallunterscheidung();
    // Tension-flange force; a lever arm that is not positive is reported by the checks.
    TensionFlangeForce();
    m.Schr_art = kept;
    Calc_amin_amax();
    return 0;
}

int16_t Check() {
    UVarSP& m = uvarsp;
    auto& ef = m.ErrorField;
    const double kept_dp = m.dp;
    const int16_t first = First();
    if (first == 1) return 2;
    if (first == 2) {
        ef[29] = 1;
        return 1;
    }
    // First clears dp for a plate, so the entered value is put back before the limits are
    // calculated again.
    m.dp = kept_dp;
    Calc_amin_amax();
    ef.fill(0);

    const bool plate = m.Platte_Naht == Platte;
    const bool welded = m.Platte_Naht == Naht;
    const bool built = m.Profil == Sonder || m.Profil == Blechtraeger;
    const TProfil& p = m.Pr;
    // Writes only when the condition holds and never clears an entry. A later call replaces an
    // earlier one, so for 23 to 25 the hint value 100 is set first and an error of 1 wins.
    auto set = [&](int no, bool condition, uint8_t value = 1) {
        if (condition) ef[no] = value;
    };
    set(1, plate && m.Thoms > 1);
    set(2, plate && m.Buendig > 1);
    set(3, m.Nachweis > 2);
    set(4, m.Material > 1);
    set(5, limits::PartialFactorOutOfRange(m.gm));
    set(6, plate && m.Oben > 2);
    set(7, plate && m.Reihe > 1);
    set(11, plate && limits::LoadRatioOutOfRange(m.u));
    set(12, limits::LoadFactorOutOfRange(m.Nachweis, m.la));
    set(13, m.Profil > 2);
    set(14, built && (p.b1 <= 0 || (p.b1 - p.s) / 2 < p.r));
    set(15, built && p.t1 <= 0);
    set(16, built && p.r < 0);
    set(17, built && (p.s <= 0 || p.s > p.b1 || p.s > p.b2));
    set(18, built && p.t2 <= 0);
    set(19, built && (p.b2 <= 0 || (p.b2 - p.s) / 2 < p.r));
    set(20, built && (p.h <= 0 || p.t1 + p.t2 > p.h));
    set(21, plate && m.Schr_art > 8);
    set(22, plate && limits::HoleClearanceOutOfRange(m.dd));
    set(23, (m.as != 0 && m.as < m.asminDin) || m.as > m.asmaxDin, 100);
    set(23, m.as != 0 && m.as < m.asmin);
    set(24, (m.af1 != 0 && m.af1 < m.af1minDin) || m.af1 > m.af1maxDin, 100);
    set(24, m.af1 != 0 && m.af1 < m.af1min);
    set(25, (m.af2 != 0 && m.af2 < m.af2minDin) || m.af2 > m.af2maxDin, 100);
    set(25, m.af2 != 0 && m.af2 < m.af2min);
    set(24, m.af1 != 0 && m.af2 == 0);
    set(25, m.af2 != 0 && m.af1 == 0);
    set(24, m.Symmetrie == 1 && m.af1 != m.af2);
    set(26, m.r > 0 && m.Material == 0 && m.Rund > 1);
    set(27, m.Platte_Naht > 1);
    set(28, welded && m.dp < 0);
    set(29, m.Profil == Norm && ProfilWerte(m.ExeDir + "PROFIL.TXT", m.Pr) != 0);
    if (plate) {
        const limits::CaseRestrictions r = limits::CaseAnalysisRestrictions();
        set(40, r.no_tension_zone);
        set(41, r.unsymmetric_both_tension);
        set(42, r.both_ends_one_zone);
        set(43, r.one_end_no_compression);
        set(44, r.reversed_thomsen);
        set(45, r.flush_thomsen);
        set(46, limits::RowsTooClose());
        set(47, Calc_NahtLaengen() != 0);
        set(50, built && m.Iy != 0 && m.Iys / m.Iy > 0.24, 100);
    }
    if (welded) {
        set(40, m.Myd + m.Nd + m.Vzd == 0);
        set(47, Calc_NahtLaengen() != 0);
    }
    // Only the value 1 fails the check; entries holding the hint value 100 still give a return of
    // 0.
    for (int i = 1; i <= 60; ++i)
        if (ef[i] == 1) return 1;
    return 0;
}

}  // namespace endplate
