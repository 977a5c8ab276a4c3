// The program end: end hooks, closing the units, the exit code; the end signal a program took.
#include "runtime/program_end.h"

#include <signal.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/units.h"

namespace rt {
namespace {

std::mutex hooksMutex;
std::vector<std::pair<int, std::function<void()>>> hooks;
int nextHookId = 1;
std::atomic<bool> throwsOnEnd{false};
std::atomic<int> endingCode{0};
std::atomic<int> endsUnderWay{0};

// Plain words, read and written in the signal's handler: lock-free atomics.
std::atomic<int> endSignal{0};
std::atomic<long> passEndTo{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long>::is_always_lock_free);

thread_local bool programThread = false;
thread_local bool stopped = false;       // this thread was stopped by the end signal
thread_local bool runningHooks = false;  // this thread runs the end hooks

}  // namespace

int add_end_hook(std::function<void()> hook) {
    std::lock_guard<std::mutex> lock(hooksMutex);
    hooks.emplace_back(nextHookId, std::move(hook));
    return nextHookId++;
}

void remove_end_hook(int id) {
    std::lock_guard<std::mutex> lock(hooksMutex);
    std::erase_if(hooks, [id](const auto& h) { return h.first == id; });
}

int finish_program(int exitCode) {
    // A program that took an end signal ends with its code, however it came to its end.
    if (const int signal = end_signal(); signal != 0) exitCode = 128 + signal;
    std::vector<std::pair<int, std::function<void()>>> toRun;
    {
        std::lock_guard<std::mutex> lock(hooksMutex);
        toRun = hooks;
    }
    ++endsUnderWay;
    const bool wasRunning = std::exchange(runningHooks, true);
    // A run that fails leaves the files it was replacing as they were (a listing begun before
    // the failure is not put in place); a run that ends normally keeps what it wrote. The files
    // are closed before the hooks let the position go, so that nothing is written to it after.
    if (exitCode != 0) discard_replacing_units();
    close_all_units();
    endingCode.store(exitCode);
    for (auto it = toRun.rbegin(); it != toRun.rend(); ++it) {
        if (it->second) it->second();
    }
    endingCode.store(0);
    runningHooks = wasRunning;
    --endsUnderWay;
    return exitCode;
}

void end_program(int exitCode) {
    exitCode = finish_program(exitCode);
    if (throwsOnEnd.load()) throw ProgramEnded{exitCode};
    std::exit(exitCode);
}

int ending_exit_code() { return endingCode.load(); }
bool end_under_way() { return endsUnderWay.load() > 0; }

void request_end(int signal) noexcept {
    int none = 0;
    endSignal.compare_exchange_strong(none, signal);
    if (const long process = passEndTo.load(); process > 0)
        ::kill(static_cast<pid_t>(process), signal);
}

int end_signal() { return endSignal.load(); }

void clear_end_request() {
    endSignal.store(0);
    passEndTo.store(0);
}

void pass_end_to(long process) noexcept {
    passEndTo.store(process);
    // A signal taken just before the process was named reaches it all the same.
    if (const int signal = endSignal.load(); signal != 0 && process > 0)
        ::kill(static_cast<pid_t>(process), signal);
}

void set_program_thread(bool on) {
    programThread = on;
    stopped = false;
}

bool end_requested_here() {
    return endSignal.load(std::memory_order_relaxed) != 0 && programThread && !runningHooks;
}

bool obey_end_request() {
    if (!end_requested_here()) return true;
    if (stopped) return false;
    stopped = true;
    // While the program unwinds (a file closed on the way out) nothing more is thrown.
    if (std::uncaught_exceptions() > 0) return false;
    throw ProgramStopped{128 + end_signal()};
}

void ignore_file_size_signal() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
}

void set_end_program_throws(bool on) { throwsOnEnd.store(on); }
bool end_program_throws() { return throwsOnEnd.load(); }

}  // namespace rt
