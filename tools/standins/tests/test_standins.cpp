// The stand-ins record what they were asked; the text viewer lays the listing out on pages,
// copies the shown text into the record and, when there is no display, writes it as a PDF.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <gtk/gtk.h>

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
    void TearDown() override {
        StopXvfb();
        fs::remove_all(root);
    }

    // Runs the program headless and gives the record; expected: its exit code.
    // limits: shell commands run before it.
    std::string Run(const std::string& program, const std::string& args, int expected = 0,
                    const std::string& limits = "") {
        const std::string command = limits + "KORVANE_FRONTEND=headless KORVANE_STANDIN_LOG='" +
                                    record.string() + "' KORVANE_SETTINGS='" + root.string() +
                                    "' '" + (fs::path(KORVANE_BIN_DIR) / program).string() + "' " +
                                    args + " 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expected) << command;
        std::ifstream in(record, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Starts Xvfb on a free display; its name, or empty when Xvfb is not installed.
    std::string StartXvfb() {
        const char* server = "/usr/bin/Xvfb";
        if (::access(server, X_OK) != 0) return {};
        int display = 150 + ::getpid() % 100;
        while (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
        const std::string name = ":" + std::to_string(display);
        xvfb = ::fork();
        if (xvfb == 0) {
            ::execl(server, "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(fs::exists(socket)) << "Xvfb did not start";
        return name;
    }
    void StopXvfb() {
        if (xvfb <= 0) return;
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
        xvfb = 0;
    }
    // Starts the viewer with a display on the listing FOLDER\FILE.
    pid_t StartViewer(const std::string& display, const std::string& folder,
                      const std::string& file) {
        const std::string viewer = (fs::path(KORVANE_BIN_DIR) / "Nvedit32").string();
        const std::string settings = root.string(), log = record.string();
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("DISPLAY", display.c_str(), 1);
            ::unsetenv("KORVANE_FRONTEND");
            ::setenv("KORVANE_SETTINGS", settings.c_str(), 1);
            ::setenv("KORVANE_STANDIN_LOG", log.c_str(), 1);
            ::execl(viewer.c_str(), "Nvedit32", "/prj", folder.c_str(), "/pos", file.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        return child;
    }
    std::string Recorded() const {
        std::ifstream in(record, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    pid_t xvfb = 0;

    // Every PDF file below the test's folder.
    std::vector<fs::path> Pdfs() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".pdf") found.push_back(entry.path());
        return found;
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

// The position's name is a label that only its record's name field (columns 346 to 361) holds:
// the name in another record's text is not that position, and a name holding what a path holds
// ("/", "\\") is found as it stands.
TEST_F(Standins, ViewerFindsAPositionsListingThroughTheCatalogueAndThePlan) {
    // Project "HAUS AM SEE" is W3; its plan holds "DECKE 1" in slot 2 (slot 1's text 1 holds the
    // same words), "TR 1/2" in slot 3 and "TR 1\\2" in slot 4; their listings are index 3.
    const fs::path data = root / "c" / "KORVANE" / "W3" / "D1";
    fs::create_directories(data);
    std::ofstream(root / "c" / "KORVANE" / "cpr00000.000", std::ios::binary)
        << "$NAME:             ANDERES\r\n$PFAD:             W1\\\r\n"
        << "$NAME:             HAUS AM SEE\r\n$PFAD:             W3\\\r\n";
    std::string plan(1600, ' ');
    plan.replace(245, 16, "DECKE 1         ");
    plan.replace(345, 16, "ANDERE          ");
    plan.replace(400 + 345, 16, "DECKE 1         ");
    plan.replace(800 + 345, 16, "TR 1/2          ");
    plan.replace(1200 + 345, 16, "TR 1\\2          ");
    std::ofstream(data / "PLANN", std::ios::binary) << plan;
    std::ofstream(data / "dat0001.003", std::ios::binary) << "Liste der anderen\r\n";
    std::ofstream(data / "dat0002.003", std::ios::binary) << "Liste der Decke\r\n";
    std::ofstream(data / "dat0003.003", std::ios::binary) << "Liste des Traegers\r\n";
    std::ofstream(data / "dat0004.003", std::ios::binary) << "Liste des zweiten Traegers\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    for (const auto& [name, listing] : {std::pair<const char*, const char*>{"DECKE 1", "der Decke"},
                                        {"TR 1/2", "des Traegers"},
                                        {"TR 1\\2", "des zweiten Traegers"}}) {
        fs::remove(record);
        const std::string log = Run(
            "Nvedit32", std::string("/s VRAKO1.EXE /prj 'C:\\HAUS AM SEE' /pos '") + name + "'");
        EXPECT_NE(log.find(std::string("| Liste ") + listing + "\n"), std::string::npos) << log;
    }
    fs::remove(record);
    EXPECT_NE(Run("Nvedit32", "/prj 'C:\\HAUS AM SEE' /pos 'DECKE 9'").find("| listing not found"),
              std::string::npos);
    // A position named like a file of the project's folder is the position: its listing shows.
    fs::create_directories(root / "c" / "HAUS AM SEE");
    std::ofstream(root / "c" / "HAUS AM SEE" / "DECKE 1", std::ios::binary) << "Eine Datei\r\n";
    fs::remove(record);
    EXPECT_NE(Run("Nvedit32", "/p /prj 'C:\\HAUS AM SEE' /pos 'DECKE 1'").find("| Liste der Decke"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(root / "c" / "HAUS AM SEE" / "DECKE 1.pdf"));
}

// The viewer writes its PDF only beside the listing file it was given: a name that is not a
// plain file name, or a folder, is no listing (a position named ".." is found through the plan,
// and its listing's PDF lies beside that listing in the project's data folder).
TEST_F(Standins, ViewerWritesOnlyBesideTheListing) {
    std::ofstream(root / "c" / "Haus" / "DECKE 1", std::ios::binary) << "Zeile 1\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    for (const char* args : {"/p /prj 'C:\\Haus' /pos '..'", "/p /prj 'C:\\Haus' /pos '.'",
                             "/p /prj 'C:\\' /pos 'Haus'", "/p /prj 'C:\\Haus\\..' /pos '..'",
                             "/p /prj 'C:\\' /pos 'Haus\\DECKE 1'"}) {
        fs::remove(record);
        EXPECT_NE(Run("Nvedit32", args).find("| listing not found"), std::string::npos) << args;
        EXPECT_TRUE(Pdfs().empty()) << args << ": " << Pdfs().front();
    }
    // A position that was saved under the name "..": its listing is found through the plan.
    const fs::path data = root / "c" / "KORVANE" / "W3" / "D1";
    fs::create_directories(data);
    std::ofstream(root / "c" / "KORVANE" / "cpr00000.000", std::ios::binary)
        << "$NAME:             HAUS\r\n$PFAD:             W3\\\r\n";
    std::string plan(400, ' ');
    plan.replace(345, 16, "..              ");
    std::ofstream(data / "PLANN", std::ios::binary) << plan;
    std::ofstream(data / "dat0001.003", std::ios::binary) << "Liste\r\n";
    fs::remove(record);
    EXPECT_NE(Run("Nvedit32", "/p /prj 'C:\\HAUS' /pos '..'").find("| Liste\n"),
              std::string::npos);
    EXPECT_EQ(Pdfs(), std::vector<fs::path>{data / "dat0001.003.pdf"});
}

// A PDF that does not fit on the disk is not put in place: the old one stays, no new file is left
// beside it, the record names the file and the reason, and the viewer ends non-zero. As root the
// listing lies on a small file system of its own; otherwise a file-size limit cuts the write.
TEST_F(Standins, ViewerKeepsTheOldPdfWhenItCannotBeWritten) {
    const fs::path small = root / "small";
    fs::create_directories(small);
    const bool mounted =
        ::geteuid() == 0 &&
        std::system(("mount -t tmpfs -o size=12k tmpfs '" + small.string() + "' 2>/dev/null")
                        .c_str()) == 0;
    std::string listing;
    for (int k = 1; k <= 100; ++k)
        listing += "Zeile " + std::to_string(k) + " mit einem Text, der die Seite fuellt\r\n";
    std::ofstream(small / "LISTE", std::ios::binary) << listing;
    std::ofstream(small / "LISTE.pdf", std::ios::binary) << "alte Liste";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nS=" << small.string() << "\r\n";
    // The listing (5 KB) and the old PDF fill the small file system; without it, every write
    // beyond 6 KB fails (the record holds the listing's text, the PDF takes 9 KB).
    const std::string shown = Run("Nvedit32", "/p /prj 'S:\\' /pos LISTE", 1,
                                  mounted ? "" : "trap '' XFSZ; prlimit --fsize=6144 env ");
    EXPECT_NE(shown.find("| PDF not written: " + (small / "LISTE.pdf").string() + ": " +
                         (mounted ? "Datenträger voll" : "")),
              std::string::npos)
        << shown;
    std::stringstream kept;
    kept << std::ifstream(small / "LISTE.pdf", std::ios::binary).rdbuf();
    EXPECT_EQ(kept.str(), "alte Liste");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(small))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"LISTE", "LISTE.pdf"}));
    if (mounted) std::system(("umount '" + small.string() + "'").c_str());
}

// A file-size limit set as a plain shell's "ulimit -f" sets it (its signal not ignored) does not
// end the viewer: the PDF (9 KB) above the limit of 6 KB is a write that fails, recorded with the
// file and the reason, and the old PDF stays.
TEST_F(Standins, ViewerIsNotEndedByTheSizeLimitsSignal) {
    const fs::path folder = root / "c" / "Haus";
    fs::create_directories(folder);
    std::string listing;
    for (int k = 1; k <= 100; ++k)
        listing += "Zeile " + std::to_string(k) + " mit einem Text, der die Seite fuellt\r\n";
    std::ofstream(folder / "LISTE", std::ios::binary) << listing;
    std::ofstream(folder / "LISTE.pdf", std::ios::binary) << "alte Liste";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    struct sigaction standard {}, old {};
    standard.sa_handler = SIG_DFL;
    sigaction(SIGXFSZ, &standard, &old);
    const std::string shown =
        Run("Nvedit32", "/p /prj 'C:\\Haus' /pos LISTE", 1, "prlimit --fsize=6144 env ");
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_NE(shown.find("| PDF not written: " + (folder / "LISTE.pdf").string() +
                         ": Datei zu groß\n"),
              std::string::npos)
        << shown;
    std::stringstream kept;
    kept << std::ifstream(folder / "LISTE.pdf", std::ios::binary).rdbuf();
    EXPECT_EQ(kept.str(), "alte Liste");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".new"), std::string::npos)
            << entry.path();
}

// With a display the viewer keeps its window open and registers it: a listing that a program
// hands to the open window (Run_MDI_Window) is shown there and recorded; once the viewer has
// gone, its registration is stale and the program is told to start a viewer of its own.
TEST_F(Standins, OpenViewerWindowTakesTheQueuedListing) {
    const std::string name = StartXvfb();
    if (name.empty()) GTEST_SKIP() << "Xvfb is not installed";
    std::ofstream(root / "c" / "Haus" / "DECKE 1", std::ios::binary) << "Erste Liste\r\n";
    std::ofstream(root / "c" / "Haus" / "DECKE 2", std::ios::binary) << "Zweite Liste\r\n";
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    const pid_t child = StartViewer(name, "C:\\Haus", "DECKE 1");
    rt::set_settings_folder(root);
    for (int i = 0; i < 200 && !fs::exists(root / "viewer.window"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(fs::exists(root / "viewer.window"));
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\Haus\\DECKE 2") + '\0'), 1);
    for (int i = 0; i < 200 && Recorded().find("Zweite Liste") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string shown = Recorded();
    EXPECT_NE(shown.find("| Erste Liste"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Nvedit32 window\n| C:\\Haus\\DECKE 2\n| Zweite Liste"),
              std::string::npos)
        << shown;
    // A position of the project whose name holds a "\\": its listing, found through the plan.
    const fs::path data = root / "c" / "KORVANE" / "W3" / "D1";
    fs::create_directories(data);
    std::ofstream(root / "c" / "KORVANE" / "cpr00000.000", std::ios::binary)
        << "$NAME:             Haus\r\n$PFAD:             W3\\\r\n";
    std::string plan(400, ' ');
    plan.replace(345, 16, "TR 1\\2          ");
    std::ofstream(data / "PLANN", std::ios::binary) << plan;
    std::ofstream(data / "dat0001.003", std::ios::binary) << "Dritte Liste\r\n";
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\Haus\\TR 1\\2") + '\0'), 1);
    for (int i = 0; i < 200 && Recorded().find("Dritte Liste") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(Recorded().find("Nvedit32 window\n| C:\\Haus\\TR 1\\2\n| Dritte Liste"),
              std::string::npos)
        << Recorded();

    // The viewer ends without a word (as when it is killed): its registration is stale.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(Run_MDI_Window(std::string("C:\\Haus\\DECKE 2") + '\0'), 0);
    EXPECT_FALSE(fs::exists(root / "viewer.window"));
    rt::set_settings_folder({});
}

// Whether the viewer's window shows, in its top 200 rows, a dark bar of at least 200
// pixels: the first line of the test's listings, a row of full blocks. Looked at in a child
// process, so that this process holds no connection to a display that goes away.
bool TopBarShown(const std::string& display) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("DISPLAY", display.c_str(), 1);
        if (!gtk_init_check(nullptr, nullptr)) ::_exit(3);
        GdkWindow* screen = gdk_get_default_root_window();
        // The viewer's window stands at the top left (no window manager), 720 pixels wide;
        // the screen beside it is black.
        GdkPixbuf* pixels = gdk_pixbuf_get_from_window(screen, 0, 0, 700, 200);
        if (!pixels) ::_exit(4);
        const int stride = gdk_pixbuf_get_rowstride(pixels),
                  channels = gdk_pixbuf_get_n_channels(pixels);
        const guchar* data = gdk_pixbuf_get_pixels(pixels);
        int longest = 0;
        for (int y = 0; y < gdk_pixbuf_get_height(pixels); ++y) {
            int run = 0;
            for (int x = 0; x < gdk_pixbuf_get_width(pixels); ++x) {
                const guchar* p = data + y * stride + x * channels;
                run = p[0] < 100 && p[1] < 100 && p[2] < 100 ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
        ::_exit(longest >= 200 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "no screenshot";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A listing handed to the open window is shown from its top, whatever the one before was
// scrolled to: the user scrolls the first listing down (its top line leaves the screen); the
// second listing, as long, opens with its top line on the screen.
TEST_F(Standins, ViewerWindowShowsANewListingFromItsTop) {
    if (::access("/usr/bin/xdotool", X_OK) != 0) GTEST_SKIP() << "xdotool is not installed";
    const std::string name = StartXvfb();
    if (name.empty()) GTEST_SKIP() << "Xvfb is not installed";
    for (const char* file : {"HANG 2", "STUETZE 1"}) {
        std::ofstream listing(root / "c" / "Haus" / file, std::ios::binary);
        listing << std::string(60, '\xdb') << "\r\n";  // a row of full blocks (code page 850)
        for (int k = 1; k <= 200; ++k) listing << file << ", Zeile " << k << "\r\n";
    }
    std::ofstream(root / "korvane.ini") << "[Drives]\r\nC=" << (root / "c").string() << "\r\n";
    const pid_t child = StartViewer(name, "C:\\Haus", "HANG 2");
    rt::set_settings_folder(root);
    for (int i = 0; i < 200 && !fs::exists(root / "viewer.window"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // What the window shows, looked at until it shows it (at most 10 s on a loaded machine).
    auto showsTopBar = [&](bool wanted) {
        for (int i = 0; i < 40; ++i) {
            if (TopBarShown(name) == wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        return false;
    };
    EXPECT_TRUE(showsTopBar(true)) << "the first listing does not open at its top";

    const std::string scroll = "DISPLAY=" + name +
                               " xdotool mousemove 300 400 click --repeat 25 --delay 30 5";
    EXPECT_EQ(std::system(scroll.c_str()), 0);
    ASSERT_TRUE(showsTopBar(false)) << "the first listing did not scroll";

    EXPECT_EQ(Run_MDI_Window(std::string("C:\\Haus\\STUETZE 1") + '\0'), 1);
    for (int i = 0; i < 200 && Recorded().find("STUETZE 1, Zeile 1") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(showsTopBar(true)) << "the new listing opens where the one before was scrolled";
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    rt::set_settings_folder({});
}

}  // namespace
