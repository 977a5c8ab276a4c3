// The rules of the output options step: the presets, the option word on entry, the refused
// combinations, the details that only the "by choice" presets open, and the checks on leaving.
#include <gtest/gtest.h>

#include "rc/input/output_options.h"

namespace {

std::int32_t Word(std::initializer_list<int> bits) {
    std::int32_t w = 0;
    for (int b : bits) w |= OptionBit(b);
    return w;
}

TEST(OutputOptions, PresetsSetTheirBitsAndKeepTheOtherGroup) {
    struct Case {
        int button;
        std::int32_t before;
        bool serviceRow;
        std::int32_t after;
    };
    const std::int32_t groupB = Word({6, 22, 23, 24, 25, 26, 27});
    const Case cases[] = {
        {1, groupB | Word({4, 13, 28}), true, groupB | Word({1, 9, 10, 11, 12, 15})},
        // The full listing: one design listing only (bit 15), as the detail rules allow.
        {2, 0, true, Word({2, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20, 28})},
        {2, 0, false, Word({2, 9, 10, 11, 12, 13, 15, 17, 18, 19, 20})},
        {3, Word({2, 14, 28}), true, Word({3})},
        // "By choice" keeps the details of its group.
        {4, Word({1, 9, 15, 28}), true, Word({4, 9, 15, 28})},
        {4, Word({1, 9, 15, 28}), false, Word({4, 9, 15})},
        {5, Word({1, 9, 8, 21, 27}), false, Word({1, 9, 5, 22, 23})},
        {6, Word({5, 22}), false, Word({6, 22, 23, 24, 25, 26, 27})},
        {7, Word({6, 22, 23}), false, Word({7})},
        {8, Word({5, 22, 23}), false, Word({8, 22, 23})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplyPreset(c.before, c.button, c.serviceRow), c.after) << "button " << c.button;
}

TEST(OutputOptions, OptionWordOnEntryFollowsTheServiceRows) {
    EXPECT_EQ(OptionWordOnEntry(Word({2, 14, 28}), false), Word({2, 14}));
    EXPECT_EQ(OptionWordOnEntry(Word({2, 14}), true), Word({2, 14, 28}));
    EXPECT_EQ(OptionWordOnEntry(Word({4, 9}), true), Word({4, 9}));
}

TEST(OutputOptions, RefusedCombinations) {
    // Input data only together with no reinforcement list, either way round.
    EXPECT_EQ(RefusedChange(ApplyPreset(Word({7}), 3, false), 3, false), 84);
    EXPECT_EQ(RefusedChange(ApplyPreset(Word({3}), 7, false), 7, false), 84);
    EXPECT_EQ(RefusedChange(ApplyPreset(Word({3}), 5, false), 5, false), 0);
    // At most one of the three design listings.
    EXPECT_EQ(RefusedChange(Word({4, 14}), 14, false), 0);
    EXPECT_EQ(RefusedChange(Word({4, 14, 16}), 16, false), 85);
    // Not both short and long steel lists.
    EXPECT_EQ(RefusedChange(Word({8, 21, 22}), 21, false), 86);
    EXPECT_EQ(RefusedChange(Word({8, 21}), 21, false), 0);
    // Crack widths only with a service-state row.
    EXPECT_EQ(RefusedChange(Word({4, 28}), 28, false), 130);
    EXPECT_EQ(RefusedChange(Word({4, 28}), 28, true), 0);
}

TEST(OutputOptions, DetailsOnlyWithTheirChoicePreset) {
    for (int b = 9; b <= 20; ++b) {
        EXPECT_FALSE(DetailSwitchable(Word({1, 8}), b)) << b;
        EXPECT_TRUE(DetailSwitchable(Word({4, 5}), b)) << b;
    }
    EXPECT_FALSE(DetailSwitchable(Word({2}), 28));
    EXPECT_TRUE(DetailSwitchable(Word({4}), 28));
    for (int b = 21; b <= 27; ++b) {
        EXPECT_FALSE(DetailSwitchable(Word({4, 5}), b)) << b;
        EXPECT_TRUE(DetailSwitchable(Word({1, 8}), b)) << b;
    }
}

TEST(OutputOptions, LeavingNeedsSomethingToList) {
    struct Case {
        std::int32_t word, modeOr;
        int message;
    };
    const Case cases[] = {
        {Word({4, 9}), 0, 0},         {Word({8, 21}), 0, 0},
        {Word({4, 14}), 0x2, 0},   // design listing with a design row
        {Word({4, 14}), 0x4, 92},  // no row of that mode
        {Word({4, 19}), 0x10, 0},     {Word({4, 20}), 0x10, 92},
        {Word({4, 14, 23}), 0x3, 0},  // steel details need a row of mode bit 0
        {Word({4, 14, 23}), 0x2, 93}, {Word({4, 14, 23}), 0x1, 92},
        {Word({4, 8}), 0x3F, 92},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FinalCheck(c.word, c.modeOr), c.message)
            << std::hex << c.word << " modes " << c.modeOr;
}

}  // namespace
