// Definitions of the checks still to be built: each records in the protocol that it did not run.
#include "rc/calc/pending_checks.h"

#include <string>

#include "rc/calc/protocol.h"

namespace {

void NotRun(const char* name) { Pfree({std::string(name) + ": NICHT AUSGEFUEHRT"}); }

}  // namespace

void Rsbreb() { NotRun("RSBREB"); }
void Rsbeps() { NotRun("RSBEPS"); }
void Rsbszd() { NotRun("RSBSZD"); }
void Rsbsps3() { NotRun("RSBSPS3"); }

void Rsbc0(const float*, const float*, int, const float*, const int*, float) { NotRun("RSBC0"); }

void Rsbc1a(const float*, const float*, const float*, int) { NotRun("RSBC1A"); }

void Rsbc1b(const float*, const float*, const float*, const float*, const float*, const int*,
            int*, int, const int*, const int*, const int*, const int*, const int*, const int*,
            const float*, const float*, int) {
    NotRun("RSBC1B");
}

void Rsbq01() { NotRun("RSBQ01"); }

// The progress window comes with the program's window; a run without it shows nothing.
void BatchProgressText(const std::string&, const std::string&) {}
