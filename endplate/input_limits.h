// The limits of the input and the restrictions of the case analysis that both splice kernels
// test alike; each kernel reports a finding in its own way (an error number, a key flag or a
// calculation message).
#pragma once

#include "endplate/model.h"

namespace endplate::limits {

// Least throat thicknesses (mm): the web welds, and the flange welds by the section height.
inline constexpr double kLeastWebWeld = 3.0;
inline double LeastFlangeWeld(double section_height) { return section_height < 300 ? 4.0 : 5.0; }

// Values out of their range.
inline bool HoleClearanceOutOfRange(double dd) { return dd < 0 || dd > 2.0; }
inline bool LoadFactorOutOfRange(uint16_t nachweis, double la) {
    return nachweis == 2 && (la < 1.0 || la > 1.25);  // plastic-plastic only
}
inline bool PartialFactorOutOfRange(double gm) { return gm < 1.0; }
inline bool LoadRatioOutOfRange(double u) { return u < 0; }

// The restrictions of the case analysis that stop an end-plate splice.
struct CaseRestrictions {
    bool no_tension_zone = false;           // no flange in tension
    bool unsymmetric_both_tension = false;  // both flanges in tension on an unsymmetric section
    bool both_ends_one_zone = false;        // plate projecting at both ends, one tension zone
    bool one_end_no_compression = false;    // plate projecting at one end, no compression zone
    bool reversed_thomsen = false;          // Thomsen/Agerskov with a flush tension side
    bool flush_thomsen = false;             // Thomsen/Agerskov with a flush plate
};
CaseRestrictions CaseAnalysisRestrictions();

// The two bolt rows between the flanges closer than 2.2 hole diameters.
inline bool RowsTooClose() { return 2.2 * uvarsp.dl > uvarsp.LB.e3; }

}  // namespace endplate::limits
