// Input checks of the 1.1 kernel: the rolled section is fetched, every value is tested
// against its range, the keys that need not be given are let off, and the class of the run's
// input errors follows from the flags of the last flagged key.
#include "endplate/input_limits.h"
#include "endplate/kernel1/kernel1.h"
#include "platform/dos/dos.h"

namespace endplate {

uint8_t Check_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    auto flag = [&](int k, bool condition) {
        if (condition) v.KeyFlags(k, kOutOfRange) = 1;
    };
    const TProfil& p = m.Pr;

    // 1./2. Kind of section; a rolled one comes from the section table.
    flag(kPROFIL, m.Profil > 2);
    if (m.Profil == 0) {
        uint8_t r = ProfilWerte_V1(m.Pr);
        if (r == 1) dos::Halt(12);
        flag(kPR_NAME, r == 2);
    }
    // 3. Symmetry.
    m.Symmetrie = (p.b1 == p.b2 && p.t1 == p.t2) ? 1 : 0;
    // 4.-6. Dimensions of special sections and plate girders.
    const bool built = m.Profil == 1 || m.Profil == 2;
    if (built) {
        flag(kPR_H, !(p.h > 0));
        flag(kPR_B1, !(p.b1 > 0));
        flag(kPR_B2, !(p.b2 > 0));
        flag(kPR_T1, !(p.t1 > 0));
        flag(kPR_T2, !(p.t2 > 0));
        flag(kPR_S, !(p.s > 0));
        // A height that leaves no web between the given flanges has no lever arm and no web
        // weld (a missing dimension is reported as missing only).
        const bool given = v.KeyFlags(kPR_H, kMissing) == 0 && v.KeyFlags(kPR_T1, kMissing) == 0 &&
                           v.KeyFlags(kPR_T2, kMissing) == 0;
        flag(kPR_H, given && p.h > 0 && !(p.h > p.t1 + p.t2));
    }
    if (m.Profil == 1) {
        flag(kPR_B2, p.b1 != p.b2);
        flag(kPR_T2, p.t1 != p.t2);
    }
    if (m.Profil <= 1) flag(kPR_R, !(p.r > 0));
    // 7.-10. Options.
    flag(kNACHWEIS, m.Nachweis > 2);
    flag(kMATERIAL, m.Material > 1);
    flag(kBUENDIG, m.Buendig > 1);
    flag(kTHOMS, m.Thoms > 1);
    flag(kREIHE, m.Reihe > 1);
    flag(kOBEN, m.Buendig == 0 && m.Oben > 2);
    flag(kRUND, m.Profil <= 1 && m.Material == 0 && m.Rund > 1);
    flag(kSCHR_ART, m.Schr_art > 8);
    // 11.-13. Factors; a negative load ratio would make the safety factor gf undefined (-1)
    // or turn it round.
    flag(kDD, limits::HoleClearanceOutOfRange(m.dd));
    flag(kU, limits::LoadRatioOutOfRange(m.u));
    flag(kLA, limits::LoadFactorOutOfRange(m.Nachweis, m.la));
    flag(kGM, limits::PartialFactorOutOfRange(m.gm));
    // 14.-18. Welds.
    flag(kAS, m.as != 0 && m.as < limits::kLeastWebWeld);
    const double a_min = limits::LeastFlangeWeld(p.h);
    flag(kAF1, m.af1 != 0 && m.af1 < a_min);
    flag(kAF2, m.af2 != 0 && m.af2 < a_min);
    flag(kAF2, (m.af2 != 0 && m.af1 == 0) || (m.af2 == 0 && m.af1 != 0));
    flag(kAF2, m.Symmetrie == 1 && m.af1 != m.af2);
    // 19. Outputs.
    flag(kDATEI, v.Datei > 1);
    flag(kGRAFIK, v.Grafik > 1);
    flag(kDRUCKEN, v.Drucken > 4);

    // 20. Keys that need not be given.
    auto let_off = [&](int k, bool condition) {
        if (condition) v.KeyFlags(k, kMissing) = 0;
    };
    let_off(kPR_NAME, m.Profil != 0);
    for (int k : {kPR_B1, kPR_B2, kPR_H, kPR_T1, kPR_T2, kPR_S, kPR_R}) let_off(k, !built);
    let_off(kPR_R, m.Profil != 1);
    let_off(kOBEN, m.Buendig != 0);
    let_off(kRUND, !(m.Profil <= 1 && m.Material == 0));
    let_off(kLA, m.Nachweis != 2);
    for (int k : {kDATEI, kGRAFIK, kDRUCKEN}) let_off(k, true);

    // 21. The class of the last flagged key.
    uint8_t result = 0;
    for (int k = 1; k <= kKeyCount; ++k) {
        if (v.KeyFlags(k, kUnreadable) == 1) result = 30;
        if (v.KeyFlags(k, kMissing) == 1) result = 31;
        if (v.KeyFlags(k, kOutOfRange) == 1) result = 32;
    }
    return result;
}

}  // namespace endplate
