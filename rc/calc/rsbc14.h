// rsbc14: the shear state of the calculation. Member, material and shear-reinforcement values,
// the current cut's section, forces and shear and torsion results with its error record, and the
// per-cut values that the cut loop collects for the shear checks after it. One instance for the
// run. Arrays are 0-based: cut c is entry [c - 1]; SKQ[c - 1][0..5] = N, MY, MZ, QZ, QY, MT.
#pragma once

#include <cstdint>

#include "rc/calc/comm1.h"

inline constexpr int kShearCuts = 20;

struct Rsbc14 {
    // Member, material and reinforcement values.
    int32_t STA;
    float BA, BE;
    int32_t KA, KE;
    float TETAV;
    int32_t KCOT;
    int32_t KFAKT;
    float SL;
    float VSCH;
    int32_t NCUT;
    int32_t INORM;
    float FYK, FYD, FYW;
    float FCK, FCDQ;
    float TAU011, TAU012, TAU02, TAU03;
    float TAURD;

    // Current cut.
    int32_t ISEC;
    int32_t IQART;
    int32_t NPQ;
    float YQ[kPolMax], ZQ[kPolMax];
    float QSPAR[10];
    float RAQ, RIQ;
    float WMIN;
    float AQ, HQ, DQ, ACQ;
    float DBQ, YBQ, ZBQ;
    float ZSQ, YZQ, ZZQ;
    float ASZUG, ASDRU;
    float CAX;  // the current cut's bar axis distance, from CAXK of the cut
    float XS;
    float QZ, QY, MZ, MY, NX, TX;
    float QRES, MRES, HLIM;
    int32_t IZUST;
    float YSN, ZSN;

    // Results of the current cut.
    float VSD, VRD1, VRD2;
    float TETA;
    float TSD, TRD1;
    float TAU0, TAU, TAUT;
    float SIG1, SIG2;
    float B0;
    float ASQ;
    float AQMIN;
    float AST, ASTL;
    float spareResult;  // cleared with the results, never set: result word 20
    float AK, UK;
    float QTINT;
    float TAUA0Z, TAUA0D;
    float ASAZ, ASAD;

    // Per-cut values.
    float SKQ[kShearCuts][6];
    float XQ[kShearCuts];
    float HMAX[kShearCuts], BMAX[kShearCuts];
    float YSK[kShearCuts], ZSK[kShearCuts];
    float EPSQ[kShearCuts][kPolMax];
    float EPS1K[kShearCuts], EPS2K[kShearCuts];
    float PHIK[kShearCuts], PNK[kShearCuts];
    float CAXK[kShearCuts];  // bar axis distance of each cut's shear row

    // Shear error record of the current cut.
    float QFW[10];
    int32_t IQF;
    int32_t NQFW;
};

extern Rsbc14 rsbc14;
void ResetRsbc14();
