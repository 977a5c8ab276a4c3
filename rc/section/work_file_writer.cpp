// `Stbzap`: packs the position of `sbcom` into the work file `ARB1`, element by element in the
// order the calculation and the input program expect them.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/section/section_geometry.h"
#include "rc/section/sbcom.h"
#include "rc/section/work_file.h"

namespace {

// Packs the section input held in `sbcom` into a keyed record store in memory and hands that store
// to `Datput` for the given unit. `Stbzap` drives it: it resets the store, then for each element
// works out the length in words, has `Append` reserve it, and fills it through a `Words` cursor.
// The cursor checks no bounds, so a size formula has to agree word for word with the code that
// fills its element. Outlines get their length from a separate function; reinforcement runs one
// function twice, first to count and then to write. The store and its descriptor in `zeid` are
// shared by all calls.
float gStore[kWorkStoreCells];

constexpr float kTwoPi = 6.2831855f;

// Word filler of one element: the first data cell and the next word to write.
struct Words {
    float* at;
    void real(float v) { *at++ = v; }
    // Copies the bits of the cell, not its value as a number. Cells made by `Mseqir` hold two
    // integers, and passing such a pattern through floating-point registers could change it on
    // some processors.
    void raw(const float& cell) { std::memcpy(at++, &cell, 4); }
    void raw32(std::int32_t w) { SetCellWord(*at++, w); }
    void pack(int a, int b) { Mseqir(*at++, a, b); }
    // Text of len characters, blank-padded to whole words, through the scratch text.
    void text(const char* chars, int len) {
        std::memset(sbcom.scratchText, ' ', sizeof sbcom.scratchText);
        std::memcpy(sbcom.scratchText, chars, static_cast<std::size_t>(len));
        // Rounds up to whole words of four characters: 10 characters take 3 words, the last two
        // bytes being blanks, and 14 take 4. The size of element 40 counts on this.
        const int words = (len + 3) / 4;
        for (int w = 0; w < words; ++w) Mseqcr(*at++, &sbcom.scratchText[4 * w]);
    }
};

// Appends an element of size zero-filled words with key (0, 0, 0, 1, 0, type, number, sub).
int Append(int type, int number, int sub, int size, Words& words) {
    const int key[8] = {0, 0, 0, 1, 0, type, number, sub};
    int low = 0, P = 0, data = 0, status = 0;
    int U = static_cast<int>(zeid.descriptor[6]);
    Ebinf0(kWorkStoreCells, gStore, 0, zeid.descriptor, low, U, 8, key, size, P, data, status);
    // `data` counts cells from 1, hence the - 1. On failure the cursor is null, so a caller must
    // test the status before it writes a word. Each cursor is filled up before the next `Append`.
    words.at = status == 0 ? &gStore[data - 1] : nullptr;
    return status;
}

int SectionOpenings(const CrossSection& s) {
    // `S(2)` switches the openings on or off; when it is zero the count in `S(3)` is ignored. The
    // clamp keeps later loops over `O(j, ...)` within the table even if the stored count is out of
    // range.
    if (s.S(2) == 0.0f) return 0;
    return std::clamp(RoundCode(s.S(3)), 0, kMaxOpenings);
}

int CutOfEntry(int b) { return RoundCode(sbcom.entry(b).B(1)); }

bool CutHasEntries(int c) {
    for (int b = 1; b <= sbcom.entryCount; ++b)
        if (CutOfEntry(b) == c) return true;
    return false;
}

// Section of a cut: the section number of its first row.
int CutSection(int c) {
    const int r = sbcom.firstRow[c - 1];
    // A cut without a valid first row yields 0, which is no section number; the loop for element 6
    // skips such a cut.
    if (r < 1 || r > kMaxRows) return 0;
    return RoundCode(sbcom.row(r).R(1));
}

// The outline record of section i: its length in words (header included).
int OutlineWords(int i) {
    // Must stay in step with `WriteOutline`, case by case, since element 4 is reserved from these
    // numbers. Openings are not included; `Stbzap` adds 6 or 5 words for each.
    const CrossSection& s = sbcom.section(i);
    switch (RoundCode(s.S(1))) {
        case 1:
            return 5;
        case 2:
            return 6;
        case 3:
        case 4:
            return 7;
        case 5:
        case 6:
            return 5;
        case 7:
            return 9;
        case 8:
            return 11;
        case 9:
            return 4;
        case 10:
            // A polygon stores `S(4)` points of which one is left out, at two words each plus the
            // header: 5 points give 2 * 4 + 1 = 9 words. The clamp to 49 matches the limit of 50
            // points in `WriteOutline`.
            return 2 * std::clamp(RoundCode(s.S(4)) - 1, 0, 49) + 1;
        default:
            return 0;
    }
}

void WriteOutline(int i, Words& w) {
    CrossSection& s = sbcom.section(i);
    // Each record starts with a packed pair: a shape code and, for most shapes, the record's
    // length in words. Type 9 has `S(8)` in the second half instead, and type 10 its number of
    // corners.
    const int type = RoundCode(s.S(1));
    float cy, cz;
    SectionCentroid(i, cy, cz);
    switch (type) {
        case 1:
            w.pack(6, 5);
            w.real(cy);
            w.real(cz);
            w.real(1.0f);
            w.real(s.S(5));
            break;
        case 2:
            w.pack(2, 6);
            w.real(cy);
            w.real(cz);
            w.real(s.S(9) * kDegree);
            w.real(s.S(4));
            w.real(s.S(5));
            break;
        case 3:
        case 4: {
            float ry, rz;
            // With `regularDesign` set, the reference point is half of `S(7)` and `S(5)` away from
            // the origin, on the negative side for type 3 and the positive side for type 4. With
            // S(7) = 0.3 and S(5) = 0.5, type 3 gets (-0.15, -0.25) and type 4 gets (0.15, 0.25).
            // The centroid plays no part in this branch.
            if (sbcom.regularDesign == 1) {
                ry = type == 3 ? -s.S(7) / 2.0f : s.S(7) / 2.0f;
                rz = type == 3 ? -s.S(5) / 2.0f : s.S(5) / 2.0f;
            } else if (type == 3) {
                ry = cy;
                rz = cz;
            } else {
                // Without `regularDesign`, type 4 starts from a point offset from the centroid by
                // half of `S(4) + S(7)` and by the full `S(5)`, whereas type 3 uses the centroid
                // values unchanged.
                ry = (s.S(4) + s.S(7)) / 2.0f + cy;
                rz = s.S(5) + cz;
            }
            w.pack(4, 7);
            w.real(ry);
            w.real(rz);
            // Types 3 and 4 share shape code 4, with the two widths `S(4)` and `S(7)` written in
            // swapped order.
            w.real(type == 3 ? s.S(7) : s.S(4));
            w.real(type == 3 ? s.S(4) : s.S(7));
            w.real(s.S(5));
            w.real(s.S(6));
            break;
        }
        case 5:
        case 6:
            w.pack(3, 5);
            w.real(cy);
            w.real(cz);
            // Outer radius, then inner radius. Type 5 is solid and gets 0; for type 6 with S(5) =
            // 1.0 and S(4) = 0.2 the words are 0.5 and 0.3.
            w.real(s.S(5) / 2.0f);
            w.real(type == 5 ? 0.0f : s.S(5) / 2.0f - s.S(4));
            break;
        case 7:
            w.pack(7, 9);
            w.real(cy);
            w.real(cz);
            for (int k = 4; k <= 9; ++k) w.real(s.S(k));
            break;
        case 8:
            w.pack(5, 11);
            w.real(cy);
            w.real(cz);
            for (int k = 4; k <= 11; ++k) w.real(s.S(k));
            break;
        case 9:
            w.pack(8, RoundCode(s.S(8)));
            w.real(cy);
            w.real(cz);
            w.real(s.S(5) / 2.0f);
            break;
        case 10: {
            // The corners in the opposite sense: point 1 (the closing point), then m - 1 .. 2.
            const int m = std::clamp(RoundCode(s.S(4)), 1, 50);
            w.pack(1, m - 1);
            // With m = 5 this writes four pairs, from S(13), S(14) down to S(7), S(8). The pair
            // S(5), S(6) is left out because the closing point repeats it.
            for (int j = m; j >= 2; --j) {
                w.real(s.S(2 * j + 3) + cy);
                w.real(s.S(2 * j + 4) + cz);
            }
            break;
        }
        default:
            break;
    }
    // The openings as holes, turned with the section and moved like it.
    const float a = s.S(9) * kDegree;
    // Holes carry the negated shape code: -2 for a rectangle, -3 for a circle. They follow the
    // outline of their own section directly, which is the order in which element 3 numbers the
    // shapes.
    for (int j = 1; j <= SectionOpenings(s); ++j) {
        const float v2 = s.O(j, 2), v3 = s.O(j, 3);
        // Rotation by the section's angle, then the shift by the centroid: an offset of (1, 0) at
        // 90 degrees lands at (0, 1) from the centroid.
        const float y = v2 * std::cos(a) - v3 * std::sin(a) + cy;
        const float z = v3 * std::cos(a) + v2 * std::sin(a) + cz;
        // `Stbzap` uses the same exact comparison to choose between 6 and 5 words. Changing the
        // test in one place only would make element 4 too short or too long.
        if (s.O(j, 1) == 1.0f) {
            w.pack(-2, 6);
            w.real(y);
            w.real(z);
            // The opening's own angle adds to that of the section, so the hole keeps its position
            // relative to the outline when the section turns.
            w.real(s.O(j, 6) * kDegree + a);
            w.real(s.O(j, 4));
            w.real(s.O(j, 5));
        } else {
            w.pack(-3, 5);
            w.real(y);
            w.real(z);
            w.real(s.O(j, 5) / 2.0f);
            w.real(0.0f);
        }
    }
}

// One point of a bar record and its mirror images.
struct Point {
    float y, z;
};

// Mirror images of a point by code (1 about the vertical axis, 2 about the horizontal axis)
// through the section's centre C; type 2 mirrors about its turned axes.
Point Mirror(Point p, int code, Point C, int type, float a) {
    // Reflection about an axis turned by a needs twice that angle. At a = 0 the result equals that
    // of the plain branch below. At 90 degrees the cosine of 2a is -1, so code 1 turns an offset
    // of (0.1, 0.2) into (0.1, -0.2), the image code 2 gives for an unturned section.
    if (type == 2) {
        const float dy = p.y - C.y, dz = p.z - C.z;
        const float c2 = std::cos(2.0f * a), s2 = std::sin(2.0f * a);
        if (code == 1) return {C.y - dy * c2 - dz * s2, C.z - dy * s2 + dz * c2};
        return {C.y + dy * c2 + dz * s2, C.z + dy * s2 - dz * c2};
    }
    if (code == 1) return {2.0f * C.y - p.y, p.z};
    return {p.y, 2.0f * C.z - p.z};
}

// The records of one main-reinforcement group of cut c (section i); with out null only counts.
// Returns the number of records and adds their words to words.
int GroupRecords(int c, int i, int group, int n, Words* out, int& words) {
    // Run once with a null `out` to learn the size and once more to write. Both passes must take
    // the same branches, so `records` and `words` are raised before any test of `out`.
    CrossSection& s = sbcom.section(i);
    const int type = RoundCode(s.S(1));
    float cy, cz, y0, z0;
    SectionCentroid(i, cy, cz);
    Stbfn1(i, y0, z0);
    // The mirror centre is the centroid less the offset from `Stbfn1`, so it need not coincide
    // with the point (cy, cz) to which the bars are shifted.
    const Point C = {cy - y0, cz - z0};
    const float a = s.S(9) * kDegree;
    const float area = std::fabs(SectionArea(i));
    int records = 0;

    for (int b = 1; b <= sbcom.entryCount; ++b) {
        if (CutOfEntry(b) != c) continue;
        const ReinforcementEntry& e = sbcom.entry(b);
        const int kind = RoundCode(e.B(2));
        // An entry contributes only to a group that `SectionClassMatch` accepts for its kind and
        // the section type; the caller tries groups 1 to 4 in turn.
        if (!SectionClassMatch(kind, type, group)) continue;
        // The three amounts are scaled by 0.0001 here, so 20 becomes 0.002. Kind 6 is the
        // exception and writes the unscaled values.
        const float A1 = e.B(10) * 0.0001f, A2 = e.B(11) * 0.0001f, A3 = e.B(12) * 0.0001f;
        float P;
        Mseqir(P, RoundCode(e.B(13)), RoundCode(e.B(14)));
        const int mirror = RoundCode(e.B(15));

        // Records of one or two points with the mirrored copies.
        auto emit = [&](int npts, Point p1, Point p2, bool regularBar) {
            // The list starts with the point itself, so mirror code 0 gives one record, codes 1
            // and 2 give two, and code 3 gives four.
            std::vector<std::pair<Point, Point>> copies = {{p1, p2}};
            // A bar of the regular design lies on y = 0, so any mirror code other than 0 yields
            // just one copy, with the sign of z reversed.
            if (mirror != 0 && regularBar) {
                copies.push_back({{0.0f, -p1.z}, p2});
            } else if (mirror == 1 || mirror == 2) {
                copies.push_back({Mirror(p1, mirror, C, type, a), Mirror(p2, mirror, C, type, a)});
            } else if (mirror == 3) {
                // Code 3 adds the image about each axis and the image about both. With C at the
                // origin and an unturned section, (0.1, 0.2) also gives (-0.1, 0.2), (0.1, -0.2)
                // and (-0.1, -0.2).
                const std::pair<Point, Point> m1 = {Mirror(p1, 1, C, type, a),
                                                    Mirror(p2, 1, C, type, a)};
                copies.push_back(m1);
                copies.push_back({Mirror(p1, 2, C, type, a), Mirror(p2, 2, C, type, a)});
                copies.push_back(
                    {Mirror(m1.first, 2, C, type, a), Mirror(m1.second, 2, C, type, a)});
            }
            for (const auto& [q1, q2] : copies) {
                ++records;
                // One point takes 2 coordinates, two points take 4; the three amounts, the packed
                // word and the closing 1.0 add 5 words to either.
                words += npts == 1 ? 7 : 9;
                if (!out) continue;
                out->real(q1.y);
                out->real(q1.z);
                if (npts == 2) {
                    out->real(q2.y);
                    out->real(q2.z);
                }
                out->real(A1);
                out->real(A2);
                out->real(A3);
                out->raw(P);
                out->real(1.0f);
            }
        };
        // Turns a point given in the section's own axes with the section, then moves it by the
        // centroid, as is done for the outline.
        auto local = [&](float y, float z) {
            Point p;
            RotatePointList(i, type, y, z, p.y, p.z);
            return Point{p.y + cy, p.z + cz};
        };

        switch (kind) {
            case 1: {
                const bool regularBar = sbcom.regularDesign == 1 && (type == 3 || type == 4);
                // Measures the height from mid-depth: with S(5) = 0.5 and B(7) = 0.05 the bar lies
                // at z = -0.2, and its mirrored copy at 0.2.
                const Point p =
                    regularBar ? Point{0.0f, e.B(7) - s.S(5) / 2.0f} : local(e.B(6), e.B(7));
                emit(1, p, p, regularBar);
                break;
            }
            case 3:
                emit(2, local(e.B(6), e.B(7)), local(e.B(8), e.B(9)), false);
                break;
            case 2: {
                const int h = RoundCode(e.B(4)), j = RoundCode(e.B(5));
                float d = e.B(3);
                // Looks for the first earlier row of this cut between the same two corners and
                // takes its distance for the ends. If entries 3 and 7 both join corners 1 and 2
                // with distances 0.03 and 0.08, entry 7 keeps 0.08 as its own distance but uses
                // 0.03 for d. Without an earlier row, d is the entry's own distance. The result
                // therefore depends on the order of the entries.
                for (int k = 1; k < b; ++k) {
                    const ReinforcementEntry& f = sbcom.entry(k);
                    if (CutOfEntry(k) == c && RoundCode(f.B(2)) == 2 && RoundCode(f.B(4)) == h &&
                        RoundCode(f.B(5)) == j) {
                        d = f.B(3);
                        break;
                    }
                }
                Point p1{}, p2{};
                // The counting pass can leave the points at zero, since the number of records
                // depends on the mirror code alone.
                if (out) {
                    DAJ3YZ(h, d, e.B(3), type, n, p1.y, p1.z);
                    // The two distances change places at the second corner, because the row's own
                    // edge arrives there from the other side.
                    DAJ3YZ(j, e.B(3), d, type, n, p2.y, p2.z);
                }
                p1 = {p1.y + cy, p1.z + cz};
                p2 = {p2.y + cy, p2.z + cz};
                // A slab strip's edge row spans the strip's full width.
                if (type == 1) {
                    // Overrides the y values found above: for cy = -0.5 the row runs from -0.5 to
                    // 0.5.
                    p1.y = cy;
                    p2.y = -cy;
                }
                emit(2, p1, p2, false);
                break;
            }
            case 4:
            case 5:
                if (type == 5 || type == 6) {
                    // For a round section the ring is one record of 5 words: its radius and the
                    // amounts spread over its circumference. At rb = 0.5 that is about 3.1416, so
                    // an amount of 0.00314 becomes about 0.001. The mirror code is not used.
                    const float rb = s.S(5) / 2.0f - e.B(3);
                    ++records;
                    words += 5;
                    if (out) {
                        out->real(rb);
                        out->real(A1 / (kTwoPi * rb));
                        out->real(A2 / (kTwoPi * rb));
                        out->real(A3 / (kTwoPi * rb));
                        out->raw(P);
                    }
                } else {
                    // One line along every edge; the cell of a box is a contour of its own.
                    for (int k = 1; k <= n; ++k) {
                        int next = k == n ? 1 : k + 1;
                        // The last four points form the inner contour. With n = 8, edge 4 closes
                        // back to point 1 and edge 8 to point 5; without this a line would run
                        // from the outer contour to the inner one.
                        if (type == 8 && n > 4) {
                            if (k == n - 4) next = 1;
                            if (k == n) next = n - 3;
                        }
                        ++records;
                        words += 9;
                        if (!out) continue;
                        Point p1, p2;
                        DAJ3YZ(k, e.B(3), e.B(3), type, n, p1.y, p1.z);
                        DAJ3YZ(next, e.B(3), e.B(3), type, n, p2.y, p2.z);
                        out->real(p1.y + cy);
                        out->real(p1.z + cz);
                        out->real(p2.y + cy);
                        out->real(p2.z + cz);
                        out->real(A1);
                        out->real(A2);
                        out->real(A3);
                        out->raw(P);
                        out->real(1.0f);
                    }
                }
                break;
            case 6:
            case 7:
            case 8:
                ++records;
                words += 4;
                if (out) {
                    if (kind == 6) {
                        out->real(e.B(10));
                        out->real(e.B(11));
                        out->real(e.B(12));
                    } else {
                        // Kinds 7 and 8 become percentages of the section area: 0.002 on an area
                        // of 0.1 gives 2. Kind 6 passes its three values on as entered.
                        out->real(A1 / area * 100.0f);
                        out->real(A2 / area * 100.0f);
                        out->real(A3 / area * 100.0f);
                    }
                    out->raw(P);
                }
                break;
            default:
                break;
        }
    }
    return records;
}

bool Qualifies(int type, const ForceRow& r) {
    // The mode word is a set of bits, so one row can serve several element types. Mode 2 alone
    // goes to type 10 if any of R(6) to R(8) is nonzero and to type 9 otherwise; mode 6 with shear
    // goes to both.
    const std::int32_t M = r.modeWord();
    const bool shear = r.R(6) != 0.0f || r.R(7) != 0.0f || r.R(8) != 0.0f;
    switch (type) {
        case 9:
            return (M & 4) || (M & 8) || ((M & 2) && !shear);
        case 10:
            return (M & 2) && shear;
        case 13:
            return (M & 16) != 0;
        default:
            return (M & 32) != 0;
    }
}

void WriteCombination(int type, const ForceRow* r, Words& w) {
    // Writes 4 words, or 7 for type 10, whether or not there is a row; the caller reserves the
    // same width for each cut. A null row gives a fixed filler with a single 1.0 in it, so that
    // the words of the next cut stay in place.
    switch (type) {
        case 9:
        case 13:
            if (r) {
                w.real(type == 9 ? 0.0f : r->R(9));
                w.real(r->R(3));
                // R(4) and R(5) change sign for types 9, 13 and 10, but not for type 30, where
                // R(5) is an angle converted by `kDegree`.
                w.real(-r->R(4));
                w.real(-r->R(5));
            } else {
                w.real(0.0f);
                w.real(0.0f);
                w.real(1.0f);
                w.real(0.0f);
            }
            break;
        case 10:
            if (r) {
                // The edge distance is divided by 100, so 5 becomes 0.05. R(6) comes last in the
                // record, after R(7) and R(8).
                w.real(sbcom.torsionEdgeDistance / 100.0f);
                w.real(r->R(3));
                w.real(-r->R(4));
                w.real(-r->R(5));
                w.real(r->R(7));
                w.real(r->R(8));
                w.real(r->R(6));
            } else {
                w.real(0.0f);
                w.real(0.0f);
                w.real(1.0f);
                for (int k = 0; k < 4; ++k) w.real(0.0f);
            }
            break;
        default:
            if (r) {
                w.real(r->R(3));
                w.real(r->R(4));
                w.real(r->R(5) * kDegree);
                w.real(0.0f);
            } else {
                w.real(0.0f);
                w.real(1.0f);
                w.real(0.0f);
                w.real(0.0f);
            }
    }
}

}  // namespace

// Gives access to the store itself, not to a copy; the next `Stbzap` overwrites what it points to.
float* WorkStore() { return gStore; }

void Stbzap(int unit, int& status) {
    int U = 0;
    Tbinit(kWorkStoreCells, gStore, 0, zeid.descriptor, status, U);
    status = 0;
    // The counts are clamped to the table sizes before use, so the element sizes and the loops
    // that fill them rest on the same numbers.
    const int S = std::clamp(sbcom.sectionCount, 0, kMaxSections);
    const int R = std::clamp(sbcom.rowCount, 0, kMaxRows);
    const int C = std::clamp(sbcom.cutCount, 0, kMaxCuts);
    const int B = std::clamp(sbcom.entryCount, 0, kMaxEntries);
    Words w{};

    // 40: the packed input.
    status = Append(40, 0, 0, 59 + 137 * S + 14 * R + 2 * C + 16 * B, w);
    // Failure here ends the call before anything reaches the file. For the later elements a failed
    // `Append` only skips the filling.
    if (status != 0) return;
    for (int k = 0; k < 3; ++k) w.text(sbcom.maskFileNames[k], 12);
    w.raw32(sbcom.optionWord);
    w.pack(sbcom.concreteGrade, sbcom.userConcreteDefined);
    w.pack(sbcom.steelCode[0], sbcom.steelCode[1]);
    w.pack(sbcom.userSteelDefined[0], sbcom.userSteelDefined[1]);
    w.pack(sbcom.steelCode[2], sbcom.userSteelDefined[2]);
    for (float v : sbcom.userConcreteValues) w.raw(v);
    for (auto& steel : sbcom.userSteelValues)
        for (float v : steel) w.raw(v);
    w.text(sbcom.userConcreteName, 14);
    for (auto& name : sbcom.userSteelName) w.text(name, 14);
    w.pack(sbcom.lengthUnit, S);
    w.raw(sbcom.unitFactor);
    for (int i = 1; i <= S; ++i)
        for (float v : sbcom.section(i).word) w.raw(v);
    w.pack(sbcom.forceUnit, R);
    w.raw(sbcom.forceFactor);
    for (int r = 1; r <= R; ++r) {
        for (float v : sbcom.row(r).value) w.raw(v);
        w.text(sbcom.row(r).rowLabel, 10);
    }
    w.pack(sbcom.safetyFactorSet, sbcom.shearOption);
    w.pack(sbcom.shearStressChoice, C);
    for (int c = 0; c < C; ++c) {
        w.pack(sbcom.firstRow[c], sbcom.cutRowCount[c]);
        w.pack(sbcom.cutModes[c], 0);
    }
    w.pack(B, sbcom.checkInsideOnExit);
    for (int b = 1; b <= B; ++b)
        for (float v : sbcom.entry(b).value) w.raw(v);
    w.pack(sbcom.centroidReference, sbcom.crackInput);
    w.pack(sbcom.regularDesign, sbcom.strainInputMode);
    w.raw(sbcom.torsionEdgeDistance);

    // 3 and 4: section values (computed by the calculation) and geometry.
    int size3 = 0, size4 = 0;
    for (int i = 1; i <= S; ++i) {
        const CrossSection& s = sbcom.section(i);
        // Per section 14 zero words, the number of shapes and one shape number each for the
        // outline and its openings.
        size3 += 15 + 1 + SectionOpenings(s);
        size4 += OutlineWords(i);
        for (int j = 1; j <= SectionOpenings(s); ++j) size4 += s.O(j, 1) == 1.0f ? 6 : 5;
    }
    status = Append(3, 0, 0, size3, w);
    if (status == 0) {
        // Shapes are numbered through all sections: with two openings section 1 gets 1, 2 and 3,
        // and section 2 starts at 4. This is the order in which `WriteOutline` puts them into
        // element 4.
        int shape = 0;
        for (int i = 1; i <= S; ++i) {
            const int ngeo = 1 + SectionOpenings(sbcom.section(i));
            for (int k = 0; k < 14; ++k) w.real(0.0f);
            w.real(static_cast<float>(ngeo));
            for (int k = 0; k < ngeo; ++k) w.real(static_cast<float>(++shape));
        }
    }
    status = Append(4, 0, 0, size4, w);
    if (status == 0)
        for (int i = 1; i <= S; ++i) WriteOutline(i, w);

    // 5: the concrete, two identical sets.
    status = Append(5, 0, 0, 32, w);
    if (status == 0) {
        float k[10];
        Get(sbcom.concreteGrade, k);
        static const float kClass[5] = {15.0f, 25.0f, 35.0f, 45.0f, 55.0f};
        const int g = sbcom.concreteGrade;
        const int law = RoundCode(k[2]);
        for (int j = 1; j <= 2; ++j) {
            float* set = w.at;
            w.real(g >= 1 && g <= 5 ? kClass[g - 1] : 0.0f);
            for (int n = 0; n < 4; ++n) w.real(1.0f);
            w.real(k[1] * 1000.0f);
            w.real(1.0f);
            w.real(k[0] * 1000.0f);
            w.real(k[3]);
            w.real(-2.0f);
            w.real(-1.35f);
            // The strain at strength goes into the strain word the law selects.
            if (law >= 0 && law <= 2) set[8 + law] = k[4];
            w.real((sbcom.shearStressChoice != 0 ? k[5] : k[6]) * 1000.0f);
            w.real(k[7] * 1000.0f);
            w.real(k[8] * 1000.0f);
            w.real(k[9] * 1000.0f);
            w.pack(law, j);
        }
    }

    // 7: the steels: main reinforcement 1 and 2, then the shear steel.
    status = Append(7, 0, 0, 33, w);
    if (status == 0) {
        for (int j = 1; j <= 3; ++j) {
            float v[3];
            GetSteelValues(sbcom.steelCode[j - 1], v, j == 3 ? 0 : j);
            float limit = v[2];
            // Keeps the limit strain apart from the strain `v[1] / v[0]` written after it: at a
            // ratio of 0.002, a limit of 2.0 is stored as 2.001.
            if (v[1] / v[0] == limit / 1000.0f) limit += 0.001f;
            w.real(static_cast<float>(j));
            for (int n = 0; n < 4; ++n) w.real(1.0f);
            w.real(v[0] * 1000.0f);
            w.real(v[1] * 1000.0f);
            w.real(v[1] * 1000.0f / 1.75f);
            w.real(limit);
            w.real(v[1] / v[0] * 1000.0f);
            w.real(1.0f);
        }
    }

    // 8: shear reinforcement.
    status = Append(8, 0, 0, 10, w);
    if (status == 0) {
        const float v[10] = {1.0f, 0.1f, 0.1f, 1.0f, 1.0f, 0.7853982f, 3.0f, 0.0f, 0.0f, 0.0f};
        for (float x : v) w.real(x);
    }

    // 2: the member.
    status = Append(2, 0, 0, 7, w);
    if (status == 0) {
        w.real(2.0f);
        w.pack(sbcom.safetyFactorSet, C);
        w.pack(1, C);
        w.real(static_cast<float>(1 - sbcom.shearOption));
        for (int n = 0; n < 3; ++n) w.pack(1, 1);
    }

    // 1: the cuts.
    status = Append(1, 0, 0, 6 * C, w);
    if (status == 0) {
        int m = 0;
        for (int c = 1; c <= C; ++c) {
            const std::int32_t M = sbcom.cutModes[c - 1];
            const int r = sbcom.firstRow[c - 1];
            const bool rowOk = r >= 1 && r <= kMaxRows;
            const bool shear = rowOk && (sbcom.row(r).R(6) != 0.0f || sbcom.row(r).R(7) != 0.0f ||
                                         sbcom.row(r).R(8) != 0.0f);
            w.real(0.1f);
            w.pack(1 + sbcom.regularDesign, CutSection(c));
            // Numbers only the cuts that have reinforcement; the others get 0. If cuts 1 and 3 of
            // three have entries, the numbers are 1, 0 and 2. Element 6 uses the same numbers in
            // its key.
            w.pack((M & 128) ? 2 : 1, CutHasEntries(c) ? ++m : 0);
            w.pack((M & 2) ? 1 : 0, (M & 4) ? 1 : 0);
            w.pack((M & 8) ? 1 : 0, (M & 16) ? 1 : 0);
            w.pack((M & 32) ? 1 : 0, ((M & 2) && shear) ? 1 : 0);
        }
    }

    // 9, 13, 10, 30: the load combinations, one entry per cut.
    for (int type : {9, 13, 10, 30}) {
        // Gives the k-th row of a cut, or null if the cut has fewer rows, the row lies outside the
        // table or its modes do not call for this type.
        auto rowOf = [&](int c, int k) -> const ForceRow* {
            if (k > sbcom.cutRowCount[c - 1]) return nullptr;
            const int r = sbcom.firstRow[c - 1] + k - 1;
            if (r < 1 || r > R) return nullptr;
            return Qualifies(type, sbcom.row(r)) ? &sbcom.row(r) : nullptr;
        };
        int count = 0;
        // Finds the highest position with a qualifying row in any cut, not the number of such
        // rows. If only row 3 of cut 1 and row 1 of cut 2 qualify, three elements follow, and the
        // gaps are filled with the filler record.
        for (int c = 1; c <= C; ++c)
            for (int k = 1; k <= sbcom.cutRowCount[c - 1]; ++k)
                if (rowOf(c, k)) count = std::max(count, k);
        const int per = type == 10 ? 7 : 4;
        for (int i = 1; i <= count; ++i) {
            status = Append(type, i, 1, per * C, w);
            if (status != 0) continue;
            for (int c = 1; c <= C; ++c) WriteCombination(type, rowOf(c, i), w);
        }
    }

    // 6: the main reinforcement of every reinforced cut, one element per group.
    int m = 0;
    for (int c = 1; c <= C; ++c) {
        if (!CutHasEntries(c)) continue;
        // Counted before the section check, so that a skipped cut still uses up its number and the
        // keys agree with element 1.
        ++m;
        const int i = CutSection(c);
        if (i < 1 || i > S) continue;
        int n = 0;
        SectionOutlinePoints(i, RoundCode(sbcom.section(i).S(1)), n);
        for (int g = 1; g <= 4; ++g) {
            int words = 0;
            const int records = GroupRecords(c, i, g, n, nullptr, words);
            if (records == 0) continue;
            // The groups of one cut share the same key and are told apart by the group number in
            // the first word, which is the extra word in the size.
            status = Append(6, m, 0, 1 + words, w);
            if (status != 0) continue;
            w.pack(g, records);
            // The function adds to the counter it is given, so the second pass gets one of its own
            // whose value is not needed.
            int again = 0;
            GroupRecords(c, i, g, n, &w, again);
        }
    }

    int written = 0;
    Datput(kWorkStoreCells, gStore, 0, zeid.descriptor, written, 0, unit);
    // Despite its name, `written` is nonzero when `Datput` has failed; that result replaces the
    // status left by the elements.
    if (written != 0) status = kWorkFileNotWritten;
}
