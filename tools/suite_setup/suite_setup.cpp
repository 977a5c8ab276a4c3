// suite-setup DIR [--programs FOLDER] [--data FOLDER]: lays out a ready suite folder in DIR (see
// suite_layout.h) and prints how to run a program in it. The programs are looked for in FOLDER, by
// default the folder of suite-setup itself; the installed files (masks, fonts, text pools, the
// example position) come from the data folder, by default the data folder of the source tree that
// suite-setup was built from.
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/services/programs.h"
#include "tools/suite_setup/suite_layout.h"

namespace {

void Usage() {
    std::cerr
        << "usage: suite-setup DIR [--programs FOLDER] [--data FOLDER]\n"
        << "  --programs FOLDER  where the programs are (default: the folder of suite-setup)\n"
        << "  --data FOLDER      the suite's data folder (default: " << KORVANE_DATA_DIR
        << ", the data folder of the source tree suite-setup was built from)\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path root;
    std::filesystem::path programs;
    std::filesystem::path data = KORVANE_DATA_DIR;
    bool ok = true;
    for (int i = 1; i < argc && ok; ++i) {
        const std::string arg = argv[i];
        if (arg == "--programs" && i + 1 < argc) {
            programs = argv[++i];
        } else if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && root.empty()) {
            root = arg;
        } else {
            ok = false;
        }
    }
    if (!ok || root.empty()) {
        Usage();
        return 2;
    }
    if (programs.empty()) {
        std::error_code ec;
        programs = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        if (ec) programs = std::filesystem::current_path();
    }
    // No project manager runs while the folder is laid out: the plan's notices stay unsaid.
    services::SetPlanNoticesQuiet(true);
    const std::string error = suite_setup::LayOut(root, programs, data);
    if (!error.empty()) {
        std::cerr << "suite-setup: " << error << "\n";
        return 1;
    }
    std::cout << suite_setup::HowToRun(root, programs);
    return 0;
}
