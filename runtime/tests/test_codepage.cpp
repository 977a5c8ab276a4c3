// Code page tables and fixed texts.
#include <gtest/gtest.h>

#include "runtime/codepage.h"
#include "runtime/fixed_text.h"

namespace {

using rt::CodePage;

TEST(CodePage, EveryOemCodeRoundTripsThroughUtf8) {
    // Win1252 stays out of this loop because it cannot round-trip: its code 0x81 has no character
    // and becomes "?", which would come back as 0x3F.
    for (CodePage page : {CodePage::Oem850, CodePage::Oem437}) {
        // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop
        // would not end.
        for (int c = 0; c < 256; ++c) {
            const std::string one(1, static_cast<char>(c));
            EXPECT_EQ(rt::from_utf8(rt::to_utf8(one, page), page), one) << "code " << c;
        }
    }
}

TEST(CodePage, KnownCodes) {
    struct Case {
        CodePage page;
        unsigned char code;
        const char* utf8;
    };
    const Case cases[] = {
        {CodePage::Oem850, 0x81, "ü"},  {CodePage::Oem850, 0x8E, "Ä"},
        {CodePage::Oem850, 0xE1, "ß"},  {CodePage::Oem850, 0x9B, "ø"},
        {CodePage::Oem850, 0xB3, "│"},  {CodePage::Oem850, 0xC9, "╔"},
        {CodePage::Oem850, 0xDA, "┌"},  {CodePage::Oem850, 0xF8, "°"},
        {CodePage::Oem850, 0xFD, "²"},  {CodePage::Oem850, 0xFF, "\u00A0"},
        {CodePage::Oem850, 0xD5, "ı"},  {CodePage::Oem437, 0x9B, "¢"},
        {CodePage::Oem437, 0xE3, "π"},  {CodePage::Oem437, 0xD5, "╒"},
        {CodePage::Oem437, 0xFB, "√"},  {CodePage::Win1252, 0x80, "€"},
        {CodePage::Win1252, 0xE4, "ä"}, {CodePage::Win1252, 0x81, "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::to_utf8(std::string(1, static_cast<char>(c.code)), c.page), c.utf8)
            << "code " << int(c.code);
    }
}

TEST(CodePage, TextsAndUnmappable) {
    EXPECT_EQ(rt::oem("Maß Ü"), "Ma\xE1 \x9A");
    EXPECT_EQ(rt::cp850_to_utf8("Ma\xE1 \x9A"), "Maß Ü");
    // One "?" stands for each character, not each byte: the two characters here take two and three
    // bytes in UTF-8.
    EXPECT_EQ(rt::utf8_to_cp850("π€"), "??");  // not in 850
    EXPECT_EQ(rt::utf8_to_cp437("π"), "\xE3");
    EXPECT_EQ(rt::utf8_to_cp850("a\xC3"), "a?");                  // cut UTF-8 sequence
    EXPECT_EQ(rt::cp850_to_cp1252("\x84\x9F\xC9"), "\xE4\x83?");  // ä, ƒ, box corner
    EXPECT_EQ(rt::cp1252_to_cp850("\xE4\x80"), "\x84?");
    EXPECT_EQ(rt::screen_glyph(1, CodePage::Oem850), U'☺');
    EXPECT_EQ(rt::screen_glyph(0xC4, CodePage::Oem850), U'─');
}

TEST(FixedText, PadCutTrimCompare) {
    EXPECT_EQ(rt::fixed("abc", 5), "abc  ");
    EXPECT_EQ(rt::fixed("abcdef", 3), "abc");
    std::string s(4, 'x');
    // The target keeps its own length of 4, so "ab" is filled with two blanks and no old 'x'
    // remains.
    rt::assign_fixed(s, "ab");
    EXPECT_EQ(s, "ab  ");
    EXPECT_EQ(rt::trimmed_length("ab  "), 2u);
    EXPECT_EQ(rt::trimmed_length("    "), 0u);
    EXPECT_EQ(rt::stripped("  ab  "), "ab");
    // Blanks at the end do not count in a comparison, while a leading blank does.
    EXPECT_TRUE(rt::equal_fixed("ab", "ab   "));
    EXPECT_FALSE(rt::equal_fixed("ab", " ab"));
    EXPECT_LT(rt::compare_fixed("ab", "abc"), 0);
    // The sharp s stays as it is, since 850 has no capital form of it; writing "SS" would lengthen
    // a fixed text.
    EXPECT_EQ(rt::upper_850(rt::oem("straße ä ö ü é ø")), rt::oem("STRAßE Ä Ö Ü É Ø"));
    EXPECT_TRUE(rt::equal_ignore_case("Plann", "PLANN  "));
    // Five characters in six places leave one blank at the end: view() shows it, while == and
    // trimmed() disregard it.
    rt::FixedText<6> f("Pos 1");
    EXPECT_EQ(f.view(), "Pos 1 ");
    EXPECT_TRUE(f == "Pos 1");
    EXPECT_EQ(f.trimmed(), "Pos 1");
}

}  // namespace
