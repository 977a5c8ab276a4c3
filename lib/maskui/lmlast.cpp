// The value taken from another position. The position and value lists are not there yet: the
// pick-up offers nothing (result 0), so the field ends normally.
#include "lib/maskui/later_parts.h"

void Lmlast(char* /*text*/, int /*length*/, int& result) { result = 0; }
