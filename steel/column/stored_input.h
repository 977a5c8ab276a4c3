// The stored input `ARB1` of a steel-column position: unformatted records in seven layout
// versions, written by the family's input program. The reader fills `sstein`, section slot 1 and
// the profile scratch file, and gives inputs of older layouts the values newer layouts store.
#pragma once

#include <cstdint>

// Opens "ARB1" of the work folder on unit 7, reads it (Sst_l), closes it, sets the status-line
// clock and lists the input. Mode 1 first shows the formatting notice; the program uses mode 2.
void Sst_i(int32_t& status, int32_t mode);
// Reads the stored input open on the unit. A record that is shorter than its layout, or counts
// that the block cannot hold, stop the program as a run-time I/O error does.
void Sst_l(int32_t unit);
// Rebuilds the action table of an old input from the action numbers of its single loads.
void Sstlfsor();
// Self weight per length of the column: RW(4) times the section area.
float Ssteigen();
// The heading of a restraint sketch into the print line: -1 all actions, else action j.
void FormatActionTitle(int32_t j);

// The unit of the stored input and its name.
inline constexpr int32_t kStoredInputUnit = 7;
