// The bending checks still to be built: each records in the protocol that it did not run.
#include <string>

#include "rc/calc/pending_checks.h"
#include "rc/calc/protocol.h"

namespace {

void NotRun(const char* name) { Pfree({std::string(name) + ": NICHT AUSGEFUEHRT"}); }

}  // namespace

void Rsbreb() { NotRun("RSBREB"); }
void Rsbeps() { NotRun("RSBEPS"); }
void Rsbszd() { NotRun("RSBSZD"); }
void Rsbsps3() { NotRun("RSBSPS3"); }
