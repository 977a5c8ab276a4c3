// The stored-input reader on inputs of the layout versions: the old layouts' action table, codes,
// factors and self weight; what versions 5 and 6 set; the section kinds and case masks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/units.h"
#include "steel/column/sstein.h"
#include "steel/column/stored_input.h"
#include "steel/column/tests/arb1_fixture.h"
#include "steel/section/quer_vmx.h"

namespace fs = std::filesystem;

namespace {

// The tests here describe a column in memory, let Read write it as a stored-input file and run the
// reader on it, then look at the globals sstein and quer_vmx that the reader filled. Those globals
// outlive a test, so SetUp resets them before each one. The process number in the directory name
// keeps test programs running at the same time apart.
class StoredInputTest : public ::testing::Test {
protected:
    fs::path dir, previous;
    void SetUp() override {
        previous = fs::current_path();
        dir = fs::temp_directory_path() / ("korvane-sst-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        fs::current_path(dir);
        ResetSstein();
        ResetQuerVmx();
    }
    void TearDown() override {
        // Units are closed and the old working directory is taken up again before the removal,
        // because the files and the directory would otherwise still be in use.
        rt::close_all_units();
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    void Read(const arb1_fixture::Column& c) {
        // The stream is a temporary that ends with this statement, so the bytes are on file before
        // the unit is opened below.
        std::ofstream(dir / "ARB1", std::ios::binary) << arb1_fixture::Bytes(c);
        rt::OpenOptions o;
        o.status = rt::OpenStatus::Old;
        o.form = rt::Form::Unformatted;
        // A failed ASSERT leaves only Read, not the test that called it; the expectations there
        // would then run on the reset globals.
        ASSERT_EQ(rt::open_unit(kStoredInputUnit, (dir / "ARB1").string(), o), rt::kIoOk);
        Sst_l(kStoredInputUnit);
        rt::close_unit(kStoredInputUnit);
    }
};

TEST_F(StoredInputTest, Version4BuildsActionsFromItsLoadsAndAddsTheSelfWeight) {
    arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
    c.version = 4;
    c.IW(22) = 1;
    c.IW(44) = 0;
    c.IW(35) = 1;
    c.IW(16) = 1;  // the head is axially free: the self weight acts at the head
    arb1_fixture::Load q;
    q.action = 3;
    q.code = "Q ";
    q.direction = 'Y';
    arb1_fixture::Load g;
    g.action = 1;
    g.code = "G ";
    c.loads = {q, g};
    c.IW(9) = 2;
    c.cases[0].participation = {};
    Read(c);

    // Two loads give three actions, ordered by number and not by load: 0, 1, 3, although action 3
    // was given first.
    ASSERT_EQ(sstein.IW(44), 3);
    EXPECT_EQ(sstein.action(1).number, 0);
    EXPECT_EQ(sstein.action(2).number, 1);
    EXPECT_EQ(sstein.action(3).number, 3);
    EXPECT_EQ(std::string(sstein.action(3).code, 2), "Q ");
    EXPECT_FLOAT_EQ(sstein.action(3).gamma, 1.5f);
    EXPECT_FLOAT_EQ(sstein.action(3).psi, 0.9f);
    EXPECT_FLOAT_EQ(sstein.action(2).gamma, 1.35f);
    EXPECT_EQ(sstein.IW(39), 1);
    EXPECT_EQ(sstein.loads.direction[0], 'X');
    EXPECT_FLOAT_EQ(sstein.loads.a[0], 0.0f);
    // The self weight takes the first load slot, ahead of the two given loads; the product is
    // about 2.45.
    EXPECT_FLOAT_EQ(sstein.loads.axialForce[0], 78.5f * 0.007808f * 4);
    EXPECT_FLOAT_EQ(sstein.RW(23), 0.06f);
    // The input word was 1; the reader keeps that bit and adds bits 11 and 13, which makes 10241.
    EXPECT_EQ(sstein.IW(16), 1 | (1 << 11) | (1 << 13));
    EXPECT_FLOAT_EQ(sstein.RW(30), 24.0f);
}

TEST_F(StoredInputTest, Version6SetsNoSketchesAndTakesItsCaseMasks) {
    arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
    c.version = 6;
    c.IW(35) = 1;
    arb1_fixture::Action second;
    second.number = 2;
    c.actions.push_back(second);
    c.IW(44) = 2;
    c.cases[0].participation = {2, 1};  // a word other than 1 clears the action's bit
    c.cases[0].values[4] = 0.5f;
    Read(c);

    EXPECT_EQ(sstein.action(1).sketch, 0);
    EXPECT_EQ(sstein.IW(39), 1);
    // The first action has the word 2, so bit 0 stays clear; the second has 1, so bit 1 is set:
    // mask 2.
    EXPECT_EQ(sstein.loadCase(1).mask, 2);
    EXPECT_FLOAT_EQ(sstein.loadCase(1).values[4], 0.5f);
    EXPECT_EQ(quer_vmx.slots[0].element(1).kindCode, 1);
}

TEST_F(StoredInputTest, MixedSectionKindVIsReadAsGWithOneProfileRecordPerPart) {
    arb1_fixture::Column c = arb1_fixture::PinnedHeb200();
    c.kind = 'V';
    arb1_fixture::Part plate;
    plate.b = 0.3f;
    plate.t = 0.02f;
    arb1_fixture::Part profile;
    profile.kind = 'P';
    c.parts = {plate, profile};
    c.profiles = {arb1_fixture::ProfileRecord{}, arb1_fixture::ProfileRecord{}, c.profiles[0]};
    Read(c);

    const VmxSlot& slot = quer_vmx.slots[0];
    EXPECT_EQ(slot.kind[0], 'G');
    EXPECT_EQ(slot.partCount, 2);
    // The parts keep their order from element 14 on: the plate first with kind code 0, then the
    // profile with 1.
    EXPECT_EQ(slot.element(14).kindCode, 0);
    EXPECT_EQ(slot.element(15).kindCode, 1);
    EXPECT_FLOAT_EQ(slot.element(14).b, 0.3f);
}

}  // namespace

namespace {

// The example column that suite-setup installs is the stored input that ExampleColumn describes.
TEST(ExampleColumnFile, IsTheDescribedColumn) {
    std::ifstream in(
        fs::path(KORVANE_SOURCE_DIR) / "data" / "examples" / "gremul" / "STUETZE1.ARB1",
        std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened gives an empty string and so fails the comparison.
    const std::string shipped((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(shipped, arb1_fixture::Bytes(arb1_fixture::ExampleColumn()));
}

}  // namespace
