// The strain plane of a strain row: strain e1 at the point of the section with the largest
// strain coordinate u, e2 at the point with the smallest; u = Y cos PHI + Z sin PHI in the cut
// coordinates, whose origin is the section's reference point. Only the extremes of u over the
// outline and over the bar points are needed, so running extremes stand in for point lists.
#include "rc/input/derived_strain.h"

#include <algorithm>
#include <cmath>

#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"

namespace vrako1 {
namespace {

struct Plane {
    float c = 1.0f, s = 0.0f;  // cos PHI, sin PHI
    float U(float y, float z) const { return y * c + z * s; }
};

// Nearest whole number, halves away from zero.
double Nint(double v) { return v >= 0.0 ? std::floor(v + 0.5) : -std::floor(-v + 0.5); }

// The extremes of u over the outline corners, in cut coordinates.
void OutlineExtremes(int section, int type, const Plane& p, float& umax, float& umin) {
    CrossSection& sec = sbcom.section(section);
    if (type == 5 || type == 6) {
        umax = sec.dim(2) / 2.0f;
        umin = -sec.dim(2) / 2.0f;
        return;
    }
    float y0 = 0, z0 = 0;
    Stbfn1(section, y0, z0);
    float points[2 * kOutlineListPoints] = {};
    float innerY[kInnerOutlinePoints] = {}, innerZ[kInnerOutlinePoints] = {};
    int n = 0;
    Sbm4p(points, innerY, innerZ, n, section);
    umax = -1.0e30f;
    umin = 1.0e30f;
    for (int k = 0; k < n; ++k) {
        const float u = p.U(points[2 * k] + y0, z0 - points[2 * k + 1]);
        umax = std::max(umax, u);
        umin = std::min(umin, u);
    }
    if (n == 0) umax = umin = 0.0f;
}

// The smallest u over the bar points of the row's cut.
float SmallestBarU(int section, int type, float phi, int cut) {
    Plane p{std::cos(phi * kDegree), std::sin(phi * kDegree)};
    CrossSection& sec = sbcom.section(section);
    float y0 = 0, z0 = 0;
    Stbfn1(section, y0, z0);
    const bool round = type == 5 || type == 6;
    const float a = sec.dim(6) * kDegree;
    float ub = 1.0e30f;
    bool any = false;
    int lastKind = 0;
    int first = 0, count = 0;
    for (int b = 1; b <= sbcom.entryCount && b <= kMaxEntries; ++b) {
        if (RoundCode(sbcom.entry(b).B(1)) != cut) continue;
        if (first == 0) first = b;
        ++count;
    }
    for (int b = first; count > 0 && b < first + count && b <= kMaxEntries; ++b) {
        ReinforcementEntry& e = sbcom.entry(b);
        const int kind = RoundCode(e.B(2));
        lastKind = kind;
        float ys[4], zs[4];
        int np = 0;
        auto local = [&](float y, float z) {
            float yr = 0, zr = 0;
            RotatePointList(section, type, y, z, yr, zr);
            ys[np] = yr + y0;
            zs[np] = zr + z0;
            ++np;
        };
        auto inset = [&](int corner, int m) {
            float y = 0, z = 0;
            DAJ3YZ(corner, e.B(3), e.B(3), type, m, y, z);
            ys[np] = y + y0;
            zs[np] = z + z0;
            ++np;
        };
        auto add = [&](float y, float z) {
            ub = std::min(ub, p.U(y, z));
            any = true;
        };
        if (kind == 2) {
            int m = 0;
            SectionOutlinePoints(section, type, m);
            inset(RoundCode(e.B(4)), m);
            inset(RoundCode(e.B(5)), m);
        } else if (kind == 3) {
            local(e.B(6), e.B(7));
            local(e.B(8), e.B(9));
        } else if (kind == 4 || kind == 5) {
            if (round) {
                const float r = sec.dim(2) / 2.0f - e.B(3);
                add(-r * p.c, -r * p.s);
            } else {
                int m = 0;
                SectionOutlinePoints(section, type, m);
                for (int k = 1; k <= m; ++k) {
                    float y = 0, z = 0;
                    DAJ3YZ(k, e.B(3), e.B(3), type, m, y, z);
                    add(y + y0, z + z0);
                    DAJ3YZ(k == m ? 1 : k + 1, e.B(3), e.B(3), type, m, y, z);
                    add(y + y0, z + z0);
                }
            }
            continue;
        } else if (kind >= 6 && kind <= 8) {
            if (!round) {
                float umax = 0, umin = 0;
                OutlineExtremes(section, type, p, umax, umin);
                ub = umin;
                any = true;
            }
            continue;
        } else {
            local(e.B(6), e.B(7));
        }
        // The mirror copies of kinds 1 to 3; both axes pass through the origin and turn with a
        // turned rectangle.
        const int mirror = RoundCode(e.B(15));
        const int own = np;
        auto m1 = [&](float y, float z, float& yo, float& zo) {
            if (type == 2) {
                yo = -y * std::cos(2 * a) - z * std::sin(2 * a);
                zo = -y * std::sin(2 * a) + z * std::cos(2 * a);
            } else {
                yo = -y;
                zo = z;
            }
        };
        auto m2 = [&](float y, float z, float& yo, float& zo) {
            if (type == 2) {
                yo = y * std::cos(2 * a) + z * std::sin(2 * a);
                zo = y * std::sin(2 * a) - z * std::cos(2 * a);
            } else {
                yo = y;
                zo = -z;
            }
        };
        for (int k = 0; k < own; ++k) {
            add(ys[k], zs[k]);
            float y1 = 0, z1 = 0, y2 = 0, z2 = 0;
            if (mirror == 1 || mirror == 3) {
                m1(ys[k], zs[k], y1, z1);
                add(y1, z1);
            }
            if (mirror == 2 || mirror == 3) {
                m2(ys[k], zs[k], y2, z2);
                add(y2, z2);
            }
            if (mirror == 3) {
                m2(y1, z1, y2, z2);
                add(y2, z2);
            }
        }
    }
    if (round && lastKind >= 6 && lastKind <= 8) return -sec.dim(2) / 2.0f;
    return any ? ub : 0.0f;
}

}  // namespace
}  // namespace vrako1

void DeriveRowStrain(int row, int section, int type, float& result) {
    result = 0.0f;
    if (row < 1 || row > kMaxRows || section < 1 || section > kMaxSections) return;
    ForceRow& r = sbcom.row(row);
    const float phi = r.R(5);
    vrako1::Plane p{std::cos(phi * kDegree), std::sin(phi * kDegree)};
    float umax = 0, umin = 0;
    vrako1::OutlineExtremes(section, type, p, umax, umin);
    const float ub = vrako1::SmallestBarU(section, type, phi, RoundCode(r.R(11)));

    // Working copies. Strains near zero are nudged here by the input's own rule, which is not
    // the one the calculation applies to the same plane; both are kept as they are.
    const bool byEdges = sbcom.strainInputMode == 1;
    float e1 = r.R(3), e2 = r.R(4), es = r.R(6);
    bool e2Replaced = false, esReplaced = false;
    if (std::fabs(e1) < 0.001f) e1 = -0.0001f;
    if (std::fabs(e2) < 0.001f) {
        e2 = 0.0001f;
        e2Replaced = true;
    }
    if (std::fabs(es) < 0.001f) {
        es = 0.0001f;
        esReplaced = true;
    }
    float& other = byEdges ? e2 : es;
    const bool uniform = std::fabs(e1 - other) < 0.001f;
    if (uniform) {
        if (e1 <= 0.0f) {
            e1 *= 0.999975f;
            other *= 0.99995f;
        } else {
            e1 *= 0.99995f;
            other *= 1.0000503f;
        }
    }

    // The plane in double precision: with a strain nudged near zero the zero point lies close
    // to an edge, and the difference of the two would lose its digits in single precision.
    const double a1 = e1, a2 = e2, as = es, top = umax, bottom = umin, bar = ub;
    double v = 0;
    if (byEdges) {
        double pn = top - (top - bottom) * a1 / (a1 - a2);
        if (pn - bottom == 0.0) pn -= 0.000001;
        v = a2 * (pn - bar) / (pn - bottom);
        if (e2Replaced) v = vrako1::Nint(100.0 * v + 0.5) / 100.0;
    } else {
        double pn = top - (top - bar) * a1 / (a1 - as);
        if (pn - bar == 0.0) pn -= 0.000001;
        v = as * (pn - bottom) / (pn - bar);
        if (esReplaced) v = vrako1::Nint(100.0 * v + 0.5) / 100.0;
    }
    if (uniform) v = r.R(3);
    result = static_cast<float>(v);
    if (byEdges)
        r.R(6) = result;
    else
        r.R(4) = result;
}
