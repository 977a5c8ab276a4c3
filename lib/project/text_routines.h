// The library's small text routines: lengths of fixed-length texts, a search, a real compare.
// Positions are counted from 1, as the callers count columns.
#pragma once

// Position of the last character of text(1:n) that is neither a blank nor a zero character;
// 1 when there is none, and then a first character below the blank is replaced by a blank.
int TrimmedLength(int n, char* text);

// Position of the last character of text(1:n) that is not "."; 1 when there is none.
int LengthWithoutTrailingDots(int n, const char* text);

// Number of characters before the first character below the blank; n when there is none.
int LeadingTextLength(int n, const char* text);

// True when the two reals differ by less than 0.0001.
bool NearlyEqual(float a, float b);

// Position of the first c in text(1:n); 0 when there is none.
int FindCharacter(int n, const char* text, char c);
