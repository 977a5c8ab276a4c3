// Corner-point tables and result pictures of the rows of one check kind.
#include "rc/listing/result_pictures.h"

#include <cmath>
#include <cstring>
#include <string>

#include "lib/project/listing_control.h"
#include "lib/project/record_store.h"
#include "rc/listing/error_listing.h"
#include "rc/listing/listing_tables.h"
#include "rc/listing/print_line.h"
#include "rc/listing/result_drawing.h"
#include "rc/listing/result_lookup.h"
#include "rc/listing/result_picture_files.h"
#include "rc/listing/result_store.h"
#include "rc/section/input_listing.h"
#include "rc/section/sbcom.h"
#include "rc/section/section_geometry.h"
#include "rc/section/section_outlines.h"

namespace rclisting {

namespace {

float Word(const float* A, int k) { return k >= 1 && k <= kResultStoreWords ? A[k - 1] : 0.0f; }

// Result type, combination type and offset o of the row's entry by the first check bit of its
// mode word.
struct EntryKind {
    int type, combination, offset;
    bool design;
};

// The stress (MN/m2 x 1000, as strain x modulus) of the concrete law of the ultimate state at a
// compressive strain: the grade's strength betaR (its partial factors are 1.0) reached at the
// strain at strength, on the parabola below it or, for the bilinear law, on the straight line.
float UltimateConcreteStress(float eps, const float grade[10]) {
    const float strength = grade[1] * 1000.0f, atStrength = grade[4];
    if (!(atStrength < 0.0f) || eps <= atStrength) return -strength;
    const float eta = eps / atStrength;
    if (RoundCode(grade[2]) == 2) return -strength * eta;
    return -strength * (2.0f * eta - eta * eta);
}

EntryKind RowEntryKind(int r) {
    const std::int32_t mode = sbcom.row(r).modeWord();
    if (mode & 0x02) return {16, RowCombinationType(r), 11, true};
    if (mode & 0x04) return {17, 9, 11, false};
    if (mode & 0x08) return {18, 9, 9, false};
    if (mode & 0x10) return {19, 13, 9, false};
    return {20, 30, 7, false};
}

// The entry of row r (number j in cut i): C, or false when missing.
bool LookUp(int n, float* A, int unused, float* D, int klen, int* key, int& found, int& status,
            int i, int r, int j, const EntryKind& k, int& C) {
    if (k.design)
        FindRowResult(n, A, unused, D, klen, key, found, status, i, r, j, C);
    else
        FindResultElement(n, A, unused, D, klen, key, found, status, i, k.type, k.combination, j,
                          C);
    return found != 0 && status == 0;
}

// The zero-line offset of the T sections under the regular-section switch.
void ShiftZeroLine(int s, float zs, float phi, float& dn) {
    const int type = SectionTypeOf(s);
    if (sbcom.regularDesign != 1 || (type != 3 && type != 4)) return;
    const float step = sbcom.section(s).dim(2) / 2 - zs;
    dn += phi >= 0 ? step : -step;
}

}  // namespace

int SectionRecord(int s) {
    int key[kResultKeyLength] = {0, 0, 0, 1, 0, 3, 0, 0};
    int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, status = 0;
    Esinft(kResultStoreWords, stbres.A, 0, stbres.D, 0, 0, kResultKeyLength, key, 0, 0, P, data,
           ilen, count, high, next, status);
    if (P == 0 || status != 0) return 0;
    int R = data - 1;
    for (int k = 1; k < s; ++k) {
        if (R + 15 > kResultStoreWords) return 0;
        R += RoundCode(stbres.A[R + 15 - 1]) + 15;
    }
    return R + 15 <= kResultStoreWords ? R : 0;
}

void CutReferencePoint(int i, int R, float& ys, float& zs) {
    const int s = RowSection(sbcom.firstRow[i - 1]);
    ys = zs = 0;
    if (s < 1 || s > kMaxSections) return;
    const int type = SectionTypeOf(s);
    CrossSection& sec = sbcom.section(s);
    const float yq = R > 0 ? stbres.A[R + 7 - 1] : 0.0f, zq = R > 0 ? stbres.A[R + 8 - 1] : 0.0f;
    if (sbcom.regularDesign == 1 && type == 3) {
        ys = sec.dim(4) / 2;
        zs = sec.dim(2) / 2 + zq;
    } else if (sbcom.regularDesign == 1 && type == 4) {
        ys = sec.dim(1) / 2;
        zs = sec.dim(2) / 2 + zq;
    } else {
        float p = 0, q = 0;
        SectionCentroid(s, p, q);
        ys = yq - p;
        zs = zq - q;
    }
}

int CornerOutline(int s, float ys, float zs, float* Y, float* Z) {
    CrossSection& sec = sbcom.section(s);
    const int type = SectionTypeOf(s);
    int NP = 0;
    if (type == 5 || type == 6 || type == 9) {
        const float r = std::fabs(sec.dim(2) / 2);
        const int n = type == 9 ? static_cast<int>(sec.dim(5)) : 12;
        if (n < 3) return 0;
        NP = std::min(n + 1, kOutlineListLimit);
        const float step = 2 * PiValue() / static_cast<float>(n);
        float a = type == 9 ? PiValue() / static_cast<float>(n) - sec.dim(6) * kDegree : 0.0f;
        for (int k = 0; k < NP; ++k, a -= step) {
            Y[k] = ys - r * std::sin(a);
            Z[k] = -zs + r * std::cos(a);
        }
        // A polygon cut to the list closes on its first point.
        Y[NP - 1] = Y[0];
        Z[NP - 1] = Z[0];
        return NP;
    }
    if (type == 10) {
        NP = std::min(static_cast<int>(sec.dim(1)), kOutlineListLimit);
        for (int k = 1; k <= NP; ++k) {
            Y[NP - k] = sec.S(2 * k + 3);
            Z[NP - k] = -sec.S(2 * k + 4);
        }
        return std::max(NP, 0);
    }
    float XH[kInnerOutlinePoints] = {}, YH[kInnerOutlinePoints] = {};
    float x0 = 0, y0 = 0, w = 100, h = 100;
    Sbprp(Y, Z, XH, YH, 0, NP, x0, y0, w, h, s);
    if (type == 8 && NP + 4 <= kOutlineListLimit) {
        for (int k = NP; k >= 2; --k) {
            Y[k + 3] = Y[k - 1];
            Z[k + 3] = Z[k - 1];
        }
        for (int k = 2; k <= 5; ++k) {
            Y[k - 1] = XH[k - 1];
            Z[k - 1] = YH[k - 1];
        }
        NP += 4;
    }
    return type == 1 || type == 2 || type == 3 || type == 4 || type == 7 || type == 8 ? NP : 0;
}

}  // namespace rclisting

using namespace rclisting;

void CornerPointTable(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                      int& status, int selector) {
    const float K = LengthFactor();
    const std::string fmt = LengthFormat(6);
    float E[10] = {};
    Get(sbcom.concreteGrade, E);
    int mark = 0;
    bool head = false;
    for (int i = 1; i <= sbcom.cutCount; ++i) {
        const int s = RowSection(sbcom.firstRow[i - 1]);
        if (s < 1 || s > kMaxSections) continue;
        float ys = 0, zs = 0;
        CutReferencePoint(i, SectionRecord(s), ys, zs);
        float Y[kOutlineListLimit] = {}, Z[kOutlineListLimit] = {};
        const int NP = CornerOutline(s, ys, zs, Y, Z);
        for (int j = 1; j <= sbcom.cutRowCount[i - 1]; ++j) {
            const int r = sbcom.firstRow[i - 1] + j - 1;
            if (r < 1 || r > kMaxRows) continue;
            BlankWorkLine();
            PutField(1, "(I2,I4,I4)", {i, s, j});
            if ((sbcom.row(r).modeWord() & selector) == 0) continue;
            // The head before the first listed row, with the section heading.
            if (!head) {
                head = true;
                ReadTextMask(160);
                PrintEmptyLine();
                ControlLine(26, 0);
                ControlLine(9, 6);
                Abschn(15);
                ReadTextMask(160);
                BeginHead();
                PrintMaskLine(2, 66);
                PrintMaskLine(sbcom.lengthUnit + 2, 66);
                EndHead();
            }
            const EntryKind k = RowEntryKind(r);
            mark = k.offset;
            int C = 0;
            if (!LookUp(n, A, unused, D, klen, key, found, status, i, r, j, k, C)) continue;
            const int w = C + k.offset;
            float dn = Word(A, w);
            const float phi = Word(A, w + 1), eps2 = Word(A, w - 2), eps1 = Word(A, w - 3);
            ShiftZeroLine(s, zs, phi, dn);
            auto distance = [&](int P, float& y, float& z) {
                y = Y[P - 1] - ys;
                z = -Z[P - 1] - zs;
                return y * std::cos(phi) + z * std::sin(phi) - dn;
            };
            float vmin = 0, vmax = 0;
            for (int q = 1; q <= NP - 1; ++q) {
                float y = 0, z = 0;
                const float v = distance(NP + 1 - q, y, z);
                if (q == 1 || v < vmin) vmin = v;
                if (q == 1 || v > vmax) vmax = v;
            }
            for (int q = 1; q <= NP - 1; ++q) {
                float y = 0, z = 0;
                const float v = distance(NP + 1 - q, y, z);
                float eps = 0;
                if (std::fabs(vmax) >= 0.001f)
                    eps = v * eps1 / vmax;
                else if (std::fabs(vmin) >= 0.001f)
                    eps = v * eps2 / vmin;
                else
                    eps = eps2;  // no distance to scale by: the plane is uniform
                if (eps2 * 1e-6f > std::fabs(eps2 - eps1)) eps = eps2;
                // The concrete stress of the corner: in service the grade's modulus times the
                // strain, otherwise the concrete law the row's plane was found with; concrete in
                // tension is cracked and carries none, as in the calculation.
                const float sigma = eps > 0 ? 0.0f
                                    : k.type == 19 ? eps * E[0]
                                                   : UltimateConcreteStress(eps, E);
                if (q > 1) BlankWorkLine();
                PutField(11, "(I4)", {q});
                PutField(18, fmt, {y / K});
                PutField(27, fmt, {z / K});
                PutField(36, "(F6.3)", {eps});
                PutField(45, "(F7.2)", {sigma / 1000});
                PrintWorkLine(66);
            }
        }
    }
    BlankWorkLine();
    if (mark > 0 && head) CloseTable();
}

void RowResultPictures(int n, float* A, int unused, float* D, int klen, int* key, int& found,
                       int& status, int selector) {
    int k = 0, ibar = 0;
    for (int i = 1; i <= sbcom.cutCount; ++i) {
        const int s = RowSection(sbcom.firstRow[i - 1]);
        if (s < 1 || s > kMaxSections) continue;
        const int R = SectionRecord(s);
        float ys = 0, zs = 0;
        CutReferencePoint(i, R, ys, zs);
        const float area = R > 0 ? Word(A, R + 1) : 0.0f;
        for (int j = 1; j <= sbcom.cutRowCount[i - 1]; ++j) {
            const int r = sbcom.firstRow[i - 1] + j - 1;
            if (r < 1 || r > kMaxRows) continue;
            const std::int32_t mode = sbcom.row(r).modeWord();
            // Every row of a cut is in use: the input program keeps no rows between cuts, and
            // its mode words carry the check bits only.
            if ((mode & selector) == 0) continue;
            const EntryKind kind = RowEntryKind(r);
            int C = 0;
            if (!LookUp(n, A, unused, D, klen, key, found, status, i, r, j, kind, C)) continue;
            if (kind.design) {
                int f2 = 0, s2 = 0, base = 0;
                Stbnel(n, A, unused, D, klen, key, f2, s2, i, r, j, base);
                if (f2 != 0 && s2 == 0) ibar = base;
            }
            int ierr = 0;
            // A refused design (error 155 or 152) carries the error line, whether or not the design
            // table lists the row: the picture is shown on its own in the viewer.
            if (kind.design) {
                int q156 = 0, q155 = 1, state = 1;
                Stberr(i, 0, 16, j, 0, r, q156, q155, state);
                ierr = q155 == 1 ? 1 : 0;
            }
            float dn = Word(A, C + kind.offset), phi = Word(A, C + kind.offset + 1);
            ShiftZeroLine(s, zs, phi, dn);
            if (sbcom.regularDesign == 1) ++k;
            char name[14];
            std::memset(name, ' ', sizeof name);
            int st = 0;
            Prv(1.0f, s, i, mode, ys, zs, j, name, st, dn, phi, area, ibar, ierr);
            WritePicturePng(name);
            if (sbcom.regularDesign == 1 && k >= 1 && k <= kMaxRows && stbres.rowMark[k - 1] == 1)
                continue;
            int out = 0;
            Zeilzn(27, 5, out, 15, "2 25 79 1 25 78");
            Zeilzn(27, 99, out, 1, " ");
            Zeilzn(27, 15, out, 11, "77 7 6 24 0");
            Zeilzn(27, 99, out, 1, " ");
            Zeilzn(24, 24, out, 1, " ");
            Zeilzn(25, 0, out, 11, name);
            Fnwz7(1, " ");
        }
    }
}
