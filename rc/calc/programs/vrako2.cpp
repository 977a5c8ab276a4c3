// VRAKO2, the reinforced-concrete calculation program: a follow-on program of the batch chain.
// It takes over the position handed on in "arbi" (and its lock), copies the position's work
// file ARB1 into the work folder, calculates every cut and load combination into ARB8 and the
// protocol "ARB8.LST", and hands over to the listing program VRAKO3, or after an error to the
// batch program "STAPEL". It asks the user nothing; its progress shows in the batch progress
// window and the status line.
#include <cstring>
#include <string>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/projectui/program_start.h"
#include "platform/window/program_window.h"
#include "lib/projectui/default_save.h"
#include "rc/calc/driver.h"
#include "lib/projectui/progress_window.h"
#include "rc/calc/protocol.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

namespace {

// The status-line clock text "BERECHNG".
constexpr int kClockCalculating = 3;

// Reads "arbi" on the unit into the current position; the library locks the position, or hands
// over to the batch program when another user holds it.
void TakeOverPosition(int unit) {
    int line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0, line20Length = 0;
    char catalogue[5], title[50], file3[14], file2[14], stem[14], folder[80], line19[80],
        line20[14];
    std::memset(line20, ' ', sizeof line20);
    int number = 0;
    Pllir(unit, compos.name, number, line5, compos.fileFlags, compos.status, compos.text1,
          compos.text2, compos.text3, compos.file1Name, compos.familyCode, catalogue, title, file3,
          file2, stem, familyIndex, folderLength, folder, line19Length, line19, line20Length,
          line20);
    compos.number = number;
    commal.familyIndex = familyIndex;
}

void Progress(const char* line1, const char* line2, bool first) {
    const std::string t1 = rt::fixed(rt::oem(line1), 25), t2 = rt::fixed(rt::oem(line2), 25);
    if (first)
        berwin(t1, t2);
    else
        BatchProgressText(t1, t2);
}

}  // namespace

[[noreturn]] void Vrako2() {
    RegisterDefaultIppa();

    // 1. The identity of a follow-on program: no program names, a blank version.
    char programNames[6][12];
    std::memset(programNames, ' ', sizeof programNames);
    char family[5][5];
    std::memset(family, ' ', sizeof family);
    std::string title = rt::fixed("STAHLBETONNACHWEISE-DIN", 50);
    char version[5] = {' ', ' ', ' ', ' ', ' '};
    char date[10];
    std::memcpy(date, "24.09.1991", 10);

    // 2. The library start: version and date from the version table, settings, path table, the
    // batch control file, window and mask engine.
    Inialr(16, 10, 0, 0, 16, "K.731", programNames, title.data(), 7, "RECHNEN", version, date,
           family, 0, 2);

    // 3. The position handed over, locked for this user.
    TakeOverPosition(commal.unitWork);
    int status = 0;
    CloseUnit(commal.unitWork, status);

    // 4. The progress window, with the batch list.
    Progress("Eingabedaten umspeichern", "", true);

    // 5. "BERECHNG" in the status line.
    int clockMode = kClockCalculating;
    Lmgpma(1, 5, clockMode);

    // 6. The position's work file into the work folder as "arb1" (a missing one shows when the
    // calculation opens it).
    Ldatena(status);

    // 7. "PROINF": the work file of the calculation; the open sets the run's status to 0.
    int IERR = 0;
    Openan(commal.unitWork, IERR, 6, "PROINF", kOpenUnknown, kFormFormatted, kAccessSequential, 0,
           4, 0);
    rt::write_line(commal.unitWork, "ARB1");
    CloseUnit(commal.unitWork, status);

    // 8., 9. The calculation over every cut and combination.
    Progress("Nachweise und Bemessungen", "über alle Schnitte", false);
    Rsbram(IERR);

    // 10. The protocol.
    CloseUnit(kProtocolUnit, status);

    // 11., 12. The listing program after an error-free run, else back to the batch program.
    const std::string next = rt::fixed(IERR != 0 ? "STAPEL.EXE" : "VRAKO3.EXE", 30);
    Endmsk();
    Chai30(next);
}

int main(int argc, char** argv) {
    SetProgramArguments(argc, argv);
    return korvane::window::run([] {
        Vrako2();
        return 0;
    });
}
