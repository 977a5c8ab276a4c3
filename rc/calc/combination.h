// One load combination of the member over all its cuts, with the checks of each cut.
#pragma once

#include "rc/calc/element_tables.h"

// One load combination (type ctype, number cnum) over all cuts of the member.
void Rsbst1(int n, float* A, float* D, int& IERR, ElementTables& t, int ctype, int cnum);
