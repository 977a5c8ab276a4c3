// PNG writer (see png_writer.h): signature, IHDR (8-bit RGB), one IDAT of a zlib stream of
// stored deflate blocks (at most 65535 bytes each, each row led by filter byte 0), IEND.
#include "platform/window/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <system_error>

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

std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
    const CrcTables& t = crcTables();
    std::uint32_t crc = ~0u;
    for (; n >= 8; n -= 8, data += 8) {
        const std::uint32_t low = crc ^ (static_cast<std::uint32_t>(data[0]) |
                                         static_cast<std::uint32_t>(data[1]) << 8 |
                                         static_cast<std::uint32_t>(data[2]) << 16 |
                                         static_cast<std::uint32_t>(data[3]) << 24);
        crc = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
              t[4][low >> 24] ^ t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    }
    for (; n > 0; --n, ++data) crc = t[0][(crc ^ *data) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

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

}  // namespace

bool writeRgbPng(const std::filesystem::path& file, int width, int height,
                 const std::vector<std::uint8_t>& rgb) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    if (rgb.size() < rowBytes * static_cast<std::size_t>(height)) return false;

    // The raw data: the scan lines, each led by its filter type 0.
    const std::size_t rawSize = (rowBytes + 1) * static_cast<std::size_t>(height);
    const std::size_t blocks = (rawSize + 65534) / 65535;
    std::vector<std::uint8_t> out;
    out.reserve(8 + 25 + 12 + 2 + blocks * 5 + rawSize + 4 + 12);
    out.insert(out.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
    std::size_t at = openChunk(out, "IHDR");
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    out.insert(out.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, filter 0, no interlace
    closeChunk(out, at);

    // IDAT: a zlib stream of stored deflate blocks of at most 65535 raw bytes, which cut through
    // the scan lines wherever the count falls; then the Adler-32 of the raw data.
    at = openChunk(out, "IDAT");
    out.insert(out.end(), {0x78, 0x01});
    Adler32 adler;
    std::size_t pos = 0;  // raw bytes written
    int row = 0;
    std::size_t inRow = 0;  // bytes of the current scan line written, its filter byte counted
    do {
        const std::size_t n = std::min<std::size_t>(65535, rawSize - pos);
        const bool last = pos + n == rawSize;
        out.insert(out.end(), {static_cast<std::uint8_t>(last ? 1 : 0), static_cast<std::uint8_t>(n),
                               static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n),
                               static_cast<std::uint8_t>(~n >> 8)});
        const std::size_t blockStart = out.size();
        std::size_t left = n;
        while (left > 0) {
            if (inRow == 0) {
                out.push_back(0);
                inRow = 1;
                --left;
                continue;
            }
            const std::size_t take = std::min(left, rowBytes + 1 - inRow);
            const auto from = rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * row + inRow - 1);
            out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(take));
            left -= take;
            inRow += take;
            if (inRow == rowBytes + 1) inRow = 0, ++row;
        }
        adler.add(out.data() + blockStart, n);
        pos += n;
    } while (pos < rawSize);
    put32(out, (adler.b << 16) | adler.a);
    closeChunk(out, at);
    at = openChunk(out, "IEND");
    closeChunk(out, at);

    // Beside the old picture and renamed over it: a picture is there whole or as it was. It is
    // not waited for on the disk: a picture is drawn again from its plot metafile, which is.
    return rt::write_file_atomic(
               file, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()),
               rt::Durability::Scratch) == rt::kIoOk;
}

}  // namespace korvane::window
