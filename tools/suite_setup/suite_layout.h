// The layout of a ready suite folder: settings, drive C, the suite folder with its project
// catalogue, name list and header-mask file, project 1 with an example position, and one work
// folder for each program family with the installed files its programs read.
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
    // Installed files the family's programs open in their work folder, as paths in the suite's
    // data folder; optional ones are copied when the data folder has them.
    std::vector<std::string> files;
    std::vector<std::string> optionalFiles;
};

const std::vector<Family>& Families();

// The example position of project 1: plan slot 1, family K.731, its input file 1 the example work
// file of the data folder, its description file 0 the example description.
inline constexpr const char* kExamplePosition = "POS1";
inline constexpr const char* kExampleInput = "examples/vrako/ARB1";
inline constexpr const char* kExampleDescription = "examples/vrako/dat0001.000";
// The example steel column of project 1: plan slot 2, family K.385, its stored input file 1 the
// example column of the data folder, its description file 0 the column's description. The steel-column family's input program is not part of the
// suite, so the family's work folder holds the hand-over file "arbi" and the batch list "STAP"
// of this position, as the batch list leaves them for gremul2.
inline constexpr const char* kColumnPosition = "STUETZE 1";
inline constexpr int kColumnNumber = 2;
inline constexpr const char* kColumnInput = "examples/gremul/STUETZE1.ARB1";
inline constexpr const char* kColumnDescription = "examples/gremul/dat0002.000";

// Lays the suite folder out under root; programFolder is where the programs are, dataFolder the
// suite's data folder (masks, fonts, text pools, examples). Existing files of the same names are
// replaced. Returns an empty text, or what went wrong.
std::string LayOut(const std::filesystem::path& root, const std::filesystem::path& programFolder,
                   const std::filesystem::path& dataFolder);

// What a user sets to run a program in the folder (shell lines).
std::string HowToRun(const std::filesystem::path& root, const std::filesystem::path& programFolder);

}  // namespace suite_setup
