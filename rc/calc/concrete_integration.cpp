// Concrete stress integration (first definitions: every resultant is 0).
#include "rc/calc/concrete_integration.h"

namespace {
void clear3(float* r) { r[0] = r[1] = r[2] = 0.0f; }
}  // namespace

void Rsbfca(float* res, int, const float*, const float*, int& npc, float*, float*, float, float,
            float, float, float, float, float, int, int, const float*, const float*, float, float) {
    clear3(res);
    npc = 0;
}
void Rsbfcr(int, const float*, const float*, float* res, float, float) { clear3(res); }
void Rsbfcl(int, const float*, const float*, float* res, float, float, float, float) { clear3(res); }
void Rsbfcp(int, const float*, const float*, float* res, float, float, float, float) { clear3(res); }
void Rsbfcb(int, const float*, const float*, float* res, float, float, float, const float*,
            const float*) { clear3(res); }
void Rsbfms(int, const float*, const float*, float, float, float* res, float, float, float, float,
            float, float, float, float) { clear3(res); }
void Rsbfmm(float* res, int, const float*, const float*, float, float, float) { clear3(res); }
