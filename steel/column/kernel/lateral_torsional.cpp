// Lateral-torsional buckling of a load case: the member cut at its intermediate restraints into
// segments, the moment distribution of each marked point's segment, and the check with axial
// force and biaxial bending; the governing point and case; the case's result blocks.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "steel/column/kernel/kernel.h"

namespace {
constexpr int kRow = 8;
const float* Forces(const CaseWork& w, int i) {
    return &w.combined[static_cast<std::size_t>(i) * kForces];
}
int Rows(const ColumnResult& r) { return std::max(r.count1, r.count2) + 2; }

// The critical moment of a monosymmetric I-section of plates. The flanges' second moments about
// the web's axis, I1 of the flange at the smaller coordinate (the first plate pair b1, t1), I2 of
// the other, give the monosymmetry term
//   beta = 0.9 hs (2 Ic / (I1 + I2) - 1) (1 - (Iweak / Istrong)^2),
// Ic that of the compressed flange, hs the distance of the flanges' centres, Iweak and Istrong
// the second moments about the weak and the strong axis; it adds to the load position zp:
//   Mki,d = zeta Nki,d (sqrt(c^2 + 0.25 (zp + beta)^2) + 0.5 (zp + beta)),
// with Nki,d = pi^2 E Iweak / (1.1 sk^2) of flexural buckling about the weak axis. A stored moment
// of the strong axis compresses the first flange when it is negative about y (positive about z
// with the axes swapped), as the listing's moments of opposite sign say. Which flange is
// compressed follows from the moments along the point's segment; a segment whose moment changes
// sign, or holds none, takes the smaller of the two moments. Also gives the beta and Nki,d of
// the moment taken. False without the plates' values.
bool MonosymmetricMki(const ColumnInput& in, const CaseWork& work, const ColumnResult& r,
                      double zeta, double zp, float& mki, float& betaOut, float& nkiOut) {
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    const double b1 = d(432), b2 = d(440), t1 = d(448), t2 = d(456), hw = d(464);
    if (!(b1 > 0 && b2 > 0 && t1 > 0 && t2 > 0 && hw > 0)) return false;
    const bool sw = r.swapped != 0;
    const double iWeak = sw ? d(128) : d(136), iStrong = sw ? d(136) : d(128);
    const double sk = (sw ? r.seg1 : r.seg2) * r.betaWeak;
    if (!(iWeak > 0 && iStrong > 0 && sk > 0)) return false;
    const double i1 = t1 * b1 * b1 * b1 / 12, i2 = t2 * b2 * b2 * b2 / 12;
    const double hs = hw + t1 / 2 + t2 / 2;
    const double shape = 1 - (iWeak / iStrong) * (iWeak / iStrong);
    const double nki = 9.869605 * in.e * iWeak / (1.1 * sk * sk);
    const double cc = r.c;
    auto betaOf = [&](double ic) { return 0.9 * hs * (2 * ic / (i1 + i2) - 1) * shape; };
    auto moment = [&](double ic) {
        const double e = zp + betaOf(ic);
        return zeta * nki * (std::sqrt(cc * cc + 0.25 * e * e) + 0.5 * e);
    };
    // The strong-axis moment along the segment, signed so that above 0 compresses flange 1.
    const int g = sw ? 1 : 0;
    const double sign = sw ? 1.0 : -1.0;
    const double a = sign * work.segment.hi[g], b = sign * work.segment.lo[g];
    const bool first = std::max(a, b) > 0, second = std::min(a, b) < 0;
    const double m1 = moment(i1), m2 = moment(i2);
    const bool takeFirst = first != second ? first : m1 <= m2;
    mki = static_cast<float>(takeFirst ? m1 : m2);
    betaOut = static_cast<float>(betaOf(takeFirst ? i1 : i2));
    nkiOut = static_cast<float>(nki);
    return true;
}

// The load position zp of a load case for its critical moment. Every transverse load of the
// strong axis's plane (plane 2; plane 1 with the axes swapped) in an action that the case takes
// stands at the face its letter names ("O" the face at the smaller coordinate, "U" the other;
// any other letter the shear centre). A load that points from its face towards the shear centre
// destabilises: its zp is minus the face's distance from the shear centre; one that points away
// stabilises: plus the distance. A positive force points towards the larger coordinate (it gives
// a negative stored My in plane 2, a positive Mz in plane 1, and compresses the face it stands
// on when it points inwards on a member pinned at both ends). Of several loads the case takes
// the smallest zp, the most destabilising; 0 without a transverse load.
float CaseLoadPosition(const ColumnInput& in, const CaseWork& work, const ColumnResult& r) {
    const bool sw = r.swapped != 0;
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    const double centre = sw ? d(16) : d(24);
    const double low = (sw ? d(480) : d(496)) - centre, high = (sw ? d(488) : d(504)) - centre;
    const LoadCase& lc = in.cases[work.caseIndex];
    bool any = false;
    double zp = 0;
    for (int k = 0; k < work.actionCount && k < 21; ++k) {
        if (((static_cast<std::uint32_t>(lc.mask) >> k) & 1u) == 0 ||
            work.actions[k].firstLoad < 0 || r.gamma[k] * r.psi[k] <= 0)
            continue;
        const int num = in.loads[work.actions[k].firstLoad].action;
        for (int l = 0; l < in.loadCount; ++l) {
            const SingleLoad& ld = in.loads[l];
            if (ld.action != num) continue;
            double total = sw ? ld.force1 : ld.force2;
            if (ld.l > 1e-6f)
                total +=
                    0.5 * (sw ? ld.line1Start + ld.line1End : ld.line2Start + ld.line2End) * ld.l;
            if (total == 0) continue;
            const double face = ld.positionLetter == 'O'   ? low
                                : ld.positionLetter == 'U' ? high
                                                           : 0.0;
            const double at = total > 0 ? face : -face;
            zp = any ? std::min(zp, at) : at;
            any = true;
        }
    }
    return static_cast<float>(zp);
}
}  // namespace

void LocateSegmentMoments(CaseWork& work, ColumnResult& r, const std::vector<float>& t) {
    const float x = work.x[work.index];
    const int rows = Rows(r);
    for (int plane = 0; plane < 2; ++plane) {
        const int n = plane == 0 ? r.count1 : r.count2;
        const int pcol = plane == 0 ? 0 : 1, xcol = plane == 0 ? 2 : 3;
        const int mcol = plane == 0 ? 5 : 4, scol = plane == 0 ? 7 : 6;
        const int mslot = plane == 0 ? kMz : kMy, sslot = plane == 0 ? kMz2 : kMy2;
        auto row = [&](int k) { return k <= n ? k : rows - 1; };
        int best = -1;
        float bestDiff = 0;
        for (int k = 0; k <= n; ++k) {
            const float* a = &t[row(k) * kRow];
            const float* b = &t[row(k + 1) * kRow];
            if (a[xcol] - 1e-5f < x && b[xcol] + 1e-5f > x) {
                float diff = std::abs(b[mcol] - a[mcol]);
                if (best < 0 || diff < bestDiff) best = k, bestDiff = diff;
            }
        }
        if (best < 0) best = 0;
        (plane == 0 ? work.segment.seg1 : work.segment.seg2) = best;
        const float* a = &t[row(best) * kRow];
        const float* b = &t[row(best + 1) * kRow];
        const int gm = plane == 0 ? 1 : 0, gs = plane == 0 ? 3 : 2;
        const int from = static_cast<int>(a[pcol]);
        const int to =
            row(best + 1) == rows - 1 ? work.pointCount - 3 : static_cast<int>(b[pcol]) - 2;
        for (int q = 0; q < 2; ++q) {
            const int g = q == 0 ? gm : gs, col = q == 0 ? mcol : scol,
                      slot = q == 0 ? mslot : sslot;
            const float m0 = a[col], m1 = b[col], x0 = a[xcol], x1 = b[xcol];
            float mq = 0, hi = std::max(m0, m1), lo = std::min(m0, m1);
            for (int i = from; i <= to && i < work.pointCount; ++i) {
                if (i < 0) continue;
                float m = Forces(work, i)[slot];
                float line = x1 > x0 ? m0 + (m1 - m0) * (work.x[i] - x0) / (x1 - x0) : m0;
                mq = std::max(mq, std::abs(m - line));
                hi = std::max(hi, m), lo = std::min(lo, m);
            }
            float range = 0;
            if (lo >= 0 && hi > 0)
                range = hi;
            else if (hi <= 0 && lo < 0)
                range = std::abs(lo);
            else if (lo < 0 && hi > 0)
                range = hi - lo;
            work.segment.range[g] = range;
            work.segment.start[g] = m0;
            work.segment.end[g] = m1;
            work.segment.mq[g] = mq;
            work.segment.hi[g] = hi;
            work.segment.lo[g] = lo;
        }
    }
}

void CheckLateralTorsionalBuckling(const ColumnInput& in, CaseWork& work, ColumnResult& r,
                                   const std::vector<float>& /*table*/) {
    LtValues& lt = work.lt;
    lt = LtValues{};
    const PointCheck& c = work.checks[work.index];
    const float* p = Forces(work, work.index);
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    const double N = p[kN], npl = p[kNpl];
    double nki = r.nki, kapZ = r.kappa, lamZ = r.lambdaRel;
    if (in.typeCode == 4 || in.typeCode == 14 || in.typeCode == 24) {
        double sk = r.seg2 * r.betaWeak;
        nki = (9.869605 * in.e * d(176) / (sk * sk) + in.g * d(168)) /
              (d(288) * d(288) + d(32) * d(32) + d(40) * d(40)) / 1.1;
        lamZ = std::sqrt(npl / nki);
        kapZ = BucklingReductionFactor(static_cast<float>(lamZ), CurveImperfection(r.curveZ));
    }
    const bool amp = c.ampY > 1e-6f && c.ampZ > 1e-6f;
    const SegmentMoments& s = work.segment;
    const LoadCase& lc = in.cases[work.caseIndex];
    double kc[2], zeta[2], bM[2], psiOf[2], mPoint[2];
    for (int plane = 0; plane < 2; ++plane) {  // 0 plane 2 (My), 1 plane 1 (Mz)
        const int g = plane == 0 ? 0 : 1, gs = plane == 0 ? 2 : 3;
        const double a = plane == 0 ? c.ampY : c.ampZ;
        auto mix = [&](double m, double sec) { return amp ? m + (a - 1) * sec : m; };
        double m0 = mix(s.start[g], s.start[gs]), m1 = mix(s.end[g], s.end[gs]);
        double range = mix(s.range[g], s.range[gs]), mq = mix(s.mq[g], s.mq[gs]);
        mPoint[plane] = mix(p[plane == 0 ? kMy : kMz], p[plane == 0 ? kMy2 : kMz2]);
        // Loads of the case in the segment.
        const int seg = plane == 0 ? s.seg2 : s.seg1;
        const int n = plane == 0 ? r.count2 : r.count1;
        const float segLen = plane == 0 ? r.seg2 : r.seg1;
        const double xs = seg * segLen, xe = seg + 1 > n ? in.length : (seg + 1) * segLen;
        const double x = work.x[work.index];
        bool point = false, line = false;
        for (int k = 0; k < work.actionCount; ++k) {
            if (((static_cast<std::uint32_t>(lc.mask) >> k) & 1u) == 0 ||
                work.actions[k].firstLoad < 0)
                continue;
            const int num = in.loads[work.actions[k].firstLoad].action;
            for (int l = 0; l < in.loadCount; ++l) {
                const SingleLoad& ld = in.loads[l];
                if (ld.action != num) continue;
                const float pf = plane == 0 ? ld.force2 : ld.force1;
                const bool lineLoad = plane == 0 ? (ld.line2Start != 0 || ld.line2End != 0)
                                                 : (ld.line1Start != 0 || ld.line1End != 0);
                if (ld.l <= 1e-5f && pf != 0 && ld.a > xs + 1e-5 && ld.a < xe - 1e-5) point = true;
                if (ld.l > 1e-5f && ld.a - 1e-5 < x && x < ld.a + ld.l + 1e-5 && lineLoad)
                    line = true;
            }
        }
        if (!point && !line) mq = 0;
        double M1 = std::abs(m0) >= std::abs(m1) ? m0 : m1,
               M2 = std::abs(m0) >= std::abs(m1) ? m1 : m0;
        double lim = 1e-5 * std::max({std::abs(M1), std::abs(M2), std::abs(mq), std::abs(range)});
        if (std::abs(M1) < lim) M1 = 0;
        if (std::abs(M2) < lim) M2 = 0;
        if (std::abs(mq) < lim) mq = 0;
        const double psi = M1 == 0 ? 1.0 : M2 / M1;
        // The factor kn takes psi = 0 when both end moments are 0.
        psiOf[plane] = M1 == 0 ? 0.0 : psi;
        kc[plane] = 1 / (1.33 - 0.33 * psi);
        zeta[plane] = 1.77 - 0.77 * psi;
        if (point && (kc[plane] < 0.86 || M1 == 0)) kc[plane] = 0.86, zeta[plane] = 1.35;
        if (line && (kc[plane] < 0.94 || M1 == 0)) kc[plane] = 0.94, zeta[plane] = 1.12;
        if (lc.zeta >= 1e-5f) kc[plane] = 1 / std::sqrt(lc.zeta);
        bM[plane] = 0;
        if (mq > 0 || M1 != 0) {
            double bpsi = M1 == 0 ? 0.0 : 1.8 - 0.7 * psi;
            double bq = point ? 1.4 : (line ? 1.3 : 0.0);
            bM[plane] = range != 0 ? bpsi + (bq - bpsi) * mq / range : bpsi;
        }
        const float given = plane == 0 ? lc.betaMLTy : lc.betaMLTz;
        if (given >= 1e-5f) bM[plane] = given;
    }
    lt.kcY = static_cast<float>(kc[0]);
    lt.kcZ = static_cast<float>(kc[1]);
    lt.betaMy = static_cast<float>(bM[0]);
    lt.betaMz = static_cast<float>(bM[1]);
    const bool sw = r.swapped != 0;
    const int sp = sw ? 1 : 0, wp = sw ? 0 : 1;  // planes of the strong and weak axis
    const int kindS = sw ? c.kindZ : c.kindY, kindW = sw ? c.kindY : c.kindZ;
    if (c.kindY == 1 || c.kindY == 3 || c.kindZ == 1 || c.kindZ == 3) {
        double z = zeta[sp];
        if (lc.zeta >= 1e-5f) z = lc.zeta;
        lt.zeta = static_cast<float>(z);
        const double zp = work.loadPosition, cc = r.c;
        const int kind = SectionKind(r.section);
        lt.zp = work.loadPosition;
        const bool mono = (kind == 21 || kind == 41) &&
                          MonosymmetricMki(in, work, r, z, zp, lt.mki, lt.betaY, lt.mkiForce);
        if (!mono) {
            lt.mki =
                static_cast<float>(z * r.nki * (std::sqrt(0.25 * zp * zp + cc * cc) + 0.5 * zp));
            lt.betaY = 0;
            lt.mkiForce = r.nki;
        }
        const double mpl = sw ? p[kMplz] : p[kMply];
        const double lamM = std::sqrt(mpl / lt.mki);
        lt.lamM = static_cast<float>(lamM);
        if (lamM > 0.4) {
            const double psi = psiOf[sp];
            lt.kn = static_cast<float>(psi <= 0.5    ? 1.0
                                       : psi >= 0.75 ? 0.8
                                                     : 1.0 - 0.2 * (psi - 0.5) / 0.25);
            lt.expBase = SectionKind(r.section) > 19 ? 2.0f : 2.5f;
            lt.exponent = lt.expBase * lt.kn;
            lt.kapM = static_cast<float>(
                std::pow(1 / (std::pow(lamM, 2 * lt.exponent) + 1), 1 / lt.exponent));
        } else {
            lt.kapM = 1;
        }
        double axial = -N / (kapZ * npl), ks = 1;
        (sw ? lt.az : lt.ay) = 0;
        // A point reduced to the moment check by its axial ratio about y keeps the axial term
        // when the ratio of this check, with kappa z, is not small.
        const bool axialCounts = kindS == 1 && axial >= 0.1;
        if ((kindS != 0 && kindS != 1) || axialCounts) {
            double a = std::min(0.15 * lamZ * bM[sp] - 0.15, 0.9);
            ks = std::min(1 + N * a / (kapZ * npl), 1.0);
            (sw ? lt.az : lt.ay) = static_cast<float>(a);
        } else {
            axial = 0;
        }
        lt.axialTerm = static_cast<float>(axial);
        const double termS = std::abs(mPoint[sp]) * ks / (mpl * lt.kapM);
        double termW = 0, kw = 1;
        if (kindW == 1 || kindW == 3) {
            const double alpha = sw ? r.alphaY : r.alphaZ;
            double a = std::min((2 * bM[wp] - 4) * lamZ + (alpha - 1), 0.8);
            kw = std::min(1 + N * a / (kapZ * npl), 1.5);
            termW = std::abs(mPoint[wp]) * kw / (sw ? p[kMply] : p[kMplz]);
            (sw ? lt.ay : lt.az) = static_cast<float>(a);
        }
        lt.ky = static_cast<float>(sw ? kw : ks);
        lt.kz = static_cast<float>(sw ? ks : kw);
        lt.myTerm = static_cast<float>(sw ? termW : termS);
        lt.mzTerm = static_cast<float>(sw ? termS : termW);
    }
    lt.util = lt.axialTerm + lt.myTerm + lt.mzTerm;
    lt.over = lt.util > 1 ? 1 : 0;
}

int CheckCaseStability(const std::string& name, const ColumnInput& in, CaseWork& work,
                       ColumnResult& r, KernelError& error) {
    const int rows = Rows(r);
    std::vector<float> t(static_cast<std::size_t>(rows) * kRow, 0.0f);
    const float L = in.length;
    for (int plane = 0; plane < 2; ++plane) {
        const int n = plane == 0 ? r.count1 : r.count2;
        const int pcol = plane, xcol = 2 + plane, mcol = plane == 0 ? 5 : 4,
                  scol = plane == 0 ? 7 : 6;
        const int mslot = plane == 0 ? kMz : kMy, sslot = plane == 0 ? kMz2 : kMy2;
        const int g = plane == 0 ? 1 : 0, gs = plane == 0 ? 3 : 2;
        t[pcol] = 1;
        t[xcol] = 0;
        t[mcol] = r.endMoments[g][0];
        t[scol] = r.endMoments[gs][0];
        float* e = &t[(rows - 1) * kRow];
        e[pcol] = static_cast<float>(work.pointCount - 1);
        e[xcol] = L;
        e[mcol] = r.endMoments[g][1];
        e[scol] = r.endMoments[gs][1];
        for (int k = 1; k <= n; ++k) {
            float xr = L * k / (n + 1);
            int i = 0;
            while (i < work.pointCount && work.x[i] <= xr) ++i;
            i = std::clamp(i, 1, work.pointCount - 1);
            float* row = &t[k * kRow];
            row[pcol] = static_cast<float>(i);
            row[xcol] = xr;
            const float xa = work.x[i - 1], xb = work.x[i];
            auto interp = [&](int slot) {
                float a = Forces(work, i - 1)[slot], b = Forces(work, i)[slot];
                return xb > xa ? LinearInterpolate(xa, xb, a, b, xr) : a;
            };
            row[mcol] = interp(mslot);
            row[scol] = interp(sslot);
        }
    }
    work.loadPosition = CaseLoadPosition(in, work, r);
    float gov = 0;
    bool any = false;
    for (int i = 0; i < work.pointCount; ++i) {
        if (work.checks[i].ltMarker != 1) continue;
        work.index = i;
        LocateSegmentMoments(work, r, t);
        CheckLateralTorsionalBuckling(in, work, r, t);
        if (work.lt.util >= gov) {
            gov = work.lt.util;
            any = true;
            r.govX[2] = work.x[i];
            std::memcpy(r.govForces[2], Forces(work, i), sizeof r.govForces[2]);
            r.lt = work.lt;
            r.ltPoint = work.checks[i];
            for (int g = 0; g < 2; ++g) {
                r.endMoments[g][3] = work.segment.range[g];
                r.endMoments[g][4] = work.segment.start[g];
                r.endMoments[g][5] = work.segment.end[g];
                r.endMoments[g][6] = work.segment.mq[g];
            }
        }
    }
    if (gov > 1) work.flagLT = 1;
    if (gov >= work.maxLT) work.maxLT = gov, r.gl = work.caseIndex, r.zp = work.loadPosition;
    if (!any) r.ltPoint = r.swapped ? r.govY : r.govZ;
    if (any && r.ltPoint.ampY > 1e-6f && r.ltPoint.ampZ > 1e-6f) {
        for (int plane = 0; plane < 2; ++plane) {
            const int g = plane == 0 ? 0 : 1, gs = plane == 0 ? 2 : 3;
            const double a = plane == 0 ? r.ltPoint.ampY : r.ltPoint.ampZ;
            for (int k = 0; k < 3; ++k)
                r.endMoments[gs][k] =
                    static_cast<float>(r.endMoments[g][k] + (a - 1) * r.endMoments[gs][k]);
            for (int k = 3; k < 7; ++k)
                r.endMoments[gs][k] =
                    static_cast<float>(r.endMoments[g][k] + (a - 1) * r.endMoments[gs][k]);
            const int slot = plane == 0 ? kMy : kMz, sslot = plane == 0 ? kMy2 : kMz2;
            r.govForces[2][sslot] =
                static_cast<float>(r.govForces[2][slot] + (a - 1) * r.govForces[2][sslot]);
        }
    } else {
        for (int gs = 2; gs < 4; ++gs)
            for (int k = 3; k < 7; ++k) r.endMoments[gs][k] = 0;
    }
    return WriteResultFile(name, in, work, r, error, 3);
}
