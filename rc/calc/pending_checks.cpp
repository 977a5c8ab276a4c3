// Definitions of pieces still to be built around the calculation.
#include "rc/calc/pending_checks.h"

#include <string>
