// The input listing of the steel column: position heading, system and material, column base,
// cross-section, supports with the system sketch, base plate, single loads with their bound
// values, the table of bound loads (Sst_i1), then actions, load cases and case values (SST_I2).
// Texts and line formats come from the listing text file "sstaus.msk".
#pragma once

#include <cstdint>

// The status word is handed to the print control.
void Sst_i1(int32_t& status);
void SST_I2(int32_t& status);
// Lists the actions of type t (1 "G", 2 "Q", 3 "F") that belong to load case c, from column
// parameter 4 of the current mask on; printed is set to 1 once a line was printed.
void LF_1PRINT(int32_t c, int32_t t, int32_t& printed);

// The type number of an action code: 1 "G", 2 "Q", 3 "F", 0 otherwise.
int ActionTypeNumber(const char* code);
