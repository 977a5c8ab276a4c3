// Reading the profile library: the series index from records 1 and 2, the series of a profile
// record by the index, and the copy of one profile into the profile table.
#include "steel/section/profile_library.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"
#include "steel/section/quer_vmx.h"

namespace {

// One library record; a record that cannot be read ends the program as a run-time I/O error does.
std::vector<std::uint8_t> ReadRecord(int32_t unit, int32_t record) {
    std::vector<std::uint8_t> bytes;
    const int status = rt::read_direct(unit, record, bytes);
    if (status != rt::kIoOk) {
        std::fprintf(stderr, "I/O error %d on unit %d, record %d of the profile library\n", status,
                     unit, record);
        rt::end_program(2);
    }
    bytes.resize(128, 0);
    return bytes;
}

int16_t Int16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<int16_t>(static_cast<uint16_t>(b[at] | (b[at + 1] << 8)));
}

float RealAt(const std::vector<std::uint8_t>& b, std::size_t at) {
    uint32_t u = 0;
    for (std::size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    float v = 0;
    std::memcpy(&v, &u, 4);
    return v;
}

// The index entry of the series whose profile records include the record; -1 for none.
int SeriesOf(int32_t record) {
    for (int i = 0; i < prnam.count && i < 50; ++i)
        if (prnam.first[i] < record && record <= prnam.first[i] + prnam.records[i]) return i;
    return -1;
}

}  // namespace

void Pr_lese(int32_t unit) {
    // 1. An empty index.
    prnam = Prnam{};
    // 2. The first records and counts of the 50 series.
    int16_t first[50] = {}, count[50] = {};
    const std::vector<std::uint8_t> r1 = ReadRecord(unit, 1), r2 = ReadRecord(unit, 2);
    for (int i = 0; i < 32; ++i) {
        first[i] = Int16At(r1, 4 * static_cast<std::size_t>(i));
        count[i] = Int16At(r1, 4 * static_cast<std::size_t>(i) + 2);
    }
    for (int i = 0; i < 18; ++i) {
        first[32 + i] = Int16At(r2, 4 * static_cast<std::size_t>(i));
        count[32 + i] = Int16At(r2, 4 * static_cast<std::size_t>(i) + 2);
    }
    // 3. The series of a known shape, in order, up to the first entry without a first record.
    for (int i = 0; i < 50; ++i) {
        if (first[i] <= 0) break;
        const std::vector<std::uint8_t> header = ReadRecord(unit, first[i]);
        const int16_t shape = Int16At(header, 10 + 2 * 2);
        if (shape < 1 || shape > 7) continue;
        const int k = prnam.count++;
        prnam.first[k] = first[i];
        prnam.records[k] = count[i];
        std::memcpy(prnam.names[k], header.data(), 10);
    }
}

void ReadLibraryProfileName(std::string& name, int32_t nameLength, int32_t record, int32_t unit) {
    const std::vector<std::uint8_t> bytes = ReadRecord(unit, record);
    name = rt::fixed(std::string(bytes.begin(), bytes.begin() + 16),
                     static_cast<std::size_t>(nameLength));
}

void ReadLibraryProfileValues(int32_t record, int32_t unit, float* values) {
    const std::vector<std::uint8_t> bytes = ReadRecord(unit, record);
    for (int i = 0; i < 28; ++i) values[i] = RealAt(bytes, 16 + 4 * static_cast<std::size_t>(i));
}

int16_t SeriesTypeWord(int32_t record, int32_t unit, int32_t k) {
    const int i = SeriesOf(record);
    if (i < 0 || k < 1 || k > 10) return 0;
    const std::vector<std::uint8_t> header = ReadRecord(unit, prnam.first[i]);
    return Int16At(header, 10 + 2 * static_cast<std::size_t>(k - 1));
}

void SeriesNameOfRecord(std::string& name, int32_t nameLength, int32_t record, int32_t unit) {
    const int i = SeriesOf(record);
    if (i < 0) {
        name = rt::fixed("", static_cast<std::size_t>(nameLength));
        return;
    }
    const std::vector<std::uint8_t> header = ReadRecord(unit, prnam.first[i]);
    name = rt::fixed(std::string(header.begin(), header.begin() + 10),
                     static_cast<std::size_t>(nameLength));
}

void CopyProfileToTable(int32_t record, int32_t libraryUnit, int32_t tableUnit,
                        int32_t tableRecord) {
    // 1. Values, name, series name and type words.
    ReadLibraryProfileValues(record, libraryUnit, vmx::profil.values);
    std::string name;
    ReadLibraryProfileName(name, 16, record, libraryUnit);
    std::memcpy(vmx::profil.name, name.data(), 16);
    std::string series;
    SeriesNameOfRecord(series, 10, record, libraryUnit);
    std::memcpy(vmx::profil.seriesName, series.data(), 10);
    for (int k = 1; k <= 10; ++k)
        vmx::profil.typeWords[k - 1] = SeriesTypeWord(record, libraryUnit, k);
    // 2. A Z section's horizontal reference distance lies at the middle of its web.
    if (vmx::profil.shape() == kShapeZ)
        vmx::profil.values[10] = vmx::profil.value(13) - vmx::profil.value(15) / 2;
    // 3. The record of the table.
    Pr_tmp(tableUnit, 1, tableRecord);
}
