// The name patterns of the position lists, and the small rules of the header mask: the action
// state of an action value and the mask numbers of the plan forms.
#include "lib/projectui/header_mask.h"
#include "lib/project/commal.h"
#include "lib/projectui/position_lists.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pads with blanks or cuts to exactly the 16 characters passed to wildcard. The pattern's padding
// must not count literally: "B*" carries 14 blanks, but "B12" ends in only 13.
std::string Fixed16(const std::string& s) { return (s + std::string(16, ' ')).substr(0, 16); }

TEST(PositionLists, WildcardPatterns) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A star may stand for nothing ("B*" takes "B"), a question mark needs one character ("B?2"
    // refuses "B2"), and case counts.
    const Case cases[] = {
        {"B*", "B12", true},    {"B*", "B", true},        {"B*", "A12", false},
        {"*12", "B12", true},   {"*12", "B123", false},   {"B?2", "B12", true},
        {"B?2", "B2", false},   {"*", "B12", true},       {"**", "B12", true},
        {"*?2", "AB2", false},  {"POS*", "POS1", true},   {"POS*", "pos1", false},
        {"POS1", "POS1", true}, {"POS1", "POS12", false}, {"*123", "12", false},
        {"A*C", "ABBC", true},  {"A*C", "ABCD", false},
    };
    // The name goes before the pattern, the reverse of the order in Case.
    for (const Case& c : cases)
        EXPECT_EQ(wildcard(16, Fixed16(c.name).c_str(), Fixed16(c.pattern).c_str()), c.match)
            << c.pattern << " against " << c.name;
}

TEST(HeaderMaskRules, ActionStateOfTheActionValue) {
    // From 5 on, the listed states are the value plus 4; 2.4 gives the same state as 2.
    const std::pair<float, int> cases[] = {{1, 1}, {2, 3},  {3, 4},   {4, 7},
                                           {5, 9}, {6, 10}, {12, 16}, {2.4f, 3}};
    for (auto [value, state] : cases) EXPECT_EQ(ActionStateFromValue(value), state) << value;
}

TEST(HeaderMaskRules, PlanFormMasks) {
    // The flags are global, so they are reset here and again at the end to keep planForm from
    // reaching other tests.
    programFlags = ProgramFlags{};
    EXPECT_EQ(PlanFormMask(19), 19);
    programFlags.planForm = 1;
    EXPECT_EQ(PlanFormMask(19), 219);
    EXPECT_EQ(PlanFormMask(44), 244);
    // The negative number moves by 2000 away from zero, where 19 and 44 move by 200; 70 stays
    // unchanged.
    EXPECT_EQ(PlanFormMask(-101), -2101);
    EXPECT_EQ(PlanFormMask(70), 70);
    programFlags = ProgramFlags{};
}

}  // namespace
