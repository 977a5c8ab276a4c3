// Small number, bit and geometry routines that the section drawings and the column program
// share: the sign with tolerance, bit tests, the rounded comparison of utilisations, number
// pictures, the signed distance from a line and the mutual position of two polygons.
#pragma once

#include <cstdint>
#include <string>

// 0 when |x| < 0.00001, else the sign of x.
int32_t Ird(float x);
// The same for a double with tolerance 0.000001.
int32_t SignWithToleranceDouble(double x);

// Bit k (taken modulo 32) of the word; its complement; the word with bit k set (flag 1) or cleared.
int32_t BitIsSet(int32_t word, int32_t k);
int32_t BitIsClear(int32_t word, int32_t k);
int32_t SetBitTo(int32_t word, int32_t flag, int32_t k);

// 1 for n <= 0, else 10 multiplied n times.
float PowerOfTen(int32_t n);
// True when y rounded to n decimals (half away from zero) is below x rounded the same way.
bool L_u(float x, float y, int32_t n);

// A picture of "#" from a four-character format code such as "F7.2": w = second character; when
// the fourth character d is above "0" the character at position w - d becomes ".".
void Susing(std::string& picture, const std::string& code);
// Writes the value into the picture field of the n characters of text (the field starts at the
// first "#" and runs over "#" and "."); values below 1 keep their leading zero. The system's name
// of this routine is a keyword of the language, hence the capital.
void Using(int32_t n, char* text, float value);

// The column program's format block: four-character format codes of the number pictures.
struct FormatCodes {
    char code[8][4];
};
extern FormatCodes formatCodes;
// The value written with Using into the picture that Susing makes from the block's first code.
void FormatByCode(std::string& text, float value);

// Signed distance of (px, py) from the line through (x1, y1) and (x2, y2).
float SignedLineDistance(float x1, float y1, float x2, float y2, float px, float py);
// Relation of two closed polygons given as x1, y1, x2, y2, ... (length = number of values):
// 1 equal or crossing, 2 partly overlapping, 3 one inside the other (4 when touching), 0 apart.
int32_t Prienik(const float* a, int32_t na, const float* b, int32_t nb);
