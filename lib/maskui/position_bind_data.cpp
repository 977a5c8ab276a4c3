// The bind file of the current position. The load-transfer bindings are not there yet: after an
// intermediate save nothing is written until they are; the calls are only counted.
#include "lib/maskui/later_parts.h"

BindDataCalls bindDataCalls;

void PositionBindData(int mode)
{
    ++bindDataCalls.count;
    bindDataCalls.lastMode = mode;
}
