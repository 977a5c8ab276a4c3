// Profile (ini) files: "[Section]" lines and "key=value" lines; sections and keys are matched
// without regard to case; values are returned as stored, blanks around them removed. A file name
// without a folder is looked up in the settings folder (file_names.h); other names are system
// names. Lines are written with CR LF and read with CR LF or LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The value, or def when the file, the section or the key is missing.
std::string profile_get_string(std::string_view file, std::string_view section,
                               std::string_view key, std::string_view def);
// The values of count keys of one section from one look at the file: values[k] is keys[k]'s value,
// or def when the file, the section or that key is missing.
void profile_get_strings(std::string_view file, std::string_view section,
                         const std::string_view* keys, std::size_t count, std::string_view def,
                         std::string* values);
// The value read as an integer (leading digits with an optional sign, as the system's callers
// expect), or def when missing or not a number.
int profile_get_int(std::string_view file, std::string_view section, std::string_view key, int def);
// A value as profile_get_int reads it, or def when it is not a number.
int profile_int_value(std::string_view value, int def);
// Sets the key (adds section and key where missing), keeps every other line. The file is written
// under a new name and renamed over the old one. Returns an I/O status.
int profile_write_string(std::string_view file, std::string_view section, std::string_view key,
                         std::string_view value);
int profile_write_int(std::string_view file, std::string_view section, std::string_view key,
                      int value);
// Removes a key (keeps every other line); a missing key is no error.
int profile_delete_key(std::string_view file, std::string_view section, std::string_view key);

}  // namespace rt
