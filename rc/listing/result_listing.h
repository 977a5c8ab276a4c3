// The first half of the result listing: loads ARB8 into `stbres` for the whole listing, then the
// section values, the design results with the reinforcement of every bar position, and the shear,
// flange-connection and torsion designs, each as the position's option word asks.
#pragma once

// status: the caller's status word, 0 after the load.
void Stbvs1(int& status);
// The tables of the first half from the results already in the store.
void ListResultTables();
