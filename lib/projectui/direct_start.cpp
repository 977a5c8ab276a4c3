// The direct start on a named position: an existing position of the family is found in the plan,
// held for the user, copied into the work folder and described in "arbi"; a new position (asked
// for by the batch control file) is named in the new-position mask and given the first free
// slot. A second call after the input ends the program. The name is only looked up in the plan:
// the position's files are named by its number.
#include "lib/projectui/direct_start.h"

#include <cstring>
#include <string>

#include "lib/maskui/field_editors.h"
#include "lib/project/load_bindings.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/projectui/header_mask.h"
#include "lib/project/listing_control.h"
#include "lib/project/name_checks.h"
#include "lib/project/plan_file.h"
#include "lib/projectui/position_choice.h"
#include "lib/project/position_files.h"
#include "lib/projectui/library_help.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"

void EditPositionText(char (*description)[66]);

namespace {

const char kNoName[] = "XXXXXXXXXXXXXXXX";

bool HoldsMarker(const char* argument) {
    return std::memcmp(argument, kReentryMarker, 10) == 0 && IsBlank(argument + 10, 6);
}

// The program ends without saving: the bindings go unwritten.
[[noreturn]] void EndWithoutSaving() {
    PositionBindData(2);
    Endmsk();
    rt::end_program(0);
}

void ShowNameInStatusLine() {
    std::string value = " " + std::string(compos.name, 16);
    value.resize(43, ' ');
    Lmtief(25, 27, 43, value.c_str());
}

// Step 4: a new position with the argument's name.
void NewPosition(char* argument) {
    HeaderMaskState& h = headerMask;
    // 4.1 The re-entry marker: the new position was prepared before; the program ends.
    if (HoldsMarker(argument)) EndWithoutSaving();
    // 4.2 The name, then the marker in its place.
    std::memcpy(h.name, std::memcmp(argument, kNoName, 16) == 0 ? kBlank16 : argument, 16);
    std::memset(argument, ' ', 16);
    std::memcpy(argument, kReentryMarker, 10);
    std::memset(h.description, ' ', sizeof h.description);
    compos.number = 0;
    h.number = 0;
    EnableStoreMenuItem(0);
    for (;;) {
        // 4.3 Masks 13 and 5, the plan held for reading.
        rdmsk(HeaderMaskFile(), 13);
        int row = 0, col = 0;
        NameFieldPlace(row, col);
        LoadPlanFile(2);
        commal.passState = 1;
        h.found = 1;
        std::memcpy(h.currentFamily, allgpf.familyCatalogue[0], 5);
        std::memcpy(h.familyFound, allgpf.familyCatalogue[0], 5);
        commal.familyIndex = 1;
        std::memcpy(h.text1, compos.text1, 50);
        std::memcpy(h.text2, compos.text2, 50);
        // 4.4, 4.5 The name field in its two passes, then the page end.
        for (;;) {
            int code = EditNewPositionName(row, col, kHelpDirectStart);
            if (code == 3 || code == 5) EndWithoutSaving();
            int first = commal.passState;
            do {
                Endc(first, code);
            } while (code == 4);
            if (code == 2 || code == 5) continue;
            if (code == 3) EndWithoutSaving();
            break;
        }
        // 4.6 A fresh position's flags and values.
        std::memset(compos.fileFlags, '0', 20);
        std::fill(std::begin(compos.status), std::end(compos.status), 0);
        std::fill(std::begin(compos.reals), std::end(compos.reals), 0.0f);
        if (IsBlank(h.name, 16) || h.found != 0 || h.number == 0) {
            ReleasePlanFile(2);
            continue;
        }
        // 4.7 The current position and its "arbi".
        TakeNewPosition();
        // 4.8 The description, unless a plan form.
        if (programFlags.planForm != 0) {
            ShowNameInStatusLine();
        } else {
            EditPositionText(h.description);
            if (commal.exitCode == 3) EndWithoutSaving();
            if (commal.exitCode == 5) continue;
        }
        break;
    }
    // 4.9 "arb0"; the local bindings and results of another position go.
    int status = 0;
    WriteLocalPositionText(commal.unitWork, h.description, status, 0);
    DeleteLocalBindings();
}

// Step 5: the existing position of the argument's name.
void ExistingPosition(const char* argument) {
    // 5.1, 5.2 The plan held; the name (the main routine took it into the OEM code page from
    // the command line) looked up in the family.
    EnableStoreMenuItem(0);
    compos.number = 0;
    LoadPlanFile(1);
    std::string name(argument, 16);
    // A name that cannot serve as a position's name is told with the reason, and the end; any
    // other name is looked up in the plan as it stands.
    const std::string refusal = PositionNameRefusal(name, StoredPositionNameFault(name));
    if (!refusal.empty()) {
        Error_Message(refusal);
        FreePlanFile();
        Endmsk();
        rt::end_program(kOpenFailureExitCode);
    }
    int result = 2, number = 0, index = 1;
    char code5[5];
    std::memset(code5, ' ', 5);
    Possr(commal.planPages, commal.actionState == 5 ? 5 : 3, result, number, code5, name.c_str(),
          index, allgpf.familyCatalogue);
    // 5.3 Not found: the message and the end. The plan was not changed, so it is not written.
    if (result != 0 || number == 0) {
        mesbox(name + " POSITION NICHT VORHANDEN" + '\0');
        FreePlanFile();
        Endmsk();
        rt::end_program(0);
    }
    // 5.4 The status line, the record, the current position.
    std::memcpy(compos.name, name.data(), 16);
    ShowNameInStatusLine();
    char flags[20], text3[34], recordName[16];
    Plrr(number, commal.unitPlan, flags, compos.status, compos.reals, compos.text1, compos.text2,
         text3, recordName, code5);
    compos.number = number;
    std::memcpy(compos.familyCode, code5, 5);
    std::memcpy(compos.fileFlags, flags, 20);
    std::memcpy(compos.text3, text3, 34);
    commal.familyIndex = index;
    // 5.5 The owner: the user, unless another user holds the position.
    HoldPositionForUser(number);
    // 5.6 File 1 into the work folder, the description into "arb0"; 5.7 the save deletes
    // files 3 and 7 of the position; the plan with the owner written back.
    CopyInExistingPosition(number, true);
    ReleasePlanFile(1);
    WriteArbi(false);
}

}  // namespace

void Modifi(char* argument) {
    // 1. The program works on the named position only.
    compos.directStart = 1;
    // 2. The input was left with Esc: the position is left as the header mask leaves it.
    if (commal.exitCode == 3) {
        LeavePosition();
        Endmsk();
        rt::end_program(0);
    }
    // 3. List the input.
    if (programFlags.listInput != 0) commal.actionState = 5;
    // 4., 5. A new or an existing position.
    if (programFlags.newInput != 0) {
        commal.actionState = 1;
        NewPosition(argument);
    } else {
        ExistingPosition(argument);
    }
    // 6. The intermediate save for the position's input.
    EnableStoreMenuItem(1);
}
