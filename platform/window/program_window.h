// The program window: the one surface, the event queue, the menu, the titles, the timer, the
// clipboard and the calls that a front end answers (message boxes, dialogs, help), for the
// whole process. The program (worker thread) and the front end (window thread) meet here.
//
// run() starts it all: the front end's loop on the calling thread, the program's main
// routine on a worker thread, and returns the program's exit code when both are done.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/window/events.h"
#include "platform/window/front_end.h"
#include "platform/window/menu.h"
#include "platform/window/surface.h"

namespace korvane::window {

// Exit code of a program that the front end had to end by force (script ran out, close
// requests ignored).
inline constexpr int kHardEndExitCode = 124;

// The mouse as the front end saw it last (pixels of the surface).
struct MouseState {
    int x = 0, y = 0;
    bool leftDown = false, rightDown = false;
    bool rightPressedSinceQuery = false;
};

class ProgramWindow {
public:
    // The process's program window.
    static ProgramWindow& instance();

    Surface& surface() { return surface_; }
    EventQueue& events() { return events_; }

    // --- Frame ------------------------------------------------------------------------------
    void setFrameTitle(const std::string& oem);  // OEM 850
    std::string frameTitle() const;
    void setChildTitle(const std::string& oem);
    std::string childTitle() const;
    // Shown or hidden frame (hidden in the batch input-listing mode).
    void setFrameVisible(bool visible);
    bool frameVisible() const;

    // --- Menu ------------------------------------------------------------------------------
    void setMenu(Menu menu);
    Menu menu() const;                                   // a copy, for the front end to show
    bool setMenuItemEnabled(int command, bool enabled);  // false: no such item
    bool isMenuItemGreyed(int command) const;
    bool isMenuItemEnabled(int command) const;
    std::uint64_t menuGeneration() const;  // counts changes of menu and titles

    // --- Timer -----------------------------------------------------------------------------
    // The front end delivers a timer tick every `milliseconds` while started (the headless
    // front end only when its script says "tick").
    void startTimer(int milliseconds);
    void stopTimer();
    int timerInterval() const;  // 0 when stopped

    // --- Clipboard (one line of text, OEM 850) ---------------------------------------------
    void setClipboardText(const std::string& oem);
    std::string clipboardText() const;

    // --- Mouse -----------------------------------------------------------------------------
    // The front end records every mouse event here before it queues it.
    void recordMouse(const MouseEvent& event);
    // The state; reading it clears rightPressedSinceQuery.
    MouseState queryMouse();

    // --- Calls the front end answers (from the worker thread; block until answered) --------
    int messageBox(const MessageBoxRequest& request);
    DialogResult dialog(const DialogRequest& request);
    void showHelp(const std::string& file);
    // The front end's notice window (see FrontEnd::showNotice).
    void showNotice(const std::string& title, const std::string& text);
    // The height of the front end's display in pixels (0 without a front end or when unknown).
    int screenHeight();
    // The front end centres window `window` (kFrameWindow) on its screen.
    void centerWindow(int window);
    // Runs `call` on the window thread and waits for it; runs it at once when called there,
    // or when no front end runs.
    void callOnWindowThread(const std::function<void()>& call);

    // --- For front ends --------------------------------------------------------------------
    // Runs the calls waiting for the window thread; true when it ran any.
    bool runPendingCalls();
    bool hasPendingCalls() const;
    FrontEnd* frontEnd() const { return frontEnd_; }
    bool programEnded() const;
    // True while run() has a front end running (a program with its window, shown or headless);
    // false for a command or a test that calls library routines without one.
    bool frontEndRunning() const;
    int exitCode() const;

    // Closes the window at the program's end: the front end's loop ends once the program
    // ended. Called by the program end of the run time.
    void closeWindow();
    bool windowClosed() const;

    // --- Running ---------------------------------------------------------------------------
    // Runs `programMain` on a worker thread with `frontEnd` (chooseFrontEnd() when null) on
    // the calling thread, and returns the program's exit code (kHardEndExitCode when it had
    // to be ended by force). The window's state is reset first.
    int run(const std::function<int()>& programMain, std::unique_ptr<FrontEnd> frontEnd = nullptr);

    // Puts everything back to the state of a fresh process (tests).
    void reset();

private:
    ProgramWindow();
    // A change the front end shows (titles, menu, timer): its own wake, which a shown window
    // needs to redraw and a headless front end does not.
    void notifyFrontEnd();
    // Something the front end's loop must act on (a call waiting for the window thread, the
    // window closed, the program ended): the loop that waits for the program is woken too.
    void wakeFrontEnd();

    Surface surface_;
    EventQueue events_;

    mutable std::mutex mutex_;
    std::string frameTitle_, childTitle_;
    bool frameVisible_ = true;
    Menu menu_;
    std::uint64_t menuGeneration_ = 0;
    int timerInterval_ = 0;
    std::string clipboard_;
    MouseState mouse_;
    bool programEnded_ = false;
    bool windowClosed_ = false;
    int exitCode_ = 0;

    struct PendingCall {
        std::function<void()> call;
        bool done = false;
    };
    std::deque<PendingCall*> pending_;
    std::condition_variable callDone_;
    FrontEnd* frontEnd_ = nullptr;
    std::thread::id windowThread_;
};

// Shorthand for ProgramWindow::instance().
inline ProgramWindow& programWindow() { return ProgramWindow::instance(); }

// Runs `programMain` in the program window (see ProgramWindow::run).
inline int run(const std::function<int()>& programMain) { return programWindow().run(programMain); }

}  // namespace korvane::window
