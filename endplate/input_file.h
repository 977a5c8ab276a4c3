// The key/value line rules shared by the splice input file and "Param.Dat" (GetVar,
// SetVar) and the reader of the splice input file (LeseDaten).
#pragma once

#include <cstdint>
#include <string>

namespace endplate {

enum TVarType : uint8_t { TByte = 0, TInteger = 1, TWord = 2, TReal = 3, TString = 4 };

// 0 key and value found, 1 no "=" or empty key, 2 key not a name or value empty.
int16_t GetVar(const std::string& line, std::string& key, std::string& value);

// 0 stored, 1 conversion failed or bad unit bracket, 2 no number. The target is cleared
// first; a number that cannot be read leaves it 0. TByte keeps the low 8 bits, TWord the
// low 16 bits; TInteger stores nothing.
int16_t SetVar(std::string& value, uint8_t& target, TVarType type);
int16_t SetVar(std::string& value, uint16_t& target, TVarType type);
int16_t SetVar(std::string& value, int16_t& target, TVarType type);
int16_t SetVar(std::string& value, double& target, TVarType type = TReal);
int16_t SetVar(std::string& value, std::string& target, size_t capacity = 255);

// 0 read, -1 the file cannot be opened, -2 a value could not be converted, -3 DTYPE not
// "SPB"/"SPS" or VERSION below 200.
int16_t LeseDaten(const std::string& input_file);

// A decimal real after leading blanks (point, optional exponent) and nothing else; a number
// that overflows the range of a real is not read. Both kernels' readers use it.
bool ParseReal(const std::string& text, double& number);

// A signed decimal integer and nothing else (used for the "/a" value as well).
bool ParseInteger(const std::string& text, long long& number);

}  // namespace endplate
