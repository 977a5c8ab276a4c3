// A fresh mask screen for the tests of the mask engine: a 640 x 350 window, the mask engine's
// state at its start values, and a temporary work folder as the current folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <unistd.h>

#include "lib/maskui/kor_mqw.h"
#include "lib/maskui/maske.h"
#include "lib/maskui/mpull.h"
#include "lib/maskui/mskcom.h"
#include "platform/window/program_window.h"
#include "runtime/file_names.h"
#include "runtime/program_end.h"
#include "runtime/units.h"

namespace fs = std::filesystem;

class MaskFixture : public ::testing::Test {
protected:
    fs::path work, oldCwd;

    void SetUp() override {
        static int counter = 0;
        work = fs::temp_directory_path() /
               ("korvane-mask-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(work);
        fs::create_directories(work / "settings");
        rt::set_settings_folder(work / "settings");
        oldCwd = fs::current_path();
        fs::current_path(work);
        rt::set_end_program_throws(true);
        korvane::window::programWindow().reset();
        Screen(640, 350, 0);
        mpull = Mpull{};
        mskcom = Mskcom{};
    }

    void TearDown() override {
        rt::close_all_units();
        fs::current_path(oldCwd);
        rt::set_settings_folder({});
        fs::remove_all(work);
    }

    // The mask engine on a window of xpixels x ypixels in screen class cls.
    static void Screen(int xpixels, int ypixels, int cls) {
        maske = Maske{};
        kor_mqw = KorMqw{};
        maske.xExtent = xpixels - 1;
        maske.yExtent = ypixels - 1;
        kor_mqw.xpixels = xpixels;
        kor_mqw.ypixels = ypixels;
        kor_mqw.cellWidth = xpixels / 80;
        kor_mqw.cellHeight = ypixels / 25;
        kor_mqw.screenClass = cls;
        auto& s = korvane::window::programWindow().surface();
        s.resize(xpixels, ypixels, 7);
        s.setCellArea(0, 0, xpixels, ypixels);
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

    // The screen's row (1-based) as UTF-8 without trailing blanks.
    static std::string Row(int row) {
        std::string line = korvane::window::programWindow()
                               .surface()
                               .screenText()[static_cast<std::size_t>(row - 1)];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line;
    }
};
