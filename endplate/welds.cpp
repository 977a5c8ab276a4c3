// Fillet welds of the splice: the least and greatest throat thicknesses, the weld lengths,
// and the check in the fully plastic state, designing the thicknesses left at 0 by raising
// them in steps of 0.2 mm until shear, normal force and moment are carried.
#include <algorithm>
#include <cmath>

#include "endplate/calculation.h"

namespace endplate {

void Calc_amin_amax() {
    UVarSP& m = uvarsp;
    m.asmin = 3;
    m.af1min = m.af2min = m.Pr.h < 300 ? 4 : 5;
    auto limits = [&](double part, double& lo, double& hi) {
        double thick = m.dp > 0 ? std::max(part, m.dp) : part;
        double thin = m.dp > 0 ? std::min(part, m.dp) : part;
        lo = std::max(std::sqrt(thick) - 0.5, 2.0);
        if (thick >= 30) lo = std::max(lo, 5.0);
        hi = 0.7 * thin;
    };
    limits(m.Pr.s, m.asminDin, m.asmaxDin);
    limits(m.Pr.t1, m.af1minDin, m.af1maxDin);
    limits(m.Pr.t2, m.af2minDin, m.af2maxDin);
}

uint16_t Calc_NahtLaengen() {
    UVarSP& m = uvarsp;
    Widerstandsmoment();
    m.l1 = m.e1 - m.t1;
    m.l2 = m.e2 - m.t2;
    if (m.r == 0) {
        m.v = 5;
        m.w = m.s / 2 + 5;
    } else {
        m.w = m.s / 2 + m.r;
        m.v = (m.Material == 0 && m.Rund == 1) ? 0 : m.r;
    }
    m.lsq = m.l1 + m.l2 - 2 * m.v;
    m.l3 = m.l1 - m.v;
    m.l4 = m.lsq - m.l3;
    m.lf1 = m.b1 / 2 - m.w;
    m.lf2 = m.b2 / 2 - m.w;
    return (m.lsq <= 0 || m.lf1 <= 0 || m.lf2 <= 0) ? 1 : 0;
}

void Schweissnaht() {
    UVarSP& m = uvarsp;
    if (Calc_NahtLaengen() == 1) return;
    const bool web = m.as == 0;
    const bool flanges = m.af1 == 0 && m.af2 == 0;
    const double absQ = std::fabs(m.Q), absN = std::fabs(m.N), absM = std::fabs(m.M);

    double aq = absQ / (m.sigwrd * 2 * m.lsq / 10) * 10;
    aq = std::max(aq, m.asmin);
    double a_s = web ? aq - 0.2 : 0;
    double a_1 = (flanges && !web) ? m.af1min - 0.2 : 0;
    double a_2 = 0;

    // The resistances grow with the trial thickness; a section in which they cannot grow ends
    // after kMaxWeldPasses passes and the evaluation reports the welds as not met.
    for (int pass = 1;; ++pass) {
        if (web) a_s = a_s + 0.2;
        if (flanges && !web) {
            a_1 = a_1 + 0.2;
            a_2 = a_1 * m.t2 / m.t1;
            a_1 = std::max(a_1, m.af1min);
            a_2 = std::max(a_2, m.af1min);
        }
        if (flanges && web) {
            a_1 = std::max(a_s * m.t1 / m.s, m.af1min);
            a_2 = std::max(a_s * m.t2 / m.s, m.af1min);
        }
        if (web) m.as = MyInt(a_s, 1);
        if (flanges) {
            m.af1 = MyInt(a_1, 1);
            m.af2 = MyInt(a_2, 1);
        }

        // Shear in the web welds.
        m.AwQ = 2 * m.as * m.lsq / 100;
        m.tauw = std::min(absQ / m.AwQ, m.sigwrd);
        m.sigw = std::sqrt(m.sigwrd * m.sigwrd - m.tauw * m.tauw);
        m.sigwv = std::sqrt(m.sigw * m.sigw + m.tauw * m.tauw);

        // Normal force: the web welds first, the flanges share what they cannot carry.
        bool shared = true;
        if (m.sigw > 0) {
            m.lsn = absN / (2 * m.as / 10 * m.sigw) * 10;
            if (m.lsn > m.lsq) {
                m.lsn = m.lsq;
            } else {
                shared = false;
            }
        } else {
            m.lsn = 0;
        }
        m.lsn1 = m.lsn * m.l3 / m.lsq;
        m.lsn2 = m.lsn - m.lsn1;
        m.AwNS = 2 * m.as * m.lsn / 100;
        m.NRdS = m.AwNS * m.sigw;

        // Moment parts of the web welds.
        if (m.sigw > 0) {
            m.lsm1 = m.l3 - m.lsn1;
            m.lsm2 = m.l4 - m.lsn2;
        } else {
            m.lsm1 = m.lsm2 = 0;
        }
        m.l5 = m.lsm1 / 2 + m.lsn1;
        m.l6 = m.lsm2 / 2 + m.lsn2;

        // Share of the flange welds given to the normal force.
        double psi = 0;
        if (shared) {
            double denom = (2 * m.lf1 + m.b1) * m.af1 + (2 * m.lf2 + m.b2) * m.af2;
            double rest = std::max(0.0, (absN - m.NRdS) / m.sigwrd * 100);
            psi = denom > 0 ? std::min(rest / denom, 1.0) : 1.0;
            if (absM < 0.0001) psi = 1;
        }
        m.lfn1 = psi * m.lf1;
        m.lfn2 = psi * m.lf2;
        m.lfm1 = m.lf1 - m.lfn1;
        m.lfm2 = m.lf2 - m.lfn2;
        m.bn1 = psi * m.b1;
        m.bn2 = psi * m.b2;
        m.bm1 = m.b1 - m.bn1;
        m.bm2 = m.b2 - m.bn2;

        m.WplwS = (2 * m.l5 * m.lsm1 + 2 * m.l6 * m.lsm2) * m.as / 1000;
        m.WplwF = ((2 * m.l1 * m.lfm1 + m.e1 * m.bm1) * m.af1 +
                   (2 * m.l2 * m.lfm2 + m.e2 * m.bm2) * m.af2) /
                  1000;
        m.VzRd = m.tauw * m.AwQ;
        m.AwNF = ((2 * m.lfn1 + m.bn1) * m.af1 + (2 * m.lfn2 + m.bn2) * m.af2) / 100;
        m.NRdF = m.AwNF * m.sigwrd;
        m.NRd = m.NRdS + m.NRdF;
        m.MyRdS = m.WplwS * m.sigw / 100;
        m.MyRdF = m.WplwF * m.sigwrd / 100;
        m.MyRd = m.MyRdS + m.MyRdF;

        const bool okV = m.VzRd - absQ > -0.0001;
        const bool okM = m.MyRd - absM > -0.0001;
        const bool okN = m.NRd - absN > -0.0001;
        const bool again = (web || flanges) && !(okV && okM && okN) &&
                           ((!okN && ((web && m.lsn > 0) || flanges)) || (!okV && web) ||
                            (!okM && ((web && m.lsm1 + m.lsm2 > 0) || flanges)));
        if (!again || pass >= kMaxWeldPasses) break;
    }
    if (m.ZugZone == Oben_) m.af = m.af1;
    if (m.ZugZone == Unten) m.af = m.af2;
}

}  // namespace endplate
