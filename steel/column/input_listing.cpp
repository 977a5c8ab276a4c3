// The input listing of the steel column (input_listing.h). Each block reads its mask of the
// listing text file, keeps its lines together on a page (block announcements of the print
// control), fills the mask's line formats with the input's values in the listing's units and
// blanks the columns that do not apply.
#include "steel/column/input_listing.h"

#include <cstring>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/listing_control.h"
#include "lib/projectui/transferred_loads.h"
#include "runtime/fixed_text.h"
#include "steel/column/sketches.h"
#include "lib/project/print_line.h"
#include "steel/column/listing_masks.h"
#include "steel/column/sstein.h"
#include "steel/section/number_routines.h"
#include "steel/section/section_info.h"

namespace {

// Text numbers and mskpar parameters refer to the mask read last, so this call must come before
// the lines that use them; the same number means another text after the next call.
void Mask(int n) { column::ReadListingMask(n); }
void Empty() { Txtsch(0); }
void Block(int lines) { project::ControlLine(9, lines); }
// A format line of the current mask filled from column 1 and printed.
void FormatLine(int k, const std::vector<rt::FormatValue>& values) {
    project::PutFormatted(sstein.printLine, 1, column::MaskText(k), values);
    project::PrintLine(sstein.printLine);
}
// Bit b of the release word as 1 restrained, 0 released.
int Held(int b) { return (sstein.IW(16) >> b) & 1 ? 0 : 1; }

// Step 8: the single loads with their bound values.
void SingleLoads() {
    // One row is built per load: the mask's length part from column 1, then its force part at
    // mskpar(5). What does not apply is blanked afterwards, so the row's form depends on l and the
    // direction.
    const SstLoads& ld = sstein.loads;
    // The unit index and the factor go together: IW(2) picks the text that goes with lengths
    // scaled by RW(6), IW(4) the one that goes with forces scaled by RW(8). Change one without the
    // other and the numbers no longer match their printed unit.
    const float fl = sstein.RW(6), ff = sstein.RW(8);
    Mask(60);
    Empty();
    Block(9);
    column::HeadingMarker(1);
    Empty();
    PrintMaskTexts(2, 5);
    Empty();
    project::ControlLine(13, 0);
    Txtsch(6);
    project::BlankLine(sstein.printLine);
    project::PutText(sstein.printLine, 1, column::MaskText(sstein.IW(2) + 6));
    project::PutText(sstein.printLine, mskpar(4), rt::trimmed(column::MaskText(sstein.IW(4) + 9)));
    project::PrintLine(sstein.printLine);
    Empty();
    project::ControlLine(14, 0);
    const std::string lengthFormat = column::MaskText(sstein.IW(2) + 12),
                      forceFormat = column::MaskText(sstein.IW(4) + 15);
    // Entry 0 is listed only when IW(22) is 1, and the upper bound is inclusive: with IW(9) = 3
    // the table has four rows then, otherwise three.
    for (int i = sstein.IW(22) == 1 ? 0 : 1; i <= sstein.IW(9); ++i) {
        project::BlankLine(sstein.printLine);
        project::PutFormatted(sstein.printLine, 1, lengthFormat,
                              {static_cast<int>(ld.action[i]), std::string(1, ld.direction[i]),
                               std::string(1, ld.position[i]), ld.a[i] * fl, ld.l[i] * fl});
        project::PutFormatted(
            sstein.printLine, mskpar(5), forceFormat,
            {ld.lineStart[i] * ff, ld.lineEnd[i] * ff, ld.axialForce[i] * ff,
             ld.transverseForce[i] * ff, ld.fourth[i] * ff, static_cast<int>(ld.eccentricity[i])});
        // The length decides the kind of load, by an exact comparison with zero. A load with a
        // length keeps its start and end values and loses columns 40 to 80; one without a length
        // loses columns 17 to 39, and its direction then decides which force columns remain: 40 to
        // 47 for 'X', 48 to 80 otherwise.
        if (ld.l[i] != 0) {
            project::BlankColumns(sstein.printLine, 40, 80);
        } else {
            project::BlankColumns(sstein.printLine, 17, 39);
            if (ld.direction[i] == 'X') {
                project::BlankColumns(sstein.printLine, 7, 9);
                project::BlankColumns(sstein.printLine, 48, 80);
            } else {
                project::BlankColumns(sstein.printLine, 40, 47);
            }
        }
        // This has to follow the blanking above, which would otherwise wipe the marks again. Entry
        // 0 is not looked up.
        if (i > 0) {
            // The marks of bound values over the values they replace.
            static const int kColumn[3] = {40, 48, 55}, kWidth[3] = {8, 7, 8};
            for (int k = 1; k <= 3; ++k) {
                if (ImportedLoadNumber(1, i, k) == 0) continue;
                // The buffer has no terminating zero, so its length is passed on explicitly. It
                // must be at least as long as the largest entry of kWidth, which is 8.
                char mark[8];
                std::memset(mark, ' ', sizeof mark);
                FormatImportedLoadMark(mark, kWidth[k - 1], 1, i, k);
                project::PutText(sstein.printLine, kColumn[k - 1],
                                 std::string_view(mark, static_cast<std::size_t>(kWidth[k - 1])));
            }
        }
        project::PrintLine(sstein.printLine);
    }
    project::ControlLine(15, 0);
}

}  // namespace

// The first character alone decides. Type 0 matches none of the types 1 to 3 that the load-case
// table asks for, so such an action appears in the action table but in no load case's row.
int ActionTypeNumber(const char* code) {
    switch (code[0]) {
        case 'G':
            return 1;
        case 'Q':
            return 2;
        case 'F':
            return 3;
        default:
            return 0;
    }
}

void Sst_i1(int32_t& status) {
    // 1. The position heading.
    Mask(1);
    {
        const std::string title = column::MaskText(5);
        int second = 0;
        Potxa(status, second, 1, mskpar(4), title.c_str());
    }
    project::ControlLine(26, 0);

    // 2. System and material.
    Mask(40);
    Txtsch(1);
    Empty();
    Block(8);
    column::HeadingMarker(2);
    Empty();
    FormatLine(3, {column::MaskText(sstein.IW(1) + 10).substr(0, 16)});
    FormatLine(4, {sstein.RW(1)});
    FormatLine(5, {sstein.RW(25)});
    FormatLine(6, {sstein.RW(4)});
    FormatLine(7, {sstein.RW(2)});
    FormatLine(8, {sstein.RW(3)});
    Empty();
    Block(2);
    Txtsch(9);
    // The value is a constant here and not taken from sstein, so it does not follow a change of
    // the input.
    FormatLine(10, {1.1f});

    // 3. The column base.
    if (sstein.IW(15) == 1) {
        Mask(41);
        Empty();
        // The announced length must match the lines printed below. With IW(46) above 0 these are
        // four format lines plus one for each of the flags IW(47) and IW(48), so both flags set
        // give 6; otherwise the first line and the two last ones give 3.
        Block(sstein.IW(46) > 0 ? sstein.IW(47) + sstein.IW(48) + 4 : 3);
        project::PutFormatted(sstein.printLine, 1, column::MaskText(1),
                              {static_cast<int>(sstein.IW(46))});
        if (sstein.IW(46) == 0)
            project::PutText(sstein.printLine, 46, rt::trimmed(column::MaskText(9)));
        project::PrintLine(sstein.printLine);
        if (sstein.IW(46) > 0) {
            FormatLine(2, {sstein.RW(28)});
            if (sstein.IW(47) == 1) Txtsch(3);
            if (sstein.IW(48) == 1) Txtsch(4);
        }
        FormatLine(5, {sstein.RW(15)});
        FormatLine(6, {sstein.RW(16)});
        Empty();
        Block(2);
        FormatLine(7, {static_cast<int>(sstein.IW(20))});
        FormatLine(8, {sstein.RW(14) / 10});
    }

    // 4. The cross-section.
    {
        // The arguments are local copies, so whatever the call does with them leaves IW(34) in
        // sstein unchanged.
        int32_t p = 1, picture = sstein.IW(34), number = 0;
        Vmx_i(p, status, picture, number);
    }

    // 5. System and supports.
    Mask(50);
    Empty();
    Block(3);
    column::HeadingMarker(1);
    Empty();
    project::PutFormatted(sstein.printLine, 1, column::MaskText(sstein.IW(2) + 8),
                          {sstein.RW(7) * sstein.RW(6), sstein.RW(24) * sstein.RW(6)});
    // Of the filled line, just columns 1 to 32 reach the listing.
    project::BlankColumns(sstein.printLine, 33, 80);
    project::PrintLine(sstein.printLine);
    Empty();
    Block(4);
    Txtsch(12);
    Empty();
    // Bits 0 to 4 and 5 to 9 of the release word are the five components of the two ends, as in
    // the reaction table; bits 10, 11 and 12, 13 are slotted in after the first component of each
    // end. A release word of 33 (bits 0 and 5) therefore prints 0 as the first value of both rows
    // and 1 for the rest.
    FormatLine(13, {Held(0), Held(10), Held(11), Held(1), Held(2), Held(3), Held(4)});
    FormatLine(14, {Held(5), Held(12), Held(13), Held(6), Held(7), Held(8), Held(9)});

    // 6. The system sketch.
    Mask(51);
    Sst_z2();

    // 7. The base plate.
    if (sstein.IW(15) == 1) {
        // The plate has its own unit pair, IW(3) for the text and RW(5) for the factor, separate
        // from the system lengths.
        const float fd = sstein.RW(5);
        Mask(52);
        Empty();
        Block(6);
        Txtsch(sstein.IW(21));
        Empty();
        if (sstein.IW(19) == 1)
            Txtsch(3);
        else
            FormatLine(sstein.IW(3) + 3,
                       {sstein.RW(17) * fd, sstein.RW(18) * fd, sstein.RW(19) * fd});
        FormatLine(sstein.IW(3) + 6, {sstein.RW(23) * fd});
        Empty();
        // The first value follows from the arrangement in IW(21): 1 gives 4 and 2 gives 2. In the
        // second case the rest of the line from column 21 is blanked below.
        project::PutFormatted(
            sstein.printLine, 1, column::MaskText(sstein.IW(3) + 9),
            {static_cast<int>(6 - 2 * sstein.IW(21)), sstein.RW(20) * fd, sstein.RW(21) * fd});
        if (sstein.IW(21) == 2) project::BlankColumns(sstein.printLine, 21, 80);
        project::PrintLine(sstein.printLine);
    }

    // 8. The single loads; 9. the table of bound loads.
    SingleLoads();
    int count = 1;
    lw_ausg(count, 1);
}

// The caller has already filled the print line with the case and the type text, and the mask with
// the column and width must still be current. If no action matches, nothing is printed and printed
// keeps its value, so the type leaves no row.
void LF_1PRINT(int32_t c, int32_t t, int32_t& printed) {
    const int start = mskpar(4), width = mskpar(5);
    std::string buffer;
    // Printing also clears the line, so a continuation row holds action numbers alone, without the
    // case and type text. An empty buffer is a no-op, which makes the closing call harmless when
    // nothing was found.
    auto flush = [&]() {
        if (buffer.empty()) return;
        buffer.pop_back();  // the trailing comma
        project::PutText(sstein.printLine, start, buffer);
        project::PrintLine(sstein.printLine);
        project::BlankLine(sstein.printLine);
        buffer.clear();
        printed = 1;
    };
    // Bit j - 1 stands for the action at place j of the table, not for the action's own number: a
    // mask of 5 selects the first and third entries. The shift needs j to be at most 32.
    const uint32_t mask = static_cast<uint32_t>(sstein.loadCase(c).mask);
    for (int j = 1; j <= sstein.IW(44) && j <= kSstMaxActions; ++j) {
        const SstAction& act = sstein.action(j);
        if (ActionTypeNumber(act.code) != t || ((mask >> (j - 1)) & 1u) == 0) continue;
        const std::string number =
            rt::format_one(act.number <= 9 ? "(i1)" : "(i2)", static_cast<int>(act.number)) + ",";
        // The length is tested before appending, with the comma counted, so a number is never
        // split. With a width of 40 the limit is 37: a buffer of 36 characters plus "4," would
        // make 38, so the row is printed first.
        if (static_cast<int>(buffer.size() + number.size()) > std::min(width - 3, 64)) flush();
        buffer += number;
    }
    flush();
}

void SST_I2(int32_t& status) {
    (void)status;
    // 1. Actions.
    Mask(61);
    Empty();
    Block(4);
    column::HeadingMarker(1);
    Empty();
    project::ControlLine(13, 0);
    Txtsch(2);
    Empty();
    project::ControlLine(14, 0);
    for (int p = 1; p <= sstein.IW(44); ++p) {
        const SstAction& act = sstein.action(p);
        // The name is a field of fixed width, taken as exactly 16 characters without looking for a
        // terminating zero.
        FormatLine(4, {static_cast<int>(act.number), std::string(act.name, 16),
                       rt::fixed(rt::trimmed(column::MaskText(ActionTypeNumber(act.code) + 4)), 16),
                       act.gamma, act.psi});
    }
    project::ControlLine(15, 0);

    // 2. Load cases with their actions by type.
    Mask(70);
    Empty();
    Empty();
    // The extra 4 lines are the three texts and the empty line printed below when IW(24) is 1,
    // giving 10 instead of 6; the formula relies on IW(24) being 0 or 1.
    Block(4 * sstein.IW(24) + 6);
    column::HeadingMarker(5);
    Empty();
    if (sstein.IW(24) == 1) {
        PrintMaskTexts(6, 8);
        Empty();
    }
    project::ControlLine(13, 0);
    PrintMaskTexts(12, 13);
    Empty();
    project::ControlLine(14, 0);
    for (int c = 1; c <= sstein.IW(45); ++c) {
        // The flag is reset for each case, so the first type that prints a row carries the case
        // number and code. In a case without type 1 actions, the type 2 row shows them and the
        // type 3 row has columns 1 to 18 blank.
        int32_t printed = 0;
        for (int t = 1; t <= 3; ++t) {
            project::BlankLine(sstein.printLine);
            project::PutFormatted(sstein.printLine, 1, column::MaskText(t + 14),
                                  {c, std::string(sstein.loadCase(c).code, 2)});
            if (printed == 1) project::BlankColumns(sstein.printLine, 1, 18);
            LF_1PRINT(c, t, printed);
        }
    }
    project::ControlLine(15, 0);

    // 3. Case values.
    Mask(80);
    Empty();
    Block(7);
    column::HeadingMarker(1);
    Empty();
    project::ControlLine(13, 0);
    PrintMaskTexts(2, 3);
    Empty();
    project::ControlLine(14, 0);
    // Zero is judged through Ird rather than by exact comparison, here and when single columns are
    // blanked, so a listed case shows at least one value.
    auto hasValue = [](const SstCase& lc) {
        for (float v : lc.values)
            if (Ird(v) != 0) return true;
        return false;
    };
    // A first pass over the cases settles whether there is a table body at all, since the notes
    // differ: text 6 replaces the rows when no case has a value, text 8 follows them when some
    // were left out. Text 7 goes with both.
    bool any = false;
    for (int c = 1; c <= sstein.IW(45); ++c) any = any || hasValue(sstein.loadCase(c));
    if (any) {
        bool skipped = false;
        for (int c = 1; c <= sstein.IW(45); ++c) {
            const SstCase& lc = sstein.loadCase(c);
            if (!hasValue(lc)) {
                skipped = true;
                continue;
            }
            project::BlankLine(sstein.printLine);
            project::PutFormatted(sstein.printLine, 1, column::MaskText(5),
                                  {c, std::string(lc.code, 2), lc.values[0], lc.values[1],
                                   lc.values[2], lc.values[3], lc.values[4]});
            // Each value has a field of 8 columns in steps of 10: the first is 13 to 20, the fifth
            // 53 to 60. These positions must agree with the mask's format line.
            for (int v = 0; v < 5; ++v)
                if (Ird(lc.values[v]) == 0)
                    project::BlankColumns(sstein.printLine, 13 + 10 * v, 20 + 10 * v);
            project::PrintLine(sstein.printLine);
        }
        if (skipped) {
            Txtsch(8);
            Txtsch(7);
        }
    } else {
        Txtsch(6);
        Txtsch(7);
    }
    project::ControlLine(15, 0);
}
