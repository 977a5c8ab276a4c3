// Shared state block `stbres`: the calculation's result file ARB8 in memory for the whole
// listing run, the key record of the result lookups, and the star marks of the regular-section
// design rows that the result pictures read.
#pragma once

#include <cstdint>

#include "rc/section/sbcom.h"

// Words of the record store that ARB8 is read into.
constexpr int kResultStoreWords = 15000;
// Key characters of a record-store element.
constexpr int kResultKeyLength = 8;

struct Stbres {
    float A[kResultStoreWords];      // the store; word k is A[k - 1]
    float D[20];                     // its descriptor
    int KSCHL[kResultKeyLength];     // the key record of the lookups
    int found, status;               // found and status words of the last lookup
    std::int32_t rowMark[kMaxRows];  // per row: 1 when its design lines got a star footnote
};

extern Stbres stbres;

// Empty store, key record (0, 0, 0, 1, 0, 0, 0, 0), no marks.
void ResetStbres();
