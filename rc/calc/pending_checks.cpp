// Definitions of pieces still to be built around the calculation.
#include "rc/calc/pending_checks.h"

#include <string>

// The progress window comes with the program's window; a run without it shows nothing.
void BatchProgressText(const std::string&, const std::string&) {}
