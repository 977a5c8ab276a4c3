// Shared set-up of the bending-check tests: the rectangle 0.3 x 0.5 m centred on the origin, of
// concrete B25 (betaR 17.5, E 30000) and steel BSt 420, all partial factors 1.0, DIN.
#pragma once

#include <cmath>

#include "rc/calc/comm1.h"
#include "rc/calc/materials.h"

namespace calc2_test {

// Concrete record (16 words) and three steel records (11 words each) as the section model writes
// them for the materials of the tests.
struct Materials {
    float concrete[16] = {25, 1, 1, 1, 1, 17500, 1, 30000000, -3.5f, -2.0f, -1.35f, 0, 0, 0, 0, 0};
    float steel[33] = {};
    Materials() {
        for (int k = 0; k < 3; ++k) {
            float* s = steel + 11 * k;
            const float rec[11] = {float(k + 1), 1,      1,    1,    1,   210000000,
                                   420000,       240000, 5.0f, 2.0f, 1.0f};
            for (int w = 0; w < 11; ++w) s[w] = rec[w];
        }
    }
};

// Loads the rectangle into comm1 with the given bars (y, z, area min, max, area in m2, rank) and
// sets the materials of combination type 9; regularSteel is the steel of a ratio record.
struct Bar {
    float y, z, asmin, asmax, as;
    int rank;
};

inline void LoadRectangle(const Bar* bars, int nbar, int norm = 1, int regularSteel = 0) {
    ResetComm1();
    Comm1& c = comm1;
    const float y[4] = {-0.15f, 0.15f, 0.15f, -0.15f};
    const float z[4] = {-0.25f, -0.25f, 0.25f, 0.25f};
    c.NPOL = 4;
    for (int i = 0; i < 4; ++i) {
        c.Y[i] = y[i];
        c.Z[i] = z[i];
    }
    c.Y[4] = c.Y[0];
    c.Z[4] = c.Z[0];
    c.IGART = 6;
    c.A = 0.15f;
    c.RIY = 0.3f * 0.5f * 0.5f * 0.5f / 12.0f;
    c.RIZ = 0.5f * 0.3f * 0.3f * 0.3f / 12.0f;
    c.NORM = norm;
    c.ART = 1;
    c.NPB = 1;
    c.NBAR = nbar;
    int steels[kBarMax] = {};
    for (int i = 0; i < nbar; ++i) {
        c.YBAR[i] = bars[i].y;
        c.ZBAR[i] = bars[i].z;
        c.ASMIN[i] = bars[i].asmin;
        c.ASMAX[i] = bars[i].asmax;
        c.AS[i] = bars[i].as;
        c.IRGB[i] = bars[i].rank;
        c.RB[i] = 1.0f;
        steels[i] = 2;
    }
    c.IBEW = nbar > 0 ? 1 : 0;
    static const Materials m;
    Rsbmat(9, 1, m.concrete, steels, steels, regularSteel, m.steel);
}

}  // namespace calc2_test
