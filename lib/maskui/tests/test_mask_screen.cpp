// A test mask shown headless: texts, a framed text, frame lines, a field, buttons and the
// status line with the clock fixed; the screen written as text matches the expected file.
#include "lib/maskui/tests/mask_fixture.h"

#include "lib/maskui/event_poll.h"
#include "lib/maskui/status_line.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "platform/window/clock.h"
#include "platform/window/headless.h"
#include "platform/window/palette.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

namespace kw = korvane::window;

using MaskScreen = MaskFixture;

// A wait for a key that begins right after a click (a message over the mask the click opened)
// sees the button still down: it reads the window's events until the release comes, and the key
// after the click then ends it.
TEST_F(MaskScreen, WaitAfterAClickSeesTheReleaseAndTheKey) {
    auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(
        std::vector<std::string>{"click 10 10", "key Enter"}, work / "out");
    const int code = kw::programWindow().run(
        [] {
            maske.mouseFlag = 1;
            int scan = 0, ch = 0, event = 0;
            char text[81] = {};
            PollWindowEvent(scan, ch, event, text);  // the click's press
            Lmtama();
            return 7;
        },
        std::move(frontEnd));
    EXPECT_EQ(code, 7);
}

TEST_F(MaskScreen, TestMaskShownHeadless) {
    fs::copy_file(fs::path(KORVANE_TEST_DIR) / "data" / "test.msk", work / "test.msk");
    kw::setFixedClock(kw::ClockTime{2024, 5, 6, 10, 20, 30, 0});
    auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(
        std::vector<std::string>{"screen mask7", "key Enter"}, work / "out");
    const int code = kw::programWindow().run(
        [] {
            maske.statusLineState = -1;
            Eas();
            rdmsk("test.msk    ", 7);
            char field[] = "Eingabe   ";
            float value = 0;
            int end = 0;
            Fne(16, 30, 10, field, value, 'A', 0, " ", end, 1, 0, " ");
            Lmknop(60, 18, 8, " Weiter ", 2, 0);
            Lmknop(70, 18, 8, " Ende   ", 2, 1);
            Lmtama();
            return end;
        },
        std::move(frontEnd));
    EXPECT_EQ(code, 4);  // the field was shown and passed over
    const std::string screen = ReadFile(work / "out" / "mask7.txt");
    EXPECT_EQ(screen, ReadFile(fs::path(KORVANE_TEST_DIR) / "data" / "mask7.expected.txt"));
    EXPECT_TRUE(fs::exists(work / "out" / "mask7.png"));

    // The picture shows what the text says: in the rows of plain text a cell holds ink exactly
    // where the text has a character, and a blank cell is one colour.
    cairo_surface_t* png =
        cairo_image_surface_create_from_png((work / "out" / "mask7.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png), 640);
    ASSERT_EQ(cairo_image_surface_get_height(png), 350);
    cairo_surface_flush(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto pixel = [&](int x, int y) {
        std::uint32_t v;
        std::memcpy(&v, data + static_cast<std::ptrdiff_t>(y) * stride + x * 4, 4);
        return v & 0xFFFFFFu;
    };
    std::vector<std::string> lines;
    {
        std::istringstream in(screen);
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 25u);
    // The blank background of a plain-text row is light grey, the mask colour of plain text.
    const kw::Rgb grey = kw::kPalette[7];
    EXPECT_EQ(pixel(4, 14 + 2),
              static_cast<std::uint32_t>(grey.red) << 16 | grey.green << 8 | grey.blue);
    for (int row : {2, 3, 20, 22}) {
        const std::string& text = lines[static_cast<std::size_t>(row - 1)];
        for (int col = 1; col <= 40; ++col) {
            const bool character = col <= static_cast<int>(text.size()) &&
                                   text[static_cast<std::size_t>(col - 1)] != ' ';
            bool ink = false;
            const std::uint32_t first = pixel((col - 1) * 8, (row - 1) * 14);
            for (int y = (row - 1) * 14; y < row * 14; ++y)
                for (int x = (col - 1) * 8; x < col * 8; ++x) ink = ink || pixel(x, y) != first;
            EXPECT_EQ(ink, character) << "row " << row << " column " << col;
        }
    }
    // The key letter of a button: dark red on the raised button "Weiter" (column 61), light red
    // on the pressed, dark button "Ende" (column 71), where dark red would hardly show.
    auto inCell = [&](int row, int col, kw::Rgb c) {
        const std::uint32_t want = static_cast<std::uint32_t>(c.red) << 16 | c.green << 8 | c.blue;
        for (int y = (row - 1) * 14; y < row * 14; ++y)
            for (int x = (col - 1) * 8; x < col * 8; ++x)
                if (pixel(x, y) == want) return true;
        return false;
    };
    EXPECT_TRUE(inCell(18, 61, kw::kPalette[4]));
    EXPECT_FALSE(inCell(18, 71, kw::kPalette[4]));
    EXPECT_TRUE(inCell(18, 71, kw::kPalette[12]));
    cairo_surface_destroy(png);
}

}  // namespace
