// The framing of unformatted sequential files.
#include <gtest/gtest.h>

#include "runtime/unformatted.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Unformatted, OneWordRecordIsTheEightBytes) {
    // 40450 is 0x9E02, so the low byte comes first: 02 9E 00 00, between two length bytes of 4.
    const rt::Record word = rt::RecordWriter().i32(40450).record();
    EXPECT_EQ(rt::encode_unformatted({word}),
              (Bytes{0x4B, 0x04, 0x02, 0x9E, 0x00, 0x00, 0x04, 0x82}));
    // No records leaves just the two file marks, while one empty record still takes its two length
    // bytes, both 0.
    EXPECT_EQ(rt::encode_unformatted({}), (Bytes{0x4B, 0x82}));
    EXPECT_EQ(rt::encode_unformatted({{}}), (Bytes{0x4B, 0x00, 0x00, 0x82}));
}

TEST(Unformatted, LongRecordsFollowTheSegments) {
    struct Case {
        std::size_t size;
        std::vector<std::uint8_t> leads;
    };
    // A lead of 0x81 means 128 data bytes with more to follow. 256 therefore ends in a plain 128,
    // not in a second 0x81 and an empty segment.
    const Case cases[] = {
        {128, {128}}, {129, {0x81, 1}}, {256, {0x81, 128}}, {300, {0x81, 0x81, 44}}};
    for (const Case& c : cases) {
        rt::Record rec(c.size);
        // Bytes 128 apart differ, so a segment taken from the wrong offset fails the comparison.
        for (std::size_t i = 0; i < c.size; ++i) rec[i] = static_cast<std::uint8_t>(i * 7);
        const Bytes file = rt::encode_unformatted({rec, {1, 2}});
        // Walk the segments: lead byte, data, the same byte again.
        std::size_t p = 1, data = 0;
        for (std::uint8_t lead : c.leads) {
            ASSERT_EQ(file[p], lead) << c.size;
            const std::size_t len = lead == rt::kMoreSegments ? 128 : lead;
            EXPECT_TRUE(
                std::equal(file.begin() + p + 1, file.begin() + p + 1 + len, rec.begin() + data));
            EXPECT_EQ(file[p + 1 + len], lead);
            // The two length bytes count too: for 300 bytes p goes 1, 131, 261, 307.
            p += len + 2;
            data += len;
        }
        EXPECT_EQ(data, c.size);
        EXPECT_EQ(Bytes(file.begin() + p, file.end()), (Bytes{2, 1, 2, 2, 0x82}));
        std::vector<rt::Record> back;
        ASSERT_EQ(rt::decode_unformatted(file, back), rt::kIoOk);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[0], rec);
    }
}

TEST(Unformatted, FontFileWordCountsMatch) {
    // Read as 16-bit words, a framing word stands at every 65th word of a record of 255 words.
    const Bytes file = rt::encode_unformatted({rt::Record(510, 0x11), rt::Record(510, 0x22)});
    // 510 is 3 * 128 + 126: four segments, hence 8 length bytes per record.
    EXPECT_EQ(file.size(), 1 + (510 + 8) + (510 + 8) + 1u);
    // Index 518 is the closing length byte, found by skipping three full segments of 130.
    EXPECT_EQ(file[1 + 130 * 3 + 1 + 126], 126);  // the last segment of record 1: 126 bytes
}

TEST(Unformatted, DamagedFramingIsReported) {
    const Bytes damaged[] = {
        {},                                    // no mark
        {0x4C, 0x82},                          // wrong mark
        {0x4B, 0x04, 1, 2, 3, 4, 0x05, 0x82},  // length bytes disagree
        {0x4B, 0x04, 1, 2},                    // cut off
        {0x4B, 0x90, 0x90, 0x82},              // no such length
        {0x4B, 0x00, 0x00},                    // no end mark
    };
    for (const Bytes& b : damaged) {
        std::vector<rt::Record> out;
        EXPECT_EQ(rt::decode_unformatted(b, out), rt::kIoBadFraming);
    }
}

TEST(Unformatted, RecordReaderAndWriter) {
    // 70000 does not fit 16 bits, and both fractions are exact in binary, so plain equality holds.
    const rt::Record rec =
        rt::RecordWriter().i16(-2).i32(70000).f32(1.5f).f64(-0.25).text("ab", 4).record();
    // The fields lie end to end with no alignment gaps, 22 bytes in all.
    ASSERT_EQ(rec.size(), 2 + 4 + 4 + 8 + 4u);
    rt::RecordReader r(rec);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), 70000);
    EXPECT_EQ(r.f32(), 1.5f);
    EXPECT_EQ(r.f64(), -0.25);
    EXPECT_EQ(r.text(4), "ab  ");
    // Reading exactly to the end is no failure; the next read yields 0, which only failed() tells
    // from a stored zero.
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(r.i32(), 0);
    EXPECT_TRUE(r.failed());
}

}  // namespace
