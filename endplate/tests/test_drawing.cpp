// The drawing of the joint on the headless screen: the fit of the joint into the screen,
// the plate and its holes, the welded splice without plate, and the number texts of the
// dimensions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "endplate/joint_drawing.h"
#include "endplate/model.h"
#include "platform/window/program_window.h"
#include "test_files.h"

namespace {

using namespace endplate;
using endplate_test::TempFolder;
using endplate_test::WriteBytes;

class Drawing : public testing::Test {
protected:
    void SetUp() override {
        setenv("KORVANE_FRONTEND", "headless", 1);
        WriteBytes(dir / "script.txt", "key Enter\n");
        setenv("KORVANE_SCRIPT", (dir / "script.txt").c_str(), 1);
        uvarsp = UVarSP{};
        ugrafic = UGrafic{};
    }
    void TearDown() override { unsetenv("KORVANE_SCRIPT"); }

    // An HEA 200 on an extended end plate 200 x 400 with bolts M20, two a row.
    void Hea200() {
        UVarSP& m = uvarsp;
        m.Platte_Naht = Platte;
        m.Pr = TProfil{};
        m.Pr.Name = "HEA 200";
        m.Pr.h = 190, m.Pr.b1 = m.Pr.b2 = 200, m.Pr.s = 6.5, m.Pr.t1 = m.Pr.t2 = 10, m.Pr.r = 18;
        m.LB.bp = 200, m.LB.hp = 400, m.LB.u = 90;
        m.LB.e1 = 30, m.LB.e2 = 60, m.LB.e3 = 150, m.LB.e4 = 60;
        m.LB.a1 = 40, m.LB.a2 = 45, m.LB.a3 = 45, m.LB.w1 = 100, m.LB.w3 = 50;
        m.Schr_art = 3, m.dl = 22, m.dp = 20, m.as = 4, m.af1 = m.af2 = 6;
    }

    static int Pixel(int x, int y) {
        return korvane::window::programWindow().surface().getPixel(x, y);
    }
    static int Count(int colour) {
        int n = 0;
        for (auto p : korvane::window::programWindow().surface().pixels()) n += p == colour;
        return n;
    }
    TempFolder dir;
};

TEST_F(Drawing, FitOfAnEndPlateOnTheVgaScreen) {
    Hea200();
    ASSERT_EQ(Zeichnen(Screen), 0);
    EXPECT_NEAR(ugrafic.GraphScale, 0.7983, 0.0001);
    EXPECT_EQ(ugrafic.GraphOffsetX, 266);
    EXPECT_EQ(ugrafic.GraphOffsetY, 119);
    EXPECT_EQ(korvane::window::programWindow().surface().width(), 640);
    EXPECT_EQ(korvane::window::programWindow().surface().height(), 480);
    // The plate's top edge in white from its left to its right corner.
    EXPECT_EQ(Pixel(xRToP(-100), 119), 15);
    EXPECT_EQ(Pixel(xRToP(0), 119), 15);
    EXPECT_EQ(Pixel(xRToP(99), yRToP(400)), 15);
    // Red dimension lines and light grey texts are there too.
    EXPECT_GT(Count(4), 100);
    EXPECT_GT(Count(7), 50);
}

TEST_F(Drawing, WeldedSpliceDrawsNoPlate) {
    Hea200();
    uvarsp.Platte_Naht = Naht;
    uvarsp.LB.bp = 300;  // a plate wider than the section would show left of its flange
    ASSERT_EQ(Zeichnen(Screen), 0);
    // The section alone is fitted: its height fills two thirds of the screen height.
    EXPECT_NEAR(ugrafic.GraphScale, (2.0 * 479 / 3) / 190, 1e-9);
    // The section's top flange starts at the origin; no plate edge is drawn beside it.
    EXPECT_EQ(Pixel(ugrafic.GraphOffsetX, ugrafic.GraphOffsetY), 15);
    for (int y = yRToP(20); y < yRToP(170); ++y) EXPECT_NE(Pixel(xRToP(-150), y), 15) << y;
}

TEST_F(Drawing, NothingToFit) { EXPECT_EQ(Zeichnen(Screen), 2); }

TEST_F(Drawing, NumberTexts) {
    const struct {
        double v;
        int w, d;
        const char* text;
    } cases[] = {{82.50, 2, 1, "82.5"}, {80.0, 2, 1, "80"}, {20, 2, 0, "20"},      {5, 4, 1, " 5"},
                 {400, 1, 1, "400"},    {0.0, 1, 1, "0"},   {12.25, 1, 2, "12.25"}};
    for (const auto& c : cases) EXPECT_EQ(RealToStr(c.v, c.w, c.d), c.text) << c.v;
}

}  // namespace
