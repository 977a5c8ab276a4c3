// rc-calc on keyed test data whose loads no reinforcement within the entries' maxima carries:
// the design is refused, with error 155 where a ratio above the maxima carries the loads and
// error 152 where none was found, and ARB8 keeps the section with its bars at their maxima.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rc/calc/tests/keyed_run.h"

namespace {

KeyedRun run;

// The error codes of the design of combination 9/u (check code 161), in their order.
std::vector<int> DesignErrors(int u) {
    std::vector<int> codes;
    int from = 0;
    for (;;) {
        const float* e = run.Find({0, 19, 0, 1, 0, -1, 161, u}, from, &from);
        if (e == nullptr) return codes;
        codes.push_back(static_cast<int>(e[0] + 0.5f));
    }
}

// The words of the design's error element of the code (code first), or nullptr.
const float* DesignError(int u, int code) {
    int from = 0;
    for (;;) {
        const float* e = run.Find({0, 19, 0, 1, 0, -1, 161, u}, from, &from);
        if (e == nullptr || static_cast<int>(e[0] + 0.5f) == code) return e;
    }
}

bool Refused(const std::vector<int>& errors) {
    return std::find(errors.begin(), errors.end(), 155) != errors.end() ||
           std::find(errors.begin(), errors.end(), 152) != errors.end();
}

// By hand, the most the two bars of 25 cm2 can give: in bending, even both bars yielding in
// tension (2 x 25e-4 x 420000 = 2100 kN) on a lever arm below the 0.45 m depth carry less than
// 945 kNm, where 1.75 x 1000 = 1750 kNm is asked; in centric compression the concrete and both
// bars carry 0.15 x 17500 / 2.1 + 50e-4 x 420000 / 2.1 = 2250 kN, where 6000 kN is asked.
TEST(RefusedDesign, NoStoredBarAreaAboveItsMaximum) {
    run.Calculate("calc2_refused_design.dat");
    struct Case {
        const char* name;
        int u;
    };
    for (const Case c : {Case{"bending", 1}, Case{"centric compression", 2}}) {
        const float* bars = run.Find({0, 0, 0, 1, 0, 26, 9, c.u});
        ASSERT_NE(bars, nullptr) << c.name;
        const std::vector<int> errors = DesignErrors(c.u);
        EXPECT_TRUE(Refused(errors)) << c.name;
        // Words 2 and 3: the bars of ranks 1 and 2, at most 25 cm2 each.
        for (int w = 1; w <= 2; ++w) {
            EXPECT_LE(bars[w], 0.0025f * 1.000001f) << c.name << " bar " << w;
            EXPECT_GE(bars[w], 0.0f) << c.name << " bar " << w;
        }
    }
}

// The 25/40 beam with two bars of at most 10 cm2 (16 cm above and below its centre; the maximum
// ratio 2 x 10 / 1000 = 2.0 %), by hand:
// - under My = 400 kNm no area reaches the load: at the maxima, the bottom bar at the limit
//   strain of 5 per mille and yielding (420 kN), the top bar and the parabola-rectangle
//   concrete (fcd 17.5 MN/m2) balance it at a top strain of -1.64 per mille; about the bottom
//   bar they give Mu = 136.2 kNm, Mu / 1.75 / 400 = 0.1945 of the load. The search had scaled
//   the top bar to about 6500 % there without reaching it: message 152 gives 2.0 % and 0.1945.
// - under N = -6000 kN the steel must carry 6000 - 17500 x 0.1 / 2.1 = 5166.7 kN at 420000 / 2.1
//   kN/m2: 0.025833 m2, 25.83 % of the section; message 155 gives 25.83 and 2.0 %. At the
//   maxima the section carries (17500 x 0.1 + 0.002 x 420000) / 2.1 = 1233.3 kN, 0.2056 of it.
// Either way the bars keep their maxima, and the design block holds the plane at the maxima.
TEST(RefusedDesign, RequiredRatioOnlyWhereOneCarriesTheLoads) {
    run.Calculate("calc2_refused_beam.dat");
    struct Case {
        const char* name;
        int u;
        int code;     // the refusal's message
        float first;  // its values
        float second;
        float capacity;  // ratio of the capacity at the maxima to the load
    };
    const Case cases[] = {{"bending", 1, 152, 2.0f, 0.1945f, 0.1945f},
                          {"centric compression", 2, 155, 25.833f, 2.0f, 0.2056f}};
    for (const Case& c : cases) {
        const std::vector<int> errors = DesignErrors(c.u);
        const int other = c.code == 152 ? 155 : 152;
        EXPECT_EQ(std::find(errors.begin(), errors.end(), other), errors.end()) << c.name;
        const float* refusal = DesignError(c.u, c.code);
        ASSERT_NE(refusal, nullptr) << c.name;
        EXPECT_NEAR(refusal[1], c.first, 0.01f * c.first) << c.name;
        EXPECT_NEAR(refusal[2], c.second, 0.01f * c.second) << c.name;
        // The capacity at the maxima: message 154 and the design block's ratio.
        const float* low = DesignError(c.u, 154);
        ASSERT_NE(low, nullptr) << c.name;
        EXPECT_NEAR(low[1], c.capacity, 0.01f * c.capacity) << c.name;
        const float* design = run.Find({0, 0, 0, 1, 0, 16, 9, c.u});
        ASSERT_NE(design, nullptr) << c.name;
        EXPECT_NEAR(design[1], c.capacity, 0.01f * c.capacity) << c.name;
        // No word of the block runs away: the compressed steel (word 20) within the two
        // maxima, every word finite and below the steel stress of 420000 kN/m2 in size.
        EXPECT_LE(design[19], 0.002f * 1.000001f) << c.name;
        for (int w = 0; w < 24; ++w) {
            EXPECT_TRUE(std::isfinite(design[w])) << c.name << " word " << w + 1;
            EXPECT_LE(std::fabs(design[w]), 420000.0f) << c.name << " word " << w + 1;
        }
        const float* bars = run.Find({0, 0, 0, 1, 0, 26, 9, c.u});
        ASSERT_NE(bars, nullptr) << c.name;
        EXPECT_FLOAT_EQ(bars[1], 0.001f) << c.name;
        EXPECT_FLOAT_EQ(bars[2], 0.001f) << c.name;
    }
}

}  // namespace
