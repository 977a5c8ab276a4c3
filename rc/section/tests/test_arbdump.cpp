// The command arbdump prints the golden ARB1: its elements, keys and cells.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Runs the built arbdump as a child process through a shell pipe and checks its text and its exit
// status. The first test reads a good store and expects status 0, the second reads damaged stores
// and an empty file and expects status 1. Both are skipped when the program is not in the binary
// folder.
TEST(Arbdump, PrintsTheGoldenWorkFile) {
    const std::filesystem::path exe = std::filesystem::path(KORVANE_BIN_DIR) / "arbdump";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "arbdump is not built";
    const std::string command = exe.string() + " " + KORVANE_SOURCE_DIR + "/tests/data/golden/ARB1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // The pipe is read to its end before pclose, so the program can write everything; 0 means that
    // it exited normally with status 0.
    EXPECT_EQ(pclose(pipe), 0);
    // Only pieces of the output are searched for, so the text around them may change without
    // failing the test.
    EXPECT_NE(out.find("store of 430 cells"), std::string::npos);
    EXPECT_NE(out.find("key (0, 0, 0, 1, 0, 40, 0, 0), 1 sub-record(s)"), std::string::npos);
    EXPECT_NE(out.find("key (0, 0, 0, 1, 0, 9, 1, 1)"), std::string::npos);
    EXPECT_NE(out.find("key (0, 0, 0, 1, 0, 6, 1, 0)"), std::string::npos);
    EXPECT_NE(out.find("-0.15           (-26214, -16871)"), std::string::npos);
    EXPECT_NE(out.find("(2, 6)"), std::string::npos);
}

// Damaged stores: the dump says which element is damaged and ends with status 1, without
// printing anything from outside the store; an empty file holds no store.
TEST(Arbdump, DamagedStoresEndWithStatusOne) {
    const std::filesystem::path exe = std::filesystem::path(KORVANE_BIN_DIR) / "arbdump";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "arbdump is not built";
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / "korvane-arbdump-empty.arb1";
    {
        // Opening for writing and closing at once leaves a file of zero bytes.
        std::FILE* f = std::fopen(empty.c_str(), "wb");
        std::fclose(f);
    }
    struct Case {
        std::string file, says;
    } cases[] = {
        {"element_beyond_store.arb1", "cell 1: damaged element (it ends behind the store)"},
        {"subrecord_beyond_element.arb1", "a sub-record reaches behind the element"},
        {"key_beyond_element.arb1", "its key reaches behind the element"},
    };
    for (const Case& c : cases) {
        const std::string command =
            exe.string() + " " + KORVANE_TEST_DIR + "/data/" + c.file + " 2>&1";
        // popen catches standard output only; the 2>&1 in the command brings error messages into
        // the same text.
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[4096];
        while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        // pclose gives a wait status, not the exit code itself, so a program ended by a signal
        // must be told apart from one that returned 1.
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.file << "\n" << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        // The listing of the sub-record's cells must not have begun.
        EXPECT_EQ(out.find("sub-record 1: 100 cells\n    1"), std::string::npos) << out;
    }
    const std::string command = exe.string() + " " + empty.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buf[4096];
    // The text is read and dropped, as only the status counts here; closing the pipe early could
    // end the program by a signal while it writes.
    while (std::fread(buf, 1, sizeof buf, pipe) > 0) {}
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    std::filesystem::remove(empty);
}

}  // namespace
