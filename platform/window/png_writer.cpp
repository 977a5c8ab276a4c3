// PNG writer (see png_writer.h). An RGB picture: signature, IHDR (8-bit RGB), one IDAT of a zlib
// stream of stored deflate blocks (at most 65535 bytes each, each row led by filter byte 0), IEND.
// A palette picture: IHDR (8-bit palette colour), PLTE, IDAT chunks of a zlib stream of one block
// of fixed Huffman codes, IEND.
#include "platform/window/png_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "runtime/io_status.h"
#include "runtime/text_file.h"

namespace korvane::window {
namespace {

// CRC-32 of the format (reflected, polynomial 0xEDB88320), eight bytes a step: table k gives the
// CRC of a byte followed by k zero bytes, so that eight lookups replace eight dependent steps.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

const CrcTables& crcTables() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][n] = c;
        }
        for (std::uint32_t n = 0; n < 256; ++n)
            for (std::size_t k = 1; k < 8; ++k) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        return t;
    }();
    return tables;
}

#if defined(__x86_64__) || defined(__i386__)
// The CRC register carried over `n` bytes (n at least 64, a multiple of 16) by carry-less
// multiplication: four 128-bit lanes folded forward 64 bytes a step, then into one lane, then
// reduced to 32 bits (Barrett). The constants are the powers of x modulo the polynomial that
// fold across 512, 128 and 64 bits, and the polynomial and its quotient, all bit-reflected.
// One lane folded 128 bits forward onto the next by the constants in `k`.
__attribute__((target("pclmul,sse4.1"))) __m128i foldLane(__m128i lane, __m128i next, __m128i k) {
    const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, next), low);
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t crc32Folded(const std::uint8_t* data,
                                                                    std::size_t n,
                                                                    std::uint32_t crc) {
    alignas(16) static const std::uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
    alignas(16) static const std::uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
    alignas(16) static const std::uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
    alignas(16) static const std::uint64_t poly[] = {0x01db710641, 0x01f7011641};
    const auto load = [](const std::uint8_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    __m128i x1 = load(data), x2 = load(data + 16), x3 = load(data + 32), x4 = load(data + 48);
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
    data += 64;
    n -= 64;
    for (; n >= 64; data += 64, n -= 64) {
        const __m128i x5 = _mm_clmulepi64_si128(x1, x0, 0x00);
        const __m128i x6 = _mm_clmulepi64_si128(x2, x0, 0x00);
        const __m128i x7 = _mm_clmulepi64_si128(x3, x0, 0x00);
        const __m128i x8 = _mm_clmulepi64_si128(x4, x0, 0x00);
        x1 = _mm_clmulepi64_si128(x1, x0, 0x11);
        x2 = _mm_clmulepi64_si128(x2, x0, 0x11);
        x3 = _mm_clmulepi64_si128(x3, x0, 0x11);
        x4 = _mm_clmulepi64_si128(x4, x0, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, x5), load(data));
        x2 = _mm_xor_si128(_mm_xor_si128(x2, x6), load(data + 16));
        x3 = _mm_xor_si128(_mm_xor_si128(x3, x7), load(data + 32));
        x4 = _mm_xor_si128(_mm_xor_si128(x4, x8), load(data + 48));
    }
    // The four lanes into one, then the rest 16 bytes a step.
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
    x1 = foldLane(x1, x2, x0);
    x1 = foldLane(x1, x3, x0);
    x1 = foldLane(x1, x4, x0);
    for (; n >= 16; data += 16, n -= 16) x1 = foldLane(x1, load(data), x0);
    // 128 bits to 64, then to 32.
    x2 = _mm_clmulepi64_si128(x1, x0, 0x10);
    x3 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    x0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_and_si128(x1, x3);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, x0, 0x00), x2);
    x0 = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
    x2 = _mm_and_si128(x1, x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x10);
    x2 = _mm_and_si128(x2, x3);
    x2 = _mm_clmulepi64_si128(x2, x0, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool haveCarrylessMultiply() {
    static const bool have = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return have;
}
#endif

// The CRC register carried on over more data (~0 at the start, its complement the CRC).
std::uint32_t crc32Update(std::uint32_t crc, const std::uint8_t* data, std::size_t n) {
    const CrcTables& t = crcTables();
#if defined(__x86_64__) || defined(__i386__)
    if (n >= 64 && haveCarrylessMultiply()) {
        const std::size_t whole = n & ~std::size_t{15};
        crc = crc32Folded(data, whole, crc);
        data += whole;
        n -= whole;
    }
#endif
    for (; n >= 8; n -= 8, data += 8) {
        const std::uint32_t low = crc ^ (static_cast<std::uint32_t>(data[0]) |
                                         static_cast<std::uint32_t>(data[1]) << 8 |
                                         static_cast<std::uint32_t>(data[2]) << 16 |
                                         static_cast<std::uint32_t>(data[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
              t[4][low >> 24] ^ t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    }
    for (; n > 0; --n, ++data) crc = t[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
    return crc;
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t n) { return ~crc32Update(~0u, data, n); }

// Adler-32 sums carried on over more data; the remainders are taken once every 5552 bytes, the
// most after which b cannot yet overflow 32 bits.
struct Adler32 {
    std::uint32_t a = 1, b = 0;
    void add(const std::uint8_t* data, std::size_t n) {
        while (n > 0) {
            std::size_t run = std::min<std::size_t>(n, 5552);
            n -= run;
            // Sixteen bytes at a time: b gains 16 times a and each byte by its count of steps.
            for (; run >= 16; run -= 16, data += 16) {
                std::uint32_t sum = 0, weighted = 0;
                for (int k = 0; k < 16; ++k) {
                    sum += data[k];
                    weighted += static_cast<std::uint32_t>(16 - k) * data[k];
                }
                b += 16 * a + weighted;
                a += sum;
            }
            for (; run > 0; --run) {
                a += *data++;
                b += a;
            }
            a %= 65521;
            b %= 65521;
        }
    }
};

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// Closes the chunk whose type begins at typeStart and whose body ends the buffer: its length
// before the type, its CRC (of type and body) after the body.
void closeChunk(std::vector<std::uint8_t>& out, std::size_t typeStart) {
    const std::size_t bodySize = out.size() - typeStart - 4;
    for (int k = 0; k < 4; ++k)
        out[typeStart - 4 + k] = static_cast<std::uint8_t>(bodySize >> (24 - 8 * k));
    put32(out, crc32(out.data() + typeStart, out.size() - typeStart));
}

std::size_t openChunk(std::vector<std::uint8_t>& out, const char* type) {
    put32(out, 0);  // the length, set when the chunk is closed
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    return typeStart;
}

// The file of a width x height picture whose scan lines `fillRow(y, line)` writes (3 * width
// bytes, with room for 8 more), each adding its bytes to the Adler-32 sums it is given. The file
// is written as it is made, a piece of about 64 KiB at a time.
template <typename FillRow>
bool writePngRows(const std::filesystem::path& file, int width, int height, FillRow fillRow) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    // The raw data: the scan lines, each led by its filter type 0.
    const std::size_t rawSize = (rowBytes + 1) * static_cast<std::size_t>(height);
    const std::size_t blocks = (rawSize + 65534) / 65535;
    const std::size_t idatSize = 2 + blocks * 5 + rawSize + 4;
    if (idatSize > 0x7FFFFFFF) return false;  // more than one chunk holds
    constexpr std::size_t kPiece = 65536;
    // Beside the old picture and renamed over it: a picture is there whole or as it was.
    rt::AtomicFile target(file);
    std::vector<std::uint8_t> out;
    out.reserve(kPiece + rowBytes + 64);
    out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::size_t at = openChunk(out, "IHDR");
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    out.insert(out.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filter 0, no interlace
    closeChunk(out, at);

    // IDAT: a zlib stream of stored deflate blocks of at most 65535 raw bytes, which cut through
    // the scan lines wherever the count falls; then the Adler-32 of the raw data. Its length is
    // known beforehand; its CRC is carried on over the pieces written.
    put32(out, static_cast<std::uint32_t>(idatSize));
    std::size_t crcFrom = out.size();  // where the bytes the CRC has not yet taken begin
    out.insert(out.end(), {'I', 'D', 'A', 'T', 0x78, 0x01});
    std::uint32_t crc = ~0u;
    auto flush = [&] {
        crc = crc32Update(crc, out.data() + crcFrom, out.size() - crcFrom);
        target.write(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
        out.clear();
        crcFrom = 0;
    };
    Adler32 adler;
    std::vector<std::uint8_t> line(rowBytes + 1 + 8);
    std::size_t pos = 0;        // raw bytes written
    std::size_t leftInBlock = 0;  // raw bytes the current block still takes
    for (int y = 0; y < height; ++y) {
        line[0] = 0;
        adler.b = (adler.b + adler.a) % 65521;  // the filter byte
        fillRow(y, line.data() + 1, adler);
        const std::uint8_t* from = line.data();
        std::size_t left = rowBytes + 1;
        while (left > 0) {
            if (leftInBlock == 0) {
                const std::size_t n = std::min<std::size_t>(65535, rawSize - pos);
                const bool last = pos + n == rawSize;
                out.insert(out.end(),
                           {static_cast<std::uint8_t>(last ? 1 : 0), static_cast<std::uint8_t>(n),
                            static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n),
                            static_cast<std::uint8_t>(~n >> 8)});
                leftInBlock = n;
            }
            const std::size_t take = std::min(left, leftInBlock);
            out.insert(out.end(), from, from + take);
            from += take;
            left -= take;
            leftInBlock -= take;
            pos += take;
        }
        if (out.size() >= kPiece) flush();
    }
    put32(out, (adler.b << 16) | adler.a);
    crc = crc32Update(crc, out.data() + crcFrom, out.size() - crcFrom);
    put32(out, ~crc);
    at = openChunk(out, "IEND");
    closeChunk(out, at);
    target.write(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
    // Not waited for on the disk: a picture is drawn again from its plot metafile.
    return target.commit(rt::Durability::Scratch) == rt::kIoOk;
}


// ---- The palette picture, compressed ---------------------------------------------------------

// Deflate with the fixed Huffman codes of its format, in one block. The codes go out with their
// first bit lowest, each Huffman code with its bits reversed (the format packs those from the
// top), through a 64-bit store that gives whole 32-bit words to the output.
struct Code {
    std::uint32_t bits;
    int count;
};

class FixedHuffmanStream {
public:
    explicit FixedHuffmanStream(std::vector<std::uint8_t>& out) : out_(out) {
        for (unsigned v = 0; v < 256; ++v) {
            if (v < 144)
                literal_[v] = {reversed(0x30 + v, 8), 8};
            else
                literal_[v] = {reversed(0x190 + v - 144, 9), 9};
        }
        // The length codes 257 to 285: their first lengths and extra bits.
        static constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                          15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        for (int c = 0; c < 29; ++c) {
            const unsigned symbol = 257 + static_cast<unsigned>(c);
            const Code code = symbol < 280 ? Code{reversed(symbol - 256, 7), 7}
                                           : Code{reversed(0xC0 + symbol - 280, 8), 8};
            const int last = c == 28 ? 258 : kBase[c + 1] - 1;
            for (int n = kBase[c]; n <= last; ++n)
                length_[n] = {code.bits | static_cast<std::uint32_t>(n - kBase[c]) << code.count,
                              code.count + kExtra[c]};
        }
        put(3, 3);  // the last block, of fixed codes
    }

    // The code of a match distance (1 to 32768): its 5-bit code and extra bits.
    static Code distanceCode(unsigned distance) {
        unsigned code = 0, base = 1, extra = 0;
        while (base + (1u << extra) <= distance) {
            base += 1u << extra;
            ++code;
            extra = code < 2 ? 0 : code / 2 - 1;
        }
        return {reversed(code, 5) | (distance - base) << 5, 5 + static_cast<int>(extra)};
    }

    void literal(std::uint8_t v) { put(literal_[v].bits, literal_[v].count); }
    // A match of 3 to 258 bytes at the distance whose code is given.
    void match(std::size_t n, const Code& distance) {
        const Code& l = length_[n];
        put(l.bits | distance.bits << l.count, l.count + distance.count);
    }
    // The end of the block, and the last bits to a whole byte.
    void finish() {
        put(0, 7);
        for (; count_ > 0; count_ -= std::min(count_, 8), bits_ >>= 8)
            out_.push_back(static_cast<std::uint8_t>(bits_));
        count_ = 0;
    }

private:
    static std::uint32_t reversed(unsigned code, int n) {
        std::uint32_t r = 0;
        for (int k = 0; k < n; ++k) r |= ((code >> k) & 1u) << (n - 1 - k);
        return r;
    }
    // Up to 31 bits at a time.
    void put(std::uint32_t bits, int n) {
        bits_ |= std::uint64_t{bits} << count_;
        count_ += n;
        if (count_ >= 32) {
            const auto word = static_cast<std::uint32_t>(bits_);
            out_.insert(out_.end(), {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                     static_cast<std::uint8_t>(word >> 16),
                                     static_cast<std::uint8_t>(word >> 24)});
            bits_ >>= 32;
            count_ -= 32;
        }
    }

    std::vector<std::uint8_t>& out_;
    std::uint64_t bits_ = 0;
    int count_ = 0;
    Code literal_[256];
    Code length_[259];
};

// How many of the first `limit` bytes of a are those that `other` gives for the same places:
// sixteen bytes a step where the processor compares them at once, then eight, then one.
template <typename Other>
[[gnu::always_inline]] inline std::size_t sameAs(const std::uint8_t* a, const Other& other, std::size_t limit) {
    std::size_t k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= limit; k += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
        const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, other.sixteen(k))));
        if (same != 0xFFFF) return k + static_cast<std::size_t>(std::countr_one(same));
    }
#endif
    for (; k + 8 <= limit; k += 8) {
        std::uint64_t x;
        std::memcpy(&x, a + k, 8);
        const std::uint64_t differ = x ^ other.eight(k);
        if (differ != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return k + static_cast<std::size_t>(std::countr_zero(differ)) / 8;
            else
                return k + static_cast<std::size_t>(std::countl_zero(differ)) / 8;
        }
    }
    while (k < limit && a[k] == other.one(k)) ++k;
    return k;
}

// The bytes of another line.
struct LineBytes {
    const std::uint8_t* b;
#if defined(__SSE2__)
    __m128i sixteen(std::size_t k) const {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
    }
#endif
    std::uint64_t eight(std::size_t k) const {
        std::uint64_t y;
        std::memcpy(&y, b + k, 8);
        return y;
    }
    std::uint8_t one(std::size_t k) const { return b[k]; }
};

// One byte everywhere.
struct ByteEverywhere {
    std::uint8_t v;
#if defined(__SSE2__)
    __m128i sixteen(std::size_t) const { return _mm_set1_epi8(static_cast<char>(v)); }
#endif
    std::uint64_t eight(std::size_t) const { return v * 0x0101010101010101ull; }
    std::uint8_t one(std::size_t) const { return v; }
};

// How many of the first `limit` bytes of a and b are the same.
std::size_t sameBytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    return sameAs(a, LineBytes{b}, limit);
}

// How many of the first `limit` bytes of a are v.
std::size_t bytesOf(const std::uint8_t* a, std::uint8_t v, std::size_t limit) {
    return sameAs(a, ByteEverywhere{v}, limit);
}

// What a scan line adds to the Adler-32 sums from a start of a = b = 0: the sum of its bytes,
// and that of each byte times the count of bytes from it to the end. A run of m bytes v adds
// m v to the first and, to the second, m times the first so far and v m (m + 1) / 2.
struct LineSums {
    std::uint64_t sum = 0, weighted = 0;
};

LineSums lineSums(const std::uint8_t* line, std::size_t n) {
    LineSums s;
    for (std::size_t x = 0; x < n;) {
        const std::uint8_t v = line[x];
        const std::size_t m = 1 + bytesOf(line + x + 1, v, n - x - 1);
        s.weighted += m * s.sum + std::uint64_t{v} * (m * (m + 1) / 2);
        s.sum += m * v;
        x += m;
    }
    return s;
}

}  // namespace

bool writeRgbPng(const std::filesystem::path& file, int width, int height,
                 const std::vector<std::uint8_t>& rgb) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    if (rgb.size() < rowBytes * static_cast<std::size_t>(height)) return false;
    return writePngRows(file, width, height, [&](int y, std::uint8_t* line, Adler32& adler) {
        std::memcpy(line, rgb.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
        adler.add(line, rowBytes);
    });
}

bool writePalettePng(const std::filesystem::path& file, int width, int height,
                     std::span<const std::uint8_t> indexes,
                     const std::array<std::array<std::uint8_t, 3>, 16>& palette) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t w = static_cast<std::size_t>(width);
    if (indexes.size() < w * static_cast<std::size_t>(height)) return false;
    // Beside the old picture and renamed over it: a picture is there whole or as it was.
    rt::AtomicFile target(file);
    std::vector<std::uint8_t> out;
    out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::size_t at = openChunk(out, "IHDR");
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    out.insert(out.end(), {8, 3, 0, 0, 0});  // 8 bits, palette colour, deflate, filter 0, no interlace
    closeChunk(out, at);
    at = openChunk(out, "PLTE");
    for (const auto& c : palette) out.insert(out.end(), c.begin(), c.end());
    closeChunk(out, at);

    // The image data: each scan line (its filter byte 0, then one index a pixel) in one block of
    // fixed codes, as literals and as matches of a run (distance 1) and of the line above
    // (distance: one line), neither reaching beyond its line. The stream goes out in IDAT
    // chunks of about 64 KiB.
    constexpr std::size_t kPiece = 65536;
    at = openChunk(out, "IDAT");
    out.insert(out.end(), {0x78, 0x01});
    const auto flush = [&] {
        if (out.size() < kPiece) return;
        closeChunk(out, at);
        target.write(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
        out.clear();
        at = openChunk(out, "IDAT");
    };
    const std::size_t n = w + 1;
    const bool above = n <= 32768;  // the line above lies within the distances of the format
    FixedHuffmanStream deflate(out);
    const Code up = FixedHuffmanStream::distanceCode(above ? static_cast<unsigned>(n) : 1);
    const Code run = FixedHuffmanStream::distanceCode(1);
    std::vector<std::uint8_t> line(n), last(n);
    std::uint64_t a = 1, b = 0;
    LineSums sums;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = indexes.data() + w * static_cast<std::size_t>(y);
        if (above && n >= 3 && y > 0 && std::memcmp(row, row - w, w) == 0) {
            // The line above again: matches of it, and its sums.
            for (std::size_t i = 0; i < n;) {
                std::size_t m = std::min<std::size_t>(258, n - i);
                if (n - i - m > 0 && n - i - m < 3) m = n - i - 3;  // the rest stays a match
                deflate.match(m, up);
                i += m;
            }
        } else {
            std::swap(line, last);
            line[0] = 0;
            for (std::size_t x = 0; x < w; ++x) line[x + 1] = row[x] & 15u;
            sums = lineSums(line.data(), n);
            const bool hasAbove = above && y > 0;
            for (std::size_t i = 0; i < n;) {
                const std::size_t limit = std::min<std::size_t>(258, n - i);
                const std::size_t m =
                    hasAbove ? sameBytes(line.data() + i, last.data() + i, limit) : 0;
                const std::size_t r = i > 0 && m < limit
                                          ? bytesOf(line.data() + i, line[i - 1], limit)
                                          : 0;
                if (m >= 3 && m >= r) {
                    deflate.match(m, up);
                    i += m;
                } else if (r >= 3) {
                    deflate.match(r, run);
                    i += r;
                } else {
                    deflate.literal(line[i++]);
                }
            }
        }
        b = (b + n % 65521 * a + sums.weighted % 65521) % 65521;
        a = (a + sums.sum % 65521) % 65521;
        flush();
    }
    deflate.finish();
    put32(out, static_cast<std::uint32_t>(b << 16 | a));
    closeChunk(out, at);
    at = openChunk(out, "IEND");
    closeChunk(out, at);
    target.write(std::string_view(reinterpret_cast<const char*>(out.data()), out.size()));
    // Not waited for on the disk: a picture is drawn again from its plot metafile.
    return target.commit(rt::Durability::Scratch) == rt::kIoOk;
}

}  // namespace korvane::window
