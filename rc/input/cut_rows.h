// The bookkeeping of the cuts step: the table of internal-force rows ordered by cut, the cut
// table (first row, row count and modes of each cut), the design modes of a row, the strain
// limits of the position, and the checks of all rows when the step is left forward.
#pragma once

#include <cstdint>

// Sets cutModes of every cut to the OR of its rows' mode words.
void CollectCutFlags();
// Deletes every reinforcement entry of the cut; the entries behind move up.
void DeleteCutBars(int cut);
// The number of different section numbers (0 excluded) among section and the sections of the
// cuts' first rows; 0 without cuts.
int CountCutSections(int section);

namespace vrako1 {

inline constexpr int kRowsPerCut = 5;

// The five-character codes of the seven design modes.
const char* DesignModeCode(int item);
// The item (1 to 7) that a row's mode word shows.
int DesignModeItem(std::int32_t modeWord);
// Item z chosen for row r: bits 1 to 7 of the mode word set by the item, bit 0 kept, the row
// kind 2 for "SD" and 1 otherwise.
void ChooseDesignMode(int r, int item);

// The strain limits of the position, per mille.
struct StrainLimits {
    float lowerConcrete = -3.5f;  // lower concrete strain
    float lowerEpcma = -2.0f;     // lower bound of EPCMA
    float steel = 5.0f;           // steel strain limit
};
StrainLimits PositionStrainLimits();

// The cut that row r belongs to (1 to cutCount), or 0. A cut opened on the new row owns it.
int CutOfRow(int r);
// Whether row r is the first row of its cut.
bool FirstRowOfCut(int r);
// Prepares the new row behind the last one (when fewer than 45 rows exist).
void PrepareNewRow();
// Takes the cut number v typed on row r (the new row is rowCount + 1): the cut rules; 0 when
// the number was taken, else the message (1, 51, 53, 58) and the number stays as it was.
int TakeCutNumber(int r, float v);
// The cut number proposed for row r; on the new row below a full cut the next one, which the
// row also takes.
float ProposeCutNumber(int r);
// Turns the new row into a row; false when it could not be placed in a cut.
bool AppendNewRow();
// Duplicate (insert false) or insert an empty row (insert true) at row r: 0 done, 16 or 53
// refused, -1 on the new row (beep only).
int CopyOrInsertRow(int r, bool insert);
// Deletes row r (its cut's bars must already be gone when it was the only row of a cut with
// bars); later cuts and their entries are renumbered when its cut disappears.
void DeleteRow(int r);
// Whether row r is the only row of its cut and the cut has reinforcement entries.
bool DeletingAsksFirst(int r);
// Gives every row of row r's cut the section s.
void SetCutSection(int r, float s);
// Drops an empty last cut.
void DropEmptyLastCut();

// The first failing leaving check: message 0 when all rows passed; row the failing row;
// warnings 124 and 125 seen on the way (each at most once). Sets bit 6 on torsion-only design
// rows of rectangles and T-sections.
struct CutCheck {
    int message = 0;
    int row = 0;
    int warnings[2] = {0, 0};
};
CutCheck CheckCutRows();

}  // namespace vrako1
