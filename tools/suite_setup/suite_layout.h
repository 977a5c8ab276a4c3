// The layout of a ready suite folder: settings, drive C, the suite folder with its project
// catalogue and name list, project 1 and one work folder for each program family.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace suite_setup {

// One program family of the suite: its programs share one work folder, because the hand-over
// files ("arbi", "STAP", the local copies) pass through the work folder from program to program.
struct Family {
  std::string catalogue;              // "K.731"
  std::string folder;                 // work folder under the suite folder, "VRAKO"
  std::vector<std::string> programs;  // the programs that start in it
  std::string main;                   // the family's main program (program name 1)
  std::string title;                  // title of the program-name table (UTF-8)
  std::string version, date;          // the version table's entry for the family
};

const std::vector<Family>& Families();

// Lays the suite folder out under root; programFolder is where the programs are. Existing files
// of the same names are replaced. Returns an empty text, or what went wrong.
std::string LayOut(const std::filesystem::path& root, const std::filesystem::path& programFolder);

// What a user sets to run a program in the folder (shell lines).
std::string HowToRun(const std::filesystem::path& root, const std::filesystem::path& programFolder);

}  // namespace suite_setup
