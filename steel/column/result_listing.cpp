// The result listing driver of the steel column and the result array it reads. The whole result
// file "arb8." is read at once into RARRAY; a recorded kernel error prints its message from the
// message file "stst.err" and nothing else; otherwise the sections that the input switches ask
// for follow in a fixed order. The print-line helpers below build the listing's lines from the
// FORMAT lines of "sstaus.msk" in the print line of sstein.
#include "steel/column/result_listing.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "runtime/units.h"
#include "steel/column/rarray.h"
#include "steel/column/sstein.h"

std::vector<int32_t> RARRAY;
Sstaus sstaus;
SstErrorRecord sstErrorRecord;

namespace {

constexpr int kLineWidth = 80;
constexpr int kResultUnit = 125;
constexpr int kMessageUnit = 25;
constexpr int kPrintedText = 66;
constexpr int kCaseWord = 6;      // n, the number of load cases
constexpr int kBlockEWord = 22;   // block E: word 2 = gl
constexpr int kBlockCWord = 20;   // block C: words 2, 3 = g1, g2
constexpr int kBlockHWord = 25;   // block H: word 2 = gb
constexpr int kLtEntryWord = 33;  // block-D entry of case gl

}  // namespace

// ---------------------------------------------------------------------------------------------
// The result array.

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
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    o.access = rt::Access::Direct;
    o.recordLength = static_cast<int>(length);
    o.action = rt::Action::Read;
    if (rt::open_unit(kResultUnit, path, o) != rt::kIoOk) {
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

// ---------------------------------------------------------------------------------------------
// Print-line helpers.

void SstReadMask(int32_t n) { rdmsk("sstaus.msk  ", n); }

std::string SstMaskLine(int32_t k) {
    char text[kLineWidth];
    msktxt(text, k);
    return std::string(text, kLineWidth);
}

void SstWrite(const std::string& format, const std::vector<rt::FormatValue>& values,
              int32_t column) {
    std::string text;
    if (rt::format_text(format, values, text) != rt::kIoOk) text.clear();
    const int from = std::clamp(column, 1, kLineWidth) - 1;
    for (int i = from; i < kLineWidth; ++i) {
        const auto k = static_cast<std::size_t>(i - from);
        sstein.printLine[i] = k < text.size() ? text[k] : ' ';
    }
}

void SstPlace(const std::string& text, int32_t column) {
    const int from = std::clamp(column, 1, kLineWidth) - 1;
    for (int i = from; i < kLineWidth && static_cast<std::size_t>(i - from) < text.size(); ++i)
        sstein.printLine[i] = text[static_cast<std::size_t>(i - from)];
}

void SstBlank(int32_t a, int32_t b) {
    for (int i = std::max(a, 1); i <= std::min(b, kLineWidth); ++i) sstein.printLine[i - 1] = ' ';
}

void SstPrint() { Wprint(sstein.printLine); }

void SstControl(int32_t command, int32_t value, int32_t n, const std::string& text) {
    int out = 0;
    std::string t = text;
    if (t.size() < static_cast<std::size_t>(std::max(n, 0)))
        t.resize(static_cast<std::size_t>(n), ' ');
    Zeilzn(command, value, out, n, t.c_str());
}

// ---------------------------------------------------------------------------------------------
// The kernel's error record.

int32_t Sst_a_er() {
    sstErrorRecord = {RarrayWord(1), RarrayWord(2), RarrayWord(3), RarrayWord(4)};
    if (sstErrorRecord.flag == 0) return 0;
    int status = 0;
    Openan(kMessageUnit, status, 8, "stst.err", kOpenOld, kFormFormatted, kAccessSequential, 0, 0,
           0);
    std::string line;
    while (rt::read_line(kMessageUnit, line) == rt::kIoOk) {
        if (line.size() > 160) line.resize(160);
        int module = 0;
        if (rt::parse_text("(i4)", line, {module}) != rt::kIoOk || module != 4) continue;
        int stage = 0, code = 0;
        std::string text(80, ' ');
        const std::string rest = line.size() > 4 ? line.substr(4) : std::string();
        if (rt::parse_text("(i3,i3,3x,a80)", rest, {stage, code, text}) != rt::kIoOk) continue;
        if (stage == sstErrorRecord.stage && code == sstErrorRecord.code) {
            text.resize(kLineWidth, ' ');
            Txtsch(0);
            Wprint(text.c_str());
            break;
        }
    }
    CloseUnit(kMessageUnit, status);
    return 1;
}
