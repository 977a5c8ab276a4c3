// The input masks run in the headless mask screen on the program's own text pool: the presets
// of a first visit, the limits and own tests with their messages, the ground-line adjustment of
// the surface-load mask, the masks skipped without their prerequisite, and the input menu's
// locks in a new input.
#include "slope/ui/tests/slope_mask_fixture.h"

#include <filesystem>

#include "lib/maskui/mskcom.h"
#include "slope/input/input_driver.h"
#include "slope/input/input_masks.h"
#include "slope/input/mask_cycle.h"
#include "slope/input/tests/small_slope.h"
#include "slope/input/tirvcm.h"
#include "slope/ui/dialog_engine.h"
#include "slope/ui/field_editor.h"

namespace {

class InputMasks : public SlopeMaskFixture {
protected:
    void SetUp() override {
        SlopeMaskFixture::SetUp();
        ResetDialogEngine();
        ResetFieldEditor();
        ResetTirvcm();
        const fs::path source = fs::path(KORVANE_SOURCE_DIR) / "data" / "slope";
        for (const char* name : {"tirv.sqn", "tirv.rnn"})
            fs::copy_file(source / name, work / "settings" / name,
                          fs::copy_options::overwrite_existing);
        OpenPool();
        // The screen and plot settings that the picture windows read (a 640 x 350 screen).
        std::ofstream(work / "settings" / "bconf", std::ios::binary)
            << "0 0\r\n0 349 639 0\r\n   0.729\r\n1 24 80 2 25 80\r\n";
        // The stroke font of the picture texts.
        for (const fs::path& folder : {work, work / "settings"})
            fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "fonts" / "ZGRA.DAT",
                          folder / "ZGRA.DAT", fs::copy_options::overwrite_existing);
        slope_input::InstallHosts();
        // A new input: every mask on its first visit, presets allowed.
        for (int k = 1; k <= kMaskFlags; ++k) MaskPending[k] = 1;
        txtbrk.presetlo = 0;
        txtbrk.presethi = 1;
        slope_input::GiveBackRows();
    }

    // The program's pool, opened as the program opens it.
    void OpenPool() {
        const std::string folder = (work / "settings").string() + "/";
        std::memset(allgpf.pathText[7], ' ', 80);
        std::memcpy(allgpf.pathText[7], folder.data(), folder.size());
        allgpf.pathLength[7] = static_cast<std::int16_t>(folder.size());
        std::memcpy(txtbrk.shortName, "tirv", 4);
        txtbrk.textLimit = 1400;
        txtbrk.cacheSize = 9800;
        Intxtn();
    }

    // The ground line (0,0) (20,0) (40,-10) (50,-10) and one layer line below it.
    static void Slope() {
        std::memcpy(tirvcm.LineName[0], "GOK", 4);
        SetLine(0, {{0, 0}, {20, 0}, {40, -10}, {50, -10}});
        SetLine(1, {{0, -20}, {50, -20}});
        tirvcm.LineCount = 1;
        SetText(tirvcm.LineName[1], 31, "FELS");
        for (int s = 1; s <= 10; ++s) tirvcm.Switch[s] = 2;
    }

    bool Shows(const std::string& screen, const std::string& text) {
        for (int r = 1; r <= 25; ++r)
            if (ScreenRow(screen, r).find(text) != std::string::npos) return true;
        return false;
    }
};

// Masks left with Esc on their first page: the presets of a first visit are in the model.
TEST_F(InputMasks, FirstVisitPresets) {
    Slope();
    int codes[4] = {};
    RunScript({"key Esc", "key Esc", "key Esc", "key Esc"}, [&] {
        codes[0] = Erdbeb();
        codes[1] = Berart();
        codes[2] = Tirv31(0);
        codes[3] = Kennwt();
    });
    for (int k = 0; k < 4; ++k) EXPECT_EQ(codes[k], 3) << k;
    const Tirvcm& m = tirvcm;
    EXPECT_FLOAT_EQ(m.QuakeCoeff[1], 0.1f);
    EXPECT_FLOAT_EQ(m.QuakeCoeff[2], 0.0f);
    EXPECT_EQ(m.CalcType, 1);
    EXPECT_FLOAT_EQ(m.StripWidth, 0.5f);
    EXPECT_EQ(m.CalcSwitch, 2);
    const int flags[21] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 2, 2};
    for (int f = 1; f <= 20; ++f) EXPECT_EQ(m.ListFlag[f], flags[f]) << f;
    EXPECT_EQ(m.ListingValue, 5);
    const float soil[6] = {0, 20, 10, 0, 30, 1};
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(m.SoilValue[1][k], soil[k]) << k;
    // Esc keeps the first-visit flags: the presets come again at the next visit.
    EXPECT_EQ(MaskPending[20], 1);
}

// The soil limits: 89.9 and 1.0 pass, 90 and 1.01 are too large, a negative value too small.
TEST_F(InputMasks, SoilLimitsAndTheirMessages) {
    struct Case {
        int column;  // 1 to 5
        const char* typed;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {4, "89.9", nullptr},
        {4, "90", "Der Wert ist zu groß."},
        {5, "1", nullptr},
        {5, "1.01", "Der Wert ist zu groß."},
        {2, "-0.01", "Der Wert ist zu klein."},
    };
    std::vector<std::string> script;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        for (int k = 1; k < cases[i].column; ++k) script.push_back("key Enter");
        script.insert(script.end(), {"type " + std::string(cases[i].typed), "key Enter",
                                     "screen after" + std::to_string(i), "key Esc"});
        // A refused value: the message box takes the first Esc.
        if (cases[i].message != nullptr) script.push_back("key Esc");
    }
    int codes[std::size(cases)] = {};
    RunScript(script, [&] {
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            Slope();
            MaskPending[4] = 1;
            codes[i] = Kennwt();
        }
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        const std::string after = "after" + std::to_string(i);
        EXPECT_EQ(codes[i], 3);
        if (c.message == nullptr)
            EXPECT_FALSE(Shows(after, "Der Wert ist zu"));
        else
            EXPECT_TRUE(Shows(after, c.message));
    }
}

// A stretch of surface load must end right of its start: refused three times with its
// message, the fourth time it passes.
TEST_F(InputMasks, SurfaceLoadEndLeftOfItsStartIsRefusedThreeTimes) {
    Slope();
    tirvcm.Switch[3] = 1;
    std::vector<std::string> script = {"type 10", "key Enter", "type 10", "key Enter",
                                       "screen first"};
    for (int k = 0; k < 3; ++k) script.insert(script.end(), {"key Space", "key Enter"});
    script.insert(script.end(), {"screen passed", "key Esc"});
    int code = -1;
    RunScript(script, [&] { code = Lasten(); });
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(Shows("first", "Das Ende der Last muß rechts"));
    EXPECT_FALSE(Shows("passed", "Das Ende der Last muß rechts"));
    EXPECT_FLOAT_EQ(tirvcm.SurfLoadX[1][1], 10.0f);
    EXPECT_FLOAT_EQ(tirvcm.SurfLoadX[1][2], 10.0f);
}

// Entering the surface-load mask moves a ground point with the x of the point before it 0.001
// to the right of that point (a vertical step becomes a steep segment, three points on one
// vertical stay in rising order); the traffic-load mask leaves them.
TEST_F(InputMasks, GroundPointsWithEqualXAreMovedApartBySurfaceLoadsOnly) {
    Slope();
    SetLine(0, {{0, 0}, {20, 0}, {20, -10}, {20, -12}, {50, -12}});
    RunScript({"key Esc", "key Esc"}, [&] {
        Verker();
        EXPECT_FLOAT_EQ(tirvcm.LineX[0][3], 20.0f);
        Lasten();
    });
    EXPECT_NEAR(tirvcm.LineX[0][3], 20.001f, 1e-5);
    EXPECT_NEAR(tirvcm.LineX[0][4], 20.002f, 1e-5);
    EXPECT_FLOAT_EQ(tirvcm.LineX[0][5], 50.0f);
}

// Without water lines the water layer-range mask is skipped and ends with 0 at once.
TEST_F(InputMasks, WaterLayerRangeWithoutWaterLinesIsSkipped) {
    Slope();
    tirvcm.Switch[1] = 2;
    tirvcm.Switch[2] = 7;
    int code = -1;
    RunScript({}, [&] { code = Ueberd(); });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(tirvcm.Switch[2], 2);  // a switch outside 1 .. 2 becomes 2
    EXPECT_EQ(txtbrk.presetlo, -1);
    EXPECT_EQ(txtbrk.presethi, 1);
}

// A new input opens with only the layer lines and the end selectable: a locked item typed in
// the menu is not taken (Enter leaves the number standing), the layer lines typed over it open;
// after them the soils are open.
TEST_F(InputMasks, NewInputOpensTheMasksInTheirOrder) {
    int code = -1;
    RunScript({"screen menu", "type 2", "key Enter", "screen still", "key Backspace", "type 1",
               "key Enter", "screen opened", "key Esc"},
              [&] { code = tirv1w(1); });
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(Shows("menu", "DIREKTANSPRUNG DER EINGABEZIELE"));
    EXPECT_TRUE(Shows("still", "DIREKTANSPRUNG DER EINGABEZIELE"));
    EXPECT_TRUE(Shows("opened", "LISTE DER SCHICHTGRENZEN"));
    EXPECT_EQ(msgwin.entryMarks[1], 0);
    EXPECT_EQ(msgwin.entryMarks[2], 0);
    for (int i = 3; i <= 12; ++i) EXPECT_EQ(msgwin.entryMarks[i], 1) << i;
}

// The line list's buttons: EINFG on line 2 makes a copy of line 1 the new line 2 (name,
// points and soil) and moves the former line 2 down.
TEST_F(InputMasks, LayerLineInsertedWithItsButtonCopiesTheLineAbove) {
    RunScript({"type A", "key Enter", "type B", "key Enter", "key Up", "click 23 27", "key Esc"},
              [&] {
                  std::memcpy(tirvcm.LineName[0], "GOK", 4);
                  Tirini();
                  SetLine(1, {{0, -5}, {50, -5}});
                  tirvcm.SoilValue[1][4] = 25;
                  Schich();
              });
    EXPECT_STREQ(tirvcm.LineName[1], "A");
    EXPECT_STREQ(tirvcm.LineName[2], "A");
    EXPECT_STREQ(tirvcm.LineName[3], "B");
    EXPECT_EQ(tirvcm.PointCount[2], 2);
    EXPECT_FLOAT_EQ(tirvcm.LineY[2][2], -5.0f);
    EXPECT_FLOAT_EQ(tirvcm.SoilValue[2][4], 25.0f);
}

// LOE on line 2 of three fixed lines takes it out: the lines below move up, the count falls.
TEST_F(InputMasks, LayerLineDeletedWithItsButton) {
    RunScript({"key Enter", "click 23 34", "key Esc"}, [&] {
        std::memcpy(tirvcm.LineName[0], "GOK", 4);
        Tirini();
        tirvcm.LineCount = 3;
        SetText(tirvcm.LineName[1], 31, "A");
        SetText(tirvcm.LineName[2], 31, "B");
        SetText(tirvcm.LineName[3], 31, "C");
        MaskPending[2] = 0;
        Schich();
    });
    EXPECT_EQ(tirvcm.LineCount, 2);
    EXPECT_STREQ(tirvcm.LineName[1], "A");
    EXPECT_STREQ(tirvcm.LineName[2], "C");
}

// Water lines switched on with their hotkey (Alt+J): on a first visit the points typed for
// water line 1 are carried into water line 2; leaving water line 2 unchanged marks the two lines
// as one (WaterZone 7 = 1, no separating line) and switches the second zone's fields off.
TEST_F(InputMasks, SecondWaterLineFollowsTheFirstOnAFreshInput) {
    Slope();
    RunScript({"key Alt+j", "type 0", "key Enter", "type 5", "key Enter", "type 50", "key Enter",
               "type 0", "key Enter", "key PgDn", "key Enter", "key PgDn", "key Enter",
               "screen zones", "key Esc"},
              [&] { Energi(); });
    const Tirvcm& m = tirvcm;
    EXPECT_EQ(m.Switch[1], 1);
    ASSERT_EQ(m.WaterPointCount[1], 2);
    ASSERT_EQ(m.WaterPointCount[2], 2);
    const float x[3] = {0, 0, 50}, y[3] = {0, 5, 0};
    for (int j = 1; j <= 2; ++j) {
        EXPECT_FLOAT_EQ(m.WaterX[2][j], x[j]) << j;
        EXPECT_FLOAT_EQ(m.WaterY[2][j], y[j]) << j;
    }
    EXPECT_EQ(m.WaterZone[7], 1);
    EXPECT_EQ(m.WaterZone[4], 2);
    EXPECT_TRUE(Shows("zones", "WASSERZONEN"));
}

// "beenden" in the line field of the point page ends the layer-line mask at once, on line 0,
// without running the pages of the lines below (whose end the mask would otherwise check).
TEST_F(InputMasks, BeendenInTheLineFieldEndsTheLayerLineMask) {
    Slope();
    SetLine(1, {{0, -20}, {30, -20}});  // ends short of the ground line's last x
    MaskPending[2] = MaskPending[3] = 0;
    int code = -1;
    RunScript({"key PgDn", "key Enter", "screen points", "type 3", "key Enter", "screen after",
               "key Esc"},
              [&] { code = Schich(); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(Shows("points", "beenden"));
    EXPECT_FALSE(Shows("after", "x-Koordinate der GOK enden"));
    EXPECT_EQ(tirvcm.LineCount, 1);
}

// Slip circles through a pass-through point (method 3; its first visit presets the point as
// wanted): a point on the ground line passes, a point above it is refused with text 145; an x
// typed on a point of the ground line is stored 0.001 to the right of it; Esc on the refused
// field leaves at once, the refused y not taken (the model keeps the preset 0).
TEST_F(InputMasks, PassThroughPointOnTheGroundPassesAboveItIsRefused) {
    Slope();
    float stored[2][2] = {};
    RunScript({"type 3", "key Enter", "key Enter", "type 10", "key Enter", "type 0", "key Enter",
               "screen on", "key Esc", "type 3", "key Enter", "key Enter", "type 20", "key Enter",
               "type 5", "key Enter", "screen above", "key Esc", "key Esc"},
              [&] {
                  for (int k = 0; k < 2; ++k) {
                      for (int f = 21; f <= 24; ++f) MaskPending[f] = 1;
                      Kreise();
                      stored[k][0] = tirvcm.PassPointX;
                      stored[k][1] = tirvcm.PassPointY;
                  }
              });
    EXPECT_EQ(tirvcm.Switch[9], 3);
    EXPECT_EQ(tirvcm.Switch[10], 1);
    EXPECT_FALSE(Shows("on", "Der Zwangspunkt muß"));
    EXPECT_TRUE(Shows("above", "Der Zwangspunkt muß auf oder unter der GOK liegen."));
    EXPECT_FLOAT_EQ(stored[0][0], 10.0f);
    EXPECT_FLOAT_EQ(stored[0][1], 0.0f);
    EXPECT_NEAR(stored[1][0], 20.001f, 1e-5);
    EXPECT_FLOAT_EQ(stored[1][1], 0.0f);
}

}  // namespace

namespace {

// The soil of two layers on a first visit: the values of layer 1 are carried into layer 2 while
// layer 2 holds nothing typed, never over a value typed there: 21 typed for layer 1 goes into
// layer 2, 18 typed for layer 2 stays when the cursor goes back up (Up) and 22 is typed for
// layer 1.
TEST_F(InputMasks, SoilCarriedIntoTheNextLayerOnlyUntilItIsTyped) {
    Slope();
    SetLine(2, {{0, -30}, {50, -30}});
    tirvcm.LineCount = 2;
    SetText(tirvcm.LineName[2], 31, "TON");
    int code = -1;
    RunScript({"type 21", "key Enter", "key Enter", "key Enter", "key Enter", "key Enter",
               "screen carried", "type 18", "key Enter", "key Up", "key Up", "key Up", "key Up",
               "key Up", "key Up", "type 22", "key Enter", "screen typed", "key Esc"},
              [&] { code = Kennwt(); });
    EXPECT_EQ(code, 3);
    const float layer1[6] = {0, 22, 10, 0, 30, 1}, layer2[6] = {0, 18, 10, 0, 30, 1};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FLOAT_EQ(tirvcm.SoilValue[1][k], layer1[k]) << k;
        EXPECT_FLOAT_EQ(tirvcm.SoilValue[2][k], layer2[k]) << k;
    }
    EXPECT_NE(ScreenRow("carried", 19).find("21.00"), std::string::npos) << ScreenRow("carried", 19);
    EXPECT_NE(ScreenRow("typed", 19).find("18.00"), std::string::npos) << ScreenRow("typed", 19);
}

}  // namespace
