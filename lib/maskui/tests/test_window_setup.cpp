// Window set-up: the screen class fitted to the display, the window made at its size, menu
// enabling, the screen font and the whole-window image slots.
#include "lib/project/tests/start_fixture.h"

#include "lib/maskui/window_setup.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"
#include "runtime/profile.h"

namespace {

namespace kw = korvane::window;

// Checks the window set-up through what it leaves behind: the settings in korvane.ini, the lines
// of bconf, windowModule and the program window. Each test writes its settings first, because
// AdaptScreenClass and iniqwwin read them when called. The display height comes from a replaceable
// provider, so no real display is needed. The program window is shared by the tests and reset in
// SetUp; a test that changes program arguments or flags puts them back itself.
class WindowSetup : public StartFixture {
protected:
    std::string bconfBefore;

    void SetUp() override {
        StartFixture::SetUp();
        kw::programWindow().reset();
        std::string bconf;
        for (int l = 1; l <= 35; ++l)
            bconf += l == 2 ? "0 749 959 0\r\n"
                            : (l == 3 ? "   1.042\r\n" : (l == 5 ? "5 6   \r\n" : "\r\n"));
        WriteFile(work / "bconf", bconf);
        bconfBefore = bconf;
    }
    void TearDown() override {
        SetScreenHeightProvider({});
        StartFixture::TearDown();
    }
    // Only the class varies; the pixel size stays 960 x 750 whatever the class.
    void Ini(int res) {
        WriteFile(
            settings / "korvane.ini",
            "[Graphic]\r\nRes=" + std::to_string(res) +
                "\r\nxpixels=960\r\nypixels=750\r\n[VGAFont]\r\nFont_32=t'Courier'h12w8b\r\n");
    }
    // The default of -99 makes a missing key stand out from a real value.
    int Graphic(const char* key) { return rt::profile_get_int("korvane.ini", "Graphic", key, -99); }
};

TEST_F(WindowSetup, ScreenClassLoweredToTheDisplay) {
    Ini(3);
    SetScreenHeightProvider([] { return 768; });
    AdaptScreenClass();
    EXPECT_EQ(Graphic("Res"), 2);
    EXPECT_EQ(Graphic("xpixels"), 800);
    EXPECT_EQ(Graphic("x"), 800);
    EXPECT_EQ(Graphic("ypixels"), 600);
    EXPECT_EQ(Graphic("y"), 600);
    const std::string bconf = ReadFile(work / "bconf");
    const std::string head = " \r\n0 599 799 0\r\n   1.000\r\n \r\n5 6\r\n";
    EXPECT_EQ(bconf.substr(0, head.size()), head);
    // The lines after the changed ones have to survive the rewriting.
    EXPECT_EQ(std::count(bconf.begin(), bconf.end(), '\n'), 35);
}

// A display that allows the configured class or more keeps the class; the folder's "bconf" still
// gets the screen window of the class in force (a program of another family may have lowered it
// before, and the pictures drawn on the screen scale to that window). An unknown display height
// changes nothing.
TEST_F(WindowSetup, ScreenClassKeptOtherwise) {
    // The class 3 row at height 900 leaves bconf as it was byte for byte, even its empty lines,
    // which a rewrite would turn into blanks.
    struct {
        int height, res;
        const char* window;  // nullptr: bconf unchanged
        const char* aspect;
    } cases[] = {{1024, 1, "0 474 639 0", "   0.989"},
                 {900, 3, nullptr, nullptr},
                 {768, 2, "0 599 799 0", "   1.000"},
                 {0, 3, nullptr, nullptr}};
    for (auto c : cases) {
        Ini(c.res);
        // An earlier row may have rewritten the file, so each one starts from the original text.
        WriteFile(work / "bconf", bconfBefore);
        const std::string ini = ReadFile(settings / "korvane.ini");
        SetScreenHeightProvider([h = c.height] { return h; });
        AdaptScreenClass();
        EXPECT_EQ(ReadFile(settings / "korvane.ini"), ini) << c.height;
        const std::string bconf = ReadFile(work / "bconf");
        if (!c.window) {
            EXPECT_EQ(bconf, bconfBefore) << c.height;
            continue;
        }
        const std::string head = std::string(" \r\n") + c.window + "\r\n" + c.aspect + "\r\n";
        EXPECT_EQ(bconf.substr(0, head.size()), head) << c.height;
        EXPECT_EQ(std::count(bconf.begin(), bconf.end(), '\n'), 35) << c.height;
    }
}

TEST_F(WindowSetup, WindowAtTheConfiguredSize) {
    Ini(1);
    iniqwwin("TITEL  V4.50", "K.731");
    kw::ProgramWindow& w = kw::programWindow();
    // The size follows xpixels and ypixels, not the class, which is 1 here.
    EXPECT_EQ(w.surface().width(), 960);
    EXPECT_EQ(w.surface().height(), 750);
    // The last pixel of the surface: the background colour 7 reaches the far corner.
    EXPECT_EQ(w.surface().getPixel(959, 749), 7);
    EXPECT_EQ(w.childTitle(), "TITEL  V4.50");
    EXPECT_TRUE(w.frameVisible());
    EXPECT_EQ(w.timerInterval(), 500);
    EXPECT_EQ(windowModule.screenClass, 1);
    EXPECT_EQ(windowModule.fonts[0], "t'Courier'h12w8b");
    EXPECT_EQ(std::string(windowModule.catalogue), "K.731");
    Endmsk();
    EXPECT_EQ(w.timerInterval(), 0);
}

// Batch input listing: the frame stays hidden and the listing dialog asks instead; Listen
// goes on with the set-up, Abbrechen ends the program with 0 before anything is listed. A plain
// start shows the frame and centres it.
TEST_F(WindowSetup, InputListingAsksInPlaceOfTheFrame) {
    Ini(1);
    struct Case {
        int listInput;
        const char* answer;
        int exitCode;
        bool frameVisible, timerStarted;
        const char* logged;
    };
    // 7 is the value returned by the function given to run, so it proves that iniqwwin came back;
    // 0 means that the program ended inside it. In the last row the scripted cancel has no effect,
    // since without the listing no dialog asks.
    const Case cases[] = {
        {1, "answer ok", 7, false, true, "Position DECKE 4"},
        {1, "answer cancel", 0, false, false, "Position DECKE 4"},
        {0, "answer cancel", 7, true, true, "centre: the frame on its screen"},
    };
    std::string argument = "DECKE 4";
    char* argv[] = {const_cast<char*>("VRAKO3"), argument.data()};
    SetProgramArguments(2, argv);
    int n = 0;
    for (const Case& c : cases) {
        programFlags.listInput = c.listInput;
        auto front = std::make_unique<kw::HeadlessFrontEnd>(
            std::vector<std::string>{c.answer}, root / ("listing" + std::to_string(n++)));
        // Taken before the front end is moved into run, because the pointer is null afterwards.
        const fs::path log = front->logPath();
        bool timerStarted = false;
        const int code = kw::programWindow().run(
            [&] {
                iniqwwin("TITEL  V4.50", "K.731");
                // Read inside the run, directly after the set-up. When the dialog is cancelled
                // this line is not reached and the flag stays false.
                timerStarted = kw::programWindow().timerInterval() == 500;
                return 7;
            },
            std::move(front));
        EXPECT_EQ(code, c.exitCode) << n;
        EXPECT_EQ(kw::programWindow().frameVisible(), c.frameVisible) << n;
        EXPECT_EQ(timerStarted, c.timerStarted) << n;
        EXPECT_NE(ReadFile(log).find(c.logged), std::string::npos) << ReadFile(log);
    }
    // argv and argument are locals of this test, so the program must not keep pointers to them.
    SetProgramArguments(0, nullptr);
    programFlags.listInput = 0;
}

TEST_F(WindowSetup, FontOfAnUnknownClassComesFromEgaFont) {
    // The two sections name different fonts, so the result shows which one was read.
    WriteFile(settings / "korvane.ini",
              "[Graphic]\r\nRes=7\r\nxpixels=640\r\nypixels=350\r\n[EGAFont]\r\nFont_32=t'Terminal'"
              "h6w6b\r\n"
              "[VGAFont]\r\nFont_32=t'Other'h8w8b\r\n");
    iniqwwin("T", "K.731");
    // Every entry gets this font although the section gives only Font_32.
    for (const std::string& f : windowModule.fonts) EXPECT_EQ(f, "t'Terminal'h6w6b");
    // Font numbers count from 1, so 3 selects index 2; 9 is out of range and falls back to index
    // 0.
    SelectScreenFont(3);
    EXPECT_EQ(windowModule.currentFont, 2);
    SelectScreenFont(9);
    EXPECT_EQ(windowModule.currentFont, 0);
}

TEST_F(WindowSetup, MenuEnabling) {
    kw::MenuItem popup;
    popup.text = "&Datei";
    for (int command : {109, 118}) {
        kw::MenuItem item;
        item.command = command;
        item.text = "x";
        popup.items.push_back(item);
    }
    kw::programWindow().setMenu(kw::Menu({popup}));
    EnableStoreMenuItem(0);
    EXPECT_TRUE(kw::programWindow().isMenuItemGreyed(118));
    // A value other than 0 or 1 does not enable the greyed item.
    EnableStoreMenuItem(5);
    EXPECT_TRUE(kw::programWindow().isMenuItemGreyed(118));
    EnableStoreMenuItem(1);
    EXPECT_FALSE(kw::programWindow().isMenuItemGreyed(118));
    EnableMenuEntry(0, 109);
    EnableMenuEntry(5, 109);
    EXPECT_TRUE(kw::programWindow().isMenuItemGreyed(109));
}

TEST_F(WindowSetup, ImageSlots) {
    Ini(0);
    WriteFile(settings / "korvane.ini", "[Graphic]\r\nRes=0\r\nxpixels=640\r\nypixels=350\r\n");
    iniqwwin("T", "K.731");
    kw::Surface& s = kw::programWindow().surface();
    EXPECT_EQ(egawinf(1, 3), 0);
    s.fillRect(10, 10, 100, 100, 4);
    EXPECT_EQ(s.getPixel(50, 50), 4);
    // Mode 1 saved the window before the rectangle was drawn, and mode 2 puts it back: the pixel
    // returns from 4 to the background 7.
    EXPECT_EQ(egawinf(2, 3), 0);
    EXPECT_EQ(s.getPixel(50, 50), 7);
    // The slot was freed: a second restore changes nothing.
    s.fillRect(10, 10, 100, 100, 4);
    // The result is 0 for an empty slot too, so only the pixel shows that nothing was restored.
    EXPECT_EQ(egawinf(2, 3), 0);
    EXPECT_EQ(s.getPixel(50, 50), 4);
    int one = 0;
    MaskStubSetOne(one);
    EXPECT_EQ(one, 1);
}

}  // namespace
