// The work file ARB1: the slope model as a sequence of unformatted sequential records, written
// at the end of an input and by the intermediate save, read before an existing position is
// edited or listed, and read by the family's calculation program. Writer and reader walk the
// same record sequence under the same switch conditions; the six tail records (calculation
// switch, two reserved words, listing value, Ueberd lines, circle value, first-visit flags) are
// missing in files of an older form, which read without them.
#pragma once

// Datinp results.
inline constexpr int kArb1Read = 0;
inline constexpr int kArb1Damaged = 1;  // a record of the always-present part is missing or short
inline constexpr int kArb1OutOfBounds =
    2;  // a count exceeds the model's bounds; reading stopped there

// Writes the model to the open unit; skipCheck 0 runs the whole-input check first.
void Datout(int unit, int skipCheck);
// Reads the model from the open unit. Values up to the failing record are taken as stored.
int Datinp(int unit);
