// Search of the distance PN of the neutral axis at a fixed angle PHI, where the residual FX(2)
// of the plane evaluation vanishes.
#pragma once

void Rsbiie();
