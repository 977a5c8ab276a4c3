// Support reactions and internal forces of the steel column's result listing. The reactions of
// every action come from the member-end forces of block I, turned into support reactions by the
// sign of each end and completed by the concentrated single loads that stand on a support; the
// internal forces and the section's design resistances of every load case come from block A, at
// the governing points of the y check (point 1), the z check (point 2) and lateral-torsional
// buckling (point 3), each point listed once where two of them coincide.
#include "steel/column/forces_listing.h"

#include "lib/project/print_line.h"
#include "runtime/fixed_text.h"
#include "steel/column/listing_masks.h"

#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "steel/column/buckling_listing.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"
#include "steel/column/support_reactions.h"
#include "steel/section/number_routines.h"

namespace {

constexpr int kBlockAWord = 18;
constexpr int kCaseWords = 115;

// Columns of the five reaction components, blanked where the support is released.
constexpr int kComponentColumns[5][2] = {{11, 21}, {22, 32}, {33, 43}, {44, 54}, {55, 65}};

std::string Head(const std::string& text, std::size_t n) { return text.substr(0, n); }

// True when a and b differ beyond the tolerance.
bool Differ(float a, float b) { return Ird(a - b) != 0; }

// The combination text of a load case: its line of the mask for "G1", "G2", "A ", another code.
int CombinationLine(int32_t c, int g1, int g2, int a, int other) {
    const SstCase& lc = sstein.loadCase(c);
    if (lc.code[0] == 'G' && lc.code[1] == '1') return g1;
    if (lc.code[0] == 'G' && lc.code[1] == '2') return g2;
    if (lc.code[0] == 'A' && lc.code[1] == ' ') return a;
    return other;
}

// The values of load case c read from its block-A record at word r.
struct CaseRecord {
    int32_t r;
    float X(int p) const { return RarrayReal(r + 42 + p); }
    // Force k (1 to 14) of point p.
    float F(int k, int p) const {
        return k <= 7 ? RarrayReal(r + 45 + 3 * (k - 1) + p) : RarrayReal(r + 94 + 3 * (k - 8) + p);
    }
    // Point 3, the lateral-torsional buckling point, exists when its Npl,d is positive.
    bool HasPoint3() const { return Ird(RarrayReal(r + 97)) > 0; }
    // At least one of the resistances 8 to 12 differs between points p and q.
    bool ResistancesDiffer(int p, int q) const {
        for (int k = 8; k <= 12; ++k)
            if (Differ(F(k, p), F(k, q))) return true;
        return false;
    }
};

// A load case that the governing-case selection leaves out.
bool SkipCase(int32_t c) {
    return sstaus(5) == 1 && c != sstaus(1) && c != sstaus(2) && c != sstaus(3);
}

// The next point of case c from point p: points 1 and 2 are passed over when they belong to
// another governing case; point 3 is never passed over.
int NextListedPoint(int32_t c, int p) {
    for (;;) {
        ++p;
        if (p < 3 && sstaus(p) != 0 && sstaus(p) != c) continue;
        return p;
    }
}

}  // namespace

void Sst_a_au() {
    const int iw4 = sstein.IW(4);
    const float rw8 = sstein.RW(8);

    // Heading with the force unit of the columns.
    column::ReadListingMask(110);
    Txtsch(0);
    project::ControlLine(9, 5);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(1), 14));
    Txtsch(0);
    project::ControlLine(13, 0);
    project::PutFormatted(sstein.printLine, 1, "(A)", {column::MaskText(2)});
    project::PutText(sstein.printLine, mskpar(4), column::MaskText(iw4 + 2));
    project::PrintLine(sstein.printLine);
    Txtsch(0);
    project::ControlLine(14, 0);

    column::ReadListingMask(111);
    const int32_t release = sstein.IW(16);
    for (int i = 1; i <= sstein.IW(44); ++i) {
        const int32_t number = sstein.action(i).number;
        for (int e = 1; e <= 2; ++e) {
            const std::string format =
                Head(column::MaskText(e + 4), 14) + Head(column::MaskText(iw4 + 6), 66);
            // The reactions in the kernel's units, with the single loads on the support, then
            // scaled to the listing's force unit.
            float comp[5];
            bool released[5];
            for (int j = 1; j <= 5; ++j) {
                double v = 0;
                SupportReactionValue(e - 1, j, i, v);
                comp[j - 1] = static_cast<float>(v) * rw8;
                released[j - 1] = ((release >> (e == 1 ? j - 1 : j + 4)) & 1) != 0;
            }
            project::PutFormatted(sstein.printLine, 1, format,
                                  {number, comp[0], comp[1], comp[2], comp[3], comp[4]});
            if (e == 2) project::BlankColumns(sstein.printLine, 1, 5);
            for (int j = 0; j < 5; ++j)
                if (released[j])
                    project::BlankColumns(sstein.printLine, kComponentColumns[j][0],
                                          kComponentColumns[j][1]);
            project::PrintLine(sstein.printLine);
        }
    }
    project::ControlLine(15, 0);
}

void Sst_a_sg() {
    const int32_t o = RarrayBlock(kBlockAWord);
    const int iw2 = sstein.IW(2);
    const int iw4 = sstein.IW(4);
    const float rw6 = sstein.RW(6);
    const float rw8 = sstein.RW(8);

    // First table: internal forces at the governing points.
    column::ReadListingMask(120);
    Txtsch(0);
    project::ControlLine(9, 7);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(1), 36));
    Txtsch(0);
    project::ControlLine(13, 0);
    project::PutFormatted(sstein.printLine, 1, "(A)", {column::MaskText(iw2 + 1)});
    project::PutText(sstein.printLine, mskpar(4), column::MaskText(iw4 + 4));
    project::PrintLine(sstein.printLine);
    Txtsch(iw4 + 7);
    Txtsch(0);
    project::ControlLine(14, 0);

    column::ReadListingMask(121);
    const std::string format1 =
        Head(column::MaskText(iw2 + 2), 17) + Head(column::MaskText(iw4 + 5), 63);
    const std::string format2 = column::MaskText(iw4 + 12);
    bool secondOrderListed = false;
    for (int32_t c = 1; c <= sstein.IW(45); ++c) {
        if (SkipCase(c)) continue;
        const CaseRecord a{o + kCaseWords * (c - 1)};
        const std::string combination = column::MaskText(CombinationLine(c, 10, 11, 12, 9));
        int p = 0;
        for (;;) {
            p = NextListedPoint(c, p);
            project::ControlLine(9, 2);
            project::PutFormatted(sstein.printLine, 1, format1,
                                  {c, combination, a.X(p) * rw6, a.F(1, p) * rw8, -a.F(4, p) * rw8,
                                   -a.F(5, p) * rw8});
            if (p > 1 && sstaus(5) == 0) project::BlankColumns(sstein.printLine, 1, 22);
            project::PrintLine(sstein.printLine);
            // The secondary moments are those of the lateral-torsional buckling point where the
            // point lies at its place.
            const bool atPoint3 = !Differ(a.X(p), a.X(3));
            const int q = atPoint3 ? 3 : p;
            project::PutFormatted(
                sstein.printLine, 1, format2,
                {-a.F(2, p) * rw8, -a.F(3, p) * rw8, a.F(6, q) * -rw8, a.F(7, q) * -rw8});
            if (p > 1) project::BlankColumns(sstein.printLine, 1, 4);
            if (!atPoint3 || L_ALPHA(c) == 1)
                project::BlankColumns(sstein.printLine, 45, 80);
            else
                secondOrderListed = true;
            project::PrintLine(sstein.printLine);
            // The next point, where it lies elsewhere than the points already listed.
            const bool has3 = a.HasPoint3();
            if (p == 1 && Differ(a.X(1), a.X(2))) continue;
            if (p == 1 && has3 && Differ(a.X(1), a.X(3))) {
                p = 2;  // point 2 lies at point 1: on to point 3
                continue;
            }
            if (p == 2 && has3 && Differ(a.X(2), a.X(3)) && Differ(a.X(1), a.X(3))) continue;
            break;
        }
    }
    project::ControlLine(15, 0);
    // What the columns MIIy and MIIz hold, where they are listed.
    if (secondOrderListed) {
        Txtsch(16);
        Txtsch(17);
    }

    // Second table: the section's design resistances at the same points.
    column::ReadListingMask(122);
    Txtsch(0);
    project::ControlLine(9, 7);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(1), 25));
    Txtsch(0);
    project::ControlLine(13, 0);
    Txtsch(2);
    Txtsch(iw4 + 2);
    Txtsch(0);
    project::ControlLine(14, 0);
    const std::string format3 = column::MaskText(iw4 + 6);
    const std::string format4 = column::MaskText(iw4 + 9);
    for (int32_t c = 1; c <= sstein.IW(45); ++c) {
        if (SkipCase(c)) continue;
        const CaseRecord a{o + kCaseWords * (c - 1)};
        int p = 0;
        bool continued = false;
        for (;;) {
            p = NextListedPoint(c, p);
            project::PutFormatted(sstein.printLine, 1, format3,
                                  {c, a.F(8, p) * rw8, a.F(9, p) * rw8, a.F(10, p) * rw8,
                                   a.F(11, p) * rw8, a.F(12, p) * rw8});
            if (p > 1 && continued) project::BlankColumns(sstein.printLine, 1, 4);
            project::PrintLine(sstein.printLine);
            project::PutFormatted(sstein.printLine, 1, format4,
                                  {a.F(13, p) * rw8, a.F(14, p) * rw8});
            project::PrintLine(sstein.printLine);
            if (!Differ(a.F(13, p), a.F(11, p)) && !Differ(a.F(14, p), a.F(12, p))) Txtsch(14);
            const bool has3 = a.HasPoint3();
            continued = true;
            if (p == 1 && Differ(a.X(1), a.X(2)) && a.ResistancesDiffer(1, 2)) continue;
            if (p == 1 && has3 && Differ(a.X(1), a.X(3)) && a.ResistancesDiffer(1, 3)) {
                p = 2;
                continue;
            }
            if (p == 2 && has3 && Differ(a.X(2), a.X(3)) && a.ResistancesDiffer(2, 3) &&
                Differ(a.X(1), a.X(3)) && a.ResistancesDiffer(1, 3))
                continue;
            break;
        }
    }
    project::ControlLine(15, 0);
}
