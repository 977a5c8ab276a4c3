// Whole text files: CR LF out, CR LF or LF in, atomic replacement.
#include "runtime/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include "runtime/io_status.h"
#include "runtime/program_end.h"

namespace rt {

// The result is a view into the same characters, not a copy, so it is valid only as long as the
// caller's text is.
std::string_view cut_at_ctrl_z(std::string_view line) {
    const auto p = line.find(kCtrlZ);
    return p == std::string_view::npos ? line : line.substr(0, p);
}

// With ctrlZ the whole contents are cut at the first Ctrl-Z before splitting, so later lines are
// dropped too. "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> split_lines(std::string_view contents, bool ctrlZ) {
    if (ctrlZ) contents = cut_at_ctrl_z(contents);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = contents.size();
        std::string_view line = contents.substr(start, end - start);
        // One CR at most is taken off, so "a\r\r\n" keeps a CR as part of the line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        // After a last line without LF this steps past the size and ends the loop. After a closing
        // LF it equals the size, which is why "a\r\n" gives one line and no empty second one.
        start = end + 1;
    }
    return lines;
}

int read_text_file(const std::filesystem::path& host, std::vector<std::string>& lines, bool ctrlZ) {
    lines.clear();
    std::ifstream in(host, std::ios::binary);
    if (!in) {
        std::error_code ec;
        // The failed open does not say why, so existence decides between the two codes. When
        // exists itself fails it gives false, and the file is reported as not found.
        return std::filesystem::exists(host, ec) ? kIoReadError : kIoFileNotFound;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return kIoReadError;
    lines = split_lines(ss.str(), ctrlZ);
    return kIoOk;
}

int read_whole_file(const std::filesystem::path& host, std::string& bytes, struct stat& opened) {
    bytes.clear();
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::error_code ec;
        return std::filesystem::exists(host, ec) ? kIoReadError : kIoFileNotFound;
    }
    // The status comes from the open descriptor, so it describes the very file whose bytes are
    // read below, even if the name is given to another file meanwhile.
    bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    // The size the file has, and one byte more: the end shows in the read after it.
    if (ok) bytes.resize(static_cast<std::size_t>(opened.st_size) + 1);
    std::size_t done = 0;
    while (ok) {
        if (done == bytes.size()) bytes.resize(done + 4096);  // the file grew meanwhile
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A signal that interrupts the read moved no bytes, so the same read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the spare byte and any unused growth. After a read error the bytes read so far
    // remain, so callers must go by the status, not by the contents.
    bytes.resize(done);
    return ok ? kIoOk : kIoReadError;
}

int read_text_file(const std::filesystem::path& host, std::vector<std::string>& lines, bool ctrlZ,
                   struct stat& opened) {
    lines.clear();
    std::string bytes;
    const int st = read_whole_file(host, bytes, opened);
    if (st == kIoOk) lines = split_lines(bytes, ctrlZ);
    return st;
}

int read_last_line(const std::filesystem::path& host, std::string& line) {
    line.clear();
    std::FILE* f = std::fopen(host.c_str(), "rb");
    if (!f) {
        std::error_code ec;
        return std::filesystem::exists(host, ec) ? kIoReadError : kIoFileNotFound;
    }
    // Blocks from the end until the line end before the last line is in them.
    std::string tail;
    long end = 0;
    if (std::fseek(f, 0, SEEK_END) != 0 || (end = std::ftell(f)) < 0) {
        std::fclose(f);
        return kIoReadError;
    }
    constexpr long kBlock = 4096;
    long start = end;
    bool found = false;
    std::size_t lineEnd = 0;  // where the last line ends in tail
    // Goes back block by block: a file of 10000 bytes with no line end is read from 5904, then
    // 1808, then 0.
    while (start > 0 && !found) {
        const long from = start > kBlock ? start - kBlock : 0;
        std::string block(static_cast<std::size_t>(start - from), '\0');
        if (std::fseek(f, from, SEEK_SET) != 0 ||
            std::fread(block.data(), 1, block.size(), f) != block.size()) {
            std::fclose(f);
            return kIoReadError;
        }
        // The block goes in front, which shifts every position in tail; lineEnd is therefore
        // worked out anew in each pass.
        tail.insert(0, block);
        start = from;
        lineEnd = tail.size();
        if (!tail.empty() && tail.back() == '\n') --lineEnd;  // a line end closes the last line
        // The search starts before the closing LF, which would otherwise be taken for the one
        // before the last line. The test for 0 keeps lineEnd - 1 from wrapping round to the
        // largest size, which would search all of tail.
        found = lineEnd > 0 && tail.rfind('\n', lineEnd - 1) != std::string::npos;
    }
    std::fclose(f);
    // For "one\r\ntwo\r\n" lineEnd is 9 and nl is 4, so five characters are skipped, the next four
    // are "two\r", and the CR comes off below. Without an earlier LF the line starts at 0.
    const std::size_t nl = lineEnd > 0 ? tail.rfind('\n', lineEnd - 1) : std::string::npos;
    const std::size_t first = nl == std::string::npos ? 0 : nl + 1;
    line = tail.substr(first, lineEnd - first);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return kIoOk;
}

std::filesystem::path new_file_beside(const std::filesystem::path& host) {
    std::filesystem::path tmp = host;
    tmp += ".new" + std::to_string(::getpid());
    return tmp;
}

void for_each_entry(const std::filesystem::path& folder,
                    const std::function<void(std::string_view)>& each) {
    for_each_entry(folder, each, nullptr);
}

bool for_each_entry(const std::filesystem::path& folder,
                    const std::function<void(std::string_view)>& each, struct stat* opened) {
    // The folder's entries straight from the system, in pieces of a buffer's size: an open, the
    // reads until one gives nothing, a close (the open folder's status only where it is asked).
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    if (opened != nullptr && ::fstat(fd, opened) != 0) {
        ::close(fd);
        return false;
    }
    // Aligned for dirent64 because the records are read in place through a cast pointer.
    alignas(dirent64) char buffer[16384];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer, sizeof buffer);
        if (n <= 0) {
            // 0 is the end of the folder and a negative count an error. By then the callback may
            // already have had names from earlier pieces, so false can follow a partial listing.
            ok = n == 0;
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
            const std::string_view name(e->d_name);
            // The name points into the buffer, which the next read overwrites; a callback that
            // keeps it must copy it.
            if (name != "." && name != "..") each(name);
            // Records differ in length with their names, so the step is the length that the record
            // itself gives.
            at += e->d_reclen;
        }
    }
    ::close(fd);
    return ok;
}

namespace {

// The new files that the folders held when this process first listed them, by the name of the
// file each was written for: a folder is listed once a run, not at every write into it.
struct ListedFolders {
    // Guards newFiles. The outer key is the folder, the inner key the target's name:
    // "a.txt.new4711" is stored under "a.txt".
    std::mutex mutex;
    std::map<std::string, std::map<std::string, std::vector<std::string>>> newFiles;
};

ListedFolders& listedFolders() {
    static ListedFolders folders;
    return folders;
}

// The process id of a new file's name ("<name>.new<id>"), and the name it was written for;
// 0 for any other name and for this process's own new files.
long new_file_writer(std::string_view entry, std::string_view& target) {
    // The last ".new" counts, so "a.new.new123" belongs to target "a.new" and process 123.
    const std::size_t mark = entry.rfind(".new");
    if (mark == std::string_view::npos) return 0;
    const std::string digits(entry.substr(mark + 4));
    // Nine digits at most, so that the number fits both long and pid_t without overflow.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const long pid = std::strtol(digits.c_str(), nullptr, 10);
    // An id of 0 must not get through: kill with 0 addresses the caller's own process group, not
    // one process.
    if (pid <= 0 || pid == ::getpid()) return 0;
    target = entry.substr(0, mark);
    return pid;
}

}  // namespace

void remove_leftover_new_files(const std::filesystem::path& host) {
    // A bare file name has an empty parent path, which could not be opened as a folder; "." stands
    // for it.
    const std::filesystem::path folder = host.parent_path().empty() ? "." : host.parent_path();
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    ListedFolders& listed = listedFolders();
    std::vector<std::string> leftovers;
    {
        std::lock_guard<std::mutex> lock(listed.mutex);
        // The absolute path is the key, so a later change of the working directory does not mix up
        // two folders with the same relative name. An entry that exists, even an empty one, means
        // that the folder was already listed.
        const auto [entry, first] = listed.newFiles.try_emplace((ec ? folder : absolute).string());
        auto& byTarget = entry->second;
        if (first) {
            // Runs with the lock held, so another thread that asks for this folder waits for the
            // complete listing instead of finding a half-filled map.
            for_each_entry(folder, [&](std::string_view name) {
                std::string_view target;
                if (new_file_writer(name, target) != 0)
                    byTarget[std::string(target)].emplace_back(name);
            });
        }
        const auto found = byTarget.find(host.filename().string());
        if (found == byTarget.end()) return;
        // The names are taken out of the map under the lock, so two threads do not work on the
        // same leftovers, and the checks and removals below run without holding it.
        leftovers = std::move(found->second);
        byTarget.erase(found);
    }
    std::vector<std::string> live;
    for (std::string& name : leftovers) {
        std::string_view target;
        const long pid = new_file_writer(name, target);
        // Only a process that no longer runs: a live writer's file is its own (and is looked at
        // again at the next write of the file, in case that writer ends without it).
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) {
            live.push_back(std::move(name));
            continue;
        }
        std::error_code removed;
        // A failed removal is ignored: the write that led here has already succeeded. The name has
        // left the map, so it is not tried again in this run.
        std::filesystem::remove(folder / name, removed);
    }
    if (live.empty()) return;
    std::lock_guard<std::mutex> lock(listed.mutex);
    auto& again = listed.newFiles[(ec ? folder : absolute).string()][host.filename().string()];
    again.insert(again.end(), live.begin(), live.end());
}

namespace {
std::mutex failureMutex;
WriteFailure lastFailure;
}  // namespace

void note_write_failure(const std::filesystem::path& file, int error) {
    std::lock_guard<std::mutex> lock(failureMutex);
    // Error 0 would read as "nothing failed" in the stored record, so a failure without a number
    // is noted as EIO.
    lastFailure = {file, error != 0 ? error : EIO};
}

WriteFailure last_write_failure() {
    std::lock_guard<std::mutex> lock(failureMutex);
    return lastFailure;
}

std::string write_failure_reason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "Datenträger voll";
        case EFBIG:
            return "Datei zu groß";
        case EROFS:
            return "Datenträger schreibgeschützt";
        case EACCES:
        case EPERM:
            return "Zugriff verweigert";
        case EIO:
            return "Ein-/Ausgabefehler des Datenträgers";
        case ENOENT:
        case ENOTDIR:
            return "Ordner nicht vorhanden";
        case ENOLCK:
            return "Sperren auf diesem Datenträger nicht möglich";
        default:
            return std::strerror(error);
    }
}

std::filesystem::path write_target(const std::filesystem::path& host) {
    // Linux follows at most 40 links in one name; a longer chain is a loop.
    constexpr int kMaxLinks = 40;
    std::filesystem::path at = host;
    // Each pass resolves one link: "/x/a" leading to "b" becomes "/x/b". A link to a missing file
    // ends at that missing name, since lstat fails there, so the write creates the file the link
    // names.
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(at, ec);
        if (ec) return host;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return host;
}

AtomicFile::AtomicFile(const std::filesystem::path& host)
    : host_(write_target(host)), tmp_(new_file_beside(host_)) {
    // Set before the early return, so that an object without a new file refuses write and commit.
    status_ = kIoWriteError;
    if (!obey_end_request()) return;  // the program took an end signal: nothing is made
    // The new file lies beside the target, so that the rename stays on one file system.
    fd_ = ::open(tmp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    status_ = kIoOk;
    if (fd_ < 0) {
        // Saved first, because the calls inside fail may change errno.
        const int error = errno;
        fail(error);
        // Must come after fail, which sets the general write error; these two causes get a status
        // of their own.
        if (error == EACCES || error == EROFS) status_ = kIoCannotWrite;
    }
}

void AtomicFile::fail(int error) {
    status_ = kIoWriteError;
    note_write_failure(host_, error);
}

AtomicFile::~AtomicFile() {
    // No descriptor means that the open failed or that commit has taken it over; the cleaning up
    // is then not done here.
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(tmp_.c_str());
}

// A failure sticks: later calls write nothing and return false, so a caller may check just the
// result of commit.
bool AtomicFile::write(std::string_view bytes) {
    if (status_ == kIoOk && !obey_end_request()) status_ = kIoWriteError;
    std::size_t done = 0;
    while (status_ == kIoOk && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno != EINTR) fail(errno);
            // Goes back to the loop's test: after an interruption the write is repeated, after a
            // real error the changed status ends the loop.
            continue;
        }
        // The system may take fewer bytes than offered; the next pass goes on with the rest.
        done += static_cast<std::size_t>(n);
    }
    return status_ == kIoOk;
}

void AtomicFile::set_mode(mode_t mode) {
    // Works on the descriptor, so it has an effect only before commit. Unlike the mode given at
    // open, these bits are not reduced by the umask.
    if (fd_ >= 0) ::fchmod(fd_, mode);
}

namespace {

// A mount's file system type and its options from a line of /proc/self/mountinfo
// ("id parent major:minor root point options [tags] - type source superoptions"), when the line
// is of the device.
bool mount_of(const std::string& line, dev_t device, std::string& type, std::string& options) {
    std::istringstream in(line);
    std::string id, parent, numbers, field;
    if (!(in >> id >> parent >> numbers)) return false;
    unsigned major = 0, minor = 0;
    if (std::sscanf(numbers.c_str(), "%u:%u", &major, &minor) != 2) return false;
    if (major != ::major(device) || minor != ::minor(device)) return false;
    // The number of tags varies, so fields are skipped up to the lone "-". From "36 35 8:1 / / rw
    // shared:1 - ext4 /dev/sda1 rw,data=writeback" come type "ext4" and options
    // "rw,data=writeback".
    while (in >> field && field != "-") {}
    std::string source;
    return static_cast<bool>(in >> type >> source >> options);
}

bool has_option(const std::string& options, std::string_view option) {
    std::size_t start = 0;
    while (start <= options.size()) {
        const std::size_t end = std::min(options.find(',', start), options.size());
        // Whole items between commas are compared, so an option that merely begins with the wanted
        // text does not match.
        if (std::string_view(options).substr(start, end - start) == option) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool renames_in_order(const std::filesystem::path& folder) {
    struct stat st {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
    static std::mutex mutex;
    static std::map<dev_t, bool> judged;
    std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = judged.find(st.st_dev); it != judged.end()) return it->second;
    // Stays false when the table cannot be read or has no line for the device; waits_for_disk then
    // chooses the wait, the slower but cautious answer.
    bool ordered = false;
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line, type, options;
    while (std::getline(mounts, line)) {
        if (!mount_of(line, st.st_dev, type, options)) continue;
        if (type == "ext4")
            ordered = !has_option(options, "noauto_da_alloc") &&
                      !has_option(options, "data=writeback");
        else if (type == "ext3")
            ordered = !has_option(options, "data=writeback");
        else
            ordered = type == "btrfs" || type == "tmpfs" || type == "ramfs";
        // The first line for the device decides; further mounts of it are not looked at.
        break;
    }
    // Kept by device, so folders on one file system share the answer. A failed stat returned
    // earlier and is not remembered.
    judged[st.st_dev] = ordered;
    return ordered;
}

bool waits_for_disk(Durability durability, const std::filesystem::path& host) {
    switch (durability) {
        case Durability::Durable:
            return true;
        case Durability::Scratch:
            return false;
        case Durability::Ordered:
            break;
    }
    return !renames_in_order(host.parent_path());
}

int AtomicFile::commit(Durability durability) {
    if (status_ == kIoOk && !obey_end_request()) status_ = kIoWriteError;
    if (status_ != kIoOk) return status_;
    // From here the destructor does nothing, so each way out below has to close the descriptor and
    // to rename or remove the new file itself.
    const int fd = std::exchange(fd_, -1);
    int error = 0;
    // Has to come before the rename: otherwise the name could lead to a file whose bytes are not
    // on the disk yet.
    if (waits_for_disk(durability, host_) && ::fsync(fd) != 0) error = errno;
    // Closing can still report a failed write. The descriptor is closed in any case, but an
    // earlier fsync error is the one kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    // A program that took an end signal meanwhile puts nothing in place.
    if (error == 0 && end_requested_here()) {
        ::unlink(tmp_.c_str());
        // Set directly and not through fail, so an ended program does not replace the last noted
        // write failure.
        status_ = kIoWriteError;
        return status_;
    }
    if (error == 0 && ::rename(tmp_.c_str(), host_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(tmp_.c_str());
        fail(error);
        return status_;
    }
    // Uses the resolved target, since the new files lie in its folder and not in that of a link.
    // It runs only after a successful rename.
    remove_leftover_new_files(host_);
    return kIoOk;
}

int write_file_atomic(const std::filesystem::path& host, std::string_view bytes,
                      Durability durability) {
    AtomicFile file(host);
    // The result can be ignored: commit returns the status that a failed write left and then does
    // not rename.
    file.write(bytes);
    return file.commit(durability);
}

int write_text_file(const std::filesystem::path& host, const std::vector<std::string>& lines) {
    std::string bytes;
    // The last line gets its CR LF too: "a" and "b" become the six bytes "a\r\nb\r\n", which
    // split_lines turns back into the same two lines. No lines give an empty file.
    for (const auto& l : lines) {
        bytes += l;
        bytes += "\r\n";
    }
    return write_file_atomic(host, bytes);
}

}  // namespace rt
