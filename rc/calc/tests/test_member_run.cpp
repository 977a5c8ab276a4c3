// rc-calc on keyed test data: a member designed and checked for its capacity, read back from
// the result file ARB8 (design 16, bar areas 26, capacity 17).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "runtime/units.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCells = 32767;

class MemberRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("calc2_member_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string bin = KORVANE_BIN_DIR;
        const std::string data = std::string(KORVANE_TEST_DIR) + "/data/calc2_member_design.dat";
        const std::string keyed = bin + "/rc-keyed " + data + " " + (dir_ / "ARB1").string();
        ASSERT_EQ(std::system(keyed.c_str()), 0) << keyed;
        const std::string calc = bin + "/rc-calc " + dir_.string() + " > /dev/null";
        ASSERT_EQ(std::system(calc.c_str()), 0) << calc;
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Old;
        o.form = rt::Form::Unformatted;
        ASSERT_EQ(rt::open_unit(1, (dir_ / "ARB8").string(), o), rt::kIoOk);
        int st = 0;
        Tbinit(kCells, cells_, 0, descriptor_, st, used_);
        Datget(kCells, cells_, 0, descriptor_, st, used_, 1);
        rt::close_unit(1);
        ASSERT_GT(used_, 0);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Words of the result element (type, combination type, combination number); empty when none.
    static const float* Result(int type, int ctype, int cnum) {
        int key[8] = {0, 0, 0, 1, 0, type, ctype, cnum};
        int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, st = 0;
        Esinft(kCells, cells_, 0, descriptor_, 0, 0, 8, key, 0, 0, P, data, ilen, count, high, next,
               st);
        return P == 0 ? nullptr : cells_ + data - 1;
    }
    // Number of error elements of the check code (design 161, capacity 171) of combination cnum.
    static int Errors(int check, int cnum) {
        int n = 0, from = 0;
        for (;;) {
            int key[8] = {0, 19, 0, 1, 0, -1, check, cnum};
            int P = 0, data = 0, ilen = 0, count = 0, high = 0, next = 0, st = 0;
            Esinft(kCells, cells_, 0, descriptor_, 0, 0, 8, key, 0, from, P, data, ilen, count,
                   high, next, st);
            if (P == 0) return n;
            ++n;
            from = next;
        }
    }

    static inline fs::path dir_;
    static inline float cells_[kCells];
    static inline float descriptor_[kZeidEntries];
    static inline int used_ = 0;
};

TEST_F(MemberRun, BendingDesignAndItsCapacity) {
    const float* design = Result(16, 9, 1);
    const float* bars = Result(26, 9, 1);
    const float* capacity = Result(17, 9, 1);
    ASSERT_NE(design, nullptr);
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(capacity, nullptr);
    // Type 26: member number, then the two bar areas.
    EXPECT_FLOAT_EQ(bars[0], 1.0f);
    EXPECT_NEAR(bars[1], 0.00164f, 0.00164f * 0.01f);
    EXPECT_FLOAT_EQ(bars[2], 0.0f);
    // Type 16: ERFAS, N, MY, GAMMAE.
    EXPECT_NEAR(design[1], 1.0f, 0.01f);
    EXPECT_NEAR(design[5], 150.0f, 1.5f);
    EXPECT_FLOAT_EQ(design[20], 1.75f);
    // The capacity of the designed bars carries the load.
    EXPECT_NEAR(capacity[1], 1.0f, 0.01f);
    EXPECT_NEAR(capacity[5], 150.0f, 1.5f);
    EXPECT_EQ(Errors(161, 1), 0);
    EXPECT_EQ(Errors(171, 1), 0);
}

TEST_F(MemberRun, CentricCompressionNeedsNoSteel) {
    const float* design = Result(16, 9, 2);
    const float* capacity = Result(17, 9, 2);
    ASSERT_NE(design, nullptr);
    ASSERT_NE(capacity, nullptr);
    // Concrete alone carries 0.15 x 17500 / 2.1 = 1250 kN: the design falls below the minimum
    // (error 156) and the capacity is that of the concrete and the minimum areas.
    EXPECT_FLOAT_EQ(design[20], 2.1f);
    EXPECT_FLOAT_EQ(capacity[20], 2.1f);
    EXPECT_LT(capacity[4], -1000.0f);
    EXPECT_GT(capacity[1], 1.0f);
    for (int w = 0; w < 24; ++w) EXPECT_TRUE(std::isfinite(capacity[w])) << w;
}

}  // namespace
