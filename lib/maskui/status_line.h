// The status line in row 25 (clock, position field, page buttons), the page start Eas, the
// page end Endc and the clock field.
#pragma once

// The status texts of the mask engine (68 characters, OEM code page), addressed from 0.
extern const char kStatusTexts[69];

void DrawStatusLineRules();
// Page start of the mask screen: the mask area and the status line.
void Eas();
void Endc(int& first, int& code);
// Redraws the status-line clock field when its content changed.
void Lmtime();
