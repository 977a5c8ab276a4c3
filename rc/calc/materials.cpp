// Design material values of a cross-section (first definition: sets nothing yet).
#include "rc/calc/materials.h"

void Rsbmat(int, int, const float*, const int*, const int*, int, const float*) {}
