// The committed stroke font is exactly what the generator makes of the stroke definitions, and
// it reads back through the run time's framing into tables that point inside the stroke table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "runtime/unformatted.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers must check for
// emptiness where it matters.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Fontgen, RegeneratesTheCommittedFontByteForByte) {
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's output.
    const fs::path out =
        fs::temp_directory_path() / ("zgra_" + std::to_string(::getpid()) + ".dat");
    const std::string cmd = std::string(KORVANE_BIN_DIR) + "/fontgen " + KORVANE_SOURCE_DIR +
                            "/tools/fontgen/strokes.txt " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const auto made = ReadAll(out);
    fs::remove(out);
    const auto committed = ReadAll(fs::path(KORVANE_SOURCE_DIR) / "data/fonts/ZGRA.DAT");
    // Checked before the comparison, so that a missing font is reported as such and not as a
    // difference in bytes.
    ASSERT_FALSE(committed.empty());
    EXPECT_EQ(made, committed);
}

TEST(Fontgen, FontReadsBackAsThreeRecordsOfValidIndexes) {
    std::vector<rt::Record> records;
    ASSERT_EQ(rt::decode_unformatted(ReadAll(fs::path(KORVANE_SOURCE_DIR) / "data/fonts/ZGRA.DAT"),
                                     records),
              rt::kIoOk);
    ASSERT_EQ(records.size(), 3u);
    // 255 codes of two bytes each make 510 bytes; the 1250 stroke words below make 2500.
    ASSERT_EQ(records[0].size(), 510u);
    ASSERT_EQ(records[1].size(), 510u);
    ASSERT_EQ(records[2].size(), 2500u);
    rt::RecordReader first(records[0]), last(records[1]);
    for (int c = 1; c <= 255; ++c) {
        // Both readers move on by one code a turn. Indexes count from 1 and include the last
        // stroke; a blank defined as "32:" holds just its advance, so first may equal last.
        const int f = first.i16(), l = last.i16();
        EXPECT_GE(f, 1) << c;
        EXPECT_LE(f, l) << c;
        EXPECT_LE(l, 1250) << c;
    }
}

TEST(Fontgen, RefusesABadDefinition) {
    const fs::path dir = fs::temp_directory_path() / ("fontgen_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // In turn: no blank, a point at x = 20 * 5 = 100 (limit 60), a code defined twice, and a code
    // above 255. The last three define the blank first, so its absence cannot be what fails them.
    const std::string cases[] = {"65: 0,0 4,12\n", "32:\n65: 0,0 20,12\n", "32:\n32:\n",
                                 "32:\n300: 0,0\n"};
    for (const std::string& text : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // fontgen starts.
        std::ofstream(dir / "s.txt") << text;
        const std::string cmd = std::string(KORVANE_BIN_DIR) + "/fontgen " +
                                (dir / "s.txt").string() + " " + (dir / "o.dat").string() +
                                " 2> /dev/null";
        EXPECT_NE(std::system(cmd.c_str()), 0) << text;
    }
    fs::remove_all(dir);
}
