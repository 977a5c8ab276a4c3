// The calculation driver: reads ARB1 of the current folder into the work array, dumps it into
// the protocol "ARB8.LST", runs the element tables and every load combination, dumps the array
// again and writes it as ARB8 when the run ended without error.
#pragma once

// IERR out: 0 error-free, 999 a missing or faulty element or no load combination, 1 the work
// array or a result element could not take the data (also an ARB1 larger than the array or with
// a negative count), or a read status of the record store.
void Rsbram(int& IERR);

// Prints every element of the work array whose position lies from start to below end into the
// protocol; status is the dump's own read status (0 or the last failed read's).
void Rsba25(int n, const float* A, const float* D, int start, int end, int& status);

// The work array of the run (kWorkCells cells) and its descriptor.
float* CalcWorkArray();
