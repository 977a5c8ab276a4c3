// The torsion checks of one cut on the shear state rsbc14: DIN 1045 (Rsbq10 with the
// interaction and reinforcement of Rsbq11) and the Eurocode (Rsbq13), with their geometric
// helpers: the torsion constants of a rectangle, the outer contour of a section with holes, the
// polygon moved inwards and the wall centre line of section type 8.
#pragma once

// Torsion constant I_T and section modulus W_T of a rectangle of sides a and b. False, with
// both 0, when a side is not positive.
bool Rsqtor(float a, float b, float& IT, float& WT);
// Outer contour of the n points Y, Z (closing point not included): the holes behind their
// bridges dropped. m returns the number of corners; Yo[m], Zo[m] repeat the first point, so the
// lists must hold n + 1 points.
void Rszaku(int n, const float* Y, const float* Z, int& m, float* Yo, float* Zo);
// Area and perimeter of the polygon of the n points Y, Z (repeated points and the closing point
// allowed) with every edge moved inwards by s.
void Rsqact(int n, const float* Y, const float* Z, float s, float& area, float& perimeter);
// W_T of section type 8 from its ten shape parameters, and the five points (closed) of the web
// lines at the bottom and the top.
void Rsqkto(const float* p, float& WT, float* y5, float* z5);

void Rsbq10();
void Rsbq11();
void Rsbq13();
