// Fillet welds between beam and end plate in the 1.1 kernel: its rule for the weld lengths,
// the shared design loop with its own stop rule, and the upper limits 0.7 s, 0.7 t1, 0.7 t2.
#include "endplate/input_limits.h"
#include "endplate/kernel1/kernel1.h"
#include "endplate/weld_design.h"

namespace endplate {

uint8_t Schweissnaht_V1() {
    UVarSP& m = uvarsp;
    // 1. Lengths, with the set-back v and the room w at each web-flange corner: 5 mm for a
    // plate girder, else the root radius (none for St 37 with the radius welded through).
    const bool girder = m.Profil == 2;
    const double v = girder ? 5.0 : ((m.Material == 0 && m.Rund == 1) ? 0 : m.r);
    const double w = girder ? m.s / 2 + 5 : m.s / 2 + m.r;
    if (!welds::Lengths(v, w)) return 6;

    // 2.-4. The welds left at 0 designed; the loop goes on while anything is designed.
    const welds::Outcome outcome =
        welds::Design({limits::kLeastWebWeld, limits::LeastFlangeWeld(m.h),
                       welds::Stop::WhileDesigned, kMaxWeldPasses_V1});

    // 5. Upper limits of given welds, when not both kinds were designed; only the last
    // matching one stands.
    uint8_t result = 0;
    const double web_max = 0.7 * m.s, flange1_max = 0.7 * m.t1, flange2_max = 0.7 * m.t2;
    if (!(outcome.web_designed && outcome.flanges_designed)) {
        const bool f1 = m.af1 > flange1_max, f2 = m.af2 > flange2_max;
        if (m.as > web_max) result = 2;
        if (f1) result = 3;
        if (f2) result = 4;
        if (f1 && f2) result = 5;
    }
    // 6. Welds that do not suffice, and designed welds thicker than 0.7 of the part they join:
    // such a weld does not meet the check, whatever it carries.
    if (!outcome.carried || welds::DesignedAboveLimit(outcome, web_max, flange1_max, flange2_max))
        result = 1;
    return result;
}

}  // namespace endplate
