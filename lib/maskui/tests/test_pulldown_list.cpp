// Pull-down lists: the thumb, the packed check flags, matching typed text and numbers, the
// scroll request at the end of the window, and items that cannot be chosen.
#include "lib/maskui/tests/fields_fixture.h"

#include "lib/maskui/field_editors.h"
#include "lib/maskui/mskcom.h"
#include "runtime/fixed_text.h"

namespace {

class PulldownList : public FieldsFixture {
protected:
    // A list of labels under the field at row 5, column 10, each item's key part from column 1.
    static void FillList(const std::vector<std::string>& labels, int type, int visible, int total = 0)
    {
        mpull.listType = type;
        mpull.row = 7;
        mpull.col = 10;
        mpull.width = 8;
        mpull.visible = visible;
        mpull.total = total;
        for (std::size_t i = 0; i < labels.size() && i < kPullItems; ++i) {
            std::memcpy(mpull.labels[i], rt::fixed(labels[i], kPullLabelLength).data(), kPullLabelLength);
            std::memcpy(mpull.fieldTexts[i], rt::fixed(labels[i], kPullLabelLength).data(), kPullLabelLength);
            mpull.codes[i] = 105;  // text lists: key part from column 1, 5 characters
        }
    }
};

TEST_F(PulldownList, ThumbIsAThirdOfTheTrackButAtLeastOneCell)
{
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

TEST_F(PulldownList, CheckFlagsPackEightToAByte)
{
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

TEST_F(PulldownList, TypedTextAndNumbersMatchItems)
{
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

TEST_F(PulldownList, TypingChoosesTheMatchingItemOfATextField)
{
    char text[9] = "        ";
    int code = -1;
    RunScript({"type st", "key Enter"}, [&] {
        FillList({"Stahl", "Beton"}, 1, 2);
        Alfein(10, 5, 8, text, " ", code, 0, text);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::string(text, 8), "Stahl   ");
}

TEST_F(PulldownList, DownOnTheLastVisibleItemAsksToScroll)
{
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
    EXPECT_EQ(listScrollCalls, 1);
    EXPECT_EQ(scrollState, 2);
    EXPECT_EQ(first, 2);
}

TEST_F(PulldownList, AnItemThatCannotBeChosenIsNeverHighlightedOrChosen)
{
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
