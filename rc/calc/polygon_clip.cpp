// Cutting point lists at a line, widths across a section, line reinforcement on the tension side.
#include "rc/calc/polygon_clip.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "rc/calc/angle_cache.h"
#include "rc/calc/rsbc14.h"

namespace {

// Not exactly pi, so the cosine and sine of a turned normal differ slightly from the negated
// originals. Cut therefore works with two forms of the line that agree only up to rounding.
constexpr float kPiTurn = 3.1415925f;

// The same line with a non-negative distance.
void Normalise(float& phi, float& p) {
    // With phi = 0 and p = -0.2 the line y = -0.2 becomes p = 0.2 with the normal pointing to -y.
    // The line stays, but the side with v > p changes over, so sides must be decided with the
    // original phi and p.
    if (p < 0.0f) {
        p = -p;
        phi = phi - kPiTurn;
    }
}

float Dist(float y1, float z1, float y2, float z2) {
    return std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
}

// std::fmin and std::fmax as the library computes them, inline: a NaN gives way to the other
// value; of two numbers the first if it is smaller (larger), else the second. (A NaN first value
// fails the comparison and gives the second.)
inline float Min(float a, float b) {
    if (std::isnan(b)) return a;
    return a < b ? a : b;
}
inline float Max(float a, float b) {
    if (std::isnan(b)) return a;
    return a > b ? a : b;
}

// Rszspk, inline for the cuts.
inline int SegmentCut(float y1, float z1, float y2, float z2, float r, float s, float t, float& y,
                      float& z) {
    const float ymin = Min(y1, y2), ymax = Max(y1, y2);
    const float zmin = Min(z1, z2), zmax = Max(z1, z2);
    // The segment as a line a y + b z + c = 0. Edges along an axis get unit coefficients, so that
    // their determinant does not depend on their length.
    float a, b, c;
    if (std::fabs(y1 - y2) < 0.0001f) {
        a = -1.0f;
        b = 0.0f;
        c = y1;
    } else if (std::fabs(z1 - z2) >= 0.0001f) {
        a = z2 - z1;
        b = y1 - y2;
        c = y2 * z1 - z2 * y1;
    } else {
        a = 0.0f;
        b = -1.0f;
        c = z1;
    }
    const float D = r * b - s * a;
    if (std::fabs(D) < 1e-15f) return 1;
    // Cramer's rule for both lines. The edge (0, 1)-(2, 1) and the line y = 0.5 give a = 0, b =
    // -1, c = 1, D = -1 and the point (0.5, 1).
    y = (s * c - b * t) / D;
    z = (a * t - c * r) / D;
    // The point is on the segment if any of the five tests holds; the tests of an edge along an
    // axis come first, as most edges of a section lie along one.
    if (ymax - ymin < 0.0001f && zmin < z && z < zmax) return 0;
    if (zmax - zmin < 0.0001f && ymin < y && y < ymax) return 0;
    if (ymin < y && y < ymax && zmin < z && z < zmax) return 0;
    // The comparisons above are strict and leave out the ends; these two tests take in the lower
    // and upper corners of the bounding box, which are the two ends of an edge along an axis.
    if (std::fabs(y - ymin) < 0.0001f && std::fabs(z - zmin) < 0.0001f) return 0;
    if (std::fabs(y - ymax) < 0.0001f && std::fabs(z - zmax) < 0.0001f) return 0;
    // y and z now hold the intersection with the extended segment; TensionPart uses it even with
    // this result.
    return 2;
}

// Rszpol with or without the corner numbers of either list, or without the tension list. The
// output lists lie apart from the input.
template <bool kCornersC, bool kCornersT, bool kTensionList = true>
void Cut(int n, const float* y, const float* z, int& npcOut, float* yc, float* zc, int* ic,
         int& nptOut, float* yt, float* zt, int* it, float phi, float p) {
    const CosSin g = CosSinOf(phi);
    const float cg = g.c, sg = g.s;
    float nphi = phi, np = p;
    Normalise(nphi, np);
    const CosSin ns = p < 0.0f ? CosSinOf(nphi) : g;
    const float r = ns.c, s = ns.s;
    int npc = 0, npt = 0;
    auto toC = [&](float a, float b, int k) {
        yc[npc] = a;
        zc[npc] = b;
        if constexpr (kCornersC) ic[npc] = k;
        ++npc;
    };
    auto toT = [&](float a, float b, int k) {
        // Without a tension list nothing is stored and npt stays 0, so Rszpoc can pass null
        // pointers for it.
        if constexpr (kTensionList) {
            yt[npt] = a;
            zt[npt] = b;
            if constexpr (kCornersT) it[npt] = k;
            ++npt;
        }
    };
    // An edge whose two corners lie clearly on one side of the line cannot meet it: its start
    // corner goes to that side without the intersection. The margin lies well above the
    // tolerances of Rszspk and the rounding between the two forms of the line. An edge shorter
    // than the tolerance both ways is left to Rszspk, which may take it as met wherever the
    // line passes.
    enum Side { kMeets, kCompressed, kTension };
    const float ap = std::fabs(p);
    // Each edge adds its start corner and, if met, the intersection; its end corner comes with the
    // next edge. Edges must therefore be taken in list order. The unit square from (0, 0) by (1,
    // 0) and (1, 1) to (0, 1), cut at y = 0.5, gives the compressed corner numbers 0, 2, 3, 0 and
    // the tension numbers 1, 0, 0, 4.
    auto edge = [&](int i, Side side) {
        const float y0 = y[i], z0 = z[i];
        if (side == kCompressed) {
            toC(y0, z0, i + 1);
            return;
        }
        if (side == kTension) {
            toT(y0, z0, i + 1);
            return;
        }
        // The side comes from the unturned normal, the intersection below from the turned line
        // with its non-negative distance.
        const float v = y0 * cg + z0 * sg;
        float sy = 0.0f, sz = 0.0f;
        const int res = SegmentCut(y0, z0, y[i + 1], z[i + 1], r, s, -np, sy, sz);
        // Without an intersection the start corner alone decides; a corner exactly on the line
        // goes to the tension side.
        if (res != 0) {
            if (p >= v)
                toT(y0, z0, i + 1);
            else
                toC(y0, z0, i + 1);
        } else if (p > v) {
            // The edge runs from tension into compression: the intersection opens the compressed
            // stretch and ends the tension stretch, in that order.
            toC(sy, sz, 0);
            toT(y0, z0, i + 1);
            toT(sy, sz, 0);
        } else {
            // The edge leaves compression. A start corner exactly on the line also comes here and
            // can appear twice in the compressed list, once with its number and once with 0.
            toC(y0, z0, i + 1);
            toC(sy, sz, 0);
            toT(sy, sz, 0);
        }
    };
    int i = 0;
#if defined(__SSE2__)
    // Four edges at a time, with the operations of the single-edge form below lane by lane:
    // _mm_max_ps(b, a) is std::max(a, b), NaNs included. The last edges are sorted with the
    // edges before them.
    const __m128 cg4 = _mm_set1_ps(cg), sg4 = _mm_set1_ps(sg), p4 = _mm_set1_ps(p);
    const __m128 ap4 = _mm_set1_ps(ap), tol4 = _mm_set1_ps(0.0001f);
    const __m128 base4 = _mm_set1_ps(1e-3f), per4 = _mm_set1_ps(1e-5f);
    const __m128 abs4 = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    // Sorts the edges from..from + 3 and takes them on from edge `first`.
    auto sort4 = [&](int from, int first) {
        // The second load reads up to index from + 4, which is the closing point n for the last
        // group; the input must be closed.
        const __m128 y0 = _mm_loadu_ps(y + from), z0 = _mm_loadu_ps(z + from);
        const __m128 y1 = _mm_loadu_ps(y + from + 1), z1 = _mm_loadu_ps(z + from + 1);
        const __m128 v = _mm_add_ps(_mm_mul_ps(y0, cg4), _mm_mul_ps(z0, sg4));
        const __m128 vNext = _mm_add_ps(_mm_mul_ps(y1, cg4), _mm_mul_ps(z1, sg4));
        __m128 size = _mm_max_ps(_mm_and_ps(z0, abs4), _mm_and_ps(y0, abs4));
        size = _mm_max_ps(_mm_and_ps(y1, abs4), size);
        size = _mm_max_ps(_mm_and_ps(z1, abs4), size);
        size = _mm_max_ps(ap4, size);
        const __m128 margin = _mm_add_ps(base4, _mm_mul_ps(per4, size));
        const __m128 tiny = _mm_and_ps(_mm_cmplt_ps(_mm_and_ps(_mm_sub_ps(y0, y1), abs4), tol4),
                                       _mm_cmplt_ps(_mm_and_ps(_mm_sub_ps(z0, z1), abs4), tol4));
        const __m128 compressed = _mm_and_ps(_mm_cmpgt_ps(_mm_sub_ps(v, p4), margin),
                                             _mm_cmpgt_ps(_mm_sub_ps(vNext, p4), margin));
        const __m128 tension = _mm_and_ps(_mm_cmpgt_ps(_mm_sub_ps(p4, v), margin),
                                          _mm_cmpgt_ps(_mm_sub_ps(p4, vNext), margin));
        const int tinyBits = _mm_movemask_ps(tiny);
        // Tiny edges lose both side bits and so fall to kMeets, which sends them through
        // SegmentCut.
        const int cBits = _mm_movemask_ps(compressed) & ~tinyBits;
        const int tBits = _mm_movemask_ps(tension) & ~tinyBits;
        for (int k = first - from; k < 4; ++k)
            edge(from + k, (cBits >> k & 1) ? kCompressed : ((tBits >> k & 1) ? kTension : kMeets));
    };
    for (; i + 4 <= n; i += 4) sort4(i, i);
    // One to three edges are left over. With n = 6 the group starts at edge 2, and first = 4 keeps
    // edges 2 and 3 from being added a second time. Lists under four edges go to the loop below.
    if (i < n && n >= 4) {
        sort4(n - 4, i);
        i = n;
    }
#endif
    for (; i < n; ++i) {
        const float y0 = y[i], z0 = z[i], y1 = y[i + 1], z1 = z[i + 1];
        const float v = y0 * cg + z0 * sg, vNext = y1 * cg + z1 * sg;
        const float size =
            std::max(std::max(std::max(std::max(std::fabs(y0), std::fabs(z0)), std::fabs(y1)),
                              std::fabs(z1)),
                     ap);
        const float margin = 1e-3f + 1e-5f * size;
        const bool tiny = std::fabs(y0 - y1) < 0.0001f && std::fabs(z0 - z1) < 0.0001f;
        // Both ends must clear the margin. With coordinates up to 2 it is 0.001 + 0.00002 =
        // 0.00102; anything nearer, or a NaN, is left to the exact test.
        if (!tiny && v - p > margin && vNext - p > margin)
            edge(i, kCompressed);
        else if (!tiny && p - v > margin && p - vNext > margin)
            edge(i, kTension);
        else
            edge(i, kMeets);
    }
    // An empty list has no first point to repeat, so it is not closed.
    if (npc > 0) {
        yc[npc] = yc[0];
        zc[npc] = zc[0];
        if constexpr (kCornersC) ic[npc] = ic[0];
    }
    if (kTensionList && npt > 0) {
        yt[npt] = yt[0];
        zt[npt] = zt[0];
        if constexpr (kCornersT) it[npt] = it[0];
    }
    npcOut = npc;
    nptOut = npt;
}

}  // namespace

void Rszspk(float y1, float z1, float y2, float z2, float r, float s, float t, float& y, float& z,
            int& result) {
    result = SegmentCut(y1, z1, y2, z2, r, s, t, y, z);
}

void Rszpol(int n, const float* y, const float* z, int& npc, float* yc, float* zc, int* ic,
            int& npt, float* yt, float* zt, int* it, float phi, float p) {
    // Either number list may be null; the choice is made once here rather than at every stored
    // point.
    if (ic != nullptr && it != nullptr)
        Cut<true, true>(n, y, z, npc, yc, zc, ic, npt, yt, zt, it, phi, p);
    else if (ic != nullptr)
        Cut<true, false>(n, y, z, npc, yc, zc, ic, npt, yt, zt, it, phi, p);
    else if (it != nullptr)
        Cut<false, true>(n, y, z, npc, yc, zc, ic, npt, yt, zt, it, phi, p);
    else
        Cut<false, false>(n, y, z, npc, yc, zc, ic, npt, yt, zt, it, phi, p);
}

void Rszpon(int n, const float* y, const float* z, int& npc, float* yc, float* zc, int& npt,
            float* yt, float* zt, float phi, float p) {
    Cut<false, false>(n, y, z, npc, yc, zc, nullptr, npt, yt, zt, nullptr, phi, p);
}

void Rszpoc(int n, const float* y, const float* z, int& npc, float* yc, float* zc, float phi,
            float p) {
    int npt = 0;
    Cut<false, false, false>(n, y, z, npc, yc, zc, nullptr, npt, nullptr, nullptr, nullptr, phi,
                             p);
}

void Rsbzbr(int n, const float* y, const float* z, float phi, float p, float& width) {
    Normalise(phi, p);
    const float r = std::cos(phi), s = std::sin(phi);
    constexpr int kMax = 20;
    float py[kMax], pz[kMax];
    int count = 0;
    for (int i = 0; i < n; ++i) {
        float sy = 0.0f, sz = 0.0f;
        int res = 1;
        Rszspk(y[i], z[i], y[i + 1], z[i + 1], r, s, -p, sy, sz, res);
        if (res != 0) continue;
        // A line through a corner meets both adjoining edges there; the second crossing is dropped
        // so that it does not upset the pairing.
        if (count > 0 && std::fabs(sy - py[count - 1]) < 1e-5f &&
            std::fabs(sz - pz[count - 1]) < 1e-5f)
            continue;
        if (count == kMax) break;  // the list holds 20 crossings; further ones are not measured
        py[count] = sy;
        pz[count] = sz;
        ++count;
    }
    bool used[kMax] = {};
    double w = 0.0;
    for (int i = 0; i < count; ++i) {
        if (used[i]) continue;
        int best = -1;
        float bestD = 1000000.0f;
        // Each open crossing is paired with the nearest later open one. Crossings at 0, 1, 3 and 4
        // along the line give 1 + 1 = 2, without the gap between 1 and 3.
        for (int j = i + 1; j < count; ++j) {
            if (used[j]) continue;
            const float d = Dist(py[i], pz[i], py[j], pz[j]);
            if (d < bestD) {
                bestD = d;
                best = j;
            }
        }
        // A crossing left without a partner adds nothing to the width.
        if (best < 0) continue;
        w += bestD;
        used[i] = used[best] = true;
    }
    width = float(w);
}

void Rsbmbr(int n, const float* y, const float* z, float phi, float p, float yp, float zp,
            float& distance, float& width) {
    const float v = yp * std::cos(phi) + zp * std::sin(phi);
    // With p = 0.1 and v = 0.6 the lines lie at 0.1, 0.15 and so on to 0.55; the parallel through
    // (yp, zp) itself is not measured.
    const float step = (v - p) / 10.0f;
    width = 1e10f;
    distance = p;
    for (int k = 0; k < 10; ++k) {
        const float d = p + float(k) * step;
        float w = 0.0f;
        Rsbzbr(n, y, z, phi, d, w);
        // Of equal widths the first one stays, which is the one nearest to the given line.
        if (w < width) {
            width = w;
            distance = d;
        }
    }
}

namespace {

// Steps 1 to 3 for one line: whether it counts, and its part on the tension side.
bool TensionPart(float y1, float z1, float y2, float z2, float phi, float p, float ys[2],
                 float zs[2]) {
    const float cg = std::cos(phi), sg = std::sin(phi);
    const float vs = y1 * cg + z1 * sg, ve = y2 * cg + z2 * sg;
    const bool counts =
        p >= vs || p >= ve || std::fabs(vs - p) < 1e-6f || std::fabs(ve - p) < 1e-6f;
    if (!counts) return false;
    float nphi = phi, np = p;
    Normalise(nphi, np);
    const float r = std::cos(nphi), s = std::sin(nphi);
    ys[0] = y1;
    zs[0] = z1;
    ys[1] = y2;
    zs[1] = z2;
    const float v[2] = {vs, ve};
    for (int e = 0; e < 2; ++e) {
        // At least one end lies on the tension side or within 1e-6 of the line, so at most one end
        // is moved. For (0, 0)-(1, 0) with phi = 0 and p = 0.25 the second end moves to (0.25, 0).
        if (v[e] > p && std::fabs(v[e] - p) >= 1e-6f) {
            float sy = ys[e], sz = zs[e];
            int res = 1;
            Rszspk(y1, z1, y2, z2, r, s, -np, sy, sz, res);
            // Only a parallel line leaves the end where it is; an intersection that the tolerances
            // put just off the segment is still used.
            if (res != 1) {
                ys[e] = sy;
                zs[e] = sz;
            }
        }
    }
    // Drops lines that merely touch the neutral axis with one end.
    return Dist(ys[0], zs[0], ys[1], zs[1]) >= 1e-6f;
}

}  // namespace

void Rsbgzl(int nlin, const float* ts, const float (*yl)[20], const float (*zl)[20],
            const float* epsu, const float* epsy, const float* fyd, const float* es, int& nkept,
            float* tso, float (*ylo)[20], float (*zlo)[20], float* epsuo, float* epsyo, float* fydo,
            float* eso, float phi, float p) {
    nkept = 0;
    for (int i = 0; i < nlin && i < 20; ++i) {
        float ys[2], zs[2];
        if (!TensionPart(yl[0][i], zl[0][i], yl[1][i], zl[1][i], phi, p, ys, zs)) continue;
        // The kept lines move up without gaps; all output tables use the same index k, so the data
        // of a line stay together.
        const int k = nkept++;
        tso[k] = ts[i];
        epsuo[k] = epsu[i];
        epsyo[k] = epsy[i];
        fydo[k] = fyd[i];
        eso[k] = es[i];
        ylo[0][k] = ys[0];
        zlo[0][k] = zs[0];
        ylo[1][k] = ys[1];
        zlo[1][k] = zs[1];
    }
}

// Uses the same test and the same limit of 20 lines as Rsbgzl, so count equals the nkept found
// there for the same lines and axis.
void Rsbzgl(int nlin, const float (*yl)[20], const float (*zl)[20], int& count, float phi,
            float p) {
    count = 0;
    for (int i = 0; i < nlin && i < 20; ++i) {
        float ys[2], zs[2];
        if (TensionPart(yl[0][i], zl[0][i], yl[1][i], zl[1][i], phi, p, ys, zs)) ++count;
    }
}

void Rsbsch(float y1, float z1, float y2, float z2, float& y, float& z, float& p, float angle,
            float& value, int& code) {
    const float s = std::sin(angle), c = std::cos(angle);
    const float dy = y2 - y1, dz = z2 - z1;
    const float b = dy * c + dz * s;
    code = 0;
    if (std::fabs(b) >= 1e-5f) {
        // For (0, 0)-(2, 2) with angle 0 and p = 1, b is 2, z = 2 / 2 = 1 and y = 1; p then
        // returns 1.414.
        z = (z1 * dy * c + p * dz - c * dz * y1) / b;
        // Dividing by a cosine near 0 would magnify rounding, so y then comes from the line
        // through the two points.
        if (std::fabs(c) >= 0.0001f)
            y = (p - z * s) / c;
        else if (dz != 0.0f)
            y = y1 + (z - z1) * dy / dz;
        else
            y = y1;
        const float d = Dist(y1, z1, y, z);
        // Overwrites the line distance given on entry; a caller that needs it again must pass a
        // copy.
        p = d;
        if (d < 1e10f) return;
    }
    // Reached for nearly parallel lines, where z still has the caller's value, and for a distance
    // that is too large or NaN.
    code = 204;
    value = z;
}

void Rszpne(int n, const float* y, const float* z, float* yo, float* zo, float distance) {
    auto same = [&](int i, int j) {
        return std::fabs(y[i] - y[j]) < 1e-9f && std::fabs(z[i] - z[j]) < 1e-9f;
    };
    auto wrap = [&](int i) { return (i % n + n) % n; };
    for (int i = 0; i < n; ++i) {
        // Neighbours that are not the same point (the two corners of a bridge coincide).
        int next = wrap(i + 1), prev = wrap(i - 1);
        // The counter ends the search when all points coincide.
        for (int g = 0; g < n && same(next, i); ++g) next = wrap(next + 1);
        for (int g = 0; g < n && same(prev, i); ++g) prev = wrap(prev - 1);
        // If atan2 jumps by a full turn, both the sine of the half difference and the direction of
        // the half sum change sign, and the offset stays the same. A counter-clockwise unit square
        // with distance 0.1 moves corner (0, 0) to (0.1, 0.1), so a positive distance goes inward
        // there.
        const float a1 = std::atan2(z[next] - z[i], y[next] - y[i]);
        const float a2 = std::atan2(z[prev] - z[i], y[prev] - y[i]);
        const float sh = std::sin((a2 - a1) / 2.0f);
        // When both neighbours lie in the same direction the sine is 0, and the corner stays in
        // place.
        const float r = sh != 0.0f ? distance / sh : 0.0f;
        // Later corners still read their neighbours from y and z, so the output must be separate
        // lists.
        yo[i] = y[i] + r * std::cos((a1 + a2) / 2.0f);
        zo[i] = z[i] + r * std::sin((a1 + a2) / 2.0f);
    }
    // Coincident corners share one offset point.
    for (int i = 1; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (same(i, j)) {
                // The two corners of a bridge have different neighbours and would drift apart; the
                // later one takes the offset of the first.
                yo[i] = yo[j];
                zo[i] = zo[j];
                break;
            }
    if (n > 0) {
        yo[n] = yo[0];
        zo[n] = zo[0];
    }
}

void Rsztra(int n, const float* y, const float* z, float* u, float* v, float y0, float z0,
            float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // Only n points are turned; a closed list needs its closing point counted in n.
    for (int i = 0; i < n; ++i) {
        u[i] = (y[i] - y0) * c + (z[i] - z0) * s;
        v[i] = (z[i] - z0) * c - (y[i] - y0) * s;
    }
}

void Rsbhka(int& n1, float* y1, float* z1, int n2, const float* y2, const float* z2) {
    if (n1 <= 0 || n2 <= 0) return;
    const float ly = y1[n1 - 1], lz = z1[n1 - 1];
    int near = 0;
    float best = 1e30f;
    for (int j = 0; j < n2; ++j) {
        const float d = Dist(ly, lz, y2[j], z2[j]);
        if (d < best) {
            best = d;
            near = j;
        }
    }
    // Writing starts on the old closing point. The second list runs once round from its nearest
    // point, then returns to that point and to the last point of the first list, so the bridge is
    // passed both ways. Two lists of 4 give 10 points, and the arrays need room for n1 + n2 + 3.
    int k = n1;
    for (int j = 0; j < n2; ++j) {
        const int s = (near + j) % n2;
        y1[k] = y2[s];
        z1[k] = z2[s];
        ++k;
    }
    y1[k] = y2[near];
    z1[k] = z2[near];
    ++k;
    y1[k] = ly;
    z1[k] = lz;
    ++k;
    y1[k] = y1[0];
    z1[k] = z1[0];
    n1 += n2 + 2;
}

void Rsbbre(float angle, float distance, float& width) {
    Rsbc14& s = rsbc14;
    const float c = std::cos(angle), sn = std::sin(angle);
    constexpr int kMax = 20;
    float along[kMax];
    int count = 0;
    width = 0.0f;
    // No edge is added from the last point back to the first, so NPQ must count the closing point
    // if the outline is to be closed.
    for (int i = 0; i + 1 < s.NPQ && i + 1 < kPolMax; ++i) {
        const float y1 = s.YQ[i], z1 = s.ZQ[i], y2 = s.YQ[i + 1], z2 = s.ZQ[i + 1];
        const float v1 = y1 * c + z1 * sn - distance, v2 = y2 * c + z2 * sn - distance;
        if (!((v1 < 0.0f && v2 > 0.0f) || (v1 > 0.0f && v2 < 0.0f))) continue;
        // A fresh copy for every edge, because Rsbsch replaces p by a distance.
        float y = 0.0f, z = 0.0f, p = distance, value = 0.0f;
        int code = 0;
        Rsbsch(y1, z1, y2, z2, y, z, p, angle, value, code);
        if (code != 0) {
            // The failed edge is left out and the search goes on. Nothing here clears IQF after
            // success, so an earlier code remains.
            s.IQF = code;
            s.NQFW = 1;
            s.QFW[0] = value;
            continue;
        }
        if (count < kMax) along[count++] = -y * sn + z * c;
    }
    if (count < 2) {
        s.IQF = 225;
        s.NQFW = 0;
        return;
    }
    std::sort(along, along + count);
    double w = 0.0;
    // After sorting, crossings 0 and 1, 2 and 3 and so on enclose material. Positions 0, 0.3, 0.7
    // and 1.0 give 0.3 + 0.3 = 0.6; an odd last crossing is ignored.
    for (int i = 0; i + 1 < count; i += 2) w += along[i + 1] - along[i];
    width = float(w);
}
