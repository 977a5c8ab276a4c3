// The help of the library's masks: the pair "HOFT.num" / "HOFT.hlp" in the work folder (written by
// suite-setup from data/help/HOFT.txt) and its entries, one a field.
#pragma once

inline constexpr int kHelpAction = 1;            // the header mask's action field
inline constexpr int kHelpNewPosition = 2;       // the name of a new position
inline constexpr int kHelpExistingPosition = 3;  // the name of an existing position
inline constexpr int kHelpCopySwitch = 4;        // the copy switch of a new position
inline constexpr int kHelpCopyName = 5;          // the position copied
inline constexpr int kHelpBatchName = 6;         // the batch list's position
inline constexpr int kHelpPageNumbering = 7;     // the batch list's page numbering
inline constexpr int kHelpFirstPage = 8;         // the batch list's first page
inline constexpr int kHelpOutputName = 9;        // the position whose input is put out
inline constexpr int kHelpPickList = 10;         // the pick list of positions
inline constexpr int kHelpDescription = 11;      // the position's description
inline constexpr int kHelpDirectStart = 12;      // the position named on the command line
inline constexpr int kLibraryHelpEntries = 12;

// Sets the library's pair and the help entry of the field edited next (with the header mask).
void SetLibraryHelp(int entry);
