// Two programs on one position: VRAKO2 of the same user started on a position that a running
// program holds is refused with the lock message and hands over to the batch program; and two
// VRAKO2 started at the same moment on one position (each from a work folder of its own): one
// calculates it, the other is refused with the lock message.
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO2 and STAPEL), the golden ARB1 as
// W1/D1/dat0001.001, VRAKO/arbi and VRAKO/stap as in test_vrako2_program.cpp, a copy of VRAKO as
// VRAKOB, then start BIN/VRAKO2 in both folders at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "program_test_support.h"
#include "runtime/profile.h"

namespace fs = std::filesystem;

namespace {

const char* kLocked = "Die Position wird von einem anderen Benutzer bearbeitet.";

class PositionLock : public ::testing::Test {
protected:
    fs::path root, programs, data, work[2];

    void SetUp() override {
        root = fs::temp_directory_path() /
               ("korvane-lock-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"VRAKO2", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        rt::profile_write_string((root / "settings" / "korvane.ini").string(), "Services",
                                 "UserName", "anna");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work[0] = root / "c" / "KORVANE" / "VRAKO";
        work[1] = root / "c" / "KORVANE" / "VRAKOB";
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "tests" / "data" / "golden" / "ARB1",
                      data / "dat0001.001", fs::copy_options::overwrite_existing);
        Write(work[0] / "arbi", HandOverText("K.731", "QUERSCHNITTE", "VRAKO1"));
        Write(work[0] / "stap", BatchListBytes("K.731"));
        fs::copy(work[0], work[1], fs::copy_options::recursive);
        Write(root / "run.script", "");
    }

    void TearDown() override { RemoveSuiteFolder(root); }

    // The shell command that runs VRAKO2 in work folder i (its log in out<i>), after waiting
    // for the gate (a named pipe) when there is one. linger keeps the program alive for 5 s
    // at its end (strace delays its exit), so that a program that got the position still holds
    // it while the other asks.
    std::string Command(int i, const std::string& gate = "", bool linger = false) {
        const std::string out = (root / ("out" + std::to_string(i))).string();
        fs::create_directories(out);
        return "cd '" + work[i].string() + "' && " +
               (gate.empty() ? "" : "read x < '" + gate + "'; ") + "KORVANE_SETTINGS='" +
               root.string() + "/settings' KORVANE_FRONTEND=headless " + "KORVANE_SCRIPT='" +
               root.string() + "/run.script' KORVANE_OUTPUT='" + out + "' KORVANE_STANDIN_LOG='" +
               out + "/standins.log' " +
               (linger ? "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e "
                         "trace=exit_group -e inject=exit_group:delay_enter=5000000 "
                       : "") +
               "'" + programs.string() + "/VRAKO2' > '" + out + "/out.txt' 2> '" + out +
               "/err.txt'; echo $? > '" + out + "/code'";
    }
    std::string Log(int i) { return Read(root / ("out" + std::to_string(i)) / "run.log"); }
    std::string Standins(int i) {
        const fs::path log = root / ("out" + std::to_string(i)) / "standins.log";
        for (int k = 0; k < 200 && Read(log).find("STAPEL") == std::string::npos; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return Read(log);
    }
    bool Refused(int i) { return Log(i).find(kLocked) != std::string::npos; }
    bool Calculated(int i) { return fs::exists(work[i] / "ARB8.LST"); }
};

std::string ThisHost() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

TEST_F(PositionLock, SameUserIsRefusedWhileARunningProgramHoldsThePosition) {
    // A running program of the same user holds the position (a process outside the chain).
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        sleep(60);
        _exit(0);
    }
    Write(data / "pos0001.lck",
          "user=anna\r\nhost=" + ThisHost() + "\r\nprocess=" + std::to_string(holder) + "\r\n");
    EXPECT_EQ(Shell(Command(0)), 0);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    EXPECT_TRUE(Refused(0)) << Log(0);
    EXPECT_EQ(Read(root / "out0" / "code"), "2\n");
    EXPECT_NE(Standins(0).find("STAPEL"), std::string::npos);
    EXPECT_FALSE(Calculated(0));
    EXPECT_NE(Read(data / "pos0001.lck").find("process=" + std::to_string(holder)),
              std::string::npos)
        << "the lock stays the running program's";
}

TEST_F(PositionLock, OfTwoProgramsStartedAtOnceOneCalculatesAndOneIsRefused) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string gate = (root / "gate").string();
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    // Both wait at the gate, then go at the same moment.
    std::thread first([&] { Shell(Command(0, gate, true)); });
    std::thread second([&] { Shell(Command(1, gate, true)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int fd = open(gate.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "go\ngo\n", 6), 6);
    close(fd);
    first.join();
    second.join();

    const int refused = int(Refused(0)) + int(Refused(1));
    const int calculated = int(Calculated(0)) + int(Calculated(1));
    EXPECT_EQ(refused, 1) << Log(0) << "\n---\n" << Log(1);
    EXPECT_EQ(calculated, 1);
    for (int i = 0; i < 2; ++i) {
        // A refused program ends with a code other than 0.
        EXPECT_EQ(Read(root / ("out" + std::to_string(i)) / "code"), Refused(i) ? "2\n" : "0\n")
            << i;
        if (Refused(i)) {
            EXPECT_FALSE(Calculated(i)) << i;
            EXPECT_NE(Standins(i).find("STAPEL"), std::string::npos) << i;
        }
    }
}

}  // namespace
