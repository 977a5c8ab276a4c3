// Mask screen elements: plain texts, fields, frames, sunken text fields, raised frames,
// buttons with a hotkey letter, the block scroll of a cell area, the state accessor of the mask
// engine and its small helpers (trailing-blank length, beep, wait, window save, filter).
#pragma once

#include <functional>
#include <string>

// Plain mask text of len characters at (row, col) in mask colours 1 on 2.
void Fnw(int col, int row, int len, const char* text);
// Field entry: a number field (kind "N", 4-character template such as "F8.3") or a text field.
void Fne(int row, int col, int n, char* templ, float& value, char kind, int a7, const char* c8,
         int& code, int pass, int a11, const char* c12);
// Sets (mode 1) or gets one state word of the mask engine.
void Lmgpma(int mode, int selector, int& value);
// Length of text(1:n) without trailing blanks; 1 when it is all blank or n is 0.
int Lmstrl(int n, const char* text);

// Frames and areas, in mask colours.
void Lmfill(int row, int col, int nrows, int ncols, int mc);
void Lmumra(int row1, int col1, int row2, int col2, int dx1, int dy1, int dx2, int dy2, int mc,
            int mode);
void Lmphel(int row, int col, int nrows, int ncols, int nofill);
void Lmfens(int row, int col, int nrows, int ncols);
void Lmtief(int row, int col, int len, const char* text);
void Lmscro(int mode, int row, int col, int nrows, int ncols, int drow, int dcol);

// Buttons: drawing with the hotkey letter, and the hit test of a hotkey or click.
void Lmknop(int col, int row, int len, const char* text, int hotpos, int pressed);
void Lmtein(int col, int row, int len, const char* text, int hotpos, int& code, int mode, int value,
            int& hit);

void Belmsk(int n);
void Lmtama();
void Lmpaco(int mode);
void Lmslun(const char* text, int n);
void Lmclbf();
void Lmdelc();

// The field editors that Fne and the page-end question hand a field to. The text and number
// field editors are installed here by the mask engine's start; without them a field is only
// shown and ends with 4.
using NumberFieldEditor =
    std::function<void(int row, int col, float& value, const std::string& format, int a7, int& code,
                       int pass, int a11, float low, float high)>;
using TextFieldEditor = std::function<void(int row, int col, int n, char* text, const char* c8,
                                           int& code, int pass, const char* c12)>;
void SetFieldEditors(NumberFieldEditor number, TextFieldEditor text);
// The text field editor (or, without one, the field shown and ended with 4).
void EditTextField(int row, int col, int n, char* text, const char* c8, int& code, int pass,
                   const char* c12);
// The number format that Fne builds from a field template of n characters ("F6.0" n 4 -> "I6").
std::string FieldFormat(const char* templ, int n);
