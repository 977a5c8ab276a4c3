// The header mask: leaving the previous position (lock test, temporary-save question, bindings,
// unlock), the action screen with the project and the office lines, the action field with its
// list, the dispatch by action, and the end of the program from the action field with "ENDE".
#include "lib/projectui/header_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/intermediate_save.h"
#include "lib/project/load_bindings.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/projectui/batch_list.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/handover_files.h"
#include "lib/project/kor_pos.h"
#include "lib/projectui/library_help.h"
#include "lib/project/plan_file.h"
#include "lib/projectui/position_choice.h"
#include "lib/projectui/position_lists.h"
#include "lib/projectui/program_start.h"
#include "lib/projectui/project_dialogs.h"
#include "platform/services/services.h"

namespace {

std::string PathEntry(int i) {
    const int n = std::clamp<int>(allgpf.pathLength[i - 1], 0, 80);
    return std::string(allgpf.pathText[i - 1], static_cast<std::size_t>(n));
}

// The project's drive and name at the kept element's row and column of mask 19.
void DrawProject(int row, int col, const char* drive, const char* name) {
    Fnw(col + 10, row, 1, drive);
    Fnw(col + 31, row, 37, name);
}

// Step 5: the action screen.
void ActionScreen(int& projectRow, int& projectCol) {
    Eas();
    commal.actionState = 1;
    commal.passState = 2;
    rdmsk(HeaderMaskFile(), PlanFormMask(19));
    projectRow = mskpar(1);
    projectCol = mskpar(2);
    char drive[3] = {' ', ':', '\0'};
    char name[kProjectNameLength];
    std::memset(name, ' ', sizeof name);
    int number = 0;
    ReadProjectFromFolder(PathEntry(2), drive, name, number);
    DrawProject(projectRow, projectCol, drive, name);
    const std::string blank(43, ' ');
    Lmtief(25, 27, 43, blank.c_str());
    for (int k = 0; k < 3; ++k) Fnw(3, 21 + k, 76, comdru.footer[k]);
}

// Step 6: the action field; false when the user ended the program with Esc.
bool ActionField(int projectRow, int projectCol, float& value) {
    for (;;) {
        // 1. to 4. The action list of pull-down definition 1.
        rdpull(1);
        const int items = mpull.visible;
        for (int i = 5; i <= items && i <= kPullItems; ++i) {
            mpull.codes[i - 1] = i;
            mpull.marks[i - 1] = i >= 10 ? 2702 : 2801;
        }
        if (items > 9) mpull.listType = -11;
        const int fieldRow = mpull.row - std::max(0, (items - 6) / 2);
        const int fieldCol = mpull.col;
        if (programFlags.planForm != 0) {
            const char* label = nullptr;
            if (std::memcmp(allgpf.familyCatalogue[0], "K.946", 5) == 0)
                label = " Querschnittsreihen";
            if (std::memcmp(allgpf.familyCatalogue[0], "K.947", 5) == 0) label = " Mattenreihen";
            if (label) {
                std::memset(mpull.labels[2], ' ', kPullLabelLength);
                std::memcpy(mpull.labels[2], label, std::strlen(label));
                mpull.codes[2] = 3;
            }
        }
        // 5. Project changes through the menu are allowed while the field waits.
        kor_mqw.projectChanged = 0;
        SetStoreLockFlag(0);
        // 6. The field starts with item 1.
        commal.actionState = 1;
        int code = 0;
        value = 1;
        SetLibraryHelp(kHelpAction);
        Numein(fieldCol, fieldRow, 2, "I2", 1.0f, 1.0f, code, commal.passState, value, 1.0f, 99.0f);
        commal.exitCode = code;
        // 7. A project chosen meanwhile: its path table, plan and name.
        if (kor_mqw.projectChanged != 0) {
            ReloadProjectFiles();
            char drive[3] = {' ', ':', '\0'};
            char name[kProjectNameLength];
            std::memset(name, ' ', sizeof name);
            int number = 0;
            ReadControlFileProject(drive, name, number);
            DrawProject(projectRow, projectCol, drive, name);
            kor_mqw.projectChanged = 0;
            code = 4;
            commal.exitCode = 4;
        }
        // 8. No project change outside the action field.
        SetStoreLockFlag(1);
        // 9., 10. The end code.
        if (code == 3) return false;
        if (code != 0) continue;
        if (Is_Projekt_Schreibgeschuzt(PathEntry(2) + "plann" + '\0') != 0) continue;
        return true;
    }
}

// Step 9: the end of the program from the action field.
[[noreturn]] void EndFromActionField() {
    const char* next = "ENDE ";
    if (Is_Projekt_Schreibgeschuzt(PathEntry(2) + "plann1" + '\0') == 0) {
        commal.actionState = 1;
        WriteChainFiles(1, nullptr);
    }
    Endmsk();
    Chai30(next);
}

}  // namespace

HeaderMaskState headerMask;

void SetLibraryHelp(int entry) {
    std::memset(mpull.helpFile, ' ', sizeof mpull.helpFile);
    std::memcpy(mpull.helpFile, "HOFT", 4);
    mpull.helpText = entry;
    mpull.helpPicture = 0;
}

int WriteChainFiles(int actionState, const char* text2) {
    BatchControl bc;
    bc.firstWord = comdru.printInt[0];
    std::copy(comdru.param, comdru.param + 20, bc.params);
    bc.actionState = actionState;
    bc.batchCounter1 = commal.batchCounter1;
    bc.batchCounter2 = commal.batchCounter2;
    bc.positionNumber = compos.number;
    bc.resetMarker = comdru.resetMarker;
    std::copy(comdru.switches, comdru.switches + 3, bc.switches);
    bc.realWord = comdru.realWord;
    bc.printWord = static_cast<float>(comdru.table[0]);
    std::memcpy(bc.positionName, compos.name, 16);
    std::memcpy(bc.programName, allgpf.programNames[0], 12);
    std::memcpy(bc.text1, compos.text1, 50);
    std::memcpy(bc.text2, text2 ? text2 : compos.text2, 50);
    std::copy(comdru.single + 2, comdru.single + 6, bc.single);
    int status = 0;
    Openan(commal.unitControl, status, 7, "STAPCOM", kOpenOld, kFormFormatted, kAccessSequential, 0,
           1, 0);
    WriteBatchControl(bc, commal.unitControl);
    status = 0;
    WriteLastPosition(commal.unitControl, status, compos.number, compos.name, compos.text1,
                      compos.text2, compos.formCode);
    return status;
}

void LeavePosition() {
    const std::string folder = PathEntry(2) + '\0';
    int locked = 0;
    IsPositionLocked(compos.number, locked, folder);
    if (locked != 0) {
        // Another user holds it: nothing is asked and the lock stays theirs.
        PositionBindData(2);
        return;
    }
    if (programFlags.inputStep < 1) {
        PositionBindData(2);
    } else if (ShowTemporarySaveDialog() != 0) {
        Ippa();
        PositionBindData(0);
    } else {
        PositionBindData(2);
    }
    UnLockPosition(compos.number, folder);
}

void Mask() {
    HeaderMaskState& h = headerMask;
    // 1. The name field, the two text fields and the spare line of "arbi" blank; the pick-up's
    // list of positions built anew; the intermediate save greyed.
    std::memset(h.name, ' ', 16);
    std::memset(h.text1, ' ', 50);
    std::memset(h.text2, ' ', 50);
    std::memset(h.arbiSpare, ' ', 14);
    ResetPositionListState();
    mpull.pickupData = 0;
    EnableStoreMenuItem(0);
    // 2. Leaving a position with Esc.
    if (commal.exitCode == 3) LeavePosition();
    // 3. The status line.
    Eas();
    // 4. Back into the position from the program's first input mask.
    int result = 0;
    if (commal.exitCode == 5 && (commal.actionState == 1 || commal.actionState == 3)) {
        std::memcpy(h.name, compos.name, 16);
        h.number = compos.number;
        std::memcpy(h.text1, compos.text1, 50);
        std::memcpy(h.text2, compos.text2, 50);
        result = commal.actionState == 1 ? ChooseNewPosition(true) : ChooseExistingPosition(true);
    }
    while (result == 0) {
        // No choice is under way on the action screen: a plan still held by holder 1 (a copy of
        // a position that was left unsaved) goes, so that the next choice reads the plan file
        // as it is now.
        if (kor_pos.holder1 != 0) ReleasePlanFile(1);
        // 5. The action screen; 6. the action field.
        int projectRow = 0, projectCol = 0;
        ActionScreen(projectRow, projectCol);
        float value = 1;
        if (!ActionField(projectRow, projectCol, value)) EndFromActionField();
        // 7. The action state; 8. the dispatch.
        commal.actionState = ActionStateFromValue(value);
        switch (commal.actionState) {
            case 1:
                result = ChooseNewPosition(false);
                break;
            case 3:
                result = ChooseExistingPosition(false);
                break;
            case 7:
                result = ShowPositionOutput();
                break;
            case 4: {
                for (int p = 16; p <= 18; ++p) comdru.param[p - 1] = 1;
                int status = 0;
                Stapeiqw(status);
                ReleasePlanFile(2);
                result = 0;
                break;
            }
            default:
                result = commal.actionState >= 9 ? 1 : 0;
                break;
        }
        if (result == 0) ReleasePlanFile(2);
    }
    // 10. The intermediate save for the position's input.
    EnableStoreMenuItem(commal.actionState >= 1 && commal.actionState <= 3 ? 1 : 0);
}
