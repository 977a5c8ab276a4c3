// The cuts step: the rows of all cuts in one table. Each row is edited field by field; the
// buttons below the table (row copies, the options) answer a click or hotkey that ends a field.
// Leaving forward checks every row; Esc ends the step at once.
#include "rc/input/cuts_step.h"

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
#include "rc/input/cut_rows.h"
#include "rc/input/derived_strain.h"
#include "rc/input/row_buttons.h"
#include "rc/input/safety_factor_window.h"
#include "rc/input/wizard_steps.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

using namespace vrako1;

const char* MaskFile() { return sbcom.maskFileNames[0]; }

// The number goes to the help display negated, so that it picks a message and not a help text. It
// is put back to 0 afterwards so that a later help call does not repeat the message.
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

std::string Format(const char* format, float v) {
    return rt::format_one(format, static_cast<double>(v));
}

// Reads the state that tells how a field ended: 2 or more means a click or hotkey is still waiting
// to be matched with a button. SetDriver(1) marks it as dealt with; without that the next test
// would take the same click again.
int Driver() {
    int d = 0;
    Lmgpma(2, 1, d);
    return d;
}
void SetDriver(int d) { Lmgpma(1, 1, d); }

// The cut number sits in a float cell of the entry, so it is rounded before it is compared. The
// search runs over all entries and needs no particular order of them.
bool ReinforcementOfCut(int cut) {
    for (int b = 1; b <= sbcom.entryCount; ++b)
        if (RoundCode(sbcom.entry(b).B(1)) == cut) return true;
    return false;
}

// A section number outside 1 to kMaxSections gives type 0, so a row without a valid section never
// indexes the section table. Callers treat 0 as no known type: it is neither rectangle nor
// T-section, and the section line stays empty.
int TypeOf(float sectionNumber) {
    const int s = RoundCode(sectionNumber);
    return s >= 1 && s <= kMaxSections ? RoundCode(sbcom.section(s).sectionType()) : 0;
}

// The fields of a row, in the order they are edited.
enum Field {
    // The order carries meaning beyond the sequence of editing: Column indexes its offsets by it,
    // and the range kV3 to kQy is tested as the block of numeric values. A field put in between
    // shifts both.
    kCut,
    kSection,
    kLabel,
    kMode,
    kFlag,
    kV3,
    kV4,
    kC47,
    kC54,
    kQz,
    kQy,
    kService,
    kFields
};

// Positions, mask texts and strain limits that hold for one run of the step. Sbmsk3 keeps the
// object on its stack and fills it before the first row is drawn; the other functions reach it
// through the screen pointer.
struct CutsScreen {
    int c = 1, row0 = 10, brow = 18;
    char texts[25][81] = {};
    StrainLimits limits;

    void ReadTexts() {
        rdmsk(MaskFile(), 31);
        ReadMaskTexts(texts, 24);
    }

    bool Button(int col, int row, int width, int text, int hotpos) {
        return ButtonHit(col, row, width, texts[text], hotpos);
    }
    RowButtonLabels RowLabels() const { return {texts[5], texts[6], texts[7], 2, 5, 2}; }

    void DrawOptions() {
        // mskpar answers for the mask read last, so mask 31 must be the current one here and in
        // OptionButtons. Code that reads another mask in between, as CutWindow does, has to read
        // 31 again before it returns.
        const int c5 = mskpar(5), c6 = mskpar(6);
        Lmknop(c + 40, 5, 6, texts[9], c5, sbcom.strainInputMode == 1 ? 1 : 0);
        Lmknop(c + 47, 5, 6, texts[10], c6, sbcom.strainInputMode == 0 ? 1 : 0);
        if (sbcom.concreteGrade != 6)
            Lmknop(c + 66, 5, 9, texts[24], 2, sbcom.crackInput == 1 ? 1 : 0);
        else
            Blank(5, c + 66, 9);
        Lmknop(69, brow, 4, texts[3], 3, sbcom.forceUnit == 1 ? 1 : 0);
        Lmknop(73, brow, 4, texts[4], 2, sbcom.forceUnit == 0 ? 1 : 0);
        Lmtief(brow, 55, 13, texts[8]);
        Fnw(35, 6, 40, texts[sbcom.forceUnit + 1]);
        if (sbcom.lengthUnit == 2) Fnw(24, 21, 31, texts[15]);
        Lmknop(58, row0 - 6, 17, texts[18], 7, 0);
        // The set number is shifted by 21 and held to texts 19 to 22, so sets -2 to 1 have their
        // own text. A set of 3 would give 24, which is another button's label, and is cut to 22.
        Lmtief(brow, 39, 15, texts[std::clamp(sbcom.safetyFactorSet + 21, 19, 22)]);
        Lmknop(5, row0 - 5, 20, texts[17], 8, sbcom.shearOption == 1 ? 1 : 0);
        Lmknop(5, row0 - 6, 20, texts[23], 2, sbcom.shearStressChoice == 1 ? 1 : 0);
        DrawRowButtons(brow, RowLabels());
    }

    // The option buttons; true when one acted (redraw tells whether the table must be drawn
    // again).
    bool OptionButtons(bool& redraw) {
        redraw = false;
        const int c5 = mskpar(5), c6 = mskpar(6);
        if (Button(69, brow, 4, 3, 3) || Button(73, brow, 4, 4, 2)) {
            const bool kn = Button(69, brow, 4, 3, 3);
            // A click on the unit that is already active counts as handled but leaves redraw
            // false, so the user stays in the field instead of having the table drawn again.
            if ((kn && sbcom.forceUnit != 1) || (!kn && sbcom.forceUnit != 0)) {
                sbcom.forceUnit = kn ? 1 : 0;
                // The stored forces do not change with the unit, only this factor does. A stored
                // 150 is shown as 150 with factor 1 and as 0.15 with factor 1000, so the table
                // must be drawn again.
                sbcom.forceFactor = sbcom.forceUnit == 1 ? 1.0f : 1000.0f;
                redraw = true;
            }
        } else if (Button(58, row0 - 6, 17, 18, 7)) {
            Sbgamm(row0);
        } else if (Button(5, row0 - 5, 20, 17, 8)) {
            sbcom.shearOption = 1 - sbcom.shearOption;
        } else if (Button(5, row0 - 6, 20, 23, 2)) {
            sbcom.shearStressChoice = 1 - sbcom.shearStressChoice;
        } else if (Button(c + 40, 5, 6, 9, c5) || Button(c + 47, 5, 6, 10, c6)) {
            // Unless centroidReference is 1 the choice of strain input is fixed. The click is
            // still consumed, so that it is not passed on to the row buttons.
            if (sbcom.centroidReference == 1) {
                const bool first = Button(c + 40, 5, 6, 9, c5);
                const int want = first ? 1 : 0;
                if (sbcom.strainInputMode != want) {
                    sbcom.strainInputMode = want;
                    redraw = true;
                }
            }
        } else if (sbcom.concreteGrade != 6 && Button(c + 66, 5, 9, 24, 2)) {
            sbcom.crackInput = 1 - sbcom.crackInput;
            redraw = true;
        } else {
            return false;
        }
        // Reached by every branch that acted, including those that changed nothing. The click is
        // cleared after the last button test, and the buttons are drawn again to show the new
        // settings.
        SetDriver(1);
        DrawOptions();
        return true;
    }
};

// Set by Sbmsk3 for as long as it runs and null otherwise. Column, EditField, DrawRow and the row
// functions use it without a test, so they may be called only from within the step.
CutsScreen* screen = nullptr;

// The shown values of a row.
float Shown(int r, int v) {
    const ForceRow& row = sbcom.row(r);
    // Strains and the cells from 9 on do not depend on the force unit and are shown as stored. The
    // other cells are divided by the factor; EditField multiplies by it when it stores.
    if (RoundCode(row.R(10)) == 2 || v >= 9) return row.R(v);
    return row.R(v) / (sbcom.forceFactor == 0 ? 1.0f : sbcom.forceFactor);
}

// A snapshot of what decides which fields a row has. It does not follow the row: after a change of
// cut, section or mode it must be taken again with StateOf, or Asked and ValueOf answer for the
// old form.
struct RowState {
    int r = 0;          // table row
    int screenRow = 0;  // screen row
    bool strain = false;
    bool design = false;
    bool rectOrT = false;
    std::int32_t w = 0;
};

RowState StateOf(int r, int screenRow) {
    RowState s;
    s.r = r;
    s.screenRow = screenRow;
    const ForceRow& row = sbcom.row(r);
    s.w = row.modeWord();
    s.strain = RoundCode(row.R(10)) == 2;
    s.design = (s.w & 0x2) != 0;
    const int st = TypeOf(row.R(1));
    s.rectOrT = st == 2 || st == 3 || st == 4;
    return s;
}

// Whether field f is asked on the row.
bool Asked(const RowState& s, int f) {
    const bool regular = sbcom.regularDesign == 1;
    switch (f) {
        case kCut:
        case kLabel:
        case kMode:
        case kFlag:
        case kV3:
            return true;
        case kSection:
            // The section belongs to the cut and not to the single row, so it is typed on the
            // cut's first row and SetCutSection passes it on to the others.
            return FirstRowOfCut(s.r);
        case kV4:
            // On a strain row just one of kV4 and kC47 is typed, depending on strainInputMode. The
            // other column shows the value that ShowDerived works out.
            return !s.strain || sbcom.strainInputMode == 1;
        case kC47:
            if (s.strain) return sbcom.strainInputMode == 0;
            return !(s.design && s.rectOrT && regular);
        case kC54:
            return s.strain || s.design;
        case kQz:
            return !s.strain && s.design;
        case kQy:
            return !s.strain && s.design && !(s.rectOrT && regular);
        case kService:
            return !s.strain && (s.w & 0x10) != 0 && sbcom.crackInput == 1;
        default:
            return false;
    }
}

int Column(int f) {
    // Offsets from the left edge of the mask, one for each Field value in enum order. With c = 1
    // the field kV3 starts in column 34. kService at 70 lies inside the six columns of kQy, which
    // start at 68; DrawRow allows for this.
    static const int offsets[kFields] = {2, 5, 10, 20, 30, 33, 40, 47, 54, 61, 68, 70};
    return screen->c + offsets[f];
}

// The value cell of field f (1 to 11) on the row.
int ValueOf(const RowState& s, int f) {
    switch (f) {
        case kV3:
            return 3;
        case kV4:
            return 4;
        case kC47:
            // Cells 5 and 6 change places between the two kinds of row: the column kC47 holds cell
            // 6 on a strain row and cell 5 on a force row, and kC54 the reverse. Code that goes
            // from column to cell must therefore know the row kind.
            return s.strain ? 6 : 5;
        case kC54:
            return s.strain ? 5 : 6;
        case kQz:
            return 7;
        case kQy:
            return 8;
        default:
            return 9;
    }
}

// The length of the returned text is also handed to the number editor, so the format must stay
// free of brackets here, unlike the formats given to Format.
std::string NumberFormat(const RowState& s, int f) {
    if (f == kService) return "F4.2";
    if (s.strain) return f == kC54 ? "F6.1" : "F6.3";
    return sbcom.forceUnit == 1 ? "F6.1" : "F6.2";
}

int HelpOf(const RowState& s, int f) {
    switch (f) {
        case kCut:
            return 72;
        case kSection:
            return 10;
        case kLabel:
            return 116;
        case kMode:
            return 11;
        case kFlag:
            return 73;
        case kService:
            return 120;
        default:
            return s.strain ? 101 : 12;
    }
}

// The derived strain of a strain row in its column.
void ShowDerived(const RowState& s) {
    if (!s.strain) return;
    const ForceRow& row = sbcom.row(s.r);
    // The derived value goes into the column that Asked leaves out for the current input mode, so
    // it cannot cover a typed one.
    const int col = sbcom.strainInputMode == 1 ? Column(kC47) : Column(kV4);
    if (sbcom.strainInputMode == 1 && sbcom.centroidReference == 0) {
        Write(s.screenRow, col, "  --  ");
        return;
    }
    // The derivation needs reinforcement in the cut. Until there are entries for it, question
    // marks stand in the column and DeriveRowStrain is not called.
    if (!ReinforcementOfCut(RoundCode(row.R(11)))) {
        Write(s.screenRow, col, "  ??  ");
        return;
    }
    const int section = RoundCode(row.R(1));
    float v = 0;
    DeriveRowStrain(s.r, section, TypeOf(row.R(1)), v);
    Write(s.screenRow, col, Format("(F6.3)", v));
}

// Shows (pass 1) or edits one field; code the field's end code. Refused values stay.
int EditField(RowState& s, int f, int pass) {
    // In pass 1 the field is drawn once and nothing typed is taken. In the edit pass the loop
    // repeats until the value is accepted or the field is left with a code other than 0; since a
    // refused value is not kept, the next round starts from the stored one.
    ForceRow& row = sbcom.row(s.r);
    const int sr = s.screenRow;
    const int col = Column(f);
    const bool show = pass == 1;
    int code = 4;
    const int r = s.r;
    // The row above supplies the proposals. The first row has none above it and proposes its own
    // values.
    const int above = r > 1 ? r - 1 : r;
    for (;;) {
        if (!show) mpull.helpText = HelpOf(s, f);
        int m = 0;
        if (f == kLabel || f == kMode) {
            char shown[11], alternative[11], result[11];
            int n = f == kLabel ? 10 : 5;
            if (f == kLabel) {
                std::memcpy(shown, row.rowLabel, 10);
                std::memcpy(alternative, sbcom.row(above).rowLabel, 10);
            } else {
                std::memcpy(shown, DesignModeCode(DesignModeItem(row.modeWord())), 5);
                std::memcpy(alternative,
                            DesignModeCode(DesignModeItem(sbcom.row(above).modeWord())), 5);
                if (!show) rdpull(1);
                static const double codes[7] = {201, 201, 201, 301, 201, 501, 501};
                if (!show) {
                    for (int i = 0; i < 7 && i < kPullItems; ++i) mpull.codes[i] = codes[i];
                    // The list opens beside the row but is moved up when it would pass screen row
                    // 23. With 7 visible lines it starts at row 17 at the latest, and 17 + 7 - 1 =
                    // 23; a field in row 12 keeps 12.
                    mpull.row = std::min(sr, 23 - mpull.visible + 1);
                }
            }
            std::memcpy(result, shown, 10);
            Alfein(col, sr, n, shown, alternative, code, show ? 1 : 2, result);
            // End code 0 is the one that stores the input. Leaving the field with another code
            // drops what was typed, here and in the numeric fields.
            if (code == 0 && !show) {
                if (f == kLabel) {
                    std::memcpy(row.rowLabel, result, 10);
                } else {
                    std::string t(result, 5);
                    while (!t.empty() && t.back() == ' ') t.pop_back();
                    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
                    int item = 0;
                    // A mode can be given by its number or by its code. A single digit from 1 to 7
                    // is taken directly, and the comparison of codes below is then skipped because
                    // item is no longer 0.
                    if (t.size() == 1 && t[0] >= '1' && t[0] <= '7') item = t[0] - '0';
                    for (int i = 1; i <= 7 && item == 0; ++i) {
                        std::string code5 = DesignModeCode(i);
                        while (!code5.empty() && code5.back() == ' ') code5.pop_back();
                        // The first character of the code is dropped along with the blanks at its
                        // end, so a code \" B   \" is compared as \"B\". The typed text is raised
                        // to capitals, so \"b\" matches as well.
                        code5.erase(0, 1);
                        std::string upper = t;
                        for (char& ch : upper) ch = static_cast<char>(std::toupper(ch));
                        if (upper == code5) item = i;
                    }
                    // " B   " stands for the design and its variant 6: the variant stays.
                    if (item == 1 && DesignModeItem(row.modeWord()) == 6) item = 6;
                    if (item == 0) {
                        m = 1;
                    } else {
                        ChooseDesignMode(r, item);
                        // The new mode can change the row kind and the design bit, so the caller's
                        // state is renewed through the reference before the next field is chosen.
                        s = StateOf(r, sr);
                        // The field shows the mode's code, whatever was typed for it.
                        char codeText[6] = {};
                        std::memcpy(codeText, DesignModeCode(item), 5);
                        int shownCode = 0;
                        // This display call gets its own end code variable. With code in its
                        // place, the 0 with which the user ended the field could be lost and
                        // EditRow would move on differently.
                        Alfein(col, sr, 5, codeText, codeText, shownCode, 1, codeText);
                    }
                }
            }
        } else {
            float current = 0, proposal = 0;
            std::string fmt = "I2";
            int v = 0;
            if (f == kCut) {
                // Asked for in the edit pass alone, because on a new row below a full cut the
                // proposal is also entered in the row. Drawing must not do that. The current
                // number is read afterwards so that it includes such a change.
                if (!show) proposal = ProposeCutNumber(r);
                current = row.R(11);
            } else if (f == kSection) {
                current = row.R(1);
                proposal = sbcom.row(above).R(1);
            } else if (f == kFlag) {
                fmt = "I1";
                current = static_cast<float>(row.modeWord() & 1);
                proposal = static_cast<float>(sbcom.row(above).modeWord() & 1);
            } else {
                v = ValueOf(s, f);
                fmt = NumberFormat(s, f);
                current = Shown(r, v);
                proposal = Shown(above, v);
                if (f == kService) {
                    // A value of 0 or less counts as not given and is replaced by 0.35, both as
                    // the current value and as the proposal.
                    if (current <= 0) current = 0.35f;
                    if (proposal <= 0) proposal = 0.35f;
                }
            }
            float typed = current;
            if (!show && !s.strain && f >= kV3 && f <= kQy && f != kC54) {
                // Forces and moments may be taken from the results of another position.
                const bool moment = f == kV4 || f == kC47;
                const bool shear = f == kQz || f == kQy;
                mpull.pickupPermission = 1;
                std::memcpy(mpull.pickupSource, moment ? "M  " : shear ? "H  " : "V  ", 3);
                Lmslun(moment ? "001" : "1", moment ? 3 : 1);
            }
            // A force or moment that the field cannot show is refused by the field editor; the
            // user is told why, and in kN that the MN switch takes larger values.
            const bool force = !show && !s.strain && f >= kV3 && f <= kQy;
            RefusedNumberNotice kept;
            if (force)
                kept = SetRefusedNumberNotice([](double) {
                    mpull.helpText = sbcom.forceUnit == 1 ? -132 : -133;
                    Lmhelp(0);
                    mpull.helpText = 0;
                });
            // The bounds are close to the limits of float and so do not restrict the input. The
            // real ranges are tested below, where each refusal has its own message number.
            Numein(col, sr, static_cast<int>(fmt.size()), fmt.c_str(), current, proposal, code,
                   show ? 1 : 2, typed, -1.2E38f, 1.2E38f);
            // The notice applies to this one input. The previous one is put back at once, so that
            // fields without force values do not show the unit message.
            if (force) SetRefusedNumberNotice(kept);
            // Drawing the row stores the default of 0.35 too, so a row holds a usable value even
            // when the user never enters this field.
            if (f == kService && show) row.R(9) = current;
            if (code == 0 && !show) {
                const StrainLimits& l = screen->limits;
                switch (f) {
                    case kCut:
                        m = TakeCutNumber(r, typed);
                        // Another cut number can make the row the first of its cut or end that,
                        // which decides whether the section is asked next.
                        s = StateOf(r, sr);
                        break;
                    case kSection: {
                        if (typed < 1 || typed > static_cast<float>(sbcom.sectionCount)) {
                            m = 1;
                            break;
                        }
                        const int k = CutOfRow(r);
                        // A notice, not a refusal: the section of a cut with reinforcement may be
                        // changed, and the input goes on after message 66. It is skipped when the
                        // same number is typed again or none was set before.
                        if (RoundCode(typed) != RoundCode(row.R(1)) && row.R(1) > 0 &&
                            ReinforcementOfCut(k))
                            Message(66);
                        // Counted before anything is stored, so a refusal leaves the rows
                        // untouched. With sections 1 to 5 in the cuts, typing 6 gives a count of 6
                        // and message 100, while typing 3 gives 5 and passes.
                        if (CountCutSections(RoundCode(typed)) > 5) {
                            m = 100;
                            break;
                        }
                        SetCutSection(r, typed);
                        s = StateOf(r, sr);
                        ShowCutSectionLine(TypeOf(typed), screen->c, RoundCode(typed));
                        break;
                    }
                    case kFlag:
                        // Exactly 1 sets bit 0 and another number clears it. The remaining bits,
                        // which hold the design mode, are kept.
                        row.setModeWord(typed == 1.0f ? (row.modeWord() | 1)
                                                      : (row.modeWord() & ~1));
                        break;
                    case kService:
                        if (typed <= 0)
                            m = 1;
                        else
                            row.R(9) = typed;
                        break;
                    default:
                        if (!s.strain) {
                            // Back from the shown unit to the stored one: 1.5 typed with factor
                            // 1000 is stored as 1500.
                            row.R(v) = typed * sbcom.forceFactor;
                        } else if (f == kV3) {
                            if (typed < l.lowerConcrete || typed > l.steel)
                                m = 1;
                            else
                                row.R(3) = typed;
                        } else if (f == kV4) {
                            // The order of the tests decides the message. With the default limits
                            // and -3.0 in cell 3, typing -3.2 gives 90 because it is below that
                            // cell, -2.5 gives 1 because it is below -2.0, and -1.0 is stored.
                            if (typed < row.R(3))
                                m = 90;
                            else if (typed < l.lowerEpcma)
                                m = 1;
                            else
                                row.R(4) = typed;
                        } else if (f == kC47) {
                            // The strain at the reinforcement is held against the EPCMA that
                            // it gives itself: the one derived from the strain typed before
                            // would refuse every larger strain.
                            const float keptStrain = row.R(6), keptEdge = row.R(4);
                            if (typed < l.lowerConcrete || typed < row.R(3) || typed > l.steel) {
                                m = 1;
                            } else {
                                // Stored before it is checked, because DeriveRowStrain is given
                                // the row number and not the typed value. If the check fails,
                                // cells 6 and 4 both return to what they held. Without
                                // reinforcement there is nothing to compare with and the value
                                // stays.
                                row.R(6) = typed;
                                if (ReinforcementOfCut(RoundCode(row.R(11)))) {
                                    float edge = 0;
                                    DeriveRowStrain(r, RoundCode(row.R(1)), TypeOf(row.R(1)), edge);
                                    // The allowance is half a unit of the third decimal shown. A
                                    // typed 1.200 passes against a derived 1.1996 but is refused
                                    // against 1.199.
                                    if (typed > edge + 0.0005f) {
                                        m = 90;
                                        row.R(6) = keptStrain;
                                        row.R(4) = keptEdge;
                                    }
                                }
                            }
                        } else if (f == kC54) {
                            // The sign is ignored in these tests. Up to 360 is accepted in
                            // general, but rectangles and T-sections under regular design take
                            // just 90 and 270, so 45 gives 105 there and 400 gives 106.
                            if (std::fabs(typed) > 360) {
                                m = 106;
                            } else if (s.rectOrT && sbcom.regularDesign == 1 &&
                                       std::fabs(typed) != 90 && std::fabs(typed) != 270) {
                                m = 105;
                            } else {
                                row.R(5) = typed;
                            }
                        }
                        if (m == 0 && s.strain) ShowDerived(s);
                        break;
                }
            }
        }
        mpull.helpText = mpull.helpPicture = 0;
        if (m != 0) {
            // Refused: the message, then the same field again.
            Message(m);
            continue;
        }
        return code;
    }
}

// Rewrites the derived values and blanks of a row (fields that are not asked).
void DrawRow(RowState& s) {
    // Besides drawing, this clears the cells that the row's present form does not ask for, so that
    // a value left from an earlier mode or section does not stay hidden in the row. The conditions
    // must agree with Asked and ValueOf.
    const int sr = s.screenRow;
    ForceRow& row = sbcom.row(s.r);
    // Values that the row does not take.
    if (!s.strain && !s.design) row.R(6) = row.R(7) = row.R(8) = 0.0f;
    if (s.strain) row.R(7) = row.R(8) = 0.0f;
    if (!s.strain && s.design && s.rectOrT && sbcom.regularDesign == 1) row.R(5) = row.R(8) = 0.0f;
    if (!Asked(s, kService)) row.R(9) = 0.0f;
    for (int f = 0; f < kFields; ++f) {
        // Skipped instead of blanked, because these columns belong to kQy when no service value is
        // asked.
        if (f == kService && !Asked(s, kService)) continue;
        if (Asked(s, f)) {
            EditField(s, f, 1);
        } else if (f == kSection) {
            Blank(sr, Column(f), 2);
        } else if (f != kService) {
            Blank(sr, Column(f), 6);
        }
        if (f == kCut) {
            const int k = CutOfRow(s.r);
            // The number of the row within its cut: row 7 of a cut that starts at row 5 shows 3. A
            // row that is in no cut yet shows 1.
            const int inCut = k > 0 ? s.r - sbcom.firstRow[k - 1] + 1 : 1;
            Write(sr, screen->c + 8, rt::format_one("(I1)", inCut));
        }
    }
    // Blanked on rows without design alone. On a design row the same columns can hold the end of
    // the kQy value drawn just before.
    if (!Asked(s, kService) && !s.design) Blank(sr, Column(kService), 4);
    if (s.strain) ShowDerived(s);
}

// The row buttons; true when one was hit (the table changed or was refused).
bool RowButtons(int r, bool& changed) {
    changed = false;
    CutsScreen& sc = *screen;
    const RowButton hit = RowButtonHit(sc.brow, sc.RowLabels());
    if (hit == kCopyRow || hit == kInsertRow) {
        const int m = CopyOrInsertRow(r, hit == kInsertRow);
        SetDriver(1);
        if (m < 0)
            Belmsk(1);
        else if (m > 0)
            Message(m);
        else
            changed = true;
        return true;
    }
    if (hit == kDeleteRow) {
        SetDriver(1);
        // The row behind the last one is not part of the table yet, so there is nothing to delete
        // and a beep is the answer.
        if (r > sbcom.rowCount) {
            Belmsk(1);
            return true;
        }
        if (DeletingAsksFirst(r)) {
            const int k = CutOfRow(r);
            Message(29);
            // Without a yes the row and the bars stay, and changed stays false, so the user
            // returns to the same field. After a yes the bars go first, since DeleteRow expects
            // them to be gone.
            if (CutWindow(k, 31) != 1) return true;
            DeleteCutBars(k);
        }
        DeleteRow(r);
        changed = true;
        return true;
    }
    return false;
}

// Edits row r at screen row sr in the edit pass; the end code for the table.
int EditRow(int r, int sr) {
    RowState s = StateOf(r, sr);
    DrawRow(s);
    ShowCutSectionLine(TypeOf(sbcom.row(r).R(1)), screen->c, RoundCode(sbcom.row(r).R(1)));
    int f = kCut;
    for (;;) {
        // Taken anew in each round, because the field just edited may have changed which fields
        // follow.
        s = StateOf(r, sr);
        while (f < kFields && !Asked(s, f)) ++f;
        if (f >= kFields) break;
        const bool strainRow = s.strain;
        const int code = EditField(s, f, 2);
        if (f == kMode && code == 0 && StateOf(r, sr).strain != strainRow) {
            // The row changed between forces and strains: what it held means nothing in the
            // other kind (a moment of 150 kNm is no strain of 150 per mille), so its values
            // start from 0 as on a new row, and the row is shown at once in its new form.
            for (int v = 3; v <= 9; ++v) sbcom.row(r).R(v) = 0.0f;
            s = StateOf(r, sr);
            DrawRow(s);
        }
        // Looked at before the end code, since a click or hotkey also ends the field with some
        // code and would otherwise be read as a movement.
        if (Driver() >= 2) {
            // A button that changed the rows, or how every row is shown, has the table shown
            // again; one that left them as they were (it only beeped, told why not, or switched
            // an option) gives back the field that its click or hotkey left, a mode field with
            // its list open again: the keys that follow go on where the user was.
            bool redraw = false, changed = false;
            const bool acted = screen->OptionButtons(redraw) || RowButtons(r, changed);
            // This code is used for switches such as the force unit too, where the number of rows
            // is the same: it makes Sbmsk3 show the table again.
            if (redraw || changed) return kRowCountChanged;
            if (acted) {
                s = StateOf(r, sr);
                DrawRow(s);
                continue;
            }
        }
        if (code == 3) return 3;
        if (code == 1 || code == 5) return code;
        if (code == 2) {
            int g = f - 1;
            while (g >= 0 && !Asked(s, g)) --g;
            // No asked field lies before this one, so the movement is handed to the table.
            if (g < 0) return 2;
            f = g;
            continue;
        }
        if (code == 0 || code == 4) {
            int g = f + 1;
            while (g < kFields && !Asked(StateOf(r, sr), g)) ++g;
            // Only end code 0 turns the new row into a row; leaving its last field with 4 returns
            // to the table without appending. DrawRow comes first so that unused cells are cleared
            // before the row counts.
            if (g >= kFields) {
                // The last field: Enter on the new row makes it a row.
                if (code == 0 && r == sbcom.rowCount + 1) {
                    DrawRow(s);
                    if (!AppendNewRow()) {
                        Message(53);
                        continue;
                    }
                    return kAppended;
                }
                DrawRow(s);
                return 4;
            }
            f = g;
            continue;
        }
        return code;
    }
    return 4;
}

}  // namespace

void ShowCutSectionLine(int type, int c, int section) {
    rdmsk(MaskFile(), 31);
    char text[81] = {};
    const bool i = type == 7 || type == 8;
    msktxt(text, i ? 12 : 11);
    Fnw(c + 15, 20, 55, text);
    msktxt(text, sbcom.lengthUnit == 2 ? (i ? 16 : 15) : (i ? 14 : 13));
    Fnw(c + 15, 21, 55, text);
    Blank(23, c + 2, 73);
    // The headings are written and the old values blanked before this test, so an unknown section
    // leaves an empty line and not that of the previous row. The range of type also guards the two
    // lookups below.
    if (section < 1 || section > kMaxSections || type < 1 || type > 10) return;
    static const int used[10] = {4, 70, 30, 30, 4, 6, 126, 510, 100, 0};
    Write(23, c + 7, rt::format_one("(I2)", section));
    Write(23, c + 12, std::string(1, "PROUKEIHNY"[type - 1]));
    CrossSection& s = sbcom.section(section);
    const float unit = sbcom.unitFactor == 0 ? 1.0f : sbcom.unitFactor;
    // Types other than 7 and 8 have six values, under the six headings of their line.
    for (int b = 1; b <= (i ? 8 : 6); ++b) {
        std::string cell = " ---- ";
        // Bit b tells whether value b exists for the type; the others show dashes. For type 2 the
        // word is 70 = 64 + 4 + 2, so values 1, 2 and 6 are shown.
        if ((used[type - 1] & (1 << b)) != 0) {
            const float v = s.S(3 + b);
            if (!i && b == 6)
                cell = Format("(F6.1)", v);
            else if (!i && b == 5)
                cell = rt::format_one("(I3)", static_cast<int>(v + 0.001f)) + "   ";
            else
                cell = Format(sbcom.lengthUnit == 2 ? "(F6.2)" : "(F6.1)", v / unit);
        }
        Write(23, c + 8 + 7 * b, cell);
    }
}

void ShowCutCounter(int sections, int cuts, int row) {
    std::string limits;
    rt::format_text("('->',I1,2X,1X,'->',I1)", {kMaxCuts, 5}, limits);
    Lmprin(1, 2, 27, row, static_cast<int>(limits.size()), limits.c_str(), 1);
    Lmprin(19, 2, 25, row, 2, rt::format_one("(I2)", cuts).c_str(), 1);
    Lmprin(19, 2, 31, row, 2, rt::format_one("(I2)", sections).c_str(), 1);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Lmxypi(24, 14, x1, x2, row, y1, y2);
    // The frame is moved one step outside the text area on all sides, so that its lines do not run
    // through the counter's characters.
    --x1, --y1, ++x2, ++y2;
    Lmline(x1, y1, x2, y1, 9, 1);
    Lmline(x1, y1, x1, y2, 9, 1);
    Lmline(x1, y2, x2, y2, 10, 1);
    Lmline(x2, y1, x2, y2, 10, 1);
}

// Returns 1 for yes and 0 for no or for leaving the window. The argument mask is the one the
// caller was working with: reading mask 33 replaces it, so it is read again at the end. Every way
// out of the loop must pass reswin, which matches savwin.
int CutWindow(int cut, int mask) {
    rdmsk(MaskFile(), 33);
    const int row = mskpar(1), col = mskpar(2), height = mskpar(4), width = mskpar(5);
    const int frow = mskpar(6), fcol = mskpar(7), fwidth = mskpar(8), at = mskpar(9);
    char text[81] = {}, yes[81] = {}, no[81] = {};
    msktxt(text, 1);
    msktxt(yes, 2);
    msktxt(no, 3);
    savwin(1);
    Lmfens(row, col, height, width);
    const std::string number = rt::format_one("(I2)", cut);
    // The position counts from 1, so 5 puts the two digits at indexes 4 and 5. The bound of 80
    // keeps the last byte of the buffer as the end of the text.
    if (at >= 1 && at + 1 <= 80) std::memcpy(text + at - 1, number.data(), 2);
    Lmphel(frow, fcol, 1, fwidth, 0);
    Lmprin(17, 18, fcol, frow, fwidth, text, 1);
    Lmphel(frow, fcol, 1, fwidth, 1);
    Lmknop(col + 6, row + 3, 8, yes, 4, 0);
    Lmknop(col + 18, row + 3, 8, no, 3, 0);
    int answer = 0;
    SetDriver(1);
    for (;;) {
        int first = 2, code = 0;
        Endc(first, code);
        // A click or hotkey that ended the wait is tested against the buttons as code 5 is.
        const bool waiting = Driver() >= 2;
        // Movement codes are ignored while the question is open. Other keys, Enter and Esc among
        // them, end it with the answer 0, so nothing is deleted unless the yes button is hit.
        if (!waiting && (code == 1 || code == 2 || code == 4)) continue;
        if (!waiting && code != 5) break;
        int c = 0, hit = 0;
        Lmtein(col + 6, row + 3, 8, yes, 4, c, 0, 1, hit);
        if (hit == 1) {
            Lmknop(col + 6, row + 3, 8, yes, 4, 1);
            answer = 1;
            break;
        }
        Lmtein(col + 18, row + 3, 8, no, 3, c, 0, 1, hit);
        if (hit == 1) break;
        // The click met neither button. It is cleared and the wait goes on.
        SetDriver(1);
    }
    reswin(1);
    rdmsk(MaskFile(), mask);
    SetDriver(1);
    return answer;
}

void Sbmsk3(int& result) {
    CutsScreen sc;
    screen = &sc;
    // 1.1 The status line, the background and the table.
    Eas();
    rdmsk(MaskFile(), 32);
    rdmsk(MaskFile(), 30);
    sc.c = mskpar(2);
    sc.row0 = mskpar(1) + mskpar(3) + 2;
    sc.brow = mskpar(1) + mskpar(3) + mskpar(5) + 3;
    // An empty table starts with section 1, so that the first new row has a valid section.
    if (sbcom.rowCount == 0) sbcom.row(1).R(1) = 1.0f;
    // 1.2 One new row behind the last one.
    int q = std::min(sbcom.rowCount + 1, kMaxRows), r = 0, s = 0, next = 0;
    tabelle(0, q, r, s, next);
    // 1.3, 1.4 The limits, the options and the buttons.
    sc.limits = PositionStrainLimits();
    // The names of the counts under the counter box and the headings of the section line's
    // number and type letter; mask 31 is read last.
    rdmsk(MaskFile(), 34);
    sc.ReadTexts();
    if (sbcom.centroidReference == 0) sbcom.strainInputMode = 1;
    if (sbcom.concreteGrade == 6) sbcom.crackInput = 0;
    // Derived again from the unit before anything is drawn, so the two cannot disagree on entry.
    // OptionButtons keeps them together afterwards.
    sbcom.forceFactor = sbcom.forceUnit == 1 ? 1.0f : 1000.0f;
    sc.DrawOptions();
    // 1.5 The new row.
    PrepareNewRow();

    int code = 4;
    RowTableChange change;
    for (;;) {
        // 2.1 The current row and the counter box.
        change.Resume(q, s, sbcom.rowCount + 1);
        tabelle(3, q, r, s, next);
        ShowCutCounter(CountCutSections(RoundCode(sbcom.row(1).R(1))), sbcom.cutCount, sc.brow);
        // The table can show more lines than there are rows. Such a line is blanked, and code 4
        // passes on to the next one.
        if (q > sbcom.rowCount + 1) {
            // 2.3 A row behind the new row.
            Blank(r, sc.c + 2, 73);
            code = 4;
        } else if (s == 1) {
            RowState st = StateOf(q, r);
            DrawRow(st);
            code = 4;
        } else {
            code = EditRow(q, r);
        }
        if (code == 3) break;
        // The table is set up again for the new number of rows, and the step skips the normal
        // movement, since the end code describes a change and not a key.
        if (code == kRowCountChanged || code == kAppended) {
            change.Changed(code, std::min(sbcom.rowCount + 1, kMaxRows), q, r, s, next);
            continue;
        }
        tabelle(code, q, r, s, next);
        // These results keep the user in the table at the new q. Another result means leaving: 3
        // goes at once, the rest only after the checks.
        if (next == 2 || next == 4 || next == 5) continue;
        code = next;
        if (code == 3) break;
        // 7. The leaving checks.
        const CutCheck check = CheckCutRows();
        // Warnings are shown but do not hold the user back; a failing check does.
        for (int w : check.warnings)
            if (w != 0) Message(w);
        if (check.message != 0) {
            Message(check.message);
            const int row = check.row;
            const Tabelle& t = tabelleState;
            // The cursor goes to the failing row if it is on the screen, otherwise to the first
            // visible row. With first = 10 and visible = 15 the screen holds rows 11 to 25, so row
            // 20 is entered directly and row 30 leads to 11.
            q = row >= t.first + 1 && row <= t.first + t.visible ? row : t.first + 1;
            if (q < 1) q = 1;
            continue;
        }
        break;
    }
    // Done on both ways out, Esc included, so that a cut opened on the new row but never filled
    // does not remain. The pointer is cleared next because sc ends with this function.
    DropEmptyLastCut();
    screen = nullptr;
    result = code;
}
