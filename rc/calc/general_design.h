// Design of the reinforcement of a general cross-section under N, My, Mz: the ratio of the
// active bars and lines at which the section just carries the load, spread over the bars by rank.
#pragma once

// The design of the section in comm1; errors go to its error list.
void Rsbfeb1();
// The search of angle, distance and ratio of Rsbfeb1.
void GeneralDesignIteration();
// Direct design for nearly centric axial force; sets the bar and line areas, the required ratio
// BGRAD and the active counts.
void Rsbaoo(float SN, float SMY, float SMZ, float A, int NBAR, float* AS, const float* ASMIN,
            const float* ASMAX, const int* IRGB, const float* ESB, const float* FYDB, int NLIN,
            float* TS, const float* TSMIN, const float* TSMAX, const int* IRGL, const float* ESL,
            const float* FYDL, const float* YL, const float* ZL, float EPSC2, float FCD,
            float& BGRAD, float& BGMIN, float& BGMAX, int IBEW, int NORM, int& NBARI, int& NLINI);
// Ratio (per cent of A) of the given bar areas and line areas per length.
float Rsbgra(int nbar, const float* as, int nlin, const float* yl, const float* zl, const float* ts,
             float A);
// Spreads the target ratio q over the active bars and lines from the rank limit on.
void Rsbgrd(int rank, int nbari, float* as, const float* asmax, const int* irgb, int nlini,
            const float* yl, const float* zl, float* ts, const float* tsmax, const int* irgl,
            float A, float q);
// Scales all active areas to the target ratio q.
void Rsbgrf(int nbari, float* as, int nlini, const float* yl, const float* zl, float* ts, float A,
            float q);
// Number of bars and of lines whose rank is at most the limit.
void Rszanz(int NBAR, const int* IRGB, int NLIN, const int* IRGL, int rank, int& nbars,
            int& nlines);
// 1 when the bars and lines do not all have the design strength of the first bar (line).
int Rsbsta(int NBAR, const float* FYDB, int NLIN, const float* FYDL);
