// Settings tables of "bconf" and the program parameters.
#include "lib/project/comdru.h"
#include "lib/project/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The result has the full line width, trailing blanks included, which is why expected lines go
// through Line80.
std::string LineOf(int line) {
    char text[kConfigLineLength];
    GetConfigText(line, kConfigLineLength, text);
    return std::string(text, sizeof text);
}

std::string Line80(const std::string& s) {
    std::string l = s;
    l.resize(80, ' ');
    return l;
}

void SetLine(int line, const std::string& text) {
    Uwbcx(line, static_cast<int>(text.size()), text.c_str());
}

// The configuration tables and comdru are globals shared by the tests, so each test starts from
// zeroed tables, empty lines and a reset comdru.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&configTables, 0, sizeof configTables);
        for (int l = 1; l <= kConfigLines; ++l) SetLine(l, "");
        ResetComdru();
    }
};

TEST_F(Settings, WordsComeFromTheirLines) {
    SetLine(1, "3 1.25 2  ");
    SetLine(kBconfScreenWindow, "0 349 639 0 ");
    SetLine(kBconfAspect, "   0.729 ");
    SetLine(kBconfPictureWindow, "10 20 300 400 640 480 ");
    SetLine(8, "14 ");
    SetLine(kBconfMaskColours, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0 1 2 3 ");
    SetLine(29, "7 0 77 0 0 5 6 8 9 10 ");
    SetLine(32, "85 ");
    FillConfigWords();

    struct {
        int word;
        int32_t value;
    } ints[] = {
        {1, 3},    {2, 0},   {3, 349}, {4, 639}, {5, 0},   {6, 10}, {8, 300},
        {11, 480}, {14, 14}, {42, 1},  {57, 0},  {74, 1},  {76, 3}, {67, 7},
        {69, 77},  {73, 6},  {86, 8},  {88, 10}, {85, 85},
    };
    for (auto c : ints) {
        int32_t v = -1;
        GetConfigValue(c.word, v);
        EXPECT_EQ(v, c.value) << "W(" << c.word << ")";
    }
    float r = 0;
    GetConfigValue(64, r);
    EXPECT_FLOAT_EQ(r, 3.0f);
    GetConfigValue(65, r);
    EXPECT_FLOAT_EQ(r, 1.25f);
    GetConfigValue(66, r);
    EXPECT_FLOAT_EQ(r, 0.729f);
}

TEST_F(Settings, UpdateConfigValueKeepsTheLineInStep) {
    SetLine(kBconfPictureWindow, "10 20 300 400 640 480 ");
    FillConfigWords();
    // Word 6 is the first number of this line, so word 8 is the third: 300 becomes 1234 and the
    // rest moves one column right.
    UpdateConfigValue(8, 1234);
    int32_t v = 0;
    GetConfigValue(8, v);
    EXPECT_EQ(v, 1234);
    EXPECT_EQ(LineOf(kBconfPictureWindow), Line80("10 20 1234 400 640 480 "));

    SetLine(kBconfListingPicture, "77 7 6 24 0 ");
    // The line was set without refilling the words, so the untouched numbers show that the update
    // edits the stored text rather than rebuilding it from the words.
    UpdateConfigValue(32, 12);
    EXPECT_EQ(LineOf(kBconfListingPicture), Line80("77 7 6 12 0 "));
    SetLine(16, "0 ");
    UpdateConfigValue(63, 5);
    EXPECT_EQ(LineOf(16), Line80("5 "));

    UpdateConfigValue(20, 9);  // no line of its own: only the word
    GetConfigValue(20, v);
    EXPECT_EQ(v, 9);
    UpdateConfigValue(101, 9);  // outside the table: nothing
    UpdateConfigValue(0, 9);
}

// Result 0 means accepted and 1 refused; adding 100 to a setting selector gives the one that reads
// it back.
TEST_F(Settings, ProgramParameterSelectors) {
    struct {
        int selector, index;
        int32_t value;
        int result;
    } sets[] = {
        {1, 3, 2, 0},  {1, 41, 1, 1}, {1, 0, 1, 1},  {2, 50, 9, 0}, {2, 51, 9, 1},
        {5, 0, 55, 0}, {7, 0, 77, 0}, {8, 0, 88, 0}, {9, 1, 1, 1},
    };
    for (auto c : sets) {
        int32_t v = c.value;
        EXPECT_EQ(ProgramParameter(c.selector, c.index, v, "", 0), c.result)
            << c.selector << "/" << c.index;
    }
    // The two arrays count differently: index 3 of selector 1 is stored in param[2], but index 50
    // of selector 2 in table[50].
    EXPECT_EQ(comdru.param[2], 2);
    EXPECT_EQ(comdru.table[50], 9);

    struct {
        int selector, index;
        int result;
        int32_t value;
    } gets[] = {
        {101, 3, 0, 2},  {102, 50, 0, 9}, {105, 0, 0, 55},
        {108, 0, 0, 88}, {107, 0, 1, -1},  // S(7) can be set but not read back
        {103, 0, 1, -1}, {104, 0, 1, -1}, {101, 41, 1, -1},
    };
    for (auto c : gets) {
        // The preset -1 shows that a refused read leaves the caller's value alone.
        int32_t v = -1;
        EXPECT_EQ(ProgramParameter(c.selector, c.index, v, "", 0), c.result) << c.selector;
        EXPECT_EQ(v, c.value) << c.selector;
    }

    int32_t v = 12;
    // Here 2 stores and 1 reads; v is cleared in between so that the 12 must come from the store.
    IntegerSetting(2, 27, v);
    v = 0;
    IntegerSetting(1, 27, v);
    EXPECT_EQ(v, 12);
    IntegerSetting(2, 41, v);  // outside: nothing
}

TEST_F(Settings, SetProgramText) {
    SetProgramText(2, 60, "A text of sixty characters that runs on past the 37 column.");
    // Only the first 37 characters are kept, and 13 blanks fill the field to 50.
    EXPECT_EQ(std::string(comdru.listText1, 50),
              std::string("A text of sixty characters that runs ") + std::string(13, ' '));
    SetProgramText(4, 3, "ABC");
    // The title is blank-filled to 49 characters and always closed by a point in the 50th.
    EXPECT_EQ(std::string(comdru.titleCopy, 50), "ABC" + std::string(46, ' ') + ".");
    SetProgramText(5, 5, "4.50a");
    EXPECT_EQ(std::string(comdru.versionCopy, 5), "4.50a");
    SetProgramText(1, 4, "POS1");
    EXPECT_EQ(std::string(comdru.listName, 16), "POS1            ");
}

}  // namespace
