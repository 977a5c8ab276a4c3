// The programs that show a window link no GUI library. A run without a display loads none and
// still draws its letters (the screen font of its screen class comes from the table the build
// rendered); a run with a display named loads the window module with the GTK front end (and,
// when that display cannot be opened, goes on headless).
//
// By hand: ldd BIN/VRAKO1; in a suite folder made by suite-setup, in c/KORVANE/VRAKO:
//   LD_DEBUG=files KORVANE_SETTINGS=DIR/settings KORVANE_FRONTEND=headless BIN/VRAKO1
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_test_support.h"
#include "screen_png.h"

namespace fs = std::filesystem;

namespace {

const char* const kGuiLibraries[] = {"libgtk-3", "libgdk-3", "libcairo", "libfontconfig",
                                     "libpango", "libglib-2.0", "libX11", "korvane-gui"};

// The GUI libraries that a text (ldd's list, the dynamic linker's log) names.
std::vector<std::string> GuiLibrariesIn(const std::string& text) {
    std::vector<std::string> found;
    for (const char* lib : kGuiLibraries)
        if (text.find(lib) != std::string::npos) found.push_back(lib);
    return found;
}

TEST(WindowModule, ProgramsThatShowAWindowLinkNoGuiLibrary) {
    const fs::path list = fs::temp_directory_path() / ("korvane-ldd-" + std::to_string(::getpid()));
    for (const char* program : {"VRAKO1", "VRAKO2", "VRAKO3", "gremul1", "gremul2", "tirv1"}) {
        ASSERT_EQ(Shell("ldd '" + std::string(KORVANE_BIN_DIR) + "/" + program + "' > '" +
                        list.string() + "'"),
                  0)
            << program;
        EXPECT_EQ(GuiLibrariesIn(Read(list)), std::vector<std::string>{}) << program;
    }
    fs::remove(list);
}

class WindowModuleRun : public SuiteFolderTest {
protected:
    void SetUp() override { MakeSuiteFolder("winmodule", {"VRAKO1"}); }

    // VRAKO1 on its first screen; the dynamic linker's log goes to ld.* in the suite folder.
    int RunVrako1(const std::string& environment) {
        Write(root / "run.script", "screen start\nkey Esc\n");
        return Shell("cd '" + work.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u KORVANE_FRONTEND " +
                     environment + " LD_DEBUG=files LD_DEBUG_OUTPUT='" + root.string() +
                     "/ld' KORVANE_SETTINGS='" + root.string() + "/settings' KORVANE_SCRIPT='" +
                     root.string() + "/run.script' KORVANE_OUTPUT='" + root.string() + "' '" +
                     (programs / "VRAKO1").string() + "' > '" + root.string() + "/out.txt' 2> '" +
                     root.string() + "/err.txt'");
    }

    std::string LinkerLog() {
        std::string all;
        for (const auto& e : fs::directory_iterator(root))
            if (e.path().filename().string().rfind("ld.", 0) == 0) all += Read(e.path());
        return all;
    }

    // Black pixels in the cells of "Laufwerk: C" (row 4, columns 2 to 16) of the first screen:
    // the letters come from the outline font, so a blank font leaves none. The screen is 80 x 25
    // cells of the settings' screen class.
    int LetterPixels() {
        const Png png = ReadPng(root / "start.png");
        EXPECT_TRUE(png.WholeScreen()) << png.width << " x " << png.height;
        return png.Count(0x000000u, 4, 4, 2, 15);
    }
};

TEST_F(WindowModuleRun, HeadlessRunLoadsNoGuiLibraryAndDrawsItsLetters) {
    ASSERT_EQ(RunVrako1("KORVANE_FRONTEND=headless"), 0) << Read(root / "err.txt");
    const std::string log = LinkerLog();
    ASSERT_NE(log.find("calling init"), std::string::npos) << "no log of the dynamic linker";
    EXPECT_EQ(GuiLibrariesIn(log), std::vector<std::string>{});
    EXPECT_EQ(Read(root / "start.txt").find("PROJEKT UND AKTION") != std::string::npos, true)
        << Read(root / "start.txt");
    EXPECT_GE(LetterPixels(), 40);
}

TEST_F(WindowModuleRun, ADisplayLoadsTheWindowModule) {
    // A display that cannot be opened: the module comes, the GTK front end declines, and the
    // program shows its screen headless.
    ASSERT_EQ(RunVrako1("DISPLAY=:4711"), 0) << Read(root / "err.txt");
    const std::string log = LinkerLog();
    EXPECT_NE(log.find("korvane-gui.so"), std::string::npos);
    EXPECT_NE(log.find("libgtk-3"), std::string::npos);
    EXPECT_EQ(Read(root / "err.txt").find("Fenstermodul"), std::string::npos)
        << Read(root / "err.txt");
    EXPECT_GE(LetterPixels(), 40);
}

}  // namespace
