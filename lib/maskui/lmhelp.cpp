// The help of a mask field. The help files of the mask engine are not there yet: F1 on a field
// with help numbers shows nothing until they are.
#include "lib/maskui/later_parts.h"

void Lmhelp(int /*mode*/) {}
