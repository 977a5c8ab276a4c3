// Every end of a program run in the program window goes through the end hooks of the run time:
// an end by force after ignored close requests, an error on the worker thread, a main routine
// that returns, and a signal from outside (SIGTERM, SIGHUP) whether the program waits for input
// or calculates. The hooks see the end's code, and the new file of a listing the program was
// writing goes while the old listing stays. A program that took an end signal stops at its next
// write, close, open, wait or message: nothing after the signal is put in place, and the hooks
// run once the main routine has stopped; one that calculates on is stopped where it stands
// before the hooks run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/window/clock.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
#include "runtime/units.h"

namespace fs = std::filesystem;
using namespace korvane::window;

namespace {

class ProgramEnd : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("korvane-end-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        listing = dir / "dat0002.003";
        std::ofstream(listing, std::ios::binary) << "old listing\r\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The files of the folder but the listing.
    std::vector<std::string> Others() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != listing) names.push_back(e.path().filename().string());
        return names;
    }
    std::string Listing() const {
        std::ifstream in(listing, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path dir, listing;
};

// The start of every program of the tests: a new listing begun on a replacing unit.
void BeginListing(const fs::path& listing) {
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Unknown;
    o.replacing = true;
    ASSERT_EQ(rt::open_unit(7, listing.string(), o), rt::kIoOk);
    ASSERT_EQ(rt::write_line(7, "half a new listing"), rt::kIoOk);
}

// Waits for events for ever, answering nothing (a program that ignores close requests).
[[noreturn]] void WaitForEver() {
    for (;;) programWindow().events().wait();
}

// Raises the signal and goes on calculating until its end by force is under way, then waits:
// the signal, not the close requests the front end sends to a waiting program, ends it.
[[noreturn]] void RaiseThenWait(int signal) {
    ::raise(signal);
    for (int k = 0; k < 30000 && !programWindow().events().endingByForce(); ++k) ::usleep(1000);
    WaitForEver();
}

TEST_F(ProgramEnd, EveryEndOfTheWorkerRunsTheEndHooks) {
    struct Case {
        const char* what;
        std::function<void()> then;
        int code;
    };
    const Case cases[] = {
        {"close requests ignored", [] { WaitForEver(); }, kHardEndExitCode},
        {"an error on the worker thread", [] { throw std::runtime_error("broken"); }, 1},
        {"SIGTERM while it waits", [] { RaiseThenWait(SIGTERM); }, 128 + SIGTERM},
        {"SIGHUP while it waits", [] { RaiseThenWait(SIGHUP); }, 128 + SIGHUP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<int> seen{-1};
        const int hook = rt::add_end_hook([&seen] { seen = rt::ending_exit_code(); });
        auto fe = std::make_unique<HeadlessFrontEnd>(std::vector<std::string>{}, dir / "out");
        fe->setEndTimeout(200);
        const int code = programWindow().run(
            [&] {
                BeginListing(listing);
                c.then();
                return 0;
            },
            std::move(fe));
        rt::remove_end_hook(hook);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(seen.load(), c.code) << "the end hooks ran with the end's code";
        EXPECT_EQ(Listing(), "old listing\r\n");
        EXPECT_FALSE(rt::is_unit_open(7));
        for (const std::string& name : Others())
            if (name != "out") ADD_FAILURE() << name << " is left behind";
    }
}

// After SIGTERM the program goes on to one more step: each stops it there, before the step has
// done anything. The end hooks run once its main routine has stopped (its frame unwound), with
// the signal's code; the new listing is not put in place, the picture it would write whole is
// not made, and nothing is left beside the old files.
TEST_F(ProgramEnd, ASignalStopsTheProgramAtItsNextStep) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir)> step;
    };
    const Case cases[] = {
        {"a line of its listing", [](const fs::path&) { rt::write_line(7, "one line more"); }},
        {"the close of its listing", [](const fs::path&) { rt::close_unit(7); }},
        {"a picture written whole",
         [](const fs::path& dir) { rt::write_file_atomic(dir / "dat0002.101", "new picture"); }},
        {"the open of the plan",
         [](const fs::path& dir) {
             rt::OpenOptions o;
             o.status = rt::OpenStatus::Unknown;
             rt::open_unit(8, (dir / "PLANN").string(), o);
         }},
        {"a wait for the user", [](const fs::path&) { programWindow().events().wait(); }},
        {"a pause", [](const fs::path&) { clockSleep(std::chrono::milliseconds(3000)); }},
        {"a message box",
         [](const fs::path&) {
             MessageBoxRequest box;
             box.text = "Weiter?";
             programWindow().messageBox(box);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir / "dat0002.101", std::ios::binary) << "old picture";
        std::atomic<bool> mainRunning{false}, stepDone{false};
        std::atomic<int> seen{-1};
        std::atomic<bool> mainRunningAtHooks{true};
        const int hook = rt::add_end_hook([&] {
            seen = rt::ending_exit_code();
            mainRunningAtHooks = mainRunning.load();
        });
        auto fe = std::make_unique<HeadlessFrontEnd>(std::vector<std::string>{}, dir / "out");
        fe->setEndTimeout(200);
        const int code = programWindow().run(
            [&] {
                struct Running {
                    std::atomic<bool>& flag;
                    ~Running() { flag = false; }
                } running{mainRunning};
                mainRunning = true;
                BeginListing(listing);
                ::raise(SIGTERM);
                c.step(dir);
                stepDone = true;
                rt::close_unit(7);
                return 0;
            },
            std::move(fe));
        rt::remove_end_hook(hook);
        EXPECT_EQ(code, 128 + SIGTERM);
        EXPECT_FALSE(stepDone.load()) << "the program went on after the step";
        EXPECT_EQ(seen.load(), 128 + SIGTERM) << "the end hooks ran with the signal's code";
        EXPECT_FALSE(mainRunningAtHooks.load()) << "the hooks ran beside the main routine";
        EXPECT_EQ(Listing(), "old listing\r\n");
        std::ifstream picture(dir / "dat0002.101", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(picture), {}), "old picture");
        EXPECT_FALSE(rt::is_unit_open(7));
        EXPECT_FALSE(rt::is_unit_open(8));
        for (const std::string& name : Others())
            if (name != "out" && name != "dat0002.101") ADD_FAILURE() << name << " is left behind";
    }
}

TEST_F(ProgramEnd, ASignalEndsACalculatingProgramThroughItsEndHooks) {
    // The program never waits (a long calculation): the signal's end runs the hooks itself and
    // ends the process with the signal's code.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const fs::path mark = dir / "hooks.ran";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    static std::atomic<unsigned long> turns{0};
    if (child == 0) {
        close(ready[0]);
        // The hooks look at the calculation twice, a while apart: it stands still.
        rt::add_end_hook([&] {
            const unsigned long before = turns.load();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::ofstream(mark) << rt::ending_exit_code() << " " << (turns.load() - before);
        });
        auto fe = std::make_unique<HeadlessFrontEnd>(std::vector<std::string>{}, dir / "out");
        programWindow().run(
            [&] {
                BeginListing(listing);
                if (write(ready[1], "r", 1) != 1) _exit(3);
                for (;;) turns.fetch_add(1, std::memory_order_relaxed);
                return 0;
            },
            std::move(fe));
        _exit(0);
    }
    close(ready[1]);
    char ch;
    ASSERT_EQ(read(ready[0], &ch, 1), 1);
    close(ready[0]);
    ASSERT_EQ(kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, without the hooks";
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    std::ifstream in(mark);
    int code = 0;
    unsigned long turnsMeanwhile = 1;
    EXPECT_TRUE(in >> code >> turnsMeanwhile) << "the end hooks ran";
    EXPECT_EQ(code, 128 + SIGTERM);
    EXPECT_EQ(turnsMeanwhile, 0u) << "the calculation went on while the end hooks ran";
    EXPECT_EQ(Listing(), "old listing\r\n");
    for (const std::string& name : Others())
        if (name != "out" && name != "hooks.ran") ADD_FAILURE() << name << " is left behind";
}

}  // namespace
