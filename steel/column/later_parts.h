// Routines of the column program that the run calls but that are still to be built: the system
// and restraint sketches, the load-transfer test of bound positions. Their present definitions (later_parts.cpp) write nothing.
#pragma once

#include <cstdint>

// The system sketch of the input listing, after mask 51 of the listing text file was read.
void Sst_z2();
// The restraint sketch of action j, or of all actions for -1.
void sstm4z2(int32_t j);
// The load-transfer test of bound positions: mode 0 at the start, 1 at the end of the run.
void Projtest(const char* programName, int32_t mode);
