// The section of a cut as one closed point list with its reinforcement, in comm1.
#include "rc/calc/section_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "lib/project/record_store.h"
#include "rc/calc/comm1.h"
#include "rc/calc/section_values.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kRoom = kPolMax - 1;  // points a list may hold besides its closing point

// Counts a point even when the list is full, so after an overflow count no longer tells which
// cells were written. Check an index against kRoom before reading a point back.
void Put(float* Y, float* Z, int& count, float y, float z) {
    if (count < kRoom) {
        Y[count] = y;
        Z[count] = z;
    }
    ++count;
}

int Round(float v) { return int(std::lround(v)); }

}  // namespace

// Each length must equal the data words the shape's code reads or skips, plus the header: kind 2
// reads d[0] to d[4], so its length is 6. A wrong entry shifts the walk in Rsqum for the
// sub-shapes behind it.
int SubShapeLength(int kind, int n) {
    static const int kFixed[9] = {0, 0, 6, 5, 7, 11, 5, 9, 4};
    const int k = std::abs(kind);
    if (k == 1) return 2 * n + 1;
    if (k >= 2 && k <= 8) return kFixed[k];
    return 1;  // an unknown kind is passed over by its header alone
}

// Walks round the rectangle from (d[0], d[1]), turned by d[2] radians. At the origin with angle 0,
// b = 2, h = 3, the positive form gives (0,0), (2,0), (2,3), (0,3); the negative form runs the
// other way.
void Rsqrec(const float* d, float* Y, float* Z, int& count, int sign) {
    const float y0 = d[0], z0 = d[1], s = std::sin(d[2]), c = std::cos(d[2]), b = d[3], h = d[4];
    if (sign >= 0) {
        float y = y0, z = z0;
        Put(Y, Z, count, y, z);
        y += b * c;
        z += b * s;
        Put(Y, Z, count, y, z);
        y += -h * s;
        z += h * c;
        Put(Y, Z, count, y, z);
        y += -b * c;
        z += -b * s;
        Put(Y, Z, count, y, z);
    } else {
        float y = y0, z = z0;
        Put(Y, Z, count, y, z);
        y += -h * s;
        z += h * c;
        Put(Y, Z, count, y, z);
        y += b * c;
        z += b * s;
        Put(Y, Z, count, y, z);
        y += h * s;
        z += -h * c;
        Put(Y, Z, count, y, z);
        // A hole ends on its own first corner, so the way back to the outer contour retraces the
        // bridge and the two passes cancel in the edge sums.
        Put(Y, Z, count, y0, z0);
    }
}

void Rsqkre(const float* d, float* Y, float* Z, int& count, int sign) {
    const float y0 = d[0], z0 = d[1], r = d[2], ri = d[3];
    const float step = 2.0f * kPi / 36.0f;
    if (sign > 0 && r > 0.0f) {
        // A positive circle starts the list anew and drops the points of earlier sub-shapes, so
        // its holes have to come after it.
        count = 0;
        for (int j = 0; j < 36; ++j)
            Put(Y, Z, count, y0 + r * std::cos(float(j) * step),
                z0 + r * std::sin(float(j) * step));
        if (ri > 0.0f) Put(Y, Z, count, Y[0], Z[0]);
    }
    if (ri > 0.0f || sign < 0) {
        const float rr = ri > 0.0f ? ri : r;
        const int first = count;
        for (int j = 0; j < 36; ++j)
            Put(Y, Z, count, y0 + rr * std::cos(-float(j) * step),
                z0 + rr * std::sin(-float(j) * step));
        // If the contour began beyond the capacity, cell first was never written and must not be
        // read; only the count goes up.
        if (first < kRoom)
            Put(Y, Z, count, Y[first], Z[first]);
        else
            ++count;
    }
}

void Rsqplt(const float* d, float* Y, float* Z, int& count) {
    const float y0 = d[0], z0 = d[1], b = d[2], h = d[3];
    Put(Y, Z, count, y0, z0);
    Put(Y, Z, count, y0 + b, z0);
    Put(Y, Z, count, y0 + b, z0 + h);
    Put(Y, Z, count, y0, z0 + h);
}

// A T of flange and web. When w1 < w2, s = -1 turns it 180 degrees about (y0, z0); flipping both
// axes keeps it counterclockwise. With w1 = 1, w2 = 0.3, h = 0.8, t = 0.2 at the origin, the web
// spans y from 0.35 to 0.65.
void Rsqpla(const float* d, float* Y, float* Z, int& count) {
    const float y0 = d[0], z0 = d[1], w1 = d[2], w2 = d[3], h = d[4], t = d[5];
    const float s = w1 >= w2 ? 1.0f : -1.0f;
    const float B = std::fmax(w1, w2), b = std::fmin(w1, w2);
    count = 0;
    float y = y0;
    Put(Y, Z, count, y0, z0);
    y = y0 + s * B;
    Put(Y, Z, count, y, z0);
    Put(Y, Z, count, y, z0 + s * t);
    y -= s * (B - b) / 2.0f;
    Put(Y, Z, count, y, z0 + s * t);
    Put(Y, Z, count, y, z0 + s * h);
    y -= s * b;
    Put(Y, Z, count, y, z0 + s * h);
    Put(Y, Z, count, y, z0 + s * t);
    Put(Y, Z, count, y0, z0 + s * t);
}

// Flanges and web are centred on b1 / 2, measured from y0. With b1 = 0.6, b2 = 1, tw = 0.2 the web
// spans 0.2 to 0.4 and the upper flange -0.2 to 0.8.
void Rsqdot(const float* d, float* Y, float* Z, int& count) {
    const float y0 = d[0], z0 = d[1], b1 = d[2], b2 = d[3], h = d[4], t1 = d[5], t2 = d[6],
                tw = d[7];
    Put(Y, Z, count, y0, z0);
    Put(Y, Z, count, y0 + b1, z0);
    Put(Y, Z, count, y0 + b1, z0 + t1);
    Put(Y, Z, count, y0 + (b1 + tw) / 2.0f, z0 + t1);
    Put(Y, Z, count, y0 + (b1 + tw) / 2.0f, z0 + h - t2);
    Put(Y, Z, count, y0 + (b1 + b2) / 2.0f, z0 + h - t2);
    Put(Y, Z, count, y0 + (b1 + b2) / 2.0f, z0 + h);
    Put(Y, Z, count, y0 + (b1 - b2) / 2.0f, z0 + h);
    Put(Y, Z, count, y0 + (b1 - b2) / 2.0f, z0 + h - t2);
    Put(Y, Z, count, y0 + (b1 - tw) / 2.0f, z0 + h - t2);
    Put(Y, Z, count, y0 + (b1 - tw) / 2.0f, z0 + t1);
    Put(Y, Z, count, y0, z0 + t1);
}

void Rsqkas(const float* d, float* Y, float* Z, int& count) {
    const float y0 = d[0], z0 = d[1], b1 = d[2], b2 = d[3], h = d[4], t1 = d[5], t2 = d[6],
                tw = d[7], c1 = d[8], c2 = d[9];
    const float e = (b1 - b2) / 2.0f;
    const float dy = c1 - e - c2, dz = h - t2 - t1;
    // tw is measured square to the web, but the hole needs the horizontal width: dy = 0.75 and dz
    // = 1 give a slant of 1.25, so tw = 0.2 becomes 0.25. The first branch avoids dividing by
    // zero.
    const float w = std::fabs(dz) <= 1e-9f ? tw : tw * std::sqrt(dy * dy + dz * dz) / std::fabs(dz);
    count = 0;
    // Outer contour.
    Put(Y, Z, count, y0, z0);
    Put(Y, Z, count, y0 + b1, z0);
    Put(Y, Z, count, y0 + b1, z0 + t1);
    if (c1 > 0.0f) Put(Y, Z, count, y0 + b1 - c1, z0 + t1);
    if (c2 > 0.0f) Put(Y, Z, count, y0 + e + b2 - c2, z0 + h - t2);
    Put(Y, Z, count, y0 + e + b2, z0 + h - t2);
    Put(Y, Z, count, y0 + e + b2, z0 + h);
    Put(Y, Z, count, y0 + e, z0 + h);
    Put(Y, Z, count, y0 + e, z0 + h - t2);
    if (c2 > 0.0f) Put(Y, Z, count, y0 + e + c2, z0 + h - t2);
    if (c1 > 0.0f) Put(Y, Z, count, y0 + c1, z0 + t1);
    Put(Y, Z, count, y0, z0 + t1);
    // The cell as a hole, joined by a bridge at (y0, z0).
    Put(Y, Z, count, y0, z0);
    Put(Y, Z, count, y0 + c1 + w, z0 + t1);
    Put(Y, Z, count, y0 + e + c2 + w, z0 + h - t2);
    Put(Y, Z, count, y0 + e + b2 - c2 - w, z0 + h - t2);
    Put(Y, Z, count, y0 + b1 - c1 - w, z0 + t1);
    // Repeats the hole's first point, so the closing edge to Y[0] goes back over the bridge and
    // cancels it.
    Put(Y, Z, count, y0 + c1 + w, z0 + t1);
}

// Turns the corner (d[0], d[1]) about the origin in n equal steps: (1,0) with n = 4 gives (1,0),
// (0,1), (-1,0), (0,-1).
void Rsqeck(const float* d, int n, float* Y, float* Z, int& count) {
    const float y1 = d[0], z1 = d[1];
    for (int j = 0; j < n; ++j) {
        const float a = 2.0f * kPi * float(j) / float(n);
        Put(Y, Z, count, y1 * std::cos(a) - z1 * std::sin(a), y1 * std::sin(a) + z1 * std::cos(a));
    }
}

// The section's own list sets the order of the sub-shapes, and the last one that qualifies as main
// sets mainKind and mainData. If none does, both keep the caller's values, so they must be set
// beforehand. A number outside 1 to nsub adds no points.
void Rsqum(const float* geometry, const float* values, int nsub, float* Y, float* Z, int& count,
           int& mainKind, int& mainData) {
    const int ngeo = Round(values[14]);
    count = 0;
    for (int i = 1; i <= ngeo; ++i) {
        const int target = Round(values[14 + i]);
        int pos = 1;  // 1-based word index of the current sub-shape's header
        for (int ord = 1; ord <= nsub; ++ord) {
            int kind = 0, n = 0;
            Mseqri(geometry[pos - 1], kind, n);
            if (ord != target) {
                pos += SubShapeLength(kind, n);
                continue;
            }
            if (count > 0) Put(Y, Z, count, Y[0], Z[0]);
            const int k = std::abs(kind);
            const float* d = geometry + pos;  // first data word
            if ((kind > 0 && (k == 1 || k == 2 || k == 3 || k == 6 || k == 8)) || k == 4 ||
                k == 5 || k == 7) {
                mainKind = k;
                // pos counts from 1 and names the header, while d counts from 0. Behind a
                // rectangle pos is 7, d points to geometry[7] and mainData is 8, the same word.
                mainData = pos + 1;
            }
            switch (k) {
                case 1:
                    if (kind > 0) {
                        for (int j = 0; j < n; ++j) Put(Y, Z, count, d[2 * j], d[2 * j + 1]);
                    } else if (n > 0) {
                        const int first = count;
                        for (int j = n - 1; j >= 0; --j) Put(Y, Z, count, d[2 * j], d[2 * j + 1]);
                        if (first < kRoom)
                            Put(Y, Z, count, Y[first], Z[first]);
                        else
                            ++count;
                    }
                    break;
                case 2:
                    Rsqrec(d, Y, Z, count, kind > 0 ? 1 : -1);
                    break;
                case 3:
                    Rsqkre(d, Y, Z, count, kind > 0 ? 1 : -1);
                    break;
                case 4:
                    Rsqpla(d, Y, Z, count);
                    break;
                case 5:
                    Rsqkas(d, Y, Z, count);
                    break;
                case 6:
                    Rsqplt(d, Y, Z, count);
                    break;
                case 7:
                    Rsqdot(d, Y, Z, count);
                    break;
                case 8:
                    Rsqeck(d, n, Y, Z, count);
                    break;
                default:
                    break;
            }
            break;
        }
    }
}

// The first bar of a circle lies in the +y direction; 12 per circle puts one every 30 degrees.
// Bars beyond kBarMax are counted but not written.
void Rsbpbw(float y0, float z0, int ncircles, const float* r, float* Y, float* Z, int& count,
            int perCircle) {
    const float step = 2.0f * kPi / float(perCircle);
    for (int c = 0; c < ncircles; ++c)
        for (int j = 0; j < perCircle; ++j) {
            const float a = float(j) * step;
            if (count < kBarMax) {
                Y[count] = y0 + r[c] * std::cos(a);
                Z[count] = z0 + r[c] * std::sin(a);
            }
            ++count;
        }
}

// The steps build on each other: the point list comes before the section values, the area before
// the circle ratios, and the single bars before the circle bars appended behind them. The mode
// needs the final counts.
void Rsbget(const float* cut, float* values, const float* geometry, const float* concretes,
            const float* work, int, const int* counts, const int* sectionStarts,
            const int* concreteStarts, const int* bars, const int* lines, const int* circles,
            const int* ratios, int& concretePos, int* lineSteels, int* barSteels, int* circleSteels,
            int& ratioSteel, int& designKind) {
    Comm1& c = comm1;
    // 1. Outputs cleared; the cut's section and concrete.
    for (int i = 0; i < kBarMax; ++i) lineSteels[i] = barSteels[i] = circleSteels[i] = 0;
    ratioSteel = 0;
    int section = 0, concrete = 0, set = 0;
    Mseqri(cut[1], designKind, section);
    Mseqri(cut[2], concrete, set);
    // Pulls a number outside the start tables to the nearest entry, so section 0 uses the first
    // section instead of reading before the table.
    section = std::clamp(section, 1, 10);
    concrete = std::clamp(concrete, 1, 2);
    float* record = values + (sectionStarts[section - 1] - 1);
    concretePos = concreteStarts[concrete - 1];

    // 2. The point list. The element tables refused every section that does not fit.
    int mainKind = 0, mainData = 1;
    Rsqum(geometry, record, counts[3], c.Y, c.Z, c.NPOL, mainKind, mainData);
    // Rsqum may count more points than it wrote. The cut keeps index NPOL free for the closing
    // point that Rsqall sets.
    if (c.NPOL > kPolMax - 1) c.NPOL = kPolMax - 1;
    c.IGART = mainKind;
    if (c.IGART == 3) {
        c.RA = geometry[mainData - 1 + 2];
        c.RI = geometry[mainData - 1 + 3];
    }

    // 3. Section values, computed once into the record.
    if (record[0] == 0.0f) Rsqall(record, c.Y, c.Z, c.NPOL);
    // A zero area makes Rsqall run, so later cuts of the section reuse the stored values and
    // changed geometry needs that word reset. Rsqall also closes the list; when it is skipped, the
    // closing point is not set here.
    c.A = record[kA];
    c.RIY = record[kRIY];
    c.RIZ = record[kRIZ];
    c.RIYZ = record[kRIYZ];

    // 4. Law code and number of the concrete.
    Mseqri(concretes[concretePos - 1 + 15], c.ART, c.NPB);
    if (c.ART > 4) c.ART = 1;
    if (c.NPB == 0) c.NPB = 1;

    // 5. The reinforcement set of the cut.
    int pBar = 0, pLin = 0, pCir = 0, pRat = 0;
    // Any other set number leaves all four positions at 0, which count() turns into no
    // reinforcement.
    if (set >= 1 && set <= 30) {
        pBar = bars[set - 1];
        pLin = lines[set - 1];
        pCir = circles[set - 1];
        pRat = ratios[set - 1];
    }
    c.NBAR = c.NLIN = c.NKREIS = 0;
    auto count = [&](int pos) {
        if (pos <= 1) return 0;
        int any = 0, n = 0;
        Mseqri(work[pos - 1], any, n);
        return std::max(n, 0);
    };
    auto word = [&](int pos, int k) { return work[pos - 1 + k]; };  // word k of data from pos

    // 6. Single bars: 7 words each behind the header.
    const int nb = std::min(count(pBar), kBarMax);
    for (int i = 0; i < nb; ++i) {
        const int r = pBar + 7 * i;  // word 1 of bar i is at r + 1
        c.YBAR[i] = word(r, 1);
        c.ZBAR[i] = word(r, 2);
        c.ASMIN[i] = word(r, 3);
        c.ASMAX[i] = word(r, 4);
        c.AS[i] = word(r, 5);
        Mseqri(work[r - 1 + 6], barSteels[i], c.IRGB[i]);
        c.RB[i] = word(r, 7);
    }
    c.NBAR = nb;

    // 7. Lines: 9 words each.
    const int nl = std::min(count(pLin), kLinMax);
    for (int i = 0; i < nl; ++i) {
        const int r = pLin + 9 * i;
        c.YL[0][i] = word(r, 1);
        c.ZL[0][i] = word(r, 2);
        c.YL[1][i] = word(r, 3);
        c.ZL[1][i] = word(r, 4);
        c.TSMIN[i] = word(r, 5);
        c.TSMAX[i] = word(r, 6);
        c.TS[i] = word(r, 7);
        Mseqri(work[r - 1 + 8], lineSteels[i], c.IRGL[i]);
        c.RL[i] = word(r, 9);
    }
    c.NLIN = nl;

    // 8. Bar circles: 5 words each; twelve bars per circle behind the single bars.
    const int nk = std::min({count(pCir), kCircleMax, (kBarMax - c.NBAR) / 12});
    // The sums start from zero only if there are circles; otherwise both limits keep their earlier
    // values unless step 9 sets them.
    if (nk > 0) {
        c.BGMIN = 0.0f;
        c.BGMAX = 0.0f;
    }
    for (int i = 0; i < nk; ++i) {
        const int r = pCir + 5 * i;
        const float R = word(r, 1), wmin = word(r, 2), wmax = word(r, 3);
        int any = 0;
        c.RKREIS[i] = R;
        c.ASKR[i] = word(r, 4);
        Mseqri(work[r - 1 + 5], circleSteels[i], any);
        // The steel is given per length of circumference and shared by twelve bars: R = 0.6 and
        // wmin = 20 give 6.283185 for each bar.
        const float barMin = R * wmin * 6.283185f / 12.0f;
        const float barMax = R * wmax * 6.283185f / 12.0f;
        const float bar = c.ASKR[i] * R * 6.283185f / 12.0f;
        if (c.A != 0.0f) {
            c.BGMIN += barMin / c.A;
            c.BGMAX += barMax / c.A;
        }
        const int first = c.NBAR;
        // Rsbpbw appends from placed, so starting at NBAR keeps the bars already loaded; the limit
        // on nk leaves room for all twelve.
        int placed = c.NBAR;
        Rsbpbw(geometry[mainData - 1], geometry[mainData], 1, &c.RKREIS[i], c.YBAR, c.ZBAR, placed,
               12);
        for (int j = first; j < placed; ++j) {
            c.ASMIN[j] = barMin;
            c.ASMAX[j] = barMax;
            c.AS[j] = bar;
            barSteels[j] = circleSteels[i];
            c.IRGB[j] = 1;
            c.RB[j] = 1.0f;
        }
        c.NBAR = placed;
    }
    c.NKREIS = nk;

    // 9. Given ratio: the first record counts.
    const bool ratio = count(pRat) > 0;
    if (ratio) {
        c.BGMIN = word(pRat, 1);
        c.BGMAX = word(pRat, 2);
        c.BGRAD = word(pRat, 3);
        int any = 0;
        Mseqri(work[pRat - 1 + 4], ratioSteel, any);
    }

    // 10. Reinforcement mode.
    c.IBEW = 0;
    // The later lines win: with bars or lines present the mode is 1 even if a ratio is given.
    if (ratio) c.IBEW = 2;
    if (c.NBAR > 0 || c.NLIN > 0) c.IBEW = 1;
    if (c.IGART == 3 && c.NKREIS > 0) c.IBEW = 1;
}
