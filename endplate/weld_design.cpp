// The shared fillet-weld design of the splice kernels.
#include "endplate/weld_design.h"

#include <algorithm>
#include <cmath>

namespace endplate::welds {

bool Lengths(double v, double w) {
    UVarSP& m = uvarsp;
    m.v = v;
    m.w = w;
    m.l1 = m.e1 - m.t1;
    m.l2 = m.e2 - m.t2;
    m.lsq = m.l1 + m.l2 - 2 * m.v;
    m.l3 = m.l1 - m.v;
    m.l4 = m.lsq - m.l3;
    m.lf1 = m.b1 / 2 - m.w;
    m.lf2 = m.b2 / 2 - m.w;
    // Comparisons with NaN are false, so a NaN length is refused as well.
    return m.lsq > 0 && m.lf1 > 0 && m.lf2 > 0;
}

namespace {

// Shear, normal force and moment resistances of the current thicknesses.
void Resistances() {
    UVarSP& m = uvarsp;
    const double absQ = std::fabs(m.Q), absN = std::fabs(m.N), absM = std::fabs(m.M);

    // Shear in the web welds.
    m.AwQ = 2 * m.as * m.lsq / 100;
    m.tauw = std::min(absQ / m.AwQ, m.sigwrd);
    // The stress left beside the shear: sigwrd 20 and tauw 12 leave 16. With tauw at its cap
    // nothing is left, and the web gives no share to normal force or moment.
    m.sigw = std::sqrt(m.sigwrd * m.sigwrd - m.tauw * m.tauw);
    m.sigwv = std::sqrt(m.sigw * m.sigw + m.tauw * m.tauw);

    // Normal force: the web welds first, the flanges share what they cannot carry.
    bool shared = true;
    if (m.sigw > 0) {
        // Web length used up by the normal force: absN 160, as 5 and sigw 16 give 160 / 16 * 10 =
        // 100. Beyond lsq it is cut to lsq and the flanges take the rest.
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
    // The normal force takes the inner part of each web length, so the moment part lies outside it
    // and its lever reaches to its middle.
    m.l5 = m.lsm1 / 2 + m.lsn1;
    m.l6 = m.lsm2 / 2 + m.lsn2;

    // Share of the flange welds given to the normal force.
    double psi = 0;
    if (shared) {
        const double denom = (2 * m.lf1 + m.b1) * m.af1 + (2 * m.lf2 + m.b2) * m.af2;
        const double rest = std::max(0.0, (absN - m.NRdS) / m.sigwrd * 100);
        // A rest of 500 on a denom of 2000 gives psi 0.25; the cap at 1 keeps the moment lengths
        // from turning negative, and a denom of 0 is never divided by.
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

    // Weld lengths times levers times throat: two web lines on each side, and for each flange two
    // inner welds at l1 or l2 and the outer one at e1 or e2.
    m.WplwS = (2 * m.l5 * m.lsm1 + 2 * m.l6 * m.lsm2) * m.as / 1000;
    m.WplwF =
        ((2 * m.l1 * m.lfm1 + m.e1 * m.bm1) * m.af1 + (2 * m.l2 * m.lfm2 + m.e2 * m.bm2) * m.af2) /
        1000;
    m.VzRd = m.tauw * m.AwQ;
    m.AwNF = ((2 * m.lfn1 + m.bn1) * m.af1 + (2 * m.lfn2 + m.bn2) * m.af2) / 100;
    m.NRdF = m.AwNF * m.sigwrd;
    m.NRd = m.NRdS + m.NRdF;
    m.MyRdS = m.WplwS * m.sigw / 100;
    m.MyRdF = m.WplwF * m.sigwrd / 100;
    m.MyRd = m.MyRdS + m.MyRdF;
}

}  // namespace

Outcome Design(const Rule& rule) {
    UVarSP& m = uvarsp;
    Outcome out;
    const bool web = m.as == 0;
    // Both flange welds must be 0 to be designed; if just one is given, both stay as they are.
    // These flags are taken before the loop, which overwrites the zeros.
    const bool flanges = m.af1 == 0 && m.af2 == 0;
    out.web_designed = web;
    out.flanges_designed = flanges;
    const double absQ = std::fabs(m.Q), absN = std::fabs(m.N), absM = std::fabs(m.M);

    // Start values: the web weld that carries the shear alone, the least flange weld.
    const double aq = std::max(absQ / (m.sigwrd * 2 * m.lsq / 10) * 10, rule.web_least);
    // One step low, since each pass adds 0.2 before its trial; the first pass thus tries aq
    // itself.
    double a_s = web ? aq - 0.2 : 0;
    double a_1 = (flanges && !web) ? rule.flange_least - 0.2 : 0;
    double a_2 = 0;

    for (int pass = 1;; ++pass) {
        if (web) a_s = a_s + 0.2;
        if (flanges && !web) {
            a_1 = a_1 + 0.2;
            // The second flange weld follows the thickness ratio: a_1 3, t1 10 and t2 15 give 4.5.
            a_2 = a_1 * m.t2 / m.t1;
            a_1 = std::max(a_1, rule.flange_least);
            a_2 = std::max(a_2, rule.flange_least);
        }
        // With the web designed too, its weld leads and the flange welds scale with flange to web
        // thickness: a_s 4, t1 10 and s 8 give 5.
        if (flanges && web) {
            a_1 = std::max(a_s * m.t1 / m.s, rule.flange_least);
            a_2 = std::max(a_s * m.t2 / m.s, rule.flange_least);
        }
        // Only the model gets the rounded value; a_s stays unrounded so that the 0.2 steps add up
        // instead of each starting from a whole millimetre.
        if (web) m.as = MyInt(a_s, 1);
        if (flanges) {
            m.af1 = MyInt(a_1, 1);
            m.af2 = MyInt(a_2, 1);
        }
        Resistances();

        // Below the cap VzRd is absQ divided and multiplied by the same area, so the tolerance
        // keeps rounding errors from failing it.
        const bool okV = m.VzRd - absQ > -0.0001;
        const bool okM = m.MyRd - absM > -0.0001;
        const bool okN = m.NRd - absN > -0.0001;
        out.carried = okV && okM && okN;
        bool again = false;
        if (rule.stop == Stop::WhileAWeldHelps) {
            again = (web || flanges) && !out.carried &&
                    ((!okN && ((web && m.lsn > 0) || flanges)) || (!okV && web) ||
                     (!okM && ((web && m.lsm1 + m.lsm2 > 0) || flanges)));
        } else {
            const bool web_short = !web && m.VzRd - absQ <= -0.0001;
            again = !out.carried && (web || flanges) && !web_short;
        }
        // Tested after the pass, so the resistances are computed once even when every weld is
        // given.
        if (!again || pass >= rule.max_passes) break;
    }
    if (m.ZugZone == Oben_) m.af = m.af1;
    if (m.ZugZone == Unten) m.af = m.af2;
    return out;
}

bool DesignedAboveLimit(const Outcome& outcome, double web_max, double flange1_max,
                        double flange2_max) {
    const UVarSP& m = uvarsp;
    // Given welds are not judged here, and a weld equal to its limit passes: at a limit of 7 a
    // designed 7 is accepted, 8 is not.
    return (outcome.web_designed && m.as > web_max) ||
           (outcome.flanges_designed && (m.af1 > flange1_max || m.af2 > flange2_max));
}

}  // namespace endplate::welds
