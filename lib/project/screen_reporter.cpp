// The screen reporter's defaults and the calls through it (see screen_reporter.h).
#include "lib/project/screen_reporter.h"

#include <cstdio>

namespace project {
namespace {

void NoEndScreen() {}

void FullStoreToErrorStream() { std::fputs("A C H T U N G  MAX. DATENANZAHL ERREICHT\n", stderr); }

// The sign of mask is dropped for the text, so -12 and 12 both print as "Meldung 12".
void FramedMessageToErrorStream(const char* file, int mask) {
    std::fprintf(stderr, "Meldung %d aus %s\n", mask < 0 ? -mask : mask, file);
}

void NoStatusText(int, int, int, const char*) {}

int NoFrameWindow() { return 0; }

// Every member is filled, because these entries are the fallback for null members and are called
// without a test.
constexpr ScreenReporter kDefaults{NoEndScreen, FullStoreToErrorStream, FramedMessageToErrorStream,
                                   NoStatusText, NoFrameWindow};

// Holds a callable function in each member from program start, so a report made before any
// installation still works.
ScreenReporter current = kDefaults;
ProgressReporter progress = nullptr;

}  // namespace

// A null member falls back to kDefaults, not to the function installed before: a second call that
// sets only statusText puts the other four back to their defaults.
void InstallScreenReporter(const ScreenReporter& reporter) {
    current.endScreen = reporter.endScreen ? reporter.endScreen : kDefaults.endScreen;
    current.fullStore = reporter.fullStore ? reporter.fullStore : kDefaults.fullStore;
    current.framedMessage =
        reporter.framedMessage ? reporter.framedMessage : kDefaults.framedMessage;
    current.statusText = reporter.statusText ? reporter.statusText : kDefaults.statusText;
    current.frameWindow = reporter.frameWindow ? reporter.frameWindow : kDefaults.frameWindow;
}

void ResetScreenReporter() {
    current = kDefaults;
    progress = nullptr;
}

// Unlike the screen members, null is stored as it is and switches the progress display off.
void InstallProgressReporter(ProgressReporter reporter) { progress = reporter; }

void ReportProgress(const std::string& line1, const std::string& line2) {
    if (progress) progress(line1, line2);
}

// The calls from here on need no null test, since both the installation and the reset leave every
// member of current set.
void ReportEndScreen() { current.endScreen(); }
void ReportFullStore() { current.fullStore(); }
void ReportFramedMessage(const char* file, int mask) { current.framedMessage(file, mask); }
void ReportStatusText(int row, int col, int width, const char* text) {
    current.statusText(row, col, width, text);
}
int ReportFrameWindow() { return current.frameWindow(); }

}  // namespace project
