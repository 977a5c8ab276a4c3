// The work file ARB1: the small slope against a stored file checked by hand, read back to the
// same model, the records written for the switch values, the tail of older files, the listing
// value, the pass-through point at the ground line's ends, and counts beyond the model's bounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/unformatted.h"
#include "runtime/units.h"
#include "slope/input/whole_input_check.h"
#include "slope/input/work_file.h"
#include "small_slope.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUnit = 17;

class WorkFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("korvane-arb1-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        path_ = dir_ / "ARB1";
        FillSmallSlope();
    }
    void TearDown() override {
        rt::close_all_units();
        SetCheckHost(nullptr);
        fs::remove_all(dir_);
    }

    static std::vector<std::uint8_t> Load(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Store(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Writes the model (without the check) and returns the file's bytes.
    std::vector<std::uint8_t> Write(int skipCheck = 1) {
        fs::remove(path_);
        EXPECT_EQ(
            rt::open_unit(kUnit, path_.string(), {rt::OpenStatus::Unknown, rt::Form::Unformatted}),
            0);
        Datout(kUnit, skipCheck);
        rt::close_unit(kUnit);
        return Load(path_);
    }
    std::vector<rt::Record> Records() {
        std::vector<rt::Record> records;
        EXPECT_EQ(rt::decode_unformatted(Write(), records), 0);
        return records;
    }
    int Read(const std::vector<std::uint8_t>& bytes) {
        Store(path_, bytes);
        EXPECT_EQ(
            rt::open_unit(kUnit, path_.string(), {rt::OpenStatus::Old, rt::Form::Unformatted}), 0);
        const int status = Datinp(kUnit);
        rt::close_unit(kUnit);
        return status;
    }
    // The written file cut after its first n records.
    std::vector<std::uint8_t> FirstRecords(std::size_t n) {
        std::vector<rt::Record> records = Records();
        records.resize(n);
        return rt::encode_unformatted(records);
    }

    fs::path dir_, path_;
};

TEST_F(WorkFile, SmallSlopeMatchesTheStoredFileAndReadsBack) {
    const std::vector<std::uint8_t> bytes = Write();
    EXPECT_EQ(bytes, Load(fs::path(KORVANE_TEST_DIR) / "data" / "small_slope.arb1"));

    const Tirvcm written = tirvcm;
    int pending[kMaskFlags + 1];
    std::memcpy(pending, MaskPending, sizeof pending);
    // Read into an emptied model (its unused names are empty texts, as after a new input).
    ResetTirvcm();
    std::memcpy(tirvcm.LineName[0], written.LineName[0], 31);
    Tirini();
    ASSERT_EQ(Read(bytes), kArb1Read);
    EXPECT_EQ(std::memcmp(&tirvcm, &written, sizeof written), 0);
    EXPECT_EQ(std::memcmp(MaskPending, pending, sizeof pending), 0);
    EXPECT_EQ(Write(), bytes);
}

TEST_F(WorkFile, EverySwitchTwoWritesOnlyTheGridBlock) {
    // Switch 9 = 2 names the grid of centres, so its record is written; switch 10 = 2 adds no
    // pass-through point, and no other block is written.
    for (int k = 1; k <= 10; ++k) tirvcm.Switch[k] = 2;
    const std::vector<rt::Record> records = Records();
    // Titles, count, 2 names, lines of 4, 3 and 2 points, 2 soil rows, 10 switches, the grid,
    // calculation type, listing flags, 6 tail records.
    const std::size_t grid = 3 + 1 + 2 + (5 + 4 + 3) + 2 + 10;
    ASSERT_EQ(records.size(), grid + 1 + 1 + 1 + 6);
    EXPECT_EQ(records[grid].size(), 28u);      // 5 reals, 2 integers
    EXPECT_EQ(records[grid + 1].size(), 8u);   // CalcType, StripWidth
    EXPECT_EQ(records[grid + 2].size(), 80u);  // 20 listing flags
    EXPECT_EQ(records[grid + 6].size(), 8u);   // two Ueberd lines
    EXPECT_EQ(records.back().size(), 400u);    // first-visit flags
}

TEST_F(WorkFile, CircleBlocksFollowTheSwitches) {
    for (int k = 1; k <= 8; ++k) tirvcm.Switch[k] = 2;
    const std::size_t before = 3 + 1 + 2 + 12 + 2 + 10;
    struct Case {
        int s9, s10;
        std::vector<std::size_t>
            sizes;  // the records between the switches and the calculation type
    } cases[] = {
        {2, 2, {28}},     // grid record only
        {2, 1, {28, 8}},  // grid and pass-through point
        {3, 1, {8}},      // pass-through point
        {3, 2, {4}},      // condition value only
        {4, 1, {}},       // no circle block
    };
    for (const Case& c : cases) {
        tirvcm.Switch[9] = c.s9;
        tirvcm.Switch[10] = c.s10;
        const std::vector<rt::Record> records = Records();
        ASSERT_EQ(records.size(), before + c.sizes.size() + 8) << c.s9 << c.s10;
        for (std::size_t k = 0; k < c.sizes.size(); ++k)
            EXPECT_EQ(records[before + k].size(), c.sizes[k]);
    }
    tirvcm.Switch[9] = 3;
    tirvcm.Switch[10] = 2;
    tirvcm.CircleCondValue = 1.25f;
    const rt::Record cond = Records()[before];
    rt::RecordReader r(cond);
    EXPECT_EQ(r.f32(), 1.25f);
}

TEST_F(WorkFile, FileOfOlderFormReadsWithoutTail) {
    const std::vector<std::uint8_t> old = FirstRecords(Records().size() - 6);
    tirvcm.UeberdLine[1] = 1;
    tirvcm.CircleAuxValue = 3;
    tirvcm.ListingValue = 7;
    tirvcm.CalcSwitch = 1;
    MaskPending[5] = 9;
    ASSERT_EQ(Read(old), kArb1Read);
    for (int i = 1; i <= kMaxLines; ++i) EXPECT_EQ(tirvcm.UeberdLine[i], 2);
    EXPECT_EQ(tirvcm.CircleAuxValue, 0);
    EXPECT_EQ(tirvcm.ListingValue, 7);
    EXPECT_EQ(tirvcm.CalcSwitch, 1);
    EXPECT_EQ(MaskPending[5], 9);
}

TEST_F(WorkFile, StoredListingValueZeroBecomesFiveOnlyWithTheUeberdRecord) {
    tirvcm.ListingValue = 0;
    const std::size_t all = Records().size();
    ASSERT_EQ(Read(FirstRecords(all - 2)), kArb1Read);  // ends after record 25
    EXPECT_EQ(tirvcm.ListingValue, 5);
    tirvcm.ListingValue = 0;
    ASSERT_EQ(Read(FirstRecords(all - 3)), kArb1Read);  // ends after record 24
    EXPECT_EQ(tirvcm.ListingValue, 0);
}

TEST_F(WorkFile, PassPointOnTheGroundLineEndsMovesInside) {
    tirvcm.PassPointX = 0;
    ASSERT_EQ(Read(Write()), kArb1Read);
    EXPECT_FLOAT_EQ(tirvcm.PassPointX, 0.001f);
    tirvcm.PassPointX = 30;
    ASSERT_EQ(Read(Write()), kArb1Read);
    EXPECT_FLOAT_EQ(tirvcm.PassPointX, 29.999f);
}

TEST_F(WorkFile, UnusedSwitchSevenKeepsItsValue) {
    EXPECT_EQ(Records()[3 + 1 + 2 + 12 + 2 + 6], (rt::RecordWriter().i32(2).record()));
    tirvcm.Switch[7] = 1;
    const std::vector<std::uint8_t> bytes = Write();
    tirvcm.Switch[7] = 2;
    ASSERT_EQ(Read(bytes), kArb1Read);
    EXPECT_EQ(tirvcm.Switch[7], 1);
    EXPECT_EQ(Write(), bytes);
}

TEST_F(WorkFile, DamagedAndOutOfBoundsFilesAreRefused) {
    // A point count of 31: reading stops there, the count is not taken.
    std::vector<rt::Record> records = Records();
    records[6] = rt::RecordWriter().i32(31).record();  // point count of line 0
    tirvcm.PointCount[0] = 4;
    EXPECT_EQ(Read(rt::encode_unformatted(records)), kArb1OutOfBounds);
    EXPECT_EQ(tirvcm.PointCount[0], 4);
    // A file that ends inside the soil rows.
    EXPECT_EQ(Read(FirstRecords(3 + 1 + 2 + 12 + 1)), kArb1Damaged);
    // A short switch record.
    records = Records();
    records[3 + 1 + 2 + 12 + 2] = rt::Record{1, 0};
    EXPECT_EQ(Read(rt::encode_unformatted(records)), kArb1Damaged);
}

TEST_F(WorkFile, GridLineCountsAndSwitchesBeyondTheirFieldsAreRefused) {
    // The grid of centres with no other block: the grid record follows the ten switches.
    for (int k = 1; k <= 8; ++k) tirvcm.Switch[k] = 2;
    tirvcm.Switch[9] = 2;
    tirvcm.Switch[10] = 2;
    const std::size_t switches = 3 + 1 + 2 + 12 + 2, grid = switches + 10;
    auto gridRecord = [](int linesX, int linesY) {
        return rt::RecordWriter().f32(0).f32(0).f32(10).f32(10).f32(1).i32(linesX).i32(linesY).record();
    };
    const struct {
        const char* name;
        std::size_t record;
        rt::Record value;
        int expected;
    } cases[] = {
        {"999 x 999 grid lines, the most the fields give", grid, gridRecord(999, 999), kArb1Read},
        {"no inner grid line", grid, gridRecord(0, 0), kArb1Read},
        {"100,000,000 grid lines in x", grid, gridRecord(100000000, 1), kArb1OutOfBounds},
        {"2,147,483,647 grid lines in y", grid, gridRecord(1, 2147483647), kArb1OutOfBounds},
        {"1,000 grid lines", grid, gridRecord(1000, 1), kArb1OutOfBounds},
        {"a negative count", grid, gridRecord(-1, 1), kArb1OutOfBounds},
        {"switch 3 of 2,147,483,647", switches + 2, rt::RecordWriter().i32(2147483647).record(),
         kArb1OutOfBounds},
        {"switch 9 of -1", switches + 8, rt::RecordWriter().i32(-1).record(), kArb1OutOfBounds},
    };
    const std::vector<rt::Record> written = Records();
    ASSERT_EQ(written[grid].size(), 28u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<rt::Record> records = written;
        records[c.record] = c.value;
        EXPECT_EQ(Read(rt::encode_unformatted(records)), c.expected);
    }
}

// Counts the check's messages.
class CountingHost : public CheckHost {
public:
    void Winerr(int first, int) override { shown.push_back(first); }
    void Winern(int first, int, int) override { shown.push_back(first); }
    std::vector<int> shown;
};

TEST_F(WorkFile, WritingRunsTheCheckOnlyWhenAsked) {
    CountingHost host;
    SetCheckHost(&host);
    tirvcm.StripWidth = 0;
    Write(1);
    EXPECT_TRUE(host.shown.empty());
    const std::vector<std::uint8_t> bytes = Write(0);
    EXPECT_EQ(host.shown, (std::vector<int>{285}));
    // The file holds the model as the check left it.
    std::vector<rt::Record> records;
    ASSERT_EQ(rt::decode_unformatted(bytes, records), 0);
    EXPECT_EQ(records.size(), Records().size());
}

}  // namespace
