// The mask listing: prints one filled mask description as 80-column listing lines in the mask's
// own layout. Special text items steer it: "." gives an empty line, ". n" an empty line and a
// keep-together control for n lines, and a row of "===" under a text row makes that row a
// heading (written in capitals as a heading control line; the "===" row itself is not printed).
#pragma once

#include "slope/ui/txtbrk.h"

// Prints the description. With the first-call flag 1 the texts and the block controls 13 and 14
// are printed too, and ntxt and the flag are set to 0, so that the next call for the same
// description (the next table row) prints only the fields.
void Outmsk(int& ntxt, const int* txtno, const int* txtrow, const int* txtcol, int nfld,
            const int* frow, const int* fcol, const char (*ffmt)[80], const int* flen,
            const int* ftyp, const int* fint, const float* freal, const double* fdbl,
            const char (*fstr)[80], const int* fon, int& firstCall);
