// The run of gremul2 (main_program.h), one fixed sequence: start and hand-over file, the copy of
// the stored input, the load-transfer test, the listing file, the input and its listing, the
// kernel text, the kernel, the copy of its result file to the project, the result listing, the
// plan entry, the hand-over file and the next action. No step tests the status of another: a
// failure shows in the listings or ends the program inside the failing routine.
#include "steel/column/main_program.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/project/listing_control.h"
#include "lib/project/plan_file.h"
#include "lib/project/position_files.h"
#include "lib/projectui/program_start.h"
#include "lib/projectui/progress_window.h"
#include "lib/project/path_table.h"
#include "platform/services/locks.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"
#include "runtime/fixed_text.h"
#include "steel/column/kernel/kernel.h"
#include "steel/column/kernel_text.h"
#include "steel/column/load_transfer_test.h"
#include "steel/column/result_listing.h"
#include "lib/project/print_line.h"
#include "steel/column/listing_masks.h"
#include "steel/column/stored_input.h"
#include "steel/section/kor_inc.h"

namespace {

constexpr int kPlanUnit = 3;

// What the hand-over file holds besides the current position.
struct HandOver {
    int line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0, line20Length = 0;
    char catalogue[5], title[50], listingName[14], file2[14], stem[14], folder[80], line19[80],
        line20[14];
    HandOver() {
        for (char* t : {catalogue, title, listingName, file2, stem, folder, line19, line20})
            std::memset(t, ' ',
                        t == catalogue               ? 5
                        : t == title                 ? 50
                        : t == folder || t == line19 ? 80
                                                     : 14);
    }
};

std::string Text25(const char* text) {
    return rt::fixed(std::string_view(text, strnlen(text, 25)), 25);
}

// A work file of the work folder (the current folder), found without regard to case, deleted.
void RemoveWorkFile(const char* name) {
    if (const auto found = rt::find_entry(std::filesystem::current_path(), name)) {
        std::error_code ec;
        std::filesystem::remove(*found, ec);
    }
}

// The position's file of index 1 in the project's data folder exists.
bool StoredInputExists() {
    char name[14], folder[80];
    Posnsr(compos.number, 1, name);
    int length = 0;
    GetPathEntry(2, length, folder, sizeof folder);
    std::filesystem::path host;
    return rt::host_path(std::string(folder, static_cast<std::size_t>(std::clamp(length, 0, 80))) +
                             std::string(rt::trimmed(std::string_view(name, 14))),
                         host) == rt::kIoOk &&
           std::filesystem::is_regular_file(host);
}

// The stored input of the position could not be copied: the message, the position's lock
// released, the end of the run.
[[noreturn]] void StopWithoutInput() {
    char name[14];
    Posnsr(compos.number, 1, name);
    Error_Message(rt::oem("Die Eingabedaten der Position (") +
                  std::string(rt::trimmed(std::string_view(name, 14))) +
                  rt::oem(") fehlen oder können nicht gelesen werden. Die Position wird nicht "
                          "berechnet."));
    char folder[80];
    int length = 0;
    GetPathEntry(2, length, folder, sizeof folder);
    UnLockPosition(compos.number,
                   std::string(folder, static_cast<std::size_t>(std::clamp(length, 0, 80))) +
                       std::string(1, '\0'));
    Endmsk();
    rt::end_program(1);
}

}  // namespace

void Berakt1(const char* text1, const char* text2) { stapaus(Text25(text1), Text25(text2), 0); }

void Gremul2() {
    int32_t status = 0;
    // 1. The constant block.
    InitKorInc();

    // 2. The program's identity: a follow-on program (blank version).
    char programNames[6][12];
    std::memset(programNames, ' ', sizeof programNames);
    char family[5][5];
    std::memset(family, ' ', sizeof family);
    std::string title = rt::fixed(rt::oem("STAHLSTÜTZEN DIN 18800 11/90"), 50);
    char version[80];
    std::memset(version, ' ', sizeof version);
    char date[10];
    std::memcpy(date, "22.12.1993", 10);
    // The listing's pictures, like the listing, are made again from the position's data.
    SetMetafileDurability(rt::Durability::Scratch);
    Inialr(16, 10, 0, 0, 16, "K.385", programNames, title.data(), 7, "RECHNEN", version, date,
           family, 0, 2);

    // 3. The position from the hand-over file, locked for this user.
    HandOver h;
    {
        int number = 0;
        Pllir(commal.unitWork, compos.name, number, h.line5, compos.fileFlags, compos.status,
              compos.text1, compos.text2, compos.text3, compos.file1Name, compos.familyCode,
              h.catalogue, h.title, h.listingName, h.file2, h.stem, h.familyIndex, h.folderLength,
              h.folder, h.line19Length, h.line19, h.line20Length, h.line20);
        compos.number = number;
        commal.familyIndex = h.familyIndex;
    }
    CloseUnit(commal.unitWork, status);

    // 4. The stored input into the work folder. The work files of an earlier run go first, and
    // a copy that did not arrive stops the run: an older position's input is never calculated
    // under this position's name.
    RemoveWorkFile("arb1");
    RemoveWorkFile("arb8");
    if (!StoredInputExists()) StopWithoutInput();
    Ldatena(status);
    const auto copied = rt::find_entry(std::filesystem::current_path(), "arb1");
    std::error_code ec;
    if (!copied || std::filesystem::file_size(*copied, ec) == 0 || ec) StopWithoutInput();

    // 5. The bound loads.
    std::string programName = rt::fixed("gremul2.exe", 30);
    Projtest(programName.c_str(), 0);

    // 6.-8. The listing file on the print unit.
    int printUnit = 0;
    Zeilzn(12, 1, printUnit, 1, " ");
    Zeilzn(5, -1, printUnit, 1, " ");
    compos.status[0] = 0;
    // Written beside the earlier listing and put in place when it is closed complete.
    Openan(printUnit, status, 11, std::string_view(h.listingName, 14), kOpenReplace, kFormFormatted,
           kAccessSequential, 0, 2, 0);
    // Made again from the position's data: not waited for on the disk.
    rt::set_unit_durability(printUnit, rt::Durability::Scratch);

    // 9.-11. The progress window, the input and its listing, the kernel text.
    column::ReadListingMask(1);
    const std::string blank(25, ' ');
    berwin(column::MaskText(1).substr(0, 25), blank);
    Sst_i(status, 2);
    Sst_data();

    // 12.-14. The calculation and its result file into the project.
    BatchProgressText(column::MaskText(2).substr(0, 25), blank);
    SetKernelProgress(&Berakt1);
    RunColumnCalculation();
    Datu(compos.number, 8, 2, status);

    // 15., 16. The results.
    BatchProgressText(column::MaskText(3).substr(0, 25), blank);
    const int32_t calculated = Sst_a(printUnit, status);

    // 17. The plan entry: the position is calculated.
    int outputMode = 0;
    Zeilzn(6, -1, outputMode, 1, " ");
    Openan(kPlanUnit, status, 5, "PLANN", kOpenOld, kFormUnformatted, kAccessDirect, 400, 2, 0);
    // The position counts as calculated only after an error-free calculation.
    compos.fileFlags[2] = calculated == 1 ? '1' : '0';
    Plwr(compos.number, kPlanUnit, compos.fileFlags, compos.status, compos.reals, compos.text1,
         compos.text2, compos.text3, compos.name, compos.familyCode);
    CloseUnit(kPlanUnit, status);

    // 18. The hand-over file for the batch program; the lock is released.
    {
        const std::string next = rt::fixed("STAPEL.EXE", 80);
        Plsir(commal.unitWork, compos.name, compos.number, h.line5, compos.fileFlags, compos.status,
              compos.reals, compos.text1, compos.text2, compos.text3, compos.file1Name,
              compos.familyCode, h.catalogue, h.title, h.listingName, h.file2, h.stem,
              h.familyIndex, 2, h.folderLength, h.folder, 10, next.c_str(), h.line20);
        CloseUnit(commal.unitWork, status);
    }

    // 19. Back to a calling position, when there is one.
    programName = rt::fixed("gremul2.exe", 30);
    Projtest(programName.c_str(), 1);

    // 20., 21. The batch program in batch output, otherwise the viewer on the listing.
    const std::string action = rt::fixed(outputMode == 2 ? "STAPEL" : "AUSG", 30);
    Endmsk();
    Chai30(action);
}
