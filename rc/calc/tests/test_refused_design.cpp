// rc-calc on keyed test data whose loads no reinforcement within the entries' maxima carries:
// the design is refused (error 155) and ARB8 keeps no bar area above its bar's maximum.
#include <gtest/gtest.h>

#include <algorithm>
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
        EXPECT_NE(std::find(errors.begin(), errors.end(), 155), errors.end()) << c.name;
        // Words 2 and 3: the bars of ranks 1 and 2, at most 25 cm2 each.
        for (int w = 1; w <= 2; ++w) {
            EXPECT_LE(bars[w], 0.0025f * 1.000001f) << c.name << " bar " << w;
            EXPECT_GE(bars[w], 0.0f) << c.name << " bar " << w;
        }
    }
}

}  // namespace
