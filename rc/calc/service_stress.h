// Service-stress check ("SPANNUNGSNACHWEIS"): stresses and strains of a section with its given
// reinforcement under one service row, concrete and steel linear-elastic, the concrete without
// tension. The uncracked ideal section answers when it is wholly compressed or wholly in tension;
// a cracked section is solved by a search of the angle and, for each angle, the distance of the
// neutral axis, then scaled to the acting moment. The crack control follows.
#pragma once

// The check of the section in comm1 under SN, SMY, SMZ (WKZUL the admissible crack width).
void Rsbsps3();
// The same; report false when another check runs it and reports a degenerate state itself.
void ServiceStressRun(bool report);

void ServiceStressAngleSearch();
void ServiceStressIteration();
void ServiceStressForces();

// Elastic stresses of (N, My, Mz) on the ideal section (centroid yi, zi, area ai, inertias about
// the origin) over n points: zero line, smallest and largest stress, gradient along the normal
// and the stress at the origin.
void Rsbvvv(float N, float My, float Mz, int n, const float* y, const float* z, float yi, float zi,
            float ai, float iy0, float iz0, float iyz0, float& dist, float& angle, float& smin,
            float& smax, float& grad, float& s0);
// Concrete without tension under the axis (PHI, PN) with the edge stress BGIST: resultant,
// compressed and tension parts, and the strain plane (EPSK, EPSUR in per mille).
void Rsbfce1(float* res, float PHI, float PN, float BGIST, float ECM, int n, const float* y,
             const float* z, int& npc, float* yc, float* zc, int& npt, float* yt, float* zt,
             float& EPSK, float& EPSUR);
// Resultants of the bars, of the lines (tables of 20 x 2) and of a given ratio (a fraction of
// the polygon) under the strain plane, the steel elastic in tension and compression.
void Rsbfse(float* res, float PHI, int nbar, const float* ybar, const float* zbar, const float* as,
            const float* es, float EPSK, float EPSUR);
void Rsbffl(float* res, int nlin, const float* yl, const float* zl, const float* ts,
            const float* es, float PHI, float EPSK, float EPSUR);
void Rsbfes(float* res, float PHI, float modulus, float ratio, int n, const float* y,
            const float* z, float EPSK, float EPSUR);
// Strains and stresses of points, bars and lines of the service plane (the first half of the
// crack control) with the test of a section without reinforcement.
void Rsbsas();
