// Packing the results of comm1 and rsbc14 into the cut blocks of the result elements.
#include "rc/calc/result_elements.h"

#include <cmath>
#include <initializer_list>

#include "lib/project/record_store.h"
#include "rc/calc/comm1.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/work_array.h"

// Flattens check results into float words whose position alone gives their meaning, so their order
// must stay fixed. Error entries go straight to the store through Ebinft, one call per entry. The
// two block fillers store nothing: they write into the caller's array, which must have room for
// the layout of the given type, and leave it untouched for a type they don't handle. They read
// comm1 and rsbc14 as they stand, so the checks of the cut must have run before.
void Rsberr(int n, float* A, float* D, int k4, int k5, int cut, int check, int comb, int NFEHL,
            const int (*IFEHL)[2], const float (*FEHLW)[4], int& status) {
    status = 0;
    const int key[kKeyChars] = {0, 19, 0, k4, k5, cut, check, comb};
    for (int e = 0; e < NFEHL && e < kErrMax; ++e) {
        // Clamped to 0..4, since a row of FEHLW holds four values and words has room for the code
        // plus four.
        const int nv = IFEHL[e][1] < 0 ? 0 : (IFEHL[e][1] > 4 ? 4 : IFEHL[e][1]);
        float words[5] = {float(IFEHL[e][0])};
        for (int i = 0; i < nv; ++i) words[1 + i] = FEHLW[e][i];
        int low = 0, U = int(D[6]), P = 0, mode = 0, data = 0, st = 0;
        Ebinft(n, A, 0, D, low, U, P, kKeyChars, key, 1, mode, nv + 1, 0, words, data, st);
        // A failed store doesn't end the loop; the later entries are still tried.
        if (st != 0) status = st;
    }
}

namespace {

float LineLength(const Comm1& c, int i) {
    const float dy = c.YL[1][i] - c.YL[0][i], dz = c.ZL[1][i] - c.ZL[0][i];
    return std::sqrt(dy * dy + dz * dz);
}

}  // namespace

void Rsberg(int ISTAB, int type, float* w) {
    Comm1& c = comm1;
    if (type == 26) {
        w[0] = float(ISTAB);
        int k = 1;
        for (int i = 0; i < c.NBAR; ++i) w[k++] = c.AS[i];
        for (int i = 0; i < c.NLIN; ++i) w[k++] = c.TS[i];
        // The circle bars follow the single bars, twelve per circle.
        const int firstCircleBar = c.NBAR - 12 * c.NKREIS;
        // Steel area of each circle spread over its circumference, also kept in comm1. With NBAR =
        // 30 and NKREIS = 2 the circle bars start at index 6.
        for (int i = 0; i < c.NKREIS; ++i) {
            double sum = 0.0;
            for (int j = 0; j < 12; ++j) sum += c.AS[firstCircleBar + 12 * i + j];
            const float len = 6.283185f * c.RKREIS[i];
            c.ASKR[i] = len != 0.0f ? float(sum / len) : 0.0f;
            w[k++] = c.ASKR[i];
        }
        // Replaces the word of the first bar, so this must come after the filling above.
        if (c.IBEW == 2) w[1] = c.BGRAD;
        return;
    }
    if (type < 16 || type > 20) return;
    int k = 0;
    if (type <= 19) {
        w[k++] = float(ISTAB);
        if (type == 19) {
            Mseqir(w[k++], int(std::trunc(c.DSG)), int(std::trunc(c.RSG)));
        } else {
            w[k++] = c.ERFAS;
        }
    }
    if (type == 16 || type == 17) {
        double mn = 0.0, mx = 0.0;
        if (c.NKREIS > 0) {
            mn = c.BGMIN;
            mx = c.BGMAX;
        } else {
            for (int i = 0; i < c.NBAR; ++i) {
                mn += c.ASMIN[i];
                mx += c.ASMAX[i];
            }
            for (int i = 0; i < c.NLIN; ++i) {
                // Line values count per unit length, hence the factor; bar values are added as
                // they are.
                mn += double(c.TSMIN[i]) * LineLength(c, i);
                mx += double(c.TSMAX[i]) * LineLength(c, i);
            }
        }
        w[k++] = float(mn);
        w[k++] = float(mx);
    }
    // Starts at word index 4 for types 16 and 17, 2 for 18 and 19, and 0 for 20, which carries no
    // ISTAB.
    for (float v : {c.NXU, c.MYU, c.MZU, c.EPS1, c.EPS2, c.EPSSM, c.PN, c.PHI}) w[k++] = v;
    if (type == 18 || type == 19) {
        w[k++] = c.ECM * c.EPS1 / 1000.0f;
        w[k++] = c.RSSMA;
    }
    if (type == 16 || type == 17) {
        for (float v : {c.DRES[0], c.YP, c.ZP, c.ZRES[0], c.YT, c.ZT, c.AC, c.ASC, c.GAMMAE,
                        c.RSSMA, c.DSG / 1000.0f, c.RSG / 100.0f})
            w[k++] = v;
    }
}

void Rsberq(int ISTAB, int type, float* w) {
    if (type != 21) return;
    const Rsbc14& s = rsbc14;
    // Each branch below skips some words, such as w[8] without INORM > 0; clearing first keeps old
    // values out of them.
    for (int i = 0; i < 25; ++i) w[i] = 0.0f;
    w[0] = float(ISTAB);
    w[2] = s.QRES;
    w[3] = s.B0;
    if (s.INORM > 0) {
        w[4] = s.VSD;
        w[5] = s.VRD1;
        w[6] = s.VRD2;
        w[7] = s.TETA;
        w[8] = s.TSD;
        w[9] = s.TRD1;
        w[11] = s.SIG2;
    } else {
        w[5] = float(s.IZUST);
        w[6] = s.SIG1;
        w[7] = s.SIG2;
        w[9] = s.TAU0;
        w[10] = s.TAU;
        w[11] = s.TAUT;
    }
    const float tail[13] = {s.QTINT,       s.AK,     s.UK,     s.ASQ,  s.AQMIN, s.AST, s.ASTL,
                            s.spareResult, s.TAUA0Z, s.TAUA0D, s.ASAZ, s.ASAD,  s.WMIN};
    for (int i = 0; i < 13; ++i) w[12 + i] = tail[i];
}
