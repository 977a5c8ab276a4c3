// The first half of the result listing: loads ARB8 into `stbres` for the whole listing, then the
// section values, the design results with the reinforcement of every bar position, and the shear,
// flange-connection and torsion designs, each as the position's option word asks.
#pragma once

// status: the caller's status word, 0 after the load.
void Stbvs1(int& status);
// ARB8 of the work folder into `stbres`; false when the file holds no store that can be read
// (cut, empty, or of another layout). status as the file opener takes it: -1 on entry lets a
// missing file pass with status 1 (and false).
bool LoadResultStore(int& status);
// The results into `stbres` before a listing is begun; results that are missing, cannot be read
// or hold a damaged element are told with the file's name, the position is let go and the program ends with exit 1,
// so that the position's earlier listing and its mark in the plan stay as they were.
void ReadResultsOrEnd();
// The tables of the first half from the results already in the store.
void ListResultTables();
