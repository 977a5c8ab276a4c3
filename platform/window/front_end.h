// The seam between the program window and the front ends. A front end runs the window
// thread's loop, shows the surface and the menu, feeds the event queue and answers message
// boxes and dialogs. The headless front end is built in; others (the interactive window)
// register themselves with a factory and are chosen at start (see chooseFrontEnd).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/surface.h"

namespace korvane::window {

class ProgramWindow;

// Buttons of a message box; the answer is the number of the button pressed.
enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageBoxIcon { None, Information, Question, Warning, Error };
namespace answer {
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

struct MessageBoxRequest {
    std::string text;   // OEM 850; lines separated by "\n"
    std::string title;  // OEM 850
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::None;
    int defaultButton = 0;  // index of the default button among `buttons` (0 = first)
};

// The buttons' answers in order, and the default answer of a request.
std::vector<int> messageBoxAnswers(MessageBoxButtons buttons);
int defaultAnswer(const MessageBoxRequest& request);

// A dialog of the resource templates, shown with the item values the caller gives.
struct DialogRequest {
    int templateId = 0;                             // e.g. 0x67, 112, 113, 114, 0x7a
    std::string title;                              // OEM 850; empty: the template's title
    std::map<int, std::string> values;              // item number -> text or value (OEM 850)
    std::map<int, std::vector<std::string>> lists;  // item number -> entries of a list or combo box
    std::map<int, std::string> labels;  // a dialog without a template: item number -> its label
    int parameter = 0;                  // the dialog procedure's parameter
    // A dialog that paints its own face (the help): the face as its procedure painted it, its
    // place over the program window (surface pixels) and the height of its painted content,
    // above the room of its buttons. A front end with dialog windows of its own shows that
    // content in the dialog, beside its own buttons; for one without, the program window shows
    // the whole face on the surface while the dialog waits and puts back what was under it.
    Image face;
    int faceX = 0, faceY = 0, faceContentHeight = 0;
};

struct DialogResult {
    int result = 0;  // the number the dialog ends with (button id, or 0 cancelled)
    std::map<int, std::string>
        values;  // the item values at the end (list/combo: the chosen index or text)
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual const char* name() const = 0;

    // Runs the window thread's loop until window.programEnded() and returns. Called on the
    // thread that called run(); the program runs meanwhile on its worker thread.
    virtual void run(ProgramWindow& window) = 0;

    // Called on the window thread (from run's loop, through ProgramWindow::runPendingCalls).
    virtual int messageBox(const MessageBoxRequest& request) = 0;
    virtual DialogResult dialog(const DialogRequest& request) = 0;
    // True when message boxes and dialogs are windows of their own (not drawn on the surface).
    virtual bool hasDialogWindows() const { return false; }
    // A help file to be shown: its host path; the text is in code page 850.
    virtual void showHelp(const std::string& file) = 0;

    // Called from any thread when something the front end shows changed or a call waits to be
    // run on the window thread; the front end wakes its loop. Must not block.
    virtual void wake() {}

    // A window of its own that tells what the program does while its frame stays hidden (the
    // batch input listing): title and text in 850; an empty text closes it. It does not wait.
    virtual void showNotice(const std::string& title, const std::string& text) {
        (void)title;
        (void)text;
    }

    // The height in pixels of the display the window is shown on; 0 when unknown.
    virtual int screenHeight() { return 0; }

    // Centres window `window` (1 the frame) on the screen it is shown on (see centredOrigin).
    virtual void centerWindow(int window) { (void)window; }
};

// The window numbers the program's services pass (the frame and its child window).
inline constexpr int kFrameWindow = 1, kChildWindow = 2;

// Where a window of `size` pixels starts on a screen of `screen` pixels (one axis) to stand in
// its middle; 0 when it is larger than the screen, so that its title bar stays reachable.
constexpr int centredOrigin(int screen, int size) {
    return size >= screen ? 0 : (screen - size) / 2;
}

// Factories by name ("headless", "gtk", ...). A front end linked into the program registers
// itself from a static initialiser: static const bool reg = registerFrontEnd("gtk", [] {...});
using FrontEndFactory = std::function<std::unique_ptr<FrontEnd>()>;
bool registerFrontEnd(const std::string& name, FrontEndFactory factory);
std::unique_ptr<FrontEnd> createFrontEnd(const std::string& name);  // nullptr when not registered

// The front end for this run: "headless" when KORVANE_FRONTEND=headless, or when there is no
// DISPLAY/WAYLAND_DISPLAY, or when no other front end is registered (with a display, the window
// module is loaded first when no front end is linked in); else KORVANE_FRONTEND's
// name when registered, else the first registered interactive one ("gtk").
std::unique_ptr<FrontEnd> chooseFrontEnd();

}  // namespace korvane::window
