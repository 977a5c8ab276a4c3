// Runs of the program epsplice1 in a folder of their own: every exit code with the output
// file it leaves, the error lists by class, the calculation messages, and the IPE 300 splice
// by both methods compared with expected output files.
// By hand: cd into a folder and run
//   <build>/bin/epsplice1 /i <source>/endplate/tests/kernel1/ipe300.dat /o out.dat
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>

#include "endplate/text437.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using endplate::Cp437ToUtf8;
using endplate_test::ReadBytes;
using endplate_test::TempFolder;
using endplate_test::WriteBytes;

const std::string kData = std::string(KORVANE_TEST_DIR) + "/kernel1/";

// A file of the program as UTF-8 lines with LF.
std::string Lines(const std::string& bytes) {
    std::string text = Cp437ToUtf8(bytes), out;
    for (char ch : text)
        if (ch != '\r') out += ch;
    return out;
}

// An expected file (UTF-8; LF or CR LF).
std::string Expected(const std::string& name) {
    std::string out;
    for (char ch : ReadBytes(kData + name))
        if (ch != '\r') out += ch;
    return out;
}

class Kernel1Program : public testing::Test {
protected:
    void SetUp() override {
        work = dir.path() / "work";
        fs::create_directories(work);
    }
    // Runs the program in the work folder with a search path of one empty folder.
    int Run(const std::string& args) {
        fs::create_directories(dir.path() / "empty");
        std::string command =
            "cd '" + work.string() + "' && PATH='" + (dir.path() / "empty").string() + "' '" +
            std::string(KORVANE_BIN_DIR) + "/epsplice1' " + args + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Work(const std::string& name) const { return (work / name).string(); }
    std::string Output() const { return Lines(ReadBytes(Work("out.dat"))); }
    // The output after its header lines.
    std::string Body() const {
        std::string out = Output();
        const std::string header = "Datei: " + Work("out.dat") + "\n\nBeginError\n";
        EXPECT_EQ(out.substr(0, header.size()), header);
        return out.substr(std::min(out.size(), header.size()));
    }
    // The example input with keys replaced ("" removes a key), written as in.dat.
    void Input(const std::map<std::string, std::string>& keys) {
        std::string text = ReadBytes(kData + "ipe300.dat"), out;
        std::map<std::string, std::string> rest = keys;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find("\r\n", pos);
            std::string line = text.substr(pos, end - pos);
            pos = end + 2;
            std::string key = line.substr(0, line.find(" = "));
            auto it = rest.find(key);
            if (it == rest.end()) {
                out += line + "\r\n";
                continue;
            }
            if (!it->second.empty()) out += key + " = " + it->second + "\r\n";
            rest.erase(it);
        }
        for (const auto& [key, value] : rest) out += key + " = " + value + "\r\n";
        WriteBytes(Work("in.dat"), out);
    }
    int RunInput(const std::map<std::string, std::string>& keys) {
        Input(keys);
        return Run("/i in.dat /o out.dat");
    }

    TempFolder dir;
    fs::path work;
};

TEST_F(Kernel1Program, MissingNamesEndBeforeAnyOutput) {
    WriteBytes(Work("in.dat"), ReadBytes(kData + "ipe300.dat"));
    EXPECT_EQ(Run(""), 10);
    EXPECT_EQ(Run("/i in.dat /o"), 20);  // "/o" as the last parameter
    EXPECT_EQ(Run("/i in.dat"), 20);
    EXPECT_EQ(Run("/i in.dat /o no/such/folder/out.dat"), 20);
    EXPECT_FALSE(fs::exists(Work("out.dat")));
    // The output file is created with the name from "/o" before the input is looked at.
    EXPECT_EQ(Run("/i missing.dat /o out.dat"), 10);
    EXPECT_EQ(Body(), "");
}

TEST_F(Kernel1Program, MissingSectionTableEndsWithTheHeaderOnly) {
    EXPECT_EQ(RunInput({{"PROFIL", "0"}, {"PR.NAME", "IPE 300"}}), 12);
    EXPECT_EQ(Body(), "");
}

TEST_F(Kernel1Program, RolledSectionFromTheSearchPath) {
    // The table lies in a folder of PATH only; the name keeps the form the input gave it,
    // with the leading blank of the value.
    fs::path tables = dir.path() / "tables";
    fs::create_directories(tables);
    fs::copy_file(std::string(KORVANE_SOURCE_DIR) + "/data/PROFIL.TXT", tables / "PROFIL.TXT");
    Input({{"PROFIL", "0"}, {"PR.NAME", "ipe300"}, {"DATEI", "1"}});
    std::string command = "cd '" + work.string() + "' && PATH='/nonexistent:" + tables.string() +
                          "' '" + std::string(KORVANE_BIN_DIR) +
                          "/epsplice1' /i in.dat /o out.dat >/dev/null 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(Lines(ReadBytes(Work("out.TMP"))).find("\nProfil:  IPE300\n"), std::string::npos);

    // A name the table does not hold is out of range.
    Input({{"PROFIL", "0"}, {"PR.NAME", "IPE 310"}});
    command = "cd '" + work.string() + "' && PATH='" + tables.string() + "' '" +
              std::string(KORVANE_BIN_DIR) + "/epsplice1' /i in.dat /o out.dat >/dev/null 2>&1";
    status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 32);
    EXPECT_EQ(Body(), "\n32\nPR.NAME\n\nEndError\n");
}

TEST_F(Kernel1Program, ErrorListsByClassAndTheLastFlaggedKeyDecides) {
    // MYD (key 18) comes after THOMS (key 13): its class decides.
    EXPECT_EQ(RunInput({{"MYD", "12,5"}, {"THOMS", ""}}), 30);
    EXPECT_EQ(Body(), "\n30\nMYD\n\n31\nTHOMS\n\nEndError\n");
    EXPECT_EQ(RunInput({{"THOMS", "x"}, {"MYD", ""}}), 31);
    EXPECT_EQ(Body(), "\n30\nTHOMS\n\n31\nMYD\n\nEndError\n");
    EXPECT_EQ(RunInput({{"PROFIL", "3"}}), 32);
    EXPECT_EQ(Body(), "\n32\nPROFIL\n\nEndError\n");
    EXPECT_EQ(RunInput({{"PR.T1", "20"}, {"PR.T2", "16"}, {"AF1", "5"}, {"AF2", "0"}}), 32);
    EXPECT_EQ(Body(), "\n32\nPR.T2\nAF2\n\nEndError\n");
}

TEST_F(Kernel1Program, RestrictionEndsTheRunWithItsMessage) {
    EXPECT_EQ(RunInput({{"BUENDIG", "1"}, {"THOMS", "1"}}), 40);
    EXPECT_EQ(Body(),
              "40:6\nBerechnung nach Berechnungsgrundlage Thomsen/Agerskov für\n"
              "bündige Stirnplatte nicht möglich\nBerechnung wird nicht fortgesetzt\n\nEndError\n");
    // The plate projects at the compression flange only: a reversed moment.
    EXPECT_EQ(RunInput({{"OBEN", "1"}, {"THOMS", "1"}}), 40);
    EXPECT_EQ(Body().substr(0, 5), "40:5\n");
    // Given welds too small for the shear.
    EXPECT_EQ(RunInput({{"AS", "3"}, {"AF1", "5"}, {"AF2", "5"}, {"VZD", "400"}}), 40);
    EXPECT_EQ(Body().substr(0, 6), "40:11\n");
    EXPECT_FALSE(fs::exists(Work("out.TMP")));
}

// A number beyond the range of a real is unreadable like any other bad number: the run ends
// with the list of class 30 and calculates nothing (1e400 used to give "FVerf = -nan").
TEST_F(Kernel1Program, NumbersThatOverflowAreUnreadable) {
    const char* keys[] = {"MYD", "VZD", "ND", "GM"};
    const char* values[] = {"1e400", "-1e400", "1.8e308"};
    for (const char* key : keys) {
        for (const char* value : values) {
            SCOPED_TRACE(std::string(key) + " = " + value);
            EXPECT_EQ(RunInput({{key, value}}), 30);
            EXPECT_EQ(Body(), std::string("\n30\n") + key + "\n\nEndError\n");
        }
    }
}

// An output file that leads to the input file is refused before it is created; a report
// named like the input file is not written. The input stays as it was in both.
TEST_F(Kernel1Program, OutputOrReportThatIsTheInputLeavesTheInput) {
    Input({{"DATEI", "1"}});
    const std::string input = ReadBytes(Work("in.dat"));
    fs::create_directories(work / "sub");
    fs::create_symlink("in.dat", work / "link.dat");
    for (const char* args : {"/i in.dat /o in.dat", "/i in.dat /o sub/../in.dat",
                             "/i link.dat /o in.dat", "/i in.dat /o link.dat"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(Run(args), 20);
        EXPECT_EQ(ReadBytes(Work("in.dat")), input);
    }
    fs::rename(work / "in.dat", work / "out.TMP");
    EXPECT_EQ(Run("/i out.TMP /o out.dat"), 0);
    EXPECT_EQ(ReadBytes(Work("out.TMP")), input);
    EXPECT_NE(Output().find("Version  = 1.1 vom 20.07.95"), std::string::npos);
}

// Designed welds thicker than 0.7 of the part they join are no weld that meets the check: an
// IPE 400 (s = 8.6 mm, t = 13.5 mm) under 600 kNm, more than twice its plastic moment,
// would get 12 mm web and 19 mm flange welds. The run ends with the weld message.
TEST_F(Kernel1Program, DesignedWeldsAboveTheirLimitEndTheRun) {
    const std::map<std::string, std::string> ipe400 = {
        {"PR.H", "400"},   {"PR.B1", "180"}, {"PR.B2", "180"}, {"PR.T1", "13.5"},
        {"PR.T2", "13.5"}, {"PR.S", "8.6"},  {"PR.R", "21"},   {"MYD", "600"}};
    EXPECT_EQ(RunInput(ipe400), 40);
    EXPECT_EQ(Body(),
              "40:11\nVorgegeben Schweißnähte reichen nicht aus,\num Kräfte zu übertragen\n"
              "Berechnung wird abgebrochen\n\nEndError\n");
    // Only the web designed (the flange welds given within their limit): the web weld alone
    // exceeds 0.7 s = 6.02 mm.
    auto web_only = ipe400;
    web_only["AF1"] = web_only["AF2"] = "9";
    web_only["MYD"] = "200";
    web_only["VZD"] = "900";
    EXPECT_EQ(RunInput(web_only), 40);
    EXPECT_EQ(Body().substr(0, 6), "40:11\n");
    // Under 150 kNm the designed welds stay within the limits and the run is clean.
    auto light = ipe400;
    light["MYD"] = "150";
    EXPECT_EQ(RunInput(light), 0);
}

TEST_F(Kernel1Program, WeldHintsStandBeforeEndErrorAndResultsFollow) {
    // 6 mm flange welds on 10.7 mm flanges (0.7 t = 7.49) pass; 8 mm exceed both limits.
    EXPECT_EQ(RunInput({{"AS", "4"}, {"AF1", "8"}, {"AF2", "8"}}), 50);
    std::string body = Body();
    EXPECT_EQ(body.substr(0, body.find("\nVersion")),
              "50:3\nFlanschkehlnaht af1> 0.7*t1\nBitte wählen Sie af1 kleiner\n"
              "50:4\nFlanschkehlnaht af2> 0.7*t2\nBitte wählen Sie af2 kleiner\n\nEndError\n");
    EXPECT_NE(body.find("aF1      =      8.000"), std::string::npos);
}

TEST_F(Kernel1Program, PlateGirderWithAStiffWebIsHinted) {
    // Web 600 x 12 between flanges 200 x 10: Iys / Iy above 0.24.
    EXPECT_EQ(RunInput({{"PROFIL", "2"},
                        {"PR.H", "620"},
                        {"PR.B1", "200"},
                        {"PR.B2", "200"},
                        {"PR.T1", "10"},
                        {"PR.T2", "10"},
                        {"PR.S", "12"},
                        {"PR.R", ""},
                        {"RUND", ""},
                        {"DATEI", "1"}}),
              50);
    std::string body = Body();
    EXPECT_EQ(body.substr(0, body.find("\nVersion")),
              "50:1\nBerechnungsgrundlage für das Programm wurde nicht erfüllt\nIy,s/Iy,ges>0.24\n"
              "Bitte brechen Sie die Berechnung ab\n\nEndError\n");
    std::string report = Lines(ReadBytes(Work("out.TMP")));
    EXPECT_NE(
        report.find(
            "Profil: Blechtraeger\n(b1*t1)[mm]=200*10\n(hs*s) [mm]=600*12\n(b2*t2)[mm]=200*10\n"),
        std::string::npos);
}

// The IPE 300 splice (My = 100 kNm, Vz = 100 kN, St 37, projecting plate, two bolts a row):
// output file and report compared whole.
struct Example {
    const char* name;
    std::map<std::string, std::string> keys;
};

TEST_F(Kernel1Program, Ipe300Splice) {
    const Example examples[] = {
        {"ipe300_dast", {{"DATEI", "1"}}},
        {"ipe300_thomsen", {{"THOMS", "1"}, {"DATEI", "1"}}},
        {"ipe300_flush", {{"BUENDIG", "1"}, {"DATEI", "1"}}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(RunInput(e.keys), 0);
        EXPECT_EQ(Body(), Expected(std::string(e.name) + ".txt"));
        EXPECT_EQ(Lines(ReadBytes(Work("out.TMP"))), Expected(std::string(e.name) + "_report.txt"));
    }
}

TEST_F(Kernel1Program, ReportBesideTheOutputFileAndPrintedFiles) {
    // A "." in a folder name does not move the report out of the output's folder.
    fs::create_directories(work / "res.dir");
    Input({{"DATEI", "1"}, {"DRUCKEN", "3"}});
    std::string command = "cd '" + work.string() + "' && KORVANE_PRINT_SPOOL='" + work.string() +
                          "/' '" + std::string(KORVANE_BIN_DIR) +
                          "/epsplice1' /i in.dat /o res.dir/erg >/dev/null 2>&1";
    int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(work / "res.dir" / "erg.TMP"));
    EXPECT_FALSE(fs::exists(work / "res.TMP"));
    // Input and output file printed, each with its name line, an empty line and a form feed.
    std::string spool = ReadBytes(Work("LPT1.PRN"));
    EXPECT_EQ(spool.substr(0, 19), "         in.dat\r\n\r\n");
    EXPECT_NE(spool.find("         REM IPE 300 special section\r\n"), std::string::npos);
    EXPECT_NE(spool.find("\f         res.dir/erg\r\n\r\n         Datei: "), std::string::npos);
    EXPECT_EQ(spool.back(), '\f');
}

}  // namespace
