// The program window of the process and the program runner: the front end's loop on the
// calling (window) thread, the program on a worker thread, meeting in the event queue, the
// surface and the calls that wait for the window thread.
#include "platform/window/program_window.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/window/headless.h"
#include "runtime/program_end.h"

namespace korvane::window {

namespace {

// The signals that end a program from outside (the system shutting down, the terminal closed,
// an interrupt). Their handler notes the signal for the run time, which from then on stops the
// program's thread at its next write, rename, open, wait or program start (rt::obey_end_request),
// so that its main routine unwinds to its end and the end hooks run there (locks released, new
// files removed), and writes the signal's number into a pipe for the watcher thread, which ends
// every wait at once.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
// How long the watcher lets the program come to its next write or wait before it stops the
// program's thread where it is (a long calculation) and runs the end hooks itself.
constexpr auto kSignalEndGrace = std::chrono::seconds(2);
// How long the end hooks may take once the watcher runs them; then the process ends without
// them (a hook that waits for what the stopped thread holds).
constexpr auto kHooksGrace = std::chrono::seconds(5);

int signalPipe[2] = {-1, -1};  // made once a process, never closed (a late signal finds it)

// The signal that stops the program's thread where it stands: its handler never returns, so the
// thread does nothing more (it puts no file in place) while the end hooks run on another thread.
int StopSignal() { return SIGRTMIN + 3; }
std::atomic<bool> programThreadStopped{false};

void OnEndSignal(int signal) {
    const int saved = errno;
    rt::request_end(signal);
    const unsigned char number = static_cast<unsigned char>(signal);
    if (::write(signalPipe[1], &number, 1) < 0) {
        // Nothing can be done in a signal handler; the watcher does not hear of it, but the
        // program stops at its next write all the same.
    }
    errno = saved;
}

void OnStopSignal(int) {
    programThreadStopped.store(true);
    for (;;) ::pause();
}

// While a program runs: the handlers in place and the watcher running. `end` ends every wait
// of the program and returns once the program has ended, or false when it did not end within
// the grace time.
class EndSignals {
public:
    explicit EndSignals(std::function<bool(int)> end, std::function<bool()> ended)
        : end_(std::move(end)), ended_(std::move(ended)) {
        if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC) != 0) return;
        struct sigaction stop {};
        stop.sa_handler = OnStopSignal;
        sigemptyset(&stop.sa_mask);
        stopInstalled_ = ::sigaction(StopSignal(), &stop, &oldStop_) == 0;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t k = 0; k < std::size(kEndSignals); ++k) {
            struct sigaction old {};
            if (::sigaction(kEndSignals[k], nullptr, &old) != 0) continue;
            if (old.sa_handler == SIG_IGN) continue;  // a signal the program was told to ignore
            if (::sigaction(kEndSignals[k], &action, &old_[k]) == 0) installed_[k] = true;
        }
        watcher_ = std::thread([this] { watch(); });
    }
    ~EndSignals() {
        for (std::size_t k = 0; k < std::size(kEndSignals); ++k)
            if (installed_[k]) ::sigaction(kEndSignals[k], &old_[k], nullptr);
        if (watcher_.joinable()) {
            const unsigned char stop = 0;
            if (::write(signalPipe[1], &stop, 1) == 1) watcher_.join();
            else watcher_.detach();
        }
        if (stopInstalled_) ::sigaction(StopSignal(), &oldStop_, nullptr);
    }
    // The program's thread, which the watcher stops when it does not come to its end.
    void setProgramThread(pthread_t thread) {
        std::lock_guard lock(mutex_);
        program_ = thread;
        hasProgram_ = true;
    }
    // Before the program's thread is joined: from then on it is not stopped.
    void forgetProgramThread() {
        std::lock_guard lock(mutex_);
        hasProgram_ = false;
    }

private:
    void watch() {
        for (;;) {
            unsigned char number = 0;
            const ssize_t n = ::read(signalPipe[0], &number, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || number == 0) return;
            const int code = 128 + number;
            std::fprintf(stderr, "program ended by signal %d\n", number);
            if (end_(code)) continue;
            stopProgramAndEnd(code);
        }
    }

    // The program does not come to a write or a wait (a long calculation): its thread is stopped
    // where it stands, and only then do its end hooks run, here; the process ends with the code.
    // Returns when the program has ended meanwhile.
    void stopProgramAndEnd(int code) {
        // A program already on its way out (its end hooks run) is let finish.
        const auto endUntil = std::chrono::steady_clock::now() + kHooksGrace;
        while (rt::end_under_way() && !ended_() && std::chrono::steady_clock::now() < endUntil)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (ended_()) return;
        if (rt::end_under_way()) std::_Exit(code);  // its end hooks do not come to their end
        bool stopped = false;
        {
            std::lock_guard lock(mutex_);
            if (hasProgram_ && stopInstalled_ && !ended_())
                stopped = ::pthread_kill(program_, StopSignal()) == 0;
        }
        const auto until = std::chrono::steady_clock::now() + kSignalEndGrace;
        while (stopped && !programThreadStopped.load() && !ended_() &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (ended_() && !programThreadStopped.load()) return;
        // A thread that could not be stopped (it waits inside the system) might still put a
        // file in place: the process ends without the hooks, and what it leaves (its new files,
        // its lock as an ended program's) is cleared by the next program.
        if (!programThreadStopped.load()) std::_Exit(code);
        static std::atomic<bool> hooksDone{false};
        std::thread([code] {
            try {
                rt::finish_program(code);
            } catch (...) {
            }
            hooksDone.store(true);
        }).detach();
        const auto hooksUntil = std::chrono::steady_clock::now() + kHooksGrace;
        while (!hooksDone.load() && std::chrono::steady_clock::now() < hooksUntil)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::_Exit(code);
    }

    std::function<bool(int)> end_;
    std::function<bool()> ended_;
    struct sigaction old_[std::size(kEndSignals)] {};
    bool installed_[std::size(kEndSignals)] = {};
    struct sigaction oldStop_ {};
    bool stopInstalled_ = false;
    std::mutex mutex_;
    pthread_t program_{};
    bool hasProgram_ = false;
    std::thread watcher_;
};

}  // namespace

ProgramWindow::ProgramWindow() = default;

ProgramWindow& ProgramWindow::instance() {
    static ProgramWindow window;
    return window;
}

void ProgramWindow::notifyFrontEnd() {
    if (FrontEnd* fe = frontEnd_) fe->wake();
}

void ProgramWindow::wakeFrontEnd() {
    events_.wakeFrontEnd();
    notifyFrontEnd();
}

// --- Frame ----------------------------------------------------------------------------------

void ProgramWindow::setFrameTitle(const std::string& oem) {
    {
        std::lock_guard lock(mutex_);
        frameTitle_ = oem;
        ++menuGeneration_;
    }
    notifyFrontEnd();
}
std::string ProgramWindow::frameTitle() const {
    std::lock_guard lock(mutex_);
    return frameTitle_;
}
void ProgramWindow::setChildTitle(const std::string& oem) {
    {
        std::lock_guard lock(mutex_);
        childTitle_ = oem;
        ++menuGeneration_;
    }
    notifyFrontEnd();
}
std::string ProgramWindow::childTitle() const {
    std::lock_guard lock(mutex_);
    return childTitle_;
}
void ProgramWindow::setFrameVisible(bool visible) {
    {
        std::lock_guard lock(mutex_);
        frameVisible_ = visible;
        ++menuGeneration_;
    }
    notifyFrontEnd();
}
bool ProgramWindow::frameVisible() const {
    std::lock_guard lock(mutex_);
    return frameVisible_;
}

// --- Menu -----------------------------------------------------------------------------------

void ProgramWindow::setMenu(Menu menu) {
    {
        std::lock_guard lock(mutex_);
        menu_ = std::move(menu);
        ++menuGeneration_;
    }
    notifyFrontEnd();
}
Menu ProgramWindow::menu() const {
    std::lock_guard lock(mutex_);
    return menu_;
}
bool ProgramWindow::setMenuItemEnabled(int command, bool enabled) {
    bool found;
    {
        std::lock_guard lock(mutex_);
        found = menu_.setEnabled(command, enabled);
        if (found) ++menuGeneration_;
    }
    if (found) notifyFrontEnd();
    return found;
}
bool ProgramWindow::isMenuItemGreyed(int command) const {
    std::lock_guard lock(mutex_);
    return menu_.isGreyed(command);
}
bool ProgramWindow::isMenuItemEnabled(int command) const {
    std::lock_guard lock(mutex_);
    return menu_.isEnabled(command);
}
std::uint64_t ProgramWindow::menuGeneration() const {
    std::lock_guard lock(mutex_);
    return menuGeneration_;
}

// --- Timer, clipboard, mouse ----------------------------------------------------------------

void ProgramWindow::startTimer(int milliseconds) {
    {
        std::lock_guard lock(mutex_);
        timerInterval_ = milliseconds > 0 ? milliseconds : 0;
    }
    notifyFrontEnd();
}
void ProgramWindow::stopTimer() { startTimer(0); }
int ProgramWindow::timerInterval() const {
    std::lock_guard lock(mutex_);
    return timerInterval_;
}

void ProgramWindow::setClipboardText(const std::string& oem) {
    std::lock_guard lock(mutex_);
    // One line: the text ends at its first line break.
    clipboard_ = oem.substr(0, oem.find_first_of("\r\n"));
}
std::string ProgramWindow::clipboardText() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

void ProgramWindow::recordMouse(const MouseEvent& event) {
    std::lock_guard lock(mutex_);
    if (event.action == MouseAction::RightDown) mouse_.rightPressedSinceQuery = true;
    mouse_.x = event.x;
    mouse_.y = event.y;
    mouse_.leftDown = event.leftDown;
    mouse_.rightDown = event.rightDown;
}
MouseState ProgramWindow::queryMouse() {
    std::lock_guard lock(mutex_);
    MouseState state = mouse_;
    mouse_.rightPressedSinceQuery = false;
    return state;
}

// --- Calls the front end answers ------------------------------------------------------------

namespace {
// The front end that answers calls made while no program runs in the window (library code
// called directly, as in tests): a headless one, from the environment, made on first use.
FrontEnd& standbyFrontEnd() {
    static HeadlessFrontEnd standby;
    return standby;
}
}  // namespace

void ProgramWindow::callOnWindowThread(const std::function<void()>& call) {
    std::unique_lock lock(mutex_);
    if (!frontEnd_ || std::this_thread::get_id() == windowThread_) {
        lock.unlock();
        call();
        return;
    }
    PendingCall pending{call, false};
    pending_.push_back(&pending);
    lock.unlock();
    wakeFrontEnd();
    lock.lock();
    callDone_.wait(lock, [&] { return pending.done; });
}

bool ProgramWindow::runPendingCalls() {
    bool ran = false;
    for (;;) {
        PendingCall* call;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) break;
            call = pending_.front();
            pending_.pop_front();
        }
        try {
            call->call();
        } catch (...) {
            // A failing call must not end the window thread; the caller gets its default.
        }
        {
            std::lock_guard lock(mutex_);
            call->done = true;
        }
        callDone_.notify_all();
        ran = true;
    }
    return ran;
}

bool ProgramWindow::hasPendingCalls() const {
    std::lock_guard lock(mutex_);
    return !pending_.empty();
}

int ProgramWindow::messageBox(const MessageBoxRequest& request) {
    int result = defaultAnswer(request);
    // A box waits for the user: a program that took an end signal stops here.
    if (!rt::obey_end_request()) return result;
    callOnWindowThread([&] {
        FrontEnd* fe = frontEnd_ ? frontEnd_ : &standbyFrontEnd();
        result = fe->messageBox(request);
    });
    return result;
}

DialogResult ProgramWindow::dialog(const DialogRequest& request) {
    DialogResult result;
    result.values = request.values;
    if (!rt::obey_end_request()) return result;
    callOnWindowThread([&] {
        FrontEnd* fe = frontEnd_ ? frontEnd_ : &standbyFrontEnd();
        // A painted face stands on the surface only where the dialog has no window of its own.
        const bool onSurface = request.face.width > 0 && !fe->hasDialogWindows();
        Image under;
        if (onSurface) {
            under = surface_.getImage(request.faceX, request.faceY,
                                      request.faceX + request.face.width - 1,
                                      request.faceY + request.face.height - 1);
            surface_.putImage(request.faceX, request.faceY, request.face);
        }
        result = fe->dialog(request);
        if (onSurface) surface_.putImage(request.faceX, request.faceY, under);
    });
    return result;
}

void ProgramWindow::showHelp(const std::string& file) {
    callOnWindowThread([&] {
        FrontEnd* fe = frontEnd_ ? frontEnd_ : &standbyFrontEnd();
        fe->showHelp(file);
    });
}

void ProgramWindow::showNotice(const std::string& title, const std::string& text) {
    callOnWindowThread([&] {
        if (frontEnd_) frontEnd_->showNotice(title, text);
    });
}

int ProgramWindow::screenHeight() {
    int height = 0;
    callOnWindowThread([&] {
        if (frontEnd_) height = frontEnd_->screenHeight();
    });
    return height;
}

void ProgramWindow::centerWindow(int window) {
    callOnWindowThread([&] {
        if (frontEnd_) frontEnd_->centerWindow(window);
    });
}

bool ProgramWindow::frontEndRunning() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frontEnd_ != nullptr;
}

bool ProgramWindow::programEnded() const {
    std::lock_guard lock(mutex_);
    return programEnded_;
}
int ProgramWindow::exitCode() const {
    std::lock_guard lock(mutex_);
    return exitCode_;
}
void ProgramWindow::closeWindow() {
    {
        std::lock_guard lock(mutex_);
        windowClosed_ = true;
    }
    wakeFrontEnd();
}
bool ProgramWindow::windowClosed() const {
    std::lock_guard lock(mutex_);
    return windowClosed_;
}

// --- Running --------------------------------------------------------------------------------

void ProgramWindow::reset() {
    {
        std::lock_guard lock(mutex_);
        frameTitle_.clear();
        childTitle_.clear();
        frameVisible_ = true;
        menu_ = Menu{};
        ++menuGeneration_;
        timerInterval_ = 0;
        clipboard_.clear();
        mouse_ = MouseState{};
        programEnded_ = false;
        windowClosed_ = false;
        exitCode_ = 0;
    }
    events_.clear();
    surface_.resize(640, 350, 7);
    surface_.setColour(15);
    surface_.setTextColour(0);
    surface_.setTextBackground(-1);
    surface_.setLineStyle(0xFFFF);
}

int ProgramWindow::run(const std::function<int()>& programMain,
                       std::unique_ptr<FrontEnd> frontEnd) {
    reset();
    if (!frontEnd) frontEnd = chooseFrontEnd();
    {
        std::lock_guard lock(mutex_);
        frontEnd_ = frontEnd.get();
        windowThread_ = std::this_thread::get_id();
    }
    // The run time's program end closes the window and, while the program runs here, unwinds
    // the worker thread instead of ending the process under the front end's feet.
    const int hook = rt::add_end_hook([this] { closeWindow(); });
    const bool endThrew = rt::end_program_throws();
    rt::set_end_program_throws(true);

    // A write above the file-size limit is a failed write, told like a full disk (and so for the
    // programs it starts); the process's own handling comes back when the program has ended.
    struct sigaction fileSizeSignal {};
    const bool fileSizeSaved = ::sigaction(SIGXFSZ, nullptr, &fileSizeSignal) == 0;
    rt::ignore_file_size_signal();
    // A signal from outside stops the program at its next write or wait, and ends every wait
    // at once, as an ignored close request does.
    rt::clear_end_request();
    programThreadStopped.store(false);
    EndSignals endSignals(
        [this](int code) {
            events_.hardEnd(code);
            wakeFrontEnd();
            const auto until = std::chrono::steady_clock::now() + kSignalEndGrace;
            while (!programEnded() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return programEnded();
        },
        [this] { return programEnded(); });

    std::thread worker([&] {
        rt::set_program_thread(true);
        int code;
        bool ended = false;  // through the run time's program end, which ran the end hooks
        try {
            // A signal taken before the program began: it does not begin.
            rt::obey_end_request();
            code = programMain();
        } catch (const ProgramHardEnd& end) {
            code = end.exitCode;
        } catch (const rt::ProgramStopped& end) {
            code = end.code;
        } catch (const rt::ProgramEnded& end) {
            code = end.code;
            ended = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "program ended by an error: %s\n", e.what());
            code = 1;
        } catch (...) {
            code = 1;
        }
        // Every other end (the main routine returned, an end by force, an error) runs the end
        // hooks too: the locks the program holds, the new files it was writing.
        if (!ended) {
            try {
                code = rt::finish_program(code);
            } catch (...) {
                std::fprintf(stderr, "program end: an end hook failed\n");
            }
        }
        rt::set_program_thread(false);
        {
            std::lock_guard lock(mutex_);
            programEnded_ = true;
            exitCode_ = code;
        }
        wakeFrontEnd();
    });
    endSignals.setProgramThread(worker.native_handle());

    frontEnd->run(*this);
    // A front end whose loop ended early (its window went away) leaves the program to end by
    // force; the calls it still makes are answered here.
    if (!programEnded()) events_.hardEnd(kHardEndExitCode);
    while (!programEnded()) {
        runPendingCalls();
        events_.waitUntilProgramWaits(std::chrono::milliseconds(20));
    }
    endSignals.forgetProgramThread();
    worker.join();
    runPendingCalls();
    // A signal taken while the program ran ends it with its code, also when it came as the
    // program had just done its work.
    if (const int signal = rt::end_signal(); signal != 0) {
        std::lock_guard lock(mutex_);
        exitCode_ = 128 + signal;
    }
    rt::clear_end_request();
    if (fileSizeSaved) ::sigaction(SIGXFSZ, &fileSizeSignal, nullptr);

    rt::set_end_program_throws(endThrew);
    rt::remove_end_hook(hook);
    {
        std::lock_guard lock(mutex_);
        frontEnd_ = nullptr;
        windowThread_ = std::thread::id();
        windowClosed_ = true;
    }
    return exitCode();
}

}  // namespace korvane::window
