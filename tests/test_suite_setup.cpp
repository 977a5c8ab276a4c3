// suite-setup lays out a suite folder in the layouts the programs read: settings, control files,
// the installed files in the folders that open them, the example position POS1 in the plan; a
// data folder that lacks an installed file is reported; and the library's small program runs on
// the folder headless, writing its screen as text and PNG.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/projectui/library_help.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << path << ": CR LF line ends";
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int Int16(const std::string& bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

class SuiteSetup : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("korvane-suite-" + std::to_string(getpid()));
        fs::remove_all(root_);
        const std::string command = std::string(KORVANE_BIN_DIR) + "/suite-setup '" +
                                    root_.string() + "' > '" + root_.string() + ".out'";
        ASSERT_EQ(std::system(command.c_str()), 0) << Read(root_.string() + ".out");
    }
    void TearDown() override {
        fs::remove_all(root_);
        fs::remove(root_.string() + ".out");
    }
    fs::path root_;
};

TEST_F(SuiteSetup, LaysOutSettingsProjectAndWorkFolders) {
    const fs::path suite = root_ / "c" / "KORVANE";
    EXPECT_NE(Read(root_ / "settings" / "korvane.ini")
                  .find("[Drives]\r\nC=" + (root_ / "c").string() + "\r\n"),
              std::string::npos);
    // The office footer in the Windows code page 1252, as the start routine reads it.
    EXPECT_NE(Read(root_ / "settings" / "korvanqx.ini").find("Fuss1=Ingenieurb\xfcro Beispiel\r\n"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(root_ / "settings" / "helpkorv.ini"));
    EXPECT_EQ(Lines(suite / "P1W" / "nampr.txt").size(), 3u);
    const std::vector<std::string> catalogue = Lines(suite / "cpr00000.000");
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[1].substr(0, 6), "$PFAD:");
    EXPECT_EQ(catalogue[1].substr(19, 3), "W1\\");
    EXPECT_FALSE(Lines(suite / "W1" / "$.NAM").empty());
    EXPECT_EQ(Lines(suite / "W1" / "D1" / "steuern").size(), 5u);
    EXPECT_EQ(Lines(suite / "W1" / "D1" / "LPOSN").size(), 5u);

    for (const char* family : {"VRAKO", "GREMUL", "TIRV"}) {
        SCOPED_TRACE(family);
        const fs::path work = suite / family;
        const std::string control = Read(work / "RECHNEN");
        ASSERT_EQ(control.size(), 14u * 52u);
        // Record 6 (byte 260): the data folder of project 1; record 8: the work folder itself;
        // record 10: the folder of the name lists.
        EXPECT_EQ(Int16(control, 260), 17);
        EXPECT_EQ(control.substr(262, 17), "C:\\KORVANE\\W1\\D1\\");
        const std::string workEntry = std::string("C:\\KORVANE\\") + family + "\\";
        EXPECT_EQ(Int16(control, 7 * 52), static_cast<int>(workEntry.size()));
        EXPECT_EQ(control.substr(7 * 52 + 2, workEntry.size()), workEntry);
        EXPECT_EQ(control.substr(9 * 52 + 2, 13), "\\korvane\\p1w\\");
        EXPECT_EQ(Lines(work / "stapcom").size(), 43u);
        EXPECT_EQ(Lines(work / "arbi").size(), 20u);
        EXPECT_EQ(Lines(work / "bconf").size(), 35u);
        EXPECT_EQ(fs::file_size(work / "pronamew") % 58, 0u);
    }
    // The installed files where the programs open them: the header-mask file above the work
    // folders, the stroke font in each, the listing texts and the text pool in their family's.
    const fs::path source = fs::path(KORVANE_SOURCE_DIR) / "data";
    EXPECT_EQ(Read(suite / "HOFT.MSK"), Read(source / "masks" / "HOFT.MSK"));
    for (const char* family : {"VRAKO", "GREMUL", "TIRV"})
        EXPECT_EQ(Read(suite / family / "ZGRA.DAT"), Read(source / "fonts" / "ZGRA.DAT")) << family;
    EXPECT_EQ(Read(suite / "VRAKO" / "sbtxt.msk"), Read(source / "masks" / "sbtxt.msk"));
    EXPECT_EQ(Read(suite / "VRAKO" / "SB.MSK"), Read(source / "masks" / "SB.MSK"));
    EXPECT_EQ(Read(suite / "VRAKO" / "sberr.msk"), Read(source / "masks" / "sberr.msk"));
    // The example position's description: 25 lines of 66 characters.
    EXPECT_EQ(Read(suite / "W1" / "D1" / "dat0001.000").size(), 25u * 68u);
    // The input program's defaults: one unformatted record of the option word 40578.
    EXPECT_EQ(Read(suite / "VRAKO" / "VRAKO1.DFT"),
              std::string("\x4b\x04\x82\x9e\x00\x00\x04\x82", 8));
    EXPECT_EQ(fs::exists(suite / "GREMUL" / "volmxaus.msk"),
              fs::exists(source / "masks" / "volmxaus.msk"));
    EXPECT_EQ(Read(suite / "TIRV" / "tirv.sqn"), Read(source / "slope" / "tirv.sqn"));
    EXPECT_EQ(Read(suite / "TIRV" / "tirv.rnn"), Read(source / "slope" / "tirv.rnn"));

    // The version table holds the record of each family: catalogue digits - 64, 15 bytes each.
    const std::string versions = Read(suite / "VRAKO" / "versv");
    ASSERT_GE(versions.size(), (731u - 64u) * 15u);
    EXPECT_EQ(versions.substr((731 - 65) * 15, 15), "4.50 01.01.1992");
    EXPECT_EQ(versions.substr((385 - 65) * 15, 15), "3.10 22.12.1993");
}

// Every help file that a menu command names (the fixed names of the help menu and the program
// help of each family in helpkorv.ini) is in the help root with a text in 850 and CR LF lines.
TEST_F(SuiteSetup, HelpFilesOfTheMenusAreInTheHelpRoot) {
    const fs::path help = root_ / "settings";
    const std::string ini = Read(help / "helpkorv.ini");
    const struct {
        const char* file;
        const char* firstLine;  // 850 bytes
    } cases[] = {
        {"onld0012.hlp", "BEDIENUNG DER PROGRAMME"},
        {"onld0011.hlp", "ALLGEMEINE HINWEISE"},
        {"Onld0104.hlp",
         "LAST\x9a"
         "BERNAHME"},
        {"onld0000.hlp", "PROGRAMMHILFE"},
        {"VRAKO.hlp", "STAHLBETONNACHWEISE"},
        {"GREMUL.hlp",
         "STAHLST\x9a"
         "TZEN DIN 18800 11/90"},
        {"TIRV.hlp",
         "B\x99"
         "SCHUNGSBRUCH"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Lines(help / c.file);
        ASSERT_GT(lines.size(), 2u) << c.file;
        EXPECT_EQ(lines[0], c.firstLine) << c.file;
    }
    for (const char* family : {"name=VRAKO.hlp", "name=GREMUL.hlp", "name=TIRV.hlp"})
        EXPECT_NE(ini.find(family), std::string::npos) << ini;
}

// Every help entry that the library's masks pass has a text in the pair HOFT.num / HOFT.hlp of
// each work folder: the index record (first and last line) points at lines that hold text.
TEST_F(SuiteSetup, EveryHelpEntryOfTheLibrarysMasksHasAText) {
    for (const char* family : {"VRAKO", "GREMUL", "TIRV"}) {
        const fs::path work = root_ / "c" / "KORVANE" / family;
        const std::string index = Read(work / "HOFT.num");
        const std::string text = Read(work / "HOFT.hlp");
        ASSERT_EQ(text.size() % 78, 0u) << family;
        for (int entry : {kHelpAction, kHelpNewPosition, kHelpExistingPosition, kHelpCopySwitch,
                          kHelpCopyName, kHelpBatchName, kHelpPageNumbering, kHelpFirstPage,
                          kHelpOutputName, kHelpPickList, kHelpDescription, kHelpDirectStart}) {
            ASSERT_GE(index.size(), static_cast<std::size_t>(28 * entry)) << entry;
            const std::string record = index.substr(static_cast<std::size_t>(28 * (entry - 1)), 28);
            const int first = std::atoi(record.substr(0, 4).c_str());
            const int last = std::atoi(record.substr(4, 4).c_str());
            ASSERT_GE(first, 1) << family << " entry " << entry;
            ASSERT_GE(last, first) << family << " entry " << entry;
            ASSERT_LE(static_cast<std::size_t>(78 * last), text.size()) << entry;
            for (int line = first; line <= last; ++line)
                EXPECT_NE(text.substr(static_cast<std::size_t>(78 * (line - 1)), 78),
                          std::string(78, ' '))
                    << family << " entry " << entry << " line " << line;
        }
    }
}

// Every message and help number that the input program VRAKO1 passes to the help of its pair
// SB.num / SB.hlp (its masks, its steps and its checks) has a text in the VRAKO work folder, so
// that no message box comes up empty.
TEST_F(SuiteSetup, EveryMessageOfTheInputProgramHasAText) {
    const fs::path work = root_ / "c" / "KORVANE" / "VRAKO";
    const std::string index = Read(work / "SB.num");
    const std::string text = Read(work / "SB.hlp");
    ASSERT_EQ(index.size() % 28, 0u);
    ASSERT_EQ(text.size() % 78, 0u);
    const struct {
        const char* where;
        std::vector<int> numbers;
    } cases[] = {
        {"section dimensions and values refused", {1, 36, 44}},
        {"materials", {2, 3, 9, 112, 113, 114, 115}},
        {"cross-section step", {6, 7, 15, 39, 41, 42, 8, 55}},
        {"section list", {17, 18, 30, 43, 54, 98}},
        {"polygon outline", {31, 32, 33, 34, 35, 37, 45, 46, 49, 64}},
        {"output options", {84, 85, 86, 87, 92, 93, 130}},
        {"work file too large", {122}},
    };
    for (const auto& c : cases)
        for (int entry : c.numbers) {
            ASSERT_GE(index.size(), static_cast<std::size_t>(28 * entry))
                << c.where << " " << entry;
            const std::string record = index.substr(static_cast<std::size_t>(28 * (entry - 1)), 28);
            const int first = std::atoi(record.substr(0, 4).c_str());
            const int last = std::atoi(record.substr(4, 4).c_str());
            ASSERT_GE(first, 1) << c.where << " " << entry;
            ASSERT_GE(last, first) << c.where << " " << entry;
            ASSERT_LE(static_cast<std::size_t>(78 * last), text.size()) << c.where << " " << entry;
            bool anyText = false;
            for (int line = first; line <= last; ++line)
                anyText = anyText || text.substr(static_cast<std::size_t>(78 * (line - 1)), 78) !=
                                         std::string(78, ' ');
            EXPECT_TRUE(anyText) << c.where << " " << entry;
        }
}

// The plan of project 1: two 400-character records, POS1 of family K.731 with file 1 and completely
// saved (status value 15 = 0), nobody holding it, its file 1 the example work file; then the
// example steel column STUETZE 1 of family K.385, its file 1 the example column's stored input.
TEST_F(SuiteSetup, ExamplePositionInThePlan) {
    const fs::path data = root_ / "c" / "KORVANE" / "W1" / "D1";
    const std::string plan = Read(data / "PLANN");
    ASSERT_EQ(plan.size(), 800u);
    EXPECT_EQ(plan.substr(400, 20), "10000000000000000000");
    EXPECT_EQ(plan.substr(400 + 345, 16), "STUETZE 1       ");
    EXPECT_EQ(plan.substr(400 + 361, 5), "K.385");
    EXPECT_EQ(Read(data / "dat0002.001"), Read(fs::path(KORVANE_SOURCE_DIR) / "data" / "examples" /
                                               "gremul" / "STUETZE1.ARB1"));
    // The steel-column family's work folder hands this position to gremul2.
    const std::vector<std::string> arbi = Lines(root_ / "c" / "KORVANE" / "GREMUL" / "arbi");
    ASSERT_EQ(arbi.size(), 20u);
    EXPECT_EQ(arbi[3], "    2");
    EXPECT_EQ(arbi[8], "STUETZE 1       ");
    EXPECT_EQ(arbi[9], "dat0002.001   ");
    const std::string stap = Read(root_ / "c" / "KORVANE" / "GREMUL" / "STAP");
    ASSERT_EQ(stap.size(), 60u * 36u);
    EXPECT_EQ(stap.substr(0, 25), "STUETZE 1       K.385   2");
    EXPECT_EQ(plan.substr(0, 20), "10000000000000000000");
    EXPECT_EQ(plan.substr(80, 5), "K.731");  // the program that saved it
    EXPECT_EQ(plan.substr(90, 5), "    0");  // status value 15: saved completely
    EXPECT_EQ(plan.substr(95, 50), std::string(50, ' '));
    EXPECT_EQ(plan.substr(197, 1), "/");
    EXPECT_EQ(plan.substr(200, 1), "/");
    EXPECT_EQ(plan.substr(345, 16), "POS1            ");
    EXPECT_EQ(plan.substr(361, 5), "K.731");
    EXPECT_EQ(Read(data / "dat0001.001"),
              Read(fs::path(KORVANE_SOURCE_DIR) / "data" / "examples" / "vrako" / "ARB1"));
}

TEST_F(SuiteSetup, DataFolderWithoutAnInstalledFileIsReported) {
    const fs::path data = root_.string() + "-data";
    fs::remove_all(data);
    fs::copy(fs::path(KORVANE_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    fs::remove(data / "fonts" / "ZGRA.DAT");
    const fs::path other = root_.string() + "-other";
    const std::string command = std::string(KORVANE_BIN_DIR) + "/suite-setup '" + other.string() +
                                "' --data '" + data.string() + "' 2> '" + other.string() +
                                ".err' > /dev/null";
    const int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
    EXPECT_NE(Read(other.string() + ".err").find("ZGRA.DAT"), std::string::npos)
        << Read(other.string() + ".err");
    fs::remove_all(data);
    fs::remove_all(other);
    fs::remove(other.string() + ".err");
}

TEST_F(SuiteSetup, TheLibrarysProgramRunsOnItHeadless) {
    const fs::path screens = root_ / "screens";
    fs::create_directories(screens);
    std::ofstream(screens / "run.script") << "screen start\nkey Esc\n";
    const std::string command = "cd '" + (root_ / "c" / "KORVANE" / "VRAKO").string() +
                                "' && KORVANE_SETTINGS='" + (root_ / "settings").string() +
                                "' KORVANE_FRONTEND=headless KORVANE_SCRIPT='" +
                                (screens / "run.script").string() + "' KORVANE_OUTPUT='" +
                                screens.string() + "' " + KORVANE_BIN_DIR + "/suite-demo";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = Read(screens / "start.txt");
    EXPECT_NE(text.find("BEISPIELPROJEKT"), std::string::npos) << text;
    EXPECT_NE(text.find("C:\\KORVANE\\W1\\D1\\"), std::string::npos) << text;
    EXPECT_NE(text.find("vorhanden"), std::string::npos)
        << "the plan file was found through the path table";
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    EXPECT_EQ(Read(screens / "start.png").substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

}  // namespace
