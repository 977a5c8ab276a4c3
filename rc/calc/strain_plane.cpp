// Strain plane and internal forces (first definitions).
#include "rc/calc/strain_plane.h"

void Rsbsgr() {}
void Rsbaus() {}
