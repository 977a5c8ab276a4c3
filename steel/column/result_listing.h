// The result listing of the steel column: the driver that reads the result file into RARRAY,
// reports a recorded kernel error with its message from "stst.err" or prints the result sections
// the input switches ask for, and the print-line helpers that every section of the listing shares.
// Texts and FORMATs are lines of numbered masks of the listing text file "sstaus.msk".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/format.h"

// The kernel's error record as the listing found it in the result file's first four words.
struct SstErrorRecord {
    int32_t flag = 0, stage = 0, code = 0, subcode = 0;
};
extern SstErrorRecord sstErrorRecord;

// The result listing: prints into the output list open on the print unit and closes it.
void Sst_a(int32_t printUnit, int32_t& status);
// 0 when the result file records no kernel error; else prints the message of "stst.err" for its
// stage and code (when there is one) and returns 1.
int32_t Sst_a_er();

// Reads mask n of "sstaus.msk" (its kept element's texts and parameters).
void SstReadMask(int32_t n);
// Text line k of the mask last read, 80 characters.
std::string SstMaskLine(int32_t k);
// Writes the values with the FORMAT into the print line of sstein from column `column` on; the
// rest of the line up to column 80 is blank. A FORMAT that cannot be used leaves that part blank.
void SstWrite(const std::string& format, const std::vector<rt::FormatValue>& values,
              int32_t column = 1);
// Puts the text into the print line from column `column` on (the rest of the line unchanged).
void SstPlace(const std::string& text, int32_t column);
// Blanks columns a to b of the print line.
void SstBlank(int32_t a, int32_t b);
// Sends the print line to the output list (its first 66 characters).
void SstPrint();
// A print-control line with the first n characters of the text (one blank when none is given).
void SstControl(int32_t command, int32_t value, int32_t n = 1, const std::string& text = " ");
