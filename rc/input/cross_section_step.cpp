// The cross-section step's bookkeeping: which cuts and reinforcement entries use a section,
// the corner-count guard of edge reinforcement, and deleting or copying a section with the
// renumbering of the force rows that refer to sections by number.
#include "rc/input/cross_section_step.h"

#include "lib/maskui/help_dialog.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mpull.h"
#include "rc/input/openings.h"
#include "rc/input/section_dimensions.h"
#include "rc/section/sbcom.h"

namespace {

constexpr int kEdgeLine = 2;

// The cross-section of a cut: the section of its first row (0 when the cut has none).
int CutSection(int cut) {
    if (cut < 1 || cut > kMaxCuts) return 0;
    const int row = sbcom.firstRow[cut - 1];
    if (row < 1 || row > sbcom.rowCount || row > kMaxRows) return 0;
    return RoundCode(sbcom.row(row).R(1));
}

template <typename Test>
bool AnyCornerBar(int section, Test test) {
    for (int b = 1; b <= sbcom.entryCount && b <= kMaxEntries; ++b) {
        const ReinforcementEntry& e = sbcom.entry(b);
        if (RoundCode(e.B(2)) != kEdgeLine) continue;
        if (CutSection(RoundCode(e.B(1))) != section) continue;
        if (test(e)) return true;
    }
    return false;
}

}  // namespace

void ShowStepMessage(int message, StepMessage kind) {
    Belmsk(1);
    mpull.helpText = -message;
    if (kind == StepMessage::Warning) helpDialogState.title = "Warnung";
    Lmhelp(0);
    helpDialogState.title.clear();
    mpull.helpText = 0;
}

bool SectionHasCornerBars(int section) {
    return AnyCornerBar(section, [](const ReinforcementEntry&) { return true; });
}

bool CornerBarsBeyondCount(int section, int cornerCount) {
    return AnyCornerBar(section, [cornerCount](const ReinforcementEntry& e) {
        return RoundCode(e.B(4)) > cornerCount || RoundCode(e.B(5)) > cornerCount;
    });
}

bool CheckCornerCountChange(int section, int newCount, int oldCount) {
    if (!SectionHasCornerBars(section)) return false;
    if (newCount < oldCount && CornerBarsBeyondCount(section, newCount)) {
        ShowStepMessage(7);
        return true;
    }
    ShowStepMessage(6);
    return false;
}

bool DeleteSection(int section) {
    if (section < 1 || section > sbcom.sectionCount) return false;
    bool used = false;
    for (int r = 1; r <= sbcom.rowCount && r <= kMaxRows; ++r)
        if (RoundCode(sbcom.row(r).R(1)) == section) used = true;

    // The sections behind move one place forward, all 137 values.
    for (int i = section; i < sbcom.sectionCount; ++i) sbcom.section(i) = sbcom.section(i + 1);
    --sbcom.sectionCount;
    // The slot behind the last section, now the new line, still holds the old last section:
    // untyped, so that it is neither shown nor counted as a second copy of it.
    sbcom.section(sbcom.sectionCount + 1).sectionType() = 0.0F;

    for (int r = 1; r <= sbcom.rowCount && r <= kMaxRows; ++r) {
        float& number = sbcom.row(r).R(1);
        const int n = RoundCode(number);
        if (n == section)
            number = 0.0F;
        else if (n > section)
            number = static_cast<float>(n - 1);
    }
    return used;
}

bool InsertSectionCopy(int section) {
    if (section < 1 || section > sbcom.sectionCount || sbcom.sectionCount >= kMaxSections - 1)
        return false;
    for (int r = 1; r <= sbcom.rowCount && r <= kMaxRows; ++r) {
        float& number = sbcom.row(r).R(1);
        const int n = RoundCode(number);
        if (n >= section) number = static_cast<float>(n + 1);
    }
    ++sbcom.sectionCount;
    for (int i = sbcom.sectionCount; i > section; --i) sbcom.section(i) = sbcom.section(i - 1);
    return true;
}

int PolygonSectionCount() {
    int count = 0;
    const int rows = sbcom.sectionCount < kMaxSections ? sbcom.sectionCount + 1 : kMaxSections;
    for (int i = 1; i <= rows; ++i)
        if (RoundCode(sbcom.section(i).sectionType()) == 10) ++count;
    return count;
}

int CheckSectionListOnLeaving(int& section) {
    section = 0;
    const int count = sbcom.sectionCount < kMaxSections ? sbcom.sectionCount : kMaxSections;
    if (count <= 0) return 15;
    for (int i = 1; i <= count; ++i)
        if (!SectionDataComplete(i, 0)) {
            section = i;
            return 42;
        }
    for (int i = 1; i <= count; ++i) {
        CrossSection& s = sbcom.section(i);
        if (RoundCode(s.openingsOn()) != 0 && RoundCode(s.openingCount()) == 0) {
            section = i;
            return 39;
        }
    }
    for (int i = 1; i <= count; ++i) {
        int first = 0, second = 0;
        if (!CheckSectionOpenings(i, RoundCode(sbcom.section(i).openingCount()), first, second)) {
            section = i;
            return 41;
        }
    }
    for (int i = 1; i <= count; ++i) {
        CrossSection& s = sbcom.section(i);
        if (RoundCode(s.sectionType()) == 9 && CornerBarsBeyondCount(i, RoundCode(s.dim(5)))) {
            section = i;
            return 8;
        }
    }
    return 0;
}

int SectionTypeOfKey(char key) {
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    for (int k = 1; k <= 10; ++k)
        if (sbcom.sectionTypeKeys[k - 1] == key) return k;
    return 0;
}
