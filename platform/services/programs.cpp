// Starting programs of the suite by name, with an argument vector, from the program folder.
#include "platform/services/programs.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/services/locks.h"
#include "platform/services/settings.h"
#include "runtime/codepage.h"
#include "runtime/file_names.h"
#include "runtime/fixed_text.h"
#include "runtime/profile.h"
#include "runtime/program_end.h"
#include "runtime/text_file.h"

extern char** environ;

namespace {

constexpr std::array<std::string_view, 12> kSuitePrograms = {
    "VRAKO1",    "VRAKO2",    "VRAKO3", "gremul1",  "gremul2", "tirv1",
    "epsplice2", "epsplice1", "QXMAN",  "Nvedit32", "STAPEL",  "tirv2"};

bool EndsWithExe(std::string_view name) {
    return name.size() > 4 && rt::equal_ignore_case(name.substr(name.size() - 4), ".EXE");
}

// The suite's spelling of the program's name, or empty when it is none of the suite's.
std::string_view SuiteName(std::string_view word) {
    if (EndsWithExe(word)) word.remove_suffix(4);
    if (word.empty()) return {};
    for (std::string_view program : kSuitePrograms)
        if (rt::equal_ignore_case(word, program) && word.size() == program.size()) return program;
    return {};
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::mutex failureMutex;
services::StartFailure lastFailure;

// Notes why the start failed (for the caller's message) and writes it to the error stream.
int Refuse(const char* call, std::string_view command, const char* why,
           services::StartFailure failure) {
    std::fprintf(stderr, "%s: \"%s\" not started: %s\n", call, rt::cp850_to_utf8(command).c_str(),
                 why);
    std::lock_guard<std::mutex> lock(failureMutex);
    lastFailure = std::move(failure);
    return 1;
}

services::StartFailure Failure(services::StartFailure::Reason reason, std::string_view program) {
    services::StartFailure failure;
    failure.reason = reason;
    failure.program = std::string(program);
    return failure;
}

// Starts the program named by the first word with the other words as its arguments (850 texts,
// each one argument as it stands); pid receives its process. 0 when started. The next program
// of the chain (next) gets the position locks this program still holds.
int Start(const char* call, const std::vector<std::string>& words, pid_t& pid, bool next) {
    using Reason = services::StartFailure::Reason;
    {
        std::lock_guard<std::mutex> lock(failureMutex);
        lastFailure = {};
    }
    std::string command;
    for (const std::string& w : words) command += (command.empty() ? "" : " ") + w;
    const std::string given = words.empty() ? std::string() : words.front();
    // A program that has taken an end signal stops here (or, on its way out, starts nothing).
    if (!rt::obey_end_request())
        return Refuse(call, command, "the program is ending", Failure(Reason::EndSignal, given));
    if (words.empty())
        return Refuse(call, command, "empty command", Failure(Reason::EmptyCommand, given));
    const std::string_view name = SuiteName(words.front());
    if (name.empty()) {
        return Refuse(call, command, "not a program of the suite",
                      Failure(Reason::NotASuiteProgram, given));
    }
    const std::filesystem::path program = services::FindSuiteProgram(name);
    if (program.empty()) {
        services::StartFailure failure = Failure(Reason::NotInProgramFolder, name);
        failure.programFolder = services::ProgramFolder();
        return Refuse(call, command, "the program is not in the program folder",
                      std::move(failure));
    }

    std::vector<std::string> args;
    args.push_back(program.string());
    for (std::size_t i = 1; i < words.size(); ++i) args.push_back(rt::cp850_to_utf8(words[i]));
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string workFolder =
        rt::profile_get_string(services::kSettingsFile, services::kWorkFoldersSection, name, "");
    std::filesystem::path workHost;
    if (!rt::stripped(workFolder).empty()) {
        services::StartFailure failure = Failure(Reason::WorkFolderOffTheDrive, name);
        failure.workFolder = std::string(rt::stripped(workFolder));
        if (rt::drive_place(rt::stripped(workFolder)) != rt::DrivePlace::OnDrive) {
            posix_spawn_file_actions_destroy(&actions);
            return Refuse(call, command, "its work folder lies off the drive map",
                          std::move(failure));
        }
        std::error_code ec;
        if (rt::host_path(rt::stripped(workFolder), workHost) != rt::kIoOk ||
            !std::filesystem::is_directory(workHost, ec)) {
            posix_spawn_file_actions_destroy(&actions);
            failure.reason = Reason::WorkFolderMissing;
            return Refuse(call, command, "its work folder does not exist", std::move(failure));
        }
        posix_spawn_file_actions_addchdir_np(&actions, workHost.c_str());
    }
    std::fflush(nullptr);
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        services::StartFailure failure = Failure(Reason::SystemRefused, name);
        failure.error = rc;
        return Refuse(call, command, "the system refused to start it", std::move(failure));
    }
    if (next) services::PassLocksTo(pid);
    return 0;
}

}  // namespace

namespace services {

StartFailure LastStartFailure() {
    std::lock_guard<std::mutex> lock(failureMutex);
    return lastFailure;
}

std::filesystem::path ProgramFolder() {
    const std::string configured = Setting("ProgramFolder");
    if (!rt::stripped(configured).empty())
        return std::filesystem::path(rt::cp850_to_utf8(rt::stripped(configured)));
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return self.parent_path();
}

std::filesystem::path FindSuiteProgram(std::string_view name) {
    const std::string_view suiteName = SuiteName(name);
    if (suiteName.empty()) return {};
    const std::filesystem::path folder = ProgramFolder();
    std::error_code ec;
    for (const std::string& candidate : {std::string(suiteName), std::string(suiteName) + ".exe"}) {
        const std::optional<std::filesystem::path> found = rt::find_entry(folder, candidate);
        if (!found) continue;
        const std::filesystem::path path = folder / *found;
        if (std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return {};
}

}  // namespace services

unsigned long long services::ProcessStartTime(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold blanks: the fields are counted after its end.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int k = 3; k <= 22 && fields >> field; ++k)
        if (k == 22) return std::strtoull(field.c_str(), nullptr, 10);
    return 0;
}

int Run_Next_Program(std::string_view commandLine) {
    return Run_Next_Program(SplitWords(services::CallerText(commandLine)));
}

int Run_Next_Windows_Program(std::string_view commandLine) {
    return Run_Next_Windows_Program(SplitWords(services::CallerText(commandLine)));
}

int Run_Next_Program(const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    return Start("Run_Next_Program", arguments, pid, true);
}

int Run_Next_Windows_Program(const std::vector<std::string>& arguments) {
    pid_t pid = 0;
    return Start("Run_Next_Windows_Program", arguments, pid, true);
}

int Run_Marsenta_Rechenkern(std::string_view commandLine) {
    pid_t pid = 0;
    if (Start("Run_Marsenta_Rechenkern", SplitWords(services::CallerText(commandLine)), pid,
              false) != 0)
        return -1;
    // The kernel is part of this program's run: an end signal ends it too, and the program stops
    // once the kernel has ended (nothing of the kernel is left writing behind it).
    rt::pass_end_to(pid);
    int status = 0;
    int waited;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {}
    rt::pass_end_to(0);
    rt::obey_end_request();
    if (waited < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

std::filesystem::path ViewerRegistration() { return rt::settings_folder() / "viewer.window"; }
std::filesystem::path ViewerQueue() { return rt::settings_folder() / "viewer.queue"; }


// The registered viewer's process number when that very process still runs, else 0.
long RegisteredViewer() {
    std::ifstream in(ViewerRegistration());
    long pid = 0;
    unsigned long long start = 0;
    if (!(in >> pid >> start) || pid <= 0 || start == 0) return 0;
    return services::ProcessStartTime(pid) == start ? pid : 0;
}

}  // namespace

int Run_MDI_Window(std::string_view file) {
    // A program that has taken an end signal hands nothing to the viewer.
    if (!rt::obey_end_request()) return 0;
    std::error_code ec;
    if (RegisteredViewer() == 0) {
        // No viewer, or a registration left by one that has gone (its number may belong to
        // another process by now): the caller starts a viewer itself.
        std::filesystem::remove(ViewerRegistration(), ec);
        return 0;
    }
    const std::string text(services::CallerText(file));
    if (rt::stripped(text).empty()) return 0;
    std::ofstream queue(ViewerQueue(), std::ios::binary | std::ios::app);
    queue << text << "\r\n";
    queue.close();
    return queue ? 1 : 0;
}

namespace services {

bool RegisterViewerWindow() {
    const long pid = static_cast<long>(::getpid());
    const std::filesystem::path file = ViewerRegistration();
    const std::filesystem::path temporary = rt::new_file_beside(file);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << pid << " " << services::ProcessStartTime(pid) << "\n";
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    if (!ec) rt::remove_leftover_new_files(file);
    return !ec;
}

void UnregisterViewerWindow() {
    if (RegisteredViewer() != static_cast<long>(::getpid())) return;
    std::error_code ec;
    std::filesystem::remove(ViewerRegistration(), ec);
}

std::vector<std::string> TakeViewerQueue() {
    // The queue is taken whole under a name of its own, so that a file added meanwhile starts
    // a new queue and is not lost; what a viewer killed meanwhile had taken goes.
    rt::remove_leftover_new_files(ViewerQueue());
    const std::filesystem::path taken = rt::new_file_beside(ViewerQueue());
    std::error_code ec;
    std::filesystem::rename(ViewerQueue(), taken, ec);
    if (ec) return {};
    std::vector<std::string> files;
    std::ifstream in(taken, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!rt::stripped(line).empty()) files.push_back(line);
    }
    in.close();
    std::filesystem::remove(taken, ec);
    return files;
}

}  // namespace services

void SetForeground_KorvaneQXManager() { std::fprintf(stderr, "project manager: to the front\n"); }

namespace {
bool planNoticesQuiet = false;
}

void services::SetPlanNoticesQuiet(bool quiet) { planNoticesQuiet = quiet; }

void Aktualisieren_KorvaneQXManager() {
    if (planNoticesQuiet) return;
    std::fprintf(stderr, "project manager: the plan file changed\n");
}
