// Present definitions of the routines still to be built (later_parts.h). What is missing:
// - Sst_z2, sstm4z2: the system sketch and the restraint sketches as plot metafiles announced
//   in the listing; nothing is drawn or announced yet.
// - Projtest: the test of the position's bound loads, the hand-over to a bound position that
//   must be calculated first and the return to a calling position; the run goes on as if the
//   position had no bound position to calculate and no caller to return to.
#include "steel/column/later_parts.h"

void Sst_z2() {}

void sstm4z2(int32_t) {}

void Projtest(const char*, int32_t) {}
