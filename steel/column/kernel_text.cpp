// Writing the kernel's input text (kernel_text.h). Comments are mask text lines written with their
// first 66 characters; data lines are written with mask text lines used as FORMATs. Blank letters
// are written as "-": the kernel reads its letters as the next visible character, so a blank
// would take the next number's first digit; "-" keeps their meaning of "none of the known letters".
#include "steel/column/kernel_text.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lib/maskui/mask_files.h"
#include "lib/project/file_opener.h"
#include "lib/projectui/transferred_loads.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"
#include "lib/project/print_line.h"
#include "steel/column/listing_masks.h"
#include "steel/column/sstein.h"
#include "steel/section/quer_vmx.h"

namespace {

void Comment(int unit, int k) { rt::write_formatted(unit, "(A66)", {column::MaskText(k)}); }

void Data(int unit, int k, const std::vector<rt::FormatValue>& values) {
    rt::write_formatted(unit, column::MaskText(k), values);
}

std::string Letter(char c) { return std::string(1, c == ' ' || c == '\0' ? '-' : c); }

// A point value of a load through the table of bound loads (value k of load i).
float Bound(float value, int i, int k) {
    double v = value;
    ImportedLoadValue(v, 1, i, k);
    return static_cast<float>(v);
}

}  // namespace

float GradeThicknessLimit(int32_t grade) {
    static const float kLimit[8] = {0.04f, 0.04f, 0.04f, 0.04f, 0.04f, 0.1f, 0.016f, 0.04f};
    return grade >= 1 && grade <= 8 ? kLimit[grade - 1] : 0.04f;
}

void WriteProfilePart(int32_t unit, int32_t e, int32_t k) {
    const VmxElement& el = VmxSlotOf(1)->element(e);
    Pr_tmp(Vmx_data.scratchUnit, 2, k);
    auto v = [](int n) { return vmx::profil.value(n); };
    Data(unit, 2, {static_cast<int>(el.kindCode), el.y, el.z, el.angle});
    Data(unit, 3, {v(1), v(2), v(3)});
    Data(unit, 4, {v(5), v(6), v(10)});
    Data(unit, 5, {v(7), v(8), v(9)});
    Data(unit, 6, {v(4), v(22)});
    Data(unit, 7, {v(23), v(24)});
    Data(unit, 7, {v(11), v(12)});
    Data(unit, 7, {v(13), v(14)});
    Data(unit, 7, {v(15), v(16)});
    Data(unit, 8, {v(17), v(18), v(19)});
    const int holes = std::clamp(static_cast<int>(el.holeCount), 0, kVmxMaxHoles);
    Data(unit, 9, {v(20), v(21), holes});
    for (int h = 0; h < holes; ++h)
        Data(unit, 9,
             {el.holes[h].position, el.holes[h].length, static_cast<int>(el.holes[h].code)});
}

void WritePlatePart(int32_t unit, int32_t e) {
    const VmxElement& el = VmxSlotOf(1)->element(e);
    Data(unit, 2, {0, el.y, el.z, el.angle});
    const int holes = std::clamp(static_cast<int>(el.holeCount), 0, kVmxMaxHoles);
    Data(unit, 9, {el.b, el.t, holes});
    for (int h = 0; h < holes; ++h) Data(unit, 9, {el.holes[h].position, el.holes[h].length, 0});
}

void Vmx_arb1(int32_t unit) {
    int status = 0;
    OpenProfileTable(kOpenOld, status);
    column::ReadListingMask(Vmx_data.listingFile, 9);
    const VmxSlot& slot = *VmxSlotOf(1);
    switch (slot.kind[0]) {
        case 'W':
            Data(unit, 1, {1, 5, 15});
            WriteProfilePart(unit, kVmxProfileRecord, 1);
            break;
        case 'S':
            Data(unit, 1, {static_cast<int>(slot.plateCount), 5, 15});
            for (int i = 1; i <= slot.plateCount; ++i) WritePlatePart(unit, i + 1);
            break;
        default:
            Data(unit, 1, {static_cast<int>(slot.partCount), 5, 15});
            for (int r = 1; r <= slot.partCount; ++r) {
                if (slot.element(kVmxPartBase + r).kindCode != 0)
                    WriteProfilePart(unit, kVmxPartBase + r, r + 1);
                else
                    WritePlatePart(unit, kVmxPartBase + r);
            }
            break;
    }
    CloseUnit(Vmx_data.scratchUnit, status);
}

void Sst_data() {
    const int u = kKernelTextUnit;
    int status = 0;
    // 1. The table of bound loads, the text, groups 1 to 3.
    InitImportedLoadTable(1, 1, 19, 3);
    Openan(u, status, 4, "ARB1", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 4, 0);
    rt::end_file_unit(u);
    column::ReadListingMask(10);
    Comment(u, 1);
    Data(u, 2, {sstein.RW(1) * 1000, GradeThicknessLimit(sstein.IW(1)), sstein.RW(25) * 1000});
    Data(u, 3,
         {sstein.RW(2) * 1000, sstein.RW(3) * 1000, sstein.RW(4), static_cast<int>(sstein.IW(38))});
    Comment(u, 4);
    Data(u, 5,
         {static_cast<int>(sstein.IW(49)), static_cast<int>(sstein.IW(43)),
          static_cast<int>(sstein.IW(42))});
    Data(u, 6, {sstein.RW(22), sstein.RW(10), sstein.RW(11)});
    Data(u, 7, {sstein.RW(7), static_cast<int>(sstein.IW(40)), static_cast<int>(sstein.IW(41))});
    Comment(u, 8);
    {
        std::vector<rt::FormatValue> bits;
        for (int b = 0; b < 14; ++b) bits.emplace_back(static_cast<int>((sstein.IW(16) >> b) & 1));
        Data(u, 9, bits);
    }
    Comment(u, 10);

    // 2. The cross-section block.
    Vmx_arb1(u);

    // 3. Single loads, by action in table order, then the load cases.
    column::ReadListingMask(20);
    Comment(u, 1);
    const SstLoads& ld = sstein.loads;
    // The count line says how many load blocks follow: the loads of the table's actions.
    int written = 0;
    for (int k = 1; k <= sstein.IW(44) && k <= kSstMaxActions; ++k)
        for (int i = 0; i <= sstein.IW(9) && i < kSstMaxLoads; ++i)
            if (ld.action[i] == sstein.action(k).number) ++written;
    Data(u, 2, {written});
    for (int k = 1; k <= sstein.IW(44) && k <= kSstMaxActions; ++k) {
        const SstAction& act = sstein.action(k);
        for (int i = 0; i <= sstein.IW(9) && i < kSstMaxLoads; ++i) {
            if (ld.action[i] != act.number) continue;
            // The thirteen work values: axial line loads and force; per direction line loads,
            // point force, fourth value and eccentricity.
            float x[3] = {}, y[3] = {}, z[3] = {}, fourthY = 0, fourthZ = 0;
            int eccY = 0, eccZ = 0;
            switch (ld.direction[i]) {
                case 'X':
                    x[0] = ld.lineStart[i], x[1] = ld.lineEnd[i],
                    x[2] = Bound(ld.axialForce[i], i, 1);
                    break;
                case 'Y':
                    y[0] = ld.lineStart[i], y[1] = ld.lineEnd[i],
                    y[2] = Bound(ld.transverseForce[i], i, 2);
                    fourthY = Bound(ld.fourth[i], i, 3), eccY = ld.eccentricity[i];
                    break;
                case 'Z':
                    z[0] = ld.lineStart[i], z[1] = ld.lineEnd[i],
                    z[2] = Bound(ld.transverseForce[i], i, 2);
                    fourthZ = Bound(ld.fourth[i], i, 3), eccZ = ld.eccentricity[i];
                    break;
                default:
                    break;
            }
            Data(u, 3,
                 {static_cast<int>(ld.action[i]), Letter(act.code[0]), Letter(ld.position[i]),
                  act.gamma, act.psi});
            Data(u, 4, {ld.a[i], ld.l[i]});
            Data(u, 5, {x[0], x[1], x[2]});
            // The fourth value and eccentricity of a transverse load travel on the other line.
            Data(u, 6, {y[0], y[1], y[2], fourthZ, eccZ});
            Data(u, 6, {z[0], z[1], z[2], fourthY, eccY});
        }
    }
    Comment(u, 7);
    Data(u, 2, {static_cast<int>(sstein.IW(45))});
    for (int c = 1; c <= sstein.IW(45) && c <= kSstMaxCases; ++c) {
        const SstCase& lc = sstein.loadCase(c);
        const std::string code(lc.code, 2);
        // An unknown combination code is written as kind 0, which the kernel refuses, rather
        // than as the kind of the case before.
        const int kind = code == "G1" ? 1 : code == "G2" ? 2 : code == "A " ? 3 : 0;
        Data(u, 8,
             {kind, lc.values[0], lc.values[1], lc.values[2], lc.values[3], lc.values[4],
              static_cast<int>(lc.mask)});
    }

    // 4. The column base: its values, or four lines of zeros.
    column::ReadListingMask(30);
    Comment(u, 6);
    if (sstein.IW(15) == 1) {
        Data(u, 1, {sstein.RW(14) * 1000});
        Data(u, 2,
             {sstein.RW(17), sstein.RW(18), sstein.IW(19) != 0 ? 0.0f : sstein.RW(19),
              sstein.RW(23), sstein.RW(29)});
        Data(u, 3, {sstein.IW(21) == 1 ? 4 : 2, sstein.RW(20), sstein.RW(21)});
        Data(u, 4, {sstein.RW(15), sstein.RW(16), static_cast<int>(sstein.IW(46))});
    } else {
        Data(u, 5, {});
    }

    // 5. Close the text, release the table.
    CloseUnit(u, status);
    ReleaseImportedLoadTable();
}
