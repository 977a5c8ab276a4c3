// What the shear and the torsion checks of one cut share: the error record of the cut and the
// elastic stresses of an uncracked section.
#pragma once

// Error of a cut whose values allow no shear or torsion evaluation: a zero width, depth, lever
// arm, steel strength or section modulus where a step divides by it (values: none). The check
// ends with it instead of keeping an infinite or undefined result.
inline constexpr int kErrShearDegenerate = 207;

// Sets the shear error record of the current cut (at most ten values).
void Rsbqer(int code, int n, float v1 = 0.0f, float v2 = 0.0f, float v3 = 0.0f);

// Stresses of an uncracked section over the n points Y, Z (the closing point included): the
// largest shear stress, principal tensile stress and stress-circle diameter, and the width at
// the governing level. False when the section allows no evaluation (zero area or inertia).
bool Rsbhsp(int n, const float* Y, const float* Z, float NX, float MY, float MZ, float QRES,
            float QZ, float QY, float& tauMax, float& sig1, float& sig2, float& width);
