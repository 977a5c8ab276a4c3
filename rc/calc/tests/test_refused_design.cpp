// rc-calc on keyed test data whose loads no reinforcement within the entries' maxima carries:
// the design is refused (error 155) and ARB8 keeps no bar area above its bar's maximum.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "runtime/units.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCells = 32767;
float cells[kCells];
float descriptor[kZeidEntries];

// ARB8 of the keyed data file into the cells.
void Calculate(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("calc2_refused_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string bin = KORVANE_BIN_DIR;
    const std::string data = std::string(KORVANE_TEST_DIR) + "/data/" + name;
    const std::string keyed = bin + "/rc-keyed " + data + " " + (dir / "ARB1").string();
    ASSERT_EQ(std::system(keyed.c_str()), 0) << keyed;
    const std::string calc = bin + "/rc-calc " + dir.string() + " > /dev/null";
    ASSERT_EQ(std::system(calc.c_str()), 0) << calc;
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    ASSERT_EQ(rt::open_unit(1, (dir / "ARB8").string(), o), rt::kIoOk);
    int st = 0, used = 0;
    Tbinit(kCells, cells, 0, descriptor, st, used);
    Datget(kCells, cells, 0, descriptor, st, used, 1);
    rt::close_unit(1);
    fs::remove_all(dir);
}

const float* Element(std::initializer_list<int> k) {
    int key[8];
    int i = 0;
    for (int v : k) key[i++] = v;
    int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, st = 0;
    Esinft(kCells, cells, 0, descriptor, 0, 0, 8, key, 0, 0, P, data, ilen, count, high, next, st);
    return P == 0 ? nullptr : cells + data - 1;
}

// The error codes of the design of combination 9/u (check code 161), in their order.
std::vector<int> DesignErrors(int u) {
    std::vector<int> codes;
    int from = 0;
    for (;;) {
        int key[8] = {0, 19, 0, 1, 0, -1, 161, u};
        int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, st = 0;
        Esinft(kCells, cells, 0, descriptor, 0, 0, 8, key, 0, from, P, data, ilen, count, high,
               next, st);
        if (P == 0) return codes;
        codes.push_back(static_cast<int>(cells[data - 1] + 0.5f));
        from = next;
    }
}

// By hand, the most the two bars of 25 cm2 can give: in bending, even both bars yielding in
// tension (2 x 25e-4 x 420000 = 2100 kN) on a lever arm below the 0.45 m depth carry less than
// 945 kNm, where 1.75 x 1000 = 1750 kNm is asked; in centric compression the concrete and both
// bars carry 0.15 x 17500 / 2.1 + 50e-4 x 420000 / 2.1 = 2250 kN, where 6000 kN is asked.
TEST(RefusedDesign, NoStoredBarAreaAboveItsMaximum) {
    Calculate("calc2_refused_design.dat");
    struct Case {
        const char* name;
        int u;
    };
    for (const Case c : {Case{"bending", 1}, Case{"centric compression", 2}}) {
        const float* bars = Element({0, 0, 0, 1, 0, 26, 9, c.u});
        ASSERT_NE(bars, nullptr) << c.name;
        const std::vector<int> errors = DesignErrors(c.u);
        EXPECT_NE(std::find(errors.begin(), errors.end(), 155), errors.end()) << c.name;
        // Words 2 and 3: the bars of ranks 1 and 2, at most 25 cm2 each.
        for (int w = 1; w <= 2; ++w) {
            EXPECT_LE(bars[w], 0.0025f * 1.000001f) << c.name << " bar " << w;
            EXPECT_GE(bars[w], 0.0f) << c.name << " bar " << w;
        }
    }
}

}  // namespace
