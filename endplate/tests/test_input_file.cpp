// Key/value lines: splitting, typed conversion with units and commas, and the input reader.
#include "endplate/input_file.h"

#include <gtest/gtest.h>

#include "endplate/model.h"
#include "test_files.h"

namespace endplate {
namespace {

using endplate_test::TempFolder;
using endplate_test::WriteBytes;
using endplate_test::WriteLines;

// The line is split at its first "=", and the value keeps its leading blank. Result 1 means that
// no key was found, 2 that the key has a bad form or the value is empty. Good keys are put in
// capitals, while a rejected one such as "1gm" keeps its case.
TEST(GetVar, SplitsKeyAndValue) {
    struct Case {
        std::string line, key, value;
        int result;
    } cases[] = {
        {"gm=1.2", "GM", "1.2", 0},        {"  Pr.B1 = 200", "PR.B1", " 200", 0},
        {"no equals sign", "", "", 1},     {" = 5", "", " 5", 1},
        {"MY D = 5", "MY D", " 5", 2},     {"1gm = 5", "1gm", " 5", 2},
        {"POSITION =", "POSITION", "", 2}, {"_x=a=b", "_X", "a=b", 0},
    };
    for (const auto& c : cases) {
        std::string key, value;
        EXPECT_EQ(GetVar(c.line, key, value), c.result) << c.line;
        EXPECT_EQ(key, c.key) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

// A comma ends the number and the text after it is handed back: " 1,1" gives 1 and leaves "1". A
// bracketed unit may follow the number, but only the end or a comma may follow the unit. A
// trailing blank without a unit is an error. Result 2 means there was nothing before the comma or
// the end.
TEST(SetVar, ConvertsNumbersWithUnitAndComment) {
    struct Case {
        std::string value;
        int result;
        double number;
        std::string rest;
    } cases[] = {
        {" 1.2", 0, 1.2, ""},
        {" 1,1", 0, 1.0, "1"},
        {" 150.0 [kNm], Bemessungsmoment", 0, 150.0, " Bemessungsmoment"},
        {" 150.0 ", 1, 0, ""},
        {" 12.5 [mm]", 0, 12.5, ""},
        {" [mm]", 1, 0, ""},
        {" 150 [kNm", 1, 0, ""},
        {" 150 [kNm] x", 1, 0, ""},
        {"", 2, 0, ""},
        {" ,5", 2, 0, "5"},
        {" 1.1x", 1, 0, ""},
        {" -2.5E2", 0, -250, ""},
        {" 1e", 1, 0, ""},
        {" abc", 1, 0, ""},
        // Beyond the range of a real: no number (1e308 is the greatest decade that is one).
        {" 1e400", 1, 0, ""},
        {" -1e400 [kNm]", 1, 0, ""},
        {" 1e308, near the limit", 0, 1e308, " near the limit"},
        {" 1e-400", 0, 0, ""},  // too small for a real: read as 0
    };
    for (const auto& c : cases) {
        // The call changes its text argument to the remainder, so it works on a copy of the row's
        // value.
        std::string value = c.value;
        // Starting at 99 shows that a failed conversion sets the number to 0 instead of leaving
        // it.
        double x = 99;
        EXPECT_EQ(SetVar(value, x), c.result) << c.value;
        EXPECT_DOUBLE_EQ(x, c.number) << c.value;
        EXPECT_EQ(value, c.rest) << c.value;
    }
}

TEST(SetVar, IntegersKeepTheirLowBitsAndTextsAreCut) {
    std::string v = " 257";
    uint16_t byte_in_word = 7;
    // 257 is 256 + 1, so the low byte is 1. The whole word must equal 1, which also shows that the
    // old 7 is gone.
    EXPECT_EQ(SetVar(v, byte_in_word, TByte), 0);
    EXPECT_EQ(byte_in_word, 1);
    v = "65537";
    uint16_t word = 7;
    EXPECT_EQ(SetVar(v, word, TWord), 0);
    EXPECT_EQ(word, 1);
    v = "2.5";
    uint8_t byte = 7;
    // A fraction is no integer: the result is 1 and the target becomes 0.
    EXPECT_EQ(SetVar(v, byte, TByte), 1);
    EXPECT_EQ(byte, 0);
    v = " 5";
    // The word held 1 before, so this call writes 0 for the text "5" and still returns 0.
    EXPECT_EQ(SetVar(v, word, TInteger), 0);
    EXPECT_EQ(word, 0);
    v = "  HEA 200 with a long tail";
    std::string text = "old";
    // Leading blanks are dropped before the cut, so the 20 characters count from the "H" and
    // include the final blank.
    EXPECT_EQ(SetVar(v, text, 20), 0);
    EXPECT_EQ(text, "HEA 200 with a long ");
}

class LeseDatenTest : public testing::Test {
protected:
    // Overwrites the same file at each call; the values read are found in the globals uvarsp and
    // uoption.
    int16_t Read(const std::vector<std::string>& lines) {
        WriteLines(dir / "in.dat", lines);
        return LeseDaten(dir / "in.dat");
    }
    TempFolder dir;
};

TEST_F(LeseDatenTest, ReadsEveryKeyFormAndReportsConversionErrorsAtTheEnd) {
    EXPECT_EQ(Read({"DTYPE = s p b", "VERSION = 200", "gm=1.2", "Pr.B1 = 200", "PR_T1 = 12,5",
                    "MYD = 150.0 [kNm], Bemessungsmoment", "MATERIAL = 257", "PR_NAME = HEA 200",
                    "POSITION =", "unknown = 5", "no key at all", "THOMS = 1", "THOMS = 0"}),
              0);
    // Refers to the global itself, so the checks after later reads see the new values.
    const UVarSP& m = uvarsp;
    EXPECT_DOUBLE_EQ(m.gm, 1.2);
    EXPECT_DOUBLE_EQ(m.Pr.b1, 200);
    EXPECT_DOUBLE_EQ(m.Pr.t1, 12);
    EXPECT_DOUBLE_EQ(m.Myd, 150);
    EXPECT_EQ(m.Material, 1);
    EXPECT_EQ(m.Pr.Name, "HEA 200");
    EXPECT_EQ(uoption.Position, "");
    EXPECT_EQ(m.Thoms, 0);
    EXPECT_DOUBLE_EQ(m.dd, 2.0);  // default of the reset

    // The blank after 150.0 makes the line unreadable. MYD is 0 afterwards, not the 150 of the
    // read before.
    EXPECT_EQ(Read({"DTYPE = SPB", "VERSION = 200", "MYD = 150.0 ", "VZD = 20"}), -2);
    EXPECT_DOUBLE_EQ(m.Myd, 0);
    EXPECT_DOUBLE_EQ(m.Vzd, 20);  // the reader goes on after a bad line
    // The unreadable second VERSION gives -2 even though DTYPE is XYZ; without a conversion error,
    // the two header faults below give -3.
    EXPECT_EQ(Read({"DTYPE = XYZ", "VERSION = 200", "VERSION = abc"}), -2);
    EXPECT_EQ(Read({"MYD = 10"}), -3);
    EXPECT_EQ(Read({"DTYPE = SPS", "VERSION = 199"}), -3);
    EXPECT_EQ(LeseDaten(dir / "missing.dat"), -1);
}

TEST_F(LeseDatenTest, LineEndsAndCtrlZEndTheValueBeforeItIsConverted) {
    // CR LF, a last line without line end, a Ctrl-Z that ends the file.
    WriteBytes(dir / "in.dat",
               "DTYPE = SPB\r\nVERSION = 200\r\nGM = 1.3\r\nMYD = 10\x1A\r\nVZD = x\r\n");
    // Result 0 shows that "VZD = x" after the Ctrl-Z was not read, since a bad number would give
    // -2.
    EXPECT_EQ(LeseDaten(dir / "in.dat"), 0);
    EXPECT_DOUBLE_EQ(uvarsp.gm, 1.3);
    EXPECT_DOUBLE_EQ(uvarsp.Myd, 10);
    WriteBytes(dir / "in.dat", "DTYPE = SPB\nVERSION = 200\nND = -5");
    EXPECT_EQ(LeseDaten(dir / "in.dat"), 0);
    EXPECT_DOUBLE_EQ(uvarsp.Nd, -5);
}

}  // namespace
}  // namespace endplate
