// A temporary suite folder for the tests of the general-services library: drive C maps to
// <tmp>/c, the settings folder is <tmp>/settings, and the data folder of project 1 exists.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/file_names.h"
#include "runtime/profile.h"

namespace fs = std::filesystem;

// Gives a test its own folder tree and points the runtime's settings folder and drive map at it;
// afterwards both are reset and the tree is deleted. Tests name one data folder in two ways:
// kDataFolder for the services, DataHost() for direct access on the host.
class ServicesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("korvane-services-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left.
        fs::remove_all(root_);
        fs::create_directories(root_ / "settings");
        fs::create_directories(root_ / "c" / "KORVANE" / "W1" / "D1");
        rt::set_settings_folder(root_ / "settings");
        rt::set_drive_map({{'C', root_ / "c"}});
    }
    void TearDown() override {
        rt::clear_drive_map();
        rt::set_settings_folder({});
        std::error_code ec;
        // A test may have taken write permission from the data folder, and its entries could not
        // be deleted then.
        fs::permissions(DataHost(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    void SetService(const std::string& key, const std::string& value) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(rt::profile_write_string("korvane.ini", "Services", key, value), 0);
    }
    fs::path DataHost() const { return root_ / "c" / "KORVANE" / "W1" / "D1"; }
    static constexpr const char* kDataFolder = "C:\\KORVANE\\W1\\D1\\";

    static void WriteFile(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // The unnamed stream closes at the end of the statement, so the text is written before a
        // service reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path root_;
};
