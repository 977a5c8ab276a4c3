// The program end: end hooks, closing the units, the exit code.
#include "runtime/program_end.h"

#include <atomic>
#include <cstdlib>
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

void finish_program(int exitCode) {
    std::vector<std::pair<int, std::function<void()>>> toRun;
    {
        std::lock_guard<std::mutex> lock(hooksMutex);
        toRun = hooks;
    }
    endingCode.store(exitCode);
    for (auto it = toRun.rbegin(); it != toRun.rend(); ++it) {
        if (it->second) it->second();
    }
    endingCode.store(0);
    // A run that fails leaves the files it was replacing as they were (a listing begun before
    // the failure is not put in place); a run that ends normally keeps what it wrote.
    if (exitCode != 0) discard_replacing_units();
    close_all_units();
}

void end_program(int exitCode) {
    finish_program(exitCode);
    if (throwsOnEnd.load()) throw ProgramEnded{exitCode};
    std::exit(exitCode);
}

int ending_exit_code() { return endingCode.load(); }

void set_end_program_throws(bool on) { throwsOnEnd.store(on); }
bool end_program_throws() { return throwsOnEnd.load(); }

}  // namespace rt
