// The judgement of names and folders from files and users (see name_checks.h).
#include "lib/project/name_checks.h"

#include "lib/project/file_opener.h"
#include "lib/project/screen_reporter.h"
#include "platform/services/messages.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"

namespace {

// The name without its trailing blanks and zero characters.
std::string_view Stripped(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
    // Still a view into the caller's text, so it lives no longer than that text. A name of only
    // blanks and zeros ends up empty, which is why the loop tests empty() before back().
    return name;
}

// "Der Name enthält ein Steuerzeichen (Code n)" and the end of the sentence (850).
std::string ControlFault(char c, std::string_view end) {
    // The character is given by its number, as it could not be shown in the message: a tab gives
    // "Code 9". The cast keeps a byte above 127 from being printed as a negative number.
    return rt::oem("Der Name enthält ein Steuerzeichen (Code ") +
           std::to_string(static_cast<unsigned char>(c)) + rt::oem(end);
}

}  // namespace

std::string StoredPositionNameFault(std::string_view name) {
    // A position's name is a label: no character is forbidden in it.
    const rt::NameCheck check = rt::name_fault(name, "");
    switch (check.fault) {
        case rt::NameFault::Blank:
            return rt::oem("Der Name besteht nur aus Leerzeichen.");
        case rt::NameFault::Control:
            return ControlFault(check.character, ").");
        case rt::NameFault::DotName:
            return rt::oem(
                "\".\" und \"..\" bezeichnen Ordner und können keine Position benennen.");
        // With the empty set passed above, Forbidden is no reason to refuse a label, so it ends
        // like None in the empty text that means "accepted".
        case rt::NameFault::None:
        case rt::NameFault::Forbidden:
            break;
    }
    return {};
}

std::string TypedPositionNameFault(std::string_view name, bool newName) {
    std::string why = StoredPositionNameFault(name);
    // The stored-name rules come first and their reason wins. For an existing position the check
    // ends here, so "AB*" passes and can serve as a pattern; with newName it goes on to the loop
    // and is refused.
    if (!why.empty() || !newName) return why;
    // Only the first pattern character is reported: "A?B*" names the "?".
    for (const char c : Stripped(name)) {
        if (c != '*' && c != '?') continue;
        why = rt::oem("Der Name enthält das Zeichen \"") + c + "\"";
        if (c == '?')
            why += rt::oem(" (es steht auch für ein Zeichen außerhalb der Codepage 850)");
        return why + rt::oem(", das bei der Wahl einer bestehenden Position als Muster gilt und "
                             "die Liste öffnet (* beliebige Zeichen, ? ein Zeichen).");
    }
    return {};
}

std::string PositionNameRefusal(std::string_view name, std::string_view why) {
    // An empty reason gives an empty message, so the result of a fault function can be passed in
    // directly.
    if (why.empty()) return {};
    return rt::oem("Der Positionsname \"") + std::string(rt::trimmed(name)) +
           rt::oem("\" ist ungültig. ") + std::string(why);
}

std::string FileNameFault(std::string_view name) {
    // Unlike the check of a stored position name, this call passes no empty set, so the characters
    // barred from file names count as well.
    const rt::NameCheck check = rt::name_fault(name);
    switch (check.fault) {
        case rt::NameFault::None:
            return {};
        case rt::NameFault::Blank:
            return rt::oem("Der Name besteht nur aus Leerzeichen.");
        case rt::NameFault::DotName:
            return rt::oem("\".\" und \"..\" bezeichnen Ordner und können nichts benennen.");
        case rt::NameFault::Control:
            return ControlFault(check.character, "), das kein Dateiname enthalten darf.");
        case rt::NameFault::Forbidden:
            break;
    }
    return rt::oem("Der Name enthält das Zeichen \"") + check.character +
           rt::oem("\", das kein Dateiname enthalten darf: \\ / : * ? \" < > |.");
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
    // HostPath ends here, and so would a value without a case of its own: what is not recognised
    // is refused, not accepted.
    return rt::oem("Er ist ein Ordner des Rechners, kein Ordner eines Laufwerks.");
}

void RefuseFromFile(std::string_view what, std::string_view value, std::string_view file,
                    std::string_view why) {
    std::string text(what);
    text += " \"";
    text += rt::trimmed(value);
    text += "\"";
    // A blank file name drops the " in ..." part; ReadCatalogProjectFolder passes "" when the
    // folder comes from the path table and not from the catalogue.
    if (!rt::trimmed(file).empty()) {
        text += " in ";
        text += rt::trimmed(file);
    }
    text += rt::oem(" ist ungültig. ");
    text += why;
    text += rt::oem(" Es wird nichts geschrieben.");
    // The message and the closing of the screen must come before end_program, which does not
    // return. Callers rely on that and go on without testing for a refusal.
    Error_Message(text);
    project::ReportEndScreen();
    rt::end_program(kOpenFailureExitCode);
}
