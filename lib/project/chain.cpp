// The chain to the next program (see chain.h). Commands are argument vectors: the position and
// project names in them are typed by users and never pass through a shell.
#include "lib/project/chain.h"

#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/file_opener.h"
#include "lib/project/name_checks.h"
#include "lib/project/path_table.h"
#include "platform/services/messages.h"
#include "platform/services/programs.h"
#include "platform/services/settings.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace {

std::function<void(int)>& ClockHook() {
    static std::function<void(int)> hook;
    return hook;
}

ChainServices DefaultServices() {
    ChainServices s;
    s.foreground = [] { SetForeground_KorvaneQXManager(); };
    s.viewerWindow = [](const std::string& file) { return Run_MDI_Window(file); };
    s.start = [](const std::vector<std::string>& argv, bool windows) {
        return StartNextProgram(argv, windows);
    };
    return s;
}

ChainServices& Services() {
    static ChainServices services = DefaultServices();
    return services;
}

void SetClockMode2() {
    if (ClockHook()) ClockHook()(2);
}

// Program name 2 of the program's record in the program-name table "pronamew".
std::string ProgramName2() {
    int status = 0;
    Openan(1, status, 8, "pronamew", kOpenOld, kFormUnformatted, kAccessDirect, 58, 4, 10);
    const std::string digits(allgpf.catalogue + 2, 3);
    std::string name2;
    int r = 0;
    bool number = digits.find_first_not_of("0123456789") == std::string::npos;
    if (number) r = std::stoi(digits) - 64;
    std::vector<std::uint8_t> record;
    if (number && r >= 1 && rt::read_direct(1, r, record) == rt::kIoOk && record.size() >= 24)
        name2.assign(reinterpret_cast<const char*>(record.data()) + 12, 12);
    CloseUnit(1, status);
    return std::string(rt::trimmed(name2));
}

std::string WithoutFinalBackslash(std::string folder) {
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

// The words of a command line of the suite's own making (a program name and its switches).
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : std::string(rt::trimmed(line)) + ' ') {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The message that tells why the program named could not be started (850).
std::string StartFailureText(const std::string& asked) {
    using Reason = services::StartFailure::Reason;
    const services::StartFailure failure = services::LastStartFailure();
    const std::string program = failure.program.empty() ? asked : failure.program;
    std::string text = rt::oem("Das Programm ") + program + rt::oem(" kann nicht gestartet werden");
    // The settings entry that names the program's work folder.
    const std::string entry = rt::oem(" (") + std::string(services::kSettingsFile) +
                              rt::oem(", Abschnitt [") +
                              std::string(services::kWorkFoldersSection) +
                              rt::oem("], Eintrag ") + program + ")";
    switch (failure.reason) {
        case Reason::WorkFolderOffTheDrive:
            return text + rt::oem(": sein Arbeitsordner \"") + failure.workFolder + "\"" + entry +
                   rt::oem(" ist ungültig. ") + FolderFault(failure.workFolder);
        case Reason::WorkFolderMissing:
            return text + rt::oem(": sein Arbeitsordner \"") + failure.workFolder + "\"" + entry +
                   rt::oem(" ist nicht vorhanden.");
        case Reason::NotInProgramFolder:
            return text + rt::oem(": es ist im Programmordner \"") +
                   rt::oem(failure.programFolder.string()) + rt::oem("\" nicht vorhanden.");
        case Reason::NotASuiteProgram:
            return text + rt::oem(": es ist kein Programm der Programmsammlung.");
        case Reason::EmptyCommand:
            return rt::oem("Das nächste Programm kann nicht gestartet werden: sein Name fehlt.");
        case Reason::SystemRefused:
            return text + ": " + services::SystemReason(failure.error, 0) + ".";
        case Reason::None:
        case Reason::EndSignal:
            break;
    }
    return text + ".";
}

// Starts the next program; one that cannot be started is told, and the program ends with the
// code (1 when the code given is 0): the locks it holds are released, nothing is handed on.
void StartOrTell(const std::vector<std::string>& argv, bool windows, int exitCode) {
    if (Services().start(argv, windows) == 0) return;
    const int code = exitCode != 0 ? exitCode : kOpenFailureExitCode;
    // A program that took an end signal ends with the signal's code, without a message.
    if (services::LastStartFailure().reason != services::StartFailure::Reason::EndSignal)
        Error_Message(StartFailureText(argv.empty() ? std::string() : argv.front()));
    rt::end_program(code);
}

}  // namespace

void SetChainClockHook(std::function<void(int mode)> hook) { ClockHook() = std::move(hook); }

void SetChainServices(ChainServices services) {
    ChainServices& s = Services();
    if (services.foreground) s.foreground = std::move(services.foreground);
    if (services.viewerWindow) s.viewerWindow = std::move(services.viewerWindow);
    if (services.start) s.start = std::move(services.start);
}

void ResetChainServices() { Services() = DefaultServices(); }

int StartNextProgram(const std::vector<std::string>& argv, bool windows) {
    if (argv.empty()) return 1;
    return windows ? Run_Next_Windows_Program(argv) : Run_Next_Program(argv);
}

namespace {

// RunNextAction's work; exitCode: the code the program ends with when the start fails (1 for 0).
void PerformNextAction(std::string_view text, int length, int exitCode) {
    // 1. The text in a command buffer (length characters, blank-padded).
    const std::string command =
        rt::fixed(text.substr(0, std::min<std::size_t>(text.size(), length < 0 ? 0 : length)),
                  length < 1 ? 1 : static_cast<std::size_t>(length));
    ChainServices& services = Services();

    // 2. The project manager to the front, and the end.
    if (command.compare(0, 4, "ENDE") == 0 || command.compare(0, 5, "START") == 0 ||
        command[0] == ' ') {
        services.foreground();
        rt::end_program(0);
    }

    // 3. The text viewer on the position's listing, or on the print list.
    if (command.compare(0, 4, "AUSG") == 0) {
        const bool normal = comdru.param[2] == 0;
        std::vector<std::string> argv = {"Nvedit32.exe"};
        if (normal) argv.push_back("/p");
        argv.push_back("/s");
        const std::string name2 = ProgramName2();
        // The position's name as the plan holds it (850); the start of the viewer converts the
        // arguments once, to what the viewer reads.
        const std::string position(rt::trimmed(std::string_view(compos.name, 16)));
        const bool printList = command.size() >= 6 && command.compare(4, 2, "QW") == 0;
        std::string folder, file;
        if (printList) {
            folder = "c:\\korvane\\";
            file = "druck.lst";
        } else {
            // The viewer finds the position's listing through the plan by its name: a name that
            // cannot serve as one (only blanks, "." or "..", which name folders, a control
            // character) is not handed to it.
            const std::string refusal =
                PositionNameRefusal(position, StoredPositionNameFault(position));
            if (!refusal.empty()) {
                Error_Message(refusal +
                              rt::oem(" Die Ausgabe wird nicht an den Textbetrachter übergeben."));
                rt::end_program(kOpenFailureExitCode);
            }
            int folderLength = 0;
            ReadCatalogProjectFolder(folder, folderLength);
            file = position;
        }
        const std::string fileText = printList ? file : folder + file;
        if (!normal && services.viewerWindow(fileText) != 0) return;
        if (compos.directStart == 1 && programFlags.listInput == 1) {
            argv.pop_back();  // no "/s" and no program name after a direct start on a listing
        } else {
            argv.push_back(name2);
        }
        argv.insert(argv.end(), {"/prj", WithoutFinalBackslash(folder), "/pos", file});
        StartOrTell(argv, true, exitCode);
        return;
    }

    // 4. The project manager, started for this program's family.
    if (command.compare(0, 4, "BIBV") == 0) {
        StartOrTell({"QXMAN.EXE", "/s", ProgramName2()}, true, exitCode);
        return;
    }

    // 5. Any other text is the next program's command line.
    StartOrTell(Words(command), false, exitCode);
}

}  // namespace

void RunNextAction(std::string_view text, int length) { PerformNextAction(text, length, 0); }

void Chai30(std::string_view text, int exitCode) {
    SetClockMode2();
    PerformNextAction(text, 30, exitCode);
    rt::end_program(exitCode);
}

void Chaiet(std::string_view text, int exitCode) {
    SetClockMode2();
    rt::close_unit(31);
    const std::string t = rt::fixed(text, 5);
    if (t == "ENDE ") rt::end_program(exitCode);
    const std::vector<std::string> argv = Words(t);
    if (!argv.empty()) StartOrTell(argv, false, exitCode);
}
