// File names and output bits from the command line and "Param.Dat", the report name, and
// the three stages of the output file.
#include "endplate/command_line.h"

#include <gtest/gtest.h>

#include "endplate/model.h"
#include "endplate/output_file.h"
#include "endplate/text437.h"
#include "platform/dos/dos.h"
#include "test_files.h"

namespace endplate {
namespace {

using endplate_test::ReadBytes;
using endplate_test::TempFolder;
using endplate_test::WriteLines;

// Each row gives a command tail and what the three getters must return. Flags match in either case
// and stand alone, so "/iname" is no flag. A flag in last place has no value and yields an empty
// name. The repeated "/i" leaves the first name standing, and the input name "missing.dat", which
// no file bears, comes back empty.
TEST(CommandLine, FlagsTakeTheNextParameter) {
    TempFolder dir;
    WriteLines(dir / "IN.DAT", {"x"});
    const std::string in = dir / "IN.DAT";
    // A bare output name comes back with this folder in front, while names with a drive or folder
    // ("D:OUT.DAT", "sub/out.dat") come back as given.
    const std::string cwd = dos::CurrentFolder();
    struct Case {
        std::string tail, input, output;
        // Numbers keep their low 16 bits: 65538 - 65536 gives 2 and -1 gives 65535. The unreadable
        // "x" gives 0.
        uint16_t bits;
    } cases[] = {
        {"/I " + in + " /O OUT.DAT /A 3", in, cwd + "/OUT.DAT", 3},
        {"/i " + in + " /i other /o D:OUT.DAT", in, "D:OUT.DAT", 0},
        {"/o RESULTFILE.DATA /a x /i", "", cwd + "/RESULTFILE.DATA", 0},
        {"/i " + dir / "missing.dat" + " /o sub/out.dat /a 65538", "", "sub/out.dat", 2},
        {"/iname /o", "", "", 0},
        {"/a -1", "", "", 65535},
    };
    for (const auto& c : cases) {
        // The getters take no argument and work on this tail, so it has to be set before they are
        // called.
        dos::SetCommandTail(c.tail);
        EXPECT_EQ(GetInputFile(), c.input) << c.tail;
        EXPECT_EQ(GetOutputFile(), c.output) << c.tail;
        EXPECT_EQ(GetOutput(), c.bits) << c.tail;
    }
}

TEST(CommandLine, ParameterFileKeysAndTheLastAusgabe) {
    TempFolder dir;
    UVarSP& m = uvarsp;
    WriteLines(dir / "Param.Dat", {"inputfile =  in name.dat", "OUTPUTFILE=OUT.DAT",
                                   "ausgabe = 3 [Bits]", "other = 1"});
    // A preset other than the 3 in the file, so the check below shows that the file's value was
    // stored.
    m.Ausgabe = 2;
    EXPECT_EQ(ReadParamFile(dir / "Param.Dat"), 0);
    EXPECT_EQ(m.InputFile, "in name.dat");
    EXPECT_EQ(m.OutputFile, "OUT.DAT");
    EXPECT_EQ(m.Ausgabe, 3);
    // The last "AUSGABE" line decides: the unreadable "drei" replaces the 1 with 0 and gives
    // result 2. In the reverse order further down, the later good line lifts the error and the
    // result is 0.
    WriteLines(dir / "Param.Dat", {"AUSGABE = 1", "AUSGABE = drei"});
    EXPECT_EQ(ReadParamFile(dir / "Param.Dat"), 2);
    EXPECT_EQ(m.Ausgabe, 0);
    WriteLines(dir / "Param.Dat", {"AUSGABE = drei", "AUSGABE = 1"});
    EXPECT_EQ(ReadParamFile(dir / "Param.Dat"), 0);
    EXPECT_EQ(ReadParamFile(dir / "none.dat"), 1);
}

// The name is cut at the first dot of the last component, so "result.x.dat" becomes "result.TMP".
// Dots in folder names stay, with "\" as well as "/" as separator, and a name without extension
// gets one added.
TEST(ReportName, TheLastComponentsExtensionBecomesTmp) {
    struct {
        std::string output, report;
    } cases[] = {
        {"C:\\RES\\OUT.DAT", "C:\\RES\\OUT.TMP"},         {"C:\\RES\\OUT", "C:\\RES\\OUT.TMP"},
        {"C:\\A.B\\OUT.DAT", "C:\\A.B\\OUT.TMP"},         {"/tmp/a.b/out", "/tmp/a.b/out.TMP"},
        {"/tmp/run/result.x.dat", "/tmp/run/result.TMP"}, {"out.dat", "out.TMP"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportFileName(c.output), c.report) << c.output;
}

class OutputFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The model is global and outlives a test, so flags left by an earlier one would show up
        // in this output.
        uvarsp = UVarSP{};
        name = dir / "out.dat";
        ASSERT_EQ(CreateOutputFile(name), 0);
    }
    // The file holds code page 437; converting it lets the tests compare with UTF-8 literals that
    // contain umlauts and box characters.
    std::string Text() { return Cp437ToUtf8(ReadBytes(name)); }
    TempFolder dir;
    std::string name;
};

TEST_F(OutputFileTest, ErrorSectionsListTheirNumbers) {
    uvarsp.ErrorField[14] = 1;
    uvarsp.ErrorField[29] = 1;
    // A field of 100 marks a hint, not an error, so 23 is absent from the list under code 32.
    uvarsp.ErrorField[23] = 100;
    WriteErrorToOutPutFile(name, 32);
    // Code 0 closes the section with "EndError".
    WriteErrorToOutPutFile(name, 0);
    EXPECT_EQ(Text(), "Datei: " + name +
                          "\r\n\r\nBeginError\r\n  Wert(e) außerhalb des zulässigen Bereichs\r\n"
                          "  14\r\n  29\r\nEndError\r\n");
    // Creating the file again drops the earlier text, so the next comparison starts at the header.
    ASSERT_EQ(CreateOutputFile(name), 0);
    uvarsp.ErrorField.fill(0);
    uvarsp.ErrorField[50] = 100;
    // The hint at index 23 is not printed as 23: the list shows 50 and 52.
    uvarsp.ErrorField[23] = 100;
    uvarsp.ErrorField[24] = 1;  // an error, not a hint
    WriteErrorToOutPutFile(name, 50);
    // Code 7 adds nothing, and without a call with code 0 the text ends right after the hints,
    // with no "EndError".
    WriteErrorToOutPutFile(name, 7);
    EXPECT_EQ(Text(),
              "Datei: " + name +
                  "\r\n\r\nBeginError\r\n  Hinweis für den Benutzer\r\n    50\r\n    52\r\n");
}

TEST_F(OutputFileTest, ResultsOfAWeldedSpliceAndAFlushPlate) {
    uvarsp.Platte_Naht = Naht;
    ASSERT_EQ(AusgabeResult_Brakvolden(name), 0);
    std::string text = Text();
    EXPECT_NE(
        text.find("BeginError\r\n\r\nVersion  =    200\r\n\r\nNachweis der Schweißnähte\r\n═════"),
        std::string::npos);
    EXPECT_EQ(text.find("Berechnung"), std::string::npos);

    ASSERT_EQ(CreateOutputFile(name), 0);
    // With the dimensions reset, the flush plate's block prints zeros; the expected text pins the
    // order and format of its lines.
    uvarsp = UVarSP{};
    uvarsp.Buendig = 1;
    uvarsp.Reihe = 1;
    ASSERT_EQ(AusgabeResult_Brakvolden(name), 0);
    text = Text();
    EXPECT_NE(text.find("bp       =     0.000\r\ne3       =     0.000\r\ne4       =     "
                        "0.000\r\ne5       =     0.000\r\n"
                        "a2       =     0.000\r\na3       =     0.000\r\nw1       =     "
                        "0.000\r\nw2       =     0.000\r\n"
                        "w3       =     0.000\r\n\r\n"),
              std::string::npos);
}

// The results are appended or not written at all: a file that cannot be appended to is
// never created anew, so a header and error part already written are never lost.
TEST_F(OutputFileTest, ResultsAreNeverWrittenIntoAFreshFile) {
    const std::string missing = dir / "gone.dat";
    EXPECT_EQ(AusgabeResult_Brakvolden(missing), 1);
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(CreateOutputFile(dir / "no/such/folder.dat"), 1);
}

}  // namespace
}  // namespace endplate
