// The project's files as a program reads them: the plan file with its records, the hand-over
// file "arbi", the batch control "stapcom" and "steuern". The first byte chooses the file.
#include <cstring>

#include "fuzz_support.h"
#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/project/handover_files.h"
#include "lib/project/kor_pos.h"
#include "lib/project/path_table.h"
#include "lib/project/plan_file.h"

namespace {

void ReadPlan() {
    plannf();
    // A load that fails ends the run here, so ReleasePlanFile follows only a successful one.
    if (LoadPlanFile(1) != 0) return;
    char flags[20], text1[50], text2[50], text3[34], name[16], code[5];
    std::int16_t status[15] = {};
    float reals[15] = {};
    // Records count from 1: a plan of 3 gives p = 1 to 3, one of 200 stops at 50, an empty one
    // reads nothing.
    for (int p = 1; p <= kor_pos.records && p <= 50; ++p)
        Plrr(p, 0, flags, status, reals, text1, text2, text3, name, code);
    ReleasePlanFile(1);
}

void ReadArbi() {
    char name[16], flags[20], text1[50], text2[50], text3[34], file1[14], code[5], catalogue[5],
        title[50], file3[14], file2[14], stem[14], folder[80], line19[80], line20[14];
    std::int16_t status[15] = {};
    int number = 0, line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0,
        line20Length = 0;
    Pllir(7, name, number, line5, flags, status, text1, text2, text3, file1, code, catalogue, title,
          file3, file2, stem, familyIndex, folderLength, folder, line19Length, line19, line20Length,
          line20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string folder = fuzz::WorkFolder().string() + "/";
    // The remainder picks both the name below and the case in the switch, so their orders must
    // agree: a first byte of 6 gives 2, "stapcom". A one-byte input writes an empty file.
    const int choice = data[0] % 4;
    const char* names[] = {"plann", "arbi", "stapcom", "steuern"};
    fuzz::WriteInput(names[choice], data + 1, size - 1);
    // A static initialiser runs once per process, so the recording services stay set for later
    // inputs.
    static const bool quiet = [] {
        // Nothing is started or brought to the front: the chain only records.
        ChainServices s;
        s.foreground = [] {};
        s.viewerWindow = [](const std::string&) { return 0; };
        s.start = [](const std::vector<std::string>&, bool) { return 0; };
        SetChainServices(s);
        return true;
    }();
    (void)quiet;
    fuzz::Run([&] {
        // The path entries and the catalogue are held in allgpf, so they are set only after its
        // reset.
        ResetAllgpf();
        ResetCommal();
        ResetCompos();
        ResetComdru();
        ResetKorPos();
        // All three entries name the work folder, where the input was just written.
        for (int entry : {1, 2, 4})
            SetPathEntry(entry, static_cast<int>(folder.size()), folder.c_str(),
                         static_cast<int>(folder.size()));
        std::memcpy(allgpf.catalogue, "K.731", 5);
        int st = 0;
        switch (choice) {
            case 0:
                ReadPlan();
                break;
            case 1:
                ReadArbi();
                break;
            case 2: {
                BatchControl in;
                // Unit 1 is not closed in this case; fuzz::Run closes every unit afterwards, even
                // when the reader ends the program.
                Openan(1, st, 7, "stapcom", kOpenOld, kFormFormatted, kAccessSequential, 0, 1, 0);
                ReadBatchControl(in, 1);
                break;
            }
            default: {
                int pages = 0, l2 = 0, s3 = 0, l3 = 0, l4 = 0;
                Openan(1, st, 7, "steuern", kOpenOld, kFormFormatted, kAccessSequential, 0, 2, 0);
                Lsteun(pages, l2, s3, l3, l4, 1);
                break;
            }
        }
    });
    // This stands outside fuzz::Run because a program end inside ReadPlan skips ReleasePlanFile;
    // the plan's state is reset here either way.
    ResetKorPos();
    return 0;
}
