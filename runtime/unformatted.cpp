// The framing of unformatted sequential files in memory (layout in unformatted.h).
//
// Design notes:
//  1. A framed file is mark 0x4B, then the records, then end mark 0x82; nothing follows the end.
//  2. A record is a run of segments; every segment but the last holds exactly 128 data bytes and
//     carries 0x81 before and after it; the last holds 0 to 128 bytes and carries its length
//     before and after it. So a record of exactly 128 bytes is one segment of length 128, and an
//     empty record is the two bytes 00 00.
//  3. The two length bytes of a segment are equal; a reader that finds them different, a length
//     byte above 128 other than 0x81 and 0x82, or a segment that runs past the end refuses the
//     file (kIoBadFraming) and never returns a partial record as read.
//  4. 0x82 where a length byte is expected is the end of the file, never a segment.
//  5. Numbers inside records are little-endian, reals IEEE; the framing never looks at them.
#include "runtime/unformatted.h"

#include <cstring>

namespace rt {

std::vector<std::uint8_t> frame_record(const Record& record) {
    std::vector<std::uint8_t> out;
    out.reserve(record.size() + 2 * (record.size() / kSegmentBytes + 1));
    std::size_t pos = 0;
    // Full segments that the record continues after.
    while (record.size() - pos > kSegmentBytes) {
        out.push_back(kMoreSegments);
        out.insert(out.end(), record.begin() + pos, record.begin() + pos + kSegmentBytes);
        out.push_back(kMoreSegments);
        pos += kSegmentBytes;
    }
    // The last segment (0 to 128 bytes).
    const auto len = static_cast<std::uint8_t>(record.size() - pos);
    out.push_back(len);
    out.insert(out.end(), record.begin() + pos, record.end());
    out.push_back(len);
    return out;
}

std::vector<std::uint8_t> encode_unformatted(const std::vector<Record>& records) {
    std::vector<std::uint8_t> out{kUnformattedMark};
    for (const Record& r : records) {
        const auto framed = frame_record(r);
        out.insert(out.end(), framed.begin(), framed.end());
    }
    out.push_back(kUnformattedEnd);
    return out;
}

int unframe_record(const std::vector<std::uint8_t>& bytes, std::size_t& pos, Record& record) {
    record.clear();
    std::size_t p = pos;
    if (p >= bytes.size()) return kIoBadFraming;
    if (bytes[p] == kUnformattedEnd) return kIoEndOfFile;
    for (;;) {
        if (p >= bytes.size()) return kIoBadFraming;
        const std::uint8_t lead = bytes[p];
        std::size_t len;
        if (lead == kMoreSegments) {
            len = kSegmentBytes;
        } else if (lead <= kSegmentBytes) {
            len = lead;
        } else {
            return kIoBadFraming;
        }
        if (p + 1 + len + 1 > bytes.size() || bytes[p + 1 + len] != lead) return kIoBadFraming;
        record.insert(record.end(), bytes.begin() + p + 1, bytes.begin() + p + 1 + len);
        p += len + 2;
        if (lead != kMoreSegments) break;
    }
    pos = p;
    return kIoOk;
}

int decode_unformatted(const std::vector<std::uint8_t>& bytes, std::vector<Record>& records) {
    records.clear();
    if (bytes.empty() || bytes[0] != kUnformattedMark) return kIoBadFraming;
    std::size_t pos = 1;
    for (;;) {
        Record r;
        const int st = unframe_record(bytes, pos, r);
        if (st == kIoEndOfFile) return kIoOk;
        if (st != kIoOk) return st;
        records.push_back(std::move(r));
    }
}

RecordWriter& RecordWriter::bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    rec_.insert(rec_.end(), p, p + size);
    return *this;
}

// Stored layouts are little-endian; the host is assumed to be too (x86-64, AArch64).
RecordWriter& RecordWriter::i16(std::int16_t v) { return bytes(&v, sizeof v); }
RecordWriter& RecordWriter::i32(std::int32_t v) { return bytes(&v, sizeof v); }
RecordWriter& RecordWriter::f32(float v) { return bytes(&v, sizeof v); }
RecordWriter& RecordWriter::f64(double v) { return bytes(&v, sizeof v); }

RecordWriter& RecordWriter::text(std::string_view s, std::size_t len) {
    for (std::size_t i = 0; i < len; ++i) rec_.push_back(i < s.size() ? s[i] : ' ');
    return *this;
}

bool RecordReader::take(void* out, std::size_t n) {
    if (failed_ || rec_.size() - pos_ < n) {
        failed_ = true;
        std::memset(out, 0, n);
        return false;
    }
    std::memcpy(out, rec_.data() + pos_, n);
    pos_ += n;
    return true;
}

std::int16_t RecordReader::i16() {
    std::int16_t v;
    take(&v, sizeof v);
    return v;
}
std::int32_t RecordReader::i32() {
    std::int32_t v;
    take(&v, sizeof v);
    return v;
}
float RecordReader::f32() {
    float v;
    take(&v, sizeof v);
    return v;
}
double RecordReader::f64() {
    double v;
    take(&v, sizeof v);
    return v;
}

std::string RecordReader::text(std::size_t len) {
    std::string s(len, ' ');
    if (len > 0 && !take(s.data(), len)) return std::string(len, ' ');
    return s;
}

}  // namespace rt
