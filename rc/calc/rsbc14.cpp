// The process's one shear state.
#include "rc/calc/rsbc14.h"

#include <cstring>

Rsbc14 rsbc14{};

void ResetRsbc14() { std::memset(&rsbc14, 0, sizeof(Rsbc14)); }
