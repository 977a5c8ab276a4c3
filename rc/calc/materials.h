// Design material values of one cross-section for one kind of load combination.
#pragma once

// Writes ECM, FCD, FCTM, EPSCU, EPSC2, XDGR and the per-bar and per-line steel values of comm1.
// type: combination type 9 to 15 (9 for prescribed strains); concretePos: 1-based index of word 1
// of the section's concrete record in concreteRecords; barSteels, lineSteels: steel number of
// each bar (NBAR of comm1) and line (NLIN); regularSteel: steel of the ratio record (0: none);
// steelRecords: the steel element, record k at word 11 (k - 1) + 1.
void Rsbmat(int type, int concretePos, const float* concreteRecords, const int* barSteels,
            const int* lineSteels, int regularSteel, const float* steelRecords);
