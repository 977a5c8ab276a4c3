// The reinforcement step. Rows are the entries in cut order and one fresh row behind the last
// entry; the fresh row becomes an entry when its last field is completed and its bars pass the
// inside check. Leaving forward runs the checks of the whole table.
#include "rc/input/reinforcement_step.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/table_input.h"
#include "rc/input/reinforcement_checks.h"
#include "rc/input/row_buttons.h"
#include "rc/input/wizard_steps.h"
#include "rc/section/bar_points.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_drawing.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"
#include "runtime/format.h"

namespace vrako1 {

// Runs the reinforcement table on screen: Sbmsk4 prepares the layout and loops over the rows,
// EditRow takes one entry field by field, and the table routine decides which row follows. Entries
// live in the shared sbcom table, with one fresh row kept behind the last of them, so the routines
// that move entries move that row too. Typed input goes through TakeNumber or TakeLetter, and a
// new entry joins the count in Complete. Section types 2 to 4 under regular design without a check
// mode get a shorter form with kind 1 and two layers at most. Helpers reach the screen state
// through a pointer that is set while Sbmsk4 runs.
bool RegularDesignForm(int cut, int checkModes) {
    if (sbcom.regularDesign != 1 || cut < 1 || cut > kMaxCuts) return false;
    const int t = SectionTypeOf(CutSection(cut));
    return (t == 2 || t == 3 || t == 4) && (sbcom.cutModes[cut - 1] & checkModes) == 0;
}

bool PointInSection(int section, float y, float z) {
    const int t = SectionTypeOf(section);
    CrossSection& s = sbcom.section(section);
    if (t == 5 || t == 6) {
        // Types 5 and 6 are decided by the distance from the centre alone. For type 6 with
        // diameter 1.0 and wall 0.1 a point must lie between 0.4 and 0.5, so 0.45 passes and 0.3
        // does not.
        const float d = std::sqrt(y * y + z * z);
        if (d > s.dim(2) / 2.0f) return false;
        return t == 5 || d >= s.dim(2) / 2.0f - s.dim(1);
    }
    float points[2 * kOutlineListPoints] = {};
    float innerY[kInnerOutlinePoints] = {}, innerZ[kInnerOutlinePoints] = {};
    int n = 0;
    Sbm4p(points, innerY, innerZ, n, section);
    if (n == 0) return false;
    float tol = 0.001f;
    if (t == 2) {
        const float a = s.dim(6) * kDegree;
        // The point is turned by the section's angle instead of the outline. Both new values are
        // computed before either is stored, as each needs the old y and z: at 90 degrees (0.1,
        // 0.2) becomes (0.2, -0.1).
        const float yr = std::cos(a) * y + std::sin(a) * z;
        const float zr = std::cos(a) * z - std::sin(a) * y;
        y = yr;
        z = zr;
        tol = 0.0001f;
    }
    int result = 0;
    // z is negated because the outline's second coordinate runs against the sign used for entries.
    // The length passed covers one point more than the n corners.
    Lkpoin(points, 2 * (n + 1), y, -z, tol, result);
    return result != 0;
}

// Duplicates entry b directly behind itself. It returns 0 when done, -1 when b is the fresh row,
// or the number of the message to show.
int CopyEntry(int b, int checkModes) {
    const int count = std::clamp(sbcom.entryCount, 0, kMaxEntries);
    // One place more than the copy itself must be free, because the fresh row behind the last
    // entry also moves down one place.
    if (count >= kMaxEntries - 1) return 16;
    if (b > count) return -1;
    ReinforcementEntry& e = sbcom.entry(b);
    const int kind = RoundCode(e.B(2)), cut = RoundCode(e.B(1));
    const int type = SectionTypeOf(CutSection(cut));
    int same = 0;
    for (int j = 1; j <= count; ++j)
        if (RoundCode(sbcom.entry(j).B(1)) == cut && RoundCode(sbcom.entry(j).B(2)) == kind) ++same;
    // The count includes entry b, so kinds 5 and above can never be copied. Kind 4 on types 5 and
    // 6, and layers of the regular form, stop at two in a cut.
    if ((kind >= 5 && same >= 1) || (kind == 4 && (type == 5 || type == 6) && same >= 2) ||
        (RegularDesignForm(cut, checkModes) && same >= 2))
        return 28;
    // The move runs from the end towards b, so no entry is overwritten before it has been moved;
    // entry b then stands at b and at b + 1.
    for (int j = std::min(count + 1, kMaxEntries - 1); j >= b; --j)
        sbcom.entry(j + 1) = sbcom.entry(j);
    ++sbcom.entryCount;
    return 0;
}

// Opens a new entry in front of entry b, with the same return values as CopyEntry except that no
// limit per kind is tested.
int InsertEntry(int b, int designModes, int checkModes) {
    const int count = std::clamp(sbcom.entryCount, 0, kMaxEntries);
    if (count >= kMaxEntries - 1) return 16;
    if (b > count) return -1;
    for (int j = std::min(count + 1, kMaxEntries - 1); j >= b; --j)
        sbcom.entry(j + 1) = sbcom.entry(j);
    ReinforcementEntry& e = sbcom.entry(b);
    // Value 1 keeps the cut of the entry that stood here, which preserves the cut order without a
    // test.
    for (int v = 2; v <= 15; ++v) e.B(v) = 0;
    e.B(2) = 1;
    e.B(13) = 1;
    e.B(14) = 1;
    const int cut = RoundCode(e.B(1));
    // Passing 0 as the previous word leaves the completed bit off, so the table check refuses the
    // new entry with message 27 until it has been completed.
    SetCellWord(e.B(16),
                ActiveFieldWord(1, cut >= 1 && cut <= kMaxCuts ? sbcom.cutModes[cut - 1] : 0, 0,
                                designModes, checkModes));
    ++sbcom.entryCount;
    return 0;
}

// Closes the gap left by entry b. A b on the fresh row gives -1 and changes nothing.
int DeleteEntry(int b) {
    const int count = std::clamp(sbcom.entryCount, 0, kMaxEntries);
    if (b > count) return -1;
    // A full table has no fresh row to move up, so after the move its last place still holds an
    // old entry and has to be filled as a fresh one.
    const bool full = count == kMaxEntries;
    for (int j = b; j < std::min(count + 1, kMaxEntries); ++j) sbcom.entry(j) = sbcom.entry(j + 1);
    --sbcom.entryCount;
    if (full) {
        ReinforcementEntry& e = sbcom.entry(kMaxEntries);
        // The move is already done here, so the cut comes from the entry that is now last.
        e.B(1) = sbcom.entry(kMaxEntries - 1).B(1);
        for (int v = 2; v <= 15; ++v) e.B(v) = 0.0f;
        e.B(2) = 1;
        e.B(10) = 0.004f;
        e.B(11) = 0.0045f;
        e.B(12) = 0.004f;
        e.B(13) = 1;
        e.B(14) = 1;
        SetCellWord(e.B(16), 0);
    }
    return 0;
}

}  // namespace vrako1

namespace {

using namespace vrako1;

// The position of a letter is its code: kinds count from 1, so G is kind 4, and mirror codes count
// from 0, so N is 0 and S is 3. Display and input both use these strings, so changing the order
// changes stored data.
constexpr const char* kKindLetters = "ELZGRFcm";
constexpr const char* kMirrorLetters = "NzyS";

const char* MaskFile() { return sbcom.maskFileNames[0]; }

void Message(int n) {
    Belmsk(1);
    mpull.helpText = -n;
    Lmhelp(0);
    mpull.helpText = 0;
}

void Blank(int row, int col, int width) { Lmfill(row, col, 1, width, 2); }

void Write(int row, int col, const std::string& text) {
    Lmprin(4, 2, col, row, static_cast<int>(text.size()), text.c_str(), 1);
}

// EditRow takes a value of 2 or more as the sign to look for a hit button, and the button handlers
// set it back to 1.
int Driver() {
    int d = 0;
    Lmgpma(2, 1, d);
    return d;
}
void SetDriver(int d) { Lmgpma(1, 1, d); }

// Limited to the table size, so that a count out of range cannot lead the loops of this step past
// the entries.
int Count() { return std::clamp(sbcom.entryCount, 0, kMaxEntries); }
int EntryCut(int b) { return RoundCode(sbcom.entry(b).B(1)); }
int Kind(int b) { return RoundCode(sbcom.entry(b).B(2)); }
std::int32_t Word(int b) { return CellWord(sbcom.entry(b).B(16)); }
void SetWord(int b, std::int32_t w) { SetCellWord(sbcom.entry(b).B(16), w); }
bool Active(int b, int v) { return (Word(b) & (1 << (v - 2))) != 0; }

std::int32_t ModesOfCut(int cut) {
    return cut >= 1 && cut <= kMaxCuts ? sbcom.cutModes[cut - 1] : 0;
}

// Fills place b as the fresh row. It inherits the cut of the entry before it, and its word is 0,
// so no bit-controlled field is active until a cut has been typed.
void FreshEntry(int b) {
    if (b < 1 || b > kMaxEntries) return;
    ReinforcementEntry& e = sbcom.entry(b);
    e.B(1) = b > 1 ? sbcom.entry(b - 1).B(1) : 1.0f;
    for (int v = 2; v <= 15; ++v) e.B(v) = 0.0f;
    e.B(2) = 1;
    e.B(10) = 0.004f;
    e.B(11) = 0.0045f;
    e.B(12) = 0.004f;
    e.B(13) = 1;
    e.B(14) = 1;
    SetWord(b, 0);
}

// Fields in their order and their value cells.
enum Field {
    // The order is binding: ValueOf turns a field into its value by adding 1, so kAreaMin, number
    // 9, is value 10, and the tables for columns, widths and help numbers are indexed by it.
    // kFields must stay last.
    kCut,
    kKind,
    kEdge,
    kCorner1,
    kCorner2,
    kY1,
    kZ1,
    kY2,
    kZ2,
    kAreaMin,
    kAreaMax,
    kAreaGiven,
    kSteel,
    kRank,
    kMirror,
    kFields
};
int ValueOf(int f) { return f + 1; }

// The drawing button and the switch of the inside check in the button row, clear of the
// counter box (columns 24 to 38) and of the table's scroll bar.
constexpr int kDrawingCol = 41, kDrawingWidth = 11, kInsideCol = 53, kInsideWidth = 22;

struct Screen {
    // The positions are placeholders until Sbmsk4 has read them from the table's mask.
    int c0 = 1, r0 = 9, rb = 20;
    int designModes = 2, checkModes = 60, userSteel = 4;
    char texts[13][81] = {};
    // True while the fresh row has no accepted cut number; until then the row asks for nothing but
    // the cut and is drawn almost empty.
    bool freshUntouched = true;

    void ReadTexts() {
        rdmsk(MaskFile(), 41);
        ReadMaskTexts(texts, 12);
    }
    bool Button(int col, int row, int width, int text, int hotpos) {
        return ButtonHit(col, row, width, texts[text], hotpos);
    }
    RowButtonLabels RowLabels() const { return {texts[2], texts[3], texts[4], 2, 3, 2}; }
    void DrawButtons() {
        DrawRowButtons(rb, RowLabels());
        Lmknop(kDrawingCol, rb, kDrawingWidth, texts[11], 10, 0);
        Lmknop(kInsideCol, rb, kInsideWidth, texts[12], 2, sbcom.checkInsideOnExit == 1 ? 1 : 0);
        if (sbcom.lengthUnit == 2) Fnw(10, 6, 35, texts[1]);
        // The sign of this distance serves as a switch: Sbmsk4 makes it negative when no row needs
        // it, and the button then is neither drawn nor tested.
        if (sbcom.torsionEdgeDistance > 0) {
            Lmknop(4, 3, 21, texts[10], 4, 0);
            Write(3, 26, rt::format_one("(F4.1)", static_cast<double>(sbcom.torsionEdgeDistance)));
        }
    }
};
// Points to a local object of Sbmsk4, so the functions below that use it may be called just while
// that routine runs.
Screen* screen = nullptr;

// The section and its type of entry b's cut.
int SectionOf(int b) { return CutSection(EntryCut(b)); }
int TypeOfEntry(int b) { return SectionTypeOf(SectionOf(b)); }

// Whether field f is asked for entry b.
bool Asked(int b, int f) {
    if (f == kCut) return true;
    // This has to come before the tests on kind and section, because an untouched row has no
    // meaningful values for them yet.
    if (b == Count() + 1 && screen->freshUntouched) return false;
    const int cut = EntryCut(b), type = TypeOfEntry(b);
    const bool regularForm = RegularDesignForm(cut, screen->checkModes);
    const bool rankFixed = sbcom.regularDesign == 1 && (type == 2 || type == 3 || type == 4);
    if (f == kKind) return !regularForm;
    // In the short form the user types depth, steel and mirror code, plus the given area where its
    // bit is set. The other fields get their values from SetFixed.
    if (regularForm) {
        if (f == kY1 || f == kAreaMin || f == kAreaMax) return false;
        if (f == kZ1 || f == kSteel || f == kMirror) return true;
        if (f == kRank) return !rankFixed;
        if (f == kAreaGiven) return Active(b, 12);
        return false;
    }
    if (f == kRank && rankFixed) return false;
    // On type 1 a kind 2 entry always joins corners 2 and 3, and a kind 3 entry runs level from y
    // = 0 to y = 1, so these values are not asked.
    if (type == 1 && Kind(b) == 2 && (f == kCorner1 || f == kCorner2)) return false;
    if (type == 1 && Kind(b) == 3 && (f == kY1 || f == kY2 || f == kZ2)) return false;
    if (f == kMirror) return Active(b, 15);
    return Active(b, ValueOf(f));
}

// The fixed value of a field that is not asked.
void SetFixed(int b, int f) {
    ReinforcementEntry& e = sbcom.entry(b);
    const int cut = EntryCut(b), type = TypeOfEntry(b);
    const bool regularForm = RegularDesignForm(cut, screen->checkModes);
    // A cut without a section would give number 0; section 1 is taken instead so that the
    // reference stays inside the table.
    CrossSection& s = sbcom.section(std::max(1, SectionOf(b)));
    switch (f) {
        case kKind:
            e.B(2) = 1;
            break;
        case kCorner1:
        case kCorner2:
            e.B(ValueOf(f)) = type == 1 && Kind(b) == 2 ? (f == kCorner1 ? 2.0f : 3.0f) : 0.0f;
            break;
        case kY1:
            // The bar is put at half the width, taken from dimension 4 for type 3 and dimension 1
            // otherwise: a type 2 section 0.3 wide gives 0.15.
            if (regularForm)
                e.B(6) = (type == 3 ? s.dim(4) : s.dim(1)) / 2.0f;
            else if (type == 1 && Kind(b) == 3)
                e.B(6) = 0;
            else
                e.B(6) = 0;
            break;
        case kY2:
            e.B(8) = type == 1 && Kind(b) == 3 ? 1.0f : 0.0f;
            break;
        case kZ2:
            // Copies the first depth, which makes the line level. It relies on the field order, in
            // which kZ1 comes before kZ2.
            e.B(9) = type == 1 && Kind(b) == 3 ? e.B(7) : 0.0f;
            break;
        case kAreaMin:
            e.B(10) = regularForm ? 0.1f : 0.0f;
            break;
        case kAreaMax:
            e.B(11) = regularForm ? 1.0f : 0.0f;
            break;
        case kSteel:
        case kRank:
            e.B(ValueOf(f)) = 1;
            break;
        case kCut:
            break;
        default:
            e.B(ValueOf(f)) = 0;
            break;
    }
}

int Column(int f) {
    static const int offsets[kFields] = {2, 7, 9, 14, 17, 20, 26, 32, 38, 44, 52, 60, 68, 70, 73};
    return screen->c0 + offsets[f];
}
int BlankWidth(int f) {
    static const int widths[kFields] = {2, 1, 5, 3, 3, 6, 6, 6, 6, 7, 7, 7, 2, 2, 3};
    return widths[f];
}

std::string FormatOf(int b, int f) {
    // Length unit 2 shows lengths with two decimals and other units with one, in the same field
    // width.
    const bool m = sbcom.lengthUnit == 2;
    switch (f) {
        case kCut:
        case kCorner1:
        case kCorner2:
            return "I2";
        case kEdge:
            return m ? "F4.2" : "F4.1";
        case kY1:
        case kZ1:
        case kY2:
        case kZ2:
            return m ? "F5.2" : "F5.1";
        case kSteel:
        case kRank:
            return "I1";
        default:
            (void)b;
            return "F6.2";
    }
}

int HelpOf(int f) {
    static const int help[kFields] = {-52, -20, 21,  -22, -22,  -23, -23, -23,
                                      -23, -74, -74, -74, -117, 25,  -118};
    return help[f];
}

bool Length(int f) { return f == kEdge || (f >= kY1 && f <= kZ2); }
// A unit factor of 0 counts as 1, so ShownValue never divides by zero.
float Unit() { return sbcom.unitFactor == 0 ? 1.0f : sbcom.unitFactor; }

float ShownValue(int b, int f) {
    const float v = sbcom.entry(b).B(ValueOf(f));
    if (Length(f)) return v / Unit();
    // The reverse of the step in TakeNumber: for kind 8 a typed 0.5 is stored as 5000 and shown as
    // 0.5 again.
    if (f >= kAreaMin && f <= kAreaGiven && Kind(b) == 8) return v / 10000.0f;
    return v;
}

// Other entries of the cut: how many, of the kind, with kind 5 or more.
struct CutEntries {
    int others = 0, sameKind = 0, highKind = 0, kind4 = 0;
};
CutEntries OthersOf(int b, int kind) {
    CutEntries c;
    const int cut = EntryCut(b);
    for (int j = 1; j <= Count(); ++j) {
        // Entry b itself is left out so that retyping its own kind does not count against it, and
        // the fresh row is outside the loop because it is not yet counted.
        if (j == b || EntryCut(j) != cut) continue;
        ++c.others;
        if (Kind(j) == kind) ++c.sameKind;
        if (Kind(j) >= 5) ++c.highKind;
        if (Kind(j) == 4) ++c.kind4;
    }
    return c;
}

// The letter of a letter field (kind or mirror) on display.
void ShowLetter(int row, int col, char letter) { Write(row, col, std::string(1, letter)); }

void DrawRow(int b, int row) {
    const bool fresh = b == Count() + 1;
    for (int f = 0; f < kFields; ++f) {
        const int col = Column(f);
        if (f == kCut) {
            float typed = 0;
            int code = 0;
            const float v = sbcom.entry(b).B(1);
            // This call just puts the number on the screen; the typed value and the end code are
            // thrown away.
            Numein(col, row, 2, "I2", v, v, code, 1, typed, -1.2E38f, 1.2E38f);
            const int t = TypeOfEntry(b);
            Write(row, screen->c0 + 5,
                  t >= 1 && t <= 10 ? std::string(1, "PROUKEIHNY"[t - 1]) : " ");
            // The rest of the line is wiped because values of an entry shown here earlier may
            // still stand in it.
            if (fresh && screen->freshUntouched) {
                Blank(row, screen->c0 + 5, 70);
                return;
            }
            continue;
        }
        if (!Asked(b, f)) {
            // Some values that are not asked are still shown, since they are fixed rather than
            // missing: the kind letter and the corners 2 and 3 of type 1. The others are blanked.
            if (f == kKind) {
                ShowLetter(row, col, kKindLetters[std::clamp(Kind(b), 1, 8) - 1]);
            } else if (TypeOfEntry(b) == 1 && Kind(b) == 2 && (f == kCorner1 || f == kCorner2)) {
                Write(row, col, f == kCorner1 ? " 2" : " 3");
            } else if (f == kMirror) {
                Blank(row, screen->c0 + 72, 3);
            } else {
                Blank(row, col, BlankWidth(f));
            }
            continue;
        }
        if (f == kKind) {
            ShowLetter(row, col, kKindLetters[std::clamp(Kind(b), 1, 8) - 1]);
        } else if (f == kMirror) {
            Blank(row, screen->c0 + 72, 1);
            ShowLetter(row, col, kMirrorLetters[std::clamp(RoundCode(sbcom.entry(b).B(15)), 0, 3)]);
        } else {
            const std::string fmt = FormatOf(b, f);
            float typed = 0;
            int code = 0;
            Numein(col, row, static_cast<int>(fmt.size()), fmt.c_str(), ShownValue(b, f), 0, code,
                   1, typed, -1.2E38f, 1.2E38f);
        }
    }
}

// Recomputes the active-field word of entry b for its kind and cut.
void Recompute(int b, bool keepCompleted) {
    // Keeping the completed bit is right when kind and cut are unchanged; after a change it is
    // dropped, and the entry must pass Complete again.
    const std::int32_t previous = keepCompleted ? Word(b) : 0;
    SetWord(b, ActiveFieldWord(Kind(b), ModesOfCut(EntryCut(b)), previous, screen->designModes,
                               screen->checkModes));
    if (RegularDesignForm(EntryCut(b), screen->checkModes)) {
        sbcom.entry(b).B(2) = 1;
        std::int32_t w = Word(b);
        // The short form forces kind 1 with position values 6 and 7 on and edge, corners and
        // second point off. Value 6 stays on although it is not asked, because SetFixed supplies
        // it.
        w |= (1 << 4) | (1 << 5);
        w &= ~((1 << 1) | (1 << 2) | (1 << 3) | (1 << 6) | (1 << 7));
        SetWord(b, w);
    }
}

// Checks and stores a typed number of field f; the message, or 0.
int TakeNumber(int b, int f, float typed) {
    ReinforcementEntry& e = sbcom.entry(b);
    const int section = SectionOf(b), type = TypeOfEntry(b);
    CrossSection& s = sbcom.section(std::max(1, section));
    // Limits on lengths are compared in stored units, so the conversion has to come before the
    // tests.
    const float stored = Length(f) ? typed * Unit() : typed;
    switch (f) {
        case kCut: {
            const int v = RoundCode(typed);
            if (v < 1 || v > sbcom.cutCount) return 1;
            // The cut must lie between those of the neighbours, which keeps the table in cut
            // order: between entries of cuts 1 and 3 the numbers 1 to 3 are taken. The fresh row
            // is not used as a neighbour.
            if (b > 1 && v < EntryCut(b - 1)) return 1;
            if (b < Count() && v > EntryCut(b + 1)) return 1;
            const bool changed = v != EntryCut(b);
            e.B(1) = static_cast<float>(v);
            // The first accepted cut number opens the fresh row even if it equals the inherited
            // one; its fields become active here.
            if (b == Count() + 1 && screen->freshUntouched) {
                screen->freshUntouched = false;
                Recompute(b, false);
            } else if (changed) {
                // Another cut may have other modes and another section, so the active fields are
                // rebuilt and the completed bit is cleared.
                Recompute(b, false);
            }
            return 0;
        }
        case kEdge:
            // The distance must stay below the radius, and for type 6 also below the wall
            // thickness, or the bar would lie at or beyond the centre or the inner face.
            if ((type == 5 || type == 6) && stored >= s.dim(2) / 2.0f) return 60;
            if (type == 6 && stored >= s.dim(1)) return 60;
            if (stored <= 0) return 1;
            e.B(3) = stored;
            return 0;
        case kCorner1:
        case kCorner2: {
            float points[2 * kOutlineListPoints] = {};
            float iy[kInnerOutlinePoints] = {}, iz[kInnerOutlinePoints] = {};
            int n = 0;
            Sbm4p(points, iy, iz, n, std::max(1, section));
            // Type 8 has four more corners, numbered after the n of the outer outline.
            const int corners = n + (type == 8 ? 4 : 0);
            if (typed < 0.5f || typed > static_cast<float>(corners)) return 1;
            if (f == kCorner2 && RoundCode(typed) == RoundCode(e.B(4))) return 1;
            e.B(ValueOf(f)) = static_cast<float>(RoundCode(typed));
            // An empty second corner is filled with the next one round the outline: with n = 4,
            // corner 4 leads to 1. On type 8 with n = 8 the extra corners 9 to 12 close among
            // themselves, so 12 leads to 9.
            if (f == kCorner1 && e.B(5) == 0) {
                int next = RoundCode(typed) + 1;
                if (type == 8 && RoundCode(typed) > n) {
                    if (next > corners) next = n + 1;
                } else if (next > n) {
                    next = 1;
                }
                e.B(5) = static_cast<float>(next);
            }
            return 0;
        }
        case kY1:
        case kY2:
            // y is stored without a test, because a point can be judged just when its z is known;
            // the z fields do that.
            e.B(ValueOf(f)) = stored;
            return 0;
        case kZ1:
        case kZ2: {
            const float y = f == kZ1 ? e.B(6) : e.B(8);
            if (!PointInSection(std::max(1, section), y, stored)) return 48;
            e.B(ValueOf(f)) = stored;
            // Keeps the second depth equal to the first while the line is level by rule.
            if (type == 1 && Kind(b) == 3 && f == kZ1) e.B(9) = stored;
            return 0;
        }
        case kAreaMin:
        case kAreaMax:
        case kAreaGiven: {
            const float area = Kind(b) == 8 ? typed * 10000.0f : typed;
            // Stored areas are in cm2 and the net section in m2, hence the factor 10000: a section
            // of 0.12 m2 accepts up to 1200.
            if (area > 10000.0f * NetSectionArea(std::max(1, section))) return 102;
            const std::int32_t modes = ModesOfCut(EntryCut(b));
            // The same condition under which the table check accepts a zero area, so what is taken
            // here does not fail there.
            const bool zeroAllowed = f == kAreaGiven && Kind(b) >= 6 && area == 0 &&
                                     (modes & (4 | 16)) != 0 && (modes & 8) == 0;
            if (!zeroAllowed && area <= 0) return 1;
            if (Kind(b) == 6 && area >= 100) return 1;
            // The maximum is compared with the minimum typed before it; an equal value is
            // accepted.
            if (f == kAreaMax && area < e.B(10)) return 1;
            e.B(ValueOf(f)) = area;
            return 0;
        }
        case kSteel:
            if (RoundCode(typed) != 1 && RoundCode(typed) != 2) return 1;
            e.B(13) = static_cast<float>(RoundCode(typed));
            return 0;
        case kRank: {
            if (typed <= 0.5f) return 1;
            float rank = static_cast<float>(RoundCode(typed));
            const int cut = EntryCut(b);
            // The rank is set to 1 and the user is told at once. Returning 0 lets the input go on
            // instead of asking for the field again.
            if (rank > 1 && ShearRowsForceRankOne(cut)) {
                e.B(14) = 1;
                Message(103);
                return 0;
            }
            // With shift 0 the following entries keep their ranks; they are brought into line when
            // the whole table is checked. The corrected rank is stored, so the field counts as
            // answered.
            if (!BarNumberInCut(rank, b, 0)) {
                e.B(14) = rank;
                Message(67);
                return 0;
            }
            e.B(14) = rank;
            return 0;
        }
        default:
            return 0;
    }
}

// Checks and stores a typed letter of the kind or mirror field; the message, or 0.
int TakeLetter(int b, int f, char letter) {
    ReinforcementEntry& e = sbcom.entry(b);
    if (f == kMirror) {
        const char* p = std::strchr(kMirrorLetters, letter);
        // strchr also finds the closing zero of the string, so an empty letter has to be refused
        // by its own test.
        if (letter == '\0' || p == nullptr) return 1;
        const int code = static_cast<int>(p - kMirrorLetters);
        // In the short form a layer may be single or carry mirror code 2, the letter y. EditRow
        // greys the other two in the list.
        if (RegularDesignForm(EntryCut(b), screen->checkModes) && code != 0 && code != 2) return 1;
        e.B(15) = static_cast<float>(code);
        return 0;
    }
    const char* p = std::strchr(kKindLetters, letter);
    if (letter == '\0' || p == nullptr) return 1;
    const int kind = static_cast<int>(p - kKindLetters) + 1;
    const int type = TypeOfEntry(b);
    if (!KindAllowedOn(kind, type)) return 1;
    const CutEntries others = OthersOf(b, kind);
    // Kinds 5 and above must stand alone in their cut: they are refused beside any other entry,
    // and any kind is refused beside one of them.
    if (others.others > 0 && (kind >= 5 || others.highKind > 0)) return 47;
    if ((kind >= 5 && others.sameKind > 0) ||
        (kind == 4 && (type == 5 || type == 6) && others.kind4 >= 2))
        return 28;
    // Retyping the same letter on an existing entry keeps it completed; a new kind has other
    // fields and clears the bit.
    const bool unchanged = kind == Kind(b) && b <= Count();
    e.B(2) = static_cast<float>(kind);
    Recompute(b, unchanged);
    return 0;
}

// Completes entry b after its last field: the inside check and the count. The field to go back
// to on a refusal, or -1 when the entry is done.
int Complete(int b) {
    const bool fresh = b == Count() + 1;
    // The count is raised just for the inside check, so that the fresh row is part of the table
    // while its bars are tested. Lowering it again leaves the row fresh if it is refused.
    if (fresh) ++sbcom.entryCount;
    int status = 1;
    Sbkou(b, status);
    if (fresh) --sbcom.entryCount;
    if (status != 1) {
        Message(status == 2 ? 96 : 48);
        return kEdge;
    }
    const ReinforcementEntry& e = sbcom.entry(b);
    // An active edge distance or corner that is still zero sends the user back to the start of the
    // row, as such an entry cannot be placed.
    if ((Active(b, 3) && e.B(3) <= 0) || (Active(b, 4) && e.B(4) <= 0) ||
        (Active(b, 5) && e.B(5) <= 0)) {
        Message(26);
        return kCut;
    }
    SetWord(b, Word(b) | kEntryCompleted);
    if (fresh) {
        // From here the row is a real entry. Exceeding a bar limit is reported but does not take
        // it back; leaving the step forward is what the limit blocks.
        ++sbcom.entryCount;
        int stop = 0, singles = 0, lines = 0;
        CountBarKinds(stop, singles, lines, 1);
        // The next fresh row is prepared after the count has gone up, so that it takes its cut
        // from the entry just added.
        if (sbcom.entryCount < kMaxEntries) FreshEntry(sbcom.entryCount + 1);
        screen->freshUntouched = true;
    }
    return -1;
}

// Copy, delete and insert; 0 none hit, 1 hit without change, 2 the table changed.
int TableButtons(int b) {
    Screen& sc = *screen;
    int m = 0;
    const RowButton hit = RowButtonHit(sc.rb, sc.RowLabels());
    if (hit == kCopyRow)
        m = CopyEntry(b, sc.checkModes);
    else if (hit == kDeleteRow)
        m = DeleteEntry(b);
    else if (hit == kInsertRow)
        m = InsertEntry(b, sc.designModes, sc.checkModes);
    else
        return 0;
    SetDriver(1);
    // A negative result means the button was used on the fresh row, which gets a beep instead of a
    // message.
    if (m < 0) {
        Belmsk(1);
        return 1;
    }
    if (m > 0) {
        Message(m);
        return 1;
    }
    int stop = 0, singles = 0, lines = 0;
    // Copying, inserting or deleting changes the bar numbers, so the limits are tested again. The
    // user is told of an excess and the change stays.
    CountBarKinds(stop, singles, lines, 1);
    return 2;
}

// The other buttons; true when one was hit.
bool OtherButtons(int b, int row) {
    Screen& sc = *screen;
    if (sbcom.torsionEdgeDistance > 0 && sc.Button(4, 3, 21, 10, 4)) {
        SetDriver(1);
        Lmknop(4, 3, 21, sc.texts[10], 4, 1);
        // Repeats until a positive number is accepted or the field is left with another end code,
        // which keeps the old distance.
        for (;;) {
            float typed = 0;
            int code = 0;
            mpull.helpText = -121;
            Numein(26, 3, 4, "F4.1", sbcom.torsionEdgeDistance, 3.0f, code, 2, typed, -1.2E38f,
                   1.2E38f);
            mpull.helpText = 0;
            if (code != 0) break;
            if (typed <= 0) {
                Message(1);
                continue;
            }
            sbcom.torsionEdgeDistance = typed;
            break;
        }
        Write(3, 26, rt::format_one("(F4.1)", static_cast<double>(sbcom.torsionEdgeDistance)));
        Lmknop(4, 3, 21, sc.texts[10], 4, 0);
        return true;
    }
    if (sc.Button(kDrawingCol, sc.rb, kDrawingWidth, 11, 10)) {
        SetDriver(1);
        // The fresh row has no entry whose cut could be drawn, so the button beeps there.
        if (b > Count()) {
            Belmsk(1);
            return true;
        }
        Lmpaco(0);
        const CellWindow window{4, 3, 18, 72};
        Lmfens(window.row, window.col, window.rows, window.cols);
        Sbm4k(std::max(1, SectionOf(b)), 1.0f, EntryCut(b), &window);
        // Any key or click closes the picture (the click that opened it is already taken).
        Lmtama();
        Lmpaco(1);
        // The button texts are read from the mask again after the picture, before any button is
        // drawn or tested with them.
        sc.ReadTexts();
        SetDriver(1);
        return true;
    }
    if (sc.Button(kInsideCol, sc.rb, kInsideWidth, 12, 2)) {
        // Flips between 0 and 1, and the button is redrawn pressed or released to match. The
        // switch decides whether the table check tests each entry's bars.
        sbcom.checkInsideOnExit = 1 - sbcom.checkInsideOnExit;
        Lmknop(kInsideCol, sc.rb, kInsideWidth, sc.texts[12], 2,
               sbcom.checkInsideOnExit == 1 ? 1 : 0);
        SetDriver(1);
        (void)row;
        return true;
    }
    return false;
}

// The two steels of the position as the list of the steel field: a standard steel by its name
// in mask 41, the user-defined steel by its own name; the key ("1" or "2") in column 17. The
// list stands left of the field (column c0 + 68), so that the field's cell covers none of it.
void SteelList(int row) {
    mpull.listType = 11;
    mpull.visible = 2;
    mpull.total = 0;
    mpull.width = 18;
    // Two lines are shown, so a start no lower than row 22 ends the list on row 23.
    mpull.row = std::min(row, 22);
    mpull.col = 50;
    for (int i = 0; i < 2; ++i) {
        const int code = sbcom.steelCode[i];
        std::string label;
        if (code == screen->userSteel)
            label = " " + std::string(sbcom.userSteelName[i], 14);
        else if (code >= 1 && code <= 3)
            label = std::string(screen->texts[code + 4], 15);
        // Padding to the fixed label length comes first, so that position 16 exists for the key
        // and the copy below reads a full label.
        label.resize(kPullLabelLength, ' ');
        label[16] = static_cast<char>('1' + i);
        std::memcpy(mpull.labels[i], label.data(), kPullLabelLength);
        mpull.codes[i] = i + 1;
        mpull.marks[i] = 1701;
        mpull.unselectable[i] = 0;
    }
}

// Edits entry b on screen row `row`; the end code for the table.
int EditRow(int b, int row, bool upwards) {
    DrawRow(b, row);
    // Coming from the row below, editing starts at the last field, so that moving up continues
    // backwards through the entries. The fresh row starts at its cut.
    int f = upwards && b <= Count() ? kMirror : kCut;
    for (;;) {
        bool refused = false;
        while (f >= 0 && f < kFields && !Asked(b, f)) {
            // In the regular-design form the kind is not asked, but a cut takes two layers
            // at most: a third one goes back to the cut field.
            if (f == kKind && RegularDesignForm(EntryCut(b), screen->checkModes) &&
                !(b > Count() && screen->freshUntouched) && OthersOf(b, 1).sameKind >= 2) {
                refused = true;
                break;
            }
            // Passing over a field also stores its fixed value, so the entry is consistent by the
            // time the next asked field is reached.
            SetFixed(b, f);
            ++f;
        }
        if (refused) {
            Message(28);
            f = kCut;
            continue;
        }
        if (f >= kFields) {
            // Nothing can be completed before a cut number is typed, so the loop is simply left.
            if (b > Count() && screen->freshUntouched) break;
            DrawRow(b, row);
            return 4;
        }
        const int col = Column(f);
        int code = 0, m = 0;
        mpull.helpText = HelpOf(f);
        if (f == kKind || f == kMirror) {
            const ReinforcementEntry& e = sbcom.entry(b);
            char shown[2] = {f == kKind ? kKindLetters[std::clamp(Kind(b), 1, 8) - 1]
                                        : kMirrorLetters[std::clamp(RoundCode(e.B(15)), 0, 3)],
                             '\0'};
            char result[2] = {shown[0], '\0'};
            rdpull(f == kKind ? 1 : 2);
            // The list is moved up when it would run below row 23: with eight visible items it
            // starts at row 16 at the latest.
            mpull.row = std::min(row, 23 - mpull.visible + 1);
            const int type = TypeOfEntry(b);
            // Every item of both lists has its key letter in its second column, where the
            // lists' item codes take it from: the letters stand one below the other.
            if (f == kKind) {
                for (int k = 1; k <= 8 && k <= mpull.visible; ++k)
                    if (!KindAllowedOn(k, type)) {
                        // A forbidden kind stays visible but cannot be chosen. TakeLetter applies
                        // the same rule to a typed letter, so the two ways agree.
                        mpull.unselectable[k - 1] = 1;
                        mpull.codes[k - 1] = 0;
                    }
            } else if (RegularDesignForm(EntryCut(b), screen->checkModes)) {
                mpull.unselectable[1] = mpull.unselectable[3] = 1;
                mpull.codes[1] = mpull.codes[3] = 0;
            }
            // A greyed kind or mirror code chosen in the list is refused with message 1, as a
            // typed letter of it is.
            const RefusedItemNotice kept = SetRefusedItemNotice([](int) {
                const int help = mpull.helpText;
                mpull.helpText = -1;
                Lmhelp(0);
                mpull.helpText = help;
            });
            Alfein(col, row, 1, shown, shown, code, 2, result);
            SetRefusedItemNotice(kept);
            // A blank is passed on as the empty letter, which TakeLetter refuses.
            if (code == 0) m = TakeLetter(b, f, result[0] == ' ' ? '\0' : result[0]);
            // A new kind changes which fields are asked, so the row is redrawn and input goes on
            // at the edge field, or at the next one asked.
            if (code == 0 && m == 0 && f == kKind) {
                DrawRow(b, row);
                f = kEdge;
                mpull.helpText = 0;
                continue;
            }
        } else {
            const std::string fmt = FormatOf(b, f);
            float typed = 0;
            const float current = ShownValue(b, f);
            float proposal = current;
            // The cut proposed is that of the entry above, and 1 in the first row, which is always
            // valid in the cut order.
            if (f == kCut && b > 1) proposal = sbcom.entry(b - 1).B(1);
            if (f == kCut && b == 1) proposal = 1;
            if (f == kSteel) SteelList(row);
            Numein(col, row, static_cast<int>(fmt.size()), fmt.c_str(), current, proposal, code, 2,
                   typed, -1.2E38f, 1.2E38f);
            if (code == 0) {
                // Both states are noted before TakeNumber, because that call changes the cut and
                // the untouched flag they are compared with.
                const int before = EntryCut(b);
                const bool wasUntouched = screen->freshUntouched && b > Count();
                m = TakeNumber(b, f, typed);
                if (m == 0 && f == kCut && (before != EntryCut(b) || wasUntouched)) {
                    DrawRow(b, row);
                    f = kKind;
                    mpull.helpText = 0;
                    continue;
                }
            }
        }
        mpull.helpText = 0;
        // Buttons come before the message for refused input, so a click on one is carried out even
        // if the text left in the field was not acceptable.
        if (Driver() >= 2) {
            const int t = TableButtons(b);
            // After a change in the number of entries this row may hold a different one, so
            // editing ends and Sbmsk4 sets the table up again.
            if (t == 2) return kRowCountChanged;
            // A button that left the table as it was (it only beeped, told why not, showed the
            // drawing, switched the inside check or took the torsion distance) gives back the
            // field that its click or hotkey left, a kind or mirror field with its list open
            // again: the keys that follow go on where the user was, not into the row's cut.
            if (t == 1 || OtherButtons(b, row)) {
                DrawRow(b, row);
                continue;
            }
        }
        if (m != 0) {
            Message(m);
            // The third layer of a cut in the short form can be put right just by choosing another
            // cut, so input returns there.
            if (m == 28 && RegularDesignForm(EntryCut(b), screen->checkModes)) f = kCut;
            continue;
        }
        if (code == 3) return 3;
        if (code == 1 || code == 5) return code;
        if (code == 2) {
            // Going back skips fields that are not asked. With none left before this one, code 2
            // is handed on and the table moves to the row above.
            int g = f - 1;
            while (g >= 0 && !Asked(b, g)) --g;
            if (g < 0) return 2;
            f = g;
            continue;
        }
        if (code == 4 && f == kMirror) {
            DrawRow(b, row);
            return 4;
        }
        // The last asked field of the entry (the mirror code, or the field before it when the
        // kind has none) completes it with Enter.
        int g = f + 1;
        while (g < kFields && !Asked(b, g)) ++g;
        if (code == 0 && g >= kFields) {
            // The remaining fields are fixed before the entry is checked, since Complete reads the
            // stored values.
            for (int h = f + 1; h < kFields; ++h) SetFixed(b, h);
            // An existing entry whose bit was cleared, by a new cut or kind or by being inserted,
            // is completed here in the same way as a fresh one.
            if (b > Count() || (Word(b) & kEntryCompleted) == 0) {
                const bool fresh = b > Count();
                const int back = Complete(b);
                if (back >= 0) {
                    f = back;
                    continue;
                }
                DrawRow(b, row);
                // Appending is reported while there is room for another fresh row; the last
                // possible entry ends with 4 like an ordinary row.
                return fresh && Count() < kMaxEntries ? kAppended : 4;
            }
            DrawRow(b, row);
            return 4;
        }
        ++f;
    }
    // The fresh row before its cut number was typed: the buttons.
    return 4;
}

// A message of the leaving checks that names an entry (or, for 111, a cut): in the framed help
// window with the number written into its gap, until a key or click.
void FramedMessage(const ReinforcementCheck& check) {
    struct Place {
        int message, col, row;
    };
    // Each line gives the screen column and row of the gap in that message's text, so it must be
    // changed together with the text.
    static const Place places[] = {{27, 16, 20}, {63, 27, 20}, {65, 27, 21},
                                   {61, 27, 22}, {97, 27, 22}, {111, 27, 22}};
    const Place* place = nullptr;
    for (const Place& p : places)
        if (p.message == check.message) place = &p;
    // Messages without a gap are shown plainly, such as 15 for an empty table.
    if (place == nullptr) {
        Message(check.message);
        return;
    }
    Belmsk(1);
    Lmpaco(0);
    mpull.helpText = -check.message;
    Lmhelp(1);
    mpull.helpText = 0;
    // Message 111 concerns a force row and so names its cut; the others in the list name an entry.
    const int number = check.message == 111 ? check.cut : check.entry;
    const std::string text = rt::format_one("(I2)", number);
    Lmprin(17, 18, place->col, place->row, 2, text.c_str(), 1);
    // Any key or click takes the message away; the key is not typed into the entry's field.
    Lmtama();
    Lmpaco(1);
    SetDriver(1);
}

}  // namespace

void Sbmsk4(int& result, int designModes, int checkModes, int userSteelCode) {
    Screen sc;
    screen = &sc;
    sc.designModes = designModes;
    sc.checkModes = checkModes;
    sc.userSteel = userSteelCode;
    // 1., 2. The status line and the table.
    Eas();
    rdmsk(MaskFile(), 40);
    // The column and rows come from the values of the mask read just before, so another mask must
    // not be read in between.
    sc.c0 = mskpar(2);
    sc.r0 = mskpar(3) + mskpar(1) + 2;
    sc.rb = mskpar(3) + mskpar(1) + mskpar(5) + 3;
    // Editing starts on the fresh row, or on the last entry when the table is full and has none.
    int q = std::min(Count() + 1, kMaxEntries), r = 0, s = 0, next = 0;
    tabelle(0, q, r, s, next);
    // The names of the counts under the counter box; mask 41 is read last.
    rdmsk(MaskFile(), 43);
    sc.ReadTexts();
    // 3., 4. The fresh entry; the active fields of every entry.
    if (Count() < kMaxEntries) FreshEntry(Count() + 1);
    // The modes of the cuts may have changed since the last visit, so the active fields are
    // derived anew while the completed bits survive.
    for (int b = 1; b <= Count(); ++b) Recompute(b, true);
    // 5., 6. The buttons and the torsion distance.
    bool torsion = false;
    // The distance is needed when a row with code 1 in value 10 has mode bit 2 set and a value 6
    // other than zero; the first such row ends the search.
    for (int i = 1; i <= sbcom.rowCount && !torsion; ++i) {
        const ForceRow& row = sbcom.row(i);
        torsion = RoundCode(row.R(10)) == 1 && (row.modeWord() & 2) != 0 && row.R(6) != 0;
    }
    // The sign alone switches the field on or off, so the number typed before is kept: 3.0 becomes
    // -3.0 when not needed and 3.0 again later.
    sbcom.torsionEdgeDistance =
        torsion ? std::fabs(sbcom.torsionEdgeDistance) : -std::fabs(sbcom.torsionEdgeDistance);
    sc.DrawButtons();

    int code = 4, lastCode = 4;
    RowTableChange change;
    for (;;) {
        change.Resume(q, s, Count() + 1);
        tabelle(3, q, r, s, next);
        int stop = 0, singles = 0, lines = 0;
        // Check 0 is passed because this runs on each pass of the loop; a message for the same
        // excess would otherwise come up every time.
        CountBarKinds(stop, singles, lines, 0);
        ShowBarCounter(singles, lines, sc.rb);
        // Rows behind the fresh one hold no entry, so they are wiped and passed over with code 4.
        if (q > Count() + 1) {
            Blank(r, sc.c0 + 2, 73);
            // With s at 1 the row is just drawn, without input.
            code = 4;
        } else if (s == 1) {
            DrawRow(q, r);
            code = 4;
        } else {
            // The previous end code tells EditRow whether the row was reached from below, which
            // decides the field it starts with.
            code = EditRow(q, r, lastCode == 2);
        }
        lastCode = code;
        if (code == 3) break;
        if (code == kRowCountChanged || code == kAppended) {
            // These two codes are the step's own and are handled here; the table routine gets the
            // ordinary end codes.
            change.Changed(code, std::min(Count() + 1, kMaxEntries), q, r, s, next);
            continue;
        }
        tabelle(code, q, r, s, next);
        // Codes 2, 4 and 5 mean that the table goes on with another row; any other value ends the
        // table and becomes the step's result.
        if (next == 2 || next == 4 || next == 5) continue;
        code = next;
        // Leaving with code 3 skips the checks, so an unfinished table can be left this way.
        if (code == 3) break;
        // The checks of the whole table.
        // While the strain rows and the bars are checked, notices 110 and 62 stand in the
        // framed help window and the status line's clock shows that the program works.
        bool strainRows = false;
        for (int i = 1; i <= sbcom.rowCount; ++i)
            if (RoundCode(sbcom.row(i).R(10)) == 2) strainRows = true;
        const bool notice =
            (strainRows && sbcom.centroidReference == 1) || sbcom.checkInsideOnExit == 1;
        if (notice) {
            Lmpaco(0);
            int clock = 3;
            Lmgpma(1, 5, clock);
            mpull.helpText = -(strainRows && sbcom.centroidReference == 1 ? 110 : 62);
            Lmhelp(1);
            mpull.helpText = 0;
        }
        const ReinforcementCheck check =
            CheckReinforcementTable(designModes, checkModes, userSteelCode);
        if (notice) {
            // The notice is taken away before any message of the check is shown, so that the two
            // windows do not overlap.
            Lmpaco(1);
            int clock = 0;
            Lmgpma(1, 5, clock);
        }
        for (int n : check.notices) Message(n);
        if (check.message != 0) {
            FramedMessage(check);
            const Tabelle& t = tabelleState;
            const int b = check.entry;
            // Goes to the named entry when it is on screen, else to the first visible row: with
            // first 5 and ten visible rows, entry 12 is opened directly, while entry 20 or no
            // entry leads to row 6.
            q = b >= t.first + 1 && b <= t.first + t.visible ? b : t.first + 1;
            continue;
        }
        break;
    }
    // The object it points to ends with this routine, so the pointer is cleared.
    screen = nullptr;
    result = code;
}
