// The drawing of the joint on the screen, which waits for a key.
// Still lacking: the screen drawing; nothing is shown and no key is awaited yet.
#include "endplate/report_outputs.h"

namespace endplate {

void Zeichnen(TDevice) {}

}  // namespace endplate
