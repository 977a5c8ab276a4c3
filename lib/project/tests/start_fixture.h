// A small suite folder in a temporary folder for the tests of the program start: drives C and D,
// the settings folder, a work folder with its control file "RECHNEN", and helpers to lay out
// projects and read back what the routines wrote.
#pragma once

#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

class StartFixture : public ::testing::Test {
protected:
    fs::path root, work, settings;
    fs::path oldCwd;
    fs::path logFolder;
    std::size_t logStart = 0;

    void SetUp() override {
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("korvane-start-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root / "c" / "KORVANE" / "p1w");
        fs::create_directories(root / "d");
        settings = root / "settings";
        fs::create_directories(settings);
        work = root / "c" / "KORVANE" / "VRAKO1";
        fs::create_directories(work);
        rt::set_drive_map({{'C', root / "c"}, {'D', root / "d"}});
        rt::set_settings_folder(settings);
        // Message boxes shown with no program running go to one log for the whole test run.
        // The folder is this process's own: one left by an ended process of the same number is
        // cleared at the first test, and the folder is removed when the process ends.
        logFolder = fs::temp_directory_path() / ("korvane-start-log-" + std::to_string(::getpid()));
        static const struct OwnLogFolder {
            fs::path folder;
            explicit OwnLogFolder(fs::path f) : folder(std::move(f)) { fs::remove_all(folder); }
            ~OwnLogFolder() {
                std::error_code ec;
                fs::remove_all(folder, ec);
            }
        } ownLogFolder(logFolder);
        fs::create_directories(logFolder);
        ::setenv("KORVANE_OUTPUT", logFolder.c_str(), 1);
        logStart = ReadLog().size();
        oldCwd = fs::current_path();
        fs::current_path(work);
        rt::set_end_program_throws(true);
        ResetAllgpf();
        ResetCommal();
        ResetCompos();
        ResetComdru();
    }

    void TearDown() override {
        rt::close_all_units();
        fs::current_path(oldCwd);
        rt::clear_drive_map();
        rt::set_settings_folder({});
        fs::remove_all(root);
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

    // A 52-byte path record: 16-bit length and 50 characters.
    static std::string PathRecord(const std::string& text, int length = -1) {
        const int n = length < 0 ? static_cast<int>(text.size()) : length;
        std::string r(52, ' ');
        r[0] = static_cast<char>(n & 0xff);
        r[1] = static_cast<char>((n >> 8) & 0xff);
        r.replace(2, std::min<std::size_t>(text.size(), 50), text.substr(0, 50));
        return r;
    }

    // The control file of the work folder: path entries 1 to 10 (records 5 to 14).
    void WriteControlFile(const std::vector<std::string>& entries, int records = 14) {
        std::string bytes(4 * 52, '\0');
        for (int i = 0; i < 10; ++i)
            bytes += PathRecord(i < static_cast<int>(entries.size()) ? entries[i] : "");
        bytes.resize(static_cast<std::size_t>(records) * 52);
        WriteFile(work / "RECHNEN", bytes);
    }

    std::string ControlRecord(int r) {
        return ReadFile(work / "RECHNEN").substr(static_cast<std::size_t>(r - 1) * 52, 52);
    }

    // Project n on drive d ('c' or 'd'): its data folder with an empty plan file.
    void MakeProject(char d, int n) {
        WriteFile(root / std::string(1, d) / "KORVANE" / ("W" + std::to_string(n)) / "D1" / "PLANN",
                  "");
    }

    std::string Entry(int i) const {
        return std::string(allgpf.pathText[i - 1], 80)
            .substr(0, static_cast<std::size_t>(allgpf.pathLength[i - 1]));
    }

    std::string ReadLog() const {
        std::string all;
        for (const auto& e : fs::directory_iterator(logFolder))
            if (e.path().extension() == ".log") all += ReadFile(e.path());
        return all;
    }

    // What the message boxes of this test showed (the headless front end's log).
    std::string MessageLog() const {
        const std::string all = ReadLog();
        return all.size() > logStart ? all.substr(logStart) : std::string();
    }
};
