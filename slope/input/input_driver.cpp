// Tirve and tirv1w: the input of one slope position through the menu "DIREKTANSPRUNG DER
// EINGABEZIELE", which opens the masks in the order of a new input as their prerequisites are
// entered, and the writing of ARB1 at its end.
#include "slope/input/input_driver.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "lib/maskui/status_line.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/screen_grid.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/tirvcm.h"
#include "slope/input/whole_input_check.h"
#include "slope/input/work_file.h"
#include "slope/ui/gracom.h"
#include "slope/ui/message_windows.h"
#include "slope/ui/text_pool.h"
#include "slope/ui/txtbrk.h"

namespace slope_input {

namespace {

constexpr int kItems = 12;
constexpr int kEndItem = 13;
constexpr int kFirstMenuText = 13;
constexpr int kLastMenuText = 24;
// The message of a work file that cannot be taken.
constexpr int kWorkFileRefused = 473;

class CheckWindows : public CheckHost {
public:
    void Winclr(int window, int row) override { ::Winclr(window, row); }
    void Winerr(int first, int last) override { ::Winerr(first, last); }
    void Winern(int first, int last, int number) override { ::Winern(first, last, number); }
    int RunMask(CheckMask mask) override {
        const int code = RunCheckedMask(static_cast<int>(mask) + 1);
        return code;
    }
};

CheckWindows checkWindows;
MessageWindowHost pictureWindows;

int RunItem(int item) {
    switch (item) {
        case 1:
            return Schich();
        case 2:
            return Kennwt();
        case 3:
            return Energi();
        case 4:
            return Ueberd();
        case 5:
            return Lasten();
        case 6:
            return Verker();
        case 7:
            return Ankerl();
        case 8:
            return Zuschn();
        case 9:
            return Erdbeb();
        case 10:
            return Kreise();
        case 11:
            return Berart();
        case 12:
            return Tirv31(0);
        default:
            return 0;
    }
}

// The menu title in its raised frame.
void MenuTitle() {
    const char title[] = "DIREKTANSPRUNG DER EINGABEZIELE";
    const int row = 3;
    Lmphel(row, 25, 1, 33, 0);
    Lmprin(17, 18, 26, row, 31, title, 3);
    Lmphel(row, 25, 1, 33, 1);
}

}  // namespace

int RunCheckedMask(int item) {
    const int checkAnswer = txtbrk.checkAnswer;
    txtbrk.checkAnswer = 0;
    const int code = RunItem(item);
    txtbrk.checkAnswer = checkAnswer;
    return code;
}

void OpenWorkFile(int openStatus, int& status) {
    Openan(commal.unitWork, status, 4, "ARB1", openStatus, kFormUnformatted, kAccessSequential, 0,
           comfilgr.folder[3], 0);
}

bool ReadWorkFile() {
    int status = 0;
    OpenWorkFile(kOpenOld, status);
    if (status != 0) {
        // No work file yet: the empty model.
        Tirini();
        return false;
    }
    auto kept = std::make_unique<Tirvcm>(tirvcm);
    int keptFlags[kMaskFlags + 1];
    std::memcpy(keptFlags, MaskPending, sizeof keptFlags);
    const int result = Datinp(commal.unitWork);
    CloseUnit(commal.unitWork, status);
    if (result == kArb1Read) return true;
    tirvcm = *kept;
    std::memcpy(MaskPending, keptFlags, sizeof keptFlags);
    const int answer = txtbrk.checkAnswer;
    txtbrk.checkAnswer = 0;
    Winerr(kWorkFileRefused, kWorkFileRefused + 1);
    txtbrk.checkAnswer = answer;
    return false;
}

void InstallHosts() {
    SetCheckHost(&checkWindows);
    SetPictureHost(&pictureWindows);
}

}  // namespace slope_input

void Tirve(int mode, int& status) {
    using namespace slope_input;
    InstallHosts();
    // The program's own help files again: the header mask's fields named the library's.
    std::memset(mpull.helpFile, ' ', sizeof mpull.helpFile);
    std::memcpy(mpull.helpFile, "tirv", 4);
    // 1. Pictures beside the masks.
    gracom.maskState = 0;
    int code = 0;
    if (mode == 0 || mode == 1) {
        // 2., 3. A new input, or the model in memory.
        code = tirv1w(mode + 1);
        commal.exitCode = code;
        if (code == 3 || code == 5) return;
    } else if (mode == 2) {
        // 4. The stored model.
        ReadWorkFile();
        code = tirv1w(3);
        commal.exitCode = code;
        if (code == 3) return;
    }
    // 5. ARB1 after the whole-input check; the check's answer word is free again after it.
    OpenWorkFile(kOpenUnknown, status);
    status = 0;
    Datout(commal.unitWork, 0);
    txtbrk.checkAnswer = 0;
    CloseUnit(commal.unitWork, status);
    commal.exitCode = code;
}

int tirv1w(int mode) {
    using namespace slope_input;
    // 1. A new input starts from the empty model with every mask on its first visit.
    int code = 0;
    if (mode == 1) {
        for (int k = 1; k <= kMaskFlags; ++k) MaskPending[k] = 1;
        Tirini();
    }
    for (int i = 1; i <= kItems; ++i) msgwin.entryMarks[i] = mode == 1 && i > 1 ? 1 : 0;
    int current = 1;
    const int help = mode == 1 ? 3 : mode == 2 ? 4 : 98;

    for (;;) {
        // 2. The menu.
        if (code == 3) {
            mskcom.endCode = 3;
            return 3;
        }
        if (current > kEndItem) current = 1;
        Eas();
        MenuTitle();
        // After an intermediate save the items behind the mask that was open are locked, the
        // end of the input included, until the menu has passed them again.
        const bool savedForNow = compos.status[14] == 1;
        const int upto = std::max<int>(compos.status[13], current);
        int locks[kItems + 1];
        std::memcpy(locks, msgwin.entryMarks, sizeof locks);
        if (savedForNow)
            for (int item = upto + 1; item <= kItems; ++item) msgwin.entryMarks[item] = 1;
        Mentxt(-kFirstMenuText, kLastMenuText, 0);
        std::memcpy(msgwin.entryMarks, locks, sizeof locks);
        if (savedForNow && upto < kEndItem) mpull.unselectable[kEndItem - 1] = 1;
        int longest = 0;
        for (int n = kFirstMenuText; n <= kLastMenuText - 1; ++n) {
            char text[96];
            int length = 0;
            FetchText(n, text, length);
            longest = std::max(longest, length);
        }
        const int row = (24 - 12) / 2, column = (80 - longest) / 2;
        mpull.row = row;
        mpull.col = column;
        mpull.helpText = help;
        float value = static_cast<float>(current);
        char format[5] = "F2.0";
        Fne(row, column - 4, 4, format, value, 'N', 0, " ", code, 2, 0, " ");
        if (code == 1 || code == 2 || code == 4 || code == 5) {
            code = 0;
            continue;
        }
        if (code == 3) continue;
        const int item = static_cast<int>(value);
        if (item >= 1 && item <= kItems) {
            if (msgwin.entryMarks[item] != 0) continue;
            if (savedForNow && item > upto) continue;
            // The mask being edited, for an intermediate save.
            programFlags.inputStep = item;
            code = RunItem(item);
            if (code != 3) code = 0;
            current = item + 1;
            if (mode == 1) {
                if (item == 1) msgwin.entryMarks[2] = 0;
                if (item == 2)
                    for (int i = 3; i <= 10; ++i) msgwin.entryMarks[i] = 0;
                if (item == 10) msgwin.entryMarks[11] = 0;
                if (item == 11) msgwin.entryMarks[12] = 0;
            }
            continue;
        }
        // Only "Ende der Eingabe" ends the input: a number that names no item shows the menu
        // again rather than writing the input away.
        if (item != kEndItem) continue;
        if (savedForNow && upto < kEndItem) continue;
        break;
    }
    // 3. The end of the input; the table-input state reset.
    txtbrk.presetlo = 1;
    txtbrk.presethi = -1;
    GiveBackRows();
    mskcom.endCode = 0;
    return 0;
}
