// The outline of a general polygon section: the checks that the point mask applies when it is
// left forward (enough corners, closed, turning the right way, no crossing edges) and the start
// corner from which the section model numbers the corners.
#include "rc/input/polygon_entry.h"

#include <cmath>
#include <utility>

#include "rc/section/sbcom.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

float& PY(CrossSection& s, int j) { return s.S(2 * j + 3); }
float& PZ(CrossSection& s, int j) { return s.S(2 * j + 4); }

}  // namespace

bool PolygonOrientation(int section, int n, int& flag) {
    CrossSection& s = sbcom.section(section);
    flag = 0;
    if (n < 3) return false;
    // 1. The first edge.
    double dy = PY(s, 2) - PY(s, 1), dz = PZ(s, 2) - PZ(s, 1);
    if (dy == 0.0 && dz == 0.0) {
        flag = -1;
        return false;
    }
    double previous = std::atan2(dz, dy);
    // 2. The turning angle at every corner 2 to n - 1, then at point n (equal to point 1) onto
    // the first edge again, which closes the round.
    double sum = 0.0;
    for (int k = 2; k <= n; ++k) {
        const int from = k;
        const int to = k == n ? 2 : k + 1;
        dy = PY(s, to) - PY(s, from);
        dz = PZ(s, to) - PZ(s, from);
        if (dy == 0.0 && dz == 0.0) {
            flag = -1;
            return false;
        }
        const double direction = std::atan2(dz, dy);
        double turn = direction - previous;
        if (turn > kPi)
            turn -= 2.0 * kPi;
        else if (turn <= -kPi)
            turn += 2.0 * kPi;
        sum += turn;
        previous = direction;
    }
    // 3. Once round in the one sense or the other.
    if (std::fabs(sum + 2.0 * kPi) / (2.0 * kPi) <= 0.05) return true;
    if (std::fabs(2.0 * kPi - sum) / (2.0 * kPi) < 0.05) flag = 1;
    return false;
}

bool PolygonEdgesDisjoint(int section, int n) {
    CrossSection& s = sbcom.section(section);
    struct Edge {
        double y0, z0, y1, z1;
        bool level;   // no z change: no form y = y1 + c (z - z1)
        double c, a;  // slope and y at z = 0
    };
    auto edge = [&](int k) {
        Edge e{PY(s, k), PZ(s, k), PY(s, k + 1), PZ(s, k + 1), false, 0.0, 0.0};
        const double dz = e.z1 - e.z0;
        if (dz == 0.0) {
            e.level = true;
        } else {
            e.c = (e.y1 - e.y0) / dz;
            e.a = e.y0 - e.c * e.z0;
        }
        return e;
    };
    auto within = [](double v, double a, double b) {
        return v >= std::fmin(a, b) && v <= std::fmax(a, b);
    };

    for (int i = 1; i <= n - 3; ++i) {
        for (int j = i + 2; j <= n - 1; ++j) {
            if (i == 1 && j == n - 1) continue;  // the two edges that meet at the first point
            const Edge ei = edge(i), ej = edge(j);
            double y = 0.0, z = 0.0;
            if (ei.level && ej.level) continue;
            if (ei.level || ej.level) {
                const Edge& flat = ei.level ? ei : ej;
                const Edge& other = ei.level ? ej : ei;
                z = flat.z0;
                y = other.a + other.c * z;
            } else {
                const double d = ej.c - ei.c;
                if (d == 0.0) continue;
                y = (ej.c * ei.a - ei.c * ej.a) / d;
                z = (ei.a - ej.a) / d;
            }
            const bool onBoth = within(y, ei.y0, ei.y1) && within(z, ei.z0, ei.z1) &&
                                within(y, ej.y0, ej.y1) && within(z, ej.z0, ej.z1);
            if (!onBoth) continue;
            auto at = [y, z](double py, double pz) { return py == y && pz == z; };
            if (at(ei.y0, ei.z0) || at(ei.y1, ei.z1) || at(ej.y0, ej.z0) || at(ej.y1, ej.z1))
                continue;
            return false;
        }
    }
    return true;
}

void PolygonStartPoint(int section, int n) {
    CrossSection& s = sbcom.section(section);
    int best = 1;
    for (int j = 2; j <= n; ++j) {
        if (PZ(s, j) < PZ(s, best) || (PZ(s, j) == PZ(s, best) && PY(s, j) < PY(s, best))) best = j;
    }
    s.S(105) = static_cast<float>(best);
    s.S(106) = PY(s, best);
    s.S(107) = PZ(s, best);
}

void ReversePolygonPoints(int section, int n) {
    CrossSection& s = sbcom.section(section);
    for (int k = 0; k < (n - 2) / 2; ++k) {
        const int a = 2 + k, b = n - 1 - k;
        std::swap(PY(s, a), PY(s, b));
        std::swap(PZ(s, a), PZ(s, b));
    }
}

int CheckPolygonOutline(int section, int n) {
    CrossSection& s = sbcom.section(section);
    if (n < 4) return 34;
    if (PY(s, n) != PY(s, 1) || PZ(s, n) != PZ(s, 1)) return 35;
    int flag = 0;
    if (!PolygonOrientation(section, n, flag)) {
        if (flag == -1) return 49;
        if (flag == 1) {
            ReversePolygonPoints(section, n);
            return 64;
        }
        return 45;
    }
    if (!PolygonEdgesDisjoint(section, n)) return 46;
    return 0;
}

bool DeletePolygonPoint(int section, int j, int& n) {
    if (j < 1 || j > n) return false;
    CrossSection& s = sbcom.section(section);
    // Points j + 1 to n + 1 (the new row's proposal with them) move up by one.
    const int last = n + 1 < 50 ? n + 1 : 50;
    for (int k = j; k < last; ++k) {
        PY(s, k) = PY(s, k + 1);
        PZ(s, k) = PZ(s, k + 1);
    }
    --n;
    return true;
}

bool InsertPolygonPoint(int section, int j, int& n) {
    if (j < 1 || j > n || n >= 49) return false;
    CrossSection& s = sbcom.section(section);
    ++n;
    for (int k = n; k > j; --k) {
        PY(s, k) = PY(s, k - 1);
        PZ(s, k) = PZ(s, k - 1);
    }
    return true;
}
