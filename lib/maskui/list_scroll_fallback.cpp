// The list scroll of the screen areas is not there yet. Until it is, a list does not scroll: this
// weak stand-in ends any scroll request, and the screen areas' own Lmpscr takes its place as
// soon as it is defined.
#include "lib/maskui/later_parts.h"
#include "lib/maskui/mpull.h"

__attribute__((weak)) void Lmpscr(int /*n*/, char* /*text*/, int /*length*/) { mpull.scrollState = 0; }
