// Actions and internal forces: the single loads grouped into actions, the characteristic internal
// forces of each action at every member point by first-order elastic beam theory of the single
// span, and the combination of the actions of a load case into its design forces.
#include <algorithm>
#include <cmath>

#include "steel/column/kernel/kernel.h"

namespace {

// The loads of one beam problem.
struct BeamLoads {
    double a = 0, l = 0, w1 = 0, w2 = 0;  // line load over [a, a + l]
    double pa = 0, p = 0;                 // point force at pa
    double m0 = 0;                        // point moment at pa: the moment jumps by -m0
};

// Moment and shear (minus the derivative of the moment) of a span on two pins under a unit
// point force at xi, for a point x behind the force (behind) or in front of it.
double PinnedMoment(double L, double x, double xi, bool behind) {
    return behind ? xi * (L - x) / L : (L - xi) * x / L;
}
double PinnedShear(double L, double xi, bool behind) { return behind ? xi / L : -(L - xi) / L; }

// Where a point x of the member stands to a point load at xi. At a member point x is behind the
// load when x - xi > 0, and a load at the head (xi = 0) acts at the head point already. For the
// support reactions of the span (reaction) a load on an end goes into that end's support: it is
// in front of the head point and behind the foot point.
bool Behind(double L, double x, double xi, bool reaction) {
    if (reaction) return x >= L ? xi <= L : x - xi > 0;
    return x - xi > 0 || (xi <= 0 && x <= 0);
}

// Three-point Gauss integral of f over [lo, hi].
template <class F>
double Gauss(double lo, double hi, F f) {
    if (hi <= lo) return 0;
    static const double t[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    static const double w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    double m = (lo + hi) / 2, h = (hi - lo) / 2, s = 0;
    for (int k = 0; k < 3; ++k) s += w[k] * f(m + h * t[k]);
    return s * h;
}

struct Beam {
    double L;
    BeamLoads q;
    double Intensity(double xi) const { return q.w1 + (q.w2 - q.w1) * (xi - q.a) / q.l; }
    bool HasLine() const { return q.l > 1e-6 && (q.w1 != 0 || q.w2 != 0); }
    // Moment and shear of the pinned span; reaction as in Behind.
    void Pinned(double x, double& m, double& v, bool reaction = false) const {
        if (x <= 1e-6) x = 0;
        const bool behind = Behind(L, x, q.pa, reaction);
        m = q.p * PinnedMoment(L, x, q.pa, behind);
        v = q.p * PinnedShear(L, q.pa, behind);
        // A point moment at the head acts from x = 0 on.
        m += q.m0 * x / L - (x - q.pa > 0 || q.pa <= 0 ? q.m0 : 0.0);
        v += -q.m0 / L;
        if (HasLine()) {
            double e = q.a + q.l, cut = std::clamp(x, q.a, e);
            auto fm = [&](double xi) { return Intensity(xi) * PinnedMoment(L, x, xi, x - xi > 0); };
            auto fv = [&](double xi) { return Intensity(xi) * PinnedShear(L, xi, x - xi > 0); };
            m += Gauss(q.a, cut, fm) + Gauss(cut, e, fm);
            v += Gauss(q.a, cut, fv) + Gauss(cut, e, fv);
        }
    }
    // Integrals of the pinned moment times (1 - x/L) and times x/L.
    void Rotations(double& P, double& Q) const {
        auto pf = [&](double xi) {
            double b = L - xi;
            return xi * b * (L + b) / (6 * L);
        };
        auto qf = [&](double xi) {
            double b = L - xi;
            return xi * b * (L + xi) / (6 * L);
        };
        P = q.p * pf(q.pa) + q.m0 * (L / 6 - (L - q.pa) * (L - q.pa) / (2 * L));
        Q = q.p * qf(q.pa) + q.m0 * (L / 3 - (L * L - q.pa * q.pa) / (2 * L));
        if (HasLine()) {
            P += Gauss(q.a, q.a + q.l, [&](double xi) { return Intensity(xi) * pf(xi); });
            Q += Gauss(q.a, q.a + q.l, [&](double xi) { return Intensity(xi) * qf(xi); });
        }
    }
    // End moments f at x = 0 and g at x = L of support case code.
    void EndMoments(int code, double& f, double& g) const {
        double P, Q, m, v0, vL;
        Rotations(P, Q);
        Pinned(0, m, v0, true);
        Pinned(L, m, vL, true);
        f = g = 0;
        switch (code) {
            case 0:
                f = -(4 * P - 2 * Q) / L;
                g = -(4 * Q - 2 * P) / L;
                break;
            case 1:
                g = -3 * Q / L;
                break;
            case 2:
                f = -3 * P / L;
                break;
            case 4: {
                double dfg = -L * v0, sfg = -2 * (P + Q) / L;
                f = (sfg + dfg) / 2;
                g = (sfg - dfg) / 2;
                break;
            }
            case 5:
                g = L * v0;
                break;
            case 6:
                f = -L * v0;
                break;
            case 7: {
                double dfg = -L * vL, sfg = -2 * (P + Q) / L;
                f = (sfg + dfg) / 2;
                g = (sfg - dfg) / 2;
                break;
            }
            case 8:
                g = L * vL;
                break;
            case 9:
                f = -L * vL;
                break;
            default:
                break;
        }
    }
    // Adds sign x moment and sign x shear at every point to the two force slots.
    void AddTo(int code, const std::vector<float>& xs, std::vector<float>& forces, int mSlot,
               double mSign, int vSlot, double vSign) const {
        double f, g;
        EndMoments(code, f, g);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            double x = xs[i] <= 1e-6f ? 0.0 : xs[i], m, v;
            Pinned(x, m, v);
            m += f * (L - x) / L + g * x / L;
            v += (f - g) / L;
            if (mSlot >= 0) forces[i * kForces + mSlot] += static_cast<float>(mSign * m);
            if (vSlot >= 0) forces[i * kForces + vSlot] += static_cast<float>(vSign * v);
        }
    }
};

}  // namespace

int ComputeActionForces(ColumnInput& in, CaseWork& work, ColumnResult& result, KernelError& error) {
    for (int i = 0; i < in.loadCount; ++i) {
        char& c = in.loads[i].actionLetter;
        if (c == 'f' || c == 'g' || c == 'q') c = static_cast<char>(c - 'a' + 'A');
        if (c != 'F' && c != 'G' && c != 'Q') return KernelFail(error, 4, 2, i);
    }
    int k = 0;
    for (int i = 0; i < in.loadCount; ++i)
        if (i == 0 || in.loads[i].action != in.loads[i - 1].action) ++k;
    work.actions.assign(k, ActionWork{});
    for (auto& a : work.actions) {
        a.firstLoad = -1;
        a.forces.assign(static_cast<std::size_t>(work.pointCount) * kForces, 0.0f);
    }
    work.actionCount = k;
    for (int i = 0; i < in.loadCount; ++i) {
        work.index = i;
        AddLoadToActionForces(in, work, result);
    }
    if (work.pointCount > 0) work.x[0] = 0;
    for (int i = 1; i < work.pointCount; ++i)
        if (work.x[i] - work.x[i - 1] <= 1e-6f) work.x[i] = work.x[i - 1];
    work.combined.assign(static_cast<std::size_t>(work.pointCount) * kForces, 0.0f);
    work.checks.assign(work.pointCount, PointCheck{});
    return 0;
}

int AddLoadToActionForces(const ColumnInput& in, CaseWork& work, ColumnResult& /*result*/) {
    const int n = work.index;
    const SingleLoad& ld = in.loads[n];
    ActionWork* act = nullptr;
    for (auto& a : work.actions) {
        if (a.firstLoad >= 0 && in.loads[a.firstLoad].action == ld.action) {
            act = &a;
            break;
        }
    }
    if (act == nullptr) {
        for (auto& a : work.actions) {
            if (a.firstLoad < 0) {
                a.firstLoad = n;
                act = &a;
                break;
            }
        }
    }
    if (act == nullptr) return 0;
    const double L = in.length;
    const double a = ld.a <= 1e-6f ? 0.0 : ld.a;
    auto beam = [&](double w1, double w2, double p, double m0) {
        Beam b{L, {}};
        b.q.a = a, b.q.l = ld.l, b.q.w1 = w1, b.q.w2 = w2, b.q.pa = a, b.q.p = p, b.q.m0 = m0;
        return b;
    };
    // Axial: the axial force is the shear of a beam under the negated axial loads.
    static const int kAxialCase[3] = {3, 5, 9};
    beam(-ld.axialStart, -ld.axialEnd, -ld.axialForce, 0)
        .AddTo(kAxialCase[work.axialCode], work.x, act->forces, -1, 0, kN, 1.0);
    // Plane 1: Vy and Mz; plane 2: Vz and -My.
    beam(ld.line1Start, ld.line1End, ld.force1, -ld.moment1)
        .AddTo(work.code1, work.x, act->forces, kMz, 1.0, kVy, 1.0);
    beam(ld.line2Start, ld.line2End, ld.force2, ld.moment2)
        .AddTo(work.code2, work.x, act->forces, kMy, -1.0, kVz, 1.0);
    // Secondary moments from the eccentricities (cm).
    const bool atEnd = ld.a < 1e-5f || ld.a > in.length - 1e-5f;
    beam(0, 0, atEnd ? ld.force1 * ld.ecc2 / 100.0 : 0.0, -ld.moment1 * ld.ecc1 / 100.0)
        .AddTo(work.code1, work.x, act->forces, kMz2, 1.0, -1, 0);
    beam(0, 0, atEnd ? ld.force2 * ld.ecc1 / 100.0 : 0.0, ld.moment2 * ld.ecc2 / 100.0)
        .AddTo(work.code2, work.x, act->forces, kMy2, -1.0, -1, 0);
    return 0;
}

int CombineActions(const ColumnInput& in, CaseWork& work, ColumnResult& result,
                   KernelError& error) {
    const LoadCase& lc = in.cases[work.caseIndex];
    int variables = 0, accidentals = 0;
    for (int i = 0; i < work.actionCount; ++i) {
        if ((static_cast<std::uint32_t>(lc.mask) >> i & 1u) == 0 || i >= 32) continue;
        const int first = work.actions[i].firstLoad;
        if (first < 0) continue;
        const SingleLoad& ld = in.loads[first];
        float gamma = 0, psi = 0;
        switch (lc.kind) {
            case 1:
                if (ld.actionLetter == 'G')
                    gamma = ld.gamma, psi = 1;
                else if (ld.actionLetter == 'Q')
                    gamma = ld.gamma, psi = ld.psi;
                break;
            case 2:
                if (ld.actionLetter == 'Q' && ++variables > 1) return KernelFail(error, 5, 3, i);
                if (ld.actionLetter != 'F') gamma = ld.gamma, psi = 1;
                break;
            case 3:
                if (ld.actionLetter == 'F' && ++accidentals > 1) return KernelFail(error, 5, 4, i);
                gamma = 1;
                psi = ld.actionLetter == 'Q' ? ld.psi : 1.0f;
                break;
            default:
                return KernelFail(error, 5, 2, work.caseIndex);
        }
        if (i < 21) {
            result.gamma[i] = gamma;
            result.psi[i] = psi;
        }
        work.index = i;
        work.factor = gamma * psi;
        AddActionToCombination(work, in);
    }
    if (lc.kind < 1 || lc.kind > 3) return KernelFail(error, 5, 2, work.caseIndex);
    const int last = work.pointCount - 1;
    if (work.footOnly == 0) {
        static const int kSlots[4] = {kMy, kMz, kMy2, kMz2};
        for (int g = 0; g < 4; ++g) {
            const float m0 = work.combined[kSlots[g]];
            const float mL = work.combined[static_cast<std::size_t>(last) * kForces + kSlots[g]];
            float dev = 0;
            for (int i = 0; i < work.pointCount; ++i) {
                float line = m0 + (mL - m0) * work.x[i] / in.length;
                dev = std::max(
                    dev, std::abs(work.combined[static_cast<std::size_t>(i) * kForces + kSlots[g]] -
                                  line));
            }
            result.endMoments[g][0] = m0;
            result.endMoments[g][1] = mL;
            result.endMoments[g][2] = dev;
        }
    } else {
        const float* p = &work.combined[static_cast<std::size_t>(last) * kForces];
        result.foot[0] = p[kN] + (Released(in, kFootAxial) ? 0.0f : -work.endValues[0]);
        result.foot[1] = p[kVy] + (Released(in, kFootDisp1) ? 0.0f : work.endValues[1]);
        result.foot[2] = p[kVz] + (Released(in, kFootDisp2) ? 0.0f : work.endValues[2]);
        result.foot[3] = p[kMy] + (Released(in, kFoot1Rot2) ? 0.0f : work.endValues[3]);
        result.foot[4] = p[kMz] + (Released(in, kFoot1Rot1) ? 0.0f : work.endValues[4]);
    }
    return 0;
}

int AddActionToCombination(CaseWork& work, const ColumnInput& in) {
    const ActionWork& act = work.actions[work.index];
    const int from = work.footOnly ? work.pointCount - 1 : 0;
    for (int i = std::max(from, 0); i < work.pointCount; ++i)
        for (int k = 0; k < 7; ++k)
            work.combined[static_cast<std::size_t>(i) * kForces + k] +=
                work.factor * act.forces[static_cast<std::size_t>(i) * kForces + k];
    if (act.firstLoad < 0) return 0;
    const int number = in.loads[act.firstLoad].action;
    for (int l = 0; l < in.loadCount; ++l) {
        const SingleLoad& ld = in.loads[l];
        if (ld.action != number || std::abs(ld.a - in.length) > 1e-6f) continue;
        work.endValues[0] += work.factor * ld.axialForce;
        work.endValues[1] += work.factor * ld.force1;
        work.endValues[2] += work.factor * ld.force2;
        work.endValues[3] += work.factor * ld.moment2;
        work.endValues[4] += work.factor * ld.moment1;
    }
    return 0;
}
