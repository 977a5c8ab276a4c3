// The whole-input check: the small slope passes; each error shows its texts (and number) and
// reopens its mask; the corrections that the check makes itself; skip, skip all and Esc in a
// reopened mask, with the closing warning.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "slope/input/whole_input_check.h"
#include "small_slope.h"

namespace {

struct Shown {
    int first, last, number;  // number -1: none
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.first << "-" << s.last << " (" << s.number << ")";
}

// Records the messages and masks; answers every check message with `answer`, and leaves a
// reopened mask with `maskEnd`.
class ScriptHost : public CheckHost {
public:
    void Winerr(int first, int last) override { Show(first, last, -1); }
    void Winern(int first, int last, int number) override { Show(first, last, number); }
    int RunMask(CheckMask mask) override {
        masks.push_back(mask);
        if (correct) correct(tirvcm);
        return maskEnd;
    }
    std::function<void(Tirvcm&)> correct;  // what the user changes in a reopened mask
    void Show(int first, int last, int number) {
        shown.push_back({first, last, number});
        answerWords.push_back(txtbrk.checkAnswer);
        if (txtbrk.checkAnswer != 0) txtbrk.checkAnswer = answer;
    }
    int answer = 2;
    int maskEnd = 0;
    std::vector<Shown> shown;
    std::vector<int> answerWords;  // the answer word when each box was shown
    std::vector<CheckMask> masks;
};

class WholeInputCheck : public ::testing::Test {
protected:
    void SetUp() override {
        FillSmallSlope();
        SetCheckHost(&host);
    }
    void TearDown() override { SetCheckHost(nullptr); }
    // The messages of one check, without the closing warning.
    std::vector<Shown> Findings() {
        Contrl();
        std::vector<Shown> found = host.shown;
        if (!found.empty() && found.back().first == 470) found.pop_back();
        return found;
    }
    ScriptHost host;
};

TEST_F(WholeInputCheck, SmallSlopePasses) {
    Contrl();
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(txtbrk.checkAnswer, 1);
}

// One fault each, with the message it gives (answered with skip).
TEST_F(WholeInputCheck, EachFaultShowsItsTexts) {
    struct Case {
        const char* what;
        std::function<void(Tirvcm&)> fault;
        std::vector<Shown> expected;
    } cases[] = {
        {"second line's end short of the ground line",
         [](Tirvcm& m) { m.LineX[2][2] = 29; },
         {{182, 183, 2}}},
        {"unsorted points (the line then also crosses the ground line)",
         [](Tirvcm& m) {
             m.LineX[1][2] = 35;
             m.LineX[1][3] = 30;
         },
         {{184, 185, 1}, {186, 188, 1}}},
        {"one point only (and so no end at the ground line's end)",
         [](Tirvcm& m) { m.PointCount[2] = 1; },
         {{179, 181, 2}, {182, 183, 2}}},
        {"layer line above the ground line",
         [](Tirvcm& m) { m.LineY[1][3] = 5.002f; },
         {{186, 188, 1}}},
        {"soil without values", [](Tirvcm& m) { m.SoilValue[2][1] = -1; }, {{191, 192, -1}}},
        {"friction value 5 above 1", [](Tirvcm& m) { m.SoilValue[1][5] = 1.5f; }, {{195, 196, -1}}},
        {"water line below the last layer line",
         [](Tirvcm& m) { m.WaterY[2][2] = -1; },
         {{204, 205, 2}}},
        {"water line not over the whole ground line",
         [](Tirvcm& m) { m.WaterX[1][2] = 25; },
         {{200, 201, -1}}},
        {"zone lines reversed",
         [](Tirvcm& m) {
             m.WaterZone[1] = 2;
             m.WaterZone[2] = 1;
         },
         {{208, 210, -1}}},
        {"surface load outside the ground line",
         [](Tirvcm& m) { m.SurfLoadX[1][2] = 31; },
         {{231, 232, 1}}},
        {"surface load end not right of start",
         [](Tirvcm& m) { m.SurfLoadX[1][2] = 2; },
         {{233, 234, 1}}},
        {"anchor pointing right", [](Tirvcm& m) { m.AnchorDir[1][1] = 1; }, {{243, 244, 1}}},
        {"anchor without length", [](Tirvcm& m) { m.AnchorLength[1] = 0; }, {{245, 246, 1}}},
        {"pass-through point above the ground",
         [](Tirvcm& m) { m.PassPointY = 8; },
         {{283, 283, -1}}},
        {"calculation type 5", [](Tirvcm& m) { m.CalcType = 5; }, {{284, 284, -1}}},
        {"strip as wide as two ground segments",
         [](Tirvcm& m) { m.StripWidth = 20; },
         {{455, 457, -1}, {455, 457, -1}}},
    };
    for (const Case& c : cases) {
        SetUp();
        host = ScriptHost();
        c.fault(tirvcm);
        EXPECT_EQ(Findings(), c.expected) << c.what;
    }
}

TEST_F(WholeInputCheck, EmptyModelWithSkipAllEndsAtOnceWithTheWarning) {
    Tirini();
    host.answer = 3;
    Contrl();
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.shown[0], (Shown{177, 178, -1}));
    EXPECT_EQ(host.shown[1], (Shown{470, 472, -1}));
    EXPECT_EQ(host.answerWords, (std::vector<int>{1, 0}));  // the warning is a plain box
    EXPECT_EQ(txtbrk.checkAnswer, 3);
    EXPECT_TRUE(host.masks.empty());
}

TEST_F(WholeInputCheck, CorrectReopensTheMaskAndEscThereEndsTheCheck) {
    tirvcm.LineX[2][2] = 29;
    tirvcm.CalcType = 7;
    host.answer = 1;
    Contrl();
    // Both faults reported, each with its mask; nothing skipped, so no warning.
    ASSERT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.masks, (std::vector<CheckMask>{CheckMask::LayerLines, CheckMask::CalcType}));

    SetUp();
    host = ScriptHost();
    tirvcm.LineX[2][2] = 29;
    tirvcm.CalcType = 7;
    host.answer = 1;
    host.maskEnd = 3;
    Contrl();
    EXPECT_EQ(host.shown, (std::vector<Shown>{{182, 183, 2}}));

    // Esc after an earlier skip: the warning follows.
    SetUp();
    host = ScriptHost();
    tirvcm.LineX[2][2] = 29;
    tirvcm.SoilValue[1][2] = -3;
    host.answer = 2;
    Contrl();
    EXPECT_EQ(host.shown.back(), (Shown{470, 472, -1}));
}

TEST_F(WholeInputCheck, CorrectionInAReopenedMaskCountsForTheFollowingTests) {
    // The line count is entered in the reopened mask; the next tests run over the new lines.
    const Tirvcm entered = tirvcm;
    tirvcm.LineCount = 0;
    host.answer = 1;
    host.correct = [&](Tirvcm& m) {
        m.LineCount = entered.LineCount;
        m.LineX[2][2] = 29;  // and a new fault in line 2
        host.correct = nullptr;
    };
    Contrl();
    EXPECT_EQ(host.shown, (std::vector<Shown>{{177, 178, -1}, {182, 183, 2}}));
}

TEST_F(WholeInputCheck, CorrectionsMadeByTheCheckItself) {
    // Equal neighbours move apart; a zero soil value 4 becomes 0.0001; grid corners completed.
    tirvcm.LineX[1][2] = 0;
    tirvcm.SoilValue[2][4] = 0;
    tirvcm.Switch[9] = 2;
    tirvcm.GridX[1] = 5;
    tirvcm.GridY[1] = 12;
    tirvcm.GridX[3] = 15;
    tirvcm.GridY[3] = 20;
    EXPECT_EQ(Findings(), std::vector<Shown>{});
    EXPECT_FLOAT_EQ(tirvcm.LineX[1][2], 0.001f);
    EXPECT_FLOAT_EQ(tirvcm.SoilValue[2][4], 0.0001f);
    EXPECT_EQ(tirvcm.GridX[2], 15);
    EXPECT_EQ(tirvcm.GridY[2], 12);
    EXPECT_EQ(tirvcm.GridX[4], 5);
    EXPECT_EQ(tirvcm.GridY[4], 20);
}

TEST_F(WholeInputCheck, LayerLineTouchingWithinAMillimetreIsAccepted) {
    tirvcm.LineY[1][3] = 5.0009f;  // 0.9 mm above the ground line at the right end
    EXPECT_EQ(Findings(), std::vector<Shown>{});
    tirvcm.LineY[1][3] = 5.002f;
    host = ScriptHost();
    EXPECT_EQ(Findings(), (std::vector<Shown>{{186, 188, 1}}));
}

TEST_F(WholeInputCheck, OrderAtTheStartOfTheGroundLine) {
    // Line 2 starts above line 1 and crosses it: reported at the first sample and at the start.
    tirvcm.LineY[2][1] = 7;
    const std::vector<Shown> found = Findings();
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found.front(), (Shown{186, 188, 2}));
    EXPECT_EQ(found.back(), (Shown{189, 190, 2}));
}

TEST_F(WholeInputCheck, SlipCircleTests) {
    tirvcm.Switch[9] = 1;
    tirvcm.CircleCount = 2;
    tirvcm.CircleX[1] = 15;
    tirvcm.CircleY[1] = 20;
    tirvcm.CircleKind[1] = 3;
    tirvcm.CirclePointX[1] = 25;
    tirvcm.CirclePointY[1] = 5.00005f;  // on the ground line within 0.0001
    tirvcm.CircleX[2] = 12;
    tirvcm.CircleY[2] = 18;
    tirvcm.CircleKind[2] = 1;
    tirvcm.CircleValue[2] = 6;  // one fifth of the width
    EXPECT_EQ(Findings(), std::vector<Shown>{});

    tirvcm.CirclePointY[1] = 6;  // above the ground line
    tirvcm.CircleValue[2] = 6.5f;
    tirvcm.CircleY[2] = 2;  // centre below the ground line
    host = ScriptHost();
    EXPECT_EQ(Findings(), (std::vector<Shown>{{265, 266, 2}, {271, 272, 2}, {273, 274, 1}}));
}

TEST_F(WholeInputCheck, TrafficLoadUsesTheSurfaceLoadTexts) {
    tirvcm.Switch[4] = 1;
    tirvcm.TrafficCount = 1;
    tirvcm.TrafficX[1][1] = 5;
    tirvcm.TrafficX[1][2] = 5;
    EXPECT_EQ(Findings(), (std::vector<Shown>{{233, 234, 1}}));
    EXPECT_EQ(host.masks, std::vector<CheckMask>{});  // skipped
}

TEST_F(WholeInputCheck, ListingFlagsMustHoldOneApplicableFlag) {
    tirvcm.Switch[1] = 2;
    for (int k = 1; k <= 20; ++k) tirvcm.ListFlag[k] = 2;
    tirvcm.ListFlag[2] = 1;  // water lines: not applicable without them
    host.answer = 1;
    EXPECT_EQ(Findings(), (std::vector<Shown>{{286, 287, -1}}));
    EXPECT_EQ(host.masks, std::vector<CheckMask>{CheckMask::ListingFlags});
    tirvcm.ListFlag[1] = 1;
    host = ScriptHost();
    EXPECT_EQ(Findings(), std::vector<Shown>{});
}

TEST_F(WholeInputCheck, UeberdLinesBelowTheRangeAreResetWithoutAnAnswer) {
    tirvcm.Switch[2] = 1;
    tirvcm.UeberdFrom = 1;
    tirvcm.UeberdTo = 1;
    tirvcm.UeberdValue = 2;
    tirvcm.UeberdLine[2] = 1;
    host.answer = 3;  // not evaluated
    EXPECT_EQ(Findings(), (std::vector<Shown>{{224, 226, 2}}));
    EXPECT_EQ(tirvcm.UeberdLine[2], 2);
    EXPECT_TRUE(host.masks.empty());
}

TEST_F(WholeInputCheck, CountsOutOfBoundsAreReportedWithoutOverrun) {
    tirvcm.LineCount = 25;
    tirvcm.SurfLoadCount = 40;
    const std::vector<Shown> found = Findings();
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front(), (Shown{177, 178, -1}));
    EXPECT_NE(std::find(found.begin(), found.end(), Shown{229, 230, -1}), found.end());
}

}  // namespace
