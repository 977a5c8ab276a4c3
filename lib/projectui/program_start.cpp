// Inialr, the program start (see program_start.h), in the order of its steps.
#include "lib/projectui/program_start.h"

#include "lib/maskui/status_line.h"
#include "lib/maskui/inimsk.h"
#include "lib/maskui/window_procedures.h"
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/control_file.h"
#include "lib/project/file_opener.h"
#include "lib/project/handover_files.h"
#include "lib/project/plan_file.h"
#include "lib/projectui/project_dialogs.h"
#include "lib/projectui/transferred_loads.h"
#include "lib/maskui/field_editors.h"
#include "lib/project/settings.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/profile.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kOfficeIni = "korvanqx.ini";
constexpr const char* kOfficeSection = "Bueroname";

bool Blank(const char* text, std::size_t n) {
    return std::all_of(text, text + n, [](char c) { return c == ' ' || c == '\0'; });
}

void SetVersionCopies(const char* version) {
    std::memcpy(allgpf.version, version, 5);
    std::memcpy(comdru.versionCopy, version, 5);
    std::memcpy(comdru.versionCopy2, version, 5);
}

int32_t Word(int i) {
    int32_t v = 0;
    GetConfigValue(i, v);
    return v;
}

}  // namespace

std::string WindowTitle(const char* title, const char* version) {
    std::string text(rt::trimmed(std::string_view(title, 50)));
    text += "  V";
    text += rt::trimmed(std::string_view(version, 5));
    if (text.size() > 40) text.resize(40);
    return text;
}

std::string FooterLine(const std::string& text) {
    std::string value = text.substr(0, std::min<std::size_t>(text.size(), 79));
    value = std::string(rt::trimmed(value));
    const int start = std::max(1, (76 - static_cast<int>(value.size())) / 2 + 1);
    std::string line(80, ' ');
    line.replace(static_cast<std::size_t>(start - 1),
                 std::min<std::size_t>(value.size(), 80 - static_cast<std::size_t>(start - 1)),
                 value.substr(0, 80 - static_cast<std::size_t>(start - 1)));
    return line;
}

void Inialr(int print1, int listUnit, int print3, int print4, int print5, const char* catalogue,
            const char (*programNames)[12], char* title, int controlNameLength,
            const char* controlName, char* version, char* date, const char (*familyCatalogue)[5],
            int switchA, int switchB) {
    // 1. Plan form, direct start.
    ResetAllgpf();
    ResetCommal();
    ResetCompos();
    ResetComdru();
    const std::string cat(catalogue, 5);
    programFlags.planForm = cat == "K.946" || cat == "K.947" ? 1 : 0;
    compos.directStart = 0;

    // 2. Identity: catalogue number, title (twice), version (three copies), family.
    std::memcpy(allgpf.catalogue, catalogue, 5);
    std::memcpy(allgpf.title, title, 50);
    std::memcpy(comdru.titleCopy, title, 50);
    SetVersionCopies(version);
    for (int k = 0; k < 5; ++k) std::memcpy(allgpf.familyCatalogue[k], familyCatalogue[k], 5);
    commal.headerActionWord = 0;
    commal.familyIndex = 1;

    // 3. Units, plan pages, print state, folder indices, program parameters (ResetCommal and
    // ResetComdru gave their start values).
    const int printInts[5] = {print1, listUnit, print3, print4, print5};
    std::memcpy(comdru.printInt, printInts, sizeof printInts);
    const int unit = commal.unitControl;

    // 4. The path table.
    int status = 0;
    ReadPathTable(unit, status, controlNameLength, controlName);

    // 5. The version's letter.
    programFlags.followOn = 0;
    const std::string letter =
        rt::profile_get_string(kOfficeIni, kOfficeSection, "PrintVersionsBuchstabe", "NEIN");
    if (letter.compare(0, 4, "NEIN") == 0) {
        version[4] = ' ';
        SetVersionCopies(version);
    }

    // 6. The version table: the main program writes its version, a follow-on program reads it.
    const int record = CatalogueRecord(catalogue);
    if (switchA != 1 && !Blank(catalogue, 5) && record >= 1) {
        status = 0;
        Openan(unit, status, 5, "versv", kOpenOld, kFormUnformatted, kAccessDirect, 15, 1, 10);
        if (!Blank(version, 5)) {
            std::vector<std::uint8_t> r(15);
            std::memcpy(r.data(), version, 5);
            std::memcpy(r.data() + 5, date, 10);
            rt::write_direct(unit, record, r);
        } else {
            std::vector<std::uint8_t> r;
            if (rt::read_direct(unit, record, r) == rt::kIoOk && r.size() >= 15) {
                std::memcpy(version, r.data(), 5);
                std::memcpy(date, r.data() + 5, 10);
            }
            SetVersionCopies(version);
            programFlags.followOn = 1;
        }
        CloseUnit(unit, status);
    }

    if (switchA != 1) {
        // 7.1 The batch control file of the previous program.
        status = 0;
        Openan(unit, status, 7, "stapcom", kOpenOld, kFormFormatted, kAccessSequential, 0, 1, 10);
        BatchControl bc;
        ReadBatchControl(bc, unit);
        comdru.printInt[0] = bc.firstWord;
        std::copy(std::begin(bc.params), std::end(bc.params), comdru.param);
        commal.actionState = bc.actionState;
        commal.batchCounter1 = bc.batchCounter1;
        commal.batchCounter2 = bc.batchCounter2;
        compos.number = bc.positionNumber;
        std::copy(std::begin(bc.switches), std::end(bc.switches), comdru.switches);
        comdru.realWord = bc.realWord;
        comdru.table[0] = static_cast<int32_t>(std::lround(bc.printWord));
        std::memcpy(compos.name, bc.positionName, 16);
        std::memcpy(allgpf.previousProgram, bc.programName, 12);
        std::memcpy(compos.text1, bc.text1, 50);
        std::memcpy(compos.text2, bc.text2, 50);
        std::memcpy(comdru.footer[0], bc.footer1, 80);
        std::memcpy(comdru.footer[1], bc.footer2, 80);
        std::copy(std::begin(bc.single), std::end(bc.single), comdru.single + 2);
        programFlags.listInput = commal.actionState == 5 ? 1 : 0;
        programFlags.newInput = commal.actionState == 1 ? 1 : 0;

        // 7.2 The project's plan pages and last position.
        if (switchA != 2) {
            status = 0;
            Openan(unit, status, 7, "steuern", kOpenOld, kFormFormatted, kAccessSequential, 0, 2,
                   10);
            int line2 = 0, line3 = 0, line4 = 0;
            Lsteun(commal.planPages, line2, comdru.single[0], line3, line4, unit);
            CloseUnit(unit, status);
            int number = 0;
            ReadLastPosition(unit, status, number, compos.name, compos.text1, compos.text2,
                             compos.formCode);
            compos.number = 0;
            CloseUnit(unit, status);
        }

        // 7.3 The program names.
        for (int k = 0; k < 6; ++k) std::memcpy(allgpf.programNames[k], programNames[k], 12);
    }

    // 8. The title of the program-name table. It replaces the whole title: the rest of a
    // longer caller's title would otherwise trail after it.
    if (switchB > 0) {
        char fromTable[50];
        std::memset(fromTable, ' ', sizeof fromTable);
        Pronsl(commal.unitNames, status, catalogue, fromTable);
        if (status == 0 && !Blank(fromTable, 30)) {
            std::memcpy(title, fromTable, 50);
            std::memcpy(allgpf.title, title, 50);
            std::memcpy(comdru.titleCopy, title, 50);
        }
    }

    // 9. The window.
    const std::string windowTitle = WindowTitle(title, version);
    iniqwwin(windowTitle.c_str(), catalogue);
    SetProjectCommandHandler(ProjectCommand);
    // The load-transfer dialogs number new bindings from the table of bound loads and describe
    // a field's binding from it.
    SetFreeLoadNumbersProvider([](int& negative, int& positive) {
        FindFreeLoadNumbers(negative, positive);
    });
    SetLoadDescriptionProvider(DescribeBoundLoad);
    if (windowModule.screenClass == -1) {
        Endmsk();
        rt::end_program(0);
    }

    // 10., 11. Plan file, mask engine, settings.
    plannf();
    Inimsk(0, 0, 0, 0, 0);
    Lbconf(status, unit, 0);

    // 12. Settings into the print state and the program parameters.
    comdru.table[0] = Word(10);
    const int fromWord[][2] = {{1, 14},  {2, 13},  {6, 16},  {10, 15}, {11, 11}, {13, 59},
                               {14, 60}, {21, 67}, {23, 68}, {24, 73}, {25, 72}};
    for (const auto& pw : fromWord) comdru.param[pw[0] - 1] = Word(pw[1]);
    comdru.single[0] = Word(70);
    comdru.single[1] = Word(71);
    if (comdru.param[20] <= 1) comdru.param[20] = 7;
    if (comdru.param[20] >= comdru.param[22]) comdru.param[22] = 77;
    comdru.param[21] = 1;
    for (int k = 1; k <= 4; ++k) comdru.table[k] = comdru.param[15 + k - 1];

    // 13. The office footer lines, centred.
    // From one look at the file. A value read has no blanks around it, so " " (the default of
    // the second and third line) stands for a missing key; the first line's default is "".
    constexpr std::string_view keys[3] = {"Fuss1", "Fuss2", "Fuss3"};
    std::string footers[3];
    rt::profile_get_strings(kOfficeIni, kOfficeSection, keys, 3, " ", footers);
    if (footers[0] == " ") footers[0].clear();
    for (int k = 0; k < 3; ++k) {
        const std::string value = rt::cp1252_to_cp850(footers[k]);
        std::memcpy(comdru.footer[k], FooterLine(value).data(), 80);
    }

    // 14. The status line (the header mask's texts start blank with its state).
    Eas();

    // 15. Copy, paste and the help key start greyed in a main program; the load transfer is
    // greyed in every program until a field that may be bound to a load is edited.
    if (programFlags.followOn == 0) {
        EnableMenuEntry(0, 111);
        EnableMenuEntry(0, 109);
        EnableMenuEntry(0, 110);
    }
    EnableMenuEntry(0, 120);

    // 16. The print unit.
    comdru.printUnit = 0;
    comdru.printUnitNext = 0;
}

void ReloadProjectFiles() { ReloadPlanFile(); }
