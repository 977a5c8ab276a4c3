// The judgement of names and folders from files and users (see name_checks.h).
#include "lib/project/name_checks.h"

#include "lib/project/file_opener.h"
#include "lib/project/screen_reporter.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"

std::string PositionNameFault(std::string_view name) {
    const rt::NameCheck check = rt::name_fault(name);
    switch (check.fault) {
        case rt::NameFault::None:
            return {};
        case rt::NameFault::Blank:
            return rt::oem("Der Name besteht nur aus Leerzeichen.");
        case rt::NameFault::DotName:
            return rt::oem("\".\" und \"..\" bezeichnen Ordner und können keine Position benennen.");
        case rt::NameFault::Control:
            return rt::oem("Der Name enthält ein Steuerzeichen (Code ") +
                   std::to_string(static_cast<unsigned char>(check.character)) +
                   rt::oem("), das kein Dateiname enthalten darf.");
        case rt::NameFault::Forbidden:
            break;
    }
    std::string text = rt::oem("Der Name enthält das Zeichen \"") + check.character + "\"";
    if (check.character == '?')
        text += rt::oem(" (es steht auch für ein Zeichen außerhalb der Codepage 850)");
    return text + rt::oem(", das kein Dateiname enthalten darf: \\ / : * ? \" < > |.");
}

std::string PositionNameRefusal(std::string_view name) {
    const std::string why = PositionNameFault(name);
    if (why.empty()) return {};
    return rt::oem("Der Positionsname \"") + std::string(rt::trimmed(name)) +
           rt::oem("\" ist ungültig. ") + why;
}

std::string FolderFault(std::string_view folder) {
    switch (rt::drive_place(folder)) {
        case rt::DrivePlace::OnDrive:
            return {};
        case rt::DrivePlace::Empty:
            return rt::oem("Der Ordner ist leer.");
        case rt::DrivePlace::NoDrive:
            return rt::oem("Sein Laufwerk ist in der Laufwerkstabelle nicht eingerichtet.");
        case rt::DrivePlace::ClimbsOut:
            return rt::oem("Er verlässt mit \"..\" sein Laufwerk.");
        case rt::DrivePlace::HostPath:
            break;
    }
    return rt::oem("Er ist ein Ordner des Rechners, kein Ordner eines Laufwerks.");
}

void RefuseFromFile(std::string_view what, std::string_view value, std::string_view file,
                    std::string_view why) {
    std::string text(what);
    text += " \"";
    text += rt::trimmed(value);
    text += "\"";
    if (!rt::trimmed(file).empty()) {
        text += " in ";
        text += rt::trimmed(file);
    }
    text += rt::oem(" ist ungültig. ");
    text += why;
    text += rt::oem(" Es wird nichts geschrieben.");
    Error_Message(text);
    project::ReportEndScreen();
    rt::end_program(kOpenFailureExitCode);
}
