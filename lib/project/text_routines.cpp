// The library's small text routines (see text_routines.h).
#include "lib/project/text_routines.h"

#include <cmath>

// Scans fixed-length texts from either end for lengths and 1-based positions, and compares reals;
// no state is shared, and only TrimmedLength changes its text.
int TrimmedLength(int n, char* text) {
    for (int i = n; i >= 1; --i) {
        const char c = text[i - 1];
        if (c != ' ' && c != '\0') {
            if (i == 1 && static_cast<unsigned char>(c) < ' ') text[0] = ' ';
            return i;
        }
    }
    // Reached with a zero first character, which becomes a blank; n below 1 touches nothing.
    if (n >= 1 && static_cast<unsigned char>(text[0]) < ' ') text[0] = ' ';
    return 1;
}

int LengthWithoutTrailingDots(int n, const char* text) {
    for (int i = n; i >= 1; --i)
        if (text[i - 1] != '.') return i;
    return 1;
}

// The unsigned cast keeps characters above 127 from counting as negative and ending the text
// early.
int LeadingTextLength(int n, const char* text) {
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(text[i]) < ' ') return i;
    return n;
}

// The tolerance is absolute, whatever the magnitude; a NaN operand gives false.
bool NearlyEqual(float a, float b) { return std::fabs(a - b) < 0.0001f; }

int FindCharacter(int n, const char* text, char c) {
    for (int i = 0; i < n; ++i)
        if (text[i] == c) return i + 1;
    return 0;
}
