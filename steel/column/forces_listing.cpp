// Support reactions and internal forces of the steel column's result listing. The reactions of
// every action come from the member-end forces of block I, turned into support reactions by the
// sign of each end and completed by the concentrated single loads that stand on a support; the
// internal forces and the section's design resistances of every load case come from block A, at
// the governing points of the y check (point 1), the z check (point 2) and lateral-torsional
// buckling (point 3), each point listed once where two of them coincide.
#include "steel/column/forces_listing.h"

#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "steel/column/buckling_listing.h"
#include "steel/column/rarray.h"
#include "steel/column/result_listing.h"
#include "steel/column/sstein.h"
#include "steel/section/number_routines.h"

namespace {

constexpr int kBlockAWord = 18;
constexpr int kBlockIWord = 34;
constexpr int kCaseWords = 115;
constexpr int kActionWords = 14;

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
    const int32_t o = RarrayBlock(kBlockIWord);
    const int iw4 = sstein.IW(4);
    const float rw8 = sstein.RW(8);

    // Heading with the force unit of the columns.
    SstReadMask(110);
    Txtsch(0);
    SstControl(9, 5);
    SstControl(30, 0, 14, SstMaskLine(1));
    Txtsch(0);
    SstControl(13, 0);
    SstWrite("(A)", {SstMaskLine(2)});
    SstPlace(SstMaskLine(iw4 + 2), mskpar(4));
    SstPrint();
    Txtsch(0);
    SstControl(14, 0);

    SstReadMask(111);
    const int32_t release = sstein.IW(16);
    for (int i = 1; i <= sstein.IW(44); ++i) {
        const int32_t number = sstein.action(i).number;
        for (int e = 1; e <= 2; ++e) {
            const std::string format =
                Head(SstMaskLine(e + 4), 14) + Head(SstMaskLine(iw4 + 6), 66);
            // The member-end forces as support reactions: the first end's signs (+, -, -, +, -),
            // the second end's (-, +, +, +, -).
            static constexpr float kSign[2][5] = {{1, -1, -1, 1, -1}, {-1, 1, 1, 1, -1}};
            float comp[5];
            bool released[5];
            for (int j = 1; j <= 5; ++j) {
                comp[j - 1] = RarrayReal(o + kActionWords * (i - 1) + 7 * (e - 1) + j) * rw8 *
                              kSign[e - 1][j - 1];
                released[j - 1] = ((release >> (e == 1 ? j - 1 : j + 4)) & 1) != 0;
            }
            // Concentrated single loads of the action that stand exactly on this support.
            const float at = e == 1 ? 0.0f : sstein.RW(7);
            const SstLoads& loads = sstein.loads;
            for (int s = 1; s <= sstein.IW(9) && s < kSstMaxLoads; ++s) {
                if (loads.action[s] != number || loads.l[s] != 0.0f || loads.a[s] != at) continue;
                auto add = [&](int j, float v) {
                    if (!released[j - 1]) comp[j - 1] += v;
                };
                switch (loads.direction[s]) {
                    case 'X':
                        add(1, loads.axialForce[s]);
                        break;
                    case 'Y':
                        add(2, loads.transverseForce[s]);
                        add(5, loads.fourth[s]);
                        break;
                    case 'Z':
                        add(3, loads.transverseForce[s]);
                        add(4, loads.fourth[s]);
                        break;
                    default:
                        break;
                }
            }
            SstWrite(format, {number, comp[0], comp[1], comp[2], comp[3], comp[4]});
            if (e == 2) SstBlank(1, 5);
            for (int j = 0; j < 5; ++j)
                if (released[j]) SstBlank(kComponentColumns[j][0], kComponentColumns[j][1]);
            SstPrint();
        }
    }
    SstControl(15, 0);
}

void Sst_a_sg() {
    const int32_t o = RarrayBlock(kBlockAWord);
    const int iw2 = sstein.IW(2);
    const int iw4 = sstein.IW(4);
    const float rw6 = sstein.RW(6);
    const float rw8 = sstein.RW(8);

    // First table: internal forces at the governing points.
    SstReadMask(120);
    Txtsch(0);
    SstControl(9, 7);
    SstControl(30, 0, 36, SstMaskLine(1));
    Txtsch(0);
    SstControl(13, 0);
    SstWrite("(A)", {SstMaskLine(iw2 + 1)});
    SstPlace(SstMaskLine(iw4 + 4), mskpar(4));
    SstPrint();
    Txtsch(iw4 + 7);
    Txtsch(0);
    SstControl(14, 0);

    SstReadMask(121);
    const std::string format1 = Head(SstMaskLine(iw2 + 2), 17) + Head(SstMaskLine(iw4 + 5), 63);
    const std::string format2 = SstMaskLine(iw4 + 12);
    for (int32_t c = 1; c <= sstein.IW(45); ++c) {
        if (SkipCase(c)) continue;
        const CaseRecord a{o + kCaseWords * (c - 1)};
        const std::string combination = SstMaskLine(CombinationLine(c, 10, 11, 12, 9));
        int p = 0;
        for (;;) {
            p = NextListedPoint(c, p);
            SstControl(9, 2);
            SstWrite(format1, {c, combination, a.X(p) * rw6, a.F(1, p) * rw8, -a.F(4, p) * rw8,
                               -a.F(5, p) * rw8});
            if (p > 1 && sstaus(5) == 0) SstBlank(1, 22);
            SstPrint();
            // The secondary moments are those of the lateral-torsional buckling point where the
            // point lies at its place.
            const bool atPoint3 = !Differ(a.X(p), a.X(3));
            const int q = atPoint3 ? 3 : p;
            SstWrite(format2,
                     {-a.F(2, p) * rw8, -a.F(3, p) * rw8, a.F(6, q) * -rw8, a.F(7, q) * -rw8});
            if (p > 1) SstBlank(1, 4);
            if (!atPoint3 || L_ALPHA(c) == 1) SstBlank(45, 80);
            SstPrint();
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
    SstControl(15, 0);

    // Second table: the section's design resistances at the same points.
    SstReadMask(122);
    Txtsch(0);
    SstControl(9, 7);
    SstControl(30, 0, 25, SstMaskLine(1));
    Txtsch(0);
    SstControl(13, 0);
    Txtsch(2);
    Txtsch(iw4 + 2);
    Txtsch(0);
    SstControl(14, 0);
    const std::string format3 = SstMaskLine(iw4 + 6);
    const std::string format4 = SstMaskLine(iw4 + 9);
    for (int32_t c = 1; c <= sstein.IW(45); ++c) {
        if (SkipCase(c)) continue;
        const CaseRecord a{o + kCaseWords * (c - 1)};
        int p = 0;
        bool continued = false;
        for (;;) {
            p = NextListedPoint(c, p);
            SstWrite(format3, {c, a.F(8, p) * rw8, a.F(9, p) * rw8, a.F(10, p) * rw8,
                               a.F(11, p) * rw8, a.F(12, p) * rw8});
            if (p > 1 && continued) SstBlank(1, 4);
            SstPrint();
            SstWrite(format4, {a.F(13, p) * rw8, a.F(14, p) * rw8});
            SstPrint();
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
    SstControl(15, 0);
}
