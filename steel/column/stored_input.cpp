// The reader of the stored input ARB1: records 1 and 2 (version, IW, RW, section kind, names and
// the slot's words), the holes of a rolled profile, the plates and parts of the section with their
// holes, the single loads, the profile records (copied into "pr_tmp.tmp"), then what the layout
// versions 2 to 7 add: eccentricities, case codes and action masks, case values and the action
// table. Inputs of versions up to 4 get their action table from their single loads (Sstlfsor),
// their action codes and factors, and the self weight as load 0.
#include "steel/column/stored_input.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/compos.h"
#include "lib/project/listing_control.h"
#include "lib/project/position_files.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "lib/projectui/transferred_loads.h"
#include "lib/project/file_opener.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"
#include "runtime/program_end.h"
#include "runtime/unformatted.h"
#include "runtime/units.h"
#include "steel/column/input_listing.h"
#include "steel/column/sketches.h"
#include "steel/column/sstein.h"
#include "steel/section/quer_vmx.h"

Sstein sstein;

void ResetSstein() { sstein = Sstein{}; }

namespace {

// A stored input that does not hold what its layout promises ends the program: the user is told
// which position file is damaged, the position is let go, and the run ends with exit code 2
// before anything is calculated (the listing that was begun is not put in place).
[[noreturn]] void ReadError(int unit, int record, const char* what) {
    std::fprintf(stderr, "I/O error on unit %d, record %d of the stored input: %s\n", unit, record,
                 what);
    char name[14];
    Posnsr(compos.number, 1, name);
    Error_Message(rt::oem("Die Eingabedaten der Position (") +
                  std::string(rt::trimmed(std::string_view(name, 14))) +
                  rt::oem(") sind beschädigt: Satz ") + std::to_string(record) +
                  rt::oem(" kann nicht gelesen werden. Die Position wird nicht berechnet."));
    rt::end_program(2);
}

// Reads the next record of the stored input.
class StoredRecords {
public:
    explicit StoredRecords(int unit) : unit_(unit) {}
    rt::RecordReader& next() {
        ++count_;
        const int status = rt::read_record(unit_, record_);
        if (status != rt::kIoOk)
            ReadError(unit_, count_, status == rt::kIoEndOfFile ? "end of file" : "read error");
        reader_.emplace(record_);
        return *reader_;
    }
    // After the fields of a record were taken: a record shorter than its layout is an error.
    void check() {
        if (reader_ && reader_->failed()) ReadError(unit_, count_, "record too short");
    }
    // A count that the block cannot hold is an error, not an overrun of the block.
    void bound(int value, int low, int high, const char* what) {
        if (value < low || value > high) ReadError(unit_, count_, what);
    }

private:
    int unit_;
    int count_ = 0;
    rt::Record record_;
    std::optional<rt::RecordReader> reader_;
};

void Text(rt::RecordReader& r, char* out, std::size_t n) {
    const std::string s = r.text(n);
    std::memcpy(out, s.data(), n);
}

char Letter(rt::RecordReader& r) { return r.text(1)[0]; }

// The holes of an element: count holes of (code, position, length), or of (position, length)
// with code 0 for plates; only the six the element can hold are kept.
void ReadHoles(rt::RecordReader& r, VmxElement& e, int count, bool withCode) {
    for (int c = 0; c < count; ++c) {
        VmxHole h;
        h.code = withCode ? r.i32() : 0;
        h.position = r.f32();
        h.length = r.f32();
        if (c < kVmxMaxHoles) e.holes[c] = h;
    }
}

// Old inputs: action codes and factors from the first single load of each action, sketch switch,
// self weight and the defaults that newer layouts store.
void CompleteOldInput(const char (&loadCodes)[kSstMaxLoads][2]) {
    Sstlfsor();
    for (int j = 1; j <= sstein.IW(44); ++j) {
        SstAction& act = sstein.action(j);
        act.sketch = 0;
        for (int i = 1; i <= sstein.IW(9); ++i) {
            if (sstein.loads.action[i] != act.number) continue;
            act.code[0] = loadCodes[i][0];
            act.code[1] = loadCodes[i][1];
            switch (act.code[0]) {
                case 'G':
                    act.gamma = 1.35f, act.psi = 1.0f;
                    break;
                case 'Q':
                    act.gamma = 1.5f, act.psi = 0.9f;
                    break;
                case 'F':
                    act.gamma = 1.0f, act.psi = 1.0f;
                    break;
                default:
                    break;
            }
            break;
        }
    }
    sstein.IW(39) = sstein.IW(35) == 1 ? 1 : 0;
    // The self weight as load 0 at the end that carries the column axially.
    SstLoads& ld = sstein.loads;
    ld.axialForce[0] = Ssteigen() * sstein.RW(7);
    ld.a[0] = (sstein.IW(16) & 1) != 0 ? 0.0f : sstein.RW(7);
    ld.action[0] = 0;
    ld.direction[0] = 'X';
    sstein.RW(23) = 0.06f;
    sstein.IW(16) |= (1 << 11) | (1 << 13);
    sstein.RW(22) = 1.0f;
    sstein.RW(30) = 24.0f;
}

}  // namespace

void Sst_l(int32_t unit) {
    StoredRecords in(unit);
    VmxSlot& slot = *VmxSlotOf(1);

    // 1. Version and the writer's program version; IW, RW, the section kind, names and words.
    rt::RecordReader* r = &in.next();
    const int version = r->i32();
    (void)r->f32();
    in.check();
    in.bound(version, 1, 7, "unknown layout version");
    r = &in.next();
    for (int i = 1; i <= 100; ++i) sstein.IW(i) = r->i32();
    for (int i = 1; i <= 100; ++i) sstein.RW(i) = r->f32();
    for (int32_t& w : sstein.further) w = r->i32();
    char kind = Letter(*r);
    if (kind == 'V') kind = 'G';
    std::memset(slot.kind, ' ', sizeof slot.kind);
    slot.kind[0] = kind;
    Text(*r, slot.profileName, 16);
    Text(*r, slot.plateName, 16);
    Text(*r, slot.mixedName, 16);
    VmxElement& profile = slot.element(kVmxProfileRecord);
    profile.angle = r->f32();
    profile.word2 = r->i32();
    slot.storedWords[0] = r->i32();
    slot.plateCount = r->i32();
    slot.storedWords[1] = r->i32();
    slot.storedWords[2] = r->i32();
    slot.partCount = r->i32();
    sstein.oneMore = r->i32();
    const int profileHoles = r->i32();
    in.check();
    in.bound(slot.plateCount, 0, kVmxMaxPlates, "plate count");
    in.bound(slot.partCount, 0, kVmxMaxParts, "part count");
    in.bound(profileHoles, 0, kVmxMaxHoles, "hole count");
    in.bound(sstein.IW(9), 0, kSstMaxLoads - 1, "single-load count");
    in.bound(sstein.IW(44), 0, kSstMaxActions, "action count");
    in.bound(sstein.IW(45), 0, kSstMaxCases, "load-case count");
    profile.holeCount = profileHoles;
    sstein.IW(36) = 0;
    Qs_abmes(sstein.RW(5));

    // 2. Holes of the rolled profile, the plates, the parts.
    if (profileHoles > 0) {
        r = &in.next();
        ReadHoles(*r, profile, profileHoles, true);
        in.check();
    }
    if (slot.plateCount > 0) {
        r = &in.next();
        for (int i = 1; i <= slot.plateCount; ++i) {
            VmxElement& e = slot.element(i + 1);
            e.y = r->f32();
            e.z = r->f32();
            e.b = r->f32();
            e.t = r->f32();
            e.angle = Letter(*r) == 'Z' ? 90.0f : 0.0f;
            e.holeCount = r->i32();
        }
        in.check();
        for (int i = 1; i <= slot.plateCount; ++i)
            in.bound(slot.element(i + 1).holeCount, 0, kVmxMaxHoles, "hole count");
        r = &in.next();
        for (int i = 1; i <= slot.plateCount; ++i)
            ReadHoles(*r, slot.element(i + 1), slot.element(i + 1).holeCount, false);
        in.check();
    }
    if (slot.partCount > 0) {
        r = &in.next();
        for (int p = 1; p <= slot.partCount; ++p) {
            VmxElement& e = slot.element(kVmxPartBase + p);
            e.kindCode = Letter(*r) == 'B' ? 0 : 1;
            e.word2 = r->i32();
            Text(*r, e.name, 16);
            e.y = r->f32();
            e.z = r->f32();
            e.angle = r->f32();
            e.b = r->f32();
            e.t = r->f32();
            (void)Letter(*r);
            e.holeCount = r->i32();
        }
        in.check();
        for (int p = 1; p <= slot.partCount; ++p)
            in.bound(slot.element(kVmxPartBase + p).holeCount, 0, kVmxMaxHoles, "hole count");
        r = &in.next();
        for (int p = 1; p <= slot.partCount; ++p) {
            VmxElement& e = slot.element(kVmxPartBase + p);
            ReadHoles(*r, e, e.holeCount, true);
        }
        in.check();
    }

    // 3. The single loads; versions up to 4 store no load 0.
    char loadCodes[kSstMaxLoads][2] = {};
    {
        SstLoads& ld = sstein.loads;
        r = &in.next();
        for (int i = version > 4 ? 0 : 1; i <= sstein.IW(9); ++i) {
            ld.action[i] = r->i32();
            Text(*r, loadCodes[i], 2);
            ld.direction[i] = Letter(*r);
            ld.position[i] = Letter(*r);
            ld.a[i] = r->f32();
            ld.l[i] = r->f32();
            ld.lineStart[i] = r->f32();
            ld.lineEnd[i] = r->f32();
            ld.axialForce[i] = r->f32();
            ld.transverseForce[i] = r->f32();
            ld.fourth[i] = r->f32();
        }
        in.check();
    }

    // 4. The profile records into the scratch table; a profile element's kind code from its record.
    {
        int status = 0;
        OpenProfileTable(kOpenUnknown, status);
        for (int k = 1; k <= slot.partCount + 1; ++k) {
            r = &in.next();
            Text(*r, vmx::profil.seriesName, 10);
            for (int16_t& w : vmx::profil.typeWords) w = r->i16();
            Text(*r, vmx::profil.name, 16);
            for (float& v : vmx::profil.values) v = r->f32();
            in.check();
            Pr_tmp(Vmx_data.scratchUnit, 1, k);
            VmxElement& e = slot.element(k == 1 ? kVmxProfileRecord : k + 12);
            if (k == 1 || e.kindCode != 0)
                e.kindCode = vmx::profil.typeWords[2] * vmx::profil.typeWords[4];
        }
        CloseUnit(Vmx_data.scratchUnit, status);
    }

    // 5. What the later layouts add.
    if (version > 1) {
        r = &in.next();
        for (int i = 1; i <= sstein.IW(9); ++i) sstein.loads.eccentricity[i] = r->i32();
        in.check();
    }
    if (version > 2) {
        for (int c = 1; c <= sstein.IW(45); ++c) {
            SstCase& lc = sstein.loadCase(c);
            r = &in.next();
            Text(*r, lc.code, 2);
            for (int j = 1; j <= sstein.IW(44); ++j) {
                const uint32_t bit = 1u << (j - 1);
                if (r->i32() == 1)
                    lc.mask = static_cast<int32_t>(static_cast<uint32_t>(lc.mask) | bit);
                else
                    lc.mask = static_cast<int32_t>(static_cast<uint32_t>(lc.mask) & ~bit);
            }
            in.check();
        }
    }
    for (int v = 0; v < 5; ++v) {
        if ((v == 0 && version <= 3) || (v > 0 && version <= 5)) continue;
        r = &in.next();
        for (int c = 1; c <= sstein.IW(45); ++c) sstein.loadCase(c).values[v] = r->f32();
        in.check();
    }

    // 6.-8. The action table.
    if (version >= 5) {
        r = &in.next();
        for (int j = 1; j <= sstein.IW(44); ++j) {
            SstAction& act = sstein.action(j);
            act.number = r->i32();
            Text(*r, act.name, 16);
            Text(*r, act.code, 2);
            act.gamma = r->f32();
            act.psi = r->f32();
            act.sketch = version == 7 ? r->i32() : 0;
        }
        in.check();
        if (version < 7) sstein.IW(39) = sstein.IW(35) == 1 ? 1 : 0;
        return;
    }
    CompleteOldInput(loadCodes);
}

void Sstlfsor() {
    // 1. The table as it is, padded with copies of action 1 and number -1.
    SstAction saved[kSstMaxActions];
    const int n = sstein.IW(44);
    for (int j = 1; j <= kSstMaxActions; ++j) {
        if (j <= n)
            saved[j - 1] = sstein.action(j);
        else {
            saved[j - 1] = sstein.action(1);
            saved[j - 1].number = -1;
        }
    }
    // 2., 3. The distinct positive action numbers of the single loads, in the order found (one
    // pass over the loads: the time does not grow with the size of the numbers).
    SstAction collected[kSstMaxActions];
    int count = 0;
    auto known = [&](int number) {
        for (int i = 0; i < count; ++i)
            if (collected[i].number == number) return true;
        return false;
    };
    for (int k = 1; k <= sstein.IW(9); ++k) {
        const int l = static_cast<int>(sstein.loads.action[k]);
        if (l >= 1 && !known(l) && count < kSstMaxActions) {
            SstAction a;
            a.number = l;
            a.code[0] = 'G';
            collected[count++] = a;
        }
    }
    // 4. The self weight as action 0.
    if (sstein.IW(22) == 1 && count < kSstMaxActions) {
        SstAction a;
        a.number = 0;
        a.code[0] = 'G';
        a.gamma = 1.35f;
        a.psi = 0.9f;
        collected[count++] = a;
    }
    // 5. By number, ascending.
    for (int l = 0; l < count; ++l)
        for (int m = l + 1; m < count; ++m)
            if (collected[m].number < collected[l].number) std::swap(collected[l], collected[m]);
    // 6. Factors, name and code back from the first saved slot of the same number.
    for (int l = 0; l < count; ++l)
        for (const SstAction& s : saved)
            if (s.number == collected[l].number) {
                collected[l].gamma = s.gamma;
                collected[l].psi = s.psi;
                std::memcpy(collected[l].name, s.name, 16);
                std::memcpy(collected[l].code, s.code, 2);
                break;
            }
    // 7. The new table.
    for (int l = 0; l < count; ++l) sstein.actions[l] = collected[l];
    sstein.IW(44) = count;
}

float Ssteigen() {
    int status = 0;
    OpenProfileTable(kOpenUnknown, status);
    const VmxSlot& slot = *VmxSlotOf(1);
    float area = 0;
    switch (slot.kind[0]) {
        case 'W':
            Pr_tmp(Vmx_data.scratchUnit, 2, 1);
            area = vmx::profil.value(1);
            break;
        case 'S':
            for (int i = 1; i <= slot.plateCount; ++i)
                area += slot.element(i + 1).b * slot.element(i + 1).t;
            break;
        case 'G':
            for (int p = 1; p <= slot.partCount; ++p) {
                const VmxElement& e = slot.element(kVmxPartBase + p);
                if (e.kindCode != 0) {
                    Pr_tmp(Vmx_data.scratchUnit, 2, p + 1);
                    area += vmx::profil.value(1);
                } else {
                    area += e.b * e.t;
                }
            }
            break;
        default:
            break;
    }
    CloseUnit(Vmx_data.scratchUnit, status);
    return sstein.RW(4) * area;
}

void FormatActionTitle(int32_t j) {
    std::string text;
    if (j == -1) {
        text = "Einwirkungsdefinition    EW: alle Einwirkungen";
    } else {
        const SstAction& act = sstein.action(j);
        rt::format_text("('Einwirkungsdefinition    EW: ',I4,1X,A16)",
                        {act.number, std::string(act.name, 16)}, text);
    }
    text.resize(80, ' ');
    std::memcpy(sstein.printLine, text.data(), 80);
}

void Sst_i(int32_t& status, int32_t mode) {
    if (mode == 1) rdmsk("sstein.msk  ", 250);
    Openan(kStoredInputUnit, status, 4, "ARB1", kOpenUnknown, kFormUnformatted, kAccessSequential,
           0, 4, 0);
    Sst_l(kStoredInputUnit);
    CloseUnit(kStoredInputUnit, status);
    int clock = 1;
    Lmgpma(1, 5, clock);

    // The listing: everything up to the bound loads, the restraint sketches, actions and cases.
    InitImportedLoadTable(1, 1, 19, 3);
    Sst_i1(status);
    if (sstein.IW(35) == 1) {
        auto sketch = [](int j) {
            int out = 0;
            FormatActionTitle(j);
            Txtsch(0);
            Zeilzn(9, 16, out, 1, " ");
            Zeilzn(30, 0, out,
                   static_cast<int>(std::max<std::size_t>(
                       1, rt::trimmed_length(std::string_view(sstein.printLine, 80)))),
                   sstein.printLine);
            Txtsch(0);
            sstm4z2(j);
        };
        if (sstein.IW(39) == 1)
            sketch(-1);
        else
            for (int j = 1; j <= sstein.IW(44); ++j)
                if (sstein.action(j).sketch == 1) sketch(j);
    }
    SST_I2(status);
    ReleaseImportedLoadTable();
}
