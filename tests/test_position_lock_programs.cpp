// Two programs on one position: VRAKO2 of the same user started on a position that a running
// program holds is refused, told that another program of the same user works on it, hands over
// to the batch program and ends with code 2; two VRAKO2 started at the same moment on one
// position (each from a work folder of its own), also on the lock a killed program left: one
// calculates it, the other is refused. In a chain, the gap between VRAKO2's end and VRAKO3's
// take-over is VRAKO3's alone; a reservation that lacks its successor's start time holds for a
// moment only. A lock that cannot be written on a full disk, or where files cannot be locked, is
// told as that, naming the lock file; and the file that a program killed while it locked leaves
// beside the lock goes at the next lock.
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO2 and STAPEL), the golden ARB1 as
// W1/D1/dat0001.001, VRAKO/arbi and VRAKO/stap as in test_vrako2_program.cpp, a copy of VRAKO as
// VRAKOB, then start BIN/VRAKO2 in both folders at once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "program_test_support.h"
#include "runtime/profile.h"

namespace fs = std::filesystem;

namespace {

// The refusal names who holds the position: another user, or another program of the same user.
const char* kLocked = "Die Position wird von einem anderen Benutzer bearbeitet.";
const char* kLockedBySameUser =
    "Die Position wird von einem anderen Programm desselben Benutzers bearbeitet.";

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
        // The listing program that a calculation hands over to: a stand-in that records its call
        // and ends.
        Write(programs / "VRAKO3", "#!/bin/sh\necho VRAKO3 \"$@\" >> \"$KORVANE_STANDIN_LOG\"\n");
        fs::permissions(programs / "VRAKO3", fs::perms::owner_all);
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

    void TearDown() override {
        // A program still waiting at a gate (a test that stopped early) goes on and ends.
        for (const char* gate : {"gate", "successor-gate"}) {
            const int fd = open((root / gate).c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) continue;
            if (write(fd, "go\ngo\n", 6) != 6) ADD_FAILURE() << gate;
            close(fd);
        }
        RemoveSuiteFolder(root);
    }

    // The shell command that runs VRAKO2 in work folder i (its log in out<i>), after waiting
    // for the gate (a named pipe) when there is one. linger keeps the program alive for 5 s
    // at its end (strace delays its exit), so that a program that got the position still holds
    // it while the other asks.
    // under: a command that the program runs under (strace with an injected failure).
    std::string Command(int i, const std::string& gate = "", bool linger = false,
                        const std::string& under = "") {
        const std::string out = (root / ("out" + std::to_string(i))).string();
        fs::create_directories(out);
        return "cd '" + work[i].string() + "' && " +
               (gate.empty() ? "" : "read x < '" + gate + "'; ") + "KORVANE_SETTINGS='" +
               root.string() + "/settings' KORVANE_FRONTEND=headless " + "KORVANE_SCRIPT='" +
               root.string() + "/run.script' KORVANE_OUTPUT='" + out + "' KORVANE_STANDIN_LOG='" +
               out + "/standins.log' " +
               (linger ? "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e "
                         "trace=exit_group -e inject=exit_group:delay_enter=5000000 "
                       : under) +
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
    // VRAKO2 in both work folders: both wait at a gate, then go at the same moment, and each
    // lingers at its end.
    void RunBothAtOnce() {
        const std::string gate = (root / "gate").string();
        ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
        std::thread first([&] { Shell(Command(0, gate, true)); });
        std::thread second([&] { Shell(Command(1, gate, true)); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int fd = open(gate.c_str(), O_WRONLY);
        if (fd >= 0 && write(fd, "go\ngo\n", 6) != 6) ADD_FAILURE() << "the gate";
        if (fd >= 0) close(fd);
        first.join();
        second.join();
        ASSERT_GE(fd, 0);
    }
    // Refused as a program of the same user is (every program of these tests runs as "anna"),
    // and never told that another user holds the position.
    bool Refused(int i) {
        EXPECT_EQ(Log(i).find(kLocked), std::string::npos) << Log(i);
        return Log(i).find(kLockedBySameUser) != std::string::npos;
    }
    bool Calculated(int i) { return fs::exists(work[i] / "ARB8.LST"); }
};

std::string ThisHost() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// A lock that a killed program of the same user left: its holder has ended.
std::string EndedProgramsLock() {
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    return "user=anna\r\nhost=" + ThisHost() + "\r\nprocess=" + std::to_string(ended) + "\r\n";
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

TEST_F(PositionLock, AReservationWithoutItsSuccessorsStartHoldsForAMomentOnly) {
    // The lock of an ended VRAKO2 passed to a successor whose start time it does not hold (a
    // damaged lock), while a process of that number lives (here one outside the chain). Made a
    // moment ago, it is the successor's: a VRAKO2 of the same user is refused, told that another
    // program of the same user works on the position. Three minutes old, it has lapsed: VRAKO2
    // takes the position over and calculates it.
    const pid_t live = fork();
    ASSERT_GE(live, 0);
    if (live == 0) {
        sleep(60);
        _exit(0);
    }
    const std::string lock = EndedProgramsLock() + "successor=" + std::to_string(live) + "\r\n";
    Write(data / "pos0001.lck", lock);
    EXPECT_EQ(Shell(Command(0)), 0);
    EXPECT_TRUE(Refused(0)) << Log(0);
    EXPECT_EQ(Read(root / "out0" / "code"), "2\n");
    EXPECT_FALSE(Calculated(0));
    EXPECT_EQ(Read(data / "pos0001.lck"), lock) << "the reservation stays";

    fs::last_write_time(data / "pos0001.lck",
                        fs::file_time_type::clock::now() - std::chrono::minutes(3));
    EXPECT_EQ(Shell(Command(1)), 0);
    kill(live, SIGKILL);
    waitpid(live, nullptr, 0);
    EXPECT_FALSE(Refused(1)) << Log(1);
    EXPECT_EQ(Read(root / "out1" / "code"), "0\n") << Log(1);
    EXPECT_TRUE(Calculated(1));
}

TEST_F(PositionLock, WhereFilesCannotBeLockedNoLockIsMadeAndThatIsTold) {
    // A file system without flock (strace makes every flock of the program fail as such a file
    // system does): a lock there could never be released in its exclusive step. VRAKO2 is
    // refused its work, told why and naming the lock file; no lock is left behind.
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    EXPECT_EQ(Shell(Command(0, "", false,
                            "ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null -e trace=flock "
                            "-e inject=flock:error=ENOLCK ")),
              0);
    const std::string log = Log(0);
    EXPECT_NE(log.find("message box: Fehler beim Sperren | Die Sperrdatei der Position / "
                       "C:\\KORVANE\\W1\\D1\\pos0001.lck / kann nicht geschrieben werden: "
                       "Sperren auf diesem Datenträger nicht möglich."),
              std::string::npos)
        << log;
    EXPECT_EQ(Read(root / "out0" / "code"), "2\n");
    EXPECT_FALSE(Calculated(0));
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_NE(e.path().filename().string().rfind("pos0001.lck", 0), 0u) << e.path();
}

TEST_F(PositionLock, OfTwoProgramsStartedAtOnceOneCalculatesAndOneIsRefused) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    RunBothAtOnce();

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

TEST_F(PositionLock, AfterACrashOfTwoProgramsStartedAtOnceOneCalculates) {
    // The program that had the position was killed; its lock is the user's to take over, by
    // one of the two only.
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    Write(data / "pos0001.lck", EndedProgramsLock());
    RunBothAtOnce();
    EXPECT_EQ(int(Calculated(0)) + int(Calculated(1)), 1) << Log(0) << "\n---\n" << Log(1);
    EXPECT_EQ(int(Refused(0)) + int(Refused(1)), 1);
}

TEST_F(PositionLock, TheGapBetweenAChainsProgramsIsTheSuccessors) {
    // VRAKO2 ends and leaves the position to VRAKO3, which starts slowly (it waits at a gate
    // before it runs). Meanwhile a second VRAKO2 of the same user on the position is refused;
    // then VRAKO3 takes the position over, lists it and lets it go.
    const std::string gate = (root / "successor-gate").string();
    ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
    Write(programs / "VRAKO3", "#!/bin/sh\nread x < '" + gate + "'\nexec '" +
                                   std::string(KORVANE_BIN_DIR) + "/VRAKO3' \"$@\"\n");
    fs::permissions(programs / "VRAKO3", fs::perms::owner_all);
    fs::create_symlink(fs::path(KORVANE_BIN_DIR) / "Nvedit32", programs / "Nvedit32");

    EXPECT_EQ(Shell(Command(0)), 0);
    ASSERT_EQ(Read(root / "out0" / "code"), "0\n") << Read(root / "out0" / "err.txt");
    ASSERT_TRUE(Calculated(0));
    const std::string passed = Read(data / "pos0001.lck");
    EXPECT_NE(passed.find("successor="), std::string::npos) << passed;

    // The gap: VRAKO2 has ended, VRAKO3 has not taken the position yet.
    EXPECT_EQ(Shell(Command(1)), 0);
    EXPECT_TRUE(Refused(1)) << Log(1);
    EXPECT_FALSE(Calculated(1));
    EXPECT_EQ(Read(root / "out1" / "code"), "2\n");
    EXPECT_EQ(Read(data / "pos0001.lck"), passed) << "the lock stays as VRAKO2 passed it";

    // VRAKO3 goes: it lists the position and releases the lock.
    const int fd = open(gate.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "go\n", 3), 3);
    close(fd);
    for (int k = 0; k < 600 && (fs::exists(data / "pos0001.lck") || !fs::exists(data / "dat0001.003"));
         ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(fs::exists(data / "dat0001.003")) << "VRAKO3 listed the position";
    EXPECT_FALSE(fs::exists(data / "pos0001.lck")) << Read(data / "pos0001.lck");
}

TEST_F(PositionLock, ALockOnAFullDiskIsToldAsAFullDisk) {
    // The project's data folder on a small file system that is full: the lock cannot be
    // written. The program says so, naming the lock file, and is refused its work.
    if (geteuid() != 0) GTEST_SKIP() << "a full file system needs root here";
    const fs::path keep = root / "data-copy";
    fs::copy(data, keep, fs::copy_options::recursive);
    ASSERT_EQ(mount("tmpfs", data.c_str(), "tmpfs", 0, "size=256k"), 0) << errno;
    fs::copy(keep, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    {
        std::ofstream fill(data / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        for (int k = 0; k < 64 && fill; ++k) fill << block;
    }
    EXPECT_EQ(Shell(Command(0)), 0);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().rfind("pos0001.lck", 0) == 0)
            left.push_back(e.path().filename().string());
    umount2(data.c_str(), MNT_DETACH);

    const std::string log = Log(0);
    EXPECT_FALSE(Refused(0)) << "not another user's lock\n" << log;
    EXPECT_NE(log.find("C:\\KORVANE\\W1\\D1\\pos0001.lck"), std::string::npos) << log;
    EXPECT_NE(log.find("Datenträger voll"), std::string::npos) << log;
    EXPECT_EQ(Read(root / "out0" / "code"), "2\n");
    EXPECT_FALSE(Calculated(0));
    EXPECT_TRUE(left.empty()) << left.front();
}

TEST_F(PositionLock, TheFileOfAProgramKilledWhileItLockedIsCleared) {
    // VRAKO2 is killed between writing its holder's lines and linking them as the lock (the
    // link is held back); its file beside the lock goes when the next program locks there.
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string out = (root / "out0").string();
    fs::create_directories(out);
    std::thread killed([&] {
        Shell("cd '" + work[0].string() + "' && KORVANE_SETTINGS='" + root.string() +
              "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
              "/run.script' KORVANE_OUTPUT='" + out + "' ASAN_OPTIONS=detect_leaks=0 strace -f "
              "-qq -o /dev/null -e trace=link -e inject=link:delay_enter=4000000 '" +
              programs.string() + "/VRAKO2' > '" + out + "/out.txt' 2> '" + out + "/err.txt'");
    });
    // Its file beside the lock, named with its process number.
    std::string own;
    for (int k = 0; k < 400 && own.empty(); ++k) {
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string name = e.path().filename().string();
            if (name.rfind("pos0001.lck", 0) == 0 && name != "pos0001.lck") own = name;
        }
        if (own.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_FALSE(own.empty());
    const std::size_t digits = own.find_first_of("0123456789", 7);
    ASSERT_NE(digits, std::string::npos) << own;
    const pid_t program = static_cast<pid_t>(std::stol(own.substr(digits)));
    ASSERT_EQ(kill(program, SIGKILL), 0) << own;
    killed.join();
    ASSERT_TRUE(fs::exists(data / own));
    EXPECT_FALSE(fs::exists(data / "pos0001.lck"));

    EXPECT_EQ(Shell(Command(1)), 0);
    EXPECT_TRUE(Calculated(1)) << Log(1);
    for (const auto& e : fs::directory_iterator(data)) {
        const std::string name = e.path().filename().string();
        EXPECT_FALSE(name.rfind("pos0001.lck", 0) == 0 && name != "pos0001.lck")
            << name << " is left behind";
    }
}

}  // namespace
