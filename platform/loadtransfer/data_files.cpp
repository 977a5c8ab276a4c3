// Helpers of the load-transfer data files.
#include "platform/loadtransfer/data_files.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"

namespace loadtransfer::detail {

bool HostPath(std::string_view systemName, std::filesystem::path& host) {
    return rt::host_path(systemName, host) == rt::kIoOk;
}

bool ReadLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    // Binary mode hands over the bytes as stored, so the carriage return is taken off by hand
    // below.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    lines.clear();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // The loop also ends at a normal end of file; only bad() tells a read error, and then lines
    // keeps what was read so far.
    return !in.bad();
}

int ReplaceFile(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    // A program that has taken an end signal puts no file in place.
    if (!rt::obey_end_request()) return -4;
    const std::filesystem::path fresh = rt::new_file_beside(file);
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        if (!out) return -4;
        for (const std::string& line : lines) out << line << "\r\n";
        // Flushing here makes a full disk show in the stream's state before the rename, while the
        // old file is still in place.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(fresh, ec);
            return -1;
        }
    }
    std::error_code ec;
    // The end signal may have come during the writing; the target is still untouched here, so only
    // the new file has to go.
    if (rt::end_requested_here()) {
        std::filesystem::remove(fresh, ec);
        return -4;
    }
    std::filesystem::rename(fresh, file, ec);
    if (ec) {
        std::filesystem::remove(fresh, ec);
        return -4;
    }
    rt::remove_leftover_new_files(file);
    return 0;
}

std::string Hex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, so that bytes above 127 give no negative index: 0xE4 gives digits 14 and 4, "E4".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// An empty text is valid and gives no bytes. An odd length leaves bytes as it was, a bad digit
// leaves those decoded before it.
bool Unhex(std::string_view hex, std::string& bytes) {
    if (hex.size() % 2 != 0) return false;
    auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    bytes.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = value(hex[i]), lo = value(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // "4B" gives 4 * 16 + 11 = 75.
        bytes += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

std::string Terminated(const char* text, std::size_t size) {
    if (text == nullptr) return {};
    std::size_t n = 0;
    while (n < size && text[n] != '\0') ++n;
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text, n);
}

void PutName(const std::string& text, char* out, std::size_t size) {
    if (out == nullptr || size == 0) return;
    std::memset(out, ' ', size);
    // One place stays free for the zero: with size 17, a text of 20 characters is cut to 16 and
    // the zero goes to out[16].
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

}  // namespace loadtransfer::detail
