// The defaults file "VRAKO1.DFT": the option word as one 4-byte little-endian record.
#include "rc/input/defaults_file.h"

#include <vector>

#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/file_opener.h"
#include "runtime/units.h"

namespace {
constexpr const char* kDefaultsFile = "VRAKO1.DFT";
// Must equal the character count of kDefaultsFile, since both are passed to Openan together;
// "VRAKO1.DFT" has 10.
constexpr int kNameLength = 10;
}  // namespace

void ReadDefaultOptionWord(std::int32_t& word) {
    int status = 0;
    Openan(commal.unitWork, status, kNameLength, kDefaultsFile, kOpenOld, kFormUnformatted,
           kAccessSequential, 0, comfilgr.folder[3], 0);
    std::vector<std::uint8_t> record;
    // Cleared before the read, so a failed read or a record under 4 bytes gives 0 and not the
    // caller's old value.
    word = 0;
    if (rt::read_record(commal.unitWork, record) == rt::kIoOk && record.size() >= 4) {
        // Each byte is widened to 32 unsigned bits before its shift, so a top byte of 0x80 or more
        // never shifts into a sign bit. Bytes 01 02 00 00 give 1 + 2 * 256 = 513.
        const std::uint32_t w = static_cast<std::uint32_t>(record[0]) |
                                static_cast<std::uint32_t>(record[1]) << 8 |
                                static_cast<std::uint32_t>(record[2]) << 16 |
                                static_cast<std::uint32_t>(record[3]) << 24;
        word = static_cast<std::int32_t>(w);
    }
    // The input wizard opens ARB1 on this same unit, so it is released here.
    CloseUnit(commal.unitWork, status);
}

void WriteDefaultOptionWord(std::int32_t word) {
    // A sequential write ends the file behind the record, so the word is its only record.
    int status = 0;
    Openan(commal.unitWork, status, kNameLength, kDefaultsFile, kOpenUnknown, kFormUnformatted,
           kAccessSequential, 0, comfilgr.folder[3], 0);
    // The unsigned copy keeps the bit pattern of a negative word: -2 is stored as FE FF FF FF and
    // reads back as -2.
    const std::uint32_t w = static_cast<std::uint32_t>(word);
    const std::vector<std::uint8_t> record = {
        static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
        static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
    rt::write_record(commal.unitWork, record);
    CloseUnit(commal.unitWork, status);
}
