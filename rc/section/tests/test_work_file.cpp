// The work file ARB1: the calculation's elements of a small position, the golden file that the
// calculation's tests read too, and the round trip of a rich position through Stbzap and Stbcit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "lib/project/record_store.h"
#include "lib/project/zeid.h"
#include "rc/section/sbcom.h"
#include "rc/section/work_file.h"
#include "runtime/units.h"
#include "section_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUnit = 41;

fs::path TempFile(const char* name) {
    const fs::path dir = fs::temp_directory_path() / "korvane-section-tests";
    fs::create_directories(dir);
    return dir / name;
}

int OpenWork(const fs::path& path, rt::OpenStatus status) {
    rt::OpenOptions o;
    o.status = status;
    o.form = rt::Form::Unformatted;
    o.access = rt::Access::Sequential;
    return rt::open_unit(kUnit, path.string(), o);
}

int WriteWorkFile(const fs::path& path) {
    fs::remove(path);
    EXPECT_EQ(OpenWork(path, rt::OpenStatus::New), 0);
    int status = -1;
    Stbzap(kUnit, status);
    rt::close_unit(kUnit);
    return status;
}

void ReadWorkFile(const fs::path& path, int expectedStatus = 0) {
    ASSERT_EQ(OpenWork(path, rt::OpenStatus::Old), 0);
    int status = -1;
    Stbcit(kUnit, status);
    EXPECT_EQ(status, expectedStatus) << path;
    rt::close_unit(kUnit);
}

std::vector<char> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The elements of the store: found by type, number and sub-number.
struct Element {
    int P = 0, data = 0, count = 0;
    std::vector<float> words;
};

std::vector<Element> Find(int type, int number = -1, int sub = -1) {
    std::vector<Element> found;
    int from = 0;
    for (;;) {
        int key[8] = {0, 0, 0, 1, 0, type, number, sub};
        Element e;
        int ilen, high, next, status;
        Esinft(kWorkStoreCells, WorkStore(), 0, zeid.descriptor, 0, 0, 8, key, 0, from, e.P, e.data,
               ilen, e.count, high, next, status);
        if (e.P == 0) break;
        int n, cells, chars;
        Zkgwsl(e.data - 1, WorkStore(), n, cells, chars);
        e.words.assign(WorkStore() + e.data - 1, WorkStore() + e.data - 1 + cells);
        found.push_back(e);
        from = next;
    }
    return found;
}

std::pair<int, int> Pair(float cell) {
    int a, b;
    Mseqri(cell, a, b);
    return {a, b};
}

TEST(WorkFile, OneSectionElements) {
    OneSectionExample();
    const fs::path path = TempFile("one.arb1");
    ASSERT_EQ(WriteWorkFile(path), 0);
    ReadWorkFile(path);  // the store now holds the file as read back

    auto e40 = Find(40);
    ASSERT_EQ(e40.size(), 1u);
    EXPECT_EQ(e40[0].words.size(), 59u + 137 + 14 + 2 + 16);

    auto e3 = Find(3);
    ASSERT_EQ(e3.size(), 1u);
    ASSERT_EQ(e3[0].words.size(), 16u);
    for (int k = 0; k < 14; ++k) EXPECT_EQ(e3[0].words[k], 0.0f);
    EXPECT_EQ(e3[0].words[14], 1.0f);
    EXPECT_EQ(e3[0].words[15], 1.0f);

    auto e4 = Find(4);
    ASSERT_EQ(e4.size(), 1u);
    ASSERT_EQ(e4[0].words.size(), 6u);
    EXPECT_EQ(Pair(e4[0].words[0]), std::make_pair(2, 6));
    EXPECT_FLOAT_EQ(e4[0].words[1], -0.15f);
    EXPECT_FLOAT_EQ(e4[0].words[2], -0.25f);
    EXPECT_EQ(e4[0].words[3], 0.0f);
    EXPECT_FLOAT_EQ(e4[0].words[4], 0.3f);
    EXPECT_FLOAT_EQ(e4[0].words[5], 0.5f);

    auto e9 = Find(9);
    ASSERT_EQ(e9.size(), 1u);
    const std::vector<float> want9 = {0.0f, -500.0f, -120.0f, -15.0f};
    EXPECT_EQ(e9[0].words, want9);
    EXPECT_TRUE(Find(10).empty());
    EXPECT_TRUE(Find(13).empty());
    EXPECT_TRUE(Find(30).empty());

    auto e6 = Find(6, 1, 0);
    ASSERT_EQ(e6.size(), 1u);
    ASSERT_EQ(e6[0].words.size(), 8u);
    EXPECT_EQ(Pair(e6[0].words[0]), std::make_pair(1, 1));
    EXPECT_FLOAT_EQ(e6[0].words[1], 0.05f - 0.15f);
    EXPECT_FLOAT_EQ(e6[0].words[2], 0.45f - 0.25f);
    EXPECT_FLOAT_EQ(e6[0].words[4], 0.002f);
    EXPECT_FLOAT_EQ(e6[0].words[5], 0.000314f);
    EXPECT_EQ(Pair(e6[0].words[6]), std::make_pair(1, 1));
    EXPECT_EQ(e6[0].words[7], 1.0f);

    // The fixed elements: concrete grade 2, steels, shear reinforcement, member, cut.
    auto e5 = Find(5);
    ASSERT_EQ(e5[0].words.size(), 32u);
    EXPECT_EQ(e5[0].words[0], 25.0f);
    EXPECT_EQ(e5[0].words[5], 17500.0f);
    EXPECT_EQ(e5[0].words[9], -2.0f);  // the strain at strength, selected by index 1
    EXPECT_EQ(e5[0].words[11], 500.0f);
    EXPECT_EQ(Pair(e5[0].words[31]), std::make_pair(1, 2));
    auto e7 = Find(7);
    ASSERT_EQ(e7[0].words.size(), 33u);
    EXPECT_EQ(e7[0].words[6], 420000.0f);
    EXPECT_EQ(e7[0].words[22 + 6], 500000.0f);
    EXPECT_EQ(Find(8)[0].words.size(), 10u);
    auto e2 = Find(2);
    EXPECT_EQ(Pair(e2[0].words[1]), std::make_pair(1, 1));
    EXPECT_EQ(e2[0].words[3], 1.0f);
    auto e1 = Find(1);
    ASSERT_EQ(e1[0].words.size(), 6u);
    EXPECT_FLOAT_EQ(e1[0].words[0], 0.1f);
    EXPECT_EQ(Pair(e1[0].words[1]), std::make_pair(1, 1));
    EXPECT_EQ(Pair(e1[0].words[2]), std::make_pair(1, 1));
    EXPECT_EQ(Pair(e1[0].words[3]), std::make_pair(1, 0));
    EXPECT_EQ(Pair(e1[0].words[5]), std::make_pair(0, 0));
}

TEST(WorkFile, ShearRowAndServiceRows) {
    // A shear force moves the row to type 10; type 9 then holds the filler for the cut.
    OneSectionExample();
    sbcom.rowCount = 4;
    sbcom.row(1).R(7) = 80.0f;
    for (int r = 2; r <= 4; ++r) {
        sbcom.row(r) = sbcom.row(1);
        sbcom.row(r).R(7) = 0.0f;
        sbcom.row(r).setModeWord(4);
    }
    sbcom.row(3).setModeWord(16);
    sbcom.row(3).R(9) = 0.3f;
    // Cut 1 has rows 1 to 3, cut 2 row 4 (a capacity row).
    sbcom.cutCount = 2;
    sbcom.cutRowCount[0] = 3;
    sbcom.firstRow[1] = 4;
    sbcom.cutRowCount[1] = 1;
    sbcom.cutModes[0] = 2 | 4 | 16;
    sbcom.cutModes[1] = 4;
    const fs::path path = TempFile("shear.arb1");
    ASSERT_EQ(WriteWorkFile(path), 0);

    auto e10 = Find(10);
    ASSERT_EQ(e10.size(), 1u);
    const std::vector<float> want10 = {0.03f, -500.0f, -120.0f, -15.0f, 80.0f, 0.0f, 0.0f,
                                       0.0f,  0.0f,    1.0f,    0.0f,   0.0f,  0.0f, 0.0f};
    EXPECT_EQ(e10[0].words, want10);
    auto e9 = Find(9);
    ASSERT_EQ(e9.size(), 2u);  // row 2 of cut 1 counts
    const std::vector<float> first9 = {0, 0, 1, 0, 0, -500, -120, -15};
    EXPECT_EQ(e9[0].words, first9);
    const std::vector<float> second9 = {0, -500, -120, -15, 0, 0, 1, 0};
    EXPECT_EQ(e9[1].words, second9);
    auto e13 = Find(13);
    ASSERT_EQ(e13.size(), 3u);
    const std::vector<float> filler = {0, 0, 1, 0, 0, 0, 1, 0};
    EXPECT_EQ(e13[0].words, filler);
    EXPECT_EQ(e13[1].words, filler);
    EXPECT_FLOAT_EQ(e13[2].words[0], 0.3f);
    EXPECT_EQ(e13[2].words[1], -500.0f);
    EXPECT_EQ(e13[2].words[6], 1.0f);
    auto e1 = Find(1);
    EXPECT_EQ(Pair(e1[0].words[5]), std::make_pair(0, 1));  // design with shear
    EXPECT_EQ(Pair(e1[0].words[8]), std::make_pair(1, 0));  // cut 2 has no bars
}

TEST(WorkFile, GoldenOneSectionFile) {
    OneSectionExample();
    const fs::path path = TempFile("golden.arb1");
    ASSERT_EQ(WriteWorkFile(path), 0);
    const fs::path golden = fs::path(KORVANE_SOURCE_DIR) / "tests/data/golden/ARB1";
    if (std::getenv("KORVANE_UPDATE_GOLDEN"))
        fs::copy_file(path, golden, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(fs::exists(golden));
    EXPECT_EQ(Bytes(path), Bytes(golden));
}

TEST(WorkFile, RingPolygonAndMirroredBars) {
    ClearPosition();
    // Section 1: a ring; section 2: a polygon of four corners; section 3: a rectangle.
    SetSection(1, 6, {0.1f, 0.5f});
    CrossSection& poly = SetSection(2, 10, {5.0f});
    const float pts[] = {0, 0, 0, 0.6f, 0.4f, 0.6f, 0.4f, 0, 0, 0};
    for (int k = 0; k < 10; ++k) poly.S(5 + k) = pts[k];
    SetSection(3, 2, {0.3f, 0.5f, 0, 0, 0, 30.0f});
    sbcom.rowCount = 3;
    for (int r = 1; r <= 3; ++r) {
        sbcom.row(r).R(1) = static_cast<float>(r);
        sbcom.row(r).setModeWord(2);
        SetLabel(sbcom.row(r), "LF");
    }
    sbcom.cutCount = 3;
    for (int c = 0; c < 3; ++c) {
        sbcom.firstRow[c] = c + 1;
        sbcom.cutRowCount[c] = 1;
        sbcom.cutModes[c] = 2;
    }
    sbcom.entryCount = 2;
    ReinforcementEntry& ring = sbcom.entry(1);
    ring.B(1) = 1;
    ring.B(2) = 4;
    ring.B(3) = 0.05f;
    ring.B(12) = 10.0f;
    ring.B(13) = 1;
    ring.B(14) = 1;
    ReinforcementEntry& bar = sbcom.entry(2);
    bar.B(1) = 3;
    bar.B(2) = 1;
    bar.B(6) = 0.05f;
    bar.B(7) = 0.05f;
    bar.B(13) = 2;
    bar.B(14) = 1;
    bar.B(15) = 3;
    const fs::path path = TempFile("rich.arb1");
    ASSERT_EQ(WriteWorkFile(path), 0);

    auto e4 = Find(4)[0].words;
    // Ring: kind 3 with the inner radius.
    EXPECT_EQ(Pair(e4[0]), std::make_pair(3, 5));
    EXPECT_FLOAT_EQ(e4[3], 0.25f);
    EXPECT_FLOAT_EQ(e4[4], 0.15f);
    // Polygon: P1, P4, P3, P2 moved by the centroid shift (-0.2, -0.3).
    EXPECT_EQ(Pair(e4[5]), std::make_pair(1, 4));
    const float want[8] = {-0.2f, -0.3f, 0.2f, -0.3f, 0.2f, 0.3f, -0.2f, 0.3f};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(e4[6 + k], want[k], 1e-6) << k;

    // The ring's kind-4 entry is a bar circle of radius 0.2.
    auto ringBars = Find(6, 1, 0);
    ASSERT_EQ(ringBars.size(), 1u);
    EXPECT_EQ(Pair(ringBars[0].words[0]), std::make_pair(3, 1));
    EXPECT_FLOAT_EQ(ringBars[0].words[1], 0.2f);
    EXPECT_FLOAT_EQ(ringBars[0].words[4], 0.001f / (6.2831855f * 0.2f));

    // The bar of code 3 on the turned rectangle: four records symmetric about the centre.
    auto bars = Find(6, 2, 0);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0].words.size(), 1u + 4 * 7);
    EXPECT_EQ(Pair(bars[0].words[0]), std::make_pair(1, 4));
    const std::vector<float>& w = bars[0].words;
    // Own bar and the point mirror (record 4) lie symmetric about the centre (0, 0).
    EXPECT_NEAR(w[1] + w[22], 0.0f, 1e-6);
    EXPECT_NEAR(w[2] + w[23], 0.0f, 1e-6);
    // The two single mirrors too, and every copy is as far from the centre as the bar.
    EXPECT_NEAR(w[8] + w[15], 0.0f, 1e-6);
    const float r0 = std::hypot(w[1], w[2]);
    for (int k = 1; k < 4; ++k) EXPECT_NEAR(std::hypot(w[1 + 7 * k], w[2 + 7 * k]), r0, 1e-6);
}

TEST(WorkFile, RichPositionRoundTrip) {
    ClearPosition();
    sbcom.optionWord = 0x40000005;
    sbcom.concreteGrade = 6;
    sbcom.userConcreteDefined = 1;
    for (int k = 0; k < 10; ++k) sbcom.userConcreteValues[k] = 1.5f * static_cast<float>(k + 1);
    std::memcpy(sbcom.userConcreteName, "Sonderbeton   ", 14);
    std::memcpy(sbcom.userSteelName[1], "Sonderstahl 2 ", 14);
    sbcom.userSteelValues[2][1] = 550.0f;
    SetSection(1, 2, {0.3f, 0.6f, 0, 0, 0, 15.0f});
    CrossSection& s1 = sbcom.section(1);
    s1.S(2) = 1;
    s1.S(3) = 2;
    s1.O(1, 1) = 1;
    s1.O(1, 2) = 0.1f;
    s1.O(1, 3) = 0.1f;
    s1.O(1, 4) = 0.05f;
    s1.O(1, 5) = 0.05f;
    s1.O(2, 1) = 2;
    s1.O(2, 2) = 0.2f;
    s1.O(2, 3) = 0.4f;
    s1.O(2, 5) = 0.04f;
    CrossSection& poly = SetSection(2, 10, {50.0f});
    for (int j = 1; j <= 49; ++j) {
        const float a = 6.2831855f * static_cast<float>(j - 1) / 49.0f;
        poly.S(2 * j + 3) = 0.5f * std::cos(a);
        poly.S(2 * j + 4) = -0.5f * std::sin(a);
    }
    poly.S(103) = poly.S(5);
    poly.S(104) = poly.S(6);
    poly.S(105) = 1;
    poly.S(106) = 0.5f;
    poly.S(107) = 0;
    SetSection(3, 8, {1.0f, 0.8f, 1.0f, 0.2f, 0.2f, 0.1f, 0.0f, 0.2f});
    sbcom.rowCount = 6;
    const int modes[6] = {2 | 1, 4 | 64, 8, 16 | 128, 32, 2 | 128};
    for (int r = 1; r <= 6; ++r) {
        ForceRow& row = sbcom.row(r);
        row.R(1) = static_cast<float>((r - 1) / 2 + 1);
        row.setModeWord(modes[r - 1]);
        for (int k = 3; k <= 11; ++k) row.R(k) = static_cast<float>(r * 10 + k);
        SetLabel(row, r % 2 ? "Row odd" : "Row even");
    }
    sbcom.cutCount = 3;
    for (int c = 0; c < 3; ++c) {
        sbcom.firstRow[c] = 2 * c + 1;
        sbcom.cutRowCount[c] = 2;
        sbcom.cutModes[c] = modes[2 * c] | modes[2 * c + 1];
    }
    sbcom.entryCount = 8;
    for (int b = 1; b <= 8; ++b) {
        ReinforcementEntry& e = sbcom.entry(b);
        e.B(1) = static_cast<float>((b - 1) / 3 + 1);
        e.B(2) = static_cast<float>(b);
        e.B(3) = 0.04f;
        e.B(4) = 1;
        e.B(5) = 2;
        e.B(6) = 0.05f;
        e.B(7) = 0.05f;
        e.B(8) = 0.1f;
        e.B(9) = 0.1f;
        e.B(10) = 1;
        e.B(11) = 5;
        e.B(12) = 2;
        e.B(13) = 1;
        e.B(14) = 1;
        e.B(15) = static_cast<float>(b % 4);
        SetCellWord(e.B(16), (1 << 14) | b);
    }
    sbcom.regularDesign = 0;
    sbcom.crackInput = 0;
    sbcom.torsionEdgeDistance = -4.5f;
    const Sbcom before = sbcom;
    const fs::path path = TempFile("roundtrip.arb1");
    ASSERT_EQ(WriteWorkFile(path), 0);

    sbcom = Sbcom{};
    ReadWorkFile(path);
    EXPECT_EQ(std::memcmp(sbcom.maskFileNames[0], "sb.msk      ", 12), 0);
    EXPECT_EQ(std::memcmp(sbcom.maskFileNames[2], "sberr.msk   ", 12), 0);
    // Everything else comes back bit for bit.
    Sbcom expect = before;
    std::memcpy(expect.maskFileNames, sbcom.maskFileNames, sizeof expect.maskFileNames);
    std::memcpy(expect.scratchText, sbcom.scratchText, sizeof expect.scratchText);
    std::memcpy(expect.outlinePoints, sbcom.outlinePoints, sizeof expect.outlinePoints);
    EXPECT_EQ(std::memcmp(&expect, &sbcom, sizeof(Sbcom)), 0);
    EXPECT_EQ(sbcom.row(1).modeWord(), 3);
    EXPECT_EQ(sbcom.row(2).modeWord(), 68);
}

TEST(WorkFile, ClampedSwitchesAndMissingElement) {
    ClearPosition();
    sbcom.regularDesign = 2;
    sbcom.crackInput = 5;
    sbcom.strainInputMode = 3;
    const fs::path path = TempFile("switches.arb1");
    ASSERT_EQ(WriteWorkFile(path), 0);
    sbcom.sectionCount = 7;
    ReadWorkFile(path);
    EXPECT_EQ(sbcom.regularDesign, 0);
    EXPECT_EQ(sbcom.crackInput, 1);
    EXPECT_EQ(sbcom.strainInputMode, 0);
    EXPECT_EQ(sbcom.sectionCount, 0);

    // An empty file holds no store at all: it is refused, and the block stays as it was.
    const fs::path empty = TempFile("empty.arb1");
    fs::remove(empty);
    ASSERT_EQ(OpenWork(empty, rt::OpenStatus::New), 0);
    rt::close_unit(kUnit);
    sbcom.sectionCount = 4;
    ReadWorkFile(empty, 1);
    EXPECT_EQ(sbcom.sectionCount, 4);
}

TEST(WorkFile, OversizedInputElementIsReported) {
    // More rows and entries than one sub-record holds: nothing is written, the caller is told.
    ClearPosition();
    for (int i = 1; i <= 9; ++i) SetSection(i, 2, {0.3f, 0.5f});
    sbcom.rowCount = 45;
    sbcom.entryCount = 50;
    const fs::path path = TempFile("oversized.arb1");
    EXPECT_NE(WriteWorkFile(path), 0);
    EXPECT_EQ(fs::file_size(path), Bytes(path).size());
    EXPECT_LE(fs::file_size(path), 2u);  // at most the framing of an empty file
}

// A file that does not take the store is told apart from an input too large for it: the one
// position of one section fits, but a unit that cannot be written gets none of it.
TEST(WorkFile, FileThatCannotBeWrittenIsNotAnInputTooLarge) {
    ClearPosition();
    SetSection(1, 2, {0.3f, 0.5f});
    const fs::path path = TempFile("unwritable.arb1");
    fs::remove(path);
    { std::ofstream create(path, std::ios::binary); }
    rt::OpenOptions o;
    o.status = rt::OpenStatus::Old;
    o.form = rt::Form::Unformatted;
    o.action = rt::Action::Read;
    ASSERT_EQ(rt::open_unit(kUnit, path.string(), o), 0);
    int status = 0;
    Stbzap(kUnit, status);
    rt::close_unit(kUnit);
    EXPECT_EQ(status, kWorkFileNotWritten);
    EXPECT_EQ(WriteWorkFile(path), 0) << "the same input on a writable file";
}

// Damaged work files: an element or its sub-record reaching beyond the store or the element, a
// key longer than its element, and every cut-short copy of a good file (the empty file included).
// Each is refused with status 1 and leaves the block as it was.
TEST(WorkFile, DamagedFilesAreRefusedAndLeaveTheBlock) {
    std::vector<fs::path> files;
    for (const char* name : {"element_beyond_store.arb1", "subrecord_beyond_element.arb1",
                             "key_beyond_element.arb1", "good_minimal.arb1"})
        files.push_back(fs::path(KORVANE_TEST_DIR) / "data" / name);
    const std::vector<char> golden = Bytes(fs::path(KORVANE_SOURCE_DIR) / "tests/data/golden/ARB1");
    for (std::size_t n = 0; n < golden.size(); n += 7) {
        const fs::path cut = TempFile(("cut" + std::to_string(n) + ".arb1").c_str());
        std::ofstream(cut, std::ios::binary).write(golden.data(), static_cast<std::streamsize>(n));
        files.push_back(cut);
    }
    for (const fs::path& file : files) {
        ClearPosition();
        sbcom.sectionCount = 4;
        sbcom.unitFactor = 123.0f;
        ReadWorkFile(file, 1);
        EXPECT_EQ(sbcom.sectionCount, 4) << file;
        EXPECT_EQ(sbcom.unitFactor, 123.0f) << file;
    }
    // The whole file reads.
    const fs::path whole = TempFile("whole.arb1");
    std::ofstream(whole, std::ios::binary)
        .write(golden.data(), static_cast<std::streamsize>(golden.size()));
    ReadWorkFile(whole, 0);
}

}  // namespace
