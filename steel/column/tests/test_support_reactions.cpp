// The reaction record of the steel column for the load transfer: one support per restrained end,
// one reaction per restrained component with its code, the load names from the actions.
#include <gtest/gtest.h>

#include <cmath>

#include "steel/column/support_reactions.h"
#include "steel/column/tests/result_listing_fixture.h"

namespace {

class SupportReactions : public ResultListingFixture {};

TEST_F(SupportReactions, ComponentCodesOfTheRestrainedComponents) {
    // Released: the head's axial and both rotations (bits 0, 3, 4), the foot's rotations (8, 9).
    sstein.IW(16) = 1 | 8 | 16 | 256 | 512;
    const struct {
        int32_t end, k, code;  // -1: released, the code is left as it was
    } cases[] = {{0, 1, -1}, {0, 2, 2}, {0, 3, 3}, {0, 4, -1}, {0, 5, -1},
                 {1, 1, 1},  {1, 2, 2}, {1, 3, 3}, {1, 4, -1}, {1, 5, -1}};
    for (const auto& c : cases) {
        int32_t code = -1;
        ReactionComponentCode(c.end, c.k, code);
        EXPECT_EQ(code, c.code) << c.end << " " << c.k;
    }
    // The codes of a fully held end: 1, 2, 3, 5, 6.
    sstein.IW(16) = 0;
    const int32_t held[5] = {1, 2, 3, 5, 6};
    for (int k = 1; k <= 5; ++k) {
        int32_t code = -1;
        ReactionComponentCode(1, k, code);
        EXPECT_EQ(code, held[k - 1]) << k;
    }
}

// A column free at its head and clamped at its foot: one support (index 0, the foot) with five
// reactions; an action numbered 12 gives the load name "12 - " and its name.
TEST_F(SupportReactions, OneSupportForAFreeHead) {
    sstein.IW(16) = 0x1F;  // the head free in all five components
    sstein.IW(44) = 1;
    sstein.action(1).number = 12;
    std::memcpy(sstein.action(1).name, "Wind            ", 16);
    TransferSupportReactions(0);
    const std::string record = ReadFile(work / "Arb17");
    EXPECT_EQ(record.substr(0, record.find('\r')), "KORVANE LOAD RESULTS 1 0 1 1") << record;
    EXPECT_NE(record.find("\nR 0 0 5"), std::string::npos) << record;
    EXPECT_EQ(record.find("\nR 1 "), std::string::npos) << record;
    // "12 - Wind" in hex.
    EXPECT_NE(record.find("L 0 3132202D2057696E64"), std::string::npos) << record;
}

// A point moment at the clamped foot, given with a "Y" load, acts in the plane of the "Z" forces
// (the kernel text puts it there): it is a reaction My, alike in the reaction table and the
// transfer record (both from SupportReactionValue) and in the kernel's column-base forces.
// Cantilever L = 4 m, head free: Fz = 10 kN at the head and M = 5 kNm at the foot give, by hand,
// My = Fz L + M = 40 + 5 = 45 kNm at the foot (the stored sign of the kernel) and Mz = 0.
TEST_F(SupportReactions, FootMomentOfAYLoadIsMy) {
    sstein.IW(16) = 0x1F;  // the head free, the foot clamped
    sstein.IW(9) = 3;
    SetLoad(1, 1, 'X', 0, 0, 700, 0, 0);
    SetLoad(2, 1, 'Z', 0, 0, 0, 10, 0);
    SetLoad(3, 1, 'Y', 4, 0, 0, 0, 5);
    auto replace = [](std::string s, const std::string& from, const std::string& to) {
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    std::string text = KernelText("pinned_heb200.txt");
    text = replace(text, " 1 0 0 1 1 0 0 0 1 1 0 1 0 1", " 1 0 1 1 0 0 0 0 0 0 0 1 0 1");
    text = replace(text, "1 G S 1.35 1.0", "1 G S 1.0 1.0");
    text = replace(text, " 0. 0. 500.\n 0. 0. 0. 0. 0\n 0. 0. 0. 0. 0",
                   " 0. 0. 700.\n 0. 0. 0. 0. 0\n 0. 0. 10. 0. 0");
    text = replace(text, " Lasten\n 1\n", " Lasten\n 2\n");
    text = replace(text, " Lastfaelle",
                   " 1 G S 1.0 1.0\n 4. 0.\n 0. 0. 0.\n 0. 0. 0. 0. 0\n 0. 0. 0. 5. 0\n"
                   " Lastfaelle");
    text = replace(text, " Stuetzenfuss\n 0.\n 0. 0. 0. 0. 0.\n 0 0. 0.\n 0. 0. 0",
                   " Stuetzenfuss\n 14000.\n 0.4 0.4 0.03 0.05 0.\n 4 0.3 0.3\n 100. 50. 0");
    Calculate(text);
    ASSERT_EQ(RarrayWord(1), 0) << RarrayWord(2) << " " << RarrayWord(3) << " " << RarrayWord(4);
    double my = 0, mz = 0;
    SupportReactionValue(1, 4, 1, my);
    SupportReactionValue(1, 5, 1, mz);
    EXPECT_NEAR(my, 45.0, 1e-3);
    EXPECT_NEAR(mz, 0.0, 1e-3);
    EXPECT_FALSE(std::signbit(mz)) << "a zero reaction is 0, not -0";
    // Block F of the base case: N, Vy, Vz, My, Mz at the foot.
    const int32_t F = RarrayBlock(17 + 6);
    ASSERT_GT(F, 0);
    EXPECT_NEAR(RarrayReal(F + 4), 45.0, 1e-3);
    EXPECT_NEAR(RarrayReal(F + 5), 0.0, 1e-3);
}

}  // namespace
