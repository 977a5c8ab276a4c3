// The member driver of the calculation: Rsbtb builds the element tables of the work array and
// reports missing or faulty elements; Rsbeme2 runs every load combination of the member over its
// cuts (Rsbst1).
#pragma once

#include "rc/calc/element_tables.h"

void Rsbtb(int n, float* A, float* D, int& IERR);
void Rsbeme2(int n, float* A, float* D, ElementTables& t, int& IERR);
