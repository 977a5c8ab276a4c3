// One load combination of the member over all its cuts: loading each cut's section, the design
// materials and forces, the checks that the member and the cut request, the result and error
// elements of every check, and the shear and torsion checks after the last cut.
//
// Design notes (Rsbst1):
//  1. One call is one load combination u of one member; the cuts are taken in their order, and
//     each cut's section, materials and forces are loaded before any check of the cut runs.
//  2. The checks of a cut run in a fixed order (design, bearing capacity, the cut's shear data,
//     strain check, prescribed strains, service stresses with crack control), each only when
//     the member and the cut request it; each leaves its results in `comm1`, which go into the
//     check's result block of the cut, and its errors in the error list.
//  3. After each check its error list is stored as an error element of (cut, check, u) and
//     cleared, so that no check sees an earlier check's errors.
//  4. The shear and torsion checks need the bending values of every cut: Rsbc0 keeps them during
//     the cut loop, and the checks run once after the last cut.
//  5. The empty result elements of the combination are made before the first cut; one that
//     cannot be made (or whose cut blocks would not lie inside it) sets IERR = 1 and ends the
//     combination before any check fills it.
#include "rc/calc/combination.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "lib/project/record_store.h"
#include "rc/calc/bearing_capacity.h"
#include "rc/calc/comm1.h"
#include "rc/calc/error_list.h"
#include "rc/calc/general_design.h"
#include "rc/calc/materials.h"
#include "lib/project/screen_reporter.h"
#include "rc/calc/prescribed_strains.h"
#include "rc/calc/regular_design.h"
#include "rc/calc/service_stress.h"
#include "rc/calc/shear_checks.h"
#include "rc/calc/shear_setup.h"
#include "rc/calc/strain_check.h"
#include "rc/calc/protocol.h"
#include "rc/calc/result_elements.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/calc_printers.h"
#include "rc/calc/check_support.h"
#include "runtime/codepage.h"
#include "rc/calc/section_geometry.h"
#include "rc/calc/section_values.h"
#include "rc/calc/strain_plane.h"
#include "rc/calc/work_array.h"

namespace {

struct Requests {
    int design = 0, capacity = 0, strain = 0, service = 0, prescribed = 0, shear = 0;
};

Requests SplitRequests(const float* w) {  // w = words 4 to 6 of a cut, 5 to 7 of the member
    Requests r;
    Mseqri(w[0], r.design, r.capacity);
    Mseqri(w[1], r.strain, r.service);
    Mseqri(w[2], r.prescribed, r.shear);
    return r;
}

bool Both(int member, int cut) { return member > 0 && cut > 0; }

// Progress line 1: the combination number as one digit in the 25th character.
std::string ProgressLine1(int u) {
    std::string s = rt::utf8_to_cp850("Schnittgrößenkomb.-Nr.: ");
    s.resize(24, ' ');
    s += char('0' + (u >= 0 && u <= 9 ? u : 0));
    return s;
}

void Progress(int u, const char* line2utf8) {
    std::string l2 = rt::utf8_to_cp850(line2utf8);
    l2.resize(25, ' ');
    project::ReportProgress(ProgressLine1(u), l2);
}

// Stores the error list of a check and clears it.
void StoreErrors(int n, float* A, float* D, int cut, int check, int u) {
    Comm1& c = comm1;
    if (c.NFEHL > 0) {
        int st = 0;
        Rsberr(n, A, D, 1, 0, cut, check, u, c.NFEHL, c.IFEHL, c.FEHLW, st);
    }
    c.NFEHL = 0;
}

}  // namespace

void Rsbst1(int n, float* A, float* D, int& IERR, ElementTables& t, int ctype, int u) {
    Comm1& c = comm1;
    const float* member = A + (t.positions[1] - 1);
    const float* cuts = A + (t.positions[0] - 1);
    float* values = A + (t.positions[2] - 1);
    const float* geometry = A + (t.positions[3] - 1);
    const float* concretes = A + (t.positions[4] - 1);
    const float* steels = A + (t.positions[6] - 1);
    const float* shearReinforcement = A + (t.positions[7] - 1);
    const int slot = CombinationSlot(ctype);
    const int comboPos = t.combos[slot][u - 1];
    const int size = (ctype == 10 || ctype == 12) ? 7 : 4;
    const int variant = (ctype + 2) % 10;

    // 1. Member settings.
    int norm = 0, ncuts = 0, first = 0, last = 0;
    Mseqri(member[1], norm, ncuts);
    Mseqri(member[2], first, last);
    const Requests m = SplitRequests(member + 4);
    c.NORM = norm;

    // 2. The bar-area blocks of the cuts.
    int starts[kMaxCuts] = {};
    int total = 0;
    Rsbias(t.counts, first, last, cuts, A, t.bars, t.lines, t.circles, t.ratios, starts, total);

    // 3. Empty result elements of this combination. A refused element ends the run at once:
    // the later steps would fill an element that does not exist.
    int pos16 = 0, pos26 = 0, pos17 = 0, pos18 = 0, pos19 = 0, pos20 = 0, pos21 = 0;
    // Every cut's block must lie inside its element, whatever the member's cut count says.
    const int blocks = std::max(ncuts, last);
    struct Want {
        int type, length;
        bool on;
        int* pos;
    };
    const Want wants[] = {
        {16, 24 * blocks, m.design > 0 && ctype <= 12, &pos16},
        {26, total, m.design > 0 && ctype <= 12, &pos26},
        {17, 24 * blocks, m.capacity > 0 && ctype <= 12, &pos17},
        {18, 12 * blocks, m.strain > 0 && ctype <= 12, &pos18},
        {19, 12 * blocks, m.service > 0 && ctype >= 13 && ctype <= 15, &pos19},
        {20, 8 * blocks, m.prescribed > 0 && ctype == 30, &pos20},
        {21, 25 * blocks, m.shear > 0 && (ctype == 10 || ctype == 12), &pos21},
    };
    for (const Want& w : wants) {
        if (!w.on) continue;
        int st = 0;
        Rsbput(n, A, D, w.type, ctype, u, w.length, *w.pos, st);
        if (st != 0) {
            IERR = 1;
            Pfree({"ABBRUCH ----> ERGEBNISELEMENT NICHT ANGELEGT", w.type});
            return;
        }
    }
    if (pos26 > 0 && ctype <= 12) t.barAreas[ctype - 9][u - 1] = pos26;
    auto block = [&](int pos, int entry, int cut) { return A + (pos - 1) + (cut - 1) * entry; };

    int concretePos = 0, ratioSteel = 0, designKind = 0;
    int lineSteels[kBarMax], barSteels[kBarMax], circleSteels[kBarMax];
    for (int cut = first; cut <= last; ++cut) {
        const float* cw = cuts + (cut - 1) * 6;
        // 1. and 2. Requests of the cut; its section.
        const Requests r = SplitRequests(cw + 3);
        Rsbget(cw, values, geometry, concretes, A, 0, t.counts, t.sectionStarts, t.concreteStarts,
               t.bars, t.lines, t.circles, t.ratios, concretePos, lineSteels, barSteels,
               circleSteels, ratioSteel, designKind);
        // 3. Progress, an empty error list, the closed point list.
        Progress(u, "");
        c.NFEHL = 0;
        c.Y[c.NPOL] = c.Y[0];
        c.Z[c.NPOL] = c.Z[0];
        const float* f = A + (comboPos - 1) + (cut - 1) * size;

        if (ctype <= 12) {
            Rsbmat(ctype, concretePos, concretes, barSteels, lineSteels, ratioSteel, steels);
            c.SN = f[1];
            c.SMY = f[2];
            c.SMZ = f[3];
            Pblank();
            Pfree({"........SCHNITTKRAFTKOMBINATION", ctype, " NR", u});
            Pfree({" F ", c.SN, c.SMY, c.SMZ});
            const float saved[3] = {c.SN, c.SMY, c.SMZ};
            float forces[6] = {};
            auto takeForces = [&]() {
                for (int i = 0; i < 6; ++i) forces[i] = 0.0f;
                if (size == 7)
                    for (int i = 0; i < 6; ++i) forces[i] = f[1 + i];
                else
                    for (int i = 0; i < 3; ++i) forces[i] = f[1 + i];
            };
            if (m.shear > 0) takeForces();
            const float QZ = forces[3], QY = forces[4], MT = forces[5];
            const bool designIt = Both(m.design, r.design), capIt = Both(m.capacity, r.capacity);

            // 5. Shear only: a fictitious moment in the direction of the shear force.
            bool skipDesign = false;
            if (c.SN == 0.0f && c.SMY == 0.0f && c.SMZ == 0.0f && m.shear > 0 &&
                (QY != 0.0f || QZ != 0.0f || MT != 0.0f) && (designIt || capIt)) {
                float alpha = (std::fabs(QY) >= 1e-10f || std::fabs(QZ) >= 1e-10f)
                                  ? std::atan2(QY, QZ)
                                  : 0.0f;
                for (int pass = 0; pass < 2; ++pass) {
                    c.SN = 0.0f;
                    c.SMY = 10.0f * std::cos(alpha);
                    c.SMZ = -10.0f * std::sin(alpha);
                    float smax = 0.0f;
                    Rsbvsp(c.SN, c.SMY, c.SMZ, c.NPOL + 1, c.Y, c.Z, c.EPSU, c.EPSO, c.SIGMIN,
                           smax);
                    if (c.SIGMIN != 0.0f) {
                        const float scale = 0.2f * c.FCD / std::fabs(c.SIGMIN);
                        c.SN *= scale;
                        c.SMY *= scale;
                        c.SMZ *= scale;
                    }
                    c.IRGRZ = 1;
                    if (c.NBAR > 0 || c.NLIN > 0) {
                        Rszanz(c.NBAR, c.IRGB, c.NLIN, c.IRGL, c.IRGRZ, c.NBARI, c.NLINI);
                        Rsbpru();
                    }
                    if (c.NFEHL > 0 && c.IFEHL[c.NFEHL - 1][0] == 167 && pass == 0) {
                        alpha -= 3.1415925f;
                        RemoveErrorCode(167, c.NFEHL, c.IFEHL, c.FEHLW);
                        c.NBARI = 0;
                        c.NLINI = 0;
                        continue;
                    }
                    break;
                }
                if ((c.IGART == 2 || c.IGART == 4) && QY == 0.0f) {
                    Pfree({"STANDARDQUERSCHNITTE"});
                    c.SN = c.SMY = c.SMZ = 0.0f;
                    skipDesign = true;
                    if (c.NBAR > 0 || c.NLIN > 0) {
                        float d = 0.0f, h = 0.0f;
                        int ib = 0, il = 0;
                        c.PHI = 1.5707963f;
                        Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0],
                               &c.ZL[0][0], c.PHI, c.PN, c.KX, ib, il, d, h);
                        if (h / 2.0f > d) {
                            c.PHI = -1.5707963f;
                            Rsbhsd(c.NPOL, c.Y, c.Z, c.NBAR, c.YBAR, c.ZBAR, c.NLIN, &c.YL[0][0],
                                   &c.ZL[0][0], c.PHI, c.PN, c.KX, ib, il, d, h);
                            if (h / 2.0f > d) Rszerr(167, 0, 0, 0, 0, 0, c.NFEHL, c.IFEHL, c.FEHLW);
                        }
                        c.YP = c.ZP = c.YT = 0.0f;
                        c.ZT = 0.95f * d;
                    }
                }
            }

            // 6. Design.
            if (designIt) {
                Pblank();
                Pfree({" BEMESSUNG "});
                Pfree({"NORM  = ", c.NORM});
                Pfree({"IPOS  = ", designKind});
                Pfree({" [1] -> ALLG.; [2] -> REGEL"});
                if (c.NORM == 1) c.XDGR = 0.53846157f;
                if (!skipDesign) {
                    if ((c.IGART == 2 || c.IGART == 4) && designKind == 2 && c.SMZ == 0.0f) {
                        Progress(u, c.SN != 0.0f ? "Bemessung -> Regel-QS (G)"
                                                 : "Bemessung -> Regel-QS (M)");
                        Rsbreb();
                    } else {
                        Progress(u, "Bemessung -> allg. QS");
                        Rsbfeb1();
                    }
                }
                StoreErrors(n, A, D, cut, 160 + variant, u);
                c.SN = saved[0];
                c.SMY = saved[1];
                c.SMZ = saved[2];
                Rsberg(t.ISTAB, 16, block(pos16, 24, cut));
                Rsberg(t.ISTAB, 26, A + (pos26 - 1) + (starts[cut - 1] - 1));
                Pfree({".....BEMESSUNG BEENDET....."});
                Pblank();
            }
            // 7. Bearing capacity.
            if (capIt) {
                Pblank();
                Pfree({" TRAGFAEHIGKEIT "});
                Progress(u, "Tragfähigkeits-NW");
                Rsbbew();
                StoreErrors(n, A, D, cut, 170 + variant, u);
                c.SN = saved[0];
                c.SMY = saved[1];
                c.SMZ = saved[2];
                Rsberg(t.ISTAB, 17, block(pos17, 24, cut));
                Pfree({".....TRAGFAEHIGKEITSNACHWEIS BEENDET..... "});
                Pblank();
            }
            // 8. Shear data of the cut.
            if (m.shear > 0) {
                takeForces();
                Rsbc0(cw, values, cut, forces, t.sectionStarts, f[0]);
                Pfree({"...RSBC0 RETURN"});
            }
            // 9. Strain check at ultimate load.
            if (Both(m.strain, r.strain)) {
                Pblank();
                Pfree({" DEHNUNGSNACHWEIS TRAGLAST"});
                Progress(u, "Dehnungs-NW Traglast");
                Rsbeps();
                StoreErrors(n, A, D, cut, 180 + variant, u);
                Rsberg(t.ISTAB, 18, block(pos18, 12, cut));
                Pfree({".....DEHNUNGSNACHWEIS BEENDET....."});
                Pblank();
            }
        } else if (ctype == 30) {
            if (Both(m.prescribed, r.prescribed)) {
                Pblank();
                Pfree({" SCHNITTKRAEFTE ZU VORGEG. DEHNUNGEN "});
                Rsbmat(9, concretePos, concretes, barSteels, lineSteels, ratioSteel, steels);
                c.EPS1 = f[0];
                c.EPS2 = f[1];
                c.PHI = f[2];
                Pblank();
                Pfree({"........VORGEG WERTE ", ctype, " NR", u});
                Pfree({" EPCMI   EPCMA   PHI  ", c.EPS1, c.EPS2, c.PHI});
                Progress(u, "Schnittkräfte für Dehng.");
                Rsbszd();
                StoreErrors(n, A, D, cut, 208, u);
                Rsberg(t.ISTAB, 20, block(pos20, 8, cut));
                Pfree({".....SCHNITTKRAEFTE BESTIMMT....."});
                Pblank();
            }
        } else {
            // Service combinations: the reinforcement designed for the same number.
            if (Both(m.design, r.design)) {
                for (int k = 0; k < 4; ++k) {
                    const int p = t.barAreas[k][u - 1];
                    if (p <= 1) continue;
                    const float* b = A + (p - 1) + (starts[cut - 1] - 1);
                    int w = 1;
                    for (int i = 0; i < c.NBAR; ++i) c.AS[i] = b[w++];
                    for (int i = 0; i < c.NLIN; ++i) c.TS[i] = b[w++];
                    for (int i = 0; i < c.NKREIS; ++i) c.ASKR[i] = b[w++];
                    if (c.IBEW == 2) c.BGRAD = b[1];
                    break;
                }
            }
            Rsbmat(ctype, concretePos, concretes, barSteels, lineSteels, ratioSteel, steels);
            Pblank();
            Pfree({"........GEBRAUCHSLAST ", ctype, " NR", u});
            c.WKZUL = f[0];
            c.SN = f[1];
            c.SMY = f[2];
            c.SMZ = f[3];
            Pblank();
            Pfree({" F ", c.SN, c.SMY, c.SMZ});
            Pblank();
            Progress(u, "Spann.-NW Gebrauchslast");
            if (Both(m.service, r.service)) {
                Pfree({" SPANNUNGSNACHWEIS "});
                Rsbsps3();
                StoreErrors(n, A, D, cut, 190 + variant, u);
                Rsberg(t.ISTAB, 19, block(pos19, 12, cut));
                Pfree({".....SPANNUNGSNACHWEIS BEENDET..... :"});
                Pblank();
            }
        }
        Pfree({"-------------ENDE SCHNITT", cut});
    }

    // Shear and torsion of the combination.
    if (m.shear > 0 && (ctype == 10 || ctype == 12)) {
        int steel = 1;
        if (c.NBAR > 0)
            steel = barSteels[0];
        else if (c.NLIN > 0)
            steel = lineSteels[0];
        else if (c.NKREIS > 0)
            steel = circleSteels[0];
        else if (ratioSteel > 0)
            steel = ratioSteel;
        Progress(u, "Querkraft und Torsion");
        Rsbc1a(member, shearReinforcement, steels, steel);
        int memory[3] = {0, 0, 0};
        for (int cut = first; cut <= last; ++cut) {
            const float* cw = cuts + (cut - 1) * 6;
            const Requests r = SplitRequests(cw + 3);
            const int mode = Both(m.design, r.design) ? 1 : (Both(m.capacity, r.capacity) ? 2 : 0);
            if (r.shear > 0 && mode != 0) {
                Rsbc1b(cw, values, geometry, concretes, A, t.counts, memory, cut, t.sectionStarts,
                       t.concreteStarts, t.bars, t.lines, t.circles, t.ratios,
                       pos16 > 0 ? block(pos16, 24, cut) : nullptr,
                       pos17 > 0 ? block(pos17, 24, cut) : nullptr, mode);
                Rsbq01();
                Rsberq(t.ISTAB, 21, block(pos21, 25, cut));
                Rsqaus(c.NFEHL, c.IFEHL, c.FEHLW);
                StoreErrors(n, A, D, cut, 210 + variant, u);
                Pfree({".....QUERKRAFTNACHWEIS BEENDET....."});
            } else if (mode == 0) {
                Pfree(
                    {"WARNG:   KEINE VORLAUFENDE BEMESSUNG ODER TRAGFAEHIGK. FUER SCHNITT ", cut});
            }
        }
    }
}
