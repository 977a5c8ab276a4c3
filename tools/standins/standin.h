// What every stand-in of an outside program does first: record the call.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace standin {

// The record file: $KORVANE_STANDIN_LOG, else "standins.log" in the suite's settings folder.
std::filesystem::path RecordFile();

// Appends one line: the program's name and each argument in double quotes ("\"" and "\\"
// escaped), then the extra lines, each after "| ".
void Record(const std::string& program, int argc, char** argv,
            const std::vector<std::string>& extraLines = {});

// The arguments after the program name.
std::vector<std::string> Arguments(int argc, char** argv);

// The value after a switch ("/prj" -> folder), or empty.
std::string SwitchValue(const std::vector<std::string>& args, const std::string& name);

}  // namespace standin
