// Recording of the stand-ins' calls (see standin.h).
#include "tools/standins/standin.h"

#include "runtime/file_names.h"

#include <cstdlib>
#include <fstream>

namespace standin {

std::filesystem::path RecordFile() {
    // A variable set to an empty string counts as unset.
    if (const char* file = std::getenv("KORVANE_STANDIN_LOG"); file && *file) return file;
    return rt::settings_folder() / "standins.log";
}

std::vector<std::string> Arguments(int argc, char** argv) {
    // With argc 0 there is no program name to skip, so the start must not pass the end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::string SwitchValue(const std::vector<std::string>& args, const std::string& name) {
    // Comparing i + 1 avoids wrapping on an empty list and leaves a switch in last place without a
    // value; the first match wins.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return args[i + 1];
    return {};
}

void Record(const std::string& program, int argc, char** argv,
            const std::vector<std::string>& extraLines) {
    std::string line = program;
    for (const std::string& a : Arguments(argc, argv)) {
        line += " \"";
        for (char c : a) {
            if (c == '"' || c == '\\') line += '\\';
            line += c;
        }
        line += '"';
    }
    const std::filesystem::path file = RecordFile();
    std::error_code ec;
    // With ec a failure does not throw, so a bare file name, whose parent is empty, still gets
    // opened.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << "\n";
    for (const std::string& extra : extraLines) out << "| " << extra << "\n";
}

}  // namespace standin
