// The error list of a cross-section (in comm1: NFEHL, IFEHL, FEHLW): the checks append their
// errors with Rszerr; the list keeps the first 14 and marks an overflow with code 166 in entry 15.
#pragma once

// Appends (code, n values) to the list; n is 0 to 4.
void Rszerr(int code, int n, float v1, float v2, float v3, float v4, int& NFEHL, int (*IFEHL)[2],
            float (*FEHLW)[4]);
// Removes every entry of the code, moving the later entries down.
void RemoveErrorCode(int code, int& NFEHL, int (*IFEHL)[2], float (*FEHLW)[4]);
