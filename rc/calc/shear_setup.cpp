// Filling the shear state rsbc14 for the shear and torsion checks: the per-cut bending values
// collected in the cut loop (Rsbc0), the member and material values of the combination (Rsbc1a)
// and the current cut's section, depths, strengths and resultants (Rsbc1b).
#include "rc/calc/shear_setup.h"

#include <algorithm>
#include <cmath>

#include "lib/project/record_store.h"
#include "rc/calc/comm1.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/section_geometry.h"

namespace {

// Nearest integer, halves away from zero.
int Round(float v) { return int(std::lround(v)); }

// The second integer of a packed cell.
int Second(float cell) {
    int a = 0, b = 0;
    Mseqri(cell, a, b);
    return b;
}

// Word k (1-based) of steel record s (1-based, 11 words each).
float SteelWord(const float* steels, int s, int k) {
    if (s < 1 || s > kShearSteels) s = 1;
    return steels[11 * (s - 1) + k - 1];
}

// a / b, or 0 when b is 0: a material with a zero partial factor gives no strength, and the
// checks that divide by that strength end with their degenerate-state error.
float Over(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Number of records of a reinforcement sub-element at position pos (1-based; 0 or 1 = none).
int SubCount(const float* work, int pos, int cap) {
    if (pos <= 1) return 0;
    return std::clamp(Second(work[pos - 1]), 0, cap);
}

}  // namespace

void Rsbc0(const float* cut, const float* values, int cutNumber, const float* forces,
           const int* sectionStarts, float firstWord) {
    Rsbc14& s = rsbc14;
    const Comm1& c = comm1;
    if (cutNumber < 1 || cutNumber > kShearCuts) return;
    const int k = cutNumber - 1;
    // 1. and 2. Forces and position of the cut.
    for (int i = 0; i < 6; ++i) s.SKQ[k][i] = forces[i];
    s.XQ[k] = cut[0];
    // 3. Extents of the section's points.
    const int npol = std::clamp(c.NPOL, 0, kPolMax - 1);
    float ymin = 0.0f, ymax = 0.0f, zmin = 0.0f, zmax = 0.0f;
    for (int i = 0; i < npol; ++i) {
        if (i == 0 || c.Y[i] < ymin) ymin = c.Y[i];
        if (i == 0 || c.Y[i] > ymax) ymax = c.Y[i];
        if (i == 0 || c.Z[i] < zmin) zmin = c.Z[i];
        if (i == 0 || c.Z[i] > zmax) zmax = c.Z[i];
    }
    s.HMAX[k] = zmax - zmin;
    s.BMAX[k] = ymax - ymin;
    // 4. Centroid of the section from its section-values record.
    const int section = std::clamp(Second(cut[1]), 1, 10);
    const float* record = values + (sectionStarts[section - 1] - 1);
    s.YSK[k] = record[6];
    s.ZSK[k] = record[7];
    // 5. and 6. Neutral axis and strains.
    s.PNK[k] = c.PN;
    s.PHIK[k] = c.PHI;
    for (int i = 0; i < npol; ++i) s.EPSQ[k][i] = c.EPSCI[i];
    s.EPS2K[k] = c.EPS2;
    s.EPS1K[k] = c.EPS1;
    // 7. Axis distance of the longitudinal bars, kept for this cut: a later cut of the loop (one
    // whose entry in the combination is the placeholder with 0) must not change the torsion core
    // of this one.
    s.CAXK[k] = firstWord;
    s.CAX = firstWord;
}

void Rsbc1a(const float* member, const float* shearReinforcement, const float* steels,
            int steelNumber) {
    Rsbc14& s = rsbc14;
    // 1. Member values.
    s.SL = member[0];
    s.VSCH = member[3];
    int norm = 0, ncut = 0;
    Mseqri(member[1], norm, ncut);
    s.NCUT = ncut;
    s.INORM = norm == 2 ? 1 : -1;
    // 2. Shear reinforcement.
    const float* w = shearReinforcement;
    s.STA = int(std::trunc(w[0]));
    s.BA = w[1];
    s.BE = w[2];
    s.KA = Round(w[3]);
    s.KE = Round(w[4]);
    s.TETAV = w[5];
    const int stirrups = Round(w[6]);
    s.KCOT = Round(w[7]);
    s.KFAKT = Round(w[8]);
    // 3. Steel strengths: the main steel's characteristic and design values, the stirrups'
    // design value by the norm's word.
    s.FYK = SteelWord(steels, steelNumber, 7);
    s.FYD = Over(SteelWord(steels, steelNumber, 8), SteelWord(steels, steelNumber, 2));
    s.FYW = Over(SteelWord(steels, stirrups, s.INORM > 0 ? 8 : 7), SteelWord(steels, stirrups, 2));
}

void Rsbc1b(const float* cut, const float* values, const float* geometry, const float* concretes,
            const float* work, const int* counts, int* memory, int cutNumber,
            const int* sectionStarts, const int* concreteStarts, const int* bars, const int* lines,
            const int* circles, const int* ratios, const float* designBlock,
            const float* capacityBlock, int mode) {
    Rsbc14& s = rsbc14;
    // 1. The cut and its section.
    s.ISEC = cutNumber;
    const int k = std::clamp(cutNumber, 1, kShearCuts) - 1;
    s.CAX = s.CAXK[k];  // the cut's own bar axis distance for its torsion core
    const int section = std::clamp(Second(cut[1]), 1, 10);
    const float* record = values + (sectionStarts[section - 1] - 1);

    // 2. The section's polygon and shape, read again only for another section.
    if (section != memory[0]) {
        memory[0] = section;
        int count = 0, mainKind = 0, mainData = 1;
        Rsqum(geometry, record, counts[3], s.YQ, s.ZQ, count, mainKind, mainData);
        count = std::clamp(count, 0, kPolMax - 1);
        const float* p = geometry + (mainData - 1);  // the main shape's parameter words
        static const int kCodes[9] = {0, 5, 2, 6, 3, 8, 1, 4, 9};
        s.IQART = mainKind >= 1 && mainKind <= 8 ? kCodes[mainKind] : 0;
        if (mainKind == 3) {
            s.RAQ = p[2];
            s.RIQ = p[3];
            if (s.RIQ > 0.0f) s.IQART = 7;
        }
        if (mainKind == 5) s.WMIN = std::min({p[5], p[6], p[7]});
        if (count > 0) {
            s.YQ[count] = s.YQ[0];
            s.ZQ[count] = s.ZQ[0];
        }
        s.NPQ = count > 0 ? count + 1 : 0;
        s.AQ = record[0];
        // 7. The main shape's parameters.
        static const int kParams[9] = {0, 0, 5, 0, 6, 10, 4, 8, 0};
        const int np = mainKind >= 1 && mainKind <= 8 ? kParams[mainKind] : 0;
        for (int i = 0; i < np; ++i) s.QSPAR[i] = p[i];
    }

    // 3. Depth across the neutral axis of the cut's bending result.
    const float c = std::cos(s.PHIK[k]), sn = std::sin(s.PHIK[k]);
    float top = 0.0f, low = 0.0f;
    for (int i = 0; i + 1 < s.NPQ; ++i) {
        const float v = s.YQ[i] * c + s.ZQ[i] * sn;
        if (i == 0 || v > top) top = v;
        if (i == 0 || v < low) low = v;
    }
    s.HQ = top - low;

    // 4. The cut's concrete, read again only for another concrete.
    int concrete = 0, set = 0;
    Mseqri(cut[2], concrete, set);
    concrete = std::clamp(concrete, 1, 2);
    if (concrete != memory[1]) {
        memory[1] = concrete;
        const float* r = concretes + (concreteStarts[concrete - 1] - 1);
        s.FCK = r[5];
        s.FCDQ = Over(r[5], r[1]);
        s.TAU011 = r[11];
        s.TAURD = r[11];
        s.TAU012 = r[12];
        s.TAU02 = r[13];
        s.TAU03 = r[14];
    }

    // 5. The reinforcement set of the cut.
    if (set != memory[2]) memory[2] = set;
    int pBar = 0, pLin = 0, pCir = 0, pRat = 0;
    if (set >= 1 && set <= 30) {
        pBar = bars[set - 1];
        pLin = lines[set - 1];
        pCir = circles[set - 1];
        pRat = ratios[set - 1];
    }

    // 6. Effective depth: the furthest bar or line end from the top, measured across the axis.
    auto depth = [&](float y, float z) { return top - (y * c + z * sn); };
    const int nb = SubCount(work, pBar, kBarMax);
    float barDepth = 0.0f;
    for (int i = 0; i < nb; ++i) {
        const float* b = work + pBar + 7 * i;  // y, z of bar i
        const float d = depth(b[0], b[1]);
        if (i == 0 || d > barDepth) barDepth = d;
    }
    if (nb > 0) s.DQ = barDepth;
    const int nl = SubCount(work, pLin, kLinMax);
    float lineDepth = 0.0f;
    for (int i = 0; i < nl; ++i) {
        const float* l = work + pLin + 9 * i;  // start y, z, end y, z of line i
        const float d = std::max(depth(l[0], l[1]), depth(l[2], l[3]));
        if (i == 0 || d > lineDepth) lineDepth = d;
    }
    if (nl > 0 && (nb == 0 || lineDepth > s.DQ)) s.DQ = lineDepth;
    const int nk = SubCount(work, pCir, kCircleMax);
    if (nk > 0) {
        float rmax = 0.0f;
        for (int i = 0; i < nk; ++i) rmax = std::max(rmax, work[pCir + 5 * i]);
        s.DQ = s.RAQ + rmax;
        s.HQ = 2.0f * s.RAQ;
    }
    if (SubCount(work, pRat, 1 << 15) > 0) s.DQ = s.HQ;

    // 8. Resultants of the governing bending result (24 words a cut).
    const float* r = mode == 1 ? designBlock : (mode == 2 ? capacityBlock : nullptr);
    if (r != nullptr) {
        s.ASZUG = r[1] - r[19];
        s.DBQ = r[12];
        s.YBQ = r[13];
        s.ZBQ = r[14];
        s.ZSQ = r[15];
        s.YZQ = r[16];
        s.ZZQ = r[17];
        s.ACQ = r[18];
        s.ASDRU = r[19];
    }

    // 9. Results of the cut cleared.
    for (float* f :
         {&s.ASQ, &s.AQMIN, &s.AST, &s.ASTL, &s.spareResult, &s.AK, &s.UK, &s.QTINT, &s.ASAZ,
          &s.ASAD, &s.VRD1, &s.VRD2, &s.TETA, &s.TRD1, &s.VSD, &s.TSD, &s.TAU0, &s.TAU, &s.TAUT})
        *f = 0.0f;
}
