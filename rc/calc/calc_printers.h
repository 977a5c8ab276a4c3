// Result printouts of the calculation protocol: bending results (Bewaus), the regular design's
// circle results (Krsaus), the service state (Spsaus, Kspaus), shear and torsion (Rsqaus, which
// also moves the cut's shear error into the error list), and the small line helpers.
#pragma once

void Bewaus();
void Krsaus();
void Spsaus();
void Kspaus();
// Prints the shear results of the current cut; a shear error becomes the only list entry.
void Rsqaus(int& NFEHL, int (*IFEHL)[2], float (*FEHLW)[4]);

// A blank protocol line; a text, an integer or a real as one line.
void Bs();
void Bstext(const char* text);
void Bsint(int value);
void Bsreal(float value);
// Reads a real "(F12.0)" or an integer "(I10)" from the console, asking again after bad input;
// at the end of the input the value is 0.
float Bsrear();
int Bsrein();
// Does nothing.
void Bsnix();
