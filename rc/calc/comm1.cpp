// The process's one bending state.
#include "rc/calc/comm1.h"

#include <cstring>

Comm1 comm1{};

void ResetComm1() { std::memset(&comm1, 0, sizeof(Comm1)); }
