// A position save killed at each write in turn: VRAKO1 saves a new position (its work file as
// position file 1, the description as file 0, the plan entry) and is killed by strace at the
// first, second, ... write, rename, truncate or removal it makes. After every kill each file of
// the project's data folder is either as it was before the save or as the whole save left it
// (a temporary file of the killed program may be left beside them), and the plan never names
// the new position without its complete files.
//
// By hand: suite-setup DIR --programs BIN (BIN holding VRAKO1, QXMAN.EXE, Nvedit32, STAPEL), the
// defaults file VRAKO1.DFT and the script below, then in DIR/c/KORVANE/VRAKO:
//   strace -f -e inject=write:signal=KILL:when=N BIN/VRAKO1
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "program_test_support.h"

namespace fs = std::filesystem;

namespace {

const char* kWrites =
    "write,pwrite64,writev,rename,renameat,renameat2,unlink,unlinkat,ftruncate,truncate,link,"
    "linkat";

// The text with its dates and times ("dd/mm/yyyy hh:mm:ss", the save's own clock) blanked.
std::string WithoutTimes(std::string s) {
    static const std::regex stamp("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(s, stamp, "dd/mm/yyyy hh:mm:ss");
}

// The files of a folder by name, with their contents; temporary files of a save are left out.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().filename().string().find(".new") == std::string::npos)
            files[e.path().filename().string()] = WithoutTimes(Read(e.path()));
    return files;
}

class SaveKill : public ::testing::Test {
protected:
    fs::path root;

    void TearDown() override { RemoveSuiteFolder(root); }

    // A fresh suite folder with the defaults file; returns the data folder.
    fs::path Prepare(const std::string& name) {
        root = fs::temp_directory_path() / ("korvane-kill-" + std::to_string(getpid()) + name);
        fs::remove_all(root);
        const fs::path programs = root / "bin";
        fs::create_directories(programs);
        for (const char* program : {"VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"})
            fs::create_symlink(fs::path(KORVANE_BIN_DIR) / program, programs / program);
        EXPECT_EQ(
            Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                  "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
            0);
        // The defaults file: one record of the option word 40578.
        Write(root / "c" / "KORVANE" / "VRAKO" / "VRAKO1.DFT",
              std::string("\x4b\x04\x82\x9e\x00\x00\x04\x82", 8));
        Write(root / "run.script",
              "clock 2026-01-01 12:00:00\nkey Enter\ntype POS2\nkey Enter\nkey Enter\nkey PgDn\n"
              "key PgDn\nkey PgDn\nkey Esc\n");
        return root / "c" / "KORVANE" / "W1" / "D1";
    }

    // VRAKO1 on the script under strace; kill > 0 kills it at that write. The exit code.
    int Run(int kill) {
        const std::string inject = kill > 0 ? std::string(" -e inject=") + kWrites +
                                                  ":signal=KILL:when=" + std::to_string(kill)
                                            : "";
        return Shell("cd '" + (root / "c" / "KORVANE" / "VRAKO").string() +
                     "' && ASAN_OPTIONS=detect_leaks=0 KORVANE_SETTINGS='" + root.string() +
                     "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
                     "/run.script' KORVANE_OUTPUT='" + root.string() +
                     "/out' KORVANE_STANDIN_LOG='" + root.string() +
                     "/standins.log' strace -f -qq -o '" + root.string() +
                     "/trace.txt' -e trace=" + kWrites + inject + " '" + root.string() +
                     "/bin/VRAKO1' > /dev/null 2> '" + root.string() + "/err.txt'");
    }
};

TEST_F(SaveKill, EveryFileIsAsItWasOrAsTheSaveLeftIt) {
    if (Shell("strace -qq -o /dev/null true") != 0) GTEST_SKIP() << "strace cannot trace here";

    // The save run to its end: what it leaves, and how many writes it makes.
    fs::path data = Prepare("-whole");
    const auto before = Files(data);
    ASSERT_EQ(Run(0), 0) << Read(root / "err.txt");
    const auto after = Files(data);
    ASSERT_TRUE(after.count("dat0002.001")) << "the save wrote the position's work file";
    ASSERT_NE(after.at("PLANN"), before.at("PLANN"));
    int writes = 0;
    {
        const std::string trace = Read(root / "trace.txt");
        for (std::size_t at = 0; (at = trace.find('\n', at)) != std::string::npos; ++at) ++writes;
    }
    ASSERT_GT(writes, 5);

    int killed = 0;
    for (int k = 1; k <= writes + 5; ++k) {
        data = Prepare("-" + std::to_string(k));
        const int code = Run(k);
        if (code != 128 + 9 && code != 9) continue;  // this run met fewer writes
        ++killed;
        const auto now = Files(data);
        for (const auto& [name, bytes] : now) {
            const bool old = before.count(name) && before.at(name) == bytes;
            const bool saved = after.count(name) && after.at(name) == bytes;
            EXPECT_TRUE(old || saved)
                << "killed at write " << k << ": " << name << " is half written";
        }
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(now.count(name)) << "killed at write " << k << ": " << name << " is gone";
        if (now.at("PLANN") == after.at("PLANN")) {
            for (const char* file : {"dat0002.000", "dat0002.001"}) {
                EXPECT_TRUE(now.count(file) && now.at(file) == after.at(file))
                    << "killed at write " << k << ": the plan names the position without " << file;
            }
        }
        fs::remove_all(root);
    }
    EXPECT_GT(killed, 5);
}

}  // namespace
