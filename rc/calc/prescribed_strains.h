// Internal forces of a cross-section with its given reinforcement under a prescribed strain plane
// (load combinations of type 30: the strains at two opposite edges and the angle of the normal).
#pragma once

// The forces of the section in comm1 for EPS1 (EPCMI), EPS2 (EPCMA) and PHI.
void Rsbszd();

// The plane through the edge strains: EPCMI at the point of largest u = y cos PHI + z sin PHI,
// EPCMA at the point of smallest u, over the n corners of the point list. Strains closer than
// 0.01 are spread apart so that the axis has a place; equal given strains give curvature 0.
// False when the points have no extent across the axis or the spread strains stay equal.
bool Rsbhhh(int n, const float* y, const float* z, float EPCMI, float EPCMA, float PHI, float& PN,
            float& curvature, float& strain0);
