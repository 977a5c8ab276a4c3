// The stand-ins record what they were asked; the text viewer lays the listing out on pages,
// copies the shown text into the record and, when there is no display, writes it as a PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Standins : public ::testing::Test {
protected:
    fs::path root, record;
    void SetUp() override {
        root = fs::temp_directory_path() / ("korvane-standins-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "c" / "Haus");
        record = root / "standins.log";
    }
    void TearDown() override { fs::remove_all(root); }

    std::string Run(const std::string& program, const std::string& args) {
        const std::string command = "KORVANE_FRONTEND=headless KORVANE_STANDIN_LOG='" +
                                    record.string() + "' KORVANE_SETTINGS='" + root.string() +
                                    "' '" + (fs::path(KORVANE_BIN_DIR) / program).string() + "' " +
                                    args;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(record, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(Standins, RecordTheCall) {
    EXPECT_EQ(Run("QXMAN.EXE", "/s VRAKO2"), "QXMAN.EXE \"/s\" \"VRAKO2\"\n");
    EXPECT_EQ(Run("STAPEL", ""), "QXMAN.EXE \"/s\" \"VRAKO2\"\nSTAPEL\n");
    fs::remove(record);
    EXPECT_EQ(Run("tirv2", "'a \"b\"'"), "tirv2 \"a \\\"b\\\"\"\n");
}

TEST_F(Standins, ViewerCopiesTheListingHeadless) {
    std::ofstream(root / "c" / "Haus" / "DECKE 1", std::ios::binary) << "Zeile 1\r\nGr\x94\xe1"
                                                                        "e\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    const std::string log = Run("Nvedit32", "/p /s VRAKO2 /prj 'C:\\Haus' /pos 'DECKE 1'");
    EXPECT_EQ(log,
              "Nvedit32 \"/p\" \"/s\" \"VRAKO2\" \"/prj\" \"C:\\\\Haus\" \"/pos\" \"DECKE 1\"\n"
              "| Zeile 1\n| Größe\n| PDF DECKE 1.pdf\n");
    fs::remove(record);
    EXPECT_NE(Run("Nvedit32", "/prj 'C:\\Haus' /pos fehlt").find("| listing not found"),
              std::string::npos);
}

TEST_F(Standins, ViewerInterpretsTheControlLinesAndPlacesThePictures) {
    // A position heading, a section heading, a table of 70 rows under one head line, then a
    // picture of 24 lines and the end of the listing part.
    std::string listing =
        "\\   1   0   1 \r\n\\  30   0   9BEMESSUNG\r\n\\   9   3   1 \r\n"
        "\\  13   0   1 \r\nKopf\r\n\\  14   0   1 \r\n";
    for (int k = 1; k <= 70; ++k) listing += "Zeile " + std::to_string(k) + "\r\n";
    listing +=
        "\\  15   0   1 \r\n\\  27   5  152 25 79 1 25 78\r\n\\  27  99   1 \r\n"
        "\\  24  24   1 \r\n\\  25   0  11dat0001.102\r\n \r\n\\   2   0   1 \r\n";
    std::ofstream(root / "c" / "Haus" / "dat0001.003", std::ios::binary) << listing;
    std::ofstream(root / "c" / "Haus" / "dat0001.102", std::ios::binary)
        << "ANFANG METAFILE\r\n0 0\r\n 4\r\n10 10\r\n 6\r\n100 100\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    const std::string log = Run("Nvedit32", "/prj 'C:\\Haus' /pos dat0001.003");
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 1u + 2 + 66 + 1 + 1 + 4 + 1 + 1 + 1) << log;
    // Page 1: 68 lines, heading and head line first; no control line is shown.
    EXPECT_EQ(lines[1], "| BEMESSUNG");
    EXPECT_EQ(lines[2], "| Kopf");
    EXPECT_EQ(lines[68], "| Zeile 66");
    // Page 2 repeats the head line above the rest of the rows, then the picture follows.
    EXPECT_EQ(lines[69], "| \f");
    EXPECT_EQ(lines[70], "| Kopf");
    EXPECT_EQ(lines[71], "| Zeile 67");
    EXPECT_EQ(lines[75], "| [Bild dat0001.102]");
    EXPECT_EQ(lines[76], "| ");
    EXPECT_EQ(lines[77], "| PDF dat0001.003.pdf");
    for (const std::string& l : lines) EXPECT_NE(l.rfind("| \\", 0), 0u) << l;
    std::ifstream pdf(root / "c" / "Haus" / "dat0001.003.pdf", std::ios::binary);
    std::string head(5, ' ');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
}

TEST_F(Standins, ViewerFindsAPositionsListingThroughTheCatalogueAndThePlan) {
    // Project "HAUS AM SEE" is W3; its plan holds "DECKE 1" in slot 2, whose listing is index 3.
    const fs::path data = root / "c" / "KORVANE" / "W3" / "D1";
    fs::create_directories(data);
    std::ofstream(root / "c" / "KORVANE" / "cpr00000.000", std::ios::binary)
        << "$NAME:             ANDERES\r\n$PFAD:             W1\\\r\n"
        << "$NAME:             HAUS AM SEE\r\n$PFAD:             W3\\\r\n";
    std::string plan(800, ' ');
    plan.replace(400 + 100, 16, "DECKE 1         ");
    std::ofstream(data / "PLANN", std::ios::binary) << plan;
    std::ofstream(data / "dat0002.003", std::ios::binary) << "Liste der Decke\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    const std::string log = Run("Nvedit32", "/s VRAKO1.EXE /prj 'C:\\HAUS AM SEE' /pos 'DECKE 1'");
    EXPECT_NE(log.find("| Liste der Decke\n"), std::string::npos) << log;
    fs::remove(record);
    EXPECT_NE(Run("Nvedit32", "/prj 'C:\\HAUS AM SEE' /pos 'DECKE 9'").find("| listing not found"),
              std::string::npos);
}

}  // namespace
