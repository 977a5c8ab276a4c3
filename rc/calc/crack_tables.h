// Table values of the crack control: the limit bar diameter (mm) and the largest bar spacing (cm)
// for a steel stress under service load, by DIN (column = concrete number 1 or 2) and by the
// Eurocode (spacing for bending when the section has a compressed edge, EPS1 < 0, else tension).
#pragma once

void Rsbipd(float s, float& dsg, float& rsg, int column);
void Rsbipo(float s, float EPS1, float& dsg, float& rsg);
