// Files by unit number: the table of open units and the record operations on them.
#include "runtime/units.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"
#include "runtime/unformatted.h"

namespace rt {
namespace {

struct Unit {
    std::FILE* f = nullptr;
    fs::path path;  // empty for a scratch file
    OpenOptions opt;
    bool writable = true;
    bool writing = false;    // the last operation wrote: the file ends at the current position
    bool ctrlZSeen = false;  // a Ctrl-Z ended the text
    bool scratch = false;
    // A text unit's own new file (replacing or scratch) that nothing has been written to yet.
    bool empty = false;
    fs::path target;         // a replacing unit: the named file that the new file is put over
    Durability durability = Durability::Durable;  // of a replacing unit's new file
    char* buffer = nullptr;  // the stream's buffer (give_buffer), freed by close_stream
    int error = 0;           // errno of the first write that failed (0: none)
};

constexpr int kCtrlZChar = 26;  // the end of a DOS text file

std::mutex unitsMutex;
std::map<int, std::unique_ptr<Unit>> units;

Unit* find_unit(int unit) {
    const auto it = units.find(unit);
    return it == units.end() ? nullptr : it->second.get();
}

std::int64_t tell(Unit& u) { return static_cast<std::int64_t>(::ftello(u.f)); }
bool seek(Unit& u, std::int64_t pos) {
    return ::fseeko(u.f, static_cast<off_t>(pos), SEEK_SET) == 0;
}

std::int64_t size_of(Unit& u) {
    std::fflush(u.f);
    struct stat st {};
    if (::fstat(::fileno(u.f), &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

bool truncate_at(Unit& u, std::int64_t pos) {
    std::fflush(u.f);
    return ::ftruncate(::fileno(u.f), static_cast<off_t>(pos)) == 0;
}

// A unit's stream reads and writes through a buffer of its own, of the size the system's files
// are read in, so that its first read or write does not ask the file's status to size one. The
// buffer is the stream's until the stream is closed; a stream left open to the program's end is
// flushed after the units are gone, so the buffer is not the unit's to free but close_stream's.
constexpr std::size_t kStreamBuffer = 4096;

void give_buffer(Unit& u) {
    u.buffer = static_cast<char*>(std::malloc(kStreamBuffer));
    if (u.buffer != nullptr) std::setvbuf(u.f, u.buffer, _IOFBF, kStreamBuffer);
}

int close_stream(Unit& u) {
    const int closed = std::fclose(u.f);
    std::free(u.buffer);
    u.buffer = nullptr;
    return closed;
}

bool write_all(Unit& u, const void* data, std::size_t n) {
    if (n == 0 || std::fwrite(data, 1, n, u.f) == n) return true;
    if (u.error == 0) u.error = errno != 0 ? errno : EIO;
    return false;
}

// A flush after a write: false (and the reason noted) when the bytes could not be written.
bool flush_write(Unit& u) {
    if (std::fflush(u.f) == 0) return true;
    if (u.error == 0) u.error = errno != 0 ? errno : EIO;
    return false;
}

// The unit's bytes handed to the system: false when they, or any write before, could not be
// written (the reason in u.error). newFile: the unit's own new file, which is only written, so
// that the stream's error mark can only be a write the stream made on its own (its buffer full)
// that failed.
bool flush_checked(Unit& u, bool newFile) {
    errno = 0;
    const bool flushed = std::fflush(u.f) == 0;
    if (!flushed && u.error == 0) u.error = errno != 0 ? errno : EIO;
    if (newFile && std::ferror(u.f) && u.error == 0) u.error = EIO;
    return u.error == 0;
}

int close_locked(int unit, bool keep) {
    const auto it = units.find(unit);
    if (it == units.end()) return kIoOk;
    Unit& u = *it->second;
    if (!u.target.empty()) {
        // A replacing unit: the whole new file on the disk first, then in place in one step.
        // Any write that failed keeps the named file as it was and is noted with its reason.
        // A program that took an end signal (also while the file was flushed) puts nothing in
        // place.
        bool ok = flush_checked(u, true);
        if (ok && keep && waits_for_disk(u.durability, u.target) && ::fsync(::fileno(u.f)) != 0)
            u.error = errno, ok = false;
        if (close_stream(u) != 0 && ok) u.error = errno, ok = false;
        const bool stopped = keep && end_requested_here();
        if (stopped) keep = false;
        if (ok && keep && ::rename(u.path.c_str(), u.target.c_str()) != 0)
            u.error = errno, ok = false;
        int status = stopped ? kIoWriteError : kIoOk;
        std::error_code ec;
        if (keep && ok) {
            remove_leftover_new_files(u.target);
        } else {
            if (keep) {
                status = kIoWriteError;
                note_write_failure(u.target, u.error);
            }
            fs::remove(u.path, ec);
        }
        units.erase(it);
        return status;
    }
    bool ok = u.writable && !u.scratch ? flush_checked(u, false) : true;
    if (close_stream(u) != 0 && ok) u.error = errno, ok = false;
    int status = ok ? kIoOk : kIoWriteError;
    if (!ok && keep && !u.path.empty()) note_write_failure(u.path, u.error);
    if (!keep && !u.scratch && !u.path.empty()) {
        std::error_code ec;
        fs::remove(u.path, ec);
    }
    units.erase(it);
    return status;
}

// Checks the start of an unformatted sequential file and positions it.
int prepare_unformatted(Unit& u, bool created) {
    const std::int64_t size = created ? 0 : size_of(u);  // a file made by the open is empty
    if (created || size == 0) {
        if (!u.writable) return kIoOk;  // an empty read-only file: nothing to read
        const std::uint8_t empty[2] = {kUnformattedMark, kUnformattedEnd};
        if (!seek(u, 0) || !write_all(u, empty, 2) || !flush_write(u)) return kIoWriteError;
        seek(u, 1);
        return kIoOk;
    }
    seek(u, 0);
    if (std::fgetc(u.f) != kUnformattedMark) return kIoBadFraming;
    if (u.opt.access == Access::Append) {
        if (!seek(u, size - 1) || std::fgetc(u.f) != kUnformattedEnd) return kIoBadFraming;
        seek(u, size - 1);
    }
    return kIoOk;
}

// Before a write at the current position of a sequential unit: the rest of the file is cut off.
int begin_sequential_write(Unit& u) {
    if (!u.writable) return kIoCannotWrite;
    if (!u.writing) {
        const std::int64_t pos = tell(u);
        // A new file that only this unit writes, and nothing yet: there is nothing to cut off.
        if (pos < 0 || !seek(u, pos) || (!u.empty && !truncate_at(u, pos))) return kIoWriteError;
        u.writing = true;
    }
    u.empty = false;
    return kIoOk;
}

void begin_read(Unit& u) {
    if (u.writing) {
        std::fflush(u.f);
        seek(u, tell(u));
        u.writing = false;
    }
}

// Reads up to n bytes at offset; returns the count read.
std::size_t read_at(Unit& u, std::int64_t offset, void* data, std::size_t n) {
    std::fflush(u.f);
    if (!seek(u, offset)) return 0;
    return std::fread(data, 1, n, u.f);
}

int check_direct(Unit* u, int record, std::int64_t& offset) {
    if (!u) return kIoNotOpen;
    if (u->opt.access != Access::Direct) return kIoWrongMode;
    if (record < 1) return kIoBadRecord;
    offset = static_cast<std::int64_t>(record - 1) * u->opt.recordLength;
    return kIoOk;
}

}  // namespace

int open_unit(int unit, std::string_view name, const OpenOptions& options) {
    if (options.status == OpenStatus::Scratch) return open_unit(unit, ResolvedName{}, options);
    return open_unit(unit, resolve_name(name), options);
}

int open_unit(int unit, const ResolvedName& name, const OpenOptions& options) {
    if (!obey_end_request()) return kIoOpenFailed;
    if (unit < 0 || unit > kMaxUnit) return kIoBadUnit;
    if (options.access == Access::Direct && options.recordLength < 1) return kIoBadRecord;
    if (options.form == Form::Binary && options.access == Access::Direct) return kIoWrongMode;
    std::lock_guard<std::mutex> lock(unitsMutex);
    // A unit that has a file open is closed first, as a new open of a unit does.
    close_locked(unit, true);

    auto u = std::make_unique<Unit>();
    u->opt = options;
    bool created = false;
    if (options.status == OpenStatus::Scratch) {
        u->f = std::tmpfile();
        if (!u->f) return kIoOpenFailed;
        u->scratch = true;
        created = true;
    } else {
        if (name.status != kIoOk) return name.status;
        fs::path path = name.host;
        const fs::file_status& status = name.file;
        const bool exists = fs::exists(status);
        if (exists && !fs::is_regular_file(status)) return kIoOpenFailed;
        if (options.status == OpenStatus::New && exists) return kIoFileExists;
        if (options.status == OpenStatus::Old && !exists) return kIoFileNotFound;
        if (options.action == Action::Read) {
            if (!exists) return kIoFileNotFound;
            u->writable = false;
            u->f = std::fopen(path.c_str(), "rb");
        } else {
            // Writing is refused by the permission bits, so that root is refused like any user.
            if (exists ? is_read_only(path, status.permissions())
                       : !is_creatable(path, name.folder)) {
                std::error_code ec2;
                return exists || fs::is_directory(
                                     path.parent_path().empty() ? "." : path.parent_path(), ec2)
                           ? kIoCannotWrite
                           : kIoFileNotFound;
            }
            if (options.replacing && options.status != OpenStatus::Old) {
                // The new file beside the named one (beside the file it leads to, for a
                // symbolic link, which stays a link); the named file is not opened.
                u->target = write_target(path);
                path = new_file_beside(u->target);
                u->f = std::fopen(path.c_str(), "w+b");
                created = true;
            } else {
                u->f = std::fopen(path.c_str(), exists ? "r+b" : "w+b");
                created = !exists;
            }
        }
        if (!u->f)
            return errno == EACCES || errno == EROFS || errno == EPERM ? kIoCannotWrite
                                                                       : kIoOpenFailed;
        u->path = path;
    }

    give_buffer(*u);
    int st = kIoOk;
    if (options.form == Form::Unformatted && options.access != Access::Direct) {
        st = prepare_unformatted(*u, created);
    } else if (options.access == Access::Append) {
        st = ::fseeko(u->f, 0, SEEK_END) == 0 ? kIoOk : kIoOpenFailed;
    }
    if (st != kIoOk) {
        close_stream(*u);
        if (created && !u->path.empty()) {
            std::error_code ec;
            fs::remove(u->path, ec);
        }
        return st;
    }
    u->empty = (u->scratch || !u->target.empty()) && options.form == Form::Formatted;
    units[unit] = std::move(u);
    return kIoOk;
}

int close_unit(int unit, bool keep) {
    obey_end_request();
    std::lock_guard<std::mutex> lock(unitsMutex);
    return close_locked(unit, keep);
}

void close_all_units() {
    std::lock_guard<std::mutex> lock(unitsMutex);
    while (!units.empty()) close_locked(units.begin()->first, true);
}

int set_unit_durability(int unit, Durability durability) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    u->durability = durability;
    return kIoOk;
}

void discard_replacing_units() {
    std::lock_guard<std::mutex> lock(unitsMutex);
    std::vector<int> replacing;
    for (const auto& [unit, u] : units)
        if (!u->target.empty()) replacing.push_back(unit);
    for (int unit : replacing) close_locked(unit, false);
}

bool is_unit_open(int unit) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    return find_unit(unit) != nullptr;
}

fs::path unit_path(int unit) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    return u ? (u->target.empty() ? u->path : u->target) : fs::path();
}

int read_line(int unit, std::string& line) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    line.clear();
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Formatted || u->opt.access == Access::Direct) return kIoWrongMode;
    begin_read(*u);
    if (u->ctrlZSeen) return kIoEndOfFile;
    if (!u->opt.ctrlZEndsFile) {
        // The whole line at once, up to and with its line end (a zero byte is a character).
        struct Buffer {
            char* data = nullptr;
            std::size_t size = 0;
            ~Buffer() { std::free(data); }
        };
        thread_local Buffer buffer;
        const ssize_t n = ::getdelim(&buffer.data, &buffer.size, '\n', u->f);
        if (std::ferror(u->f)) return kIoReadError;
        if (n <= 0) return kIoEndOfFile;
        line.assign(buffer.data, static_cast<std::size_t>(n));
        if (line.back() == '\n') line.pop_back();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return kIoOk;
    }
    int c;
    bool any = false;
    // The stream is taken once for the line, its characters gathered in a piece at a time.
    char piece[256];
    std::size_t n = 0;
    ::flockfile(u->f);
    while ((c = getc_unlocked(u->f)) != EOF) {
        if (c == kCtrlZChar && u->opt.ctrlZEndsFile) {
            u->ctrlZSeen = true;
            std::ungetc(c, u->f);
            break;
        }
        any = true;
        if (c == '\n') break;
        piece[n++] = static_cast<char>(c);
        if (n == sizeof piece) line.append(piece, std::exchange(n, 0));
    }
    line.append(piece, n);
    const bool failed = std::ferror(u->f);
    ::funlockfile(u->f);
    if (failed) return kIoReadError;
    if (!any) return kIoEndOfFile;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return kIoOk;
}

int write_line(int unit, std::string_view line) {
    if (!obey_end_request()) return kIoWriteError;
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Formatted || u->opt.access == Access::Direct) return kIoWrongMode;
    if (const int st = begin_sequential_write(*u); st != kIoOk) return st;
    // A line of the usual length goes out with its end in one write.
    char joined[256];
    if (line.size() + 2 <= sizeof joined) {
        std::memcpy(joined, line.data(), line.size());
        joined[line.size()] = '\r';
        joined[line.size() + 1] = '\n';
        return write_all(*u, joined, line.size() + 2) ? kIoOk : kIoWriteError;
    }
    if (!write_all(*u, line.data(), line.size()) || !write_all(*u, "\r\n", 2)) return kIoWriteError;
    return kIoOk;
}

int read_record(int unit, std::vector<std::uint8_t>& record) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    record.clear();
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Unformatted || u->opt.access == Access::Direct) return kIoWrongMode;
    begin_read(*u);
    const std::int64_t start = tell(*u);
    for (;;) {
        const int lead = std::fgetc(u->f);
        if (lead == EOF) {
            // An empty read-only file or a file without its end mark.
            if (record.empty() && tell(*u) <= 1) return kIoEndOfFile;
            seek(*u, start);
            return kIoBadFraming;
        }
        if (lead == kUnformattedEnd && record.empty()) {
            seek(*u, tell(*u) - 1);
            return kIoEndOfFile;
        }
        std::size_t len;
        if (lead == kMoreSegments) {
            len = kSegmentBytes;
        } else if (lead <= static_cast<int>(kSegmentBytes)) {
            len = static_cast<std::size_t>(lead);
        } else {
            seek(*u, start);
            return kIoBadFraming;
        }
        const std::size_t old = record.size();
        record.resize(old + len);
        if ((len > 0 && std::fread(record.data() + old, 1, len, u->f) != len) ||
            std::fgetc(u->f) != lead) {
            seek(*u, start);
            record.clear();
            return kIoBadFraming;
        }
        if (lead != kMoreSegments) return kIoOk;
    }
}

int write_record(int unit, const void* data, std::size_t size) {
    if (!obey_end_request()) return kIoWriteError;
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Unformatted || u->opt.access == Access::Direct) return kIoWrongMode;
    if (!u->writable) return kIoCannotWrite;
    const auto* p = static_cast<const std::uint8_t*>(data);
    auto framed = frame_record(Record(p, p + size));
    framed.push_back(kUnformattedEnd);
    // The record goes where the next record (or the end mark) was; the end mark follows it, and the
    // unit stays positioned before that end mark.
    std::fflush(u->f);
    const std::int64_t pos = tell(*u);
    if (!seek(*u, pos) || !write_all(*u, framed.data(), framed.size()) ||
        !truncate_at(*u, pos + static_cast<std::int64_t>(framed.size())) ||
        !seek(*u, pos + static_cast<std::int64_t>(framed.size()) - 1)) {
        return kIoWriteError;
    }
    u->writing = false;
    return kIoOk;
}

int write_record(int unit, const std::vector<std::uint8_t>& record) {
    return write_record(unit, record.data(), record.size());
}

int read_direct(int unit, int record, std::string& text) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    text.clear();
    Unit* u = find_unit(unit);
    std::int64_t offset = 0;
    if (const int st = check_direct(u, record, offset); st != kIoOk) return st;
    // The record straight from the file at its place, in one read that leaves the stream where
    // it is (a write left in the stream's buffer goes to the file first): what other units and
    // programs wrote is read as it is now, and nothing starts at or beyond the file's end.
    std::fflush(u->f);
    const std::size_t len = static_cast<std::size_t>(u->opt.recordLength);
    text.assign(len, u->opt.form == Form::Formatted ? ' ' : '\0');
    std::size_t got = 0;
    while (got < len) {
        const ssize_t n = ::pread(::fileno(u->f), text.data() + got, len - got,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(got)));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return kIoReadError;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got == 0) {
        text.clear();
        return kIoEndOfFile;
    }
    u->writing = false;
    return kIoOk;
}

int read_direct(int unit, int record, std::vector<std::uint8_t>& bytes) {
    std::string text;
    const int st = read_direct(unit, record, text);
    bytes.assign(text.begin(), text.end());
    return st;
}

int write_direct(int unit, int record, std::string_view text) {
    if (!obey_end_request()) return kIoWriteError;
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    std::int64_t offset = 0;
    if (const int st = check_direct(u, record, offset); st != kIoOk) return st;
    if (!u->writable) return kIoCannotWrite;
    const std::size_t len = static_cast<std::size_t>(u->opt.recordLength);
    if (text.size() > len) return kIoBadRecord;
    std::string rec(text);
    rec.resize(len, u->opt.form == Form::Formatted ? ' ' : '\0');
    std::fflush(u->f);
    // Records skipped over by a write beyond the end are filled like the padding of a record.
    const std::int64_t size = size_of(*u);
    if (u->opt.form == Form::Formatted && offset > size) {
        const std::string gap(static_cast<std::size_t>(offset - size), ' ');
        if (!seek(*u, size) || !write_all(*u, gap.data(), gap.size())) return kIoWriteError;
    }
    if (!seek(*u, offset) || !write_all(*u, rec.data(), rec.size()) || !flush_write(*u)) {
        return kIoWriteError;
    }
    return kIoOk;
}

int write_direct(int unit, int record, const std::vector<std::uint8_t>& bytes) {
    return write_direct(
        unit, record, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

int read_bytes(int unit, void* data, std::size_t size, std::size_t& got) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    got = 0;
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Binary) return kIoWrongMode;
    begin_read(*u);
    got = std::fread(data, 1, size, u->f);
    if (std::ferror(u->f)) return kIoReadError;
    return got == size ? kIoOk : kIoEndOfFile;
}

int write_bytes(int unit, const void* data, std::size_t size) {
    if (!obey_end_request()) return kIoWriteError;
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Binary) return kIoWrongMode;
    if (!u->writable) return kIoCannotWrite;
    if (!u->writing) {
        seek(*u, tell(*u));
        u->writing = true;
    }
    return write_all(*u, data, size) ? kIoOk : kIoWriteError;
}

int seek_bytes(int unit, std::uint64_t offset) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.form != Form::Binary) return kIoWrongMode;
    std::fflush(u->f);
    u->writing = false;
    return seek(*u, static_cast<std::int64_t>(offset)) ? kIoOk : kIoReadError;
}

std::int64_t unit_size(int unit) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    return u ? size_of(*u) : -1;
}

int rewind_unit(int unit) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.access == Access::Direct) return kIoWrongMode;
    std::fflush(u->f);
    u->writing = false;
    u->ctrlZSeen = false;
    const bool framed = u->opt.form == Form::Unformatted && size_of(*u) > 0;
    return seek(*u, framed ? 1 : 0) ? kIoOk : kIoReadError;
}

int backspace_unit(int unit) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.access == Access::Direct) return kIoWrongMode;
    std::fflush(u->f);
    u->writing = false;
    u->ctrlZSeen = false;
    std::int64_t pos = tell(*u);
    if (u->opt.form == Form::Unformatted) {
        // Walk back over the record's segments by their trailing length bytes.
        if (pos <= 1) return kIoOk;
        unsigned char t = 0;
        if (read_at(*u, pos - 1, &t, 1) != 1 || t > kSegmentBytes) return kIoBadFraming;
        pos -= static_cast<std::int64_t>(t) + 2;
        while (pos >= 1 + static_cast<std::int64_t>(kSegmentBytes) + 2) {
            if (read_at(*u, pos - 1, &t, 1) != 1) return kIoReadError;
            if (t != kMoreSegments) break;
            pos -= static_cast<std::int64_t>(kSegmentBytes) + 2;
        }
        return seek(*u, pos < 1 ? 1 : pos) ? kIoOk : kIoReadError;
    }
    if (u->opt.form == Form::Binary) return kIoWrongMode;
    // Text: back to the start of the line that ends before the current position.
    std::int64_t p = pos - 1;  // the line end of the previous line
    char c = 0;
    while (p > 0) {
        if (read_at(*u, p - 1, &c, 1) != 1) return kIoReadError;
        if (c == '\n') break;
        --p;
    }
    return seek(*u, p < 0 ? 0 : p) ? kIoOk : kIoReadError;
}

int end_file_unit(int unit) {
    if (!obey_end_request()) return kIoWriteError;
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u) return kIoNotOpen;
    if (u->opt.access == Access::Direct || u->opt.form == Form::Binary) return kIoWrongMode;
    if (!u->writable) return kIoCannotWrite;
    std::fflush(u->f);
    const std::int64_t pos = tell(*u);
    if (u->opt.form == Form::Unformatted) {
        const std::uint8_t end = kUnformattedEnd;
        if (!seek(*u, pos) || !write_all(*u, &end, 1) || !truncate_at(*u, pos + 1) ||
            !seek(*u, pos)) {
            return kIoWriteError;
        }
        return kIoOk;
    }
    if (!truncate_at(*u, pos)) return kIoWriteError;
    seek(*u, pos);
    u->writing = true;
    return kIoOk;
}

bool at_end_of_file(int unit) {
    std::lock_guard<std::mutex> lock(unitsMutex);
    Unit* u = find_unit(unit);
    if (!u || u->opt.access == Access::Direct) return true;
    begin_read(*u);
    if (u->ctrlZSeen) return true;
    const int c = std::fgetc(u->f);
    if (c == EOF) return true;
    std::ungetc(c, u->f);
    if (u->opt.form == Form::Unformatted) return c == kUnformattedEnd;
    return u->opt.form == Form::Formatted && u->opt.ctrlZEndsFile && c == kCtrlZChar;
}

int write_formatted(int unit, std::string_view format, std::span<const FormatValue> values) {
    return format_each_record(format, values,
                              [unit](std::string_view record) { return write_line(unit, record); });
}

int read_formatted(int unit, std::string_view format, const std::vector<FormatTarget>& targets) {
    return parse_records(
        format, [unit](std::string& rec) { return read_line(unit, rec); }, targets);
}

}  // namespace rt
