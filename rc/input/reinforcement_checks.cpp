// The reinforcement table's rules and its checks on leaving forward.
#include "rc/input/reinforcement_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "lib/maskui/help_files.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_grid.h"
#include "rc/input/derived_strain.h"
#include "rc/section/bar_points.h"
#include "rc/section/sbcom.h"
#include "runtime/format.h"

namespace {

// Decides what each kind of reinforcement entry may hold, where it may be used, and whether the
// finished table may be left forward. Data is read from the shared sbcom tables, whose entries
// must stand in cut order, because several loops detect a new cut by comparing neighbours. The
// table check runs the smaller rules in sequence, stops at the first failure and hands message,
// entry and cut back to the caller. Two paths have side effects: the rank rule can rewrite ranks
// of later entries, and the bar count can show a message itself.
std::int32_t Word(const ReinforcementEntry& e) { return CellWord(e.B(16)); }

int Kind(int entry) { return RoundCode(sbcom.entry(entry).B(2)); }
int EntryCut(int entry) { return RoundCode(sbcom.entry(entry).B(1)); }

// Value v of an entry is switched by bit v - 2 of its word, so value 10 is tested with bit 8 and
// value 14 with bit 12.
bool Active(int entry, int value) { return (Word(sbcom.entry(entry)) & (1 << (value - 2))) != 0; }

// The section of an entry for the counts: the cut's first row's section plus 0.0001, cut off.
int CountSection(int entry) {
    // The small addition lets a stored 2.99995 count as section 3 instead of being cut down to 2.
    // A cut or row outside the tables gives 0, which no section type matches.
    const int cut = EntryCut(entry);
    if (cut < 1 || cut > kMaxCuts) return 0;
    const int r = sbcom.firstRow[cut - 1];
    if (r < 1 || r > kMaxRows) return 0;
    return static_cast<int>(sbcom.row(r).R(1) + 0.0001f);
}

void Message(int n) {
    Belmsk(1);
    // The number travels to Lmhelp through the shared help text as a negative value, and it is
    // cleared afterwards so that it does not stay set for the next field.
    mpull.helpText = -n;
    Lmhelp(0);
    mpull.helpText = 0;
}

bool HasShearOrTorsion(const ForceRow& r) { return r.R(6) > 0 || r.R(7) > 0 || r.R(8) > 0; }
bool NoShearOrTorsion(const ForceRow& r) { return r.R(6) == 0 && r.R(7) == 0 && r.R(8) == 0; }

}  // namespace

std::int32_t KindFieldMask(int kind) {
    // Read with bit k for value k + 2: kind 1 has 0x3F30, bits 4, 5 and 8 to 13, so it asks values
    // 6, 7 and 10 to 15. Kinds 6 to 8 have bits 8 to 11, which leaves them without rank and
    // mirror.
    static const std::int32_t masks[9] = {0,      0x3F30, 0x3F0E, 0x3FF0, 0x1F02,
                                          0x1F02, 0x0F00, 0x0F00, 0x0F00};
    return kind >= 1 && kind <= 8 ? masks[kind] : 0;
}

std::int32_t KindSectionExclusion(int kind) {
    if (kind == 2 || kind == 3) return 0x60;
    // 0x51A has bits 1, 3, 4, 8 and 10, so of the types 1 to 10 these kinds stay allowed on 2, 5,
    // 6, 7 and 9, the same types CountBarKinds has numbers for.
    if (kind == 4 || kind == 5) return 0x51A;
    return 0;
}

bool KindAllowedOn(int kind, int sectionType) {
    if (kind < 1 || kind > 8) return false;
    // A type outside 1 to 30 is accepted before the shift, so an entry whose cut has no section
    // yet is not refused here.
    return sectionType < 1 || sectionType > 30 ||
           (KindSectionExclusion(kind) & (1 << sectionType)) == 0;
}

int CutSection(int cut) {
    if (cut < 1 || cut > kMaxCuts) return 0;
    // Cuts count from 1 and the array from 0, while the stored value is itself a row number
    // counted from 1.
    const int r = sbcom.firstRow[cut - 1];
    if (r < 1 || r > kMaxRows) return 0;
    return RoundCode(sbcom.row(r).R(1));
}

int SectionTypeOf(int section) {
    if (section < 1 || section > kMaxSections) return 0;
    return RoundCode(sbcom.section(section).sectionType());
}

std::int32_t ActiveFieldWord(int kind, std::int32_t cutModes, std::int32_t previous,
                             std::int32_t designModes, std::int32_t checkModes) {
    std::int32_t w = KindFieldMask(kind);
    // Example: kind 1 in a cut without a design mode but with a check mode goes from 0x3F30 to
    // 0x2C30, losing values 10, 11 and 14 and keeping value 12.
    if ((cutModes & designModes) == 0) w &= ~((1 << 8) | (1 << 9) | (1 << 12));
    if ((cutModes & checkModes) == 0) w &= ~(1 << 10);
    return w | (previous & kEntryCompleted);
}

int BarLimitMessage(int singles, int lines) {
    // Exactly 20 lines and 50 single bars still pass. Lines are tested first, which settles the
    // message when both are exceeded.
    if (lines > kMaxBarLines) return 94;
    if (singles > kMaxSingleBars) return 95;
    return 0;
}

void CountBarKinds(int& stop, int& singles, int& lines, int check) {
    stop = singles = lines = 0;
    for (int b = 1; b <= std::min(sbcom.entryCount, kMaxEntries); ++b) {
        const ReinforcementEntry& e = sbcom.entry(b);
        const int kind = Kind(b);
        const int mirror = RoundCode(e.B(15));
        // Mirror codes 1 and 2 double the entry and code 3 gives four copies, so a single bar with
        // code 3 adds 4 to the singles.
        const int copies = 1 + (mirror == 1 || mirror == 2 ? 1 : 0) + (mirror == 3 ? 3 : 0);
        const int type = SectionTypeOf(CountSection(b));
        if (kind == 1) {
            singles += copies;
        } else if (kind == 2 || kind == 3) {
            lines += copies;
        } else if (kind == 4 || kind == 5) {
            // Kinds 4 and 5 ignore the mirror code: the section type alone fixes how much they
            // add. Type 9 takes its number from dimension 5, and a type not named here adds
            // nothing, as do kinds 6 and above.
            if (type == 2)
                lines += 4;
            else if (type == 7)
                lines += 12;
            else if (type == 9)
                lines += static_cast<int>(sbcom.section(CountSection(b)).dim(5));
            else if (type == 5 || type == 6)
                singles += 12;
        }
        // The return after the first excess leaves singles and lines as partial sums, so a caller
        // that wants the totals has to pass check 0.
        if (check != 0) {
            if (const int m = BarLimitMessage(singles, lines); m != 0) {
                Message(m);
                stop = 1;
                return;
            }
        }
    }
}

void ShowBarCounter(int singles, int lines, int row) {
    std::string limits;
    // The limits leave three blanks between them, columns 31 to 33, and the line count is written
    // into this gap afterwards. Writing the limits last would wipe it out.
    rt::format_text("('->',I2,1X,2X,'->',I2)", {kMaxSingleBars, kMaxBarLines}, limits);
    Lmprin(1, 2, 27, row, static_cast<int>(limits.size()), limits.c_str(), 1);
    const std::string s = rt::format_one("(I3)", singles), l = rt::format_one("(I3)", lines);
    Lmprin(19, 2, 24, row, 3, s.c_str(), 1);
    Lmprin(19, 2, 31, row, 3, l.c_str(), 1);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    Lmxypi(24, 15, x1, x2, row, y1, y2);
    // The frame is moved one step outwards on each side so that its lines do not run through the
    // text cells.
    --x1, --y1, ++x2, ++y2;
    Lmline(x1, y1, x2, y1, 9, 1);
    Lmline(x1, y1, x1, y2, 9, 1);
    Lmline(x1, y2, x2, y2, 10, 1);
    Lmline(x2, y1, x2, y2, 10, 1);
}

bool BarNumberInCut(float& rank, int entry, int shift) {
    const float typed = rank;
    bool accepted = true;
    const int cut = EntryCut(entry);
    // The first entry of a cut may not exceed rank 1. Testing entry 1 first also keeps the
    // comparison from reading an entry 0.
    if (entry == 1 || EntryCut(entry - 1) != cut) {
        if (rank > 1.0f) {
            rank = 1.0f;
            accepted = false;
        }
    } else {
        // A later entry may repeat its predecessor's rank or go one higher. After rank 2, a typed
        // 5 becomes 3 and a typed 1 becomes 2, both reported as not accepted.
        const float p = sbcom.entry(entry - 1).B(14);
        if (rank > p + 1.0f) {
            rank = p + 1.0f;
            accepted = false;
        } else if (rank < p) {
            rank = p;
            accepted = false;
        }
    }
    if (shift != 0 && entry < sbcom.entryCount) {
        // Followers move by the amount the rank was corrected: with ranks 1, 3, 4 the second
        // becomes 2, d is 1 and the third becomes 3. An accepted rank gives d = 0 and moves
        // nothing. The loop ends at the next cut, so it depends on cut order.
        const float d = typed - rank;
        for (int b = entry + 1; b <= sbcom.entryCount && EntryCut(b) == cut; ++b)
            sbcom.entry(b).B(14) -= d;
    }
    return accepted;
}

bool ShearRowsForceRankOne(int cut) {
    if (cut < 1 || cut > sbcom.cutCount) return false;
    const int first = sbcom.firstRow[cut - 1], n = sbcom.cutRowCount[cut - 1];
    if (n < 3) return false;
    // The first row of the cut is skipped and each tested row needs a successor inside the cut.
    // With first row 4 and three rows, just row 5 against row 6 is compared.
    for (int r = first + 1; r + 1 <= first + n - 1; ++r)
        if (NoShearOrTorsion(sbcom.row(r)) && HasShearOrTorsion(sbcom.row(r + 1))) return true;
    return false;
}

float NetSectionArea(int section) {
    CrossSection& s = sbcom.section(section);
    const int t = RoundCode(s.sectionType());
    const float d1 = s.dim(1), d2 = s.dim(2), d3 = s.dim(3), d4 = s.dim(4), d5 = s.dim(5),
                d6 = s.dim(6);
    float a = 0;
    switch (t) {
        case 2:
            a = d2 * d1;
            break;
        case 3:
        case 4:
            a = d1 * (d2 - d3) + d3 * d4;
            break;
        case 5:
            a = 0.7853982f * d2 * d2;
            break;
        case 6:
            a = 3.1415927f * d1 * (d2 - d1);
            // Ring area as wall thickness times the mean circumference: thickness 0.1 and outer
            // diameter 1.0 give about 0.283.
            break;
        case 7:
            a = (d3 - d4 - d5) * d6 + d5 * d2 + d4 * d1;
            break;
        case 8: {
            // Length of one inclined web from its horizontal and vertical extent; the area below
            // takes two such webs of thickness d6.
            const float w = std::sqrt(std::pow(0.5f * (d1 - d2) - s.extra1() + s.extra2(), 2.0f) +
                                      std::pow(d3 - d4 - d5, 2.0f));
            a = 2 * w * d6 + d5 * d2 + d4 * d1;
            break;
        }
        case 9: {
            const int n = RoundCode(d5);
            // Regular polygon with n corners on a circle of diameter d2: n = 4 and d2 = 1 give
            // 0.5. Without corners the area is 0, which also avoids dividing by zero.
            a = n > 0 ? static_cast<float>(n) * d2 * d2 *
                            std::sin(6.2831855f / static_cast<float>(n)) / 8.0f
                      : 0.0f;
            break;
        }
        case 10: {
            // The point count is limited to the pairs that fit behind word 5 of the section, so a
            // bad count cannot run past its storage.
            const int n = std::clamp(RoundCode(d1), 0, (kSectionWords - 5) / 2);
            float sum = 0;
            const float* p = &s.S(5);  // the points from word 5: (y, z) pairs
            // Cross products of neighbouring points, halved below, give the area. No term joins
            // the last point to the first: the points (0,0), (0,1), (1,1), (1,0), (0,0) sum to 2
            // and give 1.
            for (int k = 1; k < n; ++k)
                sum += p[2 * (k - 1) + 1] * p[2 * k] - p[2 * k + 1] * p[2 * (k - 1)];
            a = sum / 2.0f;
            break;
        }
        default:
            // The remaining types, type 1 among them, use dimension 2 directly, which amounts to a
            // strip of width 1.
            a = d2;
            break;
    }
    if (s.openingsOn() != 0.0f) {
        const int count = std::clamp(RoundCode(s.openingCount()), 0, kMaxOpenings);
        for (int j = 1; j <= count; ++j) {
            if (RoundCode(s.O(j, 1)) == 1)
                a -= s.O(j, 4) * s.O(j, 5);
            else
                a -= 0.7853982f * s.O(j, 5) * s.O(j, 5);
        }
    }
    return a;
}

bool RegularLayersOk(int cut) {
    const int section = CutSection(cut);
    const int type = SectionTypeOf(section);
    int found[2] = {0, 0}, n = 0;
    for (int b = 1; b <= sbcom.entryCount && n < 2; ++b)
        if (EntryCut(b) == cut) found[n++] = b;
    if (n < 2) return false;
    const float za = sbcom.entry(found[0]).B(7), zb = sbcom.entry(found[1]).B(7);
    CrossSection& s = sbcom.section(section);
    // Type 10 has no mid-height test: the second layer must not be negative and the two must
    // differ by at least 0.001.
    if (type == 10) return !(zb < 0 || std::fabs(za - zb) < 0.001f);
    const float h = type == 7 || type == 8 ? s.dim(3) : s.dim(2);
    if (zb < 0) return false;
    // With h = 0.5, layers at 0.04 and 0.46 pass, while 0.04 and 0.10 fail because both are below
    // 0.25. A layer exactly at mid-height counts for neither side and passes both tests.
    if (za < h / 2 && zb < h / 2) return false;
    if (za > h / 2 && zb > h / 2) return false;
    return std::fabs(za - zb) >= 0.001f;
}

// Ranks corrected in step 5 stay corrected when a later step fails, and the notices gathered up to
// then are returned along with the failure.
ReinforcementCheck CheckReinforcementTable(std::int32_t designModes, std::int32_t checkModes,
                                           int userSteelCode) {
    (void)designModes;
    (void)checkModes;
    ReinforcementCheck out;
    const int count = std::min(sbcom.entryCount, kMaxEntries);
    // 1. Some entry.
    if (count < 1) {
        out.message = 15;
        return out;
    }
    // 2. Each entry on its own; the last condition that holds for an entry decides.
    for (int b = 1; b <= count; ++b) {
        const ReinforcementEntry& e = sbcom.entry(b);
        const int kind = Kind(b);
        const int cut = EntryCut(b);
        const std::int32_t modes = cut >= 1 && cut <= kMaxCuts ? sbcom.cutModes[cut - 1] : 0;
        int m = 0;
        // Later tests overwrite m, so an incomplete entry of a forbidden kind reports 65, not 27.
        if ((Word(e) & kEntryCompleted) == 0) m = 27;
        if ((Active(b, 10) && e.B(10) < 0.01f) || (Active(b, 11) && e.B(11) < 0.01f)) m = 63;
        // A given area of zero is accepted for kinds 6 to 8 when the cut's modes contain 4 or 16
        // but not 8: modes 20 allow it, modes 28 do not.
        const bool zeroAllowed = kind >= 6 && (modes & (4 | 16)) != 0 && (modes & 8) == 0;
        if (Active(b, 12) && e.B(12) < 0.01f && !zeroAllowed) m = 63;
        if (!KindAllowedOn(kind, SectionTypeOf(CutSection(cut)))) m = 65;
        if (m != 0) {
            out.message = m;
            out.entry = b;
            return out;
        }
    }
    // 3. The counts.
    int stop = 0, singles = 0, lines = 0;
    CountBarKinds(stop, singles, lines, 0);
    if (const int m = BarLimitMessage(singles, lines); m != 0) {
        out.message = m;
        return out;
    }
    // 4. Every cut holds entries.
    int cutsWithEntries = 1;
    // Each rise of the cut number counts as one more cut, which needs the cut order. Entries in
    // cuts 1, 1, 3 count as 2 and fail when there are three cuts.
    for (int b = 2; b <= count; ++b)
        if (EntryCut(b) > EntryCut(b - 1)) ++cutsWithEntries;
    if (cutsWithEntries < sbcom.cutCount) {
        out.message = 83;
        return out;
    }
    // 5. Ranks.
    bool renumbered = false, shearRule = false;
    for (int b = 1; b <= count; ++b) {
        ReinforcementEntry& e = sbcom.entry(b);
        const int cut = EntryCut(b);
        // The shear rule comes before the rank rule, so a rank it lowers to 1 is not also reported
        // as renumbered.
        if (cut >= 1 && cut <= kMaxCuts && sbcom.cutRowCount[cut - 1] >= 3 && e.B(14) > 1.0f &&
            ShearRowsForceRankOne(cut)) {
            e.B(14) = 1.0f;
            shearRule = true;
        }
        float rank = e.B(14);
        if (!BarNumberInCut(rank, b, 1)) {
            e.B(14) = rank;
            renumbered = true;
        }
    }
    if (renumbered) out.notices.push_back(68);
    if (shearRule) out.notices.push_back(104);
    // 6. The strain limit of a user steel.
    float limit = 5.0f;
    const bool user1 = sbcom.steelCode[0] == userSteelCode,
               user2 = sbcom.steelCode[1] == userSteelCode;
    bool strainRows = false;
    for (int r = 1; r <= sbcom.rowCount; ++r)
        if (RoundCode(sbcom.row(r).R(10)) == 2) strainRows = true;
    if (user1 || user2) {
        const float u1 = sbcom.userSteelValues[0][2], u2 = sbcom.userSteelValues[1][2];
        bool set1 = false, set2 = false;
        if (strainRows && sbcom.centroidReference == 1) {
            for (int b = 1; b <= count; ++b) {
                const int steel = RoundCode(sbcom.entry(b).B(13));
                if (steel == 1 && user1) set1 = true;
                if (steel == 2 && user2) set2 = true;
            }
        }
        // When both user steels are in use the larger of their values is the limit, even below 5:
        // 3 and 4 give 4. With one in use, 5 remains the lower bound, so 3 gives 5.
        if (set1 && set2)
            limit = std::max(u1, u2);
        else if (set1)
            limit = std::max(u1, 5.0f);
        else if (set2)
            limit = std::max(u2, 5.0f);
        if (set1 || set2) out.notices.push_back(126);
    }
    // 7. The strain rows.
    if (sbcom.centroidReference == 1) {
        for (int r = 1; r <= sbcom.rowCount; ++r) {
            ForceRow& row = sbcom.row(r);
            if (RoundCode(row.R(10)) != 2) continue;
            const int section = RoundCode(row.R(1));
            const int kept = sbcom.strainInputMode;
            // The shared input mode is switched for this one call and put back at once, so that
            // the user's own setting survives the check.
            sbcom.strainInputMode = 1;
            float v = 0;
            DeriveRowStrain(r, section, SectionTypeOf(section), v);
            sbcom.strainInputMode = kept;
            // The margin absorbs rounding: with limit 5, a value of 5.0005 passes and 5.002 fails.
            if (row.R(6) - limit > 0.000999f) {
                out.message = 111;
                out.cut = RoundCode(row.R(11));
                return out;
            }
        }
    }
    // 8. The inside check.
    if (sbcom.checkInsideOnExit == 1) {
        for (int b = 1; b <= count; ++b) {
            int status = 1;
            Sbkou(b, status);
            if (status != 1) {
                out.message = status == 2 ? 97 : 61;
                out.entry = b;
                return out;
            }
        }
    }
    // 9. Regular design: the first two entries of every cut against that cut's own section.
    if (sbcom.regularDesign == 1) {
        for (int cut = 1; cut <= sbcom.cutCount; ++cut) {
            if (!RegularLayersOk(cut)) {
                out.message = 131;
                // The cut's first entry is named so that the table can return to it; a cut without
                // entries leaves the number 0.
                for (int b = 1; b <= count && out.entry == 0; ++b)
                    if (EntryCut(b) == cut) out.entry = b;
                return out;
            }
        }
    }
    return out;
}
