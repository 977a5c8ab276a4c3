// The shear centre of a channel given as three plates: a web and two equal flanges on one side,
// whether the flanges run across the web's thickness or start at the web's face. By hand, with
// the flange width b measured from the web's centre line (0.1 m), flange thickness t = 0.01 m,
// the distance of the flanges h = 0.2 m and the web thickness s = 0.008 m, the shear centre lies
// e = 3 b^2 t / (6 b t + h s) = 0.0003 / 0.0076 = 0.039474 m behind the web's centre line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/thinwalled/thinwalled.h"

namespace {

std::vector<double> Plates(double flangeWidth, double flangeCentreY) {
    std::vector<double> d(3 * kElementDoubles, 0.0);
    auto plate = [&](int e, double y, double z, double angle, double b, double t) {
        double* el = d.data() + e * kElementDoubles;
        el[1] = y, el[2] = z, el[3] = angle, el[4] = b, el[5] = t;
    };
    plate(0, 0, 0, 90, 0.2, 0.008);  // the web, vertical, its centre line at y = 0
    plate(1, flangeCentreY, -0.1, 0, flangeWidth, 0.01);
    plate(2, flangeCentreY, 0.1, 0, flangeWidth, 0.01);
    return d;
}

TEST(ChannelOfPlates, ShearCentreBehindTheWeb) {
    const struct {
        const char* layout;
        double width, centre;
    } layouts[] = {
        {"flanges across the web's thickness", 0.104, 0.048},
        {"flanges from the web's face", 0.096, 0.052},
    };
    for (const auto& l : layouts) {
        std::vector<double> d = Plates(l.width, l.centre);
        SectionInput input;
        input.elementCount = 3;
        input.elementData = d.data();
        SectionResult r;
        VolmexaError error;
        ASSERT_EQ(Volmexa(input, r, error), 0) << l.layout;
        EXPECT_NEAR(SectionDouble(r, 16), -0.039474, 1e-5) << l.layout;  // shear centre y
        EXPECT_NEAR(SectionDouble(r, 24), 0.0, 1e-9) << l.layout;        // and z
        VolmexaAusFrei(r);
    }
}

}  // namespace
