// Text files and fixed-notation numbers of the splice kernels.
#include "endplate/text_file.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/dos/dos.h"

namespace endplate {

std::string NativeName(const std::string& name) {
    std::string out = name;
    for (char& ch : out)
        if (ch == '\\') ch = '/';
    return out;
}

bool CanOpenForReading(const std::string& name) {
    if (name.empty()) return false;
    std::ifstream in(NativeName(name), std::ios::binary);
    return in.is_open();
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    // The error_code form does not throw: if the comparison fails, for example because neither
    // file exists yet, ec is set and the names count as different.
    const bool same = std::filesystem::equivalent(NativeName(a), NativeName(b), ec);
    return !ec && same;
}

bool ReadTextLines(const std::string& name, std::vector<std::string>& lines) {
    lines.clear();
    if (name.empty()) return false;
    std::ifstream in(NativeName(name), std::ios::binary);
    if (!in.is_open()) return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Cutting at the Ctrl-Z before splitting keeps the text just before it as a last line, even
    // without a line end.
    auto eof = data.find('\x1A');
    if (eof != std::string::npos) data.resize(eof);
    size_t pos = 0;
    while (pos < data.size()) {
        size_t end = data.find('\n', pos);
        std::string line =
            data.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        // The CR goes first, so a line of 255 characters plus CR keeps all of its text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 255) line.resize(255);
        lines.push_back(line);
        // "A", LF, "B" gives two lines; "A", LF gives one, because the loop condition ends the
        // reading and adds no empty line.
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    return true;
}

bool TextWriter::Open(const std::string& name, Mode mode) {
    Close();
    if (name.empty()) return false;
    // "r+b" opens only an existing file, so Append fails on a missing one, while Create empties
    // whatever was there.
    file_ = std::fopen(NativeName(name).c_str(), mode == Mode::Create ? "wb" : "r+b");
    if (file_ != nullptr && mode == Mode::Append) std::fseek(file_, 0, SEEK_END);
    return file_ != nullptr;
}

void TextWriter::Line(const std::string& text) {
    if (file_ == nullptr) return;
    std::string out = text + "\r\n";
    if (std::fwrite(out.data(), 1, out.size(), file_) != out.size()) dos::Halt(kDiskWriteError);
}

void TextWriter::Close() {
    if (file_ == nullptr) return;
    std::FILE* f = file_;
    // Cleared before fclose, because the handle is invalid afterwards even on failure; neither the
    // destructor nor a second Close may use it again.
    file_ = nullptr;
    if (std::fclose(f) != 0) dos::Halt(kDiskWriteError);
}

// A failed close is ignored here, so a caller who must learn of late write errors has to call
// Close first.
TextWriter::~TextWriter() {
    if (file_ != nullptr) std::fclose(file_);
}

std::string FmtR(double x, int w, int d) {
    char buf[512];
    // The largest double has 309 digits before the point, so 512 bytes also leave room for the
    // usual few decimals.
    std::snprintf(buf, sizeof buf, "%.*f", d, x);
    std::string s = buf;
    // A value that rounds to zero carries no sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<size_t>(w) - s.size(), ' ');
    return s;
}

std::string FmtI(long n, int w) {
    std::string s = std::to_string(n);
    if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<size_t>(w) - s.size(), ' ');
    return s;
}

}  // namespace endplate
