// The header-mask file's name, the mask numbers of the plan forms and the action state of the
// action field's value: small routines that the position lists share with the header mask.
#include <cmath>
#include <cstdlib>

#include "lib/project/commal.h"
#include "lib/projectui/header_mask.h"
#include "lib/projectui/library_help.h"

const char* HeaderMaskFile() { return "..\\HOFT.MSK "; }

int PlanFormMask(int n) {
    if (programFlags.planForm == 0) return n;
    const int a = std::abs(n);
    int m = a;
    switch (a) {
        case 5:
        case 7:
        case 13:
        case 19:
        case 32:
        case 33:
        case 44:
            m = a + 200;
            break;
        case 100:
        case 101:
        case 104:
            m = a + 2000;
            break;
        default:
            break;
    }
    return n < 0 ? -m : m;
}

int ActionStateFromValue(float value) {
    const int v = static_cast<int>(std::lround(value));
    switch (v) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 7;
        default:
            return v + 4;
    }
}
