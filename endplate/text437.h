// Code page 437 for the splice kernels: their texts and files are 437 bytes, literals are
// written in UTF-8 in the source and converted where they are written.
#pragma once

#include <string>

#include "runtime/codepage.h"

namespace endplate {

inline std::string Utf8To437(const std::string& utf8) { return rt::utf8_to_cp437(utf8); }
inline std::string Cp437ToUtf8(const std::string& oem) { return rt::cp437_to_utf8(oem); }

}  // namespace endplate
