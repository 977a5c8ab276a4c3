// Position file names, the copies to and from the work folder, and the position description.
#include "lib/project/position_files.h"

#include "position_fixture.h"

#include "platform/window/program_window.h"
#include "runtime/fixed_text.h"

namespace {

using PositionFiles = PositionFixture;

// Posnsr fills exactly 14 characters, and the explicit length keeps the trailing blanks without
// needing a terminator: "dat", four digits, a point, three digits and three blanks.
std::string Name(int p, int k) {
    char name[14];
    Posnsr(p, k, name);
    return std::string(name, 14);
}

TEST_F(PositionFiles, Names) {
    EXPECT_EQ(Name(12, 0), "dat0012.000   ");
    EXPECT_EQ(Name(12, 3), "dat0012.003   ");
    EXPECT_EQ(Name(12, 101), "dat0012.101   ");
    EXPECT_EQ(Name(7, 17), "dat0007.017   ");
    EXPECT_EQ(Name(9999, 999), "dat9999.999   ");
}

// The third argument of Datu sets the direction: 1 copies the project's file to the work folder, 2
// copies it back. The file number is padded to three digits in the project's name but not in the
// work name, so 17 pairs "dat0012.017" with "arb17".
TEST_F(PositionFiles, LocalCopiesBothWays) {
    WriteFile(data / "dat0012.017", "loads");
    int status = -5;
    Datu(12, 17, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(work / "arb17"), "loads");

    WriteFile(work / "arb1", "work file");
    Datu(12, 1, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(data / "dat0012.001"), "work file");

    // Sdatena: "arb1" back to file 1 of the current position.
    compos.number = 3;
    Sdatena(status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(data / "dat0003.001"), "work file");

    // A missing source is the copy's failure.
    Datu(12, 5, 1, status);
    // The status was 0 from the copy before, so a nonzero value must come from this call.
    EXPECT_NE(status, 0);
    EXPECT_FALSE(fs::exists(work / "arb5"));
}

TEST_F(PositionFiles, ReadOnlyProjectFile) {
    WriteFile(data / "dat0012.001", "locked");
    fs::permissions(data / "dat0012.001",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    int status = 0;
    // Even direction 1, which only reads the project's file, is refused when that file is
    // write-protected.
    Datu(12, 1, 1, status);
    EXPECT_EQ(status, kPositionFileReadOnly);
    EXPECT_FALSE(fs::exists(work / "arb1"));

    // A follow-on program stops there.
    programFlags.followOn = 1;
    // The keys are queued before the call because nobody is there to press one if it waits for
    // input.
    for (int i = 0; i < 3; ++i)
        korvane::window::programWindow().events().push(
            korvane::window::makeKeyEvent(*korvane::window::keyByName("Enter")));
    EXPECT_THROW(Datu(12, 1, 1, status), rt::ProgramEnded);
    EXPECT_FALSE(fs::exists(work / "arb1"));
    fs::permissions(data / "dat0012.001", fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(PositionFiles, DescriptionReadAndWritten) {
    char text[25][66];
    // The fill shows that the read overwrites all 25 lines, including those for which the file has
    // no text.
    std::memset(text, 'q', sizeof text);
    // Third line begins with the DOS end-of-file mark; a zero character inside line 2.
    WriteFile(data / "dat0004.000", std::string("first line\r\nsec") + '\0' + "nd\r\n" + '\x1a');
    int status = 0;
    Dat0(11, Name(4, 0).c_str(), text, status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(text[0], 66), rt::fixed("first line", 66));
    EXPECT_EQ(std::string(text[1], 66), rt::fixed("sec nd", 66));
    for (int i = 2; i < 25; ++i) EXPECT_EQ(std::string(text[i], 66), std::string(66, ' ')) << i;

    // Written to the project's file and read back; then to "arb0" and back.
    std::memcpy(text[24], rt::fixed("last", 66).data(), 66);
    WritePositionText(11, Name(5, 0).c_str(), text, status, 0);
    const std::string written = ReadFile(data / "dat0005.000");
    EXPECT_EQ(written.substr(0, 68), rt::fixed("first line", 66) + "\r\n");
    // Each line is stored at full width, 66 characters plus CR LF, so 25 lines make 1700 bytes
    // with no end-of-file mark after them.
    EXPECT_EQ(written.size(), 25u * 68u);
    char back[25][66];
    Dat0(11, Name(5, 0).c_str(), back, status, 0);
    EXPECT_EQ(std::memcmp(back, text, sizeof text), 0);

    WriteLocalPositionText(8, text, status, 0);
    EXPECT_EQ(ReadFile(work / "arb0"), written);
    // Refilled so that the match below cannot be left over from the previous read.
    std::memset(back, 'q', sizeof back);
    ReadLocalPositionText(8, back, status, 0);
    EXPECT_EQ(std::memcmp(back, text, sizeof text), 0);
}

// The status is also an input: with -1 on entry a missing file returns 1, while with 0 on entry
// the same call ends the program. It therefore has to be set again before each call.
TEST_F(PositionFiles, MissingDescription) {
    char text[25][66];
    std::memset(text, 'q', sizeof text);
    int status = -1;
    Dat0(11, Name(6, 0).c_str(), text, status, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text[0][0], 'q');  // left as it was
    status = -1;
    ReadLocalPositionText(8, text, status, 0);
    EXPECT_EQ(status, 1);
    status = 0;
    EXPECT_THROW(Dat0(11, Name(6, 0).c_str(), text, status, 0), rt::ProgramEnded);
}

}  // namespace
