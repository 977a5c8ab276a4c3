// The column kernel on input texts it must refuse: a member too short to hold a calculation
// point, and numbers beyond the range of a 4-byte real. Each ends with an error record instead of
// a crash or a result of infinite or NaN values.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "steel/column/kernel/kernel.h"

namespace fs = std::filesystem;

namespace {

std::string ReadData(const std::string& name) {
    std::ifstream f(std::string(KORVANE_TEST_DIR) + "/data/" + name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// The first four words of "arb8" after a run of the kernel on text.
std::vector<std::int32_t> RunOn(const std::string& text) {
    const fs::path old = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("steelkernel_bad_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "ARB1") << text;
    fs::current_path(dir);
    RunColumnCalculation();
    fs::current_path(old);
    std::ifstream f(dir / "arb8", std::ios::binary);
    std::vector<char> b{std::istreambuf_iterator<char>(f), {}};
    fs::remove_all(dir);
    std::vector<std::int32_t> words(4, -1);
    if (b.size() >= 16) std::memcpy(words.data(), b.data(), 16);
    return words;
}

TEST(ColumnKernelBadInput, RefusedWithAnErrorRecord) {
    const std::string good = ReadData("pinned_heb200.txt");
    struct Case {
        const char* what;
        std::string from, to;
        std::int32_t words, stage, code;
    } cases[] = {
        {"member of 1e-7 m", "\n 4.0 0 0\n", "\n 0.0000001 0 0\n", 4, 3, 1},
        {"member of 1e-6 m", "\n 4.0 0 0\n", "\n 0.000001 0 0\n", 4, 3, 1},
        {"member of 1e400 m", "\n 4.0 0 0\n", "\n 1e400 0 0\n", 4, 0, 3},
        {"modulus of 1e39", " 210000000. 0.04", " 1e39 0.04", 4, 0, 3},
        {"load of inf", " 0. 0. 500.\n", " 0. 0. inf\n", 4, 0, 3},
        {"factor of nan", "1 G S 1.35 1.0", "1 G S nan 1.0", 4, 0, 3},
        // The cross-section block's element count beyond any count: the section reader's record.
        {"2.1e13 section elements", " Querschnitt\n 1 5 15\n", " Querschnitt\n 2.1e13 5 15\n", 5, 1,
         4},
    };
    for (const Case& c : cases) {
        const auto w = RunOn(Replace(good, c.from, c.to));
        EXPECT_EQ(w[0], c.words) << c.what;
        EXPECT_EQ(w[1], c.stage) << c.what;
        EXPECT_EQ(w[2], c.code) << c.what;
    }
}

}  // namespace
