// The stand-ins record what they were asked; the text viewer copies the listing into the record
// when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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
              "| Zeile 1\n| Größe\n");
    fs::remove(record);
    EXPECT_NE(Run("Nvedit32", "/prj 'C:\\Haus' /pos fehlt").find("| listing not found"),
              std::string::npos);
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
