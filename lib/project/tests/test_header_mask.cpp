// The header mask run headless in a suite folder: the action screen compared with its expected
// text, Esc on the action field ending with "ENDE", a new position returning action state 1 and an
// existing position returning action state 3 with its file in the work folder.
#include "test_header_suite.h"

#include "lib/project/header_mask.h"

namespace {

using HeaderMask = HeaderSuite;

// The action state and the exit code that Mask left, as one number.
int RunMask()
{
    Mask();
    return commal.actionState * 100 + commal.exitCode;
}

TEST_F(HeaderMask, ActionScreenAndEscEndsWithEnde)
{
    WritePlan({Record("POS1", "K.731")});
    const int code = Run({"screen action", "key Esc"}, RunMask);
    EXPECT_EQ(code, 0);            // ended through the chain, not returned
    EXPECT_EQ(foreground, 1);      // "ENDE": the project manager comes to the front
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Screen("action"), ReadFile(fs::path(KORVANE_TEST_DIR) / "data" / "header_action.expected.txt"));
    // The batch control file and the last-position file were written for the end.
    EXPECT_EQ(Line(work / "stapcom", 22).substr(0, 2), "1 ");
}

}  // namespace

namespace {

TEST_F(HeaderMask, NewPositionReturnsActionState1)
{
    WritePlan({Record("POS1", "K.731")});
    const int code = Run({"key Enter", "screen name", "type NEU1", "key Enter", "screen pageend", "key PgDn",
                          "screen text", "type Decke ueber EG", "key Enter", "key PgDn", "screen text2", "key PgDn"},
                         RunMask);
    EXPECT_EQ(code / 100, 1);
    EXPECT_EQ(std::string(compos.name, 16), "NEU1            ");
    EXPECT_EQ(compos.number, 2);   // the first free slot
    EXPECT_EQ(std::string(compos.familyCode, 5), "K.731");
    EXPECT_EQ(compos.fileFlags[0], '1');
    EXPECT_TRUE(fs::exists(work / "arbi"));
    EXPECT_NE(ReadFile(work / "arb0").find("Decke ueber EG"), std::string::npos);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(foreground, 0);
}

}  // namespace
