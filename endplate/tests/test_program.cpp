// Runs of the program epsplice2: exit codes, "ExitCode.Dat", the output file in each state
// the exit code tells, and the IPE 300 example by both methods, flush and welded, compared
// with expected output files. Each test runs its own copy of the program in its own folder,
// since "Param.Dat", "UserSp.Dat", "ExitCode.Dat" and "PROFIL.TXT" live beside the program.
// By hand: copy build/bin/epsplice2 and PROFIL.TXT into a folder and run
//   ./epsplice2 /i <source>/data/examples/epsplice2/ipe300.dat /o out.dat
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

class ProgramTest : public testing::Test {
protected:
    // The program folder; a long name shows that nothing cuts the program's folder.
    void Install(bool with_table = true) {
        prog = dir.path() / "a folder with a name longer than the sixty-seven characters of old" /
               "bin";
        fs::create_directories(prog);
        fs::copy_file(fs::path(KORVANE_BIN_DIR) / "epsplice2", prog / "epsplice2");
        if (with_table)
            fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data/PROFIL.TXT", prog / "PROFIL.TXT");
        work = dir.path() / "work";
        fs::create_directories(work);
    }
    void SetUp() override { Install(); }

    int Run(const std::string& args) {
        std::string command = "cd '" + work.string() + "' && '" + (prog / "epsplice2").string() +
                              "' " + args + " >/dev/null 2>&1";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Work(const std::string& name) const { return (work / name).string(); }
    std::string ExitCodeFile() const { return ReadBytes((prog / "ExitCode.Dat").string()); }
    std::string Output(const std::string& name = "out.dat") const {
        return Cp437ToUtf8(ReadBytes(Work(name)));
    }

    // The example input with some keys set anew (texts in UTF-8, written as 437).
    void Input(const std::map<std::string, std::string>& keys, const std::string& name = "in.dat") {
        std::string text = Cp437ToUtf8(ReadBytes(kExample));
        std::vector<std::string> lines;
        std::map<std::string, std::string> rest = keys;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find("\r\n", pos);
            std::string line = text.substr(pos, end - pos);
            pos = end + 2;
            std::string key = line.substr(0, line.find(" = "));
            if (rest.count(key)) {
                line = rest[key].empty() ? std::string() : key + " = " + rest[key];
                rest.erase(key);
            }
            lines.push_back(Utf8To437(line));
        }
        for (const auto& [key, value] : rest) lines.push_back(Utf8To437(key + " = " + value));
        WriteLines(Work(name), lines);
    }

    TempFolder dir;
    fs::path prog, work;
};

std::string Header(const std::string& name) { return "Datei: " + name + "\r\n\r\nBeginError\r\n"; }

TEST_F(ProgramTest, NoParameterAndNoParamDat) {
    EXPECT_EQ(Run(""), 13);
    EXPECT_EQ(ExitCodeFile(), "ExitCode =  13\r\n");
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(ProgramTest, MissingNamesAndFilesEndBeforeAnyOutput) {
    Input({});
    struct {
        std::string args;
        int code;
    } cases[] = {
        {"/i missing.dat /o out.dat", 10},
        {"/o out.dat", 10},
        {"/o out.dat /i", 10},
        {"/i in.dat", 20},
        {"/i in.dat /o no/such/folder/out.dat", 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.args;
        EXPECT_EQ(ExitCodeFile(), "ExitCode =  " + std::to_string(c.code) + "\r\n") << c.args;
        EXPECT_FALSE(fs::exists(Work("out.dat"))) << c.args;
    }
}

TEST_F(ProgramTest, InputErrorsLeaveTheirStatesInTheOutputFile) {
    struct Case {
        std::map<std::string, std::string> keys;
        int code;
        std::string after_header;
    } cases[] = {
        {{{"GM", "1.1x"}}, 30, ""},
        {{{"MYD", "150.0 "}}, 30, ""},
        {{{"PR_B1", "200"}},
         32,
         "  Wert(e) außerhalb des zulässigen Bereichs\r\n  14\r\nEndError\r\n"},
        {{{"PROFIL", "0"}, {"PR_NAME", "IPE 310"}},
         32,
         "  Wert(e) außerhalb des zulässigen Bereichs\r\n  29\r\nEndError\r\n"},
        {{{"PROFIL", "0"}, {"PR_NAME", "IPE 310"}, {"PR_R", ""}},
         32,
         "  Wert(e) außerhalb des zulässigen Bereichs\r\n  16\r\n  29\r\nEndError\r\n"},
        {{{"MYD", "0"}, {"ND", "-10"}},
         32,
         "  Wert(e) außerhalb des zulässigen Bereichs\r\n  40\r\nEndError\r\n"},
        {{{"SCHR_ART", "1"}, {"AS", "2"}},
         32,
         "  Wert(e) außerhalb des zulässigen Bereichs\r\n  23\r\nEndError\r\n"},
        // Numbers beyond the range of a real are no numbers (they would calculate as
        // infinity and give NaN results).
        {{{"MYD", "1e400"}}, 30, ""},
        {{{"PR_H", "-1e400 [mm]"}}, 30, ""},
        {{{"GM", "1.8e308, Teilsicherheitsbeiwert"}}, 30, ""},
    };
    for (const auto& c : cases) {
        Input(c.keys);
        EXPECT_EQ(Run("/i in.dat /o out.dat"), c.code) << c.keys.begin()->first;
        EXPECT_EQ(Output(), Header(Work("out.dat")) + c.after_header) << c.keys.begin()->first;
    }
}

TEST_F(ProgramTest, RestrictionAfterTheCalculation) {
    // A given M20 needs a 160 mm plate: it projects 30 mm beside a 100 mm flange (20 allowed).
    Input({{"SCHR_ART", "3"}, {"PR_B1", "100"}, {"PR_B2", "100"}});
    EXPECT_EQ(Run("/i in.dat /o out.dat"), 40);
    std::string out = Output();
    EXPECT_NE(
        out.find(
            "  Notwendige Restriktion wurde nicht erfüllt. Berechnung wird nicht ausgegeben\r\n"),
        std::string::npos);
    EXPECT_NE(out.find("  48\r\nEndError\r\n"), std::string::npos);
    EXPECT_EQ(out.find("Version"), std::string::npos);
}

TEST_F(ProgramTest, RolledSectionFromTheTableBesideTheProgram) {
    Input({{"PROFIL", "0"}, {"PR_NAME", "ipe300"}, {"PR_H", ""}, {"PR_B1", ""}, {"PR_B2", ""}});
    EXPECT_EQ(Run("/i in.dat /o out.dat /a 0"), 0);
    EXPECT_NE(Output().find("EndError\r\n\r\nVersion  =    200\r\n"), std::string::npos);
    fs::remove(prog / "PROFIL.TXT");
    EXPECT_EQ(Run("/i in.dat /o out.dat"), 12);
    EXPECT_EQ(Output(), Header(Work("out.dat")));
    EXPECT_EQ(ExitCodeFile(), "ExitCode =  12\r\n");
}

// A file that is open and cannot be written ends the run as a run-time failure (disk write
// error 101), and the exit procedure still writes its number.
TEST_F(ProgramTest, WriteErrorOnTheOpenOutputFile) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Input({});
    EXPECT_EQ(Run("/i in.dat /o /dev/full"), 101);
    EXPECT_EQ(ExitCodeFile(), "ExitCode = 101\r\n");
}

// An output or report name that leads to the input file (the same name, another spelling, a
// link) is refused with the output-file error before anything is written; the input stays.
TEST_F(ProgramTest, OutputOrReportThatIsTheInputIsRefused) {
    fs::create_directories(work / "sub");
    struct Case {
        const char* input;
        const char* args;
        int code;
    } cases[] = {
        {"in.dat", "/i in.dat /o in.dat", 20},
        {"in.dat", "/i in.dat /o sub/../in.dat", 20},
        {"in.dat", "/i in.dat /o link.dat", 20},
        {"out.TMP", "/i out.TMP /o out.dat /a 2", 20},   // the report would overwrite it
        {"OUT.TMP", "/i OUT.TMP /o OUT.dat /a 10", 20},  // report bit among others
        {"out.TMP", "/i out.TMP /o out.dat /a 0", 0},    // no report: nothing to refuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        fs::remove_all(work);
        fs::create_directories(work / "sub");
        Input({}, c.input);
        fs::create_symlink("in.dat", work / "link.dat");
        const std::string before = ReadBytes(Work(c.input));
        EXPECT_EQ(Run(c.args), c.code);
        EXPECT_EQ(ReadBytes(Work(c.input)), before);
        EXPECT_EQ(ExitCodeFile(), c.code == 0 ? "ExitCode =   0\r\n" : "ExitCode =  20\r\n");
        if (c.code != 0) {
            EXPECT_FALSE(fs::exists(work / "out.dat"));
        }
    }
    // The names of "Param.Dat" are checked alike (its AUSGABE 2 writes the report).
    Input({}, "res.TMP");
    const std::string before = ReadBytes(Work("res.TMP"));
    WriteLines((prog / "Param.Dat").string(),
               {"INPUTFILE = res.TMP", "OUTPUTFILE = res.dat", "AUSGABE = 2"});
    EXPECT_EQ(Run(""), 20);
    EXPECT_EQ(ReadBytes(Work("res.TMP")), before);
    EXPECT_FALSE(fs::exists(work / "res.dat"));
}

// Designed welds may carry the actions only by growing beyond 0.7 of the part they join: an
// IPE 400 (s = 8.6 mm, t = 13.5 mm) under 600 kNm, more than twice its plastic moment, gets
// 12 mm web and 19 mm flange welds. They do not meet the weld check; the hints stay.
TEST_F(ProgramTest, DesignedWeldsAboveTheirGreatestThroatAreNotMet) {
    Input({{"PROFIL", "0"}, {"PR_NAME", "IPE 400"}, {"MYD", "600"}});
    EXPECT_EQ(Run("/i in.dat /o out.dat"), 50);
    std::string out = Output();
    EXPECT_NE(out.find("  Hinweis für den Benutzer\r\n    52\r\n    53\r\n    54\r\nEndError"),
              std::string::npos);
    EXPECT_NE(out.find("Nachweis_Gesamt =   0\r\n"), std::string::npos);
    EXPECT_NE(out.find("Nachweis_Naht =     0\r\n"), std::string::npos);
    // 0.7 x 8.6 and 0.7 x 13.5 mm.
    EXPECT_NE(out.find("aSmaxDin  =      6.020\r\n"), std::string::npos);
    EXPECT_NE(out.find("aF1maxDin =      9.450\r\n"), std::string::npos);
    EXPECT_NE(out.find("aS        =     12.000\r\n"), std::string::npos);

    // The same welds given in the input keep their hints and are checked by what they carry.
    Input({{"PROFIL", "0"},
           {"PR_NAME", "IPE 400"},
           {"MYD", "600"},
           {"AS", "12"},
           {"AF1", "19"},
           {"AF2", "19"}});
    EXPECT_EQ(Run("/i in.dat /o out.dat"), 50);
    out = Output();
    EXPECT_NE(out.find("Nachweis_Naht =     1\r\n"), std::string::npos);
}

TEST_F(ProgramTest, ThickPlateWithASmallBoltIsAHint) {
    // A flush plate of an IPE 500 under 300 kNm ends with 45 mm and M30 and meets every check.
    WriteLines(Work("in.dat"), {"DTYPE = SPB", "VERSION = 200", "PROFIL = 0", "PR_NAME = IPE 500",
                                "MYD = 300", "VZD = 100", "BUENDIG = 1"});
    EXPECT_EQ(Run("/i in.dat /o out.dat"), 50);
    std::string out = Output();
    EXPECT_NE(out.find("BeginError\r\n  Hinweis für den Benutzer\r\n    51\r\n"),
              std::string::npos);
    EXPECT_NE(out.find("Nachweis_Gesamt =   1\r\n"), std::string::npos);
    EXPECT_NE(out.find("dp       =    45.000\r\n"), std::string::npos);
    EXPECT_NE(out.find("dsch     =    30.000\r\n"), std::string::npos);
    EXPECT_NE(out.find("Lochdurchmesser dl = 32.00 mm\r\n"), std::string::npos);
    EXPECT_EQ(ExitCodeFile(), "ExitCode =  50\r\n");
}

TEST_F(ProgramTest, NamesAreKeptWholeAndTheReportNameFollowsTheOutputName) {
    Input({}, "input with a long name.dat");
    fs::create_directories(work / "res.d");
    EXPECT_EQ(Run("/i 'input with a long name.dat' /o RESULTFILE.DATA"), 10);  // no quoting: words
    WriteLines((prog / "Param.Dat").string(),
               {"INPUTFILE = input with a long name.dat", "OUTPUTFILE = res.d/RESULTFILE.DATA"});
    EXPECT_EQ(Run(""), 0);
    EXPECT_TRUE(fs::exists(work / "res.d" / "RESULTFILE.DATA"));
    EXPECT_EQ(Output("res.d/RESULTFILE.DATA").substr(0, 32),
              "Datei: res.d/RESULTFILE.DATA\r\n\r\n");
    EXPECT_EQ(ExitCodeFile(), "ExitCode =   0\r\n");
}

TEST_F(ProgramTest, OutputBitsZeroWriteOnlyTheOutputAndTheExitCode) {
    Input({});
    for (std::string args : {"/i in.dat /o out.dat /a 0", "/i in.dat /o out.dat"}) {
        EXPECT_EQ(Run(args), 0) << args;
        EXPECT_TRUE(fs::exists(Work("out.dat")));
        EXPECT_FALSE(fs::exists(Work("out.TMP")));
        EXPECT_EQ(ExitCodeFile(), "ExitCode =   0\r\n");
    }
    WriteLines((prog / "Param.Dat").string(),
               {"INPUTFILE=in.dat", "OUTPUTFILE=out.dat", "AUSGABE = drei"});
    EXPECT_EQ(Run(""), 0);
}

// The IPE 300 splice of the example in four forms; the expected files were checked by hand
// against the design rules (bolt, plate thickness, prying force, welds, pattern).
TEST_F(ProgramTest, Ipe300ExampleInItsFourForms) {
    struct {
        const char* name;
        std::map<std::string, std::string> keys;
        int code;
    } cases[] = {
        {"ipe300_dast", {}, 0},
        {"ipe300_thomsen", {{"THOMS", "1"}}, 0},
        {"ipe300_flush", {{"BUENDIG", "1"}}, 50},
        {"ipe300_welded", {{"PLATTE_NAHT", "1"}}, 0},
    };
    for (const auto& c : cases) {
        Input(c.keys);
        WriteLines((prog / "Param.Dat").string(),
                   {"INPUTFILE = in.dat", "OUTPUTFILE = out.dat", "AUSGABE = 0"});
        EXPECT_EQ(Run(""), c.code) << c.name;
        std::string raw = ReadBytes(Work("out.dat"));
        std::string text;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\n') {
                EXPECT_TRUE(i > 0 && raw[i - 1] == '\r') << c.name << " line end at " << i;
            }
            if (raw[i] != '\r') text += raw[i];
        }
        text = Cp437ToUtf8(text);
        const std::string expected = std::string(KORVANE_TEST_DIR) + "/expected/" + c.name + ".txt";
        if (std::getenv("KORVANE_UPDATE_EXPECTED") != nullptr)
            endplate_test::WriteBytes(expected, text);
        EXPECT_EQ(text, ReadBytes(expected)) << c.name;
    }
}

}  // namespace
