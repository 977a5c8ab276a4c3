// The load-transfer test of the column: the comparison of position references and the return at
// the end of a run that no other position started.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "lib/project/allgpf.h"
#include "lib/project/compos.h"
#include "runtime/file_names.h"
#include "steel/column/load_transfer_test.h"

namespace fs = std::filesystem;

namespace {

// Two references name the same position when folders and position file agree up to and
// including the "." of the file name: the index behind it is not compared; a position of the same
// number in another project is another position.
TEST(ComparePositionPaths, SamePositionWhateverTheIndex) {
    const struct {
        const char* a;
        const char* b;
        int32_t result;
    } cases[] = {
        {"C:\\KORVANE\\W1\\D1\\dat0001.016", "C:\\KORVANE\\W1\\D1\\dat0001.017", 0},
        {"C:\\KORVANE\\W1\\D1\\dat0001.017", "C:\\KORVANE\\W1\\D1\\dat0001.017", 0},
        {"C:\\KORVANE\\W1\\D1\\dat0001.017", "C:\\KORVANE\\W1\\D1\\dat0002.017", 1},
        {"C:\\KORVANE\\W1\\D1\\dat0001.017", "C:\\KORVANE\\W12\\D1\\dat0001.017", 1},
        {"C:\\KORVANE\\W1\\D1\\dat0001.017", "C:\\KORVANE\\W2\\D1\\dat0001.017", 1},
        {"C:\\KORVANE\\W1\\D1\\dat0001.017", "c:\\korvane\\w1\\d1\\DAT0001.016", 0},
    };
    for (const auto& c : cases) {
        char a[261] = {}, b[261] = {};
        std::strncpy(a, c.a, 260);
        std::strncpy(b, c.b, 260);
        EXPECT_EQ(ComparePositionPaths(a, b), c.result) << c.a << " / " << c.b;
    }
}

// At the end of a run without a return file nothing happens: the run goes on to its next action.
TEST(Projtest, EndOfARunWithoutReturnFile) {
    const fs::path root =
        fs::temp_directory_path() / ("korvane-projtest-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "c" / "KORVANE" / "W1" / "D1");
    rt::set_drive_map({{'C', root / "c"}});
    ResetAllgpf();
    const std::string folder = "C:\\KORVANE\\W1\\D1\\";
    std::memset(allgpf.pathText[1], ' ', 80);
    std::memcpy(allgpf.pathText[1], folder.data(), folder.size());
    allgpf.pathLength[1] = static_cast<int16_t>(folder.size());
    compos.number = 1;
    Projtest("gremul2.exe                   ", 1);
    EXPECT_TRUE(fs::is_empty(root / "c" / "KORVANE" / "W1" / "D1"));
    rt::clear_drive_map();
    fs::remove_all(root);
}

}  // namespace
