// What the program tests share: reading and writing whole files, fixed-length texts, running a
// command, and the hand-over files "arbi" and "stap" that a family's input program leaves for
// the follow-on program of position 1 "STUETZE 1" of project 1.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// Removes a suite folder of a test. A program of the chain that the test's program started may
// still be writing its files there for a moment: the removal is tried again until it goes through.
inline void RemoveSuiteFolder(const std::filesystem::path& root) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        if (!ec) return;
        ::usleep(100000);
    }
    std::filesystem::remove_all(root);
}

// The bytes of every regular file of a folder, temporary files of a write included.
inline std::map<std::string, std::string> RawFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().filename().string()] = Read(e.path());
    return files;
}

// The folder made to hold exactly these files again.
inline void Restore(const std::filesystem::path& folder,
                    const std::map<std::string, std::string>& files) {
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.is_regular_file() && !files.count(e.path().filename().string()))
            std::filesystem::remove(e.path());
    for (const auto& [name, bytes] : files) Write(folder / name, bytes);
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

// A suite folder of the test's own, laid out by suite-setup, with the given programs of the
// build linked into its program folder: the reinforced-concrete family's program tests start
// from it. `root` is the suite folder, `data` project 1's data folder, `work` the family's work
// folder (VRAKO); the stand-ins record into `log`.
class SuiteFolderTest : public ::testing::Test {
protected:
    std::filesystem::path root, programs, data, work, log;

    // The suite folder in base (the folder for temporary files when not given).
    void MakeSuiteFolder(const std::string& tag, const std::vector<std::string>& linked,
                         const std::filesystem::path& base = {}) {
        namespace fs = std::filesystem;
        root = (base.empty() ? fs::temp_directory_path() : base) /
               ("korvane-" + tag + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        programs = root / "bin";
        fs::create_directories(programs);
        for (const std::string& program : linked)
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        ASSERT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0)
            << Read(root / "setup.out");
        data = root / "c" / "KORVANE" / "W1" / "D1";
        work = root / "c" / "KORVANE" / "VRAKO";
        log = root / "standins.log";
    }

    void TearDown() override { RemoveSuiteFolder(root); }

    // Runs the program headless in the work folder on the script; the screens and the front
    // end's log go to the suite folder, the output to out.txt, the error stream to err.txt.
    // prefix: a shell command line's start that the program's environment follows ("env" last);
    // args: the program's arguments, quoted for the shell.
    int RunProgram(const std::string& program, const std::string& script,
                   const std::string& prefix = "", const std::string& args = "") {
        Write(root / "run.script", script);
        return Shell("cd '" + work.string() + "' && " + prefix + " KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() + "' KORVANE_STANDIN_LOG='" +
                     log.string() + "' '" + (programs / program).string() + "' " + args + " > '" +
                     root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'");
    }
};
