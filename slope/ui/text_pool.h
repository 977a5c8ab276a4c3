// The text pool: every text that the slope program shows or lists is a numbered text, read from
// the program's text files and kept in the character cache of `txtbrk`. A text ends at its end
// mark, the first CHAR(0) or CHAR(255). A mask can add one list of texts at run time (ADDTXT),
// numbered behind the file's texts.
#pragma once

#include <string_view>

// The unit on which the texts file stays open for the whole run.
inline constexpr int kTextUnit = 66;
// The record length of the texts file: at most 79 characters and the end mark.
inline constexpr int kTextRecordLength = 80;
// The exit code of a stop of the text pool (missing files, too many texts or characters).
inline constexpr int kTextPoolStopCode = 1;

// Opens the text files named after the short name and empties the cache. Stops the program with
// a console message when a file is missing or holds more texts than the text limit.
void Intxtn();
// Text n with its end mark into text (at least 80 characters) and its length; length 0 and
// CHAR(0) in text[0] for a number that names no text.
void FetchText(int n, char* text, int& length);
// The same; the leading argument is not used.
void FetchTextAlt(int leading, int n, char* text, int& length);
// Adds lines p .. q (each 80 characters, line k at lines[k - 1], its text ended by an end mark)
// and "beenden" (also written into line q + 1) as texts behind the file's texts; returns the
// first and last number, both as 1000 - n when the first is 1000 or more.
void ADDTXT(char (*lines)[80], int p, int q, int& first, int& last);
// Characters before the first end mark among the first 255 (or the text's size); 255 when none.
int Strlen(std::string_view text);
// Sets the first n characters of text to c.
void Inistr(char* text, int n, char c);

// The first and last text number of a text range value p x 1000 + q (negative: both 1000 - n).
void SplitTextRange(float value, int& first, int& last);
