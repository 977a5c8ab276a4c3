// The screen reporter: the few places where the project services must show something on the
// mask screen (the full-store message, a framed message of a mask file, a text in the status
// line) or close the mask screen before a program ends. The project services have no screen of
// their own; the mask library installs the reporter when it sets the screen up (`Inimsk`).
// Until then, and in commands without a program window, messages go to the error stream and
// the screen calls do nothing.
#pragma once

#include <string>

namespace project {

struct ScreenReporter {
    void (*endScreen)();                                // close the mask screen (`Endmsk`)
    void (*fullStore)();                                // the record store's full-store message
    void (*framedMessage)(const char* file, int mask);  // a framed message of a mask file
    void (*statusText)(int row, int col, int width, const char* text);  // text in the status line
    int (*frameWindow)();  // the frame window that owns message boxes (0 before the set-up)
};

// The two text lines of the batch progress window (25 characters each, code page 850), shown
// by the window that the batch run opens (lib/projectui); without it nothing is shown.
using ProgressReporter = void (*)(const std::string& line1, const std::string& line2);
void InstallProgressReporter(ProgressReporter reporter);
void ReportProgress(const std::string& line1, const std::string& line2);

// Installs the mask library's reporter; a null member keeps the default of that member.
void InstallScreenReporter(const ScreenReporter& reporter);
// Puts the defaults back (tests).
void ResetScreenReporter();

void ReportEndScreen();
void ReportFullStore();
void ReportFramedMessage(const char* file, int mask);
void ReportStatusText(int row, int col, int width, const char* text);
int ReportFrameWindow();

}  // namespace project
