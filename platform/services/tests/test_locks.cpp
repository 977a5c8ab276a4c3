// Position locks: users see each other's locks, a program releases only its own lock, the same
// user takes a lock over, and of several programs racing for one lock exactly one gets it.
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/services/locks.h"
#include "platform/services/messages.h"
#include "platform/services/programs.h"
#include "runtime/codepage.h"
#include "runtime/io_status.h"
#include "runtime/program_end.h"
#include "services_fixture.h"

// The file system's flock for the programs of this test, or its failure with this error (a
// file system that cannot lock files), as a test asks.
namespace {
int flockFailure = 0;
}  // namespace

extern "C" int flock(int fd, int operation) {
    if (flockFailure != 0) {
        errno = flockFailure;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

namespace {

class Locks : public ServicesFolder {
protected:
    void TearDown() override {
        flockFailure = 0;
        ServicesFolder::TearDown();
    }
};

TEST_F(Locks, HeldByAnotherUserOnlyForOtherUsers) {
    SetService("UserName", "A");
    std::string folder = std::string(kDataFolder) + '\0';  // the callers end the folder with a zero
    ASSERT_EQ(LockPosition(12, "A", folder), 0);
    EXPECT_TRUE(fs::exists(DataHost() / "pos0012.lck"));

    int locked = -1;
    IsPositionLocked(12, locked, folder);
    EXPECT_EQ(locked, 0) << "the holder itself";
    IsPositionLocked(13, locked, folder);
    EXPECT_EQ(locked, 0) << "another position";

    SetService("UserName", "B");
    IsPositionLocked(12, locked, folder);
    EXPECT_EQ(locked, 1);
    EXPECT_EQ(LockPosition(12, "B", folder), 1) << "B cannot take A's lock";
    services::LockHolder holder;
    ASSERT_TRUE(services::ReadLockHolder(12, folder, holder));
    EXPECT_EQ(holder.user, "A");
    EXPECT_EQ(holder.process, getpid());
}

TEST_F(Locks, ReleasesOnlyItsOwnLock) {
    // A lock of another program (another process) of another user.
    WriteFile(DataHost() / "pos0007.lck", "user=B\r\nhost=elsewhere\r\nprocess=1\r\n");
    SetService("UserName", "A");
    EXPECT_EQ(UnLockPosition(7, kDataFolder), 1);
    EXPECT_TRUE(fs::exists(DataHost() / "pos0007.lck"));

    // Its own lock goes; releasing again, or a position without a lock, is no error.
    ASSERT_EQ(LockPosition(8, "A", kDataFolder), 0);
    EXPECT_EQ(UnLockPosition(8, kDataFolder), 0);
    EXPECT_FALSE(fs::exists(DataHost() / "pos0008.lck"));
    EXPECT_EQ(UnLockPosition(8, kDataFolder), 0);
}

TEST_F(Locks, TheProgramsEndReleasesTheLocksItStillHolds) {
    // A program that fails (here with the code of a file it could not open) lets go of the lock
    // it still holds; a lock it released and another program took since stays.
    SetService("UserName", "A");
    ASSERT_EQ(LockPosition(21, "A", kDataFolder), 0);
    ASSERT_EQ(LockPosition(22, "A", kDataFolder), 0);
    ASSERT_EQ(UnLockPosition(22, kDataFolder), 0);
    WriteFile(DataHost() / "pos0022.lck", "user=B\r\nhost=elsewhere\r\nprocess=1\r\n");

    // A normal end keeps it (the next program of the chain takes it over); a failed one does not.
    rt::set_end_program_throws(true);
    EXPECT_THROW(rt::end_program(0), rt::ProgramEnded);
    EXPECT_TRUE(fs::exists(DataHost() / "pos0021.lck")) << "kept at a normal end";
    EXPECT_THROW(rt::end_program(3), rt::ProgramEnded);
    rt::set_end_program_throws(false);
    EXPECT_FALSE(fs::exists(DataHost() / "pos0021.lck"));
    EXPECT_TRUE(fs::exists(DataHost() / "pos0022.lck")) << "another program's lock";
}

std::string ThisHost() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

// A process number that has just ended.
long EndedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

// A process number that has ended and is not collected yet (a zombie: the first process of a
// container may never collect the programs of a chain whose parents ended first).
long UncollectedProcess() {
    const pid_t pid = fork();
    if (pid == 0) _exit(0);
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);  // ended, left uncollected
    return pid;
}

TEST_F(Locks, SameUserTakesOverTheLockOfTheProgramBefore) {
    // The program before in the chain has ended (collected or not), or it is the program that
    // started this one.
    const long zombie = UncollectedProcess();
    for (const long process : {EndedProcess(), zombie, static_cast<long>(getppid())}) {
        WriteFile(DataHost() / "pos0003.lck", "user=A\r\nhost=" + ThisHost() + "\r\nprocess=" +
                                                  std::to_string(process) + "\r\n");
        SetService("UserName", "A");
        EXPECT_EQ(LockPosition(3, "A", kDataFolder), 0) << process;
        services::LockHolder holder;
        ASSERT_TRUE(services::ReadLockHolder(3, kDataFolder, holder));
        EXPECT_EQ(holder.process, getpid());
        EXPECT_EQ(UnLockPosition(3, kDataFolder), 0) << "now it is this program's own lock";
        // No file of this process is left beside the lock.
        for (const auto& entry : fs::directory_iterator(DataHost())) ADD_FAILURE() << entry.path();
    }
    int status = 0;
    waitpid(static_cast<pid_t>(zombie), &status, 0);
}

TEST_F(Locks, SameUserDoesNotTakeTheLockOfALiveProgramOutsideTheChain) {
    // A second program of the same user on a position that a running program holds.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        close(gate[1]);
        char c;
        while (read(gate[0], &c, 1) > 0) {}
        _exit(0);
    }
    close(gate[0]);
    const std::string lock =
        "user=A\r\nhost=" + ThisHost() + "\r\nprocess=" + std::to_string(other) + "\r\n";
    const std::string elsewhere = "user=A\r\nhost=elsewhere\r\nprocess=1\r\n";
    SetService("UserName", "A");
    for (const std::string& text : {lock, elsewhere}) {
        WriteFile(DataHost() / "pos0003.lck", text);
        EXPECT_EQ(LockPosition(3, "A", kDataFolder), 1) << text;
        std::ifstream in(DataHost() / "pos0003.lck", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text) << "unchanged";
    }
    close(gate[1]);
    int status = 0;
    waitpid(other, &status, 0);
    // Once that program has ended, its lock is the user's to take over.
    WriteFile(DataHost() / "pos0003.lck", lock);
    EXPECT_EQ(LockPosition(3, "A", kDataFolder), 0);
}

// When the system last started (btime of /proc/stat).
long long SystemStart() {
    std::ifstream stat("/proc/stat");
    std::string key;
    long long value = 0;
    while (stat >> key)
        if (key == "btime" && stat >> value) return value;
    return 0;
}

TEST_F(Locks, ALockWithoutAHolderFromBeforeTheSystemStartedIsNoLock) {
    // What a system crash leaves of a lock whose lines had not reached the disk: the link with
    // an empty file (or lines lost). It is no holder when it was written before the system
    // started; a lock of this run of the system, or one that names its holder, stays.
    const long long start = SystemStart();
    ASSERT_GT(start, 0);
    const auto before = std::chrono::seconds(start - 3600);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    struct Case {
        std::string text;
        std::chrono::seconds written;
        int expected;
    };
    const std::string other = "user=B\r\nhost=elsewhere\r\nprocess=1\r\n";
    const Case cases[] = {
        {"", before, 0},
        {std::string(60, '\0'), before, 0},
        {"garbled", before, 0},
        {"", now, 1},
        {std::string(60, '\0'), now, 1},
        {other, before, 1},
    };
    SetService("UserName", "A");
    for (const Case& c : cases) {
        const fs::path lock = DataHost() / "pos0031.lck";
        WriteFile(lock, c.text);
        fs::last_write_time(lock, fs::file_time_type::clock::from_sys(
                                      std::chrono::sys_seconds(c.written)));
        EXPECT_EQ(LockPosition(31, "A", kDataFolder), c.expected) << c.text.size() << c.text;
        services::LockHolder holder;
        if (c.expected == 0) {
            ASSERT_TRUE(services::ReadLockHolder(31, kDataFolder, holder));
            EXPECT_EQ(holder.user, "A");
            EXPECT_EQ(holder.process, getpid());
            EXPECT_EQ(UnLockPosition(31, kDataFolder), 0);
        } else {
            // The lock is as it was.
            std::ifstream in(lock, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
            fs::remove(lock);
        }
        for (const auto& entry : fs::directory_iterator(DataHost())) ADD_FAILURE() << entry.path();
    }
}

TEST_F(Locks, RefusesBadPositionsAndFolders) {
    EXPECT_NE(LockPosition(0, "A", kDataFolder), 0);
    EXPECT_NE(LockPosition(10000, "A", kDataFolder), 0);
    EXPECT_NE(LockPosition(1, "A", ""), 0);
    EXPECT_NE(LockPosition(1, "A", "Q:\\KORVANE\\W1\\D1\\"), 0) << "a drive without a folder";
}

// Racing programs: each a child that calls lock(i) when the gate opens, all at the same moment,
// and holds what it got until every one has answered.
struct Race {
    int winners = 0, refused = 0, failed = 0;
    std::vector<pid_t> racers;
};

Race RaceFor(int racers, const std::function<int(int)>& lock) {
    Race race;
    int gate[2], results[2], hold[2];
    if (pipe(gate) != 0 || pipe(results) != 0 || pipe(hold) != 0) return race;
    for (int i = 0; i < racers; ++i) {
        const pid_t pid = fork();
        if (pid < 0) break;
        if (pid == 0) {
            close(gate[1]);
            close(results[0]);
            close(hold[1]);
            char ch;
            while (read(gate[0], &ch, 1) > 0) {}  // all go when the gate opens
            const int rc = lock(i);
            const char answer = rc == 0 ? 'W' : rc == 1 ? 'R' : 'E';
            if (write(results[1], &answer, 1) != 1) _exit(3);
            while (read(hold[0], &ch, 1) > 0) {}  // a winner holds it until all have looked
            _exit(0);
        }
        race.racers.push_back(pid);
    }
    close(gate[0]);
    close(results[1]);
    close(hold[0]);
    close(gate[1]);
    char answer;
    for (std::size_t i = 0; i < race.racers.size() && read(results[0], &answer, 1) == 1; ++i)
        (answer == 'W' ? race.winners : answer == 'R' ? race.refused : race.failed)++;
    close(hold[1]);
    close(results[0]);
    for (pid_t pid : race.racers) waitpid(pid, nullptr, 0);
    return race;
}

TEST_F(Locks, ExactlyOneOfRacingProgramsGetsTheLock) {
    constexpr int kRounds = 10;
    constexpr int kRacers = 8;
    for (int round = 0; round < kRounds; ++round) {
        fs::remove(DataHost() / "pos0042.lck");
        const Race race = RaceFor(kRacers, [](int i) {
            return LockPosition(42, "U" + std::to_string(i), kDataFolder);
        });
        EXPECT_EQ(race.winners, 1) << "round " << round;
        EXPECT_EQ(race.refused, kRacers - 1) << "round " << round;
        services::LockHolder holder;
        ASSERT_TRUE(services::ReadLockHolder(42, kDataFolder, holder));
        EXPECT_EQ(holder.user.front(), 'U');
    }
}

// The lock of a program of user A that has ended on this host.
std::string EndedHoldersLock() {
    return "user=A\r\nhost=" + ThisHost() + "\r\nprocess=" + std::to_string(EndedProcess()) +
           "\r\n";
}

TEST_F(Locks, OfHundredsRacingForAnEndedOrCrashedLockExactlyOneTakesItOver) {
    // Taking over the lock of a program that has ended, and clearing what a system crash left,
    // is one exclusive step: the winner holds the lock while the others look, and each of them
    // finds it held by a live program outside its chain.
    constexpr int kRacers = 200;
    const long long start = SystemStart();
    ASSERT_GT(start, 0);
    struct Case {
        const char* what;
        std::string text;
        bool beforeTheStart;
    };
    const Case cases[] = {
        {"an ended program's lock", EndedHoldersLock(), false},
        {"an empty lock from before the system started", "", true},
    };
    SetService("UserName", "A");
    for (const Case& c : cases) {
        const fs::path lock = DataHost() / "pos0044.lck";
        WriteFile(lock, c.text);
        if (c.beforeTheStart)
            fs::last_write_time(lock, fs::file_time_type::clock::from_sys(
                                          std::chrono::sys_seconds(std::chrono::seconds(start - 60))));
        const Race race = RaceFor(kRacers, [](int) { return LockPosition(44, "A", kDataFolder); });
        EXPECT_EQ(race.winners, 1) << c.what;
        EXPECT_EQ(race.refused, kRacers - 1) << c.what;
        EXPECT_EQ(race.failed, 0) << c.what;
        services::LockHolder holder;
        ASSERT_TRUE(services::ReadLockHolder(44, kDataFolder, holder)) << c.what;
        EXPECT_EQ(holder.user, "A");
        EXPECT_NE(std::find(race.racers.begin(), race.racers.end(), holder.process),
                  race.racers.end());
        fs::remove(lock);
        for (const auto& entry : fs::directory_iterator(DataHost())) ADD_FAILURE() << entry.path();
    }
}

// A program (a child of the test) that locks position 5 as user A, starts its successor and
// passes the lock to it, then ends. The successor waits at its gate: 'L' makes it lock the
// position and write the result ('W' or 'R') to its pipe, anything else ends it without.
struct Chain {
    pid_t successor = 0;
    int gate = -1, result = -1;
};

Chain EndedProgramPassingItsLock(const char* folder) {
    int gate[2], result[2], reported[2];
    if (pipe(gate) != 0 || pipe(result) != 0 || pipe(reported) != 0) return {};
    const pid_t before = fork();
    if (before == 0) {
        if (LockPosition(5, "A", folder) != 0) _exit(1);
        const pid_t successor = fork();
        if (successor == 0) {
            close(gate[1]);
            char ch = 0;
            if (read(gate[0], &ch, 1) == 1 && ch == 'L') {
                const char answer = LockPosition(5, "A", folder) == 0 ? 'W' : 'R';
                if (write(result[1], &answer, 1) != 1) _exit(3);
            }
            _exit(0);
        }
        services::PassLocksTo(successor);
        if (write(reported[1], &successor, sizeof successor) != sizeof successor) _exit(3);
        _exit(0);  // the end of the program before: the successor is still to come
    }
    close(gate[0]);
    close(result[1]);
    close(reported[1]);
    Chain chain;
    if (read(reported[0], &chain.successor, sizeof chain.successor) != sizeof chain.successor)
        chain.successor = 0;
    close(reported[0]);
    waitpid(before, nullptr, 0);
    chain.gate = gate[1];
    chain.result = result[0];
    return chain;
}

// LockPosition of position 5 as user A in a program outside the chain: its result.
int LockFromOutside(const char* folder) {
    const pid_t other = fork();
    if (other == 0) _exit(LockPosition(5, "A", folder));
    int status = 0;
    waitpid(other, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Locks, APassedLockIsTheSuccessorsUntilItEnds) {
    // The successors end in this test's process, so that it sees their end.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    SetService("UserName", "A");
    const std::string folder = kDataFolder;

    // The gap between the end of the program before and the successor's take-over: another
    // program of the same user is refused; the successor gets it.
    Chain chain = EndedProgramPassingItsLock(folder.c_str());
    ASSERT_GT(chain.successor, 0);
    services::LockHolder holder;
    ASSERT_TRUE(services::ReadLockHolder(5, folder, holder));
    EXPECT_EQ(holder.successor, chain.successor);
    EXPECT_EQ(LockFromOutside(folder.c_str()), 1) << "taken in the gap";
    ASSERT_EQ(write(chain.gate, "L", 1), 1);
    char answer = 0;
    EXPECT_EQ(read(chain.result, &answer, 1), 1);
    EXPECT_EQ(answer, 'W') << "the successor takes it over";
    close(chain.gate);
    close(chain.result);
    waitpid(chain.successor, nullptr, 0);
    ASSERT_TRUE(services::ReadLockHolder(5, folder, holder));
    EXPECT_EQ(holder.process, chain.successor);
    EXPECT_EQ(holder.successor, 0);
    fs::remove(DataHost() / "pos0005.lck");

    // A successor that ends without taking it: the lock is the ended program's again, which the
    // same user takes over.
    chain = EndedProgramPassingItsLock(folder.c_str());
    ASSERT_GT(chain.successor, 0);
    EXPECT_EQ(LockFromOutside(folder.c_str()), 1) << "taken in the gap";
    close(chain.gate);
    close(chain.result);
    waitpid(chain.successor, nullptr, 0);
    EXPECT_EQ(LockFromOutside(folder.c_str()), 0) << "the reservation has lapsed";
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST_F(Locks, ALockThatCannotBeWrittenIsAnIoFailureWithTheReason) {
    // A drive that is not mapped: the name is refused.
    EXPECT_EQ(LockPosition(1, "A", std::string("D:\\esc\\") + '\0'), rt::kIoNoDrive);
    services::LockFailure failure = services::LastLockFailure();
    EXPECT_EQ(failure.file, "D:\\esc\\pos0001.lck");
    EXPECT_EQ(failure.error, 0);
    EXPECT_EQ(services::SystemReason(failure.error, failure.ioStatus), "Laufwerk nicht zugeordnet");

    // A full disk: the data folder on a small file system that is full.
    if (geteuid() != 0) GTEST_SKIP() << "a full file system needs root here";
    ASSERT_EQ(mount("tmpfs", DataHost().c_str(), "tmpfs", 0, "size=16k"), 0) << errno;
    {
        std::ofstream fill(DataHost() / "fill", std::ios::binary);
        const std::string block(4096, 'x');
        for (int k = 0; k < 16 && fill; ++k) fill << block;
    }
    SetService("UserName", "A");
    const int rc = LockPosition(1, "A", kDataFolder);
    failure = services::LastLockFailure();
    bool left = false;
    for (const auto& entry : fs::directory_iterator(DataHost()))
        left = left || entry.path().filename() != "fill";
    umount2(DataHost().c_str(), MNT_DETACH);
    EXPECT_EQ(rc, rt::kIoWriteError);
    EXPECT_EQ(failure.file, std::string(kDataFolder) + "pos0001.lck");
    EXPECT_EQ(failure.error, ENOSPC);
    EXPECT_EQ(services::SystemReason(failure.error, failure.ioStatus), rt::oem("Datenträger voll"));
    EXPECT_FALSE(left) << "nothing of the lock is left behind";
}


// A live process outside the chain (a child that waits until it is let go), for a lock that
// names it; it ends when the object goes.
struct LiveProcess {
    pid_t pid = -1;
    int gate = -1;
    LiveProcess() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            close(fds[1]);
            char c;
            while (read(fds[0], &c, 1) > 0) {}
            _exit(0);
        }
        close(fds[0]);
        gate = fds[1];
    }
    ~LiveProcess() {
        close(gate);
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
};

std::string ProcessStart(long pid) {
    return std::to_string(services::ProcessStartTime(pid));
}

TEST_F(Locks, AReservationWithoutItsSuccessorsStartLapsesAfterAMoment) {
    // The holder has ended and passed the lock to a successor that is a live process outside
    // this chain. With the successor's start time the reservation lasts as long as that process
    // (in this run of the system); without it (a damaged lock, or a start that could not be
    // read) it lasts two minutes from the pass, and never beyond the system's start; then the
    // rules for the ended holder give the lock to the same user.
    const long long start = SystemStart();
    ASSERT_GT(start, 0);
    LiveProcess successor;
    ASSERT_GT(successor.pid, 0);
    const std::string ended = EndedHoldersLock();
    const std::string bare = ended + "successor=" + std::to_string(successor.pid) + "\r\n";
    const std::string whole = bare + "successor-started=" + ProcessStart(successor.pid) + "\r\n";
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch());
    struct Case {
        const char* what;
        std::string text;
        std::chrono::seconds written;
        int expected;
    };
    // Times of this run of the system: the system has run for some minutes.
    const std::chrono::seconds booted(start);
    ASSERT_GT(now - booted, std::chrono::seconds(200)) << "the system started a moment ago";
    const Case cases[] = {
        {"without its start, just passed", bare, now, 1},
        {"without its start, passed 100 s ago", bare, now - std::chrono::seconds(100), 1},
        {"without its start, passed 3 minutes ago", bare, now - std::chrono::seconds(180), 0},
        {"without its start, passed just after the system started", bare,
         booted + std::chrono::seconds(1), 0},
        {"without its start, from before the system started", bare,
         booted - std::chrono::seconds(60), 0},
        {"without its start, a time ahead of the clock", bare, now + std::chrono::seconds(3600), 0},
        {"with its start, passed 3 minutes ago", whole, now - std::chrono::seconds(180), 1},
        {"with its start, passed just after the system started", whole,
         booted + std::chrono::seconds(1), 1},
        {"with its start, from before the system started", whole,
         booted - std::chrono::seconds(60), 0},
    };
    SetService("UserName", "A");
    const fs::path lock = DataHost() / "pos0006.lck";
    for (const Case& c : cases) {
        WriteFile(lock, c.text);
        fs::last_write_time(lock, fs::file_time_type::clock::from_sys(
                                      std::chrono::sys_seconds(c.written)));
        EXPECT_EQ(LockPosition(6, "A", kDataFolder), c.expected) << c.what;
        if (c.expected == 1) {
            EXPECT_EQ(services::LastLockRefusal(), services::LockRefusal::SameUser) << c.what;
            EXPECT_EQ(ReadFile(lock), c.text) << c.what << ": the lock is as it was";
        } else {
            services::LockHolder holder;
            ASSERT_TRUE(services::ReadLockHolder(6, kDataFolder, holder)) << c.what;
            EXPECT_EQ(holder.process, getpid()) << c.what;
            EXPECT_EQ(holder.successor, 0) << c.what;
            EXPECT_EQ(UnLockPosition(6, kDataFolder), 0) << c.what;
        }
    }
}

TEST_F(Locks, TheRefusalSaysWhoHoldsThePosition) {
    // Another user; a live program of the same user outside the chain (here and on another
    // host); a lock without its lines written a moment ago (one being made).
    LiveProcess other;
    ASSERT_GT(other.pid, 0);
    struct Case {
        const char* what;
        std::string text;
        services::LockRefusal expected;
        const char* shown;
    };
    const Case cases[] = {
        {"another user", "user=B\r\nhost=" + ThisHost() + "\r\nprocess=" + std::to_string(other.pid) +
                             "\r\n",
         services::LockRefusal::OtherUser, "Die Position wird von einem anderen Benutzer bearbeitet."},
        {"a live program of the same user",
         "user=A\r\nhost=" + ThisHost() + "\r\nprocess=" + std::to_string(other.pid) + "\r\n",
         services::LockRefusal::SameUser,
         "Die Position wird von einem anderen Programm desselben Benutzers bearbeitet."},
        {"a program of the same user on another host", "user=A\r\nhost=elsewhere\r\nprocess=1\r\n",
         services::LockRefusal::SameUser,
         "Die Position wird von einem anderen Programm desselben Benutzers bearbeitet."},
        {"a lock without its lines", "", services::LockRefusal::Unknown,
         "Die Position wird von einem anderen Programm bearbeitet."},
    };
    SetService("UserName", "A");
    std::vector<std::string> shown;
    services::SetMessageObserver(
        [&](const korvane::window::MessageBoxRequest& request) { shown.push_back(request.text); });
    for (const Case& c : cases) {
        WriteFile(DataHost() / "pos0009.lck", c.text);
        ASSERT_EQ(LockPosition(9, "A", kDataFolder), 1) << c.what;
        EXPECT_EQ(services::LastLockRefusal(), c.expected) << c.what;
        shown.clear();
        Message_LockPositionRefused(0, services::LastLockRefusal());
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown.front(), c.shown) << c.what;
    }
    services::SetMessageObserver(nullptr);
}

TEST_F(Locks, WhereFilesCannotBeLockedNoLockIsMade) {
    // A file system without flock: the exclusive step on a lock could never be taken, so a lock
    // made there could not be released, passed on or taken over. The lock is refused as it is
    // made, with the file and the reason, and nothing of it is left.
    SetService("UserName", "A");
    for (const int error : {ENOLCK, EOPNOTSUPP, EINVAL, ENOSYS}) {
        flockFailure = error;
        const int rc = LockPosition(4, "A", kDataFolder);
        flockFailure = 0;
        EXPECT_NE(rc, 0) << error;
        EXPECT_NE(rc, 1) << error << ": no other program holds it";
        const services::LockFailure failure = services::LastLockFailure();
        EXPECT_EQ(failure.file, "C:\\KORVANE\\W1\\D1\\pos0004.lck") << error;
        EXPECT_EQ(services::SystemReason(failure.error, failure.ioStatus),
                  rt::oem("Sperren auf diesem Datenträger nicht möglich"))
            << error;
        for (const auto& entry : fs::directory_iterator(DataHost())) ADD_FAILURE() << entry.path();
    }

    // A lock made while files could be locked, and a release while they cannot: the lock stays
    // as it was (told as an I/O failure) and is released whole once they can again.
    ASSERT_EQ(LockPosition(4, "A", kDataFolder), 0);
    const std::string made = ReadFile(DataHost() / "pos0004.lck");
    flockFailure = ENOLCK;
    EXPECT_NE(UnLockPosition(4, kDataFolder), 0);
    flockFailure = 0;
    EXPECT_EQ(ReadFile(DataHost() / "pos0004.lck"), made);
    EXPECT_EQ(UnLockPosition(4, kDataFolder), 0);
    for (const auto& entry : fs::directory_iterator(DataHost())) ADD_FAILURE() << entry.path();
}

TEST_F(Locks, TheLockIsNamedByItsWholeName) {
    // The lock's name in a failure: the folder and the file with one "\" between them, a
    // relative folder from its drive's root.
    fs::create_directories(root_ / "c" / "KORVANE" / "VRAKO");
    const fs::path before = fs::current_path();
    fs::current_path(root_ / "c" / "KORVANE" / "VRAKO");
    struct Case {
        std::string folder;
        std::string named;
    };
    const Case cases[] = {
        {"D:\\esc", "D:\\esc\\pos0003.lck"},
        {"D:\\esc\\", "D:\\esc\\pos0003.lck"},
        {"..\\W1\\D1", "C:\\KORVANE\\W1\\D1\\pos0003.lck"},
        {"..\\..\\KORVANE\\W1\\D1\\", "C:\\KORVANE\\W1\\D1\\pos0003.lck"},
    };
    SetService("UserName", "A");
    flockFailure = ENOLCK;  // every lock fails, with the name it has
    for (const Case& c : cases) {
        EXPECT_NE(LockPosition(3, "A", c.folder + '\0'), 0) << c.folder;
        EXPECT_EQ(services::LastLockFailure().file, c.named) << c.folder;
    }
    flockFailure = 0;
    fs::current_path(before);
}

}  // namespace
