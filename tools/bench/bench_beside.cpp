// bench-beside RUNS WARMUP PREPARE [-C DIR] [NAME=VALUE...] PROGRAM [ARG...] -- YARD [ARG...]:
// the wall time of a run of PROGRAM and of the yardstick YARD, timed in turns: before each turn
// the shell command line PREPARE runs (not timed; "" for none), then the two runs, in turns the
// one first and the other. So both meet the same moment of the machine, whose speed drifts over
// seconds on a shared host, and neither goes through a shell: each is started straight from here
// (PROGRAM in DIR, with the NAME=VALUE settings added to the environment, its output thrown away).
// WARMUP turns are not counted. Printed: the least, median and greatest time of PROGRAM and the
// median of YARD, in milliseconds. A run that cannot be started ends the bench with an error; a
// run's exit status is not looked at (a program may end with a status of its own).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    std::string dir;
    std::vector<std::string> settings;  // NAME=VALUE, added to the environment
    std::vector<std::string> argv;
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench-beside: %s\n", what.c_str());
    std::exit(2);
}

// Starts the run, waits for its end and gives its wall time in milliseconds.
double timed(const Run& run) {
    std::vector<char*> argv;
    for (const auto& a : run.argv) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const char* eq = std::strchr(*e, '=');
        const std::size_t nameLength = eq ? static_cast<std::size_t>(eq - *e) : std::strlen(*e);
        const bool replaced = std::any_of(run.settings.begin(), run.settings.end(), [&](auto& s) {
            return s.compare(0, nameLength + 1, *e, nameLength + 1) == 0;
        });
        if (!replaced) env.push_back(*e);
    }
    for (const auto& s : run.settings) env.push_back(const_cast<char*>(s.c_str()));
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!run.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, run.dir.c_str());
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int status = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (status != 0) fail(run.argv[0] + ": " + std::strerror(status));
    int ended = 0;
    if (::waitpid(pid, &ended, 0) != pid) fail(run.argv[0] + ": lost");
    const auto t1 = std::chrono::steady_clock::now();
    if (WIFSIGNALED(ended)) fail(run.argv[0] + ": killed by signal " + std::to_string(WTERMSIG(ended)));
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void prepare(const std::string& line) {
    if (line.empty()) return;
    if (std::system(line.c_str()) != 0) fail("the preparation failed: " + line);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: bench-beside RUNS WARMUP PREPARE [-C DIR] [NAME=VALUE...] PROGRAM "
                     "[ARG...] -- YARD [ARG...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    const std::string preparation = argv[3];
    if (runs < 1 || warmup < 0) fail("RUNS must be at least 1 and WARMUP at least 0");
    Run program, yard;
    int a = 4;
    if (a + 1 < argc && std::strcmp(argv[a], "-C") == 0) {
        program.dir = argv[a + 1];
        a += 2;
    }
    for (; a < argc && std::strchr(argv[a], '=') != nullptr && argv[a][0] != '/'; ++a)
        program.settings.push_back(argv[a]);
    for (; a < argc && std::strcmp(argv[a], "--") != 0; ++a) program.argv.push_back(argv[a]);
    for (++a; a < argc; ++a) yard.argv.push_back(argv[a]);
    if (program.argv.empty() || yard.argv.empty()) fail("a program and a yardstick are needed");

    std::vector<double> programTimes, yardTimes;
    for (int turn = 0; turn < warmup + runs; ++turn) {
        prepare(preparation);
        double tp = 0.0, ty = 0.0;
        if (turn % 2 == 0) {
            tp = timed(program);
            ty = timed(yard);
        } else {
            ty = timed(yard);
            tp = timed(program);
        }
        if (turn < warmup) continue;
        programTimes.push_back(tp);
        yardTimes.push_back(ty);
    }
    std::sort(programTimes.begin(), programTimes.end());
    std::printf("%.2f %.2f %.2f %.2f\n", programTimes.front(), median(programTimes),
                programTimes.back(), median(yardTimes));
    return 0;
}
