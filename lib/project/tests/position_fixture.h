// A project data folder and a work folder in a temporary folder for the tests of the plan file,
// the position files, the save, "arbi" and the listings: path entry 2 is the data folder, entry 4
// the work folder (the current folder), both as host folders, and drive C is the temporary
// folder; the user is "anna" unless a test says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "lib/project/allgpf.h"
#include "lib/project/comdru.h"
#include "lib/project/commal.h"
#include "lib/project/compos.h"
#include "lib/project/kor_pos.h"
#include "lib/project/path_table.h"
#include "platform/services/messages.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

class PositionFixture : public ::testing::Test {
protected:
    fs::path root, data, work, settings, oldCwd;
    std::vector<std::string> messages;

    void SetUp() override {
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("kpos-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        data = root / "D1";
        work = root / "work";
        settings = root / "settings";
        fs::create_directories(data);
        fs::create_directories(work);
        fs::create_directories(settings);
        rt::set_settings_folder(settings);
        // Drive C is the temporary folder, for the folders that must lie on the drive map.
        rt::set_drive_map({{'C', root}});
        SetUser("anna");
        ::setenv("KORVANE_OUTPUT", (root / "log").c_str(), 1);
        oldCwd = fs::current_path();
        fs::current_path(work);
        rt::set_end_program_throws(true);
        ResetAllgpf();
        ResetCommal();
        ResetCompos();
        ResetComdru();
        ResetKorPos();
        const std::string d = data.string() + "/";
        SetPathEntry(2, static_cast<int>(d.size()), d.c_str(), static_cast<int>(d.size()));
        const std::string w = work.string() + "/";
        SetPathEntry(4, static_cast<int>(w.size()), w.c_str(), static_cast<int>(w.size()));
        std::memcpy(allgpf.catalogue, "K.731", 5);
        services::SetMessageObserver(
            [this](const korvane::window::MessageBoxRequest& r) { messages.push_back(r.text); });
    }

    void TearDown() override {
        services::SetMessageObserver(nullptr);
        rt::close_all_units();
        fs::current_path(oldCwd);
        rt::set_settings_folder({});
        rt::clear_drive_map();
        ResetKorPos();
        fs::remove_all(root);
    }

    void SetUser(const std::string& name) {
        WriteFile(settings / "korvane.ini", "[Services]\r\nUserName=" + name + "\r\n");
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

    // A plan record: name, family code, owner, creator and dates, flags and status fields.
    static std::string Record(const std::string& name, const std::string& code,
                              const std::string& owner = "",
                              const std::string& dates = "01/02/2020 10:00:00",
                              const std::string& status = std::string(75, ' '),
                              const std::string& flags = std::string(20, '0')) {
        std::string r(400, ' ');
        auto put = [&r](std::size_t col, std::size_t width, const std::string& text) {
            r.replace(col - 1, width, (text + std::string(width, ' ')).substr(0, width));
        };
        put(1, 20, flags);
        put(21, 75, status);
        put(96, 50, owner);
        put(146, 50, "bernd");
        put(196, 25, dates);
        put(221, 25, dates);
        put(246, 50, "text one");
        put(296, 50, "text two");
        put(346, 16, name);
        put(362, 5, code);
        put(367, 34, "text three");
        return r;
    }

    void WritePlan(const std::vector<std::string>& records) {
        std::string all;
        for (const auto& r : records) all += r;
        WriteFile(data / "plann", all);
    }

    std::string PlanRecord(int p) const {
        return ReadFile(data / "plann").substr(static_cast<std::size_t>(p - 1) * 400, 400);
    }

    static std::string Col(const std::string& record, std::size_t from, std::size_t to) {
        return record.substr(from - 1, to - from + 1);
    }
};
