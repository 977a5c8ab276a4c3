// The result listing of the steel column: the driver that reads the result file into RARRAY,
// reports a recorded kernel error with its message from "stst.err" or prints the result sections
// the input switches ask for, and hands the support reactions to the load transfer. Texts and
// FORMATs are lines of numbered masks of the listing text file "sstaus.msk".
#pragma once

#include <cstdint>

// The kernel's error record as the listing found it in the result file's first four words.
struct SstErrorRecord {
    int32_t flag = 0, stage = 0, code = 0, subcode = 0;
};
extern SstErrorRecord sstErrorRecord;

// The result listing: prints into the output list open on the print unit and closes it.
// Returns 1 when the result file held the results of an error-free calculation and they were
// listed, 0 when the listing could only report an error (kernel error, result file short or
// unreadable).
int32_t Sst_a(int32_t printUnit, int32_t& status);
// 0 when the result file records no kernel error; else prints the message of "stst.err" for its
// stage and code and returns 1. Without a matching message (or without the message file) the
// error line names module, stage, code and subcode.
int32_t Sst_a_er();
// 0 when the result array is long enough for the head and the directory and every block offset
// lies inside it; else 1.
int32_t RarrayDamaged();
