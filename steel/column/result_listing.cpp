// The result listing driver of the steel column. The whole result file "arb8." is read at once
// into RARRAY; a recorded kernel error prints its message from the message file "stst.err" and
// nothing else; otherwise the sections that the input switches ask for follow in a fixed order,
// then the column base and the support reactions for the load transfer.
#include "steel/column/result_listing.h"

#include <algorithm>
#include <filesystem>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/mask_text_print.h"
#include "lib/project/file_opener.h"
#include "lib/project/listing_control.h"
#include "lib/project/print_line.h"
#include "platform/window/program_window.h"
#include "lib/projectui/progress_window.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"
#include "steel/column/base_summary_listing.h"
#include "steel/column/buckling_listing.h"
#include "steel/column/column_base_listing.h"
#include "steel/column/forces_listing.h"
#include "steel/column/lateral_buckling_listing.h"
#include "steel/column/listing_masks.h"
#include "steel/column/rarray.h"
#include "steel/column/section_values_listing.h"
#include "steel/column/sstein.h"
#include "steel/column/support_reactions.h"

SstErrorRecord sstErrorRecord;

namespace {

constexpr int kLineWidth = 80;
constexpr int kMessageUnit = 25;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The kernel's error record.

int32_t Sst_a_er() {
    sstErrorRecord = {RarrayWord(1), RarrayWord(2), RarrayWord(3), RarrayWord(4)};
    if (sstErrorRecord.flag == 0) return 0;
    bool printed = false;
    // The message file is looked for, not demanded: without it the error line below still says
    // what failed, and the run goes on to its plan entry and hand-over.
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.action = rt::Action::Read;
    if (rt::open_unit(kMessageUnit, "stst.err", o) == rt::kIoOk) {
        std::string line;
        while (!printed && rt::read_line(kMessageUnit, line) == rt::kIoOk) {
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
                printed = true;
            }
        }
        rt::close_unit(kMessageUnit);
    }
    if (!printed) {
        std::string text;
        rt::format_text("('*** FEHLER: Modul',I3,', Stufe',I3,', Code',I4,', Untercode',I6)",
                        {sstErrorRecord.flag, sstErrorRecord.stage, sstErrorRecord.code,
                         sstErrorRecord.subcode},
                        text);
        text = rt::fixed(text, kLineWidth);
        Txtsch(0);
        Wprint(text.c_str());
    }
    return 1;
}

// The head and the directory: words 1 to 34; the section part (word 15) and the blocks of the
// directory (words 18 to 34) start inside the file.
int32_t RarrayDamaged() {
    constexpr int32_t kHeadWords = 34;
    if (RarraySize() < kHeadWords) return 1;
    for (int32_t d = 15; d <= kHeadWords; ++d) {
        if (d == 16 || d == 17) continue;
        const int32_t offset = RarrayWord(d);
        if (offset < 0 || offset / 4 > RarraySize()) return 1;
    }
    const int32_t o = RarrayBlock(15);
    return o + 1 > RarraySize() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// The driver.

namespace {

// A message box with one OK button.
void MessageBoxOk(const char* text, const char* title) {
    korvane::window::MessageBoxRequest request;
    request.text = text;
    request.title = title;
    request.icon = korvane::window::MessageBoxIcon::Error;
    korvane::window::programWindow().messageBox(request);
}

// The result file in the work folder, the current folder of the run.
std::string ResultFilePath() {
    const auto found = rt::find_entry(std::filesystem::current_path(), "ARB8");
    return found ? found->string() : std::string("ARB8");
}

// The progress window's two texts: text line 3 of mask 1 and the section's line.
void SectionProgress(int line) {
    column::ReadListingMask(1);
    BatchProgressText(column::MaskText(3).substr(0, 25), column::MaskText(line).substr(0, 25));
}

// The end of every listing: the closing control line and the print unit closed.
void CloseListing(int32_t printUnit, int32_t& status) {
    project::ControlLine(2, 0);
    CloseUnit(printUnit, status);
}

}  // namespace

int32_t Sst_a(int32_t printUnit, int32_t& status) {
    // 1., 2. The result file must exist: the opener reports a missing one and ends the run.
    project::ControlLine(23, 2);
    Openan(kResultUnit, status, 4, "ARB8", kOpenOld, kFormUnformatted, kAccessDirect, 4, 4, 0);
    CloseUnit(kResultUnit, status);
    const std::string path = ResultFilePath();

    // 3.-5. The whole file into RARRAY.
    if (LoadRarray(path) != 0) {
        MessageBoxOk("Allocation Error (RARRAY)", "ERROR");
        RemoveSupportReactions();
        CloseListing(printUnit, status);
        return 0;
    }

    // 6. The heading of the result listing.
    Txtsch(0);
    column::ReadListingMask(1);
    project::ControlLine(9, 5);
    project::ControlLine(30, 0, rt::fixed(column::MaskText(7), 21));

    // 7. A recorded kernel error, or a file too short for its own directory, is all there is:
    // no result section, and no support reactions for bound positions.
    const bool damaged = RarrayWord(1) == 0 && RarrayDamaged() != 0;
    if (damaged) {
        sstErrorRecord = {4, 8, 1, RarraySize()};
        std::string text;
        rt::format_text("('*** FEHLER: Ergebnisdatei ARB8 unvollstaendig (',I6,' Worte)')",
                        {RarraySize()}, text);
        text = rt::fixed(text, kLineWidth);
        Txtsch(0);
        Wprint(text.c_str());
    }
    if (damaged || Sst_a_er() != 0) {
        RemoveSupportReactions();
        ReleaseRarray();
        CloseListing(printUnit, status);
        return 0;
    }

    // 8. The section values.
    if (sstein.IW(27) == 1) Qswa_vmx(1, 0);

    // 9. Only the governing load cases.
    FillGoverningCases(sstein.IW(25));

    // 10. The four sections, each announced in the progress window.
    SectionProgress(12);
    if (sstein.IW(28) == 1) Sst_a_au();
    SectionProgress(8);
    if (sstein.IW(29) == 1) Sst_a_sg();
    SectionProgress(9);
    if (sstein.IW(30) == 1) SST_KN();
    SectionProgress(10);
    if (sstein.IW(31) == 1) Sst_a_dn();

    // 11., 12. The column base, for the I-sections that the kernel checks.
    const int32_t kind = RarrayWord(RarrayBlock(15) + 1);
    if (sstein.IW(15) == 1 && sstein.IW(32) == 1) {
        if (kind == 20 || kind == 40 || kind == 1) {
            SectionProgress(11);
            Sst_a_fs();
            SST_FNW();
        } else {
            const int32_t iw19 = sstein.IW(19) == 1 ? 1 : 0;
            column::ReadListingMask(150);
            Txtsch(0);
            project::ControlLine(9, 7 - 2 * iw19);
            Txtsch(2 - iw19);
            Txtsch(7);
            project::ControlLine(15, 0);
        }
    }

    // 13., 14. The support reactions for the load transfer; the array is released.
    TransferSupportReactions(1);
    ReleaseRarray();
    CloseListing(printUnit, status);
    return 1;
}
