// Helpers of the load-transfer data files: system names to host paths, whole-file reads and
// replacing writes, and hex texts for the bytes that the files carry.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace loadtransfer::detail {

// The host path of a system name; false when the name cannot be resolved.
bool HostPath(std::string_view systemName, std::filesystem::path& host);
// The lines of a text file (CR LF or LF); false when it cannot be read.
bool ReadLines(const std::filesystem::path& file, std::vector<std::string>& lines);
// Writes the lines with CR LF into a new file beside the target and renames it over the
// target: 0, or -4 when the new file cannot be made, -1 when it cannot be written whole.
int ReplaceFile(const std::filesystem::path& file, const std::vector<std::string>& lines);
std::string Hex(std::string_view bytes);
bool Unhex(std::string_view hex, std::string& bytes);
// The entries of a bind file (each its 64 bytes and its reference); a missing or empty file
// has none. 0, -4 when it cannot be read, -3 when it is damaged.
struct StoredBinding {
    std::string record, reference;
};
int ReadBindFile(const std::filesystem::path& file, std::vector<StoredBinding>& entries);
// The text up to its zero character (or the size), without trailing blanks.
std::string Terminated(const char* text, std::size_t size);
// Copies text into out (size characters), zero-terminated and blank-padded behind it.
void PutName(const std::string& text, char* out, std::size_t size);

}  // namespace loadtransfer::detail
