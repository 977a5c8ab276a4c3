// Profile (ini) files: read and change "key=value" lines of "[Section]"s, keeping all other lines.
#include "runtime/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/file_identity.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/io_status.h"
#include "runtime/text_file.h"

namespace rt {
namespace {

std::string_view strip_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The settings files (of plain ASCII names) found under their own names, with their paths: while
// such a path is there, it is what the search of the settings folder finds first.
struct FoundAsNamed {
    fs::path folder;
    std::string name;
    fs::path path;
};
std::mutex foundMutex;
std::vector<FoundAsNamed> foundAsNamed;

// seen, when given, is set to what the look at the path showed of a regular file found there
// (through a link) and left alone otherwise.
int profile_path(std::string_view file, fs::path& out, std::optional<struct stat>* seen = nullptr) {
    if (is_plain_file_name(file)) {
        const std::string_view name = trimmed(file);
        {
            std::lock_guard<std::mutex> lock(foundMutex);
            // One look, through a link: what is there (a link that leads nowhere is left to the
            // search, which finds it) and the status of the file read.
            for (const FoundAsNamed& f : foundAsNamed) {
                struct stat st {};
                if (f.name == name && is_settings_folder(f.folder) &&
                    ::stat(f.path.c_str(), &st) == 0) {
                    out = f.path;
                    if (seen && S_ISREG(st.st_mode)) *seen = st;
                    return kIoOk;
                }
            }
        }
        const fs::path folder = settings_folder();
        const auto found = find_entry(folder, name);
        out = folder / (found ? *found : fs::path(std::string(name)));
        const bool ascii = std::all_of(name.begin(), name.end(), [](char ch) {
            return static_cast<unsigned char>(ch) < 0x80;
        });
        if (found && ascii && found->native() == name) {
            std::lock_guard<std::mutex> lock(foundMutex);
            if (foundAsNamed.size() < 16) foundAsNamed.push_back({folder, std::string(name), out});
        }
        return kIoOk;
    }
    return host_path(file, out);
}

// The keys of profile files read before, kept while the file stays as it was read
// (file_identity.h). A program asks the settings for many keys, one at a time; each lookup then
// costs one look at the file instead of a read of the whole file.

// The keys of kept lines, for lookups: of each section the first one of its name (the one a
// lookup reads), and in it the first line of each key; names in the form lookups compare them
// in (compared_form).
using KeyIndex = std::map<std::pair<std::string, std::string>, std::string>;

struct KeptProfile {
    fs::path path;
    FileIdentity identity;
    KeyIndex keys;  // the file's keys as it was read
};

std::mutex keptMutex;
std::vector<KeptProfile> keptProfiles;  // a handful of files: korvane.ini, help and office files

std::string compared_form(std::string_view name);
KeyIndex index_of(const std::vector<std::string>& lines);

// The values of keys[k] in section (nothing for a missing key), from the keys kept while the
// file is unchanged: one look at the file answers them all. Returns the status of reading the
// file. seen: what a look at the path has just shown of the regular file there (which then serves
// as the look at the file). A file not kept is read without a look at its path first: the open
// file's status is the identity its keys are kept under.
int profile_values(const fs::path& path, std::string_view section, const std::string_view* keys,
                   std::size_t count, std::optional<std::string>* values,
                   const std::optional<struct stat>& seen) {
    const timespec began = look_begins();
    std::lock_guard<std::mutex> lock(keptMutex);
    auto kept = keptProfiles.end();
    for (auto it = keptProfiles.begin(); it != keptProfiles.end(); ++it)
        if (it->path.native() == path.native()) kept = it;
    const auto answer = [&](const KeyIndex& index) {
        const std::string sectionForm = compared_form(section);
        for (std::size_t k = 0; k < count; ++k) {
            const auto it = index.find({sectionForm, compared_form(keys[k])});
            values[k] = it == index.end() ? std::nullopt : std::optional(it->second);
        }
    };
    if (kept != keptProfiles.end()) {
        struct stat st {};
        if (seen)
            st = *seen;
        const bool regular = seen || (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode));
        if (regular && kept->identity == FileIdentity::of(st)) {
            answer(kept->keys);
            return kIoOk;
        }
        keptProfiles.erase(kept);
    }
    std::vector<std::string> lines;
    struct stat opened {};
    const int st = read_text_file(path, lines, false, opened);
    if (st != kIoOk) return st;
    KeyIndex index = index_of(lines);
    answer(index);
    // Kept only when the file's last change had settled before the read began: a change while
    // it was read, or after, then shows in its times at the next lookup.
    const FileIdentity id = FileIdentity::of(opened);
    if (S_ISREG(opened.st_mode) && settled_before(id, began))
        keptProfiles.push_back({path, id, std::move(index)});
    return kIoOk;
}

// This process changes the file: the next lookup reads it again.
void forget_profile(const fs::path& path) {
    std::lock_guard<std::mutex> lock(keptMutex);
    std::erase_if(keptProfiles, [&](const KeptProfile& k) { return k.path == path; });
}

// "[name]" gives name; anything else nothing.
bool section_name(std::string_view line, std::string_view& name) {
    line = strip_blanks(line);
    if (line.size() < 2 || line.front() != '[') return false;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return false;
    name = strip_blanks(line.substr(1, close - 1));
    return true;
}

// "key=value" gives key and value; comments and other lines nothing.
bool key_value(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = strip_blanks(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return false;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = strip_blanks(line.substr(0, eq));
    value = strip_blanks(line.substr(eq + 1));
    return !key.empty();
}

struct Located {
    int sectionLine = -1;  // index of the "[section]" line
    int sectionEnd = -1;   // index after the section's last non-blank line
    int keyLine = -1;
};

Located locate(const std::vector<std::string>& lines, std::string_view section,
               std::string_view key) {
    Located at;
    bool inSection = false;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        std::string_view name;
        if (section_name(lines[i], name)) {
            if (inSection) break;  // the first matching section counts
            inSection = equal_ignore_case(name, strip_blanks(section));
            if (inSection) at.sectionLine = at.sectionEnd = i, ++at.sectionEnd;
            continue;
        }
        if (!inSection) continue;
        if (!strip_blanks(lines[i]).empty()) at.sectionEnd = i + 1;
        std::string_view k, v;
        if (at.keyLine < 0 && key_value(lines[i], k, v) &&
            equal_ignore_case(k, strip_blanks(key))) {
            at.keyLine = i;
        }
    }
    return at;
}

// A section's or key's name as lookups compare it (equal_ignore_case): blanks around it taken
// off, in upper case, without the blanks that the shorter name is padded with.
std::string compared_form(std::string_view name) {
    std::string form = upper_850(strip_blanks(name));
    while (!form.empty() && form.back() == ' ') form.pop_back();
    return form;
}

KeyIndex index_of(const std::vector<std::string>& lines) {
    KeyIndex index;
    std::set<std::string> sections;  // a later section of a name seen before is not read
    std::string section;
    bool reading = false;
    for (const std::string& line : lines) {
        std::string_view name, key, value;
        if (section_name(line, name)) {
            section = compared_form(name);
            reading = sections.insert(section).second;
        } else if (reading && key_value(line, key, value)) {
            index.emplace(std::make_pair(section, compared_form(key)), std::string(value));
        }
    }
    return index;
}

// An exclusive lock on the folder of a settings file for one change, read to rename: two
// programs (or threads) that change one file at the same moment would each rename their own
// reading of it into place, and the keys the other one wrote in between would be lost. The
// folder is locked rather than the file, which every change replaces by a new one. A folder that
// is not there yet is made first (makeFolder), so that the first keys written into a new
// settings folder are changed under its lock too.
class ChangeLock {
public:
    ChangeLock(const fs::path& file, bool makeFolder) {
        const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0 && errno == ENOENT && makeFolder) {
            std::error_code ec;
            fs::create_directories(folder, ec);
            fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~ChangeLock() {
        if (fd_ >= 0) ::close(fd_);  // the close lets the lock go
    }
    ChangeLock(const ChangeLock&) = delete;
    ChangeLock& operator=(const ChangeLock&) = delete;

private:
    int fd_ = -1;
};

int change(std::string_view file, std::string_view section, std::string_view key,
           const std::string* value) {
    if (strip_blanks(section).empty() || strip_blanks(key).empty()) return kIoBadName;
    fs::path path;
    int st = profile_path(file, path);
    if (st != kIoOk) return st;
    // A settings file that is a symbolic link: the file it leads to is read, changed and
    // replaced (the link stays), under the lock of that file's folder. The settings folder is
    // made for the first key written into it.
    const fs::path named = path;
    path = write_target(named);
    const ChangeLock lock(path, value && is_plain_file_name(file));
    std::vector<std::string> lines;
    st = read_text_file(path, lines);
    if (st == kIoFileNotFound) {
        if (!value) return kIoOk;
        lines.clear();
    } else if (st != kIoOk) {
        return st;
    }
    if (!is_writable_target(path)) return kIoCannotWrite;
    const Located at = locate(lines, section, key);
    if (!value) {
        if (at.keyLine < 0) return kIoOk;
        lines.erase(lines.begin() + at.keyLine);
    } else {
        const std::string entry = std::string(strip_blanks(key)) + "=" + *value;
        if (at.keyLine >= 0) {
            // Keep the key as it was written in the file.
            std::string_view k, v;
            key_value(lines[at.keyLine], k, v);
            lines[at.keyLine] = std::string(k) + "=" + *value;
        } else if (at.sectionLine >= 0) {
            lines.insert(lines.begin() + at.sectionEnd, entry);
        } else {
            while (!lines.empty() && strip_blanks(lines.back()).empty()) lines.pop_back();
            if (!lines.empty()) lines.emplace_back();
            lines.push_back("[" + std::string(strip_blanks(section)) + "]");
            lines.push_back(entry);
        }
    }
    forget_profile(named);
    forget_profile(path);
    const int written = write_text_file(path, lines);
    forget_profile(named);
    forget_profile(path);
    return written;
}

}  // namespace

std::string profile_get_string(std::string_view file, std::string_view section,
                               std::string_view key, std::string_view def) {
    std::string value;
    profile_get_strings(file, section, &key, 1, def, &value);
    return value;
}

void profile_get_strings(std::string_view file, std::string_view section,
                         const std::string_view* keys, std::size_t count, std::string_view def,
                         std::string* values) {
    for (std::size_t k = 0; k < count; ++k) values[k].assign(def);
    fs::path path;
    std::optional<struct stat> seen;
    if (profile_path(file, path, &seen) != kIoOk) return;
    std::vector<std::optional<std::string>> found(count);
    if (profile_values(path, section, keys, count, found.data(), seen) != kIoOk) return;
    for (std::size_t k = 0; k < count; ++k)
        if (found[k]) values[k] = std::move(*found[k]);
}

int profile_get_int(std::string_view file, std::string_view section, std::string_view key,
                    int def) {
    return profile_int_value(profile_get_string(file, section, key, ""), def);
}

int profile_int_value(std::string_view s, int def) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return def;
    long long v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
        v = v * 10 + (s[i] - '0');
        if (v > 2147483648LL) return def;
    }
    if (negative) v = -v;
    if (v > 2147483647LL) return def;
    return static_cast<int>(v);
}

int profile_write_string(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view value) {
    const std::string v(value);
    return change(file, section, key, &v);
}

int profile_write_int(std::string_view file, std::string_view section, std::string_view key,
                      int value) {
    return profile_write_string(file, section, key, std::to_string(value));
}

int profile_delete_key(std::string_view file, std::string_view section, std::string_view key) {
    return change(file, section, key, nullptr);
}

}  // namespace rt
