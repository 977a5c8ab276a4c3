// The shear checks of one cut on the shear state rsbc14: the shear force of the section after
// the haunch correction, the stress state and the resisting width, then DIN 1045 (basic shear
// stress and shear zones) or the Eurocode (resistances VRD1 and VRD2, standard method or
// variable strut inclination), the connection of T and I flanges, and the hand-over to the
// torsion checks. The first error ends the cut's evaluation; an undefined or infinite result
// never stays in the state.
#include "rc/calc/shear_checks.h"

#include <algorithm>
#include <cmath>

#include "rc/calc/comm1.h"
#include "rc/calc/polygon_clip.h"
#include "rc/calc/rsbc14.h"
#include "rc/calc/shear_values.h"
#include "rc/calc/torsion_checks.h"

namespace {

constexpr float kPi = 3.1415925f;

Rsbc14& S() { return rsbc14; }
int Cut() { return std::clamp(rsbc14.ISEC, 1, kShearCuts) - 1; }
bool Failed() { return rsbc14.IQF != 0; }

void Degenerate() { Rsbqer(kErrShearDegenerate, 0); }

float Dist(float y1, float z1, float y2, float z2) {
    return std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

// Lever arm of a cracked section: the distance between the two resultants.
float LeverArm() {
    const Rsbc14& s = S();
    return Dist(s.YBQ, s.ZBQ, s.YZQ, s.ZZQ);
}

// Minimum shear reinforcement ratio of the Eurocode by steel and concrete group.
float MinimumRatio(float fyw, float fck) {
    static const float kRatio[9] = {0.0016f, 0.0009f, 0.0007f, 0.0024f, 0.0013f,
                                    0.0011f, 0.0030f, 0.0016f, 0.0013f};
    const int steel = fyw <= 220000.0f ? 0 : (fyw <= 400000.0f ? 1 : 2);
    const int concrete = fck <= 20000.0f ? 0 : (fck <= 35000.0f ? 3 : 6);
    return kRatio[steel + concrete];
}

// Every value of the cut that reaches the result element is finite; an evaluation that left
// something else marks the cut degenerate and keeps 0.
void KeepFinite() {
    Rsbc14& s = S();
    bool bad = false;
    for (float* f : {&s.QRES, &s.B0,    &s.VSD,  &s.VRD1, &s.VRD2,   &s.TETA,   &s.TSD,  &s.TRD1,
                     &s.SIG1, &s.SIG2,  &s.TAU0, &s.TAU,  &s.TAUT,   &s.QTINT,  &s.AK,   &s.UK,
                     &s.ASQ,  &s.AQMIN, &s.AST,  &s.ASTL, &s.TAUA0Z, &s.TAUA0D, &s.ASAZ, &s.ASAD,
                     &s.WMIN, &s.QZ,    &s.QY,   &s.DQ,   &s.TAURD}) {
        if (!std::isfinite(*f)) {
            *f = 0.0f;
            bad = true;
        }
    }
    if (bad && s.IQF == 0) Degenerate();
}

}  // namespace

void Rsbq01() {
    Rsbc14& s = S();
    // 1. Error record, position of the cut.
    s.IQF = 0;
    s.NQFW = 0;
    const int k = Cut();
    s.XS = s.XQ[k];
    // 2. Shear forces and torsion moments of every cut by their size.
    const int ncut = std::clamp(s.NCUT, 0, kShearCuts);
    for (int c = 0; c < ncut; ++c)
        for (int i = 3; i < 6; ++i) s.SKQ[c][i] = std::fabs(s.SKQ[c][i]);
    // 3. Forces of the cut.
    s.QZ = s.SKQ[k][3];
    s.QY = s.SKQ[k][4];
    s.MZ = s.SKQ[k][2];
    s.MY = s.SKQ[k][1];
    s.NX = s.SKQ[k][0];
    s.TX = s.SKQ[k][5];
    s.MRES = std::sqrt(s.MY * s.MY + s.MZ * s.MZ);
    // 4. Extents of the cut's polygon.
    float ymin = 0.0f, ymax = 0.0f, zmin = 0.0f, zmax = 0.0f;
    for (int i = 0; i + 1 < s.NPQ; ++i) {
        if (i == 0 || s.YQ[i] < ymin) ymin = s.YQ[i];
        if (i == 0 || s.YQ[i] > ymax) ymax = s.YQ[i];
        if (i == 0 || s.ZQ[i] < zmin) zmin = s.ZQ[i];
        if (i == 0 || s.ZQ[i] > zmax) zmax = s.ZQ[i];
    }
    s.BMAX[k] = ymax - ymin;
    s.HMAX[k] = zmax - zmin;
    // 5. The cut must lie on the member.
    if (s.XS < 0.0f || s.XS > s.SL) {
        Rsbqer(201, 1, s.XS);
        return;
    }
    // A section without extent gives no width, depth or slope.
    if (s.NPQ < 4 || !(s.BMAX[k] > 0.0f) || !(s.HMAX[k] > 0.0f)) {
        Degenerate();
        return;
    }
    // 6. Haunch correction.
    s.HLIM = 3.0f * s.HMAX[k];
    Rsbq05();
    // 7. Shear force, stress state and width.
    float width = 0.0f;
    const bool simple = s.QY == 0.0f && s.MZ == 0.0f && s.MY == 0.0f && s.NX == 0.0f &&
                        s.IQART >= 1 && s.IQART <= 4;
    if (simple) {
        switch (s.IQART) {
            case 1:
                s.B0 = s.QSPAR[2];
                break;
            case 2:
                s.B0 = s.QSPAR[3];
                break;
            case 3:
                s.B0 = std::min(s.QSPAR[2], s.QSPAR[3]);
                break;
            default:
                s.B0 = s.QSPAR[7];
                break;
        }
        s.IZUST = 0;
        s.QRES = s.QZ;
        width = s.B0;
    } else {
        Rsbq04();
        if (Failed()) return KeepFinite();
        width = Rsbq60();
        if (Failed()) return KeepFinite();
    }
    // 8. The check of the norm.
    if (s.INORM > 0)
        Rsbq08(width);
    else
        Rsbq07(width);
    if (Failed()) return KeepFinite();
    // 9. Flange connection of T and I shapes.
    if (s.IQART == 3 || s.IQART == 4) {
        if (s.INORM > 0 ? s.QRES > 0.0f : !simple) Rsbq12();
    }
    KeepFinite();
}

void Rsbq05() {
    Rsbc14& s = S();
    const int k = Cut();
    const int ncut = std::clamp(s.NCUT, 0, kShearCuts);
    // One neighbour j: the slopes of depth and width towards it correct the shear forces.
    auto correct = [&](int j) {
        const float dx = j < k ? s.XS - s.XQ[j] : s.XQ[j] - s.XS;
        const float tz = std::fabs(std::atan((s.HMAX[j] - s.HMAX[k]) / dx));
        const float ty = std::fabs(std::atan((s.BMAX[j] - s.BMAX[k]) / dx));
        float dz = std::fabs(s.SKQ[k][1] * tz / s.HMAX[k]);
        float dy = std::fabs(s.SKQ[k][2] * ty / s.BMAX[k]);
        auto together = [](float a0, float a1, float b0, float b1) {
            return (a1 > a0 && b1 > b0) || (a1 < a0 && b1 < b0);
        };
        if (!together(s.SKQ[k][1], s.SKQ[j][1], s.HMAX[k], s.HMAX[j])) dz = -dz;
        if (!together(s.SKQ[k][2], s.SKQ[j][2], s.BMAX[k], s.BMAX[j])) dy = -dy;
        s.QZ -= dz;
        s.QY -= dy;
    };
    // 1. to 3. The nearest earlier cut at another position.
    for (int j = k - 1; j >= 0; --j)
        if (s.XQ[j] != s.XS) {
            correct(j);
            break;
        }
    // 4. The nearest later cut at another position.
    for (int j = k + 1; j < ncut; ++j)
        if (s.XQ[j] != s.XS) {
            correct(j);
            break;
        }
}

void Rsbq04() {
    Rsbc14& s = S();
    const int k = Cut();
    // 1. to 3. Stress state.
    s.IZUST = 0;
    if (s.IQART == 6 || s.IQART == 7) {
        const float e =
            std::fabs(std::cos(s.PHIK[k]) * s.YSK[k] + std::sin(s.PHIK[k]) * s.ZSK[k] - s.PNK[k]);
        if (s.RAQ <= e) s.IZUST = s.ACQ > 0.0f ? -1 : 1;
    } else {
        const float p = s.EPS2K[k] * s.EPS1K[k];
        if ((p > 0.0f && s.EPS2K[k] < 0.0f) || s.ZSQ < 0.0001f) s.IZUST = -1;
        if ((p > 0.0f && s.EPS2K[k] > 0.0f) || s.DBQ > -0.0001f) s.IZUST = 1;
    }
    // 4. Uncracked: the resultant of both shear forces.
    if (s.IZUST != 0) {
        s.QRES = std::sqrt(s.QY * s.QY + s.QZ * s.QZ);
        return;
    }
    // 5. Cracked: the shear force along the lever arm.
    const float a = std::atan2(std::fabs(s.YBQ - s.YZQ), std::fabs(s.ZBQ - s.ZZQ));
    s.QRES = std::cos(a) * s.QZ + std::sin(a) * s.QY;
    // 6. Where the lever arm crosses the neutral axis.
    float p = s.PNK[k], phi = s.PHIK[k];
    if (p < 0.0f) {
        p = -p;
        phi -= kPi;
    }
    float y = 0.0f, z = 0.0f;
    int result = 1;
    Rszspk(s.YBQ, s.ZBQ, s.YZQ, s.ZZQ, std::cos(phi), std::sin(phi), -p, y, z, result);
    if (result != 0) {
        Rsbqer(204, 2, s.PNK[k], s.PHIK[k]);
        return;
    }
    s.YSN = y;
    s.ZSN = z;
}

float Rsbq60() {
    Rsbc14& s = S();
    const int k = Cut();
    // 1. Only a cracked section has a width at the tension resultant.
    if (s.IZUST != 0) return 0.0f;
    const float c = std::cos(s.PHIK[k]), sn = std::sin(s.PHIK[k]);
    if (s.IQART == 6 || s.IQART == 7) {
        // 3. and 4. The chord of the circle through the tension resultant, less the chord of
        // the hole where the line crosses it; a line beyond a circle has no chord.
        const float t = (s.ZSK[k] - s.ZZQ) * sn + (s.YSK[k] - s.YZQ) * c;
        float width = 2.0f * std::sqrt(std::max(0.0f, s.RAQ * s.RAQ - t * t));
        if (s.IQART == 7 && s.RIQ > std::fabs(t)) width -= 2.0f * std::sqrt(s.RIQ * s.RIQ - t * t);
        return width;
    }
    // 5. The smallest width between the neutral axis and the tension resultant.
    float distance = 0.0f, width = 0.0f;
    Rsbmbr(s.NPQ - 1, s.YQ, s.ZQ, s.PHIK[k], s.PNK[k], s.YZQ, s.ZZQ, distance, width);
    s.B0 = width;
    return width;
}

void Rsbq07(float width) {
    Rsbc14& s = S();
    // 1. Results of the check cleared.
    s.ASQ = s.AQMIN = s.TAU0 = s.TAUT = s.SIG1 = s.SIG2 = 0.0f;
    if (s.IZUST != 0) {
        // 2. Uncracked: the elastic shear stresses.
        float tau = 0.0f, s1 = 0.0f, s2 = 0.0f, w = 0.0f;
        if (!Rsbhsp(s.NPQ, s.YQ, s.ZQ, s.NX, s.MY, s.MZ, s.QRES, s.QZ, s.QY, tau, s1, s2, w))
            return Degenerate();
        s.TAU0 = tau;
        s.SIG1 = s1;
        s.SIG2 = s2;
        s.B0 = w;
        if (s.IZUST == 1) {
            if (!(s.B0 > 0.0f) || !(s.DQ > 0.0f)) return Degenerate();
            s.TAU0 = s.QRES / s.B0 / s.DQ / 0.9f;
        }
    } else {
        // 3. Cracked: the shear force over the width and the lever arm.
        const float z = LeverArm();
        if (!(width > 0.0f) || !(z > 0.0f)) return Degenerate();
        s.TAU0 = s.QRES / width / z;
        s.B0 = width;
        s.SIG2 = 0.0f;
    }
    // 4. Shear zones.
    switch (Rsbq09()) {
        case 2:
            Rsbqer(210, 3, s.TAU0, s.TAU02, s.TAU03);
            break;
        case 1:
            Rsbqer(222, 2, s.TAU0, 2.0f * s.TAU03);
            break;
        case 3:
            Rsbqer(223, 2, s.TAU0, s.TAU02);
            break;
        case 4:
            Rsbqer(224, 2, s.TAU0, s.TAU02);
            break;
        default:
            break;
    }
    if (Failed()) return;
    // 5. Torsion.
    if (s.TX != 0.0f) Rsbq10();
}

int Rsbq09() {
    Rsbc14& s = S();
    const int k = Cut();
    // 1. A section below 0.3 m takes TAU02 as the upper limit for this step only.
    int code = 0;
    s.ASQ = 0.0f;
    s.TAU = 0.0f;
    const float kept = s.TAU03;
    if (s.HMAX[k] < 0.2999f) s.TAU03 = s.TAU02;
    auto out = [&](int c) {
        s.TAU03 = kept;
        return c;
    };
    const bool slab = s.IQART == 1;
    bool zone23 = false;
    if (s.IZUST < 0) {
        // 2. Fully compressed.
        if (2.0f * kept < s.SIG2) {
            s.TAU0 = s.SIG2;
            return out(1);
        }
        s.TAU = std::max(s.SIG1, 0.4f * s.TAU0);
        s.AQMIN = 1.0f;
    } else {
        // 3. Upper limit.
        if (s.IZUST == 1 && s.TAU0 > s.TAU02) return out(3);
        if (s.IZUST == 0 && s.TAU0 > s.TAU03) return out(2);
        if (slab) {
            // 4. Slab: no shear reinforcement below the reduced limit.
            const float h = s.HMAX[k];
            float f = s.MRES != 0.0f ? std::max(0.2f / h + 0.33f, 0.5f)
                                     : std::max(0.12f / h + 0.6f, 0.7f);
            f = std::min(f, 1.0f);
            const bool carries = s.IZUST == 1 ? s.TAU011 >= s.SIG1 : s.TAU011 * f >= s.TAU0;
            if (carries) {
                s.AQMIN = 1.0f;
                return out(-1);
            }
            zone23 = true;
        } else if (s.TAU0 <= s.TAU012) {
            // 5. Zone 1.
            s.AQMIN = 1.0f;
            if (s.VSCH <= 0.0f || s.IZUST == 1)
                s.TAU = s.TAU0;
            else
                s.TAU = s.SL >= 2.0f ? 0.4f * s.TAU0 : 0.0f;
        } else {
            zone23 = true;
        }
    }
    if (zone23) {
        // 6. Zones 2 and 3.
        if (s.TAU0 > s.TAU02) {
            s.AQMIN = 3.0f;
            if (slab) {
                s.TAU = 0.0f;
                return out(4);
            }
            s.TAU = s.TAU0;
        } else {
            s.AQMIN = 2.0f;
            if (s.VSCH > 0.0f && s.IZUST == 0 && s.TAU02 > 0.0f)
                s.TAU = std::max(s.TAU0 * s.TAU0 / s.TAU02, 0.4f * s.TAU0);
            else
                s.TAU = s.TAU0;
        }
    }
    // 7. Shear reinforcement.
    if (!(s.FYW > 0.0f)) {
        Degenerate();
        return out(0);
    }
    s.ASQ = s.B0 * s.TAU * 1.75f / s.FYW;
    return out(code);
}

void Rsbq08(float width) {
    Rsbc14& s = S();
    const int k = Cut();
    // 1. Results of the check cleared.
    s.TETA = s.TETAV;
    s.ASQ = s.VRD1 = s.VRD2 = s.TRD1 = s.AST = s.ASTL = 0.0f;
    const float c = std::cos(s.PHIK[k]), sn = std::sin(s.PHIK[k]);
    if (s.IZUST == 0) {
        // 2. Cracked: the effective depth to the tension resultant.
        float top = 0.0f;
        for (int i = 0; i + 1 < s.NPQ; ++i) {
            const float v = s.YQ[i] * c + s.ZQ[i] * sn;
            if (i == 0 || v > top) top = v;
        }
        s.DQ = top - (s.YZQ * c + s.ZZQ * sn);
        s.B0 = width;
    } else {
        // 3. Uncracked: the width of the elastic shear stresses.
        float tau = 0.0f, s1 = 0.0f, s2 = 0.0f, w = 0.0f;
        if (!Rsbhsp(s.NPQ, s.YQ, s.ZQ, s.NX, s.MY, s.MZ, s.QRES, s.QZ, s.QY, tau, s1, s2, w))
            return Degenerate();
        s.TAU0 = tau;
        s.SIG1 = s1;
        s.SIG2 = s2;
        s.B0 = w;
    }
    if (!(s.B0 > 0.0f) || !(s.DQ > 0.0f) || s.AQ == 0.0f || !(s.FCDQ > 0.0f)) return Degenerate();
    // 4. Limits of the strut angle.
    float thetaMin = std::atan(4.0f / 7.0f);
    const float thetaMax = std::atan(7.0f / 4.0f);
    if (s.STA == 1) {
        if (s.NX != 0.0f) {
            float f = 1.25f - 3.0f * s.NX / s.AQ;
            if (s.NX > 0.0f && f < 1.0f) f = 1.0f;
            if (f > 0.0f) thetaMin = std::max(thetaMin, std::atan(1.0f / f));
        }
        if (s.TETAV > 0.0f && (s.TETAV < thetaMin || s.TETAV > thetaMax)) {
            Rsbqer(213, 1, 1.0f / std::tan(s.TETAV));
            return;
        }
    }
    // 5. Design shear force; the basic shear strength from the concrete when none is given.
    s.VSD = s.QRES;
    if (s.TAURD < 1e-9f) {
        const float mn = 0.035f * std::pow(s.FCK / 1000.0f, 2.0f / 3.0f);
        s.TAURD = std::round(100.0f * mn) * 10.0f;
    }
    // 6. to 8. Resistance without shear reinforcement.
    float kf = 1.6f - s.DQ;
    if (kf < 1.0f || s.KFAKT == 0) kf = 1.0f;
    const float rho = std::min(s.ASZUG / (s.B0 * s.DQ), 0.02f);
    const float sigcp = -s.NX / s.AQ;
    s.VRD1 = (s.TAURD * kf * (1.2f + 40.0f * rho) + 0.15f * sigcp) * s.DQ * s.B0;
    if (s.VRD1 < 0.0f) s.VRD1 = 0.0f;
    // 9. and 10. Resistance of the struts.
    const float z = s.IZUST != 0 ? 0.9f * s.DQ : LeverArm();
    if (!(z > 0.0f)) return Degenerate();
    const float nu = std::max(0.7f - s.FCK / 200000.0f, 0.5f);
    s.VRD2 = s.FCDQ * s.B0 * nu * z / 2.0f;
    // 11. Axial compression reduces it.
    if (s.NX < 0.0f) {
        const float r = -(s.NX + s.ASDRU * s.FYD) / s.AQ / s.FCDQ;
        if (r > 1.0f) {
            Rsbqer(225, 1, s.NX);
            return;
        }
        s.VRD2 = std::min(s.VRD2, 1.67f * (1.0f - r) * s.VRD2);
    }
    // 12. Variable strut inclination: the angle that the shear force needs.
    if (s.STA == 1) {
        if (s.TETAV == 0.0f) {
            const float ratio = s.VRD2 > 0.0f ? s.VSD / s.VRD2 : (s.VSD > 0.0f ? 2.0f : 0.0f);
            s.TETA = ratio > 1.0f ? kPi / 4.0f : std::asin(ratio) / 2.0f;
            s.TETA = std::clamp(s.TETA, thetaMin, thetaMax);
        }
        s.VRD2 = std::sin(2.0f * s.TETA) * s.VRD2;
    }
    // 13. to 15. Shear reinforcement.
    s.ASQ = 0.0f;
    s.AQMIN = 0.0f;
    if (s.VSD > s.VRD1 || (s.IQART >= 2 && s.SL >= 2.0f)) {
        if (!(s.FYW > 0.0f)) return Degenerate();
        s.AQMIN = MinimumRatio(s.FYW, s.FCK) * s.B0;
        if (s.VSD > s.VRD1) {
            if (s.VSD > s.VRD2) {
                Rsbqer(210, 2, s.VSD, s.VRD2);
                return;
            }
            if (s.STA != 0) {
                s.ASQ = s.VSD * std::tan(s.TETA) / (z * s.FYW);
                const float limit = 0.5f * nu * s.FCDQ * s.B0 / s.FYW;
                if (s.ASQ > limit) {
                    Rsbqer(226, 2, s.ASQ, limit);
                    return;
                }
            } else {
                s.ASQ = (s.VSD - s.VRD1) / z / s.FYW;
            }
        } else {
            s.ASQ = s.AQMIN;
        }
        s.ASQ = std::max(s.ASQ, s.AQMIN);
    }
    // 16. Torsion.
    if (std::fabs(s.TX) > 1e-9f) Rsbq13();
}

void Rsbq12() {
    Rsbc14& s = S();
    const float phi = s.PHIK[Cut()];
    // 1. to 3. The flanges: (width, thickness) of the compression and of the tension flange.
    s.TAUA0Z = s.TAUA0D = 0.0f;
    bool compression = false, tension = false;
    float wc = 0.0f, hc = 0.0f, wt = 0.0f, ht = 0.0f;
    if (s.IQART == 3) {
        const float wide = std::max(s.QSPAR[2], s.QSPAR[3]), h = s.QSPAR[5];
        bool isCompression = s.IZUST < 0;
        if (s.IZUST == 0) {
            const float pressed = phi > 0.0f ? s.QSPAR[3] : s.QSPAR[2];
            const float other = phi > 0.0f ? s.QSPAR[2] : s.QSPAR[3];
            isCompression = pressed >= other;
        }
        if (isCompression) {
            compression = true;
            wc = wide;
            hc = h;
        } else {
            tension = true;
            wt = wide;
            ht = h;
        }
    } else if (s.IQART == 4) {
        compression = tension = true;
        if (phi > 0.0f) {
            hc = s.QSPAR[6];
            wc = s.QSPAR[3];
            ht = s.QSPAR[5];
            wt = s.QSPAR[2];
        } else {
            hc = s.QSPAR[5];
            wc = s.QSPAR[2];
            ht = s.QSPAR[6];
            wt = s.QSPAR[3];
        }
    } else {
        return;
    }
    (void)wt;
    // 4. Overhang of the compression flange.
    const float a = (wc - s.B0) / 2.0f;
    if (s.INORM < 0) {
        // 5. DIN.
        if (compression) {
            if (!(wc > 0.0f) || !(hc > 0.0f)) return Degenerate();
            const float x = s.ACQ / wc;
            s.TAUA0D = x >= hc ? s.B0 * s.TAU0 * a / s.ACQ : s.B0 * s.TAU0 * a / (hc * wc);
            Rsbq15(s.TAUA0D, hc, s.ASAD);
            if (Failed()) return;
        }
        if (tension) {
            if (!(ht > 0.0f)) return Degenerate();
            s.TAUA0Z = 0.25f * s.TAU0 * s.B0 / ht;
            Rsbq15(s.TAUA0Z, ht, s.ASAZ);
        }
        return;
    }
    // 6. Eurocode: only a cracked section.
    if (s.IZUST != 0) {
        Rsbqer(227, 1, float(s.IZUST));
        return;
    }
    const float z = LeverArm(), V = s.QRES;
    if (!(z > 0.0f) || !(s.FYD > 0.0f)) return Degenerate();
    if (compression) {
        const float limit = 0.2f * s.FCDQ * hc * z;
        if (limit < V) {
            Rsbqer(220, 2, V, limit);
            return;
        }
        s.ASAD = std::max((V - hc * s.TAURD * 2.5f) / s.FYD / z, 0.0f);
    }
    if (tension) {
        const float limit = 0.2f * s.FCDQ * z * ht;
        if (limit >= V)
            s.ASAZ = V / s.FYD / z;
        else
            Rsbqer(220, 2, V, limit);
    }
}

void Rsbq15(float tau, float h, float& area) {
    Rsbc14& s = S();
    // 1. Limit of the flange shear stress.
    if (tau > s.TAU02) {
        area = 0.0f;
        Rsbqer(219, 2, tau, s.TAU02);
        return;
    }
    // 2. Reduced shear coverage.
    float t = tau;
    if (s.VSCH > 0.0f && s.TAU02 > 0.0f) t = std::max(tau * tau / s.TAU02, 0.4f * tau);
    // 3. Connection reinforcement.
    if (!(s.FYK > 0.0f)) {
        area = 0.0f;
        return Degenerate();
    }
    area = h * t * 1.75f / s.FYK;
}
