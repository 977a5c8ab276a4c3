// What one look at a file or folder shows of it, for what the run time keeps of it between looks
// (the lines of a settings file, the entries of a folder): while a new look shows the same
// identity, nothing was changed in it since.
#pragma once

#include <sys/stat.h>

#include <ctime>

namespace rt {

// The same file (device and inode), size, modification and change time. The change time, which
// nobody can set, also shows a writer that puts the modification time back.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity of(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The time now, as a look that is about to begin takes it (before it looks at the file).
inline timespec look_begins() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// A file's times have the grain of the system's clock tick (at most 10 ms), so a file changed
// twice within one tick can show the same times twice. What was read of a file is therefore
// kept only when the file's last modification lies well before the look began: any later change
// then gives it a later modification time, which the next look sees. Until then (a file written
// a moment ago) each use looks at the file itself again. (A file copied with its times kept,
// whose change time is new, is settled: a change after the copy gives it a new modification
// time as well.)
inline bool settled_before(const FileIdentity& id, const timespec& lookBegan) {
    constexpr long long kSettledNanoseconds = 200'000'000;  // far more than a tick
    const auto ns = [](const timespec& t) {
        return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
    };
    return ns(id.modified) < ns(lookBegan) - kSettledNanoseconds;
}

}  // namespace rt
