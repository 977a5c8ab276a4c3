// The calculation of the 1.1 kernel in one pass: load and section values, the case analysis,
// the restrictions that stop the run, the welds, the bolt and the end plate. Each unmet
// restriction ends the run with its class-40 message.
#include <cmath>

#include "endplate/calculation.h"
#include "endplate/input_limits.h"
#include "endplate/kernel1/kernel1.h"

namespace endplate {

void Widerstandsmoment_V1() {
    // A plate girder of three rectangles, without root fillets.
    UVarSP& m = uvarsp;
    const double F1 = m.t1 * m.b1, W = m.s * m.hs, F2 = m.t2 * m.b2;
    const double area = F1 + W + F2;
    if (!(area > 0)) return;  // the checks let no such section through
    m.e1 = (F1 * m.t1 / 2 + W * (m.hs / 2 + m.t1) + F2 * (m.h - m.t2 / 2)) / area;
    m.e2 = m.h - m.e1;
    PlateInertia();
}

void Fallunterscheidung_V1() {
    // The 2.0 case analysis forms M, Q and N from the same products as Rechnen_V1 does.
    Fallunterscheidung();
}

void Masse_V1(TLochBild& lb, double /*dn*/) {
    // The 2.0 hole pattern; its bolt-choice flag is no part of the 1.1 kernel and stays as it was.
    UVarSP& m = uvarsp;
    const bool kept = m.Schr_Var;
    Masse(lb);
    m.Schr_Var = kept;
}

void Rechnen_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    // 1.-5. Load factors, loads and the weld strength; working copies of the section.
    LoadValues();
    SectionCopies();
    // 6./7. Centroid, and the moments of inertia of a plate girder.
    if (m.Symmetrie == 1) {
        m.e1 = m.h / 2;
        m.e2 = m.h - m.e1;
    }
    if (m.Profil == 2) Widerstandsmoment_V1();
    // 8. Zones.
    Fallunterscheidung_V1();
    // 9. Restrictions.
    const limits::CaseRestrictions r = limits::CaseAnalysisRestrictions();
    if (r.no_tension_zone) RaiseCalcMessage(40, 1);
    if (r.unsymmetric_both_tension) RaiseCalcMessage(40, 2);
    if (r.both_ends_one_zone) RaiseCalcMessage(40, 3);
    if (r.one_end_no_compression) RaiseCalcMessage(40, 4);
    if (r.flush_thomsen) RaiseCalcMessage(40, 6);
    if (r.reversed_thomsen) RaiseCalcMessage(40, 5);
    // 10. Welds.
    switch (Schweissnaht_V1()) {
        case 1:
            RaiseCalcMessage(40, 11);
            break;
        case 6:
            RaiseCalcMessage(40, 12);
            break;
        case 2:
            RaiseCalcMessage(50, 2);
            break;
        case 3:
            RaiseCalcMessage(50, 3);
            break;
        case 4:
            RaiseCalcMessage(50, 4);
            break;
        case 5:
            RaiseCalcMessage(50, 3);
            RaiseCalcMessage(50, 4);
            break;
        default:
            break;
    }
    // 11./12. Tension-flange force; the checks leave a positive lever arm.
    m.dp = 0;
    TensionFlangeForce();
    // 13.-15. Bolt and end plate.
    v.Schr_Zu_Klein = false;
    v.Platte_Zu_Breit = false;
    Schr_Nachweis_V1();
    if (v.Schr_Zu_Klein) RaiseCalcMessage(40, 7);
    if (v.Platte_Zu_Breit) RaiseCalcMessage(40, 8);
    if (m.Thoms == 0) {
        Dast_Nachweis_V1();
        if (v.Schr_Zu_Klein) RaiseCalcMessage(40, 7);
    }
    if (m.Thoms == 1 && m.Berechn == Ueber) {
        TA_Nachweis_V1();
        if (v.Schr_Zu_Klein) RaiseCalcMessage(40, 9);
    }
    // 16. Rows between the flanges too close for the final bolt.
    if (limits::RowsTooClose()) RaiseCalcMessage(40, 10);
}

}  // namespace endplate
