// Concrete stress integration over the compressed part of a cross-section.
//
// Each polygon routine returns (N, M_v, M_u): N the integral of the stress over the piece
// (negative for compression), M_v = -(integral of stress x v), M_u = integral of stress x u, with
// u = y cos r + z sin r, v = z cos r - y sin r and r = PHI - pi/2. Rsbfca and Rsbfmm return
// (N, My, Mz). Point lists are closed: point n + 1 repeats point 1 and must be present.
#pragma once

// Resultant of the concrete stresses of the plane for the stress-strain law ART (1 parabola-
// rectangle, 2 bilinear, 3 sampled curve, 4 rectangular block); the compressed part goes to
// (npc, yc, zc), closed.
void Rsbfca(float* res, int n, const float* y, const float* z, int& npc, float* yc, float* zc,
            float PHI, float PN, float EPSK, float EPSUR, float e1, float EPSC2, float FCD, int ART,
            int ncurve, const float* sigkur, const float* epskur, float x, float h);
// Constant compressive stress s.
void Rsbfcr(int n, const float* y, const float* z, float* res, float s, float PHI);
// Stress k x strain.
void Rsbfcl(int n, const float* y, const float* z, float* res, float k, float PHI, float EPSK,
            float EPSUR);
// Parabola FCD (e + e^2 / 4).
void Rsbfcp(int n, const float* y, const float* z, float* res, float FCD, float PHI, float EPSK,
            float EPSUR);
// Quadratic in the strain through three sampled points (eps[0..2], sig[0..2]).
void Rsbfcb(int n, const float* y, const float* z, float* res, float PHI, float EPSK, float EPSUR,
            const float* eps, const float* sig);
// Reinforcement given as a ratio (per cent of the concrete area) with the bilinear steel law.
void Rsbfms(int n, const float* y, const float* z, float ratio, float PHI, float* res, float es,
            float epsy, float epsu, float fyd, float EPSK, float EPSUR, float vmax, float vmin);
// Stress c0 + c1 v over a piece; returns (N, My, Mz).
void Rsbfmm(float* res, int n, const float* y, const float* z, float PHI, float c0, float c1);
