// The reinforcement step in regular design, run in VRAKO1 on the example position of a suite
// folder whose work file is changed to regular design without bars: each layer asks only its
// height, steel and mirror code (of the mirrors only "N" and "y" can be chosen); its kind, y (half the width), the
// design bounds 0.1 and 1.0 and the rank 1 are fixed; a cut takes two layers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rc/input/reinforcement_checks.h"
#include "rc/section/sbcom.h"
#include "rc/section/work_file.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUnit = 41;

int Shell(const std::string& command) {
    const int s = std::system(command.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Open(const fs::path& path, rt::OpenStatus status) {
    rt::OpenOptions o;
    o.status = status;
    o.form = rt::Form::Unformatted;
    o.access = rt::Access::Sequential;
    return rt::open_unit(kUnit, path.string(), o) == rt::kIoOk;
}

void Load(const fs::path& path) {
    ASSERT_TRUE(Open(path, rt::OpenStatus::Old));
    int status = 0;
    Stbcit(kUnit, status);
    rt::close_unit(kUnit);
    ASSERT_EQ(status, 0);
}

void Save(const fs::path& path) {
    fs::remove(path);
    ASSERT_TRUE(Open(path, rt::OpenStatus::New));
    int status = 0;
    Stbzap(kUnit, status);
    rt::close_unit(kUnit);
    ASSERT_EQ(status, 0);
}

TEST(RegularDesignEntries, TwoLayersWithTheirFixedValues) {
    const fs::path root =
        fs::temp_directory_path() / ("korvane-regular-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path programs = root / "bin";
    fs::create_directories(programs);
    for (const char* p : {"VRAKO1", "QXMAN.EXE", "Nvedit32", "STAPEL"})
        fs::create_symlink(fs::path(KORVANE_BIN_DIR) / p, programs / p);
    ASSERT_EQ(Shell(std::string(KORVANE_BIN_DIR) + "/suite-setup '" + root.string() +
                    "' --programs '" + programs.string() + "' > '" + root.string() + "/setup.out'"),
              0);
    const fs::path input = root / "c" / "KORVANE" / "W1" / "D1" / "dat0001.001";
    Load(input);
    sbcom.regularDesign = 1;
    sbcom.entryCount = 0;
    Save(input);

    // Into the reinforcement step; layer 1 at 45 cm ("S" cannot be chosen, "N" is); layer 2 at 5 cm
    // mirrored about the y axis; a third layer is refused; then forward, the output options and
    // the save.
    const std::string script =
        "type 2\nkey Enter\ntype POS1\nkey Enter\nkey Enter\nkey PgDn\nkey PgDn\nkey Enter\n"
        "type 4\n"
        "type 1\nkey Enter\ntype 45\nkey Enter\ntype 1\nkey Enter\ntype S\nkey Enter\n"
        "type N\nkey Enter\n"
        "type 1\nkey Enter\ntype 5\nkey Enter\ntype 2\nkey Enter\ntype y\nkey Enter\n"
        "screen layers\n"
        "type 1\nkey Enter\nscreen third\nkey PgDn\nkey PgDn\n"
        "click 6 10\nkey PgDn\ntype 6\nkey Esc\n";
    std::ofstream(root / "run.script") << script;
    const fs::path work = root / "c" / "KORVANE" / "VRAKO";
    Shell("cd '" + work.string() + "' && KORVANE_SETTINGS='" + root.string() +
          "/settings' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" + root.string() +
          "/run.script' KORVANE_OUTPUT='" + root.string() + "' '" + programs.string() +
          "/VRAKO1' > '" + root.string() + "/out.txt' 2> '" + root.string() + "/err.txt'");
    const std::string log = Read(root / "run.log");
    EXPECT_NE(log.find("schon so oft vorhanden"), std::string::npos) << log;
    const std::string layers = Read(root / "layers.txt");
    // Only z, the steel and the mirror code are shown beside the kind.
    EXPECT_NE(
        layers.find("   1 R E                   45.0                                     1    N"),
        std::string::npos)
        << layers;
    EXPECT_NE(
        layers.find("   1 R E                    5.0                                     2    y"),
        std::string::npos)
        << layers;

    // The saved position: two entries of kind 1 at y = 0.30 / 2, bounds 0.1 and 1.0, rank 1.
    sbcom = Sbcom{};
    Load(input);
    ASSERT_EQ(sbcom.entryCount, 2) << Read(root / "third.txt");
    struct Expected {
        float z, steel, mirror;
    };
    const Expected expected[2] = {{0.45f, 1, 0}, {0.05f, 2, 2}};
    for (int b = 1; b <= 2; ++b) {
        const ReinforcementEntry& e = sbcom.entry(b);
        EXPECT_FLOAT_EQ(e.B(2), 1) << b;
        EXPECT_NEAR(e.B(6), 0.15f, 1e-6f) << b;
        EXPECT_NEAR(e.B(7), expected[b - 1].z, 1e-6f) << b;
        EXPECT_FLOAT_EQ(e.B(10), 0.1f) << b;
        EXPECT_FLOAT_EQ(e.B(11), 1.0f) << b;
        EXPECT_FLOAT_EQ(e.B(13), expected[b - 1].steel) << b;
        EXPECT_FLOAT_EQ(e.B(14), 1) << b;
        EXPECT_FLOAT_EQ(e.B(15), expected[b - 1].mirror) << b;
        EXPECT_NE(CellWord(e.B(16)) & kEntryCompleted, 0) << b;
    }
    if (!::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
