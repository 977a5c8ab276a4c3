// Pabspr: the save of a position after its input. The work files and the description go back
// from the work folder into the project, the files that no longer apply and all listings are
// deleted, and the plan record is written with the owner cleared and the change date set.
#include "lib/projectui/position_save.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "lib/maskui/mask_files.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/followon_position.h"
#include "lib/project/kor_pos.h"
#include "lib/project/plan_file.h"
#include "lib/project/position_files.h"
#include "platform/services/file_services.h"
#include "platform/services/messages.h"
#include "platform/services/user.h"
#include "platform/window/program_window.h"
#include "platform/window/clock.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/format.h"

std::int16_t temporarySaveMark = 0;

namespace {

const char kHeaderMaskFile[] = "..\\hoft.msk ";

std::string PathEntry(int k) {
    const int length = std::clamp<int>(allgpf.pathLength[k - 1], 0, 80);
    return std::string(allgpf.pathText[k - 1], static_cast<std::size_t>(length));
}

std::string KeptLine(int i) {
    char text[80];
    msktxt(text, i);
    return std::string(text, 80);
}

// View-only mode: the message of mask 400 for a new (1) or an existing (3) position.
void ShowViewOnly() {
    rdmsk(kHeaderMaskFile, 400);
    korvane::window::MessageBoxRequest request;
    request.title = rt::trimmed(KeptLine(1).substr(0, 20));
    const int first = commal.actionState == 1 ? 2 : 4;
    request.text = std::string(rt::trimmed(KeptLine(first))) + "\n" +
                   std::string(rt::trimmed(KeptLine(first + 1)));
    korvane::window::programWindow().messageBox(request);
}

// The save may go on: the position is free, marked as free, or held by this user.
bool MayTake(const char* owner, const std::string& user) {
    const std::string_view field(owner, 50);
    return field.substr(0, 10) == "      .000" || rt::equal_fixed(field, user) || field[0] == ' ' ||
           field[0] == '\0';
}

bool IsDate(const char* date) { return date[2] == '/' && date[5] == '/'; }

}  // namespace

void Pabspr(int& status) {
    // 1. View only: nothing is saved.
    if (comdru.param[26] == 1) {
        ShowViewOnly();
        return;
    }

    // 2. The plan in memory, for the owner check and the record.
    LoadPlanFile(2);
    LoadPlanFile(1);
    const int number = compos.number;
    const std::size_t at = number >= 1 ? static_cast<std::size_t>(number - 1) * kPlanRecordLength
                                       : kor_pos.plan.size();
    const char* record =
        at + kPlanRecordLength <= kor_pos.plan.size() ? kor_pos.plan.data() + at : nullptr;

    // 3. A position that another user holds is not saved.
    std::string user;
    get_name(user);
    user = rt::fixed(user, 50);
    if (record && !MayTake(record + 95, user)) {
        Message_LockPosition(windowModule.frame);
        ReleasePlanFile(1);
        ReleasePlanFile(2);
        return;
    }

    // 4. The position as the header mask handed it over in "arbi".
    int line5 = 0, familyIndex = 0, folderLength = 0, line19Length = 0, line20Length = 0;
    char familyCode[5], catalogue[5], title[50], file3[14], file2[14], stem[14], folder[80],
        line19[80], line20[14];
    std::memset(line20, ' ', sizeof line20);
    int pllirNumber = 0;
    Pllir(commal.unitWork, compos.name, pllirNumber, line5, compos.fileFlags, compos.status,
          compos.text1, compos.text2, compos.text3, compos.file1Name, familyCode, catalogue, title,
          file3, file2, stem, familyIndex, folderLength, folder, line19Length, line19, line20Length,
          line20);
    compos.number = pllirNumber;

    // 5. The family code of the record.
    if (commal.familyIndex < 1 || commal.familyIndex > 5) commal.familyIndex = 1;
    std::memcpy(compos.familyCode, allgpf.familyCatalogue[commal.familyIndex - 1], 5);

    // 6. The main work file back into the project.
    const int incoming = status;
    int copyStatus = 0;
    Sdatena(copyStatus);

    // 7. The description; a missing "arb0" (tolerated by the caller) leaves the project's as it is.
    char description[25][66];
    std::memset(description, ' ', sizeof description);
    int textStatus = incoming;
    ReadLocalPositionText(commal.unitPosList, description, textStatus, 0);
    if (textStatus == 0) {
        char name0[14];
        Posnsr(compos.number, 0, name0);
        WritePositionText(commal.unit11, name0, description, textStatus, 0);
    }

    // 8. The work files that no longer apply (file 15 always stays).
    for (int k = 1; k <= 20; ++k) {
        if (k == 15 || compos.fileFlags[k - 1] != '0') continue;
        char name[14];
        Posnsr(compos.number, k, name);
        int deleteStatus = 0;
        Openan(commal.unit11, deleteStatus, 11, std::string_view(name, 11), kOpenDelete,
               kFormFormatted, kAccessSequential, 0, 2, 0);
        // With it what was made of it: the viewer's PDF of a listing, the PNG of a picture.
        const std::string companions = std::string(name, 11) + ".*";
        Openan(commal.unit11, deleteStatus, static_cast<int>(companions.size()), companions,
               kOpenDelete, kFormFormatted, kAccessSequential, 0, 2, 0);
    }
    // 9. All listings (indexes 100 to 999), with their PDFs and PNGs.
    for (int d = 1; d <= 9; ++d) {
        for (const char* format : {"('dat',I4.4,'.',I1,'?"
                                   "?')",
                                   "('dat',I4.4,'.',I1,'?"
                                   "?.*')"}) {
            std::string pattern;
            rt::format_text(format, {compos.number, d}, pattern);
            int deleteStatus = 0;
            Openan(commal.unit11, deleteStatus, static_cast<int>(pattern.size()), pattern,
                   kOpenDelete, kFormFormatted, kAccessSequential, 0, 2, 0);
        }
    }

    // 10., 11., 12. Status values.
    if (comdru.param[26] == 1) compos.status[1] = 1;
    if (temporarySaveMark == 1) {
        compos.status[13] = static_cast<std::int16_t>(programFlags.inputStep);
        compos.status[14] = 1;
    } else {
        compos.status[13] = 0;
        compos.status[14] = 0;
    }
    compos.status[12] = 410;

    // 13. Owner fields: free again, changed now; a new position is the user's own. An existing
    // one keeps the creator and date made of its record.
    std::memset(kor_pos.owner, ' ', sizeof kor_pos.owner);
    kor_pos.owner[0] = '\0';
    std::string file1 = PathEntry(2) + rt::format_one("('dat',I4.4,'.001')", compos.number);
    file1 += '\0';
    std::string date;
    modify_date(file1, date);
    if (korvane::window::clockIsFixed()) {
        // A clock that the run fixed (an event script's "clock" line) dates the save, so that
        // the plan's dates come out the same on every run.
        const korvane::window::ClockTime t = korvane::window::clockNow();
        char text[32];
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.day % 100,
                      t.month % 100, t.year % 10000, t.hour % 100, t.minute % 100, t.second % 100);
        date = text;
    }
    std::memcpy(kor_pos.dateChanged, rt::fixed(date, 25).data(), 25);
    if (commal.actionState == 1) {
        std::memcpy(kor_pos.creator, user.data(), 50);
        std::memcpy(kor_pos.dateMade, kor_pos.dateChanged, 25);
    } else if (compos.number >= 1 &&
               static_cast<std::size_t>(compos.number) * kPlanRecordLength <= kor_pos.plan.size()) {
        const char* old =
            kor_pos.plan.data() + static_cast<std::size_t>(compos.number - 1) * kPlanRecordLength;
        if (IsDate(old + 195)) {
            std::memcpy(kor_pos.creator, old + 145, 50);
            std::memcpy(kor_pos.dateMade, old + 195, 25);
        }
    }

    // 14., 15. The record into the plan array.
    compos.reals[0] = 1.0f;
    Plwr(compos.number, commal.unitPlan, compos.fileFlags, compos.status, compos.reals,
         compos.text1, compos.text2, compos.text3, compos.name, compos.familyCode);

    // 16. The plan back into the project; the project manager is told.
    ReleasePlanFile(1);
    ReleasePlanFile(2);
    status = copyStatus;

    // An intermediate save is told: the position is kept, but its input counts as incomplete
    // (the batch list and the output do not take it) until it is saved whole.
    if (copyStatus == 0 && compos.status[14] == 1) {
        korvane::window::MessageBoxRequest request;
        request.title = "Zwischenspeichern";
        request.text = rt::oem("Die Position ist zwischengespeichert. Bis sie ganz gespeichert "
                               "ist, gilt ihre Eingabe als unvollständig.");
        request.icon = korvane::window::MessageBoxIcon::Information;
        korvane::window::programWindow().messageBox(request);
    }
}
