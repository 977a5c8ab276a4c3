// Building the element tables of the work array and running the member's load combinations.
#include "rc/calc/member_driver.h"

#include <algorithm>
#include <cstring>

#include "lib/project/record_store.h"
#include "rc/calc/combination.h"
#include "rc/calc/comm1.h"

// Sets up the element tables of the work array and runs the member's load combinations through
// Rsbst1. Rsbtb clears the tables, points each position at int(D[6]) and lets Rsbtb1 to Rsbtb3
// work on them before Rsbeme2 reads them. IERR 999 stops the run before the combinations, and a
// nonzero IERR from Rsbst1 ends the loop over them.
void Rsbtb(int n, float* A, float* D, int& IERR) {
    ElementTables t;
    std::memset(&t, 0, sizeof t);
    const int used = int(D[6]);
    for (int& p : t.positions) p = used;
    t.ISTAB = 1;
    Rsbtb1(n, A, D, t, IERR);
    Rsbtb2(n, A, D, t, IERR);
    Rsbtb3(n, A, D, t, IERR);
    if (IERR == 999) return;
    CheckCapacities(n, A, D, t, IERR);
    if (IERR == 999) return;
    Rsbeme2(n, A, D, t, IERR);
}

void Rsbeme2(int n, float* A, float* D, ElementTables& t, int& IERR) {
    const float* member = A + (t.positions[1] - 1);
    int norm = 0, ncuts = 0;
    Mseqri(member[1], norm, ncuts);
    comm1.NORM = norm;
    for (auto& row : t.barAreas)
        for (int& p : row) p = 1;
    for (int slot = 0; slot < kCombinationSlots; ++slot) {
        const int type = kCombinationTypes[slot];
        // Under a norm other than 2 these four types are passed over even when the data holds
        // them.
        if ((type == 11 || type == 12 || type == 14 || type == 15) && norm != 2) continue;
        const int highest = std::min(t.counts[10 + slot], kCombinationNumbers);
        for (int u = 1; u <= highest; ++u) {
            if (t.combos[slot][u - 1] == 0) continue;  // a gap in the numbers is skipped
            Rsbst1(n, A, D, IERR, t, type, u);
            if (IERR != 0) return;
        }
    }
}
