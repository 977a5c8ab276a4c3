// Tirini: the defaults of a new input, what it empties and what it leaves alone.
#include <gtest/gtest.h>

#include <cstring>

#include "small_slope.h"

namespace {

TEST(SlopeModel, TiriniEmptiesTheModelAndSetsItsDefaults) {
    FillSmallSlope();
    // These values are set on top of the fixture so that the checks after Tirini can tell a field
    // it leaves alone from one it resets.
    tirvcm.QuakeCoeff[1] = 0.1f;
    tirvcm.CalcSwitch = 1;
    tirvcm.UeberdLine[1] = 1;
    tirvcm.CircleCondValue = 2;
    tirvcm.CircleAuxValue = 3;
    SetText(tirvcm.Title[2], 80, "zweiter Titel");
    Tirini();
    const Tirvcm& m = tirvcm;

    for (int s = 1; s <= 10; ++s) EXPECT_EQ(m.Switch[s], 2) << s;
    EXPECT_EQ(m.CalcType, 1);
    EXPECT_EQ(m.ListingValue, 5);
    // Element 0 is a filler, since the model's arrays count from 1; flags 13, 16, 19 and 20 start
    // at 2, the others at 1.
    const int flags[21] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2};
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(m.ListFlag[f], flags[f]) << f;
    for (int i = 1; i <= kMaxLines; ++i)
        for (int v = 1; v <= 5; ++v) EXPECT_EQ(m.SoilValue[i][v], 0);
    EXPECT_EQ(m.LineCount, 0);
    EXPECT_EQ(m.PointCount[0], 0);
    // The coordinates are cleared too, not just the point counts.
    EXPECT_EQ(m.LineX[0][4], 0);
    EXPECT_EQ(m.WaterPointCount[1], 0);
    EXPECT_EQ(m.WaterZone[7], 0);
    EXPECT_EQ(m.SurfLoadCount, 0);
    EXPECT_EQ(m.SurfLoadV[1][1], 0);
    EXPECT_EQ(m.AnchorLength[1], 0);
    EXPECT_EQ(m.PassPointX, 0);
    EXPECT_EQ(m.StripWidth, 0);

    // Titles: 1 kept, 2 and 3 empty texts; names of the layer lines empty, line 0 still "GOK".
    EXPECT_EQ(std::string(m.Title[1], 17), "Boeschung am Damm");
    EXPECT_EQ(m.Title[2][0], '\0');
    // An empty text is a zero byte followed by blanks; the 'w' of "zweiter Titel" stood here
    // before the call.
    EXPECT_EQ(m.Title[2][1], ' ');
    EXPECT_EQ(m.Title[3][0], '\0');
    EXPECT_EQ(m.LineName[1][0], '\0');
    EXPECT_EQ(std::string(m.LineName[0], 3), "GOK");

    // Left for the masks' presets.
    EXPECT_EQ(m.QuakeCoeff[1], 0.1f);
    EXPECT_EQ(m.CalcSwitch, 1);
    EXPECT_EQ(m.UeberdLine[1], 1);
    EXPECT_EQ(m.CircleCondValue, 2);
    EXPECT_EQ(m.CircleAuxValue, 3);
}

TEST(SlopeModel, FirstTitleAfterProgramStartIsZeroBytes) {
    // Tirini keeps title 1, so the reset must come first or a text left in the global model by an
    // earlier test would survive.
    ResetTirvcm();
    Tirini();
    for (int k = 0; k < 80; ++k) EXPECT_EQ(tirvcm.Title[1][k], '\0');
}

}  // namespace
