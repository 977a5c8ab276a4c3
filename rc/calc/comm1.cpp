// The process's one bending state.
#include "rc/calc/comm1.h"

#include <cstring>

namespace korvane::rc {

Comm1& comm1() {
    static Comm1 state{};
    return state;
}

void ResetComm1() { std::memset(&comm1(), 0, sizeof(Comm1)); }

}  // namespace korvane::rc
