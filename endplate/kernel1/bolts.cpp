// Bolt size and end-plate thickness of the 1.1 kernel: the bolt is enlarged, starting from
// the given size (M12 when none is given), whenever a check fails, and the plate runs through
// the kernel's own list of thicknesses; only when M36 does not suffice is a failure flagged.
#include <cmath>

#include "endplate/bolt_values.h"
#include "endplate/calculation.h"
#include "endplate/kernel1/kernel1.h"

namespace endplate {
namespace {

double DN() { return Schraube.DN[uvarsp.Schr_art]; }

// Starts a search at the current size: one step back, so that the first "next bolt" takes
// the current size (size 0 starts at M12).
void SearchFromCurrent() {
    if (uvarsp.Schr_art > 0) uvarsp.Schr_art = static_cast<uint16_t>(uvarsp.Schr_art - 1);
}

// Takes the next bolt; false beyond M36, where the size stays at M36 and the flag is set.
bool NextBolt(bool& flag) {
    UVarSP& m = uvarsp;
    if (m.Schr_art >= 8) {
        m.Schr_art = 8;
        flag = true;
        return false;
    }
    m.Schr_art = static_cast<uint16_t>(m.Schr_art + 1);
    return true;
}

using bolts::FlushPreload;
using bolts::InteractionMet;
using bolts::ShearResistance;
using bolts::TensionResistance;

}  // namespace

void Lochleibung_V1(bool& failed) {
    UVarSP& m = uvarsp;
    // 1./2. Pattern, hole, bearing factor and shear bolts: the 2.0 bearing check chooses al and
    // nq; the thickness it leaves belongs to its own plate list and is not taken.
    const int16_t index = m.BlechIndex;
    const bool kept = m.Schr_Var;
    Masse_V1(m.LB, DN());
    m.dl = DN() + m.dd;
    Lochleibung();
    m.Schr_Var = kept;
    m.BlechIndex = index;
    // 3. The plate, from the current entry on, until the bearing resistance suffices.
    const double V = m.nq > 0 ? std::fabs(m.Q) / m.nq : 0;
    for (;;) {
        m.dp = Blech_V1[m.BlechIndex];
        Spannung(m.Material, m.dp, m.sigma);
        m.VlRd = DN() / 10 * m.al * m.sigma / m.gm * m.dp / 10;
        if (!(m.VlRd < V && m.dp <= 80) || m.BlechIndex >= kLastBlech_V1) break;
        m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
    }
    // 4. A bearing that needs more than 80 mm fails; the plate stays where the search ended.
    failed = m.dp > 80;
}

void Schr_Nachweis_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    // 1.-3. Bolts taking the shear, least shank diameter and the shear search.
    bolts::ShearBolts();
    m.hilf = bolts::LeastShank();
    SearchFromCurrent();
    do {
        if (!NextBolt(v.Schr_Zu_Klein)) return;
    } while (DN() < m.hilf);
    // 4. Preload divisor.
    bolts::PreloadDivisor();
    // 5./6. Preload search.
    SearchFromCurrent();
    if (m.Berechn == Ueber) {
        m.Fv = m.T / m.gf / m.alpha;
        do {
            if (!NextBolt(v.Schr_Zu_Klein)) return;
        } while (Schraube.Fv[m.Schr_art] < m.Fv);
        Masse_V1(m.LB, DN());
    } else {
        do {
            if (!NextBolt(v.Schr_Zu_Klein)) return;
            Masse_V1(m.LB, DN());
            m.Fv = FlushPreload();
        } while (Schraube.Fv[m.Schr_art] < m.Fv);
    }
    // 7. Lateral projection of the plate beside the tension flange.
    const int row = m.Berechn == Ueber ? 0 : 1;
    SearchFromCurrent();
    do {
        if (!NextBolt(v.Platte_Zu_Breit)) return;
        Masse_V1(m.LB, DN());
        m.ub = (m.LB.bp - m.bz) / 2;
    } while (umax[row][m.Schr_art] < m.ub);
    // 8. Hole, bolt tension resistance, bolts in a row pair.
    m.dl = DN() + m.dd;
    m.Z_Schr = TensionResistance();
    m.nn = static_cast<int16_t>(2 * (m.Reihe + 1));
}

void Dast_Nachweis_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    v.Schr_Zu_Klein = false;
    m.Inakt = false;
    const bool projecting = m.Berechn == Ueber;
    for (;;) {
        // 1. Bolt pass.
        m.BlechIndex = 0;
        v.Naechste_Schraube = false;
        Masse_V1(m.LB, DN());
        m.dl = DN() + m.dd;
        m.Z_Schr = TensionResistance();
        for (;;) {
            // 2. Plate pass: the next thickness, raised further where the bearing needs it.
            m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
            m.dp = Blech_V1[m.BlechIndex];
            Lochleibung_V1(v.Naechste_Schraube);
            Spannung(m.Material, m.dp, m.sigma);
            // 3.-5. Lever arms, plastic moments, prying force (no least lever arm).
            v.Platte_OK = bolts::DastPlate(0.0);
            // 6. Shear resistance and, with both flanges in tension, the interaction.
            m.VaRd = ShearResistance();
            if (!InteractionMet()) v.Platte_OK = false;
            // 7. Only a stronger bolt helps.
            if ((m.Zs > m.Z_Schr && m.K == 0) || m.dp > 80) v.Naechste_Schraube = true;
            // 8. Next plate while neither the plate is met nor the bolt given up.
            if (!v.Platte_OK && !v.Naechste_Schraube) continue;
            break;
        }
        // A flush tension side also needs the preload of the bolt table.
        if (!projecting) {
            m.Fv = FlushPreload();
            if (Schraube.Fv[m.Schr_art] < m.Fv) v.Naechste_Schraube = true;
        }
        if (!v.Naechste_Schraube) return;
        if (!NextBolt(v.Schr_Zu_Klein)) return;
    }
}

void TA_Nachweis_V1() {
    UVarSP& m = uvarsp;
    UVarV1& v = uvarv1;
    m.Inakt = false;
    v.Schr_Zu_Klein = false;
    // 1. Bolt force with prying, and the stress area it needs.
    bolts::TaBoltForce();
    // 2. Bolt search, from the current size.
    SearchFromCurrent();
    do {
        if (!NextBolt(v.Schr_Zu_Klein)) return;
        v.Naechste_Schraube = false;
        m.VaRd = ShearResistance();
        if (m.DruckZone == Keine) {
            m.Z_Schr = TensionResistance();
            if (!InteractionMet()) v.Naechste_Schraube = true;
        }
        m.BlechIndex = 1;
        bool f = false;
        Lochleibung_V1(f);
        v.Naechste_Schraube = v.Naechste_Schraube || f;
        v.Platte_OK = Schraube.As[m.Schr_art] > m.Asp && m.dp <= 80;
    } while (!v.Platte_OK || v.Naechste_Schraube);
    // 3. The bolt found.
    m.VaRd = ShearResistance();
    m.Z_Schr = TensionResistance();
    Masse_V1(m.LB, DN());
    // 4. Lever arm; a bolt row that reaches the flange leaves no lever for the plate.
    const double lever = bolts::TaLever();
    if (!(lever > 0)) {
        v.Schr_Zu_Klein = true;
        return;
    }
    Spannung(m.Material, 10, m.sigma);
    // 5./6. Required thickness and the first plate of the list that reaches it.
    auto required = [&] { bolts::TaRequiredThickness(lever); };
    auto search = [&] {
        for (;;) {
            m.dp = Blech_V1[m.BlechIndex];
            if (m.dp >= m.dperf || m.dp > 80 || m.BlechIndex >= kLastBlech_V1) break;
            m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
        }
        return m.dp <= 80;
    };
    required();
    if (!search()) {
        v.Schr_Zu_Klein = true;
        return;
    }
    // 7. A plate above 40 mm has the lower yield strength.
    if (m.dp > 40) {
        Spannung(m.Material, m.dp, m.sigma);
        required();
        if (!search()) {
            v.Schr_Zu_Klein = true;
            return;
        }
    }
    // 8. Bearing with the final bolt and plate.
    bool failed = false;
    Lochleibung_V1(failed);
    if (failed) v.Schr_Zu_Klein = true;
}

}  // namespace endplate
