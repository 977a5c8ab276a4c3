// The input wizard of a reinforced-concrete position: the defaults of a new position, the edit
// menu of an existing one, the five steps, the size check of the packed input record and the
// writing of the work file ARB1; and the program's intermediate save.
#pragma once

// The largest packed input record, in words, that the record store takes as one entry.
inline constexpr int kMaxPackedWords = 2048;

// Runs the wizard on the current position; its result is left in the mask exit code of
// `commal`. status is handed to the open, read and write calls.
void Stbein(int& status);
// Fills `sbcom` with the defaults of a new position; the option word from "VRAKO1.DFT".
void Sbcini();
// The edit menu: mask maskNumber of maskFile with pull-down 1; choice (in/out) the entry,
// preselected on entry; result the menu field's end code.
void Sbmsk0(int& result, int& choice, const char* maskFile, int maskNumber);
// Size of the packed input record of `sbcom`, in words.
int PackedRecordWords();

namespace vrako1 {
// The intermediate save of the input program (registered as the library's `Ippa`): the work
// file from the data in memory, then the position, marked as saved temporarily.
void Ippa();
// Registers Ippa with the library.
void RegisterIppa();
}  // namespace vrako1
