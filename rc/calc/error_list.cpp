// Appending to and removing from the error list of a cross-section.
#include "rc/calc/error_list.h"

#include <algorithm>

#include "rc/calc/comm1.h"

// Maintains one list spread over a count and two parallel arrays owned by the caller, with entries
// kept gapless from index 0.
void Rszerr(int code, int n, float v1, float v2, float v3, float v4, int& NFEHL, int (*IFEHL)[2],
            float (*FEHLW)[4]) {
    NFEHL = std::max(NFEHL, 0) + 1;
    if (NFEHL <= kErrMax - 1) {
        const int k = NFEHL - 1;
        n = std::clamp(n, 0, 4);
        IFEHL[k][0] = code;
        IFEHL[k][1] = n;
        const float v[4] = {v1, v2, v3, v4};
        for (int i = 0; i < 4; ++i) FEHLW[k][i] = i < n ? v[i] : 0.0f;
    } else {
        // Pinning the count here makes further calls rewrite this same last entry instead of
        // running past the arrays.
        NFEHL = kErrMax;
        IFEHL[kErrMax - 1][0] = 166;
        IFEHL[kErrMax - 1][1] = 0;
        for (int i = 0; i < 4; ++i) FEHLW[kErrMax - 1][i] = 0.0f;
    }
}

void RemoveErrorCode(int code, int& NFEHL, int (*IFEHL)[2], float (*FEHLW)[4]) {
    int i = 0;
    while (i < NFEHL) {
        if (IFEHL[i][0] != code) {
            ++i;
            continue;
        }
        // The index i stays put after the shift, because the entry moved into its place may carry
        // the same code.
        for (int k = i; k + 1 < NFEHL; ++k) {
            IFEHL[k][0] = IFEHL[k + 1][0];
            IFEHL[k][1] = IFEHL[k + 1][1];
            for (int j = 0; j < 4; ++j) FEHLW[k][j] = FEHLW[k + 1][j];
        }
        --NFEHL;
    }
}
