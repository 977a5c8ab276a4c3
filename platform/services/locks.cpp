// Position lock files. Creating a lock: the holder's lines are written to a file of this process's
// own, which is then hard-linked to the lock's name; the link fails when the lock exists, so
// exactly one of several racing programs gets it, and the lock is complete from its first moment.
//
// Every change of an existing lock (taking it over, clearing what a crash left, passing it to the
// next program, releasing it) is one exclusive step: the program opens the lock's file as it is,
// locks that file (flock), makes sure it is still the lock's file (not replaced or removed while
// it waited), reads the holder from it, and only then replaces the lock by a whole new file
// (rename) or removes it. A program waiting for the step finds the lock's file replaced when it
// gets its turn, and looks again at the new one. The system releases the step of a program that
// dies in it. A lock is made only where the step can be taken: on a file system without flock the
// lock is refused at once with the reason, so that no lock is ever made that could not be
// changed or released again.
//
// The lines are not forced to the disk before the link: a system crash can leave the link with
// an empty file. A lock without a holder that was written before the system last started is
// what such a crash leaves, and no program holds it.
#include "platform/services/locks.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "platform/services/programs.h"
#include "platform/services/settings.h"
#include "platform/services/user.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"

namespace {

std::string LockName(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "pos%04d.lck", position);
    return name;
}

// --- Failures -------------------------------------------------------------------------------

thread_local services::LockFailure lastFailure;
thread_local services::LockRefusal lastRefusal = services::LockRefusal::OtherUser;
thread_local std::string lockShownName;  // the lock's name as the program names it

// Records why the lock could not be written or read; returns the I/O status.
int Fail(int ioStatus, int error) {
    lastFailure = {lockShownName, ioStatus, error};
    return ioStatus;
}
int FailWith(int error) {
    return Fail(error == EACCES || error == EPERM || error == EROFS ? rt::kIoCannotWrite
                                                                    : rt::kIoWriteError,
                error);
}

// The lock's name as the program names it: the data folder and the file, with one "\" between
// them (a folder handed over without its last "\" too).
std::string ShownName(std::string_view folderName, int position) {
    std::string name(rt::trimmed(folderName));
    if (!name.empty() && name.back() != '\\' && name.back() != '/' &&
        !(name.size() == 2 && name[1] == ':'))
        name += '\\';
    return name + LockName(position);
}

int LockPath(int position, std::string_view dataFolder, std::filesystem::path& path) {
    const std::string_view folderName = services::CallerText(dataFolder);
    lockShownName = ShownName(folderName, position);
    if (position < 1 || position > 9999) return Fail(rt::kIoBadName, 0);
    std::filesystem::path folder;
    if (folderName.empty()) return Fail(rt::kIoBadName, 0);
    if (int rc = rt::host_path(folderName, folder); rc != rt::kIoOk) return Fail(rc, 0);
    if (int rc = rt::host_path_in_folder(folder, LockName(position), path); rc != rt::kIoOk)
        return Fail(rc, 0);
    // The whole name from here on: a relative folder is told from its drive's root.
    lockShownName = rt::oem(rt::system_name(path));
    return rt::kIoOk;
}

// --- The holder -----------------------------------------------------------------------------

std::string HostName() {
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) != 0) return "unknown";
    return host;
}

std::string CurrentUser() {
    std::string name;
    get_name(name);
    return std::string(rt::trimmed(name));
}

bool ParseHolder(const std::string& text, services::LockHolder& holder) {
    holder = {};
    bool any = false;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (key == "user") {
            holder.user = std::string(rt::trimmed(value));
            any = true;
        } else if (key == "host") {
            holder.host = value;
        } else if (key == "process") {
            holder.process = std::strtol(value.c_str(), nullptr, 10);
        } else if (key == "started") {
            holder.started = std::strtoull(value.c_str(), nullptr, 10);
        } else if (key == "successor") {
            holder.successor = std::strtol(value.c_str(), nullptr, 10);
        } else if (key == "successor-started") {
            holder.successorStarted = std::strtoull(value.c_str(), nullptr, 10);
        }
    }
    return any;
}

bool ReadHolder(const std::filesystem::path& path, services::LockHolder& holder) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    return ParseHolder(text.str(), holder);
}

// The holder from the open lock file.
bool ReadHolder(int fd, services::LockHolder& holder) {
    std::string text;
    char buffer[512];
    for (off_t at = 0; text.size() < 4096;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return ParseHolder(text, holder);
}

std::string HolderText(const services::LockHolder& holder) {
    std::ostringstream text;
    text << "user=" << holder.user << "\r\nhost=" << holder.host << "\r\nprocess=" << holder.process
         << "\r\n";
    if (holder.started != 0) text << "started=" << holder.started << "\r\n";
    if (holder.successor != 0) {
        text << "successor=" << holder.successor << "\r\n";
        if (holder.successorStarted != 0)
            text << "successor-started=" << holder.successorStarted << "\r\n";
    }
    return text.str();
}

services::LockHolder ThisProgram(std::string_view user) {
    services::LockHolder holder;
    holder.user = std::string(user);
    holder.host = HostName();
    holder.process = getpid();
    holder.started = services::ProcessStartTime(getpid());
    return holder;
}

// Takes the exclusive lock of the file (flock), waiting for it or not. 0, EWOULDBLOCK when it
// does not wait and another program has it, else the system's error; a file system that has no
// such lock says so as ENOLCK, whatever it answers.
int ExclusiveLock(int fd, bool wait) {
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB))) != 0 && errno == EINTR) {}
    if (rc == 0) return 0;
    const int error = errno;
    if (error == EWOULDBLOCK && !wait) return EWOULDBLOCK;
    return error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ? ENOLCK : error;
}

// Writes the lines into a new file of this process beside the lock; every write and the close
// are checked. The file is also locked once for a moment: where the file system cannot lock a
// file, a lock made of it could never be changed or released in its exclusive step, so it is
// not made at all.
int WriteOwnFile(const std::filesystem::path& lock, const std::string& data,
                 std::filesystem::path& own) {
    own = rt::new_file_beside(lock);
    int fd = ::open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {  // left over from a process of the same number that crashed
        ::unlink(own.c_str());
        fd = ::open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) return FailWith(errno);
    std::size_t done = 0;
    int error = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (error == 0) {
        const int locked = ExclusiveLock(fd, false);
        if (locked != 0 && locked != EWOULDBLOCK) error = locked;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(own.c_str());
        return FailWith(error);
    }
    return rt::kIoOk;
}

// --- Processes ------------------------------------------------------------------------------

// When this system last started, in seconds since the epoch (btime of /proc/stat); 0 unknown.
long long StartOfTheSystem() {
    static const long long start = [] {
        std::ifstream stat("/proc/stat");
        std::string key;
        while (stat >> key) {
            if (key == "btime") {
                long long value = 0;
                return stat >> value ? value : 0LL;
            }
            stat.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        }
        return 0LL;
    }();
    return start;
}

// A file last written before this system started (whole seconds before it).
bool FromBeforeTheStart(const struct stat& st) {
    const long long start = StartOfTheSystem();
    return start > 0 && st.st_mtim.tv_sec < start;
}

// How long a lock passed to a successor whose start time could not be recorded stays the
// successor's: long enough for any program to start and take it, short enough that a damaged
// lock or a process number that another process got meanwhile holds the position for no more
// than a moment.
constexpr long long kReservationWithoutStartSeconds = 120;

// The file was written within the last `seconds` (by the clock of this system; a time ahead of
// the clock by more than that is no recent time either).
bool WrittenWithin(const struct stat& st, long long seconds) {
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
    const long long age = static_cast<long long>(now.tv_sec) - st.st_mtim.tv_sec;
    return age <= seconds && age >= -seconds;
}

// The state letter and the parent of a process, from /proc; false when it cannot be read.
bool ProcessStat(long process, char& state, long& parent) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return false;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, so read after the
    // last closing parenthesis.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(text.substr(close + 1));
    state = 0;
    parent = 0;
    rest >> state >> parent;
    return static_cast<bool>(rest);
}

// A program that has ended but whose parent has not collected it yet (a zombie, which a
// container's first process may never collect) has ended all the same. A start time, when the
// lock recorded one, tells the program from a later process that got the same number.
bool ProcessAlive(long process, unsigned long long started) {
    if (process <= 0 || process > INT_MAX) return false;
    if (::kill(static_cast<pid_t>(process), 0) != 0 && errno != EPERM) return false;
    char state = 0;
    long parent = 0;
    if (ProcessStat(process, state, parent) && (state == 'Z' || state == 'X')) return false;
    if (started != 0) {
        const unsigned long long now = services::ProcessStartTime(process);
        if (now != 0 && now != started) return false;
    }
    return true;
}

// The parent of a process; 0 when it cannot be read.
long ParentOf(long process) {
    char state = 0;
    long parent = 0;
    return ProcessStat(process, state, parent) ? parent : 0;
}

// This program, or a program of the chain that started it (its parent, or a program further
// up that started the one in between).
bool ThisOrAncestor(long process) {
    if (process == getpid()) return true;
    long at = getppid();
    for (int depth = 0; depth < 64 && at > 1; ++depth) {
        if (at == process) return true;
        at = ParentOf(at);
    }
    return false;
}

// A lock passed to a successor is reserved for it while the successor runs. The successor is
// known by its process number and its start time; a reservation without the start time (a
// damaged lock, or a successor whose start could not be read) cannot tell the successor from a
// later process of the same number, and holds only for a short while after it was made. No
// reservation outlives the run of the system in which it was made.
bool Reserved(const services::LockHolder& holder, const struct stat& st) {
    if (FromBeforeTheStart(st)) return false;
    if (holder.successorStarted == 0 && !WrittenWithin(st, kReservationWithoutStartSeconds))
        return false;
    return ProcessAlive(holder.successor, holder.successorStarted);
}

// A lock of the same user may be taken over from a program that has ended, or from a program of
// the chain that started this one: the next program of a chain takes the position over. A lock
// passed to a successor is the successor's while it is reserved for it (and for the programs it
// starts): another program waits until the reservation has lapsed. A live program on this host
// outside the chain, or any holder on another host (whose programs cannot be asked), keeps it.
// The processes that a lock written before the system started names have all ended.
bool MayTakeOver(const services::LockHolder& holder, const struct stat& st) {
    if (holder.host != HostName()) return false;
    if (holder.successor != 0) {
        if (ThisOrAncestor(holder.successor)) return true;
        if (Reserved(holder, st)) return false;
        // The reservation has lapsed: the program before decides.
    }
    if (holder.process == getpid()) return true;
    if (FromBeforeTheStart(st) || !ProcessAlive(holder.process, holder.started)) return true;
    return ThisOrAncestor(holder.process);
}

// The holder is this very program, and has not passed the lock on.
bool HeldHere(const services::LockHolder& holder) {
    return holder.host == HostName() && holder.process == getpid() && holder.successor == 0;
}

// --- The exclusive step ---------------------------------------------------------------------

constexpr int kLockGone = -2;

// The step on the lock as it is now: fd holds its file, locked for this program, and st the
// file's status. 0 when entered, kLockGone when there is no lock, else an I/O status.
class Step {
public:
    ~Step() {
        if (fd_ >= 0) ::close(fd_);
    }
    int enter(const std::filesystem::path& lock) {
        for (int attempt = 0; attempt < 10000; ++attempt) {
            fd_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd_ < 0) return errno == ENOENT ? kLockGone : Fail(rt::kIoReadError, errno);
            if (const int error = ExclusiveLock(fd_, true); error != 0)
                return Fail(rt::kIoReadError, error);
            struct stat now {};
            if (::fstat(fd_, &st) != 0) return Fail(rt::kIoReadError, errno);
            const bool there = ::stat(lock.c_str(), &now) == 0;
            const int error = there ? 0 : errno;
            if (there && now.st_dev == st.st_dev && now.st_ino == st.st_ino) return 0;
            ::close(fd_);  // replaced or removed while this program waited: look again
            fd_ = -1;
            if (error == ENOENT) return kLockGone;
        }
        return Fail(rt::kIoReadError, EAGAIN);
    }
    int fd() const { return fd_; }
    struct stat st {};

private:
    int fd_ = -1;
};

// --- Locks held until the end ---------------------------------------------------------------

// The locks this program holds, each with the end hook that releases it when the program fails
// (ends with a code other than 0: a file it cannot open, input it cannot read, an end by force),
// so that a failed program never leaves its position locked behind it. A normal end keeps the
// lock: the next program of the chain takes it over.
struct Held {
    int position;
    std::string folder;
    int hook;
};
std::mutex heldMutex;
std::map<std::string, Held>& HeldLocks() {
    static std::map<std::string, Held> held;
    return held;
}

void HoldUntilEnd(const std::filesystem::path& lock, int position, std::string_view dataFolder) {
    std::lock_guard<std::mutex> guard(heldMutex);
    if (HeldLocks().contains(lock.string())) return;
    const std::string folder(dataFolder);
    const int hook = rt::add_end_hook([position, folder] {
        if (rt::ending_exit_code() != 0) UnLockPosition(position, folder);
    });
    HeldLocks()[lock.string()] = {position, folder, hook};
}

void ForgetHeld(const std::filesystem::path& lock) {
    int hook = 0;
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        const auto at = HeldLocks().find(lock.string());
        if (at == HeldLocks().end()) return;
        hook = at->second.hook;
        HeldLocks().erase(at);
    }
    rt::remove_end_hook(hook);
}

// --- Taking a lock --------------------------------------------------------------------------

// LockPosition's own work; 0 when this program now holds the lock.
int TakeLock(const std::filesystem::path& lock, std::string_view userName) {
    const std::string user(services::CallerText(userName));
    // Own files of programs that were killed before they linked them.
    rt::remove_leftover_new_files(lock);

    std::filesystem::path own;
    if (int rc = WriteOwnFile(lock, HolderText(ThisProgram(user)), own); rc != rt::kIoOk)
        return rc;
    struct OwnFile {
        const std::filesystem::path& path;
        ~OwnFile() { ::unlink(path.c_str()); }  // gone once linked or renamed; else removed
    } ownFile{own};

    for (int attempt = 0; attempt < 10000; ++attempt) {
        // A free position: the link creates the lock whole, or fails when it exists.
        if (::link(own.c_str(), lock.c_str()) == 0) return 0;
        if (errno != EEXIST) {
            // A file system without hard links: an exclusive create of the lock itself, which the
            // program then replaces by its own file within the step (its empty file is a lock
            // held by nobody that other programs are refused on meanwhile).
            const int linkError = errno;
            const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 && errno != EEXIST)
                return FailWith(errno == EPERM || errno == EACCES ? errno : linkError);
            if (fd >= 0) {
                Step step;
                const int entered = step.enter(lock);
                ::close(fd);
                if (entered == kLockGone) continue;
                if (entered != 0) return entered;
                if (::rename(own.c_str(), lock.c_str()) == 0) return 0;
                const int error = errno;
                ::unlink(lock.c_str());
                return FailWith(error);
            }
        }

        // The lock exists: within the step, the same user takes it over, anybody else leaves it.
        Step step;
        const int entered = step.enter(lock);
        if (entered == kLockGone) continue;  // released meanwhile: try to create it again
        if (entered != 0) return entered;
        services::LockHolder holder;
        const bool held = ReadHolder(step.fd(), holder);
        const bool sameUser = held && rt::equal_fixed(holder.user, user);
        const bool mine = sameUser && MayTakeOver(holder, step.st);
        if (!mine && (held || !FromBeforeTheStart(step.st))) {
            lastRefusal = !held      ? services::LockRefusal::Unknown
                          : sameUser ? services::LockRefusal::SameUser
                                     : services::LockRefusal::OtherUser;
            return 1;
        }
        if (::rename(own.c_str(), lock.c_str()) == 0) return 0;
        return FailWith(errno);
    }
    return Fail(rt::kIoWriteError, EAGAIN);
}

}  // namespace

namespace services {

bool ReadLockHolder(int position, std::string_view dataFolder, LockHolder& holder) {
    std::filesystem::path path;
    if (LockPath(position, dataFolder, path) != rt::kIoOk) return false;
    return ReadHolder(path, holder);
}

LockFailure LastLockFailure() { return lastFailure; }

LockRefusal LastLockRefusal() { return lastRefusal; }

void PassLocksTo(long process) {
    std::map<std::string, Held> held;
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        held = HeldLocks();
    }
    const unsigned long long started = ProcessStartTime(process);
    for (const auto& [name, lock] : held) {
        const std::filesystem::path path(name);
        Step step;
        if (step.enter(path) == 0) {
            LockHolder holder;
            if (ReadHolder(step.fd(), holder) && HeldHere(holder)) {
                holder.successor = process;
                holder.successorStarted = started;
                std::filesystem::path own;
                // A lock that cannot be passed stays this program's: once it has ended, the
                // rules for an ended holder give it to the same user.
                if (WriteOwnFile(path, HolderText(holder), own) != rt::kIoOk) continue;
                if (::rename(own.c_str(), path.c_str()) != 0) {
                    ::unlink(own.c_str());
                    continue;
                }
            }
        }
        ForgetHeld(path);
    }
}

}  // namespace services

void IsPositionLocked(int position, int& locked, std::string_view dataFolder) {
    locked = 0;
    services::LockHolder holder;
    if (!services::ReadLockHolder(position, dataFolder, holder)) return;
    if (!rt::equal_fixed(holder.user, CurrentUser())) locked = 1;
}

int LockPosition(int position, std::string_view userName, std::string_view dataFolder) {
    std::filesystem::path lock;
    if (int rc = LockPath(position, dataFolder, lock); rc != rt::kIoOk) return rc;
    const int rc = TakeLock(lock, userName);
    if (rc == 0) HoldUntilEnd(lock, position, services::CallerText(dataFolder));
    return rc;
}

int UnLockPosition(int position, std::string_view dataFolder) {
    std::filesystem::path lock;
    if (int rc = LockPath(position, dataFolder, lock); rc != rt::kIoOk) return rc;
    Step step;
    const int entered = step.enter(lock);
    if (entered == kLockGone) {
        ForgetHeld(lock);
        return 0;
    }
    if (entered != 0) return entered;
    services::LockHolder holder;
    if (!ReadHolder(step.fd(), holder)) return 1;
    if (!HeldHere(holder)) {
        ForgetHeld(lock);  // taken over by, or passed to, the next program of the chain
        return 1;
    }
    if (::unlink(lock.c_str()) != 0 && errno != ENOENT) return FailWith(errno);
    ForgetHeld(lock);
    return 0;
}
