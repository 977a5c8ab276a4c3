// Bearing-capacity check (first definitions: the check does not run yet).
#include "rc/calc/bearing_capacity.h"

void Rsbbew() {}
void BearingAngleSearch() {}
void Rsbaot(float, float, float, float* steel, float* concrete, float, int, const float*,
            const float*, const float*, int, const float*, const float*, const float*,
            const float*, const float*, float, float, float, int, int) {
    for (int k = 0; k < 3; ++k) steel[k] = concrete[k] = 0.0f;
}
