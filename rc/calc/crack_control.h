// Crack control of the service state: strains and stresses of concrete and steel, the limit bar
// diameter DSG (mm) and the largest bar spacing RSG (cm) for the admissible crack width WKZUL
// from the effective tension zone, and the stress checks (errors 158, 168, 169, 171).
#pragma once

void Rsbris();

// Steps 1 to 4 of the crack control: strains and stresses of the points, bars and lines, the
// largest steel strain EPSSM and stress RSSMA; returns the design strength of the governing steel
// (0 when the section has no steel).
float CrackSteelState();

// The effective tension zone beyond the line (PHI, p), v <= p: its area and the steel area of the
// bars and lines in it. The cut goes to the compressed and tension parts given.
void CrackZoneGeometry(int n, const float* y, const float* z, int& npc, float* yc, float* zc,
                       int& npt, float* yt, float* zt, int nbar, const float* as, const float* ybar,
                       const float* zbar, int nlin, const float* ts, const float* yl,
                       const float* zl, float p, float PHI, float& act, float& ast);
