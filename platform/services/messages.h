// Messages and dialogs of the general-services library, shown through the program window's
// message boxes and dialogs (headless: written to the log and answered by the script).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/locks.h"
#include "platform/window/front_end.h"

// A file could not be opened: names the file and the I/O status. The caller then ends.
void Error_Message_Openan(std::string_view fileName, int ioStatus);
// A message of the program, with an OK button.
void Error_Message(std::string_view text);
void mesbox(std::string_view text);
// Another user holds the position.
void Message_LockPosition(int frame);
// LockPosition refused the position: says who holds it (another user; another program of the
// same user; a program that the lock does not name).
void Message_LockPositionRefused(int frame, services::LockRefusal holder);
// The position's lock file could not be written or read (a full disk, a drive that is not
// mapped): names the file (850) and the system's reason. The caller then ends.
void Message_LockPositionFailed(std::string_view file, int ioStatus, int error);
// The position holds only a temporary save.
void Message_Temporary_Speichern(int frame);

// Dialog 112, the temporary-save question: nonzero when the user wants the temporary save.
int TemporarySpeichernDlg();
// Dialog 0x67, the About box; parameter = the catalogue digits - 64.
int AboutKorvaneQuickWinDlg(int parameter);
// The batch input-listing dialog shown in place of the frame (catalogue digits, position
// name): nonzero when the user lists the position's input, 0 when it is left out.
int Create_Listen_der_Eingabe_Dialog(std::string_view catalogueDigits, int frame,
                                     std::string_view positionName);
// Centres the window on its screen: 1 the frame; the dialogs call it on opening (the front ends
// open every dialog centred on the frame).
void Center_Window(int window);

namespace services {

// The system's reason for a failed file operation, as the user reads it (850): the error number
// of the system (0: the I/O status alone says why, such as a drive that is not mapped).
std::string SystemReason(int error, int ioStatus);

// Tests: sees every message box request of this library before it is shown.
void SetMessageObserver(std::function<void(const korvane::window::MessageBoxRequest&)> observer);

}  // namespace services
