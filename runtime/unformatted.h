// The framing of unformatted sequential files, one for every such file of the suite:
//
//   0x4B                     the mark at the start of the file
//   per record, per segment:  L, up to 128 data bytes, L
//   0x82                     the end mark after the last record
//
// A record is cut into segments of at most 128 data bytes. The length byte before and after a
// segment is the number of its data bytes (0 to 128) when the segment is the last one of its
// record, and kMoreSegments (0x81) when the segment holds 128 data bytes and the record goes on in
// the next segment. An empty record is the two bytes 00 00. So the byte 0x82 where a length byte
// is expected is the end of the file, and read as 16-bit words the file has one framing word at
// its start, between consecutive segments and between consecutive records.
// Example: one record of the 32-bit word 40450 is 4B 04 02 9E 00 00 04 82.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io_status.h"

namespace rt {

inline constexpr std::uint8_t kUnformattedMark = 0x4B;
inline constexpr std::uint8_t kUnformattedEnd = 0x82;
inline constexpr std::uint8_t kMoreSegments = 0x81;
inline constexpr std::size_t kSegmentBytes = 128;

using Record = std::vector<std::uint8_t>;

// The framed bytes of one record (length bytes and data, without mark and end mark).
std::vector<std::uint8_t> frame_record(const Record& record);
// A whole file: mark, the records, end mark.
std::vector<std::uint8_t> encode_unformatted(const std::vector<Record>& records);
// Decodes a whole file; kIoBadFraming for a missing mark, a damaged length byte or a missing end.
int decode_unformatted(const std::vector<std::uint8_t>& bytes, std::vector<Record>& records);
// Reads one framed record starting at bytes[pos] (a length byte); advances pos past it.
// Returns kIoOk, kIoEndOfFile at the end mark, or kIoBadFraming.
int unframe_record(const std::vector<std::uint8_t>& bytes, std::size_t& pos, Record& record);

// Builds a record from little-endian integers, IEEE reals and texts.
class RecordWriter {
public:
    RecordWriter& i16(std::int16_t v);
    RecordWriter& i32(std::int32_t v);
    RecordWriter& f32(float v);
    RecordWriter& f64(double v);
    RecordWriter& text(std::string_view s, std::size_t len);  // blank-padded or cut to len
    RecordWriter& bytes(const void* data, std::size_t size);
    const Record& record() const { return rec_; }

private:
    Record rec_;
};

// Reads a record's fields in order; a read past the record's end sets failed() and gives 0.
class RecordReader {
public:
    explicit RecordReader(const Record& rec) : rec_(rec) {}
    std::int16_t i16();
    std::int32_t i32();
    float f32();
    double f64();
    std::string text(std::size_t len);
    bool failed() const { return failed_; }
    std::size_t remaining() const { return failed_ ? 0 : rec_.size() - pos_; }

private:
    bool take(void* out, std::size_t n);
    const Record& rec_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace rt
