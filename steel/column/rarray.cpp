// The result array: the result file read whole into RARRAY, its words, and the governing-case
// selection of the listing.
#include "steel/column/rarray.h"

#include <cstring>
#include <filesystem>
#include <new>

#include "runtime/units.h"

std::vector<int32_t> RARRAY;
Sstaus sstaus;

namespace {

constexpr int kCaseWord = 6;      // n, the number of load cases
constexpr int kBlockEWord = 22;   // block E: word 2 = gl
constexpr int kBlockCWord = 20;   // block C: words 2, 3 = g1, g2
constexpr int kBlockHWord = 25;   // block H: word 2 = gb
constexpr int kLtEntryWord = 33;  // block-D entry of case gl

}  // namespace

int32_t RarraySize() { return static_cast<int32_t>(RARRAY.size()); }

// A word outside the file reads as 0: a directory word of a case that does not exist (gl of a
// column without load cases) or a file cut short must not read beyond the array.
int32_t RarrayWord(int32_t k) {
    if (k < 1 || k > RarraySize()) return 0;
    return RARRAY[static_cast<std::size_t>(k - 1)];
}

float RarrayReal(int32_t k) {
    const int32_t w = RarrayWord(k);
    float f;
    std::memcpy(&f, &w, sizeof f);
    return f;
}

int LoadRarray(const std::string& path) {
    RARRAY.clear();
    std::error_code ec;
    const auto length = std::filesystem::file_size(path, ec);
    if (ec) return 1;
    try {
        RARRAY.assign(static_cast<std::size_t>(length / 4), 0);
    } catch (const std::bad_alloc&) {
        RARRAY.clear();
        return 1;
    }
    if (RARRAY.empty()) return 0;
    // One direct record as long as the file: the whole file in one read.
    if (rt::open_unit(kResultUnit, path, rt::whole_file_record(static_cast<int>(length))) !=
        rt::kIoOk) {
        RARRAY.clear();
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    const int status = rt::read_direct(kResultUnit, 1, bytes);
    rt::close_unit(kResultUnit);
    if (status != rt::kIoOk) {
        RARRAY.clear();
        return 1;
    }
    for (std::size_t k = 0; k < RARRAY.size(); ++k) {
        const std::uint32_t w = bytes[4 * k] | (bytes[4 * k + 1] << 8) | (bytes[4 * k + 2] << 16) |
                                (static_cast<std::uint32_t>(bytes[4 * k + 3]) << 24);
        RARRAY[k] = static_cast<int32_t>(w);
    }
    return 0;
}

void ReleaseRarray() { std::vector<int32_t>().swap(RARRAY); }

void FillGoverningCases(int32_t governingOnly) {
    sstaus = Sstaus{};
    if (governingOnly != 1) return;
    const int32_t n = RarrayWord(kCaseWord);
    const int32_t c = RarrayBlock(kBlockCWord);
    sstaus(1) = RarrayWord(c + 2) + 1;
    sstaus(2) = RarrayWord(c + 3) + 1;
    const int32_t gl = RarrayWord(RarrayBlock(kBlockEWord) + 2);
    sstaus(3) = gl + 1;
    // The lateral-torsional buckling case counts only when it exists and holds a result; its
    // block-D entry is read only for a valid case number.
    if (gl >= n || gl < 0 || RarrayWord(RarrayBlock(kLtEntryWord) + 1) == 0) sstaus(3) = 0;
    sstaus(4) = RarrayWord(RarrayBlock(kBlockHWord) + 2) + 1;
    sstaus(5) = 1;
}
