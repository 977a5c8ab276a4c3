// comm1: the bending state of the calculation. One instance for the whole run; the section
// set-up (Rsbget) refills it for every cut and combination, the checks write their results into
// it and the result elements are packed from it. Fields keep the system's names.
//
// Indexing: arrays are 0-based in C++; entry k of the system (1-based) is element [k - 1].
// Tables given as "20 x 2" (line start/end) are [2][20]: YL[0][i] is the start, YL[1][i] the end
// of line i + 1. The error list is IFEHL[entry][0] = code, IFEHL[entry][1] = number of values,
// FEHLW[entry][0..3] the values.
#pragma once

#include <cstdint>

// Point lists are sized for the largest section the input allows (a ring with five circular
// openings needs 264 points and the closing point), not for the 100 of the old tables; a section
// that needs more is refused by the element tables before any check runs.
inline constexpr int kPolMax = 300;
// A cut of a point list at a line gives at most two points per corner and the closing point.
inline constexpr int kCutMax = 2 * kPolMax + 2;
inline constexpr int kBarMax = 50;    // bars, the twelve bars of each bar circle included
inline constexpr int kLinMax = 20;    // lines of line reinforcement
inline constexpr int kCircleMax = 2;  // bar circles
inline constexpr int kErrMax = 15;    // error-list entries (the 15th is the overflow mark 166)

struct Comm1 {
    // Group 1: iteration control of the plane searches.
    float FXALT[3];
    float TOLFX[3];
    float DWINK;
    float SCHRW[2];
    int32_t ITZ;
    float spare1[2];

    // Group 2: error list of the current section.
    float FEHLW[kErrMax][4];
    int32_t IFEHL[kErrMax][2];
    int32_t NFEHL;

    // Group 3: neutral axis, strain plane and control values.
    int32_t IFALL;
    float PHI;
    float PN;
    float BGIST;
    float FX[3];
    float PNEFF;
    int32_t NBARI;
    int32_t NLINI;
    int32_t IRGRZ;
    float BGMAX;
    float BGMIN;
    float EPSUR;
    float EPSK;
    float EPSO;
    float EPSU;
    float EPSX;
    float WINK[4];
    float FAKB;
    float FAKS;
    float KX;
    float ERFAS;
    float GAMMAE;
    float SIGMIN;

    // Group 4: strains.
    float EPSCD[kPolMax];
    float EPW1[30];
    float EPW2[20];
    float EPW3[40];
    float EPSCI[kPolMax];
    float EPSS[kBarMax];
    float EPSL[2][kLinMax];
    float EPS1;
    float EPS2;
    float EPSSM;
    float RSSMA;

    // Group 5: materials (Rsbmat), NORM (the caller) and ART (Rsbget).
    int32_t NORM;
    int32_t ART;
    float ECM;
    float ESB[kBarMax];
    float ESL[kLinMax];
    float FCD;
    float FCTM;
    float EPSCU;
    float EPSC2;
    float FYDB[kBarMax];
    float EPSUB[kBarMax];
    float EPSYB[kBarMax];
    float FYDL[kLinMax];
    float EPSUL[kLinMax];
    float EPSYL[kLinMax];
    float spare5a;
    float SIGKUR[20];
    float EPSKUR[20];
    float XDGR;
    float spare5b[3];

    // Group 6: section values and reinforcement.
    int32_t IBEW;
    float A;
    float AC;
    float YS;
    float ZS;
    float RIY;
    float RIZ;
    float RIYZ;
    float ASGES;
    float ASC;
    float AS[kBarMax];
    float TS[kLinMax];
    float BGRAD;
    float ASMIN[kBarMax];
    float ASMAX[kBarMax];
    float TSMIN[kLinMax];
    float TSMAX[kLinMax];
    float ASKR[kCircleMax];
    int32_t IRGB[kBarMax];
    int32_t IRGL[kLinMax];
    float RB[kBarMax];
    float RL[kLinMax];
    float WKZUL;
    float DSG;
    float RSG;
    int32_t NPB;
    float FBIAX;
    float YSI;
    float ZSI;
    float RIYI;
    float RIZI;
    float RIYZI;
    float spare6[3];

    // Group 7: geometry. Y, Z hold NPOL points and the closing point Y[NPOL] = Y[0].
    int32_t IGART;
    int32_t NPOL;
    int32_t NPC;
    int32_t NPT;
    int32_t NBAR;
    int32_t NLIN;
    int32_t NKREIS;
    float Y[kPolMax];
    float Z[kPolMax];
    float RA;
    float RI;
    float YC[kCutMax];
    float ZC[kCutMax];
    float YPT[kCutMax];
    float ZPT[kCutMax];
    float YBAR[kBarMax];
    float ZBAR[kBarMax];
    float YL[2][kLinMax];
    float ZL[2][kLinMax];
    float RKREIS[kCircleMax];
    float spare7;

    // Group 8: internal forces and results.
    float SN;
    float SMY;
    float SMZ;
    float SNORM[3];
    float NXU;
    float MYU;
    float MZU;
    float FBET[3];
    float FSTA[3];
    float DRES[3];
    float ZRES[3];
    float YP;
    float ZP;
    float YT;
    float ZT;
};

// The one bending state of the process.
extern Comm1 comm1;
// Clears every field (start of a run, tests).
void ResetComm1();
