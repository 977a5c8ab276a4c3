// The shear and torsion set-up and checks still to be built: each records in the protocol that it
// did not run.
#include <string>

#include "rc/calc/pending_checks.h"
#include "rc/calc/protocol.h"

namespace {

void NotRun(const char* name) { Pfree({std::string(name) + ": NICHT AUSGEFUEHRT"}); }

}  // namespace

void Rsbc0(const float*, const float*, int, const float*, const int*, float) { NotRun("RSBC0"); }

void Rsbc1a(const float*, const float*, const float*, int) { NotRun("RSBC1A"); }

void Rsbc1b(const float*, const float*, const float*, const float*, const float*, const int*,
            int*, int, const int*, const int*, const int*, const int*, const int*, const int*,
            const float*, const float*, int) {
    NotRun("RSBC1B");
}

void Rsbq01() { NotRun("RSBQ01"); }
