// The file opener: existence tests, tolerated and strict opens of missing files, creating,
// deleting by pattern inside the project folder, the tolerated failure of "LPOSN", and the
// refusal of full names that are too long. A failed open shows the open-error message and ends
// the program with a nonzero code (observed through the run time's end in throwing mode).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "lib/project/allgpf.h"
#include "runtime/io_status.h"
#include "lib/project/file_opener.h"
#include "platform/services/messages.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUnit = 20;

class FileOpener : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("korvane-opener-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        data_ = root_ / "c" / "KORVANE" / "W1" / "D1";
        fs::create_directories(data_);
        fs::create_directories(root_ / "c" / "KORVANE" / "W2" / "D1");
        rt::set_drive_map({{'C', root_ / "c"}});
        rt::set_end_program_throws(true);
        ResetAllgpf();
        SetPathEntry(2, "C:\\KORVANE\\W1\\D1\\");
        services::SetMessageObserver(
            [this](const korvane::window::MessageBoxRequest& r) { messages_.push_back(r.text); });
    }
    void TearDown() override {
        services::SetMessageObserver(nullptr);
        rt::close_all_units();
        rt::set_end_program_throws(false);
        rt::clear_drive_map();
        fs::remove_all(root_);
    }

    static void SetPathEntry(int k, const std::string& text) {
        std::memset(allgpf.pathText[k - 1], ' ', 80);
        std::memcpy(allgpf.pathText[k - 1], text.data(), text.size());
        allgpf.pathLength[k - 1] = static_cast<int16_t>(text.size());
    }
    static void Touch(const fs::path& path, const std::string& text = "x") {
        std::ofstream(path, std::ios::binary) << text;
    }
    static void MakeReadOnly(const fs::path& path) {
        fs::permissions(path,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }

    // Runs Openan; the exit code when it ended the program.
    std::optional<int> Open(int& status, const std::string& name, int mode,
                            int form = kFormFormatted, int access = kAccessSequential,
                            int recordLength = 0, int pathIndex = 2) {
        try {
            Openan(kUnit, status, static_cast<int>(name.size()), name, mode, form, access,
                   recordLength, pathIndex, 10);
        } catch (const rt::ProgramEnded& end) {
            return end.code;
        }
        return std::nullopt;
    }

    fs::path root_;
    fs::path data_;  // the data folder of project 1, path entry 2
    std::vector<std::string> messages_;
};

TEST_F(FileOpener, ExistenceTestOpensNothing) {
    Touch(data_ / "plann", "");
    int status = 0;
    EXPECT_EQ(Open(status, "PLANN", kOpenTest), std::nullopt);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(rt::is_unit_open(kUnit));
    status = -1;
    EXPECT_EQ(Open(status, "steuern", kOpenTest), std::nullopt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FileOpener, OldFileOpensByItsFolderAndNameWithoutRegardToCase) {
    Touch(data_ / "plann", std::string(400, 'p'));
    int status = 99;
    EXPECT_EQ(Open(status, "PLANN", kOpenOld, kFormUnformatted, kAccessDirect, 400), std::nullopt);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(rt::is_unit_open(kUnit));
    EXPECT_EQ(rt::unit_path(kUnit), data_ / "plann");
    int closed = 5;
    CloseUnit(kUnit, closed);
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(rt::is_unit_open(kUnit));
    CloseUnitAlt(kUnit, closed, 10);  // not open: no error
    EXPECT_EQ(closed, 0);
}

TEST_F(FileOpener, MissingOldFileIsToleratedOnlyWhenAsked) {
    int status = -1;
    EXPECT_EQ(Open(status, "arbi", kOpenOld), std::nullopt);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(messages_.empty());

    status = 0;
    const std::optional<int> end = Open(status, "arbi", kOpenOld);
    ASSERT_TRUE(end.has_value()) << "a strict open of a missing file ends the program";
    EXPECT_NE(*end, 0);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("C:\\KORVANE\\W1\\D1\\arbi"), std::string::npos) << messages_[0];
    // The message gives the status of a missing file, not 0.
    EXPECT_NE(messages_[0].find("(E/A-Status " + std::to_string(rt::kIoFileNotFound) + ")"),
              std::string::npos)
        << messages_[0];
}

TEST_F(FileOpener, NewAndUnknownFiles) {
    int status = 0;
    EXPECT_EQ(Open(status, "steuern", kOpenUnknown), std::nullopt);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(data_ / "steuern"));
    EXPECT_TRUE(rt::is_unit_open(kUnit));
    CloseUnit(kUnit, status);

    // A new file that exists already is a failed open.
    const std::optional<int> end = Open(status, "STEUERN", kOpenNew);
    ASSERT_TRUE(end.has_value());
    EXPECT_NE(*end, 0);
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(FileOpener, DeleteByPatternKeepsReadOnlyFilesAndTheStatus) {
    for (const char* name :
         {"dat0012.001", "dat0012.002", "DAT0012.101", "dat0012.003", "dat0013.001", "plann"})
        Touch(data_ / name);
    MakeReadOnly(data_ / "dat0012.003");
    int status = 77;
    EXPECT_EQ(Open(status, "dat0012.*", kOpenDelete), std::nullopt);
    EXPECT_EQ(status, 77);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(data_))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"dat0012.003", "dat0013.001", "plann"}));
    EXPECT_TRUE(messages_.empty());

    // Deleting nothing is no error.
    EXPECT_EQ(Open(status, "dat0099.*", kOpenDelete), std::nullopt);
    EXPECT_EQ(status, 77);
}

TEST_F(FileOpener, DeleteNeverReachesOutsideTheNamedFolder) {
    const fs::path other = root_ / "c" / "KORVANE" / "W2" / "D1";
    Touch(other / "dat0001.001");
    Touch(data_ / "dat0001.001");
    int status = 0;
    struct Case {
        const char* name;
        int pathIndex;
    };
    for (const Case& c :
         {Case{"..\\..\\W2\\D1\\dat*.*", 2}, Case{"../../W2/D1/*", 2}, Case{"..", 2},
          Case{"C:\\KORVANE\\W2\\D1\\*", 2}, Case{"C:\\KORVANE\\W1\\..\\W2\\D1\\*", 0},
          Case{"C:\\KORVANE\\W*\\D1\\dat0001.001", 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            Open(status, c.name, kOpenDelete, kFormFormatted, kAccessSequential, 0, c.pathIndex),
            std::nullopt);
        EXPECT_TRUE(fs::exists(other / "dat0001.001"));
        EXPECT_TRUE(fs::exists(data_ / "dat0001.001"));
    }
    // A pattern with its folder in the name alone (path index 0) deletes in that folder.
    EXPECT_EQ(Open(status, "C:\\KORVANE\\W2\\D1\\dat*.*", kOpenDelete, kFormFormatted,
                   kAccessSequential, 0, 0),
              std::nullopt);
    EXPECT_FALSE(fs::exists(other / "dat0001.001"));
    EXPECT_TRUE(fs::exists(data_ / "dat0001.001"));
}

TEST_F(FileOpener, LastPositionFileThatCannotBeWrittenIsSkippedSilently) {
    Touch(data_ / "LPOSN", "1\r\n");
    MakeReadOnly(data_ / "LPOSN");  // by its permission bits, which root honours here too
    int status = 0;
    EXPECT_EQ(Open(status, "LPOSN", kOpenUnknown), std::nullopt);
    EXPECT_EQ(status, kLastPositionNotWritable);
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(rt::is_unit_open(kUnit));

    // Any other file that cannot be written ends the program.
    Touch(data_ / "steuern");
    MakeReadOnly(data_ / "steuern");
    const std::optional<int> end = Open(status, "steuern", kOpenUnknown);
    ASSERT_TRUE(end.has_value());
    EXPECT_NE(*end, 0);
    EXPECT_EQ(messages_.size(), 1u);
}

// The open takes what the existence test found: a file made in another case is opened under its
// own name; a drive without a folder is named in the message by its status, for every open.
TEST_F(FileOpener, TheOpenTakesTheFileTheExistenceTestFound) {
    int status = 0;
    EXPECT_EQ(Open(status, "STEUERN", kOpenTest), std::nullopt);
    EXPECT_EQ(status, 0);
    Touch(data_ / "Steuern", "10\r\n");
    EXPECT_EQ(Open(status, "STEUERN", kOpenTest), std::nullopt);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Open(status, "STEUERN", kOpenOld), std::nullopt);
    EXPECT_EQ(rt::unit_path(kUnit), data_ / "Steuern");
    CloseUnit(kUnit, status);

    for (int mode : {kOpenOld, kOpenNew, kOpenUnknown, kOpenReplace}) {
        SCOPED_TRACE(mode);
        messages_.clear();
        status = 0;
        const std::optional<int> end =
            Open(status, "X:\\KORVANE\\PLANN", mode, kFormFormatted, kAccessSequential, 0, 0);
        ASSERT_TRUE(end.has_value());
        EXPECT_NE(*end, 0);
        ASSERT_EQ(messages_.size(), 1u);
        const int expected = mode == kOpenOld ? rt::kIoFileNotFound : rt::kIoNoDrive;
        EXPECT_NE(messages_[0].find("(E/A-Status " + std::to_string(expected) + ")"),
                  std::string::npos)
            << messages_[0];
    }
}

TEST_F(FileOpener, FullNameLongerThanSeventyCharactersIsRefused) {
    // Path entry 2 has 17 characters; a name of 53 gives 70, of 54 gives 71.
    const std::string name70 = std::string(49, 'a') + ".txt";
    const std::string name71 = std::string(50, 'a') + ".txt";
    Touch(data_ / name71.substr(0, 53));  // the file a cut name would open
    int status = 0;
    EXPECT_EQ(Open(status, name70, kOpenTest), std::nullopt);
    EXPECT_EQ(status, 0);
    for (int mode : {kOpenTest, kOpenOld, kOpenUnknown, kOpenDelete}) {
        SCOPED_TRACE(mode);
        messages_.clear();
        status = 0;
        const std::optional<int> end = Open(status, name71, mode);
        ASSERT_TRUE(end.has_value());
        EXPECT_NE(*end, 0);
        EXPECT_EQ(messages_.size(), 1u);
        EXPECT_TRUE(fs::exists(data_ / name71.substr(0, 53)));
        EXPECT_FALSE(fs::exists(data_ / name71));
    }
    // Trailing blanks of the caller's text are no part of the name.
    status = 0;
    EXPECT_EQ(Open(status, name70 + "          ", kOpenTest), std::nullopt);
}

}  // namespace
