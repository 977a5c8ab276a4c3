// Small helpers of the splice kernel tests: temporary folders and files with CR LF lines.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace endplate_test {

namespace fs = std::filesystem;

// A fresh folder for one test, removed at its end.
class TempFolder {
public:
    TempFolder() {
        // The test info is null outside a running test, so build this object inside a test or as a
        // fixture member. Two in one test would share a path, and the second would empty the
        // first.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            fs::temp_directory_path() / ("endplate_" + Clean(info->test_suite_name()) + "_" +
                                         Clean(info->name()) + "_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process number may have left.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // Returns a string, so the result can be joined to other text with "+"; "/" binds first.
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    // Names of parameterized tests contain "/", which would nest folders.
    static std::string Clean(std::string s) {
        for (char& ch : s)
            if (ch == '/') ch = '_';
        return s;
    }
    fs::path path_;
};

inline void WriteBytes(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes can be read back at
    // once.
    std::ofstream(name, std::ios::binary) << bytes;
}

inline void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    WriteBytes(name, bytes);
}

// A missing file reads as an empty string.
inline std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace endplate_test
