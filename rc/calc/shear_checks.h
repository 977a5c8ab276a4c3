// The shear checks of one cut (Rsbq01 and its steps) on the shear state rsbc14, by DIN 1045
// (shear zones) or by the Eurocode (resistances VRD1 and VRD2), with the flange connections of
// T and I shapes.
#pragma once

// Shear and torsion checks of the current cut.
void Rsbq01();

// Error of a cut whose values allow no shear or torsion evaluation: a zero width, depth, lever
// arm, steel strength or section modulus where a step divides by it (values: none). The check
// ends with it instead of keeping an infinite or undefined result.
inline constexpr int kErrShearDegenerate = 207;

// Sets the shear error record of the current cut (at most ten values).
void Rsbqer(int code, int n, float v1 = 0.0f, float v2 = 0.0f, float v3 = 0.0f);

void Rsbq05();
void Rsbq04();
float Rsbq60();
void Rsbq07(float width);
int Rsbq09();
void Rsbq08(float width);
void Rsbq12();
void Rsbq15(float tau, float h, float& area);

// Stresses of an uncracked section over the n points Y, Z (the closing point included): the
// largest shear stress, principal tensile stress and stress-circle diameter, and the width at
// the governing level. False when the section allows no evaluation (zero area or inertia).
bool Rsbhsp(int n, const float* Y, const float* Z, float NX, float MY, float MZ, float QRES,
            float QZ, float QY, float& tauMax, float& sig1, float& sig2, float& width);
