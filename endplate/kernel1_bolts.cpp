// Bolt size and end-plate thickness of the 1.1 kernel: the bolt is enlarged, starting from
// the given size (M12 when none is given), whenever a check fails, and the plate runs through
// the kernel's own list of thicknesses; only when M36 does not suffice is a failure flagged.
#include <cmath>
#include <numbers>

#include "endplate/calculation.h"
#include "endplate/kernel1.h"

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

double TensionResistance() { return Schraube.As[uvarsp.Schr_art] / 100 * 100 / uvarsp.gm / 1.25; }
double ShearResistance() {
    return DN() * DN() * std::numbers::pi / 4 / 100 * 0.55 * 100 / uvarsp.gm;
}

// The tension-shear interaction when both flanges are in tension: true when it is met.
bool InteractionMet() {
    UVarSP& m = uvarsp;
    if (m.DruckZone != Keine) return true;
    m.Inakt = false;
    const double zt = m.Zs / m.Z_Schr, vt = (std::fabs(m.Q) / m.nq) / m.VaRd;
    if (zt >= 0.25 && vt >= 0.25) {
        m.Inakt = true;
        return zt * zt + vt * vt <= 1;
    }
    return true;
}

// Plastic moment (kNcm) of a plate strip of width x and thickness t (mm), yield strength f.
double P(double x, double t, double f) { return 1.1 * x * t * t / 4 * f / uvarsp.gm / 1000; }

// Required preload of a flush tension side.
double FlushPreload() {
    UVarSP& m = uvarsp;
    m.hss = m.h - m.tD / 2 - m.az;
    return (std::fabs(m.M) * 100 / (m.hss / 10) + m.N / 2) / m.gf / m.alpha;
}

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
    // 1. Bolts taking the shear.
    const int n = m.Reihe + 1;
    if (m.DruckZone == Unten || m.DruckZone == Oben_) {
        if (m.Buendig == 0) m.nq = static_cast<int16_t>(m.Berechn == Buendig_ ? 4 * n : 2 * n);
        if (m.Buendig == 1) m.nq = static_cast<int16_t>(2 * n);
    } else if (m.DruckZone == Keine) {
        m.nq = static_cast<int16_t>(m.Buendig == 0 ? 8 * n : 4 * n);
    }
    // 2./3. Least shank diameter and the shear search.
    m.hilf = m.nq > 0
                 ? std::sqrt(std::fabs(m.Q) / m.nq * m.gm / 0.55 * 4 / std::numbers::pi / 100) * 10
                 : 0;
    SearchFromCurrent();
    do {
        if (!NextBolt(v.Schr_Zu_Klein)) return;
    } while (DN() < m.hilf);
    // 4. Preload divisor.
    if (m.Berechn == Ueber) m.alpha = m.Reihe == 0 ? 3.6 : 6.48;
    if (m.Berechn == Buendig_) m.alpha = m.Reihe == 0 ? 1.8 : 3.24;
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
        const double d2 = Schraube.d2[m.Schr_art];
        for (;;) {
            // 2. Plate pass: the next thickness, raised further where the bearing needs it.
            m.BlechIndex = static_cast<int16_t>(m.BlechIndex + 1);
            m.dp = Blech_V1[m.BlechIndex];
            Lochleibung_V1(v.Naechste_Schraube);
            Spannung(m.Material, m.dp, m.sigma);
            if (projecting) {
                // 3.-5. Lever arms, plastic moments, prying force.
                if (m.Material == 0) {
                    m.c1 = std::max(m.LB.a1 - std::sqrt(2.0) * m.af / 3 - (d2 + m.dp) / 4, 0.0);
                    m.c3 = m.LB.e1;
                } else if (m.Material == 1) {
                    m.c1 = m.LB.a1 - 0.2 * m.tz - 0.5 * DN();
                    m.c3 = std::min(m.LB.e1, m.c1);
                }
                m.M1pl = P(m.LB.bp, m.dp, m.sigma);
                m.M2pl = P(m.LB.bp - m.nn * m.dl, m.dp, m.sigma);
                m.Schub = m.LB.bp * m.dp * m.sigma / std::sqrt(3.0) / m.gm / 100;
                m.K = (m.T / 2) * m.c1 / m.c3 - m.M1pl / (m.c3 / 10);
                if (m.K < 0) {
                    m.K = 0;
                    m.M1 = (m.c1 / 10) * m.T / 2;
                } else {
                    m.M1 = m.M1pl;
                }
                m.M2 = m.K * m.c3 / 10;
                m.Zs = (m.T / 2 + m.K) / m.nn;
                m.FQ = m.T / 2;
                v.Platte_OK =
                    m.M2 <= m.M2pl && m.K <= m.Schub && m.T / 2 <= m.Schub && m.Zs <= m.Z_Schr;
            } else {
                // 3.-5. The same for a flush tension side, with the flange's own plastic moment.
                if (m.Material == 0) {
                    m.c1 = std::max((m.az - m.tz) - (d2 / 4 + m.dp / 2), 0.0);
                    m.c3 = d2 / 2 + m.dp;
                } else if (m.Material == 1) {
                    m.c1 = m.az - 0.5 * m.tz - 0.7 * m.tz - 0.5 * DN();
                    m.c3 = m.az - m.tz / 2;
                }
                Spannung(m.Material, m.tz, m.sigmat);
                Spannung(m.Material, m.dp, m.sigma);
                m.M3pl = P(m.LB.bp, m.dp, m.sigma);
                const double used = m.T / (m.bz * m.tz) / m.sigmat * m.gm * 100;
                m.M1pl = std::max(P(m.bz, m.tz, m.sigmat) * (1 - used * used), 0.0);
                m.Flansch = m.M1pl <= m.M3pl;
                m.Mpl_ = m.Flansch ? m.M1pl : m.M3pl;
                m.M2pl = P(m.LB.bp - m.nn * m.dl, m.dp, m.sigma);
                m.Schub = m.LB.bp * m.dp * m.sigma / std::sqrt(3.0) / m.gm / 100;
                m.K = ((m.T * m.c1 / 10 - m.Mpl_) / m.c3) * 10;
                if (m.K < 0) {
                    m.K = 0;
                    m.M1 = m.M3 = (m.c1 / 10) * m.T;
                } else {
                    m.M1 = m.M3 = m.Mpl_;
                }
                m.M2 = m.K * m.c3 / 10;
                m.FQ = m.T;
                m.Zs = (m.T + m.K) / m.nn;
                v.Platte_OK =
                    m.M2 <= m.M2pl && m.K <= m.Schub && m.T <= m.Schub && m.Zs <= m.Z_Schr;
            }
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
    const double n = 4.0 * (m.Reihe + 1);
    m.Asp = 1.5 * m.T / n / 100 * 1.25 * m.gm * 100;
    m.Zs = 1.5 * m.T / n;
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
    const double lever = (m.LB.a1 + m.LB.a2) / 2 - 0.7 * m.tz - 0.5 * DN();
    if (!(lever > 0)) {
        v.Schr_Zu_Klein = true;
        return;
    }
    Spannung(m.Material, 10, m.sigma);
    // 5./6. Required thickness and the first plate of the list that reaches it.
    auto required = [&] {
        m.dpo = std::sqrt(m.T * lever * m.gm / m.sigma / m.LB.bp) * 10;
        m.hilf = (m.dpo / lever) * (m.dpo / lever) * 0.375;
        m.dperf = std::sqrt(std::sqrt(m.hilf * m.hilf + 1) + m.hilf) * m.dpo;
    };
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
