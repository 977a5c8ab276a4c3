// Listing control: control lines and the print state, text lines, the position heading and the
// names of a position's output files.
#include "lib/project/listing_control.h"

#include "position_fixture.h"

#include "lib/project/file_opener.h"
#include "runtime/fixed_text.h"
#include "runtime/text_file.h"

namespace {

// Fixture for tests that print to unit 10 and compare the resulting LIST.TXT line by line. The
// run's counters and print state start afresh for each test, so expected texts and file numbers
// don't depend on test order.
class Listing : public PositionFixture {
protected:
    void SetUp() override {
        PositionFixture::SetUp();
        ResetListingRun();
        // Names unit 10 as the print unit; the query with code 5 in the first test reads this
        // value back.
        comdru.printInt[1] = 10;
        int result = 0;
        Zeilzn(12, 1, result, 1, " ");
        int status = 0;
        Openan(10, status, 8, "LIST.TXT", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 4, 0);
    }

    // Closes unit 10 first so that everything written is in the file. A test that prints again
    // afterwards must reopen the unit.
    std::vector<std::string> Lines() {
        rt::close_unit(10);
        std::vector<std::string> lines;
        rt::read_text_file(work / "LIST.TXT", lines);
        return lines;
    }
};

// With value -1 a call reads the state into result, and with code 6 a positive value sets it. None
// of these calls leaves a line in the list; the four expected lines come from the calls after
// them.
TEST_F(Listing, ControlLinesAndPrintState) {
    int result = -7;
    Zeilzn(5, -1, result, 1, " ");
    EXPECT_EQ(result, 10);
    comdru.param[2] = 2;
    Zeilzn(6, -1, result, 1, " ");
    EXPECT_EQ(result, 2);
    // Value -2 leaves the stored 2 alone, where 1 replaces it.
    Zeilzn(6, -2, result, 1, " ");
    EXPECT_EQ(comdru.param[2], 2);
    Zeilzn(6, 1, result, 1, " ");
    EXPECT_EQ(comdru.param[2], 1);
    Zeilzn(12, -1, result, 1, " ");
    EXPECT_EQ(result, 0);           // after the reset
    Zeilzn(12, 7, result, 1, " ");  // nothing

    // A control line is a backslash, then code, value and text length, each four wide, then the
    // text. Here "  15" is the length and runs straight into the text's leading "2".
    Zeilzn(27, 5, result, 15, "2 25 79 1 25 78");
    Zeilzn(12, 3, result, 1, "x");
    Zeilzn(9, -4, result, 1, " ");
    // Text is cut at 80 characters, and the length field says 80, not the 90 passed in.
    Zeilzn(30, 0, result, 90, std::string(90, 'h').c_str());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"\\  27   5  152 25 79 1 25 78", "\\  12   3   1x",
                                                 "\\   9  -4   1 ",
                                                 "\\  30   0  80" + std::string(80, 'h')}));
}

// The count decides, not the end of the string: 0 gives an empty line, 5 cuts "abcdefgh", and 82
// wraps into lines of 80 and 2.
TEST_F(Listing, TextLines) {
    Fnwz7(0, "");
    Fnwz7(5, "abcdefgh");
    const std::string longText = std::string(80, 'a') + "bb";
    Fnwz7(82, longText.c_str());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"", "abcde", std::string(80, 'a'), "bb"}));
}

TEST_F(Listing, PositionHeading) {
    compos.number = 12;
    std::memcpy(compos.name, rt::fixed("WALL 1", 16).data(), 16);
    std::memcpy(compos.familyCode, "K.731", 5);
    WriteFile(data / "dat0012.000", "line one  \r\n\r\nline three\r\n");
    int status = 0;
    Potxa(status, 0, 1, 60, std::string(60, 'T').c_str());
    // The name loses its padding and is followed by three blanks; the title of 60 is cut to 40,
    // and the whole is padded to 65.
    const std::string head = rt::fixed("POS.: WALL 1   " + std::string(40, 'T'), 65);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "\\   1   0   1 ", "\\  30   0  21POSITIONSBESCHREIBUNG", " ", " ", head,
                           " ", " ", "\\  23   1   1 ", "line one", "", "line three", " "}));
}

TEST_F(Listing, HeadingWithoutDescriptionAndOfAPlanForm) {
    compos.number = 12;
    std::memcpy(compos.name, rt::fixed("P", 16).data(), 16);
    std::memcpy(compos.familyCode, "K.731", 5);
    // A description of nothing but blanks counts as none, so the list ends at the control line
    // with code 23.
    WriteFile(data / "dat0012.000", std::string(25 * 2, ' '));
    int status = 0;
    Potxa(status, 0, 1, 3, "ABC");
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], rt::fixed("POS.: P   ABC", 65));
    EXPECT_EQ(lines.back(), "\\  23   1   1 ");

    // A plan-form program on a plan-form position: "PLAN: " and no description.
    int st = 0;
    Openan(10, st, 8, "LIST.TXT", kOpenUnknown, kFormFormatted, kAccessSequential, 0, 4, 0);
    // This description does hold text, so the eight lines below show that the plan form suppresses
    // it.
    WriteFile(data / "dat0012.000", "text\r\n");
    programFlags.planForm = 1;
    std::memcpy(compos.familyCode, "K.946", 5);
    Potxa(status, 0, 1, 3, "ABC");
    lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], rt::fixed("PLAN: P   ABC", 65));
}

TEST_F(Listing, HeadingTitleFromTheProgramNameTable) {
    compos.number = 12;
    std::memcpy(compos.name, rt::fixed("P", 16).data(), 16);
    std::memcpy(compos.familyCode, "K.731", 5);
    std::string names(58 * 667, ' ');
    // Records are 58 bytes with the title at offset 24. K.731 is record 667, which starts at 58 *
    // 666.
    names.replace(58 * 666 + 24, 30, rt::fixed("Stahlbetonquerschnitt", 30));  // record 731 - 64
    WriteFile(work / "pronamew", names);
    int status = -1;
    Potxa(status, 0, 0, 0, "");
    EXPECT_EQ(Lines()[4], rt::fixed("POS.: P   Stahlbetonquerschnitt", 65));

    char title[30];
    status = -1;
    // 50 - 64 is negative, so there is no record and the title comes back blank.
    Prbezl(4, "K.050", title, status, 0);
    EXPECT_EQ(std::string(title, 30), std::string(30, ' '));
    fs::remove(work / "pronamew");
    status = -1;
    Prbezl(4, "K.731", title, status, 0);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::string(title, 30), std::string(30, ' '));
}

TEST_F(Listing, OutputFileNames) {
    compos.number = 12;
    char name[14], path[80];
    int unit = 0, status = -3, length = 0;
    struct Step {
        int state, index;
        // The extension is 100 plus the counter. An index other than 0 sets the position's
        // counter, so 7 gives 107 and the next call 108; after 999 it starts again at 101.
        std::string expected;
    };
    // A listing of inputs numbers from the run's counter, others from the position's counter.
    const Step steps[] = {{5, 0, "dat0012.102"},   {5, 0, "dat0012.103"}, {3, 0, "dat0012.101"},
                          {3, 0, "dat0012.102"},   {3, 7, "dat0012.107"}, {3, 0, "dat0012.108"},
                          {3, 899, "dat0012.999"}, {3, 0, "dat0012.101"}};
    for (const Step& s : steps) {
        commal.actionState = s.state;
        Pofnz(s.index, name, 0, unit, status, path, length);
        EXPECT_EQ(std::string(name, 14), s.expected + "   ");
        EXPECT_EQ(status, 0);
        EXPECT_EQ(unit, 11);
    }
    const std::string full = data.string() + "/dat0012.101";
    EXPECT_EQ(std::string(path, 80), rt::fixed(full, 80));
    EXPECT_EQ(length, static_cast<int>(full.size()));

    // The run's counter starts again rather than pass 999.
    commal.actionState = 5;
    // 899 stands for extension 999, the last one. The run's counter restarts at 102, its first
    // number, not at 101.
    listingRun.inputListCounter = 899;
    Pofnz(0, name, 0, unit, status, path, length);
    EXPECT_EQ(std::string(name, 11), "dat0012.102");

    // Opened: written afresh beside the earlier file, which stays until the new one is closed
    // (a program killed in between leaves the earlier file, not an empty one).
    WriteFile(data / "dat0012.103", "old listing\r\n");
    Pofnz(0, name, 1, unit, status, path, length);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(rt::is_unit_open(11));
    rt::write_line(11, "new");
    EXPECT_EQ(ReadFile(data / "dat0012.103"), "old listing\r\n");
    rt::close_unit(11);
    EXPECT_EQ(ReadFile(data / "dat0012.103"), "new\r\n");
}

TEST_F(Listing, TextTests) {
    int position = -1;
    // Positions count from 1, and 0 means none found. "A?*D" gives the first wildcard, and "ABC*"
    // with length 3 gives 0 because the star lies outside the length. The literal with \x1f is
    // split because the hex escape would otherwise take in the "C".
    const struct {
        const char* text;
        int n, wildcard, invalid;
    } cases[] = {
        {"AB*D", 4, 3, 0},
        {"ABCD", 4, 0, 0},
        {"A?*D", 4, 2, 0},
        {"ABC*", 3, 0, 0},
        {"A\x1f"
         "C",
         3, 0, 2},
        {"AB\xfe", 3, 0, 3},
        {"AB\xfd", 3, 0, 0},
    };
    for (const auto& c : cases) {
        Posz(c.text, c.n, position);
        EXPECT_EQ(position, c.wildcard) << c.text;
        Posuz(c.text, c.n, position);
        EXPECT_EQ(position, c.invalid) << c.text;
    }
}

}  // namespace
