// Starting the next program and the notices to the project manager.
//
// A command line is split at blanks into the program's name and its arguments; nothing of it
// goes through a shell. The name is looked up, without regard to case and with or without
// ".EXE", among the suite's programs (VRAKO1, VRAKO2, VRAKO3, gremul1, gremul2, tirv1, epsplice2,
// epsplice1) and the stand-ins of the outside programs (QXMAN, Nvedit32, STAPEL, tirv2), in the
// suite's program folder; any other name is refused and nothing is started. The program starts
// in its work folder when section "WorkFolders" of korvane.ini names one for it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Start the next program; the caller then ends. 0 when started, else nonzero (refused or failed:
// `services::LastStartFailure` says why, and a line on the error stream). A program that has
// taken an end signal starts nothing.
int Run_Next_Program(std::string_view commandLine);
int Run_Next_Windows_Program(std::string_view commandLine);
// The same with the command already split: the program's name, then each argument as it stands
// (850 texts; an argument may hold blanks, such as a project name).
int Run_Next_Program(const std::vector<std::string>& arguments);
int Run_Next_Windows_Program(const std::vector<std::string>& arguments);
// Runs a calculation kernel of a sibling family and waits for it: its exit code, or -1 when it
// could not be started. An end signal that the program takes meanwhile reaches the kernel too.
int Run_Marsenta_Rechenkern(std::string_view commandLine);
// Nonzero when an open viewer window took the file. A viewer that keeps a window open registers
// it in the settings folder (`services::RegisterViewerWindow`): "viewer.window" holds its process
// number and that process's start time; the file (850 text up to its zero) is then added as a
// line to "viewer.queue" beside it, which the viewer takes (`services::TakeViewerQueue`).
// Without a registered viewer that still runs: 0, and a stale registration (its process gone,
// or its number now another process's) is removed, so that the caller starts a viewer.
int Run_MDI_Window(std::string_view file);

// The project manager: to the front; the plan file changed.
void SetForeground_KorvaneQXManager();
void Aktualisieren_KorvaneQXManager();

namespace services {

// Why the last start of a program by this process was refused or failed.
struct StartFailure {
    enum class Reason {
        None,                   // nothing failed (or the start was not made here)
        EmptyCommand,           // the command line holds no program name
        NotASuiteProgram,       // the name is none of the suite's programs
        NotInProgramFolder,     // the program is not in the program folder
        WorkFolderOffTheDrive,  // its work folder in the settings lies off the drive map
        WorkFolderMissing,      // its work folder in the settings does not exist
        SystemRefused,          // the system did not start it (error)
        EndSignal,              // this program has taken an end signal
    };
    Reason reason = Reason::None;
    std::string program;                  // the program's name as the command gave it (850)
    std::filesystem::path programFolder;  // where it was looked for
    std::string workFolder;               // the settings' entry for its work folder (850)
    int error = 0;                        // the system's error number (SystemRefused)
};
StartFailure LastStartFailure();

// The start time of a running process (field 22 of /proc/PID/stat, in clock ticks since the
// system started); 0 when there is no such process. With the process number it names one
// process: a number given again to a later process comes with another start time.
unsigned long long ProcessStartTime(long pid);
// The folder of the suite's programs: the setting "ProgramFolder", else the running program's.
std::filesystem::path ProgramFolder();
// The host path of the named program of the suite in the program folder; empty when the name is
// not one of the suite's programs or no such file is there.
std::filesystem::path FindSuiteProgram(std::string_view name);
// Tools that write plan files outside a program run (the suite-folder set-up) have no project
// manager to tell of a changed plan: quiet leaves Aktualisieren_KorvaneQXManager silent.
void SetPlanNoticesQuiet(bool quiet);
// The viewer's side of `Run_MDI_Window`: a viewer with an open window registers it (false when
// the registration cannot be written), takes the files queued for it, one 850 text each, and
// removes its registration when its window closes (only its own).
bool RegisterViewerWindow();
std::vector<std::string> TakeViewerQueue();
void UnregisterViewerWindow();

}  // namespace services
