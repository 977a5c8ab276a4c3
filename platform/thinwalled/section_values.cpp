// Section values of a thin-walled cross-section: the elements (rolled profiles and plates) are cut
// into pieces, axis-parallel rectangles with exact integrals or small lumps for rotated parts and
// fillets; area, centroid, second moments, section moduli, plastic first moments, principal axes,
// radii of gyration, shear areas, shear centre, torsion and warping constants follow from them and
// from the shape rules of rolled I-sections, channels, hollow sections and plate I-sections.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/thinwalled/thinwalled.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A piece: an axis-parallel rectangle (lump = false) of widths wy, wz, or a lump of area a with
// its own second moments (half extents hy, hz bound it). sign -1 cuts a hole.
struct Piece {
    double yc, zc, a;
    double iyy, izz, iyz;  // own integrals of z^2, y^2, y z about its centre
    double hy, hz;
    bool lump;
    double dirCos2;  // share of the area that carries shear along y
};

struct Builder {
    std::vector<Piece> pieces;
    std::vector<std::pair<double, double>> corners;

    void Rect(double yc, double zc, double wy, double wz, double sign = 1.0) {
        if (wy <= 0 || wz <= 0) return;
        double a = wy * wz * sign;
        pieces.push_back({yc, zc, a, a * wz * wz / 12, a * wy * wy / 12, 0, wy / 2, wz / 2, false,
                          wy >= wz ? 1.0 : 0.0});
        if (sign > 0) {
            corners.push_back({yc - wy / 2, zc - wz / 2});
            corners.push_back({yc + wy / 2, zc + wz / 2});
            corners.push_back({yc - wy / 2, zc + wz / 2});
            corners.push_back({yc + wy / 2, zc - wz / 2});
        }
    }
    // A rectangle of length len along the direction (c, s) in (y, z) and thickness t.
    void Strip(double yc, double zc, double len, double t, double c, double s, double sign = 1.0) {
        if (std::abs(s) < 1e-9) return Rect(yc, zc, len, t, sign);
        if (std::abs(c) < 1e-9) return Rect(yc, zc, t, len, sign);
        const int n = 40;
        double l = len / n;
        double a = l * t * sign;
        double iu = a * t * t / 12, iv = a * l * l / 12;  // about the length axis, across it
        for (int k = 0; k < n; ++k) {
            double d = (k + 0.5) * l - len / 2;
            double y = yc + d * c, z = zc + d * s;
            pieces.push_back({y, z, a, iv * s * s + iu * c * c, iv * c * c + iu * s * s,
                              (iv - iu) * s * c, 0.5 * (std::abs(l * c) + std::abs(t * s)),
                              0.5 * (std::abs(l * s) + std::abs(t * c)), true, c * c});
        }
        for (int e1 = -1; e1 <= 1; e1 += 2)
            for (int e2 = -1; e2 <= 1; e2 += 2)
                if (sign > 0)
                    corners.push_back({yc + e1 * len / 2 * c - e2 * t / 2 * s,
                                       zc + e1 * len / 2 * s + e2 * t / 2 * c});
    }
    void Lump(double y, double z, double a, double own) {
        pieces.push_back({y, z, a, own, own, 0, 0, 0, true, 0.0});
    }
};

// Area of a piece below (smaller coordinate than) the line at c, and the first moment of that
// part about the line; axis 0 = z coordinate, 1 = y coordinate.
void Below(const Piece& p, int axis, double c, double& area, double& moment) {
    double x = axis == 0 ? p.zc : p.yc;
    double h = axis == 0 ? p.hz : p.hy;
    if (p.lump || h <= 0) {
        if (x < c) {
            area += p.a;
            moment += p.a * (c - x);
        }
        return;
    }
    double lo = x - h, hi = std::min(x + h, c);
    if (hi <= lo) return;
    double w = p.a / (2 * h);
    area += w * (hi - lo);
    moment += w * ((c - lo) * (c - lo) - (c - hi) * (c - hi)) / 2;
}

// Plastic axis by equal areas; returns the first moments of the two halves (both positive).
void PlasticHalves(const std::vector<Piece>& pieces, int axis, double lo, double hi, double area,
                   double& s1, double& s2) {
    for (int it = 0; it < 100; ++it) {
        double mid = (lo + hi) / 2, a = 0, m = 0;
        for (const auto& p : pieces) Below(p, axis, mid, a, m);
        (a < area / 2 ? lo : hi) = mid;
    }
    double c = (lo + hi) / 2, a = 0, m = 0, total = 0;
    for (const auto& p : pieces) {
        Below(p, axis, c, a, m);
        total += p.a * (c - (axis == 0 ? p.zc : p.yc));
    }
    s1 = m;          // the half below the axis
    s2 = m - total;  // the half above: its moment about the axis, positive
}

double Deg(double a) { return a * kPi / 180.0; }

// A fillet of radius r in a right-angled corner: its area, the distance of its centre from both
// faces and its own second moment about its centre.
void RightFillet(double r, double& a, double& d, double& own) {
    a = (1 - kPi / 4) * r * r;
    d = r * (10 - 3 * kPi) / (12 - 3 * kPi);
    const double qa = kPi * r * r / 4, qd = 4 * r / (3 * kPi);
    const double iline =
        r * r * r * r / 3 - (kPi * r * r * r * r / 16 - qa * qd * qd + qa * (r - qd) * (r - qd));
    own = iline - a * d * d;
}

// A plate of the input as it lies: centre, width along (c, s), thickness.
struct Plate {
    double y, z, b, t, angle, c, s;
};

}  // namespace

int Volmexa(const SectionInput& input, SectionResult& result, VolmexaError& error) {
    result = SectionResult{};
    if (input.elementCount < 1 || input.elementData == nullptr) {
        error = {kVolmexaModule, 2, 1, 0};
        return -1;
    }
    Builder b;
    std::vector<Plate> plates;
    int profiles = 0;
    int profileKind = 0;
    double itSum = 0;  // torsion constant of the open parts
    double iwSum = 0;
    bool rolledI = false, channel = false, tubular = false;
    double rb = 0, rh = 0, rs = 0, rt = 0, rr = 0, rAngle = 0, ry0 = 0, rz0 = 0;
    double shearY = 0, shearZ = 0;      // rolled I shear areas (before rotation)
    double scLocalY = 0, scLocalZ = 0;  // shear centre of a single profile, local
    double profCy = 0, profCz = 0;      // its local centre
    for (int e = 0; e < input.elementCount; ++e) {
        const double* el = input.elementData + e * kElementDoubles;
        double y0 = el[1], z0 = el[2], ang = el[3];
        double ca = std::cos(Deg(ang)), sa = -std::sin(Deg(ang));  // direction of local y in (y, z)
        if (std::abs(ca) < 1e-12) ca = 0;
        if (std::abs(sa) < 1e-12) sa = 0;
        if (std::abs(el[0]) < 1.0) {
            double pb = el[4], pt = el[5];
            if (pb <= 0 || pt <= 0) {
                error = {kVolmexaModule, 2, 2, e + 1};
                return -1;
            }
            b.Strip(y0, z0, pb, pt, ca, sa);
            for (int h = 0; h < static_cast<int>(el[6]); ++h) {
                double pos = el[kElementHoles + 3 * h + 1], len = el[kElementHoles + 3 * h + 2];
                b.Strip(y0 + pos * ca, z0 + pos * sa, len, pt, ca, sa, -1.0);
            }
            plates.push_back({y0, z0, pb, pt, ang, ca, sa});
            itSum += pb * pt * pt * pt / 3;
            continue;
        }
        // A rolled profile: local y right from the reference point, local z downward.
        ++profiles;
        int shape = static_cast<int>(std::lround(std::abs(el[0])));
        int code = static_cast<int>(std::lround(el[0]));
        profileKind = code;
        auto val = [&](int k) { return el[kElementValue0 + k]; };
        double pb = val(13), ph = val(14), ps = val(15), pt = val(16), r1 = val(17);
        double ys = val(11), zs = val(12);
        if (shape == 6) zs = ph - zs;
        if (shape == 7) ys = pb - ps / 2;
        if (pb <= 0 || ph <= 0 || (shape != 4 && ps <= 0)) {
            error = {kVolmexaModule, 2, 3, e + 1};
            return -1;
        }
        double left = -ys, top = zs - ph;  // local box corner (top has the smallest z)
        // Local rectangle → global piece, turned by the rotation.
        auto rect = [&](double ly, double lz, double wy, double wz) {
            double gy = y0 + ly * ca - lz * sa, gz = z0 + ly * sa + lz * ca;
            if (wy >= wz)
                b.Strip(gy, gz, wy, wz, ca, sa);
            else
                b.Strip(gy, gz, wz, wy, -sa, ca);
        };
        auto lump = [&](double ly, double lz, double a, double own) {
            b.Lump(y0 + ly * ca - lz * sa, z0 + ly * sa + lz * ca, a, own);
        };
        double cy = left + pb / 2, cz = top + ph / 2;
        profCy = cy;
        profCz = cz;
        scLocalY = cy;
        scLocalZ = cz;
        switch (shape) {
            case 1: {  // I-section: flanges, web, four root fillets
                rect(cy, top + pt / 2, pb, pt);
                rect(cy, top + ph - pt / 2, pb, pt);
                rect(cy, cz, ps, ph - 2 * pt);
                if (r1 > 0) {
                    double as = 0, xb = 0, own = 0;
                    RightFillet(r1, as, xb, own);
                    for (int sy = -1; sy <= 1; sy += 2)
                        for (int sz = -1; sz <= 1; sz += 2)
                            lump(cy + sy * (ps / 2 + xb), cz + sz * (ph / 2 - pt - xb), as, own);
                }
                double dd = ((r1 + ps / 2) * (r1 + ps / 2) + (r1 + pt) * (r1 + pt) - r1 * r1) /
                            (2 * r1 + pt);
                itSum += 2.0 / 3.0 * (pb - 0.63 * pt) * pt * pt * pt +
                         (ph - 2 * pt) * ps * ps * ps / 3 +
                         2 * (ps / pt) * (0.145 + 0.1 * r1 / pt) * dd * dd * dd * dd;
                rolledI = true;
                shearY = 2 * pb * pt;
                shearZ = (ph - pt) * ps;
                break;
            }
            case 2: {  // channel, web on the left
                // The flanges taper with the slope fs from the web to the tip; t is their
                // thickness at b1 from the tip. Root fillets r1 between web and flanges, toe
                // fillets r2 at the flange tips.
                const double r2 = val(18), b1 = val(19), fs = val(20) / 100;
                const double tip = left + pb, face = left + ps;
                auto thickness = [&](double y) { return pt + fs * (tip - y - b1); };
                rect(left + ps / 2, cz, ps, ph);
                const int slices = std::abs(fs) > 1e-9 ? 40 : 1;
                const double dy = (pb - ps) / slices;
                for (int k = 0; k < slices; ++k) {
                    const double y = face + (k + 0.5) * dy, tf = thickness(y);
                    // The slices of a flange carry the shear along the flange, however narrow.
                    const std::size_t first = b.pieces.size();
                    rect(y, top + tf / 2, dy, tf);
                    rect(y, top + ph - tf / 2, dy, tf);
                    for (std::size_t q = first; q < b.pieces.size(); ++q)
                        b.pieces[q].dirCos2 = ca * ca;
                }
                // A fillet of radius r in a corner of angle pi / 2 + phi: its area, and the
                // distance of its centre from the two faces and its own second moment as in a
                // right-angled corner.
                const double phi = std::atan(fs);
                auto fillet = [&](double r, double& a, double& d, double& own) {
                    const double al = kPi / 2 + phi;
                    double a90 = 0;
                    RightFillet(r, a90, d, own);
                    a = r * r * (1 / std::tan(al / 2) - (kPi - al) / 2);
                    own *= a90 > 0 ? a / a90 : 0;
                };
                double fa = 0, fd = 0, fown = 0;
                if (r1 > 0) {
                    fillet(r1, fa, fd, fown);
                    const double tr = thickness(face);
                    lump(face + fd, top + tr + fd, fa, fown);
                    lump(face + fd, top + ph - tr - fd, fa, fown);
                }
                if (r2 > 0) {
                    fillet(r2, fa, fd, fown);
                    const double tt = thickness(tip);
                    lump(tip - fd, top + tt - fd, -fa, -fown);
                    lump(tip - fd, top + ph - tt + fd, -fa, -fown);
                }
                // Torsion, warping and shear centre of the channel with its mean flange
                // thickness.
                const double tm = thickness(face + (pb - ps) / 2);
                double bb = pb - ps / 2, hh = ph - tm;
                itSum += (2 * pb * tm * tm * tm + (ph - 2 * tm) * ps * ps * ps) / 3;
                iwSum += tm * bb * bb * bb * hh * hh / 12 * (3 * bb * tm + 2 * hh * ps) /
                         (6 * bb * tm + hh * ps);
                scLocalY = left + ps / 2 - 3 * bb * bb * tm / (6 * bb * tm + hh * ps);
                channel = true;
                break;
            }
            case 3: {  // angle: horizontal leg at the bottom, vertical leg on the left
                double tl = ps > 0 ? ps : pt;
                rect(left + pb / 2, top + ph - tl / 2, pb, tl);
                rect(left + tl / 2, top + (ph - tl) / 2, tl, ph - tl);
                // The root fillet r1 in the inner corner, the toe fillets r2 at the legs' ends.
                const double r2 = val(18);
                if (r1 > 0) {
                    double a = 0, d = 0, own = 0;
                    RightFillet(r1, a, d, own);
                    lump(left + tl + d, top + ph - tl - d, a, own);
                }
                if (r2 > 0) {
                    double a = 0, d = 0, own = 0;
                    RightFillet(r2, a, d, own);
                    lump(left + tl - d, top + d, -a, -own);
                    lump(left + pb - d, top + ph - tl + d, -a, -own);
                }
                itSum += (pb + ph - tl) * tl * tl * tl / 3;
                scLocalY = left + tl / 2;
                scLocalZ = top + ph - tl / 2;
                break;
            }
            case 4: {  // circular hollow section: diameter value 13, wall value 15
                double d = pb, t = ps > 0 ? ps : pt, rm = (d - t) / 2;
                const int n = 180;
                double len = 2 * kPi * rm / n;
                for (int k = 0; k < n; ++k) {
                    double phi = 2 * kPi * (k + 0.5) / n;
                    double ly = left + d / 2 + rm * std::cos(phi),
                           lz = top + d / 2 + rm * std::sin(phi);
                    double gy = y0 + ly * ca - lz * sa, gz = z0 + ly * sa + lz * ca;
                    b.Strip(gy, gz, len, t, -std::sin(phi), std::cos(phi));
                }
                double di = d - 2 * t;
                itSum += kPi * (d * d * d * d - di * di * di * di) / 32;
                cy = left + d / 2;
                cz = top + d / 2;
                scLocalY = cy;
                scLocalZ = cz;
                tubular = true;
                break;
            }
            case 5: {  // rectangular hollow section, wall value 15
                double t = ps;
                rect(cy, top + t / 2, pb, t);
                rect(cy, top + ph - t / 2, pb, t);
                rect(left + t / 2, cz, t, ph - 2 * t);
                rect(left + pb - t / 2, cz, t, ph - 2 * t);
                double am = (pb - t) * (ph - t);
                itSum += 4 * am * am * t / (2 * (pb - t + ph - t));
                tubular = true;
                break;
            }
            case 6: {  // T-section: flange on top
                rect(cy, top + pt / 2, pb, pt);
                rect(cy, top + pt + (ph - pt) / 2, ps, ph - pt);
                itSum += (pb * pt * pt * pt + (ph - pt) * ps * ps * ps) / 3;
                scLocalZ = top + pt / 2;
                break;
            }
            default: {  // Z-section: web in the middle, flanges to either side
                double fw = pb - ps / 2;
                rect(0, cz, ps, ph);
                rect(fw / 2 + ps / 4, top + pt / 2, fw - ps / 2, pt);
                rect(-fw / 2 - ps / 4, top + ph - pt / 2, fw - ps / 2, pt);
                itSum += (2 * fw * pt * pt * pt + ph * ps * ps * ps) / 3;
                scLocalY = 0;
                break;
            }
        }
        rb = pb, rh = ph, rs = ps, rt = pt, rr = r1, rAngle = ang, ry0 = y0, rz0 = z0;
        (void)rr;
        (void)ry0;
        (void)rz0;
        (void)profCy;
        (void)profCz;
        // Shear centre of a single profile in the input system.
        double gy = y0 + scLocalY * ca - scLocalZ * sa, gz = z0 + scLocalY * sa + scLocalZ * ca;
        scLocalY = gy;
        scLocalZ = gz;
    }

    // Area, centroid, second moments.
    double area = 0, sy = 0, sz = 0, jzz = 0, jyy = 0, jyz = 0;
    double avy = 0, avz = 0;
    for (const auto& p : b.pieces) {
        area += p.a;
        sy += p.a * p.yc;
        sz += p.a * p.zc;
        jzz += p.a * p.zc * p.zc + p.iyy;
        jyy += p.a * p.yc * p.yc + p.izz;
        jyz += p.a * p.yc * p.zc + p.iyz;
        avy += p.a * p.dirCos2;
        avz += p.a * (1 - p.dirCos2);
    }
    if (area <= 0) {
        error = {kVolmexaModule, 2, 4, 0};
        return -1;
    }
    double yc = sy / area, zc = sz / area;
    double iy = jzz - area * zc * zc, iz = jyy - area * yc * yc, iyz = jyz - area * yc * zc;
    double ymin = 1e30, ymax = -1e30, zmin = 1e30, zmax = -1e30;
    for (const auto& c : b.corners) {
        ymin = std::min(ymin, c.first), ymax = std::max(ymax, c.first);
        zmin = std::min(zmin, c.second), zmax = std::max(zmax, c.second);
    }
    if (rolledI && input.elementCount == 1) {
        bool turned = std::abs(std::sin(Deg(rAngle))) > 0.5;
        avy = turned ? shearZ : shearY;
        avz = turned ? shearY : shearZ;
    }

    // Kind, shear centre, warping and the plates of an I-section.
    int kind = 23;
    double ysc = yc, zsc = zc, iw = 0, it = itSum;
    double b1 = 0, b2 = 0, t1 = 0, t2 = 0, hw = 0, tw = 0;
    if (profiles == 1 && plates.empty()) {
        kind = profileKind;
        if (!tubular) {
            ysc = scLocalY;
            zsc = scLocalZ;
        }
        if (rolledI) {
            // Warping constant of the rolled I as the profile tables give it.
            double izLocal = std::abs(std::sin(Deg(rAngle))) > 0.5 ? iy : iz;
            iw = izLocal * (rh - rt) * (rh - rt) / 4;
            b1 = b2 = rb;
            t1 = t2 = rt;
            hw = rh - 2 * rt;
            tw = rs;
        } else {
            iw = iwSum;
        }
        (void)channel;
    } else if (profiles == 0) {
        int base = 20;  // plate sections; a mixed section of plates only counts as one
        auto horizontal = [](const Plate& p) { return std::abs(p.s) < 1e-9; };
        auto vertical = [](const Plate& p) { return std::abs(p.c) < 1e-9; };
        kind = base + 3;
        if (plates.size() == 3) {
            // Two parallel flanges and a web across them.
            for (int w = 0; w < 3; ++w) {
                const Plate& web = plates[w];
                const Plate& f1 = plates[(w + 1) % 3];
                const Plate& f2 = plates[(w + 2) % 3];
                bool webV = vertical(web) && horizontal(f1) && horizontal(f2);
                bool webH = horizontal(web) && vertical(f1) && vertical(f2);
                if (!webV && !webH) continue;
                // Coordinates along the web (u) and across it (v).
                auto u = [&](const Plate& p) { return webV ? p.z : p.y; };
                auto v = [&](const Plate& p) { return webV ? p.y : p.z; };
                const Plate& fa = u(f1) <= u(f2) ? f1 : f2;
                const Plate& fb = u(f1) <= u(f2) ? f2 : f1;
                double hs = u(fb) - u(fa);
                if (hs <= 0) break;
                double ia = fa.t * fa.b * fa.b * fa.b / 12, ib = fb.t * fb.b * fb.b * fb.b / 12;
                bool centred = std::abs(v(fa) - v(web)) < 1e-6 && std::abs(v(fb) - v(web)) < 1e-6;
                // A channel: both flanges on one side of the web, each running across the
                // web's thickness or starting at the web's face.
                auto atEnd = [&](const Plate& f) {
                    const double d = std::abs(v(f) - v(web));
                    return std::abs(d - (f.b / 2 - web.t / 2)) < 1e-6 ||
                           std::abs(d - (f.b / 2 + web.t / 2)) < 1e-6;
                };
                bool atEnds = atEnd(fa) && atEnd(fb) && std::abs(v(fa) - v(fb)) < 1e-6;
                if (centred) {
                    bool sym = std::abs(fa.b - fb.b) < 1e-9 && std::abs(fa.t - fb.t) < 1e-9;
                    kind = base + (sym ? 0 : 1);
                    double us = u(fa) + hs * ib / (ia + ib);
                    (webV ? zsc : ysc) = us;
                    (webV ? ysc : zsc) = v(web);
                    iw = hs * hs * ia * ib / (ia + ib);
                    b1 = fa.b, b2 = fb.b, t1 = fa.t, t2 = fb.t, hw = web.b, tw = web.t;
                } else if (atEnds && std::abs(fa.b - fb.b) < 1e-9 && std::abs(fa.t - fb.t) < 1e-9) {
                    kind = base + 2;
                    // The flange width from the web's centre line to the flange's tip.
                    double bb = std::abs(v(fa) - v(web)) + fa.b / 2, hh = hs, t = fa.t, s = web.t;
                    double dir = v(fa) > v(web) ? -1.0 : 1.0;  // shear centre lies behind the web
                    (webV ? ysc : zsc) = v(web) + dir * 3 * bb * bb * t / (6 * bb * t + hh * s);
                    (webV ? zsc : ysc) = (u(fa) + u(fb)) / 2;
                    iw = t * bb * bb * bb * hh * hh / 12 * (3 * bb * t + 2 * hh * s) /
                         (6 * bb * t + hh * s);
                }
                break;
            }
        } else if (plates.size() == 2) {
            // Two plates that cross or meet (an angle, a tee): the shear stresses of both run
            // along their centre lines, so the shear centre is where the two lines meet.
            const Plate& p = plates[0];
            const Plate& q = plates[1];
            const double det = p.c * q.s - p.s * q.c;
            if (std::abs(det) > 1e-9) {
                const double u = ((q.y - p.y) * q.s - (q.z - p.z) * q.c) / det;
                ysc = p.y + u * p.c;
                zsc = p.z + u * p.s;
            }
        } else if (plates.size() == 4) {
            int nh = 0, nv = 0;
            for (const auto& p : plates) nh += horizontal(p), nv += vertical(p);
            if (nh == 2 && nv == 2) {
                kind = base + 5;
                double hy = 0, hz = 0, sum = 0;
                std::vector<const Plate*> h, v;
                for (const auto& p : plates) (horizontal(p) ? h : v).push_back(&p);
                hz = std::abs(h[0]->z - h[1]->z);
                hy = std::abs(v[0]->y - v[1]->y);
                for (const auto& p : plates) sum += (horizontal(p) ? hy : hz) / p.t;
                if (hy > 0 && hz > 0 && sum > 0) it = 4 * hy * hy * hz * hz / sum;
            }
        }
        (void)kind;
    } else {
        kind = 43;
    }
    if (input.elementCount > 0 && std::abs(input.elementData[0]) < 1.0 && profiles == 0) {
        // A mixed section of plates only is told apart from a plate section by nothing in the
        // block; both take the plate section kinds.
    }

    // Principal axes.
    double theta = 0;
    if (std::abs(iyz) > 1e-18 * (iy + iz)) theta = 0.5 * std::atan2(-2 * iyz, iy - iz);
    double c = std::cos(theta), s = std::sin(theta);
    double i1 = iy * c * c + iz * s * s - iyz * 2 * s * c;
    double i2 = iy + iz - i1;
    double e1 = 0, e2 = 0, ey = 0, ez = 0;
    for (const auto& k : b.corners) {
        double dy = k.first - yc, dz = k.second - zc;
        ey = std::max(ey, std::abs(dz));
        ez = std::max(ez, std::abs(dy));
        e1 = std::max(e1, std::abs(dz * c - dy * s));
        e2 = std::max(e2, std::abs(dy * c + dz * s));
    }

    double s1y, s2y, s1z, s2z;
    PlasticHalves(b.pieces, 0, zmin, zmax, area, s1y, s2y);
    PlasticHalves(b.pieces, 1, ymin, ymax, area, s1z, s2z);

    SetSectionKind(result, static_cast<std::int16_t>(kind));
    SetSectionDouble(result, 16, ysc);
    SetSectionDouble(result, 24, zsc);
    SetSectionDouble(result, 32, ysc - yc);
    SetSectionDouble(result, 40, zsc - zc);
    SetSectionDouble(result, 48, yc);
    SetSectionDouble(result, 56, zc);
    SetSectionDouble(result, 64, theta);
    SetSectionDouble(result, 80, area);
    SetSectionDouble(result, 88, avy);
    SetSectionDouble(result, 96, avz);
    SetSectionDouble(result, 104, avy);
    SetSectionDouble(result, 112, avz);
    SetSectionDouble(result, 128, iy);
    SetSectionDouble(result, 136, iz);
    SetSectionDouble(result, 144, iyz);
    SetSectionDouble(result, 152, i1);
    SetSectionDouble(result, 160, i2);
    SetSectionDouble(result, 168, it);
    SetSectionDouble(result, 176, iw);
    SetSectionDouble(result, 256, std::sqrt(iy / area));
    SetSectionDouble(result, 264, std::sqrt(iz / area));
    SetSectionDouble(result, 272, std::sqrt(std::max(i1, 0.0) / area));
    SetSectionDouble(result, 280, std::sqrt(std::max(i2, 0.0) / area));
    SetSectionDouble(result, 288, std::sqrt((iy + iz) / area));
    SetSectionDouble(result, 304, ey > 0 ? iy / ey : 0);
    SetSectionDouble(result, 312, ez > 0 ? iz / ez : 0);
    SetSectionDouble(result, 320, e1 > 0 ? i1 / e1 : 0);
    SetSectionDouble(result, 328, e2 > 0 ? i2 / e2 : 0);
    SetSectionDouble(result, 336, s1y);
    SetSectionDouble(result, 344, s2y);
    SetSectionDouble(result, 352, s1z);
    SetSectionDouble(result, 360, s2z);
    SetSectionDouble(result, 368, s1y);
    SetSectionDouble(result, 376, s2y);
    SetSectionDouble(result, 384, s1z);
    SetSectionDouble(result, 392, s2z);
    SetSectionDouble(result, 432, b1);
    SetSectionDouble(result, 440, b2);
    SetSectionDouble(result, 448, t1);
    SetSectionDouble(result, 456, t2);
    SetSectionDouble(result, 464, hw);
    SetSectionDouble(result, 472, tw);
    SetSectionDouble(result, 480, ymin);
    SetSectionDouble(result, 488, ymax);
    SetSectionDouble(result, 496, zmin);
    SetSectionDouble(result, 504, zmax);

    // Plate records: angle, b, t, the centre's z offset from the centroid, the extent along z.
    std::uint16_t np = static_cast<std::uint16_t>(plates.size());
    std::memcpy(result.bytes + 544, &np, sizeof np);
    unsigned char* rec = nullptr;
    if (np > 0) {
        rec = new unsigned char[np * kPlateRecordBytes]();
        for (int i = 0; i < np; ++i) {
            const Plate& p = plates[i];
            double vals[5] = {p.angle, p.b, p.t, p.z - zc, p.b * std::abs(p.s)};
            const int at[5] = {8, 16, 24, 56, 64};
            for (int k = 0; k < 5; ++k)
                std::memcpy(rec + i * kPlateRecordBytes + at[k], &vals[k], 8);
        }
    }
    std::memcpy(result.bytes + 548, &rec, sizeof rec);
    (void)rs;
    return 0;
}

void VolmexaAusFrei(SectionResult& result) {
    unsigned char* rec = nullptr;
    std::memcpy(&rec, result.bytes + 548, sizeof rec);
    delete[] rec;
    rec = nullptr;
    std::memcpy(result.bytes + 548, &rec, sizeof rec);
    std::uint16_t zero = 0;
    std::memcpy(result.bytes + 544, &zero, sizeof zero);
}
