// Code page tables: the upper halves of 850 and 437, the 0x80-0x9F row of Windows 1252 and the
// screen symbols of the control codes, kept as UTF-8 text and decoded when the suite is built.
#include "runtime/codepage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rt {
namespace {

// Codes 0x80 to 0xFF of each OEM page, 16 a line.
constexpr const char* kHigh850 =
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜø£Ø×ƒ"
    "áíóúñÑªº¿®¬½¼¡«»"
    "░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    "└┴┬├─┼ãÃ╚╔╩╦╠═╬¤"
    "ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    "ÓßÔÒõÕµþÞÚÛÙýÝ¯´"
    "\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

// The position in the text is the code, so each line must keep its 16 characters; one too few
// would shift all codes after it. The last character is a no-break space, written as an escape
// because it cannot be told from a blank.
constexpr const char* kHigh437 =
    "ÇüéâäàåçêëèïîìÄÅ"
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»"
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩"
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// Windows 1252, codes 0x80 to 0x9F; '?' marks the five unassigned codes.
constexpr const char* kRow1252 = "€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

// Screen symbols of codes 0 to 31 (0 shows as a blank).
constexpr const char* kControlGlyphs = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed bytes give U+FFFD.
constexpr char32_t decode_one(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t ch = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        ch = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        ch = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        ch = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // `i + extra` is the index of the last byte needed. A three-byte character cut off after two
    // bytes gives U+FFFD.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the bytes after it are decoded afresh: E2 41 42
            // gives U+FFFD, then A and B.
            ++i;
            return 0xFFFD;
        }
        // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 and then to 0x20AC, the
        // euro sign.
        ch = (ch << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return ch;
}

constexpr std::array<char32_t, 128> decode_row(const char* text, std::size_t count) {
    // Entries beyond `count` or the end of the text stay 0. `count` must not exceed 128, the size
    // of the array.
    std::array<char32_t, 128> out{};
    std::string_view s(text);
    std::size_t i = 0;
    for (std::size_t k = 0; k < count && i < s.size(); ++k) out[k] = decode_one(s, i);
    return out;
}

// A code page both ways: the code point of each code, and the assigned code points in order,
// each with its code (the lowest code where two codes show the same character).
struct Page {
    std::array<char32_t, 256> toUni{};
    std::array<std::pair<char32_t, unsigned char>, 256> fromUni{};
    std::size_t fromCount = 0;
};

constexpr Page make_page(CodePage page) {
    Page p;
    for (int c = 0; c < 128; ++c) p.toUni[c] = static_cast<char32_t>(c);
    if (page == CodePage::Win1252) {
        const auto row = decode_row(kRow1252, 32);
        // An unassigned code is kept as 0, so it gets no entry in the reverse table and the real
        // question mark keeps its code 0x3F.
        for (int c = 0; c < 32; ++c) p.toUni[0x80 + c] = row[c] == U'?' ? 0 : row[c];
        for (int c = 0xA0; c < 256; ++c) p.toUni[c] = static_cast<char32_t>(c);
    } else {
        const auto row = decode_row(page == CodePage::Oem850 ? kHigh850 : kHigh437, 128);
        for (int c = 0; c < 128; ++c) p.toUni[0x80 + c] = row[c];
    }
    for (int c = 0; c < 256; ++c) {
        // The test for the upper half is needed because code 0 is assigned and stands for U+0000.
        if (c >= 0x80 && p.toUni[c] == 0) continue;  // unassigned
        p.fromUni[p.fromCount++] = {p.toUni[c], static_cast<unsigned char>(c)};
    }
    const auto first = p.fromUni.begin(), last = first + static_cast<std::ptrdiff_t>(p.fromCount);
    // Pairs sort by code point and then by code, and `unique` keeps the first of equal ones, which
    // is how the lowest code wins. The order is also what the binary search in `from_unicode`
    // needs.
    std::sort(first, last);
    const auto end =
        std::unique(first, last, [](const auto& a, const auto& b) { return a.first == b.first; });
    p.fromCount = static_cast<std::size_t>(end - first);
    return p;
}

constexpr Page kPage850 = make_page(CodePage::Oem850);
constexpr Page kPage437 = make_page(CodePage::Oem437);
constexpr Page kPage1252 = make_page(CodePage::Win1252);

constexpr const Page& page_of(CodePage page) {
    switch (page) {
        case CodePage::Oem850:
            return kPage850;
        case CodePage::Oem437:
            return kPage437;
        case CodePage::Win1252:
            break;
    }
    return kPage1252;
}

// Only the first 32 of the 128 entries are filled, so `screen_glyph` may index this with control
// codes only.
constexpr auto kControlRow = decode_row(kControlGlyphs, 32);

}  // namespace

char32_t to_unicode(unsigned char code, CodePage page) {
    const char32_t u = page_of(page).toUni[code];
    // Zero in the upper half means unassigned and comes out as a question mark; code 0 itself
    // stays U+0000.
    return (code >= 0x80 && u == 0) ? U'?' : u;
}

int from_unicode(char32_t ch, CodePage page) {
    const Page& p = page_of(page);
    const auto last = p.fromUni.begin() + static_cast<std::ptrdiff_t>(p.fromCount);
    // Binary search over the assigned part of the table. A character the page lacks gives -1,
    // since 0 is a valid code.
    const auto it = std::lower_bound(p.fromUni.begin(), last, ch,
                                     [](const auto& entry, char32_t u) { return entry.first < u; });
    return it == last || it->first != ch ? -1 : it->second;
}

char32_t screen_glyph(unsigned char code, CodePage page) {
    // The OEM pages show symbols for the control codes, such as a face for code 1 and a house for
    // 127; in Windows 1252 these codes show as blanks. All other codes go through the page table.
    if (page != CodePage::Win1252) {
        if (code < 32) return kControlRow[code];
        if (code == 127) return U'⌂';
    } else if (code < 32 || code == 127) {
        return U' ';
    }
    return to_unicode(code, page);
}

// The reverse of `decode_one`: U+00FC becomes C3 BC. The value is not checked, so it has to be a
// valid code point.
void append_utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

namespace {
// Plain ASCII is itself in every code page and in UTF-8 (file names nearly always are).
bool plain_ascii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string to_utf8(std::string_view text, CodePage page) {
    if (plain_ascii(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    // Control codes stay control codes here; their symbols come from `screen_glyph` alone. The
    // text can grow, as one code may need up to three bytes.
    for (char c : text) append_utf8(out, to_unicode(static_cast<unsigned char>(c), page));
    return out;
}

std::string from_utf8(std::string_view utf8, CodePage page) {
    if (plain_ascii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t ch = decode_one(utf8, i);
        const int code = from_unicode(ch, page);
        // Each decoded character gives one byte. Malformed input arrives as U+FFFD, which no page
        // contains, and so also ends as a question mark.
        out += code < 0 ? '?' : static_cast<char>(code);
    }
    return out;
}

std::string cp850_to_utf8(std::string_view oem) { return to_utf8(oem, CodePage::Oem850); }
std::string utf8_to_cp850(std::string_view utf8) { return from_utf8(utf8, CodePage::Oem850); }
std::string cp437_to_utf8(std::string_view oem) { return to_utf8(oem, CodePage::Oem437); }
std::string utf8_to_cp437(std::string_view utf8) { return from_utf8(utf8, CodePage::Oem437); }

unsigned char cp850_to_cp1252(unsigned char code) {
    // Goes by way of Unicode: 0x81 (ü) becomes 0xFC, while a box-drawing character has no code in
    // Windows 1252 and becomes a question mark.
    const int c = from_unicode(to_unicode(code, CodePage::Oem850), CodePage::Win1252);
    return c < 0 ? '?' : static_cast<unsigned char>(c);
}

unsigned char cp1252_to_cp850(unsigned char code) {
    // The same route backwards. The euro sign at 0x80 is missing from page 850 and becomes a
    // question mark, so a round trip can lose characters.
    const int c = from_unicode(to_unicode(code, CodePage::Win1252), CodePage::Oem850);
    return c < 0 ? '?' : static_cast<unsigned char>(c);
}

std::string cp850_to_cp1252(std::string_view oem) {
    std::string out(oem);
    // Replaces byte for byte, so the length stays the same and fixed-width fields keep their
    // columns.
    for (char& c : out) c = static_cast<char>(cp850_to_cp1252(static_cast<unsigned char>(c)));
    return out;
}

std::string cp1252_to_cp850(std::string_view ansi) {
    std::string out(ansi);
    for (char& c : out) c = static_cast<char>(cp1252_to_cp850(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace rt
