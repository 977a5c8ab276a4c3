// The stand-ins record what they were asked; the text viewer lays the listing out on pages,
// copies the shown text into the record and, when there is no display, writes it as a PDF.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/services/programs.h"
#include "runtime/file_names.h"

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

// With a display the viewer keeps its window open and registers it: a listing that a program
// hands to the open window (Run_MDI_Window) is shown there and recorded; once the viewer has
// gone, its registration is stale and the program is told to start a viewer of its own.
TEST_F(Standins, OpenViewerWindowTakesTheQueuedListing) {
    const char* server = "/usr/bin/Xvfb";
    if (::access(server, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed";
    int display = 150 + ::getpid() % 100;
    while (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
    const std::string name = ":" + std::to_string(display);
    const pid_t xvfb = ::fork();
    if (xvfb == 0) {
        ::execl(server, "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 100 && !fs::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start";

    std::ofstream(root / "c" / "Haus" / "DECKE 1", std::ios::binary) << "Erste Liste\r\n";
    std::ofstream(root / "c" / "Haus" / "DECKE 2", std::ios::binary) << "Zweite Liste\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    const std::string viewer = (fs::path(KORVANE_BIN_DIR) / "Nvedit32").string();
    const std::string settings = root.string(), log = record.string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("DISPLAY", name.c_str(), 1);
        ::unsetenv("KORVANE_FRONTEND");
        ::setenv("KORVANE_SETTINGS", settings.c_str(), 1);
        ::setenv("KORVANE_STANDIN_LOG", log.c_str(), 1);
        ::execl(viewer.c_str(), "Nvedit32", "/prj", "C:\\Haus", "/pos", "DECKE 1",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    rt::set_settings_folder(root);
    for (int i = 0; i < 200 && !fs::exists(root / "viewer.window"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(fs::exists(root / "viewer.window"));
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\Haus\\DECKE 2") + '\0'), 1);
    auto recorded = [&] {
        std::ifstream in(record, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    for (int i = 0; i < 200 && recorded().find("Zweite Liste") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string shown = recorded();
    EXPECT_NE(shown.find("| Erste Liste"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Nvedit32 window\n| C:\\Haus\\DECKE 2\n| Zweite Liste"),
              std::string::npos)
        << shown;

    // The viewer ends without a word (as when it is killed): its registration is stale.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\Haus\\DECKE 2") + '\0'), 0);
    EXPECT_FALSE(fs::exists(root / "viewer.window"));
    rt::set_settings_folder({});
    ::kill(xvfb, SIGTERM);
    ::waitpid(xvfb, nullptr, 0);
}

}  // namespace
