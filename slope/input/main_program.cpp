// Tirvmw: the identity of tirv1, the start values of the slope mask library, the state loop on
// the header mask (new input, editing, listing, end) and the end through the chain; Ippa, the
// program's own intermediate save, which the library calls by its fixed name.
#include "slope/input/main_program.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "lib/maskui/intermediate_save.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/metafile_writer.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/chain.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/projectui/direct_start.h"
#include "lib/project/file_opener.h"
#include "lib/projectui/header_mask.h"
#include "lib/project/listing_control.h"
#include "lib/project/path_table.h"
#include "lib/project/position_files.h"
#include "lib/projectui/position_save.h"
#include "lib/projectui/program_start.h"
#include "platform/services/messages.h"
#include "lib/project/settings.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"
#include "slope/input/input_driver.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/tirvcm.h"
#include "slope/input/work_file.h"
#include "slope/ui/dialog_engine.h"
#include "slope/ui/gracom.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

namespace {

// The start values of the slope mask library.
void SlopeLibraryStart() {
    msgwin.boxRow = 0;
    commal.exitCode = 0;
    std::memset(mpull.helpFile, ' ', sizeof mpull.helpFile);
    std::memcpy(mpull.helpFile, "tirv", 4);
    std::memcpy(txtbrk.shortName, "tirv", 4);
    txtbrk.cacheSize = 9800;
    txtbrk.textLimit = 1400;
    paracm.screenPictureWidth = 18.0f;
    paracm.screenPictureHeight = 13.7f;
    paracm.listingPictureWidth = 21.5f;
    paracm.listingPictureHeight = 12.9f;
    std::int32_t value = 0;
    GetConfigValue(10, value);
    if (value > 0) paracm.screenRows = value;
    GetConfigValue(11, value);
    if (value > 0) paracm.screenColumns = value;
    GetConfigValue(4, value);
    gracom.windowWidth = value + 1;
    GetConfigValue(3, value);
    gracom.windowHeight = value + 1;
    // The eight pens of the pictures, in colours that stand out on their white background (the
    // mask pictures' background colour and the listing's page): 1 titles and texts black, 2 axes,
    // grid and circles dark grey, 3 layer lines dark green, 4 water lines blue, 5 the water
    // zones' hatch cyan, 6 surface loads and anchors magenta, 7 traffic loads and vertical
    // segments dark red, 8 the sliding wedge black.
    const int pens[9] = {0, 0, 8, 2, 9, 11, 13, 4, 0};
    for (int k = 1; k <= 8; ++k) gracom.pens[k] = pens[k];
    paracm.backgroundColour = 9;
    for (int s = 1; s <= 30; ++s) txtbrk.rowslot[s] = slope_input::kUntouchedRow;
    txtbrk.presetlo = 0;
    txtbrk.presethi = 1;
    txtbrk.checkAnswer = 0;
    std::memcpy(tirvcm.LineName[0], "GOK", 3);
    tirvcm.LineName[0][3] = '\0';
}

// The stored model for the listing. A work file that is missing or cannot be read is told with
// its name and ends the program (exit 1, the position let go) before the listing is opened, so
// that the position's earlier listing stays as it was.
void ReadWorkFileOrEnd() {
    int status = 0;
    slope_input::OpenWorkFile(kOpenOld, status);
    const bool opened = status == 0;
    const int read = opened ? Datinp(commal.unitWork) : kArb1Damaged;
    CloseUnit(commal.unitWork, status);
    if (read == kArb1Read) return;
    Error_Message(rt::oem(opened ? "Die Eingabe der Position ist beschädigt: "
                                 : "Die Eingabe der Position fehlt: ") +
                  PathEntryFile(comfilgr.folder[3], "ARB1") +
                  rt::oem(". Die Position wird nicht gelistet."));
    Endmsk();
    rt::end_program(kOpenFailureExitCode);
}

// Action state 5: the input listing into the position's listing file (index 3).
void ListInput(int& status) {
    ReadWorkFileOrEnd();
    int printUnit = 0, unused = 0;
    Zeilzn(12, 1, printUnit, 0, " ");
    Zeilzn(5, -1, printUnit, 0, " ");
    compos.status[0] = 0;
    char name[14];
    std::memset(name, ' ', sizeof name);
    Posnsr(compos.number, 3, name);
    Openan(printUnit, status, 11, std::string_view(name, 11), kOpenReplace, kFormFormatted,
           kAccessSequential, 0, comfilgr.folder[1], 0);
    // The listing and its pictures are made again from the position's data: not waited for on
    // the disk.
    rt::set_unit_durability(printUnit, rt::Durability::Scratch);
    SetMetafileDurability(rt::Durability::Scratch);
    Tirvl(printUnit, status);
    Zeilzn(2, 0, unused, 1, " ");
    CloseUnitAlt(printUnit, status, 0);
}

}  // namespace

namespace tirv1 {

void Ippa() {
    // 1. The save that follows is a temporary one, with the mask being edited.
    temporarySaveMark = 1;
    kor_mqw.saveInProgress = 1;
    // 2., 3. ARB1 as the model is now, without the whole-input check.
    int status = 0;
    slope_input::OpenWorkFile(kOpenUnknown, status);
    Datout(commal.unitWork, 1);
    CloseUnit(commal.unitWork, status);
    // 4. The position.
    status = 0;
    Pabspr(status);
    // 5. Later saves are ordinary ones.
    temporarySaveMark = 0;
    kor_mqw.saveInProgress = 0;
}

}  // namespace tirv1

int Tirvmw() {
    RegisterIppa(&tirv1::Ippa);

    // 1. One command-line argument: the position to work on (its first 16 characters).
    const std::vector<std::string>& args = ProgramArguments();
    const int batch = args.size() == 1 ? 1 : 0;
    char positionName[17];
    std::memset(positionName, ' ', 16);
    positionName[16] = '\0';
    if (batch == 1) {
        const std::string argument = rt::fixed(rt::oem(args[0]), 30);
        std::memcpy(positionName, argument.data(), 16);
    }

    // 2. The identity, and the library start.
    char programNames[6][12];
    std::memset(programNames, ' ', sizeof programNames);
    std::memcpy(programNames[0], "tirv1.EXE", 9);
    std::memcpy(programNames[1], "tirv2.EXE", 9);
    char family[5][5];
    for (auto& f : family) std::memcpy(f, "K.702", 5);
    std::string title = rt::fixed(rt::oem("BÖSCHUNGSBRUCH"), 50);
    char version[5];
    std::memcpy(version, "6.20a", 5);
    char date[10];
    std::memcpy(date, " xx.xx.93 ", 10);
    Inialr(16, 10, 0, 0, 16, "K.702", programNames, title.data(), 7, "RECHNEN", version, date,
           family, 0, 2);

    // 3. The slope mask library.
    ResetDialogEngine();
    SlopeLibraryStart();
    slope_input::InstallHosts();

    int status = 0;
    std::string next;
    for (;;) {
        // 1. The header mask, or the named position.
        if (batch == 0) {
            Mask();
        } else {
            commal.actionState = 3;
            Modifi(positionName);
        }
        // 2. The program's texts.
        Intxtn();
        const int state = commal.actionState;
        if (state == 0) {
            next = "START";
            break;
        }
        if (state == 1 || state == 2 || state == 3) {
            Tirve(state == 1 ? 0 : state == 2 ? 1 : 2, status);
            const int code = commal.exitCode;
            const bool saved =
                state == 1 ? !(code == 2 || code == 3 || code == 5) : !(code == 3 || code == 5);
            if (saved) Pabspr(status);
            if (state == 3 && batch == 1 && saved) {
                next = " ";
                break;
            }
            continue;
        }
        if (state == 5) {
            ListInput(status);
            next = "AUSG.EXE";
            break;
        }
    }

    // The end through the chain.
    const std::string text = rt::fixed(next, 30);
    Endmsk();
    Chai30(text);
}
