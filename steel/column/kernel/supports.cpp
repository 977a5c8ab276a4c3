// The member before any load: support codes and effective-length factors from the release bits,
// buckling curves, design yield strength and plastic shape factors, and the member points.
#include <algorithm>
#include <cmath>

#include "steel/column/kernel/kernel.h"

// Prepares the member for the load cases by turning release bits, section data and load positions
// into support codes, length factors, buckling curves, yield strength and calculation points.
// EvaluateSupportConditions has to run before AssignBucklingCurves, which takes the weak-axis
// factor from the betaY and betaZ set there. SubdivideMember needs only the input and leaves the
// sorted points in the case work. The three steps return 0 or stop at the first fault with an
// error record whose stage is 1, 2 or 3.
int RestraintCode(int a, int b, int c, int d) {
    int c0 = 4 * a + 8 * b + c + 2 * d;
    // A 1 means released; a and b are the displacements of head and foot, c and d their rotations.
    // Raw 7 (head free to move, both ends free to rotate) is unstable and goes to 15; the values
    // above it close the gap. So every code from 10 up is a mechanism: both ends sliding give raw
    // 12, code 11.
    if (c0 == 7) return 15;
    return c0 > 7 ? c0 - 1 : c0;
}

float EffectiveLengthFactor(int a, int b, int c, int d) {
    int held = (a == 0) + (b == 0) + (c == 0) + (d == 0);
    // Each free displacement counts twice, once as not held and once more here. All held gives n =
    // 4 and 0.5; one hinge gives 3 and 20 / 3 = 6.67, rounded to 7, so 0.7; two hinges give 2 and
    // 1.0; a cantilever gives 1 and 2.0. Below 1 the result 0 means there is no factor.
    int n = held - a - b;
    if (n < 1) return 0.0f;
    return static_cast<float>(std::floor(20.0 / n + 0.5) / 10.0);
}

int EvaluateSupportConditions(const ColumnInput& in, CaseWork& work, ColumnResult& result,
                              KernelError& error) {
    auto bit = [&](int b) { return Released(in, b) ? 1 : 0; };
    // Without displacement bits the code is c + 2d, so 3 means that neither end holds the member
    // axially.
    work.axialCode = RestraintCode(0, 0, bit(kHeadAxial), bit(kFootAxial));
    if (work.axialCode >= 3) return KernelFail(error, 1, 1, 0);
    work.code1 = RestraintCode(bit(kHeadDisp1), bit(kFootDisp1), bit(kHeadRot1), bit(kFoot1Rot1));
    if (work.code1 >= 10) return KernelFail(error, 1, 2, 0);
    work.code2 = RestraintCode(bit(kHeadDisp2), bit(kFootDisp2), bit(kHeadRot2), bit(kFoot1Rot2));
    if (work.code2 >= 10) return KernelFail(error, 1, 3, 0);
    if (RestraintCode(bit(kHeadTwist), bit(kFootTwist), bit(kHeadWarp), bit(kFootWarp)) >= 10)
        return KernelFail(error, 1, 1, 0);
    // A positive input factor is taken as it is, 0 asks for the factor from the releases, and a
    // negative one is refused. Beta y comes from the plane 2 bits and beta z from those of plane
    // 1, because bending about y moves the member in plane 2.
    result.betaY = in.betaY;
    if (in.betaY < 0) return KernelFail(error, 1, 4, 0);
    if (in.betaY == 0) {
        result.betaY = EffectiveLengthFactor(bit(kHeadDisp2), bit(kFootDisp2), bit(kHeadRot2),
                                             bit(kFoot1Rot2));
        if (result.betaY == 0) return KernelFail(error, 1, 3, 0);
    }
    result.betaZ = in.betaZ;
    if (in.betaZ < 0) return KernelFail(error, 1, 4, 0);
    if (in.betaZ == 0) {
        result.betaZ = EffectiveLengthFactor(bit(kHeadDisp1), bit(kFootDisp1), bit(kHeadRot1),
                                             bit(kFoot1Rot1));
        if (result.betaZ == 0) return KernelFail(error, 1, 2, 0);
    }
    return 0;
}

int AssignBucklingCurves(const ColumnInput& in, ColumnResult& r, KernelError& error) {
    SectionResult& s = r.section;
    int kind = SectionKind(s);
    // The section type code of the input overrides the library's kind.
    switch (in.typeCode) {
        case 11:
            if (kind != 20 && kind != 21) kind = 20;
            break;
        case 12:
            kind = 22;
            break;
        case 13:
            kind = 25;
            break;
        case 14:
            kind = 24;
            break;
        case 21:
            // A monosymmetric I of plates stays monosymmetric: its critical moment takes the
            // monosymmetry of its flanges under this type code too.
            if (kind == 21)
                kind = 41;
            else if (kind != 40 && kind != 41)
                kind = 40;
            break;
        case 22:
            kind = 42;
            break;
        case 23:
            kind = 45;
            break;
        case 24:
            kind = 44;
            break;
        default:
            break;
    }
    // The kind is stored back in the section, so later readers see the overriding kind and not the
    // library's.
    SetSectionKind(s, static_cast<std::int16_t>(kind));
    auto d = [&](int off) { return SectionDouble(s, off); };
    const double* el = in.section.elementData;
    // Kinds without a rule of their own below, such as 2 and 21, keep curve c for both axes.
    char cy = 'c', cz = 'c';
    r.swapped = 0;
    const unsigned char* plates = SectionPlates(s);
    const int np = plates != nullptr ? SectionPlateCount(s) : 0;
    switch (kind) {
        case 1: {
            double h = d(504) - d(496), b = d(488) - d(480);
            double angle = el != nullptr ? el[3] : 0.0, t = el != nullptr ? el[22] : 0.0;
            // A section turned by 90 degrees is measured in its own axes, so h / b and the curves
            // chosen from it do not depend on the turning; the curves are exchanged further down.
            if (angle == 90.0) {
                std::swap(h, b);
                r.swapped = 1;
            }
            if (h / b > 1.2) {
                if (t <= 0.04)
                    cy = 'a', cz = 'b';
                else if (t <= 0.08)
                    cy = 'b', cz = 'c';
                else
                    cy = 'd', cz = 'd';
            } else {
                if (t <= 0.08)
                    cy = 'b', cz = 'c';
                else
                    cy = 'd', cz = 'd';
            }
            break;
        }
        case 4:
        case 5:
            cy = cz = 'a';
            break;
        case 20:
        case 40: {
            for (int i = 0; i < np; ++i)
                if (std::abs(PlateDouble(plates, i, 56)) < 1e-5 &&
                    std::abs(PlateDouble(plates, i, 64)) < 1e-5)
                    r.swapped = 1;
            double tmax = 0;
            for (int i = 0; i < np; ++i) {
                // The cosine leaves only the plates across the web to count: a flange at 0 degrees
                // counts with its full thickness, a web at 90 degrees with almost none. For a
                // swapped section the added 90 degrees bring its flanges back to that position.
                double a =
                    (r.swapped * 90.0 + PlateDouble(plates, i, 8)) * 3.14159265358979 / 180.0;
                tmax = std::max(tmax, std::abs(std::cos(a)) * PlateDouble(plates, i, 24));
            }
            if (tmax > 0.04)
                cy = 'c', cz = 'd';
            else
                cy = 'b', cz = 'c';
            break;
        }
        case 21:
        case 41:
            if (std::abs(d(40)) < 1e-5) r.swapped = 1;
            break;
        case 2:
        case 22:
        case 42:
            if (std::abs(d(32)) < 1e-5) r.swapped = 1;
            break;
        case 25:
        case 45: {
            double bt = 0;
            for (int i = 0; i < np; ++i) {
                double t = PlateDouble(plates, i, 24);
                // The largest width to thickness ratio decides, so one plate of 300 x 8 mm (37.5)
                // is enough for curve b. Plates without thickness are passed over to avoid a
                // division by zero.
                if (t > 0) bt = std::max(bt, PlateDouble(plates, i, 16) / t);
            }
            if (bt < 30)
                cy = cz = 'c';
            else
                cy = cz = 'b';
            break;
        }
        case -4:
        case -5:
            cy = cz = 'b';
            break;
        default:
            break;
    }
    if (in.typeCode == 4 || in.typeCode == 14 || in.typeCode == 24) {
        SetSectionDouble(s, 128, d(152));
        SetSectionDouble(s, 136, d(160));
        SetSectionDouble(s, 256, d(272));
        SetSectionDouble(s, 264, d(280));
        // Has to follow the copies, since it is formed from the new values at 256 and 264.
        SetSectionDouble(s, 288, std::sqrt(d(256) * d(256) + d(264) * d(264)));
    }
    double e = r.swapped ? d(32) : d(40);
    // Uses the value at 288 that the block above may have replaced, and the final state of
    // swapped, so it cannot move up.
    SetSectionDouble(s, 296, std::sqrt(d(288) * d(288) + e * e));
    r.betaWeak = r.betaZ;
    // Up to here cy and cz belong to the section's own axes. For a turned section they change
    // places: a / b becomes curve b for y and a for z, and the weak axis takes the factor of y.
    if (r.swapped) {
        std::swap(cy, cz);
        r.betaWeak = r.betaY;
    }
    r.curveY = cy;
    r.curveZ = cz;
    // Yield strength, reduced for thick plates.
    r.fy = in.fy;
    double tmaxPlate = 0;
    if (kind == 1 && el != nullptr) tmaxPlate = std::max(el[22], el[21]);
    for (int i = 0; i < np; ++i) tmaxPlate = std::max(tmaxPlate, PlateDouble(plates, i, 24));
    for (double t : {d(448), d(456), d(472)}) tmaxPlate = std::max(tmaxPlate, t);
    // 0.9 fy rounded to the nearest 5000 kN/m2: 240000 gives 216000 and then 215000, 360000 gives
    // 324000 and then 325000. A thickness equal to the limit is not reduced, and a limit of 0
    // turns the reduction off.
    if (in.thicknessLimit > 0 && in.thicknessLimit < tmaxPlate)
        r.fy = static_cast<float>(std::floor((0.9 * in.fy + 2500.0) / 5000.0) * 5000.0);
    if (in.e <= 0) return KernelFail(error, 2, 8, 0);
    // Tests the reduced value, so a small input strength that was rounded down to 0 is refused
    // too.
    if (r.fy <= 0) return KernelFail(error, 2, 9, 0);
    if (in.strength2 <= 0) return KernelFail(error, 2, 10, 0);
    if (in.length <= 0) return KernelFail(error, 2, 12, 0);
    r.length = in.length;
    double wy = d(304), wz = d(312);
    // Plastic over elastic section modulus, the plastic one as the sum of two parts; 0 if there is
    // no elastic modulus. The full ratios are kept beside the ones capped at 1.25.
    r.alphaY = wy > 0 ? static_cast<float>((d(368) + d(376)) / wy) : 0.0f;
    r.alphaZ = wz > 0 ? static_cast<float>((d(384) + d(392)) / wz) : 0.0f;
    r.alphaYL = std::min(r.alphaY, 1.25f);
    r.alphaZL = std::min(r.alphaZ, 1.25f);
    return 0;
}

int SubdivideMember(const ColumnInput& in, CaseWork& work, ColumnResult& r, KernelError& error) {
    const float L = in.length;
    // The first point lies 1e-6 behind the foot: a member not longer than that (or a length that
    // is no number) has no points to calculate and is refused like a length of zero.
    if (!(L > 1e-6f) || !std::isfinite(L)) return KernelFail(error, 3, 1, 0);
    // n restraints make n + 1 equal segments: one restraint on 4 m gives 2 m.
    auto seg = [&](int n) { return n == 0 ? L : L / static_cast<float>(n + 1); };
    r.countLT = in.restraintsLT, r.count1 = in.restraints1, r.count2 = in.restraints2;
    r.segLT = seg(in.restraintsLT);
    r.seg1 = seg(in.restraints1);
    r.seg2 = seg(in.restraints2);
    // At most 1 + 19 + 3 per load + 1 places are filled; the rest stay 0, which the sort takes as
    // not filled.
    std::vector<float> x(static_cast<std::size_t>(3 * in.loadCount + 23), 0.0f);
    int count = 0;
    // The first point is not 0, because 0 marks a place that is not filled.
    x[count++] = 1e-6f;
    for (int i = 1; i <= 19; ++i) x[count++] = L * static_cast<float>(i) / 20.0f;
    for (int i = 0; i < in.loadCount; ++i) {
        const SingleLoad& ld = in.loads[i];
        if (ld.a < 0) return KernelFail(error, 3, 2, i);
        if (ld.l < 0) return KernelFail(error, 3, 3, i);
        // A load may end up to 0.99 mm behind the member, which allows for rounding: on 4 m,
        // 4.0005 passes and 4.001 is refused. The subcode is the load's index.
        if (ld.a + ld.l - L > 0.00099f) return KernelFail(error, 3, 4, i);
        bool line = ld.axialStart != 0 || ld.axialEnd != 0 || ld.line1Start != 0 ||
                    ld.line1End != 0 || ld.line2Start != 0 || ld.line2End != 0;
        bool point = ld.axialForce != 0 || ld.force1 != 0 || ld.force2 != 0 || ld.moment1 != 0 ||
                     ld.moment2 != 0;
        if (line || point) x[count++] = ld.a;
        if (line) x[count++] = ld.a + ld.l;
        // The internal forces jump at a point load, so it gets a point at its position and one
        // just behind it.
        if (point) x[count++] = ld.a + 1e-6f;
    }
    x[count++] = L;
    // Sort by exchange; places not filled and duplicates move behind the member's end.
    const int size = static_cast<int>(x.size());
    for (int j = 0; j < size; ++j) {
        for (int k = j + 1; k < size; ++k) {
            // A load at a = 0 adds the point 0, which is moved away like a place not filled; the
            // point at 1e-6 stands for it.
            if (x[k] < 1e-6f || x[k] == x[j]) x[k] = L + 1e-6f;
            if (x[k] < x[j]) std::swap(x[j], x[k]);
        }
    }
    int keep = 0;
    while (keep < size && x[keep] <= L) ++keep;
    if (keep < 2) return KernelFail(error, 3, 1, 0);
    x.resize(keep);
    work.x = std::move(x);
    // WriteResultFile takes the point before this count as the member's end.
    work.pointCount = keep;
    return 0;
}
