// The size of a section's point list as the calculation builds it from the work file: the main
// shape's points, and for each opening that counts a bridge point back to the first point and
// the opening's contour with its closing point. A circle becomes 36 points.
#include "rc/input/box_sections.h"
#include "rc/input/section_masks.h"
#include "rc/section/sbcom.h"

namespace rc_input {

int CalculationPointCount(int section) {
    constexpr int kCircle = 36;
    CrossSection& s = sbcom.section(section);
    int count = 0;
    switch (RoundCode(s.sectionType())) {
        case 1:
        case 2:
            count = 4;
            break;
        case 3:
        case 4:
            count = 8;
            break;
        case 5:
            count = kCircle;
            break;
        case 6:
            count = 2 * (kCircle + 1);
            break;
        case 7:
            count = 12;
            break;
        case 8:
            // The outer contour with a corner more at each end of an inclined wall, the cell
            // as a hole behind its bridge point.
            count = 8 + (s.extra1() > 0.0F ? 2 : 0) + (s.extra2() > 0.0F ? 2 : 0) + 6;
            break;
        case 9:
            count = RoundCode(s.dim(5));
            break;
        case 10:
            count = RoundCode(s.S(4)) - 1;
            break;
        default:
            return 0;
    }
    if (RoundCode(s.openingsOn()) == 0) return count;
    const int openings = RoundCode(s.openingCount());
    for (int j = 1; j <= openings && j <= kMaxOpenings; ++j)
        count += 1 + (RoundCode(s.O(j, 1)) == 1 ? 5 : kCircle + 1);
    return count;
}

}  // namespace rc_input
