// Neutral-axis distance search (first definition: does not search yet).
#include "rc/calc/neutral_axis_search.h"

void Rsbiie() {}
