// Screen areas: rectangles saved and put back bit for bit, window slots and their files,
// saved field positions and the line editor's operations.
#include "lib/maskui/tests/mask_fixture.h"

#include "lib/maskui/mpull.h"
#include "lib/maskui/screen_areas.h"

namespace {

namespace kw = korvane::window;

using ScreenAreas = MaskFixture;

void Pattern() {
    auto& s = kw::programWindow().surface();
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) s.setPixel(x, y, (x * 7 + y * 3) % 16);
}

TEST_F(ScreenAreas, RectangleRestoredBitForBit) {
    auto& s = kw::programWindow().surface();
    Pattern();
    const auto before = s.pixels();
    SaveScreenRect(100, 50, 219, 149);
    s.fillRect(100, 50, 219, 149, 4);
    RestoreScreenRect(100, 50, 0);
    EXPECT_EQ(s.pixels(), before);
    // Nothing held after the put: a second put changes nothing.
    s.fillRect(0, 0, 10, 10, 1);
    const auto filled = s.pixels();
    RestoreScreenRect(0, 0, 0);
    EXPECT_EQ(s.pixels(), filled);

    // XOR twice gives the surface back.
    Pattern();
    SaveScreenRect(10, 10, 60, 40);
    RestoreScreenRect(300, 200, 3);
    EXPECT_NE(s.pixels(), before);
    SaveScreenRect(10, 10, 60, 40);
    RestoreScreenRect(300, 200, 3);
    EXPECT_EQ(s.pixels(), before);
}

TEST_F(ScreenAreas, MovedRectangleCountsFromOne) {
    auto& s = kw::programWindow().surface();
    Pattern();
    const int v = s.getPixel(0, 0);
    MoveScreenRect(1, 1, 101, 51, 10, 10, 0);
    EXPECT_EQ(s.getPixel(100, 50), v);
}

TEST_F(ScreenAreas, WindowSlotFileDeletedAfterTheRestore) {
    WriteFile(work / "window4.tmp", "x");
    Sarewin(1, 4);
    Sarewin(2, 4);
    EXPECT_FALSE(fs::exists(work / "window4.tmp"));
    // A second restore without the file is no error.
    EXPECT_NO_THROW(Sarewin(2, 4));
}

TEST_F(ScreenAreas, SavedPositionsAndEditing) {
    maske.inputRow = 7;
    maske.inputCol = 12;
    Savepos(1, 3);
    maske.inputRow = maske.inputCol = 0;
    maske.clickRow = 4;
    Savepos(2, 3);
    EXPECT_EQ(maske.inputRow, 7);
    EXPECT_EQ(maske.inputCol, 12);
    EXPECT_EQ(maske.driverState, 2);
    EXPECT_EQ(maske.clickRow, 0);

    mskcom.fieldRow = 3;
    mskcom.fieldCol = 1;
    mskcom.cursor = 5;
    Lmmocu(1, 5);
    EXPECT_EQ(mskcom.endCode, 4);
    EXPECT_EQ(mskcom.cursor, 5);

    char full[] = "ABCDE";
    mskcom.cursor = 2;
    Lmzelb(1, full, 5);
    EXPECT_EQ(std::string(full), "ABCDE");  // full: only a beep
    char text[] = "ABCD ";
    Lmzelb(1, text, 5);
    EXPECT_EQ(std::string(text), "A BCD");
    Lmzelb(2, text, 5);
    EXPECT_EQ(std::string(text), "ABCD ");
    mskcom.cursor = 3;
    Lmzelb(3, text, 5);
    EXPECT_EQ(std::string(text), "ACD  ");
    EXPECT_EQ(mskcom.cursor, 2);

    // The field's list follows the edited text: "122" less its second character reads 12.
    mpull.listType = 1;
    mpull.visible = 3;
    mpull.width = 4;
    mpull.row = 4;
    mpull.col = 1;
    for (int i = 0; i < 3; ++i) {
        mpull.itemRows[i] = 4 + i;
        mpull.itemCols[i] = 1;
    }
    mpull.codes[0] = 1;
    mpull.codes[1] = 2;
    mpull.codes[2] = 12;
    char number[] = "122";
    mskcom.cursor = 2;
    Lmzelb(2, number, 3);
    EXPECT_EQ(std::string(number), "12 ");
    EXPECT_EQ(mpull.currentItem, 3);
    mpull = Mpull{};

    int choice = 2, state = 0;
    EXPECT_EQ(Vypis(choice, state), 2);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(state, 2);
}

}  // namespace
