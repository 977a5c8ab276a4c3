// The field input loop: the line editor Strinp, which edits one field key by key until an end
// key, the event reader Reakbd, the key actions Lmchkz, the character entry Actcha, the numeric
// character filter Chknum and the right-aligning Actbla. The field's end code is left in `mskcom`.
#pragma once

// Edits length characters at (row, field column); the shown text is copied into the work text,
// which holds the result. The cursor starts at the cursor column.
void Strinp(int cursorCol, int fieldCol, char* work, const char* shown, int length, int row);
// Waits for one event; the key (a character, 0 for keys without one or mouse results, 13 for a
// list choice). May change the field text (paste), the end code and the mouse state.
void Reakbd(int& key, char* text, int length);
// Acts on the key in fieldEdit.character (or, for 0, on the scan code) and sets the end code.
void Lmchkz(char* text, int length);
// Enters the typed character at the cursor.
void Actcha(char* text, int length);
// 0 when the typed character is allowed in the numeric field, 1 (after one beep) when not.
void Chknum(int& result);
// Right-aligns the characters before the position and redraws the field.
void Actbla(char* text, int length, int position);
// The mask colours: the edited field, its cursor cell and a field that is not being edited.
void DrawFieldText(const char* text, int length, int how);
inline constexpr int kDrawEdited = 0, kDrawNormal = 1;
