// The second half of the result listing: stress and strain checks, crack control, prescribed
// strains, corner-point tables and the result pictures, from the results already in `stbres`.
#pragma once

void Stbvs2();
