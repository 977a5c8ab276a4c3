// A value of a numeric field taken from the results of another position of the project: the
// list of the positions that have a result file and pass the field's program-type filter, then
// the list of the chosen position's result values. The state lives in `mpull`: the state and
// source markers, the path work text and the pick-up data words (list state, chosen position,
// folder length, position count).
#pragma once

// Builds the list that the field offers: result 0 nothing to offer, 1 a list was built and the
// field text blanked, 2 the pick-up failed (one beep; the position list comes back).
void Lmlast(char* text, int length, int& result);

// The pick-up data words of `mpull` by meaning.
inline constexpr int kPickupListState = 0;     // 0 not built, 1 built, 2 built and counted
inline constexpr int kPickupChosen = 1;        // the position whose values are shown
inline constexpr int kPickupFolderLength = 2;  // position of the last "\" of the data folder
inline constexpr int kPickupCount = 3;         // records of the scratch list "pos_dum"
