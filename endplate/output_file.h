// The output file after its header: the error sections by class and the result blocks,
// closed by the plate picture.
#pragma once

#include <cstdint>
#include <string>

#include "endplate/text_file.h"

namespace endplate {

// Class 0 "EndError", 32 range errors, 40 unmet restrictions, 50 hints. A file that cannot
// be opened for appending ends the program with exit code 20.
void WriteErrorToOutPutFile(const std::string& name, uint8_t error_class);

// 0 written, 1 the file cannot be opened for appending (it is never created anew, so the
// header and error part already written are kept).
uint16_t AusgabeResult_Brakvolden(const std::string& name);

// The end-plate picture with the dimension legend, written at the file's position.
void PrintPlatte(TextWriter& out);

}  // namespace endplate
