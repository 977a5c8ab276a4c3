// The section values of rolled channels against the profile tables: the UPE 200 with parallel
// flanges and root fillets, and the U 200 with flanges sloped 8 % (thickness t measured at half
// the flange width), root and toe fillets. The values of three plain rectangles lie 1 to 3 %
// below the tables, more than the tolerance here.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/thinwalled/thinwalled.h"

namespace {

// The section values of one rolled profile of the shape code, its profile values k = 13 .. 20
// in metres (the slope in percent), its reference point at the lower left corner.
SectionResult RolledProfile(int shape, const std::vector<std::pair<int, double>>& values) {
    std::vector<double> el(kElementDoubles, 0.0);
    el[0] = shape;
    for (const auto& [k, v] : values) el[kElementValue0 + k] = v;
    SectionInput input;
    input.elementCount = 1;
    input.elementData = el.data();
    SectionResult r;
    VolmexaError error;
    EXPECT_EQ(Volmexa(input, r, error), 0) << error.code;
    return r;
}

struct Channel {
    const char* name;
    double h, b, s, t, r1, r2, b1, slope;  // mm; b1 from the tip; slope in percent
    double a, iy, iz, wply;                // table: cm2, cm4, cm4, cm3
};

TEST(RolledChannel, SectionValuesAsTheProfileTable) {
    const Channel channels[] = {
        {"UPE 200", 200, 80, 6, 11, 13, 0, 0, 0, 29.0, 1910, 187, 220},
        {"U 200", 200, 75, 8.5, 11.5, 11.5, 6, 37.5, 8, 32.2, 1910, 148, 228},
    };
    for (const auto& c : channels) {
        SCOPED_TRACE(c.name);
        SectionResult r = RolledProfile(2, {{13, c.b / 1000},
                                            {14, c.h / 1000},
                                            {15, c.s / 1000},
                                            {16, c.t / 1000},
                                            {17, c.r1 / 1000},
                                            {18, c.r2 / 1000},
                                            {19, c.b1 / 1000},
                                            {20, c.slope}});
        EXPECT_NEAR(SectionDouble(r, 80) / (c.a * 1e-4), 1, 0.005) << "A";
        EXPECT_NEAR(SectionDouble(r, 128) / (c.iy * 1e-8), 1, 0.005) << "Iy";
        EXPECT_NEAR(SectionDouble(r, 136) / (c.iz * 1e-8), 1, 0.005) << "Iz";
        const double wpl = SectionDouble(r, 368) + SectionDouble(r, 376);
        EXPECT_NEAR(wpl / (c.wply * 1e-6), 1, 0.005) << "Wpl,y";
        // The shear area along the flanges is that of the two flanges over their free width
        // with their mean thickness, by hand 2 (b - s) (t + slope ((b - s) / 2 - b1)); the
        // web's, (h - 2 t) s, lies below the shear area along the web.
        const double tm = c.t + c.slope / 100 * ((c.b - c.s) / 2 - c.b1);
        EXPECT_NEAR(SectionDouble(r, 88) / (2 * (c.b - c.s) * tm * 1e-6), 1, 1e-3) << "Avy";
        EXPECT_GE(SectionDouble(r, 96), (c.h - 2 * c.t) * c.s * 1e-6) << "Avz";
        EXPECT_LT(SectionDouble(r, 96), c.h * c.s * 1e-6 * 1.2) << "Avz";
        VolmexaAusFrei(r);
    }
}

// A rolled equal angle L 100 x 10 (root radius 12, toe radius 6) against the profile table:
// A = 19.2 cm2, I about an axis parallel to a leg 177 cm4, the centroid e = 2.82 cm from the
// back of each leg; its shear centre where the legs' centre lines meet, 5 mm inside both backs.
TEST(RolledAngle, SectionValuesAsTheProfileTable) {
    // Reference point at the corner of the backs (the lower left).
    SectionResult r =
        RolledProfile(3, {{13, 0.1}, {14, 0.1}, {15, 0.01}, {16, 0.01}, {17, 0.012}, {18, 0.006}});
    EXPECT_NEAR(SectionDouble(r, 80) / 19.2e-4, 1, 0.005) << "A";
    EXPECT_NEAR(SectionDouble(r, 128) / 177e-8, 1, 0.005) << "Iy";
    EXPECT_NEAR(SectionDouble(r, 136) / 177e-8, 1, 0.005) << "Iz";
    // Centroid and shear centre in the input system: y to the right of the back of the
    // vertical leg, z downward from the reference point at the lower backs' corner.
    EXPECT_NEAR(SectionDouble(r, 48), 0.0282, 0.0002) << "centroid y";
    EXPECT_NEAR(SectionDouble(r, 56), -0.0282, 0.0002) << "centroid z";
    EXPECT_NEAR(SectionDouble(r, 16), 0.005, 1e-9) << "shear centre y";
    EXPECT_NEAR(SectionDouble(r, 24), -0.005, 1e-9) << "shear centre z";
    VolmexaAusFrei(r);
}

}  // namespace
