// A program of the library started in a suite folder made by suite-setup, headless: it starts
// (identity, path table, version table, hand-over files, window), writes its screen through the
// script, waits for a key and ends through the chain.
#include "lib/maskui/window_setup.h"
#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/projectui/program_start.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace kw = korvane::window;

TEST(SuiteStart, StartsHeadlessAndEndsThroughTheChain) {
    const fs::path setup = fs::path(KORVANE_BIN_DIR) / "suite-setup";
    if (!fs::exists(setup)) GTEST_SKIP() << "suite-setup is not built";
    const fs::path root =
        fs::temp_directory_path() / ("korvane-suite-start-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string command = "'" + setup.string() + "' '" + root.string() + "' --programs '" +
                                std::string(KORVANE_BIN_DIR) + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    rt::set_settings_folder(root / "settings");
    rt::clear_drive_map();
    const fs::path oldCwd = fs::current_path();
    fs::current_path(root / "c" / "KORVANE" / "VRAKO");

    int foreground = 0;
    ChainServices services;
    services.foreground = [&] { ++foreground; };
    SetChainServices(services);

    const fs::path out = root / "screens";
    fs::create_directories(out);
    auto frontEnd = std::make_unique<kw::HeadlessFrontEnd>(
        std::vector<std::string>{"clock 1992-01-01 12:00:00", "screen start", "key Esc"}, out);
    const int code = kw::programWindow().run(
        [] {
            const char names[6][12] = {{'V', 'R', 'A', 'K', 'O', '1', ' ', ' ', ' ', ' ', ' ', ' '},
                                       {'V', 'R', 'A', 'K', 'O', '2', ' ', ' ', ' ', ' ', ' ', ' '},
                                       {' '},
                                       {' '},
                                       {' '},
                                       {' '}};
            const char family[5][5] = {{'K', '.', '7', '3', '1'}, {' '}, {' '}, {' '}, {' '}};
            char title[51] = "QUERSCHNITTE                                      ";
            char version[6] = "4.50a";
            char date[11] = "01.01.1992";
            Inialr(16, 10, 0, 0, 16, "K.731", names, title, 7, "RECHNEN", version, date, family, 0,
                   2);
            // Wait for the key that the script gives, as the header mask would.
            for (;;) {
                auto e = kw::programWindow().events().wait(std::chrono::milliseconds(5000));
                if (!e || e->kind == kw::EventKind::Key) break;
            }
            Endmsk();
            Chai30("ENDE                          ");
            return 1;
        },
        std::move(frontEnd));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(foreground, 1);
    EXPECT_TRUE(fs::exists(out / "start.txt"));
    EXPECT_TRUE(fs::exists(out / "start.png"));
    // Without a display the surface has the size of the class that suite-setup configured
    // (class 3, 960 x 750), and the settings keep that class.
    const kw::Surface& s = kw::programWindow().surface();
    EXPECT_EQ(s.width(), 960);
    EXPECT_EQ(s.height(), 750);
    EXPECT_EQ(s.getPixel(100, 100), 7);
    EXPECT_NE(kw::programWindow().childTitle().find("  V4.50"), std::string::npos);

    ResetChainServices();
    rt::close_all_units();
    fs::current_path(oldCwd);
    rt::set_settings_folder({});
    fs::remove_all(root);
}

}  // namespace
