// Design of regular sections: the two reinforcement layers of a rectangle or a T-section under
// axial force and a moment about one axis, by the dimensionless design method.
//
// Depths are measured from the compressed edge; ratios are referred to the effective depth d
// (xi = x / d). The concrete integrals nu and mu are the concrete force and its moment about the
// tension layer divided by b d fcd and b d^2 fcd (b the web width of a T-section), both positive
// for compression.
#pragma once

// The regular design of the section in comm1 (IGART 2 or 4, Mz = 0).
void Rsbreb();

// Strains, concrete integrals and steel stresses at a given xi. hd = h / d, dd = d' / d; wr the
// width of the flange over the web width and hf the flange thickness over d (wr = 1 for a
// rectangle). ec edge strain, es1 and es2 the strains of the tension and compression layers, s1
// and s2 their stresses (s2 = 0 without a compression layer).
void Rsbrec(float xi, float hd, float dd, float& ec, float& es1, float& es2, float& nu, float& mu,
            float& s1, float& s2);
void Rsbpla(float xi, float hd, float dd, float hf, float wr, float& ec, float& es1, float& es2,
            float& nu, float& mu, float& s1, float& s2);

// Rectangular design for N and the moment M about the mid-height (M >= 0, compression at the edge
// from which d is measured): As1 tension layer, As2 compression layer (m2), xi, zeta and the edge
// strain ec. Rsbras returns false when the state allows no design (no lever arm, no steel stress).
bool Rsbras(float N, float M, float b, float h, float d, float dd, float& As1, float& As2,
            float& xi, float& zeta, float& ec);
// The same for a T-section with its compression zone on the flange side (flange thickness hf,
// flange width bf, web width bw).
bool Rsbpas(float N, float M, float bw, float bf, float hf, float h, float d, float dd, float& As1,
            float& As2, float& xi, float& zeta, float& ec);
// Rsbras / Rsbpas and the strain plane of the result: vmax is the normal coordinate of the
// compressed edge along PHI (which the caller sets).
bool Rsbreu(float N, float M, float b, float h, float d, float dd, float vmax, float& As1,
            float& As2, float& xi, float& zeta);
bool Rsbpeu(float N, float M, float bw, float bf, float hf, float h, float d, float dd, float vmax,
            float& As1, float& As2, float& xi, float& zeta);
// Tension with small eccentricity e = M / N between the layers: c and a the distances of the
// tension and compression layers from the mid-height, s the design stress of the steel.
void Rsbzug(float N, float M, float c, float a, float s, float& As1, float& As2);
