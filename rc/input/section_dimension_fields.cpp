// `EditSectionDimensions`: the dimension fields of one row of the section list, to the right of
// the type letter, with the openings switch and the mark of entered openings, and the position
// switch `regularDesign` tested when the row's first field is entered; the writing helpers and the
// section-numbered message that the section list and the table of types 7 and 8 share.
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/field_editors.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "rc/input/cross_section_step.h"
#include "rc/input/section_dimensions.h"
#include "rc/input/section_masks.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

constexpr int kColumns[7] = {14, 22, 30, 38, 46, 51, 61};
constexpr int kWidths[7] = {6, 6, 6, 6, 3, 6, 16};
constexpr char kCheckMark = static_cast<char>(251);

bool IsLength(int group) { return group <= 4; }

}  // namespace

namespace rc_input {

const char* UnitFormat(const char* formats) {
    return sbcom.lengthUnit == 2 ? formats + 4 : formats;
}
float ShownLength(float metres) { return metres / sbcom.unitFactor; }
float StoredLength(float shown) { return shown * sbcom.unitFactor; }

void Blank(int row, int column, int n) {
    const std::string blanks(static_cast<std::size_t>(n), ' ');
    Fnw(column, row, n, blanks.c_str());
}

void WriteAt(int row, int column, int n, const char* text, int fg, int bg) {
    Lmprin(fg, bg, column, row, n, text, 1);
}

}  // namespace rc_input

void ShowInputError(int message, int sectionNumber, int column, int row) {
    Belmsk(1);
    Lmpaco(0);
    mpull.helpText = message;
    Lmhelp(1);
    rc_input::WriteAt(row, column, 2, rt::format_one("(i2)", sectionNumber).c_str(), 17, 18);
    Lmtama();
    Lmpaco(1);
    mpull.helpText = 0;
}

int EditSectionDimensions(int section, int row, int code, int tableState, bool newLine,
                          const char* formats, const char* openingsLabel, int openingsHotkey,
                          bool& keep, int regularHotkey, const char* regularLabel) {
    using namespace rc_input;
    CrossSection& s = sbcom.section(section);
    // 1. The type and its field set.
    const int type = RoundCode(s.sectionType());
    if (type < 1 || type > 10) {
        keep = false;
        return code;
    }
    const int fields = SectionFieldSet(type);
    const bool hasDim1 = (fields & 1) != 0;
    auto has = [&](int g) {
        if (g == 6 && type == 2 && sbcom.regularDesign == 1) return false;
        return (fields & (1 << (g - 1))) != 0;
    };
    // 2. A new section.
    if (newLine && !keep) ClearSectionGeometry(section, type);

    const char* unitFormat = UnitFormat(formats);
    auto formatOf = [&](int g) -> std::string {
        if (g == 5) return FieldFormat("F3.0", 4);
        if (g == 6) return "F6.1";
        return std::string(unitFormat, 4);
    };
    auto shownOf = [&](int g, float v) { return IsLength(g) ? ShownLength(v) : v; };
    auto showField = [&](int g) {
        if (!has(g)) {
            Blank(row, kColumns[g - 1], kWidths[g - 1]);
            return;
        }
        const std::string f = formatOf(g);
        int c = 0;
        float result = 0;
        const float v = shownOf(g, s.dim(g));
        Numein(kColumns[g - 1], row, static_cast<int>(f.size()), f.c_str(), v, v, c, 1, result,
               -1.2E38F, 1.2E38F);
    };
    // 8., 9. The openings switch and the mark.
    auto showOpenings = [&]() {
        if ((fields & 64) == 0) return;
        if (sbcom.regularDesign == 1 && hasDim1) {
            s.openingsOn() = 0.0F;
            s.openingCount() = 0.0F;
            Blank(row, 61, 16);
            return;
        }
        Lmknop(61, row, 12, openingsLabel, openingsHotkey, RoundCode(s.openingsOn()) != 0 ? 1 : 0);
        const char mark[1] = {RoundCode(s.openingCount()) != 0 ? kCheckMark : ' '};
        Fnw(75, row, 1, mark);
    };
    if (type == 2 && sbcom.regularDesign == 1) s.dim(6) = 0.0F;

    // 3. Display pass.
    for (int g = 1; g <= 6; ++g) showField(g);
    if ((fields & 64) == 0) Blank(row, 61, 16);
    showOpenings();

    // 4. With the table's display pass, or a leaving code, nothing is edited.
    if (tableState == 1) return code;
    if (code == 1 || code == 3 || code == 5) return code;
    int g = code == 2 ? 6 : 1;
    int direction = code == 2 ? -1 : 1;
    int last = code;

    for (;;) {
        if (g < 1) return 2;
        if (g > 6) break;
        // 5. The regularDesign switch, on entering the first group.
        if (g == 1 && maske.driverState >= 2) {
            int c = 0, hit = 0;
            Lmtein(55, 3, 20, regularLabel, regularHotkey, c, 0, 1, hit);
            if (hit == 1) {
                maske.driverState = 1;
                sbcom.regularDesign = sbcom.regularDesign == 1 ? 0 : 1;
                Lmknop(55, 3, 20, regularLabel, regularHotkey, sbcom.regularDesign);
                if (type == 2 && sbcom.regularDesign == 1) s.dim(6) = 0.0F;
                for (int k = 1; k <= 6; ++k) showField(k);
                showOpenings();
            }
        }
        // 6., 7. The field, or the group passed in the direction of travel.
        if (!has(g)) {
            if (g == 6) Blank(row, kColumns[5], kWidths[5]);
            g += direction;
            continue;
        }
        mpull.helpText = g == 5 ? -44 : -36;
        const std::string f = formatOf(g);
        const float v = shownOf(g, s.dim(g));
        const float proposal = newLine ? shownOf(g, SectionProposal(g + 3)) : v;
        int c = 0;
        float result = v;
        Numein(kColumns[g - 1], row, static_cast<int>(f.size()), f.c_str(), v, proposal, c, 2,
               result, -1.2E38F, 1.2E38F);
        last = c;
        if (c == 1 || c == 3 || c == 5) return c;
        if (c == 2) {
            direction = -1;
            --g;
            continue;
        }
        direction = 1;
        if (c == 4) {
            ++g;
            continue;
        }
        if (!DimensionValueAccepted(g, result)) {
            ShowStepMessage(1);
            continue;
        }
        s.dim(g) = IsLength(g) ? StoredLength(result) : result;
        ++g;
    }

    // 8. The openings switch after the last dimension field.
    if ((fields & 64) != 0 && !(sbcom.regularDesign == 1 && hasDim1) && maske.driverState >= 2) {
        int c = 0, hit = 0;
        Lmtein(61, row, 12, openingsLabel, openingsHotkey, c, 0, 1, hit);
        if (hit == 1) {
            s.openingsOn() = RoundCode(s.openingsOn()) != 0 ? 0.0F : 1.0F;
            showOpenings();
        }
    }
    showOpenings();
    // 10. A mouse click on the new line keeps its values.
    if (newLine && maske.driverState >= 2) keep = true;
    mpull.helpText = 0;
    return last;
}
