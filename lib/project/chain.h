// The chain to the next program: every program of the suite ends by handing over to what comes
// next (project manager to the front, text viewer, project manager, or the next program).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Interprets the 30-character next-action text and ends the process (with the exit code: not 0
// for a program that was refused its work). Never returns. A next program that cannot be
// started is told in a message naming it and why (its work folder's settings entry, the
// program folder, the system's reason), and the program ends with the exit code, or 1 when that
// is 0: the locks it holds are released.
[[noreturn]] void Chai30(std::string_view text, int exitCode = 0);

// Performs the action of the text (length 30). Ends the process itself for "ENDE", "START"
// and a leading blank, and after a start that failed (told as for Chai30, exit code 1);
// otherwise returns after the start request.
void RunNextAction(std::string_view text, int length);

// Short form for the file opener: status-line clock mode 2, close unit 31; "ENDE " ends the
// process with the exit code (nonzero after a failed open), any other text is started as the
// next program and Chaiet returns (a start that fails is told and ends the program).
void Chaiet(std::string_view text, int exitCode = 0);

// The mask engine's status-line clock; the chain sets mode 2 ("LADE PRG") before it hands
// over. The mask engine installs its setter here; until then nothing is drawn.
void SetChainClockHook(std::function<void(int mode)> hook);

// What the chain asks of the services around it. The defaults use the general-services
// library; tests put their own in to see what would be started.
struct ChainServices {
    std::function<void()> foreground;  // project manager to the front
    std::function<int(const std::string& file)>
        viewerWindow;  // nonzero: the open viewer took the file
    // Starts the program argv[0] with the arguments; windows: a program with a window.
    // 0 when started.
    std::function<int(const std::vector<std::string>& argv, bool windows)> start;
};
void SetChainServices(ChainServices services);  // empty members keep the defaults
void ResetChainServices();

// Starts a program of the suite or an outside program's stand-in with an argument vector,
// through the general-services library; refuses an argument the library cannot pass as one.
int StartNextProgram(const std::vector<std::string>& argv, bool windows);
