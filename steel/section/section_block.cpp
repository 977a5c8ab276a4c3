// The section block, the profile record and its scratch file: the record accessor `Pr_tmp`
// moves `profil` to and from the little-endian 256-byte records of "pr_tmp.tmp", and `Qs_abmes`
// keeps the unit in which the section's dimensions are printed.
#include "steel/section/quer_vmx.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "lib/project/file_opener.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

QuerVmx quer_vmx;
namespace vmx {
Profil profil;
}
Prnam prnam;

namespace {

// Bytes of a record that the profile fields occupy; the rest of the record is left as it is.
constexpr std::size_t kProfileBytes = 158;

// A transfer that fails ends the program, as an I/O error of the run time does.
[[noreturn]] void TransferError(int unit, int k, int status) {
    std::fprintf(stderr, "I/O error %d on unit %d, record %d of the profile table\n", status, unit,
                 k);
    rt::end_program(2);
}

void PutInt16(std::vector<std::uint8_t>& b, std::size_t at, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    b[at] = static_cast<std::uint8_t>(u & 0xff);
    b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

int16_t GetInt16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

void PutReal(std::vector<std::uint8_t>& b, std::size_t at, float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

float GetReal(const std::vector<std::uint8_t>& b, std::size_t at) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(b[at + static_cast<std::size_t>(i)]) << (8 * i);
    float v = 0;
    std::memcpy(&v, &u, 4);
    return v;
}

}  // namespace

VmxSlot* VmxSlotOf(int p) {
    if (p < 1 || p > kVmxSlots) return nullptr;
    return &quer_vmx.slots[p - 1];
}

void Pr_tmp(int unit, int mode, int k) {
    if (mode != 1 && mode != 2) return;
    std::vector<std::uint8_t> bytes;
    int status = rt::read_direct(unit, k, bytes);
    if (mode == 2) {
        // A record beyond the written ones is a read error, not a record of zeros.
        if (status != rt::kIoOk) TransferError(unit, k, status);
        bytes.resize(256, 0);
        std::memcpy(vmx::profil.seriesName, bytes.data(), 10);
        for (int i = 0; i < 10; ++i)
            vmx::profil.typeWords[i] = GetInt16(bytes, 10 + 2 * static_cast<std::size_t>(i));
        std::memcpy(vmx::profil.name, bytes.data() + 30, 16);
        for (int i = 0; i < 28; ++i)
            vmx::profil.values[i] = GetReal(bytes, 46 + 4 * static_cast<std::size_t>(i));
        return;
    }
    // Writing keeps bytes 158 to 255 of a record that is already there.
    if (status != rt::kIoOk) bytes.clear();
    bytes.resize(256, 0);
    std::memcpy(bytes.data(), vmx::profil.seriesName, 10);
    for (int i = 0; i < 10; ++i)
        PutInt16(bytes, 10 + 2 * static_cast<std::size_t>(i), vmx::profil.typeWords[i]);
    std::memcpy(bytes.data() + 30, vmx::profil.name, 16);
    for (int i = 0; i < 28; ++i)
        PutReal(bytes, 46 + 4 * static_cast<std::size_t>(i), vmx::profil.values[i]);
    static_assert(46 + 28 * 4 == kProfileBytes);
    status = rt::write_direct(unit, k, bytes);
    if (status != rt::kIoOk) TransferError(unit, k, status);
}

void Qs_abmes(float factor) {
    quer_vmx.unitFactor = factor;
    const long n = std::lround(factor);
    if (n == 1)
        quer_vmx.unitOffset = 3;
    else if (n == 100)
        quer_vmx.unitOffset = 2;
    else if (n == 1000)
        quer_vmx.unitOffset = 1;
}

void OpenProfileTable(int mode, int& status) {
    Openan(Vmx_data.scratchUnit, status, 12, Vmx_data.scratchFile, mode, kFormUnformatted,
           kAccessDirect, Vmx_data.scratchRecordLength, 0, 0);
}

void ResetQuerVmx() {
    quer_vmx = QuerVmx{};
    vmx::profil = Profil{};
    prnam = Prnam{};
}
