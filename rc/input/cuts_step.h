// `Sbmsk3`, the cuts step of the input wizard: one table of all internal-force rows of all cuts
// (at most 45 rows, 9 cuts, 5 rows a cut) with the options of the position below it, and the
// boxes and windows of the step.
#pragma once

// The section line of a cross-section under the table (rows 20, 21 and 23), c the table column.
void ShowCutSectionLine(int type, int c, int section);
// The counter box on the button row: cuts and cross-sections against their limits 9 and 5.
void ShowCutCounter(int sections, int cuts, int row);
// Asks whether the cut's reinforcement may be deleted: 1 for the first button, 0 otherwise;
// mask `mask` is read again before it returns.
int CutWindow(int cut, int mask);
