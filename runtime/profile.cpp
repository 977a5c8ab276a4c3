// Profile (ini) files: read and change "key=value" lines of "[Section]"s, keeping all other lines.
#include "runtime/profile.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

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

int profile_path(std::string_view file, fs::path& out) {
    if (is_plain_file_name(file)) {
        const fs::path folder = settings_folder();
        const auto found = find_entry(folder, trimmed(file));
        out = folder / (found ? *found : fs::path(std::string(trimmed(file))));
        return kIoOk;
    }
    return host_path(file, out);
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

int change(std::string_view file, std::string_view section, std::string_view key,
           const std::string* value) {
    if (strip_blanks(section).empty() || strip_blanks(key).empty()) return kIoBadName;
    fs::path path;
    int st = profile_path(file, path);
    if (st != kIoOk) return st;
    std::vector<std::string> lines;
    st = read_text_file(path, lines);
    if (st == kIoFileNotFound) {
        if (!value) return kIoOk;
        lines.clear();
        std::error_code ec;
        if (is_plain_file_name(file)) fs::create_directories(path.parent_path(), ec);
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
    return write_text_file(path, lines);
}

}  // namespace

std::string profile_get_string(std::string_view file, std::string_view section,
                               std::string_view key, std::string_view def) {
    fs::path path;
    if (profile_path(file, path) != kIoOk) return std::string(def);
    std::vector<std::string> lines;
    if (read_text_file(path, lines) != kIoOk) return std::string(def);
    const Located at = locate(lines, section, key);
    if (at.keyLine < 0) return std::string(def);
    std::string_view k, v;
    key_value(lines[at.keyLine], k, v);
    return std::string(v);
}

int profile_get_int(std::string_view file, std::string_view section, std::string_view key,
                    int def) {
    const std::string s = profile_get_string(file, section, key, "");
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
