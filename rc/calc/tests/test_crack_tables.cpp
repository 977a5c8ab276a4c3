// Limit bar diameter and largest bar spacing from the DIN and Eurocode tables.
#include <gtest/gtest.h>

#include "rc/calc/crack_tables.h"

namespace {

// Table-driven checks of two lookups that turn a value s into a diameter dsg and a spacing rsg.
// The first lookup also takes a column, the second a strain eps1. Past the end of a table the
// expected result is 0, and the spacing ends at a smaller s than the diameter: in DIN column 1, s
// = 375000 still gives 13 but no spacing.
struct DinCase {
    float s;
    int column;
    float dsg, rsg;
};

TEST(CrackTables, DinInterpolatesInTheColumnOfTheConcrete) {
    const DinCase cases[] = {
        {180000.0f, 1, 36.0f, 25.0f}, {180000.0f, 2, 24.0f, 22.5f}, {375000.0f, 1, 13.0f, 0.0f},
        {375000.0f, 2, 6.5f, 0.0f},   {400001.0f, 1, 0.0f, 0.0f},   {100.0f, 2, 28.0f, 25.0f},
        {350000.0f, 1, 16.0f, 15.0f},
    };
    for (const DinCase& c : cases) {
        // No row expects -1, so an output the lookup leaves unwritten fails the comparison.
        float dsg = -1, rsg = -1;
        Rsbipd(c.s, dsg, rsg, c.column);
        EXPECT_FLOAT_EQ(dsg, c.dsg) << c.s << " column " << c.column;
        EXPECT_FLOAT_EQ(rsg, c.rsg) << c.s << " column " << c.column;
    }
}

struct EcCase {
    float s, eps1;
    float dsg, rsg;
};

TEST(CrackTables, EurocodeTakesBendingOrTensionSpacing) {
    // eps1 affects the spacing only: at s = 300000, -1 gives 12.5 and 0.5 gives 0, while dsg stays
    // 14.
    const EcCase cases[] = {
        {300000.0f, -1.0f, 14.0f, 12.5f}, {300000.0f, 0.5f, 14.0f, 0.0f},
        {340000.0f, -1.0f, 11.0f, 7.5f},  {260000.0f, 0.0f, 18.0f, 10.0f},
        {450000.0f, -1.0f, 6.0f, 0.0f},   {460000.0f, -1.0f, 0.0f, 0.0f},
        {370000.0f, -1.0f, 9.5f, 0.0f},
    };
    for (const EcCase& c : cases) {
        float dsg = -1, rsg = -1;
        Rsbipo(c.s, c.eps1, dsg, rsg);
        EXPECT_FLOAT_EQ(dsg, c.dsg) << c.s;
        EXPECT_FLOAT_EQ(rsg, c.rsg) << c.s << " eps1 " << c.eps1;
    }
}

}  // namespace
