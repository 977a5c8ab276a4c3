// Runs of epsplice2 with the optional outputs: the calculation report of the IPE 300 example
// by both methods and as a welded splice (compared with expected report files), no report
// with "/a 0", the print jobs of "/a 4" and "/a 8" in the spool file, and the drawing of
// "/a 1" on the headless screen written as PNG.
// By hand: copy build/bin/epsplice2 and PROFIL.TXT into a folder and run
//   ./epsplice2 /i <source>/data/examples/epsplice2/ipe300.dat /o out.dat /a 2
// (the report is out.TMP; with /a 4 the print job is LPT1.PRN beside the program).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "endplate/text437.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using endplate::Cp437ToUtf8;
using endplate::Utf8To437;
using endplate_test::ReadBytes;
using endplate_test::TempFolder;
using endplate_test::WriteLines;

const std::string kExample =
    std::string(KORVANE_SOURCE_DIR) + "/data/examples/epsplice2/ipe300.dat";
const std::string kExpected = std::string(KORVANE_TEST_DIR) + "/expected/";

class ReportRun : public testing::Test {
protected:
    void SetUp() override {
        prog = dir.path() / "bin";
        work = dir.path() / "work";
        fs::create_directories(prog);
        fs::create_directories(work);
        fs::copy_file(fs::path(KORVANE_BIN_DIR) / "epsplice2", prog / "epsplice2");
        fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/PROFIL.TXT", prog / "PROFIL.TXT");
        WriteLines((prog / "UserSp.Dat").string(),
                   {"NAME=" + Utf8To437("Ingenieurbüro Brandt & Söhne"),
                    "STRASSE_ORT=" + Utf8To437("Mühlenweg 12, 24103 Kiel")});
    }

    int Run(const std::string& args, const std::string& env = "") {
        std::string command = "cd '" + work.string() + "' && env " + env + " '" +
                              (prog / "epsplice2").string() + "' " + args + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The example input with keys set anew (texts in UTF-8, written as 437).
    void Input(const std::map<std::string, std::string>& keys) {
        std::string text = Cp437ToUtf8(ReadBytes(kExample));
        std::vector<std::string> lines;
        std::map<std::string, std::string> rest = keys;
        for (size_t pos = 0; pos < text.size();) {
            size_t end = text.find("\r\n", pos);
            std::string line = text.substr(pos, end - pos);
            pos = end + 2;
            std::string key = line.substr(0, line.find(" = "));
            if (rest.count(key)) {
                line = key + " = " + rest[key];
                rest.erase(key);
            }
            lines.push_back(Utf8To437(line));
        }
        for (const auto& [key, value] : rest) lines.push_back(Utf8To437(key + " = " + value));
        WriteLines(Work("in.dat"), lines);
    }

    std::string Work(const std::string& name) const { return (work / name).string(); }
    std::string Spool() const { return ReadBytes((prog / "LPT1.PRN").string()); }

    // The report compared with its expected file (kept in UTF-8; the report is 437).
    void ExpectReport(const std::string& expected) {
        ASSERT_TRUE(fs::exists(Work("out.TMP")));
        EXPECT_EQ(Cp437ToUtf8(ReadBytes(Work("out.TMP"))), ReadBytes(kExpected + expected))
            << "expected/" << expected;
    }

    TempFolder dir;
    fs::path prog, work;
};

TEST_F(ReportRun, DastReportOfTheExample) {
    fs::copy_file(kExample, Work("in.dat"));
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 2"), 0);
    ExpectReport("report_ipe300_dast.txt");
}

// Thomsen/Agerskov, with numbered pages from 5 and the sheet from 3, and a project line.
TEST_F(ReportRun, ThomsenReportWithPageNumbers) {
    Input({{"THOMS", "1"}, {"SEITE", "5"}, {"BLATT", "3"}, {"PROJEKT", "Projekt : Halle 4"}});
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 2"), 0);
    ExpectReport("report_ipe300_thomsen.txt");
}

// The plastic method with its load factor (the "la *" prefix) and welds beyond the
// recommended sizes: the end-plate form with its protocol page.
TEST_F(ReportRun, PlasticMethodWithProtocolPage) {
    Input({{"MYD", "250.0"}, {"NACHWEIS", "2"}, {"LA", "1.2"}});
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 2"), 50);
    ExpectReport("report_ipe300_plastic.txt");
}

// A welded splice whose designed welds exceed the recommended sizes (hints, exit code 50, and
// the weld check not met, since they exceed 0.7 t): the welded form with its protocol page
// and the weld recommendation table.
TEST_F(ReportRun, WeldedReportWithProtocolPage) {
    Input({{"PLATTE_NAHT", "1"}, {"MYD", "250.0"}});
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 2"), 50);
    ExpectReport("report_ipe300_welded.txt");
}

TEST_F(ReportRun, NoReportWithoutItsBit) {
    fs::copy_file(kExample, Work("in.dat"));
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 0"), 0);
    EXPECT_TRUE(fs::exists(Work("out.dat")));
    EXPECT_FALSE(fs::exists(Work("out.TMP")));
    EXPECT_FALSE(fs::exists(prog / "LPT1.PRN"));
}

// "/a 4" prints the input file and the output file, each headed by its name behind a
// margin of 9 blanks and ended by a form feed, into the spool file beside the program.
TEST_F(ReportRun, PrintJobGoesToTheSpoolFile) {
    fs::copy_file(kExample, Work("in.dat"));
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 4"), 0);
    EXPECT_FALSE(fs::exists(Work("out.TMP")));
    std::string expected;
    // The output file's name is the full one the program writes into its header.
    for (const std::string& name : {std::string("in.dat"), Work("out.dat")}) {
        expected += std::string(1, '\0') + std::string(9, ' ') + name + "\r\n\r\n";
        std::string text = ReadBytes(name == "in.dat" ? Work(name) : name);
        for (size_t pos = 0; pos < text.size();) {
            size_t end = text.find("\r\n", pos);
            expected += std::string(9, ' ') + text.substr(pos, end - pos) + "\r\n";
            pos = end + 2;
        }
        expected += "\f";
    }
    EXPECT_EQ(Spool(), expected);
}

// "/a 10" writes the report and prints it after input and output: its two pages with the
// margin of 8 blanks, the name at the foot of page 1 and the form feed "13,12" for each
// separator. The spool folder is taken from KORVANE_PRINT_SPOOL.
TEST_F(ReportRun, ReportPrintedByPages) {
    fs::copy_file(kExample, Work("in.dat"));
    fs::path spool = dir.path() / "spool";
    fs::create_directories(spool);
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 10", "KORVANE_PRINT_SPOOL='" + spool.string() + "'"), 0);
    EXPECT_FALSE(fs::exists(prog / "LPT1.PRN"));
    std::string printed = ReadBytes((spool / "LPT1.PRN").string());
    std::string report = ReadBytes(Work("out.TMP"));
    std::string pages;
    int page = 1;
    for (size_t pos = 0; pos < report.size();) {
        size_t end = report.find("\r\n", pos);
        std::string line = report.substr(pos, end - pos);
        pos = end + 2;
        if (line.rfind(std::string(20, '-'), 0) == 0) {
            if (page++ == 1) pages += std::string(8, ' ') + Work("out.TMP");
            pages += "\r\f";
        } else {
            pages += std::string(8, ' ') + line + "\r\n";
        }
    }
    ASSERT_GE(printed.size(), pages.size());
    EXPECT_EQ(printed.substr(printed.size() - pages.size()), pages);
    EXPECT_EQ(page, 3);
}

// A spool folder that cannot be written: the printer does not answer; nothing is printed
// and the run still ends normally.
TEST_F(ReportRun, PrinterNotAnswering) {
    fs::copy_file(kExample, Work("in.dat"));
    EXPECT_EQ(Run("/i in.dat /o out.dat /a 12",
                  "KORVANE_PRINT_SPOOL=" + (dir.path() / "missing").string()),
              0);
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_TRUE(fs::exists(Work("out.dat")));
}

// "/a 1" draws the joint on the headless screen; the script writes it as PNG while the
// program waits for its key.
TEST_F(ReportRun, DrawingOnTheHeadlessScreen) {
    fs::copy_file(kExample, Work("in.dat"));
    endplate_test::WriteBytes(Work("script.txt"), "screen joint\nkey Enter\n");
    ASSERT_EQ(Run("/i in.dat /o out.dat /a 1",
                  "KORVANE_FRONTEND=headless KORVANE_SCRIPT=" + Work("script.txt")),
              0);
    ASSERT_TRUE(fs::exists(Work("joint.png")));
    std::string png = ReadBytes(Work("joint.png"));
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A black screen of 640 x 480 packs into a few hundred bytes; the drawing makes it larger.
    EXPECT_GT(png.size(), 2000u);
    EXPECT_FALSE(fs::exists(Work("out.TMP")));
}

}  // namespace
