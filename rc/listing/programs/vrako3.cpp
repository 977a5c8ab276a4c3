// VRAKO3, the reinforced-concrete listing program: the last program of the family's chain. It
// takes over the position handed on in "arbi", writes the position's listing file (position file
// 3) with the input and, after a calculation, the results, marks the listing in the position's
// plan entry, hands "arbi" on and ends with the text viewer on the listing or, in a batch, with
// the batch program. When the batch control file asks to list the input only, it lists the
// input and hands back to the input program.
#include <cstdint>
#include <cstring>
#include <string>

#include "lib/maskui/mask_elements.h"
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
#include "platform/window/program_window.h"
#include "lib/projectui/default_save.h"
#include "lib/projectui/progress_window.h"
#include "rc/listing/check_listing.h"
#include "rc/listing/result_listing.h"
#include "rc/section/input_listing.h"
#include "rc/section/work_file.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

namespace {

// Status-line clock modes: 3 while the listing is written, 0 afterwards.
constexpr int kClockWorking = 3;
constexpr int kClockIdle = 0;
// Action state of a batch list that asks for the input listing only.
constexpr int kListInputOnly = 5;
// Output mode of a batch run.
constexpr int kOutputBatch = 2;
// Path-table entry of the project's data folder.
constexpr int kDataFolder = 2;

// The hand-over fields that pass through this program from "arbi" to "arbi".
struct HandOver {
    int number = 0, line5 = 0, familyIndex = 0;
    char catalogue[5], title[50];
    char fileName[3][14];  // the first: the position's listing file
    int pathLength = 0;
    char path[80];
    int nextLength = 0;
    char next[80];
    int lastLength = 0;
    char last[14];
};

void Blank(char* text, std::size_t n) { std::memset(text, ' ', n); }

void Clock(int mode) { Lmgpma(1, 5, mode); }

void Progress(const char* line1, bool first) {
    const std::string t1 = rt::fixed(rt::oem(line1), 25), t2 = rt::fixed("", 25);
    if (first)
        berwin(t1, t2);
    else
        BatchProgressText(t1, t2);
}

// The work file into sbcom.
void ReadWorkFile() { ReadWorkFileOrEnd(); }

// Position header and the input listing.
void ListInput() {
    int status = 0;
    Potxa(status, 0, 0, 1, " ");
    Fnwz7(1, " ");
    stbls1(2);
    stbls2();
}

void OpenListing(int unit, const char* name) {
    int status = 0;
    Openan(unit, status, 11, std::string_view(name, 11), kOpenReplace, kFormFormatted,
           kAccessSequential, 0, kDataFolder, 0);
    // The listing is made again from the position's data: not waited for on the disk.
    rt::set_unit_durability(unit, rt::Durability::Scratch);
}

void ControlLine(int command, int value) {
    int out = 0;
    Zeilzn(command, value, out, 1, " ");
}

}  // namespace

int Vrako3() {
    RegisterDefaultIppa();

    // 1. The identity of a follow-on program.
    char programNames[6][12];
    Blank(&programNames[0][0], sizeof programNames);
    std::string title = rt::fixed("STAHLBETONNACHWEISE-DIN", 50);
    char family[5][5];
    Blank(&family[0][0], sizeof family);
    char version[5] = {' ', ' ', ' ', ' ', ' '};
    char date[10];
    std::memcpy(date, "01.01.1992", 10);

    // The listing's pictures, like the listing, are made again from the position's data.
    SetMetafileDurability(rt::Durability::Scratch);

    // 2. The library start.
    Inialr(16, 10, 0, 0, 16, "K.731", programNames, title.data(), 7, "RECHNEN", version, date,
           family, 0, 2);

    // 3. The position handed over, locked for this user.
    HandOver h;
    Blank(h.last, sizeof h.last);
    Pllir(commal.unitWork, compos.name, h.number, h.line5, compos.fileFlags, compos.status,
          compos.text1, compos.text2, compos.text3, compos.file1Name, compos.familyCode,
          h.catalogue, h.title, h.fileName[0], h.fileName[1], h.fileName[2], h.familyIndex,
          h.pathLength, h.path, h.nextLength, h.next, h.lastLength, h.last);
    compos.number = h.number;
    commal.familyIndex = h.familyIndex;
    int status = 0;
    CloseUnit(commal.unitWork, status);

    // 4. The position's work file into the work folder.
    Ldatena(status);

    // 5. The print unit of the listing.
    int listUnit = 0, out = 0;
    Zeilzn(12, 1, out, 1, " ");
    Zeilzn(5, -1, listUnit, 1, " ");

    int outputMode = 0;
    int pathSelector = 0;
    if (commal.actionState == kListInputOnly) {
        // 6. The input only, into the position's file 3.
        compos.status[0] = 0;
        Posnsr(compos.number, 3, h.fileName[0]);
        // The work file first: a damaged input ends the program before the listing is touched.
        ReadWorkFile();
        OpenListing(listUnit, h.fileName[0]);
        Clock(kClockWorking);
        ListInput();
        Clock(kClockIdle);
        ControlLine(2, 0);
        CloseUnit(listUnit, status);
        Blank(h.next, sizeof h.next);
        std::memcpy(h.next, "VRAKO1.EXE", 10);
        h.nextLength = 10;
        Blank(h.path, sizeof h.path);
        h.pathLength = 5;
        pathSelector = 0;
    } else {
        // 7. Input and results.
        compos.status[0] = 0;
        ReadWorkFile();
        ReadResultsOrEnd();
        OpenListing(listUnit, h.fileName[0]);
        Progress("Eingabedaten listen", true);
        Clock(kClockWorking);
        ListInput();
        Progress("Ergebnisdaten listen", false);
        ControlLine(23, 2);
        ListResultTables();  // the first half, from the results read above
        Stbvs2();
        ControlLine(2, 0);
        Clock(kClockIdle);
        CloseUnit(listUnit, status);

        // The plan entry: the listing file is there now.
        Zeilzn(6, -1, outputMode, 1, " ");
        status = 0;
        Openan(commal.unitPlan, status, 5, "PLANN", kOpenOld, kFormUnformatted, kAccessDirect, 400,
               kDataFolder, 0);
        compos.fileFlags[2] = '1';
        Plwr(compos.number, commal.unitPlan, compos.fileFlags, compos.status, compos.reals,
             compos.text1, compos.text2, compos.text3, compos.name, compos.familyCode);
        CloseUnit(commal.unitPlan, status);

        Blank(h.next, sizeof h.next);
        std::memcpy(h.next, "STAPEL.EXE", 10);
        h.nextLength = 10;
        pathSelector = kDataFolder;
    }

    // 8. "arbi" for the next program; the position's lock is released.
    Plsir(commal.unitWork, compos.name, compos.number, h.line5, compos.fileFlags, compos.status,
          compos.reals, compos.text1, compos.text2, compos.text3, compos.file1Name,
          compos.familyCode, h.catalogue, h.title, h.fileName[0], h.fileName[1], h.fileName[2],
          h.familyIndex, pathSelector, h.pathLength, h.path, h.nextLength, h.next, h.last);
    CloseUnit(commal.unitWork, status);

    // 9., 10. The text viewer on the listing, or the batch program.
    const std::string next = rt::fixed(outputMode == kOutputBatch ? "STAPEL" : "AUSG", 30);
    Endmsk();
    Chai30(next);
}

int main(int argc, char** argv) {
    SetProgramArguments(argc, argv);
    return korvane::window::run([] { return Vrako3(); });
}
