// DOS services on Linux: /proc/self/exe for the program's folder, std::exit for the end.
#include "platform/dos/dos.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace dos {
namespace {

// SetCommandLine keeps the program's name and passes the joined arguments to SetCommandTail, which
// fills the words that ParamCount and ParamStr read. The name also serves ProgramPath as a
// fallback, so the command line should be set before any of them is asked. Halt works apart from
// this, on the exit procedure and the exit code.
std::string program_name;
std::vector<std::string> params;
ExitProc exit_proc = nullptr;
int exit_code = 0;

}  // namespace

void SetCommandTail(const std::string& tail) {
    params.clear();
    std::string word;
    for (char ch : tail) {
        // Without the cast, a letter above 127 would be negative where char is signed and would
        // split the word.
        if (static_cast<unsigned char>(ch) <= 32) {
            if (!word.empty()) params.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    // The last word has no blank behind it to store it.
    if (!word.empty()) params.push_back(word);
}

void SetCommandLine(int argc, const char* const* argv) {
    program_name = argc > 0 && argv[0] ? argv[0] : "";
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) tail += ' ';
        tail += argv[i];
    }
    SetCommandTail(tail);
}

int ParamCount() { return static_cast<int>(params.size()); }

std::string ParamStr(int index) {
    if (index == 0) return program_name;
    if (index < 0 || index > ParamCount()) return {};
    return params[static_cast<size_t>(index - 1)];
}

std::string ProgramPath() {
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link, the name as started is resolved against the current folder.
    if (ec) path = std::filesystem::absolute(program_name, ec);
    return path.string();
}

std::string ProgramFolder() {
    std::string path = ProgramPath();
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string CurrentFolder() {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

ExitProc GetExitProc() { return exit_proc; }
void SetExitProc(ExitProc proc) { exit_proc = proc; }
int ExitCode() { return exit_code; }

void Halt(int code) {
    // Set before the procedures run, because they may read it through ExitCode.
    exit_code = code;
    // Each procedure is taken off the chain before it runs, so a procedure that ends the
    // program again cannot run twice.
    while (exit_proc != nullptr) {
        ExitProc proc = exit_proc;
        exit_proc = nullptr;
        proc();
    }
    std::exit(exit_code);
}

}  // namespace dos
