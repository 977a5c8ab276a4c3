// The flexural-buckling check of the steel column's result listing and the small functions that
// the other result sections share: the verification type of a point check, the test for cases
// above type 4 and the comparison sign of a utilisation.
#pragma once

#include <cstdint>

// The flexural-buckling section (masks 130 to 134).
void SST_KN();
// The verification type of a point check from the states of its y and z bending; 0 for a pair
// that names no type.
int32_t NWTYP(int32_t s1, int32_t s2);
// 1 when the verification type of the y record of load case c is above 4, else 0.
int32_t L_ALPHA(int32_t c);
// ">" and exceeded = 1 when u rounded to three decimals is above 1, else "<" and 0.
void VERGLEICH(char& sign, float u, int32_t& exceeded);
// The axial-force ratio line of axis i of load case c.
void GERING(int32_t c, int32_t i, int32_t marker);
// The criterion value of a point check of type 11, 12 or 13 of axis i of load case c.
void WERTE(int32_t c, int32_t i, int32_t t);
