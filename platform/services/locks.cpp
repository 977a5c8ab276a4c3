// Position lock files. Creating a lock: the holder's lines are written to a file of this process's
// own, which is then hard-linked to the lock's name; the link fails when the lock exists, so
// exactly one of several racing programs gets it, and the lock is complete from its first moment.
// Taking over a lock of the same user, and releasing it, rename or remove the whole file.
// The lines are not forced to the disk before the link: a system crash can leave the link with
// an empty file. A lock without a holder that was written before the system last started is
// what such a crash leaves, and no program holds it.
#include "platform/services/locks.h"

#include <fcntl.h>
#include <signal.h>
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

#include "platform/services/settings.h"
#include "platform/services/user.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/program_end.h"

namespace {

std::string LockName(int position) {
    char name[32];
    std::snprintf(name, sizeof name, "pos%04d.lck", position);
    return name;
}

int LockPath(int position, std::string_view dataFolder, std::filesystem::path& path) {
    if (position < 1 || position > 9999) return rt::kIoBadName;
    std::filesystem::path folder;
    const std::string_view folderName = services::CallerText(dataFolder);
    if (folderName.empty()) return rt::kIoBadName;
    if (int rc = rt::host_path(folderName, folder); rc != rt::kIoOk) return rc;
    return rt::host_path_in_folder(folder, LockName(position), path);
}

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

bool ReadHolder(const std::filesystem::path& path, services::LockHolder& holder) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    holder = {};
    bool any = false;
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
        }
    }
    return any;
}

// Writes the holder's lines into a new file of this process beside the lock.
int WriteOwnFile(const std::filesystem::path& lock, std::string_view user,
                 std::filesystem::path& own) {
    own = lock;
    own += "." + std::to_string(getpid()) + ".new";
    const int fd = ::open(own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) {  // left over from a process of the same number that crashed
            ::unlink(own.c_str());
            return WriteOwnFile(lock, user, own);
        }
        return rt::kIoCannotWrite;
    }
    std::ostringstream text;
    text << "user=" << user << "\r\nhost=" << HostName() << "\r\nprocess=" << getpid() << "\r\n";
    const std::string data = text.str();
    const bool written = ::write(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(own.c_str());
        return rt::kIoWriteError;
    }
    return rt::kIoOk;
}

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
bool FromBeforeTheStart(const std::filesystem::path& file) {
    struct stat st {};
    const long long start = StartOfTheSystem();
    return start > 0 && ::stat(file.c_str(), &st) == 0 && st.st_mtim.tv_sec < start;
}

// A lock without a holder's lines (empty, or its lines lost) from before the system started.
bool LeftByACrash(const std::filesystem::path& lock) {
    services::LockHolder holder;
    return FromBeforeTheStart(lock) && !ReadHolder(lock, holder);
}

// Replaces a lock that a crash left with this program's own file; 0 when this program now holds
// it. Of several programs, only the one that makes the clearing file (by the same hard link)
// looks at the lock again and replaces it; the others leave it. A clearing file from before the
// start is itself left by a crash: it goes, and the lock stays refused this time.
int ClearLeftLock(const std::filesystem::path& lock, const std::filesystem::path& own) {
    std::filesystem::path clearing = lock;
    clearing += ".clear";
    if (::link(own.c_str(), clearing.c_str()) != 0) {
        if (errno == EEXIST && FromBeforeTheStart(clearing)) ::unlink(clearing.c_str());
        ::unlink(own.c_str());
        return 1;
    }
    int rc = 1;
    if (LeftByACrash(lock) && ::rename(own.c_str(), lock.c_str()) == 0) rc = 0;
    ::unlink(clearing.c_str());
    if (rc != 0) ::unlink(own.c_str());
    return rc;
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
// container's first process may never collect) has ended all the same.
bool ProcessAlive(long process) {
    if (process <= 0 || process > INT_MAX) return false;
    if (::kill(static_cast<pid_t>(process), 0) != 0 && errno != EPERM) return false;
    char state = 0;
    long parent = 0;
    if (ProcessStat(process, state, parent) && (state == 'Z' || state == 'X')) return false;
    return true;
}

// The parent of a process; 0 when it cannot be read.
long ParentOf(long process) {
    char state = 0;
    long parent = 0;
    return ProcessStat(process, state, parent) ? parent : 0;
}

// A lock of the same user may be taken over from a program that has ended, or from a program of
// the chain that started this one (its parent, or a program further up that started the one in
// between): the next program of a chain takes the position over. A live program on this host
// outside the chain, or any holder on another host (whose programs cannot be asked), keeps it.
bool MayTakeOver(const services::LockHolder& holder) {
    if (holder.host != HostName()) return false;
    if (holder.process == getpid()) return true;
    if (!ProcessAlive(holder.process)) return true;
    long at = getppid();
    for (int depth = 0; depth < 64 && at > 1; ++depth) {
        if (at == holder.process) return true;
        at = ParentOf(at);
    }
    return false;
}

// The locks this program holds, each with the end hook that releases it when the program fails
// (ends with a code other than 0: a file it cannot open, input it cannot read), so that a
// failed program never leaves its position locked behind it. A normal end keeps the lock: a
// program of the chain that ends without its hand-over leaves the position to the next one,
// which takes the lock over.
std::mutex heldMutex;
std::map<std::string, int>& HeldLocks() {
    static std::map<std::string, int> held;
    return held;
}

void HoldUntilEnd(const std::filesystem::path& lock, int position, std::string_view dataFolder) {
    std::lock_guard<std::mutex> guard(heldMutex);
    if (HeldLocks().contains(lock.string())) return;
    const std::string folder(dataFolder);
    HeldLocks()[lock.string()] =
        rt::add_end_hook([position, folder] {
            if (rt::ending_exit_code() != 0) UnLockPosition(position, folder);
        });
}

void ForgetHeld(const std::filesystem::path& lock) {
    int hook = 0;
    {
        std::lock_guard<std::mutex> guard(heldMutex);
        const auto at = HeldLocks().find(lock.string());
        if (at == HeldLocks().end()) return;
        hook = at->second;
        HeldLocks().erase(at);
    }
    rt::remove_end_hook(hook);
}

// LockPosition's own work; 0 when this program now holds the lock.
int TakeLock(const std::filesystem::path& lock, std::string_view userName) {
    const std::string user(services::CallerText(userName));

    std::filesystem::path own;
    if (int rc = WriteOwnFile(lock, user, own); rc != rt::kIoOk) return rc;

    if (::link(own.c_str(), lock.c_str()) == 0) {
        ::unlink(own.c_str());
        return 0;
    }
    if (errno != EEXIST) {
        // A file system without hard links: an exclusive create of the lock itself, then its lines.
        ::unlink(own.c_str());
        const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno != EEXIST) return rt::kIoCannotWrite;
        } else {
            ::close(fd);
            std::filesystem::path second;
            if (int rc = WriteOwnFile(lock, user, second); rc != rt::kIoOk) {
                ::unlink(lock.c_str());
                return rc;
            }
            if (::rename(second.c_str(), lock.c_str()) != 0) {
                ::unlink(second.c_str());
                ::unlink(lock.c_str());
                return rt::kIoCannotWrite;
            }
            return 0;
        }
        if (int rc = WriteOwnFile(lock, user, own); rc != rt::kIoOk) return rc;
    }

    // The lock exists: the same user takes it over, anybody else leaves it.
    services::LockHolder holder;
    const bool held = ReadHolder(lock, holder);
    if (held && rt::equal_fixed(holder.user, user) && MayTakeOver(holder)) {
        if (::rename(own.c_str(), lock.c_str()) == 0) return 0;
        ::unlink(own.c_str());
        return rt::kIoCannotWrite;
    }
    if (!held && LeftByACrash(lock)) return ClearLeftLock(lock, own);
    ::unlink(own.c_str());
    return 1;
}

}  // namespace

namespace services {

bool ReadLockHolder(int position, std::string_view dataFolder, LockHolder& holder) {
    std::filesystem::path path;
    if (LockPath(position, dataFolder, path) != rt::kIoOk) return false;
    return ReadHolder(path, holder);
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
    services::LockHolder holder;
    if (!ReadHolder(lock, holder)) {
        std::error_code ec;
        if (std::filesystem::exists(lock, ec)) return 1;
        ForgetHeld(lock);
        return 0;
    }
    if (holder.host != HostName() || holder.process != getpid()) {
        ForgetHeld(lock);  // taken over by the next program of the chain
        return 1;
    }
    if (::unlink(lock.c_str()) != 0 && errno != ENOENT) return rt::kIoCannotWrite;
    ForgetHeld(lock);
    return 0;
}
