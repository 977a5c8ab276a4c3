// The column base: base kind and mode from the foot's releases and the base input, the passes
// over the load cases (the plate enlarged step by step in design mode), concrete pressure, bolt
// tension, plate bending and thickness, bolt shear with friction and hole bearing.
#include <algorithm>
#include <cmath>

#include "steel/column/kernel/kernel.h"

// The factor goes to work.alphaL; the return value is always 0. e and e1 are the bolt spacing and
// edge distance along the force, e2 and e3 the edge distance and spacing across it, all in metres,
// while the bolt diameter comes in millimetres.
int BoltBearingFactor(const ColumnInput& in, CaseWork& work, float e, float e1, float e2,
                      float e3) {
    const double dL = (in.boltDiameter + 1) / 1000.0;
    // The caps at 3 and 3.5 hole diameters limit al1 to 3.0 and al2 to 1.99, however large the
    // plate is.
    const double E1 = std::min<double>(e1, 3 * dL) / dL, E = std::min<double>(e, 3.5 * dL) / dL;
    const double a1a = 1.1 * E1 - 0.3, a1b = 1.08 * E - 0.77;
    const double a2a = 0.73 * E1 - 0.2, a2b = 0.72 * E - 0.51;
    const double al1 = std::min(a1a, a1b), al2 = std::min(a2a, a2b);
    auto above = [](double v, double lim) { return v - lim >= 1e-6; };
    auto below = [](double v, double lim) { return v <= lim + 1e-6 && !(v - lim >= 1e-6); };
    const bool e2hi = above(e2, 1.5 * dL), e3hi = above(e3, 3.0 * dL);
    const bool e2lo = below(e2, 1.2 * dL), e3lo = below(e3, 2.4 * dL);
    const bool e2mid = !e2hi && !e2lo, e3mid = !e3hi && !e3lo;
    // Between the narrow and the wide limit the factor is interpolated. For a 20 mm bolt dL is 21
    // mm and the limits of e2 are 25.2 and 31.5 mm; e2 = 28.35 mm with e and e1 at their caps
    // gives min(2.495, 2.51) = 2.495.
    auto byE2 = [&](double lo, double hi) {
        return LinearInterpolate(static_cast<float>(1.2 * dL), static_cast<float>(1.5 * dL),
                                 static_cast<float>(lo), static_cast<float>(hi), e2);
    };
    auto byE3 = [&](double lo, double hi) {
        return LinearInterpolate(static_cast<float>(2.4 * dL), static_cast<float>(3.0 * dL),
                                 static_cast<float>(lo), static_cast<float>(hi), e3);
    };
    double al;
    if (e2hi && e3hi)
        al = al1;
    else if (e2lo && e3lo)
        al = al2;
    else if (e2mid && e3mid)
        al = std::min({byE2(a2a, a1a), byE2(a2b, a1b), byE3(a2a, a1a), byE3(a2b, a1b)});
    else {
        // When just one of the two distances is in its middle range, that one is interpolated and
        // the other one, by being wide or narrow, caps the result with al1 or al2.
        const bool useE3 = !e2mid;
        double v = useE3 ? std::min(byE3(a2a, a1a), byE3(a2b, a1b))
                         : std::min(byE2(a2a, a1a), byE2(a2b, a1b));
        const bool otherHi = useE3 ? e2hi : e3hi;
        al = std::min(v, otherHi ? al1 : al2);
    }
    work.alphaL = static_cast<float>(al);
    return 0;
}

// Needs the friction coefficient, steel strength and thickness that DesignBasePlate puts into
// slots 0, 14 and 15. The two directions are checked separately, and one without shear keeps the
// zeros its slots were reset to.
int CheckBaseShear(const ColumnInput& in, CaseWork& work, ColumnResult& r) {
    float* g = r.base;
    const float t = g[15], fyp = g[14], N = r.foot[0], mu = g[0];
    const float Lp = r.plateLength, Bp = r.plateWidth, sy = in.boltSy, sz = in.boltSz;
    const bool sw = r.swapped != 0;
    for (int dir = 0; dir < 2; ++dir) {
        const float v = r.foot[1 + dir];
        if (std::abs(v) <= 1e-6f) continue;
        // A plate of 3 mm or less gets the marker -1000 in both utilisation slots instead of a
        // bearing check.
        if (t <= 0.003f) {
            g[20] = g[21] = -1000;
            return 0;
        }
        int bolts = 4;
        if (work.baseKind != 0) {
            if (dir == 0)
                BoltBearingFactor(in, work, sz, (Bp - sz) / 2, (Lp - sy) / 2, sy);
            else
                BoltBearingFactor(in, work, sy, (Lp - sy) / 2, (Bp - sz) / 2, sz);
        } else {
            // A foot pinned about both axes counts two bolts in one row, and swapped decides along
            // which plate side the row runs. The factor 1000 stands for a missing neighbour bolt:
            // the spacing becomes so large that it is capped or counts as wide.
            bolts = 2;
            if (dir == 0) {
                if (!sw)
                    BoltBearingFactor(in, work, sz, (Bp - sz) / 2, Lp / 2, 1000 * Lp / 2);
                else
                    BoltBearingFactor(in, work, 1000 * Bp / 2, Bp / 2, (Lp - sy) / 2, sy);
            } else {
                if (!sw)
                    BoltBearingFactor(in, work, 1000 * Lp / 2, Lp / 2, (Bp - sz) / 2, sz);
                else
                    BoltBearingFactor(in, work, sy, (Lp - sy) / 2, Bp / 2, 1000 * Bp / 2);
            }
        }
        g[16 + dir] = work.alphaL;
        // Compression is negative, so the friction term adds resistance. With a 20 mm bolt, t =
        // 0.02, alphaL = 2.5, fyp = 240000, four bolts, N = -300 and mu = 0.5 this is 872.7 + 100
        // = 972.7.
        const float res =
            in.boltDiameter / 1000 * t * work.alphaL * fyp / 1.1f * bolts - N * mu / 1.5f;
        g[18 + dir] = res;
        g[20 + dir] = std::abs(v) / res;
    }
    return 0;
}

// Works on r.foot for one load case and returns its results through the slots of r.base. These
// must be zero on entry, because codes and utilisations are written only on the paths that produce
// them. Slot 8 names the governing overload (1 concrete pressure, 2 bolt tension, 3 shear), slot 9
// a plate or calculation code.
int DesignBasePlate(const ColumnInput& in, CaseWork& work, ColumnResult& r) {
    float* g = r.base;
    const float N = r.foot[0], Vy = r.foot[1], Vz = r.foot[2], My = r.foot[3], Mz = r.foot[4];
    const float Lp = r.plateLength, Bp = r.plateWidth, fcd = r.fcd;
    const int nb = in.boltCount;
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    // Shear with friction.
    g[0] = N < 0 ? 0.5f : 0.0f;
    // Four bolts of 50 with N = -300 carry 200 + 100 = 300; under tension the friction part is
    // zero.
    g[7] = nb * in.boltShear - N * g[0] / 1.5f;
    g[10] = std::max(std::abs(Vy) / g[7], std::abs(Vz) / g[7]);
    if (g[10] > 1) g[8] = 3;
    float sigma = 0, bolt = 0;
    int contact = 0;  // 0 full, 1 uplift about the width, 2 about the length
    float w = 0;
    auto full = [&]() {
        g[1] = Lp, g[2] = Bp;
        sigma = N <= 0 ? -N / (Lp * Bp) : 0;
        contact = 0;
    };
    // M lifts one bolt row, at s / 2 from the plate centre, and presses a strip of width w at the
    // opposite edge with the full fcd. across is the plate side in the direction of the lever arm,
    // along the side parallel to the strip. Returns false when no plate bending is to follow.
    auto eccentric = [&](float M, float across, float along, float s, int which) -> bool {
        const float e = std::abs(N) > 0 ? std::abs(M) / std::abs(N) : 0;
        sigma = fcd;
        // X reaches from the tension bolts to the pressed edge and a from those bolts to the load.
        // Moments about the bolts give |N| a = along * fcd * w * (X - w / 2), solved for w. With
        // across = along = 0.4, s = 0.3, fcd = 15000, N = -300 and M = 60, X and a are 0.35, l is
        // 0.286 and w is 0.054.
        const float X = across / 2 + s / 2, a = s / 2 + e;
        const float l = 2 * std::abs(N) * a / (along * fcd * X * X);
        w = l <= 0.99999f ? X * (1 - std::sqrt(1 - l)) : X;
        // A compressed width that reaches the plate cannot carry the load: the concrete is
        // exceeded by the ratio the equilibrium needs (at least just above 1, so that the
        // listing marks it).
        if (l > 0.99999f) sigma = fcd * std::max(l, 1.001f);
        // For compression this means that the load lies closer to the centre than the strip does,
        // so the bolts would get no tension. Code 8 or 9 then ends the case.
        if (N <= 0 && X - w / 2 - a > 1e-6f) {
            g[9] = static_cast<float>(which == 1 ? 8 : 9);
            return false;
        }
        // Only the bolts on the lifted side pull; the integer division drops an odd bolt, so 5
        // bolts count as 2.
        const float res = (nb / 2) * in.boltTension;
        const float b = across / 2 - w / 2;
        // Moments about the middle of the strip; the example above gives Z = 25.2, which is the
        // strip force 325.2 less the load of 300.
        const float Z = (N * b + std::abs(M)) / (b + s / 2);
        g[3] = Z, g[6] = res;
        bolt = Z / res;
        const float uy = std::abs(Vy) / g[7], uz = std::abs(Vz) / g[7];
        const float V = (uy <= 1e-6f || uz <= 1e-6f) ? 0.0f : (uy >= uz ? Vy : Vz);
        g[13] = bolt * bolt + (V / (nb * in.boltShear)) * (V / (nb * in.boltShear));
        (which == 1 ? g[2] : g[1]) = w;
        (which == 1 ? g[1] : g[2]) = which == 1 ? Lp : Bp;
        contact = which;
        return true;
    };
    bool plate = true;
    const bool ez = N < 0 ? Mz != 0 : (N == 0 && Mz != 0);
    const bool ey = N < 0 ? My != 0 : (N == 0 && My != 0);
    switch (work.baseKind) {
        case 0:
            g[6] = nb * in.boltTension;
            // A foot pinned about both axes has no lever arm: tension is shared by all bolts and
            // the plate gets no pressure, hence no bending.
            if (N > 0) {
                g[3] = N;
                bolt = N / g[6];
                plate = false;
            } else {
                full();
            }
            break;
        case 1:
            if (ez)
                plate = eccentric(Mz, Bp, Lp, in.boltSz, 1);
            else
                full();
            break;
        case 2:
            if (ey)
                plate = eccentric(My, Lp, Bp, in.boltSy, 2);
            else
                full();
            break;
        default:
            // The strip model handles one axis at a time, so moments about both axes give code 7
            // and no plate result.
            if (ez && ey) {
                g[9] = 7;
                plate = false;
            } else if (ez)
                plate = eccentric(Mz, Bp, Lp, in.boltSz, 1);
            else if (ey)
                plate = eccentric(My, Lp, Bp, in.boltSy, 2);
            else
                full();
            break;
    }
    g[5] = sigma;
    g[11] = bolt;
    g[12] = fcd > 0 ? sigma / fcd : 0;
    // Shear set code 3 first; pressure or bolt tension takes over only when it exceeds both other
    // utilisations, so a tie with shear keeps 3.
    if (g[12] > 1 && g[12] > bolt && g[12] > g[10]) g[8] = 1;
    if (bolt > 1 && bolt > g[12] && bolt > g[10]) g[8] = 2;
    // These cases leave before the thickness is found: slots 14 and 15 stay 0 and plateMaxT is not
    // raised.
    if (g[9] != 0 && (g[9] == 7 || g[9] == 8 || g[9] == 9)) return 0;
    // Plate bending per unit width.
    float m = 0;
    if (plate && sigma > 0) {
        const float h = static_cast<float>(d(504) - d(496)),
                    b = static_cast<float>(d(488) - d(480));
        const float v = static_cast<float>((d(448) + d(456)) / 2);
        const bool strongY = d(128) >= d(136);
        float my = 0, mx = 0, md = 0;
        // A strip that reaches past the overhang beside the section is treated like full contact,
        // with the whole plate under sigma.
        if (contact == 0 || (contact == 1 && strongY && w > (Bp - b) / 2) ||
            (contact == 2 && !strongY && (Lp - h) / 2 < w)) {
            if (strongY) {
                // my and mx are cantilever moments, sigma * c² / 2 with c = (v + Lp - h) / 2 and c
                // = Bp / 2. md is the field moment over the span h - v less the support moment my.
                // With sigma = 10000, Lp = 0.4, h = 0.3 and v = 0.02, c is 0.06 and my is 18.
                my = sigma * (v + Lp - h) * (v + Lp - h) / 8, mx = sigma * Bp * Bp / 8;
                md = sigma * (h - v) * (h - v) / 8 - my;
            } else {
                mx = sigma * (v + Bp - b) * (v + Bp - b) / 8, my = sigma * Lp * Lp / 8;
                md = sigma * (b - v) * (b - v) / 8 - mx;
            }
        } else if (contact == 1) {
            if (strongY) {
                // The strip force sigma * w acts at the lever from the strip's middle to the plate
                // centre.
                mx = sigma * w * (Bp / 2 - w / 2);
            } else {
                // X is the overhang up to the middle of v. A strip within it bends it as a
                // cantilever; a wider one loads it fully and also bends the plate the other way,
                // over a length growing from Lp - h to Lp.
                const float X = (v + Bp - b) / 2;
                if (X >= w)
                    mx = sigma * w * (v + Bp - b - w) / 2;
                else {
                    float ell = (b - v) / 2 >= w - X
                                    ? LinearInterpolate(0, (b - v) / 2, Lp - h, Lp, w - X)
                                    : Lp;
                    my = sigma * ell * ell / 8;
                    mx = sigma * (v + Bp - b) * (v + Bp - b) / 8;
                }
            }
        } else {
            if (strongY) {
                // Mirrors the branch above for the other side, but here X is twice the overhang,
                // hence the comparison with X / 2.
                const float X = v + Lp - h;
                if (w <= X / 2)
                    my = sigma * w * (X - w) / 2;
                else {
                    my = sigma * X * X / 8;
                    float ell = (h - v) / 2 >= w - X / 2
                                    ? LinearInterpolate(0, (h - v) / 2, Bp - b, Bp, w - X / 2)
                                    : Bp;
                    mx = sigma * ell * ell / 8;
                }
            } else {
                my = sigma * w * (Lp - w) / 2;
            }
        }
        m = std::max({my, mx, std::abs(md)});
    }
    g[4] = m;
    // Plate thickness.
    float fyp = in.fy;
    // Follows from 6 m / t² <= fyp / 1.1. For m = 18 and fyp = 240000 this gives 0.02225, rounded
    // up below to 23 mm.
    float t = std::sqrt(6.6f * m / fyp);
    if (t > in.thicknessLimit && work.baseMode == 1) {
        // Thick plates in design mode get 0.9 fy rounded to the nearest 5000, so 240000 becomes
        // 215000, and the thickness is computed once more with it.
        fyp = static_cast<float>(std::floor((0.9 * in.fy + 2500.0) / 5000.0) * 5000.0);
        t = std::sqrt(6.6f * m / fyp);
    }
    t = std::max(t, 0.005f);
    // Rounds up to whole millimetres, but an excess below about 0.001 mm is ignored, so that float
    // noise does not add a millimetre.
    t = static_cast<float>(std::floor((t + 0.000499 + 0.0005) / 0.001) * 0.001);
    if (work.baseMode == 0) {
        // A given plate is only compared with the needed thickness; the shear check then uses the
        // given one. Code 6 below replaces code 5 when both apply.
        if (in.plateThickness < t - 1e-6f) g[9] = 5;
        t = in.plateThickness;
    }
    g[14] = fyp;
    g[15] = t;
    r.plateFy = fyp;
    r.plateMaxT = std::max(r.plateMaxT, t);
    if (in.boltDiameter > 0) CheckBaseShear(in, work, r);
    if (t > in.plateMax) g[9] = 6;
    return 0;
}

int CheckBaseCase(const std::string& name, const ColumnInput& in, CaseWork& work, ColumnResult& r,
                  KernelError& error) {
    DesignBasePlate(in, work, r);
    // A code from slot 9 outranks one from slot 8, and a later case with a code replaces that of
    // an earlier case.
    if (r.base[8] != 0) r.baseCode = static_cast<std::int16_t>(r.base[8]);
    if (r.base[9] != 0) r.baseCode = static_cast<std::int16_t>(r.base[9]);
    const float u = std::max({r.base[11], r.base[10], r.base[12]});
    // With >= the later of two equal cases becomes the governing one, and a case is recorded even
    // if all utilisations are 0.
    if (u >= work.maxBase) work.maxBase = u, r.gb = work.caseIndex;
    return WriteResultFile(name, in, work, r, error, 2);
}

int CheckColumnBase(const std::string& name, ColumnInput& in, CaseWork& work, ColumnResult& r,
                    KernelError& error) {
    // Mode 0 checks a given plate and mode 1 designs one. Mode 2 means that no base was entered at
    // all, and ComputeBucklingParameters then leaves out the plate's warping restraint.
    work.baseMode = in.plateThickness == 0 ? 1 : 0;
    if (work.baseMode == 1 && in.concrete == 0 && in.boltSz == 0 && in.boltSy == 0 &&
        in.boltCount == 0 && in.boltTension == 0 && in.boltShear == 0) {
        work.baseMode = 2;
        return 0;
    }
    const bool r0 = Released(in, kFoot1Rot1), r1 = Released(in, kFoot1Rot2);
    if (Released(in, kFootAxial) || Released(in, kFootDisp1) || Released(in, kFootDisp2))
        return KernelFail(error, 7, 1, 0);
    // Kind 3 is held about both axes, kind 2 passes only My, kind 1 only Mz, and kind 0 is pinned.
    // The kind sets the minimum number of bolts below: 4, 2, 2 and 1.
    work.baseKind =
        static_cast<std::int16_t>(!r0 && !r1 ? 3 : (r0 && !r1 ? 2 : (!r0 && r1 ? 1 : 0)));
    if (in.concrete <= 0) return KernelFail(error, 7, 2, 0);
    if (work.baseMode == 0) {
        if (in.plateLength <= 0 || in.plateWidth <= 0 || in.plateThickness <= 0)
            return KernelFail(error, 7, 3, 0);
        if (in.plateLength <= in.plateThickness || in.plateWidth <= in.plateThickness)
            return KernelFail(error, 7, 4, 0);
    }
    const int k = work.baseKind, nb = in.boltCount;
    if (k == 0 && nb <= 0) return KernelFail(error, 7, 5, 0);
    if (k == 1 && nb < 2) return KernelFail(error, 7, 5, 0);
    // The bolt distance across the bending axis is the lever arm in DesignBasePlate, so each kind
    // demands the distances it uses.
    if (k == 1 && in.boltSz <= 0) return KernelFail(error, 7, 6, 0);
    if (k == 2 && nb < 2) return KernelFail(error, 7, 5, 0);
    if (k == 2 && in.boltSy <= 0) return KernelFail(error, 7, 6, 0);
    if (k == 3 && nb < 4) return KernelFail(error, 7, 5, 0);
    if (k == 3 && (in.boltSz <= 0 || in.boltSy <= 0)) return KernelFail(error, 7, 6, 0);
    // Both bolt resistances end up as divisors of the utilisations and so must be positive.
    if (in.boltTension <= 0) return KernelFail(error, 7, 9, 0);
    if (in.boltShear <= 0) return KernelFail(error, 7, 10, 0);
    r.plateLength = in.plateLength;
    r.plateWidth = in.plateWidth;
    r.plateMaxT = in.plateThickness;
    r.fcd = in.concrete / 1.3f;
    work.maxBase = 0;
    // These hold the utilisations of the previous pass, not lengths; 1000 lets the first pass
    // count as an improvement.
    float prevL = 1000, prevB = 1000;
    const int n = in.caseCount;
    for (int pass = 0; pass < 10000; ++pass) {
        float passBolt = 0, passPressure = 0;
        for (int c = 0; c < n; ++c) {
            char text[40];
            std::snprintf(text, sizeof text,
                          work.baseMode == 1 ? "Fu\xe1"
                                               "bemessung Nr.%d/%d"
                                             : "Fu\xe1"
                                               "nachweis Nr. %d/%d",
                          c + 1, n);
            ShowKernelProgress(text);
            // CombineActions adds to combined and endValues, and the base slots carry codes, so
            // without this reset values of the previous case would leak into the next one.
            std::fill(std::begin(r.gamma), std::end(r.gamma), 0.0f);
            std::fill(std::begin(r.psi), std::end(r.psi), 0.0f);
            std::fill(std::begin(r.foot), std::end(r.foot), 0.0f);
            std::fill(std::begin(r.base), std::end(r.base), 0.0f);
            std::fill(work.combined.begin(), work.combined.end(), 0.0f);
            std::fill(std::begin(work.endValues), std::end(work.endValues), 0.0f);
            work.caseIndex = c;
            // footOnly limits the combination to the last member point and makes CombineActions
            // fill r.foot, which CheckBaseCase reads.
            work.footOnly = 1;
            if (CombineActions(in, work, r, error) != 0) return -1;
            work.footOnly = 0;
            if (CheckBaseCase(name, in, work, r, error) != 0) return -1;
            passBolt = std::max(passBolt, r.base[11]);
            passPressure = std::max(passPressure, r.base[12]);
        }
        if (work.baseMode != 1) break;
        const float lim = 1.00001f;
        // Enlarging goes on while bolts or pressure are overloaded and no overloaded value has
        // grown since the last pass. Pressure 1.4 followed by 1.2 continues, 1.2 followed by 1.25
        // stops; the plate size of the last pass then stands.
        const bool more = (passBolt >= lim || passPressure >= lim) &&
                          (passBolt <= lim || passBolt <= prevL + 1e-5f) &&
                          (passPressure <= lim || passPressure <= prevB + 1e-5f) &&
                          in.plateStep != 0;
        if (!more) break;
        prevL = passBolt, prevB = passPressure;
        r.plateLength += in.plateStep;
        r.plateWidth += in.plateStep;
    }
    return 0;
}
