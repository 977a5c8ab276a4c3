// The system's file names on the host. A system name is 850 text with "\" (or "/") separators and
// an optional drive letter "D:"; trailing blanks are ignored. "\" becomes "/"; the drive letter
// becomes the host folder that the drive map gives it (a drive with no entry is refused with
// kIoNoDrive); every component is then matched without regard to case (850 upper case) against
// what exists, and a component that does not exist keeps the name as written (a new file is created
// under that name). Host names are UTF-8: 850 names are converted. A name without a drive and
// without a leading separator is relative to the current folder; a leading "\" (no drive) is the
// root of the current drive; a leading "/" is a host path.
//
// The settings folder is $KORVANE_SETTINGS, else $HOME/.korvane. The drive map is section "Drives"
// of korvane.ini in the settings folder: keys C, D, ... with a host folder each.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io_status.h"
#include "runtime/text_file.h"

namespace rt {

namespace fs = std::filesystem;

fs::path settings_folder();
// True when folder is settings_folder() as it is made now (the same text).
bool is_settings_folder(const fs::path& folder);
// Tests and tools: use this settings folder in the process (empty path: back to the environment).
void set_settings_folder(const fs::path& folder);
// Tests and tools: use this drive map instead of korvane.ini (keys upper-case letters).
void set_drive_map(const std::map<char, fs::path>& drives);
void clear_drive_map();
// The host folder of drive letter d (either case), or nothing.
std::optional<fs::path> drive_folder(char d);
// The host folder of the current drive: the drive whose folder holds the current folder, else C.
// A system name that starts with "\" and no drive letter lies on it.
std::optional<fs::path> current_drive_folder();

// The system name of a host path (the drive letter whose folder holds it, "\" separators) for
// the user's messages; the host path itself outside every drive.
std::string system_name(const fs::path& host);

// Resolves a system name to a host path (see above). kIoOk, kIoBadName (empty), kIoNoDrive.
int host_path(std::string_view name, fs::path& out);
// A name resolved as host_path does, with the status of what is there (following a link), taken
// from the looks the resolution made where they show it: one open or test of a name resolves it
// once.
// folder: the status of the folder that holds the last component, where the resolution looked at
// it (none otherwise), for a file to be created there. look: the whole look at what is there
// where the resolution's look found it (not a link), for a caller that keeps what it read of
// the file under its identity.
struct ResolvedName {
    int status = kIoBadName;  // host_path's
    fs::path host;
    fs::file_status file;  // not_found when nothing is there
    fs::file_status folder;
    std::optional<struct stat> look;
};
ResolvedName resolve_name(std::string_view name);
// A file inside a folder: name may hold subfolders but no drive, no leading separator and no ".."
// component (kIoBadName); resolved case-insensitively under folder.
int host_path_in_folder(const fs::path& folder, std::string_view name, fs::path& out);
// True for a plain file name: no separator, no drive, not "." or "..".
bool is_plain_file_name(std::string_view name);
// Where a folder or file name that came from a file or a user lies on the drive map. OnDrive: a
// drive letter of the map, a leading "\" (the current drive) or a name relative to the current
// folder inside a drive's folder, none of whose ".." components climbs above its drive's root.
// NoDrive: a drive letter without a folder in the map. ClimbsOut: a ".." that climbs above the
// drive's root. HostPath: a host path ("/..."), or a relative name while the current folder lies
// on no drive. Empty: nothing but blanks.
enum class DrivePlace { OnDrive, Empty, NoDrive, ClimbsOut, HostPath };
DrivePlace drive_place(std::string_view name);
// Why a text cannot stand as the name of a position or a file (850, trailing blanks and zeros
// ignored): Blank (only blanks), DotName ("." or ".."), Control (a character below the blank or
// 127), Forbidden (one of forbidden: for a file name \ / : * ? " < > |, which no file name of the
// system may hold). character: the first such character.
enum class NameFault { None, Blank, DotName, Control, Forbidden };
struct NameCheck {
    NameFault fault = NameFault::None;
    char character = 0;
};
NameCheck name_fault(std::string_view name850, std::string_view forbidden = "\\/:*?\"<>|");
// Case-insensitive lookup of one existing entry of dir (exact match preferred).
std::optional<fs::path> find_entry(const fs::path& dir, std::string_view name850);

// "*" any run of characters, "?" one character; case-insensitive (850).
bool wildcard_match(std::string_view pattern, std::string_view name);
// The regular, writable, not hidden files of the pattern's folder whose names match the pattern's
// last component (wildcards only there). Sorted by name. Read-only (permission bits), hidden
// (leading ".") and non-regular entries and folders are skipped.
int enumerate_matching(std::string_view pattern, std::vector<fs::path>& files);
// Deletes the files enumerate_matching gives; deleted (if given) receives their number.
int delete_matching(std::string_view pattern, int* deleted = nullptr);

// Existence, size, modification time and copy, by system name.
bool file_exists(std::string_view name);  // a regular file
bool folder_exists(std::string_view name);
std::int64_t file_size(std::string_view name);  // -1 when missing
int modification_time(std::string_view name, std::time_t& when);
// Copies a file (replacing the target, written under a new name and renamed into place).
int copy_file(std::string_view from, std::string_view to,
              Durability durability = Durability::Durable);
// The same for names resolved before, from a regular file: kIoCannotWrite when the target may
// not be written, else the status of reading and writing.
int copy_file(const ResolvedName& from, const ResolvedName& to,
              Durability durability = Durability::Durable);
int delete_file(std::string_view name);  // missing is no error

// Read-only by the permission bits (no write bit), so that root sees the same as a user.
bool is_read_only(const fs::path& host);
// The same for a file whose status was just looked at (its permission bits given).
bool is_read_only(const fs::path& host, fs::perms bits);
// True when a file could be created or written at host (the file's and the folder's bits).
bool is_writable_target(const fs::path& host);
// The same for a resolved name, from the statuses its resolution saw.
bool is_writable_target(const ResolvedName& name);
// The same for a host path where nothing is: its folder's bits. folder: the folder's status as a
// look has just shown it (a status of no folder: looked at here).
bool is_creatable(const fs::path& host);
bool is_creatable(const fs::path& host, const fs::file_status& folder);

}  // namespace rt
