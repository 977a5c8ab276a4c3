// The defaults file "VRAKO1.DFT" of the program's work folder: one unformatted record holding
// the option word that new positions start with.
#pragma once

#include <cstdint>

// Reads the option word on the work-file unit; a missing file is reported by the file opener,
// which ends the program. A record that holds no word leaves word at 0.
void ReadDefaultOptionWord(std::int32_t& word);
// Writes the option word as the file's only record (the file is made when missing).
void WriteDefaultOptionWord(std::int32_t word);
