// Result and error elements of the checks: the error list of comm1 stored as error elements, and
// a cut's block of a result element filled from comm1 (types 16 to 20 and 26) or from the shear
// state rsbc14 (type 21).
#pragma once

// One error element (0, 19, 0, k4, k5, cut, check, comb) per entry of the error list, its entry
// the code and the entry's values. status of the last failed store (0 when all were stored).
void Rsberr(int n, float* A, float* D, int k4, int k5, int cut, int check, int comb, int NFEHL,
            const int (*IFEHL)[2], const float (*FEHLW)[4], int& status);
// Fills the cut's block (block[0] = word 1) of a result element of type 16 to 20 or 26.
void Rsberg(int ISTAB, int type, float* block);
// Fills the cut's block of the shear result element (type 21); other types do nothing.
void Rsberq(int ISTAB, int type, float* block);
