// Fixed-length blank-padded texts and upper case in code page 850.
#include "runtime/fixed_text.h"

#include "runtime/codepage.h"

namespace rt {

std::string fixed(std::string_view src, std::size_t len) {
    // substr stops at the end of a shorter src, so only the resize below adds blanks: "AB" with
    // len 4 gives "AB  ", "ABCDE" gives "ABCD".
    std::string out(src.substr(0, len));
    out.resize(len, ' ');
    return out;
}

void assign_fixed(std::string& dst, std::string_view src) {
    const std::size_t len = dst.size();
    // The new text is complete before dst is replaced, so src may be a view into dst itself.
    dst = fixed(src, len);
}

std::size_t trimmed_length(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

// The result views the caller's characters and is valid only as long as they are.
std::string_view trimmed(std::string_view text) { return text.substr(0, trimmed_length(text)); }

std::string_view stripped(std::string_view text) {
    text = trimmed(text);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return text.substr(i);
}

int compare_fixed(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that codes from 128 up sort after ASCII. The padding counts as a real blank
        // (32): "A" equals "A  " but is greater than "A" followed by a tab (9).
        const unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
        const unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return 0;
}

namespace {

// Latin letters of 850 by their Unicode forms: ASCII and the Latin-1 letters.
char32_t unicode_upper(char32_t u) {
    if (u >= U'a' && u <= U'z') return u - 32;
    // Small letters lie 32 above their capitals: U+00E4 gives U+00C4. U+00F7 is the division sign,
    // and U+00FF is left out because 32 less would be U+00DF, the small ß.
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return u - 32;
    return u;
}

char32_t unicode_lower(char32_t u) {
    if (u >= U'A' && u <= U'Z') return u + 32;
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return u + 32;
    return u;
}

struct CaseTables {
    unsigned char upper[256];
    unsigned char lower[256];
    CaseTables() {
        for (int c = 0; c < 256; ++c) {
            const char32_t u = to_unicode(static_cast<unsigned char>(c), CodePage::Oem850);
            const int up = from_unicode(unicode_upper(u), CodePage::Oem850);
            const int lo = from_unicode(unicode_lower(u), CodePage::Oem850);
            // A negative result means that 850 has no such character; the code then stands for
            // itself.
            upper[c] = static_cast<unsigned char>(up < 0 ? c : up);
            lower[c] = static_cast<unsigned char>(lo < 0 ? c : lo);
        }
    }
};

const CaseTables& tables() {
    // Built once, at the first call; C++ makes this initialisation safe between threads.
    static const CaseTables t;
    return t;
}

}  // namespace

unsigned char upper_850(unsigned char code) { return tables().upper[code]; }
unsigned char lower_850(unsigned char code) { return tables().lower[code]; }

std::string upper_850(std::string_view text) {
    std::string out(text);
    // Without the unsigned cast, codes from 128 up could become negative table indexes.
    for (char& c : out) c = static_cast<char>(upper_850(static_cast<unsigned char>(c)));
    return out;
}

bool equal_ignore_case(std::string_view a, std::string_view b) {
    // As compare_fixed of the two in upper case: the shorter one padded with blanks.
    const CaseTables& t = tables();
    const std::size_t n = a.size() > b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = i < a.size() ? t.upper[static_cast<unsigned char>(a[i])] : ' ';
        const unsigned char cb = i < b.size() ? t.upper[static_cast<unsigned char>(b[i])] : ' ';
        if (ca != cb) return false;
    }
    return true;
}

}  // namespace rt
