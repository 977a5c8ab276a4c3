// `Vrako1`: the identity of the input program, the header-mask loop over the positions (wizard
// and save, or the input listing) and the end through the chain.
#include "rc/input/main_routine.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "lib/maskui/mask_elements.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/projectui/direct_start.h"
#include "lib/project/file_opener.h"
#include "lib/projectui/header_mask.h"
#include "lib/project/listing_control.h"
#include "lib/project/position_files.h"
#include "lib/projectui/position_save.h"
#include "lib/projectui/program_start.h"
#include "rc/input/input_wizard.h"
#include "rc/section/input_listing.h"
#include "rc/section/work_file.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

namespace {

constexpr int kClockTime = 0;
constexpr int kClockPrinting = 3;

// Steps 6 to 8: the input listing of the current position into its listing file (index 3).
void WriteInputListing(int& status) {
    int printUnit = 0;
    Zeilzn(12, 1, printUnit, 0, " ");
    Zeilzn(5, -1, printUnit, 0, " ");
    compos.status[0] = 0;
    char name[14];
    std::memset(name, ' ', sizeof name);
    Posnsr(compos.number, 3, name);
    Openan(printUnit, status, 11, std::string_view(name, 11), kOpenReplace, kFormFormatted,
           kAccessSequential, 0, comfilgr.folder[1], 0);

    ReadWorkFileOrEnd();

    int clock = kClockPrinting;
    Lmgpma(1, 5, clock);
    Potxa(status, 0, 0, 1, " ");
    Fnwz7(0, " ");
    stbls1(2);
    stbls2();
    clock = kClockTime;
    Lmgpma(1, 5, clock);
    int unused = 0;
    Zeilzn(2, 0, unused, 1, " ");
    CloseUnit(printUnit, status);
}

}  // namespace

void Vrako1() {
    vrako1::RegisterIppa();

    // 1. One command-line argument: batch work on the named position (its first 16 characters).
    const std::vector<std::string>& args = ProgramArguments();
    const int batch = args.size() == 1 ? 1 : 0;
    char positionName[17];
    std::memset(positionName, ' ', 16);
    positionName[16] = '\0';
    if (batch == 1) {
        const std::string argument = rt::fixed(rt::oem(args[0]), 30);
        const int length = static_cast<int>(rt::oem(args[0]).size());
        if (length > 0) std::memcpy(positionName, argument.data(), 16);
    }

    // 2. The identity, and the library start.
    char programNames[6][12];
    std::memset(programNames, ' ', sizeof programNames);
    std::memcpy(programNames[0], "VRAKO1.EXE", 10);
    std::memcpy(programNames[1], "VRAKO2.EXE", 10);
    char family[5][5];
    for (auto& f : family) std::memcpy(f, "K.731", 5);
    std::string title = rt::fixed("STAHLBETONNACHWEISE-DIN", 50);
    char version[5];
    std::memcpy(version, "4.50a", 5);
    char date[10];
    std::memcpy(date, "01.01.1992", 10);
    Inialr(16, 10, 0, 0, 16, "K.731", programNames, title.data(), 7, "RECHNEN", version, date,
           family, 0, 2);

    // 3. No wizard result yet.
    commal.exitCode = 0;

    int status = 0;
    std::string next;
    for (;;) {
        // 4. The header mask, or the named position.
        if (batch == 0) {
            Mask();
        } else {
            commal.actionState = 3;
            Modifi(positionName);
        }
        // 5. The action.
        const int state = commal.actionState;
        if (state == 0 || state == 4 || state == 6 || state == 7 || state == 8) {
            next = "START";
            break;
        }
        if (state == 5) {
            WriteInputListing(status);
            next = "AUSG.EXE";
            break;
        }
        Stbein(status);
        const int result = commal.exitCode;
        if (result != 2 && result != 3 && result != 5) {
            Pabspr(status);
            if (batch == 1) {
                next = "";
                break;
            }
        }
    }

    // 9. The end through the chain.
    const std::string text = rt::fixed(next, 30);
    Endmsk();
    Chai30(text);
}
