// Numbers in texts: an integer on a line of a hand-over file, the k-th blank-separated number
// of a settings line (read as integer or real, or replaced), and the substring copy.
// Positions and number indexes are counted from 1.
#pragma once

#include <string>

// Writes the value into the 14-character text, left-aligned without leading blanks (values
// above 99999 right-aligned in 10 characters), and writes the text as one line on the unit.
void WriteIntegerLine(int value, char* text, int unit);

// Reads one line of up to 14 characters into the text and converts it as an integer of its
// length without trailing blanks. At the end of the file or on a failed read the unit is
// negated and the value stays.
void ReadIntegerLine(int& value, char* text, int& unit);

// The text WriteIntegerLine writes (14 characters).
std::string IntegerLineText(int value);

// value = number k of line(1:n) as an integer; 0 when there are fewer than k numbers.
void Idp13(int& value, int k, int n, const char* line);

// value = number k of line(1:n) as a real; 0 when there are fewer numbers. Every character
// of line(1:n) at or below the blank is replaced by a blank first.
void GetRealFromText(float& value, int k, int n, char* line);

// Replaces number k of line(1:n) by the value; the rest of the line shifts when the new number
// is longer or shorter (the line keeps its length n).
void PutIntegerInText(int value, int k, int n, char* line);

// target(from:to) = source(sourceStart:...); past sourceEnd the target is filled with blanks.
void Substr(char* target, int from, int to, const char* source, int sourceStart, int sourceEnd);

// Converts text(1:n) as an integer field of exactly that length (sign and digits, at most
// 9 characters). False when it is not such a number.
bool ParseIntegerField(const char* text, int n, int& value);
