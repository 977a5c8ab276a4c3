// Member values of flexural-torsional buckling about the weak axis: the effective-length factor of
// lateral-torsional buckling (with the warping restraint of a base plate), the parameter c, the
// slenderness, the reduction factor and the design critical force.
#include <cmath>

#include "steel/column/kernel/kernel.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// An unlisted letter gives 0; BucklingReductionFactor then returns 1 up to a relative slenderness
// of 1 and 1 / l² above it.
float CurveImperfection(char curve) {
    switch (curve) {
        case 'a':
            return 0.21f;
        case 'b':
            return 0.34f;
        case 'c':
            return 0.49f;
        case 'd':
            return 0.76f;
        default:
            return 0.0f;
    }
}

// Up to 0.2 there is no reduction, and above 3.0 a shorter formula replaces the root. In between,
// lambdaRel 1 with alpha 0.34 gives k = 1.136 and a factor of 1 / (1.136 + 0.539) = 0.597.
float BucklingReductionFactor(float lambdaRel, float alpha) {
    double l = lambdaRel, a = alpha;
    if (l <= 0.2) return 1.0f;
    if (l > 3.0) return static_cast<float>(1.0 / (l * (l + a)));
    double k = ((l - 0.2) * a + l * l + 1.0) / 2.0;
    return static_cast<float>(1.0 / (k + std::sqrt(k * k - l * l)));
}

// Extrapolates when x lies outside x1 to x2; the two must differ, as their difference is the
// divisor.
float LinearInterpolate(float x1, float x2, float y1, float y2, float x) {
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

int ComputeBucklingParameters(const ColumnInput& in, CaseWork& work, ColumnResult& r,
                              KernelError& error) {
    auto bit = [&](int b) { return Released(in, b) ? 1 : 0; };
    auto d = [&](int off) { return SectionDouble(r.section, off); };
    double beta = in.betaLT;
    if (beta < 0) return KernelFail(error, 1, 4, 0);
    if (beta == 0) {
        beta =
            EffectiveLengthFactor(bit(kHeadTwist), bit(kFootTwist), bit(kHeadWarp), bit(kFootWarp));
        if (beta == 0) return KernelFail(error, 1, 3, 0);
    }
    const double iw = d(176), it = d(168);
    const double sLT = r.segLT;
    int torsion = RestraintCode(bit(kHeadTwist), bit(kFootTwist), bit(kHeadWarp), bit(kFootWarp));
    // A base plate partly restrains warping at the foot, and the result replaces even an entered
    // betaLT. In design mode plateThickness is 0 and plateMaxT, raised by DesignBasePlate, is
    // used, so CheckColumnBase has to run first.
    if (work.baseMode != 2 && iw > 1e-12 && (torsion < 5 || torsion == 6)) {
        double tp = in.plateThickness > 0 ? in.plateThickness : r.plateMaxT;
        double rho = tp * tp * tp * sLT * in.g * (d(504) - d(496)) * (d(488) - d(480)) /
                     (in.e * iw * 3 * kPi);
        if (rho > 0) {
            // u runs from 0 for a very thin plate (beta = v, foot free to warp) towards 100 for a
            // very thick one (beta = w, warping held). With rho = 1 theta is 2/3, and beta lies
            // two thirds of the way from v to w.
            double theta = 2 / kPi * std::acos((std::sqrt(8 * rho * rho + 1) - 1) / (4 * rho));
            double u = 200 * (1 - theta);
            double v = EffectiveLengthFactor(bit(kHeadTwist), 0, bit(kHeadWarp), 1);
            double w = EffectiveLengthFactor(bit(kHeadTwist), 0, bit(kHeadWarp), 0);
            beta = v + (w - v) * u / 100;
        }
    }
    r.betaLT = static_cast<float>(beta);
    // The weak axis.
    const bool sw = r.swapped != 0;
    double sk = (sw ? r.seg1 : r.seg2) * r.betaWeak;
    double i = sw ? d(256) : d(264);
    double I = sw ? d(128) : d(136);
    double e = sw ? d(32) : d(40);
    char curve = sw ? r.curveY : r.curveZ;
    double ip = d(288), im = d(296);
    double c = std::sqrt((sk * sk * iw / ((sLT * beta) * (sLT * beta)) + 0.039 * sk * sk * it) / I);
    double lam;
    if (std::abs(e) >= 1e-5) {
        double bz = r.betaWeak;
        double q = (im * im + c * c);
        double root =
            1 - 4 * c * c * (ip * ip + 0.093 * ((bz / beta) * (bz / beta) - 1) * e * e) / (q * q);
        // root is held at 0 or above, since a negative value would make lam NaN.
        lam = sk / i * std::sqrt(q / (2 * c * c) * (1 + std::sqrt(std::max(root, 0.0))));
    } else {
        // Without an offset e the larger slenderness governs: sk / i when c exceeds ip, otherwise
        // the torsional value, larger by ip / c.
        lam = c > ip ? sk / i : sk * ip / (c * i);
    }
    r.c = static_cast<float>(c);
    r.lambda = static_cast<float>(lam);
    r.lambdaRel = static_cast<float>(lam / (kPi * std::sqrt(in.e / r.fy)));
    r.kappa = BucklingReductionFactor(r.lambdaRel, CurveImperfection(curve));
    r.nki = static_cast<float>(kPi * kPi * in.e * d(80) / (1.1 * lam * lam));
    r.const15 = 1.5f;
    // The load position depends on the loads of a case and their directions: it is found per
    // load case (CaseLoadPosition); the member keeps that of the governing case.
    r.zp = 0;
    return 0;
}
