// The input wizard `Stbein`, its edit menu `Sbmsk0`, the new-position defaults `Sbcini` and the
// input program's intermediate save.
#include "rc/input/input_wizard.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "lib/maskui/status_line.h"
#include "lib/maskui/help_files.h"
#include "lib/maskui/intermediate_save.h"
#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "lib/maskui/mpull.h"
#include "lib/project/comfilgr.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/path_table.h"
#include "lib/projectui/position_save.h"
#include "rc/input/defaults_file.h"
#include "rc/input/wizard_steps.h"
#include "rc/section/sbcom.h"
#include "platform/services/messages.h"
#include "rc/section/work_file.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/units.h"

namespace {

constexpr int kMessageTooLarge = 122;
constexpr int kFinishChoice = 6;

void SetText(char* field, int n, const char* text) {
    std::memset(field, ' ', static_cast<std::size_t>(n));
    std::memcpy(field, text, std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(n)));
}

// Opens "ARB1" of the work folder for writing the position. A new position has no work file in
// the work folder yet, so the file is made when it is missing instead of ending the program
// with the input lost.
void OpenWorkFileForWriting(int& status) {
    Openan(commal.unitWork, status, 4, "ARB1", kOpenUnknown, kFormUnformatted, kAccessSequential, 0,
           comfilgr.folder[3], 0);
}

// Runs input step k (1 to 5) and returns its result.
int RunStep(int k) {
    int result = commal.exitCode;
    switch (k) {
        case 1:
            Sbmsk1(result);
            break;
        case 2:
            Sbmsk2(result);
            break;
        case 3:
            Sbmsk3(result);
            break;
        case 4:
            Sbmsk4(result, 2, 60, 4);
            break;
        default:
            Sbmsk5(result);
            break;
    }
    return result;
}

// Message 122: the input does not fit the work file.
void TellTooLarge() {
    const int kept = mpull.helpText;
    mpull.helpText = -kMessageTooLarge;
    Belmsk(1);
    Lmhelp(0);
    mpull.helpText = kept;
}

// The work file could not be written (no room, no permission): the file is named.
void TellNotWritten() {
    Error_Message(rt::oem("Die Eingabe kann nicht gespeichert werden: die Datei ") +
                  PathEntryFile(comfilgr.folder[3], "ARB1") +
                  rt::oem(" kann nicht geschrieben werden."));
}

enum class WorkFileWrite { Written, TooLarge, NotWritten };

// Packs the input into the work file. A work file that was not written whole must never be
// copied into the project.
WorkFileWrite WriteWorkFile() {
    if (PackedRecordWords() > kMaxPackedWords) return WorkFileWrite::TooLarge;
    int status = 0;
    OpenWorkFileForWriting(status);
    if (status != 0) return WorkFileWrite::NotWritten;
    Stbzap(commal.unitWork, status);
    const int packed = status;
    // The close writes what is still buffered: a file that fails there is not written either.
    const bool closed = rt::close_unit(commal.unitWork) == rt::kIoOk;
    if (packed == kWorkFileNotWritten || (packed == 0 && !closed)) return WorkFileWrite::NotWritten;
    return packed == 0 ? WorkFileWrite::Written : WorkFileWrite::TooLarge;
}

// The work file written, or the user told why it was not: too large, or not writable.
bool WriteWorkFileOrTell() {
    switch (WriteWorkFile()) {
        case WorkFileWrite::Written:
            return true;
        case WorkFileWrite::TooLarge:
            TellTooLarge();
            return false;
        case WorkFileWrite::NotWritten:
            TellNotWritten();
            return false;
    }
    return false;
}

// The size check and the writing of the work file; false when the record is too large or was
// not written whole (the user has been told which).
bool CheckAndWrite(int& status) {
    for (int i = 1; i <= std::clamp(sbcom.sectionCount, 0, kMaxSections); ++i)
        if (sbcom.section(i).openingsOn() == 0.0f) sbcom.section(i).openingCount() = 0.0f;
    status = 0;
    return WriteWorkFileOrTell();
}

}  // namespace

int PackedRecordWords() {
    return 16 * sbcom.entryCount + 137 * sbcom.sectionCount + 2 * sbcom.cutCount +
           14 * sbcom.rowCount + 59;
}

void Stbein(int& status) {
    // 1. Help texts and input messages from the "SB" pair.
    SetText(mpull.helpFile, 10, "SB");

    // 2. A new position starts from the defaults, an existing one from its work file.
    int choice = 1;
    int result = 0;
    const bool existing = commal.actionState == 3;
    if (commal.actionState == 1) {
        Sbcini();
    } else if (existing) {
        ReadWorkFileOrEnd();
        choice = 1;
    }

    for (;;) {
        // 3. Loop top: the edit menu of an existing position, else the materials step.
        int step = 1;
        bool toSizeCheck = false;
        if (existing) {
            Sbmsk0(result, choice, sbcom.maskFileNames[0], 1);
            if (result == 3) break;
            if (choice == kFinishChoice)
                toSizeCheck = true;
            else if (choice >= 1 && choice <= 5)
                step = choice;
        }

        // 4. to 6. The steps, forwards and backwards.
        bool cancelled = false;
        bool backToMenu = false;
        while (!toSizeCheck) {
            programFlags.inputStep = step;
            result = RunStep(step);
            if (result == 3) {
                cancelled = true;
                break;
            }
            if (result == 2 || result == 5) {
                step = std::max(1, step - 1);
            } else if (step < 5) {
                ++step;
            } else if (existing) {
                choice = kFinishChoice;
                backToMenu = true;
                break;
            } else {
                toSizeCheck = true;
            }
        }
        if (cancelled) break;
        if (backToMenu) continue;

        // 7. Size check and writing; a record that is too large leads back to the loop top.
        if (CheckAndWrite(status)) break;
    }

    // 8. The wizard's result.
    commal.exitCode = result;
}

void Sbmsk0(int& result, int& choice, const char* maskFile, int maskNumber) {
    // 1. The status line and the menu mask.
    Eas();
    commal.passState = 2;
    rdmsk(maskFile, maskNumber);
    for (;;) {
        // 2. The menu list; after a temporary save the steps behind the one reached are greyed.
        rdpull(1);
        if (compos.status[14] == 1) {
            const int from = std::max<int>(compos.status[13], choice) + 1;
            for (int i = from; i <= mpull.visible && i <= kPullItems; ++i) {
                mpull.unselectable[i - 1] = 1;
                mpull.codes[i - 1] = 0;
            }
        }
        // 3. The menu field.
        float value = static_cast<float>(choice);
        int code = 0;
        char format[] = "F1.0";
        Fne(mpull.row, mpull.col, 4, format, value, 'N', 0, " ", code, 2, 0, " ");
        // 4. The end code.
        if (code == 1 || code == 2 || code == 5) continue;
        if (code != 3 && code != 4) choice = static_cast<int>(std::lround(value));
        // 5. A click elsewhere goes back to the field.
        int driver = 0;
        Lmgpma(2, 1, driver);
        if (driver > 1) continue;
        Eas();
        result = code;
        return;
    }
}

void Sbcini() {
    // 1. The file names.
    SetText(sbcom.maskFileNames[0], 12, "SB.MSK");
    SetText(sbcom.maskFileNames[1], 12, "SBTXT.MSK");
    SetText(sbcom.maskFileNames[2], 12, "SBERR.MSK");
    // 2. The option word stored by the output options step.
    ReadDefaultOptionWord(sbcom.optionWord);
    // 3. Materials, cross-sections, cuts and reinforcement.
    sbcom.concreteGrade = 2;
    sbcom.userConcreteDefined = 0;
    sbcom.steelCode[0] = 2;
    sbcom.steelCode[1] = 3;
    sbcom.steelCode[2] = 3;
    sbcom.userSteelDefined[0] = sbcom.userSteelDefined[1] = sbcom.userSteelDefined[2] = 0;
    sbcom.lengthUnit = 1;
    sbcom.unitFactor = 0.01f;
    sbcom.sectionCount = 0;
    sbcom.section(1).sectionType() = 0.0f;
    sbcom.centroidReference = 1;
    sbcom.regularDesign = 0;
    sbcom.strainInputMode = 1;
    sbcom.crackInput = 1;
    sbcom.forceUnit = 1;
    // Forces in kN go in as shown: the factor that belongs to the unit, whatever the last
    // position left in memory.
    sbcom.forceFactor = 1.0f;
    sbcom.rowCount = 0;
    sbcom.row(1).R(11) = 1.0f;
    sbcom.safetyFactorSet = 1;
    sbcom.shearOption = 0;
    sbcom.shearStressChoice = 0;
    sbcom.cutCount = 0;
    sbcom.firstRow[0] = 1;
    sbcom.entryCount = 0;
    sbcom.checkInsideOnExit = 1;
    SetCellWord(sbcom.entry(1).B(16), 0);
    sbcom.torsionEdgeDistance = 3.0f;
}

namespace vrako1 {

void Ippa() {
    // 1. The save that follows is a temporary one.
    temporarySaveMark = 1;
    kor_mqw.saveInProgress = 1;
    // 2., 3. The work file from the data in memory. 4. The position, with the step reached and
    // the mark of a temporary save; only from a work file written whole, so that an input too
    // large for the work file never replaces the position's stored input.
    if (WriteWorkFileOrTell()) {
        int status = 0;
        Pabspr(status);
    }
    // 5. Later saves are ordinary ones.
    temporarySaveMark = 0;
    kor_mqw.saveInProgress = 0;
}

void RegisterIppa() { ::RegisterIppa(&vrako1::Ippa); }

}  // namespace vrako1
