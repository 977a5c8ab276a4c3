// The chain to the next program: every program of the suite ends by handing over to what comes
// next (project manager to the front, text viewer, project manager, or the next program).
#pragma once

#include <functional>
#include <string_view>

// Interprets the 30-character next-action text and ends the process. Never returns.
[[noreturn]] void Chai30(std::string_view text);

// Performs the action of the text (length 30). Ends the process itself for "ENDE", "START"
// and a leading blank; otherwise returns after the start request.
void RunNextAction(std::string_view text, int length);

// Short form for the file opener: status-line clock mode 2, close unit 31; "ENDE " ends the
// process with exit code 0, any other text is started as the next program and Chaiet returns.
void Chaiet(std::string_view text);

// The mask engine's status-line clock; the chain sets mode 2 ("LADE PRG") before it hands
// over. The mask engine installs its setter here; until then nothing is drawn.
void SetChainClockHook(std::function<void(int mode)> hook);
