// Small files written only when their bytes change (see changed_file.h).
#include "lib/project/changed_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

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
bool Holds(const rt::fs::path& host, std::string_view bytes, struct stat& st) {
    st = {};
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string held;
    // One byte more than wanted shows a longer file.
    const bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                      static_cast<std::size_t>(st.st_size) == bytes.size() &&
                      ReadUpTo(fd, held, bytes.size() + 1) && held == bytes;
    ::close(fd);
    return same;
}

}  // namespace

int WriteFileIfChanged(const rt::fs::path& host, std::string_view bytes,
                       rt::Durability durability) {
    struct stat st {};
    if (Holds(host, bytes, st)) return rt::kIoOk;
    rt::AtomicFile file(host);
    file.write(bytes);
    // The new file gets the permission bits of the old one, as a rewrite in place kept them (a
    // folder shared by an office keeps its group's write bit).
    if (S_ISREG(st.st_mode)) file.set_mode(st.st_mode & 07777);
    return file.commit(durability);
}
