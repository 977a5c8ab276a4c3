// The system's file names on the host: separators, drive letters, case-insensitive components,
// wildcards, and the small file services (exists, size, time, copy, delete).
#include "runtime/file_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>

#include "runtime/codepage.h"
#include "runtime/file_identity.h"
#include "runtime/fixed_text.h"
#include "runtime/profile.h"
#include "runtime/text_file.h"

namespace rt {
namespace {

std::mutex settingsMutex;
fs::path settingsOverride;
bool driveMapSet = false;
// Counts the changes of the settings folder and of the drive map made in the process, so that
// what was taken from them once a run is taken again after such a change.
unsigned settingsGeneration = 0;
std::map<char, fs::path> driveMapOverride;

std::string to_slashes(std::string_view name) {
    // A name ends at its first zero, as the system's own file calls read it: the judgement and
    // the resolution both see only what comes before it.
    std::string s(trimmed(name.substr(0, name.find('\0'))));
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool has_drive(std::string_view s) {
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

std::vector<std::string> split_components(std::string_view rest) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view c = rest.substr(start, end - start);
        if (!c.empty() && c != ".") parts.emplace_back(c);
        start = end + 1;
    }
    return parts;
}

// The listings of folders taken for case-blind lookups, kept while the folder stays as it was
// listed (file_identity.h): its device, inode, size, modification and change time. Any
// entry made, removed or renamed in a folder gives it a new modification time, so one look at
// the folder tells whether its kept listing still holds; a listing whose folder was changed
// within the moment before it was taken is not kept (a second change within the same tick of
// the file times could leave the times as they were).
struct KeptListing {
    std::string folder;
    FileIdentity identity;
    std::vector<std::string> entries;
};
std::mutex listingsMutex;
std::vector<KeptListing> keptListings;  // the few folders of a run: work, project, position
constexpr std::size_t kKeptListings = 8;

// Calls each with every entry of dir, from its kept listing while that holds, else from a new
// listing. folderSeen: a look at dir that has just shown a folder there (not a link), which then
// serves as the look at it; else dir is looked at here (by the listing's open when there is no
// kept listing to check), and folderSeen is given what was seen.
void listed_entries(const fs::path& dir, std::optional<struct stat>& folderSeen,
                    const std::function<void(std::string_view)>& each) {
    // Taken before the look at the folder; a look given by the caller was made a moment before,
    // far less than the margin that a settled folder lies behind.
    const timespec began = look_begins();
    if (folderSeen && !S_ISDIR(folderSeen->st_mode)) folderSeen.reset();
    std::lock_guard<std::mutex> lock(listingsMutex);
    const auto kept = std::find_if(keptListings.begin(), keptListings.end(),
                                   [&](const KeptListing& k) { return k.folder == dir.native(); });
    if (kept != keptListings.end()) {
        struct stat st {};
        if (!folderSeen && ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) folderSeen = st;
        if (folderSeen && kept->identity == FileIdentity::of(*folderSeen)) {
            for (const std::string& entry : kept->entries) each(entry);
            return;
        }
        keptListings.erase(kept);
    }
    std::vector<std::string> entries;
    // The identity kept with the listing: of the look given, else of the open folder. A change
    // after that look, even one made while the folder was read, gives the folder a later
    // modification time than the one kept (and a folder put in its place another identity).
    struct stat opened {};
    const bool listed = for_each_entry(
        dir,
        [&](std::string_view entry) {
            entries.emplace_back(entry);
            each(entry);
        },
        folderSeen ? nullptr : &opened);
    if (!listed) return;
    if (!folderSeen) folderSeen = opened;
    const FileIdentity id = FileIdentity::of(*folderSeen);
    if (!settled_before(id, began)) return;
    if (keptListings.size() >= kKeptListings) keptListings.erase(keptListings.begin());
    keptListings.push_back({dir.native(), id, std::move(entries)});
}

// The entry of dir that matches name850 without regard to case, from the folder's listing (the
// first by name of several that differ only in case); for a name not there under its own name.
std::optional<fs::path> listed_entry(const fs::path& dir, std::string_view name850,
                                     std::optional<struct stat>& folderSeen) {
    const std::string want = upper_850(name850);
    // An entry in plain ASCII is its own 850 form: it is compared letter by letter as it is.
    const auto sameName = [&want](std::string_view entry) {
        const bool ascii = std::all_of(entry.begin(), entry.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x80;
        });
        if (!ascii) return upper_850(utf8_to_cp850(entry)) == want;
        if (entry.size() != want.size()) return false;
        for (std::size_t k = 0; k < entry.size(); ++k)
            if (upper_850(static_cast<unsigned char>(entry[k])) !=
                static_cast<unsigned char>(want[k]))
                return false;
        return true;
    };
    std::optional<fs::path> best;
    listed_entries(dir, folderSeen, [&](std::string_view entry) {
        if (sameName(entry)) {
            // Several entries that differ only in case: take the first by name, so the choice is stable.
            if (!best || entry < best->native()) best = fs::path(entry);
        }
    });
    return best;
}

std::optional<fs::path> listed_entry(const fs::path& dir, std::string_view name850) {
    std::optional<struct stat> folderSeen;
    return listed_entry(dir, name850, folderSeen);
}

// find_entry, with the look (lstat) at the entry that found it under its own name.
std::optional<fs::path> find_entry(const fs::path& dir, std::string_view name850,
                                   std::optional<struct stat>& look) {
    const std::string utf8 = cp850_to_utf8(name850);
    struct stat st {};
    if (::lstat((dir / utf8).c_str(), &st) == 0) {
        look = st;
        return fs::path(utf8);
    }
    if (utf8 != name850 && ::lstat((dir / std::string(name850)).c_str(), &st) == 0) {
        look = st;
        return fs::path(std::string(name850));
    }
    return listed_entry(dir, name850);
}

// What a resolution saw of the path it gave: an lstat of the whole path that found it, or that
// a component was looked for in its folder and is not there (so the path does not exist).
// folder: a look at the folder that holds the last component, where the resolution made one and
// found a folder there (not a link).
struct Seen {
    std::optional<struct stat> linkStatus;
    bool missing = false;
    std::optional<struct stat> folder;
};

bool plain_component(const std::string& c) {
    return c != ".." && std::all_of(c.begin(), c.end(),
                                    [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// Appends each component, matched case-insensitively against what exists. ".." takes back the
// component before it; at the base itself it stays there when the base is a drive's root (as
// "C:\.." is "C:\"), so that no name leaves the drive's folder; a relative name may climb
// from the current folder.
// Appends a component to a path's text as fs::path's /= does: a separator unless the text is
// empty or ends with one.
void append(std::string& path, std::string_view component) {
    if (!path.empty() && path.back() != '/') path += '/';
    path += component;
}

fs::path resolve_under(const fs::path& base, const std::vector<std::string>& parts,
                       bool driveRoot = false, Seen* seen = nullptr) {
    std::size_t exactFolders = 0;  // the leading components known to exist exactly as written
    bool lastLooked = false;       // the last component was looked for under its own name: absent
    std::optional<struct stat> lastFolder;  // a look at the last component's folder
    // The usual case first: a name in plain ASCII that exists exactly as written is itself the
    // match of every component (an exact match is preferred), so one look at the whole path
    // does for a look into every folder on the way. Next, the same for its folder: then only
    // the last component is looked for (a new file, or one written in another case).
    if (!parts.empty() && std::all_of(parts.begin(), parts.end(), plain_component)) {
        std::string folder = base.native();
        for (std::size_t k = 0; k + 1 < parts.size(); ++k) append(folder, parts[k]);
        std::string whole = folder;
        append(whole, parts.back());
        struct stat st {};
        if (::lstat(whole.c_str(), &st) == 0) {
            if (seen) seen->linkStatus = st;
            return fs::path(std::move(whole));
        }
        if (parts.size() == 1 || ::lstat(folder.c_str(), &st) == 0) {
            exactFolders = parts.size() - 1;
            lastLooked = true;
            if (parts.size() > 1 && S_ISDIR(st.st_mode)) lastFolder = st;
        }
    }
    std::vector<std::string> taken;
    std::vector<bool> found;  // whether each taken component exists as named
    int climbed = 0;          // ".." above a relative base
    const auto joined = [&] {
        std::string at = base.native();
        for (int k = 0; k < climbed; ++k) append(at, "..");
        for (const std::string& t : taken) append(at, t);
        return at;
    };
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& c = parts[k];
        if (k < exactFolders) {
            taken.push_back(c);
            found.push_back(true);
            continue;
        }
        if (c == "..") {
            if (!taken.empty()) {
                taken.pop_back();
                found.pop_back();
            } else if (!driveRoot) {
                ++climbed;
            }
            continue;
        }
        const bool existing = std::find(found.begin(), found.end(), false) == found.end();
        const bool last = k + 1 == parts.size();
        std::optional<fs::path> entry;
        std::optional<struct stat> look;  // of the last component, found under its own name
        if (existing) {
            std::string at = joined();
            const fs::path folder = at.empty() ? fs::path(".") : fs::path(std::move(at));
            entry = lastLooked && last ? listed_entry(folder, c, lastFolder)
                                       : find_entry(folder, c, look);
        }
        if (last && look && seen) seen->linkStatus = look;
        taken.push_back(entry ? entry->native() : cp850_to_utf8(c));
        found.push_back(entry.has_value());
    }
    if (seen) {
        seen->missing = std::find(found.begin(), found.end(), false) != found.end();
        if (lastLooked) seen->folder = lastFolder;
    }
    return fs::path(joined());
}

}  // namespace

fs::path settings_folder() {
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        if (!settingsOverride.empty()) return settingsOverride;
    }
    if (const char* s = std::getenv("KORVANE_SETTINGS"); s != nullptr && *s != '\0') return s;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
        return fs::path(h) / ".korvane";
    return fs::path(".korvane");
}

// The same test as folder == settings_folder(), without making the settings folder's path.
bool is_settings_folder(const fs::path& folder) {
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        if (!settingsOverride.empty()) return folder.native() == settingsOverride.native();
    }
    if (const char* s = std::getenv("KORVANE_SETTINGS"); s != nullptr && *s != '\0')
        return folder.native() == s;
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
        return folder.native() == (fs::path(h) / ".korvane").native();
    return folder.native() == ".korvane";
}

void set_settings_folder(const fs::path& folder) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    settingsOverride = folder;
    ++settingsGeneration;
}

void set_drive_map(const std::map<char, fs::path>& drives) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    driveMapOverride.clear();
    for (const auto& [d, p] : drives) {
        driveMapOverride[static_cast<char>(std::toupper(static_cast<unsigned char>(d)))] = p;
    }
    driveMapSet = true;
    ++settingsGeneration;
}

void clear_drive_map() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    driveMapOverride.clear();
    driveMapSet = false;
    ++settingsGeneration;
}

std::optional<fs::path> drive_folder(char d) {
    if (!std::isalpha(static_cast<unsigned char>(d))) return std::nullopt;
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(d)));
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        if (driveMapSet) {
            const auto it = driveMapOverride.find(up);
            if (it == driveMapOverride.end()) return std::nullopt;
            return it->second;
        }
    }
    const std::string folder = profile_get_string("korvane.ini", "Drives", std::string(1, up), "");
    if (folder.empty()) return std::nullopt;
    return fs::path(folder);
}

namespace {

// The folders of drives A to Z, as drive_folder gives them, from one look at the drive map.
std::array<std::optional<fs::path>, 26> drive_folders() {
    std::array<std::optional<fs::path>, 26> folders;
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        if (driveMapSet) {
            for (const auto& [d, p] : driveMapOverride)
                if (d >= 'A' && d <= 'Z') folders[d - 'A'] = p;
            return folders;
        }
    }
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::array<std::string_view, 26> keys;
    for (std::size_t k = 0; k < keys.size(); ++k) keys[k] = std::string_view(kLetters + k, 1);
    std::array<std::string, 26> values;
    profile_get_strings("korvane.ini", "Drives", keys.data(), keys.size(), "", values.data());
    for (std::size_t k = 0; k < values.size(); ++k)
        if (!values[k].empty()) folders[k] = fs::path(values[k]);
    return folders;
}

// The drive whose folder holds path (of several, the one with the longest folder) and path below
// that folder; the drive folders are compared as `normal` gives them, path as it is given.
struct DriveHolding {
    std::size_t drive;  // 0 for A
    fs::path below;
};
std::optional<DriveHolding> drive_holding(const fs::path& path,
                                          fs::path (*normal)(const fs::path&),
                                          const std::array<std::optional<fs::path>, 26>& folders) {
    std::optional<DriveHolding> best;
    std::size_t bestLength = 0;
    for (std::size_t d = 0; d < folders.size(); ++d) {
        if (!folders[d]) continue;
        const fs::path root = normal(*folders[d]);
        fs::path below = path.lexically_relative(root);
        if (below.empty() || *below.begin() == "..") continue;
        if (best && root.native().size() <= bestLength) continue;
        bestLength = root.native().size();
        best = DriveHolding{d, std::move(below)};
    }
    return best;
}

// A folder as the system finds it (links resolved), and as a host path names it.
fs::path canonical_folder(const fs::path& folder) {
    std::error_code ec;
    return fs::weakly_canonical(folder, ec);
}
fs::path lexical_folder(const fs::path& folder) {
    std::error_code ec;
    return fs::absolute(folder, ec).lexically_normal();
}

fs::path current_folder() {
    std::error_code ec;
    return canonical_folder(fs::current_path(ec));
}

}  // namespace

std::string system_name(const fs::path& host) {
    const auto holding = drive_holding(lexical_folder(host), lexical_folder, drive_folders());
    if (!holding) return host.string();
    std::string name = std::string(1, static_cast<char>('A' + holding->drive)) + ":\\";
    for (const fs::path& part : holding->below) {
        if (part == ".") continue;
        if (name.back() != '\\') name += '\\';
        name += part.string();
    }
    return name;
}

std::optional<fs::path> find_entry(const fs::path& dir, std::string_view name850) {
    std::optional<struct stat> look;
    return find_entry(dir, name850, look);
}

// The folder of the drive that holds the current folder (the longest match), else drive C's.
std::optional<fs::path> current_drive_folder() {
    const auto folders = drive_folders();
    if (const auto holding = drive_holding(current_folder(), canonical_folder, folders))
        return folders[holding->drive];
    return folders['C' - 'A'];
}

namespace {

// host_path, with what the resolution saw of the path it gave.
int resolve_name(std::string_view name, fs::path& out, Seen* seen) {
    std::string s = to_slashes(name);
    if (s.empty()) return kIoBadName;
    fs::path base;
    std::string_view rest = s;
    if (has_drive(s)) {
        const auto folder = drive_folder(s[0]);
        if (!folder) return kIoNoDrive;
        base = *folder;
        rest.remove_prefix(2);
    } else if (trimmed(name).front() == '\\') {
        // "\KORVANE\..." names the root of the current drive: the drive whose folder holds the
        // current folder, else C.
        const auto folder = current_drive_folder();
        if (!folder) return kIoNoDrive;
        base = *folder;
    } else if (s[0] == '/') {
        base = "/";
    }
    const auto parts = split_components(rest);
    if (parts.empty() && base.empty()) return kIoBadName;
    out = resolve_under(base, parts, !base.empty(), seen);
    return kIoOk;
}

fs::file_type type_of(mode_t mode) {
    if (S_ISREG(mode)) return fs::file_type::regular;
    if (S_ISDIR(mode)) return fs::file_type::directory;
    if (S_ISLNK(mode)) return fs::file_type::symlink;
    if (S_ISCHR(mode)) return fs::file_type::character;
    if (S_ISBLK(mode)) return fs::file_type::block;
    if (S_ISFIFO(mode)) return fs::file_type::fifo;
    if (S_ISSOCK(mode)) return fs::file_type::socket;
    return fs::file_type::unknown;
}

}  // namespace

int host_path(std::string_view name, fs::path& out) { return resolve_name(name, out, nullptr); }

ResolvedName resolve_name(std::string_view name) {
    ResolvedName r;
    Seen seen;
    r.status = resolve_name(name, r.host, &seen);
    if (r.status != kIoOk) return r;
    if (seen.linkStatus && !S_ISLNK(seen.linkStatus->st_mode)) {
        // Not a link: the look that found the path is the file's status.
        r.file = fs::file_status(type_of(seen.linkStatus->st_mode),
                                 static_cast<fs::perms>(seen.linkStatus->st_mode & 07777));
        r.look = seen.linkStatus;
    } else if (seen.missing) {
        r.file = fs::file_status(fs::file_type::not_found);
    } else {
        std::error_code ec;
        r.file = fs::status(r.host, ec);
    }
    if (seen.folder)
        r.folder = fs::file_status(type_of(seen.folder->st_mode),
                                   static_cast<fs::perms>(seen.folder->st_mode & 07777));
    return r;
}

int host_path_in_folder(const fs::path& folder, std::string_view name, fs::path& out) {
    const std::string s = to_slashes(name);
    if (s.empty() || s[0] == '/' || s.find(':') != std::string::npos) return kIoBadName;
    const auto parts = split_components(s);
    if (parts.empty()) return kIoBadName;
    for (const auto& p : parts) {
        if (p == "..") return kIoBadName;
    }
    out = resolve_under(folder, parts);
    return kIoOk;
}

bool is_plain_file_name(std::string_view name) {
    const std::string_view s = trimmed(name);
    if (s.empty() || s == "." || s == "..") return false;
    return s.find_first_of("/\\:") == std::string_view::npos;
}

namespace {

// What the judgement of folders (drive_place) takes from the drive map, kept for the run: for
// each drive letter asked about, whether it has a folder (one look at the map for the letter),
// and, for names that start at the current folder or at the current drive's root, where the
// current folder lies on the drives (one look at the whole map, taken again only when the
// current folder changes). All of it is taken again after the process changed the settings
// folder or the drive map (tools and tests); a change of korvane.ini while a program runs is
// left to the next run.
struct DriveJudgement {
    unsigned generation = 0;
    std::array<std::optional<bool>, 26> mapped;  // nothing: not asked yet
    std::string currentFolder;                   // where the current folder's place was taken
    bool currentTaken = false;
    bool currentDrive = false;         // the current drive (the one holding the current folder,
                                       // else C) has a folder
    std::optional<std::size_t> depth;  // of the current folder below its drive's root
    std::array<std::optional<fs::path>, 26> folders;  // the map as the place was taken
};

std::mutex judgementMutex;
DriveJudgement judgement;  // under judgementMutex

// The current folder as the system names it; empty when it cannot be named.
std::string current_folder_name() {
    std::error_code ec;
    return fs::current_path(ec).native();
}

// The judgement of this run (under judgementMutex): a new one after a change of the process's
// settings folder or drive map.
DriveJudgement& current_judgement() {
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> lock(settingsMutex);
        generation = settingsGeneration;
    }
    if (judgement.generation != generation) {
        judgement = {};
        judgement.generation = generation;
    }
    return judgement;
}

bool drive_mapped(DriveJudgement& j, char letter) {
    const int d = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    if (d < 0 || d >= 26) return false;
    std::optional<bool>& mapped = j.mapped[static_cast<std::size_t>(d)];
    if (!mapped) mapped = drive_folder(letter).has_value();
    return *mapped;
}

// Where the current folder lies on the drives, taken for the current folder as it is now; the
// letters already asked about keep their answer.
void take_current_folder(DriveJudgement& j) {
    std::string here = current_folder_name();
    if (j.currentTaken && !here.empty() && here == j.currentFolder) return;
    if (!j.currentTaken) {
        j.folders = drive_folders();
        for (std::size_t d = 0; d < j.folders.size(); ++d)
            if (!j.mapped[d]) j.mapped[d] = j.folders[d].has_value();
    }
    const auto& folders = j.folders;
    j.currentTaken = true;
    j.currentFolder = std::move(here);
    j.depth.reset();
    if (const auto holding = drive_holding(current_folder(), canonical_folder, folders)) {
        j.currentDrive = true;
        std::size_t parts = 0;
        for (const auto& part : holding->below)
            if (!part.empty() && part != ".") ++parts;
        j.depth = parts;
    } else {
        j.currentDrive = folders['C' - 'A'].has_value();
    }
}

}  // namespace

DrivePlace drive_place(std::string_view name) {
    const std::string s = to_slashes(name);
    if (s.empty()) return DrivePlace::Empty;
    std::string_view rest = s;
    std::size_t depth = 0;
    {
        std::lock_guard<std::mutex> lock(judgementMutex);
        DriveJudgement& j = current_judgement();
        if (has_drive(s)) {
            if (!drive_mapped(j, s[0])) return DrivePlace::NoDrive;
            rest.remove_prefix(2);
        } else if (s[0] == '/') {
            // "\..." is the root of the current drive; "/..." a host path.
            if (trimmed(name).front() == '/') return DrivePlace::HostPath;
            take_current_folder(j);
            if (!j.currentDrive) return DrivePlace::NoDrive;
        } else {
            take_current_folder(j);
            if (!j.depth) return DrivePlace::HostPath;
            depth = *j.depth;
        }
    }
    for (const std::string& part : split_components(rest)) {
        if (part != "..") {
            ++depth;
        } else if (depth == 0) {
            return DrivePlace::ClimbsOut;
        } else {
            --depth;
        }
    }
    return DrivePlace::OnDrive;
}

NameCheck name_fault(std::string_view name850, std::string_view forbidden) {
    std::string_view s = name850;
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
    NameCheck check;
    if (s.find_first_not_of(' ') == std::string_view::npos) {
        check.fault = NameFault::Blank;
        return check;
    }
    for (const char c : s) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code == 127) {
            check.fault = NameFault::Control;
        } else if (forbidden.find(c) != std::string_view::npos) {
            check.fault = NameFault::Forbidden;
        } else {
            continue;
        }
        check.character = c;
        return check;
    }
    if (s == "." || s == "..") check.fault = NameFault::DotName;
    return check;
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    const std::string p = upper_850(pattern);
    const std::string n = upper_850(name);
    std::size_t pi = 0, ni = 0, starP = std::string::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::string::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

bool is_read_only(const fs::path& host) {
    struct stat st {};
    if (::stat(host.c_str(), &st) != 0) return false;
    return is_read_only(host, static_cast<fs::perms>(st.st_mode & 07777));
}

bool is_read_only(const fs::path& host, fs::perms bits) {
    if ((bits & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
        fs::perms::none)
        return true;
    // The process's user does not change while it runs.
    static const uid_t user = ::geteuid();
    return user != 0 && ::access(host.c_str(), W_OK) != 0;
}

bool is_writable_target(const fs::path& host) {
    std::error_code ec;
    if (fs::exists(host, ec)) return !is_read_only(host);
    return is_creatable(host);
}

bool is_creatable(const fs::path& host) { return is_creatable(host, fs::file_status()); }

bool is_creatable(const fs::path& host, const fs::file_status& folder) {
    fs::path parent = host.parent_path();
    if (parent.empty()) parent = ".";
    if (fs::is_directory(folder)) return !is_read_only(parent, folder.permissions());
    struct stat st {};
    if (::stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return !is_read_only(parent, static_cast<fs::perms>(st.st_mode & 07777));
}

bool is_writable_target(const ResolvedName& name) {
    if (fs::exists(name.file)) return !is_read_only(name.host, name.file.permissions());
    return is_creatable(name.host, name.folder);
}

int enumerate_matching(std::string_view pattern, std::vector<fs::path>& files) {
    files.clear();
    const std::string s = to_slashes(pattern);
    if (s.empty()) return kIoBadName;
    const std::size_t slash = s.rfind('/');
    std::string folderPart;
    std::string namePart;
    if (slash != std::string::npos) {
        folderPart = s.substr(0, slash + 1);
        namePart = s.substr(slash + 1);
    } else if (has_drive(s)) {
        folderPart = s.substr(0, 2) + "/";
        namePart = s.substr(2);
    } else {
        namePart = s;
    }
    if (namePart.empty()) return kIoBadName;
    fs::path dir = ".";
    if (!folderPart.empty()) {
        const int st = host_path(folderPart, dir);
        if (st != kIoOk) return st;
    }
    // The names first: only an entry that matches is looked at.
    std::optional<struct stat> folderSeen;
    listed_entries(dir, folderSeen, [&](std::string_view entry) {
        if (entry.empty() || entry[0] == '.') return;
        if (!wildcard_match(namePart, utf8_to_cp850(entry))) return;
        const fs::path path = dir / entry;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
        if (is_read_only(path, static_cast<fs::perms>(st.st_mode & 07777))) return;
        files.push_back(folderPart.empty() ? fs::path(entry) : path);
    });
    std::sort(files.begin(), files.end());
    return kIoOk;
}

int delete_matching(std::string_view pattern, int* deleted) {
    if (deleted) *deleted = 0;
    std::vector<fs::path> files;
    const int st = enumerate_matching(pattern, files);
    if (st != kIoOk) return st;
    int status = kIoOk;
    for (const auto& f : files) {
        std::error_code ec;
        if (fs::remove(f, ec)) {
            if (deleted) ++*deleted;
        } else if (ec) {
            status = kIoWriteError;
        }
    }
    return status;
}

bool file_exists(std::string_view name) {
    const ResolvedName r = resolve_name(name);
    return r.status == kIoOk && fs::is_regular_file(r.file);
}

bool folder_exists(std::string_view name) {
    const ResolvedName r = resolve_name(name);
    return r.status == kIoOk && fs::is_directory(r.file);
}

std::int64_t file_size(std::string_view name) {
    fs::path p;
    Seen seen;
    if (resolve_name(name, p, &seen) != kIoOk || seen.missing) return -1;
    // The look that found the file, unless it found a link: then a look through it.
    struct stat st {};
    if (seen.linkStatus && !S_ISLNK(seen.linkStatus->st_mode))
        st = *seen.linkStatus;
    else if (::stat(p.c_str(), &st) != 0)
        return -1;
    return S_ISREG(st.st_mode) ? static_cast<std::int64_t>(st.st_size) : -1;
}

int modification_time(std::string_view name, std::time_t& when) {
    fs::path p;
    const int st = host_path(name, p);
    if (st != kIoOk) return st;
    struct stat sb {};
    if (::stat(p.c_str(), &sb) != 0) return kIoFileNotFound;
    when = sb.st_mtime;
    return kIoOk;
}

int copy_file(std::string_view from, std::string_view to, Durability durability) {
    const ResolvedName src = resolve_name(from);
    if (src.status != kIoOk) return src.status;
    const ResolvedName dst = resolve_name(to);
    if (dst.status != kIoOk) return dst.status;
    if (!fs::is_regular_file(src.file)) return kIoFileNotFound;
    return copy_file(src, dst, durability);
}

int copy_file(const ResolvedName& src, const ResolvedName& dst, Durability durability) {
    if (!is_writable_target(dst)) return kIoCannotWrite;
    std::ifstream in(src.host, std::ios::binary);
    if (!in) return kIoReadError;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return kIoReadError;
    return write_file_atomic(dst.host, ss.str(), durability);
}

int delete_file(std::string_view name) {
    fs::path p;
    const int st = host_path(name, p);
    if (st != kIoOk) return st;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(p, ec))) return kIoOk;
    if (fs::is_directory(p, ec)) return kIoBadName;
    return fs::remove(p, ec) ? kIoOk : kIoWriteError;
}

}  // namespace rt
