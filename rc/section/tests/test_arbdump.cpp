// The command arbdump prints the golden ARB1: its elements, keys and cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(Arbdump, PrintsTheGoldenWorkFile) {
    const std::filesystem::path exe = std::filesystem::path(KORVANE_BIN_DIR) / "arbdump";
    if (!std::filesystem::exists(exe)) GTEST_SKIP() << "arbdump is not built";
    const std::string command = exe.string() + " " + KORVANE_SOURCE_DIR + "/tests/data/golden/ARB1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(out.find("store of 430 cells"), std::string::npos);
    EXPECT_NE(out.find("key (0, 0, 0, 1, 0, 40, 0, 0), 1 sub-record(s)"), std::string::npos);
    EXPECT_NE(out.find("key (0, 0, 0, 1, 0, 9, 1, 1)"), std::string::npos);
    EXPECT_NE(out.find("key (0, 0, 0, 1, 0, 6, 1, 0)"), std::string::npos);
    EXPECT_NE(out.find("-0.15           (-26214, -16871)"), std::string::npos);
    EXPECT_NE(out.find("(2, 6)"), std::string::npos);
}

}  // namespace
