// A test mask shown headless: texts, a framed text, frame lines, a field, buttons and the
// status line with the clock fixed; the screen written as text matches the expected file.
#include "lib/maskui/tests/mask_fixture.h"

#include "lib/maskui/eas.h"
#include "lib/maskui/mask_elements.h"
#include "lib/maskui/mask_files.h"
#include "platform/window/clock.h"
#include "platform/window/headless.h"

namespace {

namespace kw = korvane::window;

using MaskScreen = MaskFixture;

TEST_F(MaskScreen, TestMaskShownHeadless)
{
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
}

}  // namespace
