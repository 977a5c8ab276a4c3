// The rules behind the reinforcement table: which values each kind of entry asks for and on
// which section types it is allowed, the count of single bars and bar lines against the
// calculation's limits (50 and 20), the rank of an entry within its cut, the net concrete area
// that bounds the areas typed, and the checks of the whole table when the step is left forward.
#pragma once

#include <cstdint>
#include <vector>

// The limits of the calculation.
inline constexpr int kMaxSingleBars = 50;
inline constexpr int kMaxBarLines = 20;
// Bit 14 of an entry's active-field word: the entry was completed and passed its inside check.
inline constexpr std::int32_t kEntryCompleted = 1 << 14;

// The active-field word of kind 1 to 8 before the cut's modes filter it (bit k: value k + 2).
std::int32_t KindFieldMask(int kind);
// Bit t set: the kind is not allowed on sections of type t.
std::int32_t KindSectionExclusion(int kind);
bool KindAllowedOn(int kind, int sectionType);

// The cross-section of cut c: the section number of its first row (0 when there is none).
int CutSection(int cut);
// The type of section s (0 for a section that does not exist).
int SectionTypeOf(int section);

// The active-field word of an entry of the kind in a cut with the modes: the kind's mask, the
// design fields (areaMin, areaMax, rank) dropped without a design mode, areaGiven dropped
// without a check mode; bit 14 taken from previous.
std::int32_t ActiveFieldWord(int kind, std::int32_t cutModes, std::int32_t previous,
                             std::int32_t designModes, std::int32_t checkModes);

// Sets singles and lines over all entries; with check not 0 the limits are tested after each
// entry: on a limit the user is told (message 94 or 95) and stop is 1.
void CountBarKinds(int& stop, int& singles, int& lines, int check);
// The message a count over the limits gives (94 lines, 95 singles, 94 when both), or 0.
int BarLimitMessage(int singles, int lines);
// The counter box on the button row.
void ShowBarCounter(int singles, int lines, int row);
// The rank of entry (1 to the count): accepted unchanged (true) or replaced (false); with shift
// the following entries of the cut move by the same step.
bool BarNumberInCut(float& rank, int entry, int shift);
// The shear and torsion rule of the rank: true when the cut has from its second row on a row
// without shear and torsion followed by one with some (t, qz or qy above 0).
bool ShearRowsForceRankOne(int cut);
// The net concrete area of section s in m2.
float NetSectionArea(int section);

// The result of the checks of the whole table on leaving forward.
struct ReinforcementCheck {
    int message = 0;           // the failing check's message, 0 when all passed
    int entry = 0;             // the entry it names (0: none)
    int cut = 0;               // the cut it names (message 111)
    std::vector<int> notices;  // notices shown on the way (68, 104, 126)
};
// Runs the checks in their order; ranks may be renumbered. designModes and checkModes as the
// step gets them, userSteelCode the code of the user-defined steel.
ReinforcementCheck CheckReinforcementTable(std::int32_t designModes, std::int32_t checkModes,
                                           int userSteelCode);
// The regular-design layer check of one cut: its first two entries against its own section
// (true when they lie on both sides of mid-height and apart).
bool RegularLayersOk(int cut);
