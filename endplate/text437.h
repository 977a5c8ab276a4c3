// Code page 437 for the splice kernels: their texts and files are 437 bytes, literals are
// written in UTF-8 in the source and converted once.
#pragma once

#include <string>

namespace endplate {

std::string Utf8To437(const std::string& utf8);  // characters 437 lacks become "?"
std::string Cp437ToUtf8(const std::string& oem);

}  // namespace endplate
