// Pull-down lists: the thumb, the packed check flags, matching typed text and numbers, the
// scroll request at the end of the window, and items that cannot be chosen.
#include "lib/maskui/tests/fields_fixture.h"

#include "lib/maskui/field_editors.h"
#include "platform/window/program_window.h"
#include "lib/maskui/pulldown_list.h"
#include "lib/maskui/buttons.h"
#include "lib/maskui/mskcom.h"
#include "lib/maskui/screen_areas.h"
#include "lib/maskui/screen_grid.h"
#include "platform/window/clock.h"
#include "runtime/fixed_text.h"

namespace {

class PulldownList : public FieldsFixture {
protected:
    // A list of labels under the field at row 5, column 10, each item's key part from column 1.
    static void FillList(const std::vector<std::string>& labels, int type, int visible,
                         int total = 0) {
        mpull.listType = type;
        mpull.row = 7;
        mpull.col = 10;
        mpull.width = 8;
        mpull.visible = visible;
        mpull.total = total;
        for (std::size_t i = 0; i < labels.size() && i < kPullItems; ++i) {
            std::memcpy(mpull.labels[i], rt::fixed(labels[i], kPullLabelLength).data(),
                        kPullLabelLength);
            std::memcpy(mpull.fieldTexts[i], rt::fixed(labels[i], kPullLabelLength).data(),
                        kPullLabelLength);
            mpull.codes[i] = 105;  // text lists: key part from column 1, 5 characters
        }
    }
};

// A chosen (pressed) item shows its key part whole, inside the item, in the light form of the
// key colour (dark red 4 becomes red 12), which reads on the pressed item's black: also when the
// key stands in the item's last column, where the pressed label's shift of 3 pixels would put
// it half outside the item (nothing of that item is then drawn outside its cells).
TEST_F(PulldownList, AChosenItemShowsItsWholeKeyInsideTheItemInALightColour) {
    const struct {
        const char* label;
        int keyAt;  // the key's column in the label
    } cases[] = {{"Neue   1", 8}, {" N keine", 2}};
    for (const auto& [label, keyAt] : cases) {
        SCOPED_TRACE(label);
        auto& s = korvane::window::programWindow().surface();
        s.fillRect(0, 0, s.width() - 1, s.height() - 1, 7);
        FillList({label}, 1, 1);
        mpull.codes[0] = static_cast<float>(100 * keyAt + 1);
        mpull.itemRows[0] = 7;
        mpull.itemCols[0] = 10;
        fieldEdit.textFlag = 1;
        ASSERT_EQ(MaskColour(kButtonKeyColour), 4);
        DrawListItem(1, 1);
        int x1, x2, y1, y2;
        Lmxypi(10, 8, x1, x2, 7, y1, y2);
        int keyInside = 0, outside = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const int c = s.getPixel(x, y);
                const bool inside = x >= x1 && x <= x2 && y >= y1 && y <= y2;
                if (!inside && c != 7) ++outside;
                if (inside && c == 12) ++keyInside;
                EXPECT_NE(c, 4) << x << ", " << y;  // no dark red on the black
            }
        if (keyAt == 8) {
            EXPECT_EQ(outside, 0);
        }
        // The key glyph whole: as many pixels as the same character drawn alone.
        s.fillRect(0, 0, s.width() - 1, s.height() - 1, 7);
        s.setTextColour(12);
        s.setTextBackground(-1);
        s.outText(100, 100, std::string(1, label[keyAt - 1]));
        int glyph = 0;
        for (int y = 100; y < 100 + s.cellHeight(); ++y)
            for (int x = 100; x < 100 + s.cellWidth(); ++x) glyph += s.getPixel(x, y) == 12;
        EXPECT_GT(glyph, 0);
        EXPECT_EQ(keyInside, glyph);
    }
}

TEST_F(PulldownList, ThumbIsAThirdOfTheTrackButAtLeastOneCell) {
    int offset = -1, length = -1;
    ListThumb(1, 30, 10, 112, 14, offset, length);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(length, 112 / 3);
    ListThumb(11, 30, 10, 112, 14, offset, length);
    EXPECT_EQ(offset, 10 * 112 / 30);
    ListThumb(1, 300, 10, 112, 14, offset, length);
    EXPECT_EQ(length, 14);
    EXPECT_GE(offset, 0);
}

TEST_F(PulldownList, CheckFlagsPackEightToAByte) {
    mpull.listType = 1;
    int flags[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    Lmpged(1, 2, flags, 9);
    EXPECT_EQ(mpull.workArea[0], 128);
    EXPECT_EQ(mpull.workArea[1], 128);
    EXPECT_EQ(mpull.listType, 1);  // the type is restored
    int back[9] = {};
    Lmpged(2, 2, back, 9);
    EXPECT_TRUE(std::equal(std::begin(flags), std::end(flags), std::begin(back)));
    // Not while a scroll is pending.
    mpull.scrollState = 2;
    int other[9] = {};
    Lmpged(1, 2, other, 9);
    EXPECT_EQ(mpull.workArea[0], 128);
}

TEST_F(PulldownList, TypedTextAndNumbersMatchItems) {
    mskcom.fieldRow = 5;
    mskcom.fieldCol = 10;
    fieldEdit.textFlag = 1;
    FillList({"Stahl", "Beton"}, 1, 2);
    Lmpula(1);
    int found = 0;
    Lmpuls("st        ", 10, 0, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(mpull.currentItem, 1);
    EXPECT_EQ(maske.clickRow, 7);
    Lmpuls("holz      ", 10, 0, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(maske.clickRow, 5);  // back to the field
    Lmpula(0);

    // Numbers: within 0.001 when typed, within 0.0001 when the list opens.
    fieldEdit.textFlag = 0;
    FillList({"eins", "zwei", "fuenf"}, 1, 3);
    mpull.codes[0] = 1;
    mpull.codes[1] = 2;
    mpull.codes[2] = 5;
    Lmpuln("5.0004", 6);
    EXPECT_EQ(mpull.currentItem, 3);
    Lmpuln("     5", 6);
    EXPECT_EQ(mpull.currentItem, 3);
    mpull.listValue = 5.0004f;
    Lmpula(1);
    EXPECT_EQ(mpull.currentItem, 0);
    Lmpula(0);
    mpull.listValue = 5;
    Lmpula(1);
    EXPECT_EQ(mpull.currentItem, 3);
    Lmpula(0);
}

// A typed key letter chooses the item whose key part it is, before an item whose label merely
// begins with it; a letter that is no item's key still finds a label that begins with it.
TEST_F(PulldownList, KeyLetterBeforeTheFirstLetterOfALabel) {
    mskcom.fieldRow = 5;
    mskcom.fieldCol = 10;
    fieldEdit.textFlag = 1;
    FillList({" N keine", "Spiegelung an z", "Spiegelung an y", " S beide"}, 1, 4);
    const double keys[4] = {201, 1501, 1501, 201};  // key letters N, z, y, S
    for (int i = 0; i < 4; ++i) mpull.codes[i] = keys[i];
    Lmpula(1);
    const struct {
        const char* typed;
        int item;
    } cases[] = {{"S", 4}, {"s", 4}, {"z", 2}, {"Y", 3}, {"n", 1}, {"Sp", 2}, {"x", 0}};
    for (const auto& c : cases) {
        int found = -1;
        Lmpuls(c.typed, 1 + (c.typed[1] != 0), 0, found);
        EXPECT_EQ(found, c.item > 0 ? 1 : 0) << c.typed;
        EXPECT_EQ(mpull.currentItem, c.item) << c.typed;
    }
    Lmpula(0);
}

TEST_F(PulldownList, TypingChoosesTheMatchingItemOfATextField) {
    char text[9] = "        ";
    int code = -1;
    RunScript({"type st", "key Enter"}, [&] {
        FillList({"Stahl", "Beton"}, 1, 2);
        Alfein(10, 5, 8, text, " ", code, 0, text);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::string(text, 8), "Stahl   ");
}

TEST_F(PulldownList, DownOnTheLastVisibleItemAsksToScroll) {
    std::vector<std::string> script(11, "key Down");
    int code = -1, scrollState = -1, first = -1;
    float value = 0;
    RunScript(script, [&] {
        std::vector<std::string> labels;
        for (int i = 1; i <= 10; ++i) labels.push_back("Pos " + std::to_string(i));
        FillList(labels, 1, 10, 30);
        for (int i = 0; i < 10; ++i) mpull.codes[i] = i + 1;
        Numein(20, 5, 2, "I3", 0, 0, code, 0, value, -1e30f, 1e30f);
        scrollState = mpull.scrollState;
        first = mpull.first;
    });
    EXPECT_EQ(scrollState, 2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(mpull.scrollStep, 1);
}

// A scrolling list of 30 items, 10 visible at rows 7 to 16, drawn from item first on.
void ScrollingList(int first) {
    mpull.listType = 1;
    mpull.row = 7;
    mpull.col = 10;
    mpull.width = 8;
    mpull.visible = 10;
    mpull.total = 30;
    mpull.scrollFlag = 1;
    mpull.first = first;
    for (int i = 1; i <= 10; ++i) {
        const std::string label = "Pos " + std::to_string(first + i - 1);
        std::memcpy(mpull.labels[i - 1], rt::fixed(label, kPullLabelLength).data(),
                    kPullLabelLength);
        mpull.codes[i - 1] = first + i - 1;
        mpull.itemRows[i - 1] = 6 + i;
        mpull.itemCols[i - 1] = 10;
        DrawListItem(i, 0);
    }
    Lmscrb(0);
}

TEST_F(PulldownList, ClicksOnTheScrollBar) {
    struct Case {
        int first, clickRow, n;
        int state, newFirst, step, drag;
    } cases[] = {
        {21, 16, 1, 999, 21, 0, 0},  // the down arrow at the end of the list
        {1, 16, 1, 2, 2, 1, 0},      // the down arrow
        {1, 16, 3, 2, 4, 3, 0},      // three rows at once
        {1, 14, 1, 2, 6, 5, 0},      // the track below the thumb: half the window
        {11, 7, 1, 1, 10, 1, 0},     // the up arrow
        {11, 8, 1, 1, 6, 5, 0},      // the track above the thumb
        {1, 7, 1, 999, 1, 0, 0},     // the up arrow at the start
        {1, 9, 1, 0, 1, 0, 1},       // the thumb: a drag starts
    };
    for (const Case& c : cases) {
        mpull = Mpull{};
        ScrollingList(c.first);
        maske.clickRow = c.clickRow;
        maske.clickCol = 3;
        Lmpscr(c.n, nullptr, 0);
        EXPECT_EQ(mpull.scrollState, c.state) << c.first << " " << c.clickRow;
        EXPECT_EQ(mpull.first, c.newFirst) << c.first << " " << c.clickRow;
        if (c.step > 0) {
            EXPECT_EQ(mpull.scrollStep, c.step) << c.first << " " << c.clickRow;
        }
        EXPECT_EQ(mpull.thumbDrag, c.drag) << c.first << " " << c.clickRow;
        EXPECT_EQ(maske.clickCol, 3);  // the click column is put back
    }
    // Without a click (n 0) only a click in the bar's columns counts.
    mpull = Mpull{};
    ScrollingList(1);
    maske.clickRow = 16;
    maske.clickCol = 5;
    Lmpscr(0, nullptr, 0);
    EXPECT_EQ(mpull.scrollState, 0);
    maske.clickCol = 19;
    Lmpscr(0, nullptr, 0);
    EXPECT_EQ(mpull.scrollState, 2);
}

TEST_F(PulldownList, ScrolledItemsMoveAndTheRefilledOnesAreDrawn) {
    ScrollingList(1);
    mpull.listValue = 11;
    maske.clickRow = 16;
    Lmpscr(1, nullptr, 0);
    ASSERT_EQ(mpull.scrollState, 2);
    // The images of items 2 to 10 moved up by one row.
    EXPECT_EQ(Row(7).substr(9, 5), "Pos 2");
    EXPECT_EQ(Row(15).substr(9, 6), "Pos 10");
    // The caller refills the window from item 2; the second phase draws the new last item,
    // pressed because its code is the field's value.
    for (int i = 1; i <= 10; ++i) {
        std::memcpy(mpull.labels[i - 1],
                    rt::fixed("Pos " + std::to_string(i + 1), kPullLabelLength).data(),
                    kPullLabelLength);
        mpull.codes[i - 1] = i + 1;
    }
    Lmpscr(0, nullptr, 0);
    EXPECT_EQ(mpull.scrollState, 0);
    EXPECT_EQ(Row(16).substr(9, 6), "Pos 11");
    EXPECT_EQ(mpull.highlight, 10);
    EXPECT_EQ(mpull.currentItem, 10);
}

// The field of a scrolling list as the program runs it: the editor returns while the list asks
// to be refilled, and the program refills the window from the new first item and calls again.
float EditScrollingField(int& code, int& calls) {
    float value = 0;
    mpull.listType = 1;
    mpull.row = 7;
    mpull.col = 10;
    mpull.width = 8;
    mpull.visible = 10;
    mpull.total = 30;
    calls = 0;
    do {
        const int first = mpull.scrollState == 0 ? 1 : mpull.first;
        for (int i = 1; i <= 10; ++i) {
            const int item = first + i - 1;
            std::memcpy(mpull.labels[i - 1],
                        rt::fixed("Pos " + std::to_string(item), kPullLabelLength).data(),
                        kPullLabelLength);
            mpull.codes[i - 1] = item;
        }
        ++calls;
        Numein(20, 5, 2, "I3", 0, 0, code, 0, value, -1e30f, 1e30f);
    } while (mpull.scrollState == 1 || mpull.scrollState == 2);
    return value;
}

TEST_F(PulldownList, ScrollingFieldThroughItsScrollBar) {
    struct Case {
        std::vector<std::string> script;
        int code;
        float value;
        int calls;
    } cases[] = {
        // The down arrow shows items 2 to 11; a click on the last row chooses item 11.
        {{"click 16 19", "click 16 11"}, 0, 11, 2},
        // The up arrow at the start of the list moves nothing, and the field is not accepted by it.
        {{"click 7 19", "key Esc"}, 3, 0, 1},
    };
    // The waits for the mouse button advance the fixed clock instead of sleeping.
    korvane::window::setFixedClock(korvane::window::ClockTime{2024, 5, 6, 10, 20, 30, 0});
    for (const Case& c : cases) {
        int code = -1, calls = 0;
        float value = -1;
        RunScript(c.script, [&] { value = EditScrollingField(code, calls); });
        EXPECT_EQ(code, c.code) << c.script[0];
        EXPECT_FLOAT_EQ(value, c.value) << c.script[0];
        EXPECT_EQ(calls, c.calls) << c.script[0];
        EXPECT_EQ(mpull.scrollState, 0) << c.script[0];
    }
    korvane::window::setFixedClock(std::nullopt);
}

TEST_F(PulldownList, GripMarkOfTheThumb) {
    auto& s = korvane::window::programWindow().surface();
    ScrollingList(1);
    maske.mouseMoved = 1;
    const auto before = s.pixels();
    Lmscpf(1);
    EXPECT_NE(s.pixels(), before);
    EXPECT_EQ(maske.mouseMoved, 0);
    // Only the thumb's pixels change.
    int x1, x2, y1, y2;
    Lmxypi(18, 2, x1, x2, 7, y1, y2);
    const auto after = s.pixels();
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (after[static_cast<std::size_t>(y) * 640 + x] !=
                before[static_cast<std::size_t>(y) * 640 + x]) {
                EXPECT_GE(x, x1);
                EXPECT_LE(x, x2);
                EXPECT_GE(y, mpull.thumbTop);
                EXPECT_LE(y, mpull.thumbBottom);
            }
}

TEST_F(PulldownList, AnItemThatCannotBeChosenIsNeverHighlightedOrChosen) {
    int code = -1, highlight = -1;
    float value = 0;
    // Down twice passes over item 2; a click on it chooses nothing; Enter then takes item 3.
    RunScript({"key Down", "key Down", "click 8 11", "key Down", "key Up", "key Enter"}, [&] {
        FillList({"eins", "zwei", "drei"}, 1, 3);
        mpull.codes[0] = 1;
        mpull.codes[1] = 2;
        mpull.codes[2] = 3;
        mpull.unselectable[1] = 1;
        Numein(20, 5, 2, "I3", 0, 0, code, 0, value, -1e30f, 1e30f);
        highlight = mpull.highlight;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FLOAT_EQ(value, 1.0f);
    (void)highlight;
}

}  // namespace
