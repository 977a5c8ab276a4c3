// Fixed-length texts: the system's texts have a declared length and are padded with blanks;
// trailing blanks carry no meaning when texts are compared. Texts are 850 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// src cut or blank-padded to exactly len characters.
std::string fixed(std::string_view src, std::size_t len);
// Assigns src to dst keeping dst's length (cut or blank-padded), as a fixed-text assignment does.
void assign_fixed(std::string& dst, std::string_view src);
// Length without trailing blanks (0 for an all-blank text).
std::size_t trimmed_length(std::string_view text);
// The text without trailing blanks.
std::string_view trimmed(std::string_view text);
// The text without leading and trailing blanks.
std::string_view stripped(std::string_view text);
// Compare ignoring trailing blanks (the shorter text counts as blank-padded): <0, 0, >0.
int compare_fixed(std::string_view a, std::string_view b);
inline bool equal_fixed(std::string_view a, std::string_view b) { return compare_fixed(a, b) == 0; }
// Upper case in code page 850 (umlauts and accented letters included; the small ß, ÿ and ı keep
// their code, as 850 has no upper-case form for them).
unsigned char upper_850(unsigned char code);
std::string upper_850(std::string_view text);
unsigned char lower_850(unsigned char code);
// Equal ignoring case (850) and trailing blanks.
bool equal_ignore_case(std::string_view a, std::string_view b);

// A text of exactly N characters, for fields of state blocks and stored layouts.
template <std::size_t N>
struct FixedText {
    std::array<char, N> chars;
    FixedText() { chars.fill(' '); }
    FixedText(std::string_view s) { assign(s); }  // NOLINT: implicit like a text assignment
    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = i < s.size() ? s[i] : ' ';
    }
    std::string_view view() const { return std::string_view(chars.data(), N); }
    std::string str() const { return std::string(view()); }
    std::string_view trimmed() const { return rt::trimmed(view()); }
    static constexpr std::size_t size() { return N; }
    char& operator[](std::size_t i) { return chars[i]; }
    char operator[](std::size_t i) const { return chars[i]; }
    bool operator==(std::string_view s) const { return equal_fixed(view(), s); }
};

}  // namespace rt
