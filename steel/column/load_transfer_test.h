// The load-transfer test of the steel column: before the calculation the tree of bound positions
// is tested, bound loads are refreshed and a bound position that must be calculated first is
// calculated (its program started, or the sibling family's kernel run in place); after the
// calculation a run that was started for another position returns to it.
#pragma once

#include <cstdint>

// Mode 0 at the start of the run, 1 at its end; the program name has 30 characters.
void Projtest(const char* programName, int32_t mode);
// The hand-over to the bound position T on behalf of O (references of 260 characters).
void ChainToBoundPosition(const char* target, const char* other, const char* programName);
// A message of the load transfer: kind 1 an error, 2 a warning.
void ShowLoadTransferMessage(int32_t kind, const char* label, int32_t labelLength, int32_t status,
                             const char* name1, const char* name2, int32_t length1,
                             int32_t length2);
// The Yes/No question before a chain of calculations: 1 for Yes.
int32_t AskLoadTransferQuestion();
// 0 when the two position references name the same position: the same folders and the same
// position file up to and including its "." (the index is not compared), without regard to case.
int32_t ComparePositionPaths(const char* a, const char* b);
