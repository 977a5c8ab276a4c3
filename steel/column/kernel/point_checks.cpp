// Checks at the member points: the plastic design resistances with the shear interaction, and
// flexural buckling with bending about both axes; the governing points of the case.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "steel/column/kernel/kernel.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Points straight into work.combined, so what is written through it is what the later checks read
// from the point's row.
float* PointForces(CaseWork& w, int i) {
    return &w.combined[static_cast<std::size_t>(i) * kForces];
}

// Moment coefficient of one axis from the end moments and the largest deviation.
float MomentCoefficient(float ma, float mb, float mq, float nRatio) {
    // Ordering by size but keeping the signs holds psi between -1 and 1: ends of -50 and 100 give
    // m1 = 100, m2 = -50, psi = -0.5 and bpsi = 0.44.
    float m1 = std::abs(ma) >= std::abs(mb) ? ma : mb, m2 = std::abs(ma) >= std::abs(mb) ? mb : ma;
    // Rounding noise relative to the largest of the three becomes a true 0, because the branches
    // below compare with 0 exactly.
    float lim = 1e-6f * std::max({std::abs(m1), std::abs(m2), mq});
    if (std::abs(m1) < lim) m1 = 0;
    if (std::abs(m2) < lim) m2 = 0;
    if (mq < lim) mq = 0;
    float psi = m1 == 0 ? 1.0f : m2 / m1;
    float bpsi = 0.66f + 0.44f * psi;
    // For a purely linear diagram the coefficient may fall to 0.44, but not below 1 less the axial
    // ratio: psi = -1 gives bpsi = 0.22, and with nRatio = 0.2 the result is 0.8.
    if (m1 != 0 && mq == 0) return std::max({bpsi, 0.44f, 1 - nRatio});
    if (m1 == 0 && mq != 0) return 1.0f;
    if (m1 == 0 && mq == 0) return std::max({bpsi, 0.44f, 1 - nRatio});
    // Up to this psi, bpsi stays below 1 and the coefficient is taken as 1. Above it the mean of 1
    // and bpsi is weighted by mq and m1: psi = 1 with mq = m1 = 100 gives (100 + 110) / 200 =
    // 1.05.
    if (psi <= 0.77f) return 1.0f;
    return (mq + bpsi * std::abs(m1)) / (mq + std::abs(m1));
}
}  // namespace

// Writes seven resistances into the current point's row, using the shear forces already there. It
// must run before the point's buckling check, which divides by them. Returns 0, or the result of
// KernelFail when the section kind, the shear ratio or a resistance rules the point out.
int ComputeSectionResistances(const ColumnInput& in, CaseWork& work, ColumnResult& r,
                              KernelError& error) {
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    float* p = PointForces(work, work.index);
    const double fy = r.fy, A = d(80), avy = d(88), avz = d(96);
    double npl = fy * A / 1.1, vy = avy * fy / 1.7320508 / 1.1, vz = avz * fy / 1.7320508 / 1.1;
    double my = fy * r.alphaY * d(304) / 1.1, mz = fy * r.alphaZ * d(312) / 1.1;
    double myl = fy * r.alphaYL * d(304) / 1.1, mzl = fy * r.alphaZL * d(312) / 1.1;
    // A shear resistance that is not positive gives ratio 0 here instead of a division by zero;
    // the loop at the end then rejects the point.
    const double ty = vy > 0 ? std::abs(p[kVy]) / vy : 0, tz = vz > 0 ? std::abs(p[kVz]) / vz : 0;
    const bool sw = r.swapped != 0;
    // The higher limit, 0.333, belongs to the shear along the web, so the two limits change places
    // with the axes. Within both limits the resistances above stand unreduced.
    bool small = sw ? (ty <= 0.333 && tz <= 0.25) : (tz <= 0.333 && ty <= 0.25);
    if (!small) {
        const int kind = SectionKind(r.section);
        if (kind != 1 && kind != 20 && kind != 40) return KernelFail(error, 6, 3, work.caseIndex);
        if (ty > 0.9 || tz > 0.9) return KernelFail(error, 6, 4, work.caseIndex);
        // The limit of 0.9 above keeps the radicands at 0.19 or more. A shear ratio of 0.6 leaves
        // a factor of 0.8.
        double ry = std::sqrt(1 - ty * ty), rz = std::sqrt(1 - tz * tz);
        npl = (avy * ry + avz * rz) * fy / 1.1;
        // Roles of the axes: the web carries the strong-axis shear.
        double rw = sw ? ry : rz, rf = sw ? rz : ry, aw = sw ? avy : avz, af = sw ? avz : avy;
        double mStrong, mWeak;
        if (kind == 1) {
            const double* el = in.section.elementData;
            double h = el[20], t = el[22], b = el[19];
            // The web's share of the reduced area. The flanges hold the rest, half each at a lever
            // of h - t, which leads to the factor 2 - zeta: a share of 0.3 gives mStrong = 1.7 (h
            // - t) npl / 4 and mWeak = 0.7 b npl / 4.
            double zeta = rw * aw / (af * rf + aw * rw);
            mStrong = (h - t) * npl * (2 - zeta) / 4;
            mWeak = npl * b * (1 - zeta) / 4;
        } else {
            double b1 = d(432), b2 = d(440), t1 = d(448), t2 = d(456), hw = d(464), tw = d(472);
            // Splits the web height into c on the side of the first flange and hw - c on the side
            // of the second; the levers of mStrong are measured from that line. If the added
            // section value is 0, c is half of hw.
            double c = (hw + (sw ? d(32) : d(40))) / 2;
            mWeak = rf * (b1 * b1 * t1 + b2 * b2 * t2) * fy / 4 / 1.1;
            mStrong = (rf * (b2 * t2 * (t2 / 2 + hw - c) + b1 * t1 * (c + t1 / 2)) +
                       rw * tw * ((hw - c) * (hw - c) / 2 + c * c / 2)) *
                      fy / 1.1;
        }
        // With high shear the ordinary and the L resistances become the same value, so the
        // separate L shape factors no longer have an effect.
        my = myl = sw ? mWeak : mStrong;
        mz = mzl = sw ? mStrong : mWeak;
    }
    // The order must match the slots that follow kNpl, since the loop stores by offset.
    const double res[7] = {npl, vy, vz, my, mz, myl, mzl};
    for (int k = 0; k < 7; ++k) {
        // Written as a negation so that a NaN fails as well as zero or a negative value.
        if (!(res[k] > 0)) return KernelFail(error, 6, 5, work.caseIndex);
        p[kNpl + k] = static_cast<float>(res[k]);
    }
    return 0;
}

// Turns the states of both axes into the kinds that the lateral-torsional check reads, and sets
// ltMarker, which selects the points for that check. It needs the final basic states, so it runs
// after SumPointUtilisation and before the codes 9 to 11 are stored.
void SetPointCheckStates(const ColumnInput& in, CaseWork& work, ColumnResult& r) {
    PointCheck& c = work.checks[work.index];
    // The other axis matters just for the remaining states: 0 beside a state of 1 gives kind 0,
    // while the tension states 3 and 5 give kind 4.
    auto kindOf = [](int state, int other) -> std::int16_t {
        if (state == 4) return 3;
        if (state == 2) return 2;
        if (state == 1) return 1;
        return other == 1 ? 0 : 4;
    };
    c.kindY = kindOf(c.stateY, c.stateZ);
    c.kindZ = kindOf(c.stateZ, c.stateY);
    const int kind = SectionKind(r.section), tc = in.typeCode;
    const bool sw = r.swapped != 0;
    const int strong = sw ? c.kindZ : c.kindY, weak = sw ? c.kindY : c.kindZ;
    bool mark = false;
    if (kind == 1 || kind == 20 || kind == 21 || kind == 40 || kind == 41 || tc == 11 || tc == 21)
        mark = true;
    else if (kind == 2 || kind == 22 || kind == 23 || kind == 42 || kind == 43)
        // Channels and the like buckle laterally wherever the strong-axis moment acts with an
        // axial force (kind 3), with or without a weak-axis moment, as under the moment alone.
        mark = strong == 2 || strong == 0 || strong == 3 || (strong == 1 && weak == 0);
    else if (kind == 3 || kind == 6 || kind == 7 || kind == 24 || kind == 44)
        mark = c.kindY == 2 && c.kindZ == 2;
    if (mark) c.ltMarker = 1;
    // Axial force without moment on either axis. The mark is dropped for a negligible force, at
    // the first point, and after a point whose small axial force was set aside (nMarker 1 or 2).
    // This reads the previous point's result, so points must be checked in ascending order.
    if (c.kindY == 2 && c.kindZ == 2) {
        const float n = PointForces(work, work.index)[kN];
        const bool prevChecked = work.index > 0 && (work.checks[work.index - 1].nMarker == 1 ||
                                                    work.checks[work.index - 1].nMarker == 2);
        if (std::abs(n) < 0.001f || work.index == 0 || prevChecked) c.ltMarker = 0;
    }
}

// Reduces a point with a small axial ratio to a plain moment check: axial parts are zeroed and
// both utilisations receive the same sum. The term of an axis whose state is not 1 is used as it
// stands.
void SumPointUtilisation(const ColumnInput& in, CaseWork& work, ColumnResult& r) {
    PointCheck& c = work.checks[work.index];
    const float* p = PointForces(work, work.index);
    const int kind = SectionKind(r.section), tc = in.typeCode;
    const bool strongKind = kind == 1 || kind == 2 || kind == 20 || kind == 22 || kind == 40 ||
                            kind == 42 || (kind == 24 && tc == 11) || (kind == 44 && tc == 21);
    const bool sw = r.swapped != 0;
    if (c.stateY == 1) {
        c.ny = c.nz = c.dny = c.dnz = 0;
        c.termY = std::abs(p[kMy]) / p[kMply];
        // State 1 survives just for bending about the strong axis of the listed kinds. Otherwise
        // it falls to 0, and SetPointCheckStates, called afterwards, no longer gives the point the
        // kind 1 that the lateral-torsional check looks for.
        if (!(strongKind && !sw)) c.stateY = 0;
    }
    if (c.stateZ == 1) {
        c.ny = c.nz = c.dny = c.dnz = 0;
        c.termZ = std::abs(p[kMz]) / p[kMplz];
        if (!(strongKind && sw)) c.stateZ = 0;
    }
    if (c.stateY == 0 && c.stateZ == 0) c.ltMarker = 0;
    c.utilY = c.ny + c.dny + c.termY + c.termZ;
    c.utilZ = c.nz + c.dnz + c.termY + c.termZ;
    c.overY = c.utilY > 1 ? 1 : 0;
    c.overZ = c.utilZ > 1 ? 1 : 0;
}

// Treats N below 0.001 as compression, with buckling, and the rest as tension, without it. An axis
// with moment alone and an axial ratio under 0.1 leaves early through SumPointUtilisation. Needs
// the resistances of the same point in place.
int CheckFlexuralBucklingAtPoint(const ColumnInput& in, CaseWork& work, ColumnResult& r) {
    PointCheck& c = work.checks[work.index];
    const float* p = PointForces(work, work.index);
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    const double N = p[kN], My = p[kMy], Mz = p[kMz], npl = p[kNpl], L = in.length;
    const double aN = std::abs(N);
    const bool hasY = std::abs(My) > 0.001, hasZ = std::abs(Mz) > 0.001;
    const double nkiY = kPi * kPi * in.e * d(128) / (1.1 * (r.betaY * L) * (r.betaY * L));
    const double nkiZ = kPi * kPi * in.e * d(136) / (1.1 * (r.betaZ * L) * (r.betaZ * L));
    if (N < 0.001) {
        c.stateY = hasY ? 4 : 2;
        c.stateZ = hasZ ? 4 : 2;
        // Uses the point's own npl, so a shear reduction also lowers the slenderness.
        double lamY = std::sqrt(npl / nkiY), lamZ = std::sqrt(npl / nkiZ);
        double kapY =
            BucklingReductionFactor(static_cast<float>(lamY), CurveImperfection(r.curveY));
        double kapZ =
            BucklingReductionFactor(static_cast<float>(lamZ), CurveImperfection(r.curveZ));
        // Kept because the next step may give both axes the same values, while the factors ky and
        // kz further down depend on the difference.
        const double lamY0 = lamY, lamZ0 = lamZ, kapY0 = kapY, kapZ0 = kapZ;
        // With moments about both axes, the smaller reduction factor and its slenderness serve
        // both.
        if (hasY && hasZ) {
            if (kapY <= kapZ + 1e-5)
                kapZ = kapY, lamZ = lamY;
            else
                kapY = kapZ, lamY = lamZ;
        }
        c.lamY = static_cast<float>(lamY), c.lamZ = static_cast<float>(lamZ);
        c.kapY = static_cast<float>(kapY), c.kapZ = static_cast<float>(kapZ);
        double ny = -N / (kapY * npl), nz = -N / (kapZ * npl);
        // The clamp also yields 0 when ny exceeds 1 or is slightly negative. For ny = 0.5, kapY =
        // 0.8 and lamY = 0.6 the addition is 0.25 * 0.64 * 0.36 = 0.0576.
        double dny = hasY ? std::clamp(ny * (1 - ny) * kapY * kapY * lamY * lamY, 0.0, 0.1) : 0.0;
        double dnz = hasZ ? std::clamp(nz * (1 - nz) * kapZ * kapZ * lamZ * lamZ, 0.0, 0.1) : 0.0;
        c.ny = static_cast<float>(ny), c.nz = static_cast<float>(nz);
        c.dny = static_cast<float>(dny), c.dnz = static_cast<float>(dnz);
        if (hasY && !hasZ && ny < 0.1) {
            c.stateY = 1, c.stateZ = 0;
            // Records that an axial force was present but left out; the next point's marking reads
            // it.
            if (aN > 0.001) c.nMarker = 1;
            SumPointUtilisation(in, work, r);
            SetPointCheckStates(in, work, r);
            return 0;
        }
        if (hasZ && !hasY && nz < 0.1) {
            c.stateZ = 1, c.stateY = 0;
            if (aN > 0.001) c.nMarker = 2;
            SumPointUtilisation(in, work, r);
            SetPointCheckStates(in, work, r);
            return 0;
        }
        SetPointCheckStates(in, work, r);
        // Any one of three tests lets the moments go without amplification, and the code says
        // which one held. A zero axial force passes the first, so the division by aN in the second
        // is not reached.
        int slender = 0;
        if (aN <= 0.1 * std::min(nkiY, nkiZ))
            slender = 9;
        else if (std::max(lamY, lamZ) <= 0.3 * std::sqrt(r.fy * d(80) / 1.1 / aN))
            slender = 10;
        else if (r.betaY * L * std::sqrt(1.1 * aN / (in.e * d(128))) <= 1 &&
                 r.betaZ * L * std::sqrt(1.1 * aN / (in.e * d(136))) <= 1)
            slender = 11;
        if (slender != 0) {
            // A negative value fails the test for positive factors in the lateral-torsional check,
            // which then works with the unamplified moments.
            c.ampY = c.ampZ = -1;
        } else if (c.ltMarker == 1) {
            // An axial force of 200 against nki = 1000 gives 1 / 0.8 = 1.25. Beyond nki the
            // formula would turn negative, so a fixed 9.999 and kind 5 stand in; this overwrites
            // the kind set by SetPointCheckStates.
            auto amp = [&](double nki, float& a, std::int16_t& kind) {
                if (aN / nki > 1)
                    a = 9.999f, kind = 5;
                else
                    a = static_cast<float>(1 / (1 - aN / nki));
            };
            amp(nkiY, c.ampY, c.kindY);
            amp(nkiZ, c.ampZ, c.kindZ);
        }
        // Moment coefficients.
        double by = MomentCoefficient(r.endMoments[0][0], r.endMoments[0][1], r.endMoments[0][2],
                                      static_cast<float>(aN / nkiY));
        double bz = MomentCoefficient(r.endMoments[1][0], r.endMoments[1][1], r.endMoments[1][2],
                                      static_cast<float>(aN / nkiZ));
        if (in.switchY == 1 && by > 1e-6 && by < 1) by = 1;
        if (in.switchZ == 1 && bz > 1e-6 && bz < 1) bz = 1;
        // Coefficients given with the load case come last and so override both the computed value
        // and the switches.
        const LoadCase& lc = in.cases[work.caseIndex];
        if (lc.betaMy >= 1e-5f) by = lc.betaMy;
        if (lc.betaMz >= 1e-5f) bz = lc.betaMz;
        c.betaY = static_cast<float>(by), c.betaZ = static_cast<float>(bz);
        double ty = 0, tz = 0;
        c.ky = c.kz = 1;
        if (hasY && !hasZ)
            ty = by * std::abs(My) / p[kMplyL];
        else if (hasZ && !hasY)
            tz = bz * std::abs(Mz) / p[kMplzL];
        else if (hasY && hasZ) {
            // As lamY0 squared is npl / nkiY, the numerator equals 1 - aN / nkiY, and likewise for
            // z below. Ratios of 0.1 and 0.4 give q = 0.9 / 0.6 = 1.5; if kapZ0 is the smaller, ky
            // becomes 1 / q = 0.667 and kz stays 1.
            double q = (1 - lamY0 * lamY0 * aN / npl) / (1 - lamZ0 * lamZ0 * aN / npl);
            if (kapZ0 > kapY0)
                c.kz = static_cast<float>(q);
            else if (kapZ0 < kapY0)
                c.ky = static_cast<float>(1 / q);
            ty = by * c.ky * std::abs(My) / p[kMplyL];
            tz = bz * c.kz * std::abs(Mz) / p[kMplzL];
        }
        c.termY = static_cast<float>(ty), c.termZ = static_cast<float>(tz);
        // With a single moment the other axis carries its axial ratio alone. The last branch also
        // covers no moment at all, where the added terms are 0.
        if (hasY && !hasZ)
            c.utilY = static_cast<float>(ny + dny + ty), c.utilZ = static_cast<float>(nz);
        else if (hasZ && !hasY)
            c.utilY = static_cast<float>(ny), c.utilZ = static_cast<float>(nz + dnz + tz);
        else {
            c.utilY = static_cast<float>(ny + dny + ty + tz);
            c.utilZ = static_cast<float>(nz + dnz + ty + tz);
        }
        // Stored last, because the kinds had to be derived from the original states 2 and 4.
        if (slender != 0) c.stateY = c.stateZ = static_cast<std::int16_t>(slender);
    } else {
        c.stateY = hasY ? 5 : 3;
        c.stateZ = hasZ ? 5 : 3;
        c.kapY = c.kapZ = 1;
        c.betaY = c.betaZ = 0.9f;
        c.dny = c.dnz = 0;
        c.ny = c.nz = static_cast<float>(N / npl);
        c.nMarker = 0;
        if (hasY != hasZ) {
            const double n = c.ny;
            // As in compression, a small axial ratio beside a single moment is set aside, and the
            // moment is checked without the factor 0.9.
            if (n < 0.1) {
                if (hasY)
                    c.stateY = 1, c.stateZ = 0, c.nMarker = aN > 0.001 ? 1 : 0;
                else
                    c.stateZ = 1, c.stateY = 0, c.nMarker = aN > 0.001 ? 2 : 0;
                SumPointUtilisation(in, work, r);
                SetPointCheckStates(in, work, r);
                return 0;
            }
            if (hasY)
                c.termY = static_cast<float>(0.9 * std::abs(My) / p[kMply]);
            else
                c.termZ = static_cast<float>(0.9 * std::abs(Mz) / p[kMplz]);
        }
        SetPointCheckStates(in, work, r);
        if (hasY && hasZ) {
            c.termY = static_cast<float>(0.9 * std::abs(My) / p[kMply]);
            c.termZ = static_cast<float>(0.9 * std::abs(Mz) / p[kMplz]);
        }
        if (hasY && !hasZ)
            c.utilY = c.ny + c.termY, c.utilZ = c.nz;
        else if (hasZ && !hasY)
            c.utilY = c.ny, c.utilZ = c.nz + c.termZ;
        else
            c.utilY = c.ny + c.termY + c.termZ, c.utilZ = c.nz + c.termY + c.termZ;
    }
    c.overY = c.utilY > 1 ? 1 : 0;
    c.overZ = c.utilZ > 1 ? 1 : 0;
    return 0;
}

// Runs the resistances and then the buckling check for each point in ascending order, sharing the
// position through work.index, and stops with -1 at the first failure. Keeps the governing point
// of each axis for the case, then updates the maxima over the cases.
int CheckMemberPoints(const ColumnInput& in, CaseWork& work, ColumnResult& r, KernelError& error) {
    float govY = 0, govZ = 0;
    for (int i = 0; i < work.pointCount; ++i) {
        work.index = i;
        if (ComputeSectionResistances(in, work, r, error) != 0) return -1;
        if (CheckFlexuralBucklingAtPoint(in, work, r) != 0) return -1;
        const PointCheck& c = work.checks[i];
        const float* p = PointForces(work, i);
        // Starting from 0 with >= means that a point with zero utilisation is still recorded, and
        // that the later of two equal points governs.
        if (c.utilY >= govY) {
            govY = c.utilY;
            r.govX[0] = work.x[i];
            std::memcpy(r.govForces[0], p, sizeof r.govForces[0]);
            r.govY = c;
            // Without a y moment, utilY holds no z moment term, so the governing record for y
            // shows z as axial only. The entry in work.checks keeps its state.
            if (c.stateZ == 4 && c.stateY == 2) r.govY.stateZ = 2;
        }
        if (c.utilZ >= govZ) {
            govZ = c.utilZ;
            r.govX[1] = work.x[i];
            std::memcpy(r.govForces[1], p, sizeof r.govForces[1]);
            r.govZ = c;
            if (c.stateY == 4 && c.stateZ == 2) r.govZ.stateY = 2;
        }
    }
    if (r.govY.overY) work.flagY = 1;
    if (r.govZ.overZ) work.flagZ = 1;
    // On equal utilisation the later case takes over as the governing one.
    if (r.govY.utilY >= work.maxY) work.maxY = r.govY.utilY, r.g1 = work.caseIndex;
    if (r.govZ.utilZ >= work.maxZ) work.maxZ = r.govZ.utilZ, r.g2 = work.caseIndex;
    return 0;
}
