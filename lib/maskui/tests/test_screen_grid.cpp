// Screen grid: cells to pixels, the design-screen scaling, the text primitive, the mask
// element helpers (filter, page end, field format, state accessor) and the start Inimsk.
#include "lib/maskui/tests/mask_fixture.h"

#include <string>
#include <vector>

#include "platform/services/messages.h"

#include "lib/maskui/buttons.h"
#include "lib/maskui/inimsk.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/screen_grid.h"
#include "lib/maskui/status_line.h"
#include "platform/window/clock.h"
#include "platform/window/screen_font.h"

namespace {

using MaskScreenGrid = MaskFixture;

TEST_F(MaskScreenGrid, CellsToPixelsOn640x350) {
    struct Case {
        int col, ncols, row, x1, x2, y1, y2;
    } cases[] = {
        {1, 1, 1, 0, 7, 0, 13},  {80, 1, 1, 632, 639, 0, 13},      {1, 1, 25, 0, 7, 336, 349},
        {1, 3, 1, 0, 23, 0, 13}, {41, 40, 13, 320, 639, 168, 181},
    };
    for (const Case& c : cases) {
        int x1, x2, y1, y2;
        Lmxypi(c.col, c.ncols, x1, x2, c.row, y1, y2);
        EXPECT_EQ(x1, c.x1) << c.col << "," << c.row;
        EXPECT_EQ(x2, c.x2) << c.col << "," << c.row;
        EXPECT_EQ(y1, c.y1) << c.col << "," << c.row;
        EXPECT_EQ(y2, c.y2) << c.col << "," << c.row;
    }
}

// Every glyph of a cell's text and of a button's label is drawn whole: at each screen class the
// pixels of the text colour in the cell (for a button: between its frame lines) are exactly the
// glyphs' own pixels, after the row below was drawn too, and none lies outside.
TEST_F(MaskScreenGrid, GlyphsStayWholeInTheirCellsAtEveryScreenClass) {
    namespace kw = korvane::window;
    const struct {
        int xpixels, ypixels, cls;
    } classes[] = {{640, 350, 0}, {640, 475, 1}, {800, 600, 2}, {960, 750, 3}};
    const std::string text =
        "\x8e"  // Ä
        "gyptjQ_,|";
    for (const auto& c : classes) {
        Screen(c.xpixels, c.ypixels, c.cls);
        for (int k = 1; k <= 19; ++k) maske.colours[k - 1] = 7;
        maske.colours[kButtonRaisedText - 1] = 0;
        maske.colours[kButtonPressedText - 1] = 0;
        maske.colours[9 - 1] = 8;
        maske.colours[10 - 1] = 15;
        maske.colours[11 - 1] = 8;
        kw::Surface& s = kw::programWindow().surface();
        const int cw = s.cellWidth(), ch = s.cellHeight();
        const auto font = kw::ScreenFont::forCell(cw, ch);
        int ink = 0;
        for (char t : text)
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    if (font->pixel(static_cast<std::uint8_t>(t), x, y)) ++ink;
        auto black = [&](int y1, int y2) {
            int n = 0;
            for (int y = y1; y <= y2; ++y)
                for (int x = 0; x < s.width(); ++x)
                    if (s.getPixel(x, y) == 0) ++n;
            return n;
        };
        // The letters fill their cells enough to read: a capital takes at least 40 per cent of
        // the cell's height, also in the 8 x 14 cells of class 0.
        int capitalRows = 0;
        for (int y = 0; y < ch; ++y) {
            bool row = false;
            for (int x = 0; x < cw; ++x) row = row || font->pixel('H', x, y);
            if (row) ++capitalRows;
        }
        EXPECT_GE(capitalRows * 100, ch * 40) << c.xpixels << " x " << c.ypixels;
        const int n = static_cast<int>(text.size());
        // A field's text, then the row below it.
        Lmseti(-10, 5, text.c_str(), n, 0, 15);
        Lmseti(-11, 5, "          ", n, 0, 15);
        int x1, x2, y1, y2;
        Lmxypi(5, n, x1, x2, 10, y1, y2);
        EXPECT_EQ(black(y1, y2), ink) << c.xpixels << " x " << c.ypixels;
        EXPECT_EQ(black(0, s.height() - 1), ink) << c.xpixels << " x " << c.ypixels;
        // A raised and a pressed button: the letters of the label (a blank either side, as the
        // masks have it), capitals, digits and descenders, between the frame lines. (The dots
        // of a capital's umlaut may touch the frame's top line.)
        const std::string letters = "Ausgabe gjpqy HQ 09";
        const int m = static_cast<int>(letters.size());
        int letterInk = 0;
        for (char t : letters)
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    if (font->pixel(static_cast<std::uint8_t>(t), x, y)) ++letterInk;
        const std::string label = " " + letters + " ";
        for (int pressed = 0; pressed <= 1; ++pressed) {
            s.fillRect(0, 0, s.width() - 1, s.height() - 1, 7);
            if (pressed)
                Lmknoe(12, 5, label.c_str(), m + 2, m + 2);
            else
                Lmknoa(12, 5, label.c_str(), m + 2, m + 2);
            Lmxypi(5, m + 2, x1, x2, 12, y1, y2);
            EXPECT_EQ(black(y1 + 2, y2 - 2), letterInk) << c.xpixels << " pressed " << pressed;
            EXPECT_EQ(black(0, s.height() - 1), letterInk) << c.xpixels << " pressed " << pressed;
        }
    }
}

TEST_F(MaskScreenGrid, DesignScreenScaledHalfAwayFromZero) {
    Screen(800, 475, 1);
    EXPECT_EQ(dostoqw(320), 400);
    EXPECT_EQ(dostoqw(-4), -5);
    EXPECT_EQ(DosToWindowY(-175), -238);
    EXPECT_EQ(DosToWindowY(175), 238);
}

TEST_F(MaskScreenGrid, TextPrimitiveSkipsTheStatusLineAndShowsYesNo) {
    Lmseti(25, 1, "ABC", 3, 0, 15);
    Lmseti(-25, 1, "ABC", 3, 0, 15);
    EXPECT_EQ(Row(25), "");
    Lmseti(-3, 5, "Hallo", 5, 0, 15);
    EXPECT_EQ(Row(3), "    Hallo");
    EXPECT_EQ(korvane::window::programWindow().surface().getPixel(32, 28),
              15);  // whole-cell background

    mpull.yesNo = 1;
    Lmseti(4, 1, "1", 1, 0, 15);
    Lmseti(5, 1, "0", 1, 0, 15);
    EXPECT_EQ(Row(4), "J");
    EXPECT_EQ(Row(5), "N");
}

TEST_F(MaskScreenGrid, PrintWithColourTableIndexes) {
    Lmprin(-12, -15, 1, 2, 2, "AB", 1);
    const auto cell = korvane::window::programWindow().surface().cell(2, 1);
    EXPECT_EQ(cell.ch, 'A');
    EXPECT_EQ(cell.fg, 12);
    EXPECT_EQ(korvane::window::programWindow().surface().getPixel(0, 15), 15);
}

TEST_F(MaskScreenGrid, SettingsNumbers) {
    const char line[] = "  12 -3 7 ";
    int pos = 1, v = 0;
    Lmrbco(10, line, pos, v);
    EXPECT_EQ(v, 12);
    Lmrbco(10, line, pos, v);
    EXPECT_EQ(v, -3);
    Lmrbco(10, line, pos, v);
    EXPECT_EQ(v, 7);
    Lmrbco(10, line, pos, v);
    EXPECT_EQ(v, 0);  // nothing left reads as 0

    char out[20];
    std::memset(out, ' ', sizeof out);
    pos = 1;
    Lmwbco(out, pos, 42);
    Lmwbco(out, pos, 12345);
    EXPECT_EQ(std::string(out, 9), "42 ****  ");
    EXPECT_EQ(pos, 9);
}

TEST_F(MaskScreenGrid, ProgramTypeFilter) {
    struct Case {
        const char* text;
        int n, w1, w2, w3, w4;
    } cases[] = {
        {"10000000", 8, 1, 0, 0, 0},
        {"00000001", 8, 128, 0, 0, 0},
        {"11111111", 8, 255, 0, 0, 0},
        {"0000000010000000", 16, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Lmslun(c.text, c.n);
        EXPECT_EQ(maske.filter[0], c.w1) << c.text;
        EXPECT_EQ(maske.filter[1], c.w2) << c.text;
        EXPECT_EQ(maske.filter[2], c.w3) << c.text;
        EXPECT_EQ(maske.filter[3], c.w4) << c.text;
    }
}

// A tick of the status-line clock changes the clock's box and nothing else of the window: what
// the front end converts for the tick is a small part of a 960 x 750 window, not the window.
TEST_F(MaskScreenGrid, ClockTickChangesOnlyTheClocksCells) {
    Screen(960, 750, 3);
    korvane::window::setFixedClock(korvane::window::ClockTime{2024, 5, 6, 10, 20, 30, 0});
    maske.statusLineState = -1;
    Eas();
    auto& s = korvane::window::programWindow().surface();
    korvane::window::CellRect rect;
    std::vector<std::uint8_t> changed;
    ASSERT_TRUE(s.takeChanges(rect, changed));
    korvane::window::setFixedClock(korvane::window::ClockTime{2024, 5, 6, 10, 20, 31, 0});
    Lmtime();
    korvane::window::setFixedClock(std::nullopt);
    ASSERT_TRUE(s.takeChanges(rect, changed));
    EXPECT_EQ(Row(25).substr(0, 12), "  10:20:31  ");
    // Within the clock's cells, columns 1 to 13 of row 25 (the box reaches 2 pixels right).
    const korvane::window::CellRect clock = s.cellRect(25, 1, 13);
    EXPECT_GE(rect.x1, clock.x1);
    EXPECT_LE(rect.x2, clock.x2);
    EXPECT_GE(rect.y1, clock.y1);
    EXPECT_LE(rect.y2, clock.y2);
    EXPECT_LT(changed.size(), 960u * 750u / 100u);
    EXPECT_FALSE(s.takeChanges(rect, changed));
}

TEST_F(MaskScreenGrid, PageEndOfTheDisplayPassStartsTheEditPass) {
    int first = 1, code = 0;
    maske.inputRow = 7;
    Endc(first, code);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(maske.driverState, 1);
    EXPECT_EQ(maske.inputRow, 0);

    // A click on a row of the mask that no button took goes back to the fields.
    maske.driverState = 2;
    maske.clickRow = 4;
    maske.inputRow = 6;
    Endc(first, code);
    EXPECT_EQ(code, 5);
}

TEST_F(MaskScreenGrid, FieldFormatsAndStateWords) {
    EXPECT_EQ(FieldFormat("F5.0", 4), "I5");
    EXPECT_EQ(FieldFormat("F5.2", 4), "F5.2");
    EXPECT_EQ(FieldFormat("F6.0", 4), "I6");
    EXPECT_EQ(FieldFormat("F11.2", 5), "F11.2");

    int v = 0;
    Lmgpma(2, 103, v);
    EXPECT_EQ(v, maske.colours[2]);
    v = 9;
    Lmgpma(1, 103, v);
    EXPECT_EQ(maske.colours[2], 15);
    v = 77;
    Lmgpma(2, 500, v);
    EXPECT_EQ(v, 77);
    EXPECT_EQ(Lmstrl(5, "     "), 1);
    EXPECT_EQ(Lmstrl(5, "ab   "), 2);
}

TEST_F(MaskScreenGrid, StartReadsColoursMouseAndDrawsTheStatusLine) {
    WriteFile(work / "settings" / "korvane.ini",
              "[Graphic]\r\nxpixels=640\r\nypixels=350\r\nx=640\r\ny=350\r\n");
    std::string bconf;
    for (int l = 1; l <= 35; ++l) {
        if (l == 19)
            bconf += "0 7 15 1 15 1 15 8 15 8 8 4 14 0 7 0 0 11 0\r\n";
        else if (l == 20)
            bconf += "   0\r\n";
        else if (l == 32)
            bconf += "320 175\r\n";
        else
            bconf += "0\r\n";
    }
    WriteFile(work / "BCONF", bconf);
    korvane::window::setFixedClock(korvane::window::ClockTime{2024, 5, 6, 10, 20, 30, 0});
    maske.statusLineState = 0;
    Inimsk(3, 0, 0, 0, 0);
    EXPECT_EQ(maske.colours[17], 11);
    EXPECT_EQ(maske.mouseFlag, 1);  // 0 means a mouse is there all the same
    EXPECT_EQ(maske.mouseX, 320);
    EXPECT_EQ(maske.mouseY, 175);
    EXPECT_EQ(inimskFieldEndState, 3);
    EXPECT_EQ(kor_mqw.cellHeight, 14);
    EXPECT_EQ(maske.statusLineState, 0);
    EXPECT_EQ(Row(25), "  10:20:30    Position :" + std::string(47, ' ') + "[«]  [»]");
}

TEST_F(MaskScreenGrid, StartWithoutSettingsEndsTheProgram) {
    EXPECT_THROW(Inimsk(0, 0, 0, 0, 0), rt::ProgramEnded);
}

// Screen settings outside what a window can show: each is told with the file's name and the
// setting, and the program ends before anything is laid out from it.
TEST_F(MaskScreenGrid, StartRefusesScreenSettingsOutsideTheScreen) {
    struct Case {
        const char* settings;
        const char* told;
    } cases[] = {
        {"xpixels=0\r\nypixels=350\r\nx=640\r\ny=350", "xpixels=0"},
        {"xpixels=1\r\nypixels=350\r\nx=640\r\ny=350", "xpixels=1"},
        {"xpixels=-1\r\nypixels=350\r\nx=640\r\ny=350", "xpixels=-1"},
        {"xpixels=100000\r\nypixels=350\r\nx=640\r\ny=350", "xpixels=100000"},
        {"xpixels=640\r\nypixels=350\r\nx=65536\r\ny=350", "x=65536"},
        {"xpixels=640\r\nypixels=350\r\nx=640", "y=0"},
        // A window right for its class under a mask area left from a larger class: the mask
        // area is the setting at fault.
        {"xpixels=640\r\nypixels=350\r\nx=960\r\ny=750", "x=960 gr\x94\xE1" "er als xpixels=640"},
        {"xpixels=800\r\nypixels=350\r\nx=800\r\ny=600", "y=600 gr\x94\xE1" "er als ypixels=350"},
    };
    std::vector<std::string> told;
    services::SetMessageObserver(
        [&](const korvane::window::MessageBoxRequest& r) { told.push_back(r.text); });
    for (const Case& c : cases) {
        told.clear();
        WriteFile(work / "settings" / "korvane.ini",
                  std::string("[Graphic]\r\n") + c.settings + "\r\n");
        EXPECT_THROW(Inimsk(0, 0, 0, 0, 0), rt::ProgramEnded) << c.told;
        ASSERT_EQ(told.size(), 1u) << c.told;
        EXPECT_NE(told[0].find("korvane.ini"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
    }
    services::SetMessageObserver({});
}

}  // namespace
