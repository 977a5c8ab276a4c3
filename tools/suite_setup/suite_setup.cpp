// suite-setup DIR [--programs FOLDER]: lays out a ready suite folder in DIR (see suite_layout.h)
// and prints how to run a program in it. The programs are looked for in FOLDER, by default the
// folder of suite-setup itself.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/suite_setup/suite_layout.h"

int main(int argc, char** argv) {
  std::filesystem::path root;
  std::filesystem::path programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--programs" && i + 1 < argc) {
      programs = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && root.empty()) {
      root = arg;
    } else {
      root.clear();
      break;
    }
  }
  if (root.empty()) {
    std::cerr << "usage: suite-setup DIR [--programs FOLDER]\n";
    return 2;
  }
  if (programs.empty()) {
    std::error_code ec;
    programs = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) programs = std::filesystem::current_path();
  }
  const std::string error = suite_setup::LayOut(root, programs);
  if (!error.empty()) {
    std::cerr << "suite-setup: " << error << "\n";
    return 1;
  }
  std::cout << suite_setup::HowToRun(root, programs);
  return 0;
}
