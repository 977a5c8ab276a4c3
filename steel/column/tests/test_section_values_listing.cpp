// The section values of the result listing: each value beside its label with its unit, in the
// fixed format of the unit while it lies between a ten-thousandth and ten times the unit factor,
// in the exponent format above and below, and 0 for the rounding noise of the summation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steel/column/section_values_listing.h"
#include "steel/column/tests/result_listing_fixture.h"
#include "steel/section/quer_vmx.h"

namespace {

class SectionValuesListing : public ResultListingFixture {
protected:
    void SetUp() override {
        ResultListingFixture::SetUp();
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/masks/volmxaus.msk",
                      work / "volmxaus.msk", fs::copy_options::overwrite_existing);
        quer_vmx.unitOffset = 2;  // centimetres
        quer_vmx.unitFactor = 100;
    }
    void TearDown() override {
        quer_vmx.unitOffset = 1;
        quer_vmx.unitFactor = 1000;
        ResultListingFixture::TearDown();
    }
};

// A section part whose values (in m) are all distinct: each lists beside its own label. In
// centimetres (e = 100) the fixed format F10.2 holds values from 0.01 to 1000; Iy = 7823.19 cm4,
// Iw = 75459.40 cm6, I1 and W1 above 1000 and zM = 0.008 cm below 0.01 take the exponent format
// E10.3; Iyz = 1e-14 m4, far below a millionth of the section's size to the fourth power (the
// summation's noise), prints as 0.
TEST_F(SectionValuesListing, EachValueBesideItsLabelInTheFormatOfItsSize) {
    RARRAY.assign(400, 0);
    const int32_t s = 300;
    SetWord(15, 4 * s);
    const struct {
        int word;
        float metres;
    } values[] = {
        {2, 0.1f},         {3, 0.0123f},       {4, -0.0456f},    {5, -0.0603f},    {6, 0.00008f},
        {11, 56.62e-4f},   {12, 27.15e-4f},    {13, 29.47e-4f},  {15, 27.16e-4f},  {16, 29.48e-4f},
        {17, 7823.19e-8f}, {18, 537.65e-8f},   {19, 1e-14f},     {20, 7824.5e-8f}, {21, 536.3e-8f},
        {22, 30.22e-8f},   {23, 75459.4e-12f}, {24, 0.1176f},    {25, 0.0308f},    {26, 0.1177f},
        {27, 0.0309f},     {28, 0.1215f},      {29, 0.1357f},    {30, 521.55e-6f}, {31, 75.58e-6f},
        {32, 1234.5e-6f},  {33, 75.61e-6f},    {34, 300e-6f},    {35, 313.41e-6f}, {36, 60e-6f},
        {37, 76.72e-6f},   {38, 300e-6f},      {39, 313.35e-6f}, {40, 60e-6f},     {41, 76.71e-6f},
    };
    for (const auto& v : values) SetReal(s + v.word, v.metres);
    Qswa_vmx(1, 0);
    const std::vector<std::string> expected = {
        "QUERSCHNITTSWERTE (Schwerachsen y, z)",
        "    A =      56.62 cm2  Avy =      27.15 cm2  Avz =      29.47 cm2",
        "                         ys =       1.23 cm    zs =      -4.56 cm",
        "  Iyz =       0.00 cm4   Iy =  0.782E+04 cm4   Iz =     537.65 cm4",
        "   ip =      12.15 cm    iy =      11.76 cm    iz =       3.08 cm",
        "   IT =      30.22 cm4   Iw =  0.755E+05 cm6   iM =      13.57 cm",
        "                         yM =      -6.03 cm    zM =  0.800E-02 cm",
        "                         Wy =     521.55 cm3   Wz =      75.58 cm3",
        "                       Wpl,y=     613.35 cm3 Wpl,z=     136.71 cm3",
        "QUERSCHNITTSWERTE (Hauptachsen 1, 2)",
        " alfa =       5.73 Gr   Av1 =      27.16 cm2  Av2 =      29.48 cm2",
        "                         I1 =  0.782E+04 cm4   I2 =     536.30 cm4",
        "                         i1 =      11.77 cm    i2 =       3.09 cm",
        "                         W1 =  0.123E+04 cm3   W2 =      75.61 cm3",
        "                       Wpl,1=     613.41 cm3 Wpl,2=     136.72 cm3",
    };
    EXPECT_EQ(TextLines(), expected);
}

}  // namespace
