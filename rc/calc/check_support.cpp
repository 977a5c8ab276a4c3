// Error list, guarded divisions and protocol lines of the bending checks.
#include "rc/calc/check_support.h"

#include <cmath>

#include "rc/calc/comm1.h"
#include "rc/calc/error_list.h"

namespace {
bool g_degenerate = false;
}  // namespace

void CheckError(int code, int n, float v1, float v2, float v3, float v4) {
    Rszerr(code, n, v1, v2, v3, v4, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW);
}

void CheckRemove(int code) { RemoveErrorCode(code, comm1.NFEHL, comm1.IFEHL, comm1.FEHLW); }

int CheckLastError() {
    const Comm1& c = comm1;
    return c.NFEHL > 0 ? c.IFEHL[c.NFEHL - 1][0] : 0;
}

float CheckedQuotient(float a, float b) {
    if (b == 0.0f) {
        g_degenerate = true;
        return 0.0f;
    }
    const float q = a / b;
    if (!std::isfinite(q)) {
        g_degenerate = true;
        return 0.0f;
    }
    return q;
}

float CheckedRoot(float a) {
    if (!(a >= 0.0f)) {
        g_degenerate = true;
        return 0.0f;
    }
    return std::sqrt(a);
}

void CheckDegenerate() { g_degenerate = true; }

bool CheckTakeDegenerate() {
    const bool was = g_degenerate;
    g_degenerate = false;
    return was;
}

void CheckProtocol(std::string_view) {}
