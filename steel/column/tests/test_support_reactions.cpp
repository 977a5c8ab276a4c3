// The reaction record of the steel column for the load transfer: one support per restrained end,
// one reaction per restrained component with its code, the load names from the actions.
#include <gtest/gtest.h>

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

}  // namespace
