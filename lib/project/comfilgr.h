// Shared state block `comfilgr`: the folder table that callers pass to the file opener as its
// path argument. Index k names path-table entry k; 0 means no folder in front of the name.
#pragma once

struct Comfilgr {
    int folder[10];  // folder[k - 1] = k after the start routine
};

extern Comfilgr comfilgr;

void ResetComfilgr();
