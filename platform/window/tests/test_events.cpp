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
        bool shift, capsLock;
        int character;
        int scanCode;  // the German PC key that gives it
    };
    const Case cases[] = {
        // As the desktop gave them.
        {U'Ä', true, false, 0x8E, 40},
        {U'Ä', false, false, 0x8E, 40},  // compose or dead keys: the capital without shift
        {U'Ö', false, false, 0x99, 39},
        {U'Ü', false, false, 0x9A, 26},
        {U'ä', false, false, 0x84, 40},
        {U'ö', false, false, 0x94, 39},
        {U'ü', false, false, 0x81, 26},
        {U'ß', false, false, 0xE1, 12},
        {U'A', true, false, 'A', 30},
        {U'a', false, false, 'a', 30},
        {U'z', false, false, 'z', 21},
        {U'!', true, false, '!', 2},
        {U'²', false, false, 0xFD, 3},
        // A layout without the capital on that key gives the small letter with shift.
        {U'ä', true, false, 0x8E, 40},
        {U'ü', true, false, 0x9A, 26},
        {U'a', true, false, 'A', 30},
        {U'é', true, false, 0x90, 0},
        // Caps Lock turns the shift state round; characters without a capital stay.
        {U'ö', false, true, 0x99, 39},
        {U'ö', true, true, 0x94, 39},
        {U'Ö', true, true, 0x99, 39},
        {U'ß', true, false, 0xE1, 12},
        {U'ÿ', true, false, 0x98, 0},
        {U'1', true, false, '1', 2},
    };
    for (const Case& c : cases) {
        const std::optional<KeyEvent> key = keyForTypedCharacter(c.typed, c.shift, c.capsLock);
        ASSERT_TRUE(key) << static_cast<unsigned>(c.typed);
        EXPECT_EQ(key->character, c.character) << static_cast<unsigned>(c.typed) << " " << c.shift;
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
