// The dimensions of a cross-section: field sets by type, the proposals of a new section, the
// field checks and the completeness rules that the section list and the mask of the further
// dimensions of types 7 and 8 apply before a section is accepted.
#include "rc/input/section_dimensions.h"

#include <cmath>

#include "rc/section/sbcom.h"

namespace {

constexpr float kTolerance = 0.00001F;

// Proposals of the new line for the section values 2 to 11 (index 0 unused for 1).
float proposals[12] = {0, 0, 0, 0, 0.1F, 0.1F, 0.05F, 0.2F, 6.0F, 0.0F, 0, 0};

}  // namespace

int SectionFieldSet(int type) {
    static const int kFields[10] = {2, 99, 79, 79, 66, 3, 0, 0, 50, 0};
    if (type < 1 || type > 10) return 0;
    return kFields[type - 1];
}

float& SectionProposal(int k) { return proposals[k]; }

void ClearSectionGeometry(int section, int type) {
    CrossSection& s = sbcom.section(section);
    // 1. Values 2 to 104; the start corner (105 to 107) and the openings keep their contents.
    for (int k = 2; k <= 104; ++k) s.S(k) = 0.0F;

    // 2. The previous section of the same type lends its values.
    if (section > 1 && RoundCode(sbcom.section(section - 1).sectionType()) == type) {
        const CrossSection& before = sbcom.section(section - 1);
        proposals[2] = 0.0F;
        proposals[3] = 0.0F;
        for (int k = 4; k <= 11; ++k) proposals[k] = before.S(k);
        return;
    }
    // 3. Built-in proposals, except for the types whose dimensions are entered elsewhere.
    if (type == 7 || type == 8 || type == 10) return;
    static const float kBuiltIn[6] = {0.1F, 0.1F, 0.05F, 0.2F, 6.0F, 0.0F};
    for (int k = 4; k <= 9; ++k) proposals[k] = kBuiltIn[k - 4];
}

bool DimensionValueAccepted(int group, float shown) {
    if (group == 5) {
        const int corners = static_cast<int>(std::lround(shown));
        return corners >= 6 && corners <= 49;
    }
    if (group == 6) return std::fabs(shown) < 90.0F;
    return shown > 0.0F;
}

bool SectionDataComplete(int section, int mode) {
    CrossSection& s = sbcom.section(section);
    const int type = RoundCode(s.sectionType());
    const float d1 = s.dim(1), d2 = s.dim(2), d3 = s.dim(3), d4 = s.dim(4), d5 = s.dim(5),
                d6 = s.dim(6);
    const float t = kTolerance;
    if (mode == 0) {
        switch (type) {
            case 2:
                return std::fabs(d1) >= t && std::fabs(d2) >= t;
            case 3:
            case 4:
                return d4 > d1 && d3 < d2;
            case 6:
                return std::fabs(d1) >= t && d2 / 2.0F > d1;
            case 9:
                return std::fabs(d2) >= t && d5 != 0.0F && std::fabs(d6) < 360.0F / d5;
            case 1:
            case 5:
                // A strip or circle whose only dimension is still 0 (after a change of type)
                // would give the calculation a section without area.
                return std::fabs(d2) >= t;
            default:
                return true;
        }
    }
    if (type != 7 && type != 8) return true;
    for (int k = 1; k <= 6; ++k)
        if (std::fabs(s.dim(k)) < t) return false;
    if (type == 7) return std::fmin(d1, d2) > d6 && d4 + d5 + t < d3;
    return std::fmin(d1, d2) > 2.0F * d6 && d4 + d5 + t < d3 && d1 / 2.0F > d6 + s.extra1() + t &&
           d2 / 2.0F > d6 + s.extra2() + t;
}
