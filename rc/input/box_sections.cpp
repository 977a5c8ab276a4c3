// Sections of types 7 and 8, whose dimensions are entered in their own table after the section
// list. A type-8 outline has optional parts; which of them exist (its variant) decides how many
// corners it has, which matters because edge reinforcement refers to corners by number.
#include "rc/input/box_sections.h"

#include <cmath>
#include <cstdio>

#include "rc/input/cross_section_step.h"
#include "rc/input/section_dimensions.h"
#include "rc/section/sbcom.h"
#include "runtime/program_end.h"

namespace {
constexpr float kTolerance = 0.00001F;

bool IsBoxType(int type) { return type == 7 || type == 8; }
}  // namespace

int BoxSectionCount() {
    int count = 0;
    for (int i = 1; i <= sbcom.sectionCount && i <= kMaxSections; ++i)
        if (IsBoxType(RoundCode(sbcom.section(i).sectionType()))) ++count;
    return count;
}

// Counts matching sections in list order. For types 2, 8, 7, n = 1 gives index 2 and n = 2 gives
// index 3. The type is written only on a match, and an n below 1 ends the program too.
int NAJDIC(int n, int& type) {
    int found = 0;
    for (int i = 1; i <= sbcom.sectionCount && i <= kMaxSections; ++i) {
        const int t = RoundCode(sbcom.section(i).sectionType());
        if (!IsBoxType(t)) continue;
        if (++found == n) {
            type = t;
            return i;
        }
    }
    std::fprintf(stderr, "Fehler in NAJDIC\n");
    rt::end_program(1);
}

// A first dimension near zero gives 0. Otherwise three independent tests add 1, 2 and 4 to a base
// of 1. With dim(1) = 2, dim(2) = 1 and both extras 0 the offset is 0.5, so the variant is 5;
// extra1 = 0.5 cancels the offset and gives 2.
int SectionVariantCode(int index) {
    CrossSection& s = sbcom.section(index);
    if (s.dim(1) < kTolerance) return 0;
    const bool asymmetric =
        std::fabs((s.dim(1) - s.dim(2)) * 0.5F - s.extra1() + s.extra2()) >= kTolerance;
    int variant = 1 + (s.extra1() > kTolerance ? 1 : 0) + (s.extra2() > kTolerance ? 2 : 0) +
                  (asymmetric ? 4 : 0);
    // All three tests true add up to 8, which the corner table does not hold, so this case shares
    // variant 7 and its 17 corners.
    if (variant == 8) variant = 7;
    return variant;
}

int VariantCornerCount(int variant) {
    static const int kCorners[8] = {0, 9, 13, 13, 15, 13, 15, 17};
    if (variant < 0 || variant > 7) return 0;
    return kCorners[variant];
}

int CheckBoxSectionsOnLeaving(int& section) {
    section = 0;
    const int count = sbcom.sectionCount < kMaxSections ? sbcom.sectionCount : kMaxSections;
    for (int i = 1; i <= count; ++i)
        if (!SectionDataComplete(i, 1)) {
            section = i;
            return 42;
        }
    // Runs only once all sections are complete, so an incomplete section 3 is reported before a
    // corner problem in section 1.
    for (int i = 1; i <= count; ++i) {
        if (RoundCode(sbcom.section(i).sectionType()) != 8) continue;
        if (CornerBarsBeyondCount(i, VariantCornerCount(SectionVariantCode(i)))) {
            section = i;
            return 8;
        }
    }
    return 0;
}

// Also false when the edit leaves the variant unchanged; the two counts are then not written.
bool BoxVariantCornerCounts(int index, int oldVariant, int& oldCount, int& newCount) {
    if (RoundCode(sbcom.section(index).sectionType()) != 8) return false;
    const int variant = SectionVariantCode(index);
    if (oldVariant <= 0 || variant == 0 || variant == oldVariant) return false;
    oldCount = VariantCornerCount(oldVariant);
    newCount = VariantCornerCount(variant);
    return true;
}
