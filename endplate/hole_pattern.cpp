// The end plate and its bolts for the current bolt size: least distances of the bolt table,
// widened where welds, washers, web or flange width need room; then height and width.
#include <algorithm>
#include <cmath>

#include "endplate/calculation.h"

namespace endplate {

void Masse(TLochBild& lb) {
    UVarSP& m = uvarsp;
    const int k = m.Schr_art;
    if (k < 1 || k > 8) return;  // the bolt checks report a size outside the table
    const double d2 = Schraube.d2[k];
    const double af = std::max(m.af1, m.af2);
    const double bmax = std::max(m.b1, m.b2);
    const int n = 2 * m.Reihe + 2;
    auto R = [](double x) { return MyInt(x, 5); };
    const double sqrt2 = std::sqrt(2.0);

    // 1. Start values from the bolt table.
    lb.a1 = Schraube.a1[k];
    lb.e1 = m.Thoms == 0 ? Schraube.e1[k] : lb.a1;
    lb.w1 = Schraube.w1[k];
    lb.w2 = Schraube.w2[k];
    lb.w3 = Schraube.w3[k];
    // 2. A thick web needs a wider gauge.
    if (m.s > 10) lb.w1 = lb.w1 + 10;
    // 3. Projection of the plate beyond a flange.
    if (m.h <= 200) lb.u = 10;
    if (m.h == 200 && m.b1 == 200 && m.c == 33) lb.u = 20;
    if (m.h > 200 && m.h < 400) lb.u = 20;
    if (m.h >= 400) lb.u = 30;
    lb.u = std::max(lb.u, R(sqrt2 * af));
    // 4. Room for washer and flange weld, 5. for washers, web welds and web.
    lb.a1 = std::max(lb.a1, R(d2 / 2 + sqrt2 * af + 2));
    if (m.Thoms == 1) lb.e1 = lb.a1;
    lb.w1 = std::max(lb.w1, R(2 * sqrt2 * m.as + d2 + m.s + 4));

    // 6./7. Width of the plate.
    if (n == 2) {
        double B = 2 * lb.w3 + lb.w1;
        if (B >= bmax) {
            lb.bp = B;
        } else {
            lb.bp = R(bmax);
            double x = lb.bp - B;
            if (x > 10) lb.w3 = lb.w3 + 5;
            if (x > 20) lb.w3 = lb.w3 + 10;
            lb.w1 = lb.bp - 2 * lb.w3;
        }
    } else if (n == 4) {
        double B = 2 * lb.w3 + 2 * lb.w2 + lb.w1;
        if (B >= bmax) {
            lb.bp = B;
        } else {
            lb.bp = R(bmax);
            const double kk = std::trunc((lb.bp - B) / 10);
            double add3 = 0, add2 = 0;
            if (kk == 1) {
                add3 = 5;
            } else if (kk >= 2 && kk <= 4) {
                add3 = add2 = 5;
            } else if (kk >= 5 && kk <= 6) {
                add3 = add2 = 10;
            } else if (kk >= 7 && kk <= 8) {
                add3 = add2 = 15;
            } else if (kk >= 9 && kk <= 10) {
                add3 = add2 = 20;
            } else if (kk > 10) {
                add3 = 20;
                add2 = 25;
            }
            lb.w3 = lb.w3 + add3;
            lb.w2 = lb.w2 + add2;
            lb.w1 = lb.bp - 2 * (lb.w3 + lb.w2);
        }
    }

    // 8. Vertical layout: the first row inside the beam lies R(t - 1) + a1 from the flange face.
    auto inside = [&](double t) { return R(t - 1) + lb.a1; };
    if (m.Buendig == 1) {
        lb.a2 = inside(m.t1);
        lb.a3 = inside(m.t2);
        lb.e4 = lb.a2 + lb.u;
        lb.e5 = lb.a3 + lb.u;
        lb.e3 = m.h - lb.a2 - lb.a3;
        lb.hp = lb.e3 + lb.e4 + lb.e5;
    } else if (m.Buendig == 0 && m.Oben <= 1) {
        const bool top = m.Oben == 1;
        lb.a2 = inside(top ? m.t1 : m.t2);
        lb.a3 = inside(top ? m.t2 : m.t1);
        lb.e2 = lb.a1 + lb.a2;
        lb.e3 = m.h - lb.a2 - lb.a3;
        lb.e4 = lb.a3 + lb.u;
        lb.e5 = 0;
        lb.e6 = 0;
        lb.hp = lb.e1 + lb.e2 + lb.e3 + lb.e4;
    } else if (m.Buendig == 0 && m.Oben == 2) {
        const bool top = m.ZugZone == Oben_;
        lb.a2 = inside(top ? m.t1 : m.t2);
        lb.a3 = inside(top ? m.t2 : m.t1);
        lb.e2 = lb.a1 + lb.a2;
        lb.e3 = m.h - lb.a2 - lb.a3;
        lb.e4 = 0;
        lb.e5 = 0;
        lb.e6 = lb.a1 + lb.a3;
        lb.hp = 2 * lb.e1 + lb.e2 + lb.e3 + lb.e6;
    }

    // 9. The first row inside the beam at the tension flange.
    if (m.Buendig == 1) {
        if (m.ZugZone == Oben_) m.az = lb.a2;
        if (m.ZugZone == Unten) m.az = lb.a3;
    } else {
        m.az = m.Berechn == Ueber ? lb.a2 : lb.a3;
    }
    // 10. Rows between the flanges closer than 2.2 hole diameters: no larger bolt.
    if (2.2 * m.dl > lb.e3) m.Schr_Var = false;
}

}  // namespace endplate
