// A suite folder made by suite-setup (the header-mask file one level above the work folder of the
// reinforced-concrete family, the example position POS1 in the plan), where a test needs it with
// a plan of its own, for the tests that run the header mask, the batch list and the direct start
// headless through an event script. The chain's test services record what would be started
// instead of starting it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "lib/project/allgpf.h"
#include "lib/project/chain.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/kor_pos.h"
#include "lib/projectui/program_start.h"
#include "platform/window/clock.h"
#include "platform/window/headless.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

class HeaderSuite : public ::testing::Test {
protected:
    fs::path root, suite, work, data, out, oldCwd;
    int foreground = 0;
    std::vector<std::vector<std::string>> started;

    void SetUp() override {
        const fs::path setup = fs::path(KORVANE_BIN_DIR) / "suite-setup";
        if (!fs::exists(setup)) GTEST_SKIP() << "suite-setup is not built";
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("korvane-header-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        const std::string command = "'" + setup.string() + "' '" + root.string() +
                                    "' --programs '" + std::string(KORVANE_BIN_DIR) +
                                    "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
        suite = root / "c" / "KORVANE";
        work = suite / "VRAKO";
        data = suite / "W1" / "D1";
        out = root / "screens";
        fs::create_directories(out);
        rt::set_settings_folder(root / "settings");
        rt::clear_drive_map();
        oldCwd = fs::current_path();
        fs::current_path(work);
        ResetAllgpf();
        ResetCommal();
        ResetCompos();
        ResetComdru();
        ResetKorPos();
        korvane::window::programWindow().reset();
        ChainServices services;
        services.foreground = [this] { ++foreground; };
        services.start = [this](const std::vector<std::string>& argv, bool) {
            started.push_back(argv);
            return 0;
        };
        SetChainServices(services);
    }

    void TearDown() override {
        if (root.empty()) return;
        // KORVANE_KEEP_SCREENS names a folder that receives the screens of the run, to look at.
        if (const char* keep = std::getenv("KORVANE_KEEP_SCREENS")) {
            std::error_code ec;
            fs::create_directories(fs::path(keep), ec);
            fs::copy(
                out,
                fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        }
        ResetChainServices();
        rt::close_all_units();
        fs::current_path(oldCwd);
        rt::set_settings_folder({});
        ResetKorPos();
        fs::remove_all(root);
    }

    // Starts the family's input program (identity of VRAKO1), then runs body; the script's
    // screens go to out. Returns what the run returned (the body's result, or the exit code of an
    // end through the chain).
    int Run(const std::vector<std::string>& script, const std::function<int()>& body) {
        korvane::window::setFixedClock(korvane::window::ClockTime{1992, 1, 1, 12, 0, 0, 0});
        auto frontEnd = std::make_unique<korvane::window::HeadlessFrontEnd>(script, out);
        return korvane::window::programWindow().run(
            [&body] {
                const char names[6][12] = {
                    {'V', 'R', 'A', 'K', 'O', '1', ' ', ' ', ' ', ' ', ' ', ' '},
                    {'V', 'R', 'A', 'K', 'O', '2', ' ', ' ', ' ', ' ', ' ', ' '},
                    {'V', 'R', 'A', 'K', 'O', '3', ' ', ' ', ' ', ' ', ' ', ' '},
                    {' '},
                    {' '},
                    {' '}};
                const char family[5][5] = {{'K', '.', '7', '3', '1'}, {' '}, {' '}, {' '}, {' '}};
                char title[51] = "STAHLBETONNACHWEISE-DIN                           ";
                char version[6] = "4.50 ";
                char date[11] = "01.01.1992";
                Inialr(16, 10, 0, 0, 16, "K.731", names, title, 7, "RECHNEN", version, date, family,
                       0, 2);
                return body();
            },
            std::move(frontEnd));
    }

    // A plan record of 400 characters: name, family code, file flags, status value 15, owner.
    static std::string Record(const std::string& name, const std::string& code,
                              const std::string& flags = "1", int status15 = 0,
                              const std::string& owner = "") {
        std::string r(400, ' ');
        auto put = [&r](std::size_t col, std::size_t width, const std::string& text) {
            r.replace(col - 1, width, (text + std::string(width, ' ')).substr(0, width));
        };
        put(1, 20, (flags + std::string(20, '0')).substr(0, 20));
        std::string status(75, ' ');
        status.replace(70, 5, (std::string(4, ' ') + std::to_string(status15)).substr(0, 5));
        put(21, 75, status);
        put(96, 50, owner);
        put(146, 50, "bernd");
        put(196, 25, "01/02/1992 10:00:00");
        put(221, 25, "01/02/1992 10:00:00");
        put(246, 50, "Erster Text von " + name);
        put(296, 50, "Zweiter Text");
        put(346, 16, name);
        put(362, 5, code);
        put(367, 34, " ");
        return r;
    }

    // The plan of the project: the records given, then free slots up to a page of 20.
    void WritePlan(const std::vector<std::string>& records) {
        std::string all;
        for (const auto& r : records) all += r;
        for (std::size_t k = records.size(); k < 20; ++k)
            all += Record("xxxxxxxxxxxxxxxx", "     ", "0");
        WriteFile(data / "PLANN", all);
    }

    static void WriteFile(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Line n (1-based) of a text file with CR LF or LF line ends, without the line end.
    static std::string Line(const fs::path& file, int n) {
        std::istringstream in(ReadFile(file));
        std::string line;
        for (int k = 0; k < n && std::getline(in, line); ++k) {}
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }

    std::string Screen(const std::string& name) const { return ReadFile(out / (name + ".txt")); }
    std::string Log() const {
        std::string all;
        for (const auto& e : fs::directory_iterator(out))
            if (e.path().extension() == ".log") all += ReadFile(e.path());
        return all;
    }
};
