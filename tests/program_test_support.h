// What the program tests share: reading and writing whole files, fixed-length texts, running a
// command, and the hand-over files "arbi" and "stap" that a family's input program leaves for
// the follow-on program of position 1 "STUETZE 1" of project 1.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Fixed(const std::string& text, std::size_t n) {
    return (text + std::string(n, ' ')).substr(0, n);
}

// Runs a shell command line of the test (never one built from the programs' data); its exit code.
inline int Shell(const std::string& command) {
    const int s = std::system(command.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

// "arbi" for position 1 "STUETZE 1" of project 1 of the family, with the family's title and the
// input program's name; firstStatus is the first of the fifteen status integers.
inline std::string HandOverText(const std::string& family, const std::string& title,
                                const std::string& program,
                                const std::string& firstStatus = "    0") {
    std::string status, reals;
    for (int k = 0; k < 15; ++k) {
        status += k == 0 ? firstStatus : "    0";
        reals += "     0.000";
    }
    const std::vector<std::string> lines = {"10000000000000000000",
                                            status,
                                            reals,
                                            "    1",
                                            "    1",
                                            Fixed("", 50),
                                            Fixed("", 50),
                                            Fixed("", 34),
                                            Fixed("STUETZE 1", 16),
                                            Fixed("dat0001.001", 14),
                                            family,
                                            "    1",
                                            family,
                                            Fixed(title, 50),
                                            Fixed("dat0001.003", 14),
                                            Fixed("dat0001.002", 14),
                                            Fixed("dat0001.", 14),
                                            "C:\\KORVANE\\W1\\D1\\",
                                            Fixed(program, 12),
                                            Fixed("", 14)};
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// "stap": position 1 as the batch list's only entry.
inline std::string BatchListBytes(const std::string& family) {
    std::string bytes = Fixed("STUETZE 1", 16) + family + "   1" + "   0" + std::string(7, ' ');
    for (int k = 2; k <= 60; ++k)
        bytes += std::string(16, 'x') + "xxxxx" + "xxxx" + std::string(11, ' ');
    return bytes;
}
