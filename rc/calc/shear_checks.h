// The shear checks of one cut (Rsbq01 and its steps) on the shear state rsbc14, by DIN 1045
// (shear zones) or by the Eurocode (resistances VRD1 and VRD2), with the flange connections of
// T and I shapes.
#pragma once

// Shear and torsion checks of the current cut.
void Rsbq01();

void Rsbq05();
void Rsbq04();
float Rsbq60();
void Rsbq07(float width);
int Rsbq09();
void Rsbq08(float width);
void Rsbq12();
void Rsbq15(float tau, float h, float& area);
