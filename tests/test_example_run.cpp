// The example run of `make example` (tools/run-example.sh) as a newcomer starts it: on a build
// folder of its own (its programs those of this build), it ends with exit code 0 and says
// nothing on its error output that is not a message of its own, in particular no complaint of
// the shell about a count it compared before the stand-ins' log existed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_test_support.h"

namespace fs = std::filesystem;

TEST(ExampleRun, EndsCleanAndTheShellComplainsOfNothing) {
    const fs::path build =
        fs::temp_directory_path() / ("korvane-example-run-" + std::to_string(::getpid()));
    fs::remove_all(build);
    fs::create_directories(build);
    fs::create_symlink(KORVANE_BIN_DIR, build / "bin");
    const int status =
        Shell("'" + std::string(KORVANE_SOURCE_DIR) + "/tools/run-example.sh' '" + build.string() +
              "' > '" + build.string() + "/out.txt' 2> '" + build.string() + "/err.txt'");
    const std::string err = Read(build / "err.txt"), out = Read(build / "out.txt");
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(err.find("integer expression expected"), std::string::npos) << err;
    EXPECT_EQ(err.find("run-example.sh: line"), std::string::npos) << err;
    // The run went through to its last family, the steel column's listing.
    EXPECT_NE(out.find("The listing of the steel column STUETZE 1"), std::string::npos) << out;
    RemoveSuiteFolder(build);
}
