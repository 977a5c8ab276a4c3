// Section values of two plate sections against hand calculations of their rectangles: an
// unequal angle 100 x 50 x 10 and a channel 200 x 75 (web 8.5, flanges 11.5), both without
// fillets. Expected values: A = sum b t, centroid by first moments, I by the parallel-axis
// rule, principal moments from I1,2 = (Iy + Iz)/2 +- sqrt(((Iy - Iz)/2)^2 + Iyz^2), the open
// section's torsion constant sum b t^3 / 3, the channel's shear centre e = 3 b^2 tf / (6 b tf
// + h tw) behind the web and its warping constant tf b^3 h^2 / 12 (3 b tf + 2 h tw) / (6 b tf
// + h tw) (b from the web's centre line, h between the flanges' centre lines), and the first
// moments of the two halves cut by the equal-area axes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/thinwalled/thinwalled.h"

namespace {

// One plate: centre (y, z), angle (degrees; 0 runs along y, 90 along z), width, thickness.
struct PlateIn {
    double y, z, angle, b, t;
};

class Section {
public:
    explicit Section(const std::vector<PlateIn>& plates) : data_(plates.size() * kElementDoubles) {
        for (std::size_t i = 0; i < plates.size(); ++i) {
            double* el = &data_[i * kElementDoubles];
            el[1] = plates[i].y;
            el[2] = plates[i].z;
            el[3] = plates[i].angle;
            el[4] = plates[i].b;
            el[5] = plates[i].t;
        }
        input_.elementCount = static_cast<std::int32_t>(plates.size());
        input_.elementData = data_.data();
    }
    int Compute(SectionResult& result, VolmexaError& error) const {
        return Volmexa(input_, result, error);
    }

private:
    std::vector<double> data_;
    SectionInput input_;
};

// Byte offsets of the values checked.
enum Offset : int {
    kYc = 48,
    kZc = 56,
    kTheta = 64,
    kA = 80,
    kAvy = 88,
    kAvz = 96,
    kIy = 128,
    kIz = 136,
    kIyz = 144,
    kI1 = 152,
    kI2 = 160,
    kIT = 168,
    kIw = 176,
    kWy = 304,
    kWz = 312,
    kS1y = 336,
    kS2y = 344,
    kS1z = 352,
    kS2z = 360,
    kYsc = 16,
    kZsc = 24,
    kYm = 32,
    kZm = 40
};

struct Expected {
    const char* name;
    int offset;
    double value;
};

void ExpectValues(const SectionResult& r, const std::vector<Expected>& values) {
    for (const Expected& e : values) {
        const double tolerance = 1e-9 * std::max(1.0, std::fabs(e.value));
        EXPECT_NEAR(SectionDouble(r, e.offset), e.value, tolerance) << e.name;
    }
}

// Legs 100 x 10 (y 0..10, z 0..100) and 40 x 10 (y 10..50, z 90..100).
const std::vector<PlateIn> kAngle = {{5, 50, 90, 100, 10}, {30, 95, 0, 40, 10}};

TEST(ThinWalledSection, UnequalAngleOfTwoPlates) {
    Section section(kAngle);
    SectionResult r;
    VolmexaError error;
    ASSERT_EQ(section.Compute(r, error), 0);
    ExpectValues(r, {
                        {"A", kA, 1400},
                        {"yc", kYc, 17000.0 / 1400},  // (1000 x 5 + 400 x 30) / 1400
                        {"zc", kZc, 88000.0 / 1400},  // (1000 x 50 + 400 x 95) / 1400
                        {"Iy", kIy, 1415238.0952380951},
                        {"Iz", kIz, 240238.09523809527},
                        {"Iyz", kIyz, 321428.5714285714},
                        {"I1", kI1, 1497419.0465355113},
                        {"I2", kI2, 158057.14394067903},
                        {"theta", kTheta, -0.25031179420239985},
                        {"IT", kIT, 140000.0 / 3},
                        {"Wy", kWy, 1415238.0952380951 / (88000.0 / 1400)},
                        {"Wz", kWz, 240238.09523809527 / (50 - 17000.0 / 1400)},
                        // Equal-area axis z = 70: 10 x 70 x 35 below; 10 x 30 x 15 + 400 x 25.
                        {"S1y", kS1y, 24500},
                        {"S2y", kS2y, 14500},
                        // Equal-area axis y = 7: 100 x 7 x 3.5; 300 x 1.5 + 400 x 23.
                        {"S1z", kS1z, 2450},
                        {"S2z", kS2z, 9650},
                        // The shear centre where the legs' centre lines meet: y = 5, z = 95,
                        // from the centroid yM = 5 - 12.143, zM = 95 - 62.857.
                        {"ysc", kYsc, 5},
                        {"zsc", kZsc, 95},
                        {"yM", kYm, 5 - 17000.0 / 1400},
                        {"zM", kZm, 95 - 88000.0 / 1400},
                    });
    VolmexaAusFrei(r);
}

TEST(ThinWalledSection, ChannelOfThreePlates) {
    const double h = 200, b = 75, tw = 8.5, tf = 11.5;
    const double yf = b / 2 - tw / 2, zf = (h - tf) / 2;
    Section section({{0, 0, 90, h - 2 * tf, tw}, {yf, -zf, 0, b, tf}, {yf, zf, 0, b, tf}});
    SectionResult r;
    VolmexaError error;
    ASSERT_EQ(section.Compute(r, error), 0);
    EXPECT_EQ(SectionKind(r), 22);  // a channel of plates
    ExpectValues(r, {
                        {"A", kA, 3229.5},
                        {"yc", kYc, 17.760102183000466},
                        {"zc", kZc, 0},
                        {"Iy", kIy, 19270167.125},
                        {"Iz", kIz, 1706094.5454162795},
                        {"Iyz", kIyz, 0},
                        {"theta", kTheta, 0},
                        {"I1", kI1, 19270167.125},
                        {"IT", kIT, 112277.125},
                        {"Wy", kWy, 19270167.125 / 100},
                        // Shear areas: the flanges for Vy, the web for Vz.
                        {"Avy", kAvy, 2 * 75 * 11.5},
                        {"Avz", kAvz, 177 * 8.5},
                        // Shear centre 26.63 behind the web, on the axis of symmetry.
                        {"ysc", kYsc, -26.63354507248612},
                        {"zsc", kZsc, 0},
                        {"Iw", kIw, 10499495348.619225},
                        // Halves of the axis of symmetry: flange 862.5 x 94.25 + web 88.5 x 8.5
                        // x 44.25 each.
                        {"S1y", kS1y, 114577.6875},
                        {"S2y", kS2y, 114577.6875},
                        // The equal-area axis parallel to the web lies in the web, y = 3.82375.
                        {"S1z", kS1z, 6518.543906250001},
                        {"S2z", kS2z, 51525.99328125},
                    });
    VolmexaAusFrei(r);
}

TEST(ThinWalledSection, ElementsThatCannotFormASection) {
    struct Case {
        const char* name;
        std::vector<PlateIn> plates;
        std::int32_t code, subcode;
    } cases[] = {
        {"no element", {}, 1, 0},
        {"second plate without width", {{0, 0, 0, 100, 10}, {0, 20, 0, 0, 10}}, 2, 2},
        {"plate without thickness", {{0, 0, 0, 100, -1}}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Section section(c.plates);
        SectionResult r;
        VolmexaError error;
        EXPECT_NE(section.Compute(r, error), 0);
        EXPECT_EQ(error.module, kVolmexaModule);
        EXPECT_EQ(error.stage, 2);
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.subcode, c.subcode);
    }
}

// The section block as the column kernel's input text carries it, after two data lines of the
// kernel and between comment lines, read and computed: the same values as given directly.
TEST(ThinWalledSection, BlockReadFromTheInputText) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("thinwalled_block_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "kernel data\n1 2 3\n4\n"
                        << "2 5 15\n* first leg\n0 5 50 90\n100 10 0\n"
                        << "   0 30 95 0\n40 10 0\n.5 after the block\n";
    SectionInput input;
    VolmexaError error;
    int lines = 2;
    ASSERT_EQ(VolmexaEin(file.string(), input, error, 0, lines), 0);
    EXPECT_EQ(lines, 7);
    ASSERT_EQ(input.elementCount, 2);
    SectionResult read, given;
    ASSERT_EQ(Volmexa(input, read, error), 0);
    Section direct(kAngle);
    ASSERT_EQ(direct.Compute(given, error), 0);
    for (int offset : {kA, kYc, kZc, kIy, kIz, kIyz, kIT, kS1y, kS2z})
        EXPECT_EQ(SectionDouble(read, offset), SectionDouble(given, offset)) << offset;
    VolmexaEinFrei(input);
    VolmexaAusFrei(read);
    VolmexaAusFrei(given);

    // A block that ends before its second element.
    std::ofstream(file) << "2 5 15\n0 5 50 90\n100 10 0\n0 30 95 0\n";
    lines = 0;
    EXPECT_NE(VolmexaEin(file.string(), input, error, 0, lines), 0);
    EXPECT_EQ(error.stage, 1);
    EXPECT_EQ(error.code, 2);
    std::filesystem::remove(file);
}

}  // namespace
