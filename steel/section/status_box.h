// The two-line status box of the steel-column program: a framed window with the texts of a mask,
// the current position's name and one of two lines of progress text.
#pragma once

#include <cstdint>

// mode 1 or 2: the first 25 characters of text into line 1 or 2 of the box; 3: clears line 2;
// any other mode draws the box from the mask (file name of 12 characters, mask number) with the
// position's name, writes the text into line 1 and sets mode to 1.
void Listwin(const char* maskFile, int32_t maskNumber, const char* text, int32_t& mode);
