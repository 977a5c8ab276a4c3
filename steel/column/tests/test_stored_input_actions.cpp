// The action table that the stored-input reader builds from the single loads of an old layout:
// its time does not grow with the size of the action numbers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "runtime/units.h"
#include "steel/column/sstein.h"
#include "steel/column/stored_input.h"
#include "steel/column/tests/arb1_fixture.h"
#include "steel/section/quer_vmx.h"

namespace fs = std::filesystem;

namespace {

TEST(StoredInputActions, LargestActionNumbersReadAtOnce) {
    const fs::path previous = fs::current_path();
    const fs::path dir =
        fs::temp_directory_path() / ("korvane-sst-act-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    ResetSstein();
    ResetQuerVmx();

    // Version 4, 19 loads of action 2147483647, one of action 0 and one of action -5 (neither
    // is an action of its own).
    arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
    c.version = 4;
    c.IW(22) = 0;
    c.IW(44) = 0;
    arb1_fixture::Load big;
    big.action = 2147483647;
    c.loads.assign(19, big);
    c.loads[3].action = 0;
    c.loads[4].action = -5;
    c.IW(9) = 19;
    c.cases[0].participation = {};
    std::ofstream(dir / "ARB1", std::ios::binary) << arb1_fixture::Bytes(c);
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    ASSERT_EQ(rt::open_unit(kStoredInputUnit, (dir / "ARB1").string(), o), rt::kIoOk);
    const auto start = std::chrono::steady_clock::now();
    Sst_l(kStoredInputUnit);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rt::close_all_units();
    fs::current_path(previous);
    fs::remove_all(dir);

    EXPECT_LT(seconds, 1.0);
    ASSERT_EQ(sstein.IW(44), 1);
    EXPECT_EQ(sstein.action(1).number, 2147483647);
}

}  // namespace
