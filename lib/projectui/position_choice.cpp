// The position choice inside the header mask: the name of a new position checked against the
// plan and given the first free slot; an existing position found, marked as held by the user and
// copied into the work folder; the output of a completely saved position handed to the viewer.
// Every path fills the current position and writes "arbi" for it. Names typed here are only
// looked up in the plan: the position's files are named by its number, never by its name.
#include "lib/projectui/position_choice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/followon_position.h"
#include "lib/project/handover_files.h"
#include "lib/projectui/header_mask.h"
#include "lib/project/kor_pos.h"
#include "lib/project/listing_control.h"
#include "lib/project/name_checks.h"
#include "lib/project/plan_file.h"
#include "lib/project/position_files.h"
#include "lib/projectui/position_lists.h"
#include "lib/project/file_opener.h"
#include "lib/projectui/library_help.h"
#include "platform/services/services.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

// The description editor on masks 300 and 301 belongs to the position files; it leaves its end
// code as the header mask's exit code.
void EditPositionText(char (*description)[66]);

namespace {


bool HasWildcard(const char* name) {
    int position = 0;
    Posz(name, 16, position);
    return position != 0;
}

// A click or hotkey on the list button " * " beside the name field (at column col + 17): the
// name becomes "*", so that the pick list opens; false when the field was left otherwise.
bool ListButtonPressed(int row, int col, char* name) {
    int driver = 1;
    Lmgpma(0, 1, driver);
    if (driver < 2) return false;
    int code = 0, hit = 0;
    Lmtein(col + 17, row, 3, " * ", 2, code, 0, 1, hit);
    if (hit != 1) return false;
    driver = 1;
    Lmgpma(1, 1, driver);
    std::memset(name, ' ', 16);
    name[0] = '*';
    Fnw(col, row, 16, name);
    return true;
}

// The file names of files 1 to 3 of the current position.
void CurrentFileNames(char* file2, char* file3, char* stem) {
    Posnsr(compos.number, 1, compos.file1Name);
    Posnsr(compos.number, 2, file2);
    Posnsr(compos.number, 3, file3);
    std::memset(stem, ' ', 14);
    std::memcpy(stem, compos.file1Name, 8);  // "dat" + number + "."
}

}  // namespace

bool IsBlank(const char* text, int n) {
    for (int k = 0; k < n; ++k)
        if (text[k] != ' ' && text[k] != '\0') return false;
    return true;
}

// A typed name that cannot be taken is told with the reason; the field keeps the text as typed,
// for the user to mend it.
bool RefusedPositionName(const char* name, bool newName) {
    const std::string_view typed(name, 16);
    std::string refusal = PositionNameRefusal(typed, TypedPositionNameFault(typed, newName));
    if (refusal.empty()) return false;
    korvane::window::MessageBoxRequest request;
    request.title = "Positionsname";
    request.icon = korvane::window::MessageBoxIcon::Error;
    request.text = std::move(refusal);
    korvane::window::programWindow().messageBox(request);
    return true;
}

void TakeNewPosition() {
    HeaderMaskState& h = headerMask;
    ReleasePlanFile(2);
    compos.number = h.number;
    std::memcpy(compos.name, h.name, 16);
    std::memcpy(compos.text1, h.text1, 50);
    std::memcpy(compos.text2, h.text2, 50);
    std::memcpy(compos.familyCode, allgpf.familyCatalogue[0], 5);
    compos.fileFlags[0] = '1';
    WriteArbi(false);
}

void CopyInExistingPosition(int number, bool withDescription) {
    HeaderMaskState& h = headerMask;
    Posnsr(number, 1, compos.file1Name);
    int status = 0;
    Ldatena(status);
    if (withDescription) {
        char file0[14];
        Posnsr(number, 0, file0);
        status = -1;
        Dat0(commal.unitWork, file0, h.description, status, 0);
        status = 0;
        WriteLocalPositionText(commal.unitWork, h.description, status, 0);
    }
    compos.fileFlags[2] = '0';
    compos.fileFlags[6] = '0';
}

void DeleteLocalBindings() {
    int status = 0;
    Openan(commal.unitWork, status, 5, "arb16", kOpenDelete, kFormFormatted, kAccessSequential, 0,
           4, 0);
    Openan(commal.unitWork, status, 5, "arb17", kOpenDelete, kFormFormatted, kAccessSequential, 0,
           4, 0);
}

void NameFieldPlace(int& row, int& col) {
    rdmsk(HeaderMaskFile(), PlanFormMask(5));
    row = mskpar(1);
    col = mskpar(2) + mskpar(4);
}

void WriteArbi(bool ownName) {
    char file2[14], file3[14], stem[14];
    CurrentFileNames(file2, file3, stem);
    char line19[80];
    std::memset(line19, ' ', sizeof line19);
    if (ownName) std::memcpy(line19, allgpf.programNames[0], 12);
    Plsir(commal.unitWork, compos.name, compos.number, 1, compos.fileFlags, compos.status,
          compos.reals, compos.text1, compos.text2, compos.text3, compos.file1Name,
          compos.familyCode, allgpf.catalogue, allgpf.title, file3, file2, stem, commal.familyIndex,
          2, 0, "", ownName ? 12 : 1, line19, headerMask.arbiSpare);
}

void HoldPositionForUser(int number) {
    std::string user;
    get_name(user);
    user.resize(50, ' ');
    if (number < 1 || number > kor_pos.records) return;
    char* owner =
        kor_pos.plan.data() + static_cast<std::size_t>(number - 1) * kPlanRecordLength + 95;
    if (std::memcmp(owner, user.data(), 50) == 0 || owner[0] == ' ' || owner[0] == '\0') {
        std::memcpy(owner, user.data(), 50);
        if (static_cast<std::size_t>(number) <= kor_pos.replaced.size())
            kor_pos.replaced[number - 1] = 1;
    } else {
        Message_LockPosition(0);
    }
}

namespace {

// The description: edited unless a plan form, then written to "arb0". 1 on, 0 action screen,
// 2 back to the name.
int Description() {
    HeaderMaskState& h = headerMask;
    if (programFlags.planForm == 0) {
        EditPositionText(h.description);
        if (commal.exitCode == 3) return 0;
        if (commal.exitCode == 5) return 2;
    } else {
        std::memset(h.description, ' ', sizeof h.description);
        std::string value = " " + std::string(compos.name, 16);
        Lmtief(25, 27, 43, (value + std::string(43 - value.size(), ' ')).c_str());
    }
    int status = 0;
    WriteLocalPositionText(commal.unitWork, h.description, status, 0);
    return 1;
}

// The page end of the choice: true to accept, false to edit the name again.
bool PageEnd(int& code) {
    Endc(commal.passState, code);
    return !(code == 2 || code == 4 || code == 5);
}

void ClearPositionValues() {
    std::memset(compos.fileFlags, '0', 20);
    std::fill(std::begin(compos.status), std::end(compos.status), 0);
    std::fill(std::begin(compos.reals), std::end(compos.reals), 0.0f);
}

}  // namespace

int EditNewPositionName(int row, int col, int help) {
    HeaderMaskState& h = headerMask;
    for (;;) {
        int code = 0;
        SetLibraryHelp(help);
        Alfein(col, row, 16, h.name, kBlank16, code, commal.passState, h.typed);
        commal.exitCode = code;
        if (commal.passState == 1) {
            int first = 1;
            Endc(first, code);
            commal.passState = 2;
            continue;
        }
        if (code == 2) continue;
        if (code == 3 || code == 5) return code;
        std::memcpy(h.name, h.typed, 16);
        Lmfill(row, 35, 1, 35, 2);
        if (RefusedPositionName(h.name, true)) continue;
        // A name the plan has (in any family), or a plan without a free slot: message 101.
        int slot = 0, index = 1;
        char code5[5];
        Possr(commal.planPages, 1, h.found, slot, code5, h.name, index, allgpf.familyCatalogue);
        if (h.found != 0) {
            rdmsk(HeaderMaskFile(), -PlanFormMask(101));
            continue;
        }
        h.number = slot;
        return code;
    }
}

int ChooseNewPosition(bool descriptionOnly) {
    HeaderMaskState& h = headerMask;
    for (;;) {
        if (!descriptionOnly) {
            // 1. A fresh position.
            ResetPositionListState();
            std::memset(h.description, ' ', sizeof h.description);
            h.number = 0;
            std::memset(h.name, ' ', 16);
            // 2. Masks 13 and 5, the plan held for reading.
            rdmsk(HeaderMaskFile(), PlanFormMask(13));
            int row = 0, col = 0;
            NameFieldPlace(row, col);
            LoadPlanFile(2);
            commal.passState = 1;
            h.found = 1;
            std::memcpy(h.currentFamily, allgpf.familyCatalogue[0], 5);
            commal.familyIndex = 1;
            // 3. to 5. The name field in its two passes, then the page end.
            bool accepted = false;
            while (!accepted) {
                int code = EditNewPositionName(row, col, kHelpNewPosition);
                if (code == 3 || code == 5) return 0;
                // 4. The texts stay only when the field was left with PgDn.
                if (code != 1) {
                    std::memset(h.text1, ' ', 50);
                    std::memset(h.text2, ' ', 50);
                } else {
                    std::memcpy(h.text1, compos.text1, 50);
                    std::memcpy(h.text2, compos.text2, 50);
                }
                if (!PageEnd(code)) continue;
                if (code == 3) return 0;
                // 5. Accepting.
                Lmtief(25, 27, 43, std::string(43, ' ').c_str());
                ClearPositionValues();
                accepted = !IsBlank(h.name, 16) && h.found == 0 && h.number != 0;
            }
            // 6., 7. The current position and its "arbi".
            TakeNewPosition();
            std::memcpy(h.familyFound, compos.familyCode, 5);
        }
        descriptionOnly = false;
        // 8., 9. The description, "arb0"; the local bindings and results of another position go.
        const int d = Description();
        if (d == 0) return 0;
        if (d == 2) continue;
        DeleteLocalBindings();
        commal.actionState = 1;
        return 1;
    }
}

namespace {

// The fields of the existing-position page, in the order the page runs them.
enum ExistingField { kNameField = 1, kCopySwitchField, kCopyNameField, kPageEnd };

// Where the copy switch and the copy's new name are, and the copy area below the switch.
constexpr int kCopySwitchRow = 16, kCopySwitchCol = 38;
constexpr int kCopyNameRow = 18, kCopyNameCol = 27;

// The header box of the copy from mask 33's kept element, with the source position's name.
void DrawCopyHeader(const char* name) {
    rdmsk(HeaderMaskFile(), PlanFormMask(33));
    char title[80], label[80];
    msktxt(title, 1);
    msktxt(label, 2);
    Mask0(5, 11, name, title, label);
}

// The copy's new name checked against the whole plan: the free slot, or 0 after the message
// (104 when the name is taken; 101 when the plan has no free slot, so no copy can be made).
int CheckCopyName(const char* name) {
    if (RefusedPositionName(name, true)) return 0;
    int result = 1, slot = 0, index = 1;
    char code5[5];
    Possr(commal.planPages, 1, result, slot, code5, name, index, allgpf.familyCatalogue);
    if (result == 0 && slot > 0) return slot;
    rdmsk(HeaderMaskFile(), -PlanFormMask(result == 3 ? 101 : 104));
    return 0;
}

}  // namespace

int ChooseExistingPosition(bool descriptionOnly) {
    HeaderMaskState& h = headerMask;
    for (;;) {
        if (!descriptionOnly) {
            // 1., 2. The preset name, the plan held by both holders.
            h.copySwitch = 0;
            std::memset(h.copyName, ' ', 16);
            h.copyNumber = 0;
            const bool own = std::memcmp(compos.familyCode, allgpf.familyCatalogue[0], 5) == 0;
            std::memcpy(h.name, own ? compos.name : kBlank16, 16);
            h.number = own ? compos.number : 0;
            std::memcpy(h.currentFamily, allgpf.familyCatalogue[0], 5);
            LoadPlanFile(2);
            LoadPlanFile(1);
            int index = 1;
            char code5[5];
            if (!IsBlank(h.name, 16)) {
                int result = 0;
                Possr(commal.planPages, 3, result, h.number, code5, h.name, index,
                      allgpf.familyCatalogue);
                if (result != 0) {
                    std::memset(h.name, ' ', 16);
                    h.number = 0;
                }
            }
            // 3. Masks 32 and 5.
            rdmsk(HeaderMaskFile(), PlanFormMask(32));
            int row = 0, col = 0;
            NameFieldPlace(row, col);
            Lmknop(col + 17, row, 3, " * ", 2, 0);
            commal.passState = 1;
            h.found = 1;
            std::memcpy(h.familyFound, h.currentFamily, 5);
            int collected = 0;
            // The name the plan gave (the preset, or the one picked from the list).
            char flags[20], text3[34], name[16], typedCopy[16], picked[16];
            std::memcpy(picked, h.name, sizeof picked);
            std::memset(flags, '0', sizeof flags);
            std::memset(text3, ' ', sizeof text3);
            // 4. to 8. The page's fields in the mask engine's two passes: the draw pass shows
            // every field, the page end sends it back to the first field in the edit pass.
            int field = kNameField;
            bool accepted = false;
            while (!accepted) {
                int code = 0;
                switch (field) {
                    case kNameField: {
                        SetLibraryHelp(kHelpExistingPosition);
                        Alfein(col, row, 16, h.name, kBlank16, code, commal.passState, h.typed);
                        commal.exitCode = code;
                        if (commal.passState == 1) {
                            field = kCopySwitchField;
                            break;
                        }
                        if (ListButtonPressed(row, col, h.typed)) code = 0;
                        if (code == 2) break;
                        if (code == 3 || code == 5) {
                            ReleasePlanFile(1);
                            return 0;
                        }
                        std::memcpy(h.name, h.typed, 16);
                        if (IsBlank(h.name, 16)) break;
                        // 4. A wildcard opens the pick list; the name picked from it is taken
                        // as it stands, whatever it holds.
                        if (HasWildcard(h.name) && std::memcmp(h.name, picked, 16) != 0) {
                            int count = 0, number = 0;
                            FindAndPickPosition(count, h.name, number, collected, 1,
                                                h.currentFamily);
                            if (commal.exitCode == 3 || commal.exitCode == 5) {
                                ReleasePlanFile(1);
                                return 0;
                            }
                            if (number != 0) std::memcpy(picked, h.name, 16);
                            break;
                        }
                        if (RefusedPositionName(h.name, false)) break;
                        Possr(commal.planPages, 3, h.found, h.number, h.familyFound, h.name, index,
                              allgpf.familyCatalogue);
                        if (h.found != 0) {
                            rdmsk(HeaderMaskFile(), -PlanFormMask(100));
                            break;
                        }
                        commal.familyIndex = index;
                        Plrr(h.number, commal.unitPlan, flags, compos.status, compos.reals, h.text1,
                             h.text2, text3, name, h.familyFound);
                        // 5. Without a copy the texts stay only when the field was left with PgDn.
                        if (h.copySwitch == 0 && code != 1) {
                            std::memset(h.text1, ' ', 50);
                            std::memset(h.text2, ' ', 50);
                        }
                        field = code == 1 ? kPageEnd : kCopySwitchField;
                        break;
                    }
                    case kCopySwitchField: {
                        float value = static_cast<float>(h.copySwitch);
                        SetLibraryHelp(kHelpCopySwitch);
                        Numein(kCopySwitchCol, kCopySwitchRow, 2, "I1", value, value, code,
                               commal.passState, value, 0.0f, 1.0f);
                        commal.exitCode = code;
                        if (commal.passState == 1) {
                            field = h.copySwitch == 1 ? kCopyNameField : kPageEnd;
                            break;
                        }
                        if (code == 2 || code == 5) {
                            field = kNameField;
                            break;
                        }
                        if (code == 3) {
                            ReleasePlanFile(1);
                            return 0;
                        }
                        const int copy = std::lround(value) == 1 ? 1 : 0;
                        if (copy != h.copySwitch) {
                            // 6. A changed switch draws the page again from here: the copy's header
                            // box and its new name preset with the source position, or the copy
                            // area cleared; the edit goes on with the field after the switch.
                            h.copySwitch = copy;
                            h.copyNumber = 0;
                            if (copy == 1) {
                                DrawCopyHeader(h.name);
                                std::memcpy(h.copyName, h.name, 16);
                                std::memcpy(h.copyText1, h.text1, 50);
                                std::memcpy(h.copyText2, h.text2, 50);
                                int shown = 0;
                                Alfein(kCopyNameCol, kCopyNameRow, 16, h.copyName, h.name, shown, 1,
                                       typedCopy);
                            } else {
                                Lmfill(18, 2, 6, 78, 2);
                            }
                        }
                        if (code == 1)
                            field = kPageEnd;
                        else
                            field = h.copySwitch == 1 ? kCopyNameField : kPageEnd;
                        break;
                    }
                    case kCopyNameField: {
                        // 7. The copy's new name, the source position's name as the alternative.
                        SetLibraryHelp(kHelpCopyName);
                        Alfein(kCopyNameCol, kCopyNameRow, 16, h.copyName, h.name, code,
                               commal.passState, typedCopy);
                        commal.exitCode = code;
                        if (commal.passState == 1) {
                            field = kPageEnd;
                            break;
                        }
                        if (code == 2) {
                            field = kCopySwitchField;
                            break;
                        }
                        if (code == 5) {
                            field = kNameField;
                            break;
                        }
                        if (code == 3) {
                            ReleasePlanFile(1);
                            return 0;
                        }
                        std::memcpy(h.copyName, typedCopy, 16);
                        Lmfill(kCopyNameRow, 45, 1, 35, 2);
                        if (RefusedPositionName(h.copyName, true)) break;  // back into this field
                        h.copyNumber = CheckCopyName(h.copyName);
                        if (h.copyNumber == 0) {
                            field = kCopySwitchField;
                            break;
                        }
                        if (code != 1) {
                            std::memset(h.copyText1, ' ', 50);
                            std::memset(h.copyText2, ' ', 50);
                        }
                        field = kPageEnd;
                        break;
                    }
                    default: {
                        Endc(commal.passState, code);
                        commal.exitCode = code;
                        if (code == 5) {
                            field = kNameField;  // after the draw pass, and on request
                        } else if (code == 2) {
                            field = h.copySwitch == 1 ? kCopyNameField : kCopySwitchField;
                        } else if (code == 3) {
                            ReleasePlanFile(1);
                            return 0;
                        } else if (code != 4) {
                            // Only a name that was found is taken; a copy's new name is checked
                            // again (8.7), back to it when it is refused.
                            if (h.found != 0)
                                field = kNameField;
                            else if (h.copySwitch == 1 &&
                                     (h.copyNumber = CheckCopyName(h.copyName)) == 0)
                                field = kCopyNameField;
                            else
                                accepted = true;
                        }
                        break;
                    }
                }
            }
            // 8.1 The owner: the user holds the position unless another user does; a copy
            // leaves the source position's owner as it is.
            if (h.copySwitch == 0) HoldPositionForUser(h.number);
            // 8.2 to 8.5 The current position, its file 1 and description in the work folder.
            std::memcpy(compos.fileFlags, flags, 20);
            std::memcpy(compos.text3, text3, 34);
            std::memcpy(compos.name, h.name, 16);
            compos.number = h.number;
            std::memcpy(compos.text1, h.text1, 50);
            std::memcpy(compos.text2, h.text2, 50);
            std::memcpy(compos.familyCode, h.familyFound, 5);
            CopyInExistingPosition(compos.number, programFlags.planForm == 0);
            if (h.copySwitch == 0) {
                // 8.6 The plan with the owner written back.
                ReleasePlanFile(2);
                ReleasePlanFile(1);
            } else {
                // 8.7 The copy becomes the current position; the local copies still hold the
                // source position's files, so the save writes them under the new number. Holder 1
                // keeps the plan until the save.
                std::memcpy(compos.name, h.copyName, 16);
                compos.number = h.copyNumber;
                std::memcpy(compos.text1, h.copyText1, 50);
                std::memcpy(compos.text2, h.copyText2, 50);
                compos.fileFlags[0] = '1';
                ReleasePlanFile(2);
            }
            WriteArbi(false);
        }
        descriptionOnly = false;
        const int d = Description();
        if (d != 1 && headerMask.copySwitch == 1) {
            // A copy left before it was saved: the plan goes, so that the next choice reads the
            // plan as it is on the file now.
            ReleasePlanFile(1);
        }
        if (d == 0) return 0;
        if (d == 2) continue;
        commal.actionState = 3;
        return 1;
    }
}

int ShowPositionOutput() {
    HeaderMaskState& h = headerMask;
    for (;;) {
        // 1., 2. Mask 70, the plan held for reading, the preset name.
        rdmsk(HeaderMaskFile(), 70);
        LoadPlanFile(2);
        int row = 0, col = 0;
        NameFieldPlace(row, col);
        Lmknop(col + 17, row, 3, " * ", 2, 0);
        commal.passState = 2;
        int index = 1, result = 2, number = 0;
        char code5[5];
        std::memset(h.name, ' ', 16);
        if (std::memcmp(compos.familyCode, allgpf.familyCatalogue[0], 5) == 0) {
            Possr(commal.planPages, 4, result, number, code5, compos.name, index,
                  allgpf.familyCatalogue);
            if (result == 0) std::memcpy(h.name, compos.name, 16);
        }
        std::memcpy(h.currentFamily, allgpf.familyCatalogue[0], 5);
        // 3., 4. The name field; 5. to 7. the record and the page end, which may send the
        // user back to the name.
        int code = 0, collected = 0;
        // The name the plan gave (the preset, or the one picked from the list).
        char flags[20], text1[50], text2[50], text3[34], name[16], picked[16];
        std::memcpy(picked, h.name, sizeof picked);
        for (;;) {
            SetLibraryHelp(kHelpOutputName);
            Alfein(col, row, 16, h.name, kBlank16, code, 2, h.typed);
            if (ListButtonPressed(row, col, h.typed)) code = 0;
            commal.exitCode = code;
            if (code == 2) continue;
            if (code == 3 || code == 5) return 0;
            std::memcpy(h.name, h.typed, 16);
            // The message columns are cleared; the list button that reaches into them is drawn
            // again.
            Lmfill(row, 37, 1, 35, 2);
            Lmknop(col + 17, row, 3, " * ", 2, 0);
            if (IsBlank(h.name, 16)) continue;
            if (HasWildcard(h.name) && std::memcmp(h.name, picked, 16) != 0) {
                int count = 0;
                number = 0;
                FindAndPickPosition(count, h.name, number, collected, 1, h.currentFamily);
                if (commal.exitCode == 3 || commal.exitCode == 5) return 0;
                if (number != 0) std::memcpy(picked, h.name, 16);
                continue;
            }
            if (RefusedPositionName(h.name, false)) continue;
            Possr(commal.planPages, 4, result, number, h.familyFound, h.name, index,
                  allgpf.familyCatalogue);
            if (result != 0) {
                rdmsk(HeaderMaskFile(), -PlanFormMask(100));
                continue;
            }
            // 5. The record.
            LoadPlanFile(1);
            Plrr(number, commal.unitPlan, flags, compos.status, compos.reals, text1, text2, text3,
                 name, h.familyFound);
            ReleasePlanFile(1);
            // 6. No output yet: the input is listed first.
            commal.actionState = flags[2] == '1' ? 7 : 5;
            // 7. Taken at once unless the mask engine's driver left the page (a click or a hotkey
            // that no field took); then the page end decides.
            int driverState = 0;
            Lmgpma(0, 1, driverState);
            if (driverState == 1) break;
            int pass = 2;
            do {
                Endc(pass, code);
            } while (code == 4);
            commal.exitCode = code;
            if (code == 3) return 0;
            if (code != 2 && code != 5) break;
        }
        // 8. The current position.
        std::memcpy(compos.fileFlags, flags, 20);
        std::memcpy(compos.name, h.name, 16);
        compos.number = number;
        std::memcpy(compos.text1, text1, 50);
        std::memcpy(compos.text2, text2, 50);
        std::memcpy(compos.text3, text3, 34);
        std::memcpy(compos.familyCode, h.familyFound, 5);
        commal.familyIndex = index;
        int status = 0;
        char title[50];
        std::memset(title, ' ', 50);
        Pronsl(commal.unitNames, status, compos.familyCode, title);
        std::memcpy(allgpf.title, title, 50);
        int position = 0;
        Posuz(compos.text3, 34, position);
        if (position != 0) std::memset(compos.text3, ' ', 34);
        Posuz(compos.text2, 37, position);
        if (position != 0) std::memset(compos.text2, ' ', 50);
        WriteArbi(true);
        ReleasePlanFile(2);
        Ldatena(status);
        // 9. The viewer's window, the batch control file and "LPOSN".
        comdru.param[2] = 1;
        for (int p = 16; p <= 19; ++p) comdru.param[p - 1] = 1;
        comdru.switches[0] = 0;
        commal.batchCounter1 = 1;
        commal.batchCounter2 = 1;
        if (WriteChainFiles(commal.actionState, nullptr) != 0) continue;
        // 10. List the input first, or the viewer.
        if (commal.actionState == 5) return 1;
        Endmsk();
        Chai30("AUSG");
    }
}

void Mask0(int column, int row, const char* name, const char* title, const char* label) {
    Lmphel(row, column, 2, 34, 0);
    std::string line = " " + std::string(32, '-') + " ";
    line.resize(34, ' ');
    int n = 34;
    while (n > 0 && (title[n - 1] == ' ' || title[n - 1] == '\0')) --n;
    const int start = 17 - n / 2;
    for (int k = 0; k < n && start - 1 + k < 34; ++k)
        line[static_cast<std::size_t>(start - 1 + k)] = title[k];
    std::string second = std::string(label, 11) + std::string(name, 16);
    second.resize(34, ' ');
    Lmprin(17, 18, column, row, 34, line.c_str(), 1);
    Lmprin(17, 18, column, row + 1, 34, second.c_str(), 1);
    Lmphel(row, column, 2, 34, 1);
}
