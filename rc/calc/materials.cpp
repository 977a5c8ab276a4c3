// Design material values of a cross-section for one kind of load combination: the concrete's
// modulus, design and tensile strength, its strains and the x/d limit, and per bar and per line
// the steel's modulus, design yield strength, limit and yield strain.
#include "rc/calc/materials.h"

#include <cmath>

#include "rc/calc/comm1.h"

namespace {

// Steel values of one steel record for the combination type.
struct SteelValues {
    float es, fyd, epsu, epsy;
    bool setsFyd;
};

SteelValues SteelFor(int type, const float* rec) {
    // rec[w - 1] is word w of the record.
    SteelValues v{};
    v.es = rec[5];
    v.epsu = rec[8];
    const float fyk = rec[6];
    const float reduction = rec[10];
    v.epsy = fyk / v.es * 1000.0f;
    v.setsFyd = true;
    if (type == 11 || type == 12) {
        v.fyd = fyk / rec[2] * reduction;
        v.epsy = fyk / v.es / rec[2] * 1000.0f;
    } else if (type == 13) {
        v.fyd = reduction * fyk;
    } else if (type == 15) {
        v.fyd = fyk / rec[4] * reduction;
        v.epsy = fyk / v.es / rec[4] * 1000.0f;
    } else if (type == 14) {
        v.setsFyd = false;  // the design strength of the previous call stays
    } else {                // 9, 10 and prescribed strains
        v.fyd = fyk / rec[1] * reduction;
        v.epsy = fyk / v.es / rec[1] * 1000.0f;
    }
    return v;
}

void Put(const SteelValues& v, float& es, float& fyd, float& epsu, float& epsy) {
    es = v.es;
    epsu = v.epsu;
    epsy = v.epsy;
    if (v.setsFyd) fyd = v.fyd;
}

}  // namespace

void Rsbmat(int type, int concretePos, const float* concreteRecords, const int* barSteels,
            const int* lineSteels, int regularSteel, const float* steelRecords) {
    Comm1& c = comm1;
    const float* w = concreteRecords + (concretePos - 1);  // w[k - 1] is word k

    // Concrete: the partial factor of the combination type on modulus and strength.
    float g = 1.0f;
    if (type < 11)
        g = w[1];
    else if (type == 11 || type == 12)
        g = w[2];
    c.ECM = w[7] / g;
    if (type < 11)
        c.FCD = w[5] / w[1] * w[6];
    else if (type == 11 || type == 12)
        c.FCD = w[5] / w[2] * w[6];
    else if (type == 13)
        c.FCD = w[5] / w[3];
    else if (type == 15)
        c.FCD = w[5] / w[4];
    else
        c.FCD = w[5];

    c.EPSCU = w[8];
    c.EPSC2 = c.ART == 2 ? w[10] : w[9];

    if (c.NORM == 2) {
        if (w[12] >= 1e-9f)
            c.XDGR = w[12];
        else
            c.XDGR = w[0] > 35.0f ? 0.35f : 0.45f;
    } else {
        c.XDGR = 0.53846157f;
    }
    const float factor = c.NORM == 2 ? 0.3f : 0.25f;
    c.FCTM = 1000.0f * factor * std::pow(w[0], 0.6666667f);

    // Steel of every bar (the twelve bars of each bar circle included) and every line.
    const int nbar = c.NBAR < 0 ? 0 : (c.NBAR > kBarMax ? kBarMax : c.NBAR);
    for (int j = 0; j < nbar; ++j) {
        const SteelValues v = SteelFor(type, steelRecords + 11 * (barSteels[j] - 1));
        Put(v, c.ESB[j], c.FYDB[j], c.EPSUB[j], c.EPSYB[j]);
    }
    const int nlin = c.NLIN < 0 ? 0 : (c.NLIN > kLinMax ? kLinMax : c.NLIN);
    for (int j = 0; j < nlin; ++j) {
        const SteelValues v = SteelFor(type, steelRecords + 11 * (lineSteels[j] - 1));
        Put(v, c.ESL[j], c.FYDL[j], c.EPSUL[j], c.EPSYL[j]);
    }
    // The regular design reads the steel of the ratio record from bar slot 1.
    if (regularSteel > 0) {
        const SteelValues v = SteelFor(type, steelRecords + 11 * (regularSteel - 1));
        Put(v, c.ESB[0], c.FYDB[0], c.EPSUB[0], c.EPSYB[0]);
    }
}
