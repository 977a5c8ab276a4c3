// The restrictions of the case analysis shared by both splice kernels.
#include "endplate/input_limits.h"

namespace endplate::limits {

// Derives each flag on its own from the zones, symmetry and plate options in uvarsp, so several
// can be set at once and those values must be stored before the call.
CaseRestrictions CaseAnalysisRestrictions() {
    const UVarSP& m = uvarsp;
    const bool one_side = m.DruckZone == Unten || m.DruckZone == Oben_;
    CaseRestrictions r;
    r.no_tension_zone = m.ZugZone == Keine;
    r.unsymmetric_both_tension = m.Symmetrie == 0 && m.DruckZone == Keine;
    r.both_ends_one_zone = m.Buendig == 0 && m.Oben == 2 && one_side;
    // With DruckZone at Keine, a projecting plate with Oben 0 or 1 is stopped here, while Oben 2
    // passes.
    r.one_end_no_compression = m.Buendig == 0 && m.Oben != 2 && m.DruckZone == Keine;
    r.reversed_thomsen = m.Berechn == Buendig_ && m.Thoms == 1;
    r.flush_thomsen = m.Buendig == 1 && m.Thoms == 1;
    return r;
}

}  // namespace endplate::limits
