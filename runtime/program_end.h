// The one way a program of the suite ends: end_program closes all units, runs the registered end
// hooks (the window layer registers "close the window", the locks "let the position go") and
// exits with the code; with a code
// other than 0 the new files of replacing units are not put in place (units.h). Tests switch on
// the observing mode, in which end_program throws ProgramEnded{code} after the hooks and the
// closing of the units, instead of ending the process.
//
// An end signal from outside (the system shutting down, the terminal closed, an interrupt) is
// taken by the program window, which notes it here (request_end). From then on the program puts
// no further file in place and starts no further program: every write, rename, opening of a
// file, wait and program start of the run time asks obey_end_request first, which stops the
// program's own thread there. Its main routine unwinds (ProgramStopped) to the program's end,
// where the end hooks run, and the program ends with 128 + the signal.
#pragma once

#include <functional>

namespace rt {

struct ProgramEnded {
    int code;
};

// Raised on the program's thread at the first write, rename, open, wait or program start after
// an end signal; its end hooks have not run yet. Caught where the program's main routine is
// run, which then ends the program with the code (128 + the signal). Deliberately not a
// std::exception.
struct ProgramStopped {
    int code;
};

// Registers a hook; at every end the hooks run, the last registered first. Returns an id.
int add_end_hook(std::function<void()> hook);
void remove_end_hook(int id);

[[noreturn]] void end_program(int exitCode);

// The end of a program that did not come through end_program (its main routine returned, it was
// ended by force, an error ended it): the same hooks and the same closing of the units, without
// leaving the process; the caller then leaves it with the code returned. That is exitCode, or
// 128 + the signal once the program has taken an end signal.
int finish_program(int exitCode);

// While the end hooks run: the exit code the program ends with (0 at other times).
int ending_exit_code();
// True while finish_program runs (on any thread): the end is under way.
bool end_under_way();

// --- End signals ---------------------------------------------------------------------------

// Notes that the program has taken the end signal. Safe to call in a signal handler. A later
// signal keeps the first one's number. A process started by the program for a wait of its own
// (`pass_end_to`) gets the signal too.
void request_end(int signal) noexcept;
// The end signal taken (0: none).
int end_signal();
// Forgets a signal taken (a new run of a program in the same process: tests).
void clear_end_request();
// The process that the program waits for meanwhile (0: none), which an end signal reaches too.
void pass_end_to(long process) noexcept;

// Marks the calling thread as the program's own (its main routine runs on it) or not.
void set_program_thread(bool on);

// Where a program that has taken an end signal stops. True: go on. On the program's thread
// after an end signal it throws ProgramStopped the first time; after that (while it unwinds, or
// a caller that goes on anyway) it returns false, and the caller then writes nothing, puts
// nothing in place and starts nothing. Other threads (the window's) go on; the end hooks, which
// run after the program has stopped, go on too.
bool obey_end_request();

// True on the program's thread once it has taken an end signal (outside its end hooks): a file
// about to be put in place, after the last look of obey_end_request, is left where it is.
bool end_requested_here();

// A write above the file-size limit fails with its reason (EFBIG), which the program tells like
// every failed write, instead of ending the process by the limit's signal. Called at the start
// of every program of the suite; the programs it starts inherit it.
void ignore_file_size_signal();

// Tests: true makes end_program throw ProgramEnded instead of exiting.
void set_end_program_throws(bool on);
bool end_program_throws();

}  // namespace rt
