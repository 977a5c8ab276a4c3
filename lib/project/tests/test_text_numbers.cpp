// Text routines and numbers in texts: lengths, the number scanner and the integer line text.
#include "lib/project/text_numbers.h"
#include "lib/project/text_routines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Line80(const std::string& s) {
    std::string l = s;
    l.resize(80, ' ');
    return l;
}

TEST(TextRoutines, Lengths) {
    std::string a = "ABC  ";
    EXPECT_EQ(TrimmedLength(5, a.data()), 3);
    std::string zeros("AB\0\0 ", 5);
    EXPECT_EQ(TrimmedLength(5, zeros.data()), 2);
    std::string blank = "    ";
    EXPECT_EQ(TrimmedLength(4, blank.data()), 1);
    std::string control = "\x01   ";
    EXPECT_EQ(TrimmedLength(4, control.data()), 1);
    EXPECT_EQ(control[0], ' ');

    EXPECT_EQ(LengthWithoutTrailingDots(6, "AB...."), 2);
    EXPECT_EQ(LengthWithoutTrailingDots(3, "..."), 1);
    EXPECT_EQ(LeadingTextLength(6, "ABC\0DE"), 3);
    EXPECT_EQ(LeadingTextLength(4, "ABCD"), 4);
    EXPECT_EQ(LeadingTextLength(4,
                                "\x9a"
                                "BCD"),
              4);  // an OEM letter is not below the blank
    EXPECT_EQ(FindCharacter(5, "AB.CD", '.'), 3);
    EXPECT_EQ(FindCharacter(5, "ABXCD", '.'), 0);
    EXPECT_TRUE(NearlyEqual(1.0f, 1.00005f));
    EXPECT_FALSE(NearlyEqual(1.0f, 1.0002f));
}

TEST(TextNumbers, Idp13FindsNumbersEndedByABlank) {
    const std::string line = Line80("10 20 300 400 640 480 ");
    struct {
        int k;
        int value;
    } cases[] = {{1, 10}, {3, 300}, {6, 480}, {7, 0}};
    for (auto c : cases) {
        int v = -1;
        Idp13(v, c.k, 80, line.c_str());
        EXPECT_EQ(v, c.value) << "number " << c.k;
    }
    // The last number must be followed by a blank within the n characters.
    std::string full(78, ' ');
    full += "42";
    int v = -1;
    Idp13(v, 1, 80, full.c_str());
    EXPECT_EQ(v, 0);
    // Several blanks between numbers, and a leading blank.
    const std::string spaced = Line80("  5    -7  ");
    Idp13(v, 2, 80, spaced.c_str());
    EXPECT_EQ(v, -7);
    // A field that is not a number gives 0.
    const std::string word = Line80("1 abc 3 ");
    Idp13(v, 2, 80, word.c_str());
    EXPECT_EQ(v, 0);
}

TEST(TextNumbers, GetRealFromText) {
    struct {
        const char* line;
        int k;
        float value;
    } cases[] = {
        {"0.729 ", 1, 0.729f},
        {"12 ", 1, 12.0f},
        {"1 0.123456789 ", 2, 0.0f},  // nine decimals: read as an integer field, not a number
        {"3 -1.5 ", 2, -1.5f},
        {"3 ", 2, 0.0f},
        // Beyond the range of a 4-byte real: no number, read as 0 like a field without one.
        {"1e400.0 ", 1, 0.0f},
        {"400000000000000000000000000000000000000.0 ", 1, 0.0f},
    };
    for (auto c : cases) {
        std::string line = Line80(c.line);
        float v = -9;
        GetRealFromText(v, c.k, 80, line.data());
        EXPECT_FLOAT_EQ(v, c.value) << c.line;
    }
    std::string tabs = Line80("1.5\t2 ");
    float v = 0;
    GetRealFromText(v, 2, 80, tabs.data());
    EXPECT_FLOAT_EQ(v, 2.0f);
    EXPECT_EQ(tabs[3], ' ');
}

TEST(TextNumbers, PutIntegerInTextShiftsTheRest) {
    struct {
        const char* before;
        int k;
        int value;
        const char* after;
    } cases[] = {
        {"10 20 300 400 640 480 ", 3, 1234, "10 20 1234 400 640 480 "},
        {"10 20 300 400 640 480 ", 3, 999, "10 20 999 400 640 480 "},
        {"10 20 300 400 640 480 ", 1, 5, "5 20 300 400 640 480 "},
        {"10 20 ", 4, 5, "10 20 "},  // no such number: unchanged
    };
    for (auto c : cases) {
        std::string line = Line80(c.before);
        PutIntegerInText(c.value, c.k, 80, line.data());
        EXPECT_EQ(line, Line80(c.after)) << c.before;
    }
    // The line keeps its length: what is pushed past n is cut.
    std::string shortLine = "1 2 3 ";
    PutIntegerInText(12345, 1, 6, shortLine.data());
    EXPECT_EQ(shortLine, "12345 ");
}

TEST(TextNumbers, IntegerLineAndSubstr) {
    EXPECT_EQ(IntegerLineText(7), "7             ");
    EXPECT_EQ(IntegerLineText(99999), "99999         ");
    EXPECT_EQ(IntegerLineText(123456), "    123456    ");
    EXPECT_EQ(IntegerLineText(-3), "-3            ");

    std::string target = "..........";
    Substr(target.data(), 3, 8, "ABCDEF", 2, 4);
    EXPECT_EQ(target, "..BCD   ..");
}

}  // namespace
