// The DOS services the splice kernels rely on: parameters as blank-separated words, the
// folder of the running program, the current folder, and the program end that runs the
// installed exit procedure chain before the process ends with its exit code.
#pragma once

#include <string>

namespace dos {

// Takes the process's arguments; they are joined with blanks and split again at every
// character with a code up to 32, as the DOS command tail was (no quoting).
void SetCommandLine(int argc, const char* const* argv);
void SetCommandTail(const std::string& tail);  // parameters from one text, parameter 0 unchanged

int ParamCount();
std::string ParamStr(int index);  // 0: the program's path as started; beyond the count: empty

std::string ProgramPath();    // the running executable's full path
std::string ProgramFolder();  // its folder, ending with "/"
std::string CurrentFolder();  // the current folder, without a closing "/"

// Exit procedures: a chain of one current procedure; a procedure that wants the chain to
// go on puts the one it replaced back before it returns.
using ExitProc = void (*)();
ExitProc GetExitProc();
void SetExitProc(ExitProc proc);
int ExitCode();  // the code the program is ending with (valid inside an exit procedure)

// Ends the program: runs the exit procedures, then ends the process with the code.
[[noreturn]] void Halt(int code);

}  // namespace dos
