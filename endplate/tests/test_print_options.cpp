// Print options from "UserSp.Dat", control-code lists, the printer's readiness from its
// status byte, and the printing of a whole text file into the spool file.
#include <gtest/gtest.h>

#include <cstdlib>

#include "endplate/model.h"
#include "endplate/print_options.h"
#include "endplate/text437.h"
#include "test_files.h"

namespace {

using namespace endplate;
using endplate_test::ReadBytes;
using endplate_test::TempFolder;
using endplate_test::WriteBytes;
using endplate_test::WriteLines;

// Exercises the option reader and the printing calls against a private folder instead of a real
// printer. The options are globals, so SetUp restores the standard ones before each test, and
// KORVANE_PRINT_SPOOL leads printed bytes to LPT1.PRN in that folder. Tests then either write
// UserSp.Dat, call ReadOptions and look at the globals, or print something and compare the spool
// byte by byte. TearDown removes the variable so that it does not outlive the test.
class PrintOptions : public testing::Test {
protected:
    void SetUp() override {
        SetStandardOptions();
        setenv("KORVANE_PRINT_SPOOL", dir.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("KORVANE_PRINT_SPOOL"); }
    std::string Spool() const { return ReadBytes(dir / "LPT1.PRN"); }
    TempFolder dir;
};

TEST_F(PrintOptions, Defaults) {
    // Only checked for being filled, so the default texts may change without breaking this test.
    EXPECT_FALSE(uoption.Name.empty());
    EXPECT_FALSE(uoption.Strasse_Ort.empty());
    EXPECT_EQ(uoptiondrucker.PrinterType, TPrinterType::Other);
    EXPECT_EQ(uoptiondrucker.Adjust_LineFont, TAdjust_LineFont::User);
    EXPECT_EQ(uoptiondrucker.Ausdruck, 5);
    EXPECT_EQ(uoptiondrucker.FormFeed, "13,12");
    EXPECT_EQ(uoptiondrucker.PrintStart, "");
}

TEST_F(PrintOptions, ReadingTheSettingsFile) {
    WriteLines(dir / "UserSp.Dat", {
                                       "NAME= " + Utf8To437("Ingenieurbüro"),  // the blank stays
                                       "S T R A S S E _ O R T=Am Hang 3",  // blanks inside the key
                                       "Drucker = 3",     // key upper-cased, leading blank
                                       "LINIENDRUCK=0 ",  // trailing blank: not a number
                                       "AUSDRUCK=7",
                                       "FORMFEED=12",
                                       "FORMFEED=13, 12, 10",  // a later line wins
                                       "PRINTSTART=27,64",
                                       "no equals sign",
                                       "UNKNOWN=1",
                                   });
    // Still 0: a line without an equals sign and an unknown key are passed over and do not make
    // the reading fail.
    ASSERT_EQ(ReadOptions(dir / "UserSp.Dat"), 0);
    // Text values keep their leading blank and their 437 bytes, whereas the number in " 3" is read
    // in spite of its blank.
    EXPECT_EQ(uoption.Name, " " + Utf8To437("Ingenieurbüro"));
    EXPECT_EQ(uoption.Strasse_Ort, "Am Hang 3");
    EXPECT_EQ(uoptiondrucker.PrinterType, TPrinterType::HPLaserJet);
    EXPECT_EQ(uoptiondrucker.Adjust_LineFont, TAdjust_LineFont::User);
    EXPECT_EQ(uoptiondrucker.Ausdruck, 7);
    EXPECT_EQ(uoptiondrucker.FormFeed, "13, 12, 10");
    EXPECT_EQ(uoptiondrucker.PrintStart, "27,64");
}

TEST_F(PrintOptions, TrailingBlankLeavesThePrinterType) {
    WriteLines(dir / "UserSp.Dat", {"DRUCKER=3 "});
    ASSERT_EQ(ReadOptions(dir / "UserSp.Dat"), 0);
    EXPECT_EQ(uoptiondrucker.PrinterType, TPrinterType::Other);
}

// A failed read must not reset anything to defaults either, hence the name that differs from the
// standard one.
TEST_F(PrintOptions, MissingFileChangesNothing) {
    uoption.Name = "kept";
    EXPECT_EQ(ReadOptions(dir / "UserSp.Dat"), 1);
    EXPECT_EQ(uoption.Name, "kept");
}

TEST_F(PrintOptions, ControlCodeLists) {
    // A list is sent whole or not at all: "27,x" returns 1 and not even the valid 27 reaches the
    // spool. Codes must fit a byte, so 300 and -1 are refused.
    const struct {
        const char* list;
        uint16_t result;
        const char* sent;
    } cases[] = {
        {"27, 64", 0, "\x1b\x40"},
        {" 13,12 ", 0, "\r\f"},
        {"0", 0, ""},  // "0" sends one NUL byte
        {"27,,64", 1, ""},
        {"27,x", 1, ""},
        {"27,300", 1, ""},
        {"", 1, ""},
        {"-1", 1, ""},
    };
    for (const auto& c : cases) {
        // Without this, bytes from the case before could be taken for output of a refused list.
        std::filesystem::remove(dir / "LPT1.PRN");
        EXPECT_EQ(PrintCtrlCode(c.list), c.result) << c.list;
        std::string expected = c.sent;
        // A C string ends at its first NUL, so sent cannot hold this byte; the length is given
        // explicitly.
        if (std::string(c.list) == "0") expected = std::string(1, '\0');
        EXPECT_EQ(Spool(), expected) << c.list;
    }
}

TEST_F(PrintOptions, ReadinessFromTheStatusByte) {
    // Several bits can be set at once, and the cases fix which one decides: 0x30 gives 2, adding
    // 0x08 (0x38) gives 3, and adding 0x01 as well (0x39) gives 4. Bit 0x80 makes no difference
    // between 0x90 and 0x10.
    const struct {
        uint8_t status;
        uint16_t code;
    } cases[] = {{0x90, 0}, {0x10, 0}, {0x18, 3}, {0x29, 4},
                 {0x00, 1}, {0x30, 2}, {0x39, 4}, {0x38, 3}};
    for (const auto& c : cases) EXPECT_EQ(PrinterReadiness(c.status), c.code) << int(c.status);
    EXPECT_EQ(CheckPrinterLpt1(), 0);
    // A spool folder that does not exist stands for a failing printer and yields the same code as
    // status 0x18.
    setenv("KORVANE_PRINT_SPOOL", (dir / "missing").c_str(), 1);
    EXPECT_EQ(CheckPrinterLpt1(), 3);
}

TEST_F(PrintOptions, PrintingAFile) {
    WriteBytes(dir / "in.dat", "A = 1\r\nB = 2\r\n");
    ASSERT_EQ(UIOFile::PrintFile(dir / "in.dat"), 0);
    const std::string m(9, ' ');
    // The job ends with a bare form feed, not with the default FormFeed list "13,12", which would
    // put a carriage return before it.
    EXPECT_EQ(Spool(), std::string(1, '\0') + m + (dir / "in.dat") + "\r\n\r\n" + m + "A = 1\r\n" +
                           m + "B = 2\r\n\f");
}

// An empty file prints like one empty line, while the closing line end of in.dat above adds no
// further line.
TEST_F(PrintOptions, EmptyFilePrintsOneMarginLine) {
    WriteBytes(dir / "empty.dat", "");
    ASSERT_EQ(UIOFile::PrintFile(dir / "empty.dat"), 0);
    const std::string m(9, ' ');
    EXPECT_EQ(Spool(), std::string(1, '\0') + m + (dir / "empty.dat") + "\r\n\r\n" + m + "\r\n\f");
}

TEST_F(PrintOptions, PrintingWithoutFileOrPrinter) {
    EXPECT_EQ(UIOFile::PrintFile(dir / "missing.dat"), -1);
    // The input is tried before the printer, so a missing file leaves no spool behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.PRN"));
    WriteBytes(dir / "in.dat", "A = 1\r\n");
    setenv("KORVANE_PRINT_SPOOL", (dir / "missing").c_str(), 1);
    // Same result as for a missing input file; the caller cannot tell the two failures apart.
    EXPECT_EQ(UIOFile::PrintFile(dir / "in.dat"), -1);
}

}  // namespace
