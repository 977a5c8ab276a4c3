// The batch list: the batch mask (name of a completely saved position of the family, the list
// button " * ", the start button, the three output buttons and, for the print output, the page
// numbering kept by the general services), then "STAP" with the position in entry 1, "arbi",
// "STAPCOM" and "LPOSN", and the hand-over to the family's second program. "STAP" is written
// whole under a new name and renamed into place, so that a crash never leaves half a batch list.
#include "lib/projectui/batch_list.h"
#include "lib/projectui/position_choice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "lib/maskui/status_line.h"
#include "lib/maskui/field_editors.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/projectui/header_mask.h"
#include "lib/projectui/library_help.h"
#include "lib/project/listing_control.h"
#include "lib/project/plan_file.h"
#include "lib/project/position_files.h"
#include "lib/projectui/position_lists.h"
#include "platform/services/services.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/text_file.h"

namespace fs = std::filesystem;

namespace {

// A record of "STAP": name 16, family code 5, number I4, "   0" and blanks (36 bytes).
std::string BatchEntry(const char* name, const char* code, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%4d", number);
    std::string r =
        std::string(name, 16) + std::string(code, 5) + std::string(digits).substr(0, 4) + "   0";
    r.resize(36, ' ');
    return r;
}

std::string EmptyEntry() {
    return std::string(16, 'x') + std::string(5, 'x') + std::string(4, 'x') + std::string(11, ' ');
}

// "STAP" in the work folder (path entry 4) with the position in entry 1; false when it cannot be
// written.
bool WriteBatchList(const char* name, const char* code, int number) {
    const int n = std::clamp<int>(allgpf.pathLength[3], 0, 80);
    fs::path host;
    if (rt::host_path(std::string(allgpf.pathText[3], static_cast<std::size_t>(n)) + "STAP",
                      host) != 0)
        return false;
    std::string bytes = BatchEntry(name, code, number);
    for (int k = 2; k <= kBatchListEntries; ++k) bytes += EmptyEntry();
    // The batch list lives only for the chain of programs: not waited for on the disk.
    return rt::write_file_atomic(host, bytes, rt::Durability::Scratch) == rt::kIoOk;
}

void ErrorBox(const char* text, int n) {
    korvane::window::MessageBoxRequest request;
    request.title = "Fehler";
    request.text = std::string(text, static_cast<std::size_t>(n));
    request.icon = korvane::window::MessageBoxIcon::Error;
    korvane::window::programWindow().messageBox(request);
}

}  // namespace

void Stapeiqw(int& /*status*/) {
    HeaderMaskState& h = headerMask;
    // 1. "POS_DUM", the plan, the batch mask and its texts.
    int status = 0;
    Openan(commal.unitPosList, status, 7, "POS_DUM", kOpenUnknown, kFormUnformatted, kAccessDirect,
           36, 4, 0);
    LoadPlanFile(1);
    commal.passState = 2;
    Eas();
    rdmsk(HeaderMaskFile(), PlanFormMask(44));
    char notFound[80], noFile[80];
    msktxt(notFound, 7);
    msktxt(noFile, 8);
    // 2. Only positions of the family's first catalogue number.
    char codes[5][5];
    for (auto& c : codes) std::memcpy(c, allgpf.familyCatalogue[0], 5);
    // 3. The preset name.
    int index = 1, result = 2, number = 0;
    char found[5];
    std::memset(h.name, ' ', 16);
    if (std::memcmp(compos.familyCode, allgpf.familyCatalogue[0], 5) == 0) {
        Possr(commal.planPages, 4, result, number, found, compos.name, index, codes);
        if (result == 0) std::memcpy(h.name, compos.name, 16);
    }
    // The labels of the buttons: the start button's arrow, the output choices.
    const int width = std::clamp(mskpar(4), 3, 25);
    char labels[6][26];
    for (int k = 0; k < 6; ++k) {
        char line[80];
        msktxt(line, k + 1);
        std::memcpy(labels[k], line, 25);
        labels[k][25] = '\0';
    }
    labels[3][width - 3] = static_cast<char>(0xAF);
    int choice = 2;
    auto drawButtons = [&](int pressedStart) {
        Lmknop(34, 6, 3, " * ", 2, 0);
        Lmknop(15, 8, width, labels[3], width - 2, pressedStart);
        for (int k = 0; k < 3; ++k)
            Lmknop(15, 11 + k, width, labels[k], width - 1, choice == k ? 1 : 0);
    };
    // The page numbering of the print output: on/off and the first page, kept by the services.
    int pageOn = 0, firstPage = 1;
    RW_Page_dbs(1, pageOn, firstPage);
    pageOn = pageOn == 1 ? 1 : 0;
    const char blanks[25] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                             ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    auto drawPageFields = [&] {
        // Rows 16 and 18, columns 15 to 39: shown only for the print output.
        Fnw(15, 16, 25, blanks);
        Fnw(15, 18, 25, blanks);
        if (choice != 1) return;
        Fnw(15, 16, 21, labels[4]);
        int code = 0;
        float value = static_cast<float>(pageOn);
        Numein(36, 16, 2, "I1", value, value, code, 1, value, 0.0f, 1.0f);
        if (pageOn != 1) return;
        Fnw(15, 18, 18, labels[5]);
        value = static_cast<float>(firstPage);
        Numein(33, 18, 2, "I4", value, value, code, 1, value, 1.0f, 9999.0f);
    };
    drawButtons(0);
    drawPageFields();
    // 4., 5. The fields: the name, and for the print output the page numbering and the first
    // page; the buttons by mouse or hotkey. The name must be a completely saved position with
    // work file 1 before the batch list starts.
    int collected = 0;
    // The name the plan gave (the preset, or the one picked from the list).
    char flags[20], text1[50], text2[50], text3[34], name[16], picked[16];
    std::memcpy(picked, h.name, sizeof picked);
    // Looks the name up; a name that cannot be taken is told once and false returned.
    auto nameTaken = [&]() {
        if (RefusedPositionName(h.name, false)) return false;
        Possr(commal.planPages, 4, result, number, found, h.name, index, codes);
        if (result != 0) {
            // A position of the family that only holds an intermediate save is there, but not
            // complete: that is said instead of "not found".
            int any = 2, anyNumber = 0, anyIndex = 1;
            char anyCode[5];
            Possr(commal.planPages, 3, any, anyNumber, anyCode, h.name, anyIndex, codes);
            if (any == 0)
                Message_Temporary_Speichern(1);
            else
                ErrorBox(notFound, 26);
            return false;
        }
        Plrr(number, commal.unitPlan, flags, compos.status, compos.reals, text1, text2, text3, name,
             found);
        if (flags[0] != '1') {
            ErrorBox(noFile, 32);
            return false;
        }
        Lmseti(6, 15, h.name, 16, MaskColour(6), MaskColour(5));
        return true;
    };
    auto hit = [&](int col, int row, int len, const char* text, int hotpos) {
        int code = 0, hitValue = 0;
        Lmtein(col, row, len, text, hotpos, code, 0, 1, hitValue);
        return hitValue == 1;
    };
    auto leave = [&](int exitCode) {
        commal.exitCode = exitCode;
        CloseUnit(commal.unitPosList, status);
        ReleasePlanFile(1);
    };
    enum Field { kName, kPageOn, kFirstPage, kPageEnd };
    Field field = kName;
    bool pick = false;
    for (;;) {
        int code = 0;
        bool start = false;
        if (field == kName) {
            if (pick) {
                code = 0;
                pick = false;
            } else {
                SetLibraryHelp(kHelpBatchName);
                Alfein(15, 6, 16, h.name, h.name, code, 2, h.typed);
                std::memcpy(h.name, h.typed, 16);
            }
        } else if (field == kPageOn) {
            float value = static_cast<float>(pageOn);
            SetLibraryHelp(kHelpPageNumbering);
            Numein(36, 16, 2, "I1", value, value, code, 2, value, 0.0f, 1.0f);
            if (code == 0 || code == 4 || code == 1) {
                pageOn = value >= 0.5f ? 1 : 0;
                drawPageFields();
            }
        } else if (field == kFirstPage) {
            float value = static_cast<float>(firstPage);
            SetLibraryHelp(kHelpFirstPage);
            Numein(33, 18, 2, "I4", value, value, code, 2, value, 1.0f, 9999.0f);
            if (code == 0 || code == 4 || code == 1) firstPage = static_cast<int>(value + 0.5f);
        } else {
            // The page end: 1 start, 2 back to the last field, 3 leave, 4 ask again, 5 back to
            // the name, others start.
            int pass = 2;
            do {
                Endc(pass, code);
            } while (code == 4);
        }
        commal.exitCode = code;
        // A click or hotkey on a button, or a click into another field.
        int driver = 1;
        Lmgpma(2, 1, driver);
        if (driver >= 2) {
            driver = 1;
            bool handled = true;
            if (hit(34, 6, 3, " * ", 2)) {
                std::memset(h.name, ' ', 16);
                h.name[0] = '*';
                Fnw(15, 6, 16, h.name);
                field = kName;
                pick = true;
            } else if (hit(15, 8, width, labels[3], width - 2)) {
                start = true;
            } else {
                handled = false;
                for (int k = 0; k < 3; ++k)
                    if (hit(15, 11 + k, width, labels[k], width - 1)) {
                        choice = k;
                        drawButtons(0);
                        drawPageFields();
                        handled = true;
                    }
            }
            int row = 0, col = 0;
            Lmgpma(2, 3, row);
            Lmgpma(2, 4, col);
            if (!handled) {
                if (row == 6 && col >= 15 && col <= 30)
                    field = kName;
                else if (choice == 1 && row == 16 && col == 36)
                    field = kPageOn;
                else if (choice == 1 && pageOn == 1 && row == 18 && col >= 33 && col <= 36)
                    field = kFirstPage;
            }
            Lmgpma(1, 1, driver);
            // Only the start button goes on from here; the list button goes on to the pick list
            // in the name field (the code of the field the click left is not the name field's).
            if (!start) continue;
            drawButtons(1);
            if (nameTaken()) break;
            drawButtons(0);
            field = kName;
            continue;
        }
        if (code == 3 || (code == 5 && field != kPageEnd)) return leave(code);
        if (field == kPageEnd) {
            if (code == 2) {
                field = choice == 1 ? (pageOn == 1 ? kFirstPage : kPageOn) : kName;
                continue;
            }
            if (code == 5) {
                field = kName;
                continue;
            }
            // Start: the name once more.
            drawButtons(1);
            if (nameTaken()) break;
            drawButtons(0);
            field = kName;
            continue;
        }
        if (code == 1) {
            field = kPageEnd;
            continue;
        }
        if (field == kName) {
            // Up, and a name left blank, ask for the name again.
            if (code == 2 || std::string_view(h.name, 16).find_first_not_of(' ') ==
                                 std::string_view::npos)
                continue;
            int position = 0;
            Posz(h.name, 16, position);
            // A wildcard opens the pick list; the name picked from it is taken as it stands,
            // whatever it holds.
            if (position != 0 && std::memcmp(h.name, picked, 16) != 0) {
                // Nothing chosen from the list leaves number 0: the name is asked again.
                int count = 0;
                number = 0;
                FindAndPickPosition(count, h.name, number, collected, 1, allgpf.familyCatalogue[0]);
                if (number == 0) continue;
                std::memcpy(picked, h.name, 16);
                Fnw(15, 6, 16, h.name);
            }
            if (!nameTaken()) continue;
            field = choice == 1 ? kPageOn : kPageEnd;
        } else if (field == kPageOn) {
            field = code == 2 ? kName : (pageOn == 1 ? kFirstPage : kPageEnd);
        } else {
            field = code == 2 ? kPageOn : kPageEnd;
        }
    }
    // 5. The start button is drawn pressed.
    // 6., 7. The output choice: 0 batch output only, 1 print, 2 the viewer's window.
    if (choice == 0) {
        comdru.param[2] = 2;
        for (int p = 16; p <= 19; ++p) comdru.param[p - 1] = 0;
        comdru.switches[0] = 0;
    } else if (choice == 1) {
        for (int p = 16; p <= 19; ++p) comdru.param[p - 1] = 1;
        comdru.param[2] = comdru.param[26] == 1 ? 1 : 0;
        RW_Page_dbs(0, pageOn, firstPage);
    } else {
        comdru.param[2] = 1;
        for (int p = 16; p <= 19; ++p) comdru.param[p - 1] = 1;
        comdru.switches[0] = 0;
    }
    // 8. The chosen position is the current one; "arbi" and its file 1.
    std::memcpy(compos.fileFlags, flags, 20);
    std::memcpy(compos.name, h.name, 16);
    compos.number = number;
    std::memcpy(compos.familyCode, found, 5);
    std::memcpy(compos.text1, text1, 50);
    std::memcpy(compos.text2, text2, 50);
    std::memcpy(compos.text3, text3, 34);
    char file2[14], file3[14], stem[14], line19[80];
    Posnsr(number, 1, compos.file1Name);
    Posnsr(number, 2, file2);
    Posnsr(number, 3, file3);
    std::memset(stem, ' ', 14);
    std::memcpy(stem, compos.file1Name, 8);
    std::memset(line19, ' ', sizeof line19);
    std::memcpy(line19, allgpf.programNames[0], 12);
    char blank14[14];
    std::memset(blank14, ' ', 14);
    commal.familyIndex = 1;
    Plsir(commal.unitWork, compos.name, compos.number, 1, compos.fileFlags, compos.status,
          compos.reals, compos.text1, compos.text2, compos.text3, compos.file1Name,
          compos.familyCode, allgpf.catalogue, allgpf.title, file3, file2, stem, 1, 2, 0, "", 12,
          line19, blank14);
    Ldatena(status);
    // 9. "STAP" with the position in entry 1.
    if (!WriteBatchList(compos.name, compos.familyCode, compos.number)) {
        // No batch list, no hand-over: back to the header mask.
        ErrorBox("STAP", 4);
        commal.exitCode = 3;
        ReleasePlanFile(1);
        CloseUnit(commal.unitPosList, status);
        return;
    }
    // 10. The family's second program; the batch control file with the title as text 2.
    std::string next(allgpf.programNames[1], 12);
    while (!next.empty() && next.back() == ' ') next.pop_back();
    commal.batchCounter1 = 1;
    commal.batchCounter2 = 1;
    WriteChainFiles(4, allgpf.title);
    ReleasePlanFile(1);
    CloseUnit(commal.unitPosList, status);
    Endmsk();
    Chai30(next);
}
