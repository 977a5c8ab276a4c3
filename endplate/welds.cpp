// Fillet welds of the splice: the least and greatest throat thicknesses, the weld lengths,
// and the check in the fully plastic state, designing the thicknesses left at 0 by raising
// them in steps of 0.2 mm until shear, normal force and moment are carried (the loop itself
// is the one both kernels share).
#include <algorithm>
#include <cmath>

#include "endplate/calculation.h"
#include "endplate/input_limits.h"
#include "endplate/weld_design.h"

namespace endplate {

void Calc_amin_amax() {
    UVarSP& m = uvarsp;
    m.asmin = limits::kLeastWebWeld;
    m.af1min = m.af2min = limits::LeastFlangeWeld(m.Pr.h);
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
    // Without a root radius the welds stop 5 mm short of each corner; with one they stop at
    // its end, unless St 37 with the radius welded round lets the web weld run through.
    if (m.r == 0) return welds::Lengths(5, m.s / 2 + 5) ? 0 : 1;
    const double v = (m.Material == 0 && m.Rund == 1) ? 0 : m.r;
    return welds::Lengths(v, m.s / 2 + m.r) ? 0 : 1;
}

void Schweissnaht() {
    UVarSP& m = uvarsp;
    m.as_designed = m.af_designed = false;
    if (Calc_NahtLaengen() == 1) return;
    const welds::Outcome outcome =
        welds::Design({m.asmin, m.af1min, welds::Stop::WhileAWeldHelps, kMaxWeldPasses});
    m.as_designed = outcome.web_designed;
    m.af_designed = outcome.flanges_designed;
}

}  // namespace endplate
