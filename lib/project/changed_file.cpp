// Small files written only when their bytes change (see changed_file.h).
#include "lib/project/changed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "runtime/io_status.h"

namespace {

// The file's bytes, at most limit of them; false when it cannot be read.
bool ReadUpTo(int fd, std::string& bytes, std::size_t limit) {
    bytes.resize(limit);
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::read(fd, bytes.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

// The file's bytes compared with these, and its status (st_mode 0 when it cannot be looked at).
// held (when asked for) receives the bytes of a file that differs, at most a little more than
// these (empty when it cannot be read).
bool Holds(const rt::fs::path& host, std::string_view bytes, struct stat& st,
           std::string* held = nullptr) {
    st = {};
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string read;
    bool same = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const bool sameSize = static_cast<std::size_t>(st.st_size) == bytes.size();
        // One byte more than wanted shows a longer file.
        if (held || sameSize) {
            const bool ok = ReadUpTo(fd, read, held ? bytes.size() + 4096 : bytes.size() + 1);
            same = ok && sameSize && read == bytes;
            if (!ok) read.clear();
        }
    }
    ::close(fd);
    if (held && !same) *held = std::move(read);
    return same;
}

int Write(const rt::fs::path& host, std::string_view bytes, const struct stat& st,
          rt::Durability durability) {
    rt::AtomicFile file(host);
    file.write(bytes);
    // The new file gets the permission bits of the old one, as a rewrite in place kept them (a
    // folder shared by an office keeps its group's write bit).
    if (S_ISREG(st.st_mode)) file.set_mode(st.st_mode & 07777);
    return file.commit(durability);
}

}  // namespace

int WriteFileIfChanged(const rt::fs::path& host, std::string_view bytes,
                       const std::function<rt::Durability(std::string_view held)>& durability) {
    struct stat st {};
    std::string held;
    if (Holds(host, bytes, st, &held)) return rt::kIoOk;
    return Write(host, bytes, st, durability(held));
}

int WriteFileIfChanged(const rt::fs::path& host, std::string_view bytes,
                       rt::Durability durability) {
    struct stat st {};
    if (Holds(host, bytes, st)) return rt::kIoOk;
    return Write(host, bytes, st, durability);
}
