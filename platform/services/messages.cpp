// Messages and dialogs. Every text here is the system's own (850); the window layer converts it
// where it reaches the screen.
#include "platform/services/messages.h"

#include <filesystem>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/resources/resources.h"
#include "platform/services/settings.h"
#include "platform/window/program_window.h"
#include "runtime/codepage.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/text_file.h"

namespace {

// Builds the German texts of the program's messages and small dialogs and hands them to the
// program window as requests. Message boxes go through Show, which first gives the finished
// request to the observer kept here and then puts it on screen. Dialogs call the window directly,
// so the observer does not see them. The observer is the one piece of state shared in this code;
// it is created empty on first use, and Show then skips it.
std::function<void(const korvane::window::MessageBoxRequest&)>& Observer() {
    static std::function<void(const korvane::window::MessageBoxRequest&)> observer;
    return observer;
}

int Show(std::string text, std::string title, korvane::window::MessageBoxIcon icon,
         korvane::window::MessageBoxButtons buttons = korvane::window::MessageBoxButtons::Ok) {
    korvane::window::MessageBoxRequest request;
    request.text = std::move(text);
    request.title = std::move(title);
    request.icon = icon;
    request.buttons = buttons;
    // The observer runs before the box opens, so it sees the text but not the user's answer. If it
    // throws, no box appears.
    if (Observer()) Observer()(request);
    return korvane::window::programWindow().messageBox(request);
}

}  // namespace

namespace services {

// Replaces the observer set before; an empty function switches observing off. An observer must not
// call this while it runs, because the assignment destroys the function being executed. Whatever
// it captures has to live until it is replaced.
void SetMessageObserver(std::function<void(const korvane::window::MessageBoxRequest&)> observer) {
    Observer() = std::move(observer);
}

}  // namespace services

void Error_Message_Openan(std::string_view fileName, int ioStatus) {
    std::string text = rt::oem("Die Datei\n");
    text += services::CallerText(fileName);
    text += rt::oem("\nkann nicht geöffnet werden (E/A-Status ") + std::to_string(ioStatus) + ").";
    Show(std::move(text), rt::oem("Fehler beim Öffnen"), korvane::window::MessageBoxIcon::Error);
}

void Error_Message(std::string_view text) {
    Show(std::string(services::CallerText(text)), "Fehler", korvane::window::MessageBoxIcon::Error);
}

void mesbox(std::string_view text) {
    Show(std::string(services::CallerText(text)), "Bemerkung",
         korvane::window::MessageBoxIcon::Information);
}

void Message_LockPosition(int /*frame*/) {
    Show(rt::oem("Die Position wird von einem anderen Benutzer bearbeitet."), "Position gesperrt",
         korvane::window::MessageBoxIcon::Warning);
}

// Without a default branch, a compiler can warn when a new LockRefusal value has no case here.
// Unknown leaves the switch for the last text, which names a program but claims nothing about its
// user.
void Message_LockPositionRefused(int frame, services::LockRefusal holder) {
    switch (holder) {
        case services::LockRefusal::OtherUser:
            Message_LockPosition(frame);
            return;
        case services::LockRefusal::SameUser:
            Show(rt::oem("Die Position wird von einem anderen Programm desselben Benutzers "
                         "bearbeitet."),
                 "Position gesperrt", korvane::window::MessageBoxIcon::Warning);
            return;
        case services::LockRefusal::Unknown:
            break;
    }
    Show(rt::oem("Die Position wird von einem anderen Programm bearbeitet."), "Position gesperrt",
         korvane::window::MessageBoxIcon::Warning);
}

// The system's error number wins over the I/O status, since it is the more exact cause. With error
// 0 the status decides: two statuses about the name have their own words, and any other is shown
// as its number.
std::string services::SystemReason(int error, int ioStatus) {
    if (error != 0) return rt::oem(rt::write_failure_reason(error));
    if (ioStatus == rt::kIoNoDrive) return "Laufwerk nicht zugeordnet";
    if (ioStatus == rt::kIoBadName) return rt::oem("Name nicht zulässig");
    return "E/A-Status " + std::to_string(ioStatus);
}

void Message_LockPositionFailed(std::string_view file, int ioStatus, int error) {
    std::string text = rt::oem("Die Sperrdatei der Position\n");
    text += services::CallerText(file);
    // SystemReason takes the error first and the status second, the reverse of this function's
    // parameters. Both are int, so the compiler would not notice a swap.
    text += rt::oem("\nkann nicht geschrieben werden: ") + services::SystemReason(error, ioStatus) +
            rt::oem(".\nDie Position wird nicht bearbeitet.");
    Show(std::move(text), "Fehler beim Sperren", korvane::window::MessageBoxIcon::Error);
}

void Message_Temporary_Speichern(int /*frame*/) {
    Show(rt::oem("Die Position ist nur temporär gespeichert: ihre Eingabe ist unvollständig."),
         "Bemerkung", korvane::window::MessageBoxIcon::Information);
}

int TemporarySpeichernDlg() {
    korvane::window::DialogRequest request;
    request.templateId = korvane::resources::kTemporarySaveDialog;
    const korvane::window::DialogResult result = korvane::window::programWindow().dialog(request);
    // The dialog ends with 0 for no (or cancelled) and with its yes button otherwise.
    const int r = result.result;
    // Any result other than 0, No and Cancel counts as yes, so the caller gets exactly 1 or 0 and
    // never the window layer's own codes.
    return r != 0 && r != korvane::window::answer::No && r != korvane::window::answer::Cancel ? 1
                                                                                              : 0;
}

int AboutKorvaneQuickWinDlg(int parameter) {
    korvane::window::DialogRequest request;
    request.templateId = korvane::resources::kAboutDialog;
    request.parameter = parameter;
    // Item 1001: the running program, its catalogue number (the parameter + 64) and the title
    // of its window (the program's title and version).
    std::error_code ec;
    // With the error code argument a failed read of the link gives an empty path instead of an
    // exception; the text then starts at "Programm K.".
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    // For parameter 3 and a program file named abc the line reads "abc, Programm K.67".
    std::string text = (program.empty() ? std::string() : program + ", ") + "Programm K." +
                       std::to_string(parameter + 64);
    const std::string title(rt::stripped(korvane::window::programWindow().childTitle()));
    // A blank window title adds no second line.
    if (!title.empty()) text += "\n" + title;
    request.values[1001] = text;
    return korvane::window::programWindow().dialog(request).result;
}

int Create_Listen_der_Eingabe_Dialog(std::string_view catalogueDigits, int /*frame*/,
                                     std::string_view positionName) {
    korvane::window::DialogRequest request;
    request.templateId = korvane::resources::kInputListingDialog;
    // The digits arrive as text and are used as they are, without the 64 added in the about
    // dialog: "12" gives "Programm K.12".
    request.values[1001] = "Programm K." + std::string(services::CallerText(catalogueDigits));
    request.values[1002] =
        "Position " + std::string(rt::stripped(services::CallerText(positionName)));
    const int r = korvane::window::programWindow().dialog(request).result;
    // Button 1 lists; Abbrechen, the close box and a cancelled dialog leave the input out.
    return r == 1 ? 1 : 0;
}

void Center_Window(int window) { korvane::window::programWindow().centerWindow(window); }
