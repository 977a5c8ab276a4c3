// The command line split at blanks, the program's folder and the exit procedure chain.
#include "platform/dos/dos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

// These tests check the word splitting against a command line with doubled blanks, a tab and an
// argument holding a blank, compare the folder calls with the file system, and run Halt through a
// chain of two exit procedures.
TEST(DosCommandLine, SplitsAtEveryControlCharacterAndBlank) {
    const char* argv[] = {"prog", "/i  in.dat", "\t/o", "out dat"};
    dos::SetCommandLine(4, argv);
    ASSERT_EQ(dos::ParamCount(), 5);
    EXPECT_EQ(dos::ParamStr(0), "prog");
    EXPECT_EQ(dos::ParamStr(1), "/i");
    EXPECT_EQ(dos::ParamStr(2), "in.dat");
    EXPECT_EQ(dos::ParamStr(3), "/o");
    EXPECT_EQ(dos::ParamStr(4), "out");
    EXPECT_EQ(dos::ParamStr(5), "dat");
    EXPECT_EQ(dos::ParamStr(6), "");
    dos::SetCommandTail("   ");
    EXPECT_EQ(dos::ParamCount(), 0);
}

TEST(DosFolders, ProgramFolderHoldsTheRunningExecutable) {
    std::string folder = dos::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(dos::ProgramPath()));
    // The parent path comes without its closing slash, so one is added to match.
    EXPECT_EQ(std::filesystem::path(dos::ProgramPath()).parent_path().string() + "/", folder);
    EXPECT_EQ(dos::CurrentFolder(), std::filesystem::current_path().string());
}

dos::ExitProc saved = nullptr;
void Inner() { std::fputs("inner", stderr); }
void Outer() {
    // Putting Inner back lets the loop in Halt go on; otherwise the chain would end after Outer.
    dos::SetExitProc(saved);
    std::fprintf(stderr, "outer%d,", dos::ExitCode());
}

TEST(DosHalt, RunsTheExitChainAndEndsWithTheCode) {
    // Halt ends the process, so the statement runs in a child process whose exit code and stderr
    // are checked.
    EXPECT_EXIT(
        {
            dos::SetExitProc(Inner);
            saved = dos::GetExitProc();
            dos::SetExitProc(Outer);
            dos::Halt(32);
        },
        testing::ExitedWithCode(32), "outer32,inner");
}

}  // namespace
