// The report's page frame: page head on a file and on the printer, page break and its line
// counter, the comparison sign, and the printing of a paged report file by pages.
#include <gtest/gtest.h>

#include <cstdlib>

#include "endplate/model.h"
#include "endplate/print_options.h"
#include "endplate/report_pages.h"
#include "test_files.h"

namespace {

using namespace endplate;
using endplate_test::ReadBytes;
using endplate_test::TempFolder;
using endplate_test::WriteLines;

class ReportPages : public testing::Test {
protected:
    void SetUp() override {
        SetStandardOptions();
        uoption.Name = "B\x81ro";  // 437 bytes: one a character
        uoption.Strasse_Ort = "Weg 1";
        uoption.Leerzeile = "";
        uoption.Position = "Position: 7";
        uoption.Projekt = "Projekt : P";
        uinout = UInOutVars{};
        setenv("KORVANE_PRINT_SPOOL", dir.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("KORVANE_PRINT_SPOOL"); }

    // Runs `write` on a fresh file and gives what it wrote.
    template <class F>
    std::string Written(F write) {
        TextWriter out;
        EXPECT_TRUE(out.Open(dir / "page.txt", TextWriter::Mode::Create));
        write(out);
        out.Close();
        return ReadBytes(dir / "page.txt");
    }
    std::string Spool() const { return ReadBytes(dir / "LPT1.PRN"); }
    TempFolder dir;
};

const std::string kRule(65, '\xCD');
const std::string kSeparator = std::string(78, '-') + "\r\n";

TEST_F(ReportPages, HeadOnAFile) {
    std::string text =
        Written([](TextWriter& out) { EXPECT_EQ(PrintHead(TGeraet::_File, 12, 3, out), 0); });
    EXPECT_EQ(text, "B\x81ro" + std::string(50, ' ') + "Seite:   12\r\n" + "Weg 1" +
                        std::string(49, ' ') + "Blatt:    3\r\n\r\nPosition: 7\r\nProjekt : P\r\n" +
                        kRule + "\r\n");
}

// Page 0 shows no number, sheet 0 still does; a long name keeps one blank before the right part.
TEST_F(ReportPages, HeadWithoutPageNumberAndLongName) {
    uoption.Name = std::string(60, 'N');
    std::string text = Written([](TextWriter& out) { PrintHead(TGeraet::_File, 0, 0, out); });
    EXPECT_EQ(text.substr(0, text.find("\r\n")), std::string(60, 'N') + " Seite:     ");
    EXPECT_NE(text.find("\r\nWeg 1" + std::string(49, ' ') + "Blatt:    0\r\n"), std::string::npos);
}

TEST_F(ReportPages, HeadOnScreenWritesNothing) {
    EXPECT_EQ(Written([](TextWriter& out) { EXPECT_EQ(PrintHead(TGeraet::Screen, 1, 1, out), 0); }),
              "");
}

TEST_F(ReportPages, HeadOnThePrinter) {
    std::string file =
        Written([](TextWriter& out) { EXPECT_EQ(PrintHead(TGeraet::Drucker, 1, 1, out), 0); });
    EXPECT_EQ(file, "");
    std::string spool = Spool();
    EXPECT_EQ(spool.substr(0, 12), "        B\x81ro");
    EXPECT_EQ(spool.substr(spool.size() - 75), "        " + kRule + "\r\n");
    setenv("KORVANE_PRINT_SPOOL", (dir / "missing").c_str(), 1);
    TextWriter none;
    EXPECT_EQ(PrintHead(TGeraet::Drucker, 1, 1, none), 1);
}

TEST_F(ReportPages, PageBreak) {
    const struct {
        int16_t zeile;
        uint8_t n;
        int empty_lines;  // -1: no separator
        int16_t after;
    } cases[] = {
        {10, 0, 0, 0},    // forced end: the separator at once
        {10, 5, -1, 15},  // fits: nothing written
        {54, 5, 5, 5},    // reaches 59: filled up to 59, then the block on a new page
        {59, 3, 1, 3},    // already full: still one empty line
        {70, 1, 1, 1},
        {45, 100, 14, 100},  // the report's end: 14 empty lines and the closing separator
    };
    for (const auto& c : cases) {
        uinout.Zeile = c.zeile;
        std::string text = Written([&](TextWriter& out) { Seitenumbruch(out, c.n); });
        std::string expected;
        if (c.empty_lines >= 0) {
            for (int i = 0; i < c.empty_lines; ++i) expected += "\r\n";
            expected += kSeparator;
        }
        EXPECT_EQ(text, expected) << c.zeile << " + " << int(c.n);
        EXPECT_EQ(uinout.Zeile, c.after) << c.zeile << " + " << int(c.n);
    }
}

TEST_F(ReportPages, ComparisonSign) {
    const struct {
        double a, b;
        const char* sign;
    } cases[] = {
        {1.0004, 1.0, " = "},  {1.0006, 1.0, " > "}, {-2, 1, " > "}, {0.5, -0.6, " < "},
        {202.5, 202.5, " = "}, {0.0005, 0.0, " > "},  // a half thousandth rounds away from zero
    };
    for (const auto& c : cases) EXPECT_EQ(GKG(c.a, c.b), c.sign) << c.a << " " << c.b;
}

class PagedPrint : public ReportPages {
protected:
    void SetUp() override {
        ReportPages::SetUp();
        const std::string sep(78, '-');
        WriteLines(dir / "rep.TMP", {"one", sep, "two", sep, "three"});
        name = dir / "rep.TMP";
    }
    std::string name;
};

TEST_F(PagedPrint, AllPagesWithTheNameOnPageOne) {
    ASSERT_EQ(UInOut::PrintFile(name, 1, 100), 0);
    const std::string m(8, ' ');
    EXPECT_EQ(Spool(),
              m + "one\r\n" + m + name + "\r\f" + m + "two\r\n" + "\r\f" + m + "three\r\n");
}

TEST_F(PagedPrint, ChosenPagesOnly) {
    SetOfByte pages;
    pages.set(2);
    ASSERT_EQ(UInOut::PrintFile(name, pages), 0);
    EXPECT_EQ(Spool(), std::string(8, ' ') + "two\r\n\r\f");
}

TEST_F(PagedPrint, WithoutFileNameAndWithItsOwnFormFeed) {
    uinout.PrintFileName = false;
    uoptiondrucker.FormFeed = "12";
    ASSERT_EQ(UInOut::PrintFile(name, 1, 1), 0);
    EXPECT_EQ(Spool(), std::string(8, ' ') + "one\r\n\f");
}

TEST_F(PagedPrint, FileWithoutSeparatorIsOnePage) {
    WriteLines(dir / "plain.txt", {"a", "b"});
    ASSERT_EQ(UInOut::PrintFile(dir / "plain.txt", 1, 100), 0);
    EXPECT_EQ(Spool(), std::string(8, ' ') + "a\r\n" + std::string(8, ' ') + "b\r\n");
}

TEST_F(PagedPrint, Failures) {
    EXPECT_EQ(UInOut::PrintFile(dir / "missing.TMP", 1, 100), 3);
    setenv("KORVANE_PRINT_SPOOL", (dir / "missing").c_str(), 1);
    EXPECT_EQ(UInOut::PrintFile(name, 1, 100), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.PRN"));
}

}  // namespace
