// Text files of the suite: lines written with CR LF, read with CR LF or LF. A Ctrl-Z (26) ends a
// DOS text file where the caller asks for it.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

inline constexpr char kCtrlZ = 26;

// The line up to (without) its first Ctrl-Z; the whole line when it has none.
std::string_view cut_at_ctrl_z(std::string_view line);
// Splits file contents into lines (CR LF or LF; a last line without line end counts; a CR LF at
// the end gives no empty last line). ctrlZ: a Ctrl-Z ends the text.
std::vector<std::string> split_lines(std::string_view contents, bool ctrlZ = false);
// Whole files by host path. read gives an I/O status (kIoFileNotFound when missing).
int read_text_file(const std::filesystem::path& host, std::vector<std::string>& lines,
                   bool ctrlZ = false);
// The same, with the status of the file that was read, as the open file shows it (opened).
int read_text_file(const std::filesystem::path& host, std::vector<std::string>& lines, bool ctrlZ,
                   struct stat& opened);
// A regular file's bytes, read by one descriptor, with the status the open file showed before
// it was read (opened). kIoFileNotFound when nothing is there; kIoReadError when it cannot be
// read or is not a regular file.
int read_whole_file(const std::filesystem::path& host, std::string& bytes, struct stat& opened);
// The last line of a file by host path, as reading it line by line would end with (its CR LF or
// LF and one CR before it taken off; "" for an empty file), read from the file's end backwards.
int read_last_line(const std::filesystem::path& host, std::string& line);
// Writes the lines with CR LF, atomically (a new file renamed over the old one).
int write_text_file(const std::filesystem::path& host, const std::vector<std::string>& lines);
// How a file that replaces another is written. Durable: the new file's bytes reach the disk
// before it takes the name, so that after a crash of the system the name holds the old file or
// the new one whole. Scratch: the system writes the bytes when it likes (a crash of the system
// may leave the name empty), for a work copy that the program makes again from a durable file;
// a crash of the program itself leaves the old file or the new one whole either way. Ordered:
// as Durable, but without the wait where the file system itself writes a file's bytes before
// the rename that puts it in place over another file takes effect (renames_in_order), for a
// file that must never be left empty and is written often.
enum class Durability { Durable, Scratch, Ordered };

// Whether the file system holding the folder writes the bytes of a file renamed over another
// before the rename takes effect, so that after a crash of the system the name holds the old
// file or the new one whole without the writer waiting for the disk: ext4 with its rule for a
// replace by rename (unless mounted with noauto_da_alloc or data=writeback), ext3 in ordered
// or journalled data, btrfs, and tmpfs and ramfs, which keep nothing over a crash. Judged once
// a run for each file system, from the system's table of mounts.
bool renames_in_order(const std::filesystem::path& folder);
// Whether a new file written with this durability waits for the disk before it replaces host.
bool waits_for_disk(Durability durability, const std::filesystem::path& host);

// The last write of a file that failed in this process: the file that was to be written (the
// target of a new file, not the new file) and the system's error number. Noted by the atomic
// writer and by the close of a unit that was written; read by the callers that tell the user.
struct WriteFailure {
    std::filesystem::path file;
    int error = 0;  // errno; 0 when nothing failed
};
void note_write_failure(const std::filesystem::path& file, int error);
WriteFailure last_write_failure();
// The system's reason for a failed write or lock, in words for the user (UTF-8): "Datenträger
// voll" for a full disk or quota, and the like; the C library's text for a reason without words
// of ours.
std::string write_failure_reason(int error);

// The file that a write of host replaces: host itself, or, when host is a symbolic link, the file
// the link leads to (through links to links, each relative to its own folder). The new file is
// written in that file's folder and renamed over it, so the link stays a link and the file it
// names gets the new bytes. host itself after too many links (a loop).
std::filesystem::path write_target(const std::filesystem::path& host);

// Writes bytes atomically (a new file beside the target, then renamed over it). A target that is
// a symbolic link is followed (write_target).
int write_file_atomic(const std::filesystem::path& host, std::string_view bytes,
                      Durability durability = Durability::Durable);

// A file written atomically piece by piece, for a file too large to be held whole: the pieces go
// into the new file beside the target (write_target), and `commit` renames it over the target. A file not
// committed (or whose writing failed) is removed and leaves the target as it was.
class AtomicFile {
public:
    explicit AtomicFile(const std::filesystem::path& host);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // False once a write failed (the new file could not be made or written).
    bool write(std::string_view bytes);
    // The permission bits the file gets (those of a new file by default).
    void set_mode(mode_t mode);
    // An I/O status: kIoOk when the target now holds what was written.
    int commit(Durability durability = Durability::Durable);

private:
    std::filesystem::path host_, tmp_;
    int fd_ = -1;
    int status_;
    void fail(int error);  // the write failed: status and the failure noted
};

// Calls `each` with the name of every entry of the folder but "." and ".." (in the order the
// system lists them); nothing for a folder that cannot be read.
void for_each_entry(const std::filesystem::path& folder,
                    const std::function<void(std::string_view)>& each);
// The same; opened (if given) receives the folder's status as the open folder shows it. False
// when the folder could not be opened or read.
bool for_each_entry(const std::filesystem::path& folder,
                    const std::function<void(std::string_view)>& each, struct stat* opened);

// The name of the new file that a write of host by this process puts beside it: host's name
// with ".new" and the process id. Every file that the suite writes beside another for a while
// (new files, lock files before they are linked, a queue being taken) is named so, so that the
// leftover cleaning below knows each of them.
std::filesystem::path new_file_beside(const std::filesystem::path& host);
// Removes the new files of host that writes of ended processes left beside it (".new" and the
// id of a process that no longer runs): a program killed while it wrote. A live process's new
// file stays. Each folder is listed once a run, at the first write into it: a new file that
// appears after that (another program was killed while it wrote there) is left to the next run.
void remove_leftover_new_files(const std::filesystem::path& host);

}  // namespace rt
