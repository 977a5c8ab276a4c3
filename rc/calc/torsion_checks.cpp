// The torsion checks of one cut: by DIN 1045 the torsion shear stress from the section modulus
// of the shape, the interaction with shear and the stirrups and longitudinal bars from the core
// of Bredt's formula; by the Eurocode the effective wall, the core, the resistance TRD1, the
// interaction with shear and the reinforcement for the strut angle.
#include "rc/calc/torsion_checks.h"

#include <algorithm>
#include <cmath>

#include "rc/calc/comm1.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/section_values.h"
#include "rc/calc/shear_values.h"

namespace {

constexpr float kPiDin = 3.1415925f;
constexpr float kPiEc = 3.1415927f;

Rsbc14& S() { return rsbc14; }
int Cut() { return std::clamp(rsbc14.ISEC, 1, kShearCuts) - 1; }
bool Failed() { return rsbc14.IQF != 0; }
void Degenerate() { Rsbqer(kErrShearDegenerate, 0); }

// Nearest thousandth.
float Thousandths(float v) { return std::round(1000.0f * v) / 1000.0f; }

// Area and perimeter of a closed list of m corners (point m repeats point 1).
void AreaPerimeter(int m, const float* y, const float* z, float& area, float& perimeter) {
    Rsqap(m + 1, y, z, area);
    double u = 0.0;
    for (int i = 0; i < m; ++i) u += std::hypot(double(y[i + 1]) - y[i], double(z[i + 1]) - z[i]);
    perimeter = float(u);
}

// A rectangle's core of width w and height h.
void RectangleCore(float w, float h) {
    S().AK = w * h;
    S().UK = 2.0f * (w + h);
}

}  // namespace

bool Rsqtor(float a, float b, float& IT, float& WT) {
    IT = WT = 0.0f;
    // 1. Side ratio.
    const float h = std::max(a, b), w = std::min(a, b);
    if (!(w > 0.0f)) return false;
    const float n = h / w;
    // 2. alpha.
    const float alpha = Thousandths((1.0f - 0.63f / n + 0.052f / std::pow(n, 5.0f)) / 3.0f);
    // 3. beta from the table, interpolated; the last value beyond the table.
    static const float kN[9] = {1.0f, 1.25f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 10.0f, 10000.0f};
    static const float kBeta[9] = {0.208f, 0.221f, 0.231f, 0.246f, 0.267f,
                                   0.282f, 0.299f, 0.313f, 0.333f};
    float beta = kBeta[8];
    for (int i = 0; i < 8; ++i)
        if (kN[i] <= n && n < kN[i + 1]) {
            beta = Thousandths(kBeta[i] +
                               (kBeta[i + 1] - kBeta[i]) * (n - kN[i]) / (kN[i + 1] - kN[i]));
            break;
        }
    // 4. Constants.
    IT = alpha * w * w * w * h;
    WT = beta * w * w * h;
    return true;
}

void Rszaku(int n, const float* Y, const float* Z, int& m, float* Yo, float* Zo) {
    auto same = [](float y1, float z1, float y2, float z2) {
        return std::fabs(y1 - y2) <= 1e-11f && std::fabs(z1 - z2) <= 1e-11f;
    };
    m = 0;
    int i = 0;
    while (i < n) {
        bool back = false;
        for (int j = 0; j < m && !back; ++j) back = same(Y[i], Z[i], Yo[j], Zo[j]);
        if (back) {
            // A bridge back to the contour: the hole behind it runs from the next point to the
            // recurrence of that point.
            const int h = i + 1;
            int end = -1;
            for (int j = h + 1; j < n && end < 0; ++j)
                if (same(Y[h], Z[h], Y[j], Z[j])) end = j;
            if (end < 0) break;
            i = end + 1;
            continue;
        }
        Yo[m] = Y[i];
        Zo[m] = Z[i];
        ++m;
        ++i;
    }
    if (m > 0) {
        Yo[m] = Yo[0];
        Zo[m] = Zo[0];
    }
}

void Rsqact(int n, const float* Y, const float* Z, float s, float& area, float& perimeter) {
    area = perimeter = 0.0f;
    auto same = [](float y1, float z1, float y2, float z2) {
        return std::fabs(y1 - y2) <= 1e-9f && std::fabs(z1 - z2) <= 1e-9f;
    };
    // 1. Repeated points dropped, the polygon closed.
    float y[kPolMax + 1], z[kPolMax + 1];
    int m = 0;
    for (int i = 0; i < n && m < kPolMax; ++i) {
        if (i + 1 < n && same(Y[i], Z[i], Y[i + 1], Z[i + 1])) continue;
        y[m] = Y[i];
        z[m] = Z[i];
        ++m;
    }
    if (m > 1 && same(y[m - 1], z[m - 1], y[0], z[0])) --m;
    if (m < 3) return;
    // 2. Every corner moved along its bisector.
    float yo[kPolMax + 1], zo[kPolMax + 1];
    for (int i = 0; i < m; ++i) {
        const int next = (i + 1) % m, prev = (i + m - 1) % m;
        const float a1 = std::atan2(z[next] - z[i], y[next] - y[i]);
        const float a2 = std::atan2(z[prev] - z[i], y[prev] - y[i]);
        const float sh = std::sin((a2 - a1) / 2.0f);
        const float r = std::fabs(sh) <= 1e-9f ? s : s / sh;
        const float mean = (a1 + a2) / 2.0f;
        yo[i] = y[i] + r * std::cos(mean);
        zo[i] = z[i] + r * std::sin(mean);
    }
    yo[m] = yo[0];
    zo[m] = zo[0];
    // 3. Area and perimeter of the moved polygon.
    AreaPerimeter(m, yo, zo, area, perimeter);
}

void Rsqkto(const float* p, float& WT, float* y5, float* z5) {
    // 1. The web line and the web wall measured horizontally.
    const float yA = p[0] + p[8], zA = p[1] + p[5];
    const float yB = (p[2] - p[3]) / 2.0f + p[0] + p[9], zB = p[1] + p[4] - p[6];
    const float c = p[8] - (p[2] - p[3]) / 2.0f - p[9], d = p[4] - p[6] - p[5];
    const float g = std::fabs(d) <= 1e-9f ? p[7] : p[7] * std::sqrt(c * c + d * d) / std::fabs(d);
    auto webY = [&](float zz) { return zB != zA ? yA + (zz - zA) * (yB - yA) / (zB - zA) : yA; };
    const float mid = p[0] + p[2] / 2.0f;
    // 2. The centre line: half the web wall inside the web line, mirrored about the middle.
    const float zl = p[1] + p[5] / 2.0f, zu = p[1] + p[4] - p[6] / 2.0f;
    const float yl = webY(zl) + g / 2.0f, yu = webY(zu) + g / 2.0f;
    const float yc[5] = {yl, 2.0f * mid - yl, 2.0f * mid - yu, yu, yl};
    const float zc[5] = {zl, zl, zu, zu, zl};
    // 3. W_T of the thinnest wall.
    float Am = 0.0f;
    Rsqap(5, yc, zc, Am);
    const float t = std::min({p[5], p[6], g});
    WT = 2.0f * Am * t;
    // 4. The web lines at the bottom and the top.
    const float y0 = webY(p[1]), y1 = webY(p[1] + p[4]);
    const float ys[5] = {y0, 2.0f * mid - y0, 2.0f * mid - y1, y1, y0};
    const float zs[5] = {p[1], p[1], p[1] + p[4], p[1] + p[4], p[1]};
    for (int i = 0; i < 5; ++i) {
        y5[i] = ys[i];
        z5[i] = zs[i];
    }
}

void Rsbq10() {
    Rsbc14& s = S();
    const int k = Cut();
    const float* Y = s.YQ;
    const float* Z = s.ZQ;
    const int corners = s.NPQ - 1;
    // 1. Outline: the diameter of a circle, else the outer contour with its area and perimeter.
    float yk[kPolMax + 1], zk[kPolMax + 1];
    int m = 0;
    float A = 0.0f, u = 0.0f, D = 0.0f;
    if (s.IQART == 6 || s.IQART == 7) {
        D = 2.0f * s.RAQ;
    } else {
        Rszaku(corners, Y, Z, m, yk, zk);
        AreaPerimeter(m, yk, zk, A, u);
    }
    // Corners that the rectangle decompositions of T and I shapes read.
    if ((s.IQART == 3 && corners < 8) || (s.IQART == 4 && corners < 12)) return Degenerate();
    auto dy = [&](int i, int j) { return std::fabs(Y[i - 1] - Y[j - 1]); };
    auto dz = [&](int i, int j) { return std::fabs(Z[i - 1] - Z[j - 1]); };
    // 2. Torsion section modulus.
    float WT = 0.0f;
    switch (s.IQART) {
        case 2: {
            float it = 0.0f;
            if (!Rsqtor(s.HMAX[k], s.BMAX[k], it, WT)) return Degenerate();
            break;
        }
        case 3:
        case 4: {
            const int parts = s.IQART == 3 ? 2 : 3;
            const float sides[3][2] = {
                {dy(2, 1), dz(1, 3)},
                {s.IQART == 3 ? dy(5, 6) : dy(8, 7), s.IQART == 3 ? dz(4, 5) : dz(6, 7)},
                {dy(10, 5), dz(5, 4)}};
            float it[3] = {}, wt[3] = {}, sum = 0.0f;
            for (int i = 0; i < parts; ++i) {
                if (!Rsqtor(sides[i][0], sides[i][1], it[i], wt[i]) || !(it[i] > 0.0f))
                    return Degenerate();
                sum += it[i];
            }
            WT = wt[0] * sum / it[0];
            for (int i = 1; i < parts; ++i) WT = std::min(WT, wt[i] * sum / it[i]);
            break;
        }
        case 6:
            WT = kPiDin * D * D * D / 16.0f;
            break;
        case 7: {
            if (!(D > 0.0f)) return Degenerate();
            const float d = 2.0f * s.RIQ;
            WT = (D * D * D * D - d * d * d * d) / D * kPiDin / 16.0f;
            break;
        }
        case 8: {
            float y5[5], z5[5];
            Rsqkto(s.QSPAR, WT, y5, z5);
            m = 4;
            for (int i = 0; i < 5; ++i) {
                yk[i] = y5[i];
                zk[i] = z5[i];
            }
            break;
        }
        case 9: {
            const int n = corners;
            if (n < 3) return Degenerate();
            const float di = u / (float(n) * std::tan(kPiDin / float(n)));
            WT = (n == 6 ? 0.188f : 0.185f) * di * di * di;
            break;
        }
        case 5: {
            if (!(u > 0.0f)) return Degenerate();
            const float t = std::min(A / u, s.B0 / 2.0f);
            float Ak = 0.0f, uk = 0.0f;
            Rsqact(m + 1, yk, zk, t / 2.0f, Ak, uk);
            WT = t * (A - u * t / 2.0f + t * t) + t * (Ak - uk * t / 2.0f + t * t);
            break;
        }
        default:
            Rsbqer(206, 1, s.TX);
            return;
    }
    // 3. Core area and perimeter.
    if (s.IQART == 6 || s.IQART == 7) {
        const float r =
            (s.IQART == 6 || s.RAQ - s.CAX >= s.RIQ) ? s.RAQ - s.CAX : (s.RAQ + s.RIQ) / 2.0f;
        s.UK = 2.0f * kPiDin * r;
        s.AK = kPiDin * r * r;
    } else {
        float t = 2.0f * s.CAX;
        if (s.IQART == 8 && s.WMIN < s.CAX) t = s.WMIN;
        if (s.IQART == 3 && dz(1, 3) < t) {
            RectangleCore(dy(5, 6) - t, dz(1, 5) - t);
        } else if (s.IQART == 4 && (dz(1, 3) < t || dz(6, 7) < t)) {
            RectangleCore(dy(4, 1), dz(1, 7));
        } else {
            Rsqact(m + 1, yk, zk, t / 2.0f, s.AK, s.UK);
        }
    }
    // 4. Torsion shear stress.
    if (s.AK > 0.0f) {
        if (!(WT > 0.0f)) return Degenerate();
        s.TAUT = s.TX / WT;
    } else {
        Rsbqer(221, 0);
    }
    // 5. Interaction and reinforcement.
    Rsbq11();
}

void Rsbq11() {
    Rsbc14& s = S();
    const int k = Cut();
    // 1. Results cleared; a cut without a core gets nothing more.
    s.AST = s.ASTL = s.QTINT = 0.0f;
    if (Failed()) return;
    if (!(s.TAU02 > 0.0f)) return Degenerate();
    // 2. Upper limit of the torsion shear stress.
    if (s.TAUT > s.TAU02) {
        Rsbqer(208, 2, s.TAUT, s.TAU02);
        return;
    }
    // 3. and 4. Interaction with the shear stress.
    const float L = (s.BMAX[k] >= 0.3f && s.HMAX[k] >= 0.3f) ? s.TAU03 : s.TAU02;
    if (!(L > 0.0f)) return Degenerate();
    s.QTINT = s.HMAX[k] >= 0.299999f ? 0.6f * s.TAU0 / L + s.TAUT / s.TAU02
                                     : s.TAUT / s.TAU02 + s.TAU0 / L;
    // 5. Limit of the interaction.
    if (s.QTINT > 1.3f) {
        Rsbqer(209, 1, s.QTINT);
        return;
    }
    // 6. Torsion reinforcement above a quarter of the limit.
    if (s.TAUT > 0.25f * s.TAU02) {
        if (!(s.FYW > 0.0f) || !(s.FYK > 0.0f)) return Degenerate();
        s.AST = s.TX * 1.75f / (2.0f * s.AK * s.FYW);
        s.ASTL = s.UK * s.TX * 1.75f / (2.0f * s.AK * s.FYK);
    }
}

void Rsbq13() {
    Rsbc14& s = S();
    // 1. Design torsion moment.
    s.TSD = s.TX;
    s.QTINT = 0.0f;
    s.UK = 0.0f;
    // 2. Outer contour, its area and perimeter.
    float yk[kPolMax + 1], zk[kPolMax + 1];
    int m = 0;
    float A = 0.0f, u = 0.0f;
    Rszaku(s.NPQ - 1, s.YQ, s.ZQ, m, yk, zk);
    AreaPerimeter(m, yk, zk, A, u);
    // 3. Effective wall.
    float t = u > 0.0f ? A / u : 0.0f;
    t = std::min(t, s.B0 / 2.0f);
    if (s.IQART == 7) t = std::max(t, s.RAQ - s.RIQ);
    if (s.IQART == 8) t = std::min(t, s.WMIN);
    t = std::max(t, 2.0f * s.CAX);
    // 4. Shapes without a torsion rule.
    if (s.IQART < 1 || s.IQART > 9) {
        Rsbqer(205, 1, float(s.IQART));
        return;
    }
    if (s.IQART == 1) {
        Rsbqer(206, 1, s.TX);
        return;
    }
    // 5. Core.
    if (s.IQART == 6 || s.IQART == 7) {
        const float r = s.RAQ - t / 2.0f;
        s.AK = kPiEc * r * r;
        s.UK = 2.0f * kPiEc * r;
    } else {
        Rsqact(m + 1, yk, zk, t / 2.0f, s.AK, s.UK);
    }
    if (!(s.AK > 0.0f) || !(t > 0.0f)) return Degenerate();
    // 6. Hollow shapes: the compressive stress of the walls.
    if (s.IQART == 7 || s.IQART == 8) {
        float tau = 0.0f, s1 = 0.0f, s2 = 0.0f, w = 0.0f;
        if (!Rsbhsp(s.NPQ, s.YQ, s.ZQ, s.NX, s.MY, s.MZ, s.QRES, s.QZ, s.QY, tau, s1, s2, w))
            return Degenerate();
        s.SIG2 = s.TSD / (2.0f * s.AK * t) + std::fabs(s2);
        if (s.SIG2 > 0.85f * s.FCDQ) {
            Rsbqer(226, 2, s.SIG2, 0.85f * s.FCDQ);
            return;
        }
    }
    // 7. Efficiency factor.
    const float nu = std::max(0.7f * (0.7f - s.FCK / 200000.0f), 0.35f);
    // 8. Strut angle.
    if (s.TETA < 1e-9f) {
        Rsbqer(211, 1, s.TETA);
        return;
    }
    // 9. Torsion resistance.
    const float tn = std::tan(s.TETA);
    s.TRD1 = 2.0f * nu * s.FCDQ * t * s.AK / (1.0f / tn + tn);
    if (s.TSD > s.TRD1) {
        Rsbqer(215, 2, s.TSD, s.TRD1);
        return;
    }
    // 10. Interaction with shear.
    if (s.QRES != 0.0f) {
        if (!(s.TRD1 > 0.0f) || !(s.VRD2 > 0.0f)) return Degenerate();
        s.QTINT = (s.TSD / s.TRD1) * (s.TSD / s.TRD1) + (s.VSD / s.VRD2) * (s.VSD / s.VRD2);
        if (s.QTINT > 1.0f) {
            Rsbqer(209, 1, s.QTINT);
            return;
        }
    }
    // 11. Stirrups and longitudinal bars.
    if (!(s.FYW > 0.0f) || !(s.FYD > 0.0f)) return Degenerate();
    s.AST = s.TSD * tn / (2.0f * s.AK * s.FYW);
    s.ASTL = s.TSD * s.UK / (2.0f * s.AK * s.FYD * tn);
    // 12. A rectangle whose shear force covers the torsion needs no torsion reinforcement.
    if (s.IQART == 2 && s.VSD > 0.0f && s.VSD * s.B0 / 4.0f >= s.TSD &&
        s.VSD * (1.0f + 4.5f * s.TSD / (s.VSD * s.B0)) <= s.VRD1)
        s.AST = s.ASTL = 0.0f;
    // 13. Pure torsion: at least the minimum shear reinforcement as stirrups.
    if (s.VSD < 1e-9f && s.ASQ < 1e-10f) s.AST = std::max(s.AST, s.AQMIN);
}
