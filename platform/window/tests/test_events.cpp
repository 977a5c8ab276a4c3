// Key events of characters typed on the desktop's keyboard.
#include <gtest/gtest.h>

#include <optional>

#include "platform/window/events.h"

using namespace korvane::window;

namespace {

// The character comes from what the desktop typed, whatever its layout: a US layout that types
// an Ä without the shift key (compose, dead keys) still gives Ä. Codes from the 850 table.
TEST(TypedCharacter, TakesTheDesktopsCharacterAndShiftState) {
    struct Case {
        char32_t typed;
        bool shift;
        int character;
        int scanCode;  // the German PC key that gives it
    };
    const Case cases[] = {
        {U'Ä', true, 0x8E, 40},  {U'Ä', false, 0x8E, 40}, {U'Ö', false, 0x99, 39},
        {U'Ü', false, 0x9A, 26}, {U'ä', false, 0x84, 40}, {U'ö', false, 0x94, 39},
        {U'ü', false, 0x81, 26}, {U'ß', false, 0xE1, 12}, {U'A', true, 'A', 30},
        {U'a', false, 'a', 30},  {U'z', false, 'z', 21},  {U'!', true, '!', 2},
        {U'²', false, 0xFD, 3},
    };
    for (const Case& c : cases) {
        const std::optional<KeyEvent> key = keyForTypedCharacter(c.typed, c.shift);
        ASSERT_TRUE(key) << static_cast<unsigned>(c.typed);
        EXPECT_EQ(key->character, c.character) << static_cast<unsigned>(c.typed);
        EXPECT_EQ(key->shift, c.shift) << static_cast<unsigned>(c.typed);
        EXPECT_EQ(key->scanCode, c.scanCode) << static_cast<unsigned>(c.typed);
    }
}

// Characters without a code in 850 give no key (the front end beeps), not a blank.
TEST(TypedCharacter, CharactersOutside850GiveNoKey) {
    for (char32_t typed : {U'€', U'\u201E', U'\u0141', U'\u2019', char32_t{0x1F}})
        EXPECT_FALSE(keyForTypedCharacter(typed, false)) << static_cast<unsigned>(typed);
}

}  // namespace
