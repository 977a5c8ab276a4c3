// Shared state block `zeid`: the descriptor of the program's record store.
//
// The descriptor is an array of reals; the record store reads and writes entry 5 (cells before
// the first element, always 0), entry 7 (the used length, the last cell in use) and entry 20
// (the capacity of the work array). Entries are numbered from 1 as the store's routines name
// them: entry k is descriptor[k - 1], so `zeid.descriptor` is passed where a routine takes D.
#pragma once

constexpr int kZeidEntries = 20;

struct Zeid {
    float descriptor[kZeidEntries];
};

// The one instance of the process (zero at start; `Tbinit` sets it up).
extern Zeid zeid;
