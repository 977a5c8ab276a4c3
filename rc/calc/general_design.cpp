// Design of general sections (first definitions: the design does not run yet).
#include "rc/calc/general_design.h"

void Rsbfeb1() {}
void GeneralDesignIteration() {}
void Rsbaoo(float, float, float, float, int, float*, const float*, const float*, const int*,
            const float*, const float*, int, float*, const float*, const float*, const int*,
            const float*, const float*, const float*, const float*, float, float, float& BGRAD,
            float&, float&, int, int, int& NBARI, int& NLINI) {
    BGRAD = 0.0f;
    NBARI = 0;
    NLINI = 0;
}
float Rsbgra(int, const float*, int, const float*, const float*, const float*, float) { return 0.0f; }
void Rsbgrd(int, int, float*, const float*, const int*, int, const float*, const float*, float*,
            const float*, const int*, float, float) {}
void Rsbgrf(int, float*, int, const float*, const float*, float*, float, float) {}
void Rszanz(int NBAR, const int* IRGB, int NLIN, const int* IRGL, int rank, int& nbars,
            int& nlines) {
    nbars = 0;
    for (int i = 0; i < NBAR; ++i)
        if (IRGB[i] <= rank) ++nbars;
    nlines = 0;
    for (int j = 0; j < NLIN; ++j)
        if (IRGL[j] <= rank) ++nlines;
}
int Rsbsta(int, const float*, int, const float*) { return 0; }
void Rsbpru() {}
