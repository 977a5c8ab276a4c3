// Bearing-capacity check of a cross-section with its given reinforcement ("TRAGFAEHIGKEITSNACHWEIS").
#pragma once

// The check of the section in comm1; prints its result unless IFALL was 1 on entry (called by
// another check).
void Rsbbew();
// The angle search of the check.
void BearingAngleSearch();
// Centric capacity: steel part and concrete part (N, My, Mz each).
void Rsbaot(float SN, float SMY, float SMZ, float* steel, float* concrete, float A, int NBAR,
            const float* AS, const float* ESB, const float* FYDB, int NLIN, const float* TS,
            const float* ESL, const float* FYDL, const float* YL, const float* ZL, float EPSC2,
            float FCD, float BGRAD, int IBEW, int NORM);
