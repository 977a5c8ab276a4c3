// The graphics state block.
#include "slope/ui/gracom.h"

#include <cstring>

Gracom gracom;

void ResetGracom() { std::memset(&gracom, 0, sizeof gracom); }
