// Fillet welds between beam and end plate in the 1.1 kernel: weld lengths, then the welds
// left at 0 designed in steps of 0.2 mm (rounded up to whole millimetres) until shear,
// normal force and moment are carried, and the upper limits 0.7 s, 0.7 t1 and 0.7 t2.
#include <algorithm>
#include <cmath>

#include "endplate/kernel1.h"

namespace endplate {

uint8_t Schweissnaht_V1() {
    UVarSP& m = uvarsp;
    // 1. Lengths, with the deduction v and the room w at each web-flange corner.
    m.l1 = m.e1 - m.t1;
    m.l2 = m.e2 - m.t2;
    if (m.Profil == 2) {
        m.v = 5.0;
        m.w = m.s / 2 + 5;
    } else {
        m.v = (m.Material == 0 && m.Rund == 1) ? 0 : m.r;
        m.w = m.s / 2 + m.r;
    }
    m.lsq = m.l1 + m.l2 - 2 * m.v;
    m.l3 = m.l1 - m.v;
    m.l4 = m.lsq - m.l3;
    m.lf1 = m.b1 / 2 - m.w;
    m.lf2 = m.b2 / 2 - m.w;
    if (!(m.lsq > 0) || !(m.lf1 > 0) || !(m.lf2 > 0)) return 6;

    // 2. Which welds are designed.
    const bool A = m.as == 0;
    const bool F = m.af1 == 0 && m.af2 == 0;
    const double absQ = std::fabs(m.Q), absN = std::fabs(m.N), absM = std::fabs(m.M);

    // 3. Start values.
    const double as0 = std::max(absQ / (2 * m.sigwrd * m.lsq / 10) * 10, 3.0);
    const double af0 = m.h < 300 ? 4.0 : 5.0;
    double as_ = 0, af1_ = 0, af2_ = 0;
    if (A) as_ = as0 - 0.2;
    if (F && !A) af1_ = af0 - 0.2;

    // 4. Loop; the resistances grow with every step, and a section in which they cannot grow
    // far enough ends after kMaxWeldPasses_V1 steps as insufficient.
    bool ok = false;
    for (int pass = 1;; ++pass) {
        if (A) as_ = as_ + 0.2;
        if (F && !A) {
            af1_ = af1_ + 0.2;
            af2_ = af1_ * m.t2 / m.t1;
            af1_ = std::max(af1_, af0);
            af2_ = std::max(af2_, af0);
        }
        if (A && F) {
            af1_ = std::max(as_ * m.t1 / m.s, af0);
            af2_ = std::max(as_ * m.t2 / m.s, af0);
        }
        if (A) m.as = MyInt(as_, 1);
        if (F) {
            m.af1 = MyInt(af1_, 1);
            m.af2 = MyInt(af2_, 1);
        }

        // Shear, web weld only.
        m.AwQ = 2 * m.as * m.lsq / 100;
        m.tauw = std::min(absQ / m.AwQ, m.sigwrd);
        m.sigw = std::sqrt(m.sigwrd * m.sigwrd - m.tauw * m.tauw);
        m.sigwv = std::sqrt(m.sigw * m.sigw + m.tauw * m.tauw);

        // Normal force, web weld first; case 2 when the flange welds take a share.
        bool case2 = true;
        if (m.sigw > 0) {
            m.lsn = absN / (2 * m.as / 10 * m.sigw) * 10;
            if (m.lsn > m.lsq) {
                m.lsn = m.lsq;
            } else {
                case2 = false;
            }
        } else {
            m.lsn = 0;
        }
        m.lsn1 = m.lsn * m.l3 / m.lsq;
        m.lsn2 = m.lsn - m.lsn1;
        m.AwNS = 2 * m.as * m.lsn / 100;
        m.NRdS = m.AwNS * m.sigw;

        // Web lengths left for the moment.
        if (m.sigw > 0) {
            m.lsm1 = m.l3 - m.lsn1;
            m.lsm2 = m.l4 - m.lsn2;
        } else {
            m.lsm1 = m.lsm2 = 0;
        }
        m.l5 = m.lsm1 / 2 + m.lsn1;
        m.l6 = m.lsm2 / 2 + m.lsn2;

        // Share k of the flange welds given to the normal force.
        double k = 0;
        if (case2) {
            const double rest = std::max((absN - m.NRdS) / m.sigwrd * 100, 0.0);
            k = std::min(rest / ((2 * m.lf1 + m.b1) * m.af1 + (2 * m.lf2 + m.b2) * m.af2), 1.0);
            if (absM < 0.0001) k = 1;
        }
        m.lfn1 = k * m.lf1;
        m.lfn2 = k * m.lf2;
        m.lfm1 = m.lf1 - m.lfn1;
        m.lfm2 = m.lf2 - m.lfn2;
        m.bn1 = k * m.b1;
        m.bn2 = k * m.b2;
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

        ok = m.VzRd - absQ > -0.0001 && m.MyRd - absM > -0.0001 && m.NRd - absN > -0.0001;
        // A given web weld short in shear cannot be helped by larger flange welds.
        const bool web_short = !A && m.VzRd - absQ <= -0.0001;
        if (ok || !(A || F) || web_short || pass >= kMaxWeldPasses_V1) break;
    }

    // 5. Upper limits; only the last matching one stands.
    uint8_t result = 0;
    if (!(A && F)) {
        const bool f1 = m.af1 > 0.7 * m.t1, f2 = m.af2 > 0.7 * m.t2;
        if (m.as > 0.7 * m.s) result = 2;
        if (f1) result = 3;
        if (f2) result = 4;
        if (f1 && f2) result = 5;
    }
    // 6. Welds that do not suffice.
    if (!ok) result = 1;
    // 7. The weld of the tension flange.
    if (m.ZugZone == Oben_) m.af = m.af1;
    if (m.ZugZone == Unten) m.af = m.af2;
    return result;
}

}  // namespace endplate
