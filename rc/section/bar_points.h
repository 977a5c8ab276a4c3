// The check that every bar position of a reinforcement entry lies inside the cross-section of
// its cut, which the input program's reinforcement step runs for each entry it accepts and for
// all entries when the step is left.
#pragma once

// Checks reinforcement entry `entry` (1 to the entry count of `sbcom`). status 1: every bar
// position and every row lies inside the section or on its outline, clear of the section's
// holes (a ring's hole, the openings; the kinds given as a ratio or an area are not tested);
// 0: at least one lies outside or in a hole, a row crosses the outline or a hole, or the entry
// refers to a cut, section or corner that does not exist; 2: the two ends of a row along an
// edge (kind 2) do not run along the edge between the two corners named.
void Sbkou(int entry, int& status);
