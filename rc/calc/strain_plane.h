// Strain plane of a cross-section and the internal forces it carries.
//
// A neutral axis is given by the angle PHI of its normal against the y axis and its distance PN
// along that normal; v = y cos PHI + z sin PHI, points with v > PN are compressed. Rsbsgr derives
// the strains of the plane by the ultimate strain rule, integrates concrete and steel and returns
// the inner forces with the residuals that the plane searches drive to zero; Rsbaus evaluates the
// plane a search has settled on. Both work on the bending state comm1.
//
// Array arguments point at the first entry of a list (entry i of the system's 1-based numbering
// at index i - 1). Line tables of 20 x 2 entries hold the start of line j at [j - 1] and its end
// at [20 + j - 1].
#pragma once

// Number of lines a line table holds per end.
inline constexpr int kLineTable = 20;

void Rsbsgr();
void Rsbaus();

// Extreme distances of a section with steel across the axis (PHI, PN): KX = x / d, the outermost
// bar and line (only the winner keeps its index, the other is 0; 1-based), d and h.
void Rsbhsd(int n, const float* y, const float* z, int nbar, const float* ybar, const float* zbar,
            int nlin, const float* yl, const float* zl, float PHI, float PN, float& KX, int& ibar,
            int& ilin, float& d, float& h);
// The same over the points alone (d = h).
void Rsbddd(int n, const float* y, const float* z, float PHI, float PN, float& KX, float& h);
// Smallest and largest v of the points and a tenth of their span.
void Rsbanf(int n, const float* y, const float* z, float PHI, float& vmin, float& vmax,
            float& tenth);
// The ultimate strain rule: edge strain e1 at the compressed edge, steel strain e2 at depth d.
void Rsbdeh(float KX, float& e1, float& e2, float epsu, float EPSCU, float EPSC2, float d, float h);
// Strains of the points; smallest and largest.
void Rsbdec(float PHI, float EPSK, float EPSUR, int n, const float* y, const float* z, float* eps,
            float& emin, float& emax);
// Strains of the bars and line ends, largest steel strain and stress and the limit strain of the
// most strained steel.
void Rsbdes(float PHI, float EPSK, float EPSUR, int nbar, const float* ybar, const float* zbar,
            int nlin, const float* yl, const float* zl, const float* esb, const float* epsub,
            const float* epsyb, const float* fydb, const float* esl, const float* epsul,
            const float* epsyl, const float* fydl, float* epss, float* epsl, float& epssm,
            float& rssma, float& epslim);
// Resultant (N, My, Mz) of the bars under the plane.
void Rsbast(float* res, int nbar, const float* ybar, const float* zbar, float PHI, const float* as,
            const float* es, const float* epsu, const float* epsy, const float* fyd, float EPSK,
            float EPSUR);
// Resultant of the bars in tension, from their strains.
void Rsbfze(float* res, int nbar, const float* as, const float* ybar, const float* zbar,
            const float* eps, const float* es, const float* epsy, const float* epsu,
            const float* fyd);
// Resultant of the lines of line reinforcement under the plane.
void Rsbssf(float* res, int nlin, const float* yl, const float* zl, const float* epsu,
            const float* epsy, const float* fyd, float PHI, float EPSK, float EPSUR,
            const float* es, const float* ts);
// Line ends in the turned system (u along the axis, v across it), r = PHI - pi/2.
void SteelForceRotate(int nlin, const float* yl, const float* zl, float* u, float* v, float r);
// Resultant (N, M_v, M_u) of one line between (us, vs) and (ue, ve).
void Rsbfls(float* res, float t, float us, float ue, float vs, float ve, float es, float epsy,
            float epsu, float fyd, float EPSK, float EPSUR);
// Samples of the non-linear concrete law from the far edge (or 0) to the edge strain e1.
void Rsbcfe(int n, float* sig, float* eps, float FCD, float ECM, float e1, float EPSC2, float x,
            float h);

// Steel stress of a bar or line at strain e (elastic up to the yield strain, then hardening to
// the design strength at the limit strain).
float SteelStress(float e, float es, float epsy, float epsu, float fyd);
