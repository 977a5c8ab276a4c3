// The lateral-torsional buckling check of the steel column's result listing.
#pragma once

#include <cstdint>

// The section (masks 140 to 143); nothing when the result file holds no lateral-torsional
// buckling result.
void Sst_a_dn();
// The kind of check K of a case from its two bending states, with the column k from which its
// kind text is printed.
int32_t LtbCaseType(int32_t s1, int32_t s2, int32_t& k);
