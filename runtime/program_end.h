// The one way a program of the suite ends: end_program runs the registered end hooks (the window
// layer registers "close the window"), closes all units and exits with the code; with a code
// other than 0 the new files of replacing units are not put in place (units.h). Tests switch on
// the observing mode, in which end_program throws ProgramEnded{code} after the hooks and the
// closing of the units, instead of ending the process.
#pragma once

#include <functional>

namespace rt {

struct ProgramEnded {
    int code;
};

// Registers a hook; at every end the hooks run, the last registered first. Returns an id.
int add_end_hook(std::function<void()> hook);
void remove_end_hook(int id);

[[noreturn]] void end_program(int exitCode);

// The end of a program that did not come through end_program (its main routine returned, it was
// ended by force, an error ended it): the same hooks and the same closing of the units, without
// leaving the process; the caller then leaves it with the code.
void finish_program(int exitCode);

// While the end hooks run: the exit code the program ends with (0 at other times).
int ending_exit_code();

// Tests: true makes end_program throw ProgramEnded instead of exiting.
void set_end_program_throws(bool on);
bool end_program_throws();

}  // namespace rt
