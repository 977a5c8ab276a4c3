// The batch list of the header mask: the user picks a completely saved position of the family
// and how its results are put out; the batch list "STAP", "arbi", "STAPCOM" and "LPOSN" are
// written and the family's calculation program is started on the position.
#pragma once

inline constexpr int kBatchListEntries = 60;

// Runs the batch mask; returns only when the user leaves it (exit code 3 or 5).
void Stapeiqw(int& status);
